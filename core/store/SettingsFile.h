// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qul {

// The per-user settings file the program keeps ($XDG_CONFIG_HOME/Tarvelin/Quillory.ini),
// read without the window toolkit so that the command-line tool finds the working directory.
std::string SettingsFilePath();

// One value of an INI file in the form the program's settings are written in; quoted values
// are unquoted and their backslash escapes resolved.
std::optional<std::string> ReadIniValue(const std::string& path, std::string_view group,
                                        std::string_view key);

} // namespace qul
