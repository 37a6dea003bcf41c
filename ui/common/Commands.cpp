// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/Commands.h"

#include "ui/common/CommandTable.h"
#include "ui/common/MeetingOperations.h"

// The command's need comes from the table's rule; an id without a row needs nothing and is
// enabled.
bool CommandEnabled(int id, const CommandState& state)
{
    // The month list selects days, and one meeting's page has its meeting.
    const bool marked = state.listSelection && state.viewMode != ViewMode::Month &&
                        state.viewMode != ViewMode::Detail;
    const bool detail = state.viewMode == ViewMode::Detail;
    // Worked cases: in the Week list with a meeting selected and still stored, `marked` is true,
    // so Meeting and MarkedMeeting commands are both enabled. On one meeting's page, `marked` is
    // false and `detail` true, so only Meeting commands are. In the Month list a selection counts
    // for neither.
    switch (CommandTable::Rule(id).need) {
    case CommandNeed::Nothing:
        return true;
    case CommandNeed::Meeting:
        return (marked || detail) && !state.meetingGone;
    case CommandNeed::MarkedMeeting:
        return marked && !state.meetingGone;
    case CommandNeed::Period:
        return !detail; // one meeting's page has no period to move
    case CommandNeed::UndoStep:
        return state.canUndo;
    case CommandNeed::RedoStep:
        return state.canRedo;
    }
    return true;
}

bool CommandEnabled(int id, const CommandState& state, const CommandTarget& target)
{
    // A command without onTarget ignores the target and follows the plain rules.
    if (!CommandTable::Rule(id).onTarget)
        return CommandEnabled(id, state);
    // Neither the view mode, `meetingGone` nor the undo stack is read here. A meeting command
    // needs a key under the target, and any other onTarget command is enabled whatever the key.
    return !IsMeetingCommand(id) || !target.key.empty();
}

qul::DateTime NewMeetingTime(const qul::DateTime& day, const qul::DateTime& now)
{
    constexpr int64_t kQuarter = 15 * 60;
    const int64_t s = now.SerialSeconds();
    // Floor division by 900 that also holds for negative seconds: -100 gives -((100 + 899) / 900)
    // = -1.
    const int64_t below = s >= 0 ? s / kQuarter : -((-s + kQuarter - 1) / kQuarter);
    const qul::DateTime next =
        qul::DateTime::FromSerialSeconds((below * kQuarter == s ? below : below + 1) * kQuarter);
    // On any other day, only the rounded hour and minute are kept, at second 0.
    return day.SameDay(now) ? next : day.WithTime(next.Hour(), next.Minute(), 0);
}

bool IsMeetingCommand(int id)
{
    const CommandNeed need = CommandTable::Rule(id).need;
    return need == CommandNeed::Meeting || need == CommandNeed::MarkedMeeting;
}

bool RunMeetingCommand(MeetingOperations& operations, int id, const CommandTarget& target)
{
    // The chosen member is called once, after the switch, on the target's key.
    void (MeetingOperations::*operation)(const std::string&) = nullptr;
    switch (id) {
    case cmd::Add:
        // Add uses only the target's date-time, so it runs even where no meeting lies under the
        // target.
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
    // Without a key the command does nothing but still counts as handled, so the caller does not
    // treat it as another command.
    if (!target.key.empty())
        (operations.*operation)(target.key);
    return true;
}
