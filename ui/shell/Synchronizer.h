// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/shell/Settings.h"

#include <QObject>
#include <functional>
#include <string>
#include <vector>

class QProcess;
class QStatusBar;
class QWidget;

namespace qul {
class CalendarStore;
class MeetingStore;
} // namespace qul

// The Synchronize command: with a calendar server set up, discovers, synchronizes, takes back
// the to-dos done on the server and publishes, running vdirsyncer on the program's own
// configuration beside the window; with a program set, starts it with the user's arguments;
// with neither, runs "vdirsyncer sync" on the user's own configuration.
class Synchronizer : public QObject {
    Q_OBJECT
public:
    // Tells in the status bar, and in messages over the window.
    Synchronizer(QWidget* window, QStatusBar* status, qul::MeetingStore& store,
                 qul::CalendarStore& calendar);
    // A vdirsyncer still running ends with the window; what it tells then reaches no one.
    ~Synchronizer() override;

    void Run();

    // After the Preference dialog: writes the configuration for the server set up there and
    // keeps a typed password in the keyring (never in a file). Says so when it cannot.
    static void KeepServer(QWidget* parent, const settings::SyncSettings& sync,
                           const QString& password, const std::string& storeRoot);

signals:
    // A synchronization with the server went well: the calendar store and the meetings may
    // hold what the server had.
    void synchronized();

private:
    // Runs argv[0] with the rest as arguments, `input` on its standard input, beside the
    // window; `next` when it went well, the failure form with its last error line when not.
    void RunStep(const std::vector<std::string>& argv, const std::string& input,
                 const QString& command, std::function<void()> next);
    void RunWithServer(const settings::SyncSettings& sync);
    // Takes back what was done on the server, publishes, and synchronizes again when the
    // publishing changed a file.
    void AfterSync(const settings::SyncSettings& sync);
    void Finish(const QString& server, const QStringList& notes);

    QWidget* m_window;
    QStatusBar* m_status;
    qul::MeetingStore& m_store;
    qul::CalendarStore& m_calendar;
    QProcess* m_process = nullptr; // the running vdirsyncer, if any
    bool m_busy = false;           // between the steps of a synchronization
};
