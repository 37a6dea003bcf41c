// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/export/FontLibrary.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace qul {

// The standard Helvetica font with MacRomanEncoding, as object `number`.
std::string HelveticaFontObject(int number);

// A font of the library embedded in one document: a Type0 font over a CIDFontType2 with its
// descriptor, a subset of the font file, a ToUnicode map and the map from codes to glyphs.
// Codes are handed out in order of first use; the six objects are numbered from `first`.
class CPdfFont {
public:
    static constexpr int kObjectCount = 6;

    CPdfFont(CFontLibrary& library, int font, int first);

    int Font() const { return m_font; }
    int FirstObject() const { return m_first; }
    // The two-byte code that shows `glyph`; `text` is what it stands for when copied (the
    // first text given for a glyph is kept; an empty one gives none).
    uint16_t Code(uint32_t glyph, std::u32string_view text);
    // The width the font dictionary gives `code`, in thousandths of the font size.
    int Width(uint16_t code) const { return m_widths[code]; }

    // The six objects in the order of their numbers.
    std::vector<std::string> Objects() const;

private:
    CFontLibrary& m_library;
    int m_font;
    int m_first;
    std::map<uint32_t, uint16_t> m_codes;
    std::vector<uint32_t> m_glyphs{0};       // by code; code 0 is .notdef
    std::vector<int> m_widths{0};            // by code
    std::vector<std::u32string> m_texts{{}}; // by code
};

} // namespace qul
