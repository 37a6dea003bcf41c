// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/DateTime.h"

#include <string>
#include <string_view>
#include <vector>

namespace qul {

class MeetingStore;

// An event of the calendar store as the import offers it. Texts break lines with CR LF;
// `attendees` holds each attendee's name followed by CR LF, in the event's order.
struct ImportedAppointment {
    std::string subject;
    DateTime start;
    std::string location;
    std::string body;
    std::string attendees;
};

// Every VEVENT of an iCalendar text that has a start, in file order. Text that does not parse
// gives none. A date-only start is taken as 00:00; a UTC start is turned into local time.
std::vector<ImportedAppointment> ReadAppointments(std::string_view ics);
// The text of the first VJOURNAL's DESCRIPTION (or SUMMARY when it has none), blanks at
// both ends kept and invalid UTF-8 repaired; empty when the text holds no note.
std::string ReadNoteBody(std::string_view ics);
// The FN of a vCard, unfolded, unescaped and with invalid UTF-8 repaired; empty when there
// is none.
std::string ReadVcardFullName(std::string_view vcf);

// The list row of an event: the subject, then " - " and the location when there is one.
std::string AppointmentRowText(const ImportedAppointment& a);
// The attendees text split at CR LF into names.
std::vector<std::string> AttendeeNames(std::string_view attendees);

// A note as an iCalendar object holding one VJOURNAL. `stamp` is the local time of writing.
std::string BuildNote(std::string_view body, std::string_view uid, const DateTime& stamp);

// Creates the meeting of the event and writes its attendees file; returns the new key.
// Both go through the store's sink. Throws FileError, and then neither file is left.
std::string ImportAppointment(MeetingStore& store, const ImportedAppointment& a);

} // namespace qul
