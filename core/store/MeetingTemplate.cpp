// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/MeetingTemplate.h"

#include "core/store/TemplateError.h"
#include "core/text/TextSanitise.h"

#include <charconv>

namespace qul {

namespace {
constexpr std::string_view kHeading = "# Quillory meeting template\n";
constexpr std::string_view kName = "name";
constexpr std::string_view kTitle = "title";
constexpr std::string_view kVenue = "venue";
constexpr std::string_view kPresidedBy = "presided-by";
constexpr std::string_view kAttendee = "attendee";
constexpr std::string_view kAgenda = "agenda";
// A point further than a day from the start is a typing mistake, not a plan.
constexpr int kMinutesLimit = 24 * 60;

// Minutes since midnight with the seconds dropped, so 09:30:45 gives 9 * 60 + 30 = 570.
int MinuteOfDay(const DateTime& t)
{
    return t.Hour() * 60 + t.Minute();
}

// Backslash, line breaks and tab escaped, so that every value stays on its one line.
std::string Escaped(std::string_view value)
{
    std::string out;
    for (const char c : value) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// With the one space after the colon, "venue: Hall" and an empty "venue:" both read back
// unchanged, because Parse strips at most one leading space.
void AppendLine(std::string& out, std::string_view key, std::string_view value)
{
    // No blank at the end of a line for an empty value.
    out.append(key).append(value.empty() ? ":" : ": ").append(Escaped(value)).push_back('\n');
}

// Keeps the number of the line being read so that every failure names it. The path is held by
// reference, so the string passed in must outlive the reader.
class Reader {
public:
    explicit Reader(const std::string& path) : m_path(path) {}

    [[noreturn]] void Fail(const std::string& reason) const
    {
        throw TemplateError(m_path, m_line, reason);
    }
    void NextLine() { ++m_line; }

    std::string Unescaped(std::string_view value) const
    {
        std::string out;
        for (size_t i = 0; i < value.size(); ++i) {
            if (value[i] != '\\') {
                out += value[i];
                continue;
            }
            // A lone backslash at the very end has no character left to escape.
            if (++i == value.size())
                Fail("a backslash ends the line");
            switch (value[i]) {
            case '\\':
                out += '\\';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            default:
                Fail(std::string("unknown escape \\") + value[i]);
            }
        }
        return out;
    }

    // Splits "+90 Budget" at the first space into 90 minutes and the text "Budget". A line such as
    // "-15" with no space gives an empty text.
    MeetingTemplate::Point AgendaPoint(std::string_view value) const
    {
        const size_t space = value.find(' ');
        std::string_view number = value.substr(0, space);
        // The leading '+' is stripped here because std::from_chars does not accept a plus sign.
        if (!number.empty() && number.front() == '+')
            number.remove_prefix(1);
        int minutes = 0;
        const auto [end, ec] =
            std::from_chars(number.data(), number.data() + number.size(), minutes);
        // Rejects an empty number, a number that does not fit an int, and trailing characters such
        // as "90x".
        if (number.empty() || ec != std::errc() || end != number.data() + number.size())
            Fail("an agenda line begins with its minutes after the start, as \"+90 Budget\"");
        // The bounds are exclusive: 1439 and -1439 pass, while 1440 is refused.
        if (minutes <= -kMinutesLimit || minutes >= kMinutesLimit)
            Fail("an agenda point is more than a day from the start");
        return {minutes, space == std::string_view::npos ? std::string()
                                                         : Unescaped(value.substr(space + 1))};
    }

    // Rejects a second line for a key that may appear only once; the first value is kept until the
    // failure is thrown.
    void Single(std::string& field, bool& seen, std::string_view key, std::string_view value) const
    {
        if (seen)
            Fail("a second \"" + std::string(key) + "\" line");
        seen = true;
        field = Unescaped(value);
    }

private:
    const std::string& m_path;
    int m_line = 0;
};
} // namespace

MeetingTemplate MeetingTemplate::FromMeeting(std::string name, const Meeting& m,
                                             const AgendaList& agenda,
                                             const AttendeeList& attendees)
{
    MeetingTemplate t{std::move(name), m.title, m.venue, m.presidedBy, attendees, {}};
    for (const AgendaItem& item : agenda)
        t.agenda.push_back({MinuteOfDay(item.time) - MinuteOfDay(m.dateTime), item.text});
    return t;
}

std::string MeetingTemplate::Text() const
{
    std::string out(kHeading);
    AppendLine(out, kName, name);
    AppendLine(out, kTitle, title);
    AppendLine(out, kVenue, venue);
    AppendLine(out, kPresidedBy, presidedBy);
    for (const Attendee& a : attendees)
        AppendLine(out, kAttendee, a);
    // Writes "+90 Budget" or "-15 Coffee", and zero as "+0", which is the form AgendaPoint expects
    // back.
    for (const Point& p : agenda)
        AppendLine(out, kAgenda,
                   (p.minutes >= 0 ? "+" : "") + std::to_string(p.minutes) + ' ' + p.text);
    return out;
}

MeetingTemplate MeetingTemplate::Parse(std::string_view text, const std::string& path)
{
    MeetingTemplate t;
    Reader reader(path);
    bool haveName = false, haveTitle = false, haveVenue = false, havePresidedBy = false;
    size_t start = 0;
    while (start < text.size()) {
        reader.NextLine();
        // A last line without a newline makes find return npos, which is clamped to the text's
        // end. Setting start to end + 1 then ends the loop, and a final "\n" adds no empty line.
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Files saved with CRLF line ends read the same as LF files.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        // A line that repairing would change is not valid UTF-8. The check comes before the
        // comment test, so comment lines must be valid UTF-8 too.
        if (RepairUtf8(line) != line)
            reader.Fail("the line is not UTF-8 text");
        // Blank lines and '#' lines, the heading among them, carry no data.
        if (line.empty() || line.front() == '#')
            continue;
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            reader.Fail("a line without \"key: value\"");
        const std::string_view key = line.substr(0, colon);
        std::string_view value = line.substr(colon + 1);
        // Only one space is removed, so any further leading spaces stay in the value.
        if (!value.empty() && value.front() == ' ')
            value.remove_prefix(1);
        if (key == kName)
            reader.Single(t.name, haveName, key, value);
        else if (key == kTitle)
            reader.Single(t.title, haveTitle, key, value);
        else if (key == kVenue)
            reader.Single(t.venue, haveVenue, key, value);
        else if (key == kPresidedBy)
            reader.Single(t.presidedBy, havePresidedBy, key, value);
        else if (key == kAttendee)
            t.attendees.push_back(reader.Unescaped(value));
        else if (key == kAgenda)
            t.agenda.push_back(reader.AgendaPoint(value));
        else
            reader.Fail("unknown key \"" + std::string(key) + "\"");
    }
    if (!haveName || t.name.empty())
        throw TemplateError(path, 0, "the template has no \"name\" line");
    return t;
}

MeetingDraft MeetingTemplate::Apply(const DateTime& start, const std::string& newTitle) const
{
    MeetingDraft d;
    d.meeting.dateTime = start;
    d.meeting.title = newTitle.empty() ? title : newTitle;
    d.meeting.venue = venue;
    d.meeting.presidedBy = presidedBy;
    d.attendees = attendees;
    // The date-time is local wall-clock time: adding minutes to it keeps the wall-clock
    // distance whatever the offset from UTC does that day.
    for (const Point& p : agenda)
        d.agenda.push_back({start.WithoutSeconds().AddSeconds(int64_t{p.minutes} * 60), p.text});
    return d;
}

std::string CreateFromTemplate(MeetingStore& store, const MeetingTemplate& t, const DateTime& start,
                               const std::string& title)
{
    return CreateDraft(store, t.Apply(start, title));
}

} // namespace qul
