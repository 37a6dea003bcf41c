// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/import/CalendarText.h"
#include "core/store/DateTime.h"

#include <libical/ical.h>
#include <string>
#include <vector>

namespace qul {

// One occurrence of a calendar event, as one meeting would be made of it.
struct EventOccurrence {
    icalcomponent* event = nullptr; // whose texts it shows: the event, or a moved occurrence
    DateTime start;                 // local time
    std::string uid;
    // The start the occurrence has in its series, in UTC when the time is zoned
    // ("20260315T090000Z"), else as written: it stays the same when the occurrence is moved.
    std::string id;
    bool repeats = false;
};

struct EventOccurrences {
    std::vector<EventOccurrence> list;
    // Events with no usable start (nor a series to stand in for one) or a rule not expanded.
    std::vector<UnreadEvent> unread;
};

inline constexpr size_t kMaxOccurrencesPerSeries = 500;

// The occurrences of every VEVENT at any depth below a parsed root (several VCALENDARs of
// one file included), in file order, a series expanded in place. A series runs from its start
// to one year after `today`, at most kMaxOccurrencesPerSeries of it; excluded and cancelled
// occurrences are left out, moved ones show their own start and texts (matched to their
// occurrence whatever the value type of their RECURRENCE-ID). Of two versions of one event
// (a UID without RECURRENCE-ID twice, or one occurrence twice) the later stands: a higher
// SEQUENCE, else a later DTSTAMP, else the later in the file. The events stay owned by the root.
EventOccurrences ExpandEvents(icalcomponent* root, const DateTime& today);

// The IANA name of a Windows time-zone name ("W. Europe Standard Time"); empty when unknown.
std::string IanaZoneOfWindowsName(std::string_view name);

} // namespace qul
