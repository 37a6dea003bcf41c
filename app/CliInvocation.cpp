// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CliInvocation.h"

namespace qul::cli {

namespace {
// Options that take a value; everything else starting with "--" is a flag.
const std::set<std::string> kValueOptions = {
    "--dir", "--title",    "--date",     "--venue", "--scope",     "--from",
    "--to",  "--key",      "--sections", "--store", "--organizer", "--owner",
    "--due", "--priority", "--template", "--url",   "--user",      "--password-command"};
// Only these five words are flags. A word beginning with "--" that is in neither set makes Parse
// throw "unknown option".
const std::set<std::string> kFlagOptions = {"--json", "--open", "--overdue", "--no-index",
                                            "--replace"};
} // namespace

// Options may come before or after the command. For {"--dir", "d", "show", "--json", "K"} the
// result is options {--dir: d}, flags {--json}, command "show" and positional {"K"}. A word with
// one dash, such as "-x", is not an option and becomes the command or a positional word.
Invocation Parse(const std::vector<std::string>& args)
{
    Invocation inv;
    // Turns false at the first "--" and stays false, so later words that begin with "--" fill the
    // command or positional list.
    bool options = true;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // After "--" every word is a word, so that a key may begin with dashes.
        if (options && a == "--") {
            options = false;
        } else if (options && a.rfind("--", 0) == 0) {
            if (kFlagOptions.count(a)) {
                inv.flags.insert(a);
            } else if (kValueOptions.count(a)) {
                // A value option as the last word throws. The next word is taken as the value even
                // if it begins with "--", so `--title --json` sets the title to "--json".
                if (i + 1 >= args.size())
                    throw UsageError("option " + a + " needs a value");
                // A repeated value option keeps its last value, because the map entry is
                // overwritten.
                inv.options[a] = args[++i];
            } else {
                throw UsageError("unknown option " + a);
            }
        } else if (inv.command.empty()) {
            inv.command = a;
        } else {
            inv.positional.push_back(a);
        }
    }
    // Catches an empty argument list and one made only of options and their values.
    if (inv.command.empty())
        throw UsageError("no command given");
    return inv;
}

DateTime ParseDate(const std::string& text)
{
    const auto dt = DateTime::Parse(text);
    if (!dt)
        throw UsageError("not a date: \"" + text + "\" (use YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS)");
    return *dt;
}

// Built once, on the first call. `positional` is the most words a command accepts, not the fewest:
// CheckShape rejects only extra words, and Invocation::Positional reports a missing one.
const std::map<std::string, CommandShape>& Shapes()
{
    static const std::map<std::string, CommandShape> shapes = {
        {"list", {0, {}}},
        {"show", {1, {}}},
        {"add", {0, {"--title", "--date", "--venue", "--template"}}},
        {"delete", {1, {}}},
        {"day", {1, {}}},
        {"week", {1, {}}},
        {"month", {1, {}}},
        {"search", {1, {"--scope", "--date", "--from", "--to", "--key", "--sections"}}},
        {"export", {3, {"--organizer"}}},
        {"import", {1, {}}},
        {"store", {1, {"--store"}}},
        {"follow-up", {1, {"--date"}}},
        {"todos", {0, {"--from", "--to", "--owner"}}},
        {"todo", {3, {"--owner", "--due", "--priority"}}},
        {"template", {3, {}}},
        {"sync", {1, {"--url", "--user", "--password-command", "--store"}}},
        {"publish", {1, {"--store", "--organizer"}}},
        {"watch", {0, {}}},
    };
    return shapes;
}

// A word too many or an option the command does not read is a mistake worth saying, not
// something to pass over silently.
void CheckShape(const Invocation& inv, const CommandShape& shape)
{
    // For "show a b" the limit is 1 and two words are given, so the message names "b", the first
    // word past the limit.
    if (inv.positional.size() > shape.positional)
        throw UsageError(inv.command + ": unexpected argument \"" +
                         inv.positional[shape.positional] + "\"");
    // --dir passes for every command without being listed in any shape.
    for (const auto& [option, value] : inv.options)
        if (option != "--dir" && !shape.options.count(option))
            throw UsageError(inv.command + ": " + option + " does not apply here");
    // --json and --no-index are not checked here, so every command accepts them.
    for (const char* flag : {"--open", "--overdue"})
        if (inv.flags.count(flag) && inv.command != "todos")
            throw UsageError(inv.command + ": " + flag + " does not apply here");
    if (inv.flags.count("--replace") && inv.command != "template")
        throw UsageError(inv.command + ": --replace does not apply here");
}

} // namespace qul::cli
