// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qul {

// Simple Unicode case folding (one code point to one) for ASCII, Latin-1, Latin Extended-A,
// Latin Extended Additional, Greek and Cyrillic, plus the few letters outside those blocks
// that fold into them (Kelvin and Angstrom signs, Ohm sign, capital sharp s).
char32_t FoldCase(char32_t cp);

// Appends the folded form of UTF-8 text to `out`.
void AppendFolded(std::string& out, std::string_view utf8);

// Counts a pattern in texts, ignoring case; matches do not overlap ("aa" is twice in
// "aaaa"). Keeps its folding buffer between calls so that counting allocates only when a
// text is longer than any before.
// Where a match lies in the text as written (byte offsets), not in its folded form.
struct TextMatch {
    size_t at = 0;
    size_t length = 0;
};

class OccurrenceCounter {
public:
    explicit OccurrenceCounter(std::string_view pattern);
    int Count(std::string_view text);
    // The first match, for showing it in its context; slower than Count, so call it only for
    // a text known to hold the pattern.
    std::optional<TextMatch> FindFirst(std::string_view text);

private:
    std::string m_pattern;
    std::string m_folded;
    std::vector<size_t> m_origins; // for each folded byte, the offset of its source character
};

int CountOccurrences(std::string_view text, std::string_view pattern);

} // namespace qul
