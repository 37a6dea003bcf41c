// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/FileIo.h"

#include "core/store/FileError.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace qul {

namespace {
std::string ErrnoText(int err)
{
    return std::strerror(err);
}

} // namespace

Fd::~Fd()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

namespace {
// A fresh file beside the target. Created with `mode` through open(2), so that a new file gets
// the umask and the folder's default ACL like any other new file.
int CreateTemporary(const std::string& path, mode_t mode, std::string& tmp)
{
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tmp = path + ".tmp-" + std::to_string(random());
        const int fd =
            ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// Gives the new file the old one's owner and mode. Where the owner or group cannot be kept,
// the bits for them are dropped rather than handed to the writer's group. False, with errno
// set, when the mode cannot be given: the file would then lose what others may do with it.
bool KeepOwnerAndMode(int fd, const struct stat& old)
{
    mode_t mode = old.st_mode & 0777;
    struct stat now;
    if (::fstat(fd, &now) == 0 && (now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0) {
        if (now.st_gid != old.st_gid)
            mode &= ~mode_t{070};
        if (now.st_uid != old.st_uid)
            mode &= ~mode_t{007};
    }
    if (::fchmod(fd, mode) == 0)
        return true;
    // Some file systems give every file one mode and refuse to change it: then it is kept.
    const int err = errno;
    struct stat given;
    if (::fstat(fd, &given) == 0 && (given.st_mode & 0777) == mode)
        return true;
    errno = err;
    return false;
}

// Takes away a file of our own that did not become the target. The write it served has
// succeeded or failed already; a scratch file left behind is hidden and named so that no
// reader takes it for a record.
void RemoveScratch(const std::string& path)
{
    ::unlink(path.c_str());
}

std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".")
                                      : path.substr(0, std::max<size_t>(slash, 1));
}

// A rename is only durable once the folder's entry is on disk. The folder is opened before
// anything is renamed: a folder that cannot be flushed stops the write while nothing changed,
// rather than leaving a name that a crash may take back. -1, with errno set, when it cannot.
int OpenFolderToFlush(const std::string& path)
{
    return ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// False, with errno set, when the folder's entries may not be on disk.
bool FsyncFolder(const Fd& folder)
{
    // Some file systems cannot flush a folder (EINVAL); their renames are not held back.
    return ::fsync(folder.Get()) == 0 || errno == EINVAL;
}
} // namespace

void AtomicFileSink::WriteFile(const std::string& path, std::span<const std::byte> data)
{
    struct stat old;
    const bool replacing = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    const Fd folder(OpenFolderToFlush(path));
    if (folder.Get() < 0)
        throw FileError(path, "Cannot create the file (" + ErrnoText(errno) + ")");
    std::string tmp;
    // A replacement starts private and gets the old mode once written.
    Fd fd(CreateTemporary(path, replacing ? 0600 : 0666, tmp));
    if (fd.Get() < 0)
        throw FileError(path, "Cannot create the file (" + ErrnoText(errno) + ")");
    auto fail = [&](int err, const char* what = "Cannot write the file") {
        RemoveScratch(tmp);
        throw FileError(path, std::string(what) + " (" + ErrnoText(err) + ")");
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
    if (replacing && !KeepOwnerAndMode(fd.Get(), old))
        fail(errno, "Cannot keep the file's permissions");
    if (::fsync(fd.Get()) != 0)
        fail(errno);
    if (::close(fd.Release()) != 0)
        fail(errno);
    if (::rename(tmp.c_str(), path.c_str()) != 0)
        fail(errno);
    // The old file is gone already: the write is reported as failed all the same, since the
    // new one may not survive a crash.
    if (!FsyncFolder(folder))
        throw FileError(path, "Cannot flush the folder (" + ErrnoText(errno) + ")");
}

void AtomicFileSink::RemoveFile(const std::string& path)
{
    if (::unlink(path.c_str()) != 0)
        throw FileError(path, "Cannot remove the file (" + ErrnoText(errno) + ")");
}

namespace {
FileError MoveFailure(const std::string& from, const std::string& to, int err)
{
    return FileError(from, "Cannot rename the file to " + to + " (" + ErrnoText(err) + ")");
}

// Linking cannot replace the target; rename with RENAME_NOREPLACE does the same in one step
// but is missing on some file systems, which then say EINVAL. False when `to` exists; a
// failure always means nothing moved.
bool RenameToNewName(const std::string& from, const std::string& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    int err = errno;
    if (err == EINVAL || err == ENOSYS) {
        if (::link(from.c_str(), to.c_str()) == 0) {
            if (::unlink(from.c_str()) == 0)
                return true;
            // Both names lead to the file now: the new one goes again (it did not exist before
            // the link), so that nothing moved; the failure told is the one that matters.
            err = errno;
            ::unlink(to.c_str());
            throw MoveFailure(from, to, err);
        }
        err = errno;
    }
    if (err == EEXIST)
        return false;
    throw MoveFailure(from, to, err);
}
} // namespace

// A move that cannot be made durable is taken back, so that a failure always means nothing
// moved.
bool FileSink::MoveToNewName(const std::string& from, const std::string& to)
{
    const Fd folder(OpenFolderToFlush(to));
    if (folder.Get() < 0)
        throw MoveFailure(from, to, errno);
    if (!RenameToNewName(from, to))
        return false;
    if (FsyncFolder(folder))
        return true;
    const int err = errno;
    if (::renameat2(AT_FDCWD, to.c_str(), AT_FDCWD, from.c_str(), RENAME_NOREPLACE) != 0 &&
        ::link(to.c_str(), from.c_str()) == 0)
        ::unlink(to.c_str());
    throw FileError(to, "Cannot flush the folder (" + ErrnoText(err) + ")");
}

void FileSink::WriteStaged(const std::string& path, std::span<const std::byte> data)
{
    if (!CreateFile(path, data))
        throw FileError(path, "Cannot create the file (" + ErrnoText(EEXIST) + ")");
}

void FileSink::FlushStaged(const std::string&) {}

bool FileSink::MoveToNewNameUnflushed(const std::string& from, const std::string& to)
{
    return MoveToNewName(from, to);
}

void FileSink::FlushFolder(const std::string&) {}

void AtomicFileSink::WriteStaged(const std::string& path, std::span<const std::byte> data)
{
    Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666));
    if (fd.Get() < 0)
        throw FileError(path, "Cannot create the file (" + ErrnoText(errno) + ")");
    const auto* p = reinterpret_cast<const char*>(data.data());
    size_t left = data.size();
    int err = 0;
    while (left > 0 && err == 0) {
        const ssize_t n = ::write(fd.Get(), p, left);
        if (n < 0) {
            if (errno != EINTR)
                err = errno;
            continue;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::close(fd.Release()) != 0 && err == 0)
        err = errno;
    if (err != 0) {
        RemoveScratch(path);
        throw FileError(path, "Cannot write the file (" + ErrnoText(err) + ")");
    }
}

void AtomicFileSink::FlushStaged(const std::string& folder)
{
    const Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0 || ::syncfs(fd.Get()) != 0)
        throw FileError(folder, "Cannot flush the files (" + ErrnoText(errno) + ")");
}

