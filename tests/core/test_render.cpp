// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/MeetingPage.h"
#include "core/export/SectionRenderers.h"
#include "core/store/FileError.h"
#include "core/store/StringTable.h"
#include "core/store/TextForms.h"
#include "tests/core/SmallMeeting.h"

#include <clocale>
#include <filesystem>

using namespace qul;

namespace {

// Checks the HTML and the CR LF-joined plain-text renderers of a meeting's item sections, the
// whole meeting page in its styles, the image copying and folder fallback of the file exports, and
// the text lookup that supplies headings, argument forms, counted forms and date formats. Renderer
// tests write item files under a fixed key in a temporary folder; PageTest instead stores a
// meeting with the small record and its items before each case. LookupTest installs a lookup in
// each case and clears it in TearDown, because SetTextLookup sets state that outlives the fixture
// and would otherwise reach later tests.
constexpr PageStyle kPlain = PageStyle::Plain;
constexpr PageStyle kRich = PageStyle::RichExport;
// Item files are written and read under this key alone; no stored meeting is needed for the
// section renderers.
const std::string kKey = "2006031514302500";

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override { std::setlocale(LC_ALL, "C"); }
    test::TempDir dir;
};

TEST_F(RenderTest, MissingFileRendersNothingButAnEmptyFileATitledSection)
{
    EXPECT_EQ(RenderTodoHtml(dir.Path(), kKey, kPlain), "");
    EXPECT_EQ(RenderTodoHtml(dir.Path(), kKey, kRich), "");
    EXPECT_EQ(RenderTodoText(dir.Path(), kKey), "");
    EXPECT_TRUE(ListTodos(dir.Path(), kKey).empty());

    WriteItemFile<TodoFormat>(dir.Path(), kKey, {});
    // An empty file still gives the titled heading and an empty list in HTML, while the text form
    // stays empty.
    EXPECT_EQ(RenderTodoHtml(dir.Path(), kKey, kPlain),
              "<p align=\"left\"><u><b><font face=\"Verdana\" size=\"2\">ToDo</font></b></u><p><ul>"
              "</ul>");
    EXPECT_EQ(RenderTodoText(dir.Path(), kKey), "");
}

TEST_F(RenderTest, TodoRowsCarryColourAndStrike)
{
    // Rows are text, priority and status: "Call" has priority 2 and status 1, so it is red and
    // struck through; priority 5 matches no colour, leaving the colour attribute empty.
    WriteItemFile<TodoFormat>(dir.Path(), kKey, {{"Call", 2, 1}, {"Odd", 5, 0}});
    const std::string plain = RenderTodoHtml(dir.Path(), kKey, kPlain);
    EXPECT_NE(plain.find("<li><font face=\"Verdana\" size=\"2\" color=\"red\"><strike>Call</strike>"
                         "</font></li>"),
              std::string::npos)
        << plain;
    EXPECT_NE(plain.find("color=\"\">Odd</font></li></ul>"), std::string::npos) << plain;
    // Each row starts with CR LF; an unmatched priority prints no word, and status 0 reads Active.
    EXPECT_EQ(RenderTodoText(dir.Path(), kKey), "\r\nCall\r\nPriority : High\r\nStatus : Done\r\n"
                                                "\r\nOdd\r\nPriority : \r\nStatus : Active\r\n");
}

// The exports name a priority with the editor's word; the colour code keeps its own.
TEST_F(RenderTest, MiddlePriorityReadsAsInTheEditor)
{
    WriteItemFile<TodoFormat>(dir.Path(), kKey, {{"Call", PriorityNormal, 0}});
    EXPECT_EQ(RenderTodoText(dir.Path(), kKey),
              "\r\nCall\r\nPriority : Medium\r\nStatus : Active\r\n");
    // The colour code keeps its own word, "normal".
    EXPECT_EQ(ListTodos(dir.Path(), kKey).at(0).code, "activenormal");
}

