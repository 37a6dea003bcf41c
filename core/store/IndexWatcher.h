// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/FileIo.h"
#include "core/store/MeetingIndex.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qul {

// A watcher cannot start: another runs on the folder, the folder cannot be watched, or the
// socket cannot be made.
class WatchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Keeps the index of a folder current from what the kernel tells (inotify) and answers, on a
// Unix socket of the user's own, whether it holds everything written before a question. The
// client asks by writing a cookie file into the folder and naming it: once the watcher sees
// the cookie come, every change made before it has come too and is in the index (the design
// version control uses for large work trees). One watcher per folder, the same user alone.
class IndexWatcher {
public:
    // Opens the index, brings it up to date with the whole folder, then listens. Throws
    // IndexError or WatchError.
    IndexWatcher(std::string folder, std::string indexPath);
    ~IndexWatcher();
    IndexWatcher(const IndexWatcher&) = delete;
    IndexWatcher& operator=(const IndexWatcher&) = delete;

    // Serves until `stopFd` is readable (a signal, a pipe). Throws IndexError.
    void Run(int stopFd);
    const std::string& SocketPath() const { return m_socketPath; }
    // Counts the times the kernel's notices were lost and the folder was looked at anew; with
    // the process id, the token of what this watcher has seen.
    uint64_t Generation() const { return m_generation.load(); }

private:
    struct Client {
        Fd fd;
        std::string request;
        std::string cookie; // named, not yet seen
    };
    void Accept();
    // False when the client is done with.
    bool Read(Client& client);
    void CatchUp();
    // Whether the database at the index's path is still the one this watcher keeps: one deleted
    // and made again by a command holds nothing the watcher wrote.
    bool KeepsTheIndexAtItsPath() const;
    void Answer(Client& client, bool current);

    std::string m_folder;
    std::string m_indexPath;
    std::string m_socketPath;
    MeetingIndex m_index;
    // Device and inode of the database when the watcher opened it.
    std::pair<uint64_t, uint64_t> m_database{0, 0};
    std::optional<Fd> m_lock;
    std::optional<Fd> m_listen;
    std::vector<Client> m_clients;
    // Cookies seen before their question came, newest last.
    std::vector<std::string> m_seen;
    // Read by other threads.
    std::atomic<uint64_t> m_generation{0};
};

// The socket of the watcher of a folder: $XDG_RUNTIME_DIR/quillory/TAG.sock; empty without
// a runtime folder.
std::string WatchSocketPath(const std::string& folder);
// Cookie files begin so: hidden, and never a file of the store.
inline constexpr std::string_view kWatchCookiePrefix = ".quillory-cookie-";

} // namespace qul
