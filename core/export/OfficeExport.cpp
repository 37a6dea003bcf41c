// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/OfficeExport.h"

#include "core/export/DocxWriter.h"
#include "core/export/MeetingPage.h"
#include "core/export/SectionRenderers.h"
#include "core/store/FileError.h"
#include "core/store/FileIo.h"
#include "core/store/MeetingStore.h"
#include "core/store/StringTable.h"
#include "core/store/TextForms.h"
#include "core/text/TextSanitise.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <map>
#include <stdexcept>
#include <unistd.h>
#include <xlsxwriter.h>

namespace qul {

namespace {

constexpr int kTitlePoints = 20;
constexpr int kVenuePoints = 14;
constexpr int kHeadingPoints = 16;
constexpr int kBodyPoints = 12;
constexpr int kTitleBlankLines = 9;
constexpr uint32_t kGrey = 0x787878; // RGB(120, 120, 120)
constexpr uint32_t kRed = 0xFF0000;  // the value 255 as a Windows colour

// The look of a to-do item from its code: struck through when done, coloured by priority;
// a code with no priority word gets the high-priority red.
struct TodoLook {
    bool strike;
    uint32_t colour;
};
TodoLook LookOf(const std::string& code)
{
    const bool strike = code.find("done") != std::string::npos;
    if (code.find("low") != std::string::npos)
        return {strike, kGrey};
    if (code.find("normal") != std::string::npos)
        return {strike, 0};
    return {strike, kRed};
}

std::string Numbered(size_t n, const std::string& text)
{
    return std::to_string(n) + ". " + text;
}

// Twentieths of a point: the width a label may take before its value, a quarter inch.
constexpr int kMinValueStop = 2160;
constexpr int kStopStep = 360;

// A tab stop past the longest of `labels` in bold body type, so that every value of the block
// starts at the same place; a wide average character keeps it past in any serif or sans font.
int ValueStop(const std::vector<std::string>& labels)
{
    size_t widest = 0;
    for (const std::string& label : labels) {
        size_t characters = 0;
        for (const char c : label)
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        widest = std::max(widest, characters);
    }
    constexpr int kCharTwips = kBodyPoints * 20 * 7 / 10;
    const int needed = static_cast<int>(widest) * kCharTwips + kStopStep;
    return std::max(kMinValueStop, (needed + kStopStep - 1) / kStopStep * kStopStep);
}

class WordDocument {
public:
    explicit WordDocument(const Meeting& m) : m_meeting(m) {}

