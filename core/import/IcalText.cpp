// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/import/IcalText.h"

#include "core/store/TextForms.h"

#include <ctime>

namespace qul {

namespace {

constexpr size_t kLineOctets = 75;

std::string Stamp(const char* format, const std::tm& tm)
{
    char text[32];
    std::strftime(text, sizeof text, format, &tm);
    return text;
}

} // namespace

std::string IcalLocalStamp(const DateTime& t)
{
    return Stamp("%Y%m%dT%H%M%S", ToTm(t));
}

// DTSTAMP must be UTC; the clock gives local time.
std::string IcalUtcStamp(const DateTime& local)
{
    std::tm tm = ToTm(local);
    const std::time_t t = std::mktime(&tm);
    std::tm utc{};
    gmtime_r(&t, &utc);
    return Stamp("%Y%m%dT%H%M%SZ", utc);
}

std::string IcalText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '\\':
        case ';':
        case ',':
            out += '\\';
            out += c;
            break;
        case '\r':
            if (i + 1 < text.size() && text[i + 1] == '\n')
                break; // the LF that follows makes the break
            out += "\\n";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t')
                out += c;
        }
    }
    return out;
}

std::string IcalFold(std::string_view line)
{
    std::string out;
    size_t room = kLineOctets;
    while (line.size() > room) {
        size_t cut = room;
        // Step back off UTF-8 continuation bytes so that no character is split.
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
            --cut;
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
