// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/DateTime.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <unordered_map>

namespace qul {

// The C library's broken-down form of a local date-time (daylight saving left to mktime).
std::tm ToTm(const DateTime& dt);
// The time in the program's time form (the text lookup's "%X"), else the C library locale's
// time format with the seconds removed.
std::string TimeText(const DateTime& dt);
// The date in the program's date form (the text lookup's "%x"), else the C library locale's
// short date with a four-digit year.
std::string DateText(const DateTime& dt);
// Date text, one space, time text.
std::string DateTimeText(const DateTime& dt);
// The locale's time format without its seconds field, e.g. "%H:%M" or "%I:%M %p".
std::string TimeFormatWithoutSeconds();
// Date-time texts for many values at once: the locale is asked once, and the texts of a
// day or a minute already formatted are reused.
class DateTimeTextCache {
public:
    DateTimeTextCache();
    std::string Text(const DateTime& dt);

private:
    std::string m_dateFormat;
    std::string m_timeFormat;
    std::unordered_map<int64_t, std::string> m_dates;
    std::unordered_map<int, std::string> m_times;
};

// The iCalendar DTSTART form of a local (floating) time: YYYYMMDDTHHMMSS. Throws
// std::out_of_range for a year outside 1 to 9999, which the form cannot hold.
std::string IcalLocalStamp(const DateTime& local);
// The iCalendar DTSTAMP form of a local time: the UTC time as YYYYMMDDTHHMMSSZ. Throws as
// IcalLocalStamp.
std::string IcalUtcStamp(const DateTime& local);

int DaysInMonth(int year, int month);
inline int DaysInMonth(const DateTime& dt)
{
    return DaysInMonth(dt.Year(), dt.Month());
}

} // namespace qul
