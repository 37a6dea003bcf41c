// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calendar/CalendarSheet.h"

#include "ui/calendar/CalendarPage.h"

// The page is a child of the sheet, so the sheet owns it.
CalendarSheet::CalendarSheet(CalendarContext context, const qul::DateTime& now, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("calendarSheet"));
    m_page = new CalendarPage(context, now, this);
}

// The base class runs first, and the page is then set to the sheet's whole rectangle.
void CalendarSheet::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_page->setGeometry(rect());
}
