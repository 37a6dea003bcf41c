// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TestSupport.h"

#include "core/store/FileError.h"

#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace qul::test {

// mkdtemp replaces the trailing XXXXXX in place with a unique suffix and creates the folder
// readable only by its owner; a failure throws, so no test runs against a folder that does not
// exist.
TempDir::TempDir()
{
    std::string templ = (std::filesystem::temp_directory_path() / "quillory-test-XXXXXX").string();
    if (!::mkdtemp(templ.data()))
        throw std::runtime_error("cannot create a temporary folder");
    m_path = templ;
}

TempDir::~TempDir()
{
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing; a folder that cannot be fully
    // removed is left behind without notice.
    std::filesystem::remove_all(m_path, ec);
}

namespace {
// Indexes that tests make go to a cache of their own, never into that of the user running them.
const struct CacheSandbox {
    TempDir cache;
    // The member cache is built before this body runs, so its folder exists when XDG_CACHE_HOME is
    // pointed at it; the third argument of setenv overwrites any value the test runner had.
    CacheSandbox() { ::setenv("XDG_CACHE_HOME", cache.Path().c_str(), 1); }
} kCacheSandbox;
} // namespace

FixedClock MakeFixedClock()
{
    return FixedClock(DateTime::FromParts(2006, 3, 15, 14, 30, 25));
}

std::string FixturePath(const std::string& name)
{
    return std::string(QUILLORY_FIXTURES) + "/" + name;
}

Bytes Fixture(const std::string& name)
{
    // Reads no more than kRecordFileLimit bytes; a fixture that cannot be read throws with its
    // name instead of handing the test empty bytes.
    auto bytes = ReadFileBytes(FixturePath(name), kRecordFileLimit);
    if (!bytes)
        throw std::runtime_error("missing fixture " + name);
    return *bytes;
}

// Creates one special file of the given kind at the path; any failure of the system calls throws,
// so a test never goes on without its hostile file.
void MakeHostileFile(const std::string& path, HostileFile kind)
{
    bool made = false;
    switch (kind) {
    case HostileFile::Fifo:
        made = ::mkfifo(path.c_str(), 0644) == 0;
        break;
    case HostileFile::Folder:
        made = ::mkdir(path.c_str(), 0755) == 0;
        break;
    case HostileFile::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // sun_path needs room for a terminating NUL, so the path must be strictly shorter than the
        // array; the zero-initialised address supplies that NUL, since copy writes none.
        if (path.size() >= sizeof(address.sun_path))
            throw std::runtime_error("socket path too long: " + path);
        path.copy(address.sun_path, path.size());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // bind is what puts the socket's name in the folder; closing the descriptor afterwards
        // leaves that name behind.
        made = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        if (fd >= 0)
            ::close(fd); // the name stays in the folder
        break;
    }
    case HostileFile::SparseHuge: {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // off_t{100} << 30 is 100 × 1,073,741,824 = 107,374,182,400 bytes; ftruncate sets that
        // size without writing any data.
        made = fd >= 0 && ::ftruncate(fd, off_t{100} << 30) == 0;
        if (fd >= 0)
            ::close(fd);
        break;
    }
    }
    if (!made)
        throw std::runtime_error("cannot make " + path);
}

const char* HostileFileName(HostileFile kind)
{
    switch (kind) {
    case HostileFile::Fifo:
        return "fifo";
    case HostileFile::Folder:
        return "folder";
    case HostileFile::Socket:
        return "socket";
    case HostileFile::SparseHuge:
        return "sparse 100 GB";
    }
    // Reached only for a value outside the four enumerators.
    return "?";
}

// Each value keeps its low 8 bits: 0x41 gives 0x41, 256 gives 0x00, -1 gives 0xFF.
Bytes ToBytes(std::initializer_list<int> values)
{
    Bytes b;
    for (int v : values)
        b.push_back(std::byte(static_cast<uint8_t>(v)));
    return b;
}

Bytes ToBytes(const std::string& text)
{
    Bytes b;
    // Casting through uint8_t keeps the byte value of negative chars: '\xE9' becomes 0xE9.
    for (char c : text)
        b.push_back(std::byte(static_cast<uint8_t>(c)));
    return b;
}

void WriteBytes(const std::string& path, const Bytes& bytes)
{
    // Goes through the program's own default sink, unlike WriteInPlace, which rewrites the
    // existing file directly.
    DefaultFileSink().WriteFile(path, bytes);
}

void WriteInPlace(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

void ChangeAfterATick(const std::string& path, const std::function<void()>& change)
{
    // If the file cannot be stat'ed, the change still runs but nothing waits for the change time.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        change();
        return;
    }
    const timespec before = st.st_ctim;
    // After the change, the loop below keeps calling chmod until ctime differs from the value
    // recorded before; if the file disappears, stat fails and the loop ends.
    change();
    // The same mode again: only the change time moves.
    while (::stat(path.c_str(), &st) == 0 && st.st_ctim.tv_sec == before.tv_sec &&
           st.st_ctim.tv_nsec == before.tv_nsec)
        ::chmod(path.c_str(), st.st_mode & 07777);
}

void WriteInPlaceKeepingTimes(const std::string& path, const Bytes& bytes)
{
    struct stat st {};
    // The times are read before the write so that they can be put back after it; a missing file
    // throws.
    if (::stat(path.c_str(), &st) != 0)
        throw std::runtime_error("no file to write over: " + path);
    ChangeAfterATick(path, [&] {
        WriteInPlace(path, bytes);
        // utimensat takes access time first, then modification time; restoring both leaves ctime
        // as the only sign of the change.
        const timespec times[2] = {st.st_atim, st.st_mtim};
        ::utimensat(AT_FDCWD, path.c_str(), times, 0);
    });
}

void FailingSink::WriteFile(const std::string& path, std::span<const std::byte>)
{
    // The attempt is counted before the throw, so a test can see how many times the code tried
    // even though every try fails.
    ++attempts;
    throw FileError(path, "No space left on device");
}

void FailingSink::RemoveFile(const std::string& path)
{
    ++attempts;
    throw FileError(path, "Permission denied");
}

bool FailingSink::MoveToNewName(const std::string& from, const std::string&)
{
    ++attempts;
    throw FileError(from, "Permission denied");
}

ScopedTimeZone::ScopedTimeZone(const char* zone)
{
    // m_old stays empty when TZ was unset, which the destructor tells apart from a set value.
    if (const char* tz = std::getenv("TZ"))
        m_old = tz;
    setenv("TZ", zone, 1);
    // tzset makes the C library reread TZ now rather than at its next conversion.
    tzset();
}

ScopedTimeZone::~ScopedTimeZone()
{
    if (m_old)
        setenv("TZ", m_old->c_str(), 1);
    else
        unsetenv("TZ");
    // Rereads TZ again so later local-time conversions use the restored zone.
    tzset();
}

} // namespace qul::test
