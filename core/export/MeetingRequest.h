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

// Someone a calendar program addresses: a display name and a mail address, either may be empty.
struct CalendarPerson {
    std::string name;
    std::string address;
    bool operator==(const CalendarPerson&) const = default;
};

// A plausible mail address: one "@" with text on both sides, valid UTF-8, and none of blanks,
// control characters or the marks that end an address in a mail header.
bool IsMailAddress(std::string_view text);

// "Name <address>", a bare address, or a name alone. The address is kept only when it is a
// plain mail address; the name loses surrounding blanks and quotes.
CalendarPerson ParsePerson(std::string_view text);

// The calendar address of an attendee entry: mailto: for an entry holding a mail address,
// otherwise a name-based urn:uuid: of the meeting key and the entry, the same on every export
// and different for every other entry.
std::string AttendeeAddress(std::string_view meetingKey, std::string_view entry);

// The UID of the meeting's event, the same wherever it is written: "KEY@quillory".
std::string MeetingUid(std::string_view key);

// The meeting's VEVENT, BEGIN to END, folded: 60 minutes from its start (in UTC), the title
// as summary, the venue as location and `description`; the organizer when it has a mail
// address, and one ATTENDEE per non-empty entry with `attendeeParams` after its name.
std::string MeetingEvent(const Meeting& m, const std::vector<std::string>& attendees,
                         const CalendarPerson& organizer, const DateTime& stamp,
                         std::string_view description, std::string_view attendeeParams);

// An iCalendar object holding `components` (folded lines), with METHOD when one is given.
std::string CalendarObject(std::string_view components, std::string_view method = {});

// Where a request goes. Sent (mailed, or handed to a calendar program) it says what it asks
// for in METHOD; stored in a calendar collection it is a plain calendar object, which must
// carry no METHOD (RFC 4791).
enum class RequestUse { Sent, Stored };

// The meeting request handed to the user's calendar program: an iCalendar object with one
// event of 60 minutes, the title as summary, the venue as location and the notes as
// description, organised by `organizer`. Start and stamp are written in UTC (both are local
// times here). With attendees it is a REQUEST carrying one ATTENDEE per non-empty entry;
// without any it is published. Throws std::invalid_argument when the organizer has no mail
// address, which a request must carry.
std::string BuildMeetingRequest(const Meeting& m, const std::vector<std::string>& attendees,
                                const CalendarPerson& organizer, const DateTime& stamp,
                                RequestUse use = RequestUse::Sent);

// Writes the request of the meeting to `path`. Throws FileError.
void ExportMeetingRequest(const MeetingStore& store, std::string_view key,
                          const CalendarPerson& organizer, const std::string& path,
                          RequestUse use = RequestUse::Sent, FileSink& sink = DefaultFileSink());

} // namespace qul
