// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/CalendarQueries.h"
#include "ui/calendar/CalendarGridList.h"

class CalendarHeader;

// The month of the selected date as six weeks of day cells with their meeting counts; a
// click selects a day, a double-click or Enter opens it in the day list.
class CalendarMonthList : public CalendarGridList {
    Q_OBJECT
public:
    CalendarMonthList(CalendarContext context, QWidget* parent = nullptr);

    void Refill(const qul::DateTime& date) override;

    // The cell (row * 7 + column) under a point of the viewport; -1 for none.
    int CellAt(const QPoint& viewportPos) const;
    const qul::MonthGrid& Grid() const { return m_grid; }
    CalendarHeader* Header() const { return m_header; }
    // Opens the cell's day in the day list, as Enter and a double-click do.
    void OpenDayAt(int row, int column);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Enter on the current cell opens its day, as a double-click does.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The titles of the day under the pointer, one per line.
    void UpdateToolTip(const QPoint& viewportPos) override;

private:
    void FitCells();

    qul::MonthGrid m_grid;
    CalendarHeader* m_header;
    int m_toolTipCell = -1;
};
