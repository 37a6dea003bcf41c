// SPDX-License-Identifier: GPL-3.0-or-later
// After the meeting: the follow-up, the to-dos of every meeting and the mail to the attendees.
#include "app/Cli.h"
#include "core/export/MailMessage.h"
#include "core/store/FileError.h"
#include "core/store/FollowUp.h"
#include "core/store/MeetingFiles.h"
#include "core/store/MeetingStore.h"
#include "core/store/TodoRows.h"
#include "tests/support/TestSupport.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

using namespace qul;

namespace {

// Fixture giving each test a fresh temporary folder, a fixed clock and a store over that folder.
// The store is declared after dir and clock because members are built in declaration order, and
// its constructor reads dir.Path() and clock.
class CycleTest : public ::testing::Test {
protected:
    test::TempDir dir;
    FixedClock clock = test::MakeFixedClock();
    MeetingStore store{dir.Path(), clock};

    // Creates a meeting through the store, then writes its to-do, attendee and minutes files
    // straight into the folder under the returned key. The venue, chair, meeting id "M-1" and "Old
    // notes" let the follow-up tests show which fields are copied and which are replaced.
    std::string Add(const DateTime& when, const std::string& title, const TodoList& todos = {},
                    const AttendeeList& attendees = {})
    {
        Meeting m;
        m.dateTime = when;
        m.title = title;
        m.venue = "Room 4";
        m.presidedBy = "Ann Lee";
        m.notes = "Old notes";
        m.meetingId = "M-1";
        const std::string key = store.CreateMeeting(m);
        WriteItemFile<TodoFormat>(dir.Path(), key, todos);
        WriteItemFile<AttendeesFormat>(dir.Path(), key, attendees);
        WriteItemFile<MinutesFormat>(dir.Path(), key, {"Agreed"});
        return key;
    }

