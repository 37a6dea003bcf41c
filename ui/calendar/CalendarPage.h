// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/calendar/CalendarView.h"
#include "ui/common/Commands.h"

#include <QWidget>
#include <array>
#include <string>

// The one page of the calendar sheet: the four calendar lists, exactly one shown, the selected
// date and the view mode (a list's, or one meeting's with no list shown).
class TodoListView;

class CalendarPage : public QWidget {
    Q_OBJECT
public:
    // Control ids of the lists, which also name the tooltip tools of the week and month views.
    enum Control {
        AgendaControl = 1000,
        DayControl = 1001,
        WeekControl = 1002,
        MonthControl = 1003
    };

    CalendarPage(CalendarContext context, const qul::DateTime& now, QWidget* parent = nullptr);

    // Hides every list, drops the quick view pane's "Export Meeting" row, shows the mode's
    // list and refills it.
    void SwitchView(ViewMode mode);
    // Fills the current mode's list for the selected date; for one meeting asks for the export
    // row.
    void Refill();
    // Refills the current list after the records changed, keeping its selection.
    void Reload();
    // The selected date, then a refill unless told otherwise.
    void SetDate(const qul::DateTime& date, bool refill = true);
    void SetMeeting(const std::string& key) { m_meetingKey = key; }

    ViewMode Mode() const { return m_mode; }
    ViewMode LastFilledMode() const { return m_lastFilled; }
    const qul::DateTime& SelectedDate() const { return m_date; }
    const std::string& MeetingKey() const { return m_meetingKey; }
    // The list of a mode; null for one meeting's.
    CalendarView* List(ViewMode mode) const;
    // The meeting selected in the list shown, which the commands act on; empty for none.
    std::string SelectionKey() const;
    // The To-Dos view, shown in its own mode.
    TodoListView* Todos() const { return m_todos; }
    // The period the shown list covers, as the caption names it: the day, the week's range,
    // the month; empty for one meeting's page.
    QString PeriodText() const;
    static QString PeriodText(const qul::DateTime& date, ViewMode mode, const QLocale& locale);
    // The tooltip text of the week (1002) or month (1003) view, set as the pointer moves.
    void SetToolText(int control, const QString& text);

signals:
    // The mode just switched to; the frame sets its date picker's format from it.
    void viewSwitched(ViewMode mode);
    // One meeting's mode wants the "Export Meeting" row in the quick view pane; any other
    // switch drops it.
    void exportRowWanted(bool shown);
    // The meeting selected in a list moved or went.
    void selectionChanged();
    // A list was filled for another period or mode.
    void periodChanged(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::array<CalendarView*, 4> m_lists{};
    TodoListView* m_todos;
    qul::DateTime m_date;
    ViewMode m_mode = ViewMode::Day;
    ViewMode m_lastFilled = ViewMode::Day;
    std::string m_meetingKey;
};
