// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calendar/CalendarWeekList.h"

#include "core/store/TextForms.h"
#include "ui/calendar/CalendarCommands.h"
#include "ui/calendar/CalendarHeaderCtrl.h"
#include "ui/calendar/CalendarLayout.h"
#include "ui/calendar/CalendarPainting.h"
#include "ui/common/CommandTable.h"
#include "ui/common/MeetingOperations.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

using namespace callayout;

namespace {
constexpr int kLabelBottomExtra = 3;
constexpr int kEdgeLine = 2;

// Paints one cell: hour label in column 0, meeting markers in the day columns.
class WeekCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const QRect& cell = option.rect;
        const int hour = index.data(calpaint::HourRole).toInt();
        painter->save();
        painter->fillRect(cell, calpaint::HourColour(hour));
        if (index.column() == 0) {
            const bool marked = index.data(calpaint::MarkedRole).toBool();
            // The label is centred in a band reaching 3 pixels below the cell, which sets it
            // a little low; the cell clips what lies outside.
            const QRect label(cell.x(), cell.y() + 1, kWeekLabelWidth,
                              cell.height() - 1 + kLabelBottomExtra);
            painter->setClipRect(cell);
            painter->fillRect(label, marked ? calpaint::MarkColour() : calpaint::BaseColour());
            painter->setPen(marked ? calpaint::MarkTextColour() : calpaint::TextColour());
            // The digits end left of the 2-pixel edge line so that none is hidden under it.
            calpaint::DrawHourLabel(*painter, label.adjusted(0, 0, -kEdgeLine, 0), hour,
                                    qobject_cast<const QWidget*>(parent()));
        }
        // The label is too narrow for a frame of its own: on it, the keyboard has the hour's
        // whole row, and each cell draws its part of the row's frame.
        const auto* list = static_cast<const QTableView*>(parent());
        const QModelIndex current = list->currentIndex();
        if (list->hasFocus() && current.column() == 0 && current.row() == index.row()) {
            painter->save();
            painter->setClipRect(cell);
            calpaint::DrawFocusFrame(*painter, list->visualRect(current).united(list->visualRect(
                                                   current.siblingAtColumn(kDaysPerWeek))));
            painter->restore();
        }
        if (index.column() != 0) {
            calpaint::DrawFocusFrame(*painter, option); // under the markers
            const QPixmap& marker = calpaint::Image(calpaint::Picture::WeekMarker);
            painter->setPen(calpaint::BoxFrameColour());
            for (const QPoint& p :
                 WeekMarkerPositions(index.data(calpaint::SlotMaskRole).toUInt(), cell)) {
                painter->drawPixmap(p, marker);
                painter->drawRect(
                    QRect(p, QSize(kWeekMarkerWidth, kWeekMarkerHeight)).adjusted(-1, -1, 0, 0));
            }
        }
        calpaint::DrawCellEdges(*painter, cell);
        painter->restore();
    }
};
} // namespace

CCalendarWeekList::CCalendarWeekList(CalendarContext context, QWidget* parent)
    : CalendarGridList(context, kHoursPerDay, kDaysPerWeek + 1, parent),
      m_header(new CCalendarHeaderCtrl(this))
{
    setHorizontalHeader(m_header);
    verticalHeader()->setDefaultSectionSize(kWeekRowHeight);
    setFrameShape(QFrame::StyledPanel);
    setItemDelegate(new WeekCellDelegate(this));
    setHorizontalHeaderLabels(QStringList{QStringLiteral(" ")} + DayLetters());
    for (int hour = 0; hour < kHoursPerDay; ++hour) {
        for (int column = 0; column <= kDaysPerWeek; ++column) {
            auto* cell =
                new QTableWidgetItem(column == 0 ? QString::number(TwelveHour(hour)) : QString());
            cell->setData(calpaint::HourRole, hour);
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(hour, column, cell);
        }
    }
    FitColumns();
}

void CCalendarWeekList::FitColumns()
{
    setColumnWidth(0, kWeekLabelWidth);
    const int width = WeekDayColumnWidth(viewport()->width());
    for (int column = 1; column <= kDaysPerWeek; ++column)
        setColumnWidth(column, width);
}

void CCalendarWeekList::resizeEvent(QResizeEvent* event)
{
    CalendarGridList::resizeEvent(event);
    FitColumns();
}

