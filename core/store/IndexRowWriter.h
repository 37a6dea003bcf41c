// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/ByteStream.h"
#include "core/store/MeetingIndex.h"
#include "core/store/SqliteDatabase.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace qul {

// Timestamps are coarser than nanoseconds on most file systems: a file rewritten within this
// long of being read may keep its stamp, so it is read again at the next check.
inline constexpr int64_t kRacyNs = int64_t{2} * 1'000'000'000;

// What tells the index that a file changed since it was read. The change time (ctime) moves on
// every write and no user can set it back, so a rewrite in place that keeps the size and puts
// the modification time back still shows.
struct IndexStamp {
    int64_t size = 0;
    int64_t inode = 0;
    int64_t mtime = 0;
    int64_t ctime = 0;
    bool operator==(const IndexStamp&) const = default;
    // Read so soon after its last change that a change in the same tick keeps the stamp.
    bool RacyAt(int64_t now) const { return std::max(mtime, ctime) + kRacyNs >= now; }
};

// The 64-bit FNV-1a hash: names and texts in the index, and the index file after its folder.
uint64_t Fnv1a(std::string_view s);

// Writes and removes the rows of one table, sharing prepared statements over one check.
// The text index keeps no copy of the text, so a text cannot be taken out of it again: a
// changed or removed item file leaves its old entry behind under an id no row holds any more,
// counted in `orphans` until the text index is started over.
class IndexRowWriter {
public:
    IndexRowWriter(SqliteDatabase& db, IndexedFiles which);

    // Reads the file and stores it with the stamp it had before the read; true when what is
    // kept of it is new.
    bool Take(const std::string& folder, const std::string& name, const IndexStamp& stamp,
              int64_t now);
    // True when the file was indexed.
    bool Remove(std::string_view name);

private:
    bool m_meetings;
    SqliteStatement m_upsert;
    SqliteStatement m_removeRow;
    SqliteStatement m_old;
    SqliteStatement m_restamp;
    SqliteStatement m_addText;
    SqliteStatement m_addRecord;
    SqliteStatement m_dropRecord;
    SqliteStatement m_orphans;
    Bytes m_buffer;
};

} // namespace qul
