// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/CalendarQueries.h"
#include "core/store/FileError.h"
#include "core/store/MeetingFiles.h"
#include "core/store/MeetingStore.h"
#include "tests/support/TestSupport.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

using namespace qul;

namespace {

// Exercises MeetingStore, which keeps each meeting as one meeting file per key, beside up to five
// item files (agenda, attendees, to-do, minutes, documents) in one folder, together with the
// calendar queries that read its by-date index. StoreTest gives each test a temporary folder and a
// fixed clock, so created keys are predictable, and several tests open a second store on the same
// folder to act as another program. AtomicFileSink subclasses passed to the store make moves or
// removals fail or race, checking that a create never replaces another's file and a delete leaves
// all six names or none. Later tests fill day, week and month grids and lists from ByDate and
// check that the index matches a fresh load after each kind of change.
class StoreTest : public ::testing::Test {
protected:
    test::TempDir dir;
    FixedClock clock = test::MakeFixedClock();
    MeetingStore store{dir.Path(), clock};

    // Creates a meeting with only a time and a title and returns the key the store gave it.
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
    // The fixed clock makes the first key predictable; its last two digits are a counter that
    // starts at 00.
    EXPECT_EQ(key, "2006031514302500");
    EXPECT_TRUE(std::filesystem::exists(dir.File("meeting" + key + ".mtg")));
    // A second store on the same folder knows the meeting only after LoadAll reads the files.
    MeetingStore again(dir.Path(), clock);
    again.LoadAll();
    ASSERT_EQ(again.Size(), 1u);
    EXPECT_EQ(again.GetMeeting(key).title, "Kick-off");
}

TEST_F(StoreTest, KeysStayUniqueWithinOneSecond)
{
    std::set<std::string> keys;
    // All 150 share one clock second, so the counter runs 00 to 99 and then the key moves on to
    // the next second.
    for (int i = 0; i < 150; ++i)
        keys.insert(Add(DateTime::FromParts(2006, 4, 1)));
    EXPECT_EQ(keys.size(), 150u);
    EXPECT_TRUE(keys.count("2006031514302599"));
    EXPECT_TRUE(keys.count("2006031514302600")); // past 99: the next second
    // A stray item file of a key that has no meeting file also blocks that key.
    test::TempDir other;
    // A stray item file carries the first key in its name, so that key counts as taken.
    test::WriteBytes(other.File("qul2006031514302500.qul"), test::ToBytes({0, 0, 0, 0}));
    MeetingStore fresh(other.Path(), clock);
    // The fresh store passes over 00 and hands out 01.
    EXPECT_EQ(fresh.CreateMeeting(Meeting{}), "2006031514302501");
}

TEST_F(StoreTest, GetMeetingOfUnknownKeyIsEmptyAndDatedNow)
{
    // An unknown key yields a blank meeting rather than an error: empty key, the clock's now as
    // its time and icon 0.
    const Meeting m = store.GetMeeting("nope");
    EXPECT_TRUE(m.key.empty());
    EXPECT_EQ(m.dateTime, clock.Now());
    EXPECT_EQ(m.icon, 0);
}

TEST_F(StoreTest, LoadAllSkipsHostileAndBrokenFiles)
{
    // One good fixture beside another fixture, an empty meeting file, a folder with the meeting
    // extension and a file of another extension; only the good fixture's key is loaded.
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
    // Each hostile kind goes into a fresh folder as a stray meeting file and as the agenda,
    // attendees and to-do files of the real key, next to a copy of the real meeting file.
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
        // Hostile item files read as no items: the agenda comes back empty and the to-do file as
        // not present.
        EXPECT_TRUE(ReadItemFile<AgendaFormat>(hostile.Path(), key).empty());
        EXPECT_FALSE(ReadItemFileIfPresent<TodoFormat>(hostile.Path(), key));
        // Only the SparseHuge kind is reported, under the stray meeting file's path; the item
        // files read above add nothing to the store's notices.
        const std::vector<std::string> expected = kind == test::HostileFile::SparseHuge
                                                      ? std::vector<std::string>{meetingFile}
                                                      : std::vector<std::string>{};
        // TakeTooLarge hands over the notices and empties them, so the second load reports the
        // file again exactly once.
        EXPECT_EQ(loaded.Notices().TakeTooLarge(), expected);
        loaded.LoadAll();
        EXPECT_EQ(loaded.Notices().TakeTooLarge().size(), expected.size()) << "once per load";
    }
}

