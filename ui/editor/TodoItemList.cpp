// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/editor/TodoItemList.h"

#include "core/store/TodoText.h"
#include "ui/common/EditorText.h"
#include "ui/common/ImageStrip.h"
#include "ui/editor/ItemRowDelegate.h"

#include <QHeaderView>
#include <QStandardItemModel>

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
constexpr int kSortedColumns = 3; // owner and due date are shown, not sorted by
constexpr int kColumns = 5;
// Each sortable column owns three header pictures in the strip: first order, second order, and not
// sorting.
constexpr int kPicturesPerColumn = 3;
constexpr int kOwnerColumnWidth = 110;

struct ColumnSorts {
    TodoSort first, second;
};
constexpr ColumnSorts kColumnSorts[kSortedColumns] = {
    {TodoSort::PriorityHighFirst, TodoSort::PriorityLowFirst},
    {TodoSort::OpenFirst, TodoSort::DoneFirst},
    {TodoSort::TextAscending, TodoSort::TextDescending},
};

// Row drawing for the delegate: the mark shows on the highlighted row across the full row width,
// with no separating lines, and text indented by 3 pixels.
editor::RowLook TodoLook()
{
    editor::RowLook look;
    look.mark = editor::RowLook::MarkOnHighlight;
    look.line = editor::RowLook::NoLine;
    look.fullRow = true;
    look.textLeft = 3;
    look.rowHeight = kRowHeight;
    return look;
}
} // namespace

// Returns the column's first order unless the current sort is already that first order. So from
// TextAscending, column 0 gives PriorityHighFirst, a second click gives PriorityLowFirst, and a
// third goes back to PriorityHighFirst. The column must be 0 to 2.
TodoSort NextTodoSort(TodoSort sort, int column)
{
    const ColumnSorts& sorts = kColumnSorts[size_t(column)];
    return sort == sorts.first ? sorts.second : sorts.first;
}

// Picture index 3c, 3c+1 or 3c+2. For example, with PriorityLowFirst, column 0 gets 1 and column 2
// gets 8.
int TodoHeaderPicture(TodoSort sort, int column)
{
    const ColumnSorts& sorts = kColumnSorts[size_t(column)];
    const int base = column * kPicturesPerColumn;
    return sort == sorts.first ? base : sort == sorts.second ? base + 1 : base + 2;
}

// Every case is a strict comparison, so equal keys give false in both directions, as sorting
// needs. Done counts any nonzero value as done. Text order compares the whole stored text with
// locale rules.
bool TodoBefore(const qul::TodoItem& a, const qul::TodoItem& b, TodoSort sort)
{
    const auto textOrder = [&] {
        return QString::localeAwareCompare(editor::ToQString(a.text), editor::ToQString(b.text));
    };
    switch (sort) {
    case TodoSort::PriorityHighFirst:
        return a.priority > b.priority;
    case TodoSort::PriorityLowFirst:
        return a.priority < b.priority;
    case TodoSort::OpenFirst:
        return (a.done != 0) < (b.done != 0);
    case TodoSort::DoneFirst:
        return (a.done != 0) > (b.done != 0);
    case TodoSort::TextAscending:
        return textOrder() < 0;
    case TodoSort::TextDescending:
        return textOrder() > 0;
    }
    // Reached only by a value outside the enum; such a sort leaves items unordered.
    return false;
}

