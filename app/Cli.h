// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/Clock.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace qul {

// Exit statuses of the command-line tool.
enum CliStatus { CliOk = 0, CliUsageError = 1, CliDataError = 2 };

// Runs one command of quillory-cli (args without the program name).
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const Clock& clock);

} // namespace qul
