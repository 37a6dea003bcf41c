// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/QuickViewPane.h"

#include "ui/common/AccessibleItems.h"
#include "ui/common/CommandTable.h"
#include "ui/common/ImageStrip.h"
#include "ui/common/Messages.h"
#include "ui/common/Theme.h"
#include "ui/shell/QuickViewModel.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {
// This is the strip that LoadImageStrip cuts into pictures kPictureWidth pixels wide.
constexpr int kQuickViewBitmap = 157;
constexpr int kPictureWidth = 32;
// sizeHint and QuickViewRowAt both use this height. If they disagree, clicks land on the wrong
// row.
constexpr int kRowHeight = 90;
constexpr int kPictureTop = 10;
// The text band runs from 46 to 88, 42 pixels high, which leaves room for a wrapped second line.
constexpr int kTextTop = 46; // below the picture
constexpr int kTextBottom = 88;
constexpr int kTextIndent = 2;
// A title longer than 15 characters is cut to 14 and "..." is added, giving at most 17 characters.
constexpr int kMaxTextLength = 15;
constexpr int kCutTextLength = 14;
// Meeting icon 0 maps to picture 4, icon 1 to picture 5, and so on.
constexpr int kFirstMeetingPicture = 4;
constexpr int kFocusInset = 2;

const QList<QPixmap>& Pictures()
{
    // The strip is loaded once, on the first call, and kept for the rest of the run.
    static const QList<QPixmap> pictures = LoadImageStrip(kQuickViewBitmap, kPictureWidth);
    return pictures;
}

// Every row drawn the same way, with no selection highlight.
class QuickViewDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return QSize(option.rect.width(), kRowHeight);
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        p->save();
        const QRect row = option.rect;
        // The bottom pixel line of each row is left unfilled, so one line shows between rows.
        p->fillRect(row.adjusted(0, 0, 0, -1), CurrentTheme().base);
        const int picture = QuickViewPicture(index);
        const QList<QPixmap>& pictures = Pictures();
        // A picture number outside the strip draws no picture, but the text is still drawn.
        if (picture >= 0 && picture < pictures.size()) {
            const QPixmap& pm = pictures[picture];
            // This centres the picture horizontally: in a row 100 wide it starts 34 pixels from
            // the left.
            p->drawPixmap(row.left() + (row.width() - kPictureWidth) / 2, row.top() + kPictureTop,
                          pm);
        }
        p->setPen(CurrentTheme().text);
        // kQuickViewTextFlags includes TextShowMnemonic, which is why QuickViewRowText doubles
        // each "&"; otherwise "&" would underline the next letter.
        p->drawText(QuickViewTextRect(row), kQuickViewTextFlags,
                    QuickViewRowText(index.data(Qt::DisplayRole).toString()));
        // No selection highlight; a keyboard user still sees which row Enter acts on.
        const QStyle::State keyboardFocus =
            QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
        // Both flags are required, so a mouse click that gives focus draws no frame.
        if ((option.state & keyboardFocus) == keyboardFocus)
            DrawFocusFrame(*p,
                           row.adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset - 1));
        p->restore();
    }
};
} // namespace

QString QuickViewRowText(const QString& title)
{
    QString text = title;
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // Length is measured after the "&" doubling, so a 15-character title holding one "&" becomes
    // 16 characters and is cut.
    if (text.size() > kMaxTextLength)
        text = text.left(kCutTextLength) + QStringLiteral("...");
    return text;
}

QRect QuickViewTextRect(const QRect& row)
{
    // The text is indented kTextIndent on both sides, so its width is the row width minus 4.
    return QRect(row.left() + kTextIndent, row.top() + kTextTop, row.width() - 2 * kTextIndent,
                 kTextBottom - kTextTop);
}

int QuickViewRowAt(int y, int firstVisibleRow, int rowCount)
{
    if (y < 0)
        return -1;
    // ScrollPerItem keeps a whole row at the top. For example, y = 200 with first visible row 2
    // gives 200 / 90 + 2 = 4, which is valid only when there are at least 5 rows.
    const int row = y / kRowHeight + firstVisibleRow;
    return row < rowCount ? row : -1;
}

int QuickViewPicture(const QModelIndex& row)
{
    // Only shortcut rows from QuickViewModel answer KeyRole. The fixed rows in m_fixed carry
    // PictureRole instead.
    if (row.data(QuickViewModel::KeyRole).isValid())
        return kFirstMeetingPicture + row.data(QuickViewModel::IconRole).toInt();
    return row.data(QuickViewPane::PictureRole).toInt();
}

