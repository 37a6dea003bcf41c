// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// The text forms of iCalendar content lines, shared by the reader and the meeting request.
namespace qul {

// iCalendar text value: backslash, semicolon and comma escaped, line breaks as "\n",
// control characters (DEL among them) left out, invalid UTF-8 repaired.
std::string IcalText(std::string_view text);
// The inside of a quoted parameter value: a quote becomes an apostrophe, line breaks and
// other control characters are left out, invalid UTF-8 repaired.
std::string IcalParamText(std::string_view text);
// A content line folded at 75 octets (never inside a UTF-8 character), ending in CR LF;
// invalid UTF-8 is repaired first.
std::string IcalFold(std::string_view line);

} // namespace qul
