// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calendar/CalendarPage.h"

#include "ui/calendar/CalendarAccessibility.h"
#include "ui/calendar/CalendarAgendaList.h"
#include "ui/calendar/CalendarDayList.h"
#include "ui/calendar/CalendarMonthList.h"
#include "ui/calendar/CalendarWeekList.h"

CCalendarPage::CCalendarPage(CalendarContext context, const qul::DateTime& now, QWidget* parent)
    : QWidget(parent), m_date(now)
{
    setObjectName(QStringLiteral("calendarPage"));
    setWindowTitle(tr("Calendar"));
    // The order the lists are set up in: day, week, month, agenda.
    auto* day = new CCalendarDayList(context, this);
    auto* week = new CCalendarWeekList(context, this);
    auto* month = new CCalendarMonthList(context, this);
    auto* agenda = new CCalendarAgendaList(context, this);
    m_lists = {agenda, day, week, month};
    calaccess::Expose(day, week, month, agenda, context.store);
    const int controls[] = {AgendaControl, DayControl, WeekControl, MonthControl};
    for (size_t i = 0; i < m_lists.size(); ++i) {
        QWidget* w = m_lists[i]->Widget();
        w->setProperty("controlId", controls[i]);
        w->setToolTip(QString());
        w->hide();
    }
    connect(agenda, &CCalendarAgendaList::selectionChanged, this, &CCalendarPage::selectionChanged);
    SwitchView(ViewMode::Day);
}

CalendarView* CCalendarPage::List(ViewMode mode) const
{
    // The lists stand in the order of the modes; one meeting's mode comes after them.
    const auto i = static_cast<size_t>(mode);
    return i < m_lists.size() ? m_lists[i] : nullptr;
}

void CCalendarPage::SwitchView(ViewMode mode)
{
    for (CalendarView* list : m_lists)
        list->Widget()->hide();
    emit exportRowWanted(false);
    if (CalendarView* list = List(mode)) {
        list->Widget()->setGeometry(rect());
        list->Widget()->show();
    }
    m_mode = mode;
    emit viewSwitched(mode);
    Refill();
}

void CCalendarPage::Refill()
{
    if (CalendarView* list = List(m_mode))
        list->Refill(m_date);
    else if (m_mode == ViewMode::Detail)
        emit exportRowWanted(true);
    m_lastFilled = m_mode;
}

void CCalendarPage::Reload()
{
    if (CalendarView* list = List(m_mode))
        list->Reload(m_date);
}

void CCalendarPage::SetDate(const qul::DateTime& date, bool refill)
{
    m_date = date;
    if (refill)
        Refill();
}

std::string CCalendarPage::AgendaSelectionKey() const
{
    return m_mode == ViewMode::Agenda ? List(ViewMode::Agenda)->SelectionKey() : std::string();
}

void CCalendarPage::SetToolText(int control, const QString& text)
{
    for (CalendarView* list : m_lists)
        if (list->Widget()->property("controlId").toInt() == control)
            list->Widget()->setToolTip(text);
}

void CCalendarPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (CalendarView* list : m_lists)
        list->Widget()->setGeometry(rect());
}
