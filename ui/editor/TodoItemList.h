// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/Meeting.h"

#include <QPixmap>
#include <QTreeView>

class QStandardItemModel;

// The orders of the to-do list. The header of each column chooses between two of them: the
// first click the first, further clicks alternate.
enum class TodoSort {
    PriorityHighFirst, // column 0
    PriorityLowFirst,
    OpenFirst, // column 1
    DoneFirst,
    TextAscending, // column 2
    TextDescending,
};
inline constexpr TodoSort kInitialTodoSort = TodoSort::TextAscending;

// The order after a click on the column's header.
TodoSort NextTodoSort(TodoSort sort, int column);
// Header picture of a column: 3c and 3c+1 while the column's first or second order sorts the
// list, 3c+2 otherwise.
int TodoHeaderPicture(TodoSort sort, int column);
// True when a goes before b.
bool TodoBefore(const qul::TodoItem& a, const qul::TodoItem& b, TodoSort sort);

// The to-do list: priority and done pictures, and the text. It shows the page's items; what a
// click on a cell or on the header changes is the page's to decide.
class TodoItemList : public QTreeView {
    Q_OBJECT
public:
    enum Column {
        PriorityColumn = 0,
        DoneColumn = 1,
        TextColumn = 2,
        OwnerColumn = 3,
        DueColumn = 4
    };

    explicit TodoItemList(QWidget* parent);

    // The selection mark stays on its row.
    void ShowItems(const qul::TodoList& items);
    // The header pictures of the sort.
    void ShowSort(TodoSort sort);
    // What the priority picture stands for, read aloud in its place.
    static QString PriorityName(int priority);

signals:
    void HeaderClicked(int column);
    void CellClicked(int row, int column);

private:
    QStandardItemModel* m_model = nullptr;
    QList<QPixmap> m_rowPictures;
    QList<QPixmap> m_headerPictures;
};
