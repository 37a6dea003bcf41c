// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shell/RightListView.h"

#include "ui/common/ImageStrip.h"
#include "ui/common/Messages.h"
#include "ui/common/Theme.h"
#include "ui/shell/Commands.h"
#include "ui/shell/MainFrame.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace {
// This is the same strip and the same row geometry that QuickViewPane.cpp uses.
constexpr int kQuickViewBitmap = 157;
constexpr int kPictureWidth = 32;
constexpr int kRowHeight = 90;
constexpr int kPictureTop = 10;
// The text band runs from 65 to 85, 20 pixels high, which fits one line; the flags below keep it
// single-line.
constexpr int kTextTop = 65;
constexpr int kTextBottom = 85;
constexpr int kMaxTextLength = 15;
constexpr int kCutTextLength = 14;
constexpr int kFirstMeetingPicture = 4;
constexpr int kFocusInset = 2;
// This is kept untranslated, because ShowExportRow finds an existing export row by comparing
// against this text.
const QString kExportRowText = QStringLiteral("Export Meeting");

const QList<QPixmap>& Pictures()
{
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
        // The fixed white fill matches the white background set by the style sheet in the
        // constructor.
        p->fillRect(row.adjusted(0, 0, 0, -1), Qt::white);
        // Shortcut items already store their picture with the offset added by AppendShortcut, so
        // this reads the picture number directly.
        const int picture = index.data(CRightListView::PictureRole).toInt();
        const QList<QPixmap>& pictures = Pictures();
        if (picture >= 0 && picture < pictures.size()) {
            const QPixmap& pm = pictures[picture];
            p->drawPixmap(row.left() + (row.width() - kPictureWidth) / 2, row.top() + kPictureTop,
                          pm);
        }
        p->setPen(Qt::black);
        // The text takes the full row width, with no side indent.
        const QRect text(row.left(), row.top() + kTextTop, row.width(), kTextBottom - kTextTop);
        p->drawText(text, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic,
                    QuickViewRowText(index.data(Qt::DisplayRole).toString()));
        // No selection highlight; a keyboard user still sees which row Enter acts on.
        const QStyle::State keyboardFocus =
            QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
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
    if (text.size() > kMaxTextLength)
        text = text.left(kCutTextLength) + QStringLiteral("...");
    return text;
}

int QuickViewRowAt(int y, int firstVisibleRow, int rowCount)
{
    if (y < 0)
        return -1;
    const int row = y / kRowHeight + firstVisibleRow;
    return row < rowCount ? row : -1;
}

