// SPDX-License-Identifier: GPL-3.0-or-later
// Parse times of large calendar files: the reading and expanding alone, without the import
// that writes meetings. Prints one line per file: what it holds, its size, rows and seconds.
#include "core/import/CalendarItems.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

// A fixed "today" for ReadCalendarEvents, so the rows produced do not depend on the day the
// benchmark runs.
const qul::DateTime kToday = qul::DateTime::FromParts(2026, 3, 1);

// Cuts the line into 74-byte pieces, each ending in "\r\n". Every piece after the first starts
// with a space, which marks a folded continuation line in iCalendar. A 150-byte line gives three
// lines: bytes 0-73, then " " and bytes 74-147, then " " and bytes 148-149.
std::string Folded(const std::string& line)
{
    std::string out;
    for (size_t i = 0; i < line.size(); i += 74)
        out += (i ? " " : "") + line.substr(i, 74) + "\r\n";
    return out;
}

// The seconds come out as 10 + n % 50, a valid 10-59 that varies from event to event. The UID is
// unique for each n.
std::string Event(int n, const std::string& extra)
{
    return "BEGIN:VEVENT\r\nUID:bench-" + std::to_string(n) +
           "@example.org\r\nDTSTAMP:20260101T000000Z\r\n"
           "DTSTART;TZID=Europe/Berlin:20260105T0930" +
           std::to_string(10 + n % 50) + "\r\nSUMMARY:Meeting " + std::to_string(n) +
           "\r\nLOCATION:Room " + std::to_string(n % 20) +
           "\r\nATTENDEE;CN=Ana Diaz:mailto:ana@example.org\r\n" + extra + "END:VEVENT\r\n";
}

std::string Calendar(const std::string& events)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\n" + events +
           "END:VCALENDAR\r\n";
}

void Measure(const char* what, const std::string& ics)
{
    const auto begin = std::chrono::steady_clock::now();
    const qul::CalendarEvents read = qul::ReadCalendarEvents(ics, kToday);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - begin;
    std::printf("%-40s %10zu bytes %6zu rows %8.3f s\n", what, ics.size(), read.events.size(),
                took.count());
}

} // namespace

int main()
{
    std::string series;
    for (int n = 0; n < 60; ++n)
        series += Event(n, "RRULE:FREQ=WEEKLY;COUNT=50\r\nDESCRIPTION:Weekly review\r\n");
    // 60 series with COUNT=50 each expand to 3,000 occurrences.
    Measure("3,000 occurrences (60 weekly series)", Calendar(series));

    // About 19,000 bytes folded into roughly 257 lines per event. Over 2,600 events this comes to
    // about 50 MB.
    const std::string body = "DESCRIPTION:" + std::string(19000, 'x') + "\r\n";
    std::string large;
    for (int n = 0; n < 2600; ++n)
        large += Event(n, Folded(body));
    Measure("2,600 events with folded texts", Calendar(large));

    // 10 << 20 is 10,485,760 bytes on one unfolded line.
    Measure("one 10 MB line",
            Calendar(Event(0, "DESCRIPTION:" + std::string(10 << 20, 'y') + "\r\n")));
    return 0;
}
