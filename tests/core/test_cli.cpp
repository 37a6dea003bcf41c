// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Cli.h"
#include "app/CliFields.h"
#include "core/store/FileIo.h"
#include "core/store/MeetingFiles.h"
#include "core/store/MeetingIndex.h"
#include "core/store/SqliteDatabase.h"
#include "tests/core/SmallMeeting.h"
#include "tests/support/TestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

using namespace qul;

namespace {

// Each test gets its own meeting folder, cache folder and fixed clock; Run feeds the command-line
// entry point and captures both output streams.
class CliTest : public ::testing::Test {
protected:
    // XDG_CACHE_HOME points at the test's cache folder, so any index is built there. The third
    // argument, 1, overwrites a value set by an earlier test.
    CliTest() { ::setenv("XDG_CACHE_HOME", cache.Path().c_str(), 1); }
    test::TempDir dir;
    test::TempDir cache; // where the index of the folder goes
    // A fixed clock makes the generated keys predictable. For example, the first add gives
    // 2006031514302500 and the next gives 2006031514302501.
    FixedClock clock = test::MakeFixedClock();
    std::string out, err;

    // "--dir" and the folder are appended after the given words, so they follow the command and
    // its own arguments. Pass false when the test supplies its own folder or wants none.
    int Run(std::vector<std::string> args, bool withDir = true)
    {
        if (withDir) {
            args.push_back("--dir");
            args.push_back(dir.Path());
        }
        std::ostringstream o, e;
        // out and err hold only the text of this run and replace whatever the previous run left.
        const int status = RunCli(args, o, e, clock);
        out = o.str();
        err = e.str();
        return status;
    }
};

// The index only saves reading: with it, without it, and when it cannot be kept, every command
// answers the same; only the last says once that it reads the folder.
TEST_F(CliTest, AnswersAlikeWithTheIndexWithoutItAndWhenItCannotBeKept)
{
    // Both adds pass --no-index, so no index exists until the loop below; the next check proves
    // it.
    ASSERT_EQ(
        Run({"add", "--title", "Board budget", "--date", "2006-04-03T09:45:00", "--no-index"}), 0);
    // The new key is the first line that add prints.
    const std::string key = out.substr(0, out.find('\n'));
    ASSERT_EQ(Run({"add", "--title", "Staff", "--date", "2006-04-03T11:00:00", "--no-index"}), 0);
    EXPECT_FALSE(std::filesystem::exists(cache.Path() + "/quillory"));
    // The minutes file is written directly, bypassing the command line, so the index must pick up
    // a file it never wrote.
    WriteItemFile<MinutesFormat>(dir.Path(), key, {"the BUDGET was agreed"});
    // "bu" checks that part-word matches come out alike. "agreed" is found only in the minutes, so
    // it checks the item files too.
    const std::vector<std::vector<std::string>> commands = {
        {"day", "2006-04-03"}, {"month", "2006-04-01"}, {"list"},
        {"search", "budget"},  {"search", "bu"},        {"search", "agreed"},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.back());
        // The same command with --no-index reads the folder and gives the reference answer.
        auto scan = command;
        scan.push_back("--no-index");
        ASSERT_EQ(Run(scan), 0);
        const std::string expected = out;
        // Without the flag, the run builds or uses the index; its rows must match the scan and
        // stderr must stay empty.
        ASSERT_EQ(Run(command), 0);
        EXPECT_EQ(out, expected);
        EXPECT_EQ(err, "");
    }
    EXPECT_TRUE(std::filesystem::exists(cache.Path() + "/quillory"));
    std::filesystem::remove_all(cache.Path() + "/quillory");
    // A plain file stands where the index folder goes, so no index can be kept. The search must
    // still succeed and say once that it reads the folder.
    test::WriteBytes(cache.Path() + "/quillory", test::ToBytes("not a folder"));
    ASSERT_EQ(Run({"search", "budget"}), 0);
    // Two occurrences: "budget" in the title and "BUDGET" in the minutes, so the search ignores
    // case.
    EXPECT_NE(out.find("Board budget (2 Occurrences)"), std::string::npos) << out;
    EXPECT_NE(err.find("reading the folder instead"), std::string::npos);
}

