// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/DateTime.h"
#include "core/store/FileIo.h"
#include "core/store/Meeting.h"

#include <string>
#include <string_view>
#include <vector>

namespace qul {

class MeetingStore;

// The meeting request handed to the user's calendar program: an iCalendar object with
// METHOD:REQUEST and one event of 60 minutes starting at the meeting's date and time (local
// time), the title as summary, the venue as location, the notes as description and one
// ATTENDEE per non-empty name. `stamp` is the local time the request is made.
std::string BuildMeetingRequest(const Meeting& m, const std::vector<std::string>& attendees,
                                const DateTime& stamp);

// Writes the request of the meeting to `path`. Throws FileError.
void ExportMeetingRequest(const MeetingStore& store, std::string_view key, const std::string& path,
                          FileSink& sink = DefaultFileSink());

} // namespace qul
