// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calendar/CalendarPage.h"

#include "ui/calendar/CalendarAccessibility.h"
#include "ui/calendar/CalendarAgendaList.h"
#include "ui/calendar/CalendarDayList.h"
#include "ui/calendar/CalendarMonthList.h"
#include "ui/calendar/CalendarWeekList.h"
#include "ui/calendar/TodoListView.h"
#include "ui/common/DateForms.h"

#include <QDate>
#include <QLocale>

// List(mode) indexes m_lists by the ViewMode value, so agenda, day, week, month must follow the
// enum's order.
CalendarPage::CalendarPage(CalendarContext context, const qul::DateTime& now, QWidget* parent)
    : QWidget(parent), m_date(now)
{
    setObjectName(QStringLiteral("calendarPage"));
    setWindowTitle(tr("Calendar"));
    // The order the lists are set up in: day, week, month, agenda.
    auto* day = new CalendarDayList(context, this);
    auto* week = new CalendarWeekList(context, this);
    auto* month = new CalendarMonthList(context, this);
    auto* agenda = new CalendarAgendaList(context, this);
    m_lists = {agenda, day, week, month};
    calaccess::Expose(day, week, month, agenda, context.store);
    // Parallel to m_lists. The controlId property is how SetToolText finds a list's widget.
    const int controls[] = {AgendaControl, DayControl, WeekControl, MonthControl};
    for (size_t i = 0; i < m_lists.size(); ++i) {
        QWidget* w = m_lists[i]->Widget();
        w->setProperty("controlId", controls[i]);
        // Tooltips start empty and are set through SetToolText.
        w->setToolTip(QString());
        w->hide();
    }
    m_todos = new TodoListView(context, this);
    m_todos->hide();
    // The agenda, day and week lists and the to-do list pass their selection changes on as the
    // page's own signal.
    connect(agenda, &CalendarAgendaList::selectionChanged, this, &CalendarPage::selectionChanged);
    for (CalendarGridList* grid :
         {static_cast<CalendarGridList*>(day), static_cast<CalendarGridList*>(week)})
        connect(grid, &CalendarGridList::selectionChanged, this, &CalendarPage::selectionChanged);
    connect(m_todos, &TodoListView::selectionChanged, this, &CalendarPage::selectionChanged);
    // Called last, once every list and the to-do view exist, to open on the day list.
    SwitchView(ViewMode::Day);
}

CalendarView* CalendarPage::List(ViewMode mode) const
{
    // The lists stand in the order of the modes; one meeting's mode comes after them.
    const auto i = static_cast<size_t>(mode);
    return i < m_lists.size() ? m_lists[i] : nullptr;
}

void CalendarPage::SwitchView(ViewMode mode)
{
    for (CalendarView* list : m_lists)
        list->Widget()->hide();
    m_todos->setVisible(mode == ViewMode::Todos);
    // The export row is hidden on every switch. Refill shows it again when the mode is Detail.
    emit exportRowWanted(false);
    if (CalendarView* list = List(mode)) {
        list->Widget()->setGeometry(rect());
        list->Widget()->show();
    }
    // Set before Refill, which reads m_mode to choose what to fill.
    m_mode = mode;
    emit viewSwitched(mode);
    Refill();
}

void CalendarPage::Refill()
{
    if (CalendarView* list = List(m_mode))
        list->Refill(m_date);
    else if (m_mode == ViewMode::Detail)
        emit exportRowWanted(true);
    else if (m_mode == ViewMode::Todos)
        m_todos->Refill();
    m_lastFilled = m_mode;
    emit periodChanged(PeriodText());
}

QString CalendarPage::PeriodText() const
{
    return PeriodText(m_date, m_mode, locale());
}

QString CalendarPage::PeriodText(const qul::DateTime& date, ViewMode mode, const QLocale& locale)
{
    const QDate day(date.Year(), date.Month(), date.Day());
    switch (mode) {
    case ViewMode::Day:
        // The format goes through tr, so a translation can reorder the date's parts.
        return locale.toString(day, tr("dddd, MMMM d, yyyy", "date format"));
    case ViewMode::Week: {
        const qul::DateTime start = qul::StartOfWeek(date);
        const QDate first(start.Year(), start.Month(), start.Day());
        // The week is seven days from StartOfWeek. Dec 29 - Jan 4 gives the year at both ends; Mar
        // 3 - 9 and Mar 31 - Apr 6 give it once.
        const QDate last = first.addDays(6);
        // The year once when the week stays in it, else at both ends.
        if (first.year() != last.year())
            return tr("%1 – %2", "a week across a year end")
                .arg(locale.toString(first, tr("MMM d, yyyy", "date format")),
                     locale.toString(last, tr("MMM d, yyyy", "date format")));
        // The month once when the week stays in it.
        const QString lastFormat =
            first.month() == last.month() ? tr("d", "date format") : tr("MMM d", "date format");
        return tr("%1 – %2, %3", "first day, last day, year of a week")
            .arg(locale.toString(first, tr("MMM d", "date format")),
                 locale.toString(last, lastFormat), QString::number(last.year()));
    }
    case ViewMode::Month:
    case ViewMode::Agenda:
        return dateforms::MonthYear(day, locale);
    default:
        return {};
    }
}

void CalendarPage::Reload()
{
    // Unlike Refill, this emits no periodChanged and leaves the export row alone.
    if (CalendarView* list = List(m_mode))
        list->Reload(m_date);
    else if (m_mode == ViewMode::Todos)
        m_todos->Refill();
}

void CalendarPage::SetDate(const qul::DateTime& date, bool refill)
{
    m_date = date;
    // With refill false only the date is stored, and the lists show the old period until the next
    // Refill.
    if (refill)
        Refill();
}

std::string CalendarPage::SelectionKey() const
{
    // The to-do view answers for itself. Detail has no list and gives an empty key.
    if (m_mode == ViewMode::Todos)
        return m_todos->SelectionKey();
    const CalendarView* list = List(m_mode);
    return list ? list->SelectionKey() : std::string();
}

void CalendarPage::SetToolText(int control, const QString& text)
{
    // The control ids are distinct, so this sets the tooltip of one list at most.
    for (CalendarView* list : m_lists)
        if (list->Widget()->property("controlId").toInt() == control)
            list->Widget()->setToolTip(text);
}

void CalendarPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Hidden lists are resized too, so a later switch shows them at the page's current size.
    for (CalendarView* list : m_lists)
        list->Widget()->setGeometry(rect());
    m_todos->setGeometry(rect());
}
