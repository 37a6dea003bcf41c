// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/MeetingStore.h"

#include "core/store/FileError.h"
#include "core/store/MeetingFiles.h"
#include "core/store/TextForms.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <optional>
#include <sys/stat.h>
#include <utility>

namespace qul {

namespace {
int64_t DayNumber(const DateTime& d)
{
    const int64_t s = d.SerialSeconds();
    return s >= 0 ? s / 86400 : (s - 86399) / 86400;
}
} // namespace

DateTime StartOfWeek(const DateTime& d)
{
    return d.StartOfDay().AddDays(-(d.DayOfWeek() - 1));
}

DateTime MonthGridStart(const DateTime& d)
{
    const DateTime first = DateTime::FromParts(d.Year(), d.Month(), 1);
    int w = first.DayOfWeek() - 1;
    if (w == 0)
        w = 7;
    return first.AddDays(-w);
}

int HalfHourSlotCode(int hour, int minute)
{
    return hour * 100 + (minute < 30 ? 10 : 60);
}

MeetingStore::MeetingStore(std::string workingDirectory, const Clock& clock, FileSink& sink)
    : m_dir(std::move(workingDirectory)), m_clock(clock), m_indexedSink(sink, *this),
      m_sink(m_indexedSink)
{
}

MeetingStore::~MeetingStore() = default;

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

bool MeetingStore::IndexedSink::MoveToNewName(const std::string& from, const std::string& to)
{
    const bool moved = m_target.MoveToNewName(from, to);
    if (moved) {
        m_store.IndexFileChanged(from);
        m_store.IndexFileChanged(to);
    }
    return moved;
}

void MeetingStore::UseIndex(std::string databasePath, bool followFolder)
{
    m_indexPath = std::move(databasePath);
    m_followFolder = followFolder;
    ForgetKeptItems();
    m_fileIndex.reset();
}

void MeetingStore::TakeLoaded(MeetingStore& loaded)
{
    m_meetings = std::exchange(loaded.m_meetings, {});
    m_written.clear();
    m_seen = std::exchange(loaded.m_seen, {});
    m_fileIndex = std::move(loaded.m_fileIndex);
    m_indexPath = loaded.m_indexPath;
    m_followFolder = loaded.m_followFolder;
    ForgetKeptItems();
    m_changesRead = loaded.m_changesRead;
    m_indexStale = true;
    for (const std::string& path : loaded.m_notices.TakeTooLarge())
        m_notices.TooLarge(path);
    if (const std::string why = loaded.m_notices.TakeIndexNotice(); !why.empty())
        m_notices.IndexUnavailable(why);
}

void MeetingStore::DropIndex(const std::string& reason) const
{
    m_fileIndex.reset();
    ForgetKeptItems();
    m_notices.IndexUnavailable(reason);
}

void MeetingStore::IndexFileChanged(const std::string& path) const
{
    if (!m_fileIndex)
        return;
    const size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (JoinPath(m_dir, name) != path)
        return; // not a file of the working folder
    ForgetKeptItem(name);
    try {
        // The caller puts its own change into the records; others' changes counted before
        // it still have to be read, and so does a key another file holds as well.
        const bool current = !m_oddNames && m_fileIndex->MeetingChanges() == m_changesRead;
        m_fileIndex->Refresh(name);
        if (current)
            m_changesRead = m_fileIndex->MeetingChanges();
    } catch (const IndexError& e) {
        DropIndex(e.what());
    }
}

void MeetingStore::UpdateItemIndex(const std::atomic<bool>* stop) const
{
    m_fileIndex->Update(IndexedFiles::Items, stop);
    if (!m_followFolder || m_fileIndex->LastUpdateLookedAtAll()) {
        ForgetKeptItems();
    } else {
        for (const std::string& name : m_fileIndex->LastTaken())
            ForgetKeptItem(name);
    }
}

void MeetingStore::CheckItemFiles(const std::atomic<bool>& stop) const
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
MeetingStore::ItemFilesMatching(std::string_view pattern) const
{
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

void MeetingStore::ForgetKeptItem(const std::string& name) const
{
    if (const auto it = m_keptItems.find(name); it != m_keptItems.end()) {
        m_keptBytes -= it->second.size();
        m_keptItems.erase(it);
    }
}

void MeetingStore::ForgetKeptItems() const
{
    m_keptItems.clear();
    m_keptBytes = 0;
}

const Bytes* MeetingStore::KeptItemFile(const std::string& name) const
{
    const auto it = m_keptItems.find(name);
    return it == m_keptItems.end() ? nullptr : &it->second;
}

void MeetingStore::KeepItemFiles(std::vector<std::pair<std::string, Bytes>> files) const
{
    // Enough for the item files of a busy user's ten years.
    constexpr size_t kMostBytes = size_t{64} << 20;
    if (!m_followFolder || !m_fileIndex)
        return;
    for (auto& [name, bytes] : files) {
        if (m_keptBytes + bytes.size() > kMostBytes)
            return;
        ForgetKeptItem(name);
        m_keptBytes += bytes.size();
        m_keptItems.emplace(std::move(name), std::move(bytes));
    }
}

namespace {
FileStamp StampOf(const std::string& path, std::string name)
{
    FileStamp stamp{std::move(name)};
    struct stat st {};
    // What is no regular file reads as empty, as a missing one does.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return stamp;
    stamp.exists = true;
    stamp.size = st.st_size;
    stamp.inode = st.st_ino;
    stamp.modifiedNs = int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return stamp;
}
} // namespace

std::vector<FileStamp> MeetingStore::ScanFolder() const
{
    std::vector<FileStamp> files;
    DIR* dir = ::opendir(m_dir.c_str());
    if (!dir)
        return files;
    while (const dirent* e = ::readdir(dir)) {
        std::string_view name(e->d_name);
        if (!name.ends_with(kMeetingFile.extension) || e->d_type == DT_DIR)
            continue;
        files.push_back(StampOf(JoinPath(m_dir, std::string(name)), std::string(name)));
    }
    ::closedir(dir);
    // Sorted names make "the later file wins" for duplicate keys repeatable.
    std::sort(files.begin(), files.end(),
              [](const FileStamp& a, const FileStamp& b) { return a.name < b.name; });
    return files;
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

void MeetingStore::LoadRest(const std::atomic<bool>* stop)
{
    if (m_fileIndex) {
        m_meetings.clear();
        m_written.clear();
        m_indexStale = true;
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

void MeetingStore::SetRecords(Map records)
{
    // Read before this store wrote them, perhaps: its own records stand.
    for (const std::string& key : m_written) {
        if (const auto it = m_meetings.find(key); it != m_meetings.end())
            records.insert_or_assign(key, it->second);
        else
            records.erase(key);
    }
    m_meetings = std::move(records);
    m_indexStale = true;
}

void MeetingStore::Load(SecondsRange range, const std::atomic<bool>* stop)
{
    m_meetings.clear();
    m_written.clear();
    m_indexStale = true;
    if (!m_indexPath.empty() && !m_fileIndex) {
        try {
            m_fileIndex = std::make_unique<MeetingIndex>(m_indexPath, m_dir);
            if (m_followFolder)
                m_fileIndex->FollowFolder();
        } catch (const IndexError& e) {
            DropIndex(e.what());
            m_indexPath.clear();
        }
    }
    if (m_fileIndex) {
        try {
            m_fileIndex->Update(IndexedFiles::Meetings, stop);
            LoadFromIndex(range, stop);
            return;
        } catch (const IndexError& e) {
            DropIndex(e.what());
            m_indexPath.clear();
            m_meetings.clear();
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
    return s < range->first || s >= range->second;
}
} // namespace

bool MeetingStore::RereadFiles(const std::vector<std::string>& names)
{
    if (m_oddNames)
        return false;
    Bytes buffer;
    for (const std::string& name : names) {
        const std::optional<std::string_view> key = MeetingKeyOfName(name);
        if (!key)
            return false;
        const std::string path = JoinPath(m_dir, name);
        const ReadResult read = ReadFileInto(path, buffer, kRecordFileLimit);
        if (read == ReadResult::TooLarge)
            m_notices.TooLarge(path);
        std::optional<Meeting> m;
        if (read == ReadResult::Read)
            m = DecodeMeeting(buffer);
        if (m && m->key != *key)
            return false;
        if (m)
            m_meetings.insert_or_assign(std::string(*key), std::move(*m));
        else if (const auto it = m_meetings.find(*key); it != m_meetings.end())
            m_meetings.erase(it);
    }
    m_indexStale = true;
    return true;
}

void MeetingStore::LoadFromIndex(SecondsRange range, const std::atomic<bool>* stop)
{
    m_seen.clear();
    m_changesRead = m_fileIndex->MeetingChanges();
    m_oddNames = false;
    // With every key in one file alone, the records outside the range need no look.
    const SecondsRange starting =
        range && m_fileIndex->MeetingFilesNamedAfterKeys() ? range : std::nullopt;
    m_fileIndex->ForEachMeetingFile(
        [&](std::string_view name, const std::span<const std::byte>* bytes) {
            if (stop && *stop)
                return;
            if (!bytes) {
                m_notices.TooLarge(JoinPath(m_dir, std::string(name)));
                return;
            }
            // A later file holding the same key wins, in the range or not.
            if (range) {
                const auto head = DecodeMeetingHead(*bytes);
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
        },
        starting);
}

void MeetingStore::LoadFromFolder(SecondsRange range, const std::atomic<bool>* stop)
{
    m_seen = ScanFolder();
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
    if (range)
        std::erase_if(m_meetings,
                      [&](const auto& entry) { return OutOfRange(entry.second, range); });
}

bool MeetingStore::ReloadIfChanged()
{
    if (m_fileIndex) {
        try {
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
            m_meetings.clear();
            m_indexStale = true;
            LoadFromIndex(std::nullopt);
            return true;
        } catch (const IndexError& e) {
            DropIndex(e.what());
            m_indexPath.clear();
            m_meetings.clear();
            m_indexStale = true;
            LoadFromFolder(std::nullopt);
            return true;
        }
    }
    if (ScanFolder() == m_seen)
        return false;
    LoadAll();
    return true;
}

void MeetingStore::RereadMeeting(std::string_view given)
{
    const std::string key(ResolveKey(given));
    m_indexStale = true;
    m_written.insert(key);
    if (auto m = ReadMeetingFile(FilePath(m_dir, kMeetingFile, FileKey(m_dir, key)));
        m && m->key == key)
        m_meetings.insert_or_assign(key, std::move(*m));
    else if (auto it = m_meetings.find(key); it != m_meetings.end())
        m_meetings.erase(it);
}

std::vector<FileStamp> MeetingStore::FilesState(std::string_view given) const
{
    const std::string_view key = FileKey(m_dir, ResolveKey(given));
    std::vector<FileStamp> stamps;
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
    for (const auto& kind : kAllFileKinds)
        if (PathExists(FilePath(m_dir, kind, key)))
            return true;
    return false;
}

// The creation second, then the seventh field counting up; past 99 the next second. A key
// looked free but may be taken by another program before the file lands: `create` says so.
std::string MeetingStore::TakeNewKey(const std::function<bool(const std::string&)>& create) const
{
    DateTime t = m_clock.Now();
    for (;;) {
        const CivilDateTime c = t.Civil();
        for (int seq = 0; seq <= 99; ++seq) {
            std::string key = FormatKey(c, seq);
            if (!KeyTaken(key) && create(key))
                return key;
        }
        t = t.AddSeconds(1);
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
    m_meetings.insert_or_assign(key, std::move(m));
    m_written.insert(key);
    m_indexStale = true;
    return key;
}

void MeetingStore::UpdateMeeting(const Meeting& m)
{
    WriteMeetingFile(m_dir, m, m_sink);
    m_meetings.insert_or_assign(m.key, m);
    m_written.insert(m.key);
    m_indexStale = true;
}

void MeetingStore::DeleteMeeting(std::string_view given)
{
    const std::string key(ResolveKey(given));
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
                // the hidden copy is all that is left; the error that led here is reported
            }
        }
    };
    const auto cannotRemove = [](const std::string& path, int err) {
        return FileError(path, "Cannot remove the file (" + std::string(std::strerror(err)) + ")");
    };
    // The meeting file goes aside first: when it cannot, nothing has been touched.
    for (const auto& kind : kAllFileKinds) {
        const std::string path = FilePath(m_dir, kind, key);
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0)
            continue; // a missing file is no error
        try {
            if (S_ISDIR(st.st_mode))
                throw cannotRemove(path, EISDIR);
            Moved m{path, ScratchName(path, "deleted")};
            if (!m_sink.MoveToNewName(path, m.aside))
                throw cannotRemove(path, EEXIST);
            moved.push_back(std::move(m));
        } catch (const FileError&) {
            putBack(moved);
            throw;
        }
    }
    // The meeting file is removed first: the meeting is gone once it is, and when it cannot
    // be, everything goes back.
    const std::string meetingPath = FilePath(m_dir, kMeetingFile, key);
    std::vector<Moved> kept;
    std::optional<FileError> firstFailure;
    for (const Moved& m : moved) {
        try {
            m_sink.RemoveFile(m.aside);
        } catch (const FileError& e) {
            if (m.path == meetingPath) {
                putBack(moved);
                throw FileError(m.path, e.Reason());
            }
            kept.push_back(m);
            if (!firstFailure)
                firstFailure.emplace(m.path, e.Reason());
        }
    }
    putBack(kept);
    if (auto it = m_meetings.find(key); it != m_meetings.end())
        m_meetings.erase(it);
    m_written.insert(key);
    m_indexStale = true;
    if (firstFailure)
        throw *firstFailure;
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
    if (!set.Exists()) {
        DeleteMeeting(set.key);
        return;
    }
    // The meeting file last: the meeting appears only once its items are in place.
    for (size_t i = std::size(kAllFileKinds); i-- > 0;) {
        const std::string path = FilePath(m_dir, kAllFileKinds[i], set.key);
        if (set.files[i])
            m_sink.WriteFile(path, *set.files[i]);
        else if (PathExists(path))
            m_sink.RemoveFile(path);
    }
    m_indexStale = true;
    m_written.insert(set.key);
    if (auto m = DecodeMeeting(*set.files[0])) {
        m_written.insert(m->key);
        m_meetings.insert_or_assign(m->key, std::move(*m));
    } else if (auto it = m_meetings.find(set.key); it != m_meetings.end()) {
        m_meetings.erase(it);
    }
}

void MeetingStore::ForEachMeeting(
    const std::function<void(const std::string&, const Meeting&)>& f) const
{
    for (const auto& [key, m] : m_meetings)
        f(key, m);
}

MeetingStore::IndexRange MeetingStore::MeetingsBetween(int64_t start, int64_t end) const
{
    if (m_indexStale) {
        m_index.clear();
        m_index.reserve(m_meetings.size());
        for (const auto& [key, m] : m_meetings)
            m_index.push_back({m.dateTime.SerialSeconds(), &m});
        std::stable_sort(
            m_index.begin(), m_index.end(),
            [](const IndexEntry& a, const IndexEntry& b) { return a.seconds < b.seconds; });
        m_indexStale = false;
    }
    const auto less = [](const IndexEntry& e, int64_t s) { return e.seconds < s; };
    const auto first = std::lower_bound(m_index.cbegin(), m_index.cend(), start, less);
    const auto last = std::lower_bound(first, m_index.cend(), end, less);
    return {first, last};
}

namespace {
int64_t DayStart(const DateTime& d)
{
    return DayNumber(d) * 86400;
}
} // namespace

std::vector<MonthListRow> MeetingStore::FillMonthList(const DateTime& d) const
{
    std::vector<MonthListRow> rows;
    const int64_t start = DateTime::FromParts(d.Year(), d.Month(), 1).SerialSeconds();
    const int64_t end = start + int64_t(DaysInMonth(d.Year(), d.Month())) * 86400;
    DateTimeTextCache texts;
    const auto [first, last] = MeetingsBetween(start, end);
    for (auto it = first; it != last; ++it) {
        const Meeting& m = *it->meeting;
        rows.push_back({m.key, m.title, texts.Text(m.dateTime), m.venue, m.dateTime, m.icon});
    }
    return rows;
}

DayGrid MeetingStore::FillDayGrid(const DateTime& d) const
{
    DayGrid grid;
    std::array<int, 24> firstHalf{};
    std::array<int, 24> secondHalf;
    secondHalf.fill(5);
    const int64_t start = DayStart(d);
    const auto [first, last] = MeetingsBetween(start, start + 86400);
    for (auto it = first; it != last; ++it) {
        const Meeting& m = *it->meeting;
        const int hour = static_cast<int>((it->seconds - start) / 3600);
        const int minute = static_cast<int>((it->seconds - start) / 60 % 60);
        int row;
        if (minute < 30) {
            row = ++firstHalf[hour];
            if (row > 4)
                continue; // a fifth meeting in a half hour is not shown
        } else {
            row = ++secondHalf[hour];
            if (row > 9)
                continue;
        }
        grid.emplace(hour * 100 + row * 10, DayGridEntry{m.key, m.title});
    }
    return grid;
}

WeekGrid MeetingStore::FillWeekGrid(const DateTime& d) const
{
    WeekGrid grid;
    const int64_t start = StartOfWeek(d).SerialSeconds();
    const auto [first, last] = MeetingsBetween(start, start + 7 * 86400);
    for (auto it = first; it != last; ++it) {
        const int64_t offset = it->seconds - start;
        const int weekdayIndex = static_cast<int>(offset / 86400); // 0 Sunday
        const int hour = static_cast<int>(offset % 86400 / 3600);
        const int base = hour * 100 + weekdayIndex * 10;
        for (int n = 0; n < 8; ++n) {
            if (grid.emplace(base + n, it->meeting->key).second)
                break;
        }
    }
    return grid;
}

MonthGrid MeetingStore::FillMonthGrid(const DateTime& d) const
{
    MonthGrid g;
    const DateTime first = DateTime::FromParts(d.Year(), d.Month(), 1);
    const int nextMonth = d.Month() == 12 ? 1 : d.Month() + 1;
    g.start = MonthGridStart(d);
    g.firstCell = static_cast<int>(DayNumber(first) - DayNumber(g.start));
    const int64_t today = DayNumber(m_clock.Now());
    for (int i = 0; i < 42; ++i) {
        MonthGridCell& cell = g.cells[static_cast<size_t>(i)];
        cell.date = g.start.AddDays(i);
        cell.text = " " + std::to_string(cell.date.Day());
        if (g.nextMonthCell < 0 && cell.date.Month() == nextMonth)
            g.nextMonthCell = i;
        if (DayNumber(cell.date) == today)
            g.todayCell = i;
    }
    // The grid ends at 23:59:59 of its last cell, exclusive.
    const int64_t start = g.start.SerialSeconds();
    const auto [begin, end] = MeetingsBetween(start, start + 41 * 86400 + 86399);
    for (auto it = begin; it != end; ++it) {
        // The grid starts on a Sunday, so whole days from it give row and weekday alike.
        const int64_t days = (it->seconds - start) / 86400;
        ++g.cells[static_cast<size_t>(days)].count;
    }
    return g;
}

std::string MeetingStore::GetDayTitles(const DateTime& d) const
{
    std::string text;
    const int64_t start = DayStart(d);
    const auto [first, last] = MeetingsBetween(start, start + 86400);
    for (auto it = first; it != last; ++it)
        text += it->meeting->title + "\r\n";
    if (text.size() >= 2)
        text.resize(text.size() - 2);
    return text;
}

std::vector<CalendarEntry> MeetingStore::EntriesOfDays(const DateTime& first, int days) const
{
    std::vector<CalendarEntry> entries;
    const int64_t start = DayStart(first);
    const auto [begin, end] = MeetingsBetween(start, start + int64_t(std::max(0, days)) * 86400);
    for (auto it = begin; it != end; ++it)
        entries.push_back({it->meeting->key, it->meeting->title, it->meeting->dateTime});
    return entries;
}

} // namespace qul
