// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/ByteStream.h"
#include "core/store/Clock.h"
#include "core/store/FileIo.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

namespace qul::test {

// A fresh folder under the system temporary folder, removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// The process's local time zone (TZ) for the life of the object.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone);
    ~ScopedTimeZone();
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> m_old;
};

// 15 March 2006 14:30:25, the day the examples of the file formats use.
FixedClock MakeFixedClock();

// Bytes of a checked-in fixture in tests/fixtures.
Bytes Fixture(const std::string& name);
std::string FixturePath(const std::string& name);
Bytes ToBytes(std::initializer_list<int> values);
Bytes ToBytes(const std::string& text);
void WriteBytes(const std::string& path, const Bytes& bytes);
// Over the old bytes, as an editor saving in place does: the folder keeps its stamp.
void WriteInPlace(const std::string& path, const Bytes& bytes);
// Runs a change of the file and then makes sure its change time (ctime) moved on, as it does
// for any change a clock tick after the last: a reader that looked before can tell.
void ChangeAfterATick(const std::string& path, const std::function<void()>& change);
// In place with the access and modification times put back, as `cp` over a file followed by
// `touch -r` leaves it; a change a tick after the last.
void WriteInPlaceKeepingTimes(const std::string& path, const Bytes& bytes);

// Things a folder can hold under a record's name that no reader may take for a record.
enum class HostileFile {
    Fifo, // a reader that opens it waits for a writer
    Folder,
    Socket,
    SparseHuge, // 100 GB that take no disk space
};
inline constexpr HostileFile kHostileFiles[] = {HostileFile::Fifo, HostileFile::Folder,
                                                HostileFile::Socket, HostileFile::SparseHuge};
void MakeHostileFile(const std::string& path, HostileFile kind);
const char* HostileFileName(HostileFile kind);

// Refuses every write and removal, as a full disk or a read-only folder would.
class FailingSink : public FileSink {
public:
    void WriteFile(const std::string& path, std::span<const std::byte> data) override;
    void RemoveFile(const std::string& path) override;
    bool MoveToNewName(const std::string& from, const std::string& to) override;
    int attempts = 0;
};

} // namespace qul::test
