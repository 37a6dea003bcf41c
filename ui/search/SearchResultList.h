// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/search/SearchEngine.h"

#include <QListWidget>
#include <string>

namespace search_layout {
constexpr int kColumnMargin = 15; // the column is the list's width less this
constexpr int kIconSize = 16;
constexpr int kRowHeight = 20;
constexpr int kIconIndent = 4;     // meeting rows: icon, then the title
constexpr int kSectionIndent = 20; // section rows sit under their meeting
constexpr int kTextGap = 4;

// The one column: the list's width less the margin kept for the vertical scroll bar, but
// never wider than the viewport, so that no horizontal scroll bar appears for nothing.
int ColumnWidth(int listWidth, int viewportWidth);
// Whether x (in row coordinates) lies on the advanced-search icon at the right end of a
// column of the given width.
bool OnAdvancedIcon(int x, int columnWidth);
} // namespace search_layout

// The "Search Results" list: one row per engine row, the header carrying the advanced-search
// icon at its right end; a double-click on a meeting's row opens the meeting.
class SearchResultList : public QListWidget {
    Q_OBJECT
public:
    enum Role {
        KindRole = Qt::UserRole + 1,
        KeyRole,
        WhenRole,    // meeting rows: the date and time shown at the right
        SnippetRole, // section rows: text before the match, the match, text after it
        ScopeRole,   // the header: what was searched, shown after its text
    };

    explicit SearchResultList(QWidget* parent = nullptr);

    void ClearResults();
    // `scope` says what was searched; the header row carries it after the engine's text.
    void SetResults(const qul::SearchResults& rows, const QString& scope = {});
    int ColumnWidth() const;
    qul::SearchRowKind RowKind(int row) const;
    // The meeting a row belongs to; empty for the header and "No Result Found".
    std::string RowKey(int row) const;
    // Opens the meeting of the row, as a double-click does.
    void OpenRow(int row);

signals:
    void openMeeting(const std::string& key);
    void advancedSearchRequested();

protected:
    bool viewportEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
