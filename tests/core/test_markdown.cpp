// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/MarkdownExport.h"
#include "core/store/FileError.h"
#include "core/store/TextForms.h"
#include "tests/core/SmallMeeting.h"

#include <array>
#include <clocale>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>

using namespace qul;

namespace {

// Every piece of markup a text could smuggle in, at the start, inside and at the end of lines.
const std::string kHostile =
    "# not a heading *em* _em_ **strong** `code` <b>tag</b> &amp; &#65; [a](b) ![i](j) "
    "<http://x.org> \\* a\\b ~~s~~ | t | {x} $y$ 100% ^ @ ' \"q\" 1. - + = #";
const std::string kHostileLines = "- not a list\r\n1. nor this\r\n2) nor\r\n> no quote\r\n"
                                  "    no code\r\n---\r\n===\r\n```\r\n~~~\r\n<div>\r\n"
                                  "\t tab lead\r\ntrail  \r\n\r\nafter an empty line\rCR\nLF\r\n"
                                  "+ plus\r\n* * *\r\n_ _ _\r\n10) ten\r\n#hash\r\n= x";

// Reverses the five predefined XML entities in cmark's XML output. It scans left to right and
// tries each entity at the current byte, otherwise copying that byte. Because the index jumps past
// a replaced entity, "&amp;lt;" becomes "&lt;" and not "<".
std::string Unxml(std::string_view s)
{
    static const std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string out;
    for (size_t i = 0; i < s.size();) {
        bool replaced = false;
        for (const auto& [entity, c] : kEntities)
            if (s.substr(i, entity.size()) == entity) {
                out += c;
                i += entity.size();
                replaced = true;
                break;
            }
        if (!replaced)
            out += s[i++];
    }
    return out;
}

// What a CommonMark parser makes of the document: the text of each heading and paragraph (hard
// line breaks as "\n"), the element names it met and the link destinations.
struct Parsed {
    std::vector<std::string> blocks;
    std::set<std::string> elements;
    std::vector<std::string> links;
};

// Runs the cmark command-line tool with XML output through a pipe and then walks the tags in
// order. Each text element's unescaped content is added to the current block, and a closing
// heading or paragraph tag ends the block.
Parsed ParseWithCmark(const std::string& markdownFile)
{
    const std::string command = "cmark --to xml '" + markdownFile + "'";
    // With pclose as the deleter, the pipe is closed on every way out. EXPECT_TRUE does not stop
    // the test, so the read loop below checks the pipe again.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    EXPECT_TRUE(pipe) << command;
    std::string xml;
    std::array<char, 4096> buffer;
    for (size_t n; pipe && (n = fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;)
        xml.append(buffer.data(), n);
    Parsed p;
    std::string block;
    for (size_t at = xml.find("<document"); at < xml.size();) {
        const size_t open = xml.find('<', at);
        if (open == std::string::npos)
            break;
        const size_t close = xml.find('>', open);
        const std::string tag = xml.substr(open + 1, close - open - 1);
        // The search for the end of the name starts at the second character, so a closing tag
        // keeps its leading '/' ("/paragraph"), while "linebreak /" is cut to "linebreak".
        const std::string name = tag.substr(0, tag.find_first_of(" /", 1));
        if (name == "text") {
            const size_t end = xml.find("</text>", close);
            block += Unxml(std::string_view(xml).substr(close + 1, end - close - 1));
            // 7 is the length of "</text>", so scanning resumes just past the text element.
            at = end + 7;
            continue;
        }
        // Only opening tags are recorded, so `elements` lists every kind of node cmark built.
        if (!name.empty() && name[0] != '/')
            p.elements.insert(name);
        if (name == "linebreak")
            block += '\n';
        if (name == "softbreak")
            block += "<soft>";
        if (name == "link") {
            // 13 is the length of `destination="`.
            const size_t d = tag.find("destination=\"") + 13;
            p.links.push_back(Unxml(tag.substr(d, tag.find('"', d) - d)));
        }
        if (name == "/heading" || name == "/paragraph")
            p.blocks.push_back(std::move(block)), block.clear();
        at = close + 1;
    }
    return p;
}

// Turns CRLF and lone CR into LF. A '\r' followed by '\n' is skipped so that the '\n' is kept
// once, and any other '\r' becomes '\n'. For example, "a\r\nb\rc" gives "a\nb\nc".
std::string Lf(std::string text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        out += text[i] == '\r' ? '\n' : text[i];
    }
    return out;
}

class MarkdownTest : public ::testing::Test {
protected:
    // Fixes the C locale so that any locale-dependent formatting gives the same text on every
    // machine.
    void SetUp() override { std::setlocale(LC_ALL, "C"); }
    test::TempDir dir;
    FixedClock clock = test::MakeFixedClock();
    // Members are built in declaration order, so `dir` and `clock` exist before `store` uses them.
    MeetingStore store{dir.Path(), clock};
};

// Every field and item file holds text that Markdown would read as markup. After export, cmark
// must give back each heading and paragraph as typed, build only the allowed node kinds, and link
// only the document paths.
TEST_F(MarkdownTest, AHostileMeetingReadsBackAsTypedThroughCmark)
{
    Meeting m;
    m.meetingId = "*1*";
    m.dateTime = DateTime::FromParts(2006, 4, 3, 9, 45);
    // The leading and trailing spaces must survive into the title heading.
    m.title = " " + kHostile + " ";
    m.venue = "<Room> #4";
    m.presidedBy = "_Ann_ [Lee]";
    m.notes = kHostileLines;
    const std::string key = store.CreateMeeting(m);
    const std::string d = dir.Path();
    WriteItemFile<AgendaFormat>(d, key,
                                {{DateTime::FromParts(2006, 4, 3, 9, 50), kHostile},
                                 {DateTime::FromParts(2006, 4, 3, 10, 5), kHostileLines}});
    WriteItemFile<AttendeesFormat>(d, key, {"Ana Díaz", "1. Bo", "王小明", "- Νίκος"});
    // Each to-do holds its text, a priority and a done flag. A bracketed tail of owner and due is
    // split off into its own fields, with "\;" and "\[" read as literal characters.
    WriteItemFile<TodoFormat>(d, key,
                              {{"[x] *urgent* [owner: Ana Díaz; due: 2026-12-20]", 2, 0},
                               {"Done one", 1, 1},
                               {R"(Two lines)"
                                "\r\n"
                                R"(second [owner: Smith\; \[QA\]])",
                                0, 0},
                               {"Due only [due: 2027-01-05]", 1, 0}});
    WriteItemFile<MinutesFormat>(d, key, {kHostile, kHostileLines, "10. ten"});
    // A document with an empty title is shown by its path, as the expected blocks show.
    WriteItemFile<DocumentsFormat>(
        d, key,
        {{"Plan [v2] *draft*", "/home/ann/plan (v2) <a>\\b&c.odt"}, {"", "/tmp/no name.txt"}});

    const std::string file = dir.File("out.md");
    ExportMeetingMarkdown(store, key, file);
    const Parsed p = ParseWithCmark(file);

    // The expected date is formatted by the same function, so the test does not depend on its
    // format.
    const std::string when = DateTimeText(m.dateTime);
    const std::vector<std::string> expected = {
        m.title,
        "Meeting Details",
        "Meeting Id: *1*",
        "Date: " + when,
        "Venue: <Room> #4",
        "Presided by: _Ann_ [Lee]",
        "Meeting Agenda",
        TimeText(DateTime::FromParts(2006, 4, 3, 9, 50)) + " " + kHostile,
        TimeText(DateTime::FromParts(2006, 4, 3, 10, 5)) + " " + Lf(kHostileLines),
        "Attendees",
        "Ana Díaz",
        "1. Bo",
        "王小明",
        "- Νίκος",
        "To-Do",
        "[ ] [x] *urgent* — Owner: Ana Díaz — Due: 2026-12-20",
        "[x] Done one",
        "[ ] Two lines\nsecond — Owner: Smith; [QA]",
        "[ ] Due only — Due: 2027-01-05",
        "Minutes",
        kHostile,
        Lf(kHostileLines),
        "10. ten",
        "Meeting Documents",
        "Plan [v2] *draft*",
        "/tmp/no name.txt",
        "Notes",
        Lf(kHostileLines),
    };
    EXPECT_EQ(p.blocks, expected);
    // Any other node, such as emphasis, code, inline HTML, a quote or a rule, means the user's
    // text was read as markup.
    const std::set<std::string> allowed = {"document", "heading", "paragraph", "list",
                                           "item",     "text",    "linebreak", "link"};
    for (const std::string& e : p.elements)
        EXPECT_TRUE(allowed.count(e)) << "markup from the user's text: " << e;
    // The destinations must come back byte for byte, with spaces, parentheses, angle brackets, a
    // backslash and an ampersand intact.
    EXPECT_EQ(p.links,
              (std::vector<std::string>{"/home/ann/plan (v2) <a>\\b&c.odt", "/tmp/no name.txt"}));
}

// The sink refuses the write, so the export must throw FileError and leave no file behind.
TEST_F(MarkdownTest, AFileThatCannotBeWrittenIsAFileError)
{
    const std::string key = store.CreateMeeting(test::SmallMeetingRecord());
    test::FailingSink sink;
    EXPECT_THROW(ExportMeetingMarkdown(store, key, dir.File("x.md"), sink), FileError);
    EXPECT_FALSE(std::filesystem::exists(dir.File("x.md")));
}

} // namespace
