// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calendar/CalendarMonthList.h"

#include "core/store/MeetingStore.h"
#include "ui/calendar/CalendarHeader.h"
#include "ui/calendar/CalendarLayout.h"
#include "ui/calendar/CalendarPainting.h"
#include "ui/common/MeetingOperations.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

using namespace callayout;

namespace {
constexpr int kDayNumberPixels = 12;
constexpr int kDayNumberIndent = 4;
constexpr int kLinePixels = 11;

// Paints one day cell: its number, bold in the month, on today's mark for today; below it
// the times and titles of its meetings as far as there is room, or in a small cell the
// picture and the count.
class MonthCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Order: background (base colour in the month, face colour outside it), today's band, the
    // number, then the meeting lines or the picture. The edges and focus frame come last so they
    // lie over the content.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const QRect& cell = option.rect;
        const bool inMonth = index.data(calpaint::InMonthRole).toBool();
        const int count = index.data(calpaint::CountRole).toInt();
        // The parent is the list that created the delegate. Its fonts are used for the number and
        // the lines.
        const auto* list = qobject_cast<const QWidget*>(parent());
        painter->save();
        painter->fillRect(cell, inMonth ? calpaint::BaseColour() : calpaint::FaceColour());
        const QRect number = MonthDayNumberRect(cell);
        // Today's number stands on the selection colour across the cell.
        const bool today = index.data(calpaint::TodayRole).toBool();
        if (today)
            painter->fillRect(number, calpaint::MarkColour());
        // The day number is bold for days of the shown month and for today.
        painter->setFont(calpaint::ListFont(list, kDayNumberPixels, inMonth || today));
        painter->setPen(today ? calpaint::MarkTextColour() : calpaint::TextColour());
        calpaint::DrawTextLine(*painter, number.adjusted(kDayNumberIndent, 0, 0, 0), Qt::AlignLeft,
                               index.data(Qt::DisplayRole).toString().trimmed());
        // CountRole decides whether anything is drawn below the number; LinesRole supplies the
        // texts.
        if (count != 0) {
            if (const int lines = MonthTextLines(cell); lines > 0)
                PaintLines(*painter, cell, lines, index.data(calpaint::LinesRole).toStringList());
            else
                PaintPicture(*painter, cell, count);
        }
        calpaint::DrawCellEdges(*painter, cell);
        calpaint::DrawFocusFrame(*painter, option);
        painter->restore();
    }

private:
    void PaintLines(QPainter& painter, const QRect& cell, int lines, const QStringList& texts) const
    {
        const LineFit fit = FitLines(static_cast<int>(texts.size()), lines);
        painter.setPen(calpaint::TextColour());
        painter.setFont(
            calpaint::ListFont(qobject_cast<const QWidget*>(parent()), kLinePixels, false));
        for (int k = 0; k < fit.shown; ++k)
            calpaint::DrawTextLine(painter, MonthLineRect(cell, k), Qt::AlignLeft, texts[k]);
        if (fit.more > 0) {
            painter.setPen(calpaint::MoreColour());
            calpaint::DrawTextLine(painter, MonthLineRect(cell, fit.shown), Qt::AlignLeft,
                                   calpaint::MoreText(fit.more));
        }
    }

    void PaintPicture(QPainter& painter, const QRect& cell, int count) const
    {
        const QPixmap& picture = calpaint::Image(calpaint::Picture::MonthMarker);
        // Dividing by devicePixelRatio gives the picture's size in logical pixels, the unit of the
        // cell rect, on high-DPI screens.
        const MonthPicture place =
            MonthPictureLayout(cell, picture.size() / picture.devicePixelRatio());
        if (!place.picture.isNull())
            painter.drawPixmap(place.picture.topLeft(), picture);
        painter.setPen(calpaint::CountColour());
        // Beside the picture the count is left-aligned. In the number band it is right-aligned,
        // away from the day number.
        calpaint::DrawTextLine(painter, place.count,
                               place.picture.isNull() ? Qt::AlignRight : Qt::AlignLeft,
                               QString::number(count));
    }
};
} // namespace

