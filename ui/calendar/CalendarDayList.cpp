// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calendar/CalendarDayList.h"

#include "core/store/MeetingStore.h"
#include "ui/calendar/CalendarCommands.h"
#include "ui/calendar/CalendarPainting.h"
#include "ui/common/CommandTable.h"
#include "ui/common/MeetingOperations.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

using namespace callayout;

namespace {
// The pixel size passed to calpaint::ListFont for the titles drawn inside the meeting boxes.
constexpr int kBoxTitlePixels = 10;

// Paints one hour row: tint, hour and half-hour labels, caption lines, meeting boxes.
class DayRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Paints only from the item data that Fill stores: hour, mark, slot mask, titles and count-box
    // mask. The tint, labels and lines come first, and then one framed box for each entry DayBoxes
    // derives from the mask, so boxes always lie on top.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const QRect& cell = option.rect;
        const int hour = index.data(calpaint::HourRole).toInt();
        const bool marked = index.data(calpaint::MarkedRole).toBool();
        const unsigned mask = index.data(calpaint::SlotMaskRole).toUInt();
        const QStringList titles = index.data(calpaint::SlotTitlesRole).toStringList();
        const unsigned more = index.data(calpaint::MoreSlotsRole).toUInt();
        const int left = cell.x();
        const int top = cell.y();
        const int right = cell.x() + cell.width();
        const int bottom = cell.y() + cell.height();
        const int mid = Middle(cell);
        // The constructor gives the delegate the day list as parent, so this is that list; the
        // label and box fonts are taken from it.
        const auto* list = qobject_cast<const QWidget*>(parent());

        painter->save();
        const QColor text = marked ? calpaint::MarkTextColour() : calpaint::TextColour();
        // Inset one pixel at the top and one at the bottom, so the tint stops short of the row's
        // edges.
        painter->fillRect(QRect(left, top + 1, right - left, bottom - top - 2),
                          marked ? calpaint::MarkColour() : calpaint::HourColour(hour));

        painter->setPen(text);
        calpaint::DrawHourLabel(*painter, QRect(left, top, kDayLabelWidth, bottom - top), hour,
                                list);
        painter->setFont(calpaint::LabelFont(list));
        const int halfWidth = kDayHalfLabelRight - kDayHalfLabelLeft;
        // The upper half of the row is labelled "00" and the lower "30", right-aligned in the
        // strip from kDayHalfLabelLeft to kDayHalfLabelRight.
        calpaint::DrawTextLine(*painter, QRect(left + kDayHalfLabelLeft, top, halfWidth, mid - top),
                               Qt::AlignRight, QStringLiteral("00"), false);
        calpaint::DrawTextLine(*painter,
                               QRect(left + kDayHalfLabelLeft, mid, halfWidth, bottom - mid),
                               Qt::AlignRight, QStringLiteral("30"), false);

        // The hour's bottom line and the half-hour line differ only in the last argument (2
        // against 1); the half-hour line starts after the hour label column.
        calpaint::DrawCaptionLine(*painter, {left, bottom - 1}, {right - 1, bottom - 1}, 2);
        calpaint::DrawCaptionLine(*painter, {left + kDayLabelWidth, mid}, {right - 1, mid}, 1);

