// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QList>
#include <QRect>
#include <QString>

#include <functional>

class QWidget;

// Owner-drawn lists paint their rows and cells themselves, so the item views' own accessible
// children say nothing useful (an hour number, or nothing). A list handed to ExposeItems tells
// assistive tools about the rows or cells it paints instead, read afresh at every query.
namespace accessible {

struct Item {
    QString name;        // what a screen reader says: "Budget review, Tuesday 10:00"
    QString description; // more about it, such as the venue
    QRect rect;          // in the list widget's coordinates
    bool selected = false;
};
using ItemSource = std::function<QList<Item>()>;

// `role` is QAccessible::ListItem for rows or QAccessible::Cell for cells.
void ExposeItems(QWidget* list, QAccessible::Role role, ItemSource items);

} // namespace accessible
