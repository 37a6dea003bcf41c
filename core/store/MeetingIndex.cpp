// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/MeetingIndex.h"

#include "core/search/CaseFold.h"
#include "core/store/FileIo.h"
#include "core/store/FolderWatch.h"
#include "core/store/MeetingFiles.h"
#include "core/store/Parallel.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace qul {

namespace {

// Timestamps are coarser than nanoseconds on most file systems: a file rewritten within this
// long of being read may keep its stamp, so it is read again at the next check.
constexpr int64_t kRacyNs = int64_t{2} * 1'000'000'000;

constexpr int kMeetingKind = 0;

// 0 for meeting files, the position in kAllFileKinds for item files, -1 for anything else.
// Meeting files are taken by extension alone, as the store reads them.
int KindOfName(std::string_view name)
{
    if (name.ends_with(kMeetingFile.extension))
        return kMeetingKind;
    const auto split = SplitFileName(name);
    return split ? int(split->first) : -1;
}

bool Wanted(int kind, IndexedFiles which)
{
    return kind >= 0 && (kind == kMeetingKind) == (which == IndexedFiles::Meetings);
}

int64_t NowNs()
{
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    return int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

struct Stamp {
    int64_t size = 0;
    int64_t inode = 0;
    int64_t mtime = 0;
    bool operator==(const Stamp&) const = default;
};

std::optional<Stamp> StatAt(int dirFd, const char* name)
{
    struct stat st {};
    if (::fstatat(dirFd, name, &st, 0) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return Stamp{int64_t(st.st_size), int64_t(st.st_ino),
                 int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

// The folded text the search engine counts in, item by item on lines of their own.
template <class Format, class Texts>
void FoldItems(std::string& out, std::span<const std::byte> bytes, Texts texts)
{
    ForEachItem<Format>(bytes, [&](const typename Format::Item& item) {
        texts(item, [&](std::string_view text) {
            const size_t start = out.size();
            AppendFolded(out, text);
            // SQLite ends a text at a NUL; no pattern the index narrows holds one.
            std::replace(out.begin() + std::ptrdiff_t(start), out.end(), '\0', '\n');
            out += '\n';
        });
    });
}

std::string FoldedText(int kind, std::span<const std::byte> bytes)
{
    std::string out;
    switch (kind) {
    case 1:
        FoldItems<AgendaFormat>(out, bytes, [](const AgendaItem& a, auto add) { add(a.text); });
        break;
    case 2:
        FoldItems<AttendeesFormat>(out, bytes, [](const Attendee& a, auto add) { add(a); });
        break;
    case 3:
        FoldItems<TodoFormat>(out, bytes, [](const TodoItem& t, auto add) { add(t.text); });
        break;
    case 4:
        FoldItems<MinutesFormat>(out, bytes, [](const Minute& m, auto add) { add(m); });
        break;
    case 5:
        FoldItems<DocumentsFormat>(out, bytes, [](const MeetingDocument& d, auto add) {
            add(d.name);
            add(d.path);
        });
        break;
    }
    return out;
}

// A prepared statement, finalized when it goes out of scope.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : m_db(db)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            Fail();
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int i, int64_t v)
    {
        Check(sqlite3_bind_int64(m_stmt, i, v));
        return *this;
    }
    Statement& Bind(int i, std::string_view text)
    {
        Check(sqlite3_bind_text(m_stmt, i, text.data(), int(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& BindBlob(int i, const Bytes* bytes)
    {
        if (!bytes)
            Check(sqlite3_bind_null(m_stmt, i));
        else
            Check(
                sqlite3_bind_blob(m_stmt, i, bytes->data(), int(bytes->size()), SQLITE_TRANSIENT));
        return *this;
    }
    // True while there is a row.
    bool Step()
    {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            Fail();
        return false;
    }
    void Run()
    {
        Step();
        Reset();
    }
    void Reset()
    {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    int64_t Int(int col) const { return sqlite3_column_int64(m_stmt, col); }
    bool IsNull(int col) const { return sqlite3_column_type(m_stmt, col) == SQLITE_NULL; }
    std::string_view Text(int col) const
    {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, col));
        return p ? std::string_view(p, size_t(sqlite3_column_bytes(m_stmt, col)))
                 : std::string_view{};
    }
    std::optional<std::span<const std::byte>> Blob(int col) const
    {
        if (sqlite3_column_type(m_stmt, col) == SQLITE_NULL)
            return std::nullopt;
        const auto* p = static_cast<const std::byte*>(sqlite3_column_blob(m_stmt, col));
        return std::span<const std::byte>(p, size_t(sqlite3_column_bytes(m_stmt, col)));
    }

private:
    void Check(int rc)
    {
        if (rc != SQLITE_OK)
            Fail();
    }
    [[noreturn]] void Fail() const { throw IndexError(sqlite3_errmsg(m_db)); }

    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

void Exec(sqlite3* db, const char* sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        IndexError e(message ? message : sqlite3_errmsg(db));
        sqlite3_free(message);
        throw e;
    }
}

// Rolls back unless committed, so that a failure halfway leaves the index as it was.
class Transaction {
public:
    explicit Transaction(sqlite3* db) : m_db(db) { Exec(db, "BEGIN IMMEDIATE"); }
    ~Transaction()
    {
        if (m_db)
            sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    void Commit()
    {
        Exec(m_db, "COMMIT");
        m_db = nullptr;
    }

private:
    sqlite3* m_db;
};

// Every change of a meeting file is counted, whoever made it: a store tells by the count
// whether the index moved on since it read the records, even when another program brought
// the index up to date.
void CountChange(sqlite3* db, IndexedFiles which, bool changed)
{
    if (changed && which == IndexedFiles::Meetings)
        Exec(db, "UPDATE counts SET changes = changes + 1");
}

uint64_t Fnv1a(std::string_view s)
{
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

// Item files are looked up by a short hash of the name: an index of the names themselves would
// hold every name twice.
int64_t NameHash(std::string_view name)
{
    return int32_t(uint32_t(Fnv1a(name)));
}

// Writes and removes the rows of one table, sharing prepared statements over one check.
// The text index keeps no copy of the text, so a text cannot be taken out of it again: a
// changed or removed item file leaves its old entry behind under an id no row holds any more,
// counted in `orphans` until the text index is started over.
class RowWriter {
public:
    RowWriter(sqlite3* db, IndexedFiles which)
        : m_meetings(which == IndexedFiles::Meetings),
          m_upsert(db, m_meetings ? "INSERT OR REPLACE INTO meetings(name, size, inode, mtime, "
                                    "racy, large, record, start, named) "
                                    "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)"
                                  : "INSERT INTO items(name, size, inode, mtime, racy, large, "
                                    "hash, namehash) VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8) "
                                    "RETURNING id"),
          m_removeRow(db, m_meetings
                              ? "DELETE FROM meetings WHERE name = ?1 RETURNING large, record"
                              : "DELETE FROM items WHERE namehash = ?2 AND name = ?1 "
                                "RETURNING large"),
          m_old(db, m_meetings ? "SELECT m.large, r.bytes, m.record FROM meetings m "
                                 "LEFT JOIN records r ON r.id = m.record WHERE m.name = ?1"
                               : "SELECT large, hash, id FROM items "
                                 "WHERE namehash = ?2 AND name = ?1"),
          m_restamp(db, m_meetings ? "SELECT 0"
                                   : "UPDATE items SET size = ?2, inode = ?3, mtime = ?4, "
                                     "racy = ?5 WHERE id = ?1"),
          m_addText(db, "INSERT INTO item_text(rowid, body) VALUES(?1, ?2)"),
          m_addRecord(db, m_meetings ? "INSERT INTO records(bytes) VALUES(?1) RETURNING id"
                                     : "SELECT 0"),
          m_dropRecord(db, m_meetings ? "DELETE FROM records WHERE id = ?1" : "SELECT 0"),
          m_orphans(db, "UPDATE counts SET orphans = orphans + ?1")
    {
    }

    // Reads the file and stores it with the stamp it had before the read; true when what is
    // kept of it is new.
    bool Take(const std::string& folder, const std::string& name, const Stamp& stamp, int64_t now)
    {
        const ReadResult read = ReadFileInto(JoinPath(folder, name), m_buffer, kRecordFileLimit);
        if (read == ReadResult::Missing)
            return Remove(name);
        const bool large = read == ReadResult::TooLarge;
        const int racy = stamp.mtime + kRacyNs >= now ? 1 : 0;
        if (m_meetings) {
            bool changed = true;
            std::optional<int64_t> record;
            m_old.Bind(1, name);
            if (m_old.Step()) {
                const auto old = m_old.Blob(1).value_or(std::span<const std::byte>{});
                changed = (m_old.Int(0) != 0) != large ||
                          !std::equal(old.begin(), old.end(), m_buffer.begin(), m_buffer.end());
                if (!m_old.IsNull(2))
                    record = m_old.Int(2);
            }
            m_old.Reset();
            if (record && changed) {
                m_dropRecord.Bind(1, *record).Run();
                record.reset();
            }
            if (!record && !large) {
                m_addRecord.BindBlob(1, &m_buffer);
                if (!m_addRecord.Step())
                    throw IndexError("no record written");
                record = m_addRecord.Int(0);
                m_addRecord.Reset();
            }
            m_upsert.Bind(1, name).Bind(2, stamp.size).Bind(3, stamp.inode).Bind(4, stamp.mtime);
            m_upsert.Bind(5, racy).Bind(6, large ? 1 : 0);
            if (record) // else left unbound: NULL
                m_upsert.Bind(7, *record);
            // The date picks the records of a range without reading the others; whether the
            // file holds the key of its name tells whether that is enough.
            const std::optional<Meeting> head = large ? std::nullopt : DecodeMeetingHead(m_buffer);
            if (head) // else left unbound: NULL
                m_upsert.Bind(8, head->dateTime.SerialSeconds());
            m_upsert.Bind(9, head && MeetingKeyOfName(name) == head->key ? 1 : 0);
            m_upsert.Run();
            return changed;
        }
        std::string text;
        if (!large)
            text = FoldedText(KindOfName(name), m_buffer);
        // The length beside the hash makes a change that keeps the hash all but impossible.
        const int64_t hash = int64_t(Fnv1a(text) ^ (uint64_t(text.size()) << 40));
        m_old.Bind(1, name).Bind(2, NameHash(name));
        if (m_old.Step()) {
            const bool same = (m_old.Int(0) != 0) == large && m_old.Int(1) == hash;
            const int64_t id = m_old.Int(2);
            m_old.Reset();
            if (same) {
                m_restamp.Bind(1, id).Bind(2, stamp.size).Bind(3, stamp.inode);
                m_restamp.Bind(4, stamp.mtime).Bind(5, racy).Run();
                return false;
            }
            Remove(name);
        } else {
            m_old.Reset();
        }
        m_upsert.Bind(1, name).Bind(2, stamp.size).Bind(3, stamp.inode).Bind(4, stamp.mtime);
        m_upsert.Bind(5, racy).Bind(6, large ? 1 : 0).Bind(7, hash).Bind(8, NameHash(name));
        if (!m_upsert.Step())
            throw IndexError("no row written");
        const int64_t id = m_upsert.Int(0);
        m_upsert.Reset();
        if (!large)
            m_addText.Bind(1, id).Bind(2, text).Run();
        return true;
    }

    // True when the file was indexed.
    bool Remove(std::string_view name)
    {
        m_removeRow.Bind(1, name);
        if (!m_meetings)
            m_removeRow.Bind(2, NameHash(name));
        std::optional<bool> large;
        std::optional<int64_t> record;
        while (m_removeRow.Step()) {
            large = m_removeRow.Int(0) != 0;
            if (m_meetings && !m_removeRow.IsNull(1))
                record = m_removeRow.Int(1);
        }
        m_removeRow.Reset();
        if (record)
            m_dropRecord.Bind(1, *record).Run();
        if (large == false && !m_meetings)
            m_orphans.Bind(1, int64_t{1}).Run();
        return large.has_value();
    }

private:
    bool m_meetings;
    Statement m_upsert;
    Statement m_removeRow;
    Statement m_old;
    Statement m_restamp;
    Statement m_addText;
    Statement m_addRecord;
    Statement m_dropRecord;
    Statement m_orphans;
    Bytes m_buffer;
};

// The text index as a query: every trigram of the pattern, each a phrase of its own. Entries
// holding all of them are a superset of those holding the pattern; the engine counts exactly.
std::string TrigramQuery(std::string_view pattern)
{
    std::vector<size_t> starts;
    for (size_t i = 0; i < pattern.size(); ++i)
        if ((static_cast<unsigned char>(pattern[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    starts.push_back(pattern.size());
    std::unordered_set<std::string_view> seen;
    std::string query;
    for (size_t i = 0; i + 3 < starts.size(); ++i) {
        const std::string_view tri = pattern.substr(starts[i], starts[i + 3] - starts[i]);
        if (!seen.insert(tri).second)
            continue;
        if (!query.empty())
            query += " AND ";
        query += '"';
        for (char c : tri) {
            if (c == '"')
                query += '"';
            query += c;
        }
        query += '"';
    }
    return query;
}

} // namespace

MeetingIndex::MeetingIndex(std::string databasePath, std::string folder)
    : m_path(std::move(databasePath)), m_folder(std::move(folder))
{
    OpenOrStartOver();
}

MeetingIndex::~MeetingIndex()
{
    Close();
}

void MeetingIndex::Close()
{
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

void MeetingIndex::OpenOrStartOver()
{
    const size_t slash = m_path.rfind('/');
    if (slash != std::string::npos && slash > 0 && !MakeDirectories(m_path.substr(0, slash)))
        throw IndexError("cannot create the folder of " + m_path);
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            // One thread at a time uses the index: no lock around every call into SQLite.
            if (sqlite3_open_v2(m_path.c_str(), &m_db,
                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                nullptr) != SQLITE_OK)
                throw IndexError(m_db ? sqlite3_errmsg(m_db) : "cannot open");
            sqlite3_busy_timeout(m_db, 5000);
            Exec(m_db, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; "
                       "PRAGMA mmap_size = 1073741824; PRAGMA cache_size = -65536");
            int version = 0;
            {
                Statement s(m_db, "PRAGMA user_version");
                if (s.Step())
                    version = int(s.Int(0));
            }
            if (version == kVersion)
                return;
            if (version != 0)
                throw IndexError("another version");
            CreateSchema();
            return;
        } catch (const IndexError&) {
            Close();
            if (attempt > 0)
                throw;
            // A damaged or foreign index holds nothing the folder does not: start it over.
            for (const char* suffix : {"", "-wal", "-shm", "-journal"})
                ::unlink((m_path + suffix).c_str());
        }
    }
}

void MeetingIndex::CreateSchema()
{
    Transaction t(m_db);
    // The bytes apart from the stamps, so that a check and a range read few pages.
    Exec(m_db, "CREATE TABLE meetings(name TEXT PRIMARY KEY, size INTEGER NOT NULL, "
               "inode INTEGER NOT NULL, mtime INTEGER NOT NULL, racy INTEGER NOT NULL, "
               "large INTEGER NOT NULL, record INTEGER, start INTEGER, named INTEGER NOT NULL) "
               "WITHOUT ROWID;"
               "CREATE TABLE records(id INTEGER PRIMARY KEY, bytes BLOB);"
               "CREATE INDEX meetings_misnamed ON meetings(named) WHERE named = 0 AND large = 0;"
               "CREATE TABLE items(id INTEGER PRIMARY KEY AUTOINCREMENT, "
               "name TEXT NOT NULL, size INTEGER NOT NULL, inode INTEGER NOT NULL, "
               "mtime INTEGER NOT NULL, racy INTEGER NOT NULL, large INTEGER NOT NULL, "
               "hash INTEGER NOT NULL, namehash INTEGER NOT NULL);"
               "CREATE INDEX items_by_name ON items(namehash);"
               "CREATE INDEX items_too_large ON items(large) WHERE large = 1;"
               "CREATE VIRTUAL TABLE item_text USING fts5(body, content = '', "
               "tokenize = 'trigram case_sensitive 1', detail = none, columnsize = 0);"
               "CREATE TABLE counts(orphans INTEGER NOT NULL, changes INTEGER NOT NULL);"
               "INSERT INTO counts(orphans, changes) VALUES(0, 0);"
               "CREATE TABLE folder(which INTEGER PRIMARY KEY, size INTEGER NOT NULL, "
               "inode INTEGER NOT NULL, mtime INTEGER NOT NULL, racy INTEGER NOT NULL);");
    Exec(m_db, ("PRAGMA user_version = " + std::to_string(kVersion)).c_str());
    t.Commit();
}

void MeetingIndex::FollowFolder()
{
    if (m_watch)
        return;
    auto watch = std::make_unique<FolderWatch>(m_folder);
    if (watch->Active())
        m_watch = std::move(watch);
}

bool MeetingIndex::Update(IndexedFiles which, const std::atomic<bool>* stop)
{
    m_taken.clear();
    m_lookedAtAll = false;
    const int slot = which == IndexedFiles::Meetings ? 0 : 1;
    if (m_watch && m_followed[slot]) {
        if (std::optional<std::vector<std::string>> names = m_watch->TakeChanges()) {
            for (std::string& name : *names) {
                const int kind = KindOfName(name);
                if (kind >= 0)
                    m_pending[kind == kMeetingKind ? 0 : 1].insert(std::move(name));
            }
            if (m_pending[slot].empty())
                return false;
            const bool changed = TakeNames(which, m_pending[slot]);
            m_pending[slot].clear();
            return changed;
        }
        // Notices were lost: every file is looked at again.
        m_followed[0] = m_followed[1] = false;
        m_pending[0].clear();
        m_pending[1].clear();
    }
    // The watch runs from before the look, so that nothing written meanwhile goes unseen.
    if (m_watch && !m_followed[0] && !m_followed[1])
        m_watch->TakeChanges();
    m_lookedAtAll = true;
    const bool changed = UpdateAll(which, stop);
    if (m_watch && !(stop && stop->load()))
        m_followed[slot] = true;
    return changed;
}

bool MeetingIndex::TakeNames(IndexedFiles which, const std::set<std::string>& names)
{
    Transaction t(m_db);
    RowWriter writer(m_db, which);
    const int64_t now = NowNs();
    bool changed = false;
    const auto note = [&](const std::string& name, bool contentChanged) {
        changed |= contentChanged;
        m_taken.push_back(name);
    };
    for (const std::string& name : names) {
        const std::string path = JoinPath(m_folder, name);
        if (const std::optional<Stamp> stamp = StatAt(AT_FDCWD, path.c_str()))
            note(name, writer.Take(m_folder, name, *stamp, now));
        else
            note(name, writer.Remove(name));
    }
    CountChange(m_db, which, changed);
    t.Commit();
    return changed;
}

bool MeetingIndex::UpdateAll(IndexedFiles which, const std::atomic<bool>* stop)
{
    const bool meetings = which == IndexedFiles::Meetings;
    struct Row {
        std::string name;
        Stamp stamp;
        bool racy;
        bool seen = false;
        std::optional<Stamp> now; // as the folder has it
    };
    std::vector<Row> rows;
    {
        Statement count(m_db,
                        meetings ? "SELECT count(*) FROM meetings" : "SELECT count(*) FROM items");
        if (count.Step())
            rows.reserve(size_t(count.Int(0)));
        Statement s(m_db, meetings ? "SELECT name, size, inode, mtime, racy FROM meetings"
                                   : "SELECT name, size, inode, mtime, racy FROM items");
        while (s.Step())
            rows.push_back(
                {std::string(s.Text(0)), {s.Int(1), s.Int(2), s.Int(3)}, s.Int(4) != 0, false, {}});
    }
    if (!meetings && !rows.empty()) {
        // Entries left behind make every query read more; once they are many, the text
        // index is started over and every item file read again.
        int64_t orphans = 0;
        {
            Statement s(m_db, "SELECT orphans FROM counts");
            if (s.Step())
                orphans = s.Int(0);
        }
        if (orphans > 1024 && size_t(orphans) > rows.size() / 4) {
            Transaction t(m_db);
            Exec(m_db, "INSERT INTO item_text(item_text) VALUES('delete-all'); "
                       "DELETE FROM items; DELETE FROM folder WHERE which = 1; "
                       "UPDATE counts SET orphans = 0");
            t.Commit();
            rows.clear();
        }
    }
    // Files come and go by name only with the folder's own stamp changing: while it stays,
    // the names known are all there is and only their stamps need looking at.
    const int64_t now = NowNs();
    const std::optional<Stamp> folderNow = [&]() -> std::optional<Stamp> {
        struct stat st {};
        if (::stat(m_folder.c_str(), &st) != 0)
            return std::nullopt;
        return Stamp{int64_t(st.st_size), int64_t(st.st_ino),
                     int64_t(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
    }();
    bool namesKnown = false;
    bool folderSame = false;
    if (folderNow) {
        Statement s(m_db, "SELECT size, inode, mtime, racy FROM folder WHERE which = ?1");
        s.Bind(1, meetings ? 0 : 1);
        folderSame = s.Step() && Stamp{s.Int(0), s.Int(1), s.Int(2)} == *folderNow;
        namesKnown = folderSame && s.Int(3) == 0;
    }

    // What differs is gathered first, so that a check that finds nothing writes nothing.
    std::vector<std::string> newNames; // names the index does not hold yet
    std::vector<std::optional<Stamp>> newStamps;
    if (DIR* dir = ::opendir(m_folder.c_str())) {
        const int fd = ::dirfd(dir);
        if (namesKnown) {
            for (Row& row : rows)
                row.seen = true;
        } else {
            std::unordered_map<std::string_view, size_t> byName;
            byName.reserve(rows.size());
            for (size_t i = 0; i < rows.size(); ++i)
                byName.emplace(rows[i].name, i);
            while (const dirent* e = ::readdir(dir)) {
                if (!Wanted(KindOfName(e->d_name), which) || e->d_type == DT_DIR)
                    continue;
                if (const auto it = byName.find(e->d_name); it != byName.end())
                    rows[it->second].seen = true;
                else
                    newNames.emplace_back(e->d_name);
            }
        }
        newStamps.resize(newNames.size());
        // Asking for the stamps is most of a check: spread over the cores.
        const size_t total = rows.size() + newNames.size();
        const size_t parts = PartsFor(total, 2048);
        RunParts(parts, [&](size_t part) {
            const auto [first, last] = PartRange(total, parts, part);
            for (size_t i = first; i < last; ++i) {
                if (i < rows.size()) {
                    if (rows[i].seen)
                        rows[i].now = StatAt(fd, rows[i].name.c_str());
                } else {
                    newStamps[i - rows.size()] = StatAt(fd, newNames[i - rows.size()].c_str());
                }
            }
        });
        ::closedir(dir);
    }
    std::vector<std::pair<std::string, Stamp>> toTake;
    std::vector<std::string> toRemove;
    for (Row& row : rows) {
        if (!row.now)
            toRemove.push_back(std::move(row.name));
        else if (row.stamp != *row.now || row.racy)
            toTake.emplace_back(std::move(row.name), *row.now);
    }
    for (size_t i = 0; i < newNames.size(); ++i)
        if (newStamps[i])
            toTake.emplace_back(std::move(newNames[i]), *newStamps[i]);
    if (toTake.empty() && toRemove.empty() && (folderSame || !folderNow))
        return false;

    // In name order the rows fill their pages instead of splitting them half empty.
    std::sort(toTake.begin(), toTake.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::optional<Transaction> t(std::in_place, m_db);
    RowWriter writer(m_db, which);
    bool changed = false;
    const auto note = [&](const std::string& name, bool contentChanged) {
        changed |= contentChanged;
        m_taken.push_back(name);
    };
    const auto stopped = [stop] { return stop && stop->load(std::memory_order_relaxed); };
    for (size_t i = 0; i < toTake.size(); ++i) {
        // Item files, read and folded one by one, are the long part of a first index: taken
        // in batches, what was done stays when the check is stopped, and other programs
        // can write meanwhile. The meeting files' change count wants one transaction.
        if (!meetings && i > 0 && i % 2048 == 0) {
            t->Commit();
            if (stopped())
                return changed;
            t.emplace(m_db);
        }
        note(toTake[i].first, writer.Take(m_folder, toTake[i].first, toTake[i].second, now));
    }
    for (const std::string& name : toRemove)
        note(name, writer.Remove(name));
    CountChange(m_db, which, changed);
    if (folderNow) {
        Statement s(m_db, "INSERT OR REPLACE INTO folder(which, size, inode, mtime, racy) "
                          "VALUES(?1, ?2, ?3, ?4, ?5)");
        s.Bind(1, meetings ? 0 : 1).Bind(2, folderNow->size).Bind(3, folderNow->inode);
        s.Bind(4, folderNow->mtime).Bind(5, folderNow->mtime + kRacyNs >= now ? 1 : 0).Run();
    }
    t->Commit();
    return changed;
}

void MeetingIndex::Refresh(const std::string& name)
{
    m_taken.clear();
    const int kind = KindOfName(name);
    if (kind < 0)
        return;
    TakeNames(kind == kMeetingKind ? IndexedFiles::Meetings : IndexedFiles::Items, {name});
}

void MeetingIndex::ForEachMeetingFile(
    const std::function<void(std::string_view name, const std::span<const std::byte>* bytes)>& f,
    std::optional<std::pair<int64_t, int64_t>> starting) const
{
    Statement s(m_db, starting ? "SELECT m.name, m.large, r.bytes FROM meetings m "
                                 "LEFT JOIN records r ON r.id = m.record "
                                 "WHERE m.start >= ?1 AND m.start < ?2 OR m.large = 1 "
                                 "ORDER BY m.name"
                               : "SELECT m.name, m.large, r.bytes FROM meetings m "
                                 "LEFT JOIN records r ON r.id = m.record ORDER BY m.name");
    if (starting)
        s.Bind(1, starting->first).Bind(2, starting->second);
    while (s.Step()) {
        const auto record = s.Blob(2).value_or(std::span<const std::byte>{});
        f(s.Text(0), s.Int(1) != 0 ? nullptr : &record);
    }
}

bool MeetingIndex::MeetingFilesNamedAfterKeys() const
{
    Statement s(m_db, "SELECT NOT EXISTS(SELECT 1 FROM meetings WHERE named = 0 AND large = 0)");
    return s.Step() && s.Int(0) != 0;
}

int64_t MeetingIndex::MeetingChanges() const
{
    Statement s(m_db, "SELECT changes FROM counts");
    return s.Step() ? s.Int(0) : 0;
}

std::unordered_set<std::string>
MeetingIndex::ItemFilesMatching(std::string_view foldedPattern) const
{
    std::unordered_set<std::string> names;
    Statement s(m_db, "SELECT i.name FROM item_text t JOIN items i ON i.id = t.rowid "
                      "WHERE item_text MATCH ?1 "
                      "UNION ALL SELECT name FROM items WHERE large = 1");
    s.Bind(1, TrigramQuery(foldedPattern));
    while (s.Step())
        names.emplace(s.Text(0));
    return names;
}

std::string IndexPathFor(const std::string& folder)
{
    std::string base;
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.cache";
    else
        base = "/tmp";
    std::string canonical = folder;
    if (char* real = ::realpath(folder.c_str(), nullptr)) {
        canonical = real;
        std::free(real);
    }
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.sqlite",
                  static_cast<unsigned long long>(Fnv1a(canonical)));
    return base + "/quillory/" + name;
}

bool IndexCanNarrow(std::string_view foldedPattern)
{
    if (foldedPattern.find('\0') != std::string_view::npos)
        return false;
    size_t codePoints = 0;
    for (unsigned char c : foldedPattern)
        if ((c & 0xC0) != 0x80)
            ++codePoints;
    return codePoints >= 3;
}

} // namespace qul