TEST_F(RenderTest, ItemTextsAreEscapedAndKeysTrimmed)
{
    WriteItemFile<AgendaFormat>(
        dir.Path(), kKey, {{DateTime::FromParts(2006, 1, 1, 9, 5, 59), "<script>a&b\"</script>"}});
    // The key's surrounding spaces and tab are trimmed before the file is looked up.
    const std::string html = RenderAgendaHtml(dir.Path(), "  " + kKey + "\t", kPlain);
    // The time shows hours and minutes only, and the item text is HTML-escaped.
    EXPECT_NE(
        html.find("<b>09:05</b></font></td><td width=\"90%\"><font face=\"Verdana\" size=\"2\">"
                  "&lt;script&gt;a&amp;b&quot;&lt;/script&gt;</font></td></tr></table>"),
        std::string::npos)
        << html;
    EXPECT_EQ(html.find("<script>"), std::string::npos);
}

TEST_F(RenderTest, TextSectionsNumberAndJoinWithCrLf)
{
    std::vector<std::string> minutes;
    for (int i = 1; i <= 10; ++i)
        minutes.push_back("m" + std::to_string(i));
    WriteItemFile<MinutesFormat>(dir.Path(), kKey, minutes);
    WriteItemFile<AttendeesFormat>(dir.Path(), kKey, {"Ann", "Bo"});
    WriteItemFile<DocumentsFormat>(dir.Path(), kKey, {{"Plan", "/a b"}});
    WriteItemFile<AgendaFormat>(dir.Path(), kKey,
                                {{DateTime::FromParts(2006, 1, 1, 23, 59, 59), "Go"}});

    const std::string text = RenderMinutesText(dir.Path(), kKey);
    // Every section text begins with CR LF and numbers its rows "1. ", "2. " and on; the tenth row
    // takes two digits.
    EXPECT_EQ(text.substr(0, 6), "\r\n1. m");
    EXPECT_EQ(text.substr(text.size() - 9), "\r\n10. m10");
    EXPECT_EQ(RenderAttendeesText(dir.Path(), kKey), "\r\n1. Ann\r\n2. Bo");
    // A document prints its name, then its path, then CR LF.
    EXPECT_EQ(RenderDocumentsText(dir.Path(), kKey), "\r\nPlan\r\n/a b\r\n");
    EXPECT_EQ(RenderAgendaText(dir.Path(), kKey), "\r\n23:59\r\nGo\r\n");
}

TEST_F(RenderTest, ListFillersGiveRows)
{
    WriteItemFile<TodoFormat>(dir.Path(), kKey,
                              {{"a", 2, 1}, {"b", 7, 0}, {"c", 0, 0}, {"d", 1, 9}});
    std::vector<std::string> codes;
    for (const auto& row : ListTodos(dir.Path(), kKey))
        codes.push_back(row.code + ":" + row.text);
    // The code is the status word followed by the priority word: 0 reads active, any other status
    // done; priorities 0, 1 and 2 add low, normal and high, and 7 adds nothing.
    EXPECT_EQ(codes,
              (std::vector<std::string>{"donehigh:a", "active:b", "activelow:c", "donenormal:d"}));

    WriteItemFile<AgendaFormat>(dir.Path(), kKey,
                                {{DateTime::FromParts(2006, 1, 1, 8, 0, 9), "Go"}});
    const auto agenda = ListAgenda(dir.Path(), kKey);
    ASSERT_EQ(agenda.size(), 1u);
    // Seconds are dropped from the time.
    EXPECT_EQ(agenda[0].time + "|" + agenda[0].text, "08:00|Go");
}

class PageTest : public RenderTest {
protected:
    FixedClock clock = test::MakeFixedClock();
    MeetingStore store{dir.Path(), clock};
    std::string key;

    void SetUp() override
    {
        // The base SetUp runs first so the locale is fixed before anything is built.
        RenderTest::SetUp();
        key = store.CreateMeeting(test::SmallMeetingRecord());
        test::WriteSmallMeetingItems(dir.Path(), key);
    }
    std::string Page(PageStyle style) const
    {
        return BuildMeetingPage(store.GetMeeting(key), dir.Path(), style);
    }
};

