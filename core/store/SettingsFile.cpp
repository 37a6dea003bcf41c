// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/SettingsFile.h"

#include "core/store/FileIo.h"

#include <cstdlib>

namespace qul {

// Uses XDG_CONFIG_HOME when it is set and not empty, otherwise $HOME/.config, and a relative
// ".config" when neither is set.
std::string SettingsFilePath()
{
    std::string base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.config";
    else
        base = ".config";
    return base + "/Tarvelin/Quillory.ini";
}

namespace {
std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    // A trailing '\r' is removed as well, so CRLF files parse like LF files.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Quote marks toggle and are dropped, and backslash escapes are resolved whether inside quotes or
// not, so "a\"b" gives a"b. A backslash at the very end is kept as is.
std::string Unquote(std::string_view v)
{
    std::string out;
    bool quoted = false;
    for (size_t i = 0; i < v.size(); ++i) {
        const char c = v[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (c == '\\' && i + 1 < v.size()) {
            const char e = v[++i];
            switch (e) {
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            default:
                out += e;
            }
        } else {
            out += c;
        }
    }
    return out;
}
} // namespace

std::optional<std::string> ReadIniValue(const std::string& path, std::string_view group,
                                        std::string_view key)
{
    const auto bytes = ReadFileBytes(path, kSettingsFileLimit);
    // No value when the file gives no bytes under the size limit.
    if (!bytes)
        return std::nullopt;
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    bool inGroup = false;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = Trim(text.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            // Every header line resets the flag, so keys after another group are skipped. The
            // group name is compared exactly, so "[ group ]" does not match "group".
            inGroup = line == "[" + std::string(group) + "]";
            continue;
        }
        const size_t eq = line.find('=');
        // The first matching key in the group wins, and any later duplicate is never reached. Keys
        // before any header line are outside every group.
        if (inGroup && eq != std::string_view::npos && Trim(line.substr(0, eq)) == key)
            return Unquote(Trim(line.substr(eq + 1)));
    }
    return std::nullopt;
}

} // namespace qul
