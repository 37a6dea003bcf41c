// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/FileError.h"
#include "core/store/MeetingFiles.h"
#include "core/store/MeetingStore.h"
#include "core/store/TodoText.h"
#include "core/sync/CalendarPublisher.h"
#include "core/sync/SyncConfiguration.h"
#include "core/sync/SyncRunner.h"
#include "tests/core/SmallMeeting.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <sys/stat.h>

namespace qul::test {
namespace {

// Checks the vdirsyncer setup and the calendar publishing that runs beside it. SyncConfiguration
// turns a SyncAccount into configuration text with three local/remote pairs, writes it with
// private file modes, and uses its status folder to tell whether discover must run. SyncRunner
// drives vdirsyncer through an injected launcher, so each exit status and stderr text can be
// scripted, while RunChild is run against a real shell. CalendarPublisher turns a stored meeting
// into one event plus one to-do per item, writes them into a calendar folder, leaves files it did
// not publish alone, and reads completed states back from the server's copies. kAccount's empty
// password command selects the keyring lookup.
const SyncAccount kAccount{"https://dav.example.org:8443/dav/", "ana", ""};

// Splits on '\n' only, so a final newline adds no empty entry and a '\r' stays at the end of its
// line.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Every line is blank, a comment, a section or "key = VALUE" with VALUE one JSON value, as
// vdirsyncer reads them; the values of `key` are returned.
std::vector<nlohmann::json> ValuesOf(const std::string& text, const std::string& key)
{
    std::vector<nlohmann::json> values;
    for (const std::string& line : Lines(text)) {
        if (line.empty() || line[0] == '#' || line[0] == '[')
            continue;
        const size_t eq = line.find(" = ");
        EXPECT_NE(eq, std::string::npos) << line;
        // Every value line is parsed, not just those of `key`, so a value that is not valid JSON
        // anywhere in the text makes the test fail. Keys must match exactly, so "password" never
        // matches "password.fetch".
        const nlohmann::json value = nlohmann::json::parse(line.substr(eq + 3));
        if (line.substr(0, eq) == key)
            values.push_back(value);
    }
    return values;
}

int Mode(const std::string& path)
{
    struct stat st = {};
    EXPECT_EQ(stat(path.c_str(), &st), 0) << path;
    // Keeps only the permission bits, so a folder and a file can both be compared with plain octal
    // modes such as 0700.
    return st.st_mode & 0777;
}

TEST(SyncConfiguration, PairsEachStoreFolderWithItsCollectionAndFetchesThePassword)
{
    const SyncConfiguration config("/cfg", "/home/ana/store");
    const std::string text = config.Text(kAccount);
    // The status folder sits under the configuration folder given first, with a trailing slash.
    EXPECT_EQ(ValuesOf(text, "status_path"), std::vector<nlohmann::json>{"/cfg/status/"});
    EXPECT_EQ(ValuesOf(text, "collections"),
              (std::vector<nlohmann::json>{{"calendar"}, {"contacts"}, {"notes"}}));
    // Each pair yields a local filesystem storage followed by its remote one, and notes travel
    // over caldav like the calendar.
    EXPECT_EQ(ValuesOf(text, "type"),
              (std::vector<nlohmann::json>{"filesystem", "caldav", "filesystem", "carddav",
                                           "filesystem", "caldav"}));
    EXPECT_EQ(ValuesOf(text, "path"), std::vector<nlohmann::json>(3, "/home/ana/store/"));
    EXPECT_EQ(ValuesOf(text, "url"), std::vector<nlohmann::json>(3, kAccount.url));
    // The keyring is searched by service, by server as host and port taken from the account URL,
    // and by user.
    const nlohmann::json keyring = {
        "command", "secret-tool",          "lookup", "service", "quillory",
        "server",  "dav.example.org:8443", "user",   "ana"};
    EXPECT_EQ(ValuesOf(text, "password.fetch"), std::vector<nlohmann::json>(3, keyring));
    // No plain password is ever written into the text; it is always fetched.
    EXPECT_EQ(ValuesOf(text, "password").size(), 0u);

    SyncAccount own = kAccount;
    // A command of the user's own is handed to the shell unchanged, quotes and $HOME included.
    own.passwordCommand = "cat \"$HOME/pw file\"";
    EXPECT_EQ(ValuesOf(config.Text(own), "password.fetch"),
              std::vector<nlohmann::json>(3, nlohmann::json{"shell", own.passwordCommand}));
}

TEST(SyncConfiguration, QuotesOrRefusesWhatCouldAddALine)
{
    const SyncConfiguration config("/cfg", "/store");
    struct Case {
        const char* what;
        SyncAccount account;
        bool accepted;
    };
    // The rule the cases show: anything that could start a new line, section or key (line breaks,
    // carriage returns, quotes in the address) is refused, while quotes and backslashes in the
    // user or command are accepted because they end up escaped inside a JSON string. Only http and
    // https addresses with a host and no user part are taken.
    const Case cases[] = {
        {"quote in the user", {kAccount.url, "ana\" \npassword = \"x", ""}, false},
        {"quote and backslash in the user", {kAccount.url, "a\"n\\a]", ""}, true},
        {"bracket and equals in the user", {kAccount.url, "[pair x]\n", ""}, false},
        {"carriage return in the user", {kAccount.url, "ana\rb", ""}, false},
        {"empty user", {kAccount.url, "", ""}, false},
        {"quote in the command", {kAccount.url, "ana", "echo \"a\" 'b'"}, true},
        {"line break in the command", {kAccount.url, "ana", "cat pw\n[general]"}, false},
        {"ftp address", {"ftp://dav.example.org/", "ana", ""}, false},
        {"no scheme", {"dav.example.org", "ana", ""}, false},
        {"file address", {"file:///etc/passwd", "ana", ""}, false},
        {"no host", {"https:///dav", "ana", ""}, false},
        {"quote in the address", {"https://x/\"\nurl = \"http://evil/", "ana", ""}, false},
        {"line break in the address", {"https://x/\n[general]", "ana", ""}, false},
        {"blank in the address", {"https://x/a b", "ana", ""}, false},
        {"backslash in the address", {"https://x/a\\", "ana", ""}, false},
        {"user inside the address", {"https://ana:pw@x/", "ana", ""}, false},
        {"plain http", {"http://127.0.0.1:5232/", "ana", ""}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.accepted) {
            EXPECT_THROW(config.Text(c.account), std::invalid_argument);
            continue;
        }
        const std::string text = config.Text(c.account);
        // An accepted odd value must not add lines: the count equals that of the plain account.
        EXPECT_EQ(Lines(text).size(), Lines(config.Text(kAccount)).size());
        // After JSON parsing the user comes back exactly as given, once per pair.
        EXPECT_EQ(ValuesOf(text, "username"), std::vector<nlohmann::json>(3, c.account.user));
    }
    // The store path goes into the text too, so a line break there is refused as well.
    EXPECT_THROW(SyncConfiguration("/cfg", "/store\n[general]").Text(kAccount),
                 std::invalid_argument);
}

TEST(SyncConfiguration, WritesPrivateFilesAndForgetsTheStatusOfAnotherServer)
{
    TempDir dir;
    const SyncConfiguration config(dir.File("cfg/vdirsyncer"), dir.File("store"));
    config.Write(kAccount);
    // The folder and status folder are private to the owner (0700), and both the configuration and
    // the stored account file are 0600.
    EXPECT_EQ(Mode(config.Folder()), 0700);
    EXPECT_EQ(Mode(config.StatusFolder()), 0700);
    EXPECT_EQ(Mode(config.ConfigPath()), 0600);
    EXPECT_EQ(Mode(config.Folder() + "/account"), 0600);
    EXPECT_EQ(config.ReadAccount(), kAccount);
    // Discover is needed until the status folder holds a quillory_<pair>.collections file for
    // every one of the three pairs.
    EXPECT_TRUE(config.NeedsDiscover());

    for (const char* pair : {"calendar", "contacts", "notes"})
        WriteBytes(config.StatusFolder() + "/quillory_" + pair + ".collections", ToBytes("{}"));
    EXPECT_FALSE(config.NeedsDiscover());
    // Writing the same account again keeps those files, so no new discover is asked for.
    config.Write(kAccount);
    EXPECT_FALSE(config.NeedsDiscover()) << "the same configuration keeps what was discovered";

    SyncAccount other = kAccount;
    other.url = "https://other.example.org/";
    // A different server URL drops the status left for the old one.
    config.Write(other);
    EXPECT_TRUE(config.NeedsDiscover());
    EXPECT_EQ(config.ReadAccount(), other);
    EXPECT_EQ(SyncConfiguration(dir.File("none"), "/s").ReadAccount(), std::nullopt);

    FailingSink failing;
    // A write that fails raises FileError, and an invalid account raises invalid_argument; the
    // asserts after show that neither replaces the stored account.
    EXPECT_THROW(config.Write(kAccount, failing), FileError);
    EXPECT_THROW(config.Write({"ftp://x/", "ana", ""}), std::invalid_argument);
    EXPECT_EQ(config.ReadAccount(), other);
}

TEST(SyncConfiguration, KeepsThePasswordOffTheKeyringCommandLine)
{
    const auto store = SyncConfiguration::KeyringStoreArguments(kAccount);
    // The argument list holds the label, service, server and user but no password.
    EXPECT_EQ(store,
              (std::vector<std::string>{
                  "secret-tool", "store", "--label=Quillory calendar server dav.example.org:8443",
                  "service", "quillory", "server", "dav.example.org:8443", "user", "ana"}));
}

TEST(LastErrorLine, TakesTheLineThatSaysWhatWentWrong)
{
    // The cases show an empty text giving an empty line, a lone warning being returned as is,
    // vdirsyncer's closing -vdebug hint being passed over for the error before it, and carriage
    // returns and trailing blank lines being dropped so the last error is taken.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"warning: something\n", "warning: something"},
        {"Syncing quillory_calendar\nerror: Unknown error occurred: 401, message='Unauthorized'\n"
         "error: Use `-vdebug` to see the full traceback.\n",
         "error: Unknown error occurred: 401, message='Unauthorized'"},
        {"error: first\r\nerror: second\r\n\r\n", "error: second"},
    };
    for (const auto& [said, expected] : cases)
        EXPECT_EQ(LastErrorLine(said), expected) << said;
}

TEST(SyncRunner, DiscoversOnlyWhatIsNewAndSaysWhyASyncFailed)
{
    TempDir dir;
    const SyncConfiguration config(dir.File("cfg"), dir.File("store"));
    config.Write(kAccount);
    std::vector<std::pair<std::vector<std::string>, std::string>> calls;
    ChildResult next{0, true, "", ""};
    // The fake launcher records each argument list and stdin, and returns whatever `next` holds at
    // the time of the call.
    SyncRunner runner(config, [&](const std::vector<std::string>& argv, const std::string& in) {
        calls.emplace_back(argv, in);
        return next;
    });
    EXPECT_EQ(runner.DiscoverIfNeeded(), std::nullopt);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, config.DiscoverArguments());
    // Discover is fed "y\n" answers on stdin so it can create collections without asking.
    EXPECT_EQ(calls[0].second.substr(0, 4), "y\ny\n");

