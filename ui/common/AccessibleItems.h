// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QModelIndex>
#include <QString>

#include <functional>

class QAbstractItemView;

// Owner-drawn lists paint their rows and cells themselves, so the item views' own accessible
// children say nothing useful (an hour number, or nothing). A view handed to ExposeItems tells
// assistive tools what it paints in each cell instead, read afresh at every query.
namespace accessible {

struct Item {
    QString name;        // what a screen reader says: "Budget review, Tuesday 3/5/2024 10:00"
    QString description; // more about it, such as the venue
    bool selected = false;
};
// What the view paints in the cell of its model.
using ItemSource = std::function<Item(const QModelIndex&)>;

// `role` is QAccessible::ListItem for rows or QAccessible::Cell for cells. The children are
// numbered as the view numbers them in its focus and selection events, so that every move
// of the current cell announces the cell now current.
void ExposeItems(QAbstractItemView* view, QAccessible::Role role, ItemSource items);

} // namespace accessible