// A file written over in place with its size and modification time put back (a restore, or
// `cp` and `touch -r`) is read again, however long after the index last read it.
TEST_F(CliTest, ARewriteThatKeepsSizeAndModificationTimeIsSeen)
{
    ASSERT_EQ(Run({"add", "--title", "Board budget", "--date", "2006-04-03T09:45:00"}), 0);
    const std::string key = out.substr(0, out.find('\n'));
    WriteItemFile<MinutesFormat>(dir.Path(), key, {"the budget was agreed"});
    // This search, run without --no-index, stores the current minutes in the index.
    ASSERT_EQ(Run({"search", "budget"}), 0);
    {
        // As if every file had been read long after its last change.
        SqliteDatabase index(IndexPathFor(dir.Path()));
        // Clearing the flags claims that each stored size and time can be trusted. The enclosing
        // block closes the database before the command line opens it again.
        index.Exec("UPDATE meetings SET racy = 0; UPDATE items SET racy = 0");
    }
    const std::string meetingPath = FilePath(dir.Path(), kMeetingFile, key);
    // The rewrite keeps the file size: "Board budget" and "Final review" both have 12 characters,
    // and moving the date from the 3rd to the 5th keeps its width.
    Meeting m = *ReadMeetingFile(meetingPath);
    m.title = "Final review";
    m.dateTime = DateTime::FromParts(2006, 4, 5, 9, 45);
    const Bytes rewritten = EncodeMeeting(m);
    ASSERT_EQ(rewritten.size(), std::filesystem::file_size(meetingPath));
    test::WriteInPlaceKeepingTimes(meetingPath, rewritten);
    const std::string minutesPath = FilePath(dir.Path(), kMinutesFile, key);
    // "budget" and "salary" both have six letters, so the new minutes file has the old file's
    // size.
    const Bytes minutes = EncodeItems<MinutesFormat>({"the salary was agreed"});
    ASSERT_EQ(minutes.size(), std::filesystem::file_size(minutesPath));
    // With size and times put back, only the content shows the change.
    test::WriteInPlaceKeepingTimes(minutesPath, minutes);

    struct Case {
        std::vector<std::string> command;
        std::string holds; // empty: nothing at all
    };
    // The moved date empties the old day, and the replaced minutes make "budget" find nothing
    // while "salary" finds one occurrence.
    const Case cases[] = {
        {{"list"}, "\t2006-04-05T09:45:00\tFinal review\n"},
        {{"show", key}, "Final review"},
        {{"day", "2006-04-03"}, ""},
        {{"day", "2006-04-05"}, "\tFinal review\n"},
        {{"search", "review"}, "Final review"},
        {{"search", "salary"}, "Final review (1 Occurrence)\n1 Occurrence found in the Minutes"},
        {{"search", "budget"}, "No Result Found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command[0] + " " + c.command.back());
        // Each case runs indexed first, then scanned, and the two outputs must be identical.
        ASSERT_EQ(Run(c.command), 0) << err;
        const std::string indexed = out;
        EXPECT_EQ(err, "");
        auto scan = c.command;
        scan.push_back("--no-index");
        ASSERT_EQ(Run(scan), 0) << err;
        EXPECT_EQ(indexed, out);
        if (c.holds.empty())
            EXPECT_EQ(indexed, "");
        else
            EXPECT_NE(indexed.find(c.holds), std::string::npos) << indexed;
    }
}

TEST_F(CliTest, AddListShowDelete)
{
    // The title and venue carry leading and trailing blanks, to check which of them are trimmed.
    ASSERT_EQ(
        Run({"add", "--title", "  Board  ", "--date", "2006-04-03T09:45:00", "--venue", " Hall "}),
        0);
    // The key is the output without its newline.
    const std::string key = out.substr(0, out.size() - 1);
    EXPECT_EQ(key, "2006031514302500");
    // A title of blanks only becomes "No Subject", and a date without a time means midnight, as
    // the list below shows.
    ASSERT_EQ(Run({"add", "--title", "   ", "--date", "2006-04-01"}), 0);
    ASSERT_EQ(Run({"list"}), 0);
    // The list is in date order: the 1 April meeting comes first although it was added second.
    EXPECT_EQ(out, "2006031514302501\t2006-04-01T00:00:00\tNo Subject\n"
                   "2006031514302500\t2006-04-03T09:45:00\tBoard\n");

    WriteItemFile<AgendaFormat>(dir.Path(), key, {{DateTime::FromParts(2006, 4, 3, 9, 50), "Go"}});
    WriteItemFile<TodoFormat>(dir.Path(), key, {{"Call", 2, 1}});
    ASSERT_EQ(Run({"show", key, "--json"}), 0);
    const auto j = nlohmann::json::parse(out);
    EXPECT_EQ(j["title"], "Board");
    // The venue keeps its blanks, while the title was trimmed to "Board".
    EXPECT_EQ(j["venue"], " Hall ");
    EXPECT_EQ(j["dateTime"], "2006-04-03T09:45:00");
    // An agenda point is shown by its time of day only.
    EXPECT_EQ(j["agenda"][0]["time"], "09:50:00");
    EXPECT_EQ(j["todos"][0]["priority"], 2);
    EXPECT_EQ(j["todos"][0]["done"], 1);
    // No minutes file was written, so the minutes array is empty.
    EXPECT_TRUE(j["minutes"].empty());

    ASSERT_EQ(Run({"list", "--json"}), 0);
    EXPECT_EQ(nlohmann::json::parse(out).size(), 2u);

    ASSERT_EQ(Run({"delete", key}), 0);
    // The meeting file is "meeting", then the key, then ".mtg"; its item files are removed with
    // it.
    EXPECT_FALSE(std::filesystem::exists(dir.File("meeting" + key + ".mtg")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("agenda" + key + ".agd")));
}

// Keys read from files may hold blanks and line breaks: list prints them escaped on one line,
// and show and delete take the key as printed or as held.
TEST_F(CliTest, KeysWithBlanksAndLineBreaks)
{
    struct Case {
        std::string key;
        std::string listed;
        std::string typed;
    };
    // The list escapes CR, LF, tab and other control bytes (a byte 0x01 shows as "\x01") but
    // prints a trailing blank as is. The typed column shows that both the escaped and the raw form
    // are accepted.
    const std::vector<Case> cases = {
        {"K\r\n2", "K\\r\\n2", "K\\r\\n2"},
        {"L1 ", "L1 ", "L1 "},
        {"T\t3\x01", "T\\t3\\x01", "T\t3\x01"},
    };
    std::string expected;
    for (const Case& c : cases) {
        Meeting m;
        m.key = c.key;
        m.title = "Title of " + c.key;
        m.dateTime = DateTime::FromParts(2006, 4, 1);
        // The meeting file is written directly, so keys that add would never make can be tested.
        test::WriteBytes(FilePath(dir.Path(), kMeetingFile, c.key), EncodeMeeting(m));
        WriteItemFile<AgendaFormat>(dir.Path(), c.key, {{m.dateTime, "point " + c.key}});
        // The title holds the key, so it is escaped in the list line just like the key.
        expected += c.listed + "\t2006-04-01T00:00:00\tTitle of " + c.listed + "\n";
    }
    ASSERT_EQ(Run({"list"}), 0);
    EXPECT_EQ(out, expected);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.listed);
        ASSERT_EQ(Run({"show", c.typed, "--json"}), 0) << err;
        const auto j = nlohmann::json::parse(out);
        // show gives the key as the record holds it, unescaped, whichever form was typed.
        EXPECT_EQ(j["key"], c.key);
        EXPECT_EQ(j["agenda"][0]["text"], "point " + c.key);
        ASSERT_EQ(Run({"delete", c.typed}), 0) << err;
        EXPECT_FALSE(PathExists(FilePath(dir.Path(), kMeetingFile, c.key)));
        EXPECT_FALSE(PathExists(FilePath(dir.Path(), kAgendaFile, c.key)));
    }
    // An empty folder proves each delete removed the meeting file and its agenda file.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

