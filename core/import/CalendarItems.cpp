// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/import/CalendarItems.h"

#include "core/export/TextSanitise.h"
#include "core/import/IcalText.h"
#include "core/store/MeetingFiles.h"
#include "core/store/MeetingStore.h"

#include <ctime>
#include <libical/ical.h>
#include <memory>
#include <optional>
#include <strings.h>

namespace qul {

namespace {

struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

Component Parse(std::string_view ics)
{
    // libical must not abort the program on a malformed file.
    icalerror_set_errors_are_fatal(0);
    const std::string text(ics);
    Component root(icalparser_parse_string(text.c_str()));
    icalerror_clear_errno();
    return root;
}

// The components of a kind: the root itself, or its children of that kind.
template <class Visit> void ForEach(icalcomponent* root, icalcomponent_kind kind, Visit visit)
{
    if (!root)
        return;
    if (icalcomponent_isa(root) == kind) {
        visit(root);
        return;
    }
    for (icalcomponent* c = icalcomponent_get_first_component(root, kind); c;
         c = icalcomponent_get_next_component(root, kind))
        visit(c);
}

std::string Text(const char* value)
{
    return value ? value : "";
}

// Unescaped iCalendar text breaks lines with LF; meeting texts use CR LF.
std::string WithCrLf(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else if (text[i] == '\n') {
            out += "\r\n";
        } else {
            out += text[i];
        }
    }
    return out;
}

std::optional<DateTime> StartOf(icalcomponent* event)
{
    icalproperty* prop = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    if (!prop)
        return std::nullopt;
    icaltimetype t = icalproperty_get_dtstart(prop);
    if (icaltime_is_null_time(t) || !icaltime_is_valid_time(t))
        return std::nullopt;
    if (t.is_date)
        return DateTime::FromParts(t.year, t.month, t.day);
    if (icaltime_is_utc(t)) {
        const std::time_t when = icaltime_as_timet(t);
        std::tm local{};
        localtime_r(&when, &local);
        return DateTime::FromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                   local.tm_hour, local.tm_min, local.tm_sec);
    }
    // Floating or zoned times are taken as the wall-clock time they show.
    return DateTime::FromParts(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

// The attendee's common name, else the address without its "mailto:".
std::string AttendeeName(icalproperty* attendee)
{
    if (icalparameter* cn = icalproperty_get_first_parameter(attendee, ICAL_CN_PARAMETER))
        if (const char* name = icalparameter_get_cn(cn); name && *name)
            return name;
    std::string address = Text(icalproperty_get_attendee(attendee));
    if (address.size() >= 7 && strncasecmp(address.c_str(), "mailto:", 7) == 0)
        address.erase(0, 7);
    return address;
}

// Property text without line breaks of its own: a name must stay on one line.
std::string OneLine(std::string text)
{
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    return text;
}

// Content lines unfolded: a line break followed by a space or tab continues the line; the
// lines are then separated by LF alone.
std::string Unfold(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        size_t next = i;
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            next = i + 1;
        if ((text[i] == '\r' || text[i] == '\n') && next + 1 < text.size() &&
            (text[next + 1] == ' ' || text[next + 1] == '\t')) {
            i = next + 1;
            continue;
        }
        out += text[i] == '\r' ? '\n' : text[i];
    }
    return out;
}

struct ContentLine {
    std::string_view name; // without parameters or group
    std::string_view value;
};

// Name and raw value of an unfolded line; a colon inside a quoted parameter is no separator.
std::optional<ContentLine> SplitContentLine(std::string_view line)
{
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == ':' && !quoted) {
            std::string_view name = line.substr(0, i);
            name = name.substr(0, name.find(';'));
            if (const size_t dot = name.rfind('.'); dot != std::string_view::npos)
                name.remove_prefix(dot + 1); // a group prefix such as "item1."
            return ContentLine{name, line.substr(i + 1)};
        }
    }
    return std::nullopt;
}

bool NameIs(std::string_view name, std::string_view upper)
{
    return name.size() == upper.size() && strncasecmp(name.data(), upper.data(), name.size()) == 0;
}

// Calls `f` with each content line of unfolded text until it returns false.
template <typename F> void ForEachContentLine(std::string_view text, F f)
{
    for (size_t pos = 0; pos < text.size();) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::optional<ContentLine> line = SplitContentLine(text.substr(pos, end - pos));
        pos = end + 1;
        if (line && !f(*line))
            return;
    }
}

// A TEXT value with its backslash escapes resolved; "\n" becomes `lineBreak`.
std::string Unescape(std::string_view raw, std::string_view lineBreak)
{
    std::string value;
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 1 < raw.size()) {
            const char c = raw[++i];
            if (c == 'n' || c == 'N')
                value += lineBreak;
            else
                value += c;
        } else {
            value += raw[i];
        }
    }
    return value;
}

