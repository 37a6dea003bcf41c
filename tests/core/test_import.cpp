// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Cli.h"
#include "core/import/CalendarItems.h"
#include "core/import/CalendarStore.h"
#include "core/import/ImportedEvents.h"
#include "core/import/RecurrenceRule.h"
#include "core/store/FileError.h"
#include "core/store/MeetingFiles.h"
#include "core/store/MeetingStore.h"
#include "core/text/TextSanitise.h"
#include "tests/core/SmallMeeting.h"
#include "tests/support/TestSupport.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <sstream>

using namespace qul;

namespace {

// Expected body of the board fixture's event, shared by the reader test and the import test so
// both compare against the same text. The CRLF between the two lines is the separator the reader
// puts between lines of a multi-line value, and the second line's length only matches if every
// folded piece of the written line is joined back with nothing lost.
const std::string kBoardBody = "Budget, staffing\r\nSecond line of a description long enough to "
                               "be folded here";

// Copies the fixture's bytes into a string unchanged, so a BOM, NUL bytes or invalid UTF-8 in the
// file reach the reader exactly as stored.
std::string FixtureText(const std::string& name)
{
    const Bytes b = test::Fixture(name);
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

// "Today" of the reads: a series runs to one year after it.
const DateTime kToday = DateTime::FromParts(2026, 3, 1);

// Keeps only the read events and drops the unread list; tests about unread events call
// ReadCalendarEvents themselves. Passing kToday fixes where series expansion stops, so expected
// counts do not change with the real date.
std::vector<ImportedAppointment> ReadAppointments(std::string_view ics)
{
    return ReadCalendarEvents(ics, kToday).events;
}

// Returns the first card's name, or an empty string when no card gives one, so garbled input can
// be compared with "".
std::string ReadVcardFullName(std::string_view vcf)
{
    const std::vector<std::string> names = ReadVcardNames(vcf);
    return names.empty() ? std::string() : names.front();
}

// Text counts as valid UTF-8 when RepairUtf8 leaves it unchanged; a single replaced byte makes the
// comparison fail.
bool IsValidUtf8(std::string_view text)
{
    return RepairUtf8(text) == text;
}

// One timed and one all-day event. The all-day date starts at midnight. The row text is "subject -
// location" when a location is present and the subject alone otherwise. An event with no ATTENDEE
// gives an empty attendee string rather than a lone CRLF.
TEST(CalendarItems, EventFieldsMapToTheAppointment)
{
    const auto list = ReadAppointments(FixtureText("calendar-store/calendar/a-board.ics"));
    ASSERT_EQ(list.size(), 1u);
    const ImportedAppointment& a = list[0];
    EXPECT_EQ(a.subject, "Board review");
    EXPECT_EQ(a.start.Iso(), "2026-03-15T09:30:00");
    EXPECT_EQ(a.location, "Room 4");
    EXPECT_EQ(a.body, kBoardBody);
    EXPECT_EQ(a.attendees, "Ada Lund\r\nBo Sten\r\nCy Marr\r\n");
    EXPECT_EQ(AppointmentRowText(a), "Board review - Room 4");

    const auto day = ReadAppointments(FixtureText("calendar-store/calendar/b-holiday.ics"));
    ASSERT_EQ(day.size(), 1u);
    EXPECT_EQ(day[0].start.Iso(), "2026-04-01T00:00:00");
    EXPECT_EQ(AppointmentRowText(day[0]), "Founders day");
    EXPECT_EQ(day[0].attendees, "");
}

// TZ is set to UTC and tzset called so the Z time converts with a zero offset: 03:04:05Z stays
// 03:04:05. An ATTENDEE without CN gives its address with "mailto:" removed, and one with CN gives
// the CN; each name ends with CRLF. The second event has no DTSTART, so only one event comes back.
TEST(CalendarItems, AttendeeWithoutNameUsesAddressAndUtcBecomesLocal)
{
    setenv("TZ", "UTC", 1);
    tzset();
    const auto list = ReadAppointments("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\n"
                                       "DTSTART:20260102T030405Z\r\n"
                                       "ATTENDEE:mailto:x@example.org\r\n"
                                       "ATTENDEE;CN=Y:mailto:y@example.org\r\n"
                                       "END:VEVENT\r\nBEGIN:VEVENT\r\nSUMMARY:no start\r\n"
                                       "END:VEVENT\r\nEND:VCALENDAR\r\n");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].start.Iso(), "2026-01-02T03:04:05");
    EXPECT_EQ(list[0].attendees, "x@example.org\r\nY\r\n");
}

// None of these may give an event, a note or a name. The explicit length of 18 keeps the two
// leading NULs, where constructing from a plain C string would stop at the first one; it covers
// the two NULs, the 15 characters of BEGIN:VCALENDAR and the CR, and drops the final LF. The last
// input opens a journal that never closes.
TEST(CalendarItems, GarbledTextGivesNothing)
{
    for (const std::string& text :
         {FixtureText("calendar-store/calendar/c-garbled.ics"), std::string(),
          std::string("BEGIN:VEVENT"), std::string("\0\0BEGIN:VCALENDAR\r\n", 18),
          std::string(5000, ':'), std::string("BEGIN:VCALENDAR\r\nBEGIN:VJOURNAL\r\n")}) {
        EXPECT_TRUE(ReadAppointments(text).empty());
        EXPECT_EQ(ReadNoteBody(text), "");
        EXPECT_EQ(ReadVcardFullName(text), "");
    }
}

TEST(CalendarItems, VcardFullNameAndNoteBody)
{
    EXPECT_EQ(ReadVcardFullName(FixtureText("calendar-store/contacts/ada.vcf")), "Ada Lund");
    EXPECT_EQ(ReadVcardFullName(FixtureText("calendar-store/contacts/john.vcf")), "Smith, John");
    EXPECT_EQ(ReadVcardFullName("BEGIN:VCARD\nfn:A\\\\B\\;C\nEND:VCARD\n"), "A\\B;C");
    EXPECT_EQ(ReadNoteBody(FixtureText("calendar-store/notes/n1.ics")),
              "First line\r\nsecond line\r\nthird line");
}

// Round trip: BuildNote must write a VJOURNAL, and ReadNoteBody must return the body byte for
// byte, including the comma, semicolon and backslash that need escaping. The run of 100 'x' makes
// the content line longer than the 75 octets iCalendar allows on one line.
TEST(CalendarItems, WrittenNoteReadsBack)
{
    const std::string body = "Line one, with; marks\\\r\nLine two " + std::string(100, 'x');
    const std::string ics =
        BuildNote(body, "u1@quillory", DateTime::FromParts(2026, 5, 6, 7, 8, 9));
    EXPECT_NE(ics.find("BEGIN:VJOURNAL\r\n"), std::string::npos);
    EXPECT_EQ(ReadNoteBody(ics), body);
}

// Leading and trailing spaces, tabs, a body of blanks only and a body that begins with CRLF must
// all survive writing and reading; trimming on either side would fail one of these cases.
TEST(CalendarItems, NoteBodyKeepsItsBlanksThroughTheJournal)
{
    for (const std::string body :
         {"  lead and trail  ", "\tTabbed\t", " a\r\n b \r\n", "\r\nsecond line first", "   ",
          "quoted \"x:y\" ; and, \\ marks "}) {
        SCOPED_TRACE(body);
        const std::string ics = BuildNote(body, "u@quillory", DateTime::FromParts(2026, 5, 6));
        EXPECT_EQ(ReadNoteBody(ics), body);
    }
    // A journal holding only a SUMMARY gives that, blanks and all; a DESCRIPTION of a
    // nested component is not the note's.
    EXPECT_EQ(ReadNoteBody("BEGIN:VCALENDAR\r\nBEGIN:VJOURNAL\r\nSUMMARY;X=\"a:b\": s \r\n"
                           "BEGIN:VALARM\r\nDESCRIPTION:alarm\r\nEND:VALARM\r\n"
                           "END:VJOURNAL\r\nEND:VCALENDAR\r\n"),
              " s ");
}

