// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/TodoListCtrl.h"

#include "ui/common/EditorText.h"
#include "ui/common/ImageStrip.h"
#include "ui/editor/ItemPage.h"
#include "ui/editor/ItemRowDelegate.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <algorithm>

namespace {
constexpr int kRowBitmap = 145;
constexpr int kHeaderBitmap = 146;
constexpr int kPictureWidth = 16;
constexpr int kPictureColumnWidth = 30;
constexpr int kTextColumnWidth = 200;
constexpr int kRowHeight = 18;
constexpr int kHeaderFontPixels = 13;
constexpr int kDonePicture = 3;
constexpr int kOpenPicture = 4;
// Priority, done and text only; no owner or due columns.
constexpr int kColumns = 3;

editor::RowLook TodoLook()
{
    editor::RowLook look;
    look.mark = editor::RowLook::MarkOnBlack;
    look.line = editor::RowLook::NoLine;
    look.textLeft = 3;
    look.rowHeight = kRowHeight;
    return look;
}
} // namespace

// Modes come in pairs 2c and 2c+1 per column. Clicking the column already sorting flips the low
// bit, otherwise it starts at 2c. For example, mode 4 with column 2 gives 5, then 4, and column 0
// gives 0.
int NextTodoSortMode(int mode, int column)
{
    if (mode / 2 == column)
        return mode ^ 1;
    return column * 2;
}

// For example, mode 5 gives column 2 picture 7 and columns 0 and 1 pictures 2 and 5.
int TodoHeaderPicture(int mode, int column)
{
    return mode / 2 == column ? column * 3 + mode % 2 : column * 3 + 2;
}

// Modes 0 to 3 compare priority and done strictly. Mode 5 is descending text, and 4 and any other
// mode fall to ascending text.
bool TodoBefore(const qul::TodoItem& a, const qul::TodoItem& b, int mode)
{
    switch (mode) {
    case 0:
        return a.priority > b.priority;
    case 1:
        return a.priority < b.priority;
    case 2:
        return (a.done != 0) < (b.done != 0);
    case 3:
        return (a.done != 0) > (b.done != 0);
    case 5:
        return QString::localeAwareCompare(editor::ToQString(a.text), editor::ToQString(b.text)) >
               0;
    default:
        return QString::localeAwareCompare(editor::ToQString(a.text), editor::ToQString(b.text)) <
               0;
    }
}

CTodoListCtrl::CTodoListCtrl(QWidget* parent)
    : QTreeView(parent), m_rowPictures(LoadImageStrip(kRowBitmap, kPictureWidth)),
      m_headerPictures(LoadImageStrip(kHeaderBitmap, kPictureWidth))
{
    setObjectName(QStringLiteral("todoList"));
    m_model = new QStandardItemModel(0, kColumns, this);
    m_model->setHorizontalHeaderLabels(
        {QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("Todo")});
    setModel(m_model);
    setItemDelegate(new editor::CItemRowDelegate(TodoLook(), this));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(kPictureWidth, kPictureWidth));
    QPalette pal = palette();
    pal.setColor(QPalette::Base, Qt::white);
    setPalette(pal);

    QHeaderView* head = header();
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(kHeaderFontPixels);
    font.setBold(true);
    head->setFont(font);
    head->setSectionsClickable(true);
    head->setStretchLastSection(true);
    head->setSectionResizeMode(PriorityColumn, QHeaderView::Fixed);
    head->setSectionResizeMode(DoneColumn, QHeaderView::Fixed);
    head->resizeSection(PriorityColumn, kPictureColumnWidth);
    head->resizeSection(DoneColumn, kPictureColumnWidth);
    head->resizeSection(TextColumn, kTextColumnWidth);
    connect(head, &QHeaderView::sectionClicked, this, &CTodoListCtrl::OnHeaderClicked);
    connect(this, &QTreeView::clicked, this, &CTodoListCtrl::OnCellClicked);
    // The view's current-index change re-emits as MarkChanged, so keyboard or mouse moves reach
    // listeners.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            &CTodoListCtrl::MarkChanged);
    // Shows mode 4 (text ascending) before any sort has run.
    UpdateHeaderPictures();
}

