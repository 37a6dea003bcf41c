// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/ByteStream.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace qul {

// A file descriptor, closed when it goes out of scope; -1 holds none.
class Fd {
public:
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd();
    Fd(Fd&& other) noexcept : m_fd(other.Release()) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return m_fd; }
    int Release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

// Where finished files go. The store and the item files write through one of these so that
// tests can make a write fail.
class FileSink {
public:
    virtual ~FileSink() = default;
    // Replaces the whole file or throws FileError; on failure the old file is untouched.
    virtual void WriteFile(const std::string& path, std::span<const std::byte> data) = 0;
    // Throws FileError when the file cannot be removed (a missing file included).
    virtual void RemoveFile(const std::string& path) = 0;
    // Gives a file a name nobody holds yet, even when another program takes names in the same
    // folder at the same time: false when `to` exists. Throws FileError for anything else,
    // with nothing moved; the folder is flushed, so that the new name survives a crash.
    virtual bool MoveToNewName(const std::string& from, const std::string& to);
    // Writes a file that must not replace one: false when `path` exists (then nothing is
    // left behind). Written beside the target first, so readers never see a part of it.
    bool CreateFile(const std::string& path, std::span<const std::byte> data);

    // Many new files at once, made durable together instead of one by one. Each is staged
    // under a fresh hidden name, then FlushStaged puts every staged content on disk before any
    // of them gets its name, so that a name never survives a crash without its content;
    // FlushFolder then keeps the names given. These default to the one-by-one forms, which
    // flush as they go. All throw FileError.
    // Writes a new file at a name nobody holds; on failure nothing is left.
    virtual void WriteStaged(const std::string& path, std::span<const std::byte> data);
    virtual void FlushStaged(const std::string& folder);
    // MoveToNewName, the folder not yet flushed.
    virtual bool MoveToNewNameUnflushed(const std::string& from, const std::string& to);
    virtual void FlushFolder(const std::string& folder);
};

// Writes to a temporary file beside the target, flushes it and renames it over the target,
// then flushes the folder. The new file keeps the old one's mode; a new file gets what
// open(2) would give it (0666 less the umask).
class AtomicFileSink : public FileSink {
public:
    void WriteFile(const std::string& path, std::span<const std::byte> data) override;
    void RemoveFile(const std::string& path) override;
    void WriteStaged(const std::string& path, std::span<const std::byte> data) override;
    // One flush of the whole file system: far cheaper than one per file.
    void FlushStaged(const std::string& folder) override;
    bool MoveToNewNameUnflushed(const std::string& from, const std::string& to) override;
    void FlushFolder(const std::string& folder) override;
};

// The sink used when a caller passes none.
FileSink& DefaultFileSink();

// The most bytes a reader takes from one file of a kind; a larger file is never allocated.
// Meeting and item files: far above any real record, far below what would exhaust memory.
inline constexpr size_t kRecordFileLimit = size_t{64} << 20;
inline constexpr size_t kSettingsFileLimit = size_t{1} << 20;
// Calendar-store texts (.ics, .vcf, notes) and files named on the command line.
inline constexpr size_t kCalendarFileLimit = size_t{64} << 20;
// The meeting page the program wrote and the pictures it shows.
inline constexpr size_t kPageFileLimit = size_t{256} << 20;

enum class ReadResult {
    Read,
    Missing,  // absent, unreadable, or not a regular file (a FIFO, socket, device or folder)
    TooLarge, // a regular file over the limit
};

enum class FileState {
    Absent,     // nothing of that name (errno says so)
    Readable,   // a regular file within the limit that opens for reading
    Unreadable, // it or a folder on its way refuses (errno says why)
    NotRegular, // a folder, FIFO, socket or device: reading one may block or never end
    TooLarge,   // a regular file over the limit
};
// What a reader of `path` meets, found without reading it: only a regular file is opened, and
// that without waiting. Links are followed.
FileState InspectFile(const std::string& path, size_t limit);

// Only a regular file is read: a FIFO or device never blocks the caller and reads as missing.
// Links are followed; what they lead to is checked on the open descriptor.
// The buffer is reused by the caller and is empty unless the result is Read.
ReadResult ReadFileInto(const std::string& path, Bytes& buffer, size_t limit);
// The same for a path taken from an open folder (a name in it), saving the walk from the root
// for each of many files; AT_FDCWD reads `path` as given.
ReadResult ReadFileAt(int folderFd, const char* path, Bytes& buffer, size_t limit);
// The whole file, or nothing when it cannot be read or is over the limit.
std::optional<Bytes> ReadFileBytes(const std::string& path, size_t limit);

// A name beside `path` that no other program or thread of this one picks, for a file on its
// way in or out; hidden, and ending in none of the meeting file extensions.
std::string ScratchName(const std::string& path, std::string_view purpose);

bool IsDirectory(const std::string& path);
bool PathExists(const std::string& path);
// Creates the folder and its parents; an existing folder is no error.
bool MakeDirectories(const std::string& path);
std::string JoinPath(const std::string& dir, const std::string& name);
// The user's data folder ($XDG_DATA_HOME, else ~/.local/share); empty when neither is set.
std::string UserDataFolder();

} // namespace qul
