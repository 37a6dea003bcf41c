// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calendar/CalendarWeekList.h"

#include "core/store/MeetingStore.h"
#include "core/store/TextForms.h"
#include "ui/calendar/CalendarCommands.h"
#include "ui/calendar/CalendarHeader.h"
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
// Extra pixels by which the hour label's band reaches below its cell, which lowers the centred
// label.
constexpr int kLabelBottomExtra = 3;
// Width of the caption lines DrawCellEdges draws along each cell's right and bottom edges.
constexpr int kEdgeLine = 2;
// Pixel height of the meeting lines' font.
constexpr int kTextPixels = 11;

// Paints one cell: hour label in column 0, a line per meeting in the day columns.
class WeekCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Per meeting a marker and its time and title, the title wrapped onto the lines the
    // meeting has to itself, then "+N more" for those left out.
    void PaintLines(QPainter& painter, const QRect& cell, const QModelIndex& index) const
    {
        const QStringList lines = index.data(calpaint::LinesRole).toStringList();
        const int count = static_cast<int>(lines.size());
        // FitLines decides how many meetings show and how many are counted in "+N more", from the
        // lines the cell's height holds.
        const LineFit fit = FitLines(count, WeekLineCount(cell.height()));
        // Returns before the painter is saved when there is nothing to draw.
        if (fit.shown == 0 && fit.more == 0)
            return;
        painter.save();
        // The edge lines stay clear of text.
        painter.setClipRect(cell.adjusted(0, 0, -kEdgeLine, -kEdgeLine));
        painter.setFont(
            calpaint::ListFont(qobject_cast<const QWidget*>(parent()), kTextPixels, false));
        const QPixmap& marker = calpaint::Image(calpaint::Picture::WeekMarker);
        const std::vector<LineSpan> spans = WeekLineSpans(count, WeekLineCount(cell.height()));
        // `spans[k]` gives the first line and the number of lines of meeting k, which is the k-th
        // entry of LinesRole.
        for (size_t k = 0; k < spans.size(); ++k) {
            const QRect line = WeekLineRect(cell, spans[k].first);
            painter.drawPixmap(line.topLeft(), marker);
            painter.setPen(calpaint::BoxFrameColour());
            // The frame starts one pixel above and left of the marker, so it rings the marker
            // instead of covering its top and left pixels.
            painter.drawRect(QRect(line.topLeft(), QSize(kWeekMarkerWidth, kWeekMarkerHeight))
                                 .adjusted(-1, -1, 0, 0));
            painter.setPen(calpaint::TextColour());
            // Below the marker's line the title takes the cell's whole width.
            const QRect first = line.adjusted(kWeekTextIndent, 0, -kEdgeLine, -1);
            // The wrap is limited to this meeting's span, so a long title never runs into the next
            // meeting's lines.
            const QStringList wrapped =
                calpaint::WrapText(painter.fontMetrics(), lines[static_cast<int>(k)], first.width(),
                                   line.width() - kEdgeLine, spans[k].count);
            for (int w = 0; w < wrapped.size(); ++w) {
                const QRect rect =
                    w == 0 ? first
                           : WeekLineRect(cell, spans[k].first + w).adjusted(0, 0, -kEdgeLine, -1);
                calpaint::DrawTextLine(painter, rect, Qt::AlignLeft, wrapped[w], false);
            }
        }
        // The "+N more" line sits on line number `fit.shown`, and it is elided when the cell is
        // too narrow.
        if (fit.more > 0) {
            painter.setPen(calpaint::MoreColour());
            calpaint::DrawTextLine(
                painter, WeekLineRect(cell, fit.shown).adjusted(kWeekTextIndent, 0, -kEdgeLine, -1),
                Qt::AlignLeft, calpaint::MoreText(fit.more));
        }
        painter.restore();
    }

    // Paints in this order: the hour tint, then the label (column 0 only), then the focus frames,
    // then the meeting lines, and the edge lines last, so the edges lie over everything else.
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
            // The clip stays set for the rest of this paint; the outer save and restore undo it.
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
        // Every cell of the focused label's row draws the frame of the whole row, from column 0 to
        // the last day column, clipped to itself, so the pieces join into one frame.
        if (list->hasFocus() && current.column() == 0 && current.row() == index.row()) {
            painter->save();
            painter->setClipRect(cell);
            calpaint::DrawFocusFrame(*painter, list->visualRect(current).united(list->visualRect(
                                                   current.siblingAtColumn(kDaysPerWeek))));
            painter->restore();
        }
        if (index.column() != 0) {
            // Drawn before PaintLines so that the markers cover the frame.
            calpaint::DrawFocusFrame(*painter, option); // under the markers
            PaintLines(*painter, cell, index);
        }
        calpaint::DrawCellEdges(*painter, cell);
        painter->restore();
    }
};
} // namespace

