// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/CalendarQueries.h"
#include "ui/calendar/CalendarGridList.h"
#include "ui/calendar/CalendarLayout.h"
#include "ui/common/Commands.h"

#include <array>
#include <vector>

// The selected day as 24 hour rows of two half hours; meetings stand in the halves as
// labelled boxes and can be dragged by their marker to another half hour.
class CalendarDayList : public CalendarGridList {
    Q_OBJECT
public:
    CalendarDayList(CalendarContext context, QWidget* parent = nullptr);

    // Fills the day and scrolls to its first meeting's hour, or 8:00.
    void Refill(const qul::DateTime& date) override;
    // Fills it again where it stands.
    void Reload(const qul::DateTime& date) override;

    // The meeting under a point of the viewport, and whether the point is on its marker; or
    // the box that counts the meetings of a half hour left out.
    struct Hit {
        int row = -1;
        std::string key;
        bool onMarker = false;
        int moreHalf = -1; // 0 or 1: the half hour whose count box is under the point
    };
    Hit HitTest(const QPoint& viewportPos) const;
    const qul::DayGrid& Grid() const { return m_grid; }
    const std::string& SelectedKey() const { return m_selectedKey; }
    // The meeting the marked hour's commands act on.
    std::string SelectionKey() const override;
    // What Enter does on the hour when its meetings all fit: views the one clicked last (else
    // the first), or adds one on the hour when it has none.
    void OpenHour(int hour);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Enter opens the marked hour as a double-click on its first half does, or lists its
    // meetings when they do not all fit; Delete removes its meeting.
    void keyPressEvent(QKeyEvent* event) override;
    std::optional<qul::DateTime> DropTime(const qul::DateTime& meeting, int row, int column,
                                          const QPoint& viewportPos) const override;

private:
    void Fill(const qul::DateTime& date);
    // What the commands of an hour act on: the meeting clicked last if it stands in the hour,
    // else the hour's first; a meeting added there starts on the hour.
    CommandTarget TargetAt(int hour) const;
    // Views the meeting, or with none adds one at the time.
    void Open(const std::string& key, int hour, int minute);
    // Lists the meetings of both halves of the hour (half -1) or of one, and views the one
    // chosen.
    void ShowSlot(int hour, int half, const QPoint& globalPos);
    bool Overflows(int hour) const;

    qul::DayGrid m_grid;
    // The meetings of each half hour (hour * 2 + half), in the order the grid fills its boxes.
    std::array<std::vector<qul::CalendarEntry>, 2 * callayout::kHoursPerDay> m_halves;
    std::string m_selectedKey;
};
