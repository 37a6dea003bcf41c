// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/DocxWriter.h"
#include "core/export/MeetingPage.h"
#include "core/export/MeetingRequest.h"
#include "core/export/OfficeExport.h"
#include "core/export/PdfExport.h"
#include "core/export/PdfText.h"
#include "core/export/SectionRenderers.h"
#include "core/import/CalendarItems.h"
#include "core/import/CalendarStore.h"
#include "core/store/FileError.h"
#include "core/text/IcalText.h"
#include "core/text/TextSanitise.h"
#include "tests/core/SmallMeeting.h"

#include <filesystem>
#include <functional>
#include <libical/ical.h>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <stdexcept>
#include <sys/wait.h>
#include <zip.h>

using namespace qul;

namespace {

// The named entries of a zip archive held in memory; fails the test when it is no archive.
std::map<std::string, std::string> Unzip(const std::string& archive)
{
    std::map<std::string, std::string> entries;
    zip_error_t error;
    zip_error_init(&error);
    // The last argument 0 stops the source from freeing the string's buffer, which `archive` still
    // owns.
    zip_source_t* src = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
    // ZIP_CHECKCONS adds consistency checks, so a damaged archive fails here and not while
    // reading.
    zip_t* z = zip_open_from_source(src, ZIP_CHECKCONS | ZIP_RDONLY, &error);
    if (!z) {
        // When the open fails, the source was not taken over and has to be freed here. After a
        // successful open, zip_close frees it.
        zip_source_free(src);
        ADD_FAILURE() << "not a zip archive: " << zip_error_strerror(&error);
        return entries;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, i, 0, &st);
        // The buffer is sized to the entry's uncompressed size, and the read must fill it exactly.
        std::string data(st.size, '\0');
        zip_file_t* f = zip_fopen_index(z, i, 0);
        EXPECT_EQ(zip_fread(f, data.data(), st.size), static_cast<zip_int64_t>(st.size));
        zip_fclose(f);
        // The map orders entries by name rather than archive order, and a repeated name keeps its
        // last data.
        entries[st.name] = data;
    }
    zip_close(z);
    return entries;
}

// Each of `parts` found in `text` after the one before it.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& parts)
{
    // Each search resumes after the end of the previous match, so parts cannot overlap and a part
    // listed twice must occur twice. ASSERT_NE leaves only this helper; the calling test goes on.
    size_t at = 0;
    for (const std::string& part : parts) {
        const size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << "\"" << part << "\" missing or out of order";
        at = found + part.size();
    }
}

// The texts of the <w:t> or <t> elements of an XML part, in document order.
std::vector<std::string> ElementTexts(const std::string& xml, const std::string& tag)
{
    std::vector<std::string> texts;
    // The optional group allows attributes such as xml:space="preserve". It requires a space or
    // '>' right after the name, so for "w:t" the tag "<w:tab/>" never matches. Content may not
    // contain '<', so only plain text elements are taken.
    const std::regex element("<" + tag + "(?: [^>]*)?>([^<]*)</" + tag + ">");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), element);
         it != std::sregex_iterator(); ++it)
        texts.push_back((*it)[1]);
    return texts;
}

// A '|' after each text lets a part such as "Plan|" match only where a text ends.
std::string Joined(const std::vector<std::string>& texts)
{
    std::string all;
    for (const auto& t : texts)
        all += t + "|";
    return all;
}

// The lines a command printed and its exit status.
std::pair<std::vector<std::string>, int> CommandLines(const std::string& command)
{
    // The status is -1 when the pipe cannot open or the command did not exit normally. Only
    // newline-terminated lines are kept, so a last line without '\n' is dropped.
    std::pair<std::vector<std::string>, int> result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {{}, -1};
    std::string said;
    char buffer[512];
    while (const size_t n = fread(buffer, 1, sizeof buffer, pipe))
        said.append(buffer, n);
    const int status = pclose(pipe);
    result.second = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    for (size_t from = 0, end; (end = said.find('\n', from)) != std::string::npos; from = end + 1)
        result.first.push_back(said.substr(from, end - from));
    return result;
}

std::string Attribute(const std::string& xml, const std::string& element, const std::string& name)
{
    std::smatch m;
    // The match needs a space before the attribute name and finds only the first such element. An
    // absent attribute gives "", which lets tests expect "" for "none".
    const std::regex re("<" + element + "[^>]* " + name + "=\"([^\"]*)\"");
    return std::regex_search(xml, m, re) ? m[1].str() : std::string();
}

class OfficeExportTest : public ::testing::Test {
protected:
    // The store is loaded before a meeting is created in it. The item files are then written under
    // the new key, and the meeting is read back so `meeting` holds what the store returns.
    void SetUp() override
    {
        setlocale(LC_ALL, "C");
        store.LoadAll();
        key = store.CreateMeeting(test::SmallMeetingRecord());
        test::WriteSmallMeetingItems(dir.Path(), key);
        meeting = store.GetMeeting(key);
    }
    test::TempDir dir;
    FixedClock clock = test::MakeFixedClock();
    MeetingStore store{dir.Path(), clock};
    std::string key;
    Meeting meeting;
};

// What xmllint says of an XML part; empty when it finds the part well-formed.
std::string XmlLintComplaint(const std::string& xml, const std::string& scratch)
{
    // The scratch file is overwritten on each call, and stderr is merged into the captured output.
    std::ofstream(scratch, std::ios::binary) << xml;
    const std::string command = "xmllint --noout '" + scratch + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return "cannot run xmllint";
    std::string said;
    char buffer[512];
    while (const size_t n = fread(buffer, 1, sizeof buffer, pipe))
        said.append(buffer, n);
    const int status = pclose(pipe);
    // On failure the complaint is never empty: the fallback text stands in for silent output, so
    // EXPECT_EQ against "" still fails.
    return status == 0 ? std::string() : said.empty() ? "xmllint failed" : said;
}

// Text with what the formats forbid: noncharacters, C0 controls, DEL, a C1 control, stray
// continuation bytes and a cut-off sequence, around markup.
const std::string kHostile = "T\xEF\xBF\xBE|\xEF\xBF\xBF|\x01\x0B\x1F|\x7F\xC2\x85|"
                             "\x80\x80|<&>|\xE2\x82";

struct SanitiseCase {
    const char* what;
    TextFormat format;
    std::string in;
    std::string out;
};

