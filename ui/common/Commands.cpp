// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/Commands.h"

#include "ui/common/MeetingOperations.h"

bool CommandEnabled(int id, const CommandState& state)
{
    const bool agendaSelection = state.viewMode == ViewMode::Agenda && state.agendaSelection;
    const bool detail = state.viewMode == ViewMode::Detail;
    switch (id) {
    case cmd::Modify:
    case cmd::Delete:
    case cmd::ExportMeeting:
    case cmd::FollowUp:
    case cmd::SendInvitation:
    case cmd::SendMinutes:
    case cmd::Print:
    case cmd::PrintPreview:
        return (agendaSelection || detail) && !state.meetingGone;
    case cmd::View:
    case cmd::AddToQuickView:
        return agendaSelection && !state.meetingGone;
    case cmd::Today:
    case cmd::Previous:
    case cmd::Next:
        return !detail; // one meeting's page has no period to move
    case cmd::Undo:
        return state.canUndo;
    case cmd::Redo:
        return state.canRedo;
    default:
        return true;
    }
}

bool CommandEnabled(int id, const CommandState& state, const CommandTarget& target)
{
    switch (id) {
    case cmd::Add:
        return true;
    case cmd::Modify:
    case cmd::Delete:
    case cmd::View:
    case cmd::AddToQuickView:
    case cmd::FollowUp:
    case cmd::SendInvitation:
    case cmd::SendMinutes:
    case cmd::Print:
    case cmd::PrintPreview:
        return !target.key.empty();
    default:
        return CommandEnabled(id, state);
    }
}

bool IsMeetingCommand(int id)
{
    switch (id) {
    case cmd::Modify:
    case cmd::Delete:
    case cmd::View:
    case cmd::AddToQuickView:
    case cmd::ExportMeeting:
    case cmd::FollowUp:
    case cmd::SendInvitation:
    case cmd::SendMinutes:
    case cmd::Print:
    case cmd::PrintPreview:
        return true;
    default:
        return false;
    }
}

bool RunMeetingCommand(MeetingOperations& operations, int id, const CommandTarget& target)
{
    void (MeetingOperations::*operation)(const std::string&) = nullptr;
    switch (id) {
    case cmd::Add:
        operations.AddMeetingAt(target.when);
        return true;
    case cmd::Modify:
        operation = &MeetingOperations::EditMeeting;
        break;
    case cmd::Delete:
        operation = &MeetingOperations::RemoveMeeting;
        break;
    case cmd::View:
        operation = &MeetingOperations::ShowMeetingDetail;
        break;
    case cmd::AddToQuickView:
        operation = &MeetingOperations::AddToQuickView;
        break;
    default:
        return false;
    }
    if (!target.key.empty())
        (operations.*operation)(target.key);
    return true;
}
