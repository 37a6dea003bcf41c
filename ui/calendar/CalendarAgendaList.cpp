// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calendar/CalendarAgendaList.h"

#include "core/store/MeetingStore.h"
#include "ui/calendar/CalendarCommands.h"
#include "ui/calendar/CalendarLayout.h"
#include "ui/calendar/CalendarPainting.h"
#include "ui/common/CommandTable.h"
#include "ui/common/Commands.h"
#include "ui/common/MeetingOperations.h"
#include "ui/common/Theme.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>

using namespace callayout;

namespace {
// The pixel size of the list font for all three bands. The title band draws it bold.
constexpr int kTextPixels = 13;
// The bottom rule runs this many pixels past the row's right edge.
constexpr int kLineOverhang = 50;

// Paints one agenda row: title, date-time text and venue in three bands beside the icon.
class AgendaRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        const QRect& row = option.rect;
        const int left = row.x();
        const int top = row.y();
        const int right = row.x() + row.width();
        const int bottom = row.y() + row.height();
        // The row is cut into three bands, each starting a third lower and each as tall as the
        // height minus two thirds. A 40-pixel row gives thirds of 13: bands start at 0, 13 and 26,
        // and each is 14 tall.
        const int third = row.height() / 3;
        const bool marked = index.data(calpaint::MarkedRole).toBool();
        const auto* list = qobject_cast<const QWidget*>(parent());

        // save and restore keep the pen and font changes below out of the view's other painting.
        painter->save();
        // The fill stops one pixel short of the bottom, leaving that line for the rule drawn at
        // bottom - 1.
        painter->fillRect(QRect(left, top, row.width(), row.height() - 1),
                          marked ? calpaint::MarkColour() : calpaint::BaseColour());
        const QColor text = marked ? calpaint::MarkTextColour() : calpaint::TextColour();
        const QFont bold = calpaint::ListFont(list, kTextPixels, true);
        painter->setFont(bold);
        // A marked row draws its title in the mark text colour so it stays readable on the mark
        // fill. Otherwise the title takes its own colour.
        painter->setPen(marked ? text : calpaint::TitleColour());
        calpaint::DrawTextLine(*painter,
                               QRect(left + kAgendaTitleLeft, top, right - left - kAgendaTitleLeft,
                                     bottom - 2 * third - top),
                               Qt::AlignLeft, index.data(calpaint::TitleRole).toString());
        painter->setPen(text);
        calpaint::DrawTextLine(*painter,
                               QRect(left + kAgendaDateLeft, top + third,
                                     right - left - kAgendaDateLeft, bottom - third - top - third),
                               Qt::AlignLeft, index.data(calpaint::DateTimeTextRole).toString());
        painter->setFont(calpaint::ListFont(list, kTextPixels, false));
        calpaint::DrawTextLine(*painter,
                               QRect(left + kAgendaVenueLeft, top + 2 * third,
                                     right - left - kAgendaVenueLeft, bottom - top - 2 * third),
                               Qt::AlignLeft, index.data(calpaint::VenueRole).toString());
        calpaint::DrawCaptionLine(*painter, {left, bottom - 1}, {right + kLineOverhang, bottom - 1},
                                  1);
        calpaint::DrawFocusFrame(*painter, option); // under the icon
        // The icon sits at the left edge in the middle band. The row's IconRole number goes to
        // calpaint::Image along with MeetingIcon.
        painter->drawPixmap(QPoint(left, top + third),
                            calpaint::Image(calpaint::Picture::MeetingIcon,
                                            index.data(calpaint::IconRole).toInt()));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // Every row reports the same fixed height, which setUniformItemSizes in the constructor
        // relies on.
        return {kAgendaDateLeft, kAgendaRowHeight};
    }
};
} // namespace

void AgendaModel::Reset(std::vector<qul::MonthListRow> rows)
{
    // The mark is cleared inside the reset, since an old row number would point at another
    // meeting. markChanged is emitted even when no mark was set.
    beginResetModel();
    m_rows = std::move(rows);
    m_mark = -1;
    endResetModel();
    emit markChanged();
}

void AgendaModel::SetMark(int row)
{
    const int old = m_mark;
    m_mark = row;
    // Both the old and the new row are repainted, so the old one loses its mark fill, and
    // out-of-range rows such as -1 are skipped. Moving the mark from 2 to 5 refreshes rows 2 and
    // 5.
    for (int r : {old, row})
        if (r >= 0 && r < rowCount())
            emit dataChanged(index(r), index(r), {calpaint::MarkedRole});
    // Setting the same row again repaints it but emits no markChanged.
    if (old != row)
        emit markChanged();
}

int AgendaModel::rowCount(const QModelIndex& parent) const
{
    // The model is a flat list: only the invalid root has children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant AgendaModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const qul::MonthListRow& row = m_rows[static_cast<size_t>(index.row())];
    switch (role) {
    case calpaint::MarkedRole:
        return index.row() == m_mark;
    case calpaint::KeyRole:
        return QString::fromStdString(row.key);
    case calpaint::TitleRole:
    // Assistive tools asking the model directly get the title alone.
    case Qt::AccessibleTextRole:
        return QString::fromStdString(row.title);
    case calpaint::DateTimeTextRole:
        return QString::fromStdString(row.dateTimeText);
    case calpaint::VenueRole:
        return QString::fromStdString(row.venue);
    case calpaint::IconRole:
        return row.icon;
    default:
        return {};
    }
}

