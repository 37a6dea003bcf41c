// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/calendar/TodoListModel.h"

#include "core/store/TextForms.h"
#include "core/store/TodoText.h"
#include "ui/common/EditorText.h"
#include "ui/common/Theme.h"

#include <QCoreApplication>

// Each to-do's text is parsed once here into task, owner and due date, so that data, Compare and
// Holds later read ready-made strings and numbers instead of parsing again. The reset brackets the
// whole refill, so attached views and proxies drop every index they held.
void TodoListModel::SetRows(std::vector<qul::MeetingTodo> rows, const qul::DateTime& today)
{
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(rows.size());
    for (qul::MeetingTodo& r : rows) {
        const qul::TodoText parts = qul::TodoText::Parse(r.item.text);
        const bool overdue = parts.Overdue(today, r.item.done != 0);
        QString title = QString::fromStdString(r.title);
        // With no due date, `dueSeconds` is INT64_MAX, so an ascending sort on Due puts undated
        // to-dos after every dated one.
        Entry e{std::move(r),
                QString::fromStdString(parts.task),
                std::move(title),
                QString::fromStdString(parts.owner),
                editor::DueText(parts.due),
                parts.due ? parts.due->SerialSeconds() : INT64_MAX,
                overdue};
        m_rows.push_back(std::move(e));
    }
    endResetModel();
}

// The list is sorted first so the result comes out in case-insensitive order. removeDuplicates is
// case-sensitive, so "Ann" and "ann" both stay.
QStringList TodoListModel::Owners() const
{
    QStringList owners;
    for (const Entry& e : m_rows)
        if (!e.owner.isEmpty())
            owners << e.owner;
    owners.sort(Qt::CaseInsensitive);
    owners.removeDuplicates();
    return owners;
}

int TodoListModel::rowCount(const QModelIndex& parent) const
{
    // The rows form a flat table, so any valid parent has no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int TodoListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString TodoListModel::PriorityWord(int priority)
{
    switch (priority) {
    case qul::PriorityLow:
        return tr("Low");
    case qul::PriorityNormal:
        return tr("Medium");
    case qul::PriorityHigh:
        return tr("High");
    default:
        return {};
    }
}

QVariant TodoListModel::data(const QModelIndex& index, int role) const
{
    // Checking the row against rowCount() guards against an index from before the last reset.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Entry& e = m_rows[size_t(index.row())];
    const qul::TodoItem& item = e.todo.item;
    // This role is answered before the column switch, so an overdue to-do shows in the warning
    // colour across its whole row.
    if (role == Qt::ForegroundRole)
        return e.overdue ? QVariant(CurrentTheme().warningText) : QVariant();
    switch (index.column()) {
    case DoneColumn:
        if (role == Qt::CheckStateRole)
            return item.done ? Qt::Checked : Qt::Unchecked;
        // A bare check box says nothing to a screen reader.
        if (role == Qt::AccessibleTextRole)
            return item.done ? tr("Done") : tr("Open");
        // Open is 0 and done is 1, so an ascending sort lists open to-dos first.
        if (role == SortRole)
            return item.done ? 1 : 0;
        break;
    case TextColumn:
        if (role == Qt::DisplayRole || role == SortRole || role == Qt::ToolTipRole)
            return e.text;
        break;
    case PriorityColumn:
        if (role == Qt::DisplayRole)
            return PriorityWord(item.priority);
        if (role == Qt::EditRole || role == SortRole)
            return item.priority;
        break;
    case MeetingColumn:
        if (role == Qt::DisplayRole || role == SortRole)
            return e.title;
        break;
    case DateColumn:
        if (role == Qt::DisplayRole)
            return QString::fromStdString(qul::DateTimeText(e.todo.dateTime));
        if (role == SortRole)
            return qlonglong(e.todo.dateTime.SerialSeconds());
        break;
    case OwnerColumn:
        if (role == Qt::DisplayRole || role == SortRole)
            return e.owner;
        break;
    case DueColumn:
        if (role == Qt::DisplayRole)
            return e.due;
        // Sorting by this value puts undated to-dos last, through the INT64_MAX set in SetRows.
        if (role == SortRole)
            return qlonglong(e.dueSeconds);
        break;
    default:
        break;
    }
    return {};
}

// `order` yields -1, 0 or 1, for example order(3, 5) gives -1. The Date column and any unlisted
// column fall to the default, which compares the meetings' date-times in seconds. Done compares as
// bool, so false (open) comes before true.
int TodoListModel::Compare(int column, int left, int right) const
{
    const Entry& a = m_rows[size_t(left)];
    const Entry& b = m_rows[size_t(right)];
    const auto order = [](auto x, auto y) { return x < y ? -1 : y < x ? 1 : 0; };
    switch (column) {
    case DoneColumn:
        return order(a.todo.item.done != 0, b.todo.item.done != 0);
    case TextColumn:
        return QString::localeAwareCompare(a.text, b.text);
    case PriorityColumn:
        return order(a.todo.item.priority, b.todo.item.priority);
    case MeetingColumn:
        return QString::localeAwareCompare(a.title, b.title);
    case OwnerColumn:
        return QString::localeAwareCompare(a.owner, b.owner);
    case DueColumn:
        return order(a.dueSeconds, b.dueSeconds);
    default:
        return order(a.todo.dateTime.SerialSeconds(), b.todo.dateTime.SerialSeconds());
    }
}

bool TodoListModel::Holds(int row, const QString& text) const
{
    const Entry& e = m_rows[size_t(row)];
    return e.text.contains(text, Qt::CaseInsensitive) ||
           e.title.contains(text, Qt::CaseInsensitive);
}

QVariant TodoListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    static const char* const kHeaders[] = {
        QT_TR_NOOP("Done"), QT_TR_NOOP("To-Do"), QT_TR_NOOP("Priority"), QT_TR_NOOP("Meeting"),
        QT_TR_NOOP("Date"), QT_TR_NOOP("Owner"), QT_TR_NOOP("Due")};
    // Vertical headers, other roles and out-of-range sections go to the base class. kHeaders is
    // indexed by section, so its order must match the Column enum.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return tr(kHeaders[section]);
}