    for (const char* pair : {"calendar", "contacts", "notes"})
        WriteBytes(config.StatusFolder() + "/quillory_" + pair + ".collections", ToBytes("{}"));
    // With all three status files present no launch happens at all.
    EXPECT_EQ(runner.DiscoverIfNeeded(), std::nullopt);
    EXPECT_EQ(calls.size(), 1u);

    next = {1, true, "", "error: Unknown error occurred: 401\nerror: Use `-vdebug` to see\n"};
    // A failure with error output reports the line LastErrorLine picks, and sync gets an empty
    // stdin.
    EXPECT_EQ(runner.Sync(), "error: Unknown error occurred: 401");
    EXPECT_EQ(calls.back().first, config.SyncArguments());
    EXPECT_EQ(calls.back().second, "");
    next = {2, true, "", ""};
    // With no error text the exit status itself is reported; a child that never started gets its
    // own message.
    EXPECT_EQ(runner.Sync(), "vdirsyncer ended with the exit status 2");
    next = {-1, false, "", ""};
    EXPECT_NE(runner.Sync()->find("could not be started"), std::string::npos);

    // A new password changes vdirsyncer's digest of the configuration: it asks for discover.
    calls.clear();
    std::vector<ChildResult> results = {
        {1, true, "",
         "critical: Detected change in config file, please run `vdirsyncer "
         "discover quillory_calendar`.\n"},
        {0, true, "", ""},
        {0, true, "", ""}};
    // Each launch takes the next scripted result in order: the failed sync, the discover it
    // triggers, then the repeated sync.
    SyncRunner again(config, [&](const std::vector<std::string>& argv, const std::string& in) {
        calls.emplace_back(argv, in);
        ChildResult r = results.front();
        results.erase(results.begin());
        return r;
    });
    // The "Detected change in config file" message makes the runner run discover and sync once
    // more, so one failed attempt still ends in success after three launches.
    EXPECT_EQ(again.Sync(), std::nullopt);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].first, config.DiscoverArguments());
    EXPECT_EQ(calls[2].first, config.SyncArguments());
}