// Each case runs one format's rules. Xml turns noncharacters into U+FFFD. Html drops C0 controls
// but keeps tab, CR and LF. Ical drops DEL and C1. Pdf also turns a tab into a space. In the
// stray-byte case, "\x80\xBF" and the two cut-off bytes give four U+FFFD in all, one per byte.
TEST(TextSanitise, EachFormatDropsOrReplacesWhatItCannotHold)
{
    const std::string fffd = "\xEF\xBF\xBD";
    const SanitiseCase cases[] = {
        {"valid text unchanged", TextFormat::Xml, "Zo\xC3\xAB \xE6\x9D\xB1 \xF0\x9F\x98\x80",
         "Zo\xC3\xAB \xE6\x9D\xB1 \xF0\x9F\x98\x80"},
        {"U+FFFE, U+FFFF, U+1FFFF, U+FDD0", TextFormat::Xml,
         "a\xEF\xBF\xBE"
         "b\xEF\xBF\xBF"
         "c\xF0\x9F\xBF\xBF"
         "d\xEF\xB7\x90",
         "a" + fffd + "b" + fffd + "c" + fffd + "d" + fffd},
        {"C0 dropped but tab and line breaks", TextFormat::Html,
         "\x01"
         "a\tb\r\nc\x1F\x0C",
         "a\tb\r\nc"},
        {"DEL and C1 dropped", TextFormat::Ical,
         "a\x7F"
         "b\xC2\x85"
         "c\xC2\x9F",
         "abc"},
        {"each stray byte one U+FFFD", TextFormat::Xml,
         "\x80\xBF"
         "a\xE2\x82",
         fffd + fffd + "a" + fffd + fffd},
        {"surrogate and overlong forms", TextFormat::Html, "\xED\xA0\x80\xC0\xAF",
         fffd + fffd + fffd + fffd + fffd},
        {"PDF has no tab", TextFormat::Pdf, "a\tb\x01\r\n", "a b\r\n"},
    };
    for (const SanitiseCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SanitiseText(c.in, c.format), c.out);
    }
    // RepairUtf8 only replaces ill-formed bytes. Controls and noncharacters pass through, and only
    // the final stray byte becomes U+FFFD.
    EXPECT_EQ(RepairUtf8("a\x01\x7F\xEF\xBF\xBE\x80"), "a\x01\x7F\xEF\xBF\xBE" + fffd);
    // Each writer's own function goes through its format's rules.
    EXPECT_EQ(MarkupEscaped("<\xEF\xBF\xBF\x01>", TextFormat::Xml), "&lt;" + fffd + "&gt;");
    EXPECT_EQ(MarkupEscaped("\"\x7F\x80\"", TextFormat::Html), "&quot;" + fffd + "&quot;");
    // The explicit length 7 keeps the embedded NUL, which a C string would end at. NUL and DEL are
    // dropped, and the tab stays.
    EXPECT_EQ(IcalText(std::string_view("a\x7F"
                                        "b\x00"
                                        "c\td",
                                        7)),
              "abc\td");
    // The two-byte "é" becomes one byte, \x01 and \x7F are dropped, the tab becomes a space, and
    // the stray byte becomes '?'.
    EXPECT_EQ(ToMacRoman("\xC3\xA9\x01\x7F\t\x80"), "\x8E ?");
    // The noncharacter becomes U+FFFD, the control is dropped and CRLF becomes LF.
    EXPECT_EQ(CellText("a\xEF\xBF\xBE\x02\r\nb"), "a" + fffd + "\nb");
}

// Every field and some item files get the hostile text, plus a 40000-character minute that is
// longer than a cell holds. Every .xml and .rels part of both archives must pass xmllint, and the
// HTML page must hold none of the forbidden sequences and be valid UTF-8.
TEST_F(OfficeExportTest, HostileTextGivesWellFormedDocxXlsxAndPages)
{
    Meeting m = meeting;
    m.title = m.venue = m.notes = m.meetingId = m.presidedBy = kHostile;
    WriteItemFile<AttendeesFormat>(dir.Path(), key, {kHostile});
    WriteItemFile<MinutesFormat>(dir.Path(), key, {kHostile, std::string(40000, 'x')});
    const std::string scratch = dir.File("part.xml");
    for (const auto& [format, archive] :
         {std::pair{"docx", BuildMeetingDocx(m, dir.Path())},
          std::pair{"xlsx", BuildMeetingXlsx(m, dir.Path(), dir.Path())}})
        for (const auto& [name, data] : Unzip(archive)) {
            if (name.ends_with(".xml") || name.ends_with(".rels")) {
                EXPECT_EQ(XmlLintComplaint(data, scratch), "") << format << ": " << name;
            }
        }

    const std::string page = BuildMeetingPage(m, dir.Path(), PageStyle::RichExport);
    for (const std::string forbidden : {"\xEF\xBF\xBE", "\xEF\xBF\xBF", "\x01", "\x7F", "\xC2\x85"})
        EXPECT_EQ(page.find(forbidden), std::string::npos);
    // RepairUtf8 leaving the page unchanged shows that no ill-formed sequence remains.
    EXPECT_EQ(RepairUtf8(page), page);
}

// Owner and due date stand apart from the task in every export, never as the stored block.
TEST_F(OfficeExportTest, EveryExportShowsOwnerAndDueInTheirOwnPlace)
{
    // The owner holds '&' and '<' so escaping is checked too.
    WriteItemFile<TodoFormat>(dir.Path(), key,
                              {{"Send minutes [owner: R&D <team>; due: 2026-12-20]", 2, 0},
                               {"Book room [due: 2027-01-05]", 1, 1},
                               {"Plain", 1, 0}});
    const std::string page = BuildMeetingPage(meeting, dir.Path(), PageStyle::Plain);
    // In the plain page, owner and due follow the task on their own italic line, escaped and three
    // spaces apart.
    EXPECT_NE(page.find("Send minutes<br><i>Owner: R&amp;D &lt;team&gt;   Due: 2026-12-20</i>"),
              std::string::npos)
        << page;
    EXPECT_NE(page.find("Book room</strike><br><i>Due: 2027-01-05</i>"), std::string::npos);
    // Each task starts with an empty CRLF line. Owner and Due appear only when set. Priority 2
    // reads "High" and 1 reads "Medium", and the third field gives Active (0) or Done (1).
    EXPECT_EQ(RenderTodoText(dir.Path(), key),
              "\r\nSend minutes\r\nOwner : R&D <team>\r\nDue : 2026-12-20\r\n"
              "Priority : High\r\nStatus : Active\r\n"
              "\r\nBook room\r\nDue : 2027-01-05\r\nPriority : Medium\r\nStatus : Done\r\n"
              "\r\nPlain\r\nPriority : Medium\r\nStatus : Active\r\n");
    const std::string docx = Unzip(BuildMeetingDocx(meeting, dir.Path())).at("word/document.xml");
    ExpectInOrder(docx, {"Send minutes", "Owner: R&amp;D &lt;team&gt;   Due: 2026-12-20",
                         "Book room", "Due: 2027-01-05", "Plain"});
    const auto xlsx = Unzip(BuildMeetingXlsx(meeting, dir.Path(), dir.Path()));
    // In the workbook the task texts, the Owner and Due labels and their values are separate
    // shared strings, in this order.
    ExpectInOrder(Joined(ElementTexts(xlsx.at("xl/sharedStrings.xml"), "t")),
                  {"To-Do|", "Send minutes|", "Book room|", "Plain|", "Owner|", "Due|",
                   "R&amp;D &lt;team&gt;|", "2026-12-20|", "2027-01-05|"});
    // The bracketed form must not survive in any of the three outputs.
    for (const std::string& text : {page, docx, xlsx.at("xl/sharedStrings.xml")})
        EXPECT_EQ(text.find("[owner:"), std::string::npos);
}

TEST_F(OfficeExportTest, DocxHoldsTheSectionsInOrderEscaped)
{
    // An archive missing any of the three required parts stops the test here.
    const auto parts = Unzip(BuildMeetingDocx(meeting, dir.Path()));
    ASSERT_TRUE(parts.count("[Content_Types].xml"));
    ASSERT_TRUE(parts.count("_rels/.rels"));
    ASSERT_TRUE(parts.count("word/document.xml"));
    const std::string xml = parts.at("word/document.xml");
    // Escaped field texts, never raw markup.
    EXPECT_EQ(xml.find("<plan>"), std::string::npos);
    EXPECT_NE(xml.find("Budget (Q2) &amp; &lt;plan&gt;"), std::string::npos);
    EXPECT_NE(xml.find("Room &quot;4&quot; \\ East"), std::string::npos);
    // Labels keep their padding spaces ("Date     "), and each line of a multi-line field is a
    // text of its own.
    ExpectInOrder(Joined(ElementTexts(xml, "w:t")), {"Budget (Q2) &amp; &lt;plan&gt;|",
                                                     "Room &quot;4&quot; \\ East|",
                                                     "Meeting Details|",
                                                     "Meeting Id|",
                                                     "M-7|",
                                                     "Date     |",
                                                     "Venue   |",
                                                     "Presided by|",
                                                     "Ann Lee|",
                                                     "Notes|",
                                                     "First line|",
                                                     "Second line|",
                                                     "Meeting Agenda|",
                                                     "Welcome|",
                                                     "Figures|",
                                                     "and costs|",
                                                     "Attendees|",
                                                     "1. Ann Lee|",
                                                     "2. Bo Chen|",
                                                     "To-Do|",
                                                     "Send minutes|",
                                                     "Book room|",
                                                     "Odd one|",
                                                     "Minutes|",
                                                     "1. Agreed budget|",
                                                     "2. Caf\xC3\xA9 closes at 5|",
                                                     "Meeting Documents|",
                                                     "Plan|",
                                                     "/home/ann/plan (v2).odt|"});
    // Nine blank paragraphs before the title; one tab between a label and its value.
    EXPECT_EQ(xml.find("<w:p></w:p><w:p></w:p><w:p></w:p><w:p></w:p><w:p></w:p><w:p></w:p>"
                       "<w:p></w:p><w:p></w:p><w:p></w:p><w:p><w:pPr><w:pStyle w:val=\"Title\"/>"
                       "</w:pPr><w:r>"),
              xml.find("<w:body>") + 8);
    // The label run's properties end, one tab follows, and the value run keeps its spaces.
    EXPECT_NE(xml.find("</w:rPr><w:tab/><w:t xml:space=\"preserve\">M-7"), std::string::npos);
}