CRightListView::CRightListView(CMainFrame& frame, QWidget* parent)
    : QListWidget(parent), m_frame(frame)
{
    setObjectName(QStringLiteral("quickView"));
    setItemDelegate(new QuickViewDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    setFrameShape(QFrame::StyledPanel);
    setStyleSheet(QStringLiteral("CRightListView { background: white; }"));
}

void CRightListView::InitialUpdate()
{
    m_frame.LoadQuickViewList();
    clear();
    // clear() also removes any export row, so the flag must be reset to match.
    m_exportShown = false;
    const QString fixed[] = {QStringLiteral("QuickAdd"), QStringLiteral("Help"),
                             QStringLiteral("Exit")};
    // Each fixed item's picture number equals its row number, 0 to 2.
    for (int i = 0; i < 3; ++i) {
        auto* item = new QListWidgetItem(fixed[i], this);
        item->setData(PictureRole, i);
    }
    RefillShortcuts();
    setCurrentRow(0);
}

void CRightListView::AppendShortcut(const std::string& key, const QString& title, int icon)
{
    auto* item = new QListWidgetItem(title, this);
    // Meeting icon 0 maps to picture 4, past the four fixed-row pictures; the tooltip keeps the
    // full title that the row text may cut.
    item->setData(PictureRole, kFirstMeetingPicture + icon);
    item->setData(KeyRole, QString::fromStdString(key));
    item->setToolTip(title);
}

void CRightListView::RefillShortcuts()
{
    // This count includes the fixed rows; it is taken before any removal so the scroll test below
    // sees the old height.
    const int before = count();
    const int fixed = FixedRowCount();
    // takeItem gives up ownership, so each shortcut is deleted here, working upward from the last
    // row.
    while (count() > fixed)
        delete takeItem(count() - 1);
    for (const auto& [key, meeting] : m_frame.QuickViewList())
        AppendShortcut(key, QString::fromStdString(meeting.title), meeting.icon);
    // For example, 5 old rows of 90 pixels against a 400-pixel viewport sends the view back to the
    // top.
    if (before * kRowHeight > viewport()->height())
        scrollToTop();
}

void CRightListView::AddShortcut(const std::string& key)
{
    const auto& list = m_frame.QuickViewList();
    // An empty frame list adds nothing, even for a key just pinned.
    if (list.empty())
        return;
    const auto it = list.find(key);
    // A key missing from the frame's list still gets a row, with no title and picture 4.
    if (it == list.end())
        AppendShortcut(key, QString(), 0);
    else
        AppendShortcut(key, QString::fromStdString(it->second.title), it->second.icon);
}

void CRightListView::ShowExportRow()
{
    // The flag is set even when the row already exists. The test below accepts row 3 only if it
    // has the export text and no KeyRole, so a shortcut titled "Export Meeting" does not count as
    // the export row.
    m_exportShown = true;
    if (count() > RowExport && item(RowExport)->text() == kExportRowText &&
        item(RowExport)->data(KeyRole).isNull())
        return;
    auto* item = new QListWidgetItem(kExportRowText);
    item->setData(PictureRole, RowExport);
    insertItem(RowExport, item);
}

void CRightListView::HideExportRow()
{
    if (!m_exportShown)
        return;
    // This runs only while the flag says the row is shown, so it always removes the export row and
    // not a shortcut.
    delete takeItem(RowExport);
    m_exportShown = false;
}

std::string CRightListView::KeyOfRow(int row) const
{
    const QListWidgetItem* it = item(row);
    // item() returns null for a row out of range, so this gives an empty key then, and for fixed
    // rows as well.
    return it ? it->data(KeyRole).toString().toStdString() : std::string();
}

void CRightListView::ClickRow(int row)
{
    if (row < 0 || row >= count())
        return;
    if (row == RowQuickAdd) {
        m_frame.QuickAdd();
    } else if (row == RowHelp) {
        m_frame.OnCommand(cmd::Help);
    } else if (row == RowExit) {
        // Exit asks before requesting the close; a "no" leaves the window open.
        if (msg::Ask(this, tr("Are you sure want to close Quillory?")))
            m_frame.RequestClose();
    } else if (row == RowExport && m_exportShown) {
        m_frame.OnCommand(cmd::ExportMeeting);
    } else {
        m_frame.ShowMeetingDetail(KeyOfRow(row));
    }
}

void CRightListView::RightClickRow(int row, const QPoint& globalPos)
{
    if (row < FixedRowCount() || row >= count())
        return;
    m_rightClickRow = row;
    QMenu menu(this);
    // The action is made for each popup, and exec returns whichever action was chosen.
    QAction* remove = menu.addAction(tr("Remove"));
    remove->setData(int(cmd::RemoveShortcut));
    if (menu.exec(globalPos) == remove)
        RemoveShortcut();
}

void CRightListView::RemoveShortcut()
{
    const std::string key = KeyOfRow(m_rightClickRow);
    if (m_rightClickRow < FixedRowCount() || key.empty())
        return;
    if (!msg::Ask(this, tr("Remove the shortcut from Quick View Pane?")))
        return;
    // The widget's items are not bound to the frame's list, so the rows are rebuilt here after the
    // removal.
    m_frame.RemoveFromQuickView(key);
    RefillShortcuts();
}

int CRightListView::RowAt(const QPoint& pos) const
{
    const QModelIndex top = indexAt(QPoint(1, 1));
    // The row at (1, 1) is the first visible one; an empty view counts from 0.
    return QuickViewRowAt(pos.y(), top.isValid() ? top.row() : 0, count());
}

void CRightListView::mousePressEvent(QMouseEvent* event)
{
    // A right-click on a fixed row or below the rows is not passed on.
    if (event->button() == Qt::RightButton && RowAt(event->position().toPoint()) < FixedRowCount())
        return;
    QListWidget::mousePressEvent(event);
}

void CRightListView::mouseReleaseEvent(QMouseEvent* event)
{
    const int row = RowAt(event->position().toPoint());
    QListWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        ClickRow(row);
    else if (event->button() == Qt::RightButton)
        RightClickRow(row, event->globalPosition().toPoint());
}

void CRightListView::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // currentRow is -1 when nothing is current, and ClickRow ignores it.
        ClickRow(currentRow());
        return;
    case Qt::Key_Menu:
        if (QListWidgetItem* it = currentItem())
            RightClickRow(currentRow(), viewport()->mapToGlobal(visualItemRect(it).center()));
        return;
    case Qt::Key_Delete:
        // The Delete key goes through the same path as the menu, so RemoveShortcut's checks reject
        // fixed rows and -1.
        m_rightClickRow = currentRow();
        RemoveShortcut();
        return;
    default:
        QListWidget::keyPressEvent(event);
    }
}
