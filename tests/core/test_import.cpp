// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Cli.h"
#include "core/export/TextSanitise.h"
#include "core/import/CalendarItems.h"
#include "core/import/CalendarStore.h"
#include "core/store/FileError.h"
#include "core/store/MeetingFiles.h"
#include "core/store/MeetingStore.h"
#include "tests/core/SmallMeeting.h"
#include "tests/support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

using namespace qul;

namespace {

const std::string kBoardBody = "Budget, staffing\r\nSecond line of a description long enough to "
                               "be folded here";

std::string FixtureText(const std::string& name)
{
    const Bytes b = test::Fixture(name);
    return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

bool IsValidUtf8(std::string_view text)
{
    return RepairUtf8(text) == text;
}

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

TEST(CalendarItems, WrittenNoteReadsBack)
{
    const std::string body = "Line one, with; marks\\\r\nLine two " + std::string(100, 'x');
    const std::string ics =
        BuildNote(body, "u1@quillory", DateTime::FromParts(2026, 5, 6, 7, 8, 9));
    EXPECT_NE(ics.find("BEGIN:VJOURNAL\r\n"), std::string::npos);
    EXPECT_EQ(ReadNoteBody(ics), body);
}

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

TEST(CalendarItems, AttendeeNamesSplitAtCrLf)
{
    EXPECT_EQ(AttendeeNames("A\r\nB\r\n"), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(AttendeeNames("").empty());
}

class CalendarStoreTest : public ::testing::Test {
protected:
    test::TempDir dir;
    FixedClock clock = test::MakeFixedClock();
    std::vector<std::string> opened;
    CalendarStore store{clock, [this](const std::string& p) { opened.push_back(p); }};
};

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
    setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
    ASSERT_TRUE(store.Open(""));
    EXPECT_EQ(store.Root(), dir.File("quillory/calendar-store"));
    EXPECT_TRUE(IsDirectory(store.Root() + "/calendar"));
    EXPECT_TRUE(IsDirectory(store.Root() + "/contacts"));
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
    EXPECT_EQ(m.meetingId, "");
    EXPECT_EQ(m.presidedBy, "");
    EXPECT_EQ(m.icon, 0);
    EXPECT_EQ(ReadAttendees(dir.Path(), k1), (AttendeeList{"Ada Lund", "Bo Sten", "Cy Marr"}));
    EXPECT_TRUE(PathExists(FilePath(dir.Path(), kAttendeesFile, k2)));
    EXPECT_TRUE(ReadAttendees(dir.Path(), k2).empty());
}

// Fails the first write or move whose target name starts with `prefix`, as a full disk would.
class FailOnceSink : public AtomicFileSink {
public:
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
    EXPECT_EQ(out.str(), "2006031514302500\n");
    EXPECT_TRUE(PathExists(FilePath(dir.Path(), kMeetingFile, "2006031514302500")));
    EXPECT_EQ(ReadAttendees(dir.Path(), "2006031514302500").size(), 3u);

    std::ostringstream out2, err2;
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
    const std::string key = out.str().substr(0, out.str().find('\n'));
    MeetingStore store(dir.Path(), clock);
    store.LoadAll();
    const Meeting m = store.GetMeeting(key);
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
    for (size_t from = 0, end; (end = ics.find("\r\n", from)) != std::string::npos; from = end + 2)
        EXPECT_LE(end - from, 75u);
}

} // namespace
