// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/FileError.h"
#include "core/store/MeetingFiles.h"
#include "core/store/MeetingStore.h"
#include "tests/support/TestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

using namespace qul;

namespace {

class StoreTest : public ::testing::Test {
protected:
    test::TempDir dir;
    FixedClock clock = test::MakeFixedClock();
    MeetingStore store{dir.Path(), clock};

    std::string Add(const DateTime& when, const std::string& title = "Meeting")
    {
        Meeting m;
        m.dateTime = when;
        m.title = title;
        return store.CreateMeeting(m);
    }
};

TEST_F(StoreTest, CreateWritesTheFileAndLoadAllReadsItBack)
{
    const std::string key = Add(DateTime::FromParts(2006, 4, 1, 9, 0), "Kick-off");
    EXPECT_EQ(key, "2006031514302500");
    EXPECT_TRUE(std::filesystem::exists(dir.File("meeting" + key + ".mtg")));
    MeetingStore again(dir.Path(), clock);
    again.LoadAll();
    ASSERT_EQ(again.Size(), 1u);
    EXPECT_EQ(again.GetMeeting(key).title, "Kick-off");
}

TEST_F(StoreTest, KeysStayUniqueWithinOneSecond)
{
    std::set<std::string> keys;
    for (int i = 0; i < 150; ++i)
        keys.insert(Add(DateTime::FromParts(2006, 4, 1)));
    EXPECT_EQ(keys.size(), 150u);
    EXPECT_TRUE(keys.count("2006031514302599"));
    EXPECT_TRUE(keys.count("2006031514302600")); // past 99: the next second
    // A stray item file of a key that has no meeting file also blocks that key.
    test::TempDir other;
    test::WriteBytes(other.File("qul2006031514302500.qul"), test::ToBytes({0, 0, 0, 0}));
    MeetingStore fresh(other.Path(), clock);
    EXPECT_EQ(fresh.CreateMeeting(Meeting{}), "2006031514302501");
}

TEST_F(StoreTest, GetMeetingOfUnknownKeyIsEmptyAndDatedNow)
{
    const Meeting m = store.GetMeeting("nope");
    EXPECT_TRUE(m.key.empty());
    EXPECT_EQ(m.dateTime, clock.Now());
    EXPECT_EQ(m.icon, 0);
}

TEST_F(StoreTest, LoadAllSkipsHostileAndBrokenFiles)
{
    std::filesystem::copy_file(test::FixturePath("meeting-basic.mtg"), dir.File("meetingA.mtg"));
    std::filesystem::copy_file(test::FixturePath("meeting-dotdot-key.mtg"),
                               dir.File("meetingB.mtg"));
    test::WriteBytes(dir.File("meetingC.mtg"), {});
    std::filesystem::create_directory(dir.File("folder.mtg"));
    test::WriteBytes(dir.File("notes.txt"), test::ToBytes("x"));
    store.LoadAll();
    ASSERT_EQ(store.Size(), 1u);
    EXPECT_TRUE(store.Contains("2006031514302500"));
}

// Named like a meeting or like an item file of a real meeting, none of these stops the others
// being read; only the huge one is worth telling the user about.
TEST_F(StoreTest, FilesThatAreNoRecordsNeitherBlockNorAllocate)
{
    const std::string key = Add(DateTime::FromParts(2006, 4, 1), "Kept");
    for (const test::HostileFile kind : test::kHostileFiles) {
        SCOPED_TRACE(test::HostileFileName(kind));
        test::TempDir hostile;
        const std::string meetingFile = hostile.File("meetingX.mtg");
        test::MakeHostileFile(meetingFile, kind);
        for (const FileKind& item : {kAgendaFile, kAttendeesFile, kTodoFile})
            test::MakeHostileFile(FilePath(hostile.Path(), item, key), kind);
        std::filesystem::copy_file(dir.File("meeting" + key + ".mtg"),
                                   hostile.File("meeting" + key + ".mtg"));

        MeetingStore loaded(hostile.Path(), clock);
        loaded.LoadAll();
        ASSERT_EQ(loaded.Size(), 1u);
        EXPECT_EQ(loaded.GetMeeting(key).title, "Kept");
        EXPECT_TRUE(ReadItemFile<AgendaFormat>(hostile.Path(), key).empty());
        EXPECT_FALSE(ReadItemFileIfPresent<TodoFormat>(hostile.Path(), key));
        const std::vector<std::string> expected = kind == test::HostileFile::SparseHuge
                                                      ? std::vector<std::string>{meetingFile}
                                                      : std::vector<std::string>{};
        EXPECT_EQ(loaded.Notices().TakeTooLarge(), expected);
        loaded.LoadAll();
        EXPECT_EQ(loaded.Notices().TakeTooLarge().size(), expected.size()) << "once per load";
    }
}

TEST_F(StoreTest, SameKeyInTwoFilesKeepsTheLaterOne)
{
    Meeting m = *DecodeMeeting(test::Fixture("meeting-basic.mtg"));
    m.title = "first";
    test::WriteBytes(dir.File("meeting1.mtg"), EncodeMeeting(m));
    m.title = "second";
    test::WriteBytes(dir.File("meeting2.mtg"), EncodeMeeting(m));
    store.LoadAll();
    ASSERT_EQ(store.Size(), 1u);
    EXPECT_EQ(store.GetMeeting(m.key).title, "second");
}

TEST_F(StoreTest, UpdateThatCannotWriteLeavesTheStore)
{
    const std::string key = Add(DateTime::FromParts(2006, 4, 1), "before");
    test::FailingSink failing;
    MeetingStore broken(dir.Path(), clock, failing);
    broken.LoadAll();
    Meeting m = broken.GetMeeting(key);
    m.title = "after";
    EXPECT_THROW(broken.UpdateMeeting(m), FileError);
    EXPECT_THROW(broken.CreateMeeting(m), FileError);
    EXPECT_EQ(broken.GetMeeting(key).title, "before");
    EXPECT_EQ(broken.Size(), 1u);
}

TEST_F(StoreTest, DeleteRemovesEveryFileOfTheKey)
{
    const std::string key = Add(DateTime::FromParts(2006, 4, 1));
    WriteItemFile<AttendeesFormat>(dir.Path(), key, {"Ann"});
    WriteItemFile<DocumentsFormat>(dir.Path(), key, {{"Plan", "/tmp/plan.odt"}});
    // agenda, to-do and minutes files never existed: no error
    store.DeleteMeeting(key);
    EXPECT_FALSE(store.Contains(key));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST_F(StoreTest, DeleteWithMissingMeetingFileReportsAndKeepsTheRecord)
{
    const std::string key = Add(DateTime::FromParts(2006, 4, 1));
    std::filesystem::remove(dir.File("meeting" + key + ".mtg"));
    EXPECT_THROW(store.DeleteMeeting(key), FileError);
    EXPECT_TRUE(store.Contains(key));
}

TEST_F(StoreTest, DayGridHalfHoursAndTheFifthMeeting)
{
    const DateTime day = DateTime::FromParts(2006, 5, 10);
    Add(day.WithTime(10, 29, 0), "a");
    Add(day.WithTime(10, 30, 0), "b");
    for (int i = 0; i < 4; ++i)
        Add(day.WithTime(10, 0, 0), "early");
    EXPECT_EQ(MeetingStore(dir.Path(), clock).FillDayGrid(day).size(), 0u); // not loaded
    Add(day.AddDays(1).WithTime(10, 0, 0), "next day");
    const DayGrid grid = store.FillDayGrid(day.WithTime(15, 0, 0));
    std::set<int> codes;
    for (const auto& [code, e] : grid)
        codes.insert(code);
    EXPECT_EQ(codes, (std::set<int>{1010, 1020, 1030, 1040, 1060}));
    EXPECT_EQ(grid.at(1060).title, "b");
    // Earliest first: the four at 10:00 take the rows and 10:29 is the fifth, not shown.
    for (int code : {1010, 1020, 1030, 1040})
        EXPECT_EQ(grid.at(code).title, "early");
}

TEST_F(StoreTest, WeekRunsFromSundayToTheNextSundayExclusive)
{
    const DateTime wednesday = DateTime::FromParts(2006, 5, 10, 12, 0);
    Add(DateTime::FromParts(2006, 5, 7, 0, 0), "sunday start");
    Add(DateTime::FromParts(2006, 5, 13, 23, 59, 59), "saturday end");
    Add(DateTime::FromParts(2006, 5, 14, 0, 0), "next sunday");
    Add(DateTime::FromParts(2006, 5, 6, 23, 59, 59), "before");
    for (int i = 0; i < 9; ++i)
        Add(DateTime::FromParts(2006, 5, 8, 9, 45), "busy monday");
    const WeekGrid grid = store.FillWeekGrid(wednesday);
    EXPECT_EQ(grid.size(), 2u + 8u);
    EXPECT_TRUE(grid.count(0));    // Sunday 00 h
    EXPECT_TRUE(grid.count(2360)); // Saturday 23 h
    for (int n = 0; n < 8; ++n)
        EXPECT_TRUE(grid.count(910 + n)); // Monday 09 h: eight of nine placed
}

TEST_F(StoreTest, MonthGridLayout)
{
    struct Case {
        int year, month;
        int firstCell;
        int firstCellDay; // day number of cell 0
    };
    // Oct 2006 starts on a Sunday, Apr 2006 on a Saturday, Feb 2004 in a leap year on a Sunday.
    for (const Case c : {Case{2006, 10, 7, 24}, Case{2006, 4, 6, 26}, Case{2004, 2, 7, 25}}) {
        const MonthGrid g = store.FillMonthGrid(DateTime::FromParts(c.year, c.month, 15));
        EXPECT_EQ(g.firstCell, c.firstCell) << c.month;
        EXPECT_EQ(g.cells[0].date.Day(), c.firstCellDay) << c.month;
        EXPECT_EQ(g.cells[0].date.DayOfWeek(), 1);
        EXPECT_EQ(g.cells[static_cast<size_t>(g.firstCell)].date.Day(), 1);
        EXPECT_EQ(g.cells[static_cast<size_t>(g.firstCell)].text, " 1");
    }
    const MonthGrid feb = store.FillMonthGrid(DateTime::FromParts(2004, 2, 1));
    EXPECT_EQ(feb.nextMonthCell, 7 + 29); // 29 February, then March
    const MonthGrid march = store.FillMonthGrid(DateTime::FromParts(2006, 3, 1));
    EXPECT_EQ(march.cells[static_cast<size_t>(march.todayCell)].date.Day(), 15);
}

TEST_F(StoreTest, MonthGridCountsAndEmptyStore)
{
    const MonthGrid empty = store.FillMonthGrid(DateTime::FromParts(2006, 5, 1));
    for (const auto& cell : empty.cells)
        EXPECT_EQ(cell.count, 0);
    Add(DateTime::FromParts(2006, 5, 3, 9, 0));
    Add(DateTime::FromParts(2006, 5, 3, 0, 0));
    Add(DateTime::FromParts(2006, 4, 30, 8, 0)); // in the grid's first row
    const MonthGrid g = store.FillMonthGrid(DateTime::FromParts(2006, 5, 20));
    EXPECT_EQ(g.cells[3].count, 2); // 3 May 2006 is a Wednesday of the first row
    EXPECT_EQ(g.cells[0].count, 1);
}

TEST_F(StoreTest, MonthListAndDayTitles)
{
    Add(DateTime::FromParts(2006, 3, 2, 9, 0), "March one");
    Add(DateTime::FromParts(2006, 3, 2, 11, 0), "March two");
    Add(DateTime::FromParts(2007, 3, 2, 9, 0), "next year");
    Add(DateTime::FromParts(2006, 4, 2, 9, 0), "April");
    const auto rows = store.FillMonthList(DateTime::FromParts(2006, 3, 20));
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& r : rows)
        EXPECT_EQ(r.dateTime.Month(), 3);
    EXPECT_EQ(store.GetDayTitles(DateTime::FromParts(2006, 3, 2)), "March one\r\nMarch two");
    EXPECT_EQ(store.GetDayTitles(DateTime::FromParts(2006, 3, 3)), "");
}

} // namespace

namespace {

TEST_F(StoreTest, QueriesFollowUpdatesAndDeletes)
{
    const DateTime monday = DateTime::FromParts(2006, 5, 8, 9, 0);
    const std::string key = Add(monday, "moving");
    EXPECT_EQ(store.GetDayTitles(monday), "moving");
    Meeting m = store.GetMeeting(key);
    m.dateTime = monday.AddDays(2);
    store.UpdateMeeting(m);
    EXPECT_EQ(store.GetDayTitles(monday), "");
    EXPECT_EQ(store.GetDayTitles(monday.AddDays(2)), "moving");
    store.DeleteMeeting(key);
    EXPECT_TRUE(store.FillWeekGrid(monday).empty());
}

} // namespace
