// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>
#include <functional>

class QWidget;

namespace guard {

// Runs a window action that calls the core. A file that cannot be written (FileError) or any
// other exception is shown in the one failure form, naming `what` failed, and the window stays
// usable: nothing reaches the event loop. True when the action ran to its end.
bool Run(QWidget* parent, const QString& what, const std::function<void()>& action);

// Shows a caught exception in the one failure form: `what` failed, then the file's path and
// the reason for a FileError, the exception's own text for any other.
void Report(QWidget* parent, const QString& what, const std::exception_ptr& error);

} // namespace guard