// The paragraphs of word/document.xml, each as its XML.
std::vector<std::string> Paragraphs(const std::string& xml)
{
    std::vector<std::string> paragraphs;
    // Matching "<w:p>" exactly skips "<w:pPr>" and paragraphs with attributes. Each paragraph runs
    // to the next "</w:p>", and 6 is that tag's length.
    for (size_t at = xml.find("<w:p>"); at != std::string::npos; at = xml.find("<w:p>", at + 1))
        paragraphs.push_back(xml.substr(at, xml.find("</w:p>", at) + 6 - at));
    return paragraphs;
}

// The first paragraph holding `text`; fails the test when there is none, or several when
// `once`.
std::string ParagraphWith(const std::string& xml, const std::string& text, bool once = true)
{
    // A paragraph counts only when a whole w:t text equals `text`, not merely contains it.
    std::vector<std::string> found;
    for (const std::string& p : Paragraphs(xml))
        if (p.find(">" + text + "</w:t>") != std::string::npos)
            found.push_back(p);
    // With `once`, the count must be exactly 1. Without it, both sides are equal for any count, so
    // only the next check, that something was found, applies.
    EXPECT_EQ(found.size() == 1, once || found.size() == 1) << text;
    EXPECT_FALSE(found.empty()) << text;
    return found.empty() ? std::string() : found[0];
}

// Headings in the word processor's own styles, bold and kept with what follows; values of a
// block on one tab stop past its labels; further lines of an item under its first line.
TEST_F(OfficeExportTest, DocxHeadingsUseStylesAndValuesLineUp)
{
    WriteItemFile<TodoFormat>(dir.Path(), key, {{"Call\r\nthe bank", 1, 0}});
    const auto parts = Unzip(BuildMeetingDocx(meeting, dir.Path()));
    ASSERT_TRUE(parts.count("word/styles.xml"));
    const std::string styles = parts.at("word/styles.xml");
    // Each case is the style id, its display name and its outline level. Title has no outline
    // level, so Attribute gives "".
    const std::tuple<const char*, const char*, const char*> styleCases[] = {
        {"Title", "Title", ""}, {"Heading1", "heading 1", "0"}, {"Heading2", "heading 2", "1"}};
    for (const auto& [id, name, level] : styleCases) {
        SCOPED_TRACE(id);
        const size_t at = styles.find(std::string("w:styleId=\"") + id + "\"");
        ASSERT_NE(at, std::string::npos);
        // The search is cut at the style's closing tag so that later styles cannot satisfy it.
        const std::string style = styles.substr(at, styles.find("</w:style>", at) - at);
        EXPECT_NE(style.find(std::string("<w:name w:val=\"") + name + "\"/>"), std::string::npos);
        EXPECT_NE(style.find("<w:keepNext/>"), std::string::npos);
        EXPECT_NE(style.find("<w:b/>"), std::string::npos);
        EXPECT_EQ(Attribute(style, "w:outlineLvl", "w:val"), level);
    }
    // The styles part must be linked from the document and listed with its content type.
    EXPECT_NE(parts.at("word/_rels/document.xml.rels").find("Target=\"styles.xml\""),
              std::string::npos);
    EXPECT_NE(parts.at("[Content_Types].xml").find("/word/styles.xml"), std::string::npos);

    const std::string xml = parts.at("word/document.xml");
    const std::pair<const char*, const char*> headings[] = {
        {"Budget (Q2) &amp; &lt;plan&gt;", "Title"},
        {"Meeting Details", "Heading1"},
        {"Meeting Agenda", "Heading1"},
        {"Attendees", "Heading1"},
        {"To-Do", "Heading1"},
        {"Minutes", "Heading1"},
        {"Meeting Documents", "Heading1"},
        {"Notes", "Heading2"}};
    for (const auto& [text, style] : headings) {
        // The title comes again in every heading block; its first place is the title.
        const std::string p = ParagraphWith(xml, text, std::string(style) != "Title");
        EXPECT_EQ(Attribute(p, "w:pStyle", "w:val"), style) << text;
        // The heading's run does not take the boldness away from the style.
        EXPECT_EQ(p.find("<w:b w:val=\"0\"/>"), std::string::npos) << text;
    }
    // The block under each heading (the meeting title over its rule) stays with it.
    for (const std::string& p : Paragraphs(xml)) {
        if (p.find("<w:pBdr>") != std::string::npos) {
            EXPECT_NE(p.find("<w:keepNext/>"), std::string::npos) << p;
        }
    }

    // Every label of a block, however long, followed by one tab to the block's one stop.
    const auto stopOf = [&](const std::vector<std::string>& texts) {
        std::set<std::string> stops;
        for (const std::string& text : texts) {
            const std::string p = ParagraphWith(xml, text);
            EXPECT_NE(p.find("<w:tab/>"), std::string::npos) << p;
            EXPECT_EQ(p.find("<w:tab/>"), p.rfind("<w:tab/>")) << p;
            EXPECT_EQ(p.find("<w:tab "), p.rfind("<w:tab ")) << p;
            stops.insert(Attribute(p, "w:tab", "w:pos"));
            // The further lines start where the value does.
            EXPECT_EQ(Attribute(p, "w:ind", "w:left"), Attribute(p, "w:tab", "w:pos")) << p;
            EXPECT_EQ(Attribute(p, "w:ind", "w:hanging"), Attribute(p, "w:tab", "w:pos")) << p;
        }
        EXPECT_EQ(stops.size(), 1u);
        return std::stoi(*stops.begin());
    };
    // "Presided by" in 12-point bold is under 80 points wide in the common fonts.
    EXPECT_GE(stopOf({"Meeting Id", "Date     ", "Venue   ", "Presided by"}), 80 * 20);
    // 8 × 12 × 20 × 6 / 10 is 1152 twentieths of a point.
    EXPECT_GE(stopOf({"Welcome", "Figures"}), 8 * 12 * 20 * 6 / 10);
    // A multi-line agenda text and to-do text stay one paragraph each, broken inside.
    for (const char* first : {"Figures", "Call"}) {
        const std::string p = ParagraphWith(xml, first);
        EXPECT_TRUE(std::regex_search(
            p,
            std::regex(std::string(">") + first + "</w:t><w:br/><w:t[^>]*>(and costs|the bank)<")))
            << p;
    }
}

TEST_F(OfficeExportTest, DocxTodoRunsCarryTheirOwnLook)
{
    const std::string xml = Unzip(BuildMeetingDocx(meeting, dir.Path())).at("word/document.xml");
    // Done high: struck, red. Open low: grey. Priority 5 ("active" alone): red, not struck.
    const auto run = [&](const std::string& text) {
        const size_t t = xml.find(">" + text + "</w:t>");
        EXPECT_NE(t, std::string::npos) << text;
        const size_t start = xml.rfind("<w:r>", t);
        return xml.substr(start, t - start);
    };
    // A task that is done and high priority gets strike and red.
    EXPECT_NE(run("Send minutes").find("<w:strike/><w:color w:val=\"FF0000\"/>"),
              std::string::npos);
    EXPECT_NE(run("Book room").find("<w:rPr><w:color w:val=\"787878\"/>"), std::string::npos);
    EXPECT_NE(run("Odd one").find("<w:rPr><w:color w:val=\"FF0000\"/>"), std::string::npos);
    // w:sz is in half-points, so 40 is a 20-point title.
    EXPECT_NE(run("Budget (Q2) &amp; &lt;plan&gt;").find("<w:sz w:val=\"40\"/>"),
              std::string::npos);
}

