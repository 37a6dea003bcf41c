// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/Meeting.h"

#include <optional>
#include <string_view>

namespace qul {

class MeetingStore;

// Changes of one minute line, each made on the meeting's minutes as they are on disk at that
// moment, so that lines another program added meanwhile are kept. Throw FileError.

// Appends the line.
void AddMinute(MeetingStore& store, std::string_view key, const Minute& line);
// Puts `now` in place of the last line that is `was`, or removes that line for none. False
// when no line is `was` any more; nothing is written then.
bool ReplaceMinute(MeetingStore& store, std::string_view key, const Minute& was,
                   const std::optional<Minute>& now);

} // namespace qul
