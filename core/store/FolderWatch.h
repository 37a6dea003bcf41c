// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/FileIo.h"

#include <optional>
#include <string>
#include <vector>

namespace qul {

// The names in one folder that were created, written, moved or removed since they were last
// asked for, as the kernel tells them (inotify). Only what runs on this machine is told: on a
// network or user-space file system no watch is kept.
class FolderWatch {
public:
    explicit FolderWatch(const std::string& folder);
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // False when the folder cannot be watched; TakeChanges then always says so.
    bool Active() const { return m_watch >= 0; }
    // Readable when the kernel has news, for a caller that waits on it.
    int Descriptor() const { return m_fd.Get(); }
    // The names changed since the last call, each once; nothing when notices were lost (too
    // many at once, the folder moved or removed, no watch): the caller looks at every file.
    // The watch is set up again for the next call.
    std::optional<std::vector<std::string>> TakeChanges();

private:
    void Arm();

    std::string m_folder;
    Fd m_fd;
    int m_watch = -1;
};

} // namespace qul
