// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/Clock.h"
#include "core/store/DateIndex.h"
#include "core/store/DateTime.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// What the calendar views show, read from a store's date index (MeetingStore::ByDate).
namespace qul {

// One row of the agenda list of a month.
struct MonthListRow {
    std::string key;
    std::string title;
    std::string dateTimeText;
    std::string venue;
    DateTime dateTime;
    int32_t icon = 0;
};

struct DayGridEntry {
    std::string key;
    std::string title;
};

// hour * 100 + row * 10; rows 1-4 are minutes 0-29, rows 6-9 minutes 30-59.
using DayGrid = std::map<int, DayGridEntry>;
// hour * 100 + (weekday - 1) * 10 + n, weekday 1 Sunday to 7 Saturday, n 0-7.
using WeekGrid = std::map<int, std::string>;

struct MonthGridCell {
    DateTime date;
    std::string text; // " %d"
    int count = 0;
};

// Six weeks from the Sunday before the first of the month; cell = row * 7 + column.
struct MonthGrid {
    std::array<MonthGridCell, 42> cells;
    DateTime start;
    int firstCell = 0;      // the first of the month
    int nextMonthCell = -1; // the first of the next month
    int todayCell = -1;     // -1 when today is not in the grid
};

// A meeting as the calendar views list it.
struct CalendarEntry {
    std::string key;
    std::string title;
    DateTime dateTime;
};

// Day-grid code of the half-hour that holds the time (row 1 or 6, i.e. the first slot).
int HalfHourSlotCode(int hour, int minute);

std::vector<MonthListRow> FillMonthList(const DateIndex& byDate, const DateTime& d);
DayGrid FillDayGrid(const DateIndex& byDate, const DateTime& d);
WeekGrid FillWeekGrid(const DateIndex& byDate, const DateTime& d);
// Today's cell is the clock's day.
MonthGrid FillMonthGrid(const DateIndex& byDate, const DateTime& d, const Clock& clock);
// The titles of the day joined by CR LF.
std::string GetDayTitles(const DateIndex& byDate, const DateTime& d);
// The meetings from `days` whole days on from the start of `first`'s day, earliest first
// (then by key), in the order the grids fill their slots.
std::vector<CalendarEntry> EntriesOfDays(const DateIndex& byDate, const DateTime& first, int days);

} // namespace qul
