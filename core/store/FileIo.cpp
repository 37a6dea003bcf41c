// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/FileIo.h"

#include "core/store/FileError.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace qul {

namespace {
std::string ErrnoText(int err)
{
    return std::strerror(err);
}

class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return m_fd; }
    int Release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};
} // namespace

void AtomicFileSink::WriteFile(const std::string& path, std::span<const std::byte> data)
{
    std::string tmp = path + ".tmp-XXXXXX";
    Fd fd(::mkstemp(tmp.data()));
    if (fd.Get() < 0)
        throw FileError(path, "Cannot create the file (" + ErrnoText(errno) + ")");
    auto fail = [&](int err) {
        ::unlink(tmp.c_str());
        throw FileError(path, "Cannot write the file (" + ErrnoText(err) + ")");
    };
    const auto* p = reinterpret_cast<const char*>(data.data());
    size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd.Get(), p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    ::fchmod(fd.Get(), 0644);
    if (::fsync(fd.Get()) != 0)
        fail(errno);
    if (::close(fd.Release()) != 0)
        fail(errno);
    if (::rename(tmp.c_str(), path.c_str()) != 0)
        fail(errno);
}

void AtomicFileSink::RemoveFile(const std::string& path)
{
    if (::unlink(path.c_str()) != 0)
        throw FileError(path, "Cannot remove the file (" + ErrnoText(errno) + ")");
}

// Linking cannot replace the target; rename with RENAME_NOREPLACE does the same in one step
// but is missing on some file systems, which then say EINVAL.
bool FileSink::MoveToNewName(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    int err = errno;
    if (err == EINVAL || err == ENOSYS) {
        if (::link(from.c_str(), to.c_str()) == 0) {
            ::unlink(from.c_str());
            return true;
        }
        err = errno;
    }
    if (err == EEXIST)
        return false;
    throw FileError(from, "Cannot rename the file to " + to + " (" + ErrnoText(err) + ")");
}

bool FileSink::CreateFile(const std::string& path, std::span<const std::byte> data)
{
    const std::string scratch = ScratchName(path, "new");
    try {
        WriteFile(scratch, data);
    } catch (const FileError& e) {
        throw FileError(path, e.Reason());
    }
    bool created = false;
    try {
        created = MoveToNewName(scratch, path);
    } catch (const FileError& e) {
        ::unlink(scratch.c_str());
        throw FileError(path, e.Reason());
    }
    if (!created)
        ::unlink(scratch.c_str());
    return created;
}

std::string ScratchName(const std::string& path, std::string_view purpose)
{
    static std::atomic<unsigned> counter{0};
    const size_t slash = path.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    std::string name = path.substr(0, nameStart);
    name.append(".").append(path, nameStart).append(".").append(purpose).append("-");
    name += std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1));
    return name;
}

FileSink& DefaultFileSink()
{
    static AtomicFileSink sink; // stateless
    return sink;
}

bool ReadFileInto(const std::string& path, Bytes& buffer)
{
    buffer.clear();
    Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0)
        return false;
    struct stat st;
    if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    buffer.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    for (;;) {
        if (got == buffer.size())
            buffer.resize(buffer.size() + 4096); // the file may have grown
        const ssize_t n = ::read(fd.Get(), buffer.data() + got, buffer.size() - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            buffer.clear();
            return false;
        }
        if (n == 0)
            break;
        got += static_cast<size_t>(n);
    }
    buffer.resize(got);
    return true;
}

std::optional<Bytes> ReadFileBytes(const std::string& path)
{
    Bytes b;
    if (!ReadFileInto(path, b))
        return std::nullopt;
    return b;
}

bool IsDirectory(const std::string& path)
{
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool PathExists(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

bool MakeDirectories(const std::string& path)
{
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return IsDirectory(path);
}

std::string JoinPath(const std::string& dir, const std::string& name)
{
    if (dir.empty())
        return name;
    if (dir.back() == '/')
        return dir + name;
    return dir + '/' + name;
}

} // namespace qul
