// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qul {

// One glyph of shaped text. Advances are in thousandths of the font size.
struct ShapedGlyph {
    int font = 0;             // index in the library
    uint32_t glyph = 0;       // glyph id in that font
    int advance = 0;          // as placed by shaping
    uint32_t cluster = 0;     // index of the first character it shows
    bool replacement = false; // stands for a character no font has
};

// The glyphs of one line in logical order (right-to-left text too), each cluster's glyphs
// together, and the characters they show.
struct ShapedLine {
    std::u32string text;
    std::vector<ShapedGlyph> glyphs;
};

// What a font file says of itself, in thousandths of the em.
struct FontMetrics {
    std::string postScriptName;
    int ascent = 0;
    int descent = 0;
    int capHeight = 0;
    int bbox[4] = {0, 0, 0, 0};
    int italicAngle = 0;
};

// The installed fonts that text is printed with: each character from DejaVu Sans when it has
// it, else from the font fontconfig finds for it (a CJK font for Chinese, Japanese and
// Korean). Fonts are found, opened and prepared for subsetting once per library and kept;
// every call is safe from several threads.
class CFontLibrary {
public:
    CFontLibrary();
    ~CFontLibrary();
    CFontLibrary(const CFontLibrary&) = delete;
    CFontLibrary& operator=(const CFontLibrary&) = delete;

    // The library of the running program, made at first use.
    static CFontLibrary& Shared();

    // False when fontconfig finds no font to print with.
    bool HasFonts() const;

    ShapedLine Shape(std::u32string_view text);
    // The unscaled advance of `glyph`, the width a PDF font dictionary gives it.
    int GlyphWidth(int font, uint32_t glyph);
    FontMetrics Metrics(int font);
    // A TrueType file of just `glyphs` (and what they are built from); `newIds` receives the
    // glyph id each has in it. Empty when subsetting fails.
    std::string Subset(int font, const std::vector<uint32_t>& glyphs,
                       std::map<uint32_t, uint32_t>& newIds);

private:
    struct Font;
    int FontFor(char32_t cp);
    int Load(const std::string& file, int index);
    int Find(char32_t cp);
    void Replacement(ShapedGlyph& g);

    std::mutex m_mutex;
    void* m_config = nullptr; // the fontconfig configuration
    std::vector<std::unique_ptr<Font>> m_fonts;
    std::map<std::pair<std::string, int>, int> m_byFile;
    std::unordered_map<char32_t, int> m_byChar; // -1: no font has it
    int m_primary = -1;
};

} // namespace qul
