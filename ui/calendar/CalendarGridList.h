// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/DateTime.h"
#include "ui/calendar/CalendarDrag.h"
#include "ui/calendar/CalendarView.h"

#include <QTableWidget>
#include <optional>

// What the day, week and month lists share: a grid of owner-drawn cells with fixed rows, the
// selection mark on the first column, the drag of a meeting marker, and the tooltip that
// follows the pointer.
class CalendarGridList : public QTableWidget, public CalendarView {
    Q_OBJECT
public:
    CalendarGridList(CalendarContext context, int rows, int columns, QWidget* parent);

    QWidget* Widget() override { return this; }
    int SelectionMark() const { return m_mark; }
    // The day (or a day of the week) the list shows.
    const qul::DateTime& Shown() const { return m_date; }
    bool Dragging() const { return m_drag.Active(); }
    // The text the pointer's tooltip shows; empty for none.
    const QString& ToolTipText() const { return m_toolTip; }

    // "S", "M", "T", "W", "T", "F", "S".
    static QStringList DayLetters();

signals:
    // The meeting selected changed or went.
    void selectionChanged();

protected:
    // The date-time the dragged meeting takes when dropped on the cell; none to leave it.
    virtual std::optional<qul::DateTime> DropTime(const qul::DateTime& meeting, int row, int column,
                                                  const QPoint& viewportPos) const;
    // Sets the tooltip text for the pointer at the point; the default keeps none.
    virtual void UpdateToolTip(const QPoint& viewportPos);
    void SetToolTipText(const QString& text, const QPoint& viewportPos);

    // Scrolls the hour to the top and gives it the keyboard's current cell, which stays in
    // its column, so that the focus shows where the list opens.
    void OpenAtHour(int hour);
    void StartDrag(const std::string& key, const QPoint& globalPos);
    void SetMark(int row);
    // Tells of a change of the meeting selected, once per change.
    void NoteSelection();
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Escape drops a drag where it began; moving the current row moves the selection mark.
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;

    CalendarContext m_context;
    qul::DateTime m_date;

private:
    void Drop(const QPoint& viewportPos);

    CalendarDrag m_drag;
    QString m_toolTip;
    int m_mark = -1;
    std::string m_noted;
};
