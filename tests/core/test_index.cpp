// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/SearchEngine.h"
#include "core/store/CalendarQueries.h"
#include "core/store/FolderWatch.h"
#include "core/store/IndexWatcher.h"
#include "core/store/MeetingIndex.h"
#include "core/store/MeetingStore.h"
#include "core/store/WatcherClient.h"
#include "tests/support/TestSupport.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <set>
#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <unordered_set>

namespace qul {
namespace {

using Rows = std::vector<std::string>;

Rows Flatten(const SearchResults& results)
{
    Rows rows;
    for (const SearchRow& r : results)
        rows.push_back(std::to_string(int(r.kind)) + "|" + r.key + "|" + r.text);
    return rows;
}

const DateTime kFirstDay = DateTime::FromParts(2015, 3, 1);
constexpr int kDays = 70;

Meeting Titled(const std::string& title, const DateTime& when = kFirstDay)
{
    Meeting m;
    m.title = title;
    m.dateTime = when;
    return m;
}

// Words in several scripts and cases, so that folding decides what matches.
const char* const kWords[] = {"Budget",  "BUDGET review", "straße",  "STRASSE", "Été",
                              "été",     "Ωmega ohm",     "КЛЮЧ",    "ключи",   "a*b?[c]",
                              "50% off", "x_y",           "qu\"ote", "ab",      "Kelvin K"};

class World {
public:
    explicit World(uint32_t seed) : m_rng(seed) {}