Qt::ItemFlags TodoListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Only these two columns accept input: Done as a check box and Priority through an editor.
    if (index.column() == DoneColumn)
        f |= Qt::ItemIsUserCheckable;
    else if (index.column() == PriorityColumn)
        f |= Qt::ItemIsEditable;
    return f;
}

// The row itself is never changed here. A copy of its item takes the new value and is offered
// through changeWanted. Returning false for any other column or role tells the view nothing was
// taken.
bool TodoListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.row() >= rowCount())
        return false;
    const qul::MeetingTodo& row = m_rows[size_t(index.row())].todo;
    qul::TodoItem now = row.item;
    if (index.column() == DoneColumn && role == Qt::CheckStateRole)
        now.done = value.value<Qt::CheckState>() == Qt::Checked ? 1 : 0;
    else if (index.column() == PriorityColumn && role == Qt::EditRole)
        now.priority = value.toInt();
    else
        return false;
    // An unchanged value emits nothing, so re-choosing the same priority does not trigger a write
    // and refill.
    if (now == row.item)
        return false;
    // A copy: the handler refills the model, which drops the row.
    const qul::MeetingTodo asked = row;
    emit changeWanted(asked, now);
    return true;
}

void TodoFilterModel::SetOpenOnly(bool on)
{
    m_openOnly = on;
    // invalidateFilter makes the proxy run filterAcceptsRow on every source row again. The other
    // setters rely on it too.
    invalidateFilter();
}

void TodoFilterModel::SetHighOnly(bool on)
{
    m_highOnly = on;
    invalidateFilter();
}

void TodoFilterModel::SetOwner(const QString& owner)
{
    m_owner = owner;
    invalidateFilter();
}

void TodoFilterModel::SetText(const QString& text)
{
    // Trimming makes "  ann " match as "ann". Text of spaces only becomes empty, which filters
    // nothing.
    m_text = text.trimmed();
    invalidateFilter();
}

bool TodoFilterModel::filterAcceptsRow(int row, const QModelIndex&) const
{
    const auto* model = static_cast<const TodoListModel*>(sourceModel());
    const qul::MeetingTodo& r = model->Row(row);
    if (m_openOnly && r.item.done != 0)
        return false;
    if (m_highOnly && r.item.priority != qul::PriorityHigh)
        return false;
    // The owner must match exactly, case included, so "ann" does not match "Ann".
    if (!m_owner.isEmpty() && model->Owner(row) != m_owner)
        return false;
    return m_text.isEmpty() || model->Holds(row, m_text);
}

bool TodoFilterModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Ties keep their order either way: the sort is stable.
    return static_cast<const TodoListModel*>(sourceModel())
               ->Compare(left.column(), left.row(), right.row()) < 0;
}
