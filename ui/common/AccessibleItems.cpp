// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/AccessibleItems.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QKeySequence>
#include <QPointer>
#include <QTableView>

namespace accessible {

namespace {

// Kept as a hidden child of the view: what the factory finds the view's items by.
class SourceHolder : public QObject {
public:
    // Parented to the view, so it is deleted with it; the interface keeps it through a QPointer
    // and sees it vanish.
    SourceHolder(QAbstractItemView* view, QAccessible::Role role, ItemSource items,
                 HeaderSource headers)
        : QObject(view), role(role), items(std::move(items)), headers(std::move(headers))
    {
    }
    // Cell makes the view answer as a table (if it is a QTableView); any other role makes it a
    // plain list whose children take this role.
    QAccessible::Role role;
    ItemSource items;
    HeaderSource headers;
};

// If ExposeItems ran twice on one view, the holder added first is found, since children() keeps
// the order children were added.
SourceHolder* HolderOf(QObject* object)
{
    // No meta-object of its own: findChild would take any child for it.
    for (QObject* child : object->children())
        if (auto* holder = dynamic_cast<SourceHolder*>(child))
            return holder;
    return nullptr;
}

// Where a child stands: a cell of the model, or a header section (row or column -1).
struct Place {
    // Row -1 with column -1 is the table's corner; row -1 alone is a column header section, column
    // -1 alone a row header section.
    int row = -1;
    int column = -1;
};

// The numbering the item views use in their events: a table counts its header row and
// header column as cells before the model's, row by row; a list counts its rows.
class Numbering {
public:
    // m_table stays null for any view that is not a QTableView, which switches every method to the
    // plain row numbering.
    explicit Numbering(const QAbstractItemView* view)
        : m_table(qobject_cast<const QTableView*>(view)), m_model(view->model())
    {
    }
    int Count() const
    {
        if (!m_model)
            return 0;
        // A table has one extra row for the horizontal header: 2 model rows and 3 columns give (2
        // + 1) * 4 = 12 children.
        return m_table ? (m_model->rowCount() + 1) * Stride() : m_model->rowCount();
    }
    Place PlaceOf(int child) const
    {
        if (!m_table)
            return {child, 0};
        // With 3 columns the stride is 4: child 0 is the corner, 1 to 3 the column headers, 4 the
        // header of row 0, and child 6 gives 6 / 4 - 1 = 0, 6 % 4 - 1 = 1, the cell at row 0,
        // column 1.
        return {child / Stride() - 1, child % Stride() - 1};
    }
    int ChildOf(const QModelIndex& index) const
    {
        if (!index.isValid())
            return -1;
        // The inverse of PlaceOf: row 0, column 1 with stride 4 gives 1 * 4 + 1 + 1 = 6. An
        // invalid index gives -1, which child() turns into no interface.
        return m_table ? (index.row() + 1) * Stride() + index.column() + 1 : index.row();
    }
    // Only a table has header sections among its children.
    int ChildOfHeader(Qt::Orientation orientation, int section) const
    {
        if (!m_table)
            return -1;
        // With stride 4, column section 2 is child 3 in the top row; row section 1 is child 2 * 4
        // = 8, the first of its row.
        return orientation == Qt::Horizontal ? section + 1 : (section + 1) * Stride();
    }

private:
    // One column more than the model for the vertical header column; read from the model at each
    // call, so it follows a change of columns.
    int Stride() const { return m_model->columnCount() + 1; }

