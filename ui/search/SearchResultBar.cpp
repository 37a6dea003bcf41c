// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/search/SearchResultBar.h"

#include "ui/search/SearchResultList.h"

// Docks a results list, named after the bar's title for screen readers, as the bar's only widget.
SearchResultBar::SearchResultBar(QWidget* parent)
    : QDockWidget(tr("Search Results"), parent), m_list(new SearchResultList(this))
{
    setObjectName(QStringLiteral("searchResultsBar"));
    m_list->setObjectName(QStringLiteral("searchResults"));
    m_list->setAccessibleName(windowTitle());
    setWidget(m_list);
}