// The base list gets 6 rows of 7 columns. The month header shows the day letters.
CalendarMonthList::CalendarMonthList(CalendarContext context, QWidget* parent)
    : CalendarGridList(context, kMonthRows, kDaysPerWeek, parent),
      m_header(new CalendarHeader(this))
{
    setHorizontalHeader(m_header);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setItemDelegate(new MonthCellDelegate(this));
    setHorizontalHeaderLabels(DayLetters());
    // All 42 items are made once here. Refill only updates their text and roles, so it depends on
    // every cell already holding an item.
    for (int cell = 0; cell < kMonthCells; ++cell) {
        auto* day = new QTableWidgetItem();
        // Only the enabled flag is set, so the cells can't be edited.
        day->setFlags(Qt::ItemIsEnabled);
        setItem(cell / kDaysPerWeek, cell % kDaysPerWeek, day);
    }
    // Columns share the viewport width equally. Rows take a sixth of its height, at least 24
    // pixels, so the vertical scroll bar is kept off.
    FitCells();
}

void CalendarMonthList::FitCells()
{
    const int width = MonthColumnWidth(viewport()->width());
    for (int column = 0; column < kDaysPerWeek; ++column)
        setColumnWidth(column, width);
    verticalHeader()->setDefaultSectionSize(MonthRowHeight(viewport()->height()));
}

void CalendarMonthList::resizeEvent(QResizeEvent* event)
{
    CalendarGridList::resizeEvent(event);
    FitCells();
}

void CalendarMonthList::Refill(const qul::DateTime& date)
{
    m_date = date;
    // The store's clock decides which cell is today.
    m_grid = qul::FillMonthGrid(m_context.store.ByDate(), date, m_context.store.GetClock());
    std::array<QStringList, kMonthCells> lines;
    for (const qul::CalendarEntry& e :
         qul::EntriesOfDays(m_context.store.ByDate(), m_grid.start, kMonthCells)) {
        const auto cell = static_cast<size_t>(
            (e.dateTime.StartOfDay().SerialSeconds() - m_grid.start.SerialSeconds()) / 86400);
        lines[cell] << calpaint::MeetingLine(e, locale());
    }
    for (int cell = 0; cell < kMonthCells; ++cell) {
        const qul::MonthGridCell& data = m_grid.cells[static_cast<size_t>(cell)];
        QTableWidgetItem* day = item(cell / kDaysPerWeek, cell % kDaysPerWeek);
        day->setText(QString::fromStdString(data.text));
        day->setData(calpaint::InMonthRole, MonthCellInMonth(m_grid, cell));
        day->setData(calpaint::CountRole, data.count);
        day->setData(calpaint::LinesRole, lines[static_cast<size_t>(cell)]);
        day->setData(calpaint::TodayRole, cell == m_grid.todayCell);
    }
    // Forgets the last tooltip cell, so the tooltip is rebuilt from the new grid even if the
    // pointer hasn't moved.
    m_toolTipCell = -1;
}

int CalendarMonthList::CellAt(const QPoint& viewportPos) const
{
    const int row = rowAt(viewportPos.y());
    const int column = columnAt(viewportPos.x());
    // Row 2, column 3 gives cell 17.
    return row < 0 || column < 0 ? -1 : row * kDaysPerWeek + column;
}

void CalendarMonthList::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Other buttons are dropped without reaching the base list.
    if (event->button() != Qt::LeftButton)
        return;
    const int cell = CellAt(event->position().toPoint());
    if (cell >= 0)
        m_context.operations.OpenDayView(MonthCellDate(m_grid, cell));
}

void CalendarMonthList::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter with a current cell opens its day. Every other key goes to the base list's handling.
    if (enter && currentRow() >= 0 && currentColumn() >= 0) {
        OpenDayAt(currentRow(), currentColumn());
        return;
    }
    CalendarGridList::keyPressEvent(event);
}

void CalendarMonthList::OpenDayAt(int row, int column)
{
    m_context.operations.OpenDayView(MonthCellDate(m_grid, row * kDaysPerWeek + column));
}

void CalendarMonthList::UpdateToolTip(const QPoint& viewportPos)
{
    const int cell = CellAt(viewportPos);
    // Staying on the same cell keeps the tooltip as it is and skips the store lookup.
    if (cell < 0 || cell == m_toolTipCell)
        return;
    m_toolTipCell = cell;
    // Only a day with meetings has titles to look up.
    const QString titles = m_grid.cells[static_cast<size_t>(cell)].count == 0
                               ? QString()
                               : QString::fromStdString(qul::GetDayTitles(
                                     m_context.store.ByDate(), MonthCellDate(m_grid, cell)));
    // CRLF line ends become LF so each title starts a line of the tooltip.
    SetToolTipText(QString(titles).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
                   viewportPos);
}
