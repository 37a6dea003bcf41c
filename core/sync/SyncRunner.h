// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/sync/ChildProcess.h"
#include "core/sync/SyncConfiguration.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qul {

// The line of a program's error output (vdirsyncer's form) that says what went wrong: the last
// "error:" line that is not its advice to run again with more output, else the last line. Empty
// when it said nothing.
std::string LastErrorLine(std::string_view errorOutput);

// Whether vdirsyncer refused to sync until its collections are discovered again: it keeps
// what it discovered under a digest of the configuration and the fetched password, so a new
// password asks for that too.
bool AsksForDiscover(std::string_view errorOutput);

// Runs vdirsyncer on the program's own configuration: discover first when a pair has not been
// discovered yet (creating collections missing on one side), then sync.
class SyncRunner {
public:
    using Runner = std::function<ChildResult(const std::vector<std::string>&, const std::string&)>;
    explicit SyncRunner(const SyncConfiguration& configuration, Runner run = RunChild);

    // Empty on success, else what went wrong in vdirsyncer's words.
    std::optional<std::string> DiscoverIfNeeded();
    // Discovers and tries once more when vdirsyncer asks for it.
    std::optional<std::string> Sync();

private:
    std::optional<std::string> Step(const std::vector<std::string>& argv, const std::string& input);
    static std::optional<std::string> Outcome(const ChildResult& r);

    const SyncConfiguration& m_configuration;
    Runner m_run;
};

// Keeps the account's password in the desktop's keyring with secret-tool, the password on its
// standard input. Empty on success, else why not.
std::optional<std::string> StoreKeyringPassword(const SyncAccount& account,
                                                const std::string& password,
                                                const SyncRunner::Runner& run = RunChild);

} // namespace qul
