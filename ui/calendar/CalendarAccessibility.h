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

// What the four calendar lists tell assistive tools: each meeting they paint, or each day of
// the month, by name, date and time.
namespace calaccess {

// "Budget review, Tuesday 10:00": the title, the day of the week and the time.
QString MeetingName(const QString& title, const qul::DateTime& when);

void Expose(CalendarDayList* day, CalendarWeekList* week, CalendarMonthList* month,
            CalendarAgendaList* agenda, const qul::MeetingStore& store);

} // namespace calaccess
