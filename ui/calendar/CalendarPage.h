// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/calendar/CalendarView.h"

#include <QWidget>
#include <array>
#include <string>

// The one page of the calendar sheet: the four calendar lists, exactly one shown, the selected
// date and the view mode (0 agenda, 1 day, 2 week, 3 month, 4 one meeting, no list shown).
class CCalendarPage : public QWidget {
    Q_OBJECT
public:
    // Control ids of the lists, which also name the tooltip tools of the week and month views.
    enum Control {
        AgendaControl = 1000,
        DayControl = 1001,
        WeekControl = 1002,
        MonthControl = 1003
    };

    CCalendarPage(CalendarContext context, const qul::DateTime& now, QWidget* parent = nullptr);

    // Hides every list, drops the quick view pane's "Export Meeting" row, shows the mode's
    // list and refills it.
    void SwitchView(int mode);
    // Fills the current mode's list for the selected date; in mode 4 asks for the export row.
    void Refill();
    // The selected date, then a refill unless told otherwise.
    void SetDate(const qul::DateTime& date, bool refill = true);
    void SetMeeting(const std::string& key) { m_meetingKey = key; }

    int ViewMode() const { return m_mode; }
    int LastFilledMode() const { return m_lastFilled; }
    const qul::DateTime& SelectedDate() const { return m_date; }
    const std::string& MeetingKey() const { return m_meetingKey; }
    // The list of a mode 0-3; null for mode 4.
    CalendarView* List(int mode) const;
    // The key of the agenda list's selection mark while the agenda list is shown.
    std::string AgendaSelectionKey() const;
    // The tooltip text of the week (1002) or month (1003) view, set as the pointer moves.
    void SetToolText(int control, const QString& text);

signals:
    // The mode just switched to; the frame sets its date picker's format from it.
    void viewSwitched(int mode);
    // Mode 4 wants the "Export Meeting" row in the quick view pane; any other switch drops it.
    void exportRowWanted(bool shown);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::array<CalendarView*, 4> m_lists{};
    qul::DateTime m_date;
    int m_mode = -1;
    int m_lastFilled = -1;
    std::string m_meetingKey;
};
