// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/PdfWriter.h"

#include "core/export/LineBreak.h"
#include "core/export/PdfText.h"
#include "core/text/TextEncoding.h"

#include <cstdio>
#include <utility>

namespace qul {

namespace {

// Stands in a page's /Contents array for the content objects still to come.
constexpr std::string_view kContentsPlaceholder = "%%123Page_Contents321%%";
// Stands in a page's font resources for the embedded fonts, known once the document is.
constexpr std::string_view kFontsPlaceholder = "%%123Page_Fonts321%%";

// Fixed object numbers that Document() always writes first; m_counter starts at 4, so every page,
// content and font object numbers from 5 up, and the catalog text names the page tree as 4
// directly.
constexpr int kCatalog = 1;
constexpr int kProcSet = 2;
constexpr int kFont = 3;
constexpr int kPageTree = 4;

// Width limit for wrapped paragraphs: it is passed to BreakLine multiplied by 1000, matching
// widths given in thousandths of the font size.
constexpr int kWrapLimit = 500;
// Flow starts a new page when a line's position would drop below kPageBottom, and continues the
// text from kContinuationTop on the new page.
constexpr int kPageBottom = 65;
constexpr int kContinuationTop = 750;

std::string Stream(int number, std::string_view stream, bool spaceBeforeDict)
{
    return PdfStreamObject(number, stream, {}, spaceBeforeDict);
}

// The text matrix scales by 12, so a font size of `size` gives glyphs 12 * size points high; the
// closing T* moves down one leading before the first show, so the first baseline sits below y.
std::string TextStart(int x, int y)
{
    return "0 Tc 0 Tw 0  Ts 100  Tz 0 Tr 1.2 TL 12 0 0 12 " + std::to_string(x) + " " +
           std::to_string(y) + " Tm \rT* ";
}

// The search resumes after the inserted text, so a `to` that contains `from` is not replaced
// again; an empty `to` resumes at the same place.
void ReplaceAll(std::string& s, std::string_view from, std::string_view to)
{
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

} // namespace

// The page takes the next object number and keeps two placeholders: AddContent inserts content
// references before the contents placeholder, and Document() swaps the fonts placeholder for the
// embedded fonts. Without a library, Helvetica is named directly as /F1. The 612 x 792 media box
// is US Letter.
void CPdfWriter::NewPage()
{
    const int n = ++m_counter;
    m_currentPage = n;
    m_pages[n] =
        std::to_string(n) + " 0 obj<</Type /Page /Parent " + std::to_string(kPageTree) +
        " 0 R /MediaBox[0 0 612 792] /Contents [" + std::string(kContentsPlaceholder) +
        "] /Resources<</ProcSet " + std::to_string(kProcSet) + " 0 R\r\n/Font <<" +
        (m_library ? std::string(kFontsPlaceholder) : " /F1 " + std::to_string(kFont) + " 0 R") +
        ">>>>>>\nendobj\n";
}

// Only called when m_library is set; both callers check that first.
std::vector<ShapedLine> CPdfWriter::ShapeLines(std::string_view text) const
{
    std::vector<ShapedLine> shaped;
    for (const auto& line : SplitLines(text, "\r\n"))
        shaped.push_back(m_library->Shape(PdfCodePoints(line)));
    return shaped;
}

void CPdfWriter::AddText(std::string_view text, int x, int y, int size)
{
    if (!m_library) {
        m_replaced += MacRomanMisses(text);
        AddMacRomanText(ToMacRoman(text), x, y, size);
        return;
    }
    // `pieces` point into `shaped`, so `shaped` must stay alive until AddShapedText returns.
    const std::vector<ShapedLine> shaped = ShapeLines(text);
    std::vector<Piece> pieces;
    for (const auto& line : shaped)
        pieces.push_back({&line, 0, line.text.size()});
    AddShapedText(pieces, x, y, size);
}

// Each call becomes one content object on the current page, drawn in black ("0 g") with Helvetica
// as /F1 at `size`.
void CPdfWriter::AddMacRomanText(std::string_view bytes, int x, int y, int size)
{
    std::string s = "0 g\r1 i \rBT\r/F1 " + std::to_string(size) + " Tf\r" + TextStart(x, y);
    // One show operator per line; T* moves down one leading between them.
    const auto lines = SplitLines(bytes, "\r\n");
    for (size_t i = 0; i < lines.size(); ++i) {
        // Ends the previous show, then T* moves down one leading before the next line.
        if (i > 0)
            s += "Tj T*";
        AppendPdfString(s, lines[i]);
    }
    s += " Tj \rET";
    // The object number is taken only after the stream is built, so numbers follow the order in
    // which objects are completed.
    const int n = ++m_counter;
    AddContent(n, Stream(n, s, false));
}

// Each run of one font is a TJ array; where shaping placed a glyph other than by the
// width its font dictionary gives, the difference follows it.
void CPdfWriter::AddShapedText(const std::vector<Piece>& lines, int x, int y, int size)
{
    std::string s = "0 g\r1 i \rBT\r" + TextStart(x, y);
    // Every run reselects its font at the same `size`, then opens a TJ array.
    const std::string sizeText = " " + std::to_string(size) + " Tf [";
    for (size_t l = 0; l < lines.size(); ++l) {
        if (l > 0)
            s += "T* ";
        const ShapedLine& line = *lines[l].line;
        const std::u32string_view chars = line.text;
        // -1 matches no font, so the first glyph in range always emits a Tf and opens an array.
        int runFont = -1;
        std::vector<uint16_t> codes;
        auto flushCodes = [&] {
            if (!codes.empty())
                AppendPdfHexString(s, codes);
            codes.clear();
        };
        for (size_t i = 0; i < line.glyphs.size(); ++i) {
            const ShapedGlyph& g = line.glyphs[i];
            // A Piece covers the characters [from, to); glyphs whose cluster falls outside that
            // range belong to another wrapped line.
            if (g.cluster < lines[l].from || g.cluster >= lines[l].to)
                continue;
            const bool firstOfCluster = i == 0 || line.glyphs[i - 1].cluster != g.cluster;
            // `end` is the cluster of the next glyph with a different cluster, or the text length.
            // For example, clusters 0, 0, 2 in a 4-character text give end 2 for the first two
            // glyphs and 4 for the last.
            size_t end = chars.size();
            for (size_t j = i + 1; j < line.glyphs.size(); ++j)
                if (line.glyphs[j].cluster != g.cluster) {
                    end = line.glyphs[j].cluster;
                    break;
                }
            // A replaced cluster adds its character count once, on its first glyph; a cluster from
            // 3 to 5 adds 2.
            if (g.replacement)
                m_replaced += firstOfCluster ? static_cast<int>(end - g.cluster) : 0;
            CPdfFont& font = EmbeddedFont(g.font);
            // The characters go with the first glyph of their cluster only, and later glyphs get
            // an empty text; a replaced glyph is always given U+FFFD.
            const std::u32string_view text = g.replacement ? U"\uFFFD"
                                             : firstOfCluster
                                                 ? chars.substr(g.cluster, end - g.cluster)
                                                 : std::u32string_view();
            // A change of font closes the open array. The resource name is the font's index in
            // m_fonts plus 2, because /F1 is Helvetica.
            if (g.font != runFont) {
                flushCodes();
                if (runFont >= 0)
                    s += "] TJ ";
                s += "/F" + std::to_string(m_fontOf[g.font] + 2) + sizeText;
                runFont = g.font;
            }
            const uint16_t code = font.Code(g.glyph, text);
            codes.push_back(code);
            // A TJ number is subtracted from the advance, in thousandths of the size. A font width
            // of 600 with a shaped advance of 550 writes 50, which pulls the next glyph back to
            // the shaped position.
            if (const int adjust = font.Width(code) - g.advance) {
                flushCodes();
                s += " " + std::to_string(adjust) + " ";
            }
        }
        // Closes the last run of the line, so each line ends with its array closed before the next
        // T*.
        flushCodes();
        if (runFont >= 0)
            s += "] TJ ";
    }
    s += "\rET";
    const int n = ++m_counter;
    AddContent(n, Stream(n, s, false));
}

CPdfFont& CPdfWriter::EmbeddedFont(int libraryFont)
{
    // The index is reserved before the font is appended. On first use, the new CPdfFont takes the
    // next kObjectCount object numbers; later uses return the same font. The reference stays valid
    // only until another new font grows m_fonts.
    const auto [it, added] = m_fontOf.emplace(libraryFont, m_fonts.size());
    if (added) {
        m_fonts.emplace_back(*m_library, libraryFont, m_counter + 1);
        m_counter += CPdfFont::kObjectCount;
    }
    return m_fonts[it->second];
}

void CPdfWriter::DrawLine(int x1, int y1, int x2, int y2, int width)
{
    char s[128];
    // Sets the stroke width, moves to (x1, y1), draws a line to (x2, y2) and strokes it; 128 bytes
    // holds five ints and the operators.
    std::snprintf(s, sizeof s, "%d w\r\n%d %d m\r\n%d %d l\r\nS", width, x1, y1, x2, y2);
    const int n = ++m_counter;
    AddContent(n, Stream(n, s, true));
}

// Content made before any page is still written, but no page refers to it.
void CPdfWriter::AddContent(int number, std::string object)
{
    // Stored even with no current page; m_currentPage starts at 0, and no page ever has that
    // number.
    m_contents[number] = std::move(object);
    const auto page = m_pages.find(m_currentPage);
    if (page == m_pages.end())
        return;
    std::string& text = page->second;
    const auto at = text.find(kContentsPlaceholder);
    if (at != std::string::npos)
        text.insert(at, std::to_string(number) + " 0 R ");
}

// Lines go down the page in blocks of one content object; the line that would fall below
// the bottom starts a new page and block.
template <class Line, class Emit>
void CPdfWriter::Flow(const std::vector<Line>& lines, int y, int lineUnit, Emit emit)
{
    const int lineStep = 2 * lineUnit;
    int blockTop = y;
    int position = y;
    std::vector<Line> block;
    for (const auto& line : lines) {
        // The position drops before the check, so the first line sits one step below y. For
        // example, with y = 700 and lineUnit 10 the lines fall at 680, 660 and so on, down to 80;
        // the next would fall at 60, which starts a page.
        position -= lineStep;
        if (position < kPageBottom) {
            // The old block is emitted before NewPage, because AddContent attaches content to
            // whichever page is current.
            emit(block, blockTop);
            NewPage();
            // The line that broke opens the new block at kContinuationTop, and the following lines
            // are measured from there.
            blockTop = position = kContinuationTop;
            block.clear();
        }
        block.push_back(line);
    }
    if (!block.empty())
        emit(block, blockTop);
}

void CPdfWriter::AddParagraph(std::string_view text, int x, int y, int size, int lineUnit)
{
    if (!m_library) {
        m_replaced += MacRomanMisses(text);
        // Splits into lines, converts to MacRoman and then wraps, so the widths come from the
        // bytes actually shown.
        const auto lines = WrapLines(SplitLines(ToMacRoman(text), "\r\n"), lineUnit);
        Flow(lines, y, lineUnit, [&](const std::vector<std::string>& block, int top) {
            std::string bytes;
            for (const auto& line : block)
                bytes += line + "\r\n";
            AddMacRomanText(bytes, x, top, size);
        });
        return;
    }
    const std::vector<ShapedLine> shaped = ShapeLines(text);
    std::vector<Piece> pieces;
    for (const auto& line : shaped)
        for (const Piece& p :
             WrapShaped(line, lineUnit * 9 / 5, static_cast<long>(kWrapLimit) * 1000))
            pieces.push_back(p);
    Flow(pieces, y, lineUnit,
         [&](const std::vector<Piece>& block, int top) { AddShapedText(block, x, top, size); });
}

std::vector<CPdfWriter::Piece> CPdfWriter::WrapShaped(const ShapedLine& line, long size,
                                                      long limit) const
{
    const size_t n = line.text.size();
    std::vector<int> widths(n, 0);
    std::vector<bool> starts(n, false);
    for (const ShapedGlyph& g : line.glyphs) {
        // A cluster's whole advance is credited to its first character, and the other characters
        // of the cluster stay at 0. Clusters 0, 0, 2 with advances 300, 200 and 400 over 3
        // characters give widths {500, 0, 400} and starts {true, false, true}.
        widths[g.cluster] += g.advance;
        starts[g.cluster] = true;
    }
    if (n)
        starts[0] = true;
    std::vector<Piece> pieces;
    size_t from = 0;
    for (size_t end : BreakLine(line.text, widths, starts, size, limit)) {
        // BreakLine's ends mark consecutive ranges; each Piece runs from the previous end to this
        // one.
        pieces.push_back({&line, from, end});
        from = end;
    }
    return pieces;
}

std::vector<std::string> CPdfWriter::FitText(std::string_view text, int size, int width)
{
    // 12 * size matches the text matrix scale, and 1000 * width matches widths given in
    // thousandths.
    const long fontSize = 12L * size;
    const long limit = 1000L * width;
    std::vector<std::string> out;
    auto add = [&out](std::u32string_view chars, size_t from, size_t to) {
        std::string s;
        for (char32_t c : chars.substr(from, to - from))
            AppendUtf8(s, c);
        out.push_back(std::move(s));
    };
    for (const auto& part : SplitLines(text, "\r\n")) {
        const std::u32string chars = PdfCodePoints(part);
        if (!m_library) {
            std::vector<int> widths;
            // PdfCodePoints drops and replaces characters as ToMacRoman does, so each byte here
            // lines up with one entry of `chars`.
            for (char b : ToMacRoman(part))
                widths.push_back(HelveticaWidth(static_cast<unsigned char>(b)));
            size_t from = 0;
            for (size_t end : BreakLine(chars, widths, {}, fontSize, limit))
                add(chars, std::exchange(from, end), end);
            continue;
        }
        const ShapedLine line = m_library->Shape(chars);
        for (const Piece& p : WrapShaped(line, fontSize, limit))
            add(line.text, p.from, p.to);
    }
    return out;
}

std::vector<std::string> CPdfWriter::SplitLines(std::string_view text, std::string_view separator)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // "a\r\nb\r\n" gives "a", "b" and "", and an empty text gives one empty line.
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
    std::vector<std::string> out;
    for (const auto& line : lines) {
        std::u32string chars;
        std::vector<int> widths;
        for (char c : line) {
            // Each byte becomes the code point of its value, so the spaces and hyphens BreakLine
            // looks at keep the byte indices that substr uses.
            chars += static_cast<unsigned char>(c);
            widths.push_back(HelveticaWidth(static_cast<unsigned char>(c)));
        }
        size_t from = 0;
        for (size_t end :
             BreakLine(chars, widths, {}, cellHeight, static_cast<long>(kWrapLimit) * 1000)) {
            out.push_back(line.substr(from, end - from));
            from = end;
        }
    }
    return out;
}

std::string CPdfWriter::Document() const
{
    std::string doc = "%PDF-1.4\r\n";
    // Offsets are indexed by object number. Every number from 1 to m_counter is written below: the
    // fixed objects, pages, contents and font objects.
    std::vector<size_t> offsets(m_counter + 1, 0);
    auto append = [&](int number, std::string_view object) {
        offsets[number] = doc.size();
        doc.append(object);
    };
    append(kCatalog, "1 0 obj<</Type /Catalog /Pages 4 0 R>>\nendobj\r");
    append(kProcSet, "2 0 obj\r\n[/PDF /Text]\r\nendobj\n");
    append(kFont, HelveticaFontObject(kFont));
    std::string tree = "4 0 obj<</Type /Pages /Kids [";
    for (const auto& [number, text] : m_pages)
        tree += std::to_string(number) + " 0 R ";
    // /Count is the number of pages, which is also the number of Kids listed.
    tree += "] /Count " + std::to_string(m_pages.size()) + ">>\nendobj\r";
    append(kPageTree, tree);
    std::string fontResources;
    // Builds the same /F(i+2) names that AddShapedText uses, each pointing at the font's first
    // object.
    for (size_t i = 0; i < m_fonts.size(); ++i)
        fontResources +=
            " /F" + std::to_string(i + 2) + " " + std::to_string(m_fonts[i].FirstObject()) + " 0 R";
    for (const auto& [number, text] : m_pages) {
        std::string page = text;
        ReplaceAll(page, kContentsPlaceholder, "");
        ReplaceAll(page, kFontsPlaceholder, fontResources);
        append(number, page);
    }
    for (const auto& [number, text] : m_contents)
        append(number, text);
    for (const CPdfFont& font : m_fonts) {
        int number = font.FirstObject();
        for (const std::string& object : font.Objects())
            append(number++, object);
    }

    const size_t xref = doc.size();
    // One free entry for object 0, then one in-use entry per object. Each entry is exactly 20
    // bytes, as the cross-reference format requires: 10 + 1 + 5 + 1 + 1 + CR LF.
    doc += "xref\r\n0 " + std::to_string(m_counter + 1) + "\r\n0000000000 65535 f\r\n";
    char entry[32];
    for (int n = 1; n <= m_counter; ++n) {
        std::snprintf(entry, sizeof entry, "%010zu 00000 n\r\n", offsets[n]);
        doc += entry;
    }
    // /Size counts object 0 as well, and startxref gives the byte offset of the "xref" keyword.
    doc += "trailer\n<</Size " + std::to_string(m_counter + 1) + "/Root 1 0 R>>\r\nstartxref\r\n" +
           std::to_string(xref) + "\r\n%%EOF\r\n";
    return doc;
}

void CPdfWriter::SaveAs(const std::string& path, FileSink& sink) const
{
    // The whole file is built in memory first and handed to the sink in one write.
    const std::string doc = Document();
    sink.WriteFile(path, std::as_bytes(std::span(doc.data(), doc.size())));
}

} // namespace qul
