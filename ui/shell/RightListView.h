// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>
#include <string>

class CMainFrame;

// The quick view pane: the fixed rows "QuickAdd", "Help", "Exit" (and "Export Meeting" while a
// meeting is shown), then one shortcut per meeting of the frame's quick view list.
class CRightListView : public QListWidget {
    Q_OBJECT
public:
    enum Role { PictureRole = Qt::UserRole + 1, KeyRole };
    enum FixedRow { RowQuickAdd = 0, RowHelp = 1, RowExit = 2, RowExport = 3 };

    explicit CRightListView(CMainFrame& frame, QWidget* parent = nullptr);

    // Loads the quick view list from the settings into the frame and fills the rows.
    void InitialUpdate();
    // Rebuilds the shortcut rows from the frame's quick view list.
    void RefillShortcuts();
    // Appends the row of a key just put into the frame's quick view list.
    void AddShortcut(const std::string& key);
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

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int RowAt(const QPoint& pos) const;
    void AppendShortcut(const std::string& key, const QString& title, int icon);

    CMainFrame& m_frame;
    bool m_exportShown = false;
    int m_rightClickRow = -1;
};

// The text a row shows: every "&" doubled, then cut to 14 characters and "..." when longer
// than 15.
QString QuickViewRowText(const QString& title);
// The row under a y offset in the pane: rows are 90 pixels from the first visible one;
// -1 past the last row.
int QuickViewRowAt(int y, int firstVisibleRow, int rowCount);