// Takes the items as they are; they are not sorted here.
void CTodoListCtrl::SetItems(qul::TodoList items)
{
    m_items = std::move(items);
    Refresh();
}

void CTodoListCtrl::Append(qul::TodoItem item)
{
    m_items.push_back(std::move(item));
    Refresh();
}

// The row must be a valid index. The mark is cleared before Refresh, which restores whatever mark
// is current, so no row stays selected. SetMark also emits MarkChanged.
void CTodoListCtrl::Erase(int row)
{
    m_items.erase(m_items.begin() + row);
    m_model->removeRow(row);
    SetMark(-1);
    Refresh();
}

// Only the items move; the mark stays on the same row number and not with the swapped item.
void CTodoListCtrl::SwapRows(int a, int b)
{
    std::swap(m_items[size_t(a)], m_items[size_t(b)]);
    Refresh();
}

int CTodoListCtrl::Mark() const
{
    return editor::SelectionMark(this);
}

void CTodoListCtrl::SetMark(int row)
{
    editor::SetSelectionMark(this, row);
    emit MarkChanged();
}

// SortKeepingMark returns the marked item's new index. Refresh must come first because it restores
// the old index, and SetMark then moves the mark to where the item went.
void CTodoListCtrl::Sort(int mode)
{
    m_sortMode = mode;
    const int newMark = SortKeepingMark(
        m_items, Mark(), [mode](const auto& a, const auto& b) { return TodoBefore(a, b, mode); });
    Refresh();
    SetMark(newMark);
    UpdateHeaderPictures();
}

// Same rebuild as the page list, applied to the owned items. The mark is restored by row index.
void CTodoListCtrl::Refresh()
{
    const int mark = Mark();
    m_model->setRowCount(int(m_items.size()));
    for (int row = 0; row < int(m_items.size()); ++row) {
        const qul::TodoItem& item = m_items[size_t(row)];
        const bool knownPriority = item.priority >= 0 && item.priority <= 2;
        m_model->setData(m_model->index(row, PriorityColumn),
                         knownPriority ? m_rowPictures.value(item.priority) : QPixmap(),
                         Qt::DecorationRole);
        m_model->setData(m_model->index(row, DoneColumn),
                         m_rowPictures.value(item.done != 0 ? kDonePicture : kOpenPicture),
                         Qt::DecorationRole);
        m_model->setData(m_model->index(row, TextColumn), editor::OneLine(item.text));
        for (int c = 0; c < kColumns; ++c)
            m_model->itemFromIndex(m_model->index(row, c))->setEditable(false);
    }
    editor::SetSelectionMark(this, mark);
    viewport()->update();
}

void CTodoListCtrl::OnHeaderClicked(int column)
{
    // The next mode depends on m_sortMode, so the same column alternates and a new column starts
    // at its first mode.
    Sort(NextTodoSortMode(m_sortMode, column));
    header()->viewport()->repaint();
}

void CTodoListCtrl::OnCellClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The cell is changed in place on the owned item. Priority cycles 0, 1, 2, 0; -1 and 2 both
    // become 0.
    qul::TodoItem& item = At(index.row());
    if (index.column() == PriorityColumn)
        item.priority = (item.priority + 1) % 3;
    else if (index.column() == DoneColumn)
        item.done = item.done == 0 ? 1 : 0;
    else
        return;
    Refresh();
    emit MarkChanged();
}

void CTodoListCtrl::UpdateHeaderPictures()
{
    // Every column here is sortable, so all three headers get a picture.
    for (int c = 0; c < kColumns; ++c)
        m_model->setHeaderData(c, Qt::Horizontal,
                               QIcon(m_headerPictures.value(TodoHeaderPicture(m_sortMode, c))),
                               Qt::DecorationRole);
}
