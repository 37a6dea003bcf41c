// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qul {

// Text in memory is UTF-8. On disk the 8-bit form uses Windows-1252; the five bytes that
// code page leaves undefined map to the C1 controls of the same value so that any byte
// sequence reads and writes back unchanged.
std::string Cp1252ToUtf8(std::string_view bytes);
// Empty optional when some character has no Windows-1252 byte.
std::optional<std::string> Utf8ToCp1252(std::string_view utf8);

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// Decodes one code point; malformed input yields U+FFFD and advances one byte.
char32_t NextCodePoint(std::string_view s, size_t& pos);
void AppendUtf8(std::string& out, char32_t cp);
// The value of a hexadecimal digit of either case; -1 for any other character.
int HexDigitValue(char c);

} // namespace qul
