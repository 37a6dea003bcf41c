// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/Meeting.h"

#include <QPixmap>
#include <QTreeView>

class QStandardItemModel;

// Sort modes of the to-do list: 0/1 priority high first / low first, 2/3 open first / done
// first, 4/5 text ascending / descending. Column c chooses 2c on its first click and then
// alternates between its two modes.
int NextTodoSortMode(int mode, int column);
// Header picture of a column: 3c and 3c+1 for the sort column's two modes, 3c+2 otherwise.
int TodoHeaderPicture(int mode, int column);
// True when a goes before b in the mode.
bool TodoBefore(const qul::TodoItem& a, const qul::TodoItem& b, int mode);

// The to-do list: priority and done pictures that a click changes, and the text. It owns the
// items and keeps them in the order shown.
class CTodoListCtrl : public QTreeView {
    Q_OBJECT
public:
    enum Column { PriorityColumn = 0, DoneColumn = 1, TextColumn = 2 };
    static constexpr int kInitialSortMode = 4;

    explicit CTodoListCtrl(QWidget* parent);

    void SetItems(qul::TodoList items);
    const qul::TodoList& Items() const { return m_items; }
    qul::TodoItem& At(int row) { return m_items[size_t(row)]; }
    void Append(qul::TodoItem item);
    void Erase(int row);
    void SwapRows(int a, int b);

    int Mark() const;
    void SetMark(int row);
    int SortMode() const { return m_sortMode; }
    // Orders the rows by the mode; the marked item stays marked.
    void Sort(int mode);
    void Refresh();

signals:
    // The marked row or its values changed.
    void MarkChanged();

private:
    void OnHeaderClicked(int column);
    void OnCellClicked(const QModelIndex& index);
    void UpdateHeaderPictures();

    QStandardItemModel* m_model = nullptr;
    qul::TodoList m_items;
    int m_sortMode = kInitialSortMode;
    QList<QPixmap> m_rowPictures;
    QList<QPixmap> m_headerPictures;
};
