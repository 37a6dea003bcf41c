// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/DateTime.h"

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

// The words of one quillory-cli call: its command, arguments and options, and the mistakes in them.
namespace qul::cli {

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Invocation {
    std::string command;
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;
    std::set<std::string> flags;

    bool Has(const std::string& option) const { return options.count(option) != 0; }
    const std::string& Positional(size_t i, const char* what) const
    {
        if (i >= positional.size())
            throw UsageError(command + ": missing " + what);
        return positional[i];
    }
};

// The words after the program name; throws UsageError for an option it does not know.
Invocation Parse(const std::vector<std::string>& args);

// YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS; throws UsageError for anything else.
DateTime ParseDate(const std::string& text);

// What each command takes: its positional arguments and the options beside --dir and --json.
struct CommandShape {
    size_t positional;
    std::set<std::string> options;
};

// By command name.
const std::map<std::string, CommandShape>& Shapes();

// A word too many or an option the command does not read is a mistake worth saying, not
// something to pass over silently.
void CheckShape(const Invocation& inv, const CommandShape& shape);

} // namespace qul::cli
