// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qul {

// The font of the text typed next, as a word processor's selection carries it.
struct DocxFont {
    int points = 12;
    bool bold = false;
    bool strike = false;
    uint32_t colour = 0; // 0xRRGGBB
};

// How a paragraph is laid out. Lengths are in twentieths of a point.
struct DocxParagraphLook {
    std::string style; // a style of the document's styles part: Title, Heading1, Heading2
    bool keepNext = false;
    int tabStop = 0;       // one left tab stop; 0 for the default stops
    int hangingIndent = 0; // lines after the first start this far in; the first at the margin
};

// A WordprocessingML document typed front to back: CR LF (or a lone LF) starts a new
// paragraph, a tab stays a tab, and every run keeps the font current when it was typed.
// The package carries the styles Normal, Title, Heading1 and Heading2: the title and
// headings bold and kept with the paragraph after them, the headings with their outline level.
class CDocxWriter {
public:
    CDocxWriter();
    void SetFont(const DocxFont& font) { m_font = font; }
    const DocxFont& Font() const { return m_font; }
    void Type(std::string_view text);
    // Types text whose line breaks stay inside the paragraph being typed.
    void TypeLines(std::string_view text);
    // The look of the paragraph being typed; a new paragraph starts with the default look.
    void SetParagraphLook(const DocxParagraphLook& look);
    // Draws a rule under the paragraph being typed (the heading blocks).
    void RuleUnderParagraph();

    // word/document.xml of what was typed.
    std::string DocumentXml() const;
    // word/styles.xml.
    static std::string StylesXml();
    // The whole .docx package (a zip archive).
    std::string Package() const;

private:
    struct Run {
        DocxFont font;
        std::string text;
    };
    struct Paragraph {
        bool rule = false;
        DocxParagraphLook look;
        std::vector<Run> runs;
    };
    std::vector<Paragraph> m_paragraphs;
    DocxFont m_font;
};

// A zip archive in memory of the named parts, in the order given. Throws std::runtime_error
// when the zip library fails.
std::string ZipParts(const std::vector<std::pair<std::string, std::string>>& parts);

} // namespace qul