bool AtomicFileSink::MoveToNewNameUnflushed(const std::string& from, const std::string& to)
{
    return RenameToNewName(from, to);
}

void AtomicFileSink::FlushFolder(const std::string& folder)
{
    const Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0 || !FsyncFolder(fd))
        throw FileError(folder, "Cannot flush the folder (" + ErrnoText(errno) + ")");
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
        RemoveScratch(scratch);
        throw FileError(path, e.Reason());
    }
    if (!created)
        RemoveScratch(scratch);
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

ReadResult ReadFileInto(const std::string& path, Bytes& buffer, size_t limit)
{
    return ReadFileAt(AT_FDCWD, path.c_str(), buffer, limit);
}

ReadResult ReadFileAt(int folderFd, const char* path, Bytes& buffer, size_t limit)
{
    buffer.clear();
    // O_NONBLOCK: opening a FIFO without a writer would otherwise wait for one.
    Fd fd(::openat(folderFd, path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.Get() < 0)
        return ReadResult::Missing;
    struct stat st;
    if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode))
        return ReadResult::Missing;
    if (static_cast<uintmax_t>(st.st_size) > limit)
        return ReadResult::TooLarge;
    buffer.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    for (;;) {
        if (got == buffer.size()) {
            if (got > limit) {
                buffer.clear(); // it grew past the limit while being read
                return ReadResult::TooLarge;
            }
            // One byte past the limit is enough to tell a file that grew too large.
            const size_t room = limit - got;
            buffer.resize(got + (room >= 4096 ? 4096 : room + 1));
        }
        const ssize_t n = ::read(fd.Get(), buffer.data() + got, buffer.size() - got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            buffer.clear();
            return ReadResult::Missing;
        }
        if (n == 0)
            break;
        got += static_cast<size_t>(n);
    }
    if (got > limit) {
        buffer.clear();
        return ReadResult::TooLarge;
    }
    buffer.resize(got);
    return ReadResult::Read;
}

FileState InspectFile(const std::string& path, size_t limit)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileState::Absent : FileState::Unreadable;
    if (!S_ISREG(st.st_mode))
        return FileState::NotRegular;
    if (static_cast<uintmax_t>(st.st_size) > limit)
        return FileState::TooLarge;
    // Non-blocking all the same: it may have become a FIFO since.
    const Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (fd.Get() < 0)
        return FileState::Unreadable;
    if (::fstat(fd.Get(), &st) != 0)
        return FileState::Unreadable;
    if (!S_ISREG(st.st_mode))
        return FileState::NotRegular;
    return static_cast<uintmax_t>(st.st_size) > limit ? FileState::TooLarge : FileState::Readable;
}

std::optional<Bytes> ReadFileBytes(const std::string& path, size_t limit)
{
    Bytes b;
    if (ReadFileInto(path, b, limit) != ReadResult::Read)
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

std::string UserDataFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return data;
    if (const char* home = std::getenv("HOME"); home && *home)
        return JoinPath(home, ".local/share");
    return {};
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
