// SPDX-License-Identifier: GPL-3.0-or-later
// The conversions between the files' 8-bit and UTF-16 forms and UTF-8 text.
#include "core/text/TextEncoding.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qul;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // Every byte sequence reads and writes back unchanged through Windows-1252.
    const std::string utf8 = Cp1252ToUtf8(bytes);
    const auto back = Utf8ToCp1252(utf8);
    if (!back || *back != bytes)
        std::abort();

    // The input taken as UTF-8 that may be broken.
    Utf8ToCp1252(bytes);
    const std::string fromUtf16 = Utf16ToUtf8(Utf8ToUtf16(bytes));
    size_t pos = 0;
    while (pos < bytes.size()) {
        const size_t before = pos;
        NextCodePoint(bytes, pos);
        if (pos <= before)
            std::abort();
    }

    // The input taken as UTF-16 code units, lone surrogates included.
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * 2);
    Utf8ToUtf16(Utf16ToUtf8(units));
    return 0;
}
