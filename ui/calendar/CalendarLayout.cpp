// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calendar/CalendarLayout.h"

#include "core/store/TextForms.h"

#include <algorithm>
#include <bit>

namespace callayout {

namespace {
// Month rows never get shorter than this, however small viewport height / 6 is.
constexpr int kMinMonthRowHeight = 24;

// Shifts the wanted half into the low four bits and counts them: for mask 0b00110111, half 0 gives
// 3 and half 1 gives 2.
int HalfCount(unsigned mask, int half)
{
    return std::popcount((mask >> (half * kDaySlotsPerHalf)) & 0xFu);
}
} // namespace

// The tens digit is 1-4 for the first half and 6-9 for the second, since the +2 skips 5. Hour 9,
// slot 0 gives 910; slot 4 gives 960.
int DaySlotCode(int hour, int slot)
{
    return hour * 100 + 10 * (slot < kDaySlotsPerHalf ? slot + 1 : slot + 2);
}

unsigned DayRowMask(const qul::DayGrid& grid, int hour)
{
    unsigned mask = 0;
    for (int i = 0; i < kDaySlots; ++i)
        if (grid.count(DaySlotCode(hour, i)))
            mask |= 1u << i;
    return mask;
}

// Shares the room right of kDayBoxLeft among the fuller half's meetings. A 240-pixel cell with 3
// and 1 meetings gives (240 - 40) / 3 = 66.
int DaySlotWidth(unsigned mask, int cellWidth)
{
    const int most = std::max(HalfCount(mask, 0), HalfCount(mask, 1));
    return most == 0 ? 0 : (cellWidth - kDayBoxLeft) / most;
}

// Empty slots take no room, so each half's boxes pack from the left. x starts again at kDayBoxLeft
// for the second half.
std::vector<DayBox> DayBoxes(unsigned mask, const QRect& cell)
{
    std::vector<DayBox> boxes;
    const int w = DaySlotWidth(mask, cell.width());
    // An empty mask gives a width of 0. A cell no wider than kDayBoxLeft gives 0 or less. Either
    // way there are no boxes.
    if (w <= 0)
        return boxes;
    const int mid = Middle(cell);
    const int bottom = cell.y() + cell.height();
    int x = kDayBoxLeft;
    for (int i = 0; i < kDaySlots; ++i) {
        if (i == kDaySlotsPerHalf)
            x = kDayBoxLeft;
        if (!(mask & (1u << i)))
            continue;
        const int top = i < kDaySlotsPerHalf ? cell.y() - 1 : mid + 1;
        const int boxBottom = i < kDaySlotsPerHalf ? mid + 1 : bottom;
        boxes.push_back({i, QRect(cell.x() + x, top, w, boxBottom - top)});
        x += w;
    }
    return boxes;
}

DayHit DayHitTest(unsigned mask, const QRect& cell, const QPoint& p)
{
    const int w = DaySlotWidth(mask, cell.width());
    const int x = p.x() - cell.x() - kDayBoxLeft;
    if (w <= 0 || x < 0)
        return {};
    int i = x / w;
    // The right-most pixel column of a full half would otherwise reach into the other half.
    if (i >= kDaySlotsPerHalf)
        return {};
    // A point exactly on the middle stays in the first half.
    if (p.y() > Middle(cell))
        i += kDaySlotsPerHalf;
    if (!(mask & (1u << i)))
        return {};
    // onMarker holds when the point lies in the first kDayMarkerWidth pixels of its column. With w
    // = 50 and x = 60: i = 1, 60 - 50 = 10 < 16, so it is on the marker.
    return {i, x - (i % kDaySlotsPerHalf) * w < kDayMarkerWidth};
}

// The two minute rules differ only at the middle. For a cell at y 0 with height 48, y = 24 drops
// at :00 but adds at :30.
int DayDropMinute(const QRect& cell, int y)
{
    return y <= Middle(cell) ? 0 : 30;
}

int DayAddMinute(const QRect& cell, int y)
{
    return y >= Middle(cell) ? 30 : 0;
}

// The seconds are kept. No result when the hour and minute already match lets callers skip a move
// that changes nothing.
std::optional<qul::DateTime> DayDropTime(const qul::DateTime& meeting, int hour, int minute)
{
    if (meeting.Hour() == hour && meeting.Minute() == minute)
        return std::nullopt;
    return meeting.WithTime(hour, minute, meeting.Second());
}

// count 5 in 3 lines gives {2, 3}: two meetings, then "+3 more". count 3 in 3 lines gives {3, 0}.
// With one line and 2 meetings only the count line shows, {0, 2}.
LineFit FitLines(int count, int lines)
{
    if (lines <= 0 || count <= 0)
        return {};
    if (count <= lines)
        return {count, 0};
    return {lines - 1, count - (lines - 1)};
}

// Hour 14, column 3, j 2 gives 1422. Columns 1-7 fill the tens digit with 0-6, and j fills the
// units digit.
int WeekSlotCode(int hour, int column, int j)
{
    return hour * 100 + (column - 1) * 10 + j;
}

unsigned WeekCellMask(const qul::WeekGrid& grid, int hour, int column)
{
    unsigned mask = 0;
    for (int j = 0; j < kWeekSlots; ++j)
        if (grid.count(WeekSlotCode(hour, column, j)))
            mask |= 1u << j;
    return mask;
}

int WeekDayColumnWidth(int clientWidth)
{
    return std::max(0, (clientWidth - kWeekLabelWidth) / kDaysPerWeek);
}

// (height - 4) / 14: the default week row of 2 * 2 + 3 * 14 = 46 pixels holds 3 lines.
int WeekLineCount(int cellHeight)
{
    return std::max(0, (cellHeight - 2 * kWeekMarkerInset) / kWeekLineHeight);
}

QRect WeekLineRect(const QRect& cell, int line)
{
    return QRect(cell.x() + kWeekMarkerInset, cell.y() + kWeekMarkerInset + line * kWeekLineHeight,
                 std::max(0, cell.width() - 2 * kWeekMarkerInset), kWeekLineHeight);
}

// When all the meetings fit, the lines are shared out. Two meetings in 3 lines: each = 1, longer =
// 1, so the spans are {0, 2} and {2, 1}. When they don't all fit, each shown meeting gets one line
// and the count line follows at index fit.shown.
std::vector<LineSpan> WeekLineSpans(int count, int lines)
{
    const LineFit fit = FitLines(count, lines);
    std::vector<LineSpan> spans;
    if (fit.shown == 0)
        return spans;
    const int each = fit.more > 0 ? 1 : lines / fit.shown;
    const int longer = fit.more > 0 ? 0 : lines % fit.shown;
    int first = 0;
    for (int k = 0; k < fit.shown; ++k) {
        const int count = each + (k < longer ? 1 : 0);
        spans.push_back({first, count});
        first += count;
    }
    return spans;
}

std::vector<QPoint> WeekMarkerPositions(int count, const QRect& cell)
{
    std::vector<QPoint> points;
    for (const LineSpan& span : WeekLineSpans(count, WeekLineCount(cell.height())))
        points.push_back(WeekLineRect(cell, span.first).topLeft());
    return points;
}

// Example: count 5 in a 46-pixel cell gives 3 lines, fit {2, 3} and spans {0, 1}, {1, 1}. At y =
// 32, line (32 - 2) / 14 = 2 matches no span but equals spans.size(), so the result is kMoreLine.
int WeekHitTest(int count, const QSize& cell, const QPoint& inCell)
{
    if (inCell.x() < 0 || inCell.x() >= cell.width() || inCell.y() < kWeekMarkerInset)
        return -1;
    const int line = (inCell.y() - kWeekMarkerInset) / kWeekLineHeight;
    const int lines = WeekLineCount(cell.height());
    const std::vector<LineSpan> spans = WeekLineSpans(count, lines);
    for (size_t k = 0; k < spans.size(); ++k)
        if (line >= spans[k].first && line < spans[k].first + spans[k].count)
            return static_cast<int>(k);
    return FitLines(count, lines).more > 0 && line == static_cast<int>(spans.size()) ? kMoreLine
                                                                                     : -1;
}

std::optional<qul::DateTime> WeekDropTime(const qul::DateTime& meeting, int hour, int column)
{
    const int weekday = qul::WeekColumn(meeting);
    if (weekday == column && meeting.Hour() == hour)
        return std::nullopt;
    // Moves the meeting by the distance between its own column and the target column, keeping its
    // minutes and seconds.
    return meeting.WithTime(hour, meeting.Minute(), meeting.Second()).AddDays(column - weekday);
}

qul::DateTime WeekCellTime(const qul::DateTime& shown, int hour, int column)
{
    return qul::StartOfWeek(shown).AddDays(column - 1).WithTime(hour, 0, 0);
}

int WeekCaptionDay(const qul::DateTime& shown, int column)
{
    // Steps from shown's own column to the asked one. If shown is day 17 in column 4, column 1
    // gives day 14.
    return shown.AddDays(column - qul::WeekColumn(shown)).Day();
}

int OpeningHour(const std::vector<qul::CalendarEntry>& shown)
{
    constexpr int kWorkdayStart = 8;
    if (shown.empty())
        return kWorkdayStart;
    // Starts at 23 and takes the smallest meeting hour. With meetings at 14:00 and 10:30 the list
    // opens at 10, and the 8:00 default applies only to an empty list.
    int hour = kHoursPerDay - 1;
    for (const qul::CalendarEntry& e : shown)
        hour = std::min(hour, e.dateTime.Hour());
    return hour;
}

int MonthRowHeight(int viewportHeight)
{
    return std::max(kMinMonthRowHeight, viewportHeight / kMonthRows);
}

int MonthColumnWidth(int clientWidth)
{
    return std::max(0, clientWidth / kDaysPerWeek);
}

bool MonthCellInMonth(const qul::MonthGrid& grid, int cell)
{
    // A negative nextMonthCell means the month runs to the last of the 42 cells. The month's cells
    // are firstCell up to, but not including, next.
    const int next = grid.nextMonthCell < 0 ? kMonthCells : grid.nextMonthCell;
    return cell >= grid.firstCell && cell < next;
}

qul::DateTime MonthCellDate(const qul::MonthGrid& grid, int cell)
{
    return grid.start.AddDays(cell);
}

QRect MonthDayNumberRect(const QRect& cell)
{
    // The band leaves out the 2-pixel edge lines. Its height is clamped to 0-16, so a short cell
    // gives a smaller band, never a negative one.
    return QRect(cell.x(), cell.y(), std::max(0, cell.width() - kMonthEdge),
                 std::clamp(cell.height() - kMonthEdge, 0, kMonthNumberHeight));
}

int MonthTextLines(const QRect& cell)
{
    const int lines = (cell.height() - kMonthNumberHeight - kMonthEdge) / kMonthLineHeight;
    // A single line would mostly read "+N more": the picture says as much in less room.
    return cell.width() >= kMonthTextMinWidth && lines >= 2 ? lines : 0;
}

QRect MonthLineRect(const QRect& cell, int line)
{
    return QRect(cell.x() + kMonthInset, cell.y() + kMonthNumberHeight + line * kMonthLineHeight,
                 std::max(0, cell.width() - 2 * kMonthInset - kMonthEdge), kMonthLineHeight);
}

MonthPicture MonthPictureLayout(const QRect& cell, const QSize& picture)
{
    const QRect number = MonthDayNumberRect(cell);
    // The area between the number band and the bottom edge line, inset 5 pixels on the left and 5
    // plus the edge on the right.
    const QRect below(cell.x() + kMonthInset, number.bottom() + 1,
                      cell.width() - 2 * kMonthInset - kMonthEdge,
                      cell.y() + cell.height() - kMonthEdge - (number.bottom() + 1));
    // Room for the picture and a count of two digits beside it.
    constexpr int kCountRoom = 16;
    // When the picture fits, it is centred vertically in the area and the count takes the rest of
    // the row, 5 pixels to its right. Otherwise the count takes the right half of the number band.
    if (below.height() >= picture.height() && below.width() >= picture.width() + kCountRoom) {
        const QRect image(QPoint(below.x(), below.y() + (below.height() - picture.height()) / 2),
                          picture);
        return {image, QRect(image.right() + 1 + kMonthInset, below.y(),
                             below.right() - image.right() - kMonthInset, below.height())};
    }
    return {QRect(), QRect(number.x() + number.width() / 2, number.y(),
                           number.width() / 2 - kMonthInset, number.height())};
}

int TwelveHour(int hour)
{
    const int h = hour % 12;
    return h == 0 ? 12 : h;
}

int HourLabelNumber(int hour, bool twelveHour)
{
    return twelveHour ? TwelveHour(hour) : hour;
}

qul::DateTime StepDate(const qul::DateTime& shown, ViewMode mode, int steps)
{
    switch (mode) {
    case ViewMode::Week:
        // Multiplying in 64 bits keeps steps * 7 from overflowing int before AddDays.
        return shown.AddDays(int64_t(steps) * kDaysPerWeek);
    case ViewMode::Month: {
        const qul::CivilDateTime c = shown.Civil();
        // Counts whole months so that steps can cross years. Jan 31, 2024 + 1 gives month index
        // 2024 * 12 + 1, so Feb 2024, and the day becomes min(31, 29) = 29.
        const int months = c.year * 12 + (c.month - 1) + steps;
        const int year = months / 12;
        const int month = months % 12 + 1;
        return qul::DateTime::FromParts(year, month, std::min(c.day, qul::DaysInMonth(year, month)),
                                        c.hour, c.minute, c.second);
    }
    // The day and agenda lists, like any other mode, step one day at a time.
    default:
        return shown.AddDays(steps);
    }
}

} // namespace callayout