// Every key a file name can hold is listed, and the form `list` prints is taken back by every
// command that acts on a meeting.
TEST_F(CliTest, EveryListedKeyIsTakenBackByEveryCommand)
{
    struct Form {
        const char* what;
        std::string key;      // as the record holds it, once read
        std::string fileName; // the part of the file names that stands for it
    };
    // The key column is the record's key once read; the file-name column is what the files are
    // named with.
    const std::vector<Form> forms = {
        {"plain", "2006031514302500", "2006031514302500"},
        {"blanks", " K 2 ", " K 2 "},
        {"backslash", "K\\3", "K\\3"},
        // written in the 8-bit form, its names copied with their bytes kept: not UTF-8
        {"non-UTF-8 byte",
         "K\xc3\xa9"
         "4",
         "K\xe9"
         "4"},
        {"Greek and Chinese",
         "\xce\xa3\xe6\x9c\x83"
         "5",
         "\xce\xa3\xe6\x9c\x83"
         "5"},
        {"leading dashes", "--6", "--6"},
    };
    for (const Form& f : forms) {
        Meeting m;
        m.key = f.key;
        m.title = std::string("Title of ") + f.what;
        m.dateTime = DateTime::FromParts(2006, 4, 1);
        test::WriteBytes(FilePath(dir.Path(), kMeetingFile, f.fileName), EncodeMeeting(m));
        // The item file is written from the record's key, yet the next line finds it under the
        // file-name form. So the key maps back to the bytes the meeting file's name uses.
        WriteItemFile<AgendaFormat>(dir.Path(), f.key, {{m.dateTime, "point"}});
        ASSERT_TRUE(PathExists(FilePath(dir.Path(), kAgendaFile, f.fileName))) << f.what;
    }
    ASSERT_EQ(Run({"list"}), 0) << err;
    std::vector<std::string> printed;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        printed.push_back(line.substr(0, line.find('\t')));
    ASSERT_EQ(printed.size(), forms.size()) << out;

    for (const Form& f : forms) {
        SCOPED_TRACE(f.what);
        // Picks the printed key that unescapes to this record's key, so each command below is
        // given exactly what list showed.
        const std::string key = *std::find_if(printed.begin(), printed.end(), [&](auto& p) {
            return cli::UnescapeField(p) == f.key;
        });
        // Options first: after "--" every word is an argument.
        const auto run = [&](std::vector<std::string> head, std::vector<std::string> tail = {}) {
            std::vector<std::string> args = {"--dir", dir.Path()};
            args.insert(args.end(), head.begin(), head.end());
            // After "--", a key such as "--6" is taken as an argument, not as an option.
            args.push_back("--");
            args.push_back(key);
            args.insert(args.end(), tail.begin(), tail.end());
            return Run(args, false);
        };
        ASSERT_EQ(run({"show", "--json"}), 0) << err;
        EXPECT_EQ(nlohmann::json::parse(out)["agenda"][0]["text"], "point");
        const std::string page = cache.Path() + "/page.html";
        ASSERT_EQ(run({"export", "html"}, {page}), 0) << err;
        EXPECT_TRUE(std::filesystem::remove(page));
        // follow-up makes a new meeting and prints its key first. That meeting is deleted at the
        // end of the loop so that the folder can end empty.
        ASSERT_EQ(run({"follow-up"}), 0) << err;
        const std::string next = out.substr(0, out.find('\n'));
        ASSERT_EQ(run({"delete"}), 0) << err;
        // No file of any kind is left under the key's file-name form.
        for (const FileKind& kind : kAllFileKinds)
            EXPECT_FALSE(PathExists(FilePath(dir.Path(), kind, f.fileName)));
        ASSERT_EQ(Run({"delete", next}), 0) << err;
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

// A record whose file is named after another key cannot be deleted by its key: the command
// says so and fails rather than report a delete that did not happen.
TEST_F(CliTest, ADeleteThatFindsNoFileSaysSoAndFails)
{
    Meeting m;
    m.key = "held";
    m.title = "Misnamed";
    m.dateTime = DateTime::FromParts(2006, 4, 1);
    const std::string path = FilePath(dir.Path(), kMeetingFile, "named");
    test::WriteBytes(path, EncodeMeeting(m));
    ASSERT_EQ(Run({"list"}), 0);
    ASSERT_EQ(out, "held\t2006-04-01T00:00:00\tMisnamed\n");
    // Exit status 2 with nothing on stdout, and the misnamed file still exists.
    EXPECT_EQ(Run({"delete", "held"}), 2);
    EXPECT_NE(err.find("nothing was deleted"), std::string::npos) << err;
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(PathExists(path));
}

TEST_F(CliTest, CalendarGrids)
{
    // The two meetings are one minute apart, so the grids show whether they fall in the same slot.
    Run({"add", "--title", "Early", "--date", "2006-05-10T10:29:00"});
    Run({"add", "--title", "Late", "--date", "2006-05-10T10:30:00"});
    ASSERT_EQ(Run({"day", "2006-05-10"}), 0);
    EXPECT_EQ(out, "1010\t2006031514302500\tEarly\n1060\t2006031514302501\tLate\n");
    ASSERT_EQ(Run({"week", "2006-05-07"}), 0);
    EXPECT_EQ(out, "1030\t2006031514302500\n1031\t2006031514302501\n");
    ASSERT_EQ(Run({"month", "2006-05-10"}), 0);
    std::istringstream lines(out);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        if (line == "10\t10\t2") // 10 May 2006 is cell 10 of the May grid
            count = 100;
        ++count;
    }
    // The count restarts at 100 on the matched line, so 132 means 31 lines follow it. That is the
    // case when the grid has 42 cells numbered from 0 and cell 10 is the 11th line.
    EXPECT_EQ(count, 100 + 42 - 10);
}

TEST_F(CliTest, ErrorsSayOneLineAndFail)
{
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
    };
    // Usage errors exit with 1 and a meeting that is not found exits with 2. Every error writes
    // exactly one line to stderr and nothing to stdout.
    const std::vector<Case> cases = {
        {{"frobnicate"}, 1, "unknown command"},
        {{"show"}, 1, "missing KEY"},
        {{"day", "2006-02-30"}, 1, "not a date"},
        {{"add", "--title", "x"}, 1, "missing --date"},
        {{"show", "1234"}, 2, "no meeting"},
        {{"delete", "1234"}, 2, "no meeting"},
        {{"list", "--bogus"}, 1, "unknown option"},
        {{"search", "x", "--sections", "agenda,bogus"}, 1, "unknown section"},
        {{"search", "x", "--scope", "year"}, 1, "unknown scope"},
        {{"search", "x", "--scope", "meeting"}, 1, "needs --key"},
        {{"export", "pdf", "1234", "f.pdf"}, 2, "no meeting"},
        {{"export", "svg", "1234", "f.svg"}, 1, "unknown format"},
        {{"export", "pdf", "1234"}, 1, "missing FILE"},
        {{"list", "extra"}, 1, "unexpected argument \"extra\""},
        {{"show", "1234", "5678"}, 1, "unexpected argument \"5678\""},
        {{"list", "--title", "x"}, 1, "--title does not apply"},
        {{"search", "x", "--scope", "meeting", "--key", "1234"}, 2, "no meeting"},
        {{"search", "x", "--key", "1234"}, 1, "--key needs --scope meeting"},
        {{"search", "x", "--scope", "day", "--from", "2006-01-01"}, 1, "needs --scope range"},
        {{"search", "x", "--date", "2006-01-01"}, 1, "--date needs --scope"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Run(c.args), c.status) << c.args[0];
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        EXPECT_TRUE(out.empty());
    }
    // A --dir that does not exist is a data error, status 2, not a usage error.
    EXPECT_EQ(Run({"list", "--dir", dir.File("missing")}, false), 2);
    EXPECT_NE(err.find("does not exist"), std::string::npos);
}

