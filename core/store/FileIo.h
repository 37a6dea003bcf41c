// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/ByteStream.h"

#include <optional>
#include <span>
#include <string>

namespace qul {

// Where finished files go. The store and the item files write through one of these so that
// tests can make a write fail.
class FileSink {
public:
    virtual ~FileSink() = default;
    // Replaces the whole file or throws FileError; on failure the old file is untouched.
    virtual void WriteFile(const std::string& path, std::span<const std::byte> data) = 0;
    // Throws FileError when the file cannot be removed (a missing file included).
    virtual void RemoveFile(const std::string& path) = 0;
};

// Writes to a temporary file beside the target, flushes it and renames it over the target.
class AtomicFileSink : public FileSink {
public:
    void WriteFile(const std::string& path, std::span<const std::byte> data) override;
    void RemoveFile(const std::string& path) override;
};

// The sink used when a caller passes none.
FileSink& DefaultFileSink();

// The whole file, or nothing when it cannot be opened or read.
std::optional<Bytes> ReadFileBytes(const std::string& path);
// Reads into a buffer the caller reuses; false when the file cannot be read.
bool ReadFileInto(const std::string& path, Bytes& buffer);

bool IsDirectory(const std::string& path);
bool PathExists(const std::string& path);
// Creates the folder and its parents; an existing folder is no error.
bool MakeDirectories(const std::string& path);
std::string JoinPath(const std::string& dir, const std::string& name);

} // namespace qul
