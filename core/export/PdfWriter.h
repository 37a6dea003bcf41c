// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/export/FontLibrary.h"
#include "core/export/PdfFont.h"
#include "core/store/FileIo.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qul {

// A small PDF 1.4 writer: US Letter pages, text and lines. Every object is kept as text,
// numbered in order of creation after the four fixed objects (catalog, procedure set,
// Helvetica, page tree), and the file is assembled in one pass by Document().
//
// Without a font library the text is Helvetica in MacRoman bytes, where any other character
// prints as "?". With one, text is shaped with the library's fonts and subsets of them are
// embedded, so every script keeps its letters.
class CPdfWriter {
public:
    explicit CPdfWriter(CFontLibrary* fonts = nullptr) : m_library(fonts) {}
    virtual ~CPdfWriter() = default;

    // Starts a page; later content goes onto it.
    void NewPage();
    // Text (UTF-8) at (x, y), glyphs 12 * size points high; each CR LF starts a new line.
    void AddText(std::string_view text, int x, int y, int size);
    // Wrapped text below y, one line every 2 * lineUnit points, continued on new pages.
    void AddParagraph(std::string_view text, int x, int y, int size, int lineUnit);
    void DrawLine(int x1, int y1, int x2, int y2, int width);

    // The lines (UTF-8) of `text` at `size`, each CR LF kept as a break, that each fit
    // `width` points.
    std::vector<std::string> FitText(std::string_view text, int size, int width);

    // Characters printed as a replacement: "?" in MacRoman text, else a replacement glyph
    // where no installed font has the character.
    int ReplacedCharacters() const { return m_replaced; }

    std::string Document() const;
    // Throws FileError when the file cannot be written.
    void SaveAs(const std::string& path, FileSink& sink = DefaultFileSink()) const;

    int ObjectCount() const { return m_counter; }

    // The pieces of `text` between separators; an empty text is one empty line.
    static std::vector<std::string> SplitLines(std::string_view text, std::string_view separator);
    // Breaks lines of MacRoman bytes to fit 500 units of Helvetica with the cell height
    // lineUnit * 9 / 5: after the last space, else the last hyphen, else inside the word.
    static std::vector<std::string> WrapLines(const std::vector<std::string>& lines, int lineUnit);

private:
    struct Piece {
        const ShapedLine* line;
        size_t from, to; // characters
    };
    void AddMacRomanText(std::string_view bytes, int x, int y, int size);
    void AddShapedText(const std::vector<Piece>& lines, int x, int y, int size);
    // Each line of a text (CR LF between lines) shaped with the fonts of the library.
    std::vector<ShapedLine> ShapeLines(std::string_view text) const;
    std::vector<Piece> WrapShaped(const ShapedLine& line, long size, long limit) const;
    template <class Line, class Emit>
    void Flow(const std::vector<Line>& lines, int y, int lineUnit, Emit emit);
    CPdfFont& EmbeddedFont(int libraryFont);
    void AddContent(int number, std::string object);

    CFontLibrary* m_library;
    int m_counter = 4;
    int m_currentPage = 0;
    int m_replaced = 0;
    std::map<int, std::string> m_pages;
    std::map<int, std::string> m_contents;
    std::vector<CPdfFont> m_fonts;  // resource /F2 onwards
    std::map<int, size_t> m_fontOf; // library font to m_fonts
};

} // namespace qul