TEST(RunChild, FeedsStandardInputAndKeepsBothOutputs)
{
    // The shell echoes stdin back on stdout, writes to stderr and exits with 3, so input, both
    // outputs and the status are each checked separately.
    const ChildResult r = RunChild({"sh", "-c", "cat; echo oops >&2; exit 3"}, "secret\n");
    EXPECT_TRUE(r.started);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.out, "secret\n");
    EXPECT_EQ(r.err, "oops\n");
    EXPECT_FALSE(RunChild({"/nonexistent/program"}).started);
}

// A meeting with every list filled, published into a calendar folder of its own.
class PublishTest : public ::testing::Test {
protected:
    // Members are built before this body runs, in declaration order, so the store and folders
    // exist here. The three to-dos are {text, priority, done}: the first is high priority (2) and
    // done, the second low (0) and open, and the third has priority 5, which has no name.
    PublishTest()
    {
        key = store.CreateMeeting(SmallMeetingRecord());
        WriteSmallMeetingItems(meetings, key);
        WriteItemFile<TodoFormat>(meetings, key,
                                  {{"Send minutes [owner: Ann Lee; due: 2006-04-10]", 2, 1},
                                   {"Book room, East", 0, 0},
                                   {"Odd one", 5, 0}});
    }
    std::string Calendar(const std::string& name) const { return dir.File("calendar/" + name); }
    CalendarPublisher Publisher(FileSink& sink = DefaultFileSink())
    {
        return CalendarPublisher(dir.File("calendar"), dir.File("published"), sink);
    }
    TodoList Todos() const { return ReadTodos(meetings, key); }
    // The server's copy of the n-th to-do, completed by someone there.
    void CompleteOnServer(size_t n)
    {
        // Simulates someone completing the to-do on the server by editing its synced file in the
        // calendar folder: the 19 characters of "STATUS:NEEDS-ACTION" become "STATUS:COMPLETED".
        std::string text = ReadText(Calendar(PublishedTodoName(key, n)));
        const size_t at = text.find("STATUS:NEEDS-ACTION");
        ASSERT_NE(at, std::string::npos);
        text.replace(at, 19, "STATUS:COMPLETED");
        WriteBytes(Calendar(PublishedTodoName(key, n)), ToBytes(text));
    }

