// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/MeetingStore.h"
#include "ui/calendar/CalendarGridList.h"
#include "ui/common/Commands.h"

class CCalendarHeaderCtrl;

// The week (Sunday to Saturday) of the selected date as 24 hour rows by 7 day columns; each
// cell shows up to eight meeting markers that can be dragged to another day or hour.
class CCalendarWeekList : public CalendarGridList {
    Q_OBJECT
public:
    CCalendarWeekList(CalendarContext context, QWidget* parent = nullptr);

    void Refill(const qul::DateTime& date) override;

    struct Hit {
        int row = -1;
        int column = -1; // 0 the hour labels, 1-7 Sunday to Saturday
        std::string key;
    };
    Hit HitTest(const QPoint& viewportPos) const;
    const qul::WeekGrid& Grid() const { return m_grid; }
    const std::string& SelectedKey() const { return m_selectedKey; }
    CCalendarHeaderCtrl* Header() const { return m_header; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Enter on the current day cell does what a double-click on it does; Delete removes its
    // first meeting.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    std::optional<qul::DateTime> DropTime(const qul::DateTime& meeting, int row, int column,
                                          const QPoint& viewportPos) const override;
    // Title, date text and time text of the meeting under the pointer, one per line.
    void UpdateToolTip(const QPoint& viewportPos) override;

private:
    void FitColumns();
    // View the meeting, or with none add one at the cell's day and hour.
    void OpenCell(int row, int column, const std::string& key);
    // The cell's first meeting, as a click anywhere in a cell with meetings finds it.
    std::string FirstKey(int row, int column) const;

    qul::WeekGrid m_grid;
    CCalendarHeaderCtrl* m_header;
    std::string m_selectedKey;
};