TEST(DocxWriter, LeavesOutCharactersXmlCannotHold)
{
    EXPECT_EQ(MarkupEscaped("a\x01"
                            "b\x1F<&>\"\tc",
                            TextFormat::Xml),
              "ab&lt;&amp;&gt;&quot;\tc");
    CDocxWriter w;
    // Both CRLF and LF split the typed text into separate texts, so no '\r' remains.
    w.Type("one\r\ntwo\nthree");
    const std::string xml = w.DocumentXml();
    EXPECT_EQ(ElementTexts(xml, "w:t"), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(xml.find('\r'), std::string::npos);
}

TEST_F(OfficeExportTest, XlsxHoldsTheSheetsAndTextsInOrder)
{
    const auto parts = Unzip(BuildMeetingXlsx(meeting, dir.Path(), dir.Path()));
    ASSERT_TRUE(parts.count("xl/workbook.xml"));
    // The sheets must come in this order, which the sheetN part numbers below follow.
    ExpectInOrder(parts.at("xl/workbook.xml"),
                  {"name=\"Minutes\"", "name=\"ToDo\"", "name=\"Attendees\"", "name=\"Agenda\"",
                   "name=\"Meeting Documents\"", "name=\"Notes\"", "name=\"Details\""});
    ASSERT_TRUE(parts.count("xl/sharedStrings.xml"));
    // The multi-line agenda text stays one cell with a line feed in it.
    ExpectInOrder(Joined(ElementTexts(parts.at("xl/sharedStrings.xml"), "t")),
                  {"Minutes|",
                   "1|",
                   "Agreed budget|",
                   "2|",
                   "Caf\xC3\xA9 closes at 5|",
                   "To-Do|",
                   "Send minutes|",
                   "Book room|",
                   "Odd one|",
                   "Attendees|",
                   "Ann Lee|",
                   "Bo Chen|",
                   "Agenda|",
                   "Welcome|",
                   "Figures\nand costs|",
                   "Meeting Documents|",
                   "Plan|",
                   "/home/ann/plan (v2).odt|",
                   "Notes|",
                   "First line\nSecond line|",
                   "Meeting Id|",
                   "M-7|",
                   "Date|",
                   "Venue|",
                   "Room \"4\" \\ East|",
                   "Presided by|"});
    // Title in B6, items from row 8.
    const std::string qul = parts.at("xl/worksheets/sheet1.xml");
    // The title is in B6 and items start at row 8: A8 holds a number and B9 the next item's text.
    EXPECT_NE(qul.find("<c r=\"B6\""), std::string::npos);
    EXPECT_NE(qul.find("<c r=\"A8\""), std::string::npos);
    EXPECT_NE(qul.find("<c r=\"B9\""), std::string::npos);
    EXPECT_NE(parts.at("xl/worksheets/sheet6.xml").find("<c r=\"B4\""), std::string::npos);
    // No scratch file stays behind.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".quillory-xlsx"), std::string::npos);
}

// Printed, every sheet is one page wide with its heading row on every page, the wide ones
// across the page; the details sheet names the meeting.
TEST_F(OfficeExportTest, XlsxSheetsPrintOnePageWideWithTheirHeadingOnEveryPage)
{
    // For sheet i, the Print_Titles name uses localSheetId i, numbered from 0, and the part is
    // sheet(i + 1).xml. A sheet name with a space is quoted. fitToPage together with
    // fitToHeight="0" fixes the width to one page and leaves the number of pages down open.
    const auto parts = Unzip(BuildMeetingXlsx(meeting, dir.Path(), dir.Path()));
    struct Sheet {
        const char* printTitles;
        const char* orientation;
    };
    const Sheet sheets[] = {
        {"<definedName name=\"_xlnm.Print_Titles\" localSheetId=\"0\">Minutes!$6:$6</definedName>",
         "landscape"},
        {"<definedName name=\"_xlnm.Print_Titles\" localSheetId=\"1\">ToDo!$6:$6</definedName>",
         "landscape"},
        {"<definedName name=\"_xlnm.Print_Titles\" localSheetId=\"2\">Attendees!$6:$6"
         "</definedName>",
         "landscape"},
        {"<definedName name=\"_xlnm.Print_Titles\" localSheetId=\"3\">Agenda!$6:$6</definedName>",
         "landscape"},
        {"<definedName name=\"_xlnm.Print_Titles\" localSheetId=\"4\">'Meeting Documents'!$6:$6"
         "</definedName>",
         "landscape"},
        {"<definedName name=\"_xlnm.Print_Titles\" localSheetId=\"5\">Notes!$2:$2</definedName>",
         "landscape"},
        {"<definedName name=\"_xlnm.Print_Titles\" localSheetId=\"6\">Details!$1:$1</definedName>",
         "portrait"},
    };
    const std::string& workbook = parts.at("xl/workbook.xml");
    for (size_t i = 0; i < std::size(sheets); ++i) {
        SCOPED_TRACE(i);
        const std::string& xml = parts.at("xl/worksheets/sheet" + std::to_string(i + 1) + ".xml");
        EXPECT_NE(xml.find("<sheetPr><pageSetUpPr fitToPage=\"1\"/></sheetPr>"), std::string::npos);
        EXPECT_NE(xml.find(std::string("<pageSetup fitToHeight=\"0\" orientation=\"") +
                           sheets[i].orientation + "\"/>"),
                  std::string::npos)
            << xml;
        EXPECT_NE(workbook.find(sheets[i].printTitles), std::string::npos) << workbook;
    }
    // The title heads the details, in the wrapped form of their values.
    const std::vector<std::string> strings = ElementTexts(parts.at("xl/sharedStrings.xml"), "t");
    // A shared-string cell stores the string's position in <v>, so the expected value is the
    // text's index.
    const auto index = [&](const std::string& text) {
        const auto it = std::find(strings.begin(), strings.end(), text);
        EXPECT_NE(it, strings.end()) << text;
        return std::to_string(it - strings.begin());
    };
    const std::string& details = parts.at("xl/worksheets/sheet7.xml");
    ExpectInOrder(details,
                  {"<row r=\"1\"", "<c r=\"A1\"", "<v>" + index("Title") + "</v>", "<c r=\"B1\"",
                   "<v>" + index("Budget (Q2) &amp; &lt;plan&gt;") + "</v>", "<row r=\"2\""});
    const std::string& minutes = parts.at("xl/worksheets/sheet1.xml");
    const size_t cell = minutes.find("<c r=\"B8\" s=\"");
    ASSERT_NE(cell, std::string::npos);
    // 13 is the length of `<c r="B8" s="`. stoi reads the number and stops at the closing quote.
    const int style = std::stoi(minutes.substr(cell + 13));
    const std::string& styles = parts.at("xl/styles.xml");
    size_t xf = styles.find("<cellXfs");
    // The loop finds style + 1 "<xf " entries after "<cellXfs". For s = 2, it lands on the third
    // entry, index 2.
    for (int k = 0; k <= style; ++k)
        xf = styles.find("<xf ", xf + 1);
    // That entry ends at the next "<xf " or at the end of the list.
    const size_t end = std::min(styles.find("<xf ", xf + 1), styles.find("</cellXfs>", xf));
    EXPECT_NE(styles.substr(xf, end - xf).find("wrapText=\"1\""), std::string::npos);
}

// A workbook whose wrapped cells hold one, two, three (a long line) and thirty lines, and
// notes of 25 lines.
class XlsxRowsTest : public OfficeExportTest {
protected:
    // Minutes of one line, two lines, a 250-character line and thirty lines, plus notes of 25
    // lines.
    std::string Workbook()
    {
        std::string thirty = "1";
        for (int i = 2; i <= 30; ++i)
            thirty += "\r\n" + std::to_string(i);
        WriteItemFile<MinutesFormat>(dir.Path(), key,
                                     {"One line", "Two\r\nlines", std::string(250, 'x'), thirty});
        Meeting m = meeting;
        m.notes = "Line 1";
        for (int i = 2; i <= 25; ++i)
            m.notes += "\r\nLine " + std::to_string(i);
        return BuildMeetingXlsx(m, dir.Path(), dir.Path());
    }
    // The rows given a height, as "SHEET ROW HEIGHT" in sheet and row order.
    const std::vector<std::string> kTallRows = {"Minutes 9 30", "Minutes 10 45", "Minutes 11 409",
                                                "Agenda 9 30", "Notes 4 375"};
};

TEST_F(XlsxRowsTest, RowsFitTheLinesOfTheirCellsAndTheDetailsOpenFirst)
{
    const auto parts = Unzip(Workbook());
    const std::pair<const char*, const char*> sheets[] = {
        {"Minutes", "xl/worksheets/sheet1.xml"},
        {"ToDo", "xl/worksheets/sheet2.xml"},
        {"Attendees", "xl/worksheets/sheet3.xml"},
        {"Agenda", "xl/worksheets/sheet4.xml"},
        {"Meeting Documents", "xl/worksheets/sheet5.xml"},
        {"Notes", "xl/worksheets/sheet6.xml"},
        {"Details", "xl/worksheets/sheet7.xml"}};
    std::vector<std::string> tall;
    // Matches each opening row tag, with its number in group 1.
    const std::regex row("<row r=\"(\\d+)\"[^>]*>");
    for (const auto& [name, part] : sheets) {
        const std::string& xml = parts.at(part);
        for (auto it = std::sregex_iterator(xml.begin(), xml.end(), row);
             it != std::sregex_iterator(); ++it) {
            const std::string element = (*it)[0];
            if (element.find("customHeight=\"1\"") != std::string::npos)
                tall.push_back(std::string(name) + " " + (*it)[1].str() + " " +
                               Attribute(element, "row", "ht"));
        }
        // Only the details sheet is selected when the workbook opens.
        EXPECT_EQ(xml.find("tabSelected=\"1\"") != std::string::npos,
                  std::string(name) == "Details")
            << name;
    }
    EXPECT_EQ(tall, kTallRows);
    EXPECT_EQ(Attribute(parts.at("xl/workbook.xml"), "workbookView", "activeTab"), "6");
}

// A second reader, python3-openpyxl, finds the same heights and the same first sheet.
TEST_F(XlsxRowsTest, OpenpyxlReadsTheRowHeights)
{
    const std::string path = dir.File("rows.xlsx");
    std::ofstream(path, std::ios::binary) << Workbook();
    const std::string script = std::string(QUILLORY_FIXTURES) + "/../core/read_workbook.py";
    // The first interpreter that can import openpyxl replaces the shell through exec, so its
    // status is returned. If none can, the shell exits 77, which means skip.
    const auto [lines, status] =
        CommandLines("for py in python3 /usr/bin/python3; do \"$py\" -c 'import openpyxl' "
                     "2>/dev/null && exec \"$py\" '" +
                     script + "' '" + path + "'; done; exit 77");
    if (status == 77)
        GTEST_SKIP() << "python3-openpyxl is not installed";
    ASSERT_EQ(status, 0);
    // The script prints the active sheet first and then one line per custom row height, in the
    // form of kTallRows.
    std::vector<std::string> expected = {"ACTIVE Details"};
    expected.insert(expected.end(), kTallRows.begin(), kTallRows.end());
    EXPECT_EQ(lines, expected);
}

TEST(XlsxCellText, LongTextIsCutToWhatACellHoldsWithAMark)
{
    // Joined line breaks, then at most 32,767 characters, never half of one, the last five
    // being the mark of the cut.
    EXPECT_EQ(CellText("a\r\nb"), "a\nb");
    EXPECT_EQ(CellText(std::string(32767, 'x')), std::string(32767, 'x'));
    // 32762 kept characters plus the five of "[...]" make the full 32767.
    EXPECT_EQ(CellText(std::string(40000, 'x')), std::string(32762, 'x') + "[...]");
    std::string greek;
    for (int i = 0; i < 20000; ++i)
        greek += "\xCE\xB1"; // two bytes each
    // 40000 two-byte characters: the limit counts characters, so 32762 are kept, which is 65524
    // bytes, plus 5.
    const std::string cut = CellText(greek + greek);
    EXPECT_EQ(cut.size(), 2u * 32762u + 5u);
    // The kept text ends on a whole character, directly before the mark.
    EXPECT_EQ(cut.substr(2u * 32761u), "\xCE\xB1[...]");
}

TEST_F(OfficeExportTest, XlsxTodoCellsCarryTheirLook)
{
    const std::string styles =
        Unzip(BuildMeetingXlsx(meeting, dir.Path(), dir.Path())).at("xl/styles.xml");
    // Done tasks are struck through, and the colours are given as ARGB with an opaque alpha.
    EXPECT_NE(styles.find("<strike/>"), std::string::npos);
    EXPECT_NE(styles.find("FF787878"), std::string::npos);
    EXPECT_NE(styles.find("FFFF0000"), std::string::npos);
}

TEST(MeetingRequestText, EscapesAndFolds)
{
    // Comma, semicolon and backslash are escaped, and CRLF, LF and a lone CR each become "\n".
    EXPECT_EQ(IcalText("a,b;c\\d\r\ne\nf\rg"), "a\\,b\\;c\\\\d\\ne\\nf\\ng");
    EXPECT_EQ(IcalFold("SHORT"), "SHORT\r\n");
    const std::string line = "DESCRIPTION:" + std::string(200, 'x');
    const std::string folded = IcalFold(line);
    std::string unfolded;
    size_t from = 0;
    // Each piece is checked to be at most 75 bytes, and every piece after the first must start
    // with a space. Dropping that space and joining must restore the line.
    while (from < folded.size()) {
        const size_t end = folded.find("\r\n", from);
        const std::string piece = folded.substr(from, end - from);
        EXPECT_LE(piece.size(), 75u);
        if (from != 0) {
            EXPECT_EQ(piece[0], ' ');
        }
        unfolded += from == 0 ? piece : piece.substr(1);
        from = end + 2;
    }
    EXPECT_EQ(unfolded, line);
    // Two-byte characters are never cut in half.
    const std::string wide = "SUMMARY:" + [] {
        std::string s;
        for (int i = 0; i < 80; ++i)
            s += "\xC3\xA9";
        return s;
    }();
    const std::string wideFolded = IcalFold(wide);
    for (size_t start = 0, end; (end = wideFolded.find("\r\n", start)) != std::string::npos;
         start = end + 2) {
        EXPECT_LE(end - start, 75u);
        EXPECT_NE(static_cast<unsigned char>(wideFolded[end - 1]), 0xC3u);
    }
}

TEST(MeetingRequestText, FoldingEndsOnAnyBytes)
{
    // Stray continuation bytes left no place to cut: the fold looped for ever.
    for (const std::string& tail :
         {std::string(74, '\x80'), std::string(300, '\xBF'), std::string(200, '\xF0')}) {
        const std::string folded = IcalFold("SUMMARY:" + tail);
        EXPECT_EQ(RepairUtf8(folded), folded);
        for (size_t from = 0, end; (end = folded.find("\r\n", from)) != std::string::npos;
             from = end + 2)
            EXPECT_LE(end - from, 75u);
    }
}

const CalendarPerson kOrganizer{"Lee, Ann", "ann@example.org"};

// The content lines of an iCalendar text, unfolded.
std::vector<std::string> IcsLines(const std::string& ics)
{
    // Unfolds by removing CRLF followed by a space, then splits on CRLF. Text after the last CRLF
    // is dropped.
    const std::string unfolded = std::regex_replace(ics, std::regex("\r\n "), "");
    std::vector<std::string> lines;
    for (size_t from = 0, end; (end = unfolded.find("\r\n", from)) != std::string::npos;
         from = end + 2)
        lines.push_back(unfolded.substr(from, end - from));
    return lines;
}

std::vector<std::string> LinesStartingWith(const std::string& ics, const std::string& name)
{
    std::vector<std::string> found;
    for (const std::string& line : IcsLines(ics))
        if (line.starts_with(name))
            found.push_back(line);
    return found;
}

struct AddressCase {
    std::string entry;
    std::string cn;
    std::string address; // "urn:uuid:" alone: any name-based UUID
};

TEST(MeetingRequestText, AnEntryWithAMailAddressBecomesMailtoAnyOtherAUuid)
{
    // A single mail address becomes mailto, with reserved and non-ASCII bytes percent-encoded ('%'
    // as %25, UTF-8 bytes one by one). In the angle form the name is split off, and the last
    // bracket pair is the address. Controls are removed, stray bytes become U+FFFD and double
    // quotes become apostrophes. An entry with a control, a stray byte, a quote or not exactly one
    // local part and domain gets a UUID.
    const AddressCase cases[] = {
        {"bo@example.org", "bo@example.org", "mailto:bo@example.org"},
        {"a+b.c_d-e@x.y", "a+b.c_d-e@x.y", "mailto:a+b.c_d-e@x.y"},
        {"a%b&c?d#e/f@x.org", "a%b&c?d#e/f@x.org", "mailto:a%25b%26c%3Fd%23e%2Ff@x.org"},
        {"z\xC3\xBC@b\xC3\xA4r.de", "z\xC3\xBC@b\xC3\xA4r.de", "mailto:z%C3%BC@b%C3%A4r.de"},
        {"Ann Lee <ann@y.org>", "Ann Lee", "mailto:ann@y.org"},
        {" \"Lee, Ann\" <ann@y.org> ", "Lee, Ann", "mailto:ann@y.org"},
        {"<ann@y.org>", "ann@y.org", "mailto:ann@y.org"},
        {"Ann <not an address>", "Ann <not an address>", "urn:uuid:"},
        {"Ann <a@b> <c@d>", "Ann <a@b>", "mailto:c@d"},
        {"x\r\n@y.org", "x@y.org", "urn:uuid:"},
        {"x@y.org\r\nATTENDEE:mailto:evil@z", "x@y.orgATTENDEE:mailto:evil@z", "urn:uuid:"},
        {std::string("a\0b@y.org", 9), "ab@y.org", "urn:uuid:"},
        {"a\x7F@y.org", "a@y.org", "urn:uuid:"},
        {"a\x80@y.org", "a\xEF\xBF\xBD@y.org", "urn:uuid:"},
        {"a@b@c", "a@b@c", "urn:uuid:"},
        {"@y.org", "@y.org", "urn:uuid:"},
        {"ann@", "ann@", "urn:uuid:"},
        {"a\"b\"@y.org", "a'b'@y.org", "urn:uuid:"},
        {"Smith, \"J\"; Jr: CEO", "Smith, 'J'; Jr: CEO", "urn:uuid:"},
    };
    // The version digit must be 5 and the variant digit one of 8, 9, a or b.
    const std::regex uuid("urn:uuid:[0-9a-f]{8}-[0-9a-f]{4}-5[0-9a-f]{3}-[89ab][0-9a-f]{3}-"
                          "[0-9a-f]{12}");
    for (const AddressCase& c : cases) {
        SCOPED_TRACE(c.entry);
        const std::string ics =
            BuildMeetingRequest(Meeting{}, {c.entry}, kOrganizer, DateTime::FromParts(2026, 1, 1));
        const auto attendees = LinesStartingWith(ics, "ATTENDEE");
        ASSERT_EQ(attendees.size(), 1u);
        const std::string& line = attendees[0];
        // The name stays inside its quotes, whatever marks it holds.
        EXPECT_TRUE(line.starts_with("ATTENDEE;CN=\"" + c.cn + "\";ROLE=REQ-PARTICIPANT;")) << line;
        // 10 is the length of "RSVP=TRUE:", so `address` is everything after it.
        const std::string address = line.substr(line.find("RSVP=TRUE:") + 10);
        if (c.address == "urn:uuid:")
            EXPECT_TRUE(std::regex_match(address, uuid)) << line;
        else
            EXPECT_EQ(address, c.address);
        // Nothing of the entry breaks the line or leaves a control character behind.
        for (const char ch : line)
            EXPECT_TRUE(static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7F) << line;
        // END:VEVENT as the next-to-last line shows that no entry split the event or added lines
        // after it.
        EXPECT_EQ(IcsLines(ics).at(IcsLines(ics).size() - 2), "END:VEVENT");
    }
}

// Name-based UUIDs (version 5) of the meeting key and the entry: the values Python's
// uuid.uuid5 gives for the program's namespace, so the same person keeps the same address on
// every export and no two entries share one.
TEST(MeetingRequestText, AttendeesWithoutAddressGetTheirOwnStableUuid)
{
    // The same entry under another key, and another entry under the same key, give different
    // addresses. A 100-character entry still gives a UUID.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"2006031514302500", "Ann Lee", "urn:uuid:d2b86a1c-cd9c-5b1d-b072-269e6aee9a7c"},
        {"2006031514302500", "Bo Chen", "urn:uuid:01b014ba-ec07-5366-8669-d0bf176a390c"},
        {"2006031514302501", "Ann Lee", "urn:uuid:2e51e5fb-f29d-59d5-b357-75c163ad1ff7"},
        {"k", std::string(100, 'x'), "urn:uuid:7d0d528b-7b38-5524-9035-f730ed4c503a"},
    };
    for (const auto& [key, entry, address] : cases)
        EXPECT_EQ(AttendeeAddress(key, entry), address) << key << " " << entry;
}

