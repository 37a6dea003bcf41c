// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QProcess;
class QStatusBar;
class QWidget;

// The Synchronize command: starts the synchronization program the settings name, or runs
// "vdirsyncer sync" beside the window, and tells how it went.
class Synchronizer : public QObject {
    Q_OBJECT
public:
    // Tells in the status bar, and in messages over the window.
    Synchronizer(QWidget* window, QStatusBar* status);
    // A vdirsyncer still running ends with the window; what it tells then reaches no one.
    ~Synchronizer() override;

    void Run();

private:
    // Runs "vdirsyncer sync" beside the window and reports how it ended.
    void RunVdirsyncer(const QString& program);

    QWidget* m_window;
    QStatusBar* m_status;
    QProcess* m_process = nullptr; // the running vdirsyncer, if any
};