// Records shown from a load that ran beside the store never take back what it wrote
// meanwhile; a full read starts over from the folder.
TEST_F(StoreTest, RecordsShownFromALoadKeepTheStoresOwnWrites)
{
    const std::string kept = Add(DateTime::FromParts(2006, 4, 1), "Kept");
    const std::string changed = Add(DateTime::FromParts(2006, 4, 2), "Before");
    const std::string gone = Add(DateTime::FromParts(2006, 4, 3), "Gone");
    store.LoadAll();
    // A copy of the records as read before the changes below.
    const MeetingStore::Map readEarlier = store.Meetings();
    Meeting m = store.GetMeeting(changed);
    m.title = "After";
    store.UpdateMeeting(m);
    // Made before the delete: with the clock standing still it would take the freed key.
    const std::string made = Add(DateTime::FromParts(2006, 4, 4), "Made");
    store.DeleteMeeting(gone);
    // SetRecords shows the earlier copy yet keeps the store's own writes made since the load: the
    // update, the new meeting and the delete all survive.
    store.SetRecords(readEarlier);
    EXPECT_EQ(store.GetMeeting(changed).title, "After");
    EXPECT_FALSE(store.Contains(gone));
    EXPECT_TRUE(store.Contains(made));
    EXPECT_EQ(store.GetMeeting(kept).title, "Kept");
    // Taken back by another program: the next full read shows the folder as it is.
    ASSERT_TRUE(std::filesystem::remove(dir.File("meeting" + made + ".mtg")));
    // A full LoadAll starts over, so writes made before it no longer hold: the earlier copy comes
    // back whole, with "Before", and the meeting whose file was removed stays out.
    store.LoadAll();
    store.SetRecords(readEarlier);
    EXPECT_FALSE(store.Contains(made));
    EXPECT_EQ(store.GetMeeting(changed).title, "Before");
}

