// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/MeetingRequest.h"

#include "export/SectionRenderers.h"
#include "store/MeetingStore.h"
#include "store/TextForms.h"

#include <ctime>

namespace qul {

namespace {

// RFC 5545 limits a content line to 75 octets, not counting its CRLF.
constexpr size_t kLineOctets = 75;

std::string Stamp(const char* format, const std::tm& tm)
{
    // The longest stamp, the UTC form, is 16 characters plus the terminating NUL, which fits
    // easily.
    char text[32];
    std::strftime(text, sizeof text, format, &tm);
    return text;
}

std::string LocalStamp(const DateTime& t)
{
    return Stamp("%Y%m%dT%H%M%S", ToTm(t));
}

// DTSTAMP must be UTC; the clock gives local time.
std::string UtcStamp(const DateTime& local)
{
    std::tm tm = ToTm(local);
    // mktime reads the fields as local time and gives seconds since the epoch; gmtime_r splits
    // those seconds again in UTC. For example, 09:45 local at UTC+2 becomes 07:45Z.
    const std::time_t t = std::mktime(&tm);
    std::tm utc{};
    gmtime_r(&t, &utc);
    return Stamp("%Y%m%dT%H%M%SZ", utc);
}

// A parameter value in quotes: a quote cannot be inside one, nor a control character.
std::string QuotedParam(std::string_view text)
{
    std::string out = "\"";
    // A double quote becomes an apostrophe, and bytes below 0x20 and 0x7F are dropped. Bytes from
    // 0x80 up pass, so UTF-8 names stay whole.
    for (char c : text) {
        if (c == '"')
            out += '\'';
        else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            out += c;
    }
    return out + '"';
}

// The attendee's address: the name itself when it is a mail address, otherwise the
// placeholder calendar programs use for a person without one.
std::string CalAddress(std::string_view name)
{
    // A name counts as an address only if it holds an '@' and no blank, tab, comma, semicolon,
    // colon, angle bracket or quote. So a bare address gets "mailto:", but "Name <address>" gets
    // the placeholder because of its blank and '<'.
    const bool mail = name.find('@') != std::string_view::npos &&
                      name.find_first_of(" \t,;:<>\"") == std::string_view::npos;
    return mail ? "mailto:" + std::string(name) : std::string("invalid:nomail");
}

} // namespace

std::string IcalUtcStamp(const DateTime& local)
{
    return UtcStamp(local);
}

std::string IcalText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    // Backslash, semicolon and comma get a backslash in front; each line break becomes the two
    // characters "\n". Other bytes below 0x20, except tab, are dropped. For example "First
    // line\r\nSecond line" becomes "First line\nSecond line" with a literal backslash-n.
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
            // Only a CR followed by LF is skipped, so the pair yields one "\n" while a lone CR
            // still yields its own.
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

std::string BuildMeetingRequest(const Meeting& m, const std::vector<std::string>& attendees,
                                const DateTime& stamp)
{
    std::string out;
    // Every line goes through IcalFold, so each ends in CRLF and any longer than 75 octets is
    // folded.
    auto line = [&out](std::string_view text) { out += IcalFold(text); };
    line("BEGIN:VCALENDAR");
    line("VERSION:2.0");
    line("PRODID:-//Tarvelin//Quillory//EN");
    line("METHOD:REQUEST");
    line("BEGIN:VEVENT");
    line("UID:" + IcalText(m.key) + "@quillory");
    line("DTSTAMP:" + UtcStamp(stamp));
    // The start is local time with no "Z" and no TZID, unlike DTSTAMP, which is converted to UTC.
    line("DTSTART:" + LocalStamp(m.dateTime));
    // Every request gets the same 60-minute length; no end time is read from the meeting.
    line("DURATION:PT60M");
    line("SUMMARY:" + IcalText(m.title));
    line("LOCATION:" + IcalText(m.venue));
    line("DESCRIPTION:" + IcalText(m.notes));
    // Empty attendee names give no ATTENDEE line.
    for (const std::string& name : attendees)
        if (!name.empty())
            line("ATTENDEE;CN=" + QuotedParam(name) +
                 ";ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE:" + CalAddress(name));
    line("END:VEVENT");
    line("END:VCALENDAR");
    return out;
}

void ExportMeetingRequest(const MeetingStore& store, std::string_view key, const std::string& path,
                          FileSink& sink)
{
    const Meeting m = MeetingForExport(store, key);
    // The attendees come from the store's working directory under the meeting's key. The stamp
    // comes from the store's clock, so a fixed clock gives a fixed DTSTAMP.
    const std::string ics = BuildMeetingRequest(m, ListAttendees(store.WorkingDirectory(), m.key),
                                                store.GetClock().Now());
    // The text is written as it was built, with CRLF line ends and no byte-order mark.
    sink.WriteFile(path, std::as_bytes(std::span(ics.data(), ics.size())));
}

} // namespace qul
