// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/DocxWriter.h"
#include "core/export/MeetingPage.h"
#include "core/export/MeetingRequest.h"
#include "core/export/OfficeExport.h"
#include "core/export/PdfExport.h"
#include "core/export/PdfText.h"
#include "core/export/SectionRenderers.h"
#include "core/export/TextSanitise.h"
#include "core/import/CalendarItems.h"
#include "core/import/IcalText.h"
#include "core/store/FileError.h"
#include "tests/core/SmallMeeting.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <stdexcept>
#include <zip.h>

using namespace qul;

namespace {

// The named entries of a zip archive held in memory; fails the test when it is no archive.
std::map<std::string, std::string> Unzip(const std::string& archive)
{
    std::map<std::string, std::string> entries;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* src = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
    zip_t* z = zip_open_from_source(src, ZIP_CHECKCONS | ZIP_RDONLY, &error);
    if (!z) {
        zip_source_free(src);
        ADD_FAILURE() << "not a zip archive: " << zip_error_strerror(&error);
        return entries;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, i, 0, &st);
        std::string data(st.size, '\0');
        zip_file_t* f = zip_fopen_index(z, i, 0);
        EXPECT_EQ(zip_fread(f, data.data(), st.size), static_cast<zip_int64_t>(st.size));
        zip_fclose(f);
        entries[st.name] = data;
    }
    zip_close(z);
    return entries;
}

// Each of `parts` found in `text` after the one before it.
void ExpectInOrder(const std::string& text, const std::vector<std::string>& parts)
{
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
    const std::regex element("<" + tag + "(?: [^>]*)?>([^<]*)</" + tag + ">");
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), element);
         it != std::sregex_iterator(); ++it)
        texts.push_back((*it)[1]);
    return texts;
}

std::string Joined(const std::vector<std::string>& texts)
{
    std::string all;
    for (const auto& t : texts)
        all += t + "|";
    return all;
}

class OfficeExportTest : public ::testing::Test {
protected:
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
    EXPECT_EQ(RepairUtf8("a\x01\x7F\xEF\xBF\xBE\x80"), "a\x01\x7F\xEF\xBF\xBE" + fffd);
    // Each writer's own function goes through its format's rules.
    EXPECT_EQ(XmlEscape("<\xEF\xBF\xBF\x01>"), "&lt;" + fffd + "&gt;");
    EXPECT_EQ(HtmlEscape("\"\x7F\x80\""), "&quot;" + fffd + "&quot;");
    EXPECT_EQ(IcalText(std::string_view("a\x7F"
                                        "b\x00"
                                        "c\td",
                                        7)),
              "abc\td");
    EXPECT_EQ(ToMacRoman("\xC3\xA9\x01\x7F\t\x80"), "\x8E ?");
    EXPECT_EQ(CellText("a\xEF\xBF\xBE\x02\r\nb"), "a" + fffd + "\nb");
}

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
    EXPECT_EQ(RepairUtf8(page), page);
}

TEST_F(OfficeExportTest, DocxHoldsTheSectionsInOrderEscaped)
{
    const auto parts = Unzip(BuildMeetingDocx(meeting, dir.Path()));
    ASSERT_TRUE(parts.count("[Content_Types].xml"));
    ASSERT_TRUE(parts.count("_rels/.rels"));
    ASSERT_TRUE(parts.count("word/document.xml"));
    const std::string xml = parts.at("word/document.xml");
    // Escaped field texts, never raw markup.
    EXPECT_EQ(xml.find("<plan>"), std::string::npos);
    EXPECT_NE(xml.find("Budget (Q2) &amp; &lt;plan&gt;"), std::string::npos);
    EXPECT_NE(xml.find("Room &quot;4&quot; \\ East"), std::string::npos);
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
    // Nine blank paragraphs before the title; three tabs between a label and its value.
    EXPECT_EQ(xml.find("<w:p></w:p><w:p></w:p><w:p></w:p><w:p></w:p><w:p></w:p><w:p></w:p>"
                       "<w:p></w:p><w:p></w:p><w:p></w:p><w:p><w:r>"),
              xml.find("<w:body>") + 8);
    EXPECT_NE(xml.find("<w:tab/><w:tab/><w:tab/><w:t xml:space=\"preserve\">M-7"),
              std::string::npos);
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
    EXPECT_NE(run("Send minutes").find("<w:strike/><w:color w:val=\"FF0000\"/>"),
              std::string::npos);
    EXPECT_NE(run("Book room").find("<w:rPr><w:color w:val=\"787878\"/>"), std::string::npos);
    EXPECT_NE(run("Odd one").find("<w:rPr><w:color w:val=\"FF0000\"/>"), std::string::npos);
    EXPECT_NE(run("Budget (Q2) &amp; &lt;plan&gt;").find("<w:sz w:val=\"40\"/>"),
              std::string::npos);
}

