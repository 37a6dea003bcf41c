// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/CalendarDrag.h"
#include "calendar/CalendarView.h"
#include "store/MeetingStore.h"

#include <QTableWidget>

class CCalendarHeaderCtrl;

// The week (Sunday to Saturday) of the selected date as 24 hour rows by 7 day columns; each
// cell shows up to eight meeting markers that can be dragged to another day or hour.
class CCalendarWeekList : public QTableWidget, public CalendarView {
    Q_OBJECT
public:
    CCalendarWeekList(CalendarContext context, QWidget* parent = nullptr);

    QWidget* Widget() override { return this; }
    void Refill(const qul::DateTime& date) override;

    struct Hit {
        int row = -1;
        int column = -1; // 0 the hour labels, 1-7 Sunday to Saturday
        std::string key;
    };
    Hit HitTest(const QPoint& viewportPos) const;
    // The text the pointer's tooltip shows: title, date text and time text of the meeting
    // under the pointer, one per line.
    const QString& ToolTipText() const { return m_toolTip; }
    const qul::WeekGrid& Grid() const { return m_grid; }
    const std::string& SelectedKey() const { return m_selectedKey; }
    int SelectionMark() const { return m_mark; }
    bool Dragging() const { return m_drag.Active(); }
    CCalendarHeaderCtrl* Header() const { return m_header; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void SetMark(int row);
    void Drop(const QPoint& viewportPos);
    void UpdateToolTip(const QPoint& viewportPos);
    void FitColumns();

    CalendarContext m_context;
    qul::DateTime m_date;
    qul::WeekGrid m_grid;
    CCalendarHeaderCtrl* m_header;
    std::string m_selectedKey;
    QPoint m_menuPoint;
    QString m_toolTip;
    int m_mark = -1;
    CalendarDrag m_drag;
};
