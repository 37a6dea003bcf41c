// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/store/Clock.h"
#include "core/store/DateIndex.h"
#include "core/store/FileError.h"
#include "core/store/FileIo.h"
#include "core/store/FileStamp.h"
#include "core/store/KeptItemFiles.h"
#include "core/store/Meeting.h"
#include "core/store/MeetingFiles.h"
#include "core/store/MeetingIndex.h"
#include "core/store/ReadNotices.h"
#include "core/store/StoreReadView.h"

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace qul {

// The bytes of the six files of one meeting as they were at one moment, nothing for a file
// that was missing; enough to put the meeting back exactly as it was.
struct MeetingFileSet {
    std::string key; // names the files
    std::array<std::optional<Bytes>, std::size(kAllFileKinds)> files;
    // Whether the meeting existed: its meeting file was there.
    bool Exists() const { return files[0].has_value(); }
    bool operator==(const MeetingFileSet&) const = default;
};

// What became of one meeting of a batch: its key, or why it was not written.
struct CreatedMeeting {
    std::string key;
    std::optional<FileError> error;
};

// Every meeting record of the working directory, keyed by meeting key. Item files are not
// cached here: they are read by key when needed. What changes the store, its index or its
// caches is not const; several threads may read a const store, or its ReadView(), at once.
class MeetingStore {
public:
    using Map = MeetingMap;

    MeetingStore(std::string workingDirectory, const Clock& clock,
                 FileSink& sink = DefaultFileSink());
    // The date index points into the map: a copy would point into the original's.
    MeetingStore(const MeetingStore&) = delete;
    MeetingStore& operator=(const MeetingStore&) = delete;
    ~MeetingStore();

    const std::string& WorkingDirectory() const { return m_dir; }
    // Takes effect for the next LoadAll; the records are left as they are.
    void SetWorkingDirectory(std::string dir) { m_dir = std::move(dir); }
    const Clock& GetClock() const { return m_clock; }
    // Writes through this sink keep the index up to date.
    FileSink& Sink() { return m_sink; }

    // Keeps an index of the folder in the database file from the next LoadAll on; an empty
    // path reads the folder every time. An index that cannot be used is dropped for the
    // scan, once, with a notice in Notices(). A store kept open has the kernel tell the index
    // which files change (`followFolder`), so that a check looks at those alone.
    void UseIndex(std::string databasePath, bool followFolder = false);
    // The index is read sparingly (MeetingIndex::SpareMemory), for a store that reads its
    // records a part at a time.
    void SpareIndexMemory() { m_spareIndexMemory = true; }
    bool HasIndex() const { return m_fileIndex != nullptr; }
    // A watcher vouched that the index holds the folder as it is now (WatcherClient): the next
    // load and the next check of the item files take the index without looking at the folder.
    void TrustIndexOnce() { m_trusted = {true, true}; }
    bool FollowsFolder() const { return m_followFolder; }
    const std::string& IndexPath() const { return m_indexPath; }
    // Takes over what another store of the same folder loaded, in another thread perhaps: the
    // records, the stamps, the index and the notices. That store is left empty.
    void TakeLoaded(MeetingStore& loaded);
    // Names of the item files that may hold the pattern, checked against the folder first;
    // nothing when there is no index or the pattern is too short for it to narrow.
    std::optional<std::unordered_set<std::string>> ItemFilesMatching(std::string_view pattern);
    // Brings the index of the item files up to date with the folder, as the first search would;
    // for a store loading in the background, so that the first search need not. Ends early,
    // keeping what it did, once `stop` is set.
    void CheckItemFiles(const std::atomic<bool>& stop);
    // Keeps the item files a search read after ItemFilesMatching, for the next search, up to a
    // bound; nothing is kept unless the folder is followed. A file kept is dropped as soon as
    // a change of it is told.
    void KeepItemFiles(std::vector<std::pair<std::string, Bytes>> files);
    // The records, the folder and the kept item files, for readers running side by side.
    StoreReadView ReadView() const { return {m_dir, m_meetings, m_kept}; }

    // Reads every meeting file; a file over the size limit is skipped and noted in Notices().
    void LoadAll();
    // Holds only the meetings with from <= date-time < until, as LoadAll and then dropping the
    // others would; with the index only those records are decoded. For a query of one range,
    // or to show the shown range first while the rest loads. Once `stop` is set it ends early,
    // holding part of the records: for a load that is given up.
    void LoadRange(const DateTime& from, const DateTime& until,
                   const std::atomic<bool>* stop = nullptr);
    // Holds the meetings of these keys, and perhaps others: with the index, and every meeting
    // file named after the key it holds, only their records are read; else all are.
    void LoadKeys(const std::vector<std::string>& keys);
    // The keys of the meetings with from <= date-time < until, earliest first and then by key,
    // from the index as the last load checked it, for a caller that reads them a part at a
    // time (LoadMoreKeys). Nothing without an index, or when a meeting file is named otherwise
    // than after the key it holds: then the store holds every record.
    std::optional<std::vector<std::string>> KeysBetween(const DateTime& from,
                                                        const DateTime& until);
    // After a load: holds the meetings of these keys alone, from the index as that load checked
    // it, without looking at the folder again. Only after KeysBetween gave keys.
    void LoadMoreKeys(const std::vector<std::string>& keys);
    // After LoadRange: every record, from the index as that load checked it, without looking
    // at the folder again; LoadAll when there is no index. Ends early as LoadRange does.
    void LoadRest(const std::atomic<bool>* stop = nullptr);
    // Shows these records until the next load, as a first sight of a store still loading;
    // what this store wrote since it last read every record stands.
    void SetRecords(Map records);
    // Reads the folder again only when a meeting file was added, removed, or changed in size
    // or time since the last read; true when it did. Cheap enough to run on every folder change.
    bool ReloadIfChanged();
    // Takes the key's meeting file as it is on disk now; the record goes when the file did.
    void RereadMeeting(std::string_view key);
    // The stamps of the key's six files, to tell later whether another program changed them.
    std::vector<FileStamp> FilesState(std::string_view key) const;
    // What the readers of this store's files passed over, for the caller to tell the user.
    ReadNotices& Notices() { return m_notices; }
    // A copy; an unknown key gives a record with an empty key dated now.
    Meeting GetMeeting(std::string_view key) const;
    bool Contains(std::string_view key) const;
    // Known here and its meeting file still in the folder: another program may have removed
    // the files since they were read, and writing then would make up a meeting.
    bool Exists(std::string_view key) const;
    // The key a caller means: the key as given when a meeting holds it, else trimmed of blanks.
    std::string_view ResolveKey(std::string_view key) const;
    // Writes the meeting file under a new key and returns the key. Throws FileError. The file
    // never replaces one, even one another program has just written: that key is passed over.
    std::string CreateMeeting(Meeting m);
    // Creates a meeting with a first item file that must exist whenever the meeting does: the
    // item file is written first and removed again when the meeting file fails, so a failure
    // leaves neither. Returns the key.
    template <class Format>
    std::string CreateMeetingWith(Meeting m, const std::vector<typename Format::Item>& items)
    {
        return CreateWithFile(std::move(m), &Format::kind, EncodeItems<Format>(items));
    }
    // CreateMeetingWith for many meetings in one pass, as an import makes them: each meeting
    // is written with its item file or neither, as there, but the files are flushed together
    // and the index takes them in one transaction. One outcome per meeting, in order; a
    // meeting that fails leaves nothing, and the others are written all the same.
    template <class Format>
    std::vector<CreatedMeeting>
    CreateMeetingsWith(std::vector<std::pair<Meeting, std::vector<typename Format::Item>>> batch)
    {
        std::vector<std::pair<Meeting, Bytes>> encoded;
        encoded.reserve(batch.size());
        for (auto& [m, items] : batch)
            encoded.emplace_back(std::move(m), EncodeItems<Format>(items));
        return CreateManyWithFile(Format::kind, std::move(encoded));
    }
    // Rewrites the meeting file of m.key. Throws FileError; the map is then unchanged.
    void UpdateMeeting(const Meeting& m);
    // Removes the six files of the meeting, missing ones passed over, all or none: the files
    // are moved aside first, and put back when one cannot be moved or is not a file (FileError
    // naming it, the record kept). Once all are aside the meeting is gone; a copy aside that
    // cannot be removed is left under its hidden name and told in Notices(). False when the
    // folder held no meeting file under the key: then only the record and any item files went.
    bool DeleteMeeting(std::string_view key);
    // The meeting's six files as they are on disk now.
    MeetingFileSet ReadFiles(std::string_view key) const;
    // Puts the files back as the set holds them and rereads the record: a set without the
    // meeting file deletes the meeting. Item files are written before the meeting file, so
    // the meeting never shows without them. Throws FileError.
    void RestoreFiles(const MeetingFileSet& set);
    void ForEachMeeting(const std::function<void(const std::string&, const Meeting&)>& f) const;
    const Map& Meetings() const { return m_meetings; }
    size_t Size() const { return m_meetings.size(); }

    // The records by date-time, for the calendar queries (CalendarQueries.h).
    const DateIndex& ByDate() const { return m_byDate; }

private:
    // Passes writes on to the store's sink, then has the index take the files again.
    class IndexedSink : public FileSink {
    public:
        IndexedSink(FileSink& target, MeetingStore& store) : m_target(target), m_store(store) {}
        void WriteFile(const std::string& path, std::span<const std::byte> data) override;
        void RemoveFile(const std::string& path) override;
        bool MoveToNewName(const std::string& from, const std::string& to) override;
        // A batch names the index's files itself once it is done.
        void WriteStaged(const std::string& path, std::span<const std::byte> data) override;
        void FlushStaged(const std::string& folder) override;
        bool MoveToNewNameUnflushed(const std::string& from, const std::string& to) override;
        void FlushFolder(const std::string& folder) override;

    private:
        FileSink& m_target;
        MeetingStore& m_store;
    };

    std::string CreateWithFile(Meeting m, const FileKind* itemKind, const Bytes& itemBytes);
    std::vector<CreatedMeeting> CreateManyWithFile(const FileKind& itemKind,
                                                   std::vector<std::pair<Meeting, Bytes>> batch);
    // Tries keys from the creation second on until `create` takes one.
    std::string TakeNewKey(const std::function<bool(const std::string&)>& create) const;
    bool KeyTaken(const std::string& key) const;
    void RemoveQuietly(const std::string& path);
    // Seconds from <= date-time < until; everything when not given.
    using SecondsRange = std::optional<std::pair<int64_t, int64_t>>;
    // Given keys, the records of those keys at least.
    void Load(SecondsRange range, const std::atomic<bool>* stop = nullptr,
              const std::vector<std::string>* keys = nullptr);
    void LoadFromFolder(SecondsRange range, const std::atomic<bool>* stop = nullptr);
    // Given keys, files too large to read are told only when `tellTooLarge`.
    void LoadFromIndex(SecondsRange range, const std::atomic<bool>* stop = nullptr,
                       const std::vector<std::string>* keys = nullptr, bool tellTooLarge = true);
    // Takes the records of these meeting files again, each file holding its own key; false
    // when one does not, and everything must be read again.
    bool RereadFiles(const std::vector<std::string>& names);
    // Every change of a single record goes through these, which keep the date index current.
    void PutRecord(const std::string& key, Meeting m);
    void EraseRecord(std::string_view key);
    // Every record again from the folder or the index; the date index is built anew after.
    void ClearRecords();
    void IndexFileChanged(const std::string& path);
    void IndexFilesChanged(const std::vector<std::string>& paths);
    // Throws IndexError.
    void UpdateItemIndex(const std::atomic<bool>* stop = nullptr);
    void DropIndex(const std::string& reason);

    std::string m_dir;
    const Clock& m_clock;
    IndexedSink m_indexedSink;
    FileSink& m_sink;
    std::string m_indexPath;
    bool m_followFolder = false;
    bool m_spareIndexMemory = false;
    // Per kind (meeting files, item files): the next check is left out.
    std::array<bool, 2> m_trusted{false, false};
    std::unique_ptr<MeetingIndex> m_fileIndex;
    // The index's count of meeting file changes that the records held here take in.
    int64_t m_changesRead = -1;
    // Keys this store wrote, removed or read again since it last read every record; records
    // shown from another store's load (SetRecords) do not replace these.
    std::set<std::string> m_written;
    // A meeting file is named otherwise than after the key it holds (or holds none): a change
    // may then move a key from one file to another.
    bool m_oddNames = false;
    // Item files searches read, while the kernel tells every change of them.
    KeptItemFiles m_kept;
    Map m_meetings;
    DateIndex m_byDate;
    std::vector<FileStamp> m_seen;
    ReadNotices m_notices;
};

} // namespace qul
