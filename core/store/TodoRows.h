// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/Meeting.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qul {

class MeetingStore;

// One to-do of one meeting, with what the list of every to-do shows beside it.
struct MeetingTodo {
    std::string key; // the meeting's
    std::string title;
    DateTime dateTime;
    int index = 0; // in the meeting's to-do file
    TodoItem item;
};

struct TodoQuery {
    bool openOnly = false;
    // Days, both ends included; a meeting on `to` at any time of the day is in.
    std::optional<DateTime> from;
    std::optional<DateTime> to;
    // Only the to-dos of this owner (as written in the to-do, compared exactly).
    std::optional<std::string> owner;
    // Only the open to-dos due before this day.
    std::optional<DateTime> overdueOn;
};

// Every to-do of every meeting the query takes, by meeting date-time, then key, then place in
// the meeting's file.
std::vector<MeetingTodo> CollectTodos(const MeetingStore& store, const TodoQuery& query = {});

// Replaces the to-do at `index` of the meeting's file with `now`, but only while it still is
// `was`: another program may have changed the file since the row was read. False when it
// was not there; throws FileError when the file cannot be written.
bool ReplaceTodo(MeetingStore& store, std::string_view key, int index, const TodoItem& was,
                 const TodoItem& now);

// Appends `item` to the meeting's to-do list. Throws FileError when the file cannot be written.
void AddTodo(MeetingStore& store, std::string_view key, const TodoItem& item);

} // namespace qul