TEST(MeetingRequestText, StartAndStampAreInUtc)
{
    // Local start times become UTC with "Z". 10:00 in Berlin is 09:00Z in winter and 08:00Z in
    // summer. 22:30 in New York in winter is 03:30Z the next day, here in the next year. Years
    // below 1000 are padded to four digits.
    const std::tuple<const char*, DateTime, const char*> cases[] = {
        {"Europe/Berlin", DateTime::FromParts(2024, 3, 5, 10), "20240305T090000Z"},
        {"Europe/Berlin", DateTime::FromParts(2024, 7, 5, 10), "20240705T080000Z"},
        {"America/New_York", DateTime::FromParts(2024, 12, 31, 22, 30), "20250101T033000Z"},
        {"UTC", DateTime::FromParts(1, 4, 19, 12), "00010419T120000Z"},
        {"UTC", DateTime::FromParts(999, 4, 19, 12), "09990419T120000Z"},
        {"UTC", DateTime::FromParts(9999, 4, 19, 12), "99990419T120000Z"},
    };
    for (const auto& [zone, start, utc] : cases) {
        SCOPED_TRACE(zone);
        // The zone applies only while `tz` lives.
        const test::ScopedTimeZone tz(zone);
        Meeting m;
        m.dateTime = start;
        const std::string ics = BuildMeetingRequest(m, {"Bo"}, kOrganizer, start);
        EXPECT_EQ(LinesStartingWith(ics, "DTSTART"),
                  std::vector<std::string>{std::string("DTSTART:") + utc});
        EXPECT_EQ(LinesStartingWith(ics, "DTSTAMP"),
                  std::vector<std::string>{std::string("DTSTAMP:") + utc});
    }
}

