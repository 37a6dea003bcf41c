// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/CalendarQueries.h"
#include "ui/calendar/CalendarGridList.h"
#include "ui/calendar/CalendarLayout.h"
#include "ui/common/Commands.h"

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

    // The meeting under a point of the viewport, and whether the point is on its marker.
    struct Hit {
        int row = -1;
        std::string key;
        bool onMarker = false;
    };
    Hit HitTest(const QPoint& viewportPos) const;
    const qul::DayGrid& Grid() const { return m_grid; }
    const std::string& SelectedKey() const { return m_selectedKey; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // Enter opens the marked hour as a double-click on its first half does; Delete removes its
    // meeting.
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

    qul::DayGrid m_grid;
    std::string m_selectedKey;
};
