// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/CalendarDrag.h"
#include "calendar/CalendarLayout.h"
#include "calendar/CalendarView.h"
#include "store/MeetingStore.h"

#include <QTableWidget>

// The selected day as 24 hour rows of two half hours; meetings stand in the halves as
// labelled boxes and can be dragged by their marker to another half hour.
class CCalendarDayList : public QTableWidget, public CalendarView {
    Q_OBJECT
public:
    CCalendarDayList(CalendarContext context, QWidget* parent = nullptr);

    QWidget* Widget() override { return this; }
    void Refill(const qul::DateTime& date) override;

    // The meeting under a point of the viewport, and whether the point is on its marker.
    struct Hit {
        int row = -1;
        std::string key;
        bool onMarker = false;
    };
    Hit HitTest(const QPoint& viewportPos) const;
    const qul::DayGrid& Grid() const { return m_grid; }
    const std::string& SelectedKey() const { return m_selectedKey; }
    int SelectionMark() const { return m_mark; }
    bool Dragging() const { return m_drag.Active(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetMark(int row);
    void AddAt(int hour, int minute);
    void Drop(const QPoint& viewportPos);
    void ShowMenu(const QPoint& globalPos);

    CalendarContext m_context;
    qul::DateTime m_date;
    qul::DayGrid m_grid;
    std::string m_selectedKey;
    int m_mark = -1;
    int m_currentRow = -1;
    CalendarDrag m_drag;
};