void CCalendarWeekList::Refill(const qul::DateTime& date)
{
    m_date = date;
    QStringList captions{QStringLiteral(" ")};
    for (int column = 1; column <= kDaysPerWeek; ++column)
        captions << QString::number(WeekCaptionDay(date, column));
    setHorizontalHeaderLabels(captions);
    m_grid = m_context.store.FillWeekGrid(date);
    for (int hour = 0; hour < kHoursPerDay; ++hour)
        for (int column = 1; column <= kDaysPerWeek; ++column)
            item(hour, column)->setData(calpaint::SlotMaskRole, WeekCellMask(m_grid, hour, column));
}

CCalendarWeekList::Hit CCalendarWeekList::HitTest(const QPoint& viewportPos) const
{
    Hit hit;
    hit.row = rowAt(viewportPos.y());
    hit.column = columnAt(viewportPos.x());
    if (hit.row < 0 || hit.column < 1)
        return hit;
    const QRect cell = visualRect(model()->index(hit.row, hit.column));
    const int j = WeekHitTest(WeekCellMask(m_grid, hit.row, hit.column), columnWidth(hit.column),
                              viewportPos - cell.topLeft());
    if (j >= 0)
        hit.key = m_grid.at(WeekSlotCode(hit.row, hit.column, j));
    return hit;
}

void CCalendarWeekList::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const Hit hit = HitTest(pos);
    if (event->button() == Qt::LeftButton) {
        if (hit.row >= 0 && hit.column == 0)
            return; // the hour labels take no selection
        if (!hit.key.empty()) {
            StartDrag(hit.key, event->globalPosition().toPoint());
            return;
        }
        CalendarGridList::mousePressEvent(event);
        if (hit.row >= 0)
            SetMark(hit.row);
        viewport()->update();
        return;
    }
    if (event->button() != Qt::RightButton)
        return;
    if (hit.row >= 0) {
        SetMark(hit.row);
        viewport()->update();
    }
    m_selectedKey = hit.key;
    if (m_selectedKey.empty())
        return;
    // A meeting stands in a day column, so the cell has a day and an hour.
    calcmd::RunMeetingMenu(m_context.commands, this, event->globalPosition().toPoint(),
                           {m_selectedKey, WeekCellTime(m_date, hit.row, hit.column)});
}

void CCalendarWeekList::UpdateToolTip(const QPoint& viewportPos)
{
    const Hit hit = HitTest(viewportPos);
    if (hit.row < 0 || hit.column < 1)
        return; // the hour labels leave the tooltip as it is
    QString text;
    if (!hit.key.empty()) {
        const qul::Meeting m = m_context.store.GetMeeting(hit.key);
        text = QString::fromStdString(m.title + "\n" + qul::DateText(m.dateTime) + "\n" +
                                      qul::TimeText(m.dateTime));
    }
    SetToolTipText(text, viewportPos);
}

std::optional<qul::DateTime> CCalendarWeekList::DropTime(const qul::DateTime& meeting, int row,
                                                         int column, const QPoint&) const
{
    if (column < 1)
        return std::nullopt; // the hour labels are no day
    return WeekDropTime(meeting, row, column);
}

void CCalendarWeekList::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const Hit hit = HitTest(event->position().toPoint());
    if (hit.row < 0 || hit.column < 1)
        return;
    OpenCell(hit.row, hit.column, hit.key);
}

void CCalendarWeekList::OpenCell(int row, int column, const std::string& key)
{
    if (!key.empty())
        m_context.operations.ShowMeetingDetail(key);
    else
        m_context.operations.AddMeetingAt(WeekCellTime(m_date, row, column));
}

std::string CCalendarWeekList::FirstKey(int row, int column) const
{
    const auto first = m_grid.find(WeekSlotCode(row, column, 0));
    return first == m_grid.end() ? std::string() : first->second;
}

void CCalendarWeekList::keyPressEvent(QKeyEvent* event)
{
    const int row = currentRow();
    const int column = currentColumn();
    if (Dragging() || row < 0 || column < 1)
        CalendarGridList::keyPressEvent(event);
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        OpenCell(row, column, FirstKey(row, column));
    else if (event->matches(QKeySequence::Delete))
        m_context.commands.TriggerOn(cmd::Delete,
                                     {FirstKey(row, column), WeekCellTime(m_date, row, column)});
    else
        CalendarGridList::keyPressEvent(event);
}
