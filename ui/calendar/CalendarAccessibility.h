// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class CalendarAgendaList;
class CalendarDayList;
class CalendarMonthList;
class CalendarWeekList;
namespace qul {
class DateTime;
class MeetingStore;
} // namespace qul

// What the four calendar lists tell assistive tools: each hour, slot, row or day they paint,
// with the meetings in it by name, date and time.
namespace calaccess {

// "Budget review, Tuesday 3/5/2024 10:00": the title, the day of the week, the date and the time.
QString MeetingName(const QString& title, const qul::DateTime& when);

void Expose(CalendarDayList* day, CalendarWeekList* week, CalendarMonthList* month,
            CalendarAgendaList* agenda, const qul::MeetingStore& store);

} // namespace calaccess
