// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sync/SyncRunner.h"

#include <utility>

namespace qul {

namespace {

// Spaces, tabs and carriage returns are stripped from both ends, so output with CR LF line ends
// reads the same as output with LF.
std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

} // namespace

// For example, "error: Unknown storage\nerror: Use `-vdebug` to see the full traceback.\n" gives
// "error: Unknown storage". Output with no "error:" line gives its last non-blank line, and empty
// output gives "".
std::string LastErrorLine(std::string_view errorOutput)
{
    constexpr std::string_view kError = "error:";
    std::string_view last, lastError;
    size_t at = 0;
    while (at < errorOutput.size()) {
        size_t end = errorOutput.find('\n', at);
        if (end == std::string_view::npos)
            end = errorOutput.size();
        const std::string_view line = Trimmed(errorOutput.substr(at, end - at));
        at = end + 1;
        if (line.empty())
            continue;
        last = line;
        // "Use `-vdebug` to see the full traceback." says nothing of the failure.
        if (line.starts_with(kError) && line.find("-vdebug") == std::string_view::npos)
            lastError = line;
    }
    return std::string(lastError.empty() ? last : lastError);
}

SyncRunner::SyncRunner(const SyncConfiguration& configuration, Runner run)
    : m_configuration(configuration), m_run(std::move(run))
{
}

std::optional<std::string> SyncRunner::DiscoverIfNeeded()
{
    if (!m_configuration.NeedsDiscover())
        return std::nullopt;
    return Step(m_configuration.DiscoverArguments(), SyncConfiguration::DiscoverAnswers());
}

bool AsksForDiscover(std::string_view errorOutput)
{
    // The phrase may appear anywhere in the error output, not only on its last line.
    return errorOutput.find("vdirsyncer discover") != std::string_view::npos;
}

std::optional<std::string> SyncRunner::Sync()
{
    const ChildResult r = m_run(m_configuration.SyncArguments(), {});
    // Discover-and-retry happens only when vdirsyncer started, failed and asked for discovery. A
    // failed discover is returned as it is, and the second sync is not retried again.
    if (r.started && r.exitCode != 0 && AsksForDiscover(r.err)) {
        if (auto why =
                Step(m_configuration.DiscoverArguments(), SyncConfiguration::DiscoverAnswers()))
            return why;
        return Step(m_configuration.SyncArguments(), {});
    }
    return Outcome(r);
}

std::optional<std::string> SyncRunner::Step(const std::vector<std::string>& argv,
                                            const std::string& input)
{
    return Outcome(m_run(argv, input));
}

std::optional<std::string> SyncRunner::Outcome(const ChildResult& r)
{
    // A program that never started is reported before its exit code is looked at, since the code
    // then tells nothing.
    if (!r.started)
        return "vdirsyncer could not be started; is it installed?";
    if (r.exitCode == 0)
        return std::nullopt;
    std::string why = LastErrorLine(r.err);
    if (why.empty())
        why = "vdirsyncer ended with the exit status " + std::to_string(r.exitCode);
    return why;
}

std::optional<std::string> StoreKeyringPassword(const SyncAccount& account,
                                                const std::string& password,
                                                const SyncRunner::Runner& run)
{
    // The password goes only to secret-tool's standard input; the arguments hold just the label
    // and attributes.
    const ChildResult r = run(SyncConfiguration::KeyringStoreArguments(account), password);
    if (!r.started)
        return "secret-tool could not be started; is it installed?";
    if (r.exitCode == 0)
        return std::nullopt;
    std::string why = LastErrorLine(r.err);
    if (why.empty())
        why = "secret-tool ended with the exit status " + std::to_string(r.exitCode);
    return why;
}

} // namespace qul
