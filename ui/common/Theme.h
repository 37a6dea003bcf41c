// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>

class QPainter;
class QRect;
class QWidget;

// The two looks of the program. The settings file keeps the chosen one as its number.
enum class Look { Style2003 = 0, StyleXP = 1 };

// The colours of a look; windows read them from CurrentTheme() when they paint.
class Theme {
public:
    Look look = Look::Style2003;
    QColor face;        // dialog and bar background
    QColor caption;     // caption bars, lines of the calendar views, headers
    QColor captionText; // text on the caption colour
    QColor highlight;   // selection mark
    QColor highlightText;
    QColor border;
    bool flatButtons = true;

    static const Theme& ForStyle(Look look);
    // A style sheet giving buttons, bars and tabs the look of this theme.
    QString StyleSheet() const;
};

// The theme of the running program (Style 2003 until SetCurrentStyle is called).
const Theme& CurrentTheme();
// Makes the style current, applies palette and style sheet to the application and
// repaints every window.
void SetCurrentStyle(Look look);
// The keyboard focus of an owner-drawn row or cell: a dotted frame just inside the rectangle
// in the current theme's border colour, which stands out on white, the face and the mark.
void DrawFocusFrame(QPainter& painter, const QRect& rect);
