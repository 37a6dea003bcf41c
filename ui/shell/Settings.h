// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/export/MeetingRequest.h"
#include "core/store/SearchOptions.h"
#include "ui/common/Theme.h"
#include "ui/shell/PaneLayout.h"

#include <QByteArray>
#include <QDate>
#include <QRect>
#include <QString>
#include <memory>
#include <string>
#include <vector>

class QSettings;

// The per-user settings: $XDG_CONFIG_HOME/Tarvelin/Quillory.ini, the file QSettings gives
// for IniFormat, UserScope, "Tarvelin", "Quillory". The path is looked up on every access so
// that the file the command-line tool reads is always the one written here.
namespace settings {

std::unique_ptr<QSettings> Open();

// The file keeps the look's number: 0 Style 2003, 2 System, any other Style XP. With none
// stored yet the look is System.
Look ReadStyle();
void WriteStyle(Look look);

std::string ReadWorkingDirectory();
void WriteWorkingDirectory(const std::string& dir);
// The working directory with the pane sizes and the quick view list set back to their defaults.
void WriteWorkingDirectoryWithResets(const std::string& dir);

qul::SearchOptions ReadSearchOptions(const qul::DateTime& now);
void WriteSearchOptions(const qul::SearchOptions& options);

// The keys of the quick view list, stored joined by CR LF.
std::vector<std::string> ReadQuickViewKeys();
void WriteQuickViewKeys(const std::vector<std::string>& keys);

// The two pane percentages of the main window.
struct PaneSizes {
    int first = pane::kDefaultFirst;
    int second = pane::kDefaultSecond;
};
PaneSizes ReadPaneSizes();
void WritePaneSizes(const PaneSizes& sizes);

// The main window as it was left. Geometry and state are QMainWindow's own forms; the normal
// rectangle beside them tells whether that place is on any screen still.
struct WindowSettings {
    QByteArray geometry;
    QRect normalRect;
    QByteArray state;
    int view = -1; // a calendar view's ViewMode number; -1 when none is kept
    QDate date;
    int resultsBarHeight = 0; // 0 when none is kept
};
WindowSettings ReadWindowSettings();
void WriteWindowSettings(const WindowSettings& window);

// What the Synchronize command does. The password is never kept here but in the keyring.
struct SyncSettings {
    QString program;   // started instead of vdirsyncer when set
    QString arguments; // the program's, split as a shell would split them
    QString server;    // the calendar server's address; empty when none is set up
    QString user;
    bool publish = false; // publish every meeting when synchronising
    friend bool operator==(const SyncSettings&, const SyncSettings&) = default;
};
SyncSettings ReadSyncSettings();
void WriteSyncSettings(const SyncSettings& sync);

// The user's own name and mail address: the organizer of meeting requests.
qul::CalendarPerson ReadOrganizer();
void WriteOrganizer(const qul::CalendarPerson& person);

// The root folder of the calendar store; empty for the default one.
std::string ReadCalendarStore();

} // namespace settings