        calpaint::DrawFocusFrame(*painter, option); // under the boxes
        painter->setFont(calpaint::ListFont(list, kBoxTitlePixels, true));
        const QPixmap& marker = calpaint::Image(calpaint::Picture::DayMarker);
        for (const DayBox& box : DayBoxes(mask, cell)) {
            const QRect& r = box.rect;
            painter->setPen(calpaint::BoxFrameColour());
            painter->setBrush(Qt::NoBrush);
            // Two nested rectangles, one pixel apart, give each box a double frame.
            painter->drawRect(r.adjusted(0, 0, -1, -1));
            painter->drawRect(r.adjusted(1, 1, -2, -2));
            // A count box has no meeting to drag.
            const bool isMore = more & (1u << box.slot);
            if (!isMore)
                painter->drawPixmap(r.topLeft() + QPoint(2, 2), marker);
            // Count text takes MoreColour only on an unmarked row; on the marked row it uses the
            // marked text colour like the titles.
            painter->setPen(isMore && !marked ? calpaint::MoreColour() : text);
            // Fill stores one title per slot, and the bound check draws no title for a slot beyond
            // the list.
            const QString title = box.slot < titles.size() ? titles[box.slot] : QString();
            calpaint::DrawTextLine(
                *painter,
                QRect(r.x() + kDayTitleIndent, r.y(), r.width() - kDayTitleIndent - 2, r.height()),
                Qt::AlignLeft, title);
        }
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // The column stretches to the view (see the constructor), so only the height counts, and
        // it matches the vertical header's default section size.
        return {kDayBoxLeft, kDayRowHeight};
    }
};
} // namespace

// One column and kHoursPerDay rows, so the row index is the hour throughout this class.
CalendarDayList::CalendarDayList(CalendarContext context, QWidget* parent)
    : CalendarGridList(context, kHoursPerDay, 1, parent)
{
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setDefaultSectionSize(kDayRowHeight);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFrameShape(QFrame::StyledPanel);
    setItemDelegate(new DayRowDelegate(this));
    for (int hour = 0; hour < kHoursPerDay; ++hour) {
        auto* item = new QTableWidgetItem(QString::number(TwelveHour(hour)));
        item->setData(calpaint::HourRole, hour);
        // Only enabled and selectable: items cannot be edited or dragged by Qt itself; meetings
        // move through the marker drag instead.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(hour, 0, item);
    }
}

// Unlike Reload, also scrolls: OpeningHour picks an hour from the day's entries, and OpenAtHour
// puts it at the top as the current cell.
void CalendarDayList::Refill(const qul::DateTime& date)
{
    Fill(date);
    OpenAtHour(OpeningHour(qul::EntriesOfDays(m_context.store.ByDate(), date, 1)));
}

void CalendarDayList::Reload(const qul::DateTime& date)
{
    Fill(date);
}

std::string CalendarDayList::SelectionKey() const
{
    // Empty with no marked row; otherwise the key TargetAt picks, which is also empty when the
    // marked hour has no meeting.
    return SelectionMark() < 0 ? std::string() : TargetAt(SelectionMark()).key;
}

// Rebuilds every hour row's roles from the store. Entries go into half-hour buckets at index hour
// * 2 + half, so 14:45 lands in 29. Each slot's title comes from the grid, except the last slot of
// an overflowing half, which carries the count.
void CalendarDayList::Fill(const qul::DateTime& date)
{
    m_date = date;
    m_grid = qul::FillDayGrid(m_context.store.ByDate(), date);
    // Fill runs again on every Reload, so the buckets must be emptied first or entries would be
    // counted twice.
    for (auto& half : m_halves)
        half.clear();
    // The list from EntriesOfDays is a temporary that is consumed here, so its entries are moved
    // rather than copied.
    for (qul::CalendarEntry& e : qul::EntriesOfDays(m_context.store.ByDate(), date, 1))
        m_halves[static_cast<size_t>(e.dateTime.Hour() * 2 + (e.dateTime.Minute() < 30 ? 0 : 1))]
            .push_back(std::move(e));
    for (int hour = 0; hour < kHoursPerDay; ++hour) {
        QStringList titles;
        for (int slot = 0; slot < kDaySlots; ++slot) {
            auto it = m_grid.find(DaySlotCode(hour, slot));
            titles << (it == m_grid.end() ? QString() : QString::fromStdString(it->second.title));
        }
        // A half hour with more meetings than boxes gives its last box to their count.
        unsigned more = 0;
        for (int half = 0; half < 2; ++half) {
            const auto& meetings = m_halves[static_cast<size_t>(hour * 2 + half)];
            const LineFit fit = FitLines(static_cast<int>(meetings.size()), kDaySlotsPerHalf);
            if (fit.more > 0) {
                // The last slot of the half: kDaySlotsPerHalf - 1 for the first half, 2 *
                // kDaySlotsPerHalf - 1 for the second. If kDaySlotsPerHalf were 3, these would be
                // slots 2 and 5.
                const int slot = (half + 1) * kDaySlotsPerHalf - 1;
                more |= 1u << slot;
                titles[slot] = calpaint::MoreText(fit.more);
            }
        }
        QTableWidgetItem* row = item(hour, 0);
        row->setData(calpaint::SlotMaskRole, DayRowMask(m_grid, hour));
        row->setData(calpaint::SlotTitlesRole, titles);
        row->setData(calpaint::MoreSlotsRole, more);
    }
    // Comes after the roles are set, so SelectionKey reads the new grid; a signal is emitted only
    // if the key differs from the last one noted.
    NoteSelection();
}