    // Declaration order matters: `meetings` uses `dir`, and `store` uses both `meetings` and
    // `clock`, so these must stay above the members that read them.
    ScopedTimeZone zone{"UTC"};
    TempDir dir;
    std::string meetings = [this] {
        MakeDirectories(dir.File("meetings"));
        return dir.File("meetings");
    }();
    FixedClock clock = MakeFixedClock();
    MeetingStore store{meetings, clock};
    std::string key;
    const CalendarPerson organizer{"Ann Lee", "ann@example.org"};
};

TEST_F(PublishTest, AnEventAndItsToDosAsTheFixturesShowThem)
{
    const std::vector<std::string> texts =
        CalendarPublisher::Texts(store, key, organizer, clock.Now());
    // Four texts: the event first, then one per to-do in list order.
    ASSERT_EQ(texts.size(), 4u);
    const std::string uid = key + "@quillory";
    const auto fixture = [&](const char* name) {
        std::string text = ReadText(FixturePath(std::string("sync/") + name));
        // Fixtures hold the literal KEY wherever the meeting key, which changes from run to run,
        // appears.
        for (size_t at; (at = text.find("KEY")) != std::string::npos;)
            text.replace(at, 3, key);
        return text;
    };
    EXPECT_EQ(texts[0], fixture("published-event.ics"));
    EXPECT_EQ(texts[1], fixture("published-todo-done-high.ics"));
    EXPECT_EQ(texts[2], fixture("published-todo-open-low.ics"));
    // Priority 5 has no word, so the to-do carries no PRIORITY property instead of a made-up one.
    EXPECT_EQ(texts[3].find("PRIORITY"), std::string::npos) << "a priority with no word";
    for (const std::string& t : texts)
        EXPECT_EQ(t.find("METHOD"), std::string::npos);

    // Without the user's address the event names no organizer rather than a false one.
    EXPECT_EQ(
        CalendarPublisher::Texts(store, key, {"Ann Lee", ""}, clock.Now())[0].find("ORGANIZER"),
        std::string::npos);
}

