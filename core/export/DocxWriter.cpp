// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/export/DocxWriter.h"

#include "core/text/TextSanitise.h"

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <zip.h>

namespace qul {

namespace {

// Declares the package's content types: every .rels and .xml part by extension, with overrides
// naming the main document and the styles part.
constexpr std::string_view kContentTypes =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n"
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
    R"(<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>)"
    R"(</Types>)";

// Links the document to styles.xml as rId1; StylesXml supplies that part.
constexpr std::string_view kDocumentRels =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
    R"(</Relationships>)";

// A paragraph style: bold, kept with the next paragraph, at `halfPoints`; an outline level
// from 0 puts it in the word processor's navigation and outline.
std::string HeadingStyle(std::string_view id, std::string_view name, int halfPoints,
                         int outlineLevel)
{
    // Based on Normal, with Normal following it, so the paragraph after a heading returns to body
    // text.
    std::string xml =
        R"(<w:style w:type="paragraph" w:styleId=")" + std::string(id) + R"("><w:name w:val=")" +
        std::string(name) +
        R"("/><w:basedOn w:val="Normal"/><w:next w:val="Normal"/><w:qFormat/>)"
        R"(<w:pPr><w:keepNext/><w:keepLines/><w:spacing w:before="240" w:after="60"/>)";
    // A negative level, as the Title style passes, leaves the style out of the outline.
    if (outlineLevel >= 0)
        xml += R"(<w:outlineLvl w:val=")" + std::to_string(outlineLevel) + R"("/>)";
    // Sizes are in half points: 32 gives 16 pt.
    const std::string size = std::to_string(halfPoints);
    xml += R"(</w:pPr><w:rPr><w:b/><w:bCs/><w:sz w:val=")" + size + R"("/><w:szCs w:val=")" + size +
           R"("/></w:rPr></w:style>)";
    return xml;
}

// The children are added in the order the WordprocessingML schema requires (pStyle, keepNext,
// pBdr, tabs, ind), so reordering them can make the file invalid.
std::string ParagraphProperties(bool rule, const DocxParagraphLook& look)
{
    std::string p;
    // The style id goes into an attribute, so it is escaped.
    if (!look.style.empty())
        p += "<w:pStyle w:val=\"" + MarkupEscaped(look.style, TextFormat::Xml) + "\"/>";
    if (look.keepNext)
        p += "<w:keepNext/>";
    if (rule)
        p += R"(<w:pBdr><w:bottom w:val="single" w:sz="8" w:space="1" w:color="000000"/></w:pBdr>)";
    if (look.tabStop > 0)
        p += R"(<w:tabs><w:tab w:val="left" w:pos=")" + std::to_string(look.tabStop) +
             R"("/></w:tabs>)";
    // Left and hanging are equal, so the first line starts at the margin and wrapped lines are
    // indented: 360 twips puts them a quarter inch in.
    if (look.hangingIndent > 0) {
        const std::string indent = std::to_string(look.hangingIndent);
        p += R"(<w:ind w:left=")" + indent + R"(" w:hanging=")" + indent + R"("/>)";
    }
    // With nothing to set, no pPr element is written at all.
    return p.empty() ? p : "<w:pPr>" + p + "</w:pPr>";
}

constexpr std::string_view kPackageRels =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
    "\n"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>)"
    R"(</Relationships>)";

// Bold and strike come before colour and size, again in schema order; the colour is cut to its low
// 24 bits and written as six hex digits, so 0x12345678 gives "345678".
std::string RunProperties(const DocxFont& f)
{
    std::string p = "<w:rPr>";
    if (f.bold)
        p += "<w:b/>";
    if (f.strike)
        p += "<w:strike/>";
    // Six digits plus the terminating NUL.
    char colour[7];
    std::snprintf(colour, sizeof colour, "%06X", static_cast<unsigned>(f.colour & 0xFFFFFF));
    p += "<w:color w:val=\"" + std::string(colour) + "\"/>";
    // Size in half points: an 11 pt font gives 22.
    const std::string halfPoints = std::to_string(f.points * 2);
    p += "<w:sz w:val=\"" + halfPoints + "\"/><w:szCs w:val=\"" + halfPoints + "\"/></w:rPr>";
    return p;
}

