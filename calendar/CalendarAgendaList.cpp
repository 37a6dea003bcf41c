// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/CalendarAgendaList.h"

// The context is held by value; as for any QWidget, the parent owns the list.
CCalendarAgendaList::CCalendarAgendaList(CalendarContext context, QWidget* parent)
    : QListWidget(parent), m_context(context)
{
}

// The date is kept in m_date, replacing the one from any earlier refill.
void CCalendarAgendaList::Refill(const qul::DateTime& date)
{
    m_date = date;
}