    // Runs the command line against the test folder and returns its exit status. Standard output
    // goes into out, and standard error is captured and dropped.
    int Cli(std::vector<std::string> args, std::string& out)
    {
        // The folder option is appended after the caller's arguments, so every command in these
        // tests also accepts a trailing --dir.
        args.insert(args.end(), {"--dir", dir.Path()});
        std::ostringstream o, e;
        const int status = RunCli(args, o, e, clock);
        out = o.str();
        return status;
    }
};

// The third field is the done value, and any nonzero value counts as done: entries 0 (1) and 3 (7)
// are closed, and only 1, 2 and 4 are carried forward. The comma and quotes exercise escaping, and
// the last entry uses the raw number 5 as its priority.
const TodoList kFiveTodos = {{"Send minutes", PriorityHigh, 1},
                             {"Book room", PriorityLow, 0},
                             {"Call, \"the\" vendor", PriorityHigh, 0},
                             {"Archive", PriorityNormal, 7},
                             {"Odd priority", 5, 0}};

TEST_F(CycleTest, FollowUpCarriesTheOpenTodosAndLeavesTheOriginalAlone)
{
    // The brackets in the title check that the key in the follow-up's notes is not confused with
    // brackets in the title.
    const std::string key = Add(DateTime::FromParts(2006, 4, 3, 9, 45, 30), "Budget [Q2]",
                                kFiveTodos, {"Ann Lee", "Bo <bo@example.org>"});
    // Snapshot of every file of the original, compared after the follow-up to prove it was left
    // untouched.
    const MeetingFileSet before = store.ReadFiles(key);
    const std::string next = CreateFollowUp(store, key);

    EXPECT_EQ(store.ReadFiles(key), before);
    const Meeting m = store.GetMeeting(next);
    EXPECT_EQ(m.title, "Follow-up: Budget [Q2]");
    // The follow-up lands exactly seven days later at the same time, seconds included: 2006-04-03
    // 09:45:30 becomes 2006-04-10 09:45:30.
    EXPECT_EQ(m.dateTime, DateTime::FromParts(2006, 4, 10, 9, 45, 30));
    EXPECT_EQ(m.venue, "Room 4");
    EXPECT_EQ(m.presidedBy, "Ann Lee");
    // The meeting id "M-1" is not carried over, and "Old notes" is replaced by a single
    // back-reference line.
    EXPECT_EQ(m.meetingId, "");
    // The date in the back-reference has minute precision (09:45, seconds dropped), and the
    // original's key is in the final brackets, where FollowedKey reads it.
    EXPECT_EQ(m.notes, "Follows: Budget [Q2] (2006-04-03 09:45) [" + key + "]");
    // Only the open to-dos are copied, in their original order and with priority and text
    // unchanged.
    const TodoList carried = {{"Book room", PriorityLow, 0},
                              {"Call, \"the\" vendor", PriorityHigh, 0},
                              {"Odd priority", 5, 0}};
    EXPECT_EQ(ReadTodos(dir.Path(), next), carried);
    EXPECT_EQ(ReadAttendees(dir.Path(), next), (AttendeeList{"Ann Lee", "Bo <bo@example.org>"}));
    const AgendaList agenda = ReadAgenda(dir.Path(), next);
    ASSERT_EQ(agenda.size(), 1u);
    EXPECT_EQ(agenda[0].text, "Review of open to-dos");
    EXPECT_TRUE(ReadMinutes(dir.Path(), next).empty());

    // Each finds the other again, and a second store reading the folder does too.
    EXPECT_EQ(FollowedKey(m.notes), key);
    // A separate store that only loads the folder finds the same link, so the link is rebuilt from
    // the files rather than kept in the first store's memory.
    MeetingStore again(dir.Path(), clock);
    again.LoadAll();
    EXPECT_EQ(FollowUpsOf(again, key), std::vector<std::string>{next});
    EXPECT_TRUE(FollowUpsOf(again, next).empty());
}

TEST_F(CycleTest, FollowUpReviewPointNamesWhoOwnsWhat)
{
    // Owner and due date sit in a trailing bracket of the text. One item has no owner, one is
    // done, and "Call [x]" carries a bracket of its own that is not an owner tag.
    const TodoList todos = {{"Send minutes [owner: Ana Díaz; due: 2006-04-05]", PriorityHigh, 0},
                            {"Unowned", PriorityNormal, 0},
                            {"Closed [owner: Bo]", PriorityNormal, 1},
                            {"Book room [owner: 王小明]", PriorityLow, 0},
                            {"Call [x] [owner: Ana Díaz]", PriorityLow, 0}};
    const std::string key = Add(DateTime::FromParts(2006, 4, 3, 9, 45), "Budget", todos, {});
    const std::string next = CreateFollowUp(store, key);
    // The done item is dropped; the other four are copied with their full text, tag included.
    const TodoList carried = {todos[0], todos[1], todos[3], todos[4]};
    EXPECT_EQ(ReadTodos(dir.Path(), next), carried);
    const AgendaList agenda = ReadAgenda(dir.Path(), next);
    ASSERT_EQ(agenda.size(), 1u);
    // The review point lists one line per owner, separated by CRLF, with that owner's tasks in
    // item order joined by "; " and the owner tag stripped. The unowned item and the done item are
    // left out.
    EXPECT_EQ(agenda[0].text, "Review of open to-dos\r\nAna Díaz: Send minutes; Call [x]\r\n"
                              "王小明: Book room");
}

// With nothing left open there is nothing to review: the follow-up's agenda stays empty.
TEST_F(CycleTest, AFollowUpWithNoOpenTodosHasNoReviewPoint)
{
    const TodoList allDone = {{"Send minutes", PriorityHigh, 1}};
    // Runs once with an empty list and once with only done items; the streamed size tells which
    // case failed.
    for (const TodoList& todos : {TodoList{}, allDone}) {
        const std::string key = Add(DateTime::FromParts(2006, 4, 3, 9, 45), "Budget", todos, {});
        const std::string next = CreateFollowUp(store, key);
        EXPECT_TRUE(ReadAgenda(dir.Path(), next).empty()) << todos.size();
        EXPECT_TRUE(ReadTodos(dir.Path(), next).empty());
    }
}

// A key is found only on a line that begins with "Follows:" and ends in a non-empty bracket. That
// line may sit between CRLF-separated lines, and an earlier bracket in the title ([b]) is not
// taken for the key.
TEST_F(CycleTest, FollowedKeyIsReadFromItsOwnLineOnly)
{
    const struct {
        std::string notes;
        std::optional<std::string> key;
    } cases[] = {
        {"Follows: A (2006-04-03 09:45) [K1]", "K1"},
        {"Agenda first\r\nFollows: A [b] (2006-04-03 09:45) [K2]\r\nmore", "K2"},
        {"Follows: no key here", std::nullopt},
        {"He said Follows: X [K3]", std::nullopt},
        {"Follows: empty []", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FollowedKey(c.notes), c.key) << c.notes;
}

// Writes as the program does, but refuses every to-do file.
class NoTodoFileSink : public AtomicFileSink {
public:
    void WriteFile(const std::string& path, std::span<const std::byte> data) override
    {
        if (path.find("/todo") != std::string::npos)
            throw FileError(path, "refused");
        AtomicFileSink::WriteFile(path, data);
    }
};

// A follow-up whose to-do file cannot be written must leave neither files nor an in-memory meeting
// behind.
TEST_F(CycleTest, FollowUpThatCannotBeWrittenLeavesNothing)
{
    const std::string key = Add(DateTime::FromParts(2006, 4, 3, 9, 0), "T", kFiveTodos);
    NoTodoFileSink sink;
    // The store is given the refusing sink, and LoadAll lets it see the meeting Add created.
    MeetingStore refusing(dir.Path(), clock, sink);
    refusing.LoadAll();
    const auto count = [this] {
        // Counts only the entries directly in the folder; subfolders are not walked.
        return std::distance(std::filesystem::directory_iterator(dir.Path()), {});
    };
    const auto files = count();
    EXPECT_THROW(CreateFollowUp(refusing, key), FileError);
    EXPECT_EQ(count(), files);
    // Only the original meeting remains known to the store.
    EXPECT_EQ(refusing.Size(), 1u);
}

TEST_F(CycleTest, TodoRowsAcrossMeetingsWithFilters)
{
    // Meetings are added out of date order, and "None" has no to-dos, so it contributes no rows.
    const std::string late = Add(DateTime::FromParts(2006, 5, 1, 8, 0), "Late", {{"L", 0, 0}});
    const std::string early = Add(DateTime::FromParts(2006, 4, 3, 23, 59), "Early", kFiveTodos);
    Add(DateTime::FromParts(2006, 4, 20), "None");
    const auto texts = [](const std::vector<MeetingTodo>& rows) {
        std::vector<std::string> out;
        for (const MeetingTodo& r : rows)
            out.push_back(r.key.substr(12) + ":" + std::to_string(r.index) + ":" + r.item.text);
        return out;
    };
    const std::string e = early.substr(12), l = late.substr(12);
    const struct {
        TodoQuery query;
        std::vector<std::string> rows;
    } cases[] = {
        {{},
         {e + ":0:Send minutes", e + ":1:Book room", e + ":2:Call, \"the\" vendor",
          e + ":3:Archive", e + ":4:Odd priority", l + ":0:L"}},
        {{true, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
         {e + ":1:Book room", e + ":2:Call, \"the\" vendor", e + ":4:Odd priority", l + ":0:L"}},
        // Whole days: the meeting at 23:59 on the last day is in.
        {{false, DateTime::FromParts(2006, 4, 1), DateTime::FromParts(2006, 4, 3), std::nullopt,
          std::nullopt},
         {e + ":0:Send minutes", e + ":1:Book room", e + ":2:Call, \"the\" vendor",
          e + ":3:Archive", e + ":4:Odd priority"}},
        {{true, DateTime::FromParts(2006, 4, 4), std::nullopt, std::nullopt, std::nullopt},
         {l + ":0:L"}},
    };
    store.LoadAll();
    for (const auto& c : cases)
        EXPECT_EQ(texts(CollectTodos(store, c.query)), c.rows);
    // With the default query, row 1 is Early's second item, and each row carries its meeting's
    // title and date.
    const MeetingTodo row = CollectTodos(store)[1];
    EXPECT_EQ(row.title, "Early");
    EXPECT_EQ(row.dateTime, DateTime::FromParts(2006, 4, 3, 23, 59));
}

TEST_F(CycleTest, TodoRowsByOwnerAndOverdue)
{
    // The item indexes 0 to 5 are what the filters below return. The owners differ in spelling:
    // "Ana" is not "Ana Díaz".
    Add(DateTime::FromParts(2006, 4, 3), "T",
        {{"Plain", 0, 0},
         {"Late [owner: Ana Díaz; due: 2006-04-09]", 0, 0},
         {"Late but done [owner: Ana Díaz; due: 2006-04-01]", 0, 1},
         {"Due today [owner: Ana; due: 2006-04-10]", 0, 0},
         {"Other [owner: Bob; due: 2006-01-01]", 0, 0},
         {"Written out [owner: Ana Díaz]", 0, 0}});
    const auto indexes = [&](const TodoQuery& q) {
        std::vector<int> out;
        for (const MeetingTodo& r : CollectTodos(store, q))
            out.push_back(r.index);
        return out;
    };
    // Overdue is judged against 2006-04-10 12:00. Index 1 (due 04-09) and index 4 (due 01-01)
    // qualify. Index 3, due that same day, does not. Index 2 is excluded because it is done, even
    // though the open filter is off.
    const DateTime today = DateTime::FromParts(2006, 4, 10, 12, 0);
    store.LoadAll();
    // The owner match is exact: "Ana" at index 3 is not included, but done index 2 is, since the
    // open filter is off.
    EXPECT_EQ(indexes({false, std::nullopt, std::nullopt, "Ana Díaz", std::nullopt}),
              (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(indexes({true, std::nullopt, std::nullopt, "Ana Díaz", std::nullopt}),
              (std::vector<int>{1, 5}));
    EXPECT_EQ(indexes({false, std::nullopt, std::nullopt, std::nullopt, today}),
              (std::vector<int>{1, 4}));
    EXPECT_EQ(indexes({false, std::nullopt, std::nullopt, "Ana Díaz", today}),
              (std::vector<int>{1}));
    // The owner comparison is case-sensitive, so the lowercase name matches nothing.
    EXPECT_EQ(indexes({false, std::nullopt, std::nullopt, "ana díaz", std::nullopt}),
              std::vector<int>{});
}

// Enough meetings for the files to be read by several threads: the rows come back whole and
// in the order of the meetings all the same.
TEST_F(CycleTest, TodoRowsOfManyMeetingsKeepTheirOrder)
{
    // Written plainly: the program's own writer syncs every file, which takes long here.
    const auto write = [](const std::string& path, const Bytes& bytes) {
        // Writes the bytes without the program's own writer.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    };
    std::vector<std::string> expected;
    // With 1500 meetings, keys rise by one second each while dates fall by a minute each, so the
    // last meeting written is the earliest by date. Each meeting gets i % 4 to-dos, between 0 and
    // 3, and meetings with none get no to-do file.
    for (int i = 0; i < 1500; ++i) {
        Meeting m;
        m.key = FormatKey(DateTime::FromParts(2010, 1, 1).AddSeconds(i).Civil());
        // Dates run against the keys, so that file order is not date order.
        m.dateTime = DateTime::FromParts(2020, 1, 1).AddSeconds(-60 * i);
        m.title = "M" + std::to_string(i);
        write(FilePath(dir.Path(), kMeetingFile, m.key), EncodeMeeting(m));
        TodoList todos;
        for (int t = 0; t < i % 4; ++t)
            todos.push_back({m.title + "." + std::to_string(t), PriorityNormal, 0});
        if (!todos.empty())
            write(FilePath(dir.Path(), kTodoFile, m.key), EncodeItems<TodoFormat>(todos));
        std::vector<std::string> texts;
        for (const TodoItem& t : todos)
            texts.push_back(t.text);
        // Prepending each meeting's texts as a block puts the meetings in ascending date order
        // while keeping each meeting's own item order.
        expected.insert(expected.begin(), texts.begin(), texts.end());
    }
    store.LoadAll();
    std::vector<std::string> texts;
    for (const MeetingTodo& r : CollectTodos(store))
        texts.push_back(r.item.text);
    EXPECT_EQ(texts, expected);
}

TEST_F(CycleTest, ReplaceTodoOnlyWhileTheItemIsStillThere)
{
    const std::string key = Add(DateTime::FromParts(2006, 4, 3), "T", kFiveTodos);
    const TodoItem ticked{"Book room", PriorityLow, 1};
    // ReplaceTodo takes an index, the item expected there and its replacement, and succeeds only
    // when the stored item still equals the expected one.
    EXPECT_TRUE(ReplaceTodo(store, key, 1, kFiveTodos[1], ticked));
    TodoList expected = kFiveTodos;
    expected[1] = ticked;
    EXPECT_EQ(ReadTodos(dir.Path(), key), expected);
    // Stale rows: another program changed the item, or the list got shorter.
    EXPECT_FALSE(ReplaceTodo(store, key, 1, kFiveTodos[1], {"x", 0, 0}));
    EXPECT_FALSE(ReplaceTodo(store, key, 9, kFiveTodos[1], {"x", 0, 0}));
    EXPECT_FALSE(ReplaceTodo(store, key, -1, kFiveTodos[1], {"x", 0, 0}));
    EXPECT_EQ(ReadTodos(dir.Path(), key), expected);
}

TEST_F(CycleTest, CliFollowUpAndTodos)
{
    // A tab in the title checks that tab-separated output writes it as a backslash followed by t.
    const std::string key = Add(DateTime::FromParts(2006, 4, 3, 9, 45), "Tab\there", kFiveTodos);
    std::string out;
    // A date without a time keeps the original's 09:45. Standard output is the new key followed by
    // a newline, which the next line strips.
    ASSERT_EQ(Cli({"follow-up", key, "--date", "2006-04-12"}, out), 0);
    const std::string next = out.substr(0, out.size() - 1);
    store.LoadAll();
    EXPECT_EQ(store.GetMeeting(next).dateTime, DateTime::FromParts(2006, 4, 12, 9, 45));
    // This second follow-up, on 04-20, falls outside the --to day below and so does not appear in
    // the listing.
    ASSERT_EQ(Cli({"follow-up", key, "--date", "2006-04-20T14:00:00"}, out), 0);

    // --to covers the whole of 04-12, so the first follow-up's open items are listed after the
    // original's. Done items are left out by --open.
    ASSERT_EQ(Cli({"todos", "--open", "--to", "2006-04-12"}, out), 0);
    // Owner and due date are the two last fields, empty for these to-dos.
    EXPECT_EQ(out, "2006-04-03T09:45:00\t" + key + "\t0\t0\tTab\\there\tBook room\t\t\n" +
                       "2006-04-03T09:45:00\t" + key +
                       "\t0\t2\tTab\\there\tCall, \"the\" vendor\t\t\n" + "2006-04-03T09:45:00\t" +
                       key + "\t0\t5\tTab\\there\tOdd priority\t\t\n" + "2006-04-12T09:45:00\t" +
                       next + "\t0\t0\tFollow-up: Tab\\there\tBook room\t\t\n" +
                       "2006-04-12T09:45:00\t" + next +
                       "\t0\t2\tFollow-up: Tab\\there\tCall, \"the\" vendor\t\t\n" +
                       "2006-04-12T09:45:00\t" + next +
                       "\t0\t5\tFollow-up: Tab\\there\tOdd priority\t\t\n");
    // The same day as both bounds yields the original's five to-dos. In j[3], "Archive" keeps its
    // done value 7, its title keeps the real tab, and with no tag the task equals the text, the
    // owner is empty and the due date is null.
    ASSERT_EQ(Cli({"todos", "--json", "--from", "2006-04-03", "--to", "2006-04-03"}, out), 0);
    const auto j = nlohmann::json::parse(out);
    ASSERT_EQ(j.size(), 5u);
    EXPECT_EQ(j[3], (nlohmann::json{{"key", key},
                                    {"dateTime", "2006-04-03T09:45:00"},
                                    {"title", "Tab\there"},
                                    {"index", 3},
                                    {"text", "Archive"},
                                    {"task", "Archive"},
                                    {"owner", ""},
                                    {"due", nullptr},
                                    {"priority", 1},
                                    {"done", 7}}));

    // Each case is a usage error: a missing key, an option that belongs to another command, or a
    // stray argument. An unknown key is a data error instead.
    for (const std::vector<std::string>& wrong : {std::vector<std::string>{"follow-up"},
                                                  {"follow-up", key, "--open"},
                                                  {"todos", "extra"},
                                                  {"todos", "--date", "2006-04-03"},
                                                  {"list", "--open"}})
        EXPECT_EQ(Cli(wrong, out), CliUsageError) << wrong[0];
    EXPECT_EQ(Cli({"follow-up", "nope"}, out), CliDataError);
}

TEST(MailTest, AttendeeAddresses)
{
    // An address is taken from angle brackets or from the bare entry; surrounding spaces and a
    // "mailto:" prefix in any case are removed, and non-ASCII local and domain parts are kept.
    // Entries without an @, with empty or unclosed brackets, spaces, a second @, an empty side, a
    // leading option form, or ?, & or % yield no address.
    const struct {
        std::string entry;
        std::optional<std::string> address;
    } cases[] = {
        {"Ann Lee <ann@example.org>", "ann@example.org"},
        {"  \"Lee, Ann\" < ann@example.org >  ", "ann@example.org"},
        {"bo@example.org", "bo@example.org"},
        {"mailto:bo@example.org", "bo@example.org"},
        {"Jürgen Groß <MAILTO:j@bücher.example>", "j@bücher.example"},
        {"李雷 <li@例子.中国>", "li@例子.中国"},
        {"Ann Lee", std::nullopt},
        {"", std::nullopt},
        {"Ann <>", std::nullopt},
        {"<ann@example.org", std::nullopt},
        {"two words@example.org", std::nullopt},
        {"--attach=/etc/passwd@x", std::nullopt},
        {"a@b?attach=/etc/passwd", std::nullopt},
        {"a@b&cc=c@d", std::nullopt},
        {"a%40b@c", std::nullopt},
        {"a@b@c", std::nullopt},
        {"@example.org", std::nullopt},
        {"ann@", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AttendeeAddress(c.entry), c.address) << c.entry;
}

TEST(MailTest, RecipientsAndComposerArguments)
{
    // Entries with the same address are kept once, blank entries are dropped, and entries without
    // an address are kept verbatim in withoutAddress.
    const MailRecipients r = SortRecipients(
        {"Ann <ann@example.org>", "Müller, \"Hans\"", "  ", "ann@example.org", "bo@example.org"});
    EXPECT_EQ(r.addresses, (std::vector<std::string>{"ann@example.org", "bo@example.org"}));
    EXPECT_EQ(r.withoutAddress, std::vector<std::string>{"Müller, \"Hans\""});

    // The draft fields are subject, body, attachment and recipients. Each value becomes its own
    // argument, so quotes, commas, spaces and newlines pass unchanged, and the addresses come
    // last.
    const MailDraft d{"Minutes: \"A, B\"", "Line 1\nLine 2", "/tmp/x y.pdf", r.addresses};
    EXPECT_EQ(MailComposerArguments(d),
              (std::vector<std::string>{"--utf8", "--subject", "Minutes: \"A, B\"", "--body",
                                        "Line 1\nLine 2", "--attach", "/tmp/x y.pdf",
                                        "ann@example.org", "bo@example.org"}));
}

} // namespace