    std::string Words(int most)
    {
        std::string text;
        const int n = Pick(0, most);
        for (int i = 0; i < n; ++i)
            text += (i ? " " : "") + std::string(kWords[Pick(0, int(std::size(kWords)) - 1)]);
        return text;
    }
    Meeting RandomMeeting()
    {
        Meeting m;
        m.title = Words(3);
        m.venue = Words(1);
        m.notes = Words(2);
        m.dateTime = kFirstDay.AddDays(Pick(0, kDays)).AddSeconds(Pick(0, 86399));
        return m;
    }
    Bytes RandomItemFile(int kind)
    {
        switch (kind) {
        case 1: {
            AgendaList items(size_t(Pick(0, 3)));
            for (auto& a : items)
                a.text = Words(3);
            return EncodeItems<AgendaFormat>(items);
        }
        case 2: {
            AttendeeList items(size_t(Pick(0, 3)));
            for (auto& a : items)
                a = Words(2);
            return EncodeItems<AttendeesFormat>(items);
        }
        case 3: {
            TodoList items(size_t(Pick(0, 3)));
            for (auto& t : items)
                t.text = Words(3);
            return EncodeItems<TodoFormat>(items);
        }
        case 4: {
            MinuteList items(size_t(Pick(0, 3)));
            for (auto& m : items)
                m = Words(4);
            return EncodeItems<MinutesFormat>(items);
        }
        default: {
            DocumentList items(size_t(Pick(0, 2)));
            for (auto& d : items)
                d = {Words(1), "/docs/" + Words(1)};
            return EncodeItems<DocumentsFormat>(items);
        }
        }
    }
    // A pattern from the words: a piece of one in another case, sometimes too short for the
    // index, sometimes found nowhere.
    std::string Pattern()
    {
        std::string word = kWords[Pick(0, int(std::size(kWords)) - 1)];
        if (Pick(0, 5) == 0)
            return "zzq" + word;
        const size_t from = size_t(Pick(0, int(word.size()) / 2));
        std::string piece = word.substr(from, size_t(Pick(1, int(word.size() - from))));
        if (Pick(0, 1))
            for (char& c : piece)
                c = char(std::toupper(static_cast<unsigned char>(c)));
        return piece;
    }
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }

private:
    std::mt19937 m_rng;
};

// Other letters in place of the letters of the file, its size and modification time kept, as
// a restore or `cp` over it followed by `touch -r` leaves it.
void RewriteKeepingSizeAndTime(const std::string& path, World& world)
{
    const auto bytes = ReadFileBytes(path, kRecordFileLimit);
    if (!bytes)
        return;
    Bytes changed = *bytes;
    for (std::byte& b : changed) {
        const char c = char(b);
        if (c >= 'a' && c <= 'z')
            b = std::byte('a' + world.Pick(0, 25));
        else if (c >= 'A' && c <= 'Z')
            b = std::byte('A' + world.Pick(0, 25));
    }
    test::WriteInPlaceKeepingTimes(path, changed);
}

// An environment variable set for the life of the object, put back after.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::string& value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable()
    {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

// A watcher serving in a thread of its own until the object goes.
class RunningWatcher {
public:
    // A watcher that `mayStop` may end on an error of its own.
    RunningWatcher(const std::string& folder, const std::string& indexPath, bool mayStop = false)
        : m_watcher(folder, indexPath)
    {
        if (::pipe2(m_stop, O_CLOEXEC) != 0)
            throw std::runtime_error("no pipe");
        m_thread = std::thread([this, mayStop] {
            try {
                m_watcher.Run(m_stop[0]);
            } catch (const std::exception& e) {
                if (!mayStop)
                    ADD_FAILURE() << "the watcher stopped: " << e.what();
            }
        });
    }
    ~RunningWatcher()
    {
        [[maybe_unused]] const ssize_t n = ::write(m_stop[1], "x", 1);
        m_thread.join();
        ::close(m_stop[0]);
        ::close(m_stop[1]);
    }
    RunningWatcher(const RunningWatcher&) = delete;
    RunningWatcher& operator=(const RunningWatcher&) = delete;
    const IndexWatcher& Get() const { return m_watcher; }

private:
    IndexWatcher m_watcher;
    int m_stop[2] = {-1, -1};
    std::thread m_thread;
};

class IndexTest : public ::testing::Test {
protected:
    test::TempDir runtime;
    ScopedVariable runtimeVariable{"XDG_RUNTIME_DIR", runtime.Path()};
    test::TempDir dir;
    test::TempDir cache;
    FixedClock clock = test::MakeFixedClock();
    std::string indexPath = cache.File("quillory/index.sqlite");

    std::unique_ptr<MeetingStore> Open(bool indexed)
    {
        auto store = std::make_unique<MeetingStore>(dir.Path(), clock);
        if (indexed)
            store->UseIndex(indexPath);
        store->LoadAll();
        return store;
    }
    // A number the index file answers, read as another program would; -1 when it cannot.
    int64_t AskIndex(const char* sql) const
    {
        sqlite3* db = nullptr;
        int64_t n = -1;
        if (sqlite3_open_v2(indexPath.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* s = nullptr;
            sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
            if (s && sqlite3_step(s) == SQLITE_ROW)
                n = sqlite3_column_int64(s, 0);
            sqlite3_finalize(s);
        }
        sqlite3_close(db);
        return n;
    }
    // No row is read again for being read close to its file's last change.
    void AgeIndex() const
    {
        SqliteDatabase db(indexPath);
        db.Exec("UPDATE meetings SET racy = 0; UPDATE items SET racy = 0");
    }
    // Records whose meeting row is gone, or rows whose record is: none, however files changed.
    int64_t RecordsOutOfStep() const
    {
        return AskIndex("SELECT (SELECT count(*) FROM records WHERE id NOT IN "
                        "(SELECT record FROM meetings WHERE record IS NOT NULL)) + "
                        "(SELECT count(*) FROM meetings WHERE large = 0 AND "
                        "(record IS NULL OR record NOT IN (SELECT id FROM records)))");
    }
    // Every query of the calendar and the search answers alike in both stores; `beforeSearch`
    // runs before each search.
    void ExpectSameAnswers(
        MeetingStore& indexed, MeetingStore& scanned, World& world,
        const std::function<void()>& beforeSearch = [] {})
    {
        ASSERT_EQ(indexed.Meetings(), scanned.Meetings());
        for (int day = -3; day <= kDays + 3; day += 4) {
            const DateTime d = kFirstDay.AddDays(day);
            EXPECT_EQ(FillDayGrid(indexed.ByDate(), d).size(),
                      FillDayGrid(scanned.ByDate(), d).size());
            EXPECT_EQ(FillWeekGrid(indexed.ByDate(), d), FillWeekGrid(scanned.ByDate(), d));
            EXPECT_EQ(GetDayTitles(indexed.ByDate(), d), GetDayTitles(scanned.ByDate(), d));
        }
        SearchOptions options;
        for (int i = 0; i < 12; ++i) {
            const std::string pattern = world.Pattern();
            const bool restrict = world.Pick(0, 1) != 0;
            options.agenda = world.Pick(0, 1);
            options.minutes = world.Pick(0, 1);
            options.documents = world.Pick(0, 1);
            const DateTime from = kFirstDay.AddDays(world.Pick(-2, kDays / 2));
            const DateTime to = from.AddDays(world.Pick(0, kDays));
            SCOPED_TRACE(pattern);
            beforeSearch();
            EXPECT_EQ(
                Flatten(SearchEngine(indexed, options)
                            .SearchMeetings(from, to, pattern, SearchScope::DateRange, restrict)),
                Flatten(SearchEngine(scanned, options)
                            .SearchMeetings(from, to, pattern, SearchScope::DateRange, restrict)));
        }
    }
    std::vector<std::string> FilesOfFolder()
    {
        std::vector<std::string> names;
        MeetingStore probe(dir.Path(), clock);
        probe.LoadAll();
        for (const auto& [key, m] : probe.Meetings())
            for (const FileKind& kind : kAllFileKinds)
                if (PathExists(FilePath(dir.Path(), kind, key)))
                    names.push_back(FilePath(dir.Path(), kind, key));
        return names;
    }
};

// Changes made through the store and by another program behind its back, in rounds; after
// each, a store opening the index, one kept open, one taking the index as a watcher kept it
// without a look at the folder, and a store reading the folder agree.
TEST_F(IndexTest, AnswersAsTheScanAfterChangesByTheProgramAndBehindItsBack)
{
    const RunningWatcher watcher(dir.Path(), indexPath);
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        World world(seed);
        auto live = Open(true);
        ASSERT_TRUE(live->HasIndex());
        // Kept open as the window keeps it: the kernel tells it what changed.
        auto followed = std::make_unique<MeetingStore>(dir.Path(), clock);
        followed->UseIndex(indexPath, true);
        followed->LoadAll();
        // Seeds far apart: the folder never gets back a stamp an earlier seed left in the index.
        int64_t pastNs = 1'400'000'000LL * 1'000'000'000 + seed * 1'000'000'000'000LL;
        for (int round = 0; round < 6; ++round) {
            // By the program.
            for (int i = world.Pick(1, 6); i > 0; --i) {
                const int what = world.Pick(0, 3);
                const std::vector<std::string> keys = [&] {
                    std::vector<std::string> k;
                    for (const auto& [key, m] : live->Meetings())
                        k.push_back(key);
                    return k;
                }();
                if (what == 0 || keys.empty()) {
                    live->CreateMeetingWith<AgendaFormat>(world.RandomMeeting(),
                                                          {{{}, world.Words(3)}});
                    continue;
                }
                const std::string key = keys[size_t(world.Pick(0, int(keys.size()) - 1))];
                if (what == 1) {
                    Meeting m = world.RandomMeeting();
                    m.key = key;
                    live->UpdateMeeting(m);
                } else if (what == 2) {
                    const int kind = world.Pick(1, 5);
                    live->Sink().WriteFile(FilePath(dir.Path(), kAllFileKinds[kind], key),
                                           world.RandomItemFile(kind));
                } else {
                    live->DeleteMeeting(key);
                }
            }
            // Behind its back: added, rewritten in place (keeping the size and modification
            // time now and then), truncated, deleted.
            std::vector<std::string> files = FilesOfFolder();
            for (int i = world.Pick(0, 6); i > 0; --i) {
                const int what = world.Pick(0, 5);
                if (what == 5 && !files.empty()) {
                    RewriteKeepingSizeAndTime(files[size_t(world.Pick(0, int(files.size()) - 1))],
                                              world);
                    continue;
                }
                if (what == 4 && !files.empty()) {
                    // Another file holding a meeting's key: the later name wins.
                    const std::string path = files[size_t(world.Pick(0, int(files.size()) - 1))];
                    if (!path.ends_with(kMeetingFile.extension))
                        continue;
                    const auto bytes = ReadFileBytes(path, kRecordFileLimit);
                    const auto held = bytes ? DecodeMeeting(*bytes) : std::nullopt;
                    if (!held)
                        continue; // cut short before its key
                    Meeting m = world.RandomMeeting();
                    m.key = held->key;
                    const std::string name = (world.Pick(0, 1) ? "0" : "zz") + m.key;
                    test::WriteBytes(FilePath(dir.Path(), kMeetingFile, name), EncodeMeeting(m));
                    continue;
                }
                if (what == 0 || what >= 4 || files.empty()) {
                    Meeting m = world.RandomMeeting();
                    m.key = "9" + std::to_string(seed) + std::to_string(round) + std::to_string(i);
                    test::WriteBytes(FilePath(dir.Path(), kMeetingFile, m.key), EncodeMeeting(m));
                    const int kind = world.Pick(1, 5);
                    test::WriteBytes(FilePath(dir.Path(), kAllFileKinds[kind], m.key),
                                     world.RandomItemFile(kind));
                    continue;
                }
                const std::string path = files[size_t(world.Pick(0, int(files.size()) - 1))];
                if (what == 1) {
                    const bool meeting = path.ends_with(kMeetingFile.extension);
                    Bytes bytes;
                    if (meeting) {
                        const auto old = ReadFileBytes(path, kRecordFileLimit);
                        const auto held = old ? DecodeMeeting(*old) : std::nullopt;
                        if (!held)
                            continue;
                        Meeting m = world.RandomMeeting();
                        m.key = held->key;
                        bytes = EncodeMeeting(m);
                    } else {
                        for (int k = 1; k < 6; ++k)
                            if (path.ends_with(kAllFileKinds[k].extension))
                                bytes = world.RandomItemFile(k);
                    }
                    test::ChangeAfterATick(path, [&] { test::WriteInPlace(path, bytes); });
                } else if (what == 2) {
                    struct stat st {};
                    if (::stat(path.c_str(), &st) == 0) {
                        test::ChangeAfterATick(path, [&] {
                            ASSERT_EQ(::truncate(path.c_str(), world.Pick(0, int(st.st_size))), 0);
                        });
                    }
                } else {
                    ::unlink(path.c_str());
                }
            }
            // Now and then everything looks old, so that only the stamps tell the changes.
            if (world.Pick(0, 1)) {
                for (const std::string& path : FilesOfFolder()) {
                    const timespec times[2] = {{pastNs / 1'000'000'000, pastNs % 1'000'000'000},
                                               {pastNs / 1'000'000'000, pastNs % 1'000'000'000}};
                    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
                    pastNs += 1'000'003;
                }
                const timespec times[2] = {{pastNs / 1'000'000'000, 0},
                                           {pastNs / 1'000'000'000, 0}};
                ::utimensat(AT_FDCWD, dir.Path().c_str(), times, 0);
                pastNs += 1'000'000'000;
            }
            SCOPED_TRACE("round " + std::to_string(round));
            auto scanned = Open(false);
            {
                // First, before any other store looks at the folder for the index.
                SCOPED_TRACE("a store the watcher vouched for");
                MeetingStore watched(dir.Path(), clock);
                watched.UseIndex(indexPath);
                ASSERT_TRUE(WatcherClient(dir.Path(), indexPath)
                                .IndexIsCurrent(std::chrono::milliseconds(5000)));
                watched.TrustIndexOnce();
                watched.LoadAll();
                // Nothing changes meanwhile: every search takes the item files as vouched for.
                ExpectSameAnswers(watched, *scanned, world, [&] { watched.TrustIndexOnce(); });
            }
            live->ReloadIfChanged();
            {
                SCOPED_TRACE("the store that wrote");
                ExpectSameAnswers(*live, *scanned, world);
            }
            followed->ReloadIfChanged();
            {
                SCOPED_TRACE("a store kept open");
                ExpectSameAnswers(*followed, *scanned, world);
            }
            auto reopened = Open(true);
            ASSERT_TRUE(reopened->HasIndex());
            ExpectSameAnswers(*reopened, *scanned, world);
            EXPECT_EQ(RecordsOutOfStep(), 0);
            // A range alone, as the command-line grids and the window's first paint load it.
            DateTime from = kFirstDay.AddDays(world.Pick(-2, kDays));
            DateTime until = from.AddDays(world.Pick(0, 10)).AddSeconds(world.Pick(0, 9999));
            if (const auto& all = scanned->Meetings(); !all.empty() && world.Pick(0, 1) == 0) {
                // Bounds on meetings' own times: the first second is in, the last one out.
                const auto timeOf = [&](int i) {
                    return std::next(all.begin(), i)->second.dateTime;
                };
                from = timeOf(world.Pick(0, int(all.size()) - 1));
                until = timeOf(world.Pick(0, int(all.size()) - 1));
                if (until < from)
                    std::swap(from, until);
            }
            MeetingStore::Map expected;
            for (const auto& [key, m] : scanned->Meetings())
                if (from <= m.dateTime && m.dateTime < until)
                    expected.emplace(key, m);
            for (const bool indexed : {true, false}) {
                MeetingStore ranged(dir.Path(), clock);
                if (indexed)
                    ranged.UseIndex(indexPath);
                ranged.LoadRange(from, until);
                EXPECT_EQ(ranged.Meetings(), expected) << (indexed ? "indexed" : "scanned");
            }
            // A search that reads the records a few at a time finds what the scan finds.
            for (int i = 0; i < 4; ++i) {
                const std::string pattern = world.Pattern();
                const bool restrict = world.Pick(0, 1) != 0;
                SearchOptions options;
                options.agenda = world.Pick(0, 1);
                options.todo = world.Pick(0, 1);
                const DateTime from = kFirstDay.AddDays(world.Pick(-2, kDays / 2));
                const DateTime to = from.AddDays(world.Pick(0, kDays));
                const size_t partSize = size_t(world.Pick(1, 5));
                SCOPED_TRACE(pattern + " in parts of " + std::to_string(partSize));
                MeetingStore streamed(dir.Path(), clock);
                streamed.UseIndex(indexPath);
                streamed.SpareIndexMemory();
                streamed.LoadKeys({});
                SearchResults joined;
                SearchEngine(streamed, options)
                    .SearchMeetingsInParts(
                        from, to, pattern, SearchScope::DateRange, restrict,
                        [&](SearchResults&& rows) {
                            EXPECT_FALSE(rows.empty());
                            joined.insert(joined.end(), rows.begin(), rows.end());
                        },
                        partSize);
                EXPECT_EQ(Flatten(joined),
                          Flatten(SearchEngine(*scanned, options)
                                      .SearchMeetings(from, to, pattern, SearchScope::DateRange,
                                                      restrict)));
            }
            // One key, as show loads it: its record as the scan has it, whichever file holds it.
            if (const auto& all = scanned->Meetings(); !all.empty()) {
                const auto& [key, m] = *std::next(all.begin(), world.Pick(0, int(all.size()) - 1));
                MeetingStore one(dir.Path(), clock);
                one.UseIndex(indexPath);
                one.LoadKeys({key, "no such key"});
                ASSERT_TRUE(one.Contains(key)) << key;
                EXPECT_EQ(one.GetMeeting(key), m);
            }
            // Now and then the index looks as if it read every file long after its last change,
            // so that the stamps alone tell the changes of the next round.
            if (world.Pick(0, 1))
                AgeIndex();
        }
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            std::filesystem::remove_all(entry.path());
    }
}

// A range read through the index: its first second in, its last one out, a file too large
// told of; with a key held by two files, the later one wins from outside the range too.
TEST_F(IndexTest, RangesTakeTheirRecordsAndTellOfFilesTooLarge)
{
    const DateTime from = kFirstDay.AddSeconds(3600);
    const DateTime until = from.AddDays(1);
    auto store = Open(true);
    std::vector<std::string> keys;
    for (const DateTime& when : {from.AddSeconds(-1), from, until.AddSeconds(-1), until})
        keys.push_back(store->CreateMeeting(Titled("at", when)));
    test::MakeHostileFile(FilePath(dir.Path(), kMeetingFile, "X"), test::HostileFile::SparseHuge);
    for (const bool twoFiles : {false, true}) {
        SCOPED_TRACE(twoFiles ? "a key in two files" : "every key in its own file");
        if (twoFiles) {
            Meeting m = Titled("moved in", from.AddSeconds(60));
            m.key = keys.front();
            test::WriteBytes(FilePath(dir.Path(), kMeetingFile, "zz" + m.key), EncodeMeeting(m));
        }
        MeetingStore scanned(dir.Path(), clock);
        scanned.LoadRange(from, until);
        MeetingStore ranged(dir.Path(), clock);
        ranged.UseIndex(indexPath);
        ranged.LoadRange(from, until);
        EXPECT_EQ(ranged.Meetings(), scanned.Meetings());
        EXPECT_EQ(ranged.Meetings().size(), twoFiles ? 3u : 2u);
        EXPECT_TRUE(ranged.Contains(keys[1]) && ranged.Contains(keys[2]));
        EXPECT_EQ(ranged.Notices().TakeTooLarge(),
                  std::vector<std::string>{FilePath(dir.Path(), kMeetingFile, "X")});
    }
}

// An index of the version before keeps what it holds and gains the index of starts, so that
// nobody's first start after an update reads the whole folder again.
TEST_F(IndexTest, AnIndexOfTheVersionBeforeIsKeptAndGivenTheIndexOfStarts)
{
    const DateTime from = kFirstDay.AddSeconds(3600);
    auto store = Open(true);
    for (int day = 0; day < 4; ++day)
        store->CreateMeeting(Titled("day", from.AddDays(day)));
    store.reset();
    {
        SqliteDatabase db(indexPath);
        db.Exec("DROP INDEX meetings_by_start; DROP INDEX meetings_too_large; "
                "PRAGMA user_version = " +
                std::to_string(MeetingIndex::kVersion - 1));
    }
    const int64_t records = AskIndex("SELECT count(*) FROM records");
    {
        MeetingIndex index(indexPath, dir.Path());
        EXPECT_FALSE(index.StartedAfresh());
        EXPECT_EQ(index
                      .MeetingFilesStarting(from.AddDays(1).SerialSeconds(),
                                            from.AddDays(3).SerialSeconds())
                      .size(),
                  2u);
    }
    EXPECT_EQ(AskIndex("PRAGMA user_version"), MeetingIndex::kVersion);
    EXPECT_EQ(AskIndex("SELECT count(*) FROM records"), records);
    EXPECT_EQ(AskIndex("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND name IN "
                       "('meetings_by_start', 'meetings_too_large')"),
              2);
}

// While the folder's names stay, a check looks at the files a part at a time: a file rewritten
// in place in any part is taken again, and no other.
TEST_F(IndexTest, ACheckOfKnownNamesFindsRewritesInEveryPart)
{
    constexpr int kFiles = 8300; // more than one part
    const auto key = [](int i) { return std::to_string(100000 + i); };
    const auto write = [&](int i, const std::string& title) {
        Meeting m = Titled(title, kFirstDay.AddSeconds(60 * i));
        m.key = key(i);
        test::WriteInPlace(FilePath(dir.Path(), kMeetingFile, m.key), EncodeMeeting(m));
        test::WriteInPlace(FilePath(dir.Path(), kAgendaFile, m.key),
                           EncodeItems<AgendaFormat>({{kFirstDay, title + " " + m.key}}));
    };
    for (int i = 0; i < kFiles; ++i)
        write(i, "point");
    {
        MeetingIndex index(indexPath, dir.Path());
        index.Update(IndexedFiles::Meetings);
        index.Update(IndexedFiles::Items);
    }
    AgeIndex();
    SqliteDatabase(indexPath).Exec("UPDATE folder SET racy = 0");
    // Sorted lists, not sets: a file at a part's edge must be taken once, not twice.
    std::vector<std::string> meetingNames;
    std::vector<std::string> agendaNames;
    for (const int i : {0, 8191, 8192, kFiles - 1}) {
        write(i, "moved");
        meetingNames.push_back(
            FilePath(dir.Path(), kMeetingFile, key(i)).substr(dir.Path().size() + 1));
        agendaNames.push_back(
            FilePath(dir.Path(), kAgendaFile, key(i)).substr(dir.Path().size() + 1));
    }
    std::sort(meetingNames.begin(), meetingNames.end());
    std::sort(agendaNames.begin(), agendaNames.end());
    const auto sorted = [](std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        return names;
    };
    MeetingIndex index(indexPath, dir.Path());
    EXPECT_TRUE(index.Update(IndexedFiles::Meetings));
    EXPECT_EQ(sorted(index.LastTaken()), meetingNames);
    EXPECT_TRUE(index.Update(IndexedFiles::Items));
    EXPECT_EQ(sorted(index.LastTaken()), agendaNames);
    EXPECT_EQ(index.ItemFilesMatching("moved"),
              std::unordered_set<std::string>(agendaNames.begin(), agendaNames.end()));
    EXPECT_EQ(index
                  .MeetingFilesStarting(kFirstDay.SerialSeconds(),
                                        kFirstDay.AddSeconds(60 * kFiles).SerialSeconds())
                  .size(),
              size_t(kFiles));
}

// A check stopped early (the window closing while it loads) keeps what it took; the next
// one goes on from there and misses nothing.
TEST_F(IndexTest, AStoppedCheckKeepsWhatItTookAndTheNextFinishes)
{
    constexpr int kFiles = 2100; // more than one batch
    for (int i = 0; i < kFiles; ++i)
        WriteItemFile<AgendaFormat>(dir.Path(), std::to_string(100000 + i),
                                    {{kFirstDay, "point " + std::to_string(100000 + i)}});
    const auto indexedItems = [&] { return AskIndex("SELECT count(*) FROM items"); };
    auto store = std::make_unique<MeetingStore>(dir.Path(), clock);
    store->UseIndex(indexPath, true);
    store->LoadAll();
    const std::atomic<bool> stop{true};
    store->CheckItemFiles(stop);
    EXPECT_EQ(indexedItems(), 2048);
    const auto found = store->ItemFilesMatching("point " + std::to_string(100000 + kFiles - 1));
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, std::unordered_set<std::string>{
                          FilePath(dir.Path(), kAgendaFile, std::to_string(100000 + kFiles - 1))
                              .substr(dir.Path().size() + 1)});
    EXPECT_EQ(indexedItems(), kFiles);
}

// A load given up (the window closing while it loads) ends in either step without reading
// the records, through the index or the folder; one not given up afterwards takes them all.
TEST_F(IndexTest, AStoppedLoadEndsWithoutReadingTheRecords)
{
    constexpr int kMeetings = 40;
    {
        auto writer = Open(false);
        for (int i = 0; i < kMeetings; ++i)
            writer->CreateMeeting(Titled("m" + std::to_string(i), kFirstDay.AddDays(i % kDays)));
    }
    const DateTime until = kFirstDay.AddDays(kDays);
    const std::atomic<bool> stop{true};
    const std::atomic<bool> go{false};
    for (const bool indexed : {false, true}) {
        SCOPED_TRACE(indexed ? "indexed" : "scanned");
        MeetingStore store(dir.Path(), clock);
        if (indexed)
            store.UseIndex(indexPath);
        store.LoadRange(kFirstDay, until, &stop);
        EXPECT_EQ(store.Size(), 0u);
        store.LoadRest(&stop);
        EXPECT_EQ(store.Size(), 0u);
        store.LoadRange(kFirstDay, until, &go);
        store.LoadRest(&go);
        EXPECT_EQ(store.Size(), size_t(kMeetings));
        EXPECT_EQ(store.HasIndex(), indexed);
    }
}

// The program's own writes reach the index at once: checking the folder afterwards finds
// nothing left to take.
TEST_F(IndexTest, WritesOfTheProgramLeaveNothingForTheNextCheck)
{
    auto store = Open(true);
    const std::string kept =
        store->CreateMeetingWith<AgendaFormat>(Titled("Kept"), {{{}, "first point"}});
    const std::string gone = store->CreateMeeting(Titled("Gone"));
    Meeting changed = store->GetMeeting(kept);
    changed.venue = "Room 4";
    store->UpdateMeeting(changed);
    WriteItemFile<MinutesFormat>(dir.Path(), kept, {"agreed"}, store->Sink());
    store->DeleteMeeting(gone);
    MeetingIndex index(indexPath, dir.Path());
    EXPECT_FALSE(index.Update(IndexedFiles::Meetings));
    EXPECT_FALSE(index.Update(IndexedFiles::Items));
    EXPECT_EQ(index.ItemFilesMatching("agreed"),
              std::unordered_set<std::string>{"qul" + kept + ".qul"});
    EXPECT_EQ(index.ItemFilesMatching("first po"),
              std::unordered_set<std::string>{"agenda" + kept + ".agd"});
}

// Each rewrite leaves the old text behind in the index until it is started over; before and
// after, only what the files hold now matches.
TEST_F(IndexTest, ItemFilesRewrittenOftenMatchOnlyWhatTheyHoldNow)
{
    const std::string steady = "20150301100000";
    const std::string often = "20150301110000";
    WriteItemFile<MinutesFormat>(dir.Path(), steady, {"steady words"});
    MeetingIndex index(indexPath, dir.Path());
    index.Update(IndexedFiles::Items);
    const std::unordered_set<std::string> steadyName{"qul" + steady + ".qul"};
    const std::unordered_set<std::string> oftenName{"agenda" + often + ".agd"};
    for (int round = 0; round < 1100; ++round) {
        WriteItemFile<AgendaFormat>(dir.Path(), often, {{{}, "point " + std::to_string(round)}});
        index.Refresh(*oftenName.begin());
        if (round == 500) {
            EXPECT_EQ(index.ItemFilesMatching("point 500"), oftenName);
            EXPECT_TRUE(index.ItemFilesMatching("point 499").empty());
        }
    }
    index.Update(IndexedFiles::Items);
    EXPECT_EQ(index.ItemFilesMatching("point 1099"), oftenName);
    EXPECT_TRUE(index.ItemFilesMatching("point 1098").empty());
    EXPECT_EQ(index.ItemFilesMatching("steady"), steadyName);
}

// An index that cannot be read is started over; one that cannot be written at all leaves the
// store reading the folder, said once.
TEST_F(IndexTest, DamagedOrUnwritableIndexNeverStopsTheStore)
{
    struct Case {
        const char* name;
        std::function<std::string(const std::string& base)> prepare; // returns the index path
        bool indexKept;
    };
    const Case cases[] = {
        {"missing", [](const std::string& base) { return base + "/new/index.sqlite"; }, true},
        {"corrupt",
         [](const std::string& base) {
             test::WriteBytes(base + "/index.sqlite", test::ToBytes(std::string(5000, 'x')));
             return base + "/index.sqlite";
         },
         true},
        {"another version",
         [](const std::string& base) {
             sqlite3* db = nullptr;
             sqlite3_open((base + "/index.sqlite").c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE meetings(x); PRAGMA user_version = 99", nullptr,
                          nullptr, nullptr);
             sqlite3_close(db);
             return base + "/index.sqlite";
         },
         true},
        {"cache folder is a file",
         [](const std::string& base) {
             test::WriteBytes(base + "/quillory", test::ToBytes("x"));
             return base + "/quillory/index.sqlite";
         },
         false},
        {"index is a folder",
         [](const std::string& base) {
             MakeDirectories(base + "/index.sqlite/inner");
             return base + "/index.sqlite";
         },
         false},
    };
    MeetingStore writer(dir.Path(), clock);
    const std::string key = writer.CreateMeetingWith<TodoFormat>(Titled("Plan"), {{"budget"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir base;
        MeetingStore store(dir.Path(), clock);
        store.UseIndex(c.prepare(base.Path()));
        store.LoadAll();
        EXPECT_EQ(store.HasIndex(), c.indexKept);
        EXPECT_EQ(store.Notices().TakeIndexNotice().empty(), c.indexKept);
        ASSERT_TRUE(store.Contains(key));
        const SearchOptions options;
        EXPECT_EQ(Flatten(SearchEngine(store, options)
                              .SearchMeetings(kFirstDay, kFirstDay, "BUDGET",
                                              SearchScope::DateRange, false))
                      .size(),
                  size_t(3));
        store.LoadAll();
        EXPECT_TRUE(store.Notices().TakeIndexNotice().empty()) << "told once";
    }
}

mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0;
}

// The index holds the text of every meeting: it is kept only in a folder of this user's that
// nobody else can write, never through a link, and readable by this user alone. Otherwise the
// folder is read, said once.
TEST_F(IndexTest, KeptOnlyInAPrivateFolderOfTheUsersOwn)
{
    struct Case {
        const char* name;
        // Prepares the folder the index goes in; false when this user cannot.
        std::function<bool(const std::string& folder)> prepare;
        bool indexKept;
    };
    const Case cases[] = {
        {"made by the index", [](const std::string&) { return true; }, true},
        {"ours, others may read it",
         [](const std::string& f) { return ::mkdir(f.c_str(), 0755) == 0; }, true},
        {"ours, holding an index all may read",
         [](const std::string& f) {
             MakeDirectories(f);
             test::WriteBytes(f + "/index.sqlite", test::ToBytes(std::string(5000, 'x')));
             test::WriteBytes(f + "/index.sqlite-wal", test::ToBytes(""));
             return ::chmod((f + "/index.sqlite").c_str(), 0644) == 0 &&
                    ::chmod((f + "/index.sqlite-wal").c_str(), 0644) == 0;
         },
         true},
        {"a link to a folder of ours",
         [](const std::string& f) {
             return ::mkdir((f + ".real").c_str(), 0700) == 0 &&
                    ::symlink((f + ".real").c_str(), f.c_str()) == 0;
         },
         false},
        {"group-writable",
         [](const std::string& f) {
             return ::mkdir(f.c_str(), 0700) == 0 && ::chmod(f.c_str(), 0770) == 0;
         },
         false},
        {"world-writable like a shared temporary folder",
         [](const std::string& f) {
             return ::mkdir(f.c_str(), 0700) == 0 && ::chmod(f.c_str(), 01777) == 0;
         },
         false},
        {"another user's",
         [](const std::string& f) {
             return ::mkdir(f.c_str(), 0700) == 0 && ::chown(f.c_str(), 4242, 4242) == 0;
         },
         false},
    };
    MeetingStore writer(dir.Path(), clock);
    const std::string key = writer.CreateMeeting(Titled("Plan"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir base;
        const std::string folder = base.File("cache/quillory");
        ASSERT_TRUE(MakeDirectories(base.File("cache")));
        if (!c.prepare(folder)) {
            ADD_FAILURE() << "cannot prepare the folder: " << std::strerror(errno);
            continue;
        }
        const std::string index = folder + "/index.sqlite";
        MeetingStore store(dir.Path(), clock);
        store.UseIndex(index);
        store.LoadAll();
        EXPECT_TRUE(store.Contains(key));
        EXPECT_EQ(store.HasIndex(), c.indexKept);
        EXPECT_EQ(store.Notices().TakeIndexNotice().empty(), c.indexKept);
        if (c.indexKept) {
            if (std::string(c.name) == "made by the index") {
                EXPECT_EQ(ModeOf(folder), mode_t{0700});
            }
            for (const char* suffix : {"", "-wal", "-shm"}) {
                if (PathExists(index + suffix)) {
                    EXPECT_EQ(ModeOf(index + suffix), mode_t{0600}) << suffix;
                }
            }
        } else {
            EXPECT_FALSE(PathExists(index));
            EXPECT_FALSE(PathExists(folder + ".real/index.sqlite"));
            store.LoadAll();
            EXPECT_TRUE(store.Notices().TakeIndexNotice().empty()) << "told once";
        }
    }
}

// Without a cache folder of the user's there is no index: never one in a folder others share.
TEST(IndexPath, OnlyUnderTheUsersCacheFolder)
{
    struct Case {
        const char* xdgCacheHome; // nullptr: unset
        const char* home;
        std::string expectedFolder; // empty: no index
    };
    const Case cases[] = {
        {"/c", "/h", "/c/quillory/"},
        {nullptr, "/h", "/h/.cache/quillory/"},
        {"relative", "/h", "/h/.cache/quillory/"},
        {"relative", nullptr, ""},
        {nullptr, nullptr, ""},
        {"", "", ""},
    };
    const auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto put = [](const char* name, const char* value) {
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    };
    const std::optional<std::string> xdg = saved("XDG_CACHE_HOME"), home = saved("HOME");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xdgCacheHome ? c.xdgCacheHome : "unset") + ", " +
                     (c.home ? c.home : "unset"));
        put("XDG_CACHE_HOME", c.xdgCacheHome);
        put("HOME", c.home);
        const std::string path = IndexPathFor("/work/meetings");
        if (c.expectedFolder.empty())
            EXPECT_EQ(path, "");
        else
            EXPECT_TRUE(path.starts_with(c.expectedFolder) && path.ends_with(".sqlite")) << path;
    }
    put("XDG_CACHE_HOME", xdg ? xdg->c_str() : nullptr);
    put("HOME", home ? home->c_str() : nullptr);
}

// A socket at the watcher's place, bound, and listening when asked.
int FakeWatcherSocket(const std::string& path, bool listening)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    if (listening) {
        EXPECT_EQ(::listen(fd, 4), 0);
    }
    return fd;
}

std::vector<std::string> CookiesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(kWatchCookiePrefix))
            names.push_back(entry.path().filename());
    return names;
}