bool CalendarDayList::Overflows(int hour) const
{
    // Non-zero when at least one half of the hour has more meetings than its boxes.
    return item(hour, 0)->data(calpaint::MoreSlotsRole).toUInt() != 0;
}

// Half -1 joins both buckets, first half before second, into a slot of hour:00 lasting 60 minutes.
// Half 0 gives hour:00 for 30 minutes and half 1 gives hour:30 for 30. The chosen index points
// into the joined list.
void CalendarDayList::ShowSlot(int hour, int half, const QPoint& globalPos)
{
    std::vector<qul::CalendarEntry> meetings;
    for (int h = 0; h < 2; ++h)
        if (half < 0 || half == h) {
            const auto& some = m_halves[static_cast<size_t>(hour * 2 + h)];
            meetings.insert(meetings.end(), some.begin(), some.end());
        }
    const qul::DateTime start = m_date.WithTime(hour, half == 1 ? 30 : 0, 0);
    const int chosen =
        calcmd::RunSlotMenu(this, globalPos, start, half < 0 ? 60 : 30, meetings, false);
    if (chosen >= 0)
        Open(meetings[static_cast<size_t>(chosen)].key, hour, 0);
}

CalendarDayList::Hit CalendarDayList::HitTest(const QPoint& viewportPos) const
{
    Hit hit;
    hit.row = rowAt(viewportPos.y());
    if (hit.row < 0)
        return hit;
    const QRect cell = visualRect(model()->index(hit.row, 0));
    // A slot is looked for only among those set in the row's mask; a point outside every box
    // leaves the key empty.
    const DayHit found = DayHitTest(DayRowMask(m_grid, hit.row), cell, viewportPos);
    if (found.slot < 0)
        return hit;
    if (item(hit.row, 0)->data(calpaint::MoreSlotsRole).toUInt() & (1u << found.slot)) {
        // A count box yields its half but no key, so callers open the list instead of a meeting.
        hit.moreHalf = found.slot < kDaySlotsPerHalf ? 0 : 1;
        return hit;
    }
    // at() relies on every slot DayHitTest returns from the mask having an entry in the grid.
    hit.key = m_grid.at(DaySlotCode(hit.row, found.slot)).key;
    hit.onMarker = found.onMarker;
    return hit;
}

CommandTarget CalendarDayList::TargetAt(int hour) const
{
    // The time is the hour on the dot, with m_date's seconds.
    CommandTarget target{{}, m_date.WithTime(hour, 0, m_date.Second())};
    for (int slot = 0; slot < kDaySlots; ++slot) {
        const auto it = m_grid.find(DaySlotCode(hour, slot));
        // The first meeting in slot order is taken, then replaced only by one whose key equals
        // m_selectedKey. With A and B in the hour and B clicked last, the result is B; with
        // nothing clicked it is A.
        if (it != m_grid.end() && (target.key.empty() || it->second.key == m_selectedKey))
            target.key = it->second.key;
    }
    return target;
}