TEST(MeetingRequestText, WithoutAttendeesItIsPublishedAndAnOrganizerIsNeeded)
{
    // With no attendees, or only empty entries, the calendar is published with no ATTENDEE lines,
    // and the organizer is still given.
    for (const std::vector<std::string>& attendees :
         {std::vector<std::string>{}, std::vector<std::string>{"", ""}}) {
        const std::string ics =
            BuildMeetingRequest(Meeting{}, attendees, kOrganizer, DateTime::FromParts(2026, 1, 1));
        EXPECT_EQ(LinesStartingWith(ics, "METHOD"), std::vector<std::string>{"METHOD:PUBLISH"});
        EXPECT_TRUE(LinesStartingWith(ics, "ATTENDEE").empty());
        EXPECT_EQ(LinesStartingWith(ics, "ORGANIZER"),
                  std::vector<std::string>{"ORGANIZER;CN=\"Lee, Ann\":mailto:ann@example.org"});
    }
    // One non-empty entry makes it a request. An organizer without a name is named by its address.
    const std::string invited = BuildMeetingRequest(Meeting{}, {"", "Bo"}, {"", "a@b.org"},
                                                    DateTime::FromParts(2026, 1, 1));
    EXPECT_EQ(LinesStartingWith(invited, "METHOD"), std::vector<std::string>{"METHOD:REQUEST"});
    EXPECT_EQ(LinesStartingWith(invited, "ORGANIZER"),
              std::vector<std::string>{"ORGANIZER;CN=\"a@b.org\":mailto:a@b.org"});
    // An organizer without a mail address is refused with invalid_argument.
    for (const CalendarPerson& organizer :
         {CalendarPerson{}, CalendarPerson{"Ann", ""}, CalendarPerson{"Ann", "Ann Lee"}})
        EXPECT_THROW(BuildMeetingRequest(Meeting{}, {"Bo"}, organizer, DateTime{}),
                     std::invalid_argument)
            << organizer.name << organizer.address;
}

