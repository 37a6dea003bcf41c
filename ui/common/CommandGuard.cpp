// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/CommandGuard.h"

#include "core/store/FileError.h"
#include "ui/common/Messages.h"

#include <QCoreApplication>
#include <new>

namespace guard {

// Every exception, of any type, is caught here; false tells the caller the action stopped partway,
// with what it already did left as it was.
bool Run(QWidget* parent, const QString& what, const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (...) {
        Report(parent, what, std::current_exception());
    }
    return false;
}

void Report(QWidget* parent, const QString& what, const std::exception_ptr& error)
{
    try {
        // Rethrown so each type can be caught by its own handler; FileError is tried first and
        // bad_alloc before std::exception, so each keeps its own message.
        std::rethrow_exception(error);
    } catch (const qul::FileError& e) {
        msg::Failure(parent, what, QString::fromStdString(e.Path()),
                     QString::fromStdString(e.Reason()));
    } catch (const std::bad_alloc&) {
        msg::Failure(parent, what, QString(),
                     QCoreApplication::translate("guard", "There is not enough memory."));
    } catch (const std::exception& e) {
        msg::Failure(parent, what, QString(), QString::fromLocal8Bit(e.what()));
    } catch (...) {
        msg::Failure(parent, what, QString(),
                     QCoreApplication::translate("guard", "An unexpected error occurred."));
    }
}

} // namespace guard