    void TitleBlock()
    {
        std::string blank;
        for (int i = 0; i < kTitleBlankLines; ++i)
            blank += "\r\n";
        Type(blank, kBodyPoints);
        m_doc.SetParagraphLook({"Title", false, 0, 0});
        Type(m_meeting.title + "\r\n", kTitlePoints);
        Type(m_meeting.venue + "\r\n", kVenuePoints);
    }
    // The heading, then the meeting's title over a rule, kept with what follows.
    void Heading(const std::string& heading)
    {
        m_doc.SetParagraphLook({"Heading1", false, 0, 0});
        Type(heading + "\r\n", kHeadingPoints);
        m_doc.SetParagraphLook({{}, true, 0, 0});
        Type(m_meeting.title, kBodyPoints);
        m_doc.RuleUnderParagraph();
        Type("\r\n\r\n", kBodyPoints);
    }
    void SubHeading(const std::string& heading)
    {
        m_doc.SetParagraphLook({"Heading2", false, 0, 0});
        Type(heading + "\r\n", kBodyPoints);
    }
    // A bold label, a tab to `stop` and the value, whose further lines start at the stop too.
    void Pair(const std::string& label, const std::string& value, int stop)
    {
        m_doc.SetParagraphLook({{}, false, stop, stop});
        Type(label, kBodyPoints, true);
        UseFont(kBodyPoints, false);
        m_doc.TypeLines("\t" + value);
        m_doc.Type("\r\n");
    }
    void Type(const std::string& text, int points, bool bold = false)
    {
        UseFont(points, bold);
        m_doc.Type(text);
    }
    void UseFont(int points, bool bold)
    {
        DocxFont f = m_doc.Font();
        f.points = points;
        f.bold = bold;
        m_doc.SetFont(f);
    }
    // One paragraph per item, its further lines under its first.
    void TypeTodo(const TodoRow& row)
    {
        const TodoLook look = LookOf(row.code);
        m_doc.SetFont({kBodyPoints, false, look.strike, look.colour});
        const std::string extra = OwnerAndDueText(row);
        m_doc.TypeLines(extra.empty() ? row.text : row.text + "\r\n" + extra);
        m_doc.Type("\r\n");
        m_doc.SetFont({kBodyPoints, false, false, 0});
    }
    CDocxWriter& Writer() { return m_doc; }

private:
    const Meeting& m_meeting;
    CDocxWriter m_doc;
};

// Removes the scratch file however the workbook ends.
class ScratchFile {
public:
    explicit ScratchFile(const std::string& folder)
    {
        std::string pattern = JoinPath(folder.empty() ? "." : folder, ".quillory-xlsx-XXXXXX");
        // Only the name is wanted: the workbook writer opens the file again by it.
        const Fd file(mkstemp(pattern.data()));
        if (file.Get() < 0)
            throw FileError(pattern, std::strerror(errno));
        m_path = pattern;
    }
    ~ScratchFile() { unlink(m_path.c_str()); }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

constexpr int kListColumnWidth = 100;
constexpr int kDetailsColumnWidth = 50;
constexpr lxw_row_t kTitleRow = 5;     // B6
constexpr lxw_row_t kFirstItemRow = 7; // row 8
constexpr lxw_col_t kColA = 0;
constexpr lxw_col_t kColB = 1;
constexpr lxw_col_t kColOwner = 2;
constexpr lxw_col_t kColDue = 3;
constexpr int kOwnerColumnWidth = 25;
constexpr int kDueColumnWidth = 12;
// A spreadsheet program keeps a row at its default height unless told otherwise, whatever
// its wrapped cells hold; the workbook sets it. 15 points is one line of the default font,
// 409 points the most a row may have.
constexpr double kLinePoints = 15;
constexpr double kMaxRowPoints = 409;

class Workbook {
public:
    explicit Workbook(const std::string& path) : m_book(workbook_new(path.c_str()))
    {
        if (!m_book)
            throw FileError(path, "cannot make the workbook");
        m_top = workbook_add_format(m_book);
        format_set_align(m_top, LXW_ALIGN_VERTICAL_TOP);
        m_bold = workbook_add_format(m_book);
        format_set_bold(m_bold);
        m_boldTop = workbook_add_format(m_book);
        format_set_bold(m_boldTop);
        format_set_align(m_boldTop, LXW_ALIGN_VERTICAL_TOP);
        m_wrap = workbook_add_format(m_book);
        format_set_text_wrap(m_wrap);
        format_set_align(m_wrap, LXW_ALIGN_VERTICAL_TOP);
        m_centredBold = workbook_add_format(m_book);
        format_set_bold(m_centredBold);
        format_set_align(m_centredBold, LXW_ALIGN_CENTER);
    }
    ~Workbook()
    {
        if (m_book)
            workbook_close(m_book);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // Column A top-aligned, column B 100 wide, A1 selected, the title in B6 in bold.
    lxw_worksheet* ListSheet(const char* name, const char* title)
    {
        lxw_worksheet* ws = workbook_add_worksheet(m_book, Text(name).c_str());
        worksheet_set_column(ws, kColA, kColA, LXW_DEF_COL_WIDTH, m_top);
        worksheet_set_column(ws, kColB, kColB, kListColumnWidth, nullptr);
        worksheet_set_selection(ws, 0, 0, 0, 0);
        worksheet_write_string(ws, kTitleRow, kColB, Text(title).c_str(), m_bold);
        Printable(ws, kTitleRow, Orientation::Landscape);
        return ws;
    }
    void NumberedRows(lxw_worksheet* ws, const std::vector<std::string>& items)
    {
        lxw_row_t row = kFirstItemRow;
        for (size_t i = 0; i < items.size(); ++i, ++row) {
            worksheet_write_string(ws, row, kColA, std::to_string(i + 1).c_str(), m_top);
            WrappedCell(ws, row, kColB, items[i], kListColumnWidth, m_wrap);
        }
    }
    void PairRows(lxw_worksheet* ws, const std::vector<std::pair<std::string, std::string>>& rows)
    {
        lxw_row_t row = kFirstItemRow;
        for (const auto& [first, second] : rows) {
            worksheet_write_string(ws, row, kColA, CellText(first).c_str(), m_boldTop);
            WrappedCell(ws, row, kColB, second, kListColumnWidth, m_wrap);
            ++row;
        }
    }
    void TodoRows(lxw_worksheet* ws, const std::vector<TodoRow>& todos)
    {
        lxw_row_t row = kFirstItemRow;
        for (size_t i = 0; i < todos.size(); ++i, ++row) {
            worksheet_write_string(ws, row, kColA, std::to_string(i + 1).c_str(), m_top);
            WrappedCell(ws, row, kColB, todos[i].text, kListColumnWidth,
                        TodoFormat(LookOf(todos[i].code)));
        }
        // Owner and due date get columns of their own, only when some to-do has them.
        const bool any = std::any_of(todos.begin(), todos.end(), [](const TodoRow& t) {
            return !t.owner.empty() || !t.due.empty();
        });
        if (!any)
            return;
        worksheet_write_string(ws, kTitleRow, kColOwner, Text("Owner").c_str(), m_bold);
        worksheet_write_string(ws, kTitleRow, kColDue, Text("Due").c_str(), m_bold);
        worksheet_set_column(ws, kColOwner, kColOwner, kOwnerColumnWidth, m_top);
        worksheet_set_column(ws, kColDue, kColDue, kDueColumnWidth, m_top);
        row = kFirstItemRow;
        for (const TodoRow& t : todos) {
            worksheet_write_string(ws, row, kColOwner, CellText(t.owner).c_str(), m_top);
            worksheet_write_string(ws, row++, kColDue, t.due.c_str(), m_top);
        }
    }
    void NotesSheet(const std::string& notes)
    {
        lxw_worksheet* ws = workbook_add_worksheet(m_book, Text("Notes").c_str());
        worksheet_set_column(ws, kColB, kColB, kListColumnWidth, nullptr);
        worksheet_write_string(ws, 1, kColB, Text("Notes").c_str(), m_centredBold);
        WrappedCell(ws, 3, kColB, notes, kListColumnWidth, m_wrap);
        Printable(ws, 1, Orientation::Landscape);
    }
    void DetailsSheet(const Meeting& m)
    {
        lxw_worksheet* ws = workbook_add_worksheet(m_book, Text("Details").c_str());
        worksheet_set_column(ws, kColA, kColA, LXW_DEF_COL_WIDTH * 1.5, nullptr);
        worksheet_set_column(ws, kColB, kColB, kDetailsColumnWidth, nullptr);
        const std::pair<std::string, std::string> rows[] = {
            {Text("Title"), m.title},
            {Text("Meeting Id"), m.meetingId},
            {Text("Date"), DateTimeText(m.dateTime)},
            {Text("Venue"), m.venue},
            {Text("Presided by"), m.presidedBy},
        };
        lxw_row_t row = 0;
        for (const auto& [label, value] : rows) {
            worksheet_write_string(ws, row, kColA, label.c_str(), m_bold);
            WrappedCell(ws, row, kColB, value, kDetailsColumnWidth, m_wrap);
            ++row;
        }
        Printable(ws, 0, Orientation::Portrait);
        // The meeting itself is what a reader looks for first; the sheets keep their order.
        worksheet_activate(ws);
    }
    void Close(const std::string& path)
    {
        const lxw_error error = workbook_close(m_book);
        m_book = nullptr;
        if (error != LXW_NO_ERROR)
            throw FileError(path, lxw_strerror(error));
    }

private:
    enum class Orientation { Portrait, Landscape };

    // Printed, a sheet is one page wide however many pages tall, so that a number or a time
    // stays on the page of its text, and the heading row comes again on every page. A sheet
    // with the 100-character column is wider than it is tall.
    static void Printable(lxw_worksheet* ws, lxw_row_t headingRow, Orientation orientation)
    {
        worksheet_fit_to_pages(ws, 1, 0);
        worksheet_repeat_rows(ws, headingRow, headingRow);
        if (orientation == Orientation::Landscape)
            worksheet_set_landscape(ws);
        else
            worksheet_set_portrait(ws);
    }

    // A wrapped cell in a row tall enough for all its lines (each row has one wrapped cell).
    void WrappedCell(lxw_worksheet* ws, lxw_row_t row, lxw_col_t col, std::string_view text,
                     int columnChars, lxw_format* format)
    {
        const std::string cell = CellText(text);
        worksheet_write_string(ws, row, col, cell.c_str(), format);
        const int lines = CellLines(cell, columnChars);
        if (lines > 1)
            worksheet_set_row(ws, row, std::min(kMaxRowPoints, lines * kLinePoints), nullptr);
    }

    lxw_format* TodoFormat(const TodoLook& look)
    {
        const auto key = std::make_pair(look.strike, look.colour);
        auto it = m_todoFormats.find(key);
        if (it != m_todoFormats.end())
            return it->second;
        lxw_format* f = workbook_add_format(m_book);
        format_set_text_wrap(f);
        format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
        format_set_font_color(f, look.colour);
        if (look.strike)
            format_set_font_strikeout(f);
        m_todoFormats.emplace(key, f);
        return f;
    }

    lxw_workbook* m_book;
    lxw_format* m_top;
    lxw_format* m_bold;
    lxw_format* m_boldTop;
    lxw_format* m_wrap;
    lxw_format* m_centredBold;
    std::map<std::pair<bool, uint32_t>, lxw_format*> m_todoFormats;
};

void WriteString(FileSink& sink, const std::string& path, const std::string& data)
{
    sink.WriteFile(path, std::as_bytes(std::span(data.data(), data.size())));
}

} // namespace

std::string CellText(std::string_view text)
{
    // A spreadsheet cell holds at most 32,767 characters; a longer text would be refused
    // whole, so it is cut between characters and ends in a mark that shows the cut.
    // (No export reports how many cells were cut yet: the dialog has no place for it.)
    constexpr size_t kCellLimit = 32767;
    constexpr std::string_view kCutMark = "[...]";
    std::string out;
    out.reserve(text.size());
    size_t characters = 0;
    size_t keptBytes = 0; // where the mark goes when the text is cut
    bool afterCr = false;
    bool cut = false;
    ForEachSafeCodePoint(text, TextFormat::Xml, [&](char32_t cp) {
        if (cut)
            return;
        const bool lfAfterCr = cp == '\n' && afterCr;
        afterCr = cp == '\r';
        if (lfAfterCr)
            return; // CR LF is one line feed
        if (characters == kCellLimit) {
            out.resize(keptBytes);
            out += kCutMark;
            cut = true;
            return;
        }
        AppendUtf8(out, cp == '\r' ? U'\n' : cp);
        if (++characters == kCellLimit - kCutMark.size())
            keptBytes = out.size();
    });
    return out;
}

int CellLines(std::string_view cell, int columnChars)
{
    int lines = 0;
    size_t from = 0;
    while (true) {
        const size_t lf = cell.find('\n', from);
        const std::string_view line = cell.substr(from, lf - from);
        size_t characters = 0;
        for (const char c : line)
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        const size_t width = static_cast<size_t>(std::max(columnChars, 1));
        lines += static_cast<int>(std::max<size_t>(1, (characters + width - 1) / width));
        if (lf == std::string_view::npos)
            return lines;
        from = lf + 1;
    }
}

std::string BuildMeetingDocx(const Meeting& m, const std::string& dir)
{
    WordDocument doc(m);
    doc.TitleBlock();

    doc.Heading(Text("Meeting Details"));
    const std::pair<std::string, std::string> details[] = {
        {Text("Meeting Id"), m.meetingId},
        {Text("Date") + "     ", DateTimeText(m.dateTime)},
        {Text("Venue") + "   ", m.venue},
        {Text("Presided by"), m.presidedBy},
    };
    std::vector<std::string> labels;
    for (const auto& [label, value] : details)
        labels.push_back(label);
    for (const auto& [label, value] : details)
        doc.Pair(label, value, ValueStop(labels));
    doc.SubHeading(Text("Notes"));
    doc.Type("\r\n" + m.notes + "\r\n", kBodyPoints);

    doc.Heading(Text("Meeting Agenda"));
    const auto agenda = ListAgenda(dir, m.key);
    labels.clear();
    for (const AgendaRow& row : agenda)
        labels.push_back(row.time);
    for (const AgendaRow& row : agenda)
        doc.Pair(row.time, row.text, ValueStop(labels));

    doc.Heading(Text("Attendees"));
    const auto attendees = ListAttendees(dir, m.key);
    for (size_t i = 0; i < attendees.size(); ++i)
        doc.Type(Numbered(i + 1, attendees[i]) + "\r\n", kBodyPoints);

    doc.Heading(Text("To-Do"));
    for (const TodoRow& row : ListTodos(dir, m.key))
        doc.TypeTodo(row);

    doc.Heading(Text("Minutes"));
    const auto minutes = ListMinutes(dir, m.key);
    for (size_t i = 0; i < minutes.size(); ++i)
        doc.Type(Numbered(i + 1, minutes[i]) + "\r\n\r\n", kBodyPoints);

    doc.Heading(Text("Meeting Documents"));
    for (const DocumentRow& row : ListDocuments(dir, m.key)) {
        doc.Type(row.name + "\r\n", kBodyPoints, true);
        doc.Type(row.path + "\r\n\r\n", kBodyPoints);
    }
    return doc.Writer().Package();
}

std::string BuildMeetingXlsx(const Meeting& m, const std::string& dir,
                             const std::string& scratchFolder)
{
    const ScratchFile scratch(scratchFolder);
    {
        Workbook book(scratch.Path());
        book.NumberedRows(book.ListSheet("Minutes", "Minutes"), ListMinutes(dir, m.key));
        book.TodoRows(book.ListSheet("ToDo", "To-Do"), ListTodos(dir, m.key));
        book.NumberedRows(book.ListSheet("Attendees", "Attendees"), ListAttendees(dir, m.key));
        std::vector<std::pair<std::string, std::string>> pairs;
        for (AgendaRow& row : ListAgenda(dir, m.key))
            pairs.emplace_back(std::move(row.time), std::move(row.text));
        book.PairRows(book.ListSheet("Agenda", "Agenda"), pairs);
        pairs.clear();
        for (DocumentRow& row : ListDocuments(dir, m.key))
            pairs.emplace_back(std::move(row.name), std::move(row.path));
        book.PairRows(book.ListSheet("Meeting Documents", "Meeting Documents"), pairs);
        book.NotesSheet(m.notes);
        book.DetailsSheet(m);
        book.Close(scratch.Path());
    }
    // Our own scratch file, just written: no limit beyond what was written.
    auto bytes = ReadFileBytes(scratch.Path(), std::numeric_limits<size_t>::max());
    if (!bytes)
        throw FileError(scratch.Path(), "cannot read the workbook back");
    return std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

void ExportMeetingDocx(const MeetingStore& store, std::string_view key, const std::string& path,
                       FileSink& sink)
{
    std::string document;
    try {
        document = BuildMeetingDocx(MeetingForExport(store, key), store.WorkingDirectory());
    } catch (const std::runtime_error& e) {
        // The archive is made in memory: its failure is the failure of the file asked for.
        throw FileError(path, e.what());
    }
    WriteString(sink, path, document);
}

void ExportMeetingXlsx(const MeetingStore& store, std::string_view key, const std::string& path,
                       FileSink& sink)
{
    // The scratch file goes beside the target, where the user has just chosen to write.
    std::string book;
    try {
        book = BuildMeetingXlsx(MeetingForExport(store, key), store.WorkingDirectory(),
                                FolderOf(path));
    } catch (const FileError& e) {
        // The user knows the file they asked for, not the scratch file beside it.
        throw FileError(path, e.Reason());
    }
    WriteString(sink, path, book);
}

} // namespace qul