TEST(MeetingRequestText, PersonsAreReadFromNameAndAddress)
{
    // Text in brackets that is not an address stays part of the name, and surrounding spaces are
    // trimmed.
    const std::pair<const char*, CalendarPerson> cases[] = {
        {"Ann Lee <ann@example.org>", {"Ann Lee", "ann@example.org"}},
        {"  ann@example.org ", {"", "ann@example.org"}},
        {"\"Lee, Ann\"<ann@example.org>", {"Lee, Ann", "ann@example.org"}},
        {"Ann Lee", {"Ann Lee", ""}},
        {"Ann <ann at example>", {"Ann <ann at example>", ""}},
        {"", {"", ""}},
    };
    for (const auto& [text, person] : cases)
        EXPECT_EQ(ParsePerson(text), person) << text;
}

TEST(MeetingRequestText, YearsOutsideOneTo9999AreRefused)
{
    const DateTime stamp = DateTime::FromParts(2026, 1, 1);
    // Each year outside 1 to 9999 raises out_of_range with this message, and so does BuildNote.
    for (const int year : {-271891, 0, 10000}) {
        SCOPED_TRACE(year);
        Meeting m;
        m.dateTime = DateTime::FromParts(year, 4, 19, 12);
        try {
            BuildMeetingRequest(m, {}, kOrganizer, stamp);
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "The meeting's date is outside the years 1 to 9999.");
        }
        EXPECT_THROW(BuildNote("n", "u", m.dateTime), std::out_of_range);
    }
}

// A request kept in the calendar store is a plain calendar object; sent, it says what it asks.
TEST(MeetingRequestText, StoredItCarriesNoMethodAndSentItDoes)
{
    const test::ScopedTimeZone utc("UTC");
    Meeting m;
    m.key = "2026040109000000";
    m.title = "Plan";
    m.venue = "Room 4";
    m.dateTime = DateTime::FromParts(2026, 4, 1, 9, 0);
    const std::vector<std::string> attendees{"Ana D\xC3\xAD"
                                             "az <ana@example.org>"};
    const DateTime stamp = DateTime::FromParts(2026, 3, 1, 12, 0);
    const Bytes fixture = test::Fixture("export/stored-request.ics");
    const std::string expected(reinterpret_cast<const char*>(fixture.data()), fixture.size());
    EXPECT_EQ(BuildMeetingRequest(m, attendees, kOrganizer, stamp, RequestUse::Stored), expected);
    std::string sent = expected;
    // The sent form equals the stored one with METHOD:REQUEST inserted just before the event.
    sent.insert(sent.find("BEGIN:VEVENT"), "METHOD:REQUEST\r\n");
    EXPECT_EQ(BuildMeetingRequest(m, attendees, kOrganizer, stamp), sent);
}

