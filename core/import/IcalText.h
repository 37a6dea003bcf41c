// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/DateTime.h"

#include <string>
#include <string_view>

// The text forms of iCalendar content lines, shared by the reader and the meeting request.
namespace qul {

// iCalendar text value: backslash, semicolon and comma escaped, line breaks as "\n".
std::string IcalText(std::string_view text);
// DTSTART form of a local (floating) time: YYYYMMDDTHHMMSS.
std::string IcalLocalStamp(const DateTime& local);
// DTSTAMP form of a local time: the UTC time as YYYYMMDDTHHMMSSZ.
std::string IcalUtcStamp(const DateTime& local);
// A content line folded at 75 octets (never inside a UTF-8 character), ending in CR LF.
std::string IcalFold(std::string_view line);

} // namespace qul