    const QTableView* m_table;
    const QAbstractItemModel* m_model;
};

class ListInterface;

// One child of the view; it reads what it shows from the view at every query, so it follows
// a refill, and turns invalid when the view has fewer children than its number.
class ItemInterface : public QAccessibleInterface,
                      public QAccessibleTableCellInterface,
                      public QAccessibleActionInterface {
public:
    // m_child is the number in the view's Numbering; what it points at is worked out again at
    // every query.
    ItemInterface(ListInterface* list, int child) : m_list(list), m_child(child) {}

    void* interface_cast(QAccessible::InterfaceType type) override;

    bool isValid() const override;
    // Not backed by a QObject of its own; everything is read through the list and its view.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    // Row and column come from the child's number, so after a refill the same interface may stand
    // for another cell.
    int columnIndex() const override { return Where().column; }
    int rowIndex() const override { return Where().row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QList<QAccessibleInterface*> HeaderCells(Qt::Orientation orientation, int section) const;
    Place Where() const;
    QModelIndex Index() const;
    const QHeaderView* Header() const;

    // Not owned: the list deletes every child it registered in its destructor, so a child does not
    // outlive it.
    ListInterface* m_list;
    int m_child;
};

// The view itself: its children are the cells it paints, numbered as its events number them.
// A table of cells is a table to assistive tools too; the selection is the view's own mark,
// which they cannot change.
class ListInterface : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // The view's own role is chosen once here from the holder's item role: Table for cells, List
    // for rows.
    ListInterface(QAbstractItemView* view, SourceHolder* holder)
        : QAccessibleWidget(view, holder->role == QAccessible::Cell ? QAccessible::Table
                                                                    : QAccessible::List),
          m_holder(holder)
    {
    }
    ~ListInterface() override
    {
        // Every child made by child() was registered and recorded in m_children, so this removes
        // all of them.
        for (QAccessible::Id id : std::as_const(m_children))
            QAccessible::deleteAccessibleInterface(id);
    }

    QAbstractItemView* View() const { return static_cast<QAbstractItemView*>(widget()); }
    Numbering Numbers() const { return Numbering(View()); }
    Item ItemAt(const QModelIndex& index) const
    {
        // An empty Item (no name, not selected, no press) once the holder has gone with its view,
        // or for a header, corner or invalid index.
        return m_holder && index.isValid() ? m_holder->items(index) : Item();
    }
    QAccessible::Role ItemRole() const { return m_holder ? m_holder->role : QAccessible::Cell; }
    const QTableView* Table() const
    {
        // A QTableView exposed with the ListItem role is not offered as a table.
        return ItemRole() == QAccessible::Cell ? qobject_cast<const QTableView*>(View()) : nullptr;
    }
    QString HeaderName(Qt::Orientation orientation, int section) const
    {
        // A given header source is final even when it answers empty; only without one does the
        // model's header text serve.
        if (m_holder && m_holder->headers)
            return m_holder->headers(orientation, section);
        const QAbstractItemModel* model = View()->model();
        return model ? model->headerData(section, orientation).toString().trimmed() : QString();
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Only a view that Table() accepts answers the table interface; a list falls through to
        // the widget's interfaces.
        if (type == QAccessible::TableInterface && Table())
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return Numbers().Count(); }
    QAccessibleInterface* child(int index) const override
    {
        // Children are made lazily and cached by number, so asking twice for the same number gives
        // the same interface; const_cast because child() is const yet fills the cache.
        if (index < 0 || index >= childCount())
            return nullptr;
        auto it = m_children.constFind(index);
        if (it != m_children.constEnd())
            return QAccessible::accessibleInterface(*it);
        auto* created = new ItemInterface(const_cast<ListInterface*>(this), index);
        // Registering gives QAccessible ownership and an id; the cache keeps the id, not the
        // pointer.
        m_children.insert(index, QAccessible::registerAccessibleInterface(created));
        return created;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Only children already made can be asked about, so scanning the cache covers every case.
        for (auto it = m_children.constBegin(); it != m_children.constEnd(); ++it)
            if (QAccessible::accessibleInterface(*it) == child)
                return it.key();
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QAbstractItemView* view = View();
        // indexAt works on the viewport, so a point on a header or outside any cell gives an
        // invalid index, hence -1 and no child.
        const QModelIndex index = view->indexAt(view->viewport()->mapFromGlobal(QPoint(x, y)));
        return child(Numbers().ChildOf(index));
    }
    QAccessibleInterface* focusChild() const override
    {
        // Without a current index ChildOf gives -1 and no child is reported as focused.
        return child(Numbers().ChildOf(View()->currentIndex()));
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        const QAbstractItemModel* model = View()->model();
        // An out-of-range row or column gives an invalid index and so no cell.
        return model ? child(Numbers().ChildOf(model->index(row, column))) : nullptr;
    }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> cells;
        // Calls the item source once per cell, so each query costs rows times columns calls.
        for (int row = 0; row < rowCount(); ++row)
            for (int column = 0; column < columnCount(); ++column)
                if (ItemAt(View()->model()->index(row, column)).selected)
                    cells << cellAt(row, column);
        return cells;
    }
    QString columnDescription(int column) const override
    {
        return HeaderName(Qt::Horizontal, column);
    }
    QString rowDescription(int row) const override { return HeaderName(Qt::Vertical, row); }
    // Selection is only reported per cell through Item.selected; rows and columns are never
    // selected as wholes and cannot be changed.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override
    {
        return View()->model() ? View()->model()->columnCount() : 0;
    }
    int rowCount() const override { return View()->model() ? View()->model()->rowCount() : 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The children read the model afresh at every query: nothing to bring up to date.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    QPointer<SourceHolder> m_holder;
    // Mutable because child() is const yet fills it; maps a child number to its registered id.
    mutable QHash<int, QAccessible::Id> m_children;
};

bool ItemInterface::isValid() const
{
    // A number at or beyond the count of children, as after a refill with fewer rows, makes the
    // child invalid.
    return m_list->isValid() && m_child < m_list->childCount();
}

QWindow* ItemInterface::window() const
{
    return m_list->window();
}

QAccessibleInterface* ItemInterface::parent() const
{
    return m_list;
}

Place ItemInterface::Where() const
{
    return m_list->Numbers().PlaceOf(m_child);
}

QModelIndex ItemInterface::Index() const
{
    const Place at = Where();
    const QAbstractItemModel* model = m_list->View()->model();
    // A header section or the corner has a negative row or column and gets no model index.
    return model && at.row >= 0 && at.column >= 0 ? model->index(at.row, at.column) : QModelIndex();
}

// The header the child is a section of; none for a cell or the corner.
const QHeaderView* ItemInterface::Header() const
{
    const auto* table = qobject_cast<const QTableView*>(m_list->View());
    const Place at = Where();
    // Exactly one negative coordinate marks a header: row -1 with column 2 is a horizontal
    // section; both negative (the corner) or both non-negative (a cell) give none.
    if (!table || (at.row < 0) == (at.column < 0))
        return nullptr;
    return at.row < 0 ? table->horizontalHeader() : table->verticalHeader();
}

QString ItemInterface::text(QAccessible::Text t) const
{
    // A header section has only a name; a cell's name and description come from the item source.
    if (!isValid())
        return {};
    if (const QHeaderView* header = Header()) {
        const Place at = Where();
        const int section = header->orientation() == Qt::Horizontal ? at.column : at.row;
        return t == QAccessible::Name ? m_list->HeaderName(header->orientation(), section)
                                      : QString();
    }
    const Item item = m_list->ItemAt(Index());
    if (t == QAccessible::Name)
        return item.name;
    if (t == QAccessible::Description)
        return item.description;
    return {};
}

QRect ItemInterface::rect() const
{
    if (!isValid())
        return {};
    const QAbstractItemView* view = m_list->View();
    if (const QHeaderView* header = Header()) {
        const Place at = Where();
        const bool across = header->orientation() == Qt::Horizontal;
        const int section = across ? at.column : at.row;
        // sectionViewportPosition follows the header's scrolling, so the rectangle tracks what is
        // on screen before it is mapped to global coordinates.
        const int start = header->sectionViewportPosition(section);
        const int size = header->sectionSize(section);
        const QRect local = across ? QRect(start, 0, size, header->height())
                                   : QRect(0, start, header->width(), size);
        return QRect(header->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    const QModelIndex index = Index();
    // Reached by the corner, or when the view has no model: no rectangle.
    if (!index.isValid())
        return {};
    const QRect local = view->visualRect(index);
    return QRect(view->viewport()->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::Role ItemInterface::role() const
{
    if (const QHeaderView* header = Header())
        return header->orientation() == Qt::Horizontal ? QAccessible::ColumnHeader
                                                       : QAccessible::RowHeader;
    // Cells and the corner take the item role of the holder.
    return m_list->ItemRole();
}

QAccessible::State ItemInterface::state() const
{
    QAccessible::State s;
    // An invalid child reports an empty state.
    if (!isValid())
        return s;
    const QAbstractItemView* view = m_list->View();
    if (const QHeaderView* header = Header()) {
        s.invisible = !header->isVisible();
        return s;
    }
    const QModelIndex index = Index();
    // The corner has no header and no index: it is reported invisible.
    if (!index.isValid()) {
        s.invisible = true;
        return s;
    }
    s.selectable = true;
    s.focusable = true;
    s.selected = m_list->ItemAt(index).selected;
    // Focused only while the view itself has focus and this cell is its current one.
    s.focused = view->hasFocus() && view->currentIndex() == index;
    s.invisible = !view->isVisible();
    // Offscreen when the cell's rectangle lies outside the visible viewport, as after scrolling.
    s.offscreen = !view->viewport()->rect().intersects(view->visualRect(index));
    return s;
}

void* ItemInterface::interface_cast(QAccessible::InterfaceType type)
{
    // Headers and the corner get neither interface: the cell interface needs a real cell of a
    // table, the action interface a press from the item source.
    if (type == QAccessible::TableCellInterface && m_list->Table() && Index().isValid())
        return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ActionInterface && m_list->ItemAt(Index()).press)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

bool ItemInterface::isSelected() const
{
    return m_list->ItemAt(Index()).selected;
}

QList<QAccessibleInterface*> ItemInterface::HeaderCells(Qt::Orientation orientation,
                                                        int section) const
{
    // A section with an empty name gets no header cell.
    if (!isValid() || m_list->HeaderName(orientation, section).isEmpty())
        return {};
    return {m_list->child(m_list->Numbers().ChildOfHeader(orientation, section))};
}

QList<QAccessibleInterface*> ItemInterface::columnHeaderCells() const
{
    return HeaderCells(Qt::Horizontal, Where().column);
}

QList<QAccessibleInterface*> ItemInterface::rowHeaderCells() const
{
    return HeaderCells(Qt::Vertical, Where().row);
}

QAccessibleInterface* ItemInterface::table() const
{
    return m_list;
}

QStringList ItemInterface::actionNames() const
{
    // Only the press action is offered, and only while the item has a press to run.
    if (!isValid() || !m_list->ItemAt(Index()).press)
        return {};
    return {pressAction()};
}

void ItemInterface::doAction(const QString& actionName)
{
    if (actionName != pressAction() || !isValid())
        return;
    // Taken before it runs: opening a meeting may refill the view and its items.
    const std::function<void()> press = m_list->ItemAt(Index()).press;
    if (press)
        press();
}

QStringList ItemInterface::keyBindingsForAction(const QString& actionName) const
{
    // Return is shown in the platform's own spelling; the key itself is handled by the view.
    if (actionName != pressAction())
        return {};
    return {QKeySequence(Qt::Key_Return).toString(QKeySequence::NativeText)};
}

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    auto* view = qobject_cast<QAbstractItemView*>(object);
    // For any object without a holder this returns null, leaving it to Qt's other factories.
    SourceHolder* holder = view ? HolderOf(view) : nullptr;
    return holder ? new ListInterface(view, holder) : nullptr;
}
} // namespace

void ExposeItems(QAbstractItemView* view, QAccessible::Role role, ItemSource items,
                 HeaderSource headers)
{
    // The factory is installed once per process, on the first call, however many views are
    // exposed.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    Q_UNUSED(installed);
    // The holder is parented to the view, so the items and headers callbacks live as long as the
    // view.
    new SourceHolder(view, role, std::move(items), std::move(headers));
    // An item view asks for its interface while it is built (its change events do): the one
    // made then knows nothing of the items and goes, so that the next query makes ours.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(view);
    // Removing the earlier interface drops it from QAccessible's cache, so the next query reaches
    // the factory and gets a ListInterface.
    if (made && !dynamic_cast<ListInterface*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace accessible