TEST(CalendarStoreFolder, OnlyAFileInTheStoresCalendarFolderLandsThere)
{
    test::TempDir dir;
    const std::string root = dir.File("store");
    std::filesystem::create_directories(root + "/calendar/sub");
    std::filesystem::create_directories(dir.File("elsewhere"));
    std::filesystem::create_directory_symlink(root + "/calendar", dir.File("link"));
    // ".." and a symlink into the calendar folder are resolved and accepted. A subfolder, the
    // store root, another folder and a path outside are refused.
    const std::pair<std::string, bool> cases[] = {
        {root + "/calendar/a.ics", true},
        {root + "/calendar/../calendar/a.ics", true},
        {dir.File("link/a.ics"), true},
        {root + "/calendar/sub/a.ics", false},
        {root + "/a.ics", false},
        {root + "/notes/a.ics", false},
        {dir.File("elsewhere/a.ics"), false},
    };
    for (const auto& [path, inside] : cases)
        EXPECT_EQ(InCalendarFolder(root, path), inside) << path;
    // XDG_DATA_HOME is saved first and restored or unset at the end, so later tests see it as
    // before.
    const char* was = std::getenv("XDG_DATA_HOME");
    const std::optional<std::string> kept = was ? std::optional<std::string>(was) : std::nullopt;
    setenv("XDG_DATA_HOME", dir.Path().c_str(), 1);
    std::filesystem::create_directories(dir.File("quillory/calendar-store/calendar"));
    // An empty root means the calendar folder under XDG_DATA_HOME, and a store's own folder then
    // no longer counts.
    EXPECT_TRUE(InCalendarFolder("", dir.File("quillory/calendar-store/calendar/a.ics")));
    EXPECT_FALSE(InCalendarFolder("", root + "/calendar/a.ics"));
    if (kept)
        setenv("XDG_DATA_HOME", kept->c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

TEST_F(OfficeExportTest, MeetingRequestHasTheEventAndItsAttendees)
{
    const test::ScopedTimeZone tz("Europe/Berlin");
    WriteItemFile<AttendeesFormat>(
        dir.Path(), key, {"Ann Lee", "", "bo@example.org", "Smith, \"J\"; Jr", "Cy <cy@x.org>"});
    const std::string path = dir.File("request.ics");
    ExportMeetingRequest(store, key, kOrganizer, path);
    const std::string folded = test::ReadText(path);
    // Every folded line must be at most 75 bytes before unfolding.
    for (size_t from = 0, end; (end = folded.find("\r\n", from)) != std::string::npos;
         from = end + 2)
        EXPECT_LE(end - from, 75u) << folded.substr(from, end - from);
    const std::string ics = std::regex_replace(folded, std::regex("\r\n "), "");
    // SUMMARY keeps '&' and '<' raw. LOCATION doubles the backslash and leaves quotes as they are.
    // The 09:45:30 Berlin start becomes 07:45:30Z.
    ExpectInOrder(ics, {"BEGIN:VCALENDAR\r\n",
                        "VERSION:2.0\r\n",
                        "METHOD:REQUEST\r\n",
                        "BEGIN:VEVENT\r\n",
                        "UID:" + key + "@quillory\r\n",
                        "DTSTAMP:2006",
                        "DTSTART:20060403T074530Z\r\n",
                        "DURATION:PT60M\r\n",
                        "SUMMARY:Budget (Q2) & <plan>\r\n",
                        "LOCATION:Room \"4\" \\\\ East\r\n",
                        "DESCRIPTION:First line\\nSecond line\r\n",
                        "ORGANIZER;CN=\"Lee, Ann\":mailto:ann@example.org\r\n",
                        "ATTENDEE;CN=\"Ann Lee\";",
                        ":" + AttendeeAddress(key, "Ann Lee") + "\r\n",
                        "ATTENDEE;CN=\"bo@example.org\";",
                        ":mailto:bo@example.org\r\n",
                        "ATTENDEE;CN=\"Smith, 'J'; Jr\";",
                        ":" + AttendeeAddress(key, "Smith, \"J\"; Jr") + "\r\n",
                        "ATTENDEE;CN=\"Cy\";",
                        ":mailto:cy@x.org\r\n",
                        "END:VEVENT\r\n",
                        "END:VCALENDAR\r\n"});
    EXPECT_EQ(LinesStartingWith(ics, "ATTENDEE").size(), 4u); // the empty entry is no recipient
    EXPECT_TRUE(std::regex_search(ics, std::regex("\r\nDTSTAMP:\\d{8}T\\d{6}Z\r\n")));
    // Exported again, every attendee keeps the address it had.
    ExportMeetingRequest(store, key, kOrganizer, path);
    // The whole file, stamp included, must be byte-identical on the second export.
    EXPECT_EQ(test::ReadText(path), folded);
}

// libical reads the request back whole: no parse errors, the iTIP rules of its method met, and
// every value as written.
TEST_F(OfficeExportTest, LibicalReadsTheRequestBack)
{
    const test::ScopedTimeZone tz("America/New_York");
    WriteItemFile<AttendeesFormat>(dir.Path(), key,
                                   {"Ann Lee", "Smith, \"J\"; Jr: CEO", "Bo <bo@example.org>"});
    for (const bool withAttendees : {true, false}) {
        SCOPED_TRACE(withAttendees);
        // The second pass empties the attendee list, which must turn the request into a
        // publication.
        if (!withAttendees)
            WriteItemFile<AttendeesFormat>(dir.Path(), key, {});
        const std::string path = dir.File("request.ics");
        ExportMeetingRequest(store, key, kOrganizer, path);
        std::unique_ptr<icalcomponent, decltype(&icalcomponent_free)> cal(
            icalparser_parse_string(test::ReadText(path).c_str()), icalcomponent_free);
        ASSERT_TRUE(cal);
        EXPECT_EQ(icalcomponent_count_errors(cal.get()), 0);
        // icalrestriction_check returns 1 when the method's rules hold. Errors are counted again
        // afterwards so that anything the check adds to the component shows.
        EXPECT_EQ(icalrestriction_check(cal.get()), 1);
        EXPECT_EQ(icalcomponent_count_errors(cal.get()), 0)
            << icalcomponent_as_ical_string(cal.get());
        EXPECT_EQ(icalcomponent_get_method(cal.get()),
                  withAttendees ? ICAL_METHOD_REQUEST : ICAL_METHOD_PUBLISH);
        icalcomponent* event = icalcomponent_get_first_component(cal.get(), ICAL_VEVENT_COMPONENT);
        ASSERT_TRUE(event);
        const icaltimetype start = icalcomponent_get_dtstart(event);
        EXPECT_TRUE(icaltime_is_utc(start));
        // The 09:45:30 local start in New York is 13:45:30Z.
        EXPECT_EQ(std::string(icaltime_as_ical_string(start)), "20060403T134530Z");
        EXPECT_STREQ(icalcomponent_get_summary(event), "Budget (Q2) & <plan>");
        EXPECT_STREQ(icalcomponent_get_location(event), "Room \"4\" \\ East");
        icalproperty* organizer = icalcomponent_get_first_property(event, ICAL_ORGANIZER_PROPERTY);
        ASSERT_TRUE(organizer);
        EXPECT_STREQ(icalproperty_get_organizer(organizer), "mailto:ann@example.org");
        EXPECT_STREQ(icalproperty_get_parameter_as_string(organizer, "CN"), "Lee, Ann");
        std::vector<std::pair<std::string, std::string>> attendees;
        for (icalproperty* a = icalcomponent_get_first_property(event, ICAL_ATTENDEE_PROPERTY); a;
             a = icalcomponent_get_next_property(event, ICAL_ATTENDEE_PROPERTY))
            attendees.emplace_back(icalproperty_get_parameter_as_string(a, "CN"),
                                   icalproperty_get_attendee(a));
        if (withAttendees)
            EXPECT_EQ(attendees,
                      (std::vector<std::pair<std::string, std::string>>{
                          {"Ann Lee", AttendeeAddress(key, "Ann Lee")},
                          {"Smith, 'J'; Jr: CEO", AttendeeAddress(key, "Smith, \"J\"; Jr: CEO")},
                          {"Bo", "mailto:bo@example.org"}}));
        else
            EXPECT_TRUE(attendees.empty());
    }
}

// A second parser, python3-icalendar, reads the same request as libical does.
TEST_F(OfficeExportTest, PythonIcalendarReadsTheRequestBack)
{
    const test::ScopedTimeZone tz("Europe/Berlin");
    WriteItemFile<AttendeesFormat>(dir.Path(), key,
                                   {"Ann Lee", "Smith, \"J\"; Jr: CEO", "Bo <bo@example.org>"});
    const std::string path = dir.File("request.ics");
    ExportMeetingRequest(store, key, kOrganizer, path);
    const std::string script = std::string(QUILLORY_FIXTURES) + "/../core/read_meeting_request.py";
    // The module may be installed for the system's interpreter only.
    const auto [lines, status] =
        CommandLines("for py in python3 /usr/bin/python3; do \"$py\" -c 'import icalendar' "
                     "2>/dev/null && exec \"$py\" '" +
                     script + "' '" + path + "'; done; exit 77");
    if (status == 77)
        GTEST_SKIP() << "python3-icalendar is not installed";
    ASSERT_EQ(status, 0);
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "METHOD:REQUEST",
                  "DTSTART UTC:True",
                  "DTSTAMP UTC:True",
                  "START:2006-04-03T07:45:30+00:00",
                  "SUMMARY:Budget (Q2) & <plan>",
                  "ORGANIZER:Lee, Ann|mailto:ann@example.org",
                  "ATTENDEE:Ann Lee|" + AttendeeAddress(key, "Ann Lee"),
                  "ATTENDEE:Smith, 'J'; Jr: CEO|" + AttendeeAddress(key, "Smith, \"J\"; Jr: CEO"),
                  "ATTENDEE:Bo|mailto:bo@example.org",
              }));
}

TEST_F(OfficeExportTest, AFailedWriteIsAFileErrorNamingTheFile)
{
    using Export = std::function<void(const std::string& path, FileSink& sink)>;
    // Each entry runs one export to a given path through a given sink.
    const std::pair<const char*, Export> exports[] = {
        {"docx", [&](auto& path, auto& sink) { ExportMeetingDocx(store, key, path, sink); }},
        {"xlsx", [&](auto& path, auto& sink) { ExportMeetingXlsx(store, key, path, sink); }},
        {"request",
         [&](auto& path, auto& sink) {
             ExportMeetingRequest(store, key, kOrganizer, path, RequestUse::Sent, sink);
         }},
        {"pdf", [&](auto& path, auto& sink) { ExportMeetingPdf(store, key, path, sink); }},
        {"html",
         [&](auto& path, auto& sink) {
             ExportMeetingHtml(store, key, path, PageStyle::RichExport, dir.Path(), sink);
         }},
    };
    const std::string taken = dir.File("taken");
    std::filesystem::create_directory(taken);
    const std::string missing = dir.File("no/such/x");
    for (const auto& [name, write] : exports) {
        SCOPED_TRACE(name);
        // A folder standing where the file goes and a folder that is not there, through the
        // real writer; then a sink that refuses the one write.
        for (const std::string& path : {taken, missing}) {
            try {
                write(path, DefaultFileSink());
                ADD_FAILURE() << "wrote " << path;
            } catch (const FileError& error) {
                EXPECT_EQ(error.Path(), path);
                EXPECT_FALSE(error.Reason().empty());
            }
        }
        test::FailingSink failing;
        // The failing sink must be tried exactly once and the error passed on.
        EXPECT_THROW(write(dir.File("out"), failing), FileError);
        EXPECT_EQ(failing.attempts, 1);
    }
    // The folder in the way must be left as it was, still an empty folder, and no "out" file may
    // exist.
    EXPECT_TRUE(std::filesystem::is_directory(taken));
    EXPECT_TRUE(std::filesystem::is_empty(taken));
    EXPECT_FALSE(std::filesystem::exists(dir.File("out")));
}

} // namespace
