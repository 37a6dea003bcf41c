// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QList>
#include <QPalette>
#include <QString>

class QPainter;
class QRect;
class QWidget;

// The looks of the program. The settings file keeps the chosen one as its number; System
// follows the desktop's palette, dark ones included.
enum class Look { Style2003 = 0, StyleXP = 1, System = 2 };

// The colours of a look; windows read them from CurrentTheme() when they paint. Window code
// takes every colour from here, so that a dark desktop palette never meets a fixed one.
class Theme {
public:
    Look look = Look::Style2003;
    QColor face;          // dialog and bar background
    QColor caption;       // caption bars, lines of the calendar views, headers
    QColor captionText;   // text on the caption colour
    QColor captionTop;    // gradient under the caption bar's and the folders' words: the
    QColor captionBottom; // caption colour as dark as white words need it
    QColor highlight;     // selection mark
    QColor highlightText;
    QColor border;
    QColor base;            // background of lists and calendar cells
    QColor text;            // text on the base colour
    QColor captionOnBase;   // the caption colour where it is text on the base colour
    QColor disabledText;    // on the face and the base colour
    QColor placeholderText; // hint in an empty text box, on the base colour
    QColor rowLine;         // the grey line under editor rows
    QColor titleText;       // meeting titles in the calendar lists
    QColor countText;       // meeting counts of the month cells
    QColor warningText;     // on the base colour: what is late, such as an overdue to-do
    QColor boxFrame;        // the box round a day's meetings
    QColor offHours;        // day and week rows outside working hours
    QColor headerTop;       // gradient of the calendar column headers
    QColor headerBottom;
    QColor headerText;
    QColor headerLightEdge;
    QColor headerDarkEdge;
    bool flatButtons = true;

    // The two fixed looks; System gives the look of the desktop palette.
    static const Theme& ForStyle(Look look);
    // The System look made from a palette.
    static Theme FromPalette(const QPalette& palette);
    // A style sheet giving buttons, bars and tabs the look of this theme.
    QString StyleSheet() const;

    // A text colour and what it is painted on.
    struct TextPair {
        const char* what;
        QColor text;
        QColor background;
    };
    // Every pair of the theme in which words are painted; gradients by their lighter stop.
    QList<TextPair> TextPairs() const;
};

// The theme of the running program (Style 2003 until SetCurrentStyle is called).
const Theme& CurrentTheme();
// Makes the style current, applies palette and style sheet to the application and
// repaints every window.
void SetCurrentStyle(Look look);
// The palette the System look follows: the application's palette as it was before a look
// changed it, unless set here (a desktop that changed its colours, or a test).
const QPalette& DesktopPalette();
void SetDesktopPalette(const QPalette& palette);
// The contrast of two colours as the ratio of their relative luminances (1 to 21).
double ContrastRatio(const QColor& a, const QColor& b);
// The keyboard focus of an owner-drawn row or cell: a dotted frame just inside the rectangle
// in the current theme's border colour, which stands out on white, the face and the mark.
void DrawFocusFrame(QPainter& painter, const QRect& rect);