// Text with tabs and line feeds as the elements that stand for them.
void AppendRunText(std::string& out, std::string_view text)
{
    // The loop also runs when from equals the size, where the piece is empty and the search finds
    // nothing. "a\tb" gives text "a", a tab, text "b"; "a\n" gives "a" and a break; empty text
    // writes nothing.
    size_t from = 0;
    while (from <= text.size()) {
        const size_t mark = text.find_first_of("\t\n", from);
        // When no separator is left, mark is npos and substr clamps the length to the end of the
        // text.
        const std::string_view piece = text.substr(from, mark - from);
        if (!piece.empty())
            out +=
                "<w:t xml:space=\"preserve\">" + MarkupEscaped(piece, TextFormat::Xml) + "</w:t>";
        if (mark == std::string_view::npos)
            break;
        out += text[mark] == '\t' ? "<w:tab/>" : "<w:br/>";
        from = mark + 1;
    }
}

// Used by unique_ptr to discard the archive, so an archive abandoned on an error path is dropped
// without being written.
struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};

} // namespace

// Starts with one empty paragraph, so back() always has a paragraph to add to.
CDocxWriter::CDocxWriter() : m_paragraphs(1) {}

// Each line feed closes the current paragraph and opens a new one, and a CR before it is dropped:
// "a\r\nb" puts run "a" in the current paragraph and "b" in a new one. An empty line adds no run
// but still makes a paragraph, and text that ends in a line feed leaves a new empty paragraph
// open.
void CDocxWriter::Type(std::string_view text)
{
    size_t from = 0;
    while (from <= text.size()) {
        const size_t lf = text.find('\n', from);
        std::string_view line = text.substr(from, lf - from);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty()) {
            auto& runs = m_paragraphs.back().runs;
            runs.push_back({m_font, std::string(line)});
        }
        if (lf == std::string_view::npos)
            break;
        m_paragraphs.emplace_back();
        from = lf + 1;
    }
}

// Unlike Type, all the text stays in one run of the current paragraph, and line breaks become
// breaks inside it: "a\r\nb\rc" becomes "a\nb\nc", which AppendRunText later writes as line
// breaks.
void CDocxWriter::TypeLines(std::string_view text)
{
    // CR LF and a lone CR are one break each, kept as a line feed in the run.
    std::string lines;
    lines.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            lines += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            lines += text[i];
        }
    }
    if (!lines.empty())
        m_paragraphs.back().runs.push_back({m_font, std::move(lines)});
}

// Applies to the paragraph now open, the last one, replacing any look it had; call it after the
// Type that opened that paragraph.
void CDocxWriter::SetParagraphLook(const DocxParagraphLook& look)
{
    m_paragraphs.back().look = look;
}

// Marks the paragraph now open; ParagraphProperties turns the mark into a bottom border.
void CDocxWriter::RuleUnderParagraph()
{
    m_paragraphs.back().rule = true;
}

std::string CDocxWriter::DocumentXml() const
{
    std::string xml =
        R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
        "\n"
        R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>)";
    for (const Paragraph& p : m_paragraphs) {
        xml += "<w:p>" + ParagraphProperties(p.rule, p.look);
        for (const Run& r : p.runs) {
            xml += "<w:r>" + RunProperties(r.font);
            AppendRunText(xml, r.text);
            xml += "</w:r>";
        }
        xml += "</w:p>";
    }
    // The section sets an A4 page in twips (11906 by 16838) with one-inch margins (1440 twips).
    xml +=
        R"(<w:sectPr><w:pgSz w:w="11906" w:h="16838"/>)"
        R"(<w:pgMar w:top="1440" w:right="1440" w:bottom="1440" w:left="1440" w:header="708" w:footer="708" w:gutter="0"/>)"
        R"(</w:sectPr></w:body></w:document>)";
    return xml;
}