// The raw DESCRIPTION (else SUMMARY) of the first VJOURNAL, unescaped and with its blanks:
// the calendar library trims the blanks at both ends of a value.
std::optional<std::string> JournalText(std::string_view ics)
{
    const std::string text = Unfold(ics);
    std::optional<std::string> description, summary;
    int depth = 0; // components opened inside the journal
    bool inJournal = false;
    ForEachContentLine(text, [&](const ContentLine& line) {
        if (NameIs(line.name, "BEGIN")) {
            if (inJournal)
                ++depth;
            else
                inJournal = NameIs(line.value, "VJOURNAL");
        } else if (NameIs(line.name, "END") && inJournal) {
            if (depth-- == 0)
                return false;
        } else if (inJournal && depth == 0) {
            if (NameIs(line.name, "DESCRIPTION") && !description)
                description = Unescape(line.value, "\n");
            else if (NameIs(line.name, "SUMMARY") && !summary)
                summary = Unescape(line.value, "\n");
        }
        return true;
    });
    return description ? description : summary;
}

} // namespace

std::vector<ImportedAppointment> ReadAppointments(std::string_view ics)
{
    std::vector<ImportedAppointment> list;
    const Component root = Parse(ics);
    ForEach(root.get(), ICAL_VEVENT_COMPONENT, [&list](icalcomponent* event) {
        const std::optional<DateTime> start = StartOf(event);
        if (!start)
            return;
        ImportedAppointment a;
        a.start = *start;
        a.subject = OneLine(Text(icalcomponent_get_summary(event)));
        a.location = OneLine(Text(icalcomponent_get_location(event)));
        a.body = WithCrLf(Text(icalcomponent_get_description(event)));
        for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_ATTENDEE_PROPERTY); p;
             p = icalcomponent_get_next_property(event, ICAL_ATTENDEE_PROPERTY))
            if (const std::string name = OneLine(AttendeeName(p)); !name.empty())
                a.attendees += name + "\r\n";
        list.push_back(std::move(a));
    });
    return list;
}

std::string ReadNoteBody(std::string_view ics)
{
    const Component root = Parse(ics);
    std::string body;
    bool found = false;
    ForEach(root.get(), ICAL_VJOURNAL_COMPONENT, [&](icalcomponent* journal) {
        if (found)
            return;
        found = true;
        if (std::optional<std::string> raw = JournalText(ics))
            body = std::move(*raw);
        else if (const char* text = icalcomponent_get_description(journal))
            body = text;
        else
            body = Text(icalcomponent_get_summary(journal));
    });
    return RepairUtf8(WithCrLf(body));
}

std::string ReadVcardFullName(std::string_view vcf)
{
    std::string name;
    ForEachContentLine(Unfold(vcf), [&name](const ContentLine& line) {
        if (!NameIs(line.name, "FN"))
            return true;
        name = RepairUtf8(Unescape(line.value, " "));
        return false;
    });
    return name;
}

std::string AppointmentRowText(const ImportedAppointment& a)
{
    return a.location.empty() ? a.subject : a.subject + " - " + a.location;
}

std::vector<std::string> AttendeeNames(std::string_view attendees)
{
    std::vector<std::string> names;
    while (!attendees.empty()) {
        const size_t end = attendees.find("\r\n");
        names.emplace_back(attendees.substr(0, end));
        if (end == std::string_view::npos)
            break;
        attendees.remove_prefix(end + 2);
    }
    return names;
}

std::string BuildNote(std::string_view body, std::string_view uid, const DateTime& stamp)
{
    std::string out;
    auto line = [&out](std::string_view text) { out += IcalFold(text); };
    line("BEGIN:VCALENDAR");
    line("VERSION:2.0");
    line("PRODID:-//Tarvelin//Quillory//EN");
    line("BEGIN:VJOURNAL");
    line("UID:" + IcalText(uid));
    line("DTSTAMP:" + IcalUtcStamp(stamp));
    line("SUMMARY:" + IcalText(body.substr(0, body.find_first_of("\r\n"))));
    line("DESCRIPTION:" + IcalText(body));
    line("END:VJOURNAL");
    line("END:VCALENDAR");
    return out;
}

std::string ImportAppointment(MeetingStore& store, const ImportedAppointment& a)
{
    Meeting m;
    m.dateTime = a.start;
    // The store keeps valid UTF-8 only: every export and search relies on it.
    m.title = RepairUtf8(a.subject);
    m.venue = RepairUtf8(a.location);
    m.notes = RepairUtf8(a.body);
    m.icon = 0;
    return store.CreateMeetingWith<AttendeesFormat>(std::move(m),
                                                    AttendeeNames(RepairUtf8(a.attendees)));
}

} // namespace qul
