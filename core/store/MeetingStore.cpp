// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/MeetingStore.h"

#include "core/store/FileError.h"
#include "core/store/FileStamp.h"
#include "core/store/MeetingFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <utility>

namespace qul {

MeetingStore::MeetingStore(std::string workingDirectory, const Clock& clock, FileSink& sink)
    : m_dir(std::move(workingDirectory)), m_clock(clock), m_indexedSink(sink, *this),
      m_sink(m_indexedSink)
{
}

MeetingStore::~MeetingStore() = default;

// Each write through this sink is followed by a refresh of the index for that path, so its stamps
// match the file this program just wrote.
void MeetingStore::IndexedSink::WriteFile(const std::string& path, std::span<const std::byte> data)
{
    m_target.WriteFile(path, data);
    m_store.IndexFileChanged(path);
}

void MeetingStore::IndexedSink::RemoveFile(const std::string& path)
{
    m_target.RemoveFile(path);
    m_store.IndexFileChanged(path);
}

// Both names are refreshed only after a move that happened; a refused move changed nothing on
// disk.
bool MeetingStore::IndexedSink::MoveToNewName(const std::string& from, const std::string& to)
{
    const bool moved = m_target.MoveToNewName(from, to);
    if (moved) {
        m_store.IndexFileChanged(from);
        m_store.IndexFileChanged(to);
    }
    return moved;
}

// Staged writes and unflushed moves pass straight through without touching the index;
// CreateManyWithFile tells the index of its new files itself, once, at its end.
void MeetingStore::IndexedSink::WriteStaged(const std::string& path,
                                            std::span<const std::byte> data)
{
    m_target.WriteStaged(path, data);
}

void MeetingStore::IndexedSink::FlushStaged(const std::string& folder)
{
    m_target.FlushStaged(folder);
}

bool MeetingStore::IndexedSink::MoveToNewNameUnflushed(const std::string& from,
                                                       const std::string& to)
{
    return m_target.MoveToNewNameUnflushed(from, to);
}

void MeetingStore::IndexedSink::FlushFolder(const std::string& folder)
{
    m_target.FlushFolder(folder);
}

// A new database path forgets the open index, the trust flags and the kept item files; the next
// Load opens the index at the new path.
void MeetingStore::UseIndex(std::string databasePath, bool followFolder)
{
    m_indexPath = std::move(databasePath);
    m_followFolder = followFolder;
    // Index 0 is for meeting files, 1 for item files; while a flag is set, the next load or check
    // skips one Update of that kind.
    m_trusted = {false, false};
    m_kept.ForgetAll();
    m_fileIndex.reset();
}

// Moves the records, the index handle and the pending notices over from another store and forgets
// this one's kept item files.
void MeetingStore::TakeLoaded(MeetingStore& loaded)
{
    // The records keep their places in memory as they change hands; the date index of the
    // other store would point into this one's.
    loaded.m_byDate.Clear();
    // The records now come from the other store's read and not from this store's writes, so its
    // list of written keys starts empty.
    m_meetings = std::exchange(loaded.m_meetings, {});
    m_byDate.Rebuild(m_meetings);
    m_written.clear();
    m_seen = std::exchange(loaded.m_seen, {});
    m_fileIndex = std::move(loaded.m_fileIndex);
    m_indexPath = loaded.m_indexPath;
    m_followFolder = loaded.m_followFolder;
    m_kept.ForgetAll();
    m_changesRead = loaded.m_changesRead;
    for (const std::string& path : loaded.m_notices.TakeTooLarge())
        m_notices.TooLarge(path);
    if (const std::string why = loaded.m_notices.TakeIndexNotice(); !why.empty())
        m_notices.IndexUnavailable(why);
}

// Callers that also clear m_indexPath keep Load from opening the index again; the reason goes to
// the notices.
void MeetingStore::DropIndex(const std::string& reason)
{
    m_fileIndex.reset();
    m_kept.ForgetAll();
    m_notices.IndexUnavailable(reason);
}

void MeetingStore::IndexFileChanged(const std::string& path)
{
    IndexFilesChanged({path});
}

void MeetingStore::IndexFilesChanged(const std::vector<std::string>& paths)
{
    if (!m_fileIndex)
        return;
    std::vector<std::string> names;
    for (const std::string& path : paths) {
        // The name is what follows the last slash; a path counts only when joining that name to
        // the working folder gives it back, so files elsewhere or in subfolders are left out.
        const size_t slash = path.rfind('/');
        std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        if (JoinPath(m_dir, name) != path)
            continue; // not a file of the working folder
        m_kept.Forget(name);
        names.push_back(std::move(name));
    }
    if (names.empty())
        return;
    try {
        // The caller puts its own change into the records; others' changes counted before
        // it still have to be read, and so does a key another file holds as well.
        const bool current = !m_oddNames && m_fileIndex->MeetingChanges() == m_changesRead;
        // Example: with m_changesRead at 10 and no odd names, a refresh that makes the count 11
        // sets m_changesRead to 11, so ReloadIfChanged sees nothing new; had another program
        // already made it 11, current is false and 10 stays, forcing a read.
        m_fileIndex->Refresh(names);
        if (current)
            m_changesRead = m_fileIndex->MeetingChanges();
    } catch (const IndexError& e) {
        DropIndex(e.what());
    }
}

void MeetingStore::UpdateItemIndex(const std::atomic<bool>* stop)
{
    // A set trust flag skips this one update unless the database was made anew; the flag is spent
    // either way.
    if (std::exchange(m_trusted[1], false) && !m_fileIndex->StartedAfresh())
        return;
    m_fileIndex->Update(IndexedFiles::Items, stop);
    // After a look at every file, or with no watch kept, any kept copy may be stale and all are
    // forgotten; otherwise only the files the update took again.
    if (!m_followFolder || m_fileIndex->LastUpdateLookedAtAll()) {
        m_kept.ForgetAll();
    } else {
        for (const std::string& name : m_fileIndex->LastTaken())
            m_kept.Forget(name);
    }
}

void MeetingStore::CheckItemFiles(const std::atomic<bool>& stop)
{
    if (!m_fileIndex)
        return;
    try {
        UpdateItemIndex(&stop);
    } catch (const IndexError& e) {
        DropIndex(e.what());
    }
}

std::optional<std::unordered_set<std::string>>
MeetingStore::ItemFilesMatching(std::string_view pattern)
{
    // No set is given for a pattern under three code points or without an index.
    if (!m_fileIndex || !IndexCanNarrow(pattern))
        return std::nullopt;
    try {
        UpdateItemIndex();
        return m_fileIndex->ItemFilesMatching(pattern);
    } catch (const IndexError& e) {
        DropIndex(e.what());
        return std::nullopt;
    }
}

// Kept copies are held only when the folder is followed and an index is open; otherwise
// UpdateItemIndex would forget them all at the next check.
void MeetingStore::KeepItemFiles(std::vector<std::pair<std::string, Bytes>> files)
{
    if (m_followFolder && m_fileIndex)
        m_kept.Keep(std::move(files));
}

void MeetingStore::LoadAll()
{
    Load(std::nullopt);
}

void MeetingStore::LoadRange(const DateTime& from, const DateTime& until,
                             const std::atomic<bool>* stop)
{
    Load(std::pair(from.SerialSeconds(), until.SerialSeconds()), stop);
}

void MeetingStore::LoadKeys(const std::vector<std::string>& keys)
{
    Load(std::nullopt, nullptr, &keys);
}

std::optional<std::vector<std::string>> MeetingStore::KeysBetween(const DateTime& from,
                                                                  const DateTime& until)
{
    if (!m_fileIndex)
        return std::nullopt;
    try {
        // When some file holds a key other than its name's, file names cannot tell the keys of a
        // range, so every record is loaded and no list is given.
        if (!m_fileIndex->MeetingFilesNamedAfterKeys()) {
            LoadFromIndex(std::nullopt);
            return std::nullopt;
        }
        std::vector<std::pair<int64_t, std::string>> found;
        for (auto& [name, start] :
             m_fileIndex->MeetingFilesStarting(from.SerialSeconds(), until.SerialSeconds()))
            if (const auto key = MeetingKeyOfName(name))
                found.emplace_back(start, std::string(*key));
        // Pairs sort by start seconds first, then by key for meetings that start at the same
        // second.
        std::sort(found.begin(), found.end());
        std::vector<std::string> keys;
        keys.reserve(found.size());
        for (auto& entry : found)
            keys.push_back(std::move(entry.second));
        return keys;
    } catch (const IndexError& e) {
        // Clearing the path keeps later loads from opening the index again; the records then come
        // from the folder itself.
        DropIndex(e.what());
        m_indexPath.clear();
        LoadFromFolder(std::nullopt);
        return std::nullopt;
    }
}

void MeetingStore::LoadMoreKeys(const std::vector<std::string>& keys)
{
    if (m_fileIndex) {
        try {
            // False leaves out the files too large to read that were not asked for by name.
            LoadFromIndex(std::nullopt, nullptr, &keys, false);
            return;
        } catch (const IndexError& e) {
            DropIndex(e.what());
            m_indexPath.clear();
        }
    }
    Load(std::nullopt);
}

void MeetingStore::LoadRest(const std::atomic<bool>* stop)
{
    if (m_fileIndex) {
        // The records are read whole again, so this store's list of written keys is reset.
        m_written.clear();
        try {
            LoadFromIndex(std::nullopt, stop);
            return;
        } catch (const IndexError& e) {
            DropIndex(e.what());
            m_indexPath.clear();
        }
    }
    Load(std::nullopt, stop);
}

// Records from a read that may have begun before this store's last writes; for each key in
// m_written this store's current copy replaces theirs, or its absence erases theirs.
void MeetingStore::SetRecords(Map records)
{
    // Read before this store wrote them, perhaps: its own records stand.
    for (const std::string& key : m_written) {
        if (const auto it = m_meetings.find(key); it != m_meetings.end())
            records.insert_or_assign(key, it->second);
        else
            records.erase(key);
    }
    // The date index refers to the records in the map, so it is cleared before the map is replaced
    // and rebuilt after.
    m_byDate.Clear();
    m_meetings = std::move(records);
    m_byDate.Rebuild(m_meetings);
}

void MeetingStore::Load(SecondsRange range, const std::atomic<bool>* stop,
                        const std::vector<std::string>* keys)
{
    // Every load starts from no records, and the written keys are reset since the new records come
    // from disk.
    ClearRecords();
    m_written.clear();
    // The index is opened on the first load with a path; when opening fails the path is cleared,
    // so reads go to the folder and opening is not tried again.
    if (!m_indexPath.empty() && !m_fileIndex) {
        try {
            m_fileIndex = std::make_unique<MeetingIndex>(m_indexPath, m_dir);
            if (m_spareIndexMemory)
                m_fileIndex->SpareMemory();
            if (m_followFolder)
                m_fileIndex->FollowFolder();
        } catch (const IndexError& e) {
            DropIndex(e.what());
            m_indexPath.clear();
        }
    }
    if (m_fileIndex) {
        try {
            // A set trust flag skips the update once; a database made anew is updated all the
            // same, since nothing has filled it.
            if (!std::exchange(m_trusted[0], false) || m_fileIndex->StartedAfresh())
                m_fileIndex->Update(IndexedFiles::Meetings, stop);
            LoadFromIndex(range, stop, keys);
            return;
        } catch (const IndexError& e) {
            DropIndex(e.what());
            m_indexPath.clear();
        }
    }
    LoadFromFolder(range, stop);
}

namespace {
bool OutOfRange(const Meeting& m, const std::optional<std::pair<int64_t, int64_t>>& range)
{
    if (!range)
        return false;
    const int64_t s = m.dateTime.SerialSeconds();
    // Half-open range: a meeting starting exactly at range->second is out.
    return s < range->first || s >= range->second;
}
} // namespace

bool MeetingStore::RereadFiles(const std::vector<std::string>& names)
{
    // False means the files cannot be taken one by one: some file holds another key than its
    // name's, a name gives no key, or a file holds a key not its own. The caller then reads every
    // record again.
    if (m_oddNames)
        return false;
    Bytes buffer;
    for (const std::string& name : names) {
        const std::optional<std::string_view> key = MeetingKeyOfName(name);
        if (!key)
            return false;
        const std::string path = JoinPath(m_dir, name);
        // A file too large, missing or not decodable erases its key's record; one too large is
        // also noted.
        const ReadResult read = ReadFileInto(path, buffer, kRecordFileLimit);
        if (read == ReadResult::TooLarge)
            m_notices.TooLarge(path);
        std::optional<Meeting> m;
        if (read == ReadResult::Read)
            m = DecodeMeeting(buffer);
        if (m && m->key != *key)
            return false;
        if (m)
            PutRecord(std::string(*key), std::move(*m));
        else
            EraseRecord(*key);
    }
    return true;
}

void MeetingStore::LoadFromIndex(SecondsRange range, const std::atomic<bool>* stop,
                                 const std::vector<std::string>* keys, bool tellTooLarge)
{
    ClearRecords();
    m_seen.clear();
    // The count is taken before reading, so a change made during the read shows later as a count
    // that differs.
    m_changesRead = m_fileIndex->MeetingChanges();
    m_oddNames = false;
    // With every key in one file alone, the records outside the range need no look.
    const SecondsRange starting =
        range && m_fileIndex->MeetingFilesNamedAfterKeys() ? range : std::nullopt;
    // Called by the index for each file in name order; a null bytes pointer means the file is too
    // large to read.
    const auto take = [&](std::string_view name, const std::span<const std::byte>* bytes) {
        if (stop && *stop)
            return;
        if (!bytes) {
            m_notices.TooLarge(JoinPath(m_dir, std::string(name)));
            return;
        }
        // A later file holding the same key wins, in the range or not.
        if (range) {
            // Only the head is decoded to test the range, so records outside it are never decoded
            // whole.
            const auto head = DecodeMeetingHead(*bytes);
            // A head that does not decode, or a name that does not give its key, sets m_oddNames,
            // which stops RereadFiles and IndexFilesChanged from taking files one by one.
            if (!head || MeetingKeyOfName(name) != head->key)
                m_oddNames = true;
            if (head && OutOfRange(*head, range)) {
                if (const auto it = m_meetings.find(head->key); it != m_meetings.end())
                    m_meetings.erase(it);
                return;
            }
        }
        auto m = DecodeMeeting(*bytes);
        if (!m || MeetingKeyOfName(name) != m->key)
            m_oddNames = true;
        if (m) {
            std::string key = m->key;
            m_meetings.insert_or_assign(std::move(key), std::move(*m));
        }
    };
    // Reading only the named files is sound only when every key lives in the file of its name;
    // otherwise every file is read.
    if (keys && m_fileIndex->MeetingFilesNamedAfterKeys()) {
        // Each key lives in the one file named after it.
        std::vector<std::string> names;
        // Keys failing IsSafeKey are skipped and never turned into file names.
        for (const std::string& key : *keys)
            if (IsSafeKey(key))
                names.push_back(std::string(kMeetingFile.prefix) + key +
                                std::string(kMeetingFile.extension));
        m_fileIndex->ForEachMeetingFileNamed(names, take, tellTooLarge);
    } else {
        m_fileIndex->ForEachMeetingFile(take, starting);
    }
    m_byDate.Rebuild(m_meetings);
}

void MeetingStore::LoadFromFolder(SecondsRange range, const std::atomic<bool>* stop)
{
    ClearRecords();
    // The stamps are kept so that ReloadIfChanged, without an index, can compare a fresh scan with
    // this one.
    m_seen = ScanMeetingFiles(m_dir);
    Bytes buffer;
    for (const FileStamp& file : m_seen) {
        if (stop && *stop)
            break;
        const std::string path = JoinPath(m_dir, file.name);
        const ReadResult read = ReadFileInto(path, buffer, kRecordFileLimit);
        if (read == ReadResult::TooLarge)
            m_notices.TooLarge(path);
        if (read != ReadResult::Read)
            continue;
        auto m = DecodeMeeting(buffer);
        if (!m)
            continue;
        std::string key = m->key;
        m_meetings.insert_or_assign(std::move(key), std::move(*m));
    }
    // Filtered only after every file is read, so the last file of a key decides whether it is in
    // range.
    if (range)
        std::erase_if(m_meetings,
                      [&](const auto& entry) { return OutOfRange(entry.second, range); });
    m_byDate.Rebuild(m_meetings);
}

bool MeetingStore::ReloadIfChanged()
{
    if (m_fileIndex) {
        try {
            // Example: with m_changesRead at 10, an update that changes files and leaves the count
            // at 11 made the only change, so only the files it took are read again. A count of 12
            // means another program changed the index too, and everything is loaded again.
            const bool changed = m_fileIndex->Update(IndexedFiles::Meetings);
            const int64_t changes = m_fileIndex->MeetingChanges();
            if (!changed && changes == m_changesRead)
                return false;
            // What this check found is all there is to take, unless another program changed
            // the index since the records were read: a check that changes it counts one.
            if (changed && changes == m_changesRead + 1 && RereadFiles(m_fileIndex->LastTaken())) {
                m_changesRead = changes;
                return true;
            }
            LoadFromIndex(std::nullopt);
            return true;
        } catch (const IndexError& e) {
            DropIndex(e.what());
            m_indexPath.clear();
            LoadFromFolder(std::nullopt);
            return true;
        }
    }
    // Without an index the scan is compared with the stamps of the last load; any difference loads
    // everything again.
    if (ScanMeetingFiles(m_dir) == m_seen)
        return false;
    LoadAll();
    return true;
}

void MeetingStore::RereadMeeting(std::string_view given)
{
    // Copied into a string, since the view ResolveKey returns may point into the map that
    // PutRecord or EraseRecord changes.
    const std::string key(ResolveKey(given));
    // Marked written, so a SetRecords from an older read keeps what this reads.
    m_written.insert(key);
    // The record is kept only when the file decodes and holds the same key; otherwise it is
    // erased.
    if (auto m = ReadMeetingFile(FilePath(m_dir, kMeetingFile, FileKey(m_dir, key)));
        m && m->key == key)
        PutRecord(key, std::move(*m));
    else
        EraseRecord(key);
}

std::vector<FileStamp> MeetingStore::FilesState(std::string_view given) const
{
    const std::string key = FileKey(m_dir, ResolveKey(given));
    std::vector<FileStamp> stamps;
    // One stamp per file kind, in the order of kAllFileKinds, whether the file exists or not.
    for (const FileKind& kind : kAllFileKinds) {
        std::string path = FilePath(m_dir, kind, key);
        stamps.push_back(StampOf(path, path));
    }
    return stamps;
}

Meeting MeetingStore::GetMeeting(std::string_view key) const
{
    if (auto it = m_meetings.find(key); it != m_meetings.end())
        return it->second;
    // An unknown key gives an empty meeting dated now, not an error; Contains tells the two cases
    // apart.
    Meeting m;
    m.dateTime = m_clock.Now();
    return m;
}

bool MeetingStore::Contains(std::string_view key) const
{
    return m_meetings.find(key) != m_meetings.end();
}

bool MeetingStore::Exists(std::string_view given) const
{
    // True only when there is both a record and a meeting file on disk.
    if (!Contains(given))
        return false;
    const std::string_view key = ResolveKey(given);
    return PathExists(FilePath(m_dir, kMeetingFile, FileKey(m_dir, key)));
}

std::string_view MeetingStore::ResolveKey(std::string_view key) const
{
    if (const auto it = m_meetings.find(key); it != m_meetings.end())
        return it->first;
    return TrimKeyView(key);
}

bool MeetingStore::KeyTaken(const std::string& key) const
{
    if (Contains(key))
        return true;
    // Any file of the key on disk takes it, even one without a record, such as a leftover item
    // file.
    for (const auto& kind : kAllFileKinds)
        if (PathExists(FilePath(m_dir, kind, key)))
            return true;
    return false;
}

namespace {
// The keys a new meeting may get, in order: the creation second, then the seventh field
// counting up; past 99 the next second.
class KeyCandidates {
public:
    explicit KeyCandidates(const DateTime& start) : m_time(start), m_civil(start.Civil()) {}
    std::string Next()
    {
        // Example: starting at second S gives S with sequence 0 up to 99, then S+1 with sequence
        // 0.
        if (m_sequence > 99) {
            m_time = m_time.AddSeconds(1);
            m_civil = m_time.Civil();
            m_sequence = 0;
        }
        return FormatKey(m_civil, m_sequence++);
    }

private:
    DateTime m_time;
    CivilDateTime m_civil;
    int m_sequence = 0;
};
} // namespace

// A key looked free but may be taken by another program before the file lands: `create`
// says so.
std::string MeetingStore::TakeNewKey(const std::function<bool(const std::string&)>& create) const
{
    // No bound: tries candidates until one is free and `create` makes its file.
    for (KeyCandidates keys(m_clock.Now());;) {
        const std::string key = keys.Next();
        if (!KeyTaken(key) && create(key))
            return key;
    }
}

std::string MeetingStore::CreateMeeting(Meeting m)
{
    return CreateWithFile(std::move(m), nullptr, {});
}

void MeetingStore::RemoveQuietly(const std::string& path)
{
    try {
        m_sink.RemoveFile(path);
    } catch (const FileError&) {
        // a leftover item file without its meeting file is never listed
    }
}

std::string MeetingStore::CreateWithFile(Meeting m, const FileKind* itemKind,
                                         const Bytes& itemBytes)
{
    // The item file is made first, then the meeting file; a failed or refused meeting file takes
    // the item file back, so no item file is left without its meeting.
    const std::string key = TakeNewKey([&](const std::string& candidate) {
        std::string itemPath;
        if (itemKind) {
            itemPath = FilePath(m_dir, *itemKind, candidate);
            if (!m_sink.CreateFile(itemPath, itemBytes))
                return false;
        }
        m.key = candidate;
        bool created = false;
        try {
            created = m_sink.CreateFile(FilePath(m_dir, kMeetingFile, candidate), EncodeMeeting(m));
        } catch (const FileError&) {
            if (itemKind)
                RemoveQuietly(itemPath);
            throw;
        }
        if (!created && itemKind)
            RemoveQuietly(itemPath);
        return created;
    });
    m.key = key;
    PutRecord(key, std::move(m));
    m_written.insert(key);
    return key;
}

// Every content is on disk before any name, and every item file's name before any meeting
// file's, so that a crash at any point leaves no meeting without its item file and no name
// without its content, as one meeting written alone would. A key another program takes
// meanwhile sends that meeting down the one-by-one path.
std::vector<CreatedMeeting>
MeetingStore::CreateManyWithFile(const FileKind& itemKind,
                                 std::vector<std::pair<Meeting, Bytes>> batch)
{
    if (batch.empty())
        return {}; // nothing to flush
    struct Landing {
        std::string path;
        std::string staged; // empty until written
        bool named = false;
    };
    struct Pending {
        Landing item;
        Landing meeting;
        bool active = false;
        bool retry = false;
    };
    std::vector<CreatedMeeting> out(batch.size());
    std::vector<Pending> pending(batch.size());
    // Removes a staged file under the name it has now: its final path once named, else its scratch
    // name.
    const auto takeBack = [&](Landing& l) {
        if (!l.staged.empty())
            RemoveQuietly(l.named ? l.path : l.staged);
        l.staged.clear();
        l.named = false;
    };
    const auto drop = [&](size_t i) {
        takeBack(pending[i].meeting);
        takeBack(pending[i].item);
        pending[i].active = false;
    };
    const auto fail = [&](size_t i, const FileError& e) {
        drop(i);
        out[i].error = e;
    };
    const auto failAll = [&](const FileError& e) {
        for (size_t i = 0; i < batch.size(); ++i)
            if (pending[i].active || pending[i].retry) {
                pending[i].retry = false;
                fail(i, e);
            }
    };
    // An error names the final path, not the scratch name, so the report matches the file meant.
    const auto stage = [&](Landing& l, std::span<const std::byte> bytes) {
        const std::string staged = ScratchName(l.path, "new");
        try {
            m_sink.WriteStaged(staged, bytes);
        } catch (const FileError& e) {
            throw FileError(l.path, e.Reason());
        }
        l.staged = staged;
    };
    // False when another program took the name meanwhile; then nothing of the meeting is left.
    const auto name = [&](size_t i, Landing& l) {
        try {
            l.named = m_sink.MoveToNewNameUnflushed(l.staged, l.path);
        } catch (const FileError& e) {
            fail(i, FileError(l.path, e.Reason()));
            return;
        }
        if (!l.named) {
            drop(i);
            pending[i].retry = true;
        }
    };

    KeyCandidates keys(m_clock.Now());
    for (size_t i = 0; i < batch.size(); ++i) {
        auto& [m, itemBytes] = batch[i];
        // One candidate sequence serves the whole batch, so every meeting gets a distinct key, and
        // keys already taken on disk or in the records are skipped.
        do
            m.key = keys.Next();
        while (KeyTaken(m.key));
        Pending& p = pending[i];
        p.item.path = FilePath(m_dir, itemKind, m.key);
        p.meeting.path = FilePath(m_dir, kMeetingFile, m.key);
        p.active = true;
        try {
            stage(p.item, itemBytes);
            stage(p.meeting, EncodeMeeting(m));
        } catch (const FileError& e) {
            fail(i, e);
        }
    }
    try {
        // An error in any flush or naming fails every meeting still active or waiting to retry,
        // taking back what it staged.
        m_sink.FlushStaged(m_dir);
        for (size_t i = 0; i < batch.size(); ++i)
            if (pending[i].active)
                name(i, pending[i].item);
        m_sink.FlushFolder(m_dir);
        for (size_t i = 0; i < batch.size(); ++i)
            if (pending[i].active)
                name(i, pending[i].meeting);
        m_sink.FlushFolder(m_dir);
    } catch (const FileError& e) {
        failAll(e);
    }

    std::vector<std::string> written;
    for (size_t i = 0; i < batch.size(); ++i) {
        auto& [m, itemBytes] = batch[i];
        // A meeting whose name was taken goes through CreateWithFile, which picks a new key and
        // writes its files one at a time.
        if (pending[i].retry) {
            try {
                out[i].key = CreateWithFile(std::move(m), &itemKind, itemBytes);
            } catch (const FileError& e) {
                out[i].error = e;
            }
        } else if (pending[i].active) {
            out[i].key = m.key;
            written.push_back(pending[i].item.path);
            written.push_back(pending[i].meeting.path);
            m_written.insert(m.key);
            PutRecord(out[i].key, std::move(m));
        }
    }
    // All the new files go to the index in one call, after every meeting is settled.
    IndexFilesChanged(written);
    return out;
}

void MeetingStore::UpdateMeeting(const Meeting& m)
{
    WriteMeetingFile(m_dir, m, m_sink);
    PutRecord(m.key, m);
    m_written.insert(m.key);
}

bool MeetingStore::DeleteMeeting(std::string_view given)
{
    const std::string key(ResolveKey(given));
    const std::string fileKey = FileKey(m_dir, key);
    struct Moved {
        std::string path;
        std::string aside;
    };
    std::vector<Moved> moved;
    const auto putBack = [&](const std::vector<Moved>& files) {
        for (auto it = files.rbegin(); it != files.rend(); ++it) {
            try {
                m_sink.MoveToNewName(it->aside, it->path);
            } catch (const FileError&) {
                // the error that led here is the one reported; the hidden copy is told
                m_notices.LeftBehind(it->aside);
            }
        }
    };
    // Builds the error text from the system's description of `err`.
    const auto cannotRemove = [](const std::string& path, int err) {
        return FileError(path, "Cannot remove the file (" + std::string(std::strerror(err)) + ")");
    };
    // Every file goes aside before any is removed: when one cannot, all come back and
    // nothing has changed.
    bool meetingFileMoved = false;
    for (const auto& kind : kAllFileKinds) {
        const std::string path = FilePath(m_dir, kind, fileKey);
        // lstat, so a link is moved aside as itself and never followed.
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0)
            continue; // a missing file is no error
        try {
            if (S_ISDIR(st.st_mode))
                throw cannotRemove(path, EISDIR);
            // The file goes under a scratch name, which no reader takes for a record.
            Moved m{path, ScratchName(path, "deleted")};
            if (!m_sink.MoveToNewName(path, m.aside))
                throw cannotRemove(path, EEXIST);
            moved.push_back(std::move(m));
            // True only when the first kind, the meeting file, existed and was moved; it is what
            // the method returns.
            meetingFileMoved = meetingFileMoved || &kind == &kAllFileKinds[0];
        } catch (const FileError&) {
            // Files go back in reverse order of moving.
            putBack(moved);
            throw;
        }
    }
    // No name of the meeting is left: it is deleted, whatever becomes of the copies aside. One
    // that cannot be removed stays under its hidden name, which no reader takes for a record,
    // and is told; putting it back would bring back an item file without its meeting.
    EraseRecord(key);
    m_written.insert(key);
    for (const Moved& m : moved) {
        try {
            m_sink.RemoveFile(m.aside);
        } catch (const FileError&) {
            m_notices.LeftBehind(m.aside);
        }
    }
    return meetingFileMoved;
}