TEST_F(PageTest, PagesMatchKnownGoodFiles)
{
    test::TempDir out;
    ExportMeetingHtml(store, key, out.File("plain.html"), PageStyle::Plain, out.Path());
    ExportMeetingHtml(store, key, out.File("rich.html"), PageStyle::RichExport, out.Path());
    test::ExpectMatchesKnownGood(test::ReadText(out.File("plain.html")), "small-plain.html");
    test::ExpectMatchesKnownGood(test::ReadText(out.File("rich.html")), "small-rich.html");
}

TEST_F(PageTest, RichStylesDifferOnlyInTheBanner)
{
    std::string detail = Page(PageStyle::RichDetail);
    std::string exported = Page(PageStyle::RichExport);
    const std::string bannerEnd = "<font face=\"Times New Roman\" size=\"5\" color=\"#FFFFFF\">";
    const auto tail = [&](const std::string& p) { return p.substr(p.find(bannerEnd)); };
    // From the banner's font tag onward the two rich styles are the same page.
    EXPECT_EQ(tail(detail), tail(exported));
    // They differ in the order of the body attributes.
    EXPECT_NE(detail.find("<body leftmargin = 0  topmargin = 0"), std::string::npos);
    EXPECT_NE(exported.find("<body topmargin=0 leftmargin = 0"), std::string::npos);
}

TEST_F(PageTest, FieldsAreEscapedAndLineBreaksBecomeBr)
{
    for (const auto style : {PageStyle::Plain, PageStyle::RichExport}) {
        const std::string page = Page(style);
        // No CR survives; each line break in a field becomes <br>.
        EXPECT_EQ(page.find('\r'), std::string::npos);
        EXPECT_EQ(page.find("<plan>"), std::string::npos);
        EXPECT_NE(page.find("Quillory :: Budget (Q2) &amp; &lt;plan&gt;</title>"),
                  std::string::npos);
        EXPECT_NE(page.find("First line<br>Second line"), std::string::npos);
        EXPECT_NE(page.find("Figures<br>and costs"), std::string::npos);
        // A backslash passes through unescaped.
        EXPECT_NE(page.find("Room &quot;4&quot; \\ East"), std::string::npos);
    }
}

TEST_F(PageTest, PlainPageWithoutItemFilesEndsAfterTheNotes)
{
    // Every item file except the meeting's own is removed.
    for (const auto& kind : kAllFileKinds)
        if (kind.prefix != kMeetingFile.prefix)
            std::filesystem::remove(FilePath(dir.Path(), kind, key));
    const std::string page = Page(PageStyle::Plain);
    const std::string end = "<p><u><b>Notes</b></u><p>First line<br>Second line</body></html>";
    // Without item files the plain page has no section after the notes and closes right there.
    EXPECT_EQ(page.substr(page.size() - end.size()), end);
}

TEST_F(PageTest, RichExportCopiesImagesWithoutOverwriting)
{
    test::TempDir program, out;
    std::filesystem::create_directories(program.File("html_imgs"));
    for (const auto name : kSectionImages)
        test::WriteBytes(program.File("html_imgs/" + std::string(name)), test::ToBytes("new"));
    // A missing source image is skipped without an error.
    std::filesystem::remove(program.File("html_imgs/todo.gif")); // a missing source is skipped
    std::filesystem::create_directories(out.File("html_imgs"));
    test::WriteBytes(out.File("html_imgs/agenda.gif"), test::ToBytes("old"));

    ExportMeetingHtml(store, key, out.File("page.html"), PageStyle::RichExport, program.Path());
    // An image already in the output folder is kept, not overwritten.
    EXPECT_EQ(test::ReadText(out.File("html_imgs/agenda.gif")), "old");
    EXPECT_EQ(test::ReadText(out.File("html_imgs/detail.gif")), "new");
    EXPECT_FALSE(std::filesystem::exists(out.File("html_imgs/todo.gif")));
    // The exported page starts with the UTF-8 byte order mark.
    EXPECT_EQ(test::ReadText(out.File("page.html")).substr(0, 3), "\xEF\xBB\xBF");

    test::TempDir plainOut;
    ExportMeetingHtml(store, key, plainOut.File("page.html"), PageStyle::Plain, program.Path());
    // The plain style copies no images and creates no image folder.
    EXPECT_FALSE(std::filesystem::exists(plainOut.File("html_imgs")));
}

