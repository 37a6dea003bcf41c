// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <atomic>
#include <exception>

// The program's application object: an exception that leaves any event handler (paint, key,
// mouse, timers, queued slots) ends at this boundary and is shown in the one failure form,
// after the handler has unwound; the window goes on. guard::Run inside a handler still reports
// its own failure first, so nothing is shown twice.
class GuardedApplication : public QApplication {
    Q_OBJECT
public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void ReportLater(std::exception_ptr error);

    // Only one failure form at a time: a fault that repeats (a paint, a timer) while it is
    // open would otherwise stack forms up without end.
    std::atomic<bool> m_reporting = false;
};
