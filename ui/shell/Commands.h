// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The command ids of the main menu, the toolbar, the navigation bar and the pop-up menus.
namespace cmd {
enum Id : int {
    Add = 32771,
    Modify = 32772,
    Delete = 32773,
    Refresh = 32774,
    Synchronize = 32776,
    AddToQuickView = 32777,
    RemoveShortcut = 32778,
    Preference = 32779,
    View = 32780,
    QuickAdd = 32784,
    ImportFromOutlook = 32785,
    Agenda = 32786,
    DayList = 32787,
    Week = 32788,
    ExportMeeting = 32789,
    Month = 32790,
    Website = 32793,
    Style2003 = 32794,
    StyleXP = 32795,
    SearchResultBar = 32796,
    About = 57664,
    Exit = 57665,
    Help = 57670,
    Toolbar = 59392,
    StatusBar = 59393,
};
} // namespace cmd

// The view modes the frame and the calendar page share.
enum ViewMode : int { ModeAgenda = 0, ModeDay = 1, ModeWeek = 2, ModeMonth = 3, ModeDetail = 4 };

// What the update rules of the commands look at.
struct CommandState {
    int viewMode = ModeDay;       // the calendar page's mode
    bool agendaSelection = false; // the agenda list is shown and holds a selection mark
};

// Whether a menu command or toolbar button is enabled.
bool CommandEnabled(int id, const CommandState& state);