QuickViewPane::QuickViewPane(const CommandTable& commands, QuickViewModel& quickView,
                             QWidget* parent)
    : QListView(parent), m_commands(commands), m_quickView(quickView),
      m_remove(new QAction(tr("Remove"), this))
{
    setObjectName(QStringLiteral("quickView"));
    setItemDelegate(new QuickViewDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    setFrameShape(QFrame::StyledPanel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);

    // Each fixed row's picture number equals its row number, 0 to 2.
    const QString fixed[] = {tr("QuickAdd"), tr("Help"), tr("Exit")};
    for (int i = 0; i < 3; ++i) {
        auto* item = new QStandardItem(fixed[i]);
        item->setData(i, PictureRole);
        m_fixed.appendRow(item);
    }
    // The fixed model is added first, so the proxy lists fixed rows before shortcuts: a shortcut's
    // proxy row is its model row plus FixedRowCount.
    m_rows.addSourceModel(&m_fixed);
    m_rows.addSourceModel(&m_quickView);
    setModel(&m_rows);
    setCurrentIndex(m_rows.index(0, 0));
    setAccessibleName(tr("Quick View"));
    accessible::ExposeItems(this, QAccessible::ListItem, [this](const QModelIndex& index) {
        return accessible::Item{
            index.data(Qt::DisplayRole).toString(), QString(), currentIndex() == index, {}};
    });

    // A relisting keeps the current row, and brings a pane that had to scroll back to the top.
    connect(&m_quickView, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        // These are recorded before the reset, because the reset drops the current index.
        m_rowsBeforeRelist = m_rows.rowCount();
        m_currentBeforeRelist = currentIndex().row();
    });
    connect(&m_quickView, &QAbstractItemModel::modelReset, this, [this] {
        // The current row is restored by its number, not by its key, so after a removal the
        // current row can land on a different meeting.
        if (m_currentBeforeRelist >= 0 && m_currentBeforeRelist < m_rows.rowCount())
            setCurrentIndex(m_rows.index(m_currentBeforeRelist, 0));
        // The pane scrolls back to the top only if the rows before the relist were taller than the
        // viewport; for example, 5 rows need 450 pixels against a 400-pixel viewport.
        if (m_rowsBeforeRelist * kRowHeight > viewport()->height())
            scrollToTop();
    });

    // The action carries its command number as data, like the shared commands do.
    m_remove->setData(int(cmd::RemoveShortcut));
    connect(m_remove, &QAction::triggered, this, &QuickViewPane::RemoveShortcut);
}

void QuickViewPane::ShowExportRow()
{
    // This guard keeps a second call from inserting a second export row.
    if (m_exportShown)
        return;
    auto* item = new QStandardItem(tr("Export Meeting"));
    // The export row takes picture 3 and row 3, which moves every shortcut down by one.
    item->setData(RowExport, PictureRole);
    m_fixed.insertRow(RowExport, item);
    m_exportShown = true;
}

void QuickViewPane::HideExportRow()
{
    if (!m_exportShown)
        return;
    m_fixed.removeRow(RowExport);
    m_exportShown = false;
}

std::string QuickViewPane::KeyOfRow(int row) const
{
    // A fixed row has no KeyRole, so this gives an empty string for it.
    return m_rows.index(row, 0).data(QuickViewModel::KeyRole).toString().toStdString();
}

void QuickViewPane::Trigger(int command) const
{
    m_commands.Action(command)->trigger();
}

void QuickViewPane::ClickRow(int row)
{
    if (row < 0 || row >= m_rows.rowCount())
        return;
    if (row == RowQuickAdd) {
        Trigger(cmd::QuickAdd);
    } else if (row == RowHelp) {
        Trigger(cmd::Help);
    } else if (row == RowExit) {
        if (msg::Ask(this, tr("Are you sure you want to close Quillory?")))
            Trigger(cmd::Exit);
    } else if (row == RowExport && m_exportShown) {
        Trigger(cmd::ExportMeeting);
    } else {
        emit meetingChosen(KeyOfRow(row));
    }
}

void QuickViewPane::RightClickRow(int row, const QPoint& globalPos)
{
    if (row < FixedRowCount() || row >= m_rows.rowCount())
        return;
    // The row is kept because the Remove action's slot takes no row argument.
    m_rightClickRow = row;
    QMenu menu(this);
    menu.addAction(m_remove);
    menu.exec(globalPos);
}

void QuickViewPane::RemoveShortcut()
{
    const std::string key = KeyOfRow(m_rightClickRow);
    // Both checks are needed because the Delete key reaches this method with the current row,
    // which may be a fixed row.
    if (m_rightClickRow < FixedRowCount() || key.empty())
        return;
    if (!msg::Ask(this, tr("Remove the shortcut from Quick View Pane?")))
        return;
    // Remove relists the model, so the reset handlers in the constructor restore the current row.
    m_quickView.Remove(key);
}

int QuickViewPane::RowAt(const QPoint& pos) const
{
    // The row at (1, 1) is the first visible one; an empty pane counts from 0.
    const QModelIndex top = indexAt(QPoint(1, 1));
    return QuickViewRowAt(pos.y(), top.isValid() ? top.row() : 0, m_rows.rowCount());
}

void QuickViewPane::mousePressEvent(QMouseEvent* event)
{
    // A right-click on a fixed row or below the rows is not passed on.
    if (event->button() == Qt::RightButton && RowAt(event->position().toPoint()) < FixedRowCount())
        return;
    QListView::mousePressEvent(event);
}

void QuickViewPane::mouseReleaseEvent(QMouseEvent* event)
{
    // The row is found from the click position, not from the current index.
    const int row = RowAt(event->position().toPoint());
    QListView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        ClickRow(row);
    else if (event->button() == Qt::RightButton)
        RightClickRow(row, event->globalPosition().toPoint());
}

void QuickViewPane::keyPressEvent(QKeyEvent* event)
{
    // This is -1 when no row is current; ClickRow ignores it, and so do the checks in
    // RemoveShortcut.
    const int row = currentIndex().row();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        ClickRow(row);
        return;
    case Qt::Key_Menu:
        if (row >= 0)
            RightClickRow(row, viewport()->mapToGlobal(visualRect(currentIndex()).center()));
        return;
    case Qt::Key_Delete:
        m_rightClickRow = row;
        RemoveShortcut();
        return;
    default:
        QListView::keyPressEvent(event);
    }
}
