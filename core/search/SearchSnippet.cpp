// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/SearchSnippet.h"

#include <algorithm>

namespace qul {

namespace {

constexpr std::string_view kEllipsis = "\u2026";

// UTF-8 continuation bytes have the form 10xxxxxx; skipping them keeps every cut at the start of a
// character.
bool IsContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Steps `count` characters back from `pos` (or to the start).
size_t StepBack(std::string_view text, size_t pos, size_t count)
{
    // Each step moves one byte and then past any continuation bytes, so a two-byte "é" counts as
    // one character; at position 0 it stops with steps left over.
    while (pos > 0 && count > 0) {
        --pos;
        while (pos > 0 && IsContinuation(text[pos]))
            --pos;
        --count;
    }
    return pos;
}

size_t StepForward(std::string_view text, size_t pos, size_t count)
{
    while (pos < text.size() && count > 0) {
        ++pos;
        while (pos < text.size() && IsContinuation(text[pos]))
            ++pos;
        --count;
    }
    return pos;
}

// Appends with white space folded to single spaces, so a snippet stays on one line.
void AppendOneLine(std::string& out, std::string_view part)
{
    for (const char c : part) {
        if (!IsSpace(c))
            out += c;
        else if (out.empty() || out.back() != ' ')
            out += ' ';
    }
}

} // namespace

Snippet MakeSnippet(std::string_view text, TextMatch match, size_t context)
{
    Snippet s;
    // A match that starts past the end gives an empty snippet; one that runs past the end is
    // clipped to the text.
    if (match.at > text.size())
        return s;
    match.length = std::min(match.length, text.size() - match.at);
    const size_t end = match.at + match.length;
    size_t from = StepBack(text, match.at, context);
    size_t to = StepForward(text, end, context);
    // Cut between words where the context has a space to cut at.
    if (from > 0 && !IsSpace(text[from - 1]))
        for (size_t i = from; i < match.at; ++i)
            if (IsSpace(text[i])) {
                // Drops the part-word at the cut by starting just after the first space before the
                // match; with no space there the cut stays mid-word.
                from = i + 1;
                break;
            }
    if (to < text.size() && !IsSpace(text[to]))
        for (size_t i = to; i > end; --i)
            if (IsSpace(text[i - 1])) {
                // Likewise ends at the last space after the match, dropping a part-word at the
                // end.
                to = i - 1;
                break;
            }

    std::string before;
    AppendOneLine(before, text.substr(from, match.at - from));
    // With no cut at the start, leading white space is dropped; if the text before the match is
    // all spaces, npos is clamped to the size so everything is erased.
    if (from == 0)
        before.erase(0, std::min(before.size(), before.find_first_not_of(' ')));
    if (from > 0)
        s.text.append(kEllipsis);
    s.text += before;
    // The match position is taken after the ellipsis and the folded text before it, so it is a
    // byte offset into s.text; a space run crossing into the match folds into the space already
    // written.
    s.matchAt = s.text.size();
    AppendOneLine(s.text, text.substr(match.at, match.length));
    s.matchLength = s.text.size() - s.matchAt;
    std::string after;
    AppendOneLine(after, text.substr(end, to - end));
    // At the true end, trailing spaces go; find_last_not_of gives npos on all spaces, and npos + 1
    // wraps to 0, erasing all.
    if (to == text.size())
        after.erase(after.find_last_not_of(' ') + 1);
    s.text += after;
    if (to < text.size())
        s.text.append(kEllipsis);
    return s;
}

} // namespace qul
