// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>

class CommandTable;
class DatePicker;
class QMainWindow;
class QToolBar;

// The menu bar, the toolbar with the date picker, and the status bar with its indicators,
// built into the main window from the actions of the command table.
class FrameBars {
    Q_DECLARE_TR_FUNCTIONS(FrameBars)
public:
    FrameBars(QMainWindow& window, const CommandTable& commands);

    QToolBar* ToolBar() const { return m_toolBar; }
    // On the toolbar; its date is not set.
    DatePicker* Picker() const { return m_picker; }

private:
    void CreateMenus(QMainWindow& window, const CommandTable& commands);
    void CreateToolBar(QMainWindow& window, const CommandTable& commands);
    void CreateStatusBar(QMainWindow& window, const CommandTable& commands);

    QToolBar* m_toolBar = nullptr;
    DatePicker* m_picker = nullptr;
};
