// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/import/CalendarItems.h"

#include "core/export/MeetingRequest.h"
#include "core/import/CalendarText.h"
#include "core/import/EventSeries.h"
#include "core/store/MeetingFiles.h"
#include "core/store/MeetingStore.h"
#include "core/store/TextForms.h"
#include "core/text/IcalText.h"
#include "core/text/TextEncoding.h"
#include "core/text/TextSanitise.h"

#include <algorithm>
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

Component Parse(const std::string& text)
{
    // libical must not abort the program on a malformed file.
    icalerror_set_errors_are_fatal(0);
    Component root(icalparser_parse_string(text.c_str()));
    icalerror_clear_errno();
    return root;
}

Component Parse(std::string_view ics)
{
    if (ics.substr(0, 3) == "\xEF\xBB\xBF")
        ics.remove_prefix(3); // a byte-order mark
    return Parse(std::string(ics));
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

// The attendee as the editor and the meeting request take an entry: "Name <address>" from
// the common name and a mail address, else whichever of the two it has.
std::string AttendeeEntry(icalproperty* attendee)
{
    std::string name;
    if (icalparameter* cn = icalproperty_get_first_parameter(attendee, ICAL_CN_PARAMETER))
        name = Text(icalparameter_get_cn(cn));
    std::string address = Text(icalproperty_get_attendee(attendee));
    if (address.size() >= 7 && strncasecmp(address.c_str(), "mailto:", 7) == 0)
        address.erase(0, 7);
    if (name.empty() || strcasecmp(name.c_str(), address.c_str()) == 0)
        return address;
    if (!IsMailAddress(address))
        return name;
    return name + " <" + address + ">";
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
    std::string_view params; // what stands between the name and the colon, after a ';'
};

// Name and raw value of an unfolded line; a colon inside a quoted parameter is no separator.
std::optional<ContentLine> SplitContentLine(std::string_view line)
{
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == ':' && !quoted) {
            std::string_view name = line.substr(0, i), params;
            if (const size_t semicolon = name.find(';'); semicolon != std::string_view::npos) {
                params = name.substr(semicolon + 1);
                name = name.substr(0, semicolon);
            }
            if (const size_t dot = name.rfind('.'); dot != std::string_view::npos)
                name.remove_prefix(dot + 1); // a group prefix such as "item1."
            return ContentLine{name, line.substr(i + 1), params};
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

// Calls `f` with each parameter of a content line: KEY and VALUE, or an empty key and the
// bare word vCard 2.1 allows ("QUOTED-PRINTABLE"). Quotes around a value are dropped.
template <typename F> void ForEachParam(std::string_view params, F f)
{
    while (!params.empty()) {
        bool quoted = false;
        size_t end = 0;
        for (; end < params.size() && (quoted || params[end] != ';'); ++end)
            if (params[end] == '"')
                quoted = !quoted;
        std::string_view param = params.substr(0, end);
        params.remove_prefix(std::min(end + 1, params.size()));
        std::string_view key;
        if (const size_t eq = param.find('='); eq != std::string_view::npos) {
            key = param.substr(0, eq);
            param.remove_prefix(eq + 1);
        }
        if (param.size() >= 2 && param.front() == '"' && param.back() == '"')
            param = param.substr(1, param.size() - 2);
        f(key, param);
    }
}

bool IsQuotedPrintable(const ContentLine& line)
{
    bool qp = false;
    ForEachParam(line.params, [&qp](std::string_view key, std::string_view value) {
        qp = qp || ((key.empty() || NameIs(key, "ENCODING")) && NameIs(value, "QUOTED-PRINTABLE"));
    });
    return qp;
}

// vCard lines unfolded: a line break followed by a blank continues the line, and so does a
// quoted-printable value ending in "=" (a soft line break), whatever the next line starts with.
std::vector<std::string> VcardLines(std::string_view text)
{
    std::vector<std::string> lines;
    bool softBreak = false, quotedPrintable = false;
    while (!text.empty()) {
        const std::string_view physical = TakePhysicalLine(text);

        if (softBreak) {
            lines.back() += physical;
        } else if (!lines.empty() && !physical.empty() &&
                   (physical[0] == ' ' || physical[0] == '\t')) {
            lines.back() += physical.substr(1);
        } else {
            lines.emplace_back(physical);
            // Judged on the first line only, so a long folded value is read in one pass.
            const std::optional<ContentLine> line = SplitContentLine(physical);
            quotedPrintable = line && IsQuotedPrintable(*line);
        }
        softBreak = quotedPrintable && !lines.back().empty() && lines.back().back() == '=';
        if (softBreak)
            lines.back().pop_back();
    }
    return lines;
}

std::string DecodeQuotedPrintable(std::string_view value)
{
    std::string out;
    for (size_t i = 0; i < value.size(); ++i) {
        const int hi = value[i] == '=' && i + 2 < value.size() ? HexDigitValue(value[i + 1]) : -1;
        const int lo = hi >= 0 ? HexDigitValue(value[i + 2]) : -1;
        if (lo >= 0) {
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else {
            out += value[i];
        }
    }
    return out;
}

// The value's bytes as UTF-8: quoted-printable decoded, then the 8-bit charsets phones and
// mail programs write turned into UTF-8. Other bytes are left for the caller to repair.
std::string VcardValue(const ContentLine& line)
{
    std::string charset;
    ForEachParam(line.params, [&charset](std::string_view key, std::string_view value) {
        if (NameIs(key, "CHARSET"))
            charset = value;
    });
    std::string bytes =
        IsQuotedPrintable(line) ? DecodeQuotedPrintable(line.value) : std::string(line.value);
    for (const char* eightBit : {"ISO-8859-1", "ISO_8859-1", "ISO8859-1", "LATIN1", "WINDOWS-1252",
                                 "CP1252", "ISO-8859-15"})
        if (NameIs(charset, eightBit))
            return Cp1252ToUtf8(bytes);
    return bytes;
}

// Splits at each `separator` that no backslash escapes; the parts keep their escapes.
std::vector<std::string_view> SplitUnescaped(std::string_view raw, char separator)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\')
            ++i;
        else if (raw[i] == separator) {
            parts.push_back(raw.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(raw.substr(std::min(start, raw.size())));
    return parts;
}

std::string Trimmed(std::string_view text)
{
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// The N value (family; given; additional; prefixes; suffixes, each a comma list) in the order
// a name is read: prefixes, given, additional, family, suffixes.
std::string NameOfParts(std::string_view raw)
{
    const std::vector<std::string_view> parts = SplitUnescaped(raw, ';');
    std::string name;
    for (const size_t index : {3, 1, 2, 0, 4}) {
        if (index >= parts.size())
            continue;
        for (const std::string_view value : SplitUnescaped(parts[index], ','))
            if (const std::string word = Trimmed(Unescape(value, " ")); !word.empty())
                name += (name.empty() ? "" : " ") + word;
    }
    return name;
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

CalendarEvents ReadCalendarEvents(std::string_view ics, const DateTime& today)
{
    CalendarEvents read;
    CleanCalendar clean = CleanCalendarText(ics);
    const Component root = Parse(clean.text);
    EventOccurrences occurrences = ExpandEvents(root.get(), today);
    read.unread = std::move(clean.unread);
    read.unread.insert(read.unread.end(), std::make_move_iterator(occurrences.unread.begin()),
                       std::make_move_iterator(occurrences.unread.end()));
    std::stable_sort(read.unread.begin(), read.unread.end(),
                     [](const UnreadEvent& a, const UnreadEvent& b) { return a.line < b.line; });
    for (const EventOccurrence& o : occurrences.list) {
        icalcomponent* event = o.event;
        ImportedAppointment a;
        a.start = o.start;
        a.uid = o.uid;
        a.occurrence = o.id;
        a.repeats = o.repeats;
        a.subject = OneLine(Text(icalcomponent_get_summary(event)));
        a.location = OneLine(Text(icalcomponent_get_location(event)));
        a.body = WithCrLf(Text(icalcomponent_get_description(event)));
        for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_ATTENDEE_PROPERTY); p;
             p = icalcomponent_get_next_property(event, ICAL_ATTENDEE_PROPERTY))
            if (const std::string name = OneLine(AttendeeEntry(p)); !name.empty())
                a.attendees += name + "\r\n";
        read.events.push_back(std::move(a));
    }
    return read;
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

std::vector<std::string> ReadVcardNames(std::string_view vcf)
{
    std::vector<std::string> names;
    std::optional<std::string> fn, n;
    int depth = 0; // cards open; an agent's card inside a card is not a contact of its own
    const auto endCard = [&] {
        std::string name = Trimmed(fn.value_or(""));
        if (name.empty())
            name = n.value_or("");
        if (!name.empty())
            names.push_back(RepairUtf8(name));
        fn.reset();
        n.reset();
    };
    for (const std::string& text : VcardLines(vcf)) {
        const std::optional<ContentLine> line = SplitContentLine(text);
        if (!line)
            continue;
        if (NameIs(line->name, "BEGIN") && NameIs(line->value, "VCARD")) {
            ++depth;
        } else if (NameIs(line->name, "END") && NameIs(line->value, "VCARD") && depth > 0) {
            if (--depth == 0)
                endCard();
        } else if (depth == 1 && NameIs(line->name, "FN") && !fn) {
            fn = Unescape(VcardValue(*line), " ");
        } else if (depth == 1 && NameIs(line->name, "N") && !n) {
            n = NameOfParts(VcardValue(*line));
        }
    }
    if (depth > 0)
        endCard(); // a card cut short still has its name
    return names;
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

std::pair<Meeting, std::vector<std::string>> MeetingOfAppointment(const ImportedAppointment& a)
{
    Meeting m;
    m.dateTime = a.start;
    // The store keeps valid UTF-8 only: every export and search relies on it.
    m.title = RepairUtf8(a.subject);
    m.venue = RepairUtf8(a.location);
    m.notes = RepairUtf8(a.body);
    m.icon = 0;
    return {std::move(m), AttendeeNames(RepairUtf8(a.attendees))};
}

std::string ImportAppointment(MeetingStore& store, const ImportedAppointment& a)
{
    auto [m, attendees] = MeetingOfAppointment(a);
    return store.CreateMeetingWith<AttendeesFormat>(std::move(m), attendees);
}

} // namespace qul