CalendarAgendaList::CalendarAgendaList(CalendarContext context, QWidget* parent)
    : QListView(parent), m_context(context), m_model(this)
{
    setModel(&m_model);
    setItemDelegate(new AgendaRowDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::StyledPanel);
    // Moving the current index, by arrow keys or a left click, moves the mark too. An invalid
    // current index, as after a reset, leaves the mark alone.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid())
                    m_model.SetMark(current.row());
            });
    // Every mark change, including the one from Reset, reaches listeners as selectionChanged.
    connect(&m_model, &AgendaModel::markChanged, this, &CalendarAgendaList::selectionChanged);
}

void CalendarAgendaList::Refill(const qul::DateTime& date)
{
    m_date = date;
    std::vector<qul::MonthListRow> rows = qul::FillMonthList(m_context.store.ByDate(), date);
    // Rows are ordered by time. stable_sort keeps FillMonthList's order among meetings at the same
    // second.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const qul::MonthListRow& a, const qul::MonthListRow& b) {
                         return a.dateTime.SerialSeconds() < b.dateTime.SerialSeconds();
                     });
    // The menu's row is cleared because its number does not fit the new rows. Reset clears the
    // mark for the same reason.
    m_currentRow = -1;
    m_model.Reset(std::move(rows));
}

void CalendarAgendaList::Reload(const qul::DateTime& date)
{
    // The marked and current meetings are remembered by key, not by row, because a refill can add,
    // drop or reorder rows.
    const std::string marked = SelectionKey();
    const std::string current = KeyOf(currentIndex().row());
    Refill(date);
    const auto& rows = m_model.Rows();
    const auto rowOf = [&rows](const std::string& key) {
        const auto it = std::ranges::find(rows, key, &qul::MonthListRow::key);
        return key.empty() || it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
    };
    // The current index is restored only if its meeting is still there. The mark is always set, to
    // -1 when its meeting is gone or nothing was marked.
    if (const int row = rowOf(current); row >= 0)
        setCurrentIndex(m_model.index(row));
    m_model.SetMark(rowOf(marked));
}

std::string CalendarAgendaList::KeyOf(int row) const
{
    const auto& rows = m_model.Rows();
    // Any row out of range, including -1 for no mark, gives an empty key, which Open ignores.
    return row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(row)].key
                                                           : std::string();
}

std::string CalendarAgendaList::SelectionKey() const
{
    return KeyOf(m_model.Mark());
}

void CalendarAgendaList::mousePressEvent(QMouseEvent* event)
{
    const int row = indexAt(event->position().toPoint()).row();
    // A right press marks the row and opens the menu at once, without passing the press to
    // QListView, so the current index stays where it was. A right press off the rows does nothing.
    if (event->button() == Qt::RightButton) {
        if (row < 0)
            return;
        m_currentRow = row;
        m_model.SetMark(row);
        ShowMenu(event->globalPosition().toPoint());
        return;
    }
    QListView::mousePressEvent(event);
    // The base handler moves the current index, but currentChanged fires only on a change. The
    // mark is therefore set here as well, for a click on the row that is already current.
    if (event->button() == Qt::LeftButton && row >= 0)
        m_model.SetMark(row);
    viewport()->update();
}

void CalendarAgendaList::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The double-click opens the marked row, which the click's first press has just set.
    m_currentRow = m_model.Mark();
    Open(KeyOf(m_currentRow));
}

void CalendarAgendaList::OpenRow(int row)
{
    Open(KeyOf(row));
}

void CalendarAgendaList::Open(const std::string& key)
{
    if (!key.empty())
        m_context.operations.ShowMeetingDetail(key);
}

void CalendarAgendaList::keyPressEvent(QKeyEvent* event)
{
    // Enter and Delete act on the marked row. Delete hands the command the mark's key and the
    // shown date. All other keys, arrows included, go to QListView.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Open(SelectionKey());
    else if (event->matches(QKeySequence::Delete))
        m_context.commands.TriggerOn(cmd::Delete, {SelectionKey(), m_date});
    else
        QListView::keyPressEvent(event);
}

void CalendarAgendaList::contextMenuEvent(QContextMenuEvent* event)
{
    // The mouse opens the menu on the press; the keyboard (Menu key, Shift+F10) comes here.
    if (event->reason() != QContextMenuEvent::Keyboard || m_model.Mark() < 0)
        return;
    // The keyboard menu opens at the centre of the marked row.
    m_currentRow = m_model.Mark();
    ShowMenu(viewport()->mapToGlobal(visualRect(m_model.index(m_currentRow)).center()));
}

// ShowMenu reads m_currentRow, which each caller sets just before. The target pairs that row's
// key, empty when there is none, with a start time from NewMeetingTime for the shown date and the
// clock's current time.
void CalendarAgendaList::ShowMenu(const QPoint& globalPos)
{
    // Add starts on the selected day at the next quarter hour, as the toolbar's Add does.
    calcmd::RunMeetingMenu(
        m_context.commands, this, globalPos,
        {KeyOf(m_currentRow), NewMeetingTime(m_date, m_context.store.GetClock().Now())});
}

void CalendarAgendaList::paintEvent(QPaintEvent* event)
{
    // With rows present, QListView paints them through the delegate; only an empty list gets the
    // placeholder.
    if (m_model.rowCount() > 0) {
        QListView::paintEvent(event);
        return;
    }
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), calpaint::BaseColour());
    const QPixmap& picture = calpaint::Image(calpaint::Picture::NoMeetings);
    // The picture is centred across the viewport at kPlaceholderTop, using its device-independent
    // width so it stays centred on high-density screens.
    painter.drawPixmap((viewport()->width() - qRound(picture.deviceIndependentSize().width())) / 2,
                       kPlaceholderTop, picture);
    // With no row to carry it, the focus goes round the whole list.
    if (hasFocus())
        DrawFocusFrame(painter, viewport()->rect().adjusted(1, 1, -1, -1));
}
