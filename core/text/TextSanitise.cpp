// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/TextSanitise.h"

namespace qul {

namespace {

// The replacement character put in place of every noncharacter.
constexpr char32_t kReplacement = 0xFFFD;

bool IsNonCharacter(char32_t cp)
{
    // The range check catches U+FDD0 to U+FDEF. The mask catches the last two code points of every
    // plane. For example 0x1FFFF & 0xFFFE gives 0xFFFE and is caught, while 0xFFFD & 0xFFFE gives
    // 0xFFFC, so U+FFFD itself passes unchanged.
    return (cp >= 0xFDD0 && cp <= 0xFDEF) || (cp & 0xFFFE) == 0xFFFE;
}

// C0, DEL and C1: none of them has a meaning in a written document.
bool IsControl(char32_t cp)
{
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

} // namespace

char32_t SafeCodePoint(char32_t cp, TextFormat format)
{
    // Tab, LF and CR are tested before IsControl because all three lie below 0x20 and would
    // otherwise be dropped.
    if (cp == '\t')
        return format == TextFormat::Pdf ? U' ' : cp;
    if (cp == '\n' || cp == '\r')
        return cp;
    // Zero means "drop": ForEachSafeCodePoint skips a zero result, so a NUL in the input vanishes
    // like any other control character.
    if (IsControl(cp))
        return 0;
    if (IsNonCharacter(cp))
        return kReplacement;
    return cp;
}

std::string SanitiseText(std::string_view text, TextFormat format)
{
    std::string out;
    out.reserve(text.size());
    // The reservation is only a starting size, since each malformed byte grows into the three
    // bytes of U+FFFD.
    ForEachSafeCodePoint(text, format, [&out](char32_t cp) { AppendUtf8(out, cp); });
    return out;
}

std::string RepairUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    // NextCodePoint moves pos forward by at least one byte on every call, so the loop always ends.
    while (pos < text.size())
        AppendUtf8(out, NextCodePoint(text, pos));
    return out;
}

void AppendMarkupEscaped(std::string& out, std::string_view text, TextFormat format)
{
    // Escaping runs on the sanitised code points, one at a time, so entities already in the input
    // are escaped again: "&amp;" comes out as "&amp;amp;".
    ForEachSafeCodePoint(text, format, [&out](char32_t cp) {
        switch (cp) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            AppendUtf8(out, cp);
        }
    });
}

std::string MarkupEscaped(std::string_view text, TextFormat format)
{
    std::string out;
    out.reserve(text.size());
    AppendMarkupEscaped(out, text, format);
    return out;
}

} // namespace qul