// Refuses writes into one folder, as an installed program's folder does.
class ReadOnlyFolderSink : public AtomicFileSink {
public:
    explicit ReadOnlyFolderSink(std::string folder) : m_folder(std::move(folder)) {}
    void WriteFile(const std::string& path, std::span<const std::byte> data) override
    {
        // rfind with position 0 tests whether the path starts with the folder.
        if (path.rfind(m_folder, 0) == 0)
            throw FileError(path, "Permission denied");
        AtomicFileSink::WriteFile(path, data);
    }

private:
    std::string m_folder;
};

TEST_F(PageTest, DetailPageFallsBackToTheCacheFolder)
{
    test::TempDir program, cache;
    // With writable folders the detail page goes to Output.html in the program folder.
    EXPECT_EQ(WriteDetailPage(store, key, program.Path(), cache.File("q")),
              program.File("Output.html"));
    EXPECT_NE(test::ReadText(program.File("Output.html")).find("<body leftmargin = 0"),
              std::string::npos);

    std::filesystem::create_directories(program.File("html_imgs"));
    test::WriteBytes(program.File("html_imgs/notes.gif"), test::ToBytes("img"));
    ReadOnlyFolderSink sink(program.Path());
    // When the program folder refuses the write, the page goes under the cache folder instead, and
    // the section images are copied there too.
    EXPECT_EQ(WriteDetailPage(store, key, program.Path(), cache.File("q"), sink),
              cache.File("q/Output.html"));
    EXPECT_EQ(test::ReadText(cache.File("q/html_imgs/notes.gif")), "img");

    test::FailingSink nowhere;
    // When every write fails, the FileError reaches the caller.
    EXPECT_THROW(WriteDetailPage(store, key, program.Path(), cache.File("q"), nowhere), FileError);
}

// The language the program shows, as the core sees it: a text lookup. Each case sets one,
// builds something and looks for the looked-up texts in it.
class LookupTest : public PageTest {
protected:
    void TearDown() override { SetTextLookup(nullptr); }
};

TEST_F(LookupTest, EveryPageHeadingComesFromTheLookup)
{
    SetTextLookup([](const char* english, int) { return "[" + std::string(english) + "]"; });
    const char* const plain[] = {
        "[Meeting Id] :", "[Date] :", "[Venue] :", "[Presided by] :", "[Notes]",
        "[Attendees]",    "[Agenda]", "[ToDo]",    "[Minutes]",       "[Meeting Documents]"};
    const char* const rich[] = {"[Meeting ID]&nbsp;",         "[Date]&nbsp;",  "[Venue]&nbsp;",
                                "[Presided by]&nbsp;",        "[Notes]&nbsp;", "[Agenda] </b>",
                                "[Attendees]</font>",         "[To-Do]</b>",   "<b>[Minutes]</b>",
                                "<br>[Meeting Documents]</b>"};
    const std::string plainPage = Page(PageStyle::Plain);
    for (const char* heading : plain)
        EXPECT_NE(plainPage.find(heading), std::string::npos) << heading;
    const std::string richPage = Page(PageStyle::RichExport);
    for (const char* heading : rich)
        EXPECT_NE(richPage.find(heading), std::string::npos) << heading;
}

TEST_F(LookupTest, AHeadingIsPageTextAndAnEmptyAnswerKeepsTheEnglish)
{
    SetTextLookup([](const char* english, int) {
        return std::string(english) == "Minutes" ? "Notes & <more>" : std::string();
    });
    const std::string page = Page(PageStyle::Plain);
    // The looked-up heading is HTML-escaped like any field.
    EXPECT_NE(page.find(">Notes &amp; &lt;more&gt;</b>"), std::string::npos);
    // An empty answer falls back to the English text.
    EXPECT_NE(page.find("<b>Agenda</b>"), std::string::npos);
}

