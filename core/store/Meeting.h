// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/DateTime.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qul {

struct Meeting {
    std::string key;
    std::string meetingId;
    DateTime dateTime;
    std::string title;
    std::string venue;
    std::string presidedBy;
    std::string notes; // line breaks as CR LF
    int32_t icon = 0;
    friend bool operator==(const Meeting&, const Meeting&) = default;
};

// Meeting records by key; a node, and so a record, keeps its address while it is in the map.
using MeetingMap = std::map<std::string, Meeting, std::less<>>;

struct AgendaItem {
    DateTime time; // only the time of day is used
    std::string text;
    friend bool operator==(const AgendaItem&, const AgendaItem&) = default;
};

using Attendee = std::string;

enum TodoPriority : int32_t { PriorityLow = 0, PriorityNormal = 1, PriorityHigh = 2 };

struct TodoItem {
    std::string text;
    int32_t priority = PriorityNormal; // other values are kept but show no word
    int32_t done = 0;                  // 0 open, anything else done
    friend bool operator==(const TodoItem&, const TodoItem&) = default;
};

using Minute = std::string;

struct MeetingDocument {
    std::string name;
    std::string path;
    friend bool operator==(const MeetingDocument&, const MeetingDocument&) = default;
};

using AgendaList = std::vector<AgendaItem>;
using AttendeeList = std::vector<Attendee>;
using TodoList = std::vector<TodoItem>;
using MinuteList = std::vector<Minute>;
using DocumentList = std::vector<MeetingDocument>;

} // namespace qul
