// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace qul {

// UTF-8 to the bytes of the PDF MacRomanEncoding the font declares, one byte per character;
// a character that encoding lacks becomes "?"; control characters but CR and LF are left
// out, a tab becomes a space.
std::string ToMacRoman(std::string_view utf8);
// The characters ToMacRoman turns into "?" (0 when the text fits MacRoman).
int MacRomanMisses(std::string_view utf8);
// The code points of the text as a PDF holds it (as ToMacRoman drops and replaces them).
std::u32string PdfCodePoints(std::string_view utf8);

// The advance of a MacRoman byte in Helvetica, in thousandths of the font size (the
// standard Helvetica metrics).
int HelveticaWidth(unsigned char macRomanByte);

// Appends `bytes` as a PDF literal string, "(" ... ")", with backslash and both parentheses
// escaped. Every string of the writer goes through here.
void AppendPdfString(std::string& out, std::string_view bytes);
// Appends two-byte codes as a PDF hexadecimal string, "<" ... ">".
void AppendPdfHexString(std::string& out, std::span<const uint16_t> codes);

// An object of `number` holding `stream`; `dictionary` adds entries after its length.
std::string PdfStreamObject(int number, std::string_view stream, std::string_view dictionary = {},
                            bool spaceBeforeDict = false);

} // namespace qul
