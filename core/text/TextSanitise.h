// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text/TextEncoding.h"

#include <string>
#include <string_view>

namespace qul {

// The file formats the exports write text into; each forbids its own characters.
enum class TextFormat {
    Xml,  // .docx and .xlsx parts: the characters XML 1.0 allows
    Html, // the pages
    Ical, // iCalendar TEXT and parameter values
    Pdf,  // PDF strings, before the MacRoman mapping
};

// The code point `format` writes for `cp`: the same, U+FFFD for a noncharacter (U+FFFE and
// U+FFFF among them), or 0 when the character is dropped (control characters but tab, LF and
// CR; a PDF font has no tab, so there it becomes a space).
char32_t SafeCodePoint(char32_t cp, TextFormat format);

// Visits the code points of `text` that `format` can hold. Every byte that starts no valid
// UTF-8 sequence counts as one U+FFFD, so the walk always advances.
template <class Visit>
void ForEachSafeCodePoint(std::string_view text, TextFormat format, Visit visit)
{
    size_t pos = 0;
    while (pos < text.size())
        if (const char32_t cp = SafeCodePoint(NextCodePoint(text, pos), format))
            visit(cp);
}

// The text as `format` can hold it (see SafeCodePoint); always valid UTF-8.
std::string SanitiseText(std::string_view text, TextFormat format);

// Invalid UTF-8 replaced by U+FFFD, one per byte that starts no valid sequence; valid text
// comes back unchanged.
std::string RepairUtf8(std::string_view text);

// The one escape of field and item texts for HTML or XML: sanitised for `format` (see
// SafeCodePoint), & < > " as entities, nothing else.
void AppendMarkupEscaped(std::string& out, std::string_view text, TextFormat format);
std::string MarkupEscaped(std::string_view text, TextFormat format);

} // namespace qul
