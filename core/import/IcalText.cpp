// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/import/IcalText.h"

#include "core/export/TextSanitise.h"
#include "core/store/TextForms.h"

#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace qul {

namespace {

constexpr size_t kLineOctets = 75;

// The stamps hold a year of exactly four digits (strftime's %Y would not pad 1 to 999).
std::string Stamp(const std::tm& tm, const char* suffix, const char* outOfRange)
{
    const int year = tm.tm_year + 1900;
    if (year < 1 || year > 9999)
        throw std::out_of_range(outOfRange);
    char text[80]; // room for any int in every field
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d%s", year, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec, suffix);
    return text;
}

} // namespace

std::string IcalLocalStamp(const DateTime& t)
{
    return Stamp(ToTm(t), "", "The meeting's date is outside the years 1 to 9999.");
}

// DTSTAMP must be UTC; the clock gives local time.
std::string IcalUtcStamp(const DateTime& local)
{
    std::tm tm = ToTm(local);
    const std::time_t t = std::mktime(&tm);
    std::tm utc{};
    if (t == -1 || !gmtime_r(&t, &utc))
        utc = tm; // out of the C library's range: refused below
    return Stamp(utc, "Z", "The clock's date is outside the years 1 to 9999.");
}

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