TEST_F(StoreTest, SameKeyInTwoFilesKeepsTheLaterOne)
{
    // Two files hold a meeting with the same key; the one holding "second", written later and
    // under the later name, is kept.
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
    // Writes through this sink fail, so update and create throw FileError while the loaded record
    // keeps its old title and no meeting is added.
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

// Another program on the same folder, as a second instance or a sync tool.
TEST_F(StoreTest, ReloadIfChangedReadsOnlyWhenAMeetingFileChanged)
{
    // Right after a load nothing has changed, so nothing is read again.
    store.LoadAll();
    EXPECT_FALSE(store.ReloadIfChanged());
    MeetingStore other(dir.Path(), clock);
    Meeting m;
    m.title = "Added elsewhere";
    const std::string key = other.CreateMeeting(m);
    // A meeting file created by another store makes ReloadIfChanged read again and return true; a
    // second call with nothing new returns false.
    EXPECT_TRUE(store.ReloadIfChanged());
    EXPECT_EQ(store.GetMeeting(key).title, "Added elsewhere");
    EXPECT_FALSE(store.ReloadIfChanged());

    m = other.GetMeeting(key);
    m.title = "Renamed elsewhere";
    other.UpdateMeeting(m);
    EXPECT_TRUE(store.ReloadIfChanged());
    EXPECT_EQ(store.GetMeeting(key).title, "Renamed elsewhere");

    // Item files are read by key when needed: they need no reload.
    WriteItemFile<AttendeesFormat>(dir.Path(), key, {"Ann"});
    // Writing an attendees file does not change any meeting file, so ReloadIfChanged stays false.
    EXPECT_FALSE(store.ReloadIfChanged());

    other.DeleteMeeting(key);
    // A deleted meeting file also counts, and its record is dropped.
    EXPECT_TRUE(store.ReloadIfChanged());
    EXPECT_FALSE(store.Contains(key));
}

TEST_F(StoreTest, FilesStateAndRereadFollowTheDisk)
{
    const std::string key = Add(DateTime::FromParts(2006, 4, 1), "Mine");
    // FilesState gives stamps of the key's files; asking twice with nothing changed gives equal
    // lists.
    const std::vector<FileStamp> opened = store.FilesState(key);
    EXPECT_EQ(store.FilesState(key), opened);
    MeetingStore other(dir.Path(), clock);
    other.LoadAll();

    // Any of the six files counts, also one written in the same tick as the last.
    WriteItemFile<AgendaFormat>(dir.Path(), key, {});
    const std::vector<FileStamp> withAgenda = store.FilesState(key);
    EXPECT_NE(withAgenda, opened);
    Meeting m = other.GetMeeting(key);
    m.title = "Theirs";
    other.UpdateMeeting(m);
    // A title change written by another store also changes the stamps.
    EXPECT_NE(store.FilesState(key), withAgenda);

    // The store's own record is refreshed only by RereadMeeting, which also updates the date index
    // that FillMonthList reads.
    EXPECT_EQ(store.GetMeeting(key).title, "Mine");
    store.RereadMeeting(key);
    EXPECT_EQ(store.GetMeeting(key).title, "Theirs");
    EXPECT_EQ(FillMonthList(store.ByDate(), DateTime::FromParts(2006, 4, 1)).at(0).title, "Theirs");

    other.DeleteMeeting(key);
    // Rereading a key whose meeting file is gone removes it from the records and the index alike.
    store.RereadMeeting(key);
    EXPECT_FALSE(store.Contains(key));
    EXPECT_TRUE(FillMonthList(store.ByDate(), DateTime::FromParts(2006, 4, 1)).empty());
}

TEST_F(StoreTest, DeleteRemovesEveryFileOfTheKey)
{
    const std::string key = Add(DateTime::FromParts(2006, 4, 1));
    WriteItemFile<AttendeesFormat>(dir.Path(), key, {"Ann"});
    WriteItemFile<DocumentsFormat>(dir.Path(), key, {{"Plan", "/tmp/plan.odt"}});
    // agenda, to-do and minutes files never existed: no error
    store.DeleteMeeting(key);
    EXPECT_FALSE(store.Contains(key));
    // The meeting, attendees and documents files are all removed, leaving the folder empty.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

// A meeting read at start whose file another program removed since is known but gone.
TEST_F(StoreTest, ExistsOnlyWhileTheMeetingFileIsThere)
{
    const std::string key = Add(DateTime::FromParts(2006, 4, 1));
    // Exists asks the disk; Contains asks the loaded records, which keep a meeting after its file
    // is removed.
    EXPECT_TRUE(store.Exists(key));
    EXPECT_FALSE(store.Exists("2006031514302599"));
    std::filesystem::remove(dir.File("meeting" + key + ".mtg"));
    EXPECT_TRUE(store.Contains(key));
    EXPECT_FALSE(store.Exists(key));
}

TEST_F(StoreTest, DeleteOfAMeetingWhoseFileIsAlreadyGoneRemovesTheRest)
{
    const std::string key = Add(DateTime::FromParts(2006, 4, 1));
    WriteItemFile<AgendaFormat>(dir.Path(), key, {});
    std::filesystem::remove(dir.File("meeting" + key + ".mtg"));
    // The missing meeting file does not stop the agenda file or the record from going.
    store.DeleteMeeting(key);
    EXPECT_FALSE(store.Contains(key));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

// Every name in the folder with its bytes; a folder shows as "<dir>".
std::map<std::string, std::string> FolderContents(const std::string& path)
{
    // Keys are sorted by name, so two snapshots compare as whole folders; each file is read whole
    // up to kRecordFileLimit.
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(path)) {
        const std::string name = e.path().filename().string();
        if (e.is_directory()) {
            files[name] = "<dir>";
        } else {
            const Bytes b = *ReadFileBytes(e.path().string(), kRecordFileLimit);
            files[name] = std::string(reinterpret_cast<const char*>(b.data()), b.size());
        }
    }
    return files;
}

// A meeting with all five item files, each holding one entry.
std::string AddWithAllItems(MeetingStore& store, const std::string& dir)
{
    Meeting m;
    m.dateTime = DateTime::FromParts(2006, 4, 1);
    // The store writes the meeting file; the five item files are written beside it under the same
    // key.
    const std::string key = store.CreateMeeting(m);
    WriteItemFile<AgendaFormat>(dir, key, {{m.dateTime, "Open"}});
    WriteItemFile<AttendeesFormat>(dir, key, {"Ann"});
    WriteItemFile<TodoFormat>(dir, key, {{"Call", 1, 0}});
    WriteItemFile<MinutesFormat>(dir, key, {"Agreed"});
    WriteItemFile<DocumentsFormat>(dir, key, {{"Plan", "/tmp/plan.odt"}});
    return key;
}

// Undo puts a deleted or edited meeting back from the sets, file for file.
TEST_F(StoreTest, RestoreFilesGivesBackEachStateExactly)
{
    const std::string key = AddWithAllItems(store, dir.Path());
    const auto original = FolderContents(dir.Path());
    // ReadFiles snapshots every file of the key; Exists reports whether the meeting file was among
    // them.
    const MeetingFileSet full = store.ReadFiles(key);
    ASSERT_TRUE(full.Exists());

    store.DeleteMeeting(key);
    // Read after the delete, the set holds no meeting file; restoring it later removes whatever
    // files the key has.
    const MeetingFileSet none = store.ReadFiles(key);
    EXPECT_FALSE(none.Exists());
    // Restoring the full set brings back each file byte for byte, and the record with them.
    store.RestoreFiles(full);
    EXPECT_EQ(FolderContents(dir.Path()), original);
    EXPECT_TRUE(store.Contains(key));

    // An edit that changed the title and dropped an item file.
    Meeting edited = store.GetMeeting(key);
    edited.title = "Renamed";
    store.UpdateMeeting(edited);
    // Stands for an edit that dropped the to-do file.
    std::filesystem::remove(dir.File("todo" + key + ".tdo"));
    const MeetingFileSet after = store.ReadFiles(key);
    // The full set puts back the to-do file and the original empty title; the later set then takes
    // them away again.
    store.RestoreFiles(full);
    EXPECT_EQ(FolderContents(dir.Path()), original);
    EXPECT_EQ(store.GetMeeting(key).title, "");
    store.RestoreFiles(after);
    EXPECT_EQ(store.ReadFiles(key), after);
    EXPECT_EQ(store.GetMeeting(key).title, "Renamed");

    // The empty set removes every file of the key and its record.
    store.RestoreFiles(none);
    EXPECT_FALSE(store.Contains(key));
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

class DeleteBlockedByFolder : public StoreTest, public ::testing::WithParamInterface<FileKind> {};

// A non-empty folder where one of the files should be: it cannot be removed, and the delete
// must not take the others with it.
TEST_P(DeleteBlockedByFolder, LeavesAllSixFiles)
{
    const std::string key = AddWithAllItems(store, dir.Path());
    // Puts a non-empty folder at the chosen file's path, which the delete cannot remove.
    const std::string blocked = FilePath(dir.Path(), GetParam(), key);
    std::filesystem::remove(blocked);
    std::filesystem::create_directory(blocked);
    test::WriteBytes(blocked + "/inside", test::ToBytes("x"));
    const auto before = FolderContents(dir.Path());
    try {
        store.DeleteMeeting(key);
        ADD_FAILURE() << "the delete went through";
    } catch (const FileError& e) {
        // The error names the blocked path, while the other files and the record stay as they
        // were.
        EXPECT_EQ(e.Path(), blocked);
    }
    EXPECT_EQ(FolderContents(dir.Path()), before);
    EXPECT_TRUE(store.Contains(key));
}

// Runs the test for four of the six kinds.
INSTANTIATE_TEST_SUITE_P(EachFile, DeleteBlockedByFolder,
                         ::testing::Values(kMeetingFile, kAgendaFile, kTodoFile, kDocumentsFile));

// Refuses one step of a delete for the file of one kind: moving it aside, or removing the
// copy aside.
class RefusingDeleteSink : public AtomicFileSink {
public:
    // MoveAside refuses moving the chosen kind's file to its hidden name; Remove refuses removing
    // that hidden copy.
    enum class Step { MoveAside, Remove };
    RefusingDeleteSink(Step step, std::string_view prefix) : m_step(step), m_prefix(prefix) {}
    bool MoveToNewName(const std::string& from, const std::string& to) override
    {
        // Matches on the start of the file name, the kind's prefix, so files of other kinds pass
        // through.
        if (m_step == Step::MoveAside && NameStartsWith(from, m_prefix))
            throw FileError(from, "Input/output error");
        return AtomicFileSink::MoveToNewName(from, to);
    }
    void RemoveFile(const std::string& path) override
    {
        // A copy moved aside has a dot before the prefix, so only the hidden copy of the chosen
        // kind is refused.
        if (m_step == Step::Remove && NameStartsWith(path, "." + m_prefix))
            throw FileError(path, "Input/output error");
        AtomicFileSink::RemoveFile(path);
    }

private:
    static bool NameStartsWith(const std::string& path, const std::string& prefix)
    {
        return std::filesystem::path(path).filename().string().starts_with(prefix);
    }
    Step m_step;
    std::string m_prefix;
};

struct DeleteFault {
    RefusingDeleteSink::Step step;
    FileKind kind;
};

// Names each instance after the step and the kind's prefix, so a failing case shows which one it
// is.
std::string PrintFault(const ::testing::TestParamInfo<DeleteFault>& info)
{
    return std::string(info.param.step == RefusingDeleteSink::Step::MoveAside ? "MoveAside"
                                                                              : "Remove") +
           std::string(info.param.kind.prefix);
}

class DeleteFailing : public StoreTest, public ::testing::WithParamInterface<DeleteFault> {};

// Whichever file fails, and at whichever step, the meeting keeps all six names or none.
TEST_P(DeleteFailing, KeepsAllSixNamesOrNone)
{
    const auto [step, kind] = GetParam();
    RefusingDeleteSink sink(step, kind.prefix);
    MeetingStore s(dir.Path(), clock, sink);
    const std::string key = AddWithAllItems(s, dir.Path());
    const auto before = FolderContents(dir.Path());
    const std::string refused = FilePath(dir.Path(), kind, key);
    const std::string refusedName = std::filesystem::path(refused).filename().string();

    // A refused move aside makes the delete throw, naming that file, and leaves the folder, the
    // record and the left-behind notices untouched.
    if (step == RefusingDeleteSink::Step::MoveAside) {
        try {
            s.DeleteMeeting(key);
            ADD_FAILURE() << "the delete went through";
        } catch (const FileError& e) {
            EXPECT_EQ(e.Path(), refused);
        }
        EXPECT_EQ(FolderContents(dir.Path()), before);
        EXPECT_TRUE(s.Contains(key));
        EXPECT_TRUE(s.Notices().TakeLeftBehind().empty());
    } else {
        // A refused removal does not undo the delete: it succeeds, and of all the files only the
        // hidden copy of the chosen kind remains.
        EXPECT_NO_THROW(s.DeleteMeeting(key));
        EXPECT_FALSE(s.Contains(key));
        // Only the hidden copy is left, with the bytes it had, and it is told.
        const auto after = FolderContents(dir.Path());
        ASSERT_EQ(after.size(), 1u);
        const auto& [leftName, leftBytes] = *after.begin();
        EXPECT_TRUE(leftName.starts_with("." + refusedName)) << leftName;
        EXPECT_EQ(leftBytes, before.at(refusedName));
        // The copy's full path is handed over as the one left-behind notice.
        EXPECT_EQ(s.Notices().TakeLeftBehind(),
                  std::vector<std::string>{JoinPath(dir.Path(), leftName)});
    }
    MeetingStore fresh(dir.Path(), clock);
    fresh.LoadAll();
    // A fresh load shows the result on disk: the meeting is there only when the move aside was
    // refused.
    EXPECT_EQ(fresh.Contains(key), step == RefusingDeleteSink::Step::MoveAside);
}

constexpr DeleteFault kDeleteFaults[] = {
    {RefusingDeleteSink::Step::MoveAside, kMeetingFile},
    {RefusingDeleteSink::Step::MoveAside, kAgendaFile},
    {RefusingDeleteSink::Step::MoveAside, kAttendeesFile},
    {RefusingDeleteSink::Step::MoveAside, kTodoFile},
    {RefusingDeleteSink::Step::MoveAside, kMinutesFile},
    {RefusingDeleteSink::Step::MoveAside, kDocumentsFile},
    {RefusingDeleteSink::Step::Remove, kMeetingFile},
    {RefusingDeleteSink::Step::Remove, kAgendaFile},
    {RefusingDeleteSink::Step::Remove, kAttendeesFile},
    {RefusingDeleteSink::Step::Remove, kTodoFile},
    {RefusingDeleteSink::Step::Remove, kMinutesFile},
    {RefusingDeleteSink::Step::Remove, kDocumentsFile},
};
INSTANTIATE_TEST_SUITE_P(EachFileAndStep, DeleteFailing, ::testing::ValuesIn(kDeleteFaults),
                         PrintFault);

// Another program takes the key between the check and the write.
class RacingSink : public AtomicFileSink {
public:
    // How many more times a move onto a meeting file first writes "theirs" at the target.
    int races = 1;
    bool MoveToNewName(const std::string& from, const std::string& to) override
    {
        // Only targets whose path holds "/meeting" trigger the write; other moves pass untouched.
        if (races > 0 && to.find("/meeting") != std::string::npos) {
            --races;
            test::WriteBytes(to, test::ToBytes("theirs"));
        }
        return AtomicFileSink::MoveToNewName(from, to);
    }
};

TEST_F(StoreTest, CreateNeverReplacesAFileWrittenMeanwhile)
{
    RacingSink sink;
    MeetingStore s(dir.Path(), clock, sink);
    // The racing write takes the key ending in 00, so the create lands on 01 and the other
    // program's bytes stay.
    EXPECT_EQ(s.CreateMeeting(Meeting{}), "2006031514302501");
    const auto files = FolderContents(dir.Path());
    EXPECT_EQ(files.at("meeting2006031514302500.mtg"), "theirs");
    // Only theirs and ours remain.
    EXPECT_EQ(files.size(), 2u); // no scratch file left
}

TEST_F(StoreTest, TwoProcessesCreatingInTheSameSecondMakeDistinctMeetings)
{
    // Two forked children each create 200 meetings under the same fixed clock, so they compete for
    // the same keys.
    constexpr int kEach = 200;
    std::vector<pid_t> children;
    for (int p = 0; p < 2; ++p) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // In the child, _exit ends the process without returning into the test framework, and its
        // status tells the parent whether all 200 creates worked.
        if (pid == 0) {
            MeetingStore own(dir.Path(), clock);
            int made = 0;
            for (int i = 0; i < kEach; ++i) {
                Meeting m;
                m.title = std::to_string(p) + "-" + std::to_string(i);
                try {
                    own.CreateMeeting(m);
                    ++made;
                } catch (...) {
                }
            }
            ::_exit(made == kEach ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (const pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // The parent loads the folder: 400 distinct titles and 400 files mean no meeting replaced
    // another and no scratch file was left.
    store.LoadAll();
    std::set<std::string> titles;
    for (const auto& [key, m] : store.Meetings())
        titles.insert(m.title);
    EXPECT_EQ(titles.size(), size_t(2 * kEach));
    EXPECT_EQ(FolderContents(dir.Path()).size(), size_t(2 * kEach));
}

// A key held with blanks names its files with them; a key typed with blanks around a bare
// key finds the bare key's files.
TEST_F(StoreTest, KeysWithBlanksKeepTheirOwnItems)
{
    // Two records whose keys differ only by a trailing blank; the agenda written here belongs to
    // the bare key.
    Meeting padded;
    padded.key = "L1 ";
    padded.title = "padded";
    test::WriteBytes(dir.File("meetingL1 .mtg"), EncodeMeeting(padded));
    Meeting bare = padded;
    bare.key = "L1";
    bare.title = "bare";
    test::WriteBytes(dir.File("meetingL1.mtg"), EncodeMeeting(bare));
    WriteItemFile<AgendaFormat>(dir.Path(), "L1", {{DateTime::FromParts(2006, 4, 1), "bare's"}});
    store.LoadAll();
    ASSERT_EQ(store.Size(), 2u);

    // An edit of the padded meeting writes and reads back its own items.
    Meeting edited = store.GetMeeting("L1 ");
    EXPECT_EQ(edited.title, "padded");
    edited.title = "edited";
    store.UpdateMeeting(edited);
    WriteItemFile<AgendaFormat>(dir.Path(), "L1 ", {{DateTime::FromParts(2006, 4, 1), "own"}});
    // The padded key reads its own agenda; wrapped in other blanks, such as a tab or a leading
    // blank, it reads the bare one's.
    EXPECT_EQ(ReadAgenda(dir.Path(), "L1 ").at(0).text, "own");
    EXPECT_EQ(ReadAgenda(dir.Path(), "\tL1 ").at(0).text, "bare's");
    EXPECT_EQ(ReadAgenda(dir.Path(), " L1").at(0).text, "bare's");
    // ResolveKey keeps a key that matches a record as it stands and trims one that does not.
    EXPECT_EQ(store.ResolveKey(" L1\t"), "L1");
    EXPECT_EQ(store.ResolveKey("L1 "), "L1 ");

    // Deleting the padded meeting takes only its own files; the bare meeting and its agenda stay.
    store.DeleteMeeting("L1 ");
    EXPECT_FALSE(PathExists(dir.File("meetingL1 .mtg")));
    EXPECT_FALSE(PathExists(dir.File("agendaL1 .agd")));
    EXPECT_TRUE(PathExists(dir.File("agendaL1.agd")));
    EXPECT_TRUE(store.Contains("L1"));
}

TEST_F(StoreTest, DayGridHalfHoursAndTheFifthMeeting)
{
    const DateTime day = DateTime::FromParts(2006, 5, 10);
    // 10:29 lies in the 10:00 half hour, 10:30 in the next.
    Add(day.WithTime(10, 29, 0), "a");
    Add(day.WithTime(10, 30, 0), "b");
    for (int i = 0; i < 4; ++i)
        Add(day.WithTime(10, 0, 0), "early");
    // A store that never loaded has an empty date index, so its grid is empty.
    EXPECT_EQ(FillDayGrid(MeetingStore(dir.Path(), clock).ByDate(), day).size(), 0u); // not loaded
    Add(day.AddDays(1).WithTime(10, 0, 0), "next day");
    // Asking at 15:00 still gives the whole day; the next day's meeting is left out.
    const DayGrid grid = FillDayGrid(store.ByDate(), day.WithTime(15, 0, 0));
    std::set<int> codes;
    for (const auto& [code, e] : grid)
        codes.insert(code);
    // In the codes seen here, the 10:00 half hour fills 1010 to 1040, one per row, and the 10:30
    // half hour starts at 1060.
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
    // Nine meetings in one Monday hour, one more than the cell places.
    for (int i = 0; i < 9; ++i)
        Add(DateTime::FromParts(2006, 5, 8, 9, 45), "busy monday");
    const WeekGrid grid = FillWeekGrid(store.ByDate(), wednesday);
    // Sunday start, Saturday end and eight Monday meetings; the two meetings outside the week are
    // not in it.
    EXPECT_EQ(grid.size(), 2u + 8u);
    EXPECT_TRUE(grid.count(0));    // Sunday 00 h
    EXPECT_TRUE(grid.count(2360)); // Saturday 23 h
    for (int n = 0; n < 8; ++n)
        EXPECT_TRUE(grid.count(910 + n)); // Monday 09 h: eight of nine placed
}

TEST_F(StoreTest, MonthGridLayout)
{
    // firstCell is the cell of the 1st, and cell 0 is a Sunday (DayOfWeek 1) in each case, so a
    // month starting on a Sunday gets a whole row of the month before: October 2006 puts the 1st
    // in cell 7 after 24 September, April 2006 in cell 6 after 26 March.
    struct Case {
        int year, month;
        int firstCell;
        int firstCellDay; // day number of cell 0
    };
    // Oct 2006 starts on a Sunday, Apr 2006 on a Saturday, Feb 2004 in a leap year on a Sunday.
    for (const Case c : {Case{2006, 10, 7, 24}, Case{2006, 4, 6, 26}, Case{2004, 2, 7, 25}}) {
        const MonthGrid g = FillMonthGrid(store.ByDate(), DateTime::FromParts(c.year, c.month, 15),
                                          store.GetClock());
        EXPECT_EQ(g.firstCell, c.firstCell) << c.month;
        EXPECT_EQ(g.cells[0].date.Day(), c.firstCellDay) << c.month;
        EXPECT_EQ(g.cells[0].date.DayOfWeek(), 1);
        EXPECT_EQ(g.cells[static_cast<size_t>(g.firstCell)].date.Day(), 1);
        // The day number shows right-aligned in two characters.
        EXPECT_EQ(g.cells[static_cast<size_t>(g.firstCell)].text, " 1");
    }
    const MonthGrid feb =
        FillMonthGrid(store.ByDate(), DateTime::FromParts(2004, 2, 1), store.GetClock());
    // March's first cell comes 29 cells after the 1st in cell 7.
    EXPECT_EQ(feb.nextMonthCell, 7 + 29); // 29 February, then March
    const MonthGrid march =
        FillMonthGrid(store.ByDate(), DateTime::FromParts(2006, 3, 1), store.GetClock());
    // todayCell points at the fixed clock's day, the 15th of this March.
    EXPECT_EQ(march.cells[static_cast<size_t>(march.todayCell)].date.Day(), 15);
}

TEST_F(StoreTest, MonthGridCountsAndEmptyStore)
{
    // With no meetings, every cell counts 0.
    const MonthGrid empty =
        FillMonthGrid(store.ByDate(), DateTime::FromParts(2006, 5, 1), store.GetClock());
    for (const auto& cell : empty.cells)
        EXPECT_EQ(cell.count, 0);
    Add(DateTime::FromParts(2006, 5, 3, 9, 0));
    Add(DateTime::FromParts(2006, 5, 3, 0, 0));
    // May 2006 begins on a Monday, so the grid's cell 0 is 30 April and the 1st sits in cell 1.
    Add(DateTime::FromParts(2006, 4, 30, 8, 0)); // in the grid's first row
    const MonthGrid g =
        FillMonthGrid(store.ByDate(), DateTime::FromParts(2006, 5, 20), store.GetClock());
    // Both meetings of 3 May count, the one at midnight included.
    EXPECT_EQ(g.cells[3].count, 2); // 3 May 2006 is a Wednesday of the first row
    EXPECT_EQ(g.cells[0].count, 1);
}

TEST_F(StoreTest, MonthListAndDayTitles)
{
    Add(DateTime::FromParts(2006, 3, 2, 9, 0), "March one");
    Add(DateTime::FromParts(2006, 3, 2, 11, 0), "March two");
    Add(DateTime::FromParts(2007, 3, 2, 9, 0), "next year");
    Add(DateTime::FromParts(2006, 4, 2, 9, 0), "April");
    // March 2007 shares the month but not the year, and April falls outside.
    const auto rows = FillMonthList(store.ByDate(), DateTime::FromParts(2006, 3, 20));
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& r : rows)
        EXPECT_EQ(r.dateTime.Month(), 3);
    // Titles of one day are joined with CR LF, earliest first; a day with none gives the empty
    // string.
    EXPECT_EQ(GetDayTitles(store.ByDate(), DateTime::FromParts(2006, 3, 2)),
              "March one\r\nMarch two");
    EXPECT_EQ(GetDayTitles(store.ByDate(), DateTime::FromParts(2006, 3, 3)), "");
}

TEST_F(StoreTest, EntriesOfDaysTakeWholeDaysEarliestFirst)
{
    Add(DateTime::FromParts(2004, 2, 28, 23, 59, 59), "before");
    Add(DateTime::FromParts(2004, 2, 29, 16, 0), "leap afternoon");
    Add(DateTime::FromParts(2004, 2, 29, 0, 0), "leap midnight");
    Add(DateTime::FromParts(2004, 3, 1, 23, 59, 59), "last second");
    Add(DateTime::FromParts(2004, 3, 2, 0, 0), "after");
    // Lists the entries of the given number of days from 29 February 2004 at noon.
    auto titles = [this](int days) {
        std::vector<std::string> found;
        // A time of day in the first day counts from its midnight.
        for (const CalendarEntry& e :
             EntriesOfDays(store.ByDate(), DateTime::FromParts(2004, 2, 29, 12), days))
            found.push_back(e.title);
        return found;
    };
    // Two days reach the last second of 1 March; the meetings before midnight of the 29th and at
    // midnight of 2 March stay out.
    EXPECT_EQ(titles(2),
              (std::vector<std::string>{"leap midnight", "leap afternoon", "last second"}));
    EXPECT_EQ(titles(1), (std::vector<std::string>{"leap midnight", "leap afternoon"}));
    // Zero days give nothing.
    EXPECT_TRUE(titles(0).empty());
}

} // namespace

namespace {

TEST_F(StoreTest, QueriesFollowUpdatesAndDeletes)
{
    const DateTime monday = DateTime::FromParts(2006, 5, 8, 9, 0);
    const std::string key = Add(monday, "moving");
    // The date index follows an update to another day and drops the meeting when it is deleted.
    EXPECT_EQ(GetDayTitles(store.ByDate(), monday), "moving");
    Meeting m = store.GetMeeting(key);
    m.dateTime = monday.AddDays(2);
    store.UpdateMeeting(m);
    EXPECT_EQ(GetDayTitles(store.ByDate(), monday), "");
    EXPECT_EQ(GetDayTitles(store.ByDate(), monday.AddDays(2)), "moving");
    store.DeleteMeeting(key);
    EXPECT_TRUE(FillWeekGrid(store.ByDate(), monday).empty());
}

// The date index is kept current record by record: after every kind of change it holds what
// a store reading the folder afresh holds, in the same order (by time, then by key).
TEST_F(StoreTest, TheDateIndexFollowsEveryChangeAsAFreshLoadWouldHoldIt)
{
    const DateTime day = DateTime::FromParts(2006, 5, 8, 9, 0);
    // Each entry as time and key over 60 days around the day, in the index's own order.
    const auto entries = [&](const MeetingStore& s) {
        std::vector<std::string> keys;
        for (const CalendarEntry& e : EntriesOfDays(s.ByDate(), day.AddDays(-30), 60))
            keys.push_back(e.dateTime.Iso() + " " + e.key);
        return keys;
    };
    // The reference: a new store that reads the folder.
    const auto fresh = [&] {
        MeetingStore again(dir.Path(), clock);
        again.LoadAll();
        return entries(again);
    };
    std::vector<std::string> keys;
    const struct {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"created in one second",
         [&] {
             // Four meetings at one time, so their order is left to their keys.
             for (int i = 0; i < 4; ++i)
                 keys.push_back(Add(day, "same time"));
         }},
        {"moved earlier",
         [&] {
             // keys[2] first leaves the group, then returns between keys[1] and keys[3].
             Meeting m = store.GetMeeting(keys[2]);
             m.dateTime = day.AddDays(-1);
             store.UpdateMeeting(m);
         }},
        {"moved back between the others",
         [&] {
             Meeting m = store.GetMeeting(keys[2]);
             m.dateTime = day;
             store.UpdateMeeting(m);
         }},
        {"title only",
         [&] {
             Meeting m = store.GetMeeting(keys[0]);
             m.title = "renamed";
             store.UpdateMeeting(m);
         }},
        {"deleted", [&] { store.DeleteMeeting(keys[1]); }},
        {"restored",
         [&] {
             // Snapshots keys[3], deletes it, then restores it.
             const MeetingFileSet set = store.ReadFiles(keys[3]);
             store.DeleteMeeting(keys[3]);
             store.RestoreFiles(set);
         }},
        {"changed by another program",
         [&] {
             MeetingStore other(dir.Path(), clock);
             other.LoadAll();
             Meeting m = other.GetMeeting(keys[0]);
             m.dateTime = day.AddDays(3);
             other.UpdateMeeting(m);
             // Another store moves keys[0] three days on; this store picks it up only through
             // RereadMeeting.
             store.RereadMeeting(keys[0]);
         }},
        {"shown from another load",
         [&] {
             MeetingStore other(dir.Path(), clock);
             other.LoadAll();
             store.SetRecords(other.Meetings());
         }},
        {"taken over from another load",
         [&] {
             MeetingStore other(dir.Path(), clock);
             other.LoadAll();
             // TakeLoaded moves the records out of other, whose date index is left empty.
             store.TakeLoaded(other);
             EXPECT_TRUE(EntriesOfDays(other.ByDate(), day.AddDays(-30), 60).empty());
         }},
        {"reloaded",
         [&] {
             MeetingStore other(dir.Path(), clock);
             other.LoadAll();
             other.DeleteMeeting(keys[3]);
             Meeting m = other.GetMeeting(keys[2]);
             m.dateTime = day.AddDays(-2);
             other.UpdateMeeting(m);
             // Another store deletes keys[3] and moves keys[2]; ReloadIfChanged must notice both
             // and rebuild.
             EXPECT_TRUE(store.ReloadIfChanged());
         }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        // Compares with a store reading the folder afresh after each step.
        EXPECT_EQ(entries(store), fresh());
    }
}

} // namespace
