// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/FileError.h"
#include "core/store/MeetingTemplate.h"
#include "core/store/TemplateError.h"
#include "core/store/TemplateLibrary.h"
#include "tests/core/SmallMeeting.h"
#include "tests/support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace qul;

namespace {

// Sample varies only the name; its agenda mixes a zero offset, a positive one whose text holds CR
// LF, and a negative one, so every template built from it exercises signed offsets and escaped
// line breaks.
MeetingTemplate Sample(std::string name)
{
    return {std::move(name),
            "Weekly review",
            "Room 4",
            "Ann Lee",
            {"Ann Lee", "Bo Chen"},
            {{0, "Welcome"}, {90, "Figures\r\nand costs"}, {-15, "Coffee"}}};
}

std::string Text(const std::string& path)
{
    return test::ReadText(path);
}

// Whatever a template holds comes back from its file as it was, under a file name that is
// the name, readable, made safe.
TEST(MeetingTemplate, EveryTemplateComesBackFromItsFile)
{
    // One row: what labels the trace, t is the template to save, and file is the expected file
    // name inside the templates folder.
    struct Case {
        const char* what;
        MeetingTemplate t;
        const char* file;
    };
    // The name holds a slash, a backslash and a percent sign, which the expected file name
    // "a%2Fb%5Cc %25d.template" shows as %2F, %5C and %25 while the blank stays as it is; the
    // title's backslash, tab, colon and newline and the venue's outer blanks must survive the text
    // form unchanged.
    MeetingTemplate escapes = Sample("a/b\\c %d");
    escapes.title = "Back\\slash\tand: colon\nline";
    escapes.venue = " spaces kept ";
    // Every field but the name is empty and there are no attendees or agenda points; the leading
    // dot of the name comes out as %2E in the expected file name.
    MeetingTemplate empty{".hidden", "", "", "", {}, {}};
    const Case cases[] = {
        {"plain", Sample("Weekly review"), "Weekly review.template"},
        {"Greek", Sample("Εβδομαδιαία σύσκεψη"), "Εβδομαδιαία σύσκεψη.template"},
        {"Chinese", Sample("周会 · 预算"), "周会 · 预算.template"},
        {"separators, escapes", escapes, "a%2Fb%5Cc %25d.template"},
        {"nothing but a name", empty, "%2Ehidden.template"},
    };
    test::TempDir dir;
    TemplateLibrary library(dir.File("templates"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case is checked three ways: the file exists under the expected name, loading by
        // template name gives the template back, and Parse of its Text gives it back without the
        // library ("x" is only the path that errors would report).
        library.Save(c.t);
        EXPECT_TRUE(std::filesystem::exists(dir.File("templates/") + c.file));
        EXPECT_EQ(library.Load(c.t.name), c.t);
        EXPECT_EQ(MeetingTemplate::Parse(c.t.Text(), "x"), c.t);
    }
    // Names returns the template names, not the escaped file names, in byte order: '.' (0x2E)
    // before 'W' (0x57) before 'a' (0x61), then the Greek name (lead byte 0xCE), then the Chinese
    // one (0xE5).
    EXPECT_EQ(library.Names(), (std::vector<std::string>{".hidden", "Weekly review", "a/b\\c %d",
                                                         "Εβδομαδιαία σύσκεψη", "周会 · 预算"}));
    // The stored form starts with a comment line and has one "key: value" line per field, one
    // attendee line per person in order, and agenda offsets written with an explicit sign, "+0"
    // included; CR LF in a text is written as the escapes \r\n.
    EXPECT_EQ(Text(dir.File("templates/Weekly review.template")),
              "# Quillory meeting template\n"
              "name: Weekly review\n"
              "title: Weekly review\n"
              "venue: Room 4\n"
              "presided-by: Ann Lee\n"
              "attendee: Ann Lee\n"
              "attendee: Bo Chen\n"
              "agenda: +0 Welcome\n"
              "agenda: +90 Figures\\r\\nand costs\n"
              "agenda: -15 Coffee\n");
}

// A damaged file says which line is wrong and why, and never yields half a template.
TEST(MeetingTemplate, ADamagedFileNamesTheLineAtFault)
{
    // One damaged input: the expected line number (0 when the fault belongs to no single line) and
    // a fragment the message must contain.
    struct Case {
        const char* text;
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {"name: A\nagenda: soon Welcome\n", 2, "minutes after the start"},
        {"name: A\n\n# note\nagenda: +99999 Late\n", 4, "more than a day"},
        {"name: A\nchair: Ann\n", 2, "unknown key \"chair\""},
        {"name: A\ntitle: x\r\ntitle: y\n", 3, "a second \"title\""},
        {"name: A\nvenue: C:\\Users\n", 2, "unknown escape \\U"},
        {"name: A\nvenue: ends in \\\n", 2, "a backslash ends the line"},
        {"name: A\nattendee Ann\n", 2, "without \"key: value\""},
        {"name: A\ntitle: \xC3\x28\n", 2, "not UTF-8"},
        {"title: no name\n", 0, "no \"name\" line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            MeetingTemplate::Parse(c.text, "/t/A.template");
            ADD_FAILURE() << "read as a template";
        } catch (const TemplateError& e) {
            EXPECT_EQ(e.Line(), c.line);
            EXPECT_EQ(e.Path(), "/t/A.template");
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
            // A fault tied to a line must open its message with "path:line: "; rfind from position
            // 0 only tests for that prefix.
            if (c.line > 0) {
                EXPECT_EQ(std::string(e.what()).rfind(
                              "/t/A.template:" + std::to_string(c.line) + ": ", 0),
                          0u)
                    << e.what();
            }
        }
    }
}

// A point keeps its wall-clock distance from the start on any day: 90 minutes after 09:00 is
// 10:30 local on the days the clocks go forward and back as on any other.
TEST(MeetingTemplate, AgendaTimesFollowTheStartAcrossDaylightSavingChanges)
{
    // In this zone, 2026-03-29 and 2026-10-25 are the days the clocks change, which the cases
    // below rely on.
    test::ScopedTimeZone zone("Europe/Berlin");
    Meeting m;
    m.dateTime = DateTime::FromParts(2026, 3, 20, 9, 0);
    m.title = "Budget";
    // Relative to the 09:00 start the points lie at 0, +90 (10:30) and -15 (08:45) minutes, the
    // offsets FromMeeting must store.
    const AgendaList agenda = {{DateTime::FromParts(2026, 3, 20, 9, 0), "Welcome"},
                               {DateTime::FromParts(2026, 3, 20, 10, 30), "Figures"},
                               {DateTime::FromParts(2026, 3, 20, 8, 45), "Coffee"}};
    const MeetingTemplate t = MeetingTemplate::FromMeeting("Budget", m, agenda, {"Ann"});
    EXPECT_EQ(t.agenda, (std::vector<MeetingTemplate::Point>{
                            {0, "Welcome"}, {90, "Figures"}, {-15, "Coffee"}}));
    struct Case {
        const char* what;
        DateTime start;
        DateTime second, third;
    };
    // On the night the clocks go forward, a start at 01:30:40 drops its seconds to 01:30, and +90
    // minutes of wall clock gives 03:00, whereas 90 elapsed minutes across the skipped hour would
    // give 04:00; the last case crosses midnight, 23:00 + 90 giving 00:30 on the next day.
    const Case cases[] = {
        {"clocks go forward", DateTime::FromParts(2026, 3, 29, 9, 0),
         DateTime::FromParts(2026, 3, 29, 10, 30), DateTime::FromParts(2026, 3, 29, 8, 45)},
        {"clocks go back", DateTime::FromParts(2026, 10, 25, 9, 0),
         DateTime::FromParts(2026, 10, 25, 10, 30), DateTime::FromParts(2026, 10, 25, 8, 45)},
        {"through the night of the change", DateTime::FromParts(2026, 3, 29, 1, 30, 40),
         DateTime::FromParts(2026, 3, 29, 3, 0), DateTime::FromParts(2026, 3, 29, 1, 15)},
        {"past midnight", DateTime::FromParts(2026, 10, 24, 23, 0),
         DateTime::FromParts(2026, 10, 25, 0, 30), DateTime::FromParts(2026, 10, 24, 22, 45)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MeetingDraft d = t.Apply(c.start);
        // The meeting keeps its start with seconds, while the first agenda point, at offset 0,
        // takes the start without them.
        EXPECT_EQ(d.meeting.dateTime, c.start);
        ASSERT_EQ(d.agenda.size(), 3u);
        EXPECT_EQ(d.agenda[0].time, c.start.WithoutSeconds());
        EXPECT_EQ(d.agenda[1].time, c.second);
        EXPECT_EQ(d.agenda[2].time, c.third);
        EXPECT_EQ(d.agenda[1].text, "Figures");
        EXPECT_EQ(d.meeting.title, "Budget");
        EXPECT_EQ(d.attendees, AttendeeList{"Ann"});
    }
    // With no second argument Apply uses the template's title; a given title replaces it.
    EXPECT_EQ(t.Apply(cases[0].start, "Budget, March").meeting.title, "Budget, March");
}

// Saved from a meeting and used again, the template makes the meeting whole: record, agenda
// and attendees; a write that fails leaves no part of it.
TEST(MeetingTemplate, AMeetingFromATemplateIsWrittenWholeOrNotAtAll)
{
    test::TempDir dir;
    FixedClock clock = test::MakeFixedClock();
    MeetingStore store(dir.Path(), clock);
    const std::string key = store.CreateMeeting(test::SmallMeetingRecord());
    test::WriteSmallMeetingItems(dir.Path(), key);
    const MeetingTemplate t =
        MeetingTemplate::FromMeeting("Budget", store.GetMeeting(key), ReadAgenda(dir.Path(), key),
                                     ReadAttendees(dir.Path(), key));
    const std::string made = CreateFromTemplate(store, t, DateTime::FromParts(2026, 3, 29, 14, 0));
    const Meeting m = store.GetMeeting(made);
    EXPECT_EQ(m.title, test::SmallMeetingRecord().title);
    EXPECT_EQ(m.venue, test::SmallMeetingRecord().venue);
    EXPECT_EQ(m.presidedBy, "Ann Lee");
    EXPECT_EQ(ReadAttendees(dir.Path(), made), (AttendeeList{"Ann Lee", "Bo Chen"}));
    // 09:45:30 start, points at 09:50:15 and 10:05: +5 and +20 minutes, seconds dropped.
    EXPECT_EQ(ReadAgenda(dir.Path(), made),
              (AgendaList{{DateTime::FromParts(2026, 3, 29, 14, 5), "Welcome"},
                          {DateTime::FromParts(2026, 3, 29, 14, 20), "Figures\r\nand costs"}}));

    // The second store reads the same folder but writes through a sink that fails, so creating
    // from the template must throw FileError; reloading the first store from disk and still
    // counting two meetings (the original and the one made above) shows that the failed create
    // left no record behind.
    test::FailingSink failing;
    MeetingStore refused(dir.Path(), clock, failing);
    refused.LoadAll();
    EXPECT_THROW(CreateFromTemplate(refused, t, DateTime::FromParts(2026, 4, 1, 9, 0)), FileError);
    store.LoadAll();
    EXPECT_EQ(store.Size(), 2u);
}

// Rename and delete keep the folder one file a template; a name already taken, a missing
// template, a folder where the file goes and a file under another template's name are
// refused with a reason.
TEST(TemplateLibrary, RenameDeleteAndTheirRefusals)
{
    test::TempDir dir;
    TemplateLibrary library(dir.Path());
    library.Save(Sample("Weekly"));
    library.Save(Sample("Monthly"));
    // Renaming onto a name that is already taken is refused; the rename that follows keeps the
    // content (the title is unchanged), and the old name no longer loads.
    EXPECT_THROW(library.Rename("Weekly", "Monthly"), TemplateError);
    library.Rename("Weekly", "Wöchentlich");
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"Monthly", "Wöchentlich"}));
    EXPECT_EQ(library.Load("Wöchentlich").title, "Weekly review");
    EXPECT_THROW(library.Load("Weekly"), TemplateError);
    library.Remove("Monthly");
    // Removing a template a second time is refused, as it no longer exists.
    EXPECT_THROW(library.Remove("Monthly"), TemplateError);
    EXPECT_EQ(library.Names(), std::vector<std::string>{"Wöchentlich"});

    // A folder at the path the file would take makes Save fail with FileError rather than
    // TemplateError.
    std::filesystem::create_directory(dir.File("Blocked.template"));
    EXPECT_THROW(library.Save(Sample("Blocked")), FileError);
    // The copy is named Copy.template, but its name line still says Wöchentlich, so loading it is
    // refused with a message that gives that inner name.
    std::filesystem::copy_file(dir.File("Wöchentlich.template"), dir.File("Copy.template"));
    try {
        library.Load("Copy");
        ADD_FAILURE() << "loaded under another name";
    } catch (const TemplateError& e) {
        EXPECT_NE(std::string(e.what()).find("Wöchentlich"), std::string::npos) << e.what();
    }
    // A damaged file is listed, so that it can be seen and deleted.
    test::WriteBytes(dir.File("Broken.template"), test::ToBytes("name: Broken\nagenda: x\n"));
    // Names comes from the file names: the copy is listed as "Copy", and the file that cannot be
    // parsed is listed too.
    EXPECT_EQ(library.Names(), (std::vector<std::string>{"Broken", "Copy", "Wöchentlich"}));
    EXPECT_THROW(library.Load("Broken"), TemplateError);
    library.Remove("Broken");
}

} // namespace
