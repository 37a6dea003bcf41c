// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/Meeting.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qul {

class MeetingStore;

// A meeting not yet written, with the lists it starts with.
struct MeetingDraft {
    Meeting meeting;
    AgendaList agenda;
    AttendeeList attendees;
    TodoList todos;
};

// The words a follow-up is made with; the window passes them in the user's language.
struct FollowUpWords {
    std::string titlePrefix = "Follow-up: ";
    std::string reviewPoint = "Review of open to-dos";
};

// The meeting that follows `m`: at `when` (a week later at the same time when not given), its
// title prefixed, the same venue, chair and attendees, the open to-dos carried over with their
// text (owner and due date with it) and priority, a first agenda point to review them that
// names who owns which, and notes naming `m`.
MeetingDraft BuildFollowUp(const Meeting& m, const AttendeeList& attendees, const TodoList& todos,
                           std::optional<DateTime> when = std::nullopt,
                           const FollowUpWords& words = {});

// The notes line that names the meeting followed: "Follows: <title> (<date>) [<key>]". The key
// stands last in brackets so that the line can be found again whatever the title holds.
std::string FollowsLine(const Meeting& followed);
// The key a meeting's notes name as the one it follows; nothing when they name none.
std::optional<std::string> FollowedKey(std::string_view notes);
// The keys of the meetings whose notes name `key` as the one they follow, earliest first.
std::vector<std::string> FollowUpsOf(const MeetingStore& store, std::string_view key);

// Writes the meeting of the draft with its lists and returns the new key. A failure removes
// what was written and throws FileError.
std::string CreateDraft(MeetingStore& store, const MeetingDraft& d);

// Writes the follow-up of the meeting `key` and returns the new key; the meeting followed is
// left as it is. A failure removes what was written and throws FileError.
std::string CreateFollowUp(MeetingStore& store, std::string_view key,
                           std::optional<DateTime> when = std::nullopt,
                           const FollowUpWords& words = {});

} // namespace qul
