// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/Clock.h"

#include <ctime>

namespace qul {

DateTime SystemClock::Now() const
{
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets; localtime_r gives local time,
    // matching the clock's local-time contract.
    localtime_r(&t, &tm);
    return DateTime::FromParts(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                               tm.tm_sec);
}

} // namespace qul
