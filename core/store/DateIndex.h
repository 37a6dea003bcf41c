// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/Meeting.h"

#include <cstdint>
#include <span>
#include <vector>

namespace qul {

// The records of a store by date-time, earliest first and then by key, so that the calendar
// queries read a range instead of walking every record. It points into the store's map: the
// store tells it of every record that comes, changes or goes.
class DateIndex {
public:
    struct Entry {
        int64_t seconds; // DateTime::SerialSeconds of the meeting
        const Meeting* meeting;
    };

    // Every record of the map, after the map was filled anew.
    void Rebuild(const MeetingMap& meetings);
    // Before the map is emptied or filled anew.
    void Clear() { m_entries.clear(); }
    // The record was added to the map, or changed in its place there.
    void Put(const Meeting& m);
    // The record is about to leave the map.
    void Remove(const Meeting& m);

    // The meetings with start <= date-time < end.
    std::span<const Entry> Between(int64_t start, int64_t end) const;
    size_t Size() const { return m_entries.size(); }

private:
    std::vector<Entry> m_entries;
};

} // namespace qul
