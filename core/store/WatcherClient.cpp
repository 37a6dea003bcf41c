// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/WatcherClient.h"

#include "core/store/FileIo.h"
#include "core/store/IndexWatcher.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace qul {

namespace {

using Clock = std::chrono::steady_clock;

// The folder of the socket must be the user's own and closed to others: otherwise another
// user could stand in for the watcher.
bool PrivateFolderOf(const std::string& socketPath)
{
    // lstat does not follow a link, so a symbolic link put in place of the folder fails the
    // directory test. Any permission bit for group or others also fails the check.
    struct stat st {};
    // With no slash in the path, rfind gives npos and the whole socket path is checked, which is
    // not a folder, so the check fails.
    const std::string folder = socketPath.substr(0, socketPath.rfind('/'));
    return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}

// A cookie file in the folder while it lives; removed afterwards.
class Cookie {
public:
    // Tries at most 8 names of the form prefix, pid, "-", counter. A name already taken moves on
    // to the next number. Any other error gives up and leaves the name empty, and IndexIsCurrent
    // takes that as a failure.
    explicit Cookie(const std::string& folder)
    {
        // Shared by every Cookie in the process and atomic, so two threads asking at once never
        // build the same name.
        static std::atomic<unsigned> count{0};
        for (int attempt = 0; attempt < 8 && m_path.empty(); ++attempt) {
            std::string name = std::string(kWatchCookiePrefix) + std::to_string(::getpid()) + '-' +
                               std::to_string(count++);
            const std::string path = JoinPath(folder, name);
            const int fd =
                ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
            if (fd >= 0) {
                ::close(fd);
                m_path = path;
                m_name = std::move(name);
            } else if (errno != EEXIST) {
                return;
            }
        }
    }
    ~Cookie()
    {
        if (!m_path.empty())
            ::unlink(m_path.c_str());
    }
    Cookie(const Cookie&) = delete;
    Cookie& operator=(const Cookie&) = delete;
    const std::string& Name() const { return m_name; }

private:
    std::string m_path;
    std::string m_name;
};

} // namespace

bool WatcherClient::IndexIsCurrent(std::chrono::milliseconds wait) const
{
    // The deadline is fixed before connecting and creating the cookie, so all the setup counts
    // against `wait`.
    const Clock::time_point deadline = Clock::now() + wait;
    const std::string socketPath = WatchSocketPath(m_folder);
    if (socketPath.empty() || m_indexPath.empty() || !PrivateFolderOf(socketPath))
        return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path needs room for the terminating NUL as well, so a path exactly as long as the field
    // is refused.
    if (socketPath.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    const Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // A socket nobody listens on is a watcher that died.
    if (fd.Get() < 0 ||
        ::connect(fd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return false;
    ucred peer{};
    socklen_t size = sizeof peer;
    // The peer's credentials come from the kernel. A listener run by another user is refused even
    // though it sits in our private folder.
    if (::getsockopt(fd.Get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0 ||
        peer.uid != ::geteuid())
        return false;

    // Created only after the connection is checked. It lives until the function returns, so the
    // file exists for the whole exchange.
    const Cookie cookie(m_folder);
    if (cookie.Name().empty())
        return false;
    // The request is one line: the cookie's name, a tab, the index path and a newline.
    const std::string request = cookie.Name() + '\t' + m_indexPath + '\n';
    // MSG_NOSIGNAL makes a closed peer give EPIPE instead of SIGPIPE. A partial send counts as
    // failure.
    if (::send(fd.Get(), request.data(), request.size(), MSG_NOSIGNAL) != ssize_t(request.size()))
        return false;
    std::string reply;
    for (;;) {
        // Rounding up keeps a fraction of a millisecond from timing out early. With 0.4 ms left,
        // poll waits 1 ms.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p{fd.Get(), POLLIN, 0};
        const int ready = ::poll(&p, 1, int(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return false;
        char buffer[256];
        const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n <= 0)
            return false;
        reply.append(buffer, size_t(n));
        // Only the first full line counts, and it may arrive over several reads. Anything not
        // starting with "ok " is a no.
        if (const size_t end = reply.find('\n'); end != std::string::npos)
            return reply.starts_with("ok ");
        // More than 256 bytes without a newline ends the wait, which keeps the reply bounded.
        if (reply.size() > sizeof buffer)
            return false;
    }
}

} // namespace qul
