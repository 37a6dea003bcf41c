// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <Qt>

namespace qul {
struct CalendarEntry;
class DateTime;
} // namespace qul
class QFontMetrics;
class QLocale;

class QPainter;
class QStyleOptionViewItem;
class QWidget;

// What the four calendar lists paint with: fonts, the colours of the current style, the
// caption-colour lines and the picture strips. Colours are read at paint time so that a
// change of style shows at the next repaint.
namespace calpaint {

// Item data the list delegates read.
enum Role {
    MarkedRole = Qt::UserRole + 1, // bool: the row holds the selection mark
    HourRole,                      // int: the hour of a day or week row
    SlotMaskRole,                  // uint: which slots of a day row or week cell are taken
    SlotTitlesRole,                // QStringList: the eight titles of a day row
    KeyRole,                       // QString: meeting key of an agenda row
    TitleRole,
    DateTimeTextRole,
    VenueRole,
    IconRole,      // int: meeting icon index
    InMonthRole,   // bool: a month cell of the shown month
    CountRole,     // int: meetings of a month cell or week cell
    LinesRole,     // QStringList: "time title" of each meeting of a week or month cell
    TodayRole,     // bool: the month cell of today
    MoreSlotsRole, // uint: the slots of a day row that count the meetings left out
};

inline constexpr int kFirstTintedHour = 8;
inline constexpr int kLastTintedHour = 16;
// Pixel height of the hour and half-hour labels, small enough for their narrow columns.
inline constexpr int kLabelPixels = 11;

// Picture strips of the calendar lists.
enum class Picture {
    DayMarker,   // 131, 16 wide
    DragImage,   // 132, 16 wide
    WeekMarker,  // 139, 15 wide
    MonthMarker, // 136, 30 wide
    MeetingIcon, // 141, 32 wide (index = icon)
    NoMeetings,  // 140, 350 wide
    HeaderFace,  // 133
};
// The image of a strip, cut once and kept; a null pixmap for an index out of range.
const QPixmap& Image(Picture picture, int index = 0);

// The widget's font at the given pixel height (0 keeps the size) and weight.
QFont ListFont(const QWidget* widget, int pixelSize, bool bold);

// Hours 8 to 16 take the face colour of the current style, the others a light grey.
QColor HourColour(int hour);
QColor FaceColour();
QColor CaptionColour();
QColor MarkColour();
QColor MarkTextColour();
QColor BaseColour(); // an empty cell or row
QColor TextColour(); // text on the base or face colour
QColor TitleColour();
QColor CountColour();
QColor BoxFrameColour();

// One line of text, vertically centred, elided at the right when it does not fit (a label
// is never elided: it may spill over); an ampersand shows as itself.
void DrawTextLine(QPainter& painter, const QRect& rect, int horizontalAlignment,
                  const QString& text, bool elide = true);
// A line of the caption colour `width` pixels wide from a to b (both included).
void DrawCaptionLine(QPainter& painter, QPoint a, QPoint b, int width);
// The 2-pixel caption-colour lines along a cell's bottom edge and up its right edge.
void DrawCellEdges(QPainter& painter, const QRect& cell);
// A dotted frame inside the cell that has the keyboard focus, so that Enter's target shows.
void DrawFocusFrame(QPainter& painter, const QStyleOptionViewItem& option);
// The same frame inside any area: a cell, or a whole row when each cell clips it to itself.
void DrawFocusFrame(QPainter& painter, const QRect& area);
// The label font of the day and week rows.
QFont LabelFont(const QWidget* widget);
// Whether the locale writes times with AM and PM.
bool TwelveHourClock(const QLocale& locale);
// The hour of a day or week row as the widget's locale writes it, in the label font,
// right-aligned: 0-23, or 12-hour form with the AM or PM text below the number.
void DrawHourLabel(QPainter& painter, const QRect& rect, int hour, const QWidget* widget);
// The text broken into at most `lines` lines: the first `firstWidth` pixels wide, the others
// `width`; at blanks where it can, inside a word too long for a line; the last line elided
// when the text goes on.
QStringList WrapText(const QFontMetrics& metrics, const QString& text, int firstWidth, int width,
                     int lines);
// A meeting's line in the week and month cells: its time in the locale's short form and title.
QString MeetingLine(const qul::CalendarEntry& entry, const QLocale& locale);
// The last line of a cell that cannot show all its meetings.
QString MoreText(int more);
// The colour of the "+N more" line.
QColor MoreColour();

} // namespace calpaint
