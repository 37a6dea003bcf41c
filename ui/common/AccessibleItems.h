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
    // What Enter does on it, offered as its default action; none when empty.
    std::function<void()> press;
};
// What the view paints in the cell of its model.
using ItemSource = std::function<Item(const QModelIndex&)>;
// The name of a header section, which may say more than the header paints (a whole date where
// the strip shows "Tue 5"); empty for none. Without one the header's own text is taken.
using HeaderSource = std::function<QString(Qt::Orientation, int section)>;

// `role` is QAccessible::ListItem for rows or QAccessible::Cell for cells. The children are
// numbered as the view numbers them in its focus and selection events, so that every move
// of the current cell announces the cell now current. A table of cells answers as a table too:
// by row and column, with its headers.
void ExposeItems(QAbstractItemView* view, QAccessible::Role role, ItemSource items,
                 HeaderSource headers = {});

} // namespace accessible
