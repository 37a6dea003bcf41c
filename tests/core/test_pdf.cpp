// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/LineBreak.h"
#include "core/export/PdfExport.h"
#include "core/export/PdfText.h"
#include "core/export/PdfWriter.h"
#include "core/text/TextEncoding.h"
#include "tests/core/SmallMeeting.h"

#include <clocale>
#include <cstdlib>

using namespace qul;

namespace {

// Checks the PDF writer and the meeting PDF export by reading the produced bytes back.
// CheckedObjects validates a document's cross-reference table and cuts the document into one text
// per object; most tests then search those texts for exact content-stream fragments. CopiedText
// builds on it to recover what a viewer would copy from embedded-font text through each font's
// ToUnicode map. Object numbers in the assertions follow the writer's layout: catalog 1, ProcSet
// 2, Helvetica 3, page tree 4, then objects in the order pages, texts and lines were added. The
// export fixture fixes the locale, a temporary folder and a clock so the output repeats.
std::string Repeat(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

size_t Count(const std::string& text, const std::string& what)
{
    size_t n = 0;
    // The search restarts one past each hit, so overlapping matches count: "aa" occurs three times
    // in "aaaa".
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

// The object texts of a document by number, cut at the offsets of its cross-reference
// table, after checking that table: fixed-width entries, each offset at the first digit of
// the object it names, startxref at "xref".
std::map<int, std::string> CheckedObjects(const std::string& doc)
{
    std::map<int, std::string> objects;
    // The last startxref is used; 11 is the length of "startxref\r\n", and stoul stops at the CR
    // after the offset.
    const auto start = doc.rfind("startxref\r\n");
    EXPECT_NE(start, std::string::npos);
    const size_t xref = std::stoul(doc.substr(start + 11));
    EXPECT_EQ(doc.compare(xref, 6, "xref\r\n"), 0);
    size_t pos = xref + 6;
    const auto eol = doc.find("\r\n", pos);
    // The subsection header reads "0 N"; skipping "0 " leaves N, which counts the free entry 0, so
    // the objects are 1 to N-1.
    const int size = std::stoi(doc.substr(pos + 2, eol - pos - 2));
    pos = eol + 2;
    EXPECT_EQ(doc.substr(pos, 20), "0000000000 65535 f\r\n");
    std::vector<size_t> offsets;
    for (int n = 1; n < size; ++n) {
        // Every entry is exactly 20 bytes, so entry n sits at pos + 20n; with N = 8 the trailer
        // must start at pos + 160.
        const std::string entry = doc.substr(pos + 20 * n, 20);
        EXPECT_EQ(entry.substr(10), " 00000 n\r\n") << n;
        offsets.push_back(std::stoul(entry.substr(0, 10)));
        // The offset must point at the object's own "n 0 obj" header, not merely somewhere inside
        // it.
        EXPECT_EQ(
            doc.compare(offsets.back(), std::to_string(n).size() + 6, std::to_string(n) + " 0 obj"),
            0)
            << "object " << n;
    }
    EXPECT_EQ(doc.substr(pos + 20 * size, 16), "trailer\n<</Size ");
    std::vector<size_t> sorted = offsets;
    // Adding the xref offset gives the highest-placed object an end, so its text stops where the
    // table begins.
    sorted.push_back(xref);
    std::sort(sorted.begin(), sorted.end());
    for (int n = 1; n < size; ++n) {
        const size_t from = offsets[n - 1];
        // upper_bound finds the next strictly larger offset, so each object's text runs up to the
        // start of whatever follows it.
        const size_t to = *std::upper_bound(sorted.begin(), sorted.end(), from);
        objects[n] = doc.substr(from, to - from);
    }
    return objects;
}

TEST(PdfWriter, SmallDocumentHasTheExactObjects)
{
    CPdfWriter pdf;
    pdf.NewPage();
    pdf.AddText("Hi", 100, 500, 2);
    pdf.DrawLine(100, 470, 500, 470, 2);
    const std::string doc = pdf.Document();
    // The exact bytes, including the mixed CR, LF and CR LF line ends and each stream's Length;
    // only the part up to the cross-reference header is compared here.
    const std::string expected =
        "%PDF-1.4\r\n"
        "1 0 obj<</Type /Catalog /Pages 4 0 R>>\nendobj\r"
        "2 0 obj\r\n[/PDF /Text]\r\nendobj\n"
        "3 0 obj\r\n<< /Type /Font /Subtype /Type1 /Name /F1 /BaseFont /Helvetica /Encoding "
        "/MacRomanEncoding>>endobj\r\n"
        "4 0 obj<</Type /Pages /Kids [5 0 R ] /Count 1>>\nendobj\r"
        "5 0 obj<</Type /Page /Parent 4 0 R /MediaBox[0 0 612 792] /Contents [6 0 R 7 0 R ] "
        "/Resources<</ProcSet 2 0 R\r\n/Font << /F1 3 0 R>>>>>>\nendobj\n"
        "6 0 obj<</Length 93>>stream\r\n"
        "0 g\r1 i \rBT\r/F1 2 Tf\r0 Tc 0 Tw 0  Ts 100  Tz 0 Tr 1.2 TL 12 0 0 12 100 500 Tm \r"
        "T* (Hi) Tj \rET\r\nendstream\rendobj\n"
        "7 0 obj<</Length 28 >>stream\r\n2 w\r\n100 470 m\r\n500 470 l\r\nS\r\nendstream\rendobj\n"
        "xref\r\n0 8\r\n0000000000 65535 f\r\n";
    EXPECT_EQ(doc.substr(0, expected.size()), expected);
    CheckedObjects(doc);
    // The trailer must close the file, and startxref must equal the offset of the one "xref" line.
    const auto trailer = doc.substr(doc.find("trailer"));
    EXPECT_EQ(trailer, "trailer\n<</Size 8/Root 1 0 R>>\r\nstartxref\r\n" +
                           std::to_string(doc.find("xref\r\n")) + "\r\n%%EOF\r\n");
}

TEST(PdfWriter, PageTreeListsPagesInOrderAndEmptyPagesHaveNoContents)
{
    CPdfWriter pdf;
    pdf.AddText("orphan", 1, 2, 1); // before any page: written but not referred to
    pdf.NewPage();
    pdf.DrawLine(0, 0, 1, 1, 1);
    pdf.NewPage();
    pdf.NewPage();
    pdf.AddText("x", 1, 2, 1);
    // Numbering: 5 is the orphan text, 6 the first page, 7 its line, 8 the empty page, 9 the last
    // page and 10 its text.
    const auto objects = CheckedObjects(pdf.Document());
    EXPECT_EQ(objects.at(4),
              "4 0 obj<</Type /Pages /Kids [6 0 R 8 0 R 9 0 R ] /Count 3>>\nendobj\r");
    EXPECT_NE(objects.at(6).find("/Contents [7 0 R ]"), std::string::npos);
    EXPECT_NE(objects.at(8).find("/Contents []"), std::string::npos);
    EXPECT_NE(objects.at(9).find("/Contents [10 0 R ]"), std::string::npos);
    EXPECT_NE(objects.at(5).find("(orphan)"), std::string::npos);
    // No object may refer to object 5, so the orphan text is on no page.
    for (const auto& [n, text] : objects)
        EXPECT_EQ(text.find("5 0 R"), std::string::npos) << n;
}

TEST(PdfWriter, StringsAreEscapedAndConvertedToMacRoman)
{
    CPdfWriter pdf;
    pdf.NewPage();
    pdf.AddText("(a)\\b\r\nCaf\xC3\xA9 \xE2\x82\xAC", 0, 0, 1);
    pdf.AddParagraph("keep (these)", 0, 700, 1, 8);
    const auto objects = CheckedObjects(pdf.Document());
    // The parentheses and backslash are escaped, the CR LF splits the text into two shown lines,
    // and a character with no MacRoman code prints as '?'.
    EXPECT_NE(objects.at(6).find("T* (\\(a\\)\\\\b)Tj T*(Caf\x8E ?) Tj \rET"), std::string::npos);
    // A paragraph ends with an extra empty line, the trailing "T*() Tj".
    EXPECT_NE(objects.at(7).find("T* (keep \\(these\\))Tj T*() Tj \rET"), std::string::npos);

    // Each character becomes one MacRoman byte; the one with no MacRoman code becomes '?'.
    EXPECT_EQ(ToMacRoman("\xC3\xA9\xE2\x80\xA6\xC3\x9F\xE2\x84\xA2\xE2\x89\xA0"),
              "\x8E\xC9\xA7\xAA?");
}

TEST(PdfWriter, SplitLines)
{
    using L = std::vector<std::string>;
    // An empty text still gives one empty line.
    EXPECT_EQ(CPdfWriter::SplitLines("", "\r\n"), L{""});
    // A trailing separator leaves an empty last line.
    EXPECT_EQ(CPdfWriter::SplitLines("a\r\n", "\r\n"), (L{"a", ""}));
    // Only the full separator splits; a lone LF stays inside its line.
    EXPECT_EQ(CPdfWriter::SplitLines("a\r\n\r\nb\nc", "\r\n"), (L{"a", "", "b\nc"}));
}

TEST(PdfWriter, WrapLinesBreaksAfterSpaceElseHyphenElseInside)
{
    // 64 "a" (556 each) fill 498 of the 500 units at cell height 14; a 65th does not fit.
    const std::string a60 = Repeat("a", 60);
    struct Case {
        std::string line;
        std::vector<std::string> wrapped;
    };
    // A break after a space or hyphen keeps that character at the end of the first line.
    const std::vector<Case> cases = {
        {"", {""}},
        {Repeat("a", 64), {Repeat("a", 64)}},
        {Repeat("a", 65), {Repeat("a", 64), "a"}},
        {a60 + " " + Repeat("a", 10), {a60 + " ", Repeat("a", 10)}},
        {a60 + "-" + Repeat("a", 10), {a60 + "-", Repeat("a", 10)}},
        {"a b-" + Repeat("a", 62), {"a ", "b-" + Repeat("a", 62)}},
        {Repeat("W", 40), {Repeat("W", 37), "WWW"}}, // 944 each: 37 fit
    };
    for (const auto& c : cases)
        EXPECT_EQ(CPdfWriter::WrapLines({c.line}, 8), c.wrapped) << c.line;
}

TEST(PdfWriter, FortyFirstLineStartsANewPage)
{
    std::string text;
    // Lines are joined with CR LF, the separator AddParagraph splits on.
    for (int i = 1; i <= 41; ++i)
        text += (i > 1 ? "\r\n" : "") + ("line" + std::to_string(i));
    CPdfWriter pdf;
    pdf.NewPage();
    pdf.AddParagraph(text, 50, 720, 1, 8);
    const auto objects = CheckedObjects(pdf.Document());
    // Objects 1 to 4 are fixed, then page 5, its text 6, the added page 7 and its text 8.
    ASSERT_EQ(objects.size(), 8u);
    EXPECT_NE(objects.at(6).find("12 0 0 12 50 720 Tm \rT* (line1)Tj T*"), std::string::npos);
    EXPECT_NE(objects.at(6).find("(line40)Tj T*() Tj "), std::string::npos);
    // 41 shows on the first page: forty lines plus the closing empty line.
    EXPECT_EQ(Count(objects.at(6), "Tj"), 41u);
    EXPECT_NE(objects.at(7).find("/Contents [8 0 R ]"), std::string::npos);
    EXPECT_NE(objects.at(8).find("12 0 0 12 50 750 Tm \rT* (line41)Tj T*() Tj \rET"),
              std::string::npos);
}

class PdfExportTest : public ::testing::Test {
protected:
    // With the C locale, locale-dependent number formatting gives the same digits and separators
    // on every machine.
    void SetUp() override { std::setlocale(LC_ALL, "C"); }
    test::TempDir dir;
    FixedClock clock = test::MakeFixedClock();
    // Members initialise in declaration order, so the store is built after the folder and the
    // clock it is given.
    MeetingStore store{dir.Path(), clock};
};

TEST_F(PdfExportTest, SmallMeetingMatchesKnownGoodFile)
{
    const std::string key = store.CreateMeeting(test::SmallMeetingRecord());
    test::WriteSmallMeetingItems(dir.Path(), key);
    ExportMeetingPdf(store, key, dir.File("out.pdf"));
    const std::string doc = test::ReadText(dir.File("out.pdf"));
    test::ExpectMatchesKnownGood(doc, "small.pdf");
    const auto objects = CheckedObjects(doc);
    EXPECT_EQ(objects.size(), 32u);
    // The meeting PDF has seven pages.
    EXPECT_NE(objects.at(4).find("/Count 7>>"), std::string::npos);
    // PDF strings escape only the parentheses; the ampersand and angle brackets stay literal.
    EXPECT_NE(objects.at(6).find("(Budget \\(Q2\\) & <plan>) Tj"), std::string::npos);
}

TEST_F(PdfExportTest, EmptySectionsKeepTheirPagesAndLongDetailsContinue)
{
    Meeting m = test::SmallMeetingRecord();
    m.notes.clear();
    const std::string key = store.CreateMeeting(m);
    // BuildMeetingPdf returns the document itself, without writing a file.
    auto objects = CheckedObjects(BuildMeetingPdf(store.GetMeeting(key), dir.Path()));
    ASSERT_EQ(objects.size(), 32u);
    // Attendees: page 13, heading 14, rule 15, a block of one empty line and its CR LF.
    EXPECT_NE(objects.at(14).find("(Attendees) Tj"), std::string::npos);
    // An empty attendee list still prints its block: one empty line, then the closing empty line.
    EXPECT_NE(objects.at(16).find("12 0 0 12 50 720 Tm \rT* ()Tj T*() Tj \rET"), std::string::npos);

    // 14 lines of fields and headings, then 27 of notes: 41 lines, one more page and block.
    for (int i = 0; i < 27; ++i)
        m.notes += (i ? "\r\n" : "") + std::string("note");
    m.key = key;
    store.UpdateMeeting(m);
    objects = CheckedObjects(BuildMeetingPdf(store.GetMeeting(key), dir.Path()));
    // Two more objects, the continuation page and its text block, so object 13 is now a page, 14
    // its block at y 750, and every later section shifts by two.
    ASSERT_EQ(objects.size(), 34u);
    EXPECT_NE(objects.at(13).find("/Type /Page "), std::string::npos);
    EXPECT_NE(objects.at(14).find("50 750 Tm \rT* (note)Tj T*() Tj"), std::string::npos);
    EXPECT_NE(objects.at(16).find("(Attendees) Tj"), std::string::npos);
}

TEST(LineBreak, CutsAtSpacesBetweenCjkCharactersElseHyphensElseInside)
{
    // Every character 1000 wide at size 1: a limit of 4000 holds four.
    struct Case {
        std::u32string line;
        std::vector<bool> clusterStart; // empty: every character starts a cluster
        std::vector<size_t> ends;
    };
    const std::vector<Case> cases = {
        {U"", {}, {0}},
        {U"abcd", {}, {4}},
        {U"ab cdef", {}, {3, 7}},
        {U"\u4E2D\u6587\u4F1A\u8BAE\u8BB0\u5F55", {}, {4, 6}}, // Chinese without spaces
        {U"ab\u4E2D\u6587\u4F1A", {}, {4, 5}},                 // Latin then Chinese
        {U"\u4E2D\u6587\u4F1A\u8BAE\u3002\u8BB0", {}, {3, 6}}, // the full stop stays behind
        {U"\u4E2D\u6587\u4F1A\uFF08\u8BAE", {}, {3, 5}},       // the bracket goes ahead
        {U"ab-cdefg", {}, {3, 7, 8}},
        {U"abcdefg", {true, true, true, true, false, true, true}, {3, 7}}, // no cut in a cluster
        {U"abcdefg", {true, false, false, false, false, true, true}, {5, 7}},
    };
    for (const auto& c : cases) {
        // Every character gets width 1000; at size 1 and a limit of 4000 exactly four fit.
        // BreakLine returns where each line ends, the last being the line's length.
        const std::vector<int> widths(c.line.size(), 1000);
        EXPECT_EQ(BreakLine(c.line, widths, c.clusterStart, 1, 4000), c.ends)
            << c.line.size() << " characters, first ends " << (c.ends.empty() ? 0 : c.ends[0]);
    }
}

// The text a viewer copies from a document: each TJ array's codes read through the ToUnicode
// map of the font it shows, a line break for every T* after the first of a text object.
std::string CopiedText(const std::string& doc)
{
    const auto objects = CheckedObjects(doc);
    std::map<std::string, std::map<std::string, std::string>> maps; // resource to code map
    for (const auto& [n, text] : objects) {
        // Only Type0 fonts are read; text in Helvetica is shown with Tj and is skipped below.
        if (text.find("/Subtype /Type0") == std::string::npos)
            continue;
        // The leading space keeps "1 0 R" from matching inside "11 0 R".
        const auto ref = " " + std::to_string(n) + " 0 R";
        std::string name;
        for (const auto& [m, page] : objects) {
            const auto at = page.find(ref);
            // The space after "/Page" excludes the page tree, whose type is "/Pages".
            if (page.find("/Type /Page ") != std::string::npos && at != std::string::npos) {
                // The resource name runs from the last "/F" before the reference up to it, for
                // example "/F2" out of "/F2 12 0 R".
                name = page.substr(page.rfind("/F", at), at - page.rfind("/F", at));
                break;
            }
        }
        // 11 is the length of "/ToUnicode "; stoi reads the CMap's object number and stops at the
        // space after it.
        const auto u = text.find("/ToUnicode ") + 11;
        const std::string& cmap = objects.at(std::stoi(text.substr(u)));
        auto& codes = maps[name];
        for (size_t at = cmap.find("beginbfchar"); at != std::string::npos;
             at = cmap.find("beginbfchar", at + 1))
            for (size_t line = cmap.find('\n', at) + 1; cmap.compare(line, 9, "endbfchar") != 0;
                 line = cmap.find('\n', line) + 1) {
                // Each bfchar line reads "<code> <unicode>": four hex digits after the first '<',
                // and UTF-16 hex between the second '<' and its '>'.
                const auto space = cmap.find(' ', line);
                codes[cmap.substr(line + 1, 4)] =
                    cmap.substr(space + 2, cmap.find('>', space) - space - 2);
            }
    }
    std::string out;
    for (const auto& [n, text] : objects) {
        // Text is read from just past the first T* after the text matrix, so that T* adds no line
        // break.
        const auto start = text.find(" Tm \rT* ");
        // Text objects without a TJ array hold no embedded-font codes.
        if (start == std::string::npos || text.find("] TJ") == std::string::npos)
            continue;
        const std::map<std::string, std::string>* codes = nullptr;
        for (size_t at = start + 8; at < text.size(); ++at) {
            // A font switch selects the code map for the hex strings after it.
            if (text.compare(at, 2, "/F") == 0) {
                const auto end = text.find(' ', at);
                codes = &maps.at(text.substr(at, end - at));
                at = end;
            } else if (text[at] == '<') {
                const auto end = text.find('>', at);
                // Identity-H codes are two bytes, four hex digits per glyph.
                for (size_t c = at + 1; c < end; c += 4) {
                    const std::string utf16 = codes->at(text.substr(c, 4));
                    for (size_t k = 0; k < utf16.size(); k += 4) {
                        char32_t unit = std::stoul(utf16.substr(k, 4), nullptr, 16);
                        // A high surrogate joins the next unit: D83D then DE00 gives 0x10000 +
                        // (0x3D << 10) + 0x200 = 0x1F600.
                        if (unit >= 0xD800 && unit < 0xDC00) {
                            k += 4;
                            unit = 0x10000 + ((unit - 0xD800) << 10) +
                                   (std::stoul(utf16.substr(k, 4), nullptr, 16) - 0xDC00);
                        }
                        AppendUtf8(out, unit);
                    }
                }
                at = end;
            } else if (text.compare(at, 2, "T*") == 0) {
                out += '\n';
            }
        }
        // A line break also separates consecutive text objects.
        out += '\n';
    }
    return out;
}

std::string WithoutLineBreaks(std::string text)
{
    // Removes the breaks CopiedText adds, so a text wrapped over several lines can be matched
    // whole.
    std::erase(text, '\n');
    return text;
}

TEST_F(PdfExportTest, EveryScriptIsEmbeddedAndCopiesBack)
{
    struct Case {
        const char* name;
        std::string title, venue, agenda, attendee;
        // The expected number of embedded fonts.
        size_t fonts;
    };
    const std::string greek = "Η επιτροπή συζήτησε τον προϋπολογισμό και τις προτεραιότητες "
                              "για το επόμενο έτος και αποφάσισε να αυξηθούν οι δαπάνες.";
    const std::string chinese = "本次会议讨论了明年的预算和工作重点委员会决定增加教育方面的支出"
                                "并减少日常运营费用各部门代表将在本月底之前提交他们的建议";
    const std::vector<Case> cases = {
        {"Greek", "Συνεδρίαση συμβουλίου", "Αίθουσα 2", greek, "Γιώργος Παπαδόπουλος", 1},
        {"Russian", "Заседание совета", "Москва, зал 3", "Обсуждение бюджета (итоги)",
         "Иван Петров", 1},
        {"Chinese", "中文会议记录", "北京市海淀区", chinese, "王小明", 2},
        {"Mixed", "Budget – € review", "Café \"4\"", "Ωmega, ж and 中文 (Q2)", "Ann Lee", 2},
    };
    for (const auto& c : cases) {
        Meeting m = test::SmallMeetingRecord();
        m.title = c.title;
        m.venue = c.venue;
        const std::string key = store.CreateMeeting(m);
        WriteItemFile<AgendaFormat>(dir.Path(), key,
                                    {{DateTime::FromParts(2006, 4, 3, 9, 50, 15), c.agenda}});
        WriteItemFile<AttendeesFormat>(dir.Path(), key, {c.attendee});
        // Starts at -1 so the test can tell the count was written.
        int replaced = -1;
        const std::string doc = BuildMeetingPdf(store.GetMeeting(key), dir.Path(), &replaced);
        EXPECT_EQ(replaced, 0) << c.name;
        // Each embedded font shows up as a Type0 font, its CIDFontType2 descendant, a font file
        // with Length1, and the Identity-H encoding, so all four counts match.
        EXPECT_EQ(Count(doc, "/Subtype /Type0 "), c.fonts) << c.name;
        EXPECT_EQ(Count(doc, "/Subtype /CIDFontType2 "), c.fonts) << c.name;
        EXPECT_EQ(Count(doc, "/Length1 "), c.fonts) << c.name;
        EXPECT_EQ(Count(doc, "/Encoding /Identity-H "), c.fonts) << c.name;
        // Helvetica is named once, in its own font object.
        EXPECT_EQ(doc.find("/Helvetica"), doc.rfind("/Helvetica")) << "only its own object";
        const std::string copied = CopiedText(doc);
        for (const std::string& text :
             {c.title, c.venue, c.agenda, "1. " + c.attendee, "Title : " + c.title,
              std::string("Meeting Agenda"), std::string("Presided by : Ann Lee")})
            EXPECT_NE(WithoutLineBreaks(copied).find(text), std::string::npos)
                << c.name << ": " << text;
        // Building the same meeting twice gives identical bytes.
        EXPECT_EQ(BuildMeetingPdf(store.GetMeeting(key), dir.Path()), doc) << "the same each time";
    }
}

TEST_F(PdfExportTest, CharactersNoFontHasPrintAsReplacementsAndAreCounted)
{
    Meeting m = test::SmallMeetingRecord();
    m.title = "Plan \xF4\x8F\xBF\xBD\xF4\x8F\xBF\xBD and \xCE\xB1"; // two U+10FFFD, an alpha
    m.notes = "x\xF4\x8F\xBF\xBDy";
    const std::string key = store.CreateMeeting(m);
    int replaced = 0;
    const std::string doc = BuildMeetingPdf(store.GetMeeting(key), dir.Path(), &replaced);
    EXPECT_EQ(replaced, 5); // the title on the cover and in the details, and the note
    // Each replaced character copies back as the replacement character, while the alpha keeps its
    // own.
    EXPECT_NE(CopiedText(doc).find("Plan \xEF\xBF\xBD\xEF\xBF\xBD and \xCE\xB1"),
              std::string::npos);
    // ExportMeetingPdf returns the same count, and 0 when every character had a font.
    EXPECT_EQ(ExportMeetingPdf(store, key, dir.File("out.pdf")), 5);
    EXPECT_EQ(ExportMeetingPdf(store, store.CreateMeeting(test::SmallMeetingRecord()),
                               dir.File("plain.pdf")),
              0);
}

TEST_F(PdfExportTest, WithoutInstalledFontsTextFallsBackToHelveticaAndCountsTheMarks)
{
    const std::string conf = dir.File("empty-fonts.conf");
    // An empty fontconfig configuration, so the library finds no fonts.
    std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n";
    ASSERT_EQ(setenv("FONTCONFIG_FILE", conf.c_str(), 1), 0);
    CFontLibrary none;
    // The variable is unset right after the library is built, so later libraries see the normal
    // configuration.
    unsetenv("FONTCONFIG_FILE");
    ASSERT_FALSE(none.HasFonts());
    Meeting m = test::SmallMeetingRecord();
    m.title = "\xCE\xB1\xCE\xB2 plan";
    int replaced = 0;
    const std::string doc = BuildMeetingPdf(m, dir.Path(), &replaced, none);
    // Two characters without a font, printed twice: on the cover and in the details.
    EXPECT_EQ(replaced, 4);
    // Each one becomes '?' in the Helvetica text.
    EXPECT_NE(doc.find("(?? plan) Tj"), std::string::npos);
    EXPECT_EQ(doc.find("/Type0"), std::string::npos);
}

TEST_F(PdfExportTest, LongCoverTitleAndVenueWrapAndShortOnesStayOneText)
{
    Meeting m = test::SmallMeetingRecord();
    // Four "Quarterly " fit a cover line, so the title takes three lines, each its own text 29
    // units apart, the last at y 500 above the rule at 470.
    m.title = Repeat("Quarterly ", 8) + "review";
    m.venue = Repeat("Hall ", 12) + "end";
    const auto objects = CheckedObjects(BuildMeetingPdf(m, dir.Path()));
    // Cover: page 5, title lines from 6 up to the rule, the venue in one text below it.
    EXPECT_NE(objects.at(6).find("100 558 Tm \rT* (" + Repeat("Quarterly ", 4) + ") Tj"),
              std::string::npos);
    EXPECT_NE(objects.at(7).find("100 529 Tm"), std::string::npos);
    EXPECT_NE(objects.at(8).find("100 500 Tm \rT* (review) Tj"), std::string::npos);
    EXPECT_NE(objects.at(9).find("500 470 l"), std::string::npos);
    // The venue sits in one text below the rule: ten "Hall " on the first line, the rest on the
    // second.
    EXPECT_NE(
        objects.at(10).find("300 468 Tm \rT* (" + Repeat("Hall ", 10) + ")Tj T*(Hall Hall end) Tj"),
        std::string::npos);

    // A title of two lines keeps them apart at its own size too.
    m.title = "Line one\r\nLine two";
    const auto twoLines = CheckedObjects(BuildMeetingPdf(m, dir.Path()));
    EXPECT_NE(twoLines.at(6).find("100 529 Tm \rT* (Line one) Tj"), std::string::npos);
    EXPECT_NE(twoLines.at(7).find("100 500 Tm \rT* (Line two) Tj"), std::string::npos);
}

} // namespace
