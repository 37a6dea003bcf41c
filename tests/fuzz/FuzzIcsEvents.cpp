// SPDX-License-Identifier: GPL-3.0-or-later
// Events of a calendar-store file, and the meeting request of each as the import would make
// it into a meeting and the export would write it again.
#include "core/export/MeetingRequest.h"
#include "core/import/CalendarItems.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace qul;
    const DateTime stamp = DateTime::FromParts(2024, 5, 17, 9, 30);
    for (const ImportedAppointment& a :
         ReadCalendarEvents({reinterpret_cast<const char*>(data), size}, stamp).events) {
        AppointmentRowText(a);
        Meeting m;
        m.key = "2024051709300000";
        m.title = a.subject;
        m.dateTime = a.start;
        m.venue = a.location;
        m.notes = a.body;
        // A year outside 1 to 9999 is refused, which is all the request may do with it.
        try {
            BuildMeetingRequest(m, AttendeeNames(a.attendees), {"Ann", "ann@example.org"}, stamp);
        } catch (const std::out_of_range&) {
        }
    }
    return 0;
}