// Only a live watcher of this user, keeping this index, that saw the cookie vouches for the
// index; every other answer sends the command to check the folder, and no cookie stays.
TEST_F(IndexTest, OnlyAWatcherThatEchoesTheCookieVouchesForTheIndex)
{
    Open(true);
    const WatcherClient client(dir.Path(), indexPath);
    const std::string socketPath = WatchSocketPath(dir.Path());
    ASSERT_TRUE(socketPath.starts_with(runtime.Path() + "/quillory/"));
    ASSERT_TRUE(MakeDirectories(runtime.Path() + "/quillory"));
    ::chmod((runtime.Path() + "/quillory").c_str(), 0700);
    constexpr auto kWait = std::chrono::milliseconds(200);

    EXPECT_FALSE(client.IndexIsCurrent(kWait)) << "no watcher";
    {
        const int dead = FakeWatcherSocket(socketPath, false);
        EXPECT_FALSE(client.IndexIsCurrent(kWait)) << "a socket a dead watcher left";
        ::close(dead);
        ::unlink(socketPath.c_str());
    }
    {
        const int silent = FakeWatcherSocket(socketPath, true);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(client.IndexIsCurrent(kWait)) << "a watcher that never echoes";
        EXPECT_GE(std::chrono::steady_clock::now() - start, kWait);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10 * kWait);
        ::close(silent);
        ::unlink(socketPath.c_str());
    }
    {
        // Another user listening where the watcher would, saying yes to anything.
        const int fd = FakeWatcherSocket(socketPath, false);
        const pid_t child = ::fork();
        if (child == 0) {
            if (::setuid(65534) != 0 || ::listen(fd, 4) != 0)
                ::_exit(1);
            for (;;) {
                const int c = ::accept(fd, nullptr, nullptr);
                [[maybe_unused]] const ssize_t n = ::write(c, "ok 1 0\n", 7);
            }
        }
        ::usleep(100'000); // until it listens; a late listener only makes the case weaker
        EXPECT_FALSE(client.IndexIsCurrent(kWait)) << "a socket of another user";
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(fd);
        ::unlink(socketPath.c_str());
    }
    {
        const RunningWatcher watcher(dir.Path(), indexPath);
        EXPECT_TRUE(client.IndexIsCurrent(kWait * 25));
        EXPECT_FALSE(
            WatcherClient(dir.Path(), cache.File("quillory/other.sqlite")).IndexIsCurrent(kWait))
            << "a watcher of another index";
        EXPECT_THROW(IndexWatcher(dir.Path(), indexPath), WatchError) << "one per folder";
        {
            const ScopedVariable none("XDG_RUNTIME_DIR", "");
            EXPECT_FALSE(client.IndexIsCurrent(kWait)) << "no runtime folder";
        }
    }
    {
        // The index deleted under a running watcher, and made anew by the next command.
        const RunningWatcher watcher(dir.Path(), indexPath, true);
        ASSERT_TRUE(client.IndexIsCurrent(kWait * 25));
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(indexPath + suffix);
        MeetingIndex made(indexPath, dir.Path());
        EXPECT_TRUE(made.StartedAfresh());
        EXPECT_FALSE(client.IndexIsCurrent(kWait * 25));
    }
    EXPECT_FALSE(PathExists(socketPath)) << "a watcher stopped takes its socket along";
    EXPECT_FALSE(client.IndexIsCurrent(kWait)) << "after the watcher stopped";
    EXPECT_EQ(CookiesIn(dir.Path()), std::vector<std::string>{});
}