TEST_F(CliTest, OutputThatCannotBeWrittenIsAFailure)
{
    Run({"add", "--title", "Board", "--date", "2006-05-10T10:00:00"});
    std::ostringstream lost, e;
    lost.setstate(std::ios::badbit); // as a full disk or a closed pipe leaves standard output
    // A failed output stream turns a successful list into status 2.
    EXPECT_EQ(RunCli({"list", "--dir", dir.Path()}, lost, e, clock), 2);
    EXPECT_NE(e.str().find("cannot write the output"), std::string::npos) << e.str();
}

TEST_F(CliTest, SearchPrintsTheResultRows)
{
    Run({"add", "--title", "Budget", "--date", "2006-05-10T10:00:00"});
    Run({"add", "--title", "Other", "--date", "2006-05-11T00:00:00", "--venue", "budget room"});
    // The search ignores case: "BUDGET" finds the title of one meeting and the venue of the other.
    // The heading repeats the term as typed.
    ASSERT_EQ(Run({"search", "BUDGET"}), 0);
    EXPECT_EQ(out, "Searching For the Text BUDGET\nBudget (1 Occurrence)\n"
                   "1 Occurrence found in the Title\nOther (1 Occurrence)\n"
                   "1 Occurrence found in the Venue\n");
    // Day scope keeps only the 11 May meeting.
    ASSERT_EQ(Run({"search", "budget", "--scope", "day", "--date", "2006-05-11"}), 0);
    EXPECT_EQ(out, "Searching For the Text budget\nOther (1 Occurrence)\n"
                   "1 Occurrence found in the Venue\n");
    // Neither the notes nor the agenda holds the word, so the range search finds nothing.
    ASSERT_EQ(Run({"search", "budget", "--from", "2006-05-10", "--to", "2006-05-11", "--sections",
                   "notes,agenda"}),
              0);
    EXPECT_EQ(out, "Searching For the Text budget\nNo Result Found\n");
    ASSERT_EQ(Run({"search", "budget", "--scope", "meeting", "--key", "2006031514302500"}), 0);
    // The 22 characters after the heading are "Budget (1 Occurrence)" and its newline, so only the
    // meeting with that key is reported.
    EXPECT_EQ(out.substr(out.find('\n') + 1, 22), "Budget (1 Occurrence)\n");
}