// One row per hour and one column per day, plus column 0 for the hour labels.
CalendarWeekList::CalendarWeekList(CalendarContext context, QWidget* parent)
    : CalendarGridList(context, kHoursPerDay, kDaysPerWeek + 1, parent),
      m_header(new CalendarHeader(this))
{
    setHorizontalHeader(m_header);
    verticalHeader()->setDefaultSectionSize(kWeekRowHeight);
    setFrameShape(QFrame::StyledPanel);
    setItemDelegate(new WeekCellDelegate(this));
    // Placeholder captions until Fill sets the dated ones.
    setHorizontalHeaderLabels(QStringList{QStringLiteral(" ")} + DayLetters());
    for (int hour = 0; hour < kHoursPerDay; ++hour) {
        for (int column = 0; column <= kDaysPerWeek; ++column) {
            auto* cell = new QTableWidgetItem();
            // Every cell, including the label cell, carries its hour, which the delegate reads for
            // the tint and the label.
            cell->setData(calpaint::HourRole, hour);
            cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(hour, column, cell);
        }
    }
    FitColumns();
}

// The label column has a fixed width, and the day columns share whatever the viewport leaves.
void CalendarWeekList::FitColumns()
{
    setColumnWidth(0, kWeekLabelWidth);
    const int width = WeekDayColumnWidth(viewport()->width());
    for (int column = 1; column <= kDaysPerWeek; ++column)
        setColumnWidth(column, width);
}

// The base handles the resize first, so FitColumns reads the new viewport width.
void CalendarWeekList::resizeEvent(QResizeEvent* event)
{
    CalendarGridList::resizeEvent(event);
    FitColumns();
}

// Unlike Reload, this also scrolls to an opening hour, so a reload after an edit keeps the user's
// scroll position.
void CalendarWeekList::Refill(const qul::DateTime& date)
{
    Fill(date);
    // The earliest hour of the week with a meeting, else the start of the working day.
    OpenAtHour(OpeningHour(m_entries));
}

void CalendarWeekList::Reload(const qul::DateTime& date)
{
    Fill(date);
}

// m_cells holds pointers into m_entries, so the cells are cleared and rebuilt each time m_entries
// is replaced.
void CalendarWeekList::Fill(const qul::DateTime& date)
{
    m_date = date;
    QStringList captions{QStringLiteral(" ")};
    const qul::DateTime first = qul::StartOfWeek(date);
    for (int column = 1; column <= kDaysPerWeek; ++column)
        captions << DayCaption(first.AddDays(column - 1));
    setHorizontalHeaderLabels(captions);
    m_grid = qul::FillWeekGrid(m_context.store.ByDate(), date);
    m_entries = qul::EntriesOfDays(m_context.store.ByDate(), first, kDaysPerWeek);
    for (auto& cell : m_cells)
        cell.clear();
    for (const qul::CalendarEntry& e : m_entries)
        m_cells[CellIndex(e.dateTime.Hour(), qul::WeekColumn(e.dateTime))].push_back(&e);
    for (int hour = 0; hour < kHoursPerDay; ++hour) {
        for (int column = 1; column <= kDaysPerWeek; ++column) {
            QStringList lines;
            for (const qul::CalendarEntry* e : m_cells[CellIndex(hour, column)])
                lines << calpaint::MeetingLine(*e, locale());
            QTableWidgetItem* cell = item(hour, column);
            // The slot mask and lines of every day cell are replaced, so cells that are now empty
            // lose their old meetings.
            cell->setData(calpaint::SlotMaskRole, WeekCellMask(m_grid, hour, column));
            cell->setData(calpaint::LinesRole, lines);
        }
    }
    // NoteSelection runs after the cells change, since the meeting selected may have moved or
    // gone.
    NoteSelection();
}

