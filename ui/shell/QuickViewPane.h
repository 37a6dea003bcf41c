// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QConcatenateTablesProxyModel>
#include <QListView>
#include <QStandardItemModel>
#include <string>

class CommandTable;
class QuickViewModel;

// The quick view pane: the fixed rows "QuickAdd", "Help", "Exit" (and "Export Meeting" while a
// meeting is shown), then one shortcut per meeting of the quick view list. The fixed rows
// trigger the shared commands; a shortcut asks for its meeting.
class QuickViewPane : public QListView {
    Q_OBJECT
public:
    // The picture of a fixed row in the pane's strip.
    enum Role { PictureRole = Qt::UserRole + 100 };
    enum FixedRow { RowQuickAdd = 0, RowHelp = 1, RowExit = 2, RowExport = 3 };

    QuickViewPane(const CommandTable& commands, QuickViewModel& quickView,
                  QWidget* parent = nullptr);

    void ShowExportRow();
    void HideExportRow();
    bool ExportRowShown() const { return m_exportShown; }
    int FixedRowCount() const { return m_exportShown ? 4 : 3; }
    // The key of a shortcut row; empty for a fixed row.
    std::string KeyOfRow(int row) const;

    // What a click and a right-click on a row do (a row past the last does nothing).
    void ClickRow(int row);
    void RightClickRow(int row, const QPoint& globalPos);
    // Command 32778 on the row last right-clicked: asks, then unpins the meeting.
    void RemoveShortcut();

signals:
    void meetingChosen(const std::string& key);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int RowAt(const QPoint& pos) const;
    void Trigger(int command) const;

    const CommandTable& m_commands;
    QuickViewModel& m_quickView;
    QStandardItemModel m_fixed;
    QConcatenateTablesProxyModel m_rows;
    QAction* m_remove;
    bool m_exportShown = false;
    int m_rightClickRow = -1;
    int m_rowsBeforeRelist = 0;
    int m_currentBeforeRelist = -1;
};

// The text a row shows: every "&" doubled, then cut to 14 characters and "..." when longer
// than 15.
QString QuickViewRowText(const QString& title);
// The row under a y offset in the pane: rows are 90 pixels from the first visible one;
// -1 past the last row.
int QuickViewRowAt(int y, int firstVisibleRow, int rowCount);
// Where a row's text stands below its picture, and how: centred, wrapped onto a second line
// where a translation is longer than the pane is wide.
QRect QuickViewTextRect(const QRect& row);
constexpr int kQuickViewTextFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
// The picture of a row in the pane's strip: a fixed row's own, or the meeting pictures after
// the four of the fixed rows.
int QuickViewPicture(const QModelIndex& row);