TEST_F(CliTest, ExportWritesTheFileOrSaysWhyNot)
{
    Run({"add", "--title", "Board", "--date", "2006-05-10T10:00:00"});
    const std::string key = "2006031514302500";
    // The ics export also needs an organizer, so it gets the option; the other formats do not.
    for (const std::string format : {"pdf", "html", "rich-html", "docx", "xlsx", "md", "ics"}) {
        const auto exportTo = [&](const std::string& file) {
            std::vector<std::string> args = {"export", format, key, file};
            if (format == "ics")
                args.insert(args.end(), {"--organizer", "Ann Lee <ann@example.org>"});
            return Run(args);
        };
        const std::string file = dir.File("out." + format);
        ASSERT_EQ(exportTo(file), 0) << err;
        EXPECT_TRUE(out.empty());
        // A file above 100 bytes shows that the export wrote real content, not an empty stub.
        EXPECT_GT(std::filesystem::file_size(file), 100u) << format;
        // A path inside a folder that does not exist fails with status 2 and one error line that
        // names the path.
        EXPECT_EQ(exportTo(dir.File("no/such/folder/x")), 2) << format;
        EXPECT_NE(err.find("no/such/folder/x"), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        // A folder standing where the file goes.
        const std::string taken = dir.File("taken." + format);
        // A folder standing at the target path fails with status 2 and is left in place.
        std::filesystem::create_directory(taken);
        EXPECT_EQ(exportTo(taken), 2) << format;
        EXPECT_NE(err.find(taken), std::string::npos) << err;
        EXPECT_TRUE(std::filesystem::is_directory(taken));
    }
    EXPECT_EQ(Run({"export", "svg", key, dir.File("x.svg")}), 1);
}

// The clock says 2006-03-15: a to-do due the day before is overdue, one due that day is not.
TEST_F(CliTest, TodoAddDoneAndTheOwnerAndOverdueFilters)
{
    ASSERT_EQ(Run({"add", "--title", "Board", "--date", "2006-03-10T10:00:00"}), 0);
    const std::string key = out.substr(0, out.size() - 1);
    // Owner and due date are kept in the task text as a bracketed suffix. The priority word high
    // is stored as 2, as the JSON below shows.
    ASSERT_EQ(Run({"todo", "add", key, "Send [draft] minutes", "--owner", "Ana Díaz", "--due",
                   "2006-03-14", "--priority", "high"}),
              0)
        << err;
    ASSERT_EQ(Run({"todo", "add", key, "Book room"}), 0) << err;
    // A semicolon in the owner is stored as "\;" inside the suffix, while the task's own semicolon
    // stays bare.
    ASSERT_EQ(Run({"todo", "add", key, "Call; vendor", "--owner", "Smith; Jones", "--due",
                   "2006-03-15", "--priority", "low"}),
              0)
        << err;
    ASSERT_EQ(Run({"show", key, "--json"}), 0);
    // Book room, given no priority, gets 1 and low gets 0.
    EXPECT_EQ(nlohmann::json::parse(out)["todos"],
              (nlohmann::json{{{"text", "Send [draft] minutes [owner: Ana Díaz; due: 2006-03-14]"},
                               {"priority", 2},
                               {"done", 0}},
                              {{"text", "Book room"}, {"priority", 1}, {"done", 0}},
                              {{"text", R"(Call; vendor [owner: Smith\; Jones; due: 2006-03-15])"},
                               {"priority", 0},
                               {"done", 0}}}));

    const std::string row = "2006-03-10T10:00:00\t" + key + "\t";
    ASSERT_EQ(Run({"todos"}), 0);
    // After the row prefix of date and key, the columns are done, priority, meeting title, task,
    // owner and due. A to-do without owner or due date has empty columns for them.
    EXPECT_EQ(out, row + "0\t2\tBoard\tSend [draft] minutes\tAna Díaz\t2006-03-14\n" + row +
                       "0\t1\tBoard\tBook room\t\t\n" + row +
                       "0\t0\tBoard\tCall; vendor\tSmith; Jones\t2006-03-15\n");
    // Only the to-do due 03-14 is overdue. The one due 03-15, the clock's date, is not, and one
    // with no due date never is.
    ASSERT_EQ(Run({"todos", "--overdue"}), 0);
    EXPECT_EQ(out, row + "0\t2\tBoard\tSend [draft] minutes\tAna Díaz\t2006-03-14\n");
    ASSERT_EQ(Run({"todos", "--owner", "Smith; Jones", "--json"}), 0);
    const auto j = nlohmann::json::parse(out);
    ASSERT_EQ(j.size(), 1u);
    EXPECT_EQ(j[0]["index"], 2);
    EXPECT_EQ(j[0]["task"], "Call; vendor");
    EXPECT_EQ(j[0]["owner"], "Smith; Jones");
    EXPECT_EQ(j[0]["due"], "2006-03-15");

    ASSERT_EQ(Run({"todo", "done", key, "1"}), 0) << err;
    ASSERT_EQ(Run({"todos", "--overdue"}), 0);
    EXPECT_EQ(out, "");
    // That owner's only to-do is now done, so the open filter shows nothing.
    ASSERT_EQ(Run({"todos", "--open", "--owner", "Ana Díaz"}), 0);
    EXPECT_EQ(out, "");

    // Mistakes change nothing: a usage error is 1, a key or number not found 2.
    const std::string file = FilePath(dir.Path(), kTodoFile, key);
    // The file's bytes are kept so that the check after the loop proves no mistake changed it.
    const auto before = ReadFileBytes(file, 1 << 20);
    const struct {
        std::vector<std::string> args;
        int status;
    } wrong[] = {
        {{"todo", "done", key, "4"}, 2},
        {{"todo", "done", "nope", "1"}, 2},
        {{"todo", "add", "nope", "T"}, 2},
        {{"todo", "done", key, "0"}, 1},
        {{"todo", "done", key, "1x"}, 1},
        {{"todo", "done", key, "1", "--owner", "A"}, 1},
        {{"todo", "add", key}, 1},
        {{"todo", "add", key, "T", "--priority", "urgent"}, 1},
        {{"todo", "add", key, "T", "--due", "next week"}, 1},
        {{"todo", "tick", key, "1"}, 1},
        {{"todos", "--due", "2006-03-15"}, 1},
        {{"list", "--overdue"}, 1},
    };
    for (const auto& c : wrong) {
        EXPECT_EQ(Run(c.args), c.status) << c.args[1];
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
    EXPECT_EQ(ReadFileBytes(file, 1 << 20), before);

    // A folder standing where the to-do file goes.
    ASSERT_EQ(Run({"add", "--title", "Other", "--date", "2006-03-11T10:00:00"}), 0);
    const std::string other = out.substr(0, out.size() - 1);
    const std::string taken = FilePath(dir.Path(), kTodoFile, other);
    // A folder at the to-do file's path makes the add fail with status 2, naming the path, and
    // leaves the folder in place.
    std::filesystem::create_directory(taken);
    EXPECT_EQ(Run({"todo", "add", other, "T"}), 2);
    EXPECT_NE(err.find(taken), std::string::npos) << err;
    EXPECT_TRUE(std::filesystem::is_directory(taken));
}

// The organizer of a request: the option, else the settings, else a failure saying how to
// set one, with nothing written.
TEST_F(CliTest, MeetingRequestTakesItsOrganizerFromTheOptionOrTheSettings)
{
    Run({"add", "--title", "Board", "--date", "2006-05-10T10:00:00"});
    const std::string key = "2006031514302500";
    test::TempDir config;
    // The settings file goes under the XDG_CONFIG_HOME set here, so the user's own settings are
    // never read.
    std::filesystem::create_directories(config.Path() + "/Tarvelin");
    ::setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    const std::string ini = config.Path() + "/Tarvelin/Quillory.ini";
    struct Case {
        const char* what;
        std::string settings;
        std::vector<std::string> option;
        int status;
        std::string organizer; // the ORGANIZER line, or what the error says
    };
    // The option wins over the settings, and a bare address also serves as the name. A name with a
    // comma is quoted in CN. Each case that fails says what is missing.
    const Case cases[] = {
        {"option",
         "",
         {"--organizer", "Ann Lee <ann@example.org>"},
         0,
         "ORGANIZER;CN=\"Ann Lee\":mailto:ann@example.org\r\n"},
        {"bare address",
         "",
         {"--organizer", "ann@example.org"},
         0,
         "ORGANIZER;CN=\"ann@example.org\":mailto:ann@example.org\r\n"},
        {"settings",
         "[User]\nName=\"Lee, Ann\"\nAddress=ann@example.org\n",
         {},
         0,
         "ORGANIZER;CN=\"Lee, Ann\":mailto:ann@example.org\r\n"},
        {"option before settings",
         "[User]\nName=Bo\nAddress=bo@example.org\n",
         {"--organizer", "Ann <ann@example.org>"},
         0,
         "ORGANIZER;CN=\"Ann\":mailto:ann@example.org\r\n"},
        {"none", "", {}, 2, "--organizer \"Name <address>\""},
        {"settings without address", "[User]\nName=Ann\n", {}, 2, "Preference"},
        {"option without address", "", {"--organizer", "Ann Lee"}, 2, "no mail address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::WriteBytes(ini, test::ToBytes(c.settings));
        const std::string file = dir.File("request.ics");
        // The old file is removed first, so a failing case can check that nothing was written.
        std::filesystem::remove(file);
        std::vector<std::string> args = {"export", "ics", key, file};
        args.insert(args.end(), c.option.begin(), c.option.end());
        ASSERT_EQ(Run(args), c.status) << err;
        if (c.status == 0) {
            EXPECT_NE(test::ReadText(file).find(c.organizer), std::string::npos);
        } else {
            EXPECT_NE(err.find(c.organizer), std::string::npos) << err;
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_FALSE(std::filesystem::exists(file));
        }
    }
    // --organizer applies only to ics, so giving it with pdf is a usage error.
    EXPECT_EQ(Run({"export", "pdf", key, dir.File("x.pdf"), "--organizer", "a@b.c"}), 1);
}

TEST_F(CliTest, DefaultFolderComesFromTheSettings)
{
    test::TempDir config;
    std::filesystem::create_directories(config.Path() + "/Tarvelin");
    // The [Directory] Path setting gives the folder used when --dir is left out.
    test::WriteBytes(config.Path() + "/Tarvelin/Quillory.ini",
                     test::ToBytes("[Directory]\nPath=" + dir.Path() + "\n\n[VIEW]\nStyle=1\n"));
    ::setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    Run({"add", "--title", "Here", "--date", "2006-04-01"});
    EXPECT_EQ(Run({"list"}, false), 0);
    EXPECT_NE(out.find("Here"), std::string::npos);
    ::setenv("XDG_CONFIG_HOME", dir.File("nowhere").c_str(), 1);
    EXPECT_EQ(Run({"list"}, false), 2);
    EXPECT_NE(err.find("--dir"), std::string::npos);
}

// Every command reads the folder; none may wait on a FIFO or allocate a huge file, and the
// huge one is named once on stderr while the command goes on.
TEST_F(CliTest, HostileFilesInTheFolderAreSkipped)
{
    Run({"add", "--title", "Board", "--date", "2006-05-10T10:00:00"});
    const std::string key = "2006031514302500";
    // The hostile files are named like meeting files, so the folder scan comes to each of them.
    for (const test::HostileFile kind : test::kHostileFiles)
        test::MakeHostileFile(
            dir.File(std::string("meeting-") + test::HostileFileName(kind) + ".mtg"), kind);
    // A FIFO as the agenda file and a sparse huge file as the to-do file; the run must neither
    // block on the first nor allocate for the second.
    test::MakeHostileFile(FilePath(dir.Path(), kAgendaFile, key), test::HostileFile::Fifo);
    test::MakeHostileFile(FilePath(dir.Path(), kTodoFile, key), test::HostileFile::SparseHuge);
    const std::string huge = dir.File("meeting-sparse 100 GB.mtg");

    const std::vector<std::vector<std::string>> commands = {
        {"list"},
        {"show", key},
        {"search", "Board"},
        {"export", "html", key, dir.File("out.html")},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.front());
        ASSERT_EQ(Run(command), 0) << err;
        const size_t at = err.find("warning: skipped " + huge);
        ASSERT_NE(at, std::string::npos) << err;
        // The huge meeting file is named in the warning and nowhere after it.
        EXPECT_EQ(err.find(huge, at + huge.size()), std::string::npos) << "named once: " << err;
    }
    Run({"list"});
    EXPECT_NE(out.find("Board"), std::string::npos);
    // The search reads the item files too: the huge to-do file is named.
    Run({"search", "Board"});
    EXPECT_NE(err.find(FilePath(dir.Path(), kTodoFile, key)), std::string::npos) << err;
}

TEST_F(CliTest, SettingsFileThatIsNoFileReadsAsNone)
{
    test::TempDir config;
    std::filesystem::create_directories(config.Path() + "/Tarvelin");
    ::setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    // Each hostile kind in place of the settings file reads as no settings: status 2, asking for
    // --dir. remove_all clears the previous kind first, a folder included.
    for (const test::HostileFile kind : test::kHostileFiles) {
        SCOPED_TRACE(test::HostileFileName(kind));
        const std::string settings = config.Path() + "/Tarvelin/Quillory.ini";
        std::filesystem::remove_all(settings);
        test::MakeHostileFile(settings, kind);
        EXPECT_EQ(Run({"list"}, false), 2);
        EXPECT_NE(err.find("--dir"), std::string::npos) << err;
    }
}

// A template saved from a meeting makes the next one: agenda moved to the new start across the
// change to summer time, title taken or given; a name taken, a missing or damaged template and
// a misplaced option are refused with a reason.
TEST_F(CliTest, TemplateSaveListAddAndDelete)
{
    test::TempDir data;
    ::setenv("XDG_DATA_HOME", data.Path().c_str(), 1);
    ASSERT_EQ(Run({"add", "--title", "Budget", "--date", "2026-03-20T09:00:00", "--venue", "Hall"}),
              0);
    const std::string key = out.substr(0, out.find('\n'));
    WriteItemFile<AgendaFormat>(dir.Path(), key,
                                {{DateTime::FromParts(2026, 3, 20, 9, 0), "Welcome"},
                                 {DateTime::FromParts(2026, 3, 20, 10, 30), "Figures"}});
    WriteItemFile<AttendeesFormat>(dir.Path(), key, {"Ann Lee", "Νίκος"});
    // The name begins with a Greek capital beta, not a Latin B, so it is not plain ASCII and must
    // be typed the same way to match.
    ASSERT_EQ(Run({"template", "save", key, "Βudget review"}), 0) << err;
    // A second save under a taken name fails with status 2 and points to --replace.
    EXPECT_EQ(Run({"template", "save", key, "Βudget review"}), 2);
    EXPECT_NE(err.find("--replace"), std::string::npos) << err;
    EXPECT_EQ(Run({"template", "save", key, "Βudget review", "--replace"}), 0) << err;
    ASSERT_EQ(Run({"template", "list"}, false), 0) << err;
    EXPECT_EQ(out, "Βudget review\n");
    ASSERT_EQ(Run({"template", "list", "--json"}, false), 0) << err;
    EXPECT_EQ(nlohmann::json::parse(out), nlohmann::json::array({"Βudget review"}));

    // An empty title takes the template's title, and a given title is trimmed of blanks.
    for (const auto& [title, expected] :
         std::vector<std::pair<std::string, std::string>>{{"", "Budget"}, {"  March  ", "March"}}) {
        // The new date lies after the change to summer time. Agenda points keep their time of day,
        // so 10:30 is still 10:30.
        std::vector<std::string> args = {"add", "--template", "Βudget review", "--date",
                                         "2026-03-29T09:00:00"};
        if (!title.empty())
            args.insert(args.end(), {"--title", title});
        ASSERT_EQ(Run(args), 0) << err;
        const std::string made = out.substr(0, out.find('\n'));
        ASSERT_EQ(Run({"show", made, "--json"}), 0);
        const auto shown = nlohmann::json::parse(out);
        EXPECT_EQ(shown["title"], expected);
        EXPECT_EQ(shown["venue"], "Hall");
        EXPECT_EQ(shown["dateTime"], "2026-03-29T09:00:00");
        EXPECT_EQ(shown["attendees"], nlohmann::json::array({"Ann Lee", "Νίκος"}));
        EXPECT_EQ(shown["agenda"][1]["time"], "10:30:00");
        EXPECT_EQ(shown["agenda"][1]["text"], "Figures");
    }

    const std::string file = data.Path() + "/quillory/templates/Damaged.template";
    // The second line of this template is damaged, and the error must cite the file with ":2:".
    test::WriteBytes(file, test::ToBytes("name: Damaged\nagenda: +x Late\n"));
    EXPECT_EQ(Run({"add", "--template", "Damaged", "--date", "2026-04-01"}), 2);
    EXPECT_NE(err.find(file + ":2: "), std::string::npos) << err;
    EXPECT_EQ(Run({"add", "--template", "None", "--date", "2026-04-01"}), 2);
    EXPECT_NE(err.find("no template named \"None\""), std::string::npos) << err;
    // --replace belongs only to template save, and rename is no template action; all three are
    // usage errors.
    EXPECT_EQ(Run({"template", "list", "--replace"}, false), 1);
    EXPECT_EQ(Run({"add", "--title", "x", "--date", "2026-04-01", "--replace"}), 1);
    EXPECT_EQ(Run({"template", "rename", "a", "b"}, false), 1);
    ASSERT_EQ(Run({"template", "delete", "Damaged"}, false), 0) << err;
    ASSERT_EQ(Run({"template", "delete", "Βudget review"}, false), 0) << err;
    // Deleting a template that is already gone is a data error.
    EXPECT_EQ(Run({"template", "delete", "Βudget review"}, false), 2);
    ASSERT_EQ(Run({"template", "list"}, false), 0);
    EXPECT_EQ(out, "");
}

} // namespace

namespace {

// The sync commands refuse what cannot work before anything is written or run: a server
// address vdirsyncer could be tricked by, a sync before the setup, an unknown meeting.
TEST_F(CliTest, SyncCommandsRefuseWhatCannotWork)
{
    test::TempDir config;
    ::setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    // Every case is given the same store folder through --store.
    const std::string store = dir.File("store");
    std::filesystem::create_directories(store);
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* says;
    };
    // The address holding a quote and a line break is refused as a server address before any
    // config is written.
    const Case cases[] = {
        {{"sync", "setup", "--url", "ftp://x/", "--user", "ana", "--password-command", "true"},
         CliUsageError,
         "http://"},
        {{"sync", "setup", "--url", "https://x/\"\n[general]", "--user", "ana",
          "--password-command", "true"},
         CliUsageError,
         "server address"},
        {{"sync", "setup", "--user", "ana"}, CliUsageError, "--url"},
        {{"sync", "now"}, CliUsageError, "unknown action"},
        {{"sync", "--url", "https://x/"}, CliUsageError, "sync setup"},
        {{"sync"}, CliDataError, "no calendar server is set up"},
        {{"publish", "no-such-key"}, CliDataError, "no-such-key"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--store", store});
        EXPECT_EQ(Run(args), c.status) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
    }
    // No refused case may leave a config file behind.
    EXPECT_FALSE(PathExists(config.File("quillory/vdirsyncer/config")));

    ASSERT_EQ(Run({"sync", "setup", "--url", "https://dav.example.org/", "--user", "ana",
                   "--password-command", "cat pw", "--store", store}),
              0)
        << err;
    // The password command is written into the config in quotes.
    EXPECT_NE(test::ReadText(config.File("quillory/vdirsyncer/config")).find("\"cat pw\""),
              std::string::npos);
    ::unsetenv("XDG_CONFIG_HOME");
}

} // namespace