// Written just before the question, behind the watcher's back, or while its notices were
// lost: what a store trusting the watcher loads is what the folder holds.
TEST_F(IndexTest, AVouchedIndexHoldsWhatWasWrittenJustBefore)
{
    auto writer = Open(false);
    const RunningWatcher watcher(dir.Path(), indexPath);
    const auto loadTrusting = [&] {
        auto store = std::make_unique<MeetingStore>(dir.Path(), clock);
        store->UseIndex(indexPath);
        EXPECT_TRUE(WatcherClient(dir.Path(), indexPath).IndexIsCurrent());
        store->TrustIndexOnce();
        store->LoadAll();
        return store;
    };
    for (int i = 0; i < 20; ++i) {
        Meeting m = Titled("written " + std::to_string(i), kFirstDay.AddDays(i));
        m.key = "5" + std::to_string(100 + i);
        const std::string needle = "needle" + std::to_string(i) + "x";
        test::WriteBytes(FilePath(dir.Path(), kMeetingFile, m.key), EncodeMeeting(m));
        test::WriteBytes(FilePath(dir.Path(), kAgendaFile, m.key),
                         EncodeItems<AgendaFormat>({{{}, needle}}));
        auto store = loadTrusting();
        auto scanned = Open(false);
        ASSERT_EQ(store->Meetings(), scanned->Meetings()) << i;
        const auto search = [&](MeetingStore& s) {
            return Flatten(SearchEngine(s, {}).SearchMeetings(
                kFirstDay, kFirstDay.AddDays(30), needle, SearchScope::DateRange, false));
        };
        const Rows rows = search(*store);
        EXPECT_FALSE(rows.empty());
        EXPECT_EQ(rows, search(*scanned));
    }
    // The folder taken away and put back: the kernel's notices of it are lost.
    const std::string aside = dir.Path() + "-aside";
    std::filesystem::rename(dir.Path(), aside);
    test::WriteBytes(aside + "/meeting5999.mtg", EncodeMeeting([] {
                         Meeting m = Titled("while away");
                         m.key = "5999";
                         return m;
                     }()));
    std::filesystem::rename(aside, dir.Path());
    // Asked before it looked again, it says no; then it follows the folder anew.
    bool vouched = false;
    for (int attempt = 0; attempt < 50 && !vouched; ++attempt)
        vouched = WatcherClient(dir.Path(), indexPath).IndexIsCurrent();
    ASSERT_TRUE(vouched);
    EXPECT_GT(watcher.Get().Generation(), 0u) << "the loss is counted";
    EXPECT_EQ(loadTrusting()->Meetings(), Open(false)->Meetings());
    EXPECT_EQ(CookiesIn(dir.Path()), std::vector<std::string>{});
}