QString CalendarWeekList::DayCaption(const qul::DateTime& day) const
{
    // Qt counts the weekdays from Monday 1 to Sunday 7.
    const int weekday = day.DayOfWeek() == 1 ? 7 : day.DayOfWeek() - 1;
    return tr("%1 %2", "weekday and day of the month")
        .arg(locale().dayName(weekday, QLocale::ShortFormat))
        .arg(day.Day());
}

// Row-major over the day columns only: hour*kDaysPerWeek + column - 1, so hour 0, column 1 gives
// 0. Column 0 has no bucket, and callers check for column >= 1 first.
size_t CalendarWeekList::CellIndex(int hour, int column)
{
    return static_cast<size_t>(hour * kDaysPerWeek + column - 1);
}

CalendarWeekList::Hit CalendarWeekList::HitTest(const QPoint& viewportPos) const
{
    Hit hit;
    hit.row = rowAt(viewportPos.y());
    hit.column = columnAt(viewportPos.x());
    // Off the grid, or on the hour labels, the hit carries no line and no key.
    if (hit.row < 0 || hit.column < 1)
        return hit;
    const QRect cell = visualRect(model()->index(hit.row, hit.column));
    const auto& meetings = m_cells[CellIndex(hit.row, hit.column)];
    hit.line =
        WeekHitTest(static_cast<int>(meetings.size()), cell.size(), viewportPos - cell.topLeft());
    // Only a non-negative line names a meeting; kMoreLine and misses leave the key empty.
    if (hit.line >= 0)
        hit.key = meetings[static_cast<size_t>(hit.line)]->key;
    return hit;
}

// A left press on a meeting selects its cell and starts a drag, and skips the base handling. A
// left press elsewhere goes to the base selection first. A right press opens the menu only when it
// lands on a meeting.
void CalendarWeekList::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const Hit hit = HitTest(pos);
    if (event->button() == Qt::LeftButton) {
        if (hit.row >= 0 && hit.column == 0)
            return; // the hour labels take no selection
        // Set before the branches, so a press on empty space clears the selected meeting.
        m_selectedKey = hit.key;
        if (!hit.key.empty()) {
            // The press that may start a drag chooses the cell too, for Enter and Delete.
            setCurrentIndex(model()->index(hit.row, hit.column));
            SetMark(hit.row);
            NoteSelection();
            StartDrag(hit.key, event->globalPosition().toPoint());
            return;
        }
        CalendarGridList::mousePressEvent(event);
        if (hit.row >= 0)
            SetMark(hit.row);
        viewport()->update();
        NoteSelection();
        // Pressing the "+N more" line opens the cell's list of meetings after the cell is
        // selected.
        if (hit.line == kMoreLine)
            ShowCell(hit.row, hit.column, event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::RightButton)
        return;
    if (hit.row >= 0) {
        // A right press on a label marks the row but leaves the current cell unchanged.
        if (hit.column >= 1)
            setCurrentIndex(model()->index(hit.row, hit.column));
        SetMark(hit.row);
        viewport()->update();
    }
    m_selectedKey = hit.key;
    NoteSelection();
    if (m_selectedKey.empty())
        return;
    // A meeting stands in a day column, so the cell has a day and an hour.
    calcmd::RunMeetingMenu(m_context.commands, this, event->globalPosition().toPoint(),
                           {m_selectedKey, WeekCellTime(m_date, hit.row, hit.column)});
}

// The tooltip shows a meeting's title, date and time, or all the cell's lines for the "+N more"
// line; it is an empty text elsewhere in a day cell.
void CalendarWeekList::UpdateToolTip(const QPoint& viewportPos)
{
    const Hit hit = HitTest(viewportPos);
    if (hit.row < 0 || hit.column < 1)
        return; // the hour labels leave the tooltip as it is
    QString text;
    if (!hit.key.empty()) {
        const qul::Meeting m = m_context.store.GetMeeting(hit.key);
        text = QString::fromStdString(m.title + "\n" + qul::DateText(m.dateTime) + "\n" +
                                      qul::TimeText(m.dateTime));
    } else if (hit.line == kMoreLine) {
        // Every meeting of the cell, those shown too, so that the list reads in order.
        text = item(hit.row, hit.column)->data(calpaint::LinesRole).toStringList().join(u'\n');
    }
    SetToolTipText(text, viewportPos);
}