TEST_F(PublishTest, PublishingAgainReplacesAndOnlyOurOwnFilesAreRemoved)
{
    CalendarPublisher publisher = Publisher();
    // Publish returns true when it wrote something, and gives one event file plus one file per
    // to-do index.
    EXPECT_TRUE(publisher.Publish(store, key, organizer, clock.Now()));
    for (const std::string& name : {PublishedEventName(key), PublishedTodoName(key, 0),
                                    PublishedTodoName(key, 1), PublishedTodoName(key, 2)})
        EXPECT_TRUE(PathExists(Calendar(name))) << name;
    clock.Advance(3600);
    // Only the time stamp has changed, so nothing is rewritten and false is returned.
    EXPECT_FALSE(publisher.Publish(store, key, organizer, clock.Now()))
        << "an unchanged meeting is not written again for a new stamp";

    WriteItemFile<TodoFormat>(meetings, key, {{"Book room, West", 0, 0}});
    // With one to-do left, files for indexes 1 and 2 are removed, and the comma in the text is
    // escaped as "\," in SUMMARY.
    EXPECT_TRUE(publisher.Publish(store, key, organizer, clock.Now()));
    EXPECT_NE(ReadText(Calendar(PublishedTodoName(key, 0))).find("SUMMARY:Book room\\, West"),
              std::string::npos);
    EXPECT_FALSE(PathExists(Calendar(PublishedTodoName(key, 1))));
    EXPECT_FALSE(PathExists(Calendar(PublishedTodoName(key, 2))));

    // Someone else's event in the same folder, and a meeting that was never published.
    WriteBytes(Calendar("team-lunch.ics"), ToBytes("BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n"));
    Meeting other = SmallMeetingRecord();
    other.title = "Not published";
    const std::string otherKey = store.CreateMeeting(other);
    // A store that has not read the folder yet knows nothing of the meeting: that is no delete.
    MeetingStore loading{meetings, clock};
    // A store that has not loaded its folder lists no meetings, and that must not be read as every
    // meeting having been deleted.
    EXPECT_FALSE(Publisher().Refresh(loading, organizer, clock.Now(), false));
    EXPECT_TRUE(PathExists(Calendar(PublishedEventName(key))));
    ASSERT_TRUE(store.DeleteMeeting(key));
    // A publisher of a later run knows what was published from its record.
    CalendarPublisher later = Publisher();
    // The deleted meeting's files go, the never-published meeting is not added because the last
    // argument is false, and the foreign team-lunch file stays.
    EXPECT_TRUE(later.Refresh(store, organizer, clock.Now(), false));
    EXPECT_FALSE(PathExists(Calendar(PublishedEventName(key))));
    EXPECT_FALSE(PathExists(Calendar(PublishedTodoName(key, 0))));
    EXPECT_FALSE(PathExists(Calendar(PublishedEventName(otherKey))));
    EXPECT_TRUE(PathExists(Calendar("team-lunch.ics")));
    EXPECT_FALSE(Publisher().Refresh(store, organizer, clock.Now(), false));
    // Nothing is left to do without the flag; with it set, the meeting never published is
    // published too.
    EXPECT_TRUE(Publisher().Refresh(store, organizer, clock.Now(), true));
    EXPECT_TRUE(PathExists(Calendar(PublishedEventName(otherKey))));
}

