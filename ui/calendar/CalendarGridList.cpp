// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calendar/CalendarGridList.h"

#include "core/store/MeetingStore.h"
#include "ui/calendar/CalendarCommands.h"
#include "ui/calendar/CalendarLayout.h"
#include "ui/calendar/CalendarPainting.h"
#include "ui/common/DateForms.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

// The drag is built on this list, so it maps the pointer to and scrolls this widget.
CalendarGridList::CalendarGridList(CalendarContext context, int rows, int columns, QWidget* parent)
    : QTableWidget(rows, columns, parent), m_context(context), m_drag(this)
{
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setShowGrid(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    // The arrows move among the cells; Tab leaves the list, as in the other panes.
    setTabKeyNavigation(false);
}

QStringList CalendarGridList::DayLetters()
{
    // From the day the grids start their weeks on; DayOfWeek counts from Sunday 1, Qt from
    // Monday 1.
    QStringList names;
    for (int column = 0; column < callayout::kDaysPerWeek; ++column) {
        // Turns a column into a Qt day number. With FirstDayOfWeek 1 (Sunday), column 0 gives (1 +
        // 0 + 5) % 7 + 1 = 7, Qt's Sunday, and column 1 gives 1, Monday.
        const int qtDay = (qul::FirstDayOfWeek() + column + 5) % 7 + 1;
        names << dateforms::ShortDayName(qtDay);
    }
    return names;
}

std::optional<qul::DateTime> CalendarGridList::DropTime(const qul::DateTime&, int, int,
                                                        const QPoint&) const
{
    // The base accepts no drop, so Drop saves nothing in a list that does not override this.
    return std::nullopt;
}

void CalendarGridList::UpdateToolTip(const QPoint&) {}

void CalendarGridList::SetToolTipText(const QString& text, const QPoint& viewportPos)
{
    // Nothing happens for unchanged text. A visible tooltip is shown again with the new text; a
    // hidden one picks the text up on the next ToolTip event.
    if (text == m_toolTip)
        return;
    m_toolTip = text;
    if (QToolTip::isVisible())
        calcmd::ShowListToolTip(viewport(), viewport()->mapToGlobal(viewportPos), m_toolTip);
}

void CalendarGridList::OpenAtHour(int hour)
{
    const QModelIndex index = model()->index(hour, std::max(0, currentColumn()));
    scrollTo(index, QAbstractItemView::PositionAtTop);
    // NoUpdate moves the current cell without changing the selection.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

void CalendarGridList::StartDrag(const std::string& key, const QPoint& globalPos)
{
    m_drag.Start(key, globalPos);
}

// Only column 0 carries the MarkedRole flag. The old row is cleared before the new one is set, and
// -1 removes the mark.
void CalendarGridList::SetMark(int row)
{
    if (m_mark == row)
        return;
    if (m_mark >= 0)
        item(m_mark, 0)->setData(calpaint::MarkedRole, false);
    m_mark = row;
    if (m_mark >= 0)
        item(m_mark, 0)->setData(calpaint::MarkedRole, true);
}

void CalendarGridList::NoteSelection()
{
    std::string key = SelectionKey();
    if (key == m_noted)
        return;
    m_noted = std::move(key);
    emit selectionChanged();
}

void CalendarGridList::mouseMoveEvent(QMouseEvent* event)
{
    // During a drag, move events go only to the drag: no tooltip update and no table handling.
    if (m_drag.Active()) {
        m_drag.Move(event->globalPosition().toPoint());
        return;
    }
    UpdateToolTip(event->position().toPoint());
    QTableWidget::mouseMoveEvent(event);
}

void CalendarGridList::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_drag.Active()) {
        // Drop gets the viewport position only when the drag moved; in either case the table never
        // sees this release.
        if (m_drag.Finish())
            Drop(event->position().toPoint());
        return;
    }
    QTableWidget::mouseReleaseEvent(event);
}

void CalendarGridList::keyPressEvent(QKeyEvent* event)
{
    if (m_drag.Active()) {
        // Every key is swallowed during a drag; Escape ends it and ignores the result, so nothing
        // moves.
        if (event->key() == Qt::Key_Escape)
            m_drag.Finish();
        return;
    }
    QTableWidget::keyPressEvent(event);
    // After the table moves the current cell, the mark follows its row.
    if (currentRow() >= 0)
        SetMark(currentRow());
    NoteSelection();
}

void CalendarGridList::Drop(const QPoint& viewportPos)
{
    if (!viewport()->rect().contains(viewportPos))
        return;
    const int row = rowAt(viewportPos.y());
    const int column = columnAt(viewportPos.x());
    // A point outside the viewport or between cells drops nothing.
    if (row < 0 || column < 0)
        return;
    // Another program may have changed the meeting since the list was filled: move what is on
    // disk, not the copy.
    m_context.store.RereadMeeting(m_drag.Key());
    qul::Meeting meeting = m_context.store.GetMeeting(m_drag.Key());
    if (meeting.key.empty())
        return; // removed meanwhile: nothing to move
    const auto moved = DropTime(meeting.dateTime, row, column, viewportPos);
    if (!moved)
        return;
    meeting.dateTime = *moved;
    // A save that fails leaves the list as it is; after a save, Refill (not Reload) rebuilds it
    // and, in the day list, scrolls back to the opening hour.
    if (calcmd::SaveMovedMeeting(this, m_context, meeting))
        Refill(m_date);
}

bool CalendarGridList::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        // The text is worked out for the point, then shown or hidden; returning true keeps the
        // table's default item tooltip from showing.
        auto* help = static_cast<QHelpEvent*>(event);
        UpdateToolTip(help->pos());
        calcmd::ShowListToolTip(viewport(), help->globalPos(), m_toolTip);
        return true;
    }
    return QTableWidget::viewportEvent(event);
}
