// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/IcalText.h"

#include "core/text/TextEncoding.h"
#include "core/text/TextSanitise.h"

namespace qul {

namespace {
constexpr size_t kLineOctets = 75;
} // namespace

std::string IcalText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    bool afterCr = false;
    ForEachSafeCodePoint(text, TextFormat::Ical, [&](char32_t cp) {
        const bool lfAfterCr = cp == '\n' && afterCr;
        afterCr = cp == '\r';
        switch (cp) {
        case '\\':
        case ';':
        case ',':
            out += '\\';
            out += static_cast<char>(cp);
            break;
        case '\r':
        case '\n':
            if (!lfAfterCr) // CR LF is one break
                out += "\\n";
            break;
        default:
            AppendUtf8(out, cp);
        }
    });
    return out;
}

std::string IcalParamText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    ForEachSafeCodePoint(text, TextFormat::Ical, [&out](char32_t cp) {
        if (cp == '"')
            out += '\'';
        else if (cp >= 0x20)
            AppendUtf8(out, cp);
    });
    return out;
}

std::string IcalFold(std::string_view text)
{
    // Repaired first: a run of stray continuation bytes would leave no place to cut.
    const std::string repaired = RepairUtf8(text);
    std::string_view line = repaired;
    std::string out;
    size_t room = kLineOctets;
    while (line.size() > room) {
        size_t cut = room;
        // Step back off UTF-8 continuation bytes so that no character is split.
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut;
        if (cut == 0)
            cut = room; // cannot happen for valid UTF-8; the fold must still advance
        out.append(line.substr(0, cut));
        out += "\r\n ";
        line.remove_prefix(cut);
        room = kLineOctets - 1; // the leading space counts
    }
    out.append(line);
    out += "\r\n";
    return out;
}

} // namespace qul
