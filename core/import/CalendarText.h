// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <libical/ical.h>
#include <string>
#include <string_view>
#include <vector>

namespace qul {

// An event of a calendar file that could not be read: the line its BEGIN:VEVENT (or the faulty
// property) stands on, counted from 1, and why. `source` names the file when a list holds
// events of several.
struct UnreadEvent {
    int line = 0;
    std::string reason;
    std::string source;
};

// A calendar text as the calendar library can read it, and the events it had to leave out.
struct CleanCalendar {
    std::string text;
    std::vector<UnreadEvent> unread;
};

// Makes a calendar file readable by the calendar library without losing what is whole: lines
// are unfolded whatever blank lines stand between a line and its continuation, anything before
// or between the components is skipped, an event cut off before its END (a truncated file, or
// a BEGIN:VEVENT inside it) is left out and reported, and so is an event with a NUL byte, a
// malformed date-time (never guessed at) or an unreadable RRULE. An RRULE whose separators are
// escaped ("\;") is read without the escapes. Each event kept carries the line it began on
// (EventSourceLine), and every line is folded short again: the library reads long lines slowly.
CleanCalendar CleanCalendarText(std::string_view ics);

// The line of the original text an event of a cleaned text began on; 0 when unknown.
int EventSourceLine(icalcomponent* event);

// Takes the next line off the front of text, whatever its ending (CR LF, LF or CR).
std::string_view TakePhysicalLine(std::string_view& text);

} // namespace qul
