// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/PdfText.h"

#include "core/text/TextSanitise.h"

#include <array>
#include <cstdint>

namespace qul {

namespace {

// Unicode of the MacRomanEncoding bytes 0x80-0xFF as PDF defines the encoding; 0 marks the
// bytes it leaves without a glyph (the Symbol-font characters of Mac OS Roman).
constexpr std::array<char16_t, 128> kMacRomanHigh = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, // 80
    0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7, 0x00E9, 0x00E8, // 88
    0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, // 90
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, // 98
    0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF, // A0
    0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0,      0x00C6, 0x00D8, // A8
    0,      0x00B1, 0,      0,      0x00A5, 0x00B5, 0,      0,      // B0
    0,      0,      0,      0x00AA, 0x00BA, 0,      0x00E6, 0x00F8, // B8
    0x00BF, 0x00A1, 0x00AC, 0,      0x0192, 0,      0,      0x00AB, // C0
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153, // C8
    0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0,      // D0
    0x00FF, 0x0178, 0x2044, 0x00A4, 0x2039, 0x203A, 0xFB01, 0xFB02, // D8
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, // E0
    0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4, // E8
    0,      0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC, // F0
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7, // F8
};

// Helvetica advances of the bytes 0x20-0x7E (quotesingle at 0x27 and grave at 0x60, as in
// MacRomanEncoding).
constexpr std::array<int16_t, 95> kAsciiWidths = {
    278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278, // 20
    556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, // 30
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778, // 40
    667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556, // 50
    333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556, // 60
    556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584,      // 70
};

// Helvetica advances of the bytes 0x80-0xFF; 556 ("?") where the encoding has no glyph.
constexpr std::array<int16_t, 128> kHighWidths = {
    667, 667,  722, 667, 722,  778, 722, 556, 556, 556,  556,  556, 556, 500, 556,  556, // 80
    556, 556,  278, 278, 278,  278, 556, 556, 556, 556,  556,  556, 556, 556, 556,  556, // 90
    556, 400,  556, 556, 556,  350, 537, 611, 737, 737,  1000, 333, 333, 556, 1000, 778, // A0
    556, 584,  556, 556, 556,  556, 556, 556, 556, 556,  556,  370, 365, 556, 889,  611, // B0
    611, 333,  584, 556, 556,  556, 556, 556, 556, 1000, 278,  667, 667, 778, 1000, 944, // C0
    556, 1000, 333, 333, 222,  222, 584, 556, 500, 667,  167,  556, 333, 333, 500,  500, // D0
    556, 278,  222, 333, 1000, 667, 667, 667, 667, 667,  278,  278, 278, 278, 778,  778, // E0
    556, 778,  722, 722, 722,  278, 333, 333, 333, 333,  333,  333, 333, 333, 333,  333, // F0
};

// Code points below 0x80, control characters included, pass through as their own byte. Others are
// looked up in the 128-entry table, skipping its zero entries, e.g. U+00C4 → 0x80. Anything
// unmatched becomes '?'.
unsigned char MacRomanByte(char32_t cp)
{
    if (cp < 0x80)
        return static_cast<unsigned char>(cp);
    for (size_t i = 0; i < kMacRomanHigh.size(); ++i)
        if (kMacRomanHigh[i] != 0 && kMacRomanHigh[i] == cp)
            return static_cast<unsigned char>(0x80 + i);
    return '?';
}

} // namespace

// The text is first sanitised for PDF by ForEachSafeCodePoint, then each remaining code point
// becomes exactly one byte. The reserve is only a size hint.
std::string ToMacRoman(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    ForEachSafeCodePoint(utf8, TextFormat::Pdf,
                         [&out](char32_t cp) { out += static_cast<char>(MacRomanByte(cp)); });
    return out;
}

// Only code points that turn into '?' without already being '?' are counted, so a literal question
// mark is not a miss. Characters dropped by the sanitiser are never seen.
int MacRomanMisses(std::string_view utf8)
{
    int misses = 0;
    ForEachSafeCodePoint(utf8, TextFormat::Pdf, [&misses](char32_t cp) {
        misses += cp != '?' && MacRomanByte(cp) == '?';
    });
    return misses;
}

// This yields the same sanitised code point sequence that ToMacRoman and MacRomanMisses walk, kept
// unencoded for embedded fonts.
std::u32string PdfCodePoints(std::string_view utf8)
{
    std::u32string out;
    out.reserve(utf8.size());
    ForEachSafeCodePoint(utf8, TextFormat::Pdf, [&out](char32_t cp) { out += cp; });
    return out;
}

// Widths are in thousandths of the font size, e.g. 'A' (0x41) → kAsciiWidths[0x21] = 667. Bytes
// below 0x20 and 0x7F give 0.
int HelveticaWidth(unsigned char b)
{
    if (b >= 0x80)
        return kHighWidths[b - 0x80];
    if (b >= 0x20 && b < 0x7F)
        return kAsciiWidths[b - 0x20];
    return 0; // control characters take no room
}

// Only backslash and parentheses are escaped, each with a backslash, so "a(b)" becomes "(a\(b\))".
// Other bytes are copied raw.
void AppendPdfString(std::string& out, std::string_view bytes)
{
    out += '(';
    for (char c : bytes) {
        if (c == '\\' || c == '(' || c == ')')
            out += '\\';
        out += c;
    }
    out += ')';
}

// Each code is written as four uppercase hex digits, high nibble first, e.g. {0x0041} → "<0041>".
// An empty span gives "<>".
void AppendPdfHexString(std::string& out, std::span<const uint16_t> codes)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += '<';
    for (uint16_t c : codes)
        for (int shift = 12; shift >= 0; shift -= 4)
            out += kDigits[(c >> shift) & 0xF];
    out += '>';
}

// /Length is the byte count of `stream`. The extra `dictionary` entries follow it inside the same
// dictionary, and `spaceBeforeDict` only chooses between " >>" and ">>" before the stream keyword.
std::string PdfStreamObject(int number, std::string_view stream, std::string_view dictionary,
                            bool spaceBeforeDict)
{
    std::string o = std::to_string(number) + " 0 obj<</Length " + std::to_string(stream.size());
    o.append(dictionary);
    o += spaceBeforeDict ? " >>stream\r\n" : ">>stream\r\n";
    o.append(stream);
    o += "\r\nendstream\rendobj\n";
    return o;
}

} // namespace qul
