// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDockWidget>

class SearchResultList;

// The "Search Results" docking bar holding the results list.
class SearchResultBar : public QDockWidget {
    Q_OBJECT
public:
    explicit SearchResultBar(QWidget* parent = nullptr);
    SearchResultList* List() const { return m_list; }

private:
    SearchResultList* m_list;
};
