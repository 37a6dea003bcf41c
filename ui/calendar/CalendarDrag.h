// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <memory>
#include <string>

class QAbstractScrollArea;
class QLabel;

// Dragging a meeting marker inside a calendar list: the list keeps the mouse, a small
// picture follows the pointer while it is over the list, and the list scrolls when the
// pointer leaves it above or below.
class CalendarDrag {
public:
    explicit CalendarDrag(QAbstractScrollArea* list);
    ~CalendarDrag();

    void Start(std::string key, const QPoint& globalPos);
    // Follows the pointer; returns the scroll applied (-10 above the list, 10 below, else 0).
    int Move(const QPoint& globalPos);
    // Ends the drag. Returns whether the pointer travelled far enough for a drop: a press and
    // release on the marker without moving is a click, not a move.
    bool Finish();

    bool Active() const { return m_active; }
    const std::string& Key() const { return m_key; }

    static constexpr int kScrollStep = 10;
    static constexpr int kImageOffset = 8;

private:
    QAbstractScrollArea* m_list;
    std::unique_ptr<QLabel> m_image;
    std::string m_key;
    QPoint m_origin;
    bool m_active = false;
    bool m_moved = false;
};
