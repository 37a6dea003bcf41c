// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calendar/CalendarLayout.h"

#include <algorithm>
#include <bit>

namespace callayout {

namespace {
constexpr int kMinMonthRowHeight = 24;

int HalfCount(unsigned mask, int half)
{
    return std::popcount((mask >> (half * kDaySlotsPerHalf)) & 0xFu);
}
} // namespace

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

int DaySlotWidth(unsigned mask, int cellWidth)
{
    const int most = std::max(HalfCount(mask, 0), HalfCount(mask, 1));
    return most == 0 ? 0 : (cellWidth - kDayBoxLeft) / most;
}

std::vector<DayBox> DayBoxes(unsigned mask, const QRect& cell)
{
    std::vector<DayBox> boxes;
    const int w = DaySlotWidth(mask, cell.width());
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
    if (p.y() > Middle(cell))
        i += kDaySlotsPerHalf;
    if (!(mask & (1u << i)))
        return {};
    return {i, x - (i % kDaySlotsPerHalf) * w < kDayMarkerWidth};
}

int DayDropMinute(const QRect& cell, int y)
{
    return y <= Middle(cell) ? 0 : 30;
}

int DayAddMinute(const QRect& cell, int y)
{
    return y >= Middle(cell) ? 30 : 0;
}

std::optional<qul::DateTime> DayDropTime(const qul::DateTime& meeting, int hour, int minute)
{
    if (meeting.Hour() == hour && meeting.Minute() == minute)
        return std::nullopt;
    return meeting.WithTime(hour, minute, meeting.Second());
}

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

std::vector<QPoint> WeekMarkerPositions(unsigned mask, const QRect& cell)
{
    std::vector<QPoint> points;
    const int n = std::popcount(mask);
    if (n == 0)
        return points;
    const int perLine = (n + 1) / 2;
    const int w = cell.width() / perLine;
    for (int k = 0; k < n; ++k)
        points.emplace_back(cell.x() + kWeekMarkerInset + (k % perLine) * w,
                            cell.y() + (k < perLine ? kWeekMarkerInset : kWeekSecondLineTop));
    return points;
}

int WeekHitTest(unsigned mask, int cellWidth, const QPoint& inCell)
{
    if (inCell.x() < 0 || inCell.y() < 0 || inCell.x() >= cellWidth ||
        inCell.y() > kWeekRowHeight - 1)
        return -1;
    const int n = std::popcount(mask);
    if (n == 0)
        return -1;
    const int perLine = (n + 1) / 2;
    const int w = cellWidth / perLine;
    int index = 0;
    for (int k = 0; k < perLine; ++k) {
        if (k * w < inCell.x() && inCell.x() < (k + 1) * w) {
            index = k;
            break;
        }
    }
    if (inCell.y() > kWeekSecondLineHit)
        index += perLine;
    return index < kWeekSlots && (mask & (1u << index)) ? index : -1;
}

std::optional<qul::DateTime> WeekDropTime(const qul::DateTime& meeting, int hour, int column)
{
    const int weekday = meeting.DayOfWeek();
    if (weekday == column && meeting.Hour() == hour)
        return std::nullopt;
    return meeting.WithTime(hour, meeting.Minute(), meeting.Second()).AddDays(column - weekday);
}

qul::DateTime WeekCellTime(const qul::DateTime& shown, int hour, int column)
{
    return qul::StartOfWeek(shown).AddDays(column - 1).WithTime(hour, 0, 0);
}

int WeekCaptionDay(const qul::DateTime& shown, int column)
{
    return shown.AddDays(column - shown.DayOfWeek()).Day();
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
    const int next = grid.nextMonthCell < 0 ? kMonthCells : grid.nextMonthCell;
    return cell >= grid.firstCell && cell < next;
}

qul::DateTime MonthCellDate(const qul::MonthGrid& grid, int cell)
{
    return grid.start.AddDays(cell);
}

QPoint MonthMarkerPosition(const QRect& cell)
{
    return {cell.x() + kMonthMarkerLeft, Middle(cell)};
}

QRect MonthCountBand(const QRect& cell)
{
    const int top = cell.y() + kMonthCountTop + cell.height() * 2 / 3;
    const int bottom = cell.y() + cell.height();
    return QRect(cell.x(), top, cell.width(), std::max(0, bottom - top));
}

QRect MonthDayNumberRect(const QRect& cell)
{
    return QRect(cell.x(), cell.y(), cell.width() / 2, cell.height() / 2);
}

int TwelveHour(int hour)
{
    const int h = hour % 12;
    return h == 0 ? 12 : h;
}

} // namespace callayout
