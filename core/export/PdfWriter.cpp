// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/PdfWriter.h"

#include "core/export/PdfText.h"

#include <cstdio>

namespace qul {

namespace {

// Stands in a page's /Contents array for the content objects still to come.
constexpr std::string_view kContentsPlaceholder = "%%123Page_Contents321%%";

constexpr int kCatalog = 1;
constexpr int kProcSet = 2;
constexpr int kFont = 3;
constexpr int kPageTree = 4;

constexpr int kWrapLimit = 500;
constexpr int kPageBottom = 65;
constexpr int kContinuationTop = 750;

std::string Stream(int number, std::string_view stream, bool spaceBeforeDict)
{
    std::string o = std::to_string(number) + " 0 obj<</Length " + std::to_string(stream.size());
    o += spaceBeforeDict ? " >>stream\r\n" : ">>stream\r\n";
    o.append(stream);
    o += "\r\nendstream\rendobj\n";
    return o;
}

void ReplaceAll(std::string& s, std::string_view from, std::string_view to)
{
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

} // namespace

void CPdfWriter::NewPage()
{
    const int n = ++m_counter;
    m_currentPage = n;
    m_pages[n] = std::to_string(n) + " 0 obj<</Type /Page /Parent " + std::to_string(kPageTree) +
                 " 0 R /MediaBox[0 0 612 792] /Contents [" + std::string(kContentsPlaceholder) +
                 "] /Resources<</ProcSet " + std::to_string(kProcSet) + " 0 R\r\n/Font << /F1 " +
                 std::to_string(kFont) + " 0 R>>>>>>\nendobj\n";
}

void CPdfWriter::AddText(std::string_view text, int x, int y, int size)
{
    AddMacRomanText(ToMacRoman(text), x, y, size);
}

void CPdfWriter::AddMacRomanText(std::string_view bytes, int x, int y, int size)
{
    std::string s = "0 g\r1 i \rBT\r/F1 " + std::to_string(size) +
                    " Tf\r0 Tc 0 Tw 0  Ts 100  Tz 0 Tr 1.2 TL 12 0 0 12 " + std::to_string(x) +
                    " " + std::to_string(y) + " Tm \rT* ";
    // One show operator per line; T* moves down one leading between them.
    const auto lines = SplitLines(bytes, "\r\n");
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            s += "Tj T*";
        AppendPdfString(s, lines[i]);
    }
    s += " Tj \rET";
    const int n = ++m_counter;
    AddContent(n, Stream(n, s, false));
}

void CPdfWriter::DrawLine(int x1, int y1, int x2, int y2, int width)
{
    char s[128];
    std::snprintf(s, sizeof s, "%d w\r\n%d %d m\r\n%d %d l\r\nS", width, x1, y1, x2, y2);
    const int n = ++m_counter;
    AddContent(n, Stream(n, s, true));
}

// Content made before any page is still written, but no page refers to it.
void CPdfWriter::AddContent(int number, std::string object)
{
    m_contents[number] = std::move(object);
    const auto page = m_pages.find(m_currentPage);
    if (page == m_pages.end())
        return;
    std::string& text = page->second;
    const auto at = text.find(kContentsPlaceholder);
    if (at != std::string::npos)
        text.insert(at, std::to_string(number) + " 0 R ");
}

void CPdfWriter::AddParagraph(std::string_view text, int x, int y, int size, int lineUnit)
{
    const auto lines = WrapLines(SplitLines(ToMacRoman(text), "\r\n"), lineUnit);
    const int lineStep = 2 * lineUnit;
    int blockTop = y;
    int position = y;
    std::string block;
    for (const auto& line : lines) {
        position -= lineStep;
        if (position < kPageBottom) {
            AddMacRomanText(block, x, blockTop, size);
            NewPage();
            blockTop = position = kContinuationTop;
            block.clear();
        }
        block += line;
        block += "\r\n";
    }
    if (!block.empty())
        AddMacRomanText(block, x, blockTop, size);
}

std::vector<std::string> CPdfWriter::SplitLines(std::string_view text, std::string_view separator)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        lines.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    lines.emplace_back(text.substr(start));
    return lines;
}

std::vector<std::string> CPdfWriter::WrapLines(const std::vector<std::string>& lines, int lineUnit)
{
    const int cellHeight = lineUnit * 9 / 5;
    // Widths are in thousandths of the cell height; compare without rounding.
    const long limit = static_cast<long>(kWrapLimit) * 1000;
    std::vector<std::string> out;
    for (const auto& line : lines) {
        std::string_view rest = line;
        for (;;) {
            size_t fit = 0;
            for (long width = 0; fit < rest.size(); ++fit) {
                width += static_cast<long>(HelveticaWidth(rest[fit])) * cellHeight;
                if (width > limit)
                    break;
            }
            if (fit >= rest.size()) {
                out.emplace_back(rest);
                break;
            }
            const std::string_view head = rest.substr(0, fit);
            size_t cut = head.rfind(' ');
            if (cut == std::string_view::npos)
                cut = head.rfind('-');
            cut = cut == std::string_view::npos ? fit : cut + 1;
            if (cut == 0)
                cut = 1; // a first character wider than the limit still moves on
            out.emplace_back(rest.substr(0, cut));
            rest.remove_prefix(cut);
        }
    }
    return out;
}

std::string CPdfWriter::Document() const
{
    std::string doc = "%PDF-1.4\r\n";
    std::vector<size_t> offsets(m_counter + 1, 0);
    auto append = [&](int number, std::string_view object) {
        offsets[number] = doc.size();
        doc.append(object);
    };
    append(kCatalog, "1 0 obj<</Type /Catalog /Pages 4 0 R>>\nendobj\r");
    append(kProcSet, "2 0 obj\r\n[/PDF /Text]\r\nendobj\n");
    append(kFont, "3 0 obj\r\n<< /Type /Font /Subtype /Type1 /Name /F1 /BaseFont /Helvetica "
                  "/Encoding /MacRomanEncoding>>endobj\r\n");
    std::string tree = "4 0 obj<</Type /Pages /Kids [";
    for (const auto& [number, text] : m_pages)
        tree += std::to_string(number) + " 0 R ";
    tree += "] /Count " + std::to_string(m_pages.size()) + ">>\nendobj\r";
    append(kPageTree, tree);
    for (const auto& [number, text] : m_pages) {
        std::string page = text;
        ReplaceAll(page, kContentsPlaceholder, "");
        append(number, page);
    }
    for (const auto& [number, text] : m_contents)
        append(number, text);

    const size_t xref = doc.size();
    doc += "xref\r\n0 " + std::to_string(m_counter + 1) + "\r\n0000000000 65535 f\r\n";
    char entry[32];
    for (int n = 1; n <= m_counter; ++n) {
        std::snprintf(entry, sizeof entry, "%010zu 00000 n\r\n", offsets[n]);
        doc += entry;
    }
    doc += "trailer\n<</Size " + std::to_string(m_counter + 1) + "/Root 1 0 R>>\r\nstartxref\r\n" +
           std::to_string(xref) + "\r\n%%EOF\r\n";
    return doc;
}

void CPdfWriter::SaveAs(const std::string& path, FileSink& sink) const
{
    const std::string doc = Document();
    sink.WriteFile(path, std::as_bytes(std::span(doc.data(), doc.size())));
}

} // namespace qul
