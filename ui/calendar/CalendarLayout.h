// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/CalendarQueries.h"
#include "core/store/DateTime.h"
#include "ui/common/Commands.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

// Layout and hit testing of the calendar lists as pure functions of numbers, so that the
// painting, the mouse handling and the tests share one source. A cell's bounds are read the
// way the lists lay them out: left L, top T, right R = L + width, bottom B = T + height.
namespace callayout {

constexpr int kHoursPerDay = 24;
constexpr int kDaysPerWeek = 7;

// Day list.
constexpr int kDayRowHeight = 48;
constexpr int kDayBoxLeft = 40;       // where the meeting boxes start, right of the labels
constexpr int kDayLabelWidth = 20;    // hour label column
constexpr int kDayHalfLabelLeft = 22; // "00" / "30"
constexpr int kDayHalfLabelRight = 37;
constexpr int kDayMarkerWidth = 16;
constexpr int kDayTitleIndent = 20;
constexpr int kDaySlotsPerHalf = 4;
constexpr int kDaySlots = 8;

// Week view: a cell stacks one line per meeting, a marker and its time and title.
constexpr int kWeekLabelWidth = 20;
constexpr int kWeekSlots = 8;
constexpr int kWeekMarkerInset = 2;
constexpr int kWeekMarkerWidth = 15;
constexpr int kWeekMarkerHeight = 13;
constexpr int kWeekLineHeight = kWeekMarkerHeight + 1;
constexpr int kWeekLines = 3;
constexpr int kWeekRowHeight = 2 * kWeekMarkerInset + kWeekLines * kWeekLineHeight;
constexpr int kWeekTextIndent = kWeekMarkerWidth + 3; // the text starts right of the marker

// Month view.
constexpr int kMonthRows = 6;
constexpr int kMonthCells = kMonthRows * kDaysPerWeek;
constexpr int kMonthNumberHeight = 16; // the band of the day number
constexpr int kMonthLineHeight = 14;
constexpr int kMonthTextMinWidth = 48; // narrower cells show the picture and count
constexpr int kMonthInset = 5;         // clear of the focus frame 3 pixels in
constexpr int kMonthEdge = 2;          // the caption-colour lines along the right and bottom edges

// Agenda list.
constexpr int kAgendaRowHeight = 45; // the meeting icon's height
constexpr int kAgendaTitleLeft = 6;
constexpr int kAgendaDateLeft = 40;
constexpr int kAgendaVenueLeft = 44;
constexpr int kPlaceholderTop = 60;

// A vertical middle as the lists compute it: T + (B - T) / 2.
inline int Middle(const QRect& cell)
{
    return cell.y() + cell.height() / 2;
}

// ---- Day list ----
// Slot i (0-7) of an hour: 0-3 the first half hour, 4-7 the second.
int DaySlotCode(int hour, int slot);
// Bit i set when slot i of the hour holds a meeting.
unsigned DayRowMask(const qul::DayGrid& grid, int hour);
// Width of one box: (R - L - 40) / the larger of the two halves' counts; 0 for an empty row.
int DaySlotWidth(unsigned mask, int cellWidth);

struct DayBox {
    int slot;
    QRect rect;
};
// The boxes of a row in slot order: first-half boxes from T - 1 to mid + 1, second-half boxes
// from mid + 1 to B.
std::vector<DayBox> DayBoxes(unsigned mask, const QRect& cell);

struct DayHit {
    int slot = -1; // -1: no meeting under the point
    bool onMarker = false;
};
DayHit DayHitTest(unsigned mask, const QRect& cell, const QPoint& p);
// Minute of a drop at y: 0 on the upper half (the middle included), else 30.
int DayDropMinute(const QRect& cell, int y);
// Minute of a double-click add at y: 30 from the middle down, else 0.
int DayAddMinute(const QRect& cell, int y);
// The meeting moved to hour and minute on its own day; nothing when it is already there.
std::optional<qul::DateTime> DayDropTime(const qul::DateTime& meeting, int hour, int minute);

// ---- Text rows of the week and month cells ----
// What a cell with room for `lines` lines shows of its `count` meetings: all when they fit,
// else one line fewer and a last line "+N more" for the rest.
struct LineFit {
    int shown = 0;
    int more = 0;
    bool operator==(const LineFit&) const = default;
};
LineFit FitLines(int count, int lines);

// ---- Week view ----
// Column c (1-7) of row r: codes r * 100 + (c - 1) * 10 + j.
int WeekSlotCode(int hour, int column, int j);
unsigned WeekCellMask(const qul::WeekGrid& grid, int hour, int column);
int WeekDayColumnWidth(int clientWidth);
// The lines a cell of this height holds.
int WeekLineCount(int cellHeight);
// Line i of a cell: the marker at its left, the text after kWeekTextIndent.
QRect WeekLineRect(const QRect& cell, int line);
// The lines of a cell that one meeting shown takes: its marker and time on the first, its title
// after the time and wrapped onto the others.
struct LineSpan {
    int first = 0;
    int count = 0;
    bool operator==(const LineSpan&) const = default;
};
// The spans of the meetings a cell with room for `lines` lines shows of its `count`: the lines
// shared out in order, the earlier meetings taking one more where they do not divide evenly;
// one line each when they do not all fit.
std::vector<LineSpan> WeekLineSpans(int count, int lines);
// Top-left corners of the markers of the meetings a cell with `count` meetings shows.
std::vector<QPoint> WeekMarkerPositions(int count, const QRect& cell);
// The line of the "+N more" count.
constexpr int kMoreLine = -2;
// The meeting j (0 the earliest) under a point given relative to the cell's top-left corner;
// kMoreLine on the count of those not shown; -1 for none.
int WeekHitTest(int count, const QSize& cell, const QPoint& inCell);
// The meeting moved to hour `hour` of day column `column`; nothing when it is already there.
std::optional<qul::DateTime> WeekDropTime(const qul::DateTime& meeting, int hour, int column);
// A new meeting of a cell: the Sunday of the week of `shown` + (column - 1) days, hour:00:00.
qul::DateTime WeekCellTime(const qul::DateTime& shown, int hour, int column);
// Caption of day column k (1-7) for the week of `shown`: its day of the month.
int WeekCaptionDay(const qul::DateTime& shown, int column);
// The hour the day and week lists open at: the earliest hour of day with a meeting shown, else
// 8:00.
int OpeningHour(const std::vector<qul::CalendarEntry>& shown);

// ---- Month view ----
int MonthRowHeight(int viewportHeight);
int MonthColumnWidth(int clientWidth);
bool MonthCellInMonth(const qul::MonthGrid& grid, int cell);
qul::DateTime MonthCellDate(const qul::MonthGrid& grid, int cell);
// The band along the top where the day number stands (and today's mark).
QRect MonthDayNumberRect(const QRect& cell);
// The lines for meeting rows below the day number; 0 when the cell is too small for text and
// shows the picture and count instead.
int MonthTextLines(const QRect& cell);
QRect MonthLineRect(const QRect& cell, int line);
// Where a small cell draws the picture and the count: below the day number when the picture
// fits there (count beside it), else no picture and the count at the right of the number band.
struct MonthPicture {
    QRect picture; // null when it does not fit
    QRect count;
};
MonthPicture MonthPictureLayout(const QRect& cell, const QSize& picture);

// ---- Shared ----
// "12", "1", ... "11", "12", "1", ... "11".
int TwelveHour(int hour);
// The number of an hour label: 12-hour form, or 0-23.
int HourLabelNumber(int hour, bool twelveHour);
// The date `steps` units of the view on: days for the day and agenda lists, weeks, months (the
// day kept, or the month's last when shorter).
qul::DateTime StepDate(const qul::DateTime& shown, ViewMode mode, int steps);

} // namespace callayout
