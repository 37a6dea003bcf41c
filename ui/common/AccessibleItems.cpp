// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/AccessibleItems.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWidget>

namespace accessible {

namespace {

// Kept as a hidden child of the list: what the factory finds the list's items by.
class SourceHolder : public QObject {
public:
    SourceHolder(QWidget* list, QAccessible::Role role, ItemSource items)
        : QObject(list), role(role), items(std::move(items))
    {
    }
    QAccessible::Role role;
    ItemSource items;
};

SourceHolder* HolderOf(QObject* object)
{
    // No meta-object of its own: findChild would take any child for it.
    for (QObject* child : object->children())
        if (auto* holder = dynamic_cast<SourceHolder*>(child))
            return holder;
    return nullptr;
}

class ListInterface;

// One painted row or cell; it reads its item from the list at every query, so it follows
// a refill, and turns invalid when the list has fewer items than its index.
class ItemInterface : public QAccessibleInterface {
public:
    ItemInterface(ListInterface* list, int index) : m_list(list), m_index(index) {}

    bool isValid() const override;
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

    int Index() const { return m_index; }

private:
    std::optional<Item> Current() const;

    ListInterface* m_list;
    int m_index;
};

// The list itself: its child widgets (viewport, header, scroll bars) as usual, then one
// child per painted item.
class ListInterface : public QAccessibleWidget {
public:
    ListInterface(QWidget* list, SourceHolder* holder)
        : QAccessibleWidget(list, holder->role == QAccessible::Cell ? QAccessible::Table
                                                                    : QAccessible::List),
          m_holder(holder)
    {
    }
    ~ListInterface() override
    {
        for (QAccessible::Id id : std::as_const(m_children))
            QAccessible::deleteAccessibleInterface(id);
    }

    QList<Item> Items() const { return m_holder ? m_holder->items() : QList<Item>(); }
    QAccessible::Role ItemRole() const { return m_holder ? m_holder->role : QAccessible::Cell; }

    int childCount() const override
    {
        return QAccessibleWidget::childCount() + int(Items().size());
    }
    QAccessibleInterface* child(int index) const override
    {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const int item = index - widgets;
        if (item >= Items().size())
            return nullptr;
        auto it = m_children.constFind(item);
        if (it != m_children.constEnd())
            return QAccessible::accessibleInterface(*it);
        auto* created = new ItemInterface(const_cast<ListInterface*>(this), item);
        m_children.insert(item, QAccessible::registerAccessibleInterface(created));
        return created;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (auto it = m_children.constBegin(); it != m_children.constEnd(); ++it)
            if (QAccessible::accessibleInterface(*it) == child)
                return QAccessibleWidget::childCount() + it.key();
        return QAccessibleWidget::indexOfChild(child);
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QList<Item> items = Items();
        const QPoint local = widget()->mapFromGlobal(QPoint(x, y));
        for (int i = 0; i < items.size(); ++i)
            if (items[i].rect.contains(local))
                return child(QAccessibleWidget::childCount() + i);
        return QAccessibleWidget::childAt(x, y);
    }

    using QAccessibleWidget::widget;

private:
    QPointer<SourceHolder> m_holder;
    mutable QHash<int, QAccessible::Id> m_children;
};

bool ItemInterface::isValid() const
{
    return m_list->isValid() && m_index < m_list->Items().size();
}

QWindow* ItemInterface::window() const
{
    return m_list->window();
}

QAccessibleInterface* ItemInterface::parent() const
{
    return m_list;
}

std::optional<Item> ItemInterface::Current() const
{
    const QList<Item> items = m_list->Items();
    if (m_index >= items.size())
        return std::nullopt;
    return items[m_index];
}

QString ItemInterface::text(QAccessible::Text t) const
{
    const std::optional<Item> item = Current();
    if (!item)
        return {};
    if (t == QAccessible::Name)
        return item->name;
    if (t == QAccessible::Description)
        return item->description;
    return {};
}

QRect ItemInterface::rect() const
{
    const std::optional<Item> item = Current();
    if (!item)
        return {};
    const QWidget* list = m_list->widget();
    return QRect(list->mapToGlobal(item->rect.topLeft()), item->rect.size());
}

QAccessible::Role ItemInterface::role() const
{
    return m_list->ItemRole();
}

QAccessible::State ItemInterface::state() const
{
    QAccessible::State s;
    s.selectable = true;
    const std::optional<Item> item = Current();
    if (!item)
        return s;
    s.selected = item->selected;
    const QWidget* list = m_list->widget();
    s.invisible = !list->isVisible();
    s.offscreen = !list->rect().intersects(item->rect);
    return s;
}

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    SourceHolder* holder = widget ? HolderOf(widget) : nullptr;
    return holder ? new ListInterface(widget, holder) : nullptr;
}
} // namespace

void ExposeItems(QWidget* list, QAccessible::Role role, ItemSource items)
{
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    Q_UNUSED(installed);
    new SourceHolder(list, role, std::move(items));
    // An item view asks for its interface while it is built (its change events do): the one
    // made then knows nothing of the items and goes, so that the next query makes ours.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(list);
    if (made && !dynamic_cast<ListInterface*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace accessible
