// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/DateTime.h"

#include <string>

namespace qul {
struct MeetingFileSet;
}

// The meeting operations of the main frame that every view, pane and dialog calls.
class MeetingOperations {
public:
    virtual ~MeetingOperations() = default;
    // Creates a meeting at the date-time and opens the editor in add mode on it.
    virtual void AddMeetingAt(const qul::DateTime& when) = 0;
    // Opens the editor in modify mode.
    virtual void EditMeeting(const std::string& key) = 0;
    // Asks, then deletes.
    virtual void RemoveMeeting(const std::string& key) = 0;
    // Switches the main pane to the meeting's page; nothing for an empty key.
    virtual void ShowMeetingDetail(const std::string& key) = 0;
    // Pins the meeting to the quick view pane; a pinned key stays as it is.
    virtual void AddToQuickView(const std::string& key) = 0;
    // Refills the current calendar view for the date picker's date.
    virtual void RefreshCalendar() = 0;
    // A click on a month cell: the day list of that day, the date picker set to it.
    virtual void OpenDayView(const qul::DateTime& day) = 0;
    // A list has moved a meeting to another time; `before` holds its files as they were, so
    // that the move can be undone.
    virtual void MeetingMoved(const qul::MeetingFileSet& before) = 0;
    // Closes the main window as its close button does.
    virtual void RequestClose() = 0;
    // Opens the editor in modify mode on the meeting's to-dos.
    virtual void EditMeetingTodos(const std::string& key) { EditMeeting(key); }
    // A view has changed a meeting's files; `before` holds them as they were, so that the
    // change can be undone.
    virtual void MeetingChanged(const qul::MeetingFileSet& before) { MeetingMoved(before); }
    // The user's own name as set in Preferences (the organizer of meeting requests); the
    // "Mine" filter of the to-dos looks for it as owner.
    virtual std::string OwnName() const { return {}; }
};
