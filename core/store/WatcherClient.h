// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>

namespace qul {

// Asks the watcher of a folder (IndexWatcher) whether the index holds everything written to
// the folder before the question, so that a command may take the index as it is instead of
// checking every file's stamp.
class WatcherClient {
public:
    WatcherClient(std::string folder, std::string indexPath)
        : m_folder(std::move(folder)), m_indexPath(std::move(indexPath))
    {
    }

    // True only when a watcher of this user, keeping this index, echoed a cookie written now
    // within `wait`; false without one, when it lost the kernel's notices, died or is slow.
    bool IndexIsCurrent(std::chrono::milliseconds wait = std::chrono::milliseconds(1000)) const;

private:
    std::string m_folder;
    std::string m_indexPath;
};

} // namespace qul
