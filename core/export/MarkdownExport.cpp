// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/MarkdownExport.h"

#include "core/export/SectionRenderers.h"
#include "core/store/MeetingStore.h"
#include "core/store/StringTable.h"
#include "core/store/TextForms.h"

#include <span>
#include <vector>

namespace qul {

namespace {

// Emphasis, code, links, autolinks, HTML, entities, headings and fences: escaped wherever
// they stand, so that the text reads as typed in any place of a line.
bool IsInlineMarkup(char c)
{
    return std::string_view("\\`*_[]<>&#~").find(c) != std::string_view::npos;
}

// List items, setext underlines and thematic breaks begin only at the start of a line.
bool IsLineStartMarkup(char c)
{
    return c == '-' || c == '+' || c == '=';
}

// The "." or ")" of "12." or "3)" at the start of a line, which would begin an ordered list.
size_t OrderedListMark(std::string_view line, size_t start)
{
    size_t i = start;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9')
        ++i;
    if (i > start && i < line.size() && (line[i] == '.' || line[i] == ')'))
        return i;
    return std::string_view::npos;
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string BlankReference(char c)
{
    return c == ' ' ? "&#32;" : "&#9;";
}

// The lines of a text whose breaks are CR LF, a lone CR or a lone LF.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// A text of several lines inside one block: each break is a hard line break (a backslash at
// the end of the line) and each further line is indented by `indent` to stay in the block. A
// block cannot end in a hard break, so line breaks at the very end are left out.
std::string MarkdownLines(std::string_view text, size_t indent)
{
    std::vector<std::string_view> lines = Lines(text);
    while (lines.size() > 1 && lines.back().empty())
        lines.pop_back();
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += "\\\n" + std::string(indent, ' ');
        out += MarkdownInline(lines[i]);
    }
    return out;
}

std::string OneLine(std::string_view text)
{
    std::string line(text);
    for (char& c : line)
        if (c == '\r' || c == '\n')
            c = ' ';
    return MarkdownInline(line);
}

// A link destination in pointy brackets, where only "<", ">", "\" and line breaks would end
// or change it.
std::string Destination(std::string_view path)
{
    std::string out = "<";
    for (const char c : path) {
        if (c == '\r')
            out += "%0D";
        else if (c == '\n')
            out += "%0A";
        else {
            if (c == '<' || c == '>' || c == '\\')
                out += '\\';
            out += c;
        }
    }
    return out + ">";
}

class MarkdownDocument {
public:
    void Heading(int level, std::string_view text)
    {
        Block(std::string(static_cast<size_t>(level), '#') + " " + OneLine(text));
    }
    // A list item whose further lines are indented past its marker.
    void Item(const std::string& marker, std::string_view text)
    {
        m_out += marker + " " + MarkdownLines(text, marker.size() + 1) + "\n";
    }
    void RawItem(const std::string& marker, const std::string& markdown)
    {
        m_out += marker + " " + markdown + "\n";
    }
    void Paragraph(std::string_view text)
    {
        if (!text.empty())
            Block(MarkdownLines(text, 0));
    }
    std::string Take()
    {
        while (m_out.ends_with("\n\n"))
            m_out.pop_back();
        return std::move(m_out);
    }

private:
    // A blank line between blocks, and one only.
    void Block(const std::string& text)
    {
        if (!m_out.empty() && !m_out.ends_with("\n\n"))
            m_out += "\n";
        m_out += text + "\n\n";
    }
    std::string m_out;
};

std::string Labelled(const char* label, std::string_view value)
{
    return OneLine(Text(label)) + ": " + MarkdownLines(value, 2);
}

} // namespace

std::string MarkdownInline(std::string_view line)
{
    size_t first = 0;
    while (first < line.size() && IsBlank(line[first]))
        ++first;
    size_t last = line.size();
    while (last > first && IsBlank(line[last - 1]))
        --last;
    const size_t listMark = OrderedListMark(line, first);
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (i < first || i >= last) {
            out += BlankReference(c);
            continue;
        }
        if (IsInlineMarkup(c) || (i == first && IsLineStartMarkup(c)) || i == listMark)
            out += '\\';
        out += c;
    }
    return out;
}

std::string BuildMeetingMarkdown(const Meeting& m, const std::string& dir)
{
    MarkdownDocument doc;
    doc.Heading(1, m.title);

    doc.Heading(2, Text("Meeting Details"));
    doc.RawItem("-", Labelled("Meeting Id", m.meetingId));
    doc.RawItem("-", Labelled("Date", DateTimeText(m.dateTime)));
    doc.RawItem("-", Labelled("Venue", m.venue));
    doc.RawItem("-", Labelled("Presided by", m.presidedBy));

    doc.Heading(2, Text("Meeting Agenda"));
    for (const AgendaRow& row : ListAgenda(dir, m.key))
        doc.RawItem("-", MarkdownInline(row.time) + " " + MarkdownLines(row.text, 2));

    doc.Heading(2, Text("Attendees"));
    for (const std::string& name : ListAttendees(dir, m.key))
        doc.Item("-", name);

    doc.Heading(2, Text("To-Do"));
    for (const TodoRow& row : ListTodos(dir, m.key)) {
        std::string line = MarkdownLines(row.text, 2);
        if (!row.owner.empty())
            line += " — " + Labelled("Owner", row.owner);
        if (!row.due.empty())
            line += " — " + Labelled("Due", row.due);
        doc.RawItem(row.code.starts_with("done") ? "- [x]" : "- [ ]", line);
    }

    doc.Heading(2, Text("Minutes"));
    size_t n = 0;
    for (const std::string& minute : ListMinutes(dir, m.key))
        doc.Item(std::to_string(++n) + ".", minute);

    doc.Heading(2, Text("Meeting Documents"));
    for (const DocumentRow& row : ListDocuments(dir, m.key))
        doc.RawItem("-", "[" + OneLine(row.name.empty() ? row.path : row.name) + "](" +
                             Destination(row.path) + ")");

    doc.Heading(2, Text("Notes"));
    doc.Paragraph(m.notes);
    return doc.Take();
}

void ExportMeetingMarkdown(const MeetingStore& store, std::string_view key, const std::string& path,
                           FileSink& sink)
{
    const std::string text =
        BuildMeetingMarkdown(MeetingForExport(store, key), store.WorkingDirectory());
    sink.WriteFile(path, std::as_bytes(std::span(text.data(), text.size())));
}

} // namespace qul
