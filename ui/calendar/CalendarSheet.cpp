// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calendar/CalendarSheet.h"

#include "ui/calendar/CalendarPage.h"

CCalendarSheet::CCalendarSheet(CalendarContext context, const qul::DateTime& now, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("calendarSheet"));
    m_page = new CCalendarPage(context, now, this);
}

void CCalendarSheet::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_page->setGeometry(rect());
}
