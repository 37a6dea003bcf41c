// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/SearchOptions.h"
#include "ui/common/Theme.h"

#include <memory>
#include <string>
#include <vector>

class QSettings;

// The per-user settings: $XDG_CONFIG_HOME/Tarvelin/Quillory.ini, the file QSettings gives
// for IniFormat, UserScope, "Tarvelin", "Quillory". The path is looked up on every access so
// that the file the command-line tool reads is always the one written here.
namespace settings {

std::unique_ptr<QSettings> Open();

// The file keeps the look's number; anything but 0 reads as Style XP.
Look ReadStyle();
void WriteStyle(Look look);

std::string ReadWorkingDirectory();
void WriteWorkingDirectory(const std::string& dir);
// The working directory with the pane sizes and the quick view list set back to their defaults.
void WriteWorkingDirectoryWithResets(const std::string& dir);

qul::SearchOptions ReadSearchOptions(const qul::DateTime& now);
void WriteSearchOptions(const qul::SearchOptions& options);

struct QuickViewSettings {
    std::vector<std::string> keys;
    int first = 15;
    int second = 85;
};
QuickViewSettings ReadQuickView();
// Writes the keys joined by CR LF, the two pane percentages and the working directory.
void WriteQuickView(const QuickViewSettings& quickView, const std::string& workingDirectory);

// The program the Synchronize command starts; empty when none is configured.
std::string ReadSynchronizeProgram();

// The root folder of the calendar store; empty for the default one.
std::string ReadCalendarStore();

} // namespace settings