// The watch names what changed, in place or by rename, once each; a folder taken away loses
// the notices and says so, and the watch follows the folder made again.
TEST(FolderWatch, NamesWhatChangedAndSaysWhenNoticesAreLost)
{
    test::TempDir root;
    const std::string folder = root.File("meetings");
    ASSERT_TRUE(MakeDirectories(folder));
    test::WriteBytes(folder + "/kept", test::ToBytes("a"));
    test::WriteBytes(folder + "/old", test::ToBytes("b"));
    FolderWatch watch(folder);
    ASSERT_TRUE(watch.Active());
    EXPECT_EQ(watch.TakeChanges(), std::vector<std::string>{});
    test::WriteInPlace(folder + "/new", test::ToBytes("c"));
    test::WriteInPlace(folder + "/kept", test::ToBytes("changed"));
    test::WriteInPlace(folder + "/kept", test::ToBytes("again"));
    ASSERT_EQ(::rename((folder + "/old").c_str(), (folder + "/moved").c_str()), 0);
    ::truncate((folder + "/new").c_str(), 0);
    EXPECT_EQ(watch.TakeChanges(), (std::vector<std::string>{"kept", "moved", "new", "old"}));
    EXPECT_EQ(watch.TakeChanges(), std::vector<std::string>{});

    std::filesystem::rename(folder, root.File("elsewhere"));
    EXPECT_EQ(watch.TakeChanges(), std::nullopt);
    ASSERT_TRUE(MakeDirectories(folder));
    EXPECT_EQ(watch.TakeChanges(), std::nullopt) << "the watch is set on the new folder";
    test::WriteInPlace(folder + "/fresh", test::ToBytes("d"));
    EXPECT_EQ(watch.TakeChanges(), std::vector<std::string>{"fresh"});
}

} // namespace
} // namespace qul
