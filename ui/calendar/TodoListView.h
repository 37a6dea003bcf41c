// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/calendar/CalendarView.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableView;
class TodoFilterModel;
class TodoListModel;
namespace qul {
struct MeetingTodo;
struct TodoItem;
} // namespace qul

// The To-Dos view of the calendar page: every to-do of every meeting in a table, with the
// filters above it. A tick or a priority chosen here is written to the meeting's to-do file
// and offered to undo; a double-click or Enter opens the meeting's editor on its to-dos.
class TodoListView : public QWidget {
    Q_OBJECT
public:
    explicit TodoListView(CalendarContext context, QWidget* parent = nullptr);

    // Reads every to-do again, keeping the row the user was on.
    void Refill();
    // The meeting of the keyboard's row; empty when none.
    std::string SelectionKey() const;

    TodoListModel* Model() const { return m_model; }
    TodoFilterModel* Filtered() const { return m_filter; }
    QTableView* Table() const { return m_table; }
    QCheckBox* OpenOnly() const { return m_openOnly; }
    QCheckBox* HighOnly() const { return m_highOnly; }
    QLineEdit* FilterText() const { return m_text; }
    QComboBox* OwnerFilter() const { return m_owner; }
    QCheckBox* MineOnly() const { return m_mine; }

signals:
    // The keyboard's row went to another meeting, or away.
    void selectionChanged();

private:
    // Scrolls the to-dos of the latest meeting up to today to the middle, the later ones above.
    void ShowAroundToday();
    void Change(const qul::MeetingTodo& row, const qul::TodoItem& now);
    // The owners of the rows to choose from, keeping the one chosen.
    void FillOwners();
    void ApplyOwnerFilter();

    CalendarContext m_context;
    TodoListModel* m_model;
    TodoFilterModel* m_filter;
    QTableView* m_table;
    QCheckBox* m_openOnly;
    QCheckBox* m_highOnly;
    QLineEdit* m_text;
    QComboBox* m_owner;
    QCheckBox* m_mine;
};
