// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/CalendarDayList.h"

// The context is held by value; as for any QWidget, the parent owns the table.
CCalendarDayList::CCalendarDayList(CalendarContext context, QWidget* parent)
    : QTableWidget(parent), m_context(context)
{
}

// The date is kept in m_date, replacing the one from any earlier refill.
void CCalendarDayList::Refill(const qul::DateTime& date)
{
    m_date = date;
}
