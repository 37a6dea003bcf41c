// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace qul {

// A file as last seen: what tells that another program changed it.
struct FileStamp {
    std::string name;
    bool exists = false;
    int64_t size = 0;
    // Files are replaced by a rename: a new one shows even when written in the same tick.
    uint64_t inode = 0;
    int64_t modifiedNs = 0;
    // The change time moves on every write and no user can set it back: a rewrite in place
    // that keeps the size and puts the modification time back shows all the same.
    int64_t changedNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// A file time in nanoseconds since the epoch.
inline int64_t TimeNs(const timespec& t)
{
    return int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The stamp of the file at `path`, kept under `name`; what is no regular file reads as missing.
FileStamp StampOf(const std::string& path, std::string name);
// The meeting files of the folder by name, sorted.
std::vector<FileStamp> ScanMeetingFiles(const std::string& dir);

} // namespace qul