std::optional<qul::DateTime> CalendarWeekList::DropTime(const qul::DateTime& meeting, int row,
                                                        int column, const QPoint&) const
{
    // Dropping on the hour labels gives no time, so the drop is refused.
    if (column < 1)
        return std::nullopt; // the hour labels are no day
    return WeekDropTime(meeting, row, column);
}

void CalendarWeekList::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const Hit hit = HitTest(event->position().toPoint());
    if (hit.row < 0 || hit.column < 1)
        return;
    // Opens the day view of the column's day, taken at row 0, not at the clicked hour.
    if (hit.line == kMoreLine)
        m_context.operations.OpenDayView(WeekCellTime(m_date, 0, hit.column));
    else
        OpenCell(hit.row, hit.column, hit.key);
}

// With no meeting key, the cell's day and hour become the start of a new meeting.
void CalendarWeekList::OpenCell(int row, int column, const std::string& key)
{
    if (!key.empty())
        m_context.operations.ShowMeetingDetail(key);
    else
        m_context.operations.AddMeetingAt(WeekCellTime(m_date, row, column));
}

// Used for Enter: opens the selected meeting if it is in this cell, else the cell's first meeting,
// else adds a meeting.
void CalendarWeekList::OpenCellAt(int row, int column)
{
    OpenCell(row, column, TargetKey(row, column));
}

bool CalendarWeekList::Overflows(int row, int column) const
{
    const int count = static_cast<int>(m_cells[CellIndex(row, column)].size());
    // Measured with the row height, like the delegate's cell height, so the keys agree with what
    // is painted.
    return FitLines(count, WeekLineCount(rowHeight(row))).more > 0;
}

void CalendarWeekList::ShowCell(int row, int column, const QPoint& globalPos)
{
    std::vector<qul::CalendarEntry> meetings;
    for (const qul::CalendarEntry* e : m_cells[CellIndex(row, column)])
        meetings.push_back(*e);
    const qul::DateTime start = WeekCellTime(m_date, row, column);
    // A negative choice other than kDayChosen does nothing.
    const int chosen = calcmd::RunSlotMenu(this, globalPos, start, 60, meetings, true);
    if (chosen == calcmd::kDayChosen)
        m_context.operations.OpenDayView(start.StartOfDay());
    else if (chosen >= 0)
        OpenCell(row, column, meetings[static_cast<size_t>(chosen)].key);
}

std::string CalendarWeekList::SelectionKey() const
{
    // Empty with no selection mark, no current cell, or the current cell in the label column.
    if (SelectionMark() < 0 || currentRow() < 0 || currentColumn() < 1)
        return {};
    return TargetKey(currentRow(), currentColumn());
}

// The meeting selected by a press, if it stands in this cell; otherwise the cell's first meeting,
// or empty for an empty cell.
std::string CalendarWeekList::TargetKey(int row, int column) const
{
    for (const qul::CalendarEntry* e : m_cells[CellIndex(row, column)])
        if (e->key == m_selectedKey)
            return m_selectedKey;
    return FirstKey(row, column);
}

std::string CalendarWeekList::FirstKey(int row, int column) const
{
    // Slot 0 of the cell's codes in m_grid names its first meeting.
    const auto first = m_grid.find(WeekSlotCode(row, column, 0));
    return first == m_grid.end() ? std::string() : first->second;
}

void CalendarWeekList::keyPressEvent(QKeyEvent* event)
{
    const int row = currentRow();
    const int column = currentColumn();
    // While dragging, or with no current day cell, every key goes to the base list, such as arrows
    // moving the current cell.
    if (Dragging() || row < 0 || column < 1)
        CalendarGridList::keyPressEvent(event);
    else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
             Overflows(row, column))
        ShowCell(row, column,
                 viewport()->mapToGlobal(visualRect(model()->index(row, column)).center()));
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        OpenCellAt(row, column);
    else if (event->matches(QKeySequence::Delete))
        m_context.commands.TriggerOn(cmd::Delete,
                                     {TargetKey(row, column), WeekCellTime(m_date, row, column)});
    else
        CalendarGridList::keyPressEvent(event);
}
