// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/MeetingRequest.h"

#include "core/export/SectionRenderers.h"
#include "core/export/TextSanitise.h"
#include "core/import/IcalText.h"
#include "core/store/MeetingStore.h"

#include <cctype>

namespace qul {

namespace {

// A parameter value in quotes: a quote cannot be inside one, nor a control character.
std::string QuotedParam(std::string_view text)
{
    return '"' + IcalParamText(text) + '"';
}

// A plausible mail address: one "@" with text on both sides, valid UTF-8, and none of blanks,
// control characters, noncharacters or the marks that end an address in a mail header.
bool IsMailAddress(std::string_view name)
{
    const size_t at = name.find('@');
    if (at == 0 || at == std::string_view::npos || at + 1 == name.size() ||
        name.find('@', at + 1) != std::string_view::npos)
        return false;
    // Sanitising changes nothing only for valid UTF-8 without controls or noncharacters.
    if (SanitiseText(name, TextFormat::Ical) != name)
        return false;
    static constexpr std::u32string_view kEnds = U" \t\r\n\u00A0\"(),:;<>[\\]";
    bool plain = true;
    ForEachSafeCodePoint(name, TextFormat::Ical, [&plain](char32_t cp) {
        if (kEnds.find(cp) != std::u32string_view::npos)
            plain = false;
    });
    return plain;
}

// The address as a mailto: URI: every byte but the unreserved ones and "@" percent-encoded.
std::string MailtoUri(std::string_view address)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "mailto:";
    for (const char c : address) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80 && std::isalnum(b))
            uri += c;
        else if (std::string_view("-._~!$'*+=@").find(c) != std::string_view::npos)
            uri += c;
        else
            uri += {'%', kHex[b >> 4], kHex[b & 0xF]};
    }
    return uri;
}

// The attendee's address: the name itself when it is a mail address, otherwise the
// placeholder calendar programs use for a person without one, so that no other text of the
// name reaches the address.
std::string CalAddress(std::string_view name)
{
    return IsMailAddress(name) ? MailtoUri(name) : std::string("invalid:nomail");
}

} // namespace

std::string BuildMeetingRequest(const Meeting& m, const std::vector<std::string>& attendees,
                                const DateTime& stamp)
{
    std::string out;
    auto line = [&out](std::string_view text) { out += IcalFold(text); };
    line("BEGIN:VCALENDAR");
    line("VERSION:2.0");
    line("PRODID:-//Tarvelin//Quillory//EN");
    line("METHOD:REQUEST");
    line("BEGIN:VEVENT");
    line("UID:" + IcalText(m.key) + "@quillory");
    line("DTSTAMP:" + IcalUtcStamp(stamp));
    line("DTSTART:" + IcalLocalStamp(m.dateTime));
    line("DURATION:PT60M");
    line("SUMMARY:" + IcalText(m.title));
    line("LOCATION:" + IcalText(m.venue));
    line("DESCRIPTION:" + IcalText(m.notes));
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
    const std::string ics = BuildMeetingRequest(m, ListAttendees(store.WorkingDirectory(), m.key),
                                                store.GetClock().Now());
    sink.WriteFile(path, std::as_bytes(std::span(ics.data(), ics.size())));
}

} // namespace qul
