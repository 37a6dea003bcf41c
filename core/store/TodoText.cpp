// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/TodoText.h"

namespace qul {

namespace {

constexpr std::string_view kOwnerKey = "owner: ";
constexpr std::string_view kDueKey = "due: ";
constexpr std::string_view kSeparator = "; ";

bool IsEscaped(char c)
{
    return c == '\\' || c == '[' || c == ']' || c == ';';
}

// Reads an escaped owner name up to its unescaped end mark. An unescaped "[" cannot be part of a
// name, so of all the " [" in a text at most one begins a block that reads to the end.
std::optional<std::string> ReadOwner(std::string_view& s)
{
    std::string name;
    while (!s.empty()) {
        const char c = s.front();
        if (c == ']' || c == ';')
            break;
        if (c == '[')
            return std::nullopt;
        if (c == '\\') {
            if (s.size() < 2 || !IsEscaped(s[1]))
                return std::nullopt;
            s.remove_prefix(1);
        }
        name += s.front();
        s.remove_prefix(1);
    }
    if (name.empty())
        return std::nullopt;
    return name;
}

std::optional<DateTime> ReadDue(std::string_view& s)
{
    constexpr size_t kDateLength = 10; // YYYY-MM-DD
    if (s.size() < kDateLength)
        return std::nullopt;
    const auto date = DateTime::Parse(s.substr(0, kDateLength));
    s.remove_prefix(kDateLength);
    return date;
}

bool Take(std::string_view& s, std::string_view prefix)
{
    if (!s.starts_with(prefix))
        return false;
    s.remove_prefix(prefix.size());
    return true;
}

// The block "[owner: ...; due: ...]" that must make up all of `s`.
std::optional<TodoText> ReadBlock(std::string_view s)
{
    TodoText t;
    if (!Take(s, "["))
        return std::nullopt;
    const bool hasOwner = Take(s, kOwnerKey);
    if (hasOwner) {
        auto owner = ReadOwner(s);
        if (!owner)
            return std::nullopt;
        t.owner = std::move(*owner);
    }
    if (!hasOwner || Take(s, kSeparator)) {
        if (!Take(s, kDueKey) || !(t.due = ReadDue(s)))
            return std::nullopt;
    }
    if (s != "]")
        return std::nullopt;
    return t;
}

void AppendEscaped(std::string& out, std::string_view name)
{
    for (const char c : name) {
        if (IsEscaped(c))
            out += '\\';
        out += c;
    }
}

} // namespace

TodoText TodoText::Parse(std::string_view stored)
{
    if (stored.ends_with(']')) {
        // The block begins the text or follows a blank.
        for (size_t at = stored.find('['); at != std::string_view::npos;
             at = stored.find('[', at + 1)) {
            if (at > 0 && stored[at - 1] != ' ')
                continue;
            if (auto t = ReadBlock(stored.substr(at))) {
                t->task = std::string(stored.substr(0, at > 0 ? at - 1 : 0));
                return *t;
            }
        }
    }
    return {std::string(stored), {}, std::nullopt};
}

std::string TodoText::Stored() const
{
    if (owner.empty() && !due)
        return task;
    std::string out = task;
    if (!out.empty())
        out += ' ';
    out += '[';
    if (!owner.empty()) {
        out += kOwnerKey;
        AppendEscaped(out, owner);
    }
    if (due) {
        if (!owner.empty())
            out += kSeparator;
        out += kDueKey;
        out += due->IsoDate();
    }
    out += ']';
    return out;
}

} // namespace qul