// Text defaults to 24 half points (12 pt); Title is 20 pt with no outline level, Heading1 16 pt at
// level 0 and Heading2 13 pt at level 1.
std::string CDocxWriter::StylesXml()
{
    return R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
           "\n"
           R"(<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
           R"(<w:docDefaults><w:rPrDefault><w:rPr><w:sz w:val="24"/><w:szCs w:val="24"/>)"
           R"(</w:rPr></w:rPrDefault><w:pPrDefault/></w:docDefaults>)"
           R"(<w:style w:type="paragraph" w:default="1" w:styleId="Normal">)"
           R"(<w:name w:val="Normal"/><w:qFormat/></w:style>)" +
           HeadingStyle("Title", "Title", 40, -1) + HeadingStyle("Heading1", "heading 1", 32, 0) +
           HeadingStyle("Heading2", "heading 2", 26, 1) + "</w:styles>";
}

// Five parts: content types, package relationships, document relationships, styles and the
// document.
std::string CDocxWriter::Package() const
{
    return ZipParts({{"[Content_Types].xml", std::string(kContentTypes)},
                     {"_rels/.rels", std::string(kPackageRels)},
                     {"word/_rels/document.xml.rels", std::string(kDocumentRels)},
                     {"word/styles.xml", StylesXml()},
                     {"word/document.xml", DocumentXml()}});
}

// Builds the archive in memory. libzip is given a pointer to each part's data, not a copy, so the
// strings in parts must stay alive until zip_close, which is where the compressed archive is
// written into the buffer.
std::string ZipParts(const std::vector<std::pair<std::string, std::string>>& parts)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer)
        throw std::runtime_error("cannot make a zip buffer");
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open_from_source(buffer, ZIP_TRUNCATE, &error));
    if (!archive) {
        zip_source_free(buffer);
        throw std::runtime_error("cannot make a zip archive");
    }
    // The buffer must outlive the archive: closing the archive writes into it.
    zip_source_keep(buffer);
    // The archive is discarded before the buffer is freed, because the archive still holds a
    // reference to the buffer.
    auto fail = [&](const char* what) {
        archive.reset();
        zip_source_free(buffer);
        throw std::runtime_error(what);
    };
    for (const auto& [name, data] : parts) {
        zip_source_t* part = zip_source_buffer(archive.get(), data.data(), data.size(), 0);
        if (!part)
            fail("cannot add a zip entry");
        if (zip_file_add(archive.get(), name.c_str(), part, ZIP_FL_ENC_UTF_8) < 0) {
            // When zip_file_add fails the part still belongs to the caller and is freed here; once
            // added, the archive owns it.
            zip_source_free(part);
            fail("cannot add a zip entry");
        }
    }
    if (zip_close(archive.get()) < 0)
        fail("cannot finish the zip archive");
    // release rather than reset: reset would call zip_discard on the archive zip_close already
    // freed.
    archive.release(); // zip_close freed it

    std::string out;
    if (zip_source_open(buffer) < 0)
        fail("cannot read the zip archive");
    zip_stat_t st;
    zip_stat_init(&st);
    // If the buffer's size cannot be found, out stays empty and the empty string is returned
    // without an error.
    if (zip_source_stat(buffer, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
        out.resize(st.size);
        if (zip_source_read(buffer, out.data(), st.size) != static_cast<zip_int64_t>(st.size)) {
            zip_source_close(buffer);
            fail("cannot read the zip archive");
        }
    }
    zip_source_close(buffer);
    // Drops the reference taken by zip_source_keep.
    zip_source_free(buffer);
    return out;
}

} // namespace qul
