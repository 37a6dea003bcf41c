// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/MinuteLines.h"

#include "core/store/MeetingStore.h"

#include <algorithm>

namespace qul {

// Reads the minutes as they are on disk now, appends the line, and writes the whole list back.
void AddMinute(MeetingStore& store, std::string_view key, const Minute& line)
{
    const std::string& dir = store.WorkingDirectory();
    MinuteList minutes = ReadMinutes(dir, key);
    minutes.push_back(line);
    WriteItemFile<MinutesFormat>(dir, key, minutes, store.Sink());
}

bool ReplaceMinute(MeetingStore& store, std::string_view key, const Minute& was,
                   const std::optional<Minute>& now)
{
    const std::string& dir = store.WorkingDirectory();
    MinuteList minutes = ReadMinutes(dir, key);
    // The reverse search finds the last line equal to `was`, not the first.
    const auto it = std::find(minutes.rbegin(), minutes.rend(), was);
    if (it == minutes.rend())
        return false;
    if (now)
        *it = *now;
    else
        minutes.erase(std::next(it).base());
    WriteItemFile<MinutesFormat>(dir, key, minutes, store.Sink());
    return true;
}

} // namespace qul
