// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/MeetingRequest.h"

#include "core/export/SectionRenderers.h"
#include "core/import/IcalText.h"
#include "core/store/MeetingStore.h"

namespace qul {

namespace {

// A parameter value in quotes: a quote cannot be inside one, nor a control character.
std::string QuotedParam(std::string_view text)
{
    std::string out = "\"";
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
    const bool mail = name.find('@') != std::string_view::npos &&
                      name.find_first_of(" \t,;:<>\"") == std::string_view::npos;
    return mail ? "mailto:" + std::string(name) : std::string("invalid:nomail");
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
