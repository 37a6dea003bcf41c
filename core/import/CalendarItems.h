// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/import/CalendarText.h"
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
    std::string uid;
    // The occurrence's start in its series (see EventOccurrence::id); with the UID it names
    // the occurrence whatever was changed of it later.
    std::string occurrence;
    bool repeats = false; // one occurrence of a series
};

// The events of a calendar text, and those that could not be read, by line.
struct CalendarEvents {
    std::vector<ImportedAppointment> events;
    std::vector<UnreadEvent> unread;
};

// Every occurrence of every VEVENT of an iCalendar text (all its VCALENDARs) that has a start,
// in file order, series expanded up to one year after `today`; every event that cannot be
// read is in `unread` instead (see CleanCalendarText), the rest of the file is read. A zoned or UTC
// start becomes the same instant in local time, a date-only start 00:00 of its date, a floating
// start stays as written.
CalendarEvents ReadCalendarEvents(std::string_view ics, const DateTime& today);
// The text of the first VJOURNAL's DESCRIPTION (or SUMMARY when it has none), blanks at
// both ends kept and invalid UTF-8 repaired; empty when the text holds no note.
std::string ReadNoteBody(std::string_view ics);
// The name of every vCard (2.1, 3.0 or 4.0) of a text: its FN, else its N in reading order;
// unfolded, decoded from quoted-printable and its charset, unescaped and with invalid UTF-8
// repaired. Cards without a name are left out.
std::vector<std::string> ReadVcardNames(std::string_view vcf);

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
