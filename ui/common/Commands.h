// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/DateTime.h"

#include <string>

class MeetingOperations;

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
    FollowUp = 32797,
    TodoList = 32798,
    SendInvitation = 32799,
    SendMinutes = 32800,
    Print = 32801,
    PrintPreview = 32802,
    Today = 32810,
    Previous = 32811, // one day, week or month back, as the view shows
    Next = 32812,
    StyleSystem = 32813,
    SaveAsTemplate = 32814,
    ManageTemplates = 32815,
    RunMeeting = 32816,
    Undo = 57643,
    Redo = 57644,
    About = 57664,
    Exit = 57665,
    Help = 57670,
    Toolbar = 59392,
    StatusBar = 59393,
};
} // namespace cmd

// What the calendar page shows: one of its four lists, one meeting's page, or the to-dos of
// every meeting.
enum class ViewMode : int { Agenda = 0, Day = 1, Week = 2, Month = 3, Detail = 4, Todos = 5 };

// What the update rules of the commands look at.
struct CommandState {
    ViewMode viewMode = ViewMode::Day; // the calendar page's mode
    bool listSelection = false;        // the list shown has a meeting selected
    bool canUndo = false;              // the undo stack has a change to take back
    bool canRedo = false;              // ... and one to do again
    bool meetingGone = false;          // the meeting shown or marked is no longer in the store
};

// What a pop-up menu or a key of a list acts on instead of the current meeting: the meeting
// under it (empty for none) and the date-time a meeting added there gets.
struct CommandTarget {
    std::string key;
    qul::DateTime when;
};

// When a new meeting starts unless a calendar cell says otherwise: on `day`, at the quarter
// hour that follows `now` (now itself when it is one), so that it lies ahead.
qul::DateTime NewMeetingTime(const qul::DateTime& day, const qul::DateTime& now);

// Whether a menu command or toolbar button is enabled.
bool CommandEnabled(int id, const CommandState& state);
// The same while the commands act on a target: the meeting commands follow its meeting.
bool CommandEnabled(int id, const CommandState& state, const CommandTarget& target);

// The commands that act on one meeting: refused when its files are gone.
bool IsMeetingCommand(int id);

// Add, Modify, Delete, View and Add to Quick View on the target, through the frame's meeting
// operations; nothing for a meeting command without a key. False for any other command.
bool RunMeetingCommand(MeetingOperations& operations, int id, const CommandTarget& target);
