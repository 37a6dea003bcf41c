// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/TodoRows.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <vector>

// Every to-do of every meeting, one row each. Ticking the done box or choosing a priority
// changes nothing here: the model asks for the change, and the view writes it and refills.
class TodoListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column {
        DoneColumn,
        TextColumn,
        PriorityColumn,
        MeetingColumn,
        DateColumn,
        OwnerColumn,
        DueColumn,
        ColumnCount
    };
    // What the columns sort by: the done state, the task, the priority number, the title,
    // the date-time in seconds, the owner, the due day (none after every day).
    static constexpr int SortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    // `today` decides which open to-dos are overdue: they show in the theme's warning colour.
    void SetRows(std::vector<qul::MeetingTodo> rows, const qul::DateTime& today);
    const qul::MeetingTodo& Row(int row) const { return m_rows[size_t(row)].todo; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The order of two rows by a column's sort value: below, equal or above zero. Sorting
    // compares tens of thousands of rows, so it reads the rows, not their QVariants.
    int Compare(int column, int left, int right) const;
    // Whether the to-do's text or its meeting's title holds `text`, in any case.
    bool Holds(int row, const QString& text) const;
    const QString& Owner(int row) const { return m_rows[size_t(row)].owner; }
    bool Overdue(int row) const { return m_rows[size_t(row)].overdue; }
    // Every owner named, sorted, each once.
    QStringList Owners() const;

    // The word of a priority; other values show none.
    static QString PriorityWord(int priority);

signals:
    // The row's to-do is to become `now`.
    void changeWanted(const qul::MeetingTodo& row, const qul::TodoItem& now);

private:
    struct Entry {
        qul::MeetingTodo todo;
        QString text; // made once: sorting and filtering compare them many times
        QString title;
        QString owner;
        QString due;        // short date text
        int64_t dueSeconds; // INT64_MAX without a due date
        bool overdue;
    };
    std::vector<Entry> m_rows;
};

// The filters of the to-do list: open ones only, high priority only, and a text that the
// to-do's text or its meeting's title holds.
class TodoFilterModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void SetOpenOnly(bool on);
    void SetHighOnly(bool on);
    void SetText(const QString& text);
    // Only the to-dos of this owner, compared exactly; empty for every owner.
    void SetOwner(const QString& owner);

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    bool m_openOnly = true;
    bool m_highOnly = false;
    QString m_text;
    QString m_owner;
};