TodoItemList::TodoItemList(QWidget* parent)
    : QTreeView(parent), m_rowPictures(LoadImageStrip(kRowBitmap, kPictureWidth)),
      m_headerPictures(LoadImageStrip(kHeaderBitmap, kPictureWidth))
{
    setObjectName(QStringLiteral("todoList"));
    m_model = new QStandardItemModel(0, kColumns, this);
    m_model->setHorizontalHeaderLabels(
        {QStringLiteral(" "), QStringLiteral(" "), tr("Todo"), tr("Owner"), tr("Due")});
    setModel(m_model);
    setItemDelegate(new editor::ItemRowDelegate(TodoLook(), this));
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // Editing is blocked here and again per cell in ShowItems. Clicks only report through
    // CellClicked.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(kPictureWidth, kPictureWidth));

    QHeaderView* head = header();
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(kHeaderFontPixels);
    font.setBold(true);
    head->setFont(font);
    head->setSectionsClickable(true);
    head->setStretchLastSection(true);
    // The picture columns keep a fixed 30-pixel width; the last column, Due, stretches to fill.
    head->setSectionResizeMode(PriorityColumn, QHeaderView::Fixed);
    head->setSectionResizeMode(DoneColumn, QHeaderView::Fixed);
    head->resizeSection(PriorityColumn, kPictureColumnWidth);
    head->resizeSection(DoneColumn, kPictureColumnWidth);
    head->resizeSection(TextColumn, kTextColumnWidth);
    head->resizeSection(OwnerColumn, kOwnerColumnWidth);
    connect(head, &QHeaderView::sectionClicked, this, [this](int column) {
        // Clicks on Owner and Due are ignored, which also keeps NextTodoSort from indexing past
        // its table.
        if (column >= kSortedColumns)
            return;
        emit HeaderClicked(column);
        // With a direct connection the page has already set the new header pictures by this point.
        // The immediate repaint shows them before control returns.
        header()->viewport()->repaint();
    });
    connect(this, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            emit CellClicked(index.row(), index.column());
    });
    // The picture columns show no words; a screen reader needs them.
    m_model->setHeaderData(PriorityColumn, Qt::Horizontal, tr("Priority"), Qt::AccessibleTextRole);
    m_model->setHeaderData(DoneColumn, Qt::Horizontal, tr("Done"), Qt::AccessibleTextRole);
    // Sets the header pictures to match the initial order before the page sorts anything.
    ShowSort(kInitialTodoSort);
}

// Gives the same 0 to 2 range that shows a picture its name. Every other value reads as "No
// priority", matching the empty picture.
QString TodoItemList::PriorityName(int priority)
{
    switch (priority) {
    case qul::PriorityLow:
        return tr("Low priority");
    case qul::PriorityNormal:
        return tr("Normal priority");
    case qul::PriorityHigh:
        return tr("High priority");
    default:
        return tr("No priority");
    }
}

// Rewrites every cell from the items. The selection mark is saved by row index before the row
// count changes and is put back afterwards, so it stays on the same row number, not on the same
// item.
void TodoItemList::ShowItems(const qul::TodoList& items)
{
    const int mark = editor::SelectionMark(this);
    m_model->setRowCount(int(items.size()));
    for (int row = 0; row < int(items.size()); ++row) {
        const qul::TodoItem& item = items[size_t(row)];
        const bool knownPriority = item.priority >= 0 && item.priority <= 2;
        // Strip pictures 0 to 2 are the priorities and 3 and 4 are done and open. An unknown
        // priority gets an empty picture.
        m_model->setData(m_model->index(row, PriorityColumn),
                         knownPriority ? m_rowPictures.value(item.priority) : QPixmap(),
                         Qt::DecorationRole);
        m_model->setData(m_model->index(row, PriorityColumn), PriorityName(item.priority),
                         Qt::AccessibleTextRole);
        m_model->setData(m_model->index(row, DoneColumn),
                         m_rowPictures.value(item.done != 0 ? kDonePicture : kOpenPicture),
                         Qt::DecorationRole);
        m_model->setData(m_model->index(row, DoneColumn), item.done != 0 ? tr("Done") : tr("Open"),
                         Qt::AccessibleTextRole);
        // The stored text is split so the task, owner and due date each fill their own column.
        const qul::TodoText text = qul::TodoText::Parse(item.text);
        m_model->setData(m_model->index(row, TextColumn), editor::OneLine(text.task));
        m_model->setData(m_model->index(row, OwnerColumn), editor::OneLine(text.owner));
        m_model->setData(m_model->index(row, DueColumn), editor::DueText(text.due));
        for (int c = 0; c < kColumns; ++c)
            m_model->itemFromIndex(m_model->index(row, c))->setEditable(false);
    }
    editor::SetSelectionMark(this, mark);
    viewport()->update();
}

// Only the three sortable headers get pictures; Owner and Due keep none.
void TodoItemList::ShowSort(TodoSort sort)
{
    for (int c = 0; c < kSortedColumns; ++c)
        m_model->setHeaderData(c, Qt::Horizontal,
                               QIcon(m_headerPictures.value(TodoHeaderPicture(sort, c))),
                               Qt::DecorationRole);
}
