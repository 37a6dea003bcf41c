// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDockWidget>

class CSearchResultList;

// The "Search Results" docking bar holding the results list.
class CSearchResultBar : public QDockWidget {
    Q_OBJECT
public:
    explicit CSearchResultBar(QWidget* parent = nullptr);
    CSearchResultList* List() const { return m_list; }

private:
    CSearchResultList* m_list;
};
