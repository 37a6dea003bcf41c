// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/FollowUp.h"
#include "core/store/Meeting.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qul {

class MeetingStore;

// What a new meeting can start from: the fields and lists a kind of meeting repeats, the
// agenda times kept as minutes after the start so that they follow the meeting's time.
struct MeetingTemplate {
    struct Point {
        int minutes = 0; // after the start; negative for a point before it
        std::string text;
        friend bool operator==(const Point&, const Point&) = default;
    };

    std::string name;
    std::string title;
    std::string venue;
    std::string presidedBy;
    AttendeeList attendees;
    std::vector<Point> agenda;
    friend bool operator==(const MeetingTemplate&, const MeetingTemplate&) = default;

    // The template of meeting `m` with its agenda and attendees. An agenda time counts from
    // the meeting's time of day; seconds are dropped.
    static MeetingTemplate FromMeeting(std::string name, const Meeting& m, const AgendaList& agenda,
                                       const AttendeeList& attendees);
    // The readable text of the template file: one "key: value" line each, UTF-8, line breaks
    // and backslashes of a value escaped.
    std::string Text() const;
    // Reads Text() back. Throws TemplateError naming `path` and the line for a damaged text.
    static MeetingTemplate Parse(std::string_view text, const std::string& path);

    // A new meeting at `start`, its agenda times moved with it: each point keeps its wall-clock
    // distance from the start, so a point 90 minutes after a 09:00 start is at 10:30 on any
    // day, a change to or from daylight-saving time included. An empty `title` keeps the
    // template's.
    MeetingDraft Apply(const DateTime& start, const std::string& title = {}) const;
};

// Writes the meeting of the template at `start` with its agenda and attendees, and returns
// its key. A failure removes what was written and throws FileError.
std::string CreateFromTemplate(MeetingStore& store, const MeetingTemplate& t, const DateTime& start,
                               const std::string& title = {});

} // namespace qul
