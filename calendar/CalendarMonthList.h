// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/CalendarView.h"
#include "store/MeetingStore.h"

#include <QTableWidget>

class CCalendarHeaderCtrl;

// The month of the selected date as six weeks of day cells with their meeting counts; a
// click on a day opens it in the day list.
class CCalendarMonthList : public QTableWidget, public CalendarView {
    Q_OBJECT
public:
    CCalendarMonthList(CalendarContext context, QWidget* parent = nullptr);

    QWidget* Widget() override { return this; }
    void Refill(const qul::DateTime& date) override;

    // The cell (row * 7 + column) under a point of the viewport; -1 for none.
    int CellAt(const QPoint& viewportPos) const;
    // The titles of the day under the pointer, one per line.
    const QString& ToolTipText() const { return m_toolTip; }
    const qul::MonthGrid& Grid() const { return m_grid; }
    CCalendarHeaderCtrl* Header() const { return m_header; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void FitCells();
    void UpdateToolTip(const QPoint& viewportPos);

    CalendarContext m_context;
    qul::DateTime m_date;
    qul::MonthGrid m_grid;
    CCalendarHeaderCtrl* m_header;
    QString m_toolTip;
    int m_toolTipCell = -1;
};
