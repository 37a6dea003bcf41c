// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/PdfExport.h"
#include "core/export/PdfText.h"
#include "core/export/PdfWriter.h"
#include "tests/core/SmallMeeting.h"

#include <clocale>

using namespace qul;

namespace {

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
    const auto start = doc.rfind("startxref\r\n");
    EXPECT_NE(start, std::string::npos);
    const size_t xref = std::stoul(doc.substr(start + 11));
    EXPECT_EQ(doc.compare(xref, 6, "xref\r\n"), 0);
    size_t pos = xref + 6;
    const auto eol = doc.find("\r\n", pos);
    const int size = std::stoi(doc.substr(pos + 2, eol - pos - 2));
    pos = eol + 2;
    EXPECT_EQ(doc.substr(pos, 20), "0000000000 65535 f\r\n");
    std::vector<size_t> offsets;
    for (int n = 1; n < size; ++n) {
        const std::string entry = doc.substr(pos + 20 * n, 20);
        EXPECT_EQ(entry.substr(10), " 00000 n\r\n") << n;
        offsets.push_back(std::stoul(entry.substr(0, 10)));
        EXPECT_EQ(
            doc.compare(offsets.back(), std::to_string(n).size() + 6, std::to_string(n) + " 0 obj"),
            0)
            << "object " << n;
    }
    EXPECT_EQ(doc.substr(pos + 20 * size, 16), "trailer\n<</Size ");
    std::vector<size_t> sorted = offsets;
    sorted.push_back(xref);
    std::sort(sorted.begin(), sorted.end());
    for (int n = 1; n < size; ++n) {
        const size_t from = offsets[n - 1];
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
    const auto objects = CheckedObjects(pdf.Document());
    EXPECT_EQ(objects.at(4),
              "4 0 obj<</Type /Pages /Kids [6 0 R 8 0 R 9 0 R ] /Count 3>>\nendobj\r");
    EXPECT_NE(objects.at(6).find("/Contents [7 0 R ]"), std::string::npos);
    EXPECT_NE(objects.at(8).find("/Contents []"), std::string::npos);
    EXPECT_NE(objects.at(9).find("/Contents [10 0 R ]"), std::string::npos);
    EXPECT_NE(objects.at(5).find("(orphan)"), std::string::npos);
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
    EXPECT_NE(objects.at(6).find("T* (\\(a\\)\\\\b)Tj T*(Caf\x8E ?) Tj \rET"), std::string::npos);
    EXPECT_NE(objects.at(7).find("T* (keep \\(these\\))Tj T*() Tj \rET"), std::string::npos);

    EXPECT_EQ(ToMacRoman("\xC3\xA9\xE2\x80\xA6\xC3\x9F\xE2\x84\xA2\xE2\x89\xA0"),
              "\x8E\xC9\xA7\xAA?");
}

TEST(PdfWriter, SplitLines)
{
    using L = std::vector<std::string>;
    EXPECT_EQ(CPdfWriter::SplitLines("", "\r\n"), L{""});
    EXPECT_EQ(CPdfWriter::SplitLines("a\r\n", "\r\n"), (L{"a", ""}));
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
    for (int i = 1; i <= 41; ++i)
        text += (i > 1 ? "\r\n" : "") + ("line" + std::to_string(i));
    CPdfWriter pdf;
    pdf.NewPage();
    pdf.AddParagraph(text, 50, 720, 1, 8);
    const auto objects = CheckedObjects(pdf.Document());
    ASSERT_EQ(objects.size(), 8u);
    EXPECT_NE(objects.at(6).find("12 0 0 12 50 720 Tm \rT* (line1)Tj T*"), std::string::npos);
    EXPECT_NE(objects.at(6).find("(line40)Tj T*() Tj "), std::string::npos);
    EXPECT_EQ(Count(objects.at(6), "Tj"), 41u);
    EXPECT_NE(objects.at(7).find("/Contents [8 0 R ]"), std::string::npos);
    EXPECT_NE(objects.at(8).find("12 0 0 12 50 750 Tm \rT* (line41)Tj T*() Tj \rET"),
              std::string::npos);
}

class PdfExportTest : public ::testing::Test {
protected:
    void SetUp() override { std::setlocale(LC_ALL, "C"); }
    test::TempDir dir;
    FixedClock clock = test::MakeFixedClock();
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
    EXPECT_NE(objects.at(4).find("/Count 7>>"), std::string::npos);
    EXPECT_NE(objects.at(6).find("(Budget \\(Q2\\) & <plan>) Tj"), std::string::npos);
}

TEST_F(PdfExportTest, EmptySectionsKeepTheirPagesAndLongDetailsContinue)
{
    Meeting m = test::SmallMeetingRecord();
    m.notes.clear();
    const std::string key = store.CreateMeeting(m);
    auto objects = CheckedObjects(BuildMeetingPdf(store.GetMeeting(key), dir.Path()));
    ASSERT_EQ(objects.size(), 32u);
    // Attendees: page 13, heading 14, rule 15, a block of one empty line and its CR LF.
    EXPECT_NE(objects.at(14).find("(Attendees) Tj"), std::string::npos);
    EXPECT_NE(objects.at(16).find("12 0 0 12 50 720 Tm \rT* ()Tj T*() Tj \rET"), std::string::npos);

    // 14 lines of fields and headings, then 27 of notes: 41 lines, one more page and block.
    for (int i = 0; i < 27; ++i)
        m.notes += (i ? "\r\n" : "") + std::string("note");
    m.key = key;
    store.UpdateMeeting(m);
    objects = CheckedObjects(BuildMeetingPdf(store.GetMeeting(key), dir.Path()));
    ASSERT_EQ(objects.size(), 34u);
    EXPECT_NE(objects.at(13).find("/Type /Page "), std::string::npos);
    EXPECT_NE(objects.at(14).find("50 750 Tm \rT* (note)Tj T*() Tj"), std::string::npos);
    EXPECT_NE(objects.at(16).find("(Attendees) Tj"), std::string::npos);
}

} // namespace
