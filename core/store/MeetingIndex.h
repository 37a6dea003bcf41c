// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/FileIo.h"
#include "core/store/SqliteDatabase.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace qul {

class FolderWatch;

// The index cannot be opened, read or written; the caller goes on without it. A failure of
// SQLite is one, with SQLite's message.
using IndexError = DatabaseError;

// Which files of the folder a check looks at.
enum class IndexedFiles { Meetings, Items };

// A cache of a working folder beside it, never instead of it: the bytes of every meeting file
// and the folded text of every item file, each with the name, size, inode, modification time
// and change time it had when read. The files stay the truth: Update() compares the folder with the
// stamps and reads again what differs. Used by one thread at a time.
class MeetingIndex {
public:
    // Bumped whenever what is stored changes; a database of another version is started over.
    static constexpr int kVersion = 6;

    // Opens the database, starting it over when it is unreadable or of another version; one
    // of the version before is kept and given what it lacks.
    // Throws IndexError when it cannot be opened or created, or when its folder is a link,
    // belongs to another user or can be written by others. Its files are made 0600.
    MeetingIndex(std::string databasePath, std::string folder);
    ~MeetingIndex();
    MeetingIndex(const MeetingIndex&) = delete;
    MeetingIndex& operator=(const MeetingIndex&) = delete;

    const std::string& DatabasePath() const { return m_path; }
    // Whether opening made the database anew (there was none, or it was started over): then
    // nobody kept it current, whatever a watcher says.
    bool StartedAfresh() const { return m_afresh; }
    // Reads through a small page cache and no memory map, for a reader that passes over the
    // records once and must stay small; slower for one that reads them again and again.
    void SpareMemory();

    // From now on the kernel tells which files of the folder change, so that a check after
    // the first looks only at those; for an index kept open, as the window keeps it.
    void FollowFolder();
    // Whether the kernel tells this index what changes now: FollowFolder took, and the folder
    // was not taken away since the last check.
    bool FollowsFolder() const;
    // Readable when the kernel has news of the folder; -1 when it is not followed.
    int WatchDescriptor() const;
    // The names the kernel told since the last call that are no files of the index.
    std::vector<std::string> TakeOtherNames() { return std::exchange(m_otherNames, {}); }
    // Brings the files of one kind up to date with the folder; true when a file was added,
    // removed or changed in content. Throws IndexError. A long check of the item files ends
    // early once `stop` is set, keeping what it took; the next check goes on from there.
    bool Update(IndexedFiles which, const std::atomic<bool>* stop = nullptr);
    // The files the last Update or Refresh took again or found removed: those whose stamp
    // changed or that the kernel named, their content changed or not.
    const std::vector<std::string>& LastTaken() const { return m_taken; }
    // Whether the last Update looked at every file of its kind instead of those named by the
    // kernel: another program may then have taken files into the index unseen by this one.
    bool LastUpdateLookedAtAll() const { return m_lookedAtAll; }
    // Takes one file as it is on disk now, after this program wrote or removed it.
    void Refresh(const std::string& name);
    // The same for many files, in one transaction.
    void Refresh(const std::vector<std::string>& names);
    // Every indexed meeting file in name order, with its bytes; none for a file too large to
    // read. Given serial seconds [from, until), only the files whose record starts then, and
    // those too large.
    void ForEachMeetingFile(const std::function<void(std::string_view name,
                                                     const std::span<const std::byte>* bytes)>& f,
                            std::optional<std::pair<int64_t, int64_t>> starting = std::nullopt);
    // The same for the files of these names alone, and every file too large to read when asked.
    void ForEachMeetingFileNamed(
        const std::vector<std::string>& names,
        const std::function<void(std::string_view name, const std::span<const std::byte>* bytes)>&
            f,
        bool tooLargeToo);
    // Names and serial start seconds of the meeting files whose record starts in [from, until).
    std::vector<std::pair<std::string, int64_t>> MeetingFilesStarting(int64_t from, int64_t until);
    // Whether every meeting file read holds the key its name tells; only then does a key
    // live in one file alone, and the records of a range can be read without the others.
    bool MeetingFilesNamedAfterKeys();
    // How often meeting files changed in the index, by any program using it; compared with
    // the count when the records were read, it tells whether they must be read again.
    int64_t MeetingChanges();
    // Names of the item files whose folded text may hold the folded pattern, and those too large
    // to be read (the reader reports them). The pattern needs three code points at least.
    std::unordered_set<std::string> ItemFilesMatching(std::string_view foldedPattern);

private:
    void OpenOrStartOver();
    void CreateSchema();
    // From the version before: the same tables, with the index of meeting starts added.
    void AddStartIndex();
    // The index of starts and the version, inside a transaction the caller holds.
    void AddStartIndexIn();
    void Close();
    bool UpdateAll(IndexedFiles which, const std::atomic<bool>* stop);
    bool TakeNames(IndexedFiles which, const std::set<std::string>& names);
    // TakeNames inside a transaction the caller holds.
    bool TakeNamesIn(IndexedFiles which, const std::set<std::string>& names);

    std::string m_path;
    std::string m_folder;
    std::optional<SqliteDatabase> m_db;
    std::unique_ptr<FolderWatch> m_watch;
    // Per kind: whether every file was looked at since the watch began, and the names the
    // watch told of that are still to be taken.
    bool m_followed[2] = {false, false};
    std::set<std::string> m_pending[2];
    std::vector<std::string> m_otherNames;
    bool m_afresh = false;
    std::vector<std::string> m_taken;
    bool m_lookedAtAll = false;
};

// Opens the folder, made 0700 where missing (its parents too), without following a link.
// Throws IndexError when it is a link, belongs to another user or can be written by others.
Fd OpenPrivateFolder(const std::string& path);

// A name for the working folder, the same for every path of it: a hash of its canonical path
// in 16 hexadecimal digits.
std::string FolderTag(const std::string& folder);

// The index file of a working folder: $XDG_CACHE_HOME/quillory (default ~/.cache/quillory),
// named after a hash of the folder's canonical path. Empty, for no index, when neither
// variable names a folder.
std::string IndexPathFor(const std::string& folder);

// Whether a pattern is long enough for the index to narrow a search (three code points).
bool IndexCanNarrow(std::string_view foldedPattern);

} // namespace qul
