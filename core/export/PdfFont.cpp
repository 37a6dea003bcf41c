// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/PdfFont.h"

#include "core/export/PdfText.h"

#include <algorithm>

namespace qul {

namespace {

// This builds an indirect reference with generation 0, e.g. 7 → "7 0 R".
std::string Ref(int number)
{
    return std::to_string(number) + " 0 R";
}

// Six capital letters from the glyphs kept, so that different subsets of a font differ in
// name and the same document gets the same name each time.
std::string SubsetTag(const std::vector<uint32_t>& glyphs)
{
    // Each glyph id is folded in by xor and then multiply, in code order. The tag's letters are
    // the hash's lowest six base-26 digits.
    uint64_t hash = 1469598103934665603ull;
    for (uint32_t g : glyphs)
        hash = (hash ^ g) * 1099511628211ull;
    std::string tag;
    for (int i = 0; i < 6; ++i, hash /= 26)
        tag += static_cast<char>('A' + hash % 26);
    return tag;
}

// Code points from 0x10000 up are split into a surrogate pair, e.g. U+1F600 → 0xD83D 0xDE00.
// Smaller values stay one unit each.
std::vector<uint16_t> Utf16(std::u32string_view text)
{
    std::vector<uint16_t> out;
    for (char32_t c : text) {
        if (c >= 0x10000) {
            out.push_back(static_cast<uint16_t>(0xD800 + ((c - 0x10000) >> 10)));
            out.push_back(static_cast<uint16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<uint16_t>(c));
        }
    }
    return out;
}

// Code 0 and codes with empty text get no entry. Entries are grouped into beginbfchar blocks of at
// most 100, so 250 mapped codes give blocks of 100, 100 and 50.
std::string ToUnicodeMap(const std::vector<std::u32string>& texts)
{
    std::string entries;
    int inBlock = 0;
    std::string block;
    // An empty block writes nothing. This keeps the final flush from emitting a zero-count block.
    auto flush = [&] {
        if (inBlock)
            entries += std::to_string(inBlock) + " beginbfchar\n" + block + "endbfchar\n";
        block.clear();
        inBlock = 0;
    };
    for (size_t code = 1; code < texts.size(); ++code) {
        if (texts[code].empty())
            continue;
        const uint16_t c = static_cast<uint16_t>(code);
        // The source is the code as four hex digits; the destination is its text in UTF-16.
        AppendPdfHexString(block, std::span(&c, 1));
        block += ' ';
        AppendPdfHexString(block, Utf16(texts[code]));
        block += '\n';
        if (++inBlock == 100) // the most one block may hold
            flush();
    }
    flush();
    std::string registry;
    AppendPdfString(registry, "Adobe");
    std::string ordering;
    AppendPdfString(ordering, "UCS");
    // The code space <0000>–<FFFF> matches the two-byte codes of the Identity-H encoding used by
    // the Type0 font.
    return "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
           "/CIDSystemInfo << /Registry " +
           registry + " /Ordering " + ordering +
           " /Supplement 0 >> def\n/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
           "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n" +
           entries + "endcmap\nCMapName currentdict /defineresource pop\nend\nend";
}

} // namespace

std::string HelveticaFontObject(int number)
{
    return std::to_string(number) +
           " 0 obj\r\n<< /Type /Font /Subtype /Type1 /Name /F1 /BaseFont /Helvetica "
           "/Encoding /MacRomanEncoding>>endobj\r\n";
}

CPdfFont::CPdfFont(CFontLibrary& library, int font, int first)
    : m_library(library), m_font(font), m_first(first)
{
}

uint16_t CPdfFont::Code(uint32_t glyph, std::u32string_view text)
{
    // The proposed code is the current vector size. Since every vector starts with the .notdef
    // slot, the first glyph gets code 1. A repeated glyph returns its existing code, and its text
    // is set only if none was kept yet.
    const auto [it, added] = m_codes.emplace(glyph, static_cast<uint16_t>(m_glyphs.size()));
    if (added) {
        m_glyphs.push_back(glyph);
        m_widths.push_back(m_library.GlyphWidth(m_font, glyph));
        m_texts.emplace_back(text);
    } else if (m_texts[it->second].empty()) {
        m_texts[it->second] = text;
    }
    return it->second;
}

std::vector<std::string> CPdfFont::Objects() const
{
    std::map<uint32_t, uint32_t> newIds;
    // Subset fills `newIds` with each kept glyph's id inside the subset file, which the
    // CIDToGIDMap below uses.
    const std::string file = m_library.Subset(m_font, m_glyphs, newIds);
    const FontMetrics metrics = m_library.Metrics(m_font);
    // This gives, for example, "/ABCDEF+" followed by the PostScript name. The tag depends only on
    // the glyph list.
    const std::string name = "/" + SubsetTag(m_glyphs) + "+" + metrics.postScriptName;
    // The six object numbers run consecutively from m_first, in the same order as the vector
    // returned.
    const int type0 = m_first, cidFont = m_first + 1, descriptor = m_first + 2,
              fontFile = m_first + 3, toUnicode = m_first + 4, cidToGid = m_first + 5;

    // The W array starts at CID 1, so code 0 takes the default width of 1000. For widths {0, 500,
    // 600} this gives "[1 [500 600]]".
    std::string widths = "[1 [";
    for (size_t code = 1; code < m_widths.size(); ++code)
        widths += std::to_string(m_widths[code]) + (code + 1 < m_widths.size() ? " " : "");
    widths += "]]";

    std::string registry;
    AppendPdfString(registry, "Adobe");
    std::string ordering;
    AppendPdfString(ordering, "Identity");

    std::string gidMap;
    // Every code, including 0, gets two big-endian bytes. A glyph missing from newIds maps to 0,
    // and ids above 0xFFFF are clamped.
    for (uint32_t glyph : m_glyphs) {
        const auto it = newIds.find(glyph);
        const uint32_t id = it == newIds.end() ? 0 : std::min<uint32_t>(it->second, 0xFFFF);
        gidMap += static_cast<char>(id >> 8);
        gidMap += static_cast<char>(id & 0xFF);
    }

    const auto& b = metrics.bbox;
    std::vector<std::string> o;
    o.push_back(std::to_string(type0) + " 0 obj\r\n<< /Type /Font /Subtype /Type0 /BaseFont " +
                name + " /Encoding /Identity-H /DescendantFonts [" + Ref(cidFont) +
                "] /ToUnicode " + Ref(toUnicode) + ">>\r\nendobj\r\n");
    o.push_back(std::to_string(cidFont) +
                " 0 obj\r\n<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + name +
                " /CIDSystemInfo << /Registry " + registry + " /Ordering " + ordering +
                " /Supplement 0 >> /FontDescriptor " + Ref(descriptor) + " /DW 1000 /W " + widths +
                " /CIDToGIDMap " + Ref(cidToGid) + ">>\r\nendobj\r\n");
    o.push_back(std::to_string(descriptor) + " 0 obj\r\n<< /Type /FontDescriptor /FontName " +
                name + " /Flags 4 /FontBBox [" + std::to_string(b[0]) + " " + std::to_string(b[1]) +
                " " + std::to_string(b[2]) + " " + std::to_string(b[3]) + "] /ItalicAngle " +
                std::to_string(metrics.italicAngle) + " /Ascent " + std::to_string(metrics.ascent) +
                " /Descent " + std::to_string(metrics.descent) + " /CapHeight " +
                std::to_string(metrics.capHeight) + " /StemV 80 /FontFile2 " + Ref(fontFile) +
                ">>\r\nendobj\r\n");
    // /Length1 gives the byte size of the font file carried in the stream.
    o.push_back(PdfStreamObject(fontFile, file, " /Length1 " + std::to_string(file.size())));
    o.push_back(PdfStreamObject(toUnicode, ToUnicodeMap(m_texts)));
    o.push_back(PdfStreamObject(cidToGid, gidMap));
    return o;
}

} // namespace qul
