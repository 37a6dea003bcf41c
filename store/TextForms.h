// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "store/DateTime.h"

#include <string>

namespace qul {

// The time in the C library locale's time format with the seconds removed.
std::string TimeText(const DateTime& dt);
// The date in the C library locale's short date format (%x).
std::string DateText(const DateTime& dt);
// Date text, one space, time text.
std::string DateTimeText(const DateTime& dt);
// The locale's time format without its seconds field, e.g. "%H:%M" or "%I:%M %p".
std::string TimeFormatWithoutSeconds();

int DaysInMonth(int year, int month);
inline int DaysInMonth(const DateTime& dt)
{
    return DaysInMonth(dt.Year(), dt.Month());
}

} // namespace qul
