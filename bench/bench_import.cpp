// SPDX-License-Identifier: GPL-3.0-or-later
// Importing a calendar of 3,000 occurrences as `quillory-cli import` does (the index kept,
// the remembered occurrences written), beside reading the same file alone. The calendar is
// made up: single events with attendees, and weekly series with an exception each.
#include "core/import/CalendarItems.h"
#include "core/import/ImportedEvents.h"
#include "core/store/Clock.h"
#include "core/store/MeetingIndex.h"
#include "core/store/MeetingStore.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

// Together these give the calendar's 3,000 occurrences: 2,000 singles plus 20 series of 50; each
// series' exception replaces one of its 50 occurrences and adds none.
constexpr int kSingles = 2000;
constexpr int kSeries = 20;
constexpr int kPerSeries = 50; // occurrences within the year the import expands

// Pads to two digits: 7 gives "07", 12 gives "12".
std::string Two(int n)
{
    return (n < 10 ? "0" : "") + std::to_string(n);
}

std::string Calendar()
{
    std::string ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//import//EN\r\n";
    for (int i = 0; i < kSingles; ++i) {
        // Month and day cycle independently, and the day stays at 28 or below, so every date is
        // valid: i = 13 gives month 2, day 14, that is 20260214.
        const std::string day = "2026" + Two(1 + i % 12) + Two(1 + i % 28);
        // Starts fall on the half hour from 08:30 to 16:30 (hour 8 + i % 9, minutes from the
        // "3000"); the "\\," is the iCalendar escape of a comma in text.
        ics += "BEGIN:VEVENT\r\nUID:single-" + std::to_string(i) +
               "@bench\r\nDTSTAMP:20260101T000000Z\r\n"
               "DTSTART:" +
               day + "T" + Two(8 + i % 9) +
               "3000\r\nDURATION:PT1H\r\n"
               "SUMMARY:Project review " +
               std::to_string(i) + "\r\nLOCATION:Room " + std::to_string(i % 40) +
               "\r\nDESCRIPTION:Figures of the quarter\\, the plan for "
               "the next one and who reports back.\r\n"
               "ATTENDEE;CN=Ana Diaz:mailto:ana@example.org\r\n"
               "ATTENDEE;CN=Bo Sten:mailto:bo@example.org\r\n"
               "ATTENDEE;CN=Cy Marr:mailto:cy@example.org\r\nEND:VEVENT\r\n";
    }
    // Each series runs weekly from 5 January, followed by an exception with the same UID whose
    // RECURRENCE-ID picks the 12 January occurrence and moves it to 13 January at the same hour.
    for (int s = 0; s < kSeries; ++s) {
        const std::string uid = "series-" + std::to_string(s) + "@bench";
        ics += "BEGIN:VEVENT\r\nUID:" + uid +
               "\r\nDTSTAMP:20260101T000000Z\r\n"
               "DTSTART:20260105T" +
               Two(8 + s % 9) +
               "0000\r\nDURATION:PT30M\r\n"
               "RRULE:FREQ=WEEKLY;COUNT=" +
               std::to_string(kPerSeries) +
               "\r\n"
               "SUMMARY:Weekly sync " +
               std::to_string(s) +
               "\r\n"
               "ATTENDEE;CN=Ana Diaz:mailto:ana@example.org\r\nEND:VEVENT\r\n"
               "BEGIN:VEVENT\r\nUID:" +
               uid +
               "\r\nDTSTAMP:20260101T000000Z\r\n"
               "RECURRENCE-ID:20260112T" +
               Two(8 + s % 9) +
               "0000\r\n"
               "DTSTART:20260113T" +
               Two(8 + s % 9) +
               "0000\r\nDURATION:PT30M\r\n"
               "SUMMARY:Weekly sync " +
               std::to_string(s) + " (moved)\r\nEND:VEVENT\r\n";
    }
    return ics + "END:VCALENDAR\r\n";
}

} // namespace

int main()
{
    const auto now = [] { return std::chrono::steady_clock::now(); };
    const auto ms = [](auto d) { return std::chrono::duration<double, std::milli>(d).count(); };
    // The process id in the folder name keeps two runs at once apart.
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("quillory-bench-import-" + std::to_string(::getpid()));
    const std::string dir = root / "meetings";
    std::filesystem::create_directories(dir);
    // The cache folder is owner-only and XDG_CACHE_HOME points at it, so anything cached lands
    // under root and goes with remove_all at the end.
    std::filesystem::create_directories(root / "cache");
    std::filesystem::permissions(root / "cache", std::filesystem::perms::owner_all);
    ::setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);

    const std::string ics = Calendar();
    // A fixed clock makes the expansion of the series the same on every run.
    qul::FixedClock clock{qul::DateTime::FromParts(2026, 1, 1, 12, 0)};
    auto t0 = now();
    // Parsing is timed on its own; the import below takes these parsed events and does not parse
    // again.
    const qul::CalendarEvents read = qul::ReadCalendarEvents(ics, clock.Now());
    const double parse = ms(now() - t0);

    t0 = now();
    qul::MeetingStore store(dir, clock);
    // The index is kept and the folder loaded first, as the command-line import does; here the
    // folder is empty.
    store.UseIndex(qul::IndexPathFor(dir));
    store.LoadAll();
    qul::ImportedEvents imported(store);
    int skipped = 0;
    // NotImported drops events the store already holds and counts them in skipped; on the fresh
    // folder nothing should be dropped.
    const auto made = imported.ImportAll(imported.NotImported(read.events, skipped));
    const double import = ms(now() - t0);
    size_t failed = 0;
    for (const qul::CreatedMeeting& m : made)
        failed += m.error ? 1 : 0;

    std::cout << read.events.size() << " occurrences (" << ics.size() / 1024 << " KiB)\n"
              << "parse alone: " << parse << " ms\n"
              << "import (parse not included): " << import << " ms, " << made.size() - failed
              << " meetings, " << failed << " failed\n"
              << "parse and import: " << parse + import << " ms\n";
    std::filesystem::remove_all(root);
    // Success needs one meeting without error for every occurrence read; anything else returns 2.
    return failed == 0 && made.size() == read.events.size() ? 0 : 2;
}
