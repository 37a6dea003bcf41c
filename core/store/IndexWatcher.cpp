// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/IndexWatcher.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace qul {

namespace {

// A question longer than a cookie name and an index path is not one.
constexpr size_t kRequestLimit = 8192;
// Questions waiting at once, and cookies kept for questions still to come.
constexpr size_t kClientLimit = 64;
constexpr size_t kSeenLimit = 256;

std::string RuntimeFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || *runtime != '/')
        return {};
    return std::string(runtime) + "/quillory";
}

sockaddr_un AddressOf(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        throw WatchError("the socket path is too long: " + path);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

bool SameUser(int fd)
{
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::geteuid();
}

void Send(int fd, const std::string& line)
{
    // One short line into an empty socket buffer; a client gone meanwhile is no matter.
    [[maybe_unused]] const ssize_t n = ::send(fd, line.data(), line.size(), MSG_NOSIGNAL);
}

} // namespace

std::string WatchSocketPath(const std::string& folder)
{
    const std::string runtime = RuntimeFolder();
    return runtime.empty() ? std::string() : runtime + "/" + FolderTag(folder) + ".sock";
}

IndexWatcher::IndexWatcher(std::string folder, std::string indexPath)
    : m_folder(std::move(folder)), m_indexPath(std::move(indexPath)),
      m_socketPath(WatchSocketPath(m_folder)), m_index(m_indexPath, m_folder)
{
    if (m_socketPath.empty())
        throw WatchError("XDG_RUNTIME_DIR names no folder for the watcher's socket");
    struct stat st {};
    if (::stat(m_indexPath.c_str(), &st) != 0)
        throw WatchError("cannot look at the index " + m_indexPath);
    m_database = {uint64_t(st.st_dev), uint64_t(st.st_ino)};
    const Fd runtime = OpenPrivateFolder(RuntimeFolder());
    // The lock goes with the process however it ends: a socket left behind is stale.
    const std::string lockName = FolderTag(m_folder) + ".lock";
    m_lock.emplace(
        ::openat(runtime.Get(), lockName.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (m_lock->Get() < 0)
        throw WatchError("cannot open " + lockName + " (" + std::strerror(errno) + ")");
    if (::flock(m_lock->Get(), LOCK_EX | LOCK_NB) != 0)
        throw WatchError("another watcher runs on " + m_folder);
    m_index.FollowFolder();
    if (!m_index.FollowsFolder())
        throw WatchError("the kernel does not tell the changes of " + m_folder +
                         " (a network or user-space file system, or no inotify)");
    // Everything before the watch began is looked at once, before any question is taken.
    CatchUp();
    m_seen.clear();
    m_generation = 0;

    ::unlink(m_socketPath.c_str());
    m_listen.emplace(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    const sockaddr_un address = AddressOf(m_socketPath);
    if (m_listen->Get() < 0 ||
        ::bind(m_listen->Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::chmod(m_socketPath.c_str(), 0600) != 0 || ::listen(m_listen->Get(), 16) != 0)
        throw WatchError("cannot listen on " + m_socketPath + " (" + std::strerror(errno) + ")");
}

IndexWatcher::~IndexWatcher()
{
    if (m_listen && m_listen->Get() >= 0)
        ::unlink(m_socketPath.c_str());
}

void IndexWatcher::Run(int stopFd)
{
    for (;;) {
        std::vector<pollfd> fds = {{stopFd, POLLIN, 0},
                                   {m_index.WatchDescriptor(), POLLIN, 0},
                                   {m_listen->Get(), POLLIN, 0}};
        for (const Client& c : m_clients)
            fds.push_back({c.fd.Get(), POLLIN, 0});
        // A folder taken away is watched again once it is back: looked for now and then.
        const int ready = ::poll(fds.data(), fds.size(), m_index.FollowsFolder() ? -1 : 200);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            throw WatchError(std::string("cannot wait for the folder (") + std::strerror(errno) +
                             ")");
        }
        if (fds[0].revents)
            return;
        if (fds[1].revents || ready == 0)
            CatchUp();
        // Answered or gone clients leave; the new ones come after the old ones were read.
        std::vector<Client> kept;
        for (size_t i = 0; i < m_clients.size(); ++i) {
            if (fds[3 + i].revents == 0 || Read(m_clients[i]))
                kept.push_back(std::move(m_clients[i]));
        }
        m_clients = std::move(kept);
        if (fds[2].revents)
            Accept();
    }
}

void IndexWatcher::Accept()
{
    for (;;) {
        Fd fd(::accept4(m_listen->Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (fd.Get() < 0)
            return;
        if (!SameUser(fd.Get()) || m_clients.size() >= kClientLimit)
            continue;
        m_clients.push_back({std::move(fd), {}, {}});
    }
}

bool IndexWatcher::Read(Client& client)
{
    char buffer[1024];
    const ssize_t n = ::read(client.fd.Get(), buffer, sizeof buffer);
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return true;
    if (n <= 0 || !client.cookie.empty())
        return false; // gone, or speaking out of turn
    client.request.append(buffer, size_t(n));
    const size_t end = client.request.find('\n');
    if (end == std::string::npos)
        return client.request.size() < kRequestLimit;
    // "COOKIE TAB INDEX-PATH"
    const std::string line = client.request.substr(0, end);
    const size_t tab = line.find('\t');
    const std::string cookie = line.substr(0, tab);
    if (tab == std::string::npos || !cookie.starts_with(kWatchCookiePrefix) ||
        cookie.find('/') != std::string::npos)
        return false;
    if (line.substr(tab + 1) != m_indexPath) {
        Send(client.fd.Get(), "other-index\n");
        return false;
    }

    if (const auto it = std::find(m_seen.begin(), m_seen.end(), cookie); it != m_seen.end()) {
        m_seen.erase(it);
        Answer(client, true);
        return false;
    }
    client.cookie = cookie;
    return true;
}

bool IndexWatcher::KeepsTheIndexAtItsPath() const
{
    struct stat st {};
    return ::stat(m_indexPath.c_str(), &st) == 0 &&
           std::pair(uint64_t(st.st_dev), uint64_t(st.st_ino)) == m_database;
}

void IndexWatcher::Answer(Client& client, bool current)
{
    if (current && !KeepsTheIndexAtItsPath()) {
        Send(client.fd.Get(), "other-index\n");
        throw WatchError("the index " + m_indexPath + " was removed or replaced");
    }
    Send(client.fd.Get(), std::string(current ? "ok " : "lost ") + std::to_string(::getpid()) +
                              ' ' + std::to_string(m_generation) + '\n');
}

void IndexWatcher::CatchUp()
{
    // A cookie seen means every change before it was told, but changes told with it may
    // still wait in the index to be taken: one more pass takes them.
    bool lost = false;
    std::vector<std::string> cookies;
    for (;;) {
        const size_t before = cookies.size();
        for (const IndexedFiles which : {IndexedFiles::Meetings, IndexedFiles::Items}) {
            m_index.Update(which);
            lost |= m_index.LastUpdateLookedAtAll();
            for (std::string& name : m_index.TakeOtherNames())
                if (name.starts_with(kWatchCookiePrefix))
                    cookies.push_back(std::move(name));
        }
        if (cookies.size() == before)
            break;
    }
    if (lost) {
        // The folder was looked at anew, but perhaps before a cookie waited for was written.
        ++m_generation;
        m_seen.clear();
        for (Client& c : m_clients)
            if (!c.cookie.empty()) {
                Answer(c, false);
                c.cookie = "-"; // answered: the next read drops it
            }
        return;
    }
    for (std::string& cookie : cookies) {
        const auto waiting = std::find_if(m_clients.begin(), m_clients.end(),
                                          [&](const Client& c) { return c.cookie == cookie; });
        if (waiting != m_clients.end()) {
            Answer(*waiting, true);
            waiting->cookie = "-";
        } else if (std::find(m_seen.begin(), m_seen.end(), cookie) == m_seen.end()) {
            m_seen.push_back(std::move(cookie));
        }
    }
    if (m_seen.size() > kSeenLimit)
        m_seen.erase(m_seen.begin(), m_seen.end() - kSeenLimit);
}

} // namespace qul