// A heading went through an escape of its own that left the quote as it was.
TEST_F(LookupTest, AQuoteInAHeadingIsEscapedAsInEveryField)
{
    SetTextLookup([](const char* english, int) {
        return std::string(english) == "Venue" ? "\"Where\"\x01" : std::string();
    });
    for (const PageStyle style : {PageStyle::Plain, PageStyle::RichExport}) {
        const std::string page = Page(style);
        // The quote is escaped and the control character dropped in both styles.
        EXPECT_NE(page.find("&quot;Where&quot;"), std::string::npos);
        EXPECT_EQ(page.find("\"Where"), std::string::npos);
        EXPECT_EQ(page.find('\x01'), std::string::npos);
    }
}

TEST_F(LookupTest, ArgumentsFillTheLookedUpForm)
{
    const struct {
        const char* english;
        std::string shown; // what the lookup answers
        std::initializer_list<std::string_view> args;
        std::string expected;
    } cases[] = {
        {"%1 (%2 Occurrences)", "", {"Budget", "3"}, "Budget (3 Occurrences)"},
        {"%1 (%2 Occurrences)", "%2 hits: %1", {"Budget", "3"}, "3 hits: Budget"},
        {"Searching For the Text %1", "", {"%2 100%"}, "Searching For the Text %2 100%"},
        {"%1 at 100%", "", {"x"}, "x at 100%"},
    };
    for (const auto& c : cases) {
        SetTextLookup([&c](const char*, int) { return c.shown; });
        EXPECT_EQ(Text(c.english, c.args), c.expected) << c.english << " / " << c.shown;
    }
}

// "(1 Occurrences)": English and the catalogue each pick the form by the count.
TEST_F(LookupTest, ACountedTextTakesTheFormOfItsCount)
{
    const CountedText hits{"%1 (%n Occurrence)", "%1 (%n Occurrences)"};
    const struct {
        int count;
        std::string shown; // what the lookup answers
        std::string expected;
    } cases[] = {
        {1, "", "Budget (1 Occurrence)"},
        {2, "", "Budget (2 Occurrences)"},
        {0, "", "Budget (0 Occurrences)"},
        // a catalogue without the text answers the English plural with the count in it
        {1, "%1 (1 Occurrences)", "Budget (1 Occurrence)"},
        {21, "%1 (21 Occurrences)", "Budget (21 Occurrences)"},
        {1, "%1 (1 Treffer)", "Budget (1 Treffer)"},
        {5, "5 Treffer: %1", "5 Treffer: Budget"},
    };
    for (const auto& c : cases) {
        std::string asked;
        int askedCount = -2;
        SetTextLookup([&](const char* english, int count) {
            asked = english;
            askedCount = count;
            return c.shown;
        });
        EXPECT_EQ(Text(hits, c.count, {"Budget"}), c.expected) << c.count << " / " << c.shown;
        // The lookup is always asked for the plural English form and given the count.
        EXPECT_EQ(asked, hits.other);
        EXPECT_EQ(askedCount, c.count);
    }
    SetTextLookup(nullptr);
    // With no lookup, an argument's "%n" is not replaced by the count.
    EXPECT_EQ(Text(hits, 1, {"%n"}), "%n (1 Occurrence)");
}

TEST_F(LookupTest, DatesTakeTheLookedUpForms)
{
    const DateTime when = DateTime::FromParts(2006, 4, 3, 21, 5, 30);
    SetTextLookup([](const char* english, int) {
        const std::string e = english;
        // "%x" and "%X" are looked up as the date and time formats.
        return e == "%x" ? "%d.%m.%Y" : e == "%X" ? "%H.%M Uhr" : std::string();
    });
    EXPECT_EQ(DateTimeText(when), "03.04.2006 21.05 Uhr");
    DateTimeTextCache cache;
    // The cache gives the same text as DateTimeText.
    EXPECT_EQ(cache.Text(when), "03.04.2006 21.05 Uhr");
}

} // namespace
