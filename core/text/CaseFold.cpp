// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/CaseFold.h"

#include "core/text/TextEncoding.h"

#include <algorithm>
#include <array>

namespace qul {

namespace {

// In a block where upper and lower case alternate, the upper-case letter is the one with the
// parity given (0 even, 1 odd) and its lower case follows it.
constexpr char32_t FoldPair(char32_t cp, unsigned upperParity)
{
    // For example, with upper parity 0, 0x100 folds to 0x101 and 0x101 stays 0x101, so a
    // lower-case letter always maps to itself.
    return (cp & 1u) == upperParity ? cp + 1 : cp;
}

constexpr char32_t FoldLatin1(char32_t cp)
{
    // Capitals are 0x20 below their lower case here, for example 0xC9 becomes 0xE9. 0xD7 inside
    // that range is left as it is, and everything from 0xDF up is unchanged.
    if ((cp >= U'A' && cp <= U'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7))
        return cp + 0x20;
    if (cp == 0xB5) // micro sign
        return 0x3BC;
    return cp;
}

constexpr char32_t FoldLatinExtendedA(char32_t cp)
{
    // Only code points 0x100 to 0x17F reach this function. In the listed ranges the capital is
    // even; in 0x139 to 0x148 and 0x179 to 0x17E it is odd, so 0x139 folds to 0x13A.
    if (cp <= 0x12F || (cp >= 0x132 && cp <= 0x137) || (cp >= 0x14A && cp <= 0x177))
        return FoldPair(cp, 0);
    if ((cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E))
        return FoldPair(cp, 1);
    if (cp == 0x178)
        return 0xFF;
    if (cp == 0x17F) // long s
        return U's';
    return cp; // dotted capital I and dotless i have no simple folding
}

constexpr char32_t FoldGreek(char32_t cp)
{
    // Capitals 0x391 to 0x3AB sit 0x20 below their lower case, so 0x391 becomes 0x3B1. 0x3A2 is
    // skipped.
    if (cp >= 0x391 && cp <= 0x3AB && cp != 0x3A2)
        return cp + 0x20;
    switch (cp) {
    case 0x345:
        return 0x3B9;
    case 0x376:
        return 0x377;
    case 0x37F:
        return 0x3F3;
    case 0x386:
        return 0x3AC;
    case 0x388:
        return 0x3AD;
    case 0x389:
        return 0x3AE;
    case 0x38A:
        return 0x3AF;
    case 0x38C:
        return 0x3CC;
    case 0x38E:
        return 0x3CD;
    case 0x38F:
        return 0x3CE;
    case 0x3C2:
        return 0x3C3; // final sigma
    case 0x3CF:
        return 0x3D7;
    case 0x3D0:
        return 0x3B2;
    case 0x3D1:
        return 0x3B8;
    case 0x3D5:
        return 0x3C6;
    case 0x3D6:
        return 0x3C0;
    case 0x3F0:
        return 0x3BA;
    case 0x3F1:
        return 0x3C1;
    case 0x3F4:
        return 0x3B8;
    case 0x3F5:
        return 0x3B5;
    case 0x3F7:
        return 0x3F8;
    case 0x3F9:
        return 0x3F2;
    case 0x3FA:
        return 0x3FB;
    case 0x3FD:
        return 0x37B;
    case 0x3FE:
        return 0x37C;
    case 0x3FF:
        return 0x37D;
    default:
        break;
    }
    // Checked after the switch, so a code point listed there never reaches these ranges.
    if ((cp >= 0x370 && cp <= 0x373) || (cp >= 0x3D8 && cp <= 0x3EF))
        return FoldPair(cp, 0);
    return cp;
}

constexpr char32_t FoldCyrillic(char32_t cp)
{
    // The first block sits 0x50 below its lower case, so 0x400 becomes 0x450; the next sits 0x20
    // below, so 0x410 becomes 0x430.
    if (cp >= 0x400 && cp <= 0x40F)
        return cp + 0x50;
    if (cp >= 0x410 && cp <= 0x42F)
        return cp + 0x20;
    if (cp == 0x4C0)
        return 0x4CF;
    if ((cp >= 0x460 && cp <= 0x481) || (cp >= 0x48A && cp <= 0x4BF) ||
        (cp >= 0x4D0 && cp <= 0x52F))
        return FoldPair(cp, 0);
    // In this run the capital is odd, so 0x4C1 folds to 0x4C2.
    if (cp >= 0x4C1 && cp <= 0x4CE)
        return FoldPair(cp, 1);
    return cp;
}

// Folding of the one- and two-byte UTF-8 range, computed once.
const std::array<char32_t, 0x800>& LowTable()
{
    // Built on the first call and kept in a function-local static. It has 0x800 entries, one per
    // code point that fits in one or two UTF-8 bytes. Ranges no fold function covers, such as
    // 0x180 to 0x344, map to themselves.
    static const auto table = [] {
        std::array<char32_t, 0x800> t{};
        for (char32_t cp = 0; cp < t.size(); ++cp) {
            if (cp < 0x100)
                t[cp] = FoldLatin1(cp);
            else if (cp < 0x180)
                t[cp] = FoldLatinExtendedA(cp);
            else if (cp >= 0x345 && cp < 0x400)
                t[cp] = FoldGreek(cp);
            else if (cp >= 0x400 && cp < 0x530)
                t[cp] = FoldCyrillic(cp);
            else
                t[cp] = cp;
        }
        return t;
    }();
    return table;
}

} // namespace

char32_t FoldCase(char32_t cp)
{
    // The table covers every code point below 0x800. Above that, only the Latin Extended
    // Additional pairs and the four letters in the switch change.
    if (cp < 0x800)
        return LowTable()[cp];
    if ((cp >= 0x1E00 && cp <= 0x1E95) || (cp >= 0x1EA0 && cp <= 0x1EFF))
        return FoldPair(cp, 0);
    switch (cp) {
    case 0x1E9E:
        return 0xDF; // capital sharp s
    case 0x2126:
        return 0x3C9; // Ohm sign
    case 0x212A:
        return U'k'; // Kelvin sign
    case 0x212B:
        return 0xE5; // Angstrom sign
    default:
        return cp;
    }
}

void AppendFolded(std::string& out, std::string_view utf8)
{
    // Bound once, so the table is not looked up again on each call.
    static const auto& low = LowTable();
    size_t pos = 0;
    while (pos < utf8.size()) {
        // Runs of ASCII, most of any text, go by the table in one piece.
        size_t end = pos;
        // The table changes only A to Z among ASCII bytes, and each of those maps to one ASCII
        // byte, so a run is copied byte for byte.
        while (end < utf8.size() && static_cast<unsigned char>(utf8[end]) < 0x80)
            ++end;
        if (end > pos) {
            const size_t at = out.size();
            out.resize(at + (end - pos));
            std::transform(utf8.begin() + std::ptrdiff_t(pos), utf8.begin() + std::ptrdiff_t(end),
                           out.begin() + std::ptrdiff_t(at), [](char c) {
                               return static_cast<char>(low[static_cast<unsigned char>(c)]);
                           });
            pos = end;
            continue;
        }
        // A byte that starts no valid sequence comes back from NextCodePoint as U+FFFD, so
        // decoding always moves forward.
        AppendUtf8(out, FoldCase(NextCodePoint(utf8, pos)));
    }
}

OccurrenceCounter::OccurrenceCounter(std::string_view pattern)
{
    AppendFolded(m_pattern, pattern);
}

int OccurrenceCounter::Count(std::string_view text)
{
    // Folding never lengthens a text, so a shorter text cannot hold the pattern.
    if (m_pattern.empty() || text.size() < m_pattern.size())
        return 0;
    // The buffer is reused, so after a long text later calls allocate nothing new.
    m_folded.clear();
    AppendFolded(m_folded, text);
    int count = 0;
    const std::string_view folded = m_folded;
    // The next search starts past the end of the last match. For example, "aa" is found at 0 and
    // then at 2 in "aaaa", giving 2.
    for (size_t at = folded.find(m_pattern); at != std::string_view::npos;
         at = folded.find(m_pattern, at + m_pattern.size()))
        ++count;
    return count;
}

std::optional<TextMatch> OccurrenceCounter::FindFirst(std::string_view text)
{
    if (m_pattern.empty())
        return std::nullopt;
    m_folded.clear();
    m_origins.clear();
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = pos;
        AppendUtf8(m_folded, FoldCase(NextCodePoint(text, pos)));
        // Every byte just added to m_folded records the offset where its source character starts.
        // For example, a two-byte Ä at offset 0 folds to a two-byte ä and adds {0, 0}.
        m_origins.resize(m_folded.size(), start);
    }
    const size_t at = std::string_view(m_folded).find(m_pattern);
    if (at == std::string_view::npos)
        return std::nullopt;
    // A match of whole folded characters ends where a source character begins, or at the end.
    const size_t end = at + m_pattern.size();
    // The end maps to the start of the character after the match. For example, pattern "ä" in
    // "xÄb" gives folded "xäb", at 1, end 3 and origins {0, 1, 1, 3}, so the match is {1, 2}.
    const size_t origEnd = end < m_origins.size() ? m_origins[end] : text.size();
    return TextMatch{m_origins[at], origEnd - m_origins[at]};
}

int CountOccurrences(std::string_view text, std::string_view pattern)
{
    // A fresh counter is made on each call, so no buffer is reused between calls.
    return OccurrenceCounter(pattern).Count(text);
}

} // namespace qul