MeetingFileSet MeetingStore::ReadFiles(std::string_view given) const
{
    MeetingFileSet set;
    set.key = std::string(FileKey(m_dir, ResolveKey(given)));
    for (size_t i = 0; i < set.files.size(); ++i)
        set.files[i] = ReadFileBytes(FilePath(m_dir, kAllFileKinds[i], set.key), kRecordFileLimit);
    return set;
}

void MeetingStore::RestoreFiles(const MeetingFileSet& set)
{
    // A set without files stands for a meeting that did not exist, so restoring removes it.
    if (!set.Exists()) {
        DeleteMeeting(set.key);
        return;
    }
    // The meeting file last: the meeting appears only once its items are in place.
    for (size_t i = std::size(kAllFileKinds); i-- > 0;) {
        const std::string path = FilePath(m_dir, kAllFileKinds[i], set.key);
        // A file missing from the set is removed from disk when it is there.
        if (set.files[i])
            m_sink.WriteFile(path, *set.files[i]);
        else if (PathExists(path))
            m_sink.RemoveFile(path);
    }
    // Both the set's key and the key in the decoded file are marked written, since the two may
    // differ.
    m_written.insert(set.key);
    // The record is stored under the key the file holds; a meeting file that does not decode
    // leaves no record.
    if (auto m = DecodeMeeting(*set.files[0])) {
        m_written.insert(m->key);
        const std::string key = m->key;
        PutRecord(key, std::move(*m));
    } else {
        EraseRecord(set.key);
    }
}

// The date index entry points at the record inside the map, so it is added after the insert.
void MeetingStore::PutRecord(const std::string& key, Meeting m)
{
    const auto it = m_meetings.insert_or_assign(key, std::move(m)).first;
    m_byDate.Put(it->second);
}

// The record leaves the date index before it leaves the map.
void MeetingStore::EraseRecord(std::string_view key)
{
    if (const auto it = m_meetings.find(key); it != m_meetings.end()) {
        m_byDate.Remove(it->second);
        m_meetings.erase(it);
    }
}

void MeetingStore::ClearRecords()
{
    // The date index is cleared first, since it refers to the records.
    m_byDate.Clear();
    m_meetings.clear();
}

void MeetingStore::ForEachMeeting(
    const std::function<void(const std::string&, const Meeting&)>& f) const
{
    for (const auto& [key, m] : m_meetings)
        f(key, m);
}

} // namespace qul