void CalendarDayList::OpenHour(int hour)
{
    Open(TargetAt(hour).key, hour, 0);
}

void CalendarDayList::Open(const std::string& key, int hour, int minute)
{
    // The seconds of m_date are kept in the time of a new meeting.
    if (!key.empty())
        m_context.operations.ShowMeetingDetail(key);
    else
        m_context.operations.AddMeetingAt(m_date.WithTime(hour, minute, m_date.Second()));
}

void CalendarDayList::mousePressEvent(QMouseEvent* event)
{
    // Cleared up front, so a press of any button off a meeting leaves no meeting clicked last.
    m_selectedKey.clear();
    const QPoint pos = event->position().toPoint();
    const Hit hit = HitTest(pos);
    if (event->button() == Qt::LeftButton) {
        m_selectedKey = hit.key;
        // A press on a marker skips the table's own press handling; from here on, the base class
        // routes the mouse moves and the release to the drag.
        if (hit.onMarker) {
            SetMark(hit.row);
            NoteSelection();
            StartDrag(hit.key, event->globalPosition().toPoint());
            return;
        }
        // The table handles the press first, then the row is marked and the change is noted.
        CalendarGridList::mousePressEvent(event);
        if (hit.row >= 0)
            SetMark(hit.row);
        viewport()->update();
        NoteSelection();
        // The count box opens its list already on the press; the double-click handler then ignores
        // it.
        if (hit.moreHalf >= 0)
            ShowSlot(hit.row, hit.moreHalf, event->globalPosition().toPoint());
    } else if (event->button() == Qt::RightButton && hit.row >= 0) {
        SetMark(hit.row);
        m_selectedKey = hit.key;
        viewport()->update();
        NoteSelection();
        // The menu opens only over a meeting; a right-click elsewhere just marks the row.
        if (!hit.key.empty())
            calcmd::RunMeetingMenu(m_context.commands, this, event->globalPosition().toPoint(),
                                   TargetAt(hit.row));
    }
}

std::optional<qul::DateTime> CalendarDayList::DropTime(const qul::DateTime& meeting, int row, int,
                                                       const QPoint& viewportPos) const
{
    const QRect cell = visualRect(model()->index(row, 0));
    // The list has one column, so only the row and the point's height within the cell decide the
    // new time.
    return DayDropTime(meeting, row, DayDropMinute(cell, viewportPos.y()));
}

void CalendarDayList::mouseDoubleClickEvent(QMouseEvent* event)
{
    m_selectedKey.clear();
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint pos = event->position().toPoint();
    const Hit hit = HitTest(pos);
    if (hit.row < 0 || hit.moreHalf >= 0)
        return; // the count box opened its list on the press
    m_selectedKey = hit.key;
    // A double-click in empty space adds a meeting at the minute DayAddMinute reads from the
    // point's height in the row.
    Open(hit.key, hit.row, DayAddMinute(visualRect(model()->index(hit.row, 0)), pos.y()));
}

void CalendarDayList::keyPressEvent(QKeyEvent* event)
{
    const int hour = SelectionMark();
    // While dragging, or with no row marked, the base class takes every key, including the Escape
    // that ends a drag.
    if (Dragging() || hour < 0) {
        CalendarGridList::keyPressEvent(event);
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (Overflows(hour))
            ShowSlot(hour, -1,
                     viewport()->mapToGlobal(visualRect(model()->index(hour, 0)).center()));
        else
            OpenHour(hour);
    } else if (event->matches(QKeySequence::Delete)) {
        // The command acts on the same meeting that Enter would open.
        m_context.commands.TriggerOn(cmd::Delete, TargetAt(hour));
    } else {
        CalendarGridList::keyPressEvent(event);
    }
}
