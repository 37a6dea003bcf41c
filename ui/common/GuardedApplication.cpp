// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/GuardedApplication.h"

#include "ui/common/CommandGuard.h"

#include <QMetaObject>
#include <QScopeGuard>
#include <exception>

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportLater(std::current_exception());
    }
    return false;
}

void GuardedApplication::ReportLater(std::exception_ptr error)
{
    // Handlers of objects in other threads end here too: the form is shown by the main thread.
    if (m_reporting.exchange(true)) {
        qWarning("A second failure while the first is shown is not shown.");
        return;
    }
    // Shown from the event loop, not from inside the handler: a modal form opened within a
    // paint or a drag would run its loop in the middle of it.
    QMetaObject::invokeMethod(
        this,
        [this, error] {
            const auto done = qScopeGuard([this] { m_reporting = false; });
            guard::Report(activeWindow(), tr("The action could not be completed."), error);
        },
        Qt::QueuedConnection);
}
