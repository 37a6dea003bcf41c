// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/CalendarQueries.h"
#include "ui/calendar/CalendarGridList.h"
#include "ui/calendar/CalendarLayout.h"
#include "ui/common/Commands.h"

#include <array>
#include <vector>

class CalendarHeader;

// The week (Sunday to Saturday) of the selected date as 24 hour rows by 7 day columns; each
// cell lists its meetings, a marker with time and title per line, as far as it has room, and
// a marker can be dragged to another day or hour.
class CalendarWeekList : public CalendarGridList {
    Q_OBJECT
public:
    CalendarWeekList(CalendarContext context, QWidget* parent = nullptr);

    // Fills the week and scrolls to its first meeting's hour, or 8:00.
    void Refill(const qul::DateTime& date) override;
    // Fills it again where it stands.
    void Reload(const qul::DateTime& date) override;

    struct Hit {
        int row = -1;
        int column = -1; // 0 the hour labels, 1-7 Sunday to Saturday
        int line = -1;   // the meeting's line, callayout::kMoreLine, or -1
        std::string key;
    };
    Hit HitTest(const QPoint& viewportPos) const;
    const qul::WeekGrid& Grid() const { return m_grid; }
    const std::string& SelectedKey() const { return m_selectedKey; }
    // The meeting the keyboard's cell acts on, once the user chose a cell.
    std::string SelectionKey() const override;
    CalendarHeader* Header() const { return m_header; }
    // What Enter does on a day cell when its meetings all fit: views the one clicked last (else
    // the first), or adds one at the cell's day and hour when it has none.
    void OpenCellAt(int row, int column);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Enter on the current day cell does what a double-click on it does, or lists its meetings
    // when they do not all fit; Delete removes its meeting.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    std::optional<qul::DateTime> DropTime(const qul::DateTime& meeting, int row, int column,
                                          const QPoint& viewportPos) const override;
    // Title, date text and time text of the meeting under the pointer, one per line.
    void UpdateToolTip(const QPoint& viewportPos) override;

private:
    void Fill(const qul::DateTime& date);
    // "Sun 13": the locale's short weekday and the day of the month.
    QString DayCaption(const qul::DateTime& day) const;
    static size_t CellIndex(int hour, int column);
    void FitColumns();
    // View the meeting, or with none add one at the cell's day and hour.
    void OpenCell(int row, int column, const std::string& key);
    // The cell's first meeting, as a click anywhere in a cell with meetings finds it.
    std::string FirstKey(int row, int column) const;
    // What Enter, Delete and the menus act on in a cell: the meeting clicked last if it stands
    // there, else the cell's first.
    std::string TargetKey(int row, int column) const;
    // Lists every meeting of the cell and views the one chosen, or opens the day.
    void ShowCell(int row, int column, const QPoint& globalPos);
    bool Overflows(int row, int column) const;

    qul::WeekGrid m_grid;
    std::vector<qul::CalendarEntry> m_entries;
    // The meetings of each cell (hour * 7 + column - 1), earliest first.
    std::array<std::vector<const qul::CalendarEntry*>,
               callayout::kHoursPerDay * callayout::kDaysPerWeek>
        m_cells;
    CalendarHeader* m_header;
    std::string m_selectedKey;
};