// Each bad sequence becomes U+FFFD (EF BF BD). The two stray continuation bytes 0x80 give one
// each. C3 followed by '(' is an unfinished lead byte, which is replaced while '(' stays. 0xFF
// gives one. Notes and contact names are repaired alike.
TEST(CalendarItems, InvalidUtf8IsRepairedInNotesAndContacts)
{
    const std::string bad = "a\x80\x80"
                            "b\xC3(\xFF";
    const std::string repaired = "a\xEF\xBF\xBD\xEF\xBF\xBD"
                                 "b\xEF\xBF\xBD(\xEF\xBF\xBD";
    EXPECT_EQ(ReadNoteBody("BEGIN:VCALENDAR\r\nBEGIN:VJOURNAL\r\nDESCRIPTION:" + bad +
                           "\r\nEND:VJOURNAL\r\nEND:VCALENDAR\r\n"),
              repaired);
    EXPECT_EQ(ReadVcardFullName("BEGIN:VCARD\r\nFN:" + bad + "\r\nEND:VCARD\r\n"), repaired);
}

// The trailing CRLF leaves no empty last name, and an empty string gives no names at all.
TEST(CalendarItems, AttendeeNamesSplitAtCrLf)
{
    EXPECT_EQ(AttendeeNames("A\r\nB\r\n"), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(AttendeeNames("").empty());
}

// "start subject" of each event, the way a reader checks a list.
std::vector<std::string> StartsAndSubjects(const std::vector<ImportedAppointment>& events)
{
    std::vector<std::string> rows;
    for (const ImportedAppointment& a : events)
        rows.push_back(a.start.Iso() + " " + a.subject);
    return rows;
}

// Events from every VCALENDAR in the file are listed in file order. An event without DTSTART is
// not dropped silently: it is reported with its line (10) and the reason "no DTSTART". A single
// event has repeats false and carries its UID.
TEST(CalendarEvents, EveryCalendarOfAFileIsReadAndEventsWithoutStartCounted)
{
    const CalendarEvents read =
        ReadCalendarEvents(FixtureText("calendars/several-calendars-bom.ics"), kToday);
    // The cancelled event of the second calendar is no meeting.
    EXPECT_EQ(
        StartsAndSubjects(read.events),
        (std::vector<std::string>{"2026-02-10T09:00:00 Planning", "2026-02-11T00:00:00 Offsite"}));
    ASSERT_EQ(read.unread.size(), 1u);
    EXPECT_EQ(read.unread[0].line, 10);
    EXPECT_EQ(read.unread[0].reason, "no DTSTART");
    EXPECT_FALSE(read.events[0].repeats);
    EXPECT_EQ(read.events[0].uid, "first-calendar-1@example.org");
}

// Formats each unread event as "line: reason", the same form the CLI prints after the file name.
std::vector<std::string> UnreadLines(const CalendarEvents& read)
{
    std::vector<std::string> lines;
    for (const UnreadEvent& u : read.unread)
        lines.push_back(std::to_string(u.line) + ": " + u.reason);
    return lines;
}

// Subjects alone, for cases whose times are checked elsewhere.
std::vector<std::string> Subjects(const CalendarEvents& read)
{
    std::vector<std::string> subjects;
    for (const ImportedAppointment& a : read.events)
        subjects.push_back(a.subject);
    return subjects;
}

// Builds a complete VEVENT whose UID comes from the summary and which starts at 09:00 floating on
// 10 March 2026. `more` is placed before END:VEVENT. The event takes five lines plus those of
// `more`, and the expected line numbers below count on that.
std::string Event(const std::string& summary, const std::string& more = "")
{
    return "BEGIN:VEVENT\r\nUID:" + summary +
           "@example.org\r\nDTSTART:20260310T090000\r\nSUMMARY:" + summary + "\r\n" + more +
           "END:VEVENT\r\n";
}

TEST(CalendarEvents, DamagedFilesKeepEveryWholeEventAndSayWhichCouldNotBeRead)
{
    // name labels the trace, text is the input, subjects lists the events expected in order, and
    // unread lists the expected "line: reason" entries.
    struct Case {
        std::string name, text;
        std::vector<std::string> subjects, unread;
    };
    const std::string head = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
    const Case cases[] = {
        {"nul",
         FixtureText("calendars/nul-in-summary.ics"),
         {"Before", "After"},
         {"14: a NUL byte in SUMMARY"}},
        {"truncated",
         FixtureText("calendars/truncated.ics"),
         {"Whole one", "Whole two"},
         {"16: cut off before its END:VEVENT"}},
        {"junk", FixtureText("calendars/junk-before-calendar.ics"), {"One", "Two"}, {}},
        {"a new event inside one",
         head + "BEGIN:VEVENT\r\nSUMMARY:Open\r\n" + Event("Next"),
         {"Next"},
         {"3: cut off before its END:VEVENT"}},
        {"calendar ends inside an event",
         head + "BEGIN:VEVENT\r\nSUMMARY:Open\r\nEND:VCALENDAR\r\n" + head + Event("Next"),
         {"Next"},
         {"3: cut off before its END:VEVENT"}},
        {"an alarm not closed",
         head + Event("Alarm", "BEGIN:VALARM\r\n") + Event("Next"),
         {"Next"},
         {"8: BEGIN:VALARM without its END"}},
        {"a bare event", Event("Bare"), {"Bare"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CalendarEvents read = ReadCalendarEvents(c.text, kToday);
        EXPECT_EQ(Subjects(read), c.subjects);
        EXPECT_EQ(UnreadLines(read), c.unread);
    }
}

// The same fixture is read under three local zones. Every zoned event is 15:00 UTC, so Berlin
// (UTC+1 in January) shows 16:00 and Tokyo (UTC+9) shows 00:00 on the 16th. The floating time and
// the all-day date are not converted and read the same in every zone.
TEST(CalendarEvents, OneInstantIsOneLocalTimeWhateverZoneItIsWrittenIn)
{
    struct Case {
        const char* localZone;
        const char* instant; // 10:00 in New York on 15 January 2026, that is 15:00 UTC
    };
    for (const Case& c :
         {Case{"Europe/Berlin", "2026-01-15T16:00:00"}, Case{"Asia/Tokyo", "2026-01-16T00:00:00"},
          Case{"America/New_York", "2026-01-15T10:00:00"}}) {
        SCOPED_TRACE(c.localZone);
        test::ScopedTimeZone zone(c.localZone);
        const auto events = ReadAppointments(FixtureText("calendars/one-instant-many-zones.ics"));
        const std::string at = std::string(c.instant) + " ";
        EXPECT_EQ(StartsAndSubjects(events),
                  (std::vector<std::string>{
                      at + "By zone name", at + "In UTC", at + "By the file's own zone",
                      at + "By a Windows zone name", "2026-01-15T10:00:00 Floating",
                      "2026-01-15T00:00:00 All day"}));
    }
}

// In UTC the series shows the Berlin summer-time change: 10:00 Berlin is 09:00 UTC on 12 and 26
// March (UTC+1) and 08:00 UTC on 16 April (UTC+2). The moved 14:00 on 3 April becomes 12:00 UTC,
// and the added 09:00 on 20 April becomes 07:00 UTC. The series keeps its Berlin clock time rather
// than a fixed UTC offset.
TEST(CalendarEvents, WeeklySeriesKeepsItsClockTimeAcrossDaylightSaving)
{
    struct Case {
        const char* localZone;
        std::vector<std::string> rows;
    };
    // Six Thursdays at 10:00 Berlin time from 12 March 2026 (summer time from 29 March): the
    // 19th excluded, the 2nd of April moved to Friday 14:00, the 9th cancelled, one added date.
    const Case cases[] = {
        {"Europe/Berlin",
         {"2026-03-12T10:00:00 Weekly sync", "2026-03-26T10:00:00 Weekly sync",
          "2026-04-03T14:00:00 Weekly sync (moved)", "2026-04-16T10:00:00 Weekly sync",
          "2026-04-20T09:00:00 Weekly sync"}},
        {"UTC",
         {"2026-03-12T09:00:00 Weekly sync", "2026-03-26T09:00:00 Weekly sync",
          "2026-04-03T12:00:00 Weekly sync (moved)", "2026-04-16T08:00:00 Weekly sync",
          "2026-04-20T07:00:00 Weekly sync"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.localZone);
        test::ScopedTimeZone zone(c.localZone);
        const auto events = ReadAppointments(FixtureText("calendars/weekly-across-dst.ics"));
        EXPECT_EQ(StartsAndSubjects(events), c.rows);
        // Every occurrence of the series must carry its own occurrence id; a duplicate would make
        // the set smaller than the event list.
        std::set<std::string> occurrences;
        for (const ImportedAppointment& a : events) {
            EXPECT_TRUE(a.repeats);
            EXPECT_EQ(a.uid, "weekly-sync@example.org");
            occurrences.insert(a.occurrence);
        }
        EXPECT_EQ(occurrences.size(), events.size());
        ASSERT_EQ(events.size(), 5u);
        // The moved occurrence keeps its place in the series and shows its own texts.
        EXPECT_EQ(events[2].occurrence, "20260402T080000Z");
        EXPECT_EQ(events[2].location, "Room 2");
        // The moved occurrence has its own location, while the regular occurrence after it keeps
        // the master's room and attendees.
        EXPECT_EQ(events[3].location, "Room 1");
        EXPECT_EQ(events[3].attendees, "Ada Lund\r\n");
    }
}

// Daily from 1 February 2026 through 1 March 2027: 365 days to 1 February 2027 plus 28 to 1 March
// gives 393, and counting the first day gives 394. Hourly stops at the cap of 500, the last being
// 499 hours after the start: 20 days and 19 hours lead to 03:00 on 22 February. A series that
// starts after the window still gives its first start. An EXDATE given as a date removes the timed
// occurrence on that day, and RDATE adds its two starts to DTSTART.
TEST(CalendarEvents, SeriesRunFromTheirStartToAYearAfterTodayAndAtMost500)
{
    struct Case {
        const char* lines;
        size_t count;
        const char* first;
        const char* last;
    };
    // Today is 1 March 2026: the window ends with 1 March 2027.
    const Case cases[] = {
        {"DTSTART:20260201T080000\r\nRRULE:FREQ=DAILY\r\n", 394, "2026-02-01T08:00:00",
         "2027-03-01T08:00:00"},
        {"DTSTART:20260201T080000\r\nRRULE:FREQ=HOURLY\r\n", 500, "2026-02-01T08:00:00",
         "2026-02-22T03:00:00"},
        {"DTSTART:20260201T080000\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\n", 3, "2026-02-01T08:00:00",
         "2026-02-15T08:00:00"},
        {"DTSTART:20300101T080000\r\nRRULE:FREQ=WEEKLY\r\n", 1, "2030-01-01T08:00:00",
         "2030-01-01T08:00:00"},
        {"DTSTART;VALUE=DATE:20260201\r\nRRULE:FREQ=DAILY;COUNT=3\r\nEXDATE;VALUE=DATE:"
         "20260202\r\n",
         2, "2026-02-01T00:00:00", "2026-02-03T00:00:00"},
        // A date excluded from a timed series drops that day.
        {"DTSTART:20260201T080000\r\nRRULE:FREQ=DAILY;COUNT=3\r\nEXDATE;VALUE=DATE:20260203\r\n", 2,
         "2026-02-01T08:00:00", "2026-02-02T08:00:00"},
        {"DTSTART:20260201T080000\r\nRDATE:20260205T090000,20260210T100000\r\n", 3,
         "2026-02-01T08:00:00", "2026-02-10T10:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const auto events = ReadAppointments(
            std::string("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:s@example.org\r\n") + c.lines +
            "SUMMARY:S\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
        ASSERT_EQ(events.size(), c.count);
        EXPECT_EQ(events.front().start.Iso(), c.first);
        EXPECT_EQ(events.back().start.Iso(), c.last);
    }
}

// steady_clock is used so that a change of the wall clock during the work cannot distort the
// measurement.
double SecondsOf(const std::function<void()>& work)
{
    const auto begin = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// Expands the rule from start up to lastDay, a day number as DaysFromCivil gives it, with at most
// `most` starts. Each start is turned into iCalendar text so the result compares as strings with
// libical's own iteration.
std::vector<std::string> RuleStarts(const char* rule, const char* start, int64_t lastDay,
                                    size_t most)
{
    std::vector<std::string> starts;
    for (const icaltimetype& t :
         RecurrenceRule(icalrecurrencetype_from_string(rule), icaltime_from_string(start))
             .Starts(lastDay, most))
        starts.push_back(icaltime_as_ical_string(t));
    return starts;
}

// Rules by the clock that the library walks quickly give the same starts when expanded here.
TEST(RecurrenceRule, RulesByTheClockGiveWhatTheLibraryGives)
{
    // The library loop below stops before the year 2040 or after 300 starts, while the expansion
    // here stops at lastDay or after 300, so both sides are compared over the same bound.
    const int64_t lastDay = DaysFromCivil(2040, 1, 1);
    for (const char* rule :
         {"FREQ=SECONDLY", "FREQ=SECONDLY;COUNT=20", "FREQ=MINUTELY;BYSECOND=0,30;BYDAY=MO,FR",
          "FREQ=MINUTELY;INTERVAL=90;UNTIL=20260210T000000",
          "FREQ=HOURLY;INTERVAL=5;BYMINUTE=10,20", "FREQ=HOURLY;BYYEARDAY=100;BYSECOND=15",
          "FREQ=HOURLY;BYMONTH=3;BYDAY=SU;BYHOUR=7,19"}) {
        SCOPED_TRACE(rule);
        std::vector<std::string> library;
        // libical's own iterator serves as the reference. It is freed after the loop, and only the
        // expansion here is timed.
        icalrecur_iterator* it = icalrecur_iterator_new(icalrecurrencetype_from_string(rule),
                                                        icaltime_from_string("20260201T083015"));
        for (icaltimetype t = icalrecur_iterator_next(it);
             !icaltime_is_null_time(t) && t.year < 2040 && library.size() < 300;
             t = icalrecur_iterator_next(it))
            library.push_back(icaltime_as_ical_string(t));
        icalrecur_iterator_free(it);
        std::vector<std::string> here;
        // The expansion has to finish within a second and give exactly the library's list.
        EXPECT_LT(SecondsOf([&] { here = RuleStarts(rule, "20260201T083015", lastDay, 300); }),
                  1.0);
        EXPECT_EQ(here, library);
    }
}

// Where the library loses the step or the days counted from the month's end, the rule's own
// reading stands: steps count from the start, BYMONTHDAY=-1 is the last day.
TEST(RecurrenceRule, StepsCountFromTheStartAndNegativeDaysFromTheEnd)
{
    // rule is the recurrence text; first lists the starts expected at the head of its expansion,
    // and its size is how many are asked for.
    struct Case {
        const char* rule;
        std::vector<std::string> first;
    };
    // SECONDLY;INTERVAL=7 from 08:30:15: 09:05:00 lies 2085 s after the start, and the next
    // multiple of 7 is 2086, so the first start is 09:05:01 and the next 09:05:08. A 15-minute
    // step from 08:30:15 reaches 09:00:15. A 12-hour step gives 08:30:15 and 20:30:15 on the 1st;
    // 27 days later, 648 hours, is a multiple of 12, so 28 February, the last day, begins at
    // 08:30:15.
    const Case cases[] = {
        {"FREQ=SECONDLY;INTERVAL=7;BYMINUTE=5,6", {"20260201T090501", "20260201T090508"}},
        {"FREQ=MINUTELY;INTERVAL=15;BYHOUR=9,10", {"20260201T090015", "20260201T091515"}},
        {"FREQ=HOURLY;INTERVAL=12;BYMONTHDAY=1,-1",
         {"20260201T083015", "20260201T203015", "20260228T083015"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        std::vector<std::string> starts =
            RuleStarts(c.rule, "20260201T083015", DaysFromCivil(2027, 1, 1), c.first.size());
        EXPECT_EQ(starts, c.first);
    }
}

// A rule that matches no day ends at once, whatever its step; the library would walk for ever.
TEST(RecurrenceRule, RulesThatCannotMatchOrMatchRarelyEndWithinASecond)
{
    struct Case {
        const char* rule;
        const char* start;
        size_t count;
        const char* first;
    };
    // The five zero-count rules find nothing before the window ends on 2 March 2027: 30 February
    // and 31 April do not exist, and there is no 29 February at all before then.
    // SECONDLY;BYMONTH=2 from March gives its 500 starts within 1 February 2027. The 09:00:00 rule
    // gives one start each day of February 2027, 28 in all. A step of 20000 minutes is about 13.9
    // days: 26 steps reach late February 2027, and the 27th would pass the window, so 27 starts.
    const Case cases[] = {
        {"FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30", "20260201T080000", 0, ""},
        {"FREQ=MINUTELY;BYMONTH=2;BYMONTHDAY=30", "20260201T080000", 0, ""},
        {"FREQ=HOURLY;BYMONTH=4;BYMONTHDAY=31", "20260201T080000", 0, ""},
        {"FREQ=DAILY;BYMONTH=2;BYMONTHDAY=30", "20260201T080000", 0, ""},
        {"FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29;BYDAY=MO", "20260201T080000", 0, ""},
        // Jumps eleven months of seconds to the first February day.
        {"FREQ=SECONDLY;BYMONTH=2", "20260301T080000", 500, "20270201T000000"},
        {"FREQ=SECONDLY;BYMONTH=2;BYHOUR=9;BYMINUTE=0;BYSECOND=0", "20260301T090000", 28,
         "20270201T090000"},
        // Nearly 14 days a step, found without walking the minutes between.
        {"FREQ=MINUTELY;INTERVAL=20000", "20260301T090000", 27, "20260301T090000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        std::vector<std::string> starts;
        EXPECT_LT(SecondsOf([&] {
                      starts = RuleStarts(c.rule, c.start, DaysFromCivil(2027, 3, 2), 500);
                  }),
                  1.0);
        // ASSERT stops the case before front() is read on an empty list.
        ASSERT_EQ(starts.size(), c.count);
        if (c.count) {
            EXPECT_EQ(starts.front(), c.first);
        }
    }
}

// BYSETPOS, BYWEEKNO and a numbered BYDAY such as 1MO are refused for a clock-based frequency:
// Refusal gives a non-empty reason and Starts gives no start at all, rather than a partial
// expansion.
TEST(RecurrenceRule, PartsThatCannotBeReadByTheClockAreRefused)
{
    for (const char* rule :
         {"FREQ=HOURLY;BYSETPOS=1", "FREQ=MINUTELY;BYWEEKNO=3", "FREQ=SECONDLY;BYDAY=1MO"}) {
        SCOPED_TRACE(rule);
        const RecurrenceRule r(icalrecurrencetype_from_string(rule),
                               icaltime_from_string("20260201T080000"));
        EXPECT_FALSE(r.Refusal().empty());
        EXPECT_TRUE(r.Starts(DaysFromCivil(2027, 3, 2), 500).empty());
    }
}

// The same fixture is read with CRLF, LF-only and CR-only line ends, the latter two made by
// removing one of the two characters. Each time the folded description must be joined whole, the
// following event must keep its start, and nothing may be reported.
TEST(CalendarEvents, BlankLinesInsideAFoldLoseNothing)
{
    const std::string crlf = FixtureText("calendars/blank-lines-in-fold.ics");
    std::string lf = crlf, cr = crlf;
    lf.erase(std::remove(lf.begin(), lf.end(), '\r'), lf.end());
    cr.erase(std::remove(cr.begin(), cr.end(), '\n'), cr.end());
    for (const std::string& text : {crlf, lf, cr}) {
        const CalendarEvents read = ReadCalendarEvents(text, kToday);
        ASSERT_EQ(Subjects(read), (std::vector<std::string>{"Folded", "After the fold"}));
        EXPECT_EQ(read.events[0].body, "First part, second part, third part");
        EXPECT_EQ(read.events[1].start.Iso(), "2026-03-11T09:00:00");
        EXPECT_TRUE(read.unread.empty());
    }
}

// A date-time that is not one is reported, never read as the nearest thing it resembles.
TEST(CalendarEvents, MalformedDateTimesAreReportedNotGuessed)
{
    // "19970701T13000Z" has only five digits of time. The whole event is reported and left out,
    // and the fixture's other event is still read.
    const CalendarEvents read =
        ReadCalendarEvents(FixtureText("calendars/malformed-utc-time.ics"), kToday);
    EXPECT_EQ(Subjects(read), std::vector<std::string>{"Six digits of time"});
    EXPECT_EQ(UnreadLines(read),
              std::vector<std::string>{"7: malformed date-time \"19970701T13000Z\" in DTSTART"});

    struct Case {
        const char* lines;
        const char* unread;
    };
    const Case cases[] = {
        {"DTSTART;VALUE=DATE:2026041\r\n", "4: malformed date-time \"2026041\" in DTSTART"},
        {"DTSTART:20260410T100000\r\nDTEND:20260410T1100\r\n",
         "5: malformed date-time \"20260410T1100\" in DTEND"},
        {"DTSTART:20260410T100000\r\nRRULE:FREQ=DAILY;COUNT=3\r\nEXDATE:20260411T100000,"
         "20260412T10000\r\n",
         "6: malformed date-time \"20260412T10000\" in EXDATE"},
        {"DTSTART:20260410T100000\r\nRDATE;VALUE=PERIOD:20260415T100000/PT1H,20260416/X\r\n",
         "5: malformed date-time \"20260416/X\" in RDATE"},
        {"DTSTART:20260410T100000\r\nRRULE:FREQ=DAILY;UNTIL=2026-05-01\r\n",
         "5: malformed date-time \"2026-05-01\" in RRULE UNTIL"},
        {"DTSTART:\r\n", "4: malformed date-time \"\" in DTSTART"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const CalendarEvents one = ReadCalendarEvents(
            std::string("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:m@example.org\r\n") + c.lines +
                "SUMMARY:M\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n",
            kToday);
        EXPECT_TRUE(one.events.empty());
        EXPECT_EQ(UnreadLines(one), std::vector<std::string>{c.unread});
    }
}

// Of two versions of one event the later stands: a higher SEQUENCE, else a later DTSTAMP, else
// the later place in the file.
TEST(CalendarEvents, OfTwoMastersOfOneUidTheLaterVersionStands)
{
    // The fixture pairs versions of each UID so that each of the three rules decides one pair, and
    // only the winning version of each is listed. "New by sequence" still appears as a separate
    // row at its own time.
    const CalendarEvents read =
        ReadCalendarEvents(FixtureText("calendars/two-masters-one-uid.ics"), kToday);
    EXPECT_EQ(StartsAndSubjects(read.events),
              (std::vector<std::string>{
                  "2026-03-11T09:00:00 Kept by sequence", "2026-03-10T11:00:00 New by sequence",
                  "2026-03-12T09:00:00 Kept by stamp", "2026-03-13T10:00:00 Later in the file"}));
    EXPECT_TRUE(read.unread.empty());

    // So for a series and its moved occurrences: the later version of an exception stands.
    const CalendarEvents series = ReadCalendarEvents(
        "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:s@example.org\r\nDTSTART:20260310T090000\r\n"
        "RRULE:FREQ=DAILY;COUNT=2\r\nSUMMARY:S\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nUID:s@example.org"
        "\r\nSEQUENCE:3\r\nRECURRENCE-ID:20260311T090000\r\nDTSTART:20260311T150000\r\nSUMMARY:"
        "Moved again\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nUID:s@example.org\r\nSEQUENCE:2\r\n"
        "RECURRENCE-ID:20260311T090000\r\nDTSTART:20260311T120000\r\nSUMMARY:Moved\r\nEND:VEVENT"
        "\r\nEND:VCALENDAR\r\n",
        kToday);
    EXPECT_EQ(
        StartsAndSubjects(series.events),
        (std::vector<std::string>{"2026-03-10T09:00:00 S", "2026-03-11T15:00:00 Moved again"}));
}

TEST(CalendarEvents, AnEscapedRuleIsReadAndAnUnreadableOneReported)
{
    // The fixture's escaped RRULE expands to weekly starts on 10, 17 and 24 March. The event whose
    // frequency is not a known one is reported with its line and rule text and is not read.
    const CalendarEvents read =
        ReadCalendarEvents(FixtureText("calendars/escaped-rule.ics"), kToday);
    EXPECT_EQ(StartsAndSubjects(read.events),
              (std::vector<std::string>{"2026-03-10T09:00:00 Escaped rule",
                                        "2026-03-17T09:00:00 Escaped rule",
                                        "2026-03-24T09:00:00 Escaped rule"}));
    EXPECT_EQ(UnreadLines(read),
              std::vector<std::string>{"15: unreadable RRULE \"FREQ=FORTNIGHTLY;COUNT=3\""});
}

// An exception names its occurrence whatever value type its RECURRENCE-ID has; one of a date
// the master's EXDATE removes still stands with its own start.
TEST(CalendarEvents, ExceptionsMatchTheirOccurrenceWhateverTheValueType)
{
    // Berlin is UTC+2 in April. The UTC id 22:00Z on 2 April is midnight on 3 April in Berlin,
    // which names the all-day occurrence of the 3rd. 08:00Z is 10:00 Berlin and names the floating
    // 10:00 occurrence. New York 10:00 is 16:00 Berlin, and the floating id 10:00 matches the New
    // York occurrence by its own clock time. The moved event takes its original's place in the
    // list, which is why 20 April is listed before 17 April.
    test::ScopedTimeZone zone("Europe/Berlin");
    struct Case {
        std::string name, text;
        std::vector<std::string> rows;
    };
    // Builds a daily three-day series from the given DTSTART line, followed by one exception with
    // the same UID whose RECURRENCE-ID and DTSTART lines are passed in.
    const auto series = [](const std::string& master, const std::string& exception) {
        return "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:s@example.org\r\n" + master +
               "RRULE:FREQ=DAILY;COUNT=3\r\nSUMMARY:S\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nUID:"
               "s@example.org\r\n" +
               exception + "SUMMARY:Moved\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    };
    const Case cases[] = {
        {"all-day series, Windows zone",
         FixtureText("calendars/allday-moved-windows-zone.ics"),
         {"2026-04-13T00:00:00 Offsite week", "2026-04-15T00:00:00 Offsite week",
          "2026-04-20T00:00:00 Offsite day (moved)", "2026-04-17T00:00:00 Offsite week"}},
        {"excluded and moved",
         FixtureText("calendars/moved-after-exdate.ics"),
         {"2026-04-02T10:00:00 Review", "2026-04-10T15:00:00 Review (Friday)",
          "2026-04-16T10:00:00 Review", "2026-04-23T10:00:00 Review"}},
        {"timed series, date id",
         series("DTSTART;TZID=Europe/Berlin:20260402T100000\r\n",
                "RECURRENCE-ID;VALUE=DATE:20260403\r\nDTSTART:20260403T170000\r\n"),
         {"2026-04-02T10:00:00 S", "2026-04-03T17:00:00 Moved", "2026-04-04T10:00:00 S"}},
        {"all-day series, UTC id",
         series("DTSTART;VALUE=DATE:20260402\r\n",
                "RECURRENCE-ID:20260402T220000Z\r\nDTSTART;VALUE=DATE:20260410\r\n"),
         {"2026-04-02T00:00:00 S", "2026-04-10T00:00:00 Moved", "2026-04-04T00:00:00 S"}},
        {"floating series, UTC id",
         series("DTSTART:20260402T100000\r\n",
                "RECURRENCE-ID:20260403T080000Z\r\nDTSTART:20260403T120000\r\n"),
         {"2026-04-02T10:00:00 S", "2026-04-03T12:00:00 Moved", "2026-04-04T10:00:00 S"}},
        {"zoned series, floating id",
         series("DTSTART;TZID=America/New_York:20260402T100000\r\n",
                "RECURRENCE-ID:20260403T100000\r\nDTSTART:20260403T200000\r\n"),
         {"2026-04-02T16:00:00 S", "2026-04-03T20:00:00 Moved", "2026-04-04T16:00:00 S"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(StartsAndSubjects(ReadAppointments(c.text)), c.rows);
    }
}

TEST(CalendarEvents, AZoneNameThatIsAPathIsNotFollowed)
{
    // Unknown zones leave the time as written; none of these may open a file.
    for (const char* tzid :
         {"../../../../dev/zero", "/dev/stdin", "Europe/../../../etc/passwd", "Nowhere/Else", ""}) {
        SCOPED_TRACE(tzid);
        const auto events = ReadAppointments(
            std::string("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:z@example.org\r\nDTSTART;TZID=") +
            tzid + ":20260201T080000\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].start.Iso(), "2026-02-01T08:00:00");
    }
}

TEST(Vcards, EveryCardOfAFileByFnElseN)
{
    struct Case {
        std::string text;
        std::vector<std::string> names;
    };
    // FN is used when present; otherwise N gives "given family", so "N:Ng\;a;Bo" becomes "Bo Ng;a"
    // with the escaped semicolon kept. An FN of a single space falls back to N, and an N of
    // separators only gives no name, so the first card of the last case adds nothing. A card cut
    // off before END:VCARD still gives "Cut". In the Windows-1252 case the soft break "=" at a
    // line end joins the two lines, =E7 is ç and =80 is the euro sign.
    const Case cases[] = {
        {FixtureText("contacts/qp-soft-break-21.vcf"), {"Jennifer Ko\xC5\x82odziej"}},
        {FixtureText("contacts/three-cards.vcf"),
         {"Dr. J\xC3\xBCrgen M\xC3\xBC"
          "ller",
          "Ada Lund-Bergstr\xC3\xB6m", "John Philip Paul Stevenson Jr."}},
        {"BEGIN:VCARD\r\nVERSION:2.1\r\nFN;CHARSET=WINDOWS-1252;ENCODING=QUOTED-PRINTABLE:Fran=E7o="
         "\r\n"
         "is =80\r\nEND:VCARD\r\n",
         {"Fran\xC3\xA7ois \xE2\x82\xAC"}},
        // A soft break is only one in a quoted-printable value; an agent's card is no contact.
        {"BEGIN:VCARD\nAGENT:\nBEGIN:VCARD\nFN:Agent\nEND:VCARD\nFN:Cost=\nNOTE:x\nEND:VCARD\n",
         {"Cost="}},
        {"BEGIN:VCARD\nN:;;;;\nEND:VCARD\nBEGIN:VCARD\nFN: "
         "\nN:Ng\\;a;Bo\nEND:VCARD\nBEGIN:VCARD\nFN:Cut",
         {"Bo Ng;a", "Cut"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ReadVcardNames(c.text), c.names);
    }
}

// The members are declared, and so constructed, in this order, so the clock and the opened list
// exist before the store that uses them. The callback records each path the store asks to open, so
// exports can be checked without starting a viewer.
class CalendarStoreTest : public ::testing::Test {
protected:
    test::TempDir dir;
    FixedClock clock = test::MakeFixedClock();
    std::vector<std::string> opened;
    CalendarStore store{clock, [this](const std::string& p) { opened.push_back(p); }};
};

// Files are read in name order, so the a-board event comes before the b-holiday one. The garbled
// file adds neither an event nor an error. The second note's body is checked to confirm both notes
// were read.
TEST_F(CalendarStoreTest, ListsTheFixtureStoreInNameOrderSkippingGarbledFiles)
{
    ASSERT_TRUE(store.Open(test::FixturePath("calendar-store")));
    const auto events = store.ListAppointments();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].subject, "Board review");
    EXPECT_EQ(events[1].subject, "Founders day");
    EXPECT_EQ(store.ListContactNames(), (std::vector<std::string>{"Ada Lund", "Smith, John"}));
    const auto notes = store.ListNotes();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1].body, "Call the printer");
}

TEST_F(CalendarStoreTest, MissingConfiguredStoreIsUnavailableWithEmptyLists)
{
    // Opening a configured store that does not exist fails and creates nothing. Every list is then
    // empty, and ExportNote neither writes a note nor asks for one to be opened.
    EXPECT_FALSE(store.Open(dir.File("no-such-store")));
    EXPECT_FALSE(store.Available());
    EXPECT_TRUE(store.ListAppointments().empty());
    EXPECT_TRUE(store.ListContactNames().empty());
    EXPECT_TRUE(store.ListNotes().empty());
    store.ExportNote("lost");
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(PathExists(dir.File("no-such-store")));
}

TEST_F(CalendarStoreTest, DefaultStoreIsCreatedAndExportedNotesListAndOpen)
{
    // With an empty path the store goes under XDG_DATA_HOME, here the temporary folder, and is
    // created with its calendar and contacts folders.
    setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
    ASSERT_TRUE(store.Open(""));
    EXPECT_EQ(store.Root(), dir.File("quillory/calendar-store"));
    EXPECT_TRUE(IsDirectory(store.Root() + "/calendar"));
    EXPECT_TRUE(IsDirectory(store.Root() + "/contacts"));
    // Both notes are exported within the same second of the fixed clock, yet each gets its own
    // file. The last opened path is the one LastNotePath reports, and the notes list in export
    // order.
    store.ExportNote("One\r\nTwo");
    store.ExportNote("Three");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(opened[0], opened[1]); // the same second gives two files
    EXPECT_EQ(opened[1], store.LastNotePath());
    const auto notes = store.ListNotes();
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].body, "One\r\nTwo");
    EXPECT_EQ(notes[1].body, "Three");
}

TEST(ImportAppointment, MeetingAndAttendeesInOrderWithDistinctKeys)
{
    test::TempDir dir;
    FixedClock clock = test::MakeFixedClock();
    MeetingStore store(dir.Path(), clock);
    const auto a = ReadAppointments(FixtureText("calendar-store/calendar/a-board.ics")).at(0);
    const auto b = ReadAppointments(FixtureText("calendar-store/calendar/b-holiday.ics")).at(0);
    // Importing the same appointment again makes a new meeting with a third key rather than
    // reusing the first. Reading from a second store shows the meeting was written to disk, not
    // just kept in memory.
    const std::string k1 = ImportAppointment(store, a);
    const std::string k2 = ImportAppointment(store, b);
    const std::string k3 = ImportAppointment(store, a);
    EXPECT_NE(k1, k2);
    EXPECT_NE(k2, k3);
    EXPECT_NE(k1, k3);

    MeetingStore reread(dir.Path(), clock);
    reread.LoadAll();
    const Meeting m = reread.GetMeeting(k1);
    EXPECT_EQ(m.title, "Board review");
    EXPECT_EQ(m.venue, "Room 4");
    EXPECT_EQ(m.notes, kBoardBody);
    EXPECT_EQ(m.dateTime.Iso(), "2026-03-15T09:30:00");
    // Fields a calendar event does not have stay empty or zero.
    EXPECT_EQ(m.meetingId, "");
    EXPECT_EQ(m.presidedBy, "");
    EXPECT_EQ(m.icon, 0);
    EXPECT_EQ(ReadAttendees(dir.Path(), k1), (AttendeeList{"Ada Lund", "Bo Sten", "Cy Marr"}));
    // An event without attendees still gets an attendees file, and it reads back empty.
    EXPECT_TRUE(PathExists(FilePath(dir.Path(), kAttendeesFile, k2)));
    EXPECT_TRUE(ReadAttendees(dir.Path(), k2).empty());
}

// Fails the first write or move whose target name starts with `prefix`, as a full disk would.
class FailOnceSink : public AtomicFileSink {
public:
    // atMove chooses the step that fails: the move to the final name when true, otherwise the
    // write.
    FailOnceSink(std::string prefix, bool atMove) : m_prefix(std::move(prefix)), m_atMove(atMove) {}
    void WriteFile(const std::string& path, std::span<const std::byte> data) override
    {
        if (!m_atMove)
            FailFor(path);
        AtomicFileSink::WriteFile(path, data);
    }
    bool MoveToNewName(const std::string& from, const std::string& to) override
    {
        if (m_atMove)
            FailFor(to);
        return AtomicFileSink::MoveToNewName(from, to);
    }

private:
    // Matches the file name alone, either starting with the prefix or with a dot followed by it,
    // so a dot-prefixed name of the same file is caught too. m_failed makes only the first match
    // throw, so a retry through the same sink succeeds.
    void FailFor(const std::string& path)
    {
        const std::string name = std::filesystem::path(path).filename().string();
        if (!m_failed && (name.rfind(m_prefix, 0) == 0 || name.rfind("." + m_prefix, 0) == 0)) {
            m_failed = true;
            throw FileError(path, "No space left on device");
        }
    }
    std::string m_prefix;
    bool m_atMove;
    bool m_failed = false;
};

TEST(ImportAppointment, AFailureLeavesNeitherFileAndTheNextRunCreatesOnce)
{
    struct Case {
        const char* prefix;
        bool atMove;
    };
    const auto a = ReadAppointments(FixtureText("calendar-store/calendar/a-board.ics")).at(0);
    // Three failure points: the attendees write, the meeting write and the meeting move. After
    // each failure the folder must be empty and the store must hold no meeting. The retry must
    // then give one meeting with its three attendees and exactly two folder entries, so the failed
    // attempt left nothing behind.
    for (const Case& c :
         {Case{"Attendees", false}, Case{"meeting", false}, Case{"meeting", true}}) {
        SCOPED_TRACE(std::string(c.prefix) + (c.atMove ? " move" : " write"));
        test::TempDir dir;
        FixedClock clock = test::MakeFixedClock();
        FailOnceSink sink(c.prefix, c.atMove);
        MeetingStore store(dir.Path(), clock, sink);
        EXPECT_THROW(ImportAppointment(store, a), FileError);
        EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
        EXPECT_EQ(store.Size(), 0u);

        const std::string key = ImportAppointment(store, a);
        MeetingStore reread(dir.Path(), clock);
        reread.LoadAll();
        EXPECT_EQ(reread.Size(), 1u);
        EXPECT_EQ(ReadAttendees(dir.Path(), key), (AttendeeList{"Ada Lund", "Bo Sten", "Cy Marr"}));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                                std::filesystem::directory_iterator()),
                  2);
    }
}

TEST(ImportedEvents, AnImportedOccurrenceIsKnownAfterARestartAndAMoveUntilItsMeetingGoes)
{
    test::TempDir dir;
    // kToday is used as the fixed time so that series expansion matches the other reads of this
    // fixture.
    FixedClock clock{kToday};
    const auto events = ReadAppointments(FixtureText("calendars/weekly-across-dst.ics"));
    ASSERT_EQ(events.size(), 5u);
    std::string key;
    {
        MeetingStore store(dir.Path() + "/a", clock);
        // The nested folder "a" does not exist inside the temporary folder until it is created
        // here.
        MakeDirectories(store.WorkingDirectory());
        ImportedEvents imported(store);
        key = imported.Import(events[2]);
        imported.Import(events[4]);
        EXPECT_TRUE(imported.Contains(events[2]));
        EXPECT_FALSE(imported.Contains(events[3]));
    }
    // The record of imported occurrences must survive both reopening the store and renaming its
    // folder. Only the two imported occurrences, 2 and 4, are known afterwards.
    std::filesystem::rename(dir.File("a"), dir.File("b"));
    MeetingStore store(dir.File("b"), clock);
    store.LoadAll();
    EXPECT_EQ(store.GetMeeting(key).title, "Weekly sync (moved)");
    ImportedEvents imported(store);
    std::vector<bool> known;
    for (const ImportedAppointment& a : events)
        known.push_back(imported.Contains(a));
    EXPECT_EQ(known, (std::vector<bool>{false, false, true, false, true}));

    // Once the meeting is deleted, a new ImportedEvents no longer knows its occurrence. Shifting
    // occurrence 4 by a day does not stop it matching, so the match does not depend on the start.
    store.DeleteMeeting(key);
    EXPECT_FALSE(ImportedEvents(store).Contains(events[2]));
    // The same occurrence moved again is still the one imported.
    ImportedAppointment movedAgain = events[4];
    movedAgain.start = movedAgain.start.AddDays(1);
    EXPECT_TRUE(ImportedEvents(store).Contains(movedAgain));
}

TEST(ImportedEvents, AListThatCannotBeWrittenLeavesNoMeeting)
{
    test::TempDir dir;
    FixedClock clock{kToday};
    // The sink fails the first file whose name starts with "imported". The meeting written for the
    // import must not remain, and a second Import through the same sink must succeed and be
    // recorded.
    FailOnceSink sink("imported", false);
    MeetingStore store(dir.Path(), clock, sink);
    const auto events = ReadAppointments(FixtureText("calendars/weekly-across-dst.ics"));
    ImportedEvents imported(store);
    EXPECT_THROW(imported.Import(events[0]), FileError);
    EXPECT_EQ(store.Size(), 0u);
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
    EXPECT_FALSE(imported.Contains(events[0]));
    imported.Import(events[0]);
    EXPECT_TRUE(ImportedEvents(store).Contains(events[0]));
}

TEST(ImportCli, ARepeatedImportSkipsWhatItHasAndSaysWhatItSkipped)
{
    test::TempDir dir;
    FixedClock clock{kToday};
    test::ScopedTimeZone zone("Europe/Berlin");
    // Runs the import command and returns one key per stdout line. The getline loop pushes an
    // empty string before each read, so the read that fails at the end leaves one extra empty
    // entry, which pop_back removes.
    const auto import = [&](const std::string& fixture, std::string& err) {
        std::ostringstream out, errors;
        EXPECT_EQ(
            RunCli({"import", test::FixturePath(fixture), "--dir", dir.Path()}, out, errors, clock),
            CliOk);
        err = errors.str();
        std::vector<std::string> keys;
        for (std::istringstream lines(out.str()); std::getline(lines, keys.emplace_back());)
            ;
        keys.pop_back();
        return keys;
    };
    std::string err;
    const auto keys = import("calendars/weekly-across-dst.ics", err);
    ASSERT_EQ(keys.size(), 5u);
    EXPECT_EQ(err, "");
    {
        MeetingStore store(dir.Path(), clock);
        store.LoadAll();
        EXPECT_EQ(store.GetMeeting(keys[2]).dateTime.Iso(), "2026-04-03T14:00:00");
    }
    // The second run of the same file imports nothing and reports all 5 occurrences as skipped.
    EXPECT_TRUE(import("calendars/weekly-across-dst.ics", err).empty());
    EXPECT_EQ(err, "quillory-cli: skipped 5 already imported, 0 could not be read\n");

    // Errors go to stderr as "quillory-cli: path:line: reason", followed by the summary line of
    // skipped and unreadable counts.
    EXPECT_EQ(import("calendars/several-calendars-bom.ics", err).size(), 2u);
    EXPECT_EQ(err, "quillory-cli: " + test::FixturePath("calendars/several-calendars-bom.ics") +
                       ":10: no DTSTART\nquillory-cli: skipped 0 already imported, 1 could not "
                       "be read\n");

    EXPECT_EQ(import("calendars/truncated.ics", err).size(), 2u);
    EXPECT_EQ(err, "quillory-cli: " + test::FixturePath("calendars/truncated.ics") +
                       ":16: cut off before its END:VEVENT\nquillory-cli: skipped 0 already "
                       "imported, 1 could not be read\n");

    std::ostringstream out, errors;
    // After one imported meeting is deleted, re-importing brings back only that occurrence: 1 new,
    // 4 skipped.
    ASSERT_EQ(RunCli({"delete", keys[1], "--dir", dir.Path()}, out, errors, clock), CliOk);
    EXPECT_EQ(import("calendars/weekly-across-dst.ics", err).size(), 1u);
    EXPECT_EQ(err, "quillory-cli: skipped 4 already imported, 0 could not be read\n");
}

TEST(ImportCli, RulesWithoutEndImportWithinSeconds)
{
    test::TempDir dir;
    FixedClock clock{kToday};
    test::ScopedTimeZone zone("Europe/Berlin");
    std::ostringstream out, err;
    // The whole command, including expansion of rules without an end, must finish within 5
    // seconds.
    const double took = SecondsOf([&] {
        EXPECT_EQ(RunCli({"import", test::FixturePath("calendars/rules-without-end.ics"), "--dir",
                          dir.Path()},
                         out, err, clock),
                  CliOk);
    });
    EXPECT_LT(took, 5.0);
    // Each February rule gives its start; the mornings rule gives the 28 days of February 2027.
    const std::string keys = out.str();
    // Each key is printed on its own line, so counting newlines counts the imported meetings.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), '\n'), 31);
}

TEST(ImportCli, AMalformedTimeIsReportedWithItsLine)
{
    test::TempDir dir;
    FixedClock clock{kToday};
    std::ostringstream out, err;
    const std::string file = test::FixturePath("calendars/malformed-utc-time.ics");
    // The malformed event does not fail the command: status is still CliOk, one meeting is
    // imported and the bad line is reported.
    ASSERT_EQ(RunCli({"import", file, "--dir", dir.Path()}, out, err, clock), CliOk);
    const std::string keys = out.str();
    EXPECT_EQ(std::count(keys.begin(), keys.end(), '\n'), 1);
    EXPECT_EQ(err.str(), "quillory-cli: " + file +
                             ":7: malformed date-time \"19970701T13000Z\" in DTSTART\n"
                             "quillory-cli: skipped 0 already imported, 1 could not be read\n");
}

TEST(StoreCli, ListsTheCalendarStoreAsTheImportSeesIt)
{
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out;
    };
    const std::string root = test::FixturePath("calendar-store");
    // meetings prints "dateTime\ttitle" per line; with --json it prints an array of objects whose
    // keys appear in the order dateTime, repeats, title. An unknown or missing subcommand is a
    // usage error, and a store folder that does not exist is a data error. Each failure prints
    // nothing on stdout.
    const Case cases[] = {
        {{"store", "meetings", "--store", root},
         CliOk,
         "2026-03-15T09:30:00\tBoard review\n2026-04-01T00:00:00\tFounders day\n"},
        {{"store", "contacts", "--store", root}, CliOk, "Ada Lund\nSmith, John\n"},
        {{"store", "notes", "--store", root}, CliOk, "First line\nCall the printer\n"},
        {{"store", "meetings", "--store", root, "--json"},
         CliOk,
         "[\n  {\n    \"dateTime\": \"2026-03-15T09:30:00\",\n    \"repeats\": false,\n"
         "    \"title\": \"Board review\"\n  },\n  {\n    \"dateTime\": \"2026-04-01T00:00:00\",\n"
         "    \"repeats\": false,\n    \"title\": \"Founders day\"\n  }\n]\n"},
        {{"store", "contacts", "--store", root, "--json"},
         CliOk,
         "[\n  \"Ada Lund\",\n  \"Smith, John\"\n]\n"},
        {{"store", "events", "--store", root}, CliUsageError, ""},
        {{"store", "--store", root}, CliUsageError, ""},
        {{"store", "notes", "--store", root + "/no-such-folder"}, CliDataError, ""},
    };
    FixedClock clock{kToday};
    for (const Case& c : cases) {
        // For the case with no subcommand args[1] is "--store", which still tells the traces
        // apart.
        SCOPED_TRACE(c.args[1] + " " + c.args.back());
        std::ostringstream out, err;
        EXPECT_EQ(RunCli(c.args, out, err, clock), c.status) << err.str();
        EXPECT_EQ(out.str(), c.out);
        // stderr must be empty exactly when the command succeeds, and non-empty for every error.
        EXPECT_EQ(err.str().empty(), c.status == CliOk);
    }
}

TEST(ImportCli, ImportsEveryEventAndPrintsKeys)
{
    test::TempDir dir;
    FixedClock clock = test::MakeFixedClock();
    std::ostringstream out, err;
    ASSERT_EQ(RunCli({"import", test::FixturePath("calendar-store/calendar/a-board.ics"), "--dir",
                      dir.Path()},
                     out, err, clock),
              CliOk)
        << err.str();
    // The expected key does not vary between runs because the clock is fixed. It names both the
    // meeting file and the attendee list checked next.
    EXPECT_EQ(out.str(), "2006031514302500\n");
    EXPECT_TRUE(PathExists(FilePath(dir.Path(), kMeetingFile, "2006031514302500")));
    EXPECT_EQ(ReadAttendees(dir.Path(), "2006031514302500").size(), 3u);

    std::ostringstream out2, err2;
    // A missing input file gives a data error, not success with nothing imported.
    EXPECT_EQ(RunCli({"import", dir.File("missing.ics"), "--dir", dir.Path()}, out2, err2, clock),
              CliDataError);
}

TEST(ImportCli, ContinuationByteRunsAreRepairedAndTheRequestExportFinishes)
{
    test::TempDir dir;
    FixedClock clock = test::MakeFixedClock();
    std::ostringstream out, err;
    ASSERT_EQ(
        RunCli({"import", test::FixturePath("continuation-byte-runs.ics"), "--dir", dir.Path()},
               out, err, clock),
        CliOk)
        << err.str();
    // The first line of stdout is the key of the first imported meeting.
    const std::string key = out.str().substr(0, out.str().find('\n'));
    MeetingStore store(dir.Path(), clock);
    store.LoadAll();
    const Meeting m = store.GetMeeting(key);
    // Eight bytes: "Runs " followed by the three bytes of U+FFFD, so each run of continuation
    // bytes is replaced rather than dropped or kept.
    EXPECT_EQ(m.title.substr(0, 8), "Runs \xEF\xBF\xBD");
    for (const std::string& text : {m.title, m.venue, m.notes})
        EXPECT_TRUE(IsValidUtf8(text));
    const AttendeeList attendees = ReadAttendees(dir.Path(), key);
    ASSERT_EQ(attendees.size(), 1u);
    EXPECT_TRUE(IsValidUtf8(attendees[0]));

    // This export looped for ever on such runs; the test's timeout catches a return of it.
    const std::string path = dir.File("request.ics");
    std::ostringstream out2, err2;
    ASSERT_EQ(RunCli({"export", "ics", key, path, "--dir", dir.Path(), "--organizer",
                      "Ann <ann@example.org>"},
                     out2, err2, clock),
              CliOk)
        << err2.str();
    const std::string ics = test::ReadText(path);
    EXPECT_TRUE(IsValidUtf8(ics));
    // Walks the output line by line between CRLFs; end - from is a line's length without its CRLF,
    // and every line must stay within 75 octets.
    for (size_t from = 0, end; (end = ics.find("\r\n", from)) != std::string::npos; from = end + 2)
        EXPECT_LE(end - from, 75u);
}

} // namespace
