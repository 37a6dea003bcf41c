// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/LineBreak.h"

#include <algorithm>
#include <array>

namespace qul {

namespace {

// Han, kana, Hangul and the full-width forms: text without spaces between words.
bool IsWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) ||
           (c >= 0x3041 && c <= 0x33FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// Closing marks stay with the character before them, opening ones with the one after.
constexpr std::u32string_view kNoBreakBefore =
    U")]},.;:!?\u2019\u201D\u2026\u3001\u3002\u3009\u300B\u300D\u300F\u3011\u3015\u30FC"
    U"\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D";
constexpr std::u32string_view kNoBreakAfter =
    U"([{\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\uFF08\uFF3B\uFF5B";

// True when a line may break between chars[i] and chars[i+1]: at least one of them is wide, the
// second is not a closing mark and the first is not an opening one. For example, '中' followed by
// U+3002 gives false. There is never a break after the last character.
bool WideBreakAfter(std::u32string_view chars, size_t i)
{
    if (i + 1 >= chars.size())
        return false;
    const char32_t a = chars[i], b = chars[i + 1];
    return (IsWide(a) || IsWide(b)) && kNoBreakBefore.find(b) == std::u32string_view::npos &&
           kNoBreakAfter.find(a) == std::u32string_view::npos;
}

} // namespace

// A greedy fit. widths needs at least one entry per character, and limit is in thousandths of the
// unit times size. For example, with widths of 500, size 10 and limit 20000, four characters total
// exactly 20000 and fit, and the fifth stops the scan at fit = 4.
std::vector<size_t> BreakLine(std::u32string_view chars, const std::vector<int>& widths,
                              const std::vector<bool>& clusterStart, long size, long limit)
{
    const size_t n = chars.size();
    // With an empty clusterStart, every index starts a cluster, as does the end of the text.
    auto startsCluster = [&](size_t i) {
        return i >= n || clusterStart.empty() || clusterStart[i];
    };
    std::vector<size_t> ends;
    size_t start = 0;
    for (;;) {
        size_t fit = start;
        for (long width = 0; fit < n; ++fit) {
            width += static_cast<long>(widths[fit]) * size;
            if (width > limit)
                break;
        }
        // The rest fits, so the last piece ends at n. Empty text gives the single end 0.
        if (fit >= n) {
            ends.push_back(n);
            return ends;
        }
        size_t cut = 0;
        // Searches back from the last fitting character. The cut falls after the space, so the
        // space stays at the end of the earlier piece.
        for (size_t i = fit; i-- > start && !cut;)
            if ((chars[i] == ' ' || WideBreakAfter(chars, i)) && startsCluster(i + 1))
                cut = i + 1;
        for (size_t i = fit; i-- > start && !cut;)
            if (chars[i] == '-' && startsCluster(i + 1))
                cut = i + 1;
        // With no space, wide break or hyphen, the cut falls at the first character that does not
        // fit, moved back to the start of its cluster.
        if (!cut) {
            cut = fit;
            while (cut > start && !startsCluster(cut))
                --cut;
        }
        if (cut <= start) { // a first character wider than the limit still moves on
            cut = start + 1;
            // Terminates, since startsCluster(n) is true.
            while (!startsCluster(cut))
                ++cut;
        }
        ends.push_back(cut);
        start = cut;
    }
}

} // namespace qul