TEST_F(PublishTest, ADoneStateComesBackUnlessTheToDoChangedHereToo)
{
    struct Case {
        const char* what;
        std::function<void(TodoList&)> changeHere; // after publishing
        int expectedDone;                          // of the second to-do afterwards
        size_t conflicts;
    };
    // A server-side completion is applied only when the to-do is unchanged here or already done
    // here; a local edit of its text or priority keeps it open and reports one conflict instead.
    const Case cases[] = {
        {"unchanged here", [](TodoList&) {}, 1, 0},
        {"text changed here", [](TodoList& t) { t[1].text = "Book the big room"; }, 0, 1},
        {"priority changed here", [](TodoList& t) { t[1].priority = PriorityHigh; }, 0, 1},
        {"done here as well", [](TodoList& t) { t[1].done = 1; }, 1, 0},
    };
    const TodoList original = Todos();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the original list and a fresh publisher, so no case depends on the
        // one before.
        WriteItemFile<TodoFormat>(meetings, key, original);
        CalendarPublisher publisher = Publisher();
        publisher.Publish(store, key, organizer, clock.Now());
        TodoList here = original;
        c.changeHere(here);
        WriteItemFile<TodoFormat>(meetings, key, here);
        CompleteOnServer(1);

        // A new publisher reads back what the server changed, finding the published files through
        // its record.
        const ReadBackResult back = Publisher().ReadBack(store);
        const TodoList after = Todos();
        EXPECT_EQ(after[1].done, c.expectedDone);
        EXPECT_EQ(after[1].text, here[1].text);
        EXPECT_EQ(after[0], here[0]);
        EXPECT_EQ(after[2], here[2]);
        ASSERT_EQ(back.conflicts.size(), c.conflicts);
        if (c.conflicts) {
            EXPECT_EQ(back.conflicts[0].task, TodoText::Parse(here[1].text).task);
        }
        // Taken back once: reopened here later, it stays open.
        if (c.expectedDone && !c.conflicts && here[1].done == 0) {
            EXPECT_EQ(back.markedDone, 1);
            TodoList reopened = after;
            reopened[1].done = 0;
            WriteItemFile<TodoFormat>(meetings, key, reopened);
            EXPECT_EQ(Publisher().ReadBack(store).markedDone, 0);
            EXPECT_EQ(Todos()[1].done, 0);
        }
    }
}

TEST_F(PublishTest, AFileThatCannotBeWrittenIsAFileError)
{
    FailingSink failing;
    CalendarPublisher publisher = Publisher(failing);
    // The sink refuses every write, and Publish turns that into a FileError.
    EXPECT_THROW(publisher.Publish(store, key, organizer, clock.Now()), FileError);
}

} // namespace
} // namespace qul::test