TEST(DocxWriter, LeavesOutCharactersXmlCannotHold)
{
    EXPECT_EQ(XmlEscape("a\x01"
                        "b\x1F<&>\"\tc"),
              "ab&lt;&amp;&gt;&quot;\tc");
    CDocxWriter w;
    w.Type("one\r\ntwo\nthree");
    const std::string xml = w.DocumentXml();
    EXPECT_EQ(ElementTexts(xml, "w:t"), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(xml.find('\r'), std::string::npos);
}

TEST_F(OfficeExportTest, XlsxHoldsTheSheetsAndTextsInOrder)
{
    const auto parts = Unzip(BuildMeetingXlsx(meeting, dir.Path(), dir.Path()));
    ASSERT_TRUE(parts.count("xl/workbook.xml"));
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
    EXPECT_NE(qul.find("<c r=\"B6\""), std::string::npos);
    EXPECT_NE(qul.find("<c r=\"A8\""), std::string::npos);
    EXPECT_NE(qul.find("<c r=\"B9\""), std::string::npos);
    EXPECT_NE(parts.at("xl/worksheets/sheet6.xml").find("<c r=\"B4\""), std::string::npos);
    // No scratch file stays behind.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".quillory-xlsx"), std::string::npos);
}

TEST(XlsxCellText, LongTextIsCutToWhatACellHoldsWithAMark)
{
    // Joined line breaks, then at most 32,767 characters, never half of one, the last five
    // being the mark of the cut.
    EXPECT_EQ(CellText("a\r\nb"), "a\nb");
    EXPECT_EQ(CellText(std::string(32767, 'x')), std::string(32767, 'x'));
    EXPECT_EQ(CellText(std::string(40000, 'x')), std::string(32762, 'x') + "[...]");
    std::string greek;
    for (int i = 0; i < 20000; ++i)
        greek += "\xCE\xB1"; // two bytes each
    const std::string cut = CellText(greek + greek);
    EXPECT_EQ(cut.size(), 2u * 32762u + 5u);
    EXPECT_EQ(cut.substr(2u * 32761u), "\xCE\xB1[...]");
}

TEST_F(OfficeExportTest, XlsxTodoCellsCarryTheirLook)
{
    const std::string styles =
        Unzip(BuildMeetingXlsx(meeting, dir.Path(), dir.Path())).at("xl/styles.xml");
    EXPECT_NE(styles.find("<strike/>"), std::string::npos);
    EXPECT_NE(styles.find("FF787878"), std::string::npos);
    EXPECT_NE(styles.find("FFFF0000"), std::string::npos);
}

TEST(MeetingRequestText, EscapesAndFolds)
{
    EXPECT_EQ(IcalText("a,b;c\\d\r\ne\nf\rg"), "a\\,b\\;c\\\\d\\ne\\nf\\ng");
    EXPECT_EQ(IcalFold("SHORT"), "SHORT\r\n");
    const std::string line = "DESCRIPTION:" + std::string(200, 'x');
    const std::string folded = IcalFold(line);
    std::string unfolded;
    size_t from = 0;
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

struct AddressCase {
    std::string name;
    std::string address;
};

TEST(MeetingRequestText, OnlyAPlainMailAddressBecomesMailto)
{
    const AddressCase cases[] = {
        {"bo@example.org", "mailto:bo@example.org"},
        {"a+b.c_d-e@x.y", "mailto:a+b.c_d-e@x.y"},
        {"a%b&c?d#e/f@x.org", "mailto:a%25b%26c%3Fd%23e%2Ff@x.org"},
        {"z\xC3\xBC@b\xC3\xA4r.de", "mailto:z%C3%BC@b%C3%A4r.de"},
        {"x\r\n@y.org", "invalid:nomail"},
        {"x@y.org\r\nATTENDEE:mailto:evil@z", "invalid:nomail"},
        {std::string("a\0b@y.org", 9), "invalid:nomail"},
        {"a\x7F@y.org", "invalid:nomail"},
        {"a\x80@y.org", "invalid:nomail"},
        {"a\xEF\xBF\xBE@y.org", "invalid:nomail"},
        {"Ann Lee <ann@y.org>", "invalid:nomail"},
        {"a@b@c", "invalid:nomail"},
        {"@y.org", "invalid:nomail"},
        {"ann@", "invalid:nomail"},
        {"a\"b\"@y.org", "invalid:nomail"},
        {"Ann Lee", "invalid:nomail"},
    };
    for (const AddressCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string ics =
            BuildMeetingRequest(Meeting{}, {c.name}, DateTime::FromParts(2026, 1, 1));
        const std::string unfolded = std::regex_replace(ics, std::regex("\r\n "), "");
        const size_t at = unfolded.find("\r\nATTENDEE;CN=\"");
        ASSERT_NE(at, std::string::npos);
        const size_t end = unfolded.find("\r\n", at + 2);
        const std::string line = unfolded.substr(at + 2, end - at - 2);
        EXPECT_TRUE(line.ends_with("RSVP=TRUE:" + c.address)) << line;
        // Nothing of the name breaks the line or leaves a control character behind.
        for (const char ch : line)
            EXPECT_TRUE(static_cast<unsigned char>(ch) >= 0x20 && ch != 0x7F) << line;
        EXPECT_EQ(unfolded.substr(end + 2, 11), "END:VEVENT\r");
    }
}

TEST(MeetingRequestText, YearsOutsideOneTo9999AreRefused)
{
    const DateTime stamp = DateTime::FromParts(2026, 1, 1);
    for (const int year : {-271891, 0, 10000}) {
        SCOPED_TRACE(year);
        Meeting m;
        m.dateTime = DateTime::FromParts(year, 4, 19, 12);
        try {
            BuildMeetingRequest(m, {}, stamp);
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& e) {
            EXPECT_STREQ(e.what(), "The meeting's date is outside the years 1 to 9999.");
        }
        EXPECT_THROW(BuildNote("n", "u", m.dateTime), std::out_of_range);
    }
    const std::pair<int, const char*> fits[] = {{1, "DTSTART:00010419T120000\r\n"},
                                                {999, "DTSTART:09990419T120000\r\n"},
                                                {9999, "DTSTART:99990419T120000\r\n"}};
    for (const auto& [year, line] : fits) {
        Meeting m;
        m.dateTime = DateTime::FromParts(year, 4, 19, 12);
        EXPECT_NE(BuildMeetingRequest(m, {}, stamp).find(line), std::string::npos) << year;
    }
}

TEST_F(OfficeExportTest, MeetingRequestHasTheEventAndItsAttendees)
{
    WriteItemFile<AttendeesFormat>(dir.Path(), key,
                                   {"Ann Lee", "", "bo@example.org", "Smith, \"J\"; Jr"});
    const std::string path = dir.File("request.ics");
    ExportMeetingRequest(store, key, path);
    const std::string folded = test::ReadText(path);
    for (size_t from = 0, end; (end = folded.find("\r\n", from)) != std::string::npos;
         from = end + 2)
        EXPECT_LE(end - from, 75u) << folded.substr(from, end - from);
    const std::string ics = std::regex_replace(folded, std::regex("\r\n "), "");
    ExpectInOrder(ics, {"BEGIN:VCALENDAR\r\n", "VERSION:2.0\r\n", "METHOD:REQUEST\r\n",
                        "BEGIN:VEVENT\r\n", "UID:" + key + "@quillory\r\n", "DTSTAMP:2006",
                        "DTSTART:20060403T094530\r\n", "DURATION:PT60M\r\n",
                        "SUMMARY:Budget (Q2) & <plan>\r\n", "LOCATION:Room \"4\" \\\\ East\r\n",
                        "DESCRIPTION:First line\\nSecond line\r\n", "ATTENDEE;CN=\"Ann Lee\";",
                        ":invalid:nomail\r\n", "ATTENDEE;CN=\"bo@example.org\";",
                        ":mailto:bo@example.org\r\n", "ATTENDEE;CN=\"Smith, 'J'; Jr\";",
                        "END:VEVENT\r\n", "END:VCALENDAR\r\n"});
    size_t attendees = 0;
    for (size_t at = ics.find("\r\nATTENDEE"); at != std::string::npos;
         at = ics.find("\r\nATTENDEE", at + 1))
        ++attendees;
    EXPECT_EQ(attendees, 3u); // the empty name is no recipient
    EXPECT_TRUE(std::regex_search(ics, std::regex("\r\nDTSTAMP:\\d{8}T\\d{6}Z\r\n")));
}

TEST_F(OfficeExportTest, AFailedWriteIsAFileErrorNamingTheFile)
{
    using Export = std::function<void(const std::string& path, FileSink& sink)>;
    const std::pair<const char*, Export> exports[] = {
        {"docx", [&](auto& path, auto& sink) { ExportMeetingDocx(store, key, path, sink); }},
        {"xlsx", [&](auto& path, auto& sink) { ExportMeetingXlsx(store, key, path, sink); }},
        {"request", [&](auto& path, auto& sink) { ExportMeetingRequest(store, key, path, sink); }},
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
        EXPECT_THROW(write(dir.File("out"), failing), FileError);
        EXPECT_EQ(failing.attempts, 1);
    }
    EXPECT_TRUE(std::filesystem::is_directory(taken));
    EXPECT_TRUE(std::filesystem::is_empty(taken));
    EXPECT_FALSE(std::filesystem::exists(dir.File("out")));
}

} // namespace
