// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/import/CalendarText.h"

#include <cctype>
#include <cstdlib>
#include <strings.h>

namespace qul {

namespace {

// Written after each VEVENT's BEGIN with its physical line, and read back by EventSourceLine;
// input lines of this name are dropped so that they cannot replace it.
constexpr std::string_view kLineProperty = "X-QUILLORY-SOURCE-LINE";
// Lines are folded again at this length: the library's reading grows with the square of it.
constexpr size_t kFoldAt = 1000;

// A content line after unfolding, with the number of its first physical line; 0 means no line has
// been taken yet.
struct LogicalLine {
    std::string text;
    int line = 0;
};

bool Is(std::string_view word, std::string_view upper)
{
    return word.size() == upper.size() && strncasecmp(word.data(), upper.data(), word.size()) == 0;
}

// Name, parameters and value of a content line; the name is empty when it is none.
struct Parts {
    std::string_view name, params, value;
};

// The name ends at the first ';' or ':'; params keep their leading ';' and the value starts after
// the first colon outside quotes: `X;P="a:b":v` gives X, `;P="a:b"` and v. Without such a colon
// all parts are empty, so the line counts as no content line.
Parts Split(std::string_view line)
{
    size_t nameEnd = 0;
    while (nameEnd < line.size() && line[nameEnd] != ';' && line[nameEnd] != ':')
        ++nameEnd;
    bool quoted = false;
    for (size_t i = nameEnd; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            return {line.substr(0, nameEnd), line.substr(nameEnd, i - nameEnd), line.substr(i + 1)};
    }
    return {};
}

bool Digits(std::string_view text)
{
    // An empty text passes, so length checks must come first.
    for (const char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// A DATE (8 digits) or DATE-TIME (8 digits, T, 6 digits, an optional Z) value.
bool WellFormedTime(std::string_view v)
{
    // Eight digits is a DATE; sixteen characters ending in Z are checked as the fifteen before it.
    if (v.size() == 8)
        return Digits(v);
    if (v.size() == 16 && v.back() == 'Z')
        v.remove_suffix(1);
    return v.size() == 15 && Digits(v.substr(0, 8)) && v[8] == 'T' && Digits(v.substr(9));
}

// The first value of a date-time list that is malformed; a PERIOD's start and end alike.
std::string_view MalformedTime(std::string_view value)
{
    // Each comma-separated item is checked; a PERIOD's end may also be a duration starting with P,
    // + or -. An empty value returns an empty view, as a good one does, so Check tests for an
    // empty value itself.
    while (true) {
        const size_t comma = value.find(',');
        std::string_view item = value.substr(0, comma);
        if (const size_t slash = item.find('/'); slash != std::string_view::npos) {
            const std::string_view end = item.substr(slash + 1);
            if (end.empty() ||
                (end[0] != 'P' && end[0] != '+' && end[0] != '-' && !WellFormedTime(end)))
                return item;
            item = item.substr(0, slash);
        }
        if (!WellFormedTime(item))
            return value.substr(0, comma);
        if (comma == std::string_view::npos)
            return {};
        value.remove_prefix(comma + 1);
    }
}

// A rule with its separators unescaped: some writers escape them as if it were text.
std::string RuleValue(std::string_view raw)
{
    // Only backslashes before ';' or ',' go: "FREQ=WEEKLY\;BYDAY=MO\,TU" becomes
    // "FREQ=WEEKLY;BYDAY=MO,TU".
    std::string rule;
    for (size_t i = 0; i < raw.size(); ++i)
        if (!(raw[i] == '\\' && i + 1 < raw.size() && (raw[i + 1] == ';' || raw[i + 1] == ',')))
            rule += raw[i];
    return rule;
}

std::string Quoted(std::string_view text)
{
    // At most 80 bytes are shown, with "..." inside the quotes when more were cut.
    return "\"" + std::string(text.substr(0, 80)) + (text.size() > 80 ? "...\"" : "\"");
}

// Takes the logical lines in order, then Finish once, and writes a calendar into m_out.text where
// each VEVENT stands either whole and checked or removed and listed in m_out.unread with the line
// of its first fault. Outside events, an END matching nothing is dropped, missing ENDs are written
// and a lone component is wrapped in a VCALENDAR.
class Cleaner {
public:
    explicit Cleaner(CleanCalendar& out) : m_out(out) {}

    void Take(LogicalLine&& l)
    {
        const Parts p = Split(l.text);
        const bool begin = Is(p.name, "BEGIN"), end = Is(p.name, "END");
        if (m_event.empty() && l.text.find('\0') != std::string::npos)
            return; // outside an event no line is worth a damaged text
        if (!m_event.empty()) {
            // A new VEVENT or VCALENDAR inside an event means the event lost its END: it is cut
            // off, and the BEGIN is then handled as outside any event.
            if (begin && (Is(p.value, "VEVENT") || Is(p.value, "VCALENDAR"))) {
                CutOff();
            } else {
                InEvent(l, p, begin, end);
                return;
            }
        }
        if (begin) {
            Begin(l, p.value);
        } else if (end) {
            End(p.value);
        } else if (!m_open.empty() && !p.name.empty()) {
            Emit(l.text);
        }
    }

    void Finish()
    {
        if (!m_event.empty())
            CutOff();
        while (!m_open.empty())
            Close();
    }

private:
    void Begin(const LogicalLine& l, std::string_view kind)
    {
        // A new VCALENDAR first closes whatever was left open, so each calendar is balanced on its
        // own.
        if (Is(kind, "VCALENDAR"))
            while (!m_open.empty())
                Close();
        else if (m_open.empty())
            Open("VCALENDAR"); // a component standing alone
        if (Is(kind, "VEVENT")) {
            m_eventLine = l.line;
            m_fault.clear();
            m_event.push_back("VEVENT");
            // Remembered so Unread can cut the whole event back out of the text.
            m_eventStart = m_out.text.size();
            Emit(l.text);
            Emit(std::string(kLineProperty) + ":" + std::to_string(l.line));
            return;
        }
        Open(std::string(kind));
    }

    void End(std::string_view kind)
    {
        // The innermost match is searched for; closing it closes every component opened inside it.
        for (size_t i = m_open.size(); i-- > 0;)
            if (Is(kind, m_open[i])) {
                while (m_open.size() > i)
                    Close();
                return;
            }
    }

    void InEvent(LogicalLine& l, const Parts& p, bool begin, bool end)
    {
        // A NUL faults the event, but the line is still written: a faulted event is removed whole
        // anyway.
        const bool nul = l.text.find('\0') != std::string::npos;
        if (nul)
            Fault(l.line, "a NUL byte in " + std::string(p.name.empty() ? "a line" : p.name));
        if (begin) {
            m_event.emplace_back(p.value);
        } else if (end) {
            size_t open = m_event.size();
            // Finds the innermost open component of that name inside the event.
            while (open > 0 && !Is(p.value, m_event[open - 1]))
                --open;
            // END:VCALENDAR cuts the event off and closes the calendar; any other unmatched END
            // faults the event and is not written.
            if (open == 0) {
                if (Is(p.value, "VCALENDAR")) {
                    CutOff();
                    End(p.value);
                } else {
                    Fault(l.line, "END:" + std::string(p.value) + " of nothing begun");
                }
                return;
            }
            // Components passed over are closed by the resize below, and the event is faulted.
            if (open < m_event.size())
                Fault(l.line, "BEGIN:" + m_event.back() + " without its END");
            m_event.resize(open - 1);
            Emit(l.text);
            // At END:VEVENT a faulted event is removed; one without fault stays as written.
            if (m_event.empty() && !m_fault.empty())
                Unread();
            return;
        } else if (p.name.empty() || Is(p.name, kLineProperty)) {
            return; // not a content line: the library would drop it as well
        } else if (!nul && m_event.size() == 1) {
            Check(l, p);
        }
        Emit(l.text);
    }

    void Check(LogicalLine& l, const Parts& p)
    {
        // An empty value counts as malformed as well.
        for (const char* name : {"DTSTART", "DTEND", "DUE", "RECURRENCE-ID", "EXDATE", "RDATE"})
            if (Is(p.name, name))
                if (const std::string_view bad = MalformedTime(p.value);
                    !bad.empty() || p.value.empty())
                    Fault(l.line, "malformed date-time " + Quoted(bad) + " in " + name);
        if (!Is(p.name, "RRULE"))
            return;
        const std::string rule = RuleValue(p.value);
        const icalrecurrencetype r = icalrecurrencetype_from_string(rule.c_str());
        // Clears the library's error state so a failed parse does not linger for later calls.
        icalerror_clear_errno();
        if (r.freq == ICAL_NO_RECURRENCE) {
            Fault(l.line, "unreadable RRULE " + Quoted(p.value));
            return;
        }
        if (const size_t until = rule.find("UNTIL="); until != std::string::npos) {
            // With no ';' after UNTIL the length wraps to a huge number and substr takes the rest
            // of the rule.
            const std::string_view value =
                std::string_view(rule).substr(until + 6, rule.find(';', until) - until - 6);
            if (!WellFormedTime(value))
                Fault(l.line, "malformed date-time " + Quoted(value) + " in RRULE UNTIL");
        }
        // The line is rewritten with the unescaped rule, so the library reads the rule that was
        // checked.
        l.text = std::string(p.name) + std::string(p.params) + ":" + rule;
    }

    void Fault(int line, std::string reason)
    {
        // Only an event's first fault is kept, with its line.
        if (m_fault.empty()) {
            m_faultLine = line;
            m_fault = std::move(reason);
        }
    }

    void CutOff()
    {
        // Replaces any earlier fault and points at the event's BEGIN line.
        m_fault.clear();
        Fault(m_eventLine, "cut off before its END:VEVENT");
        m_event.clear();
        Unread();
    }

    void Unread()
    {
        // The source stays empty here; CalendarStore fills in the file name.
        m_out.unread.push_back({m_faultLine, m_fault, {}});
        // Truncating is sound because nothing outside the event is written while it is open.
        m_out.text.resize(m_eventStart); // what was written of the event
    }

    void Open(std::string kind)
    {
        Emit("BEGIN:" + kind);
        m_open.push_back(std::move(kind));
    }

    void Close()
    {
        Emit("END:" + m_open.back());
        m_open.pop_back();
    }

    void Emit(std::string_view line)
    {
        // Pieces of kFoldAt bytes, each continuation led by a space: 2500 bytes give 1000, then "
        // " and 1000, then " " and 500. An empty line still gives one CR LF.
        for (size_t i = 0; i == 0 || i < line.size(); i += kFoldAt) {
            if (i)
                m_out.text += ' ';
            m_out.text.append(line.substr(i, kFoldAt));
            m_out.text += "\r\n";
        }
    }

    CleanCalendar& m_out;
    std::vector<std::string> m_open;  // components open outside an event, outermost first
    std::vector<std::string> m_event; // components open in the event being read
    size_t m_eventStart = 0;          // where the event being read begins in the text
    int m_eventLine = 0, m_faultLine = 0;
    // Empty while the event being read has no fault.
    std::string m_fault;
};

} // namespace

std::string_view TakePhysicalLine(std::string_view& text)
{
    // A line ends at CR, LF or CR LF; a last line without a break is returned whole.
    size_t end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    if (end == std::string_view::npos)
        end = text.size();
    else if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n')
        ++end;
    // The min keeps the removal within the text when no break was found.
    text.remove_prefix(std::min(end + 1, text.size()));
    return line;
}

CleanCalendar CleanCalendarText(std::string_view ics)
{
    // The library must not abort the program on a malformed rule.
    icalerror_set_errors_are_fatal(0);
    CleanCalendar out;
    // Room for the marker lines and the spaces of refolding.
    out.text.reserve(ics.size() + ics.size() / 64);
    Cleaner cleaner(out);
    if (ics.substr(0, 3) == "\xEF\xBB\xBF")
        ics.remove_prefix(3); // a byte-order mark
    LogicalLine current;
    int number = 0;
    while (!ics.empty()) {
        const std::string_view physical = TakePhysicalLine(ics);
        ++number;
        // Still counted, so numbers match the file's lines.
        if (physical.empty())
            continue; // a blank line, also one between a line and its continuation
        if (physical[0] == ' ' || physical[0] == '\t') {
            current.text.append(physical.substr(1));
            continue;
        }
        // The previous line is whole once a line that is no continuation begins.
        if (current.line)
            cleaner.Take(std::move(current));
        current = {std::string(physical), number};
    }
    if (current.line)
        cleaner.Take(std::move(current));
    cleaner.Finish();
    return out;
}

int EventSourceLine(icalcomponent* event)
{
    for (icalproperty* p = icalcomponent_get_first_property(event, ICAL_X_PROPERTY); p;
         p = icalcomponent_get_next_property(event, ICAL_X_PROPERTY))
        if (const char* name = icalproperty_get_x_name(p); name && Is(name, kLineProperty))
            return std::atoi(icalproperty_get_x(p));
    return 0;
}

} // namespace qul
