// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/FolderWatch.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/inotify.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace qul {

namespace {

// IN_ONLYDIR makes the watch fail when the path is no folder. IN_MODIFY and IN_CLOSE_WRITE both
// stand, so a name shows while it is being written and again once it is closed.
constexpr uint32_t kEvents = IN_CREATE | IN_DELETE | IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB |
                             IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF |
                             IN_ONLYDIR;

// Changes made by other machines never reach the kernel's notices.
bool SharedFileSystem(const std::string& folder)
{
    struct statfs fs {};
    // When the file system cannot be asked, the folder is treated as shared: no watch is kept, and
    // the caller falls back to looking at every file.
    if (::statfs(folder.c_str(), &fs) != 0)
        return true;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x6969UL:     // NFS
    case 0x517BUL:     // SMB
    case 0xFF534D42UL: // CIFS
    case 0xFE534D42UL: // SMB2
    case 0x65735546UL: // FUSE
    case 0x00C36400UL: // Ceph
    case 0x5346414FUL: // AFS
    case 0x73757245UL: // Coda
    case 0x01021997UL: // 9P
        return true;
    default:
        return false;
    }
}

} // namespace

// On a shared file system the descriptor stays -1, Arm returns at once, m_watch stays -1 and
// Active is false.
FolderWatch::FolderWatch(const std::string& folder)
    : m_folder(folder),
      m_fd(SharedFileSystem(folder) ? -1 : ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    Arm();
}

void FolderWatch::Arm()
{
    if (m_fd.Get() < 0)
        return;
    // Removing the old watch makes the kernel queue IN_IGNORED for it. That notice carries the old
    // descriptor, so the wd test in TakeChanges passes it over instead of taking it for a lost
    // watch.
    if (m_watch >= 0)
        ::inotify_rm_watch(m_fd.Get(), m_watch);
    m_watch = ::inotify_add_watch(m_fd.Get(), m_folder.c_str(), kEvents);
}

std::optional<std::vector<std::string>> FolderWatch::TakeChanges()
{
    // Each call without a watch tries to set one up again, so a folder that comes back is followed
    // from the next call on.
    if (m_watch < 0) {
        Arm();
        return std::nullopt;
    }
    std::vector<std::string> names;
    bool lost = false;
    alignas(inotify_event) char buffer[64 * 1024];
    // The descriptor is non-blocking: the loop drains every queued notice and ends when read fails
    // with EAGAIN or returns nothing.
    for (;;) {
        const ssize_t n = ::read(m_fd.Get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
            // Each record is the fixed header followed by `len` bytes of NUL-padded name.
            at += ssize_t(sizeof(inotify_event) + e->len);
            // The overflow notice belongs to no watch, so it must be tested before the wd check or
            // it would be skipped.
            if (e->mask & IN_Q_OVERFLOW)
                lost = true;
            else if (e->wd != m_watch)
                continue; // a watch set up before, on a folder now gone
            else if (e->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT))
                lost = true;
            else if (e->len > 0 && e->name[0] != '\0')
                names.emplace_back(e->name);
        }
    }
    if (lost) {
        Arm();
        return std::nullopt;
    }
    // A name written many times in one batch is reported once.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace qul
