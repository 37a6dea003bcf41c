// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace qul {

// What a finished program left: its exit status (-1 when it could not be started or was ended
// by a signal) and everything it wrote.
struct ChildResult {
    int exitCode = -1;
    bool started = false;
    std::string out;
    std::string err;
};

// Runs `argv` (argv[0] looked up in PATH) without a shell, feeds it `input` on its standard
// input and waits for it. It inherits this process's environment and nothing is added to it,
// so a secret passed as `input` reaches no argument list or environment.
ChildResult RunChild(const std::vector<std::string>& argv, const std::string& input = {});

} // namespace qul
