// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/CalendarQueries.h"

#include "core/store/TextForms.h"

#include <algorithm>

namespace qul {

namespace {
int64_t DayNumber(const DateTime& d)
{
    const int64_t s = d.SerialSeconds();
    // Floors instead of truncating toward zero: -1 s gives (-1 - 86399) / 86400 = -1, so a second
    // before the epoch falls on the previous day; 0 to 86399 give 0.
    return s >= 0 ? s / 86400 : (s - 86399) / 86400;
}

int64_t DayStart(const DateTime& d)
{
    return DayNumber(d) * 86400;
}
} // namespace

int HalfHourSlotCode(int hour, int minute)
{
    // 9:10 gives 910 and 9:45 gives 960, the first row of each half hour in the day grid.
    return hour * 100 + (minute < 30 ? 10 : 60);
}

std::vector<MonthListRow> FillMonthList(const DateIndex& byDate, const DateTime& d)
{
    std::vector<MonthListRow> rows;
    // The month runs from its first at midnight up to, not including, the first of the next month.
    const int64_t start = DateTime::FromParts(d.Year(), d.Month(), 1).SerialSeconds();
    const int64_t end = start + int64_t(DaysInMonth(d.Year(), d.Month())) * 86400;
    DateTimeTextCache texts;
    for (const DateIndex::Entry& e : byDate.Between(start, end)) {
        const Meeting& m = *e.meeting;
        rows.push_back({m.key, m.title, texts.Text(m.dateTime), m.venue, m.dateTime, m.icon});
    }
    return rows;
}

DayGrid FillDayGrid(const DateIndex& byDate, const DateTime& d)
{
    DayGrid grid;
    // Counters start at 0 and 5, so the first half-hour fills rows 1-4 and the second rows 6-9; a
    // third meeting at 9:40 takes row 8, code 980.
    std::array<int, 24> firstHalf{};
    std::array<int, 24> secondHalf;
    secondHalf.fill(5);
    const int64_t start = DayStart(d);
    for (const DateIndex::Entry& e : byDate.Between(start, start + 86400)) {
        const Meeting& m = *e.meeting;
        const int hour = static_cast<int>((e.seconds - start) / 3600);
        const int minute = static_cast<int>((e.seconds - start) / 60 % 60);
        int row;
        if (minute < 30) {
            row = ++firstHalf[hour];
            // The row number was already counted, so later meetings in the same half hour are
            // dropped too.
            if (row > 4)
                continue; // a fifth meeting in a half hour is not shown
        } else {
            row = ++secondHalf[hour];
            if (row > 9)
                continue;
        }
        grid.emplace(hour * 100 + row * 10, DayGridEntry{m.key, m.title});
    }
    return grid;
}

WeekGrid FillWeekGrid(const DateIndex& byDate, const DateTime& d)
{
    WeekGrid grid;
    const int64_t start = StartOfWeek(d).SerialSeconds();
    for (const DateIndex::Entry& e : byDate.Between(start, start + 7 * 86400)) {
        const int64_t offset = e.seconds - start;
        const int weekdayIndex = static_cast<int>(offset / 86400); // 0 Sunday
        const int hour = static_cast<int>(offset % 86400 / 3600);
        // Example: the second meeting on Tuesday (index 2) at 14:xx tries 1420, finds it taken and
        // takes 1421; with n up to 7, slots never reach the next weekday's 1430, and a ninth
        // meeting in that hour and day is dropped.
        const int base = hour * 100 + weekdayIndex * 10;
        for (int n = 0; n < 8; ++n) {
            if (grid.emplace(base + n, e.meeting->key).second)
                break;
        }
    }
    return grid;
}

MonthGrid FillMonthGrid(const DateIndex& byDate, const DateTime& d, const Clock& clock)
{
    MonthGrid g;
    const DateTime first = DateTime::FromParts(d.Year(), d.Month(), 1);
    // December's next month wraps to 1.
    const int nextMonth = d.Month() == 12 ? 1 : d.Month() + 1;
    g.start = MonthGridStart(d);
    g.firstCell = static_cast<int>(DayNumber(first) - DayNumber(g.start));
    const int64_t today = DayNumber(clock.Now());
    for (int i = 0; i < 42; ++i) {
        MonthGridCell& cell = g.cells[static_cast<size_t>(i)];
        cell.date = g.start.AddDays(i);
        cell.text = " " + std::to_string(cell.date.Day());
        // The first cell in the next month is its first day; cells of the previous month can never
        // match.
        if (g.nextMonthCell < 0 && cell.date.Month() == nextMonth)
            g.nextMonthCell = i;
        // Stays -1 unless one of the 42 days is the clock's day.
        if (DayNumber(cell.date) == today)
            g.todayCell = i;
    }
    // The grid ends at 23:59:59 of its last cell, exclusive.
    const int64_t start = g.start.SerialSeconds();
    // Every entry found lies less than 42 days from start, so the cell index stays in 0-41.
    for (const DateIndex::Entry& e : byDate.Between(start, start + 41 * 86400 + 86399)) {
        // The grid starts on a Sunday, so whole days from it give row and weekday alike.
        const int64_t days = (e.seconds - start) / 86400;
        ++g.cells[static_cast<size_t>(days)].count;
    }
    return g;
}

std::string GetDayTitles(const DateIndex& byDate, const DateTime& d)
{
    std::string text;
    const int64_t start = DayStart(d);
    for (const DateIndex::Entry& e : byDate.Between(start, start + 86400))
        text += e.meeting->title + "\r\n";
    // Drops the CR LF after the last title; a day without meetings gives an empty string.
    if (text.size() >= 2)
        text.resize(text.size() - 2);
    return text;
}

std::vector<CalendarEntry> EntriesOfDays(const DateIndex& byDate, const DateTime& first, int days)
{
    std::vector<CalendarEntry> entries;
    const int64_t start = DayStart(first);
    // A negative count is clamped to 0, giving no entries.
    for (const DateIndex::Entry& e :
         byDate.Between(start, start + int64_t(std::max(0, days)) * 86400))
        entries.push_back({e.meeting->key, e.meeting->title, e.meeting->dateTime});
    return entries;
}

} // namespace qul
