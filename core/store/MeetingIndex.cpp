// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/MeetingIndex.h"

#include "core/store/FileIo.h"
#include "core/store/FileStamp.h"
#include "core/store/FolderWatch.h"
#include "core/store/IndexRowWriter.h"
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
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace qul {

namespace {

// The same as kMeetingFile's place in kAllFileKinds.
constexpr int kMeetingKind = 0;

// 0 for meeting files, the position in kAllFileKinds for item files, -1 for anything else.
// Meeting files are taken by extension alone, as the store reads them.
int KindOfName(std::string_view name)
{
    // Any ".mtg" name counts, so "x.mtg" is kind 0 even though SplitFileName finds no prefix in
    // it.
    if (name.ends_with(kMeetingFile.extension))
        return kMeetingKind;
    const auto split = SplitFileName(name);
    return split ? int(split->first) : -1;
}

bool Wanted(int kind, IndexedFiles which)
{
    // The meeting kind is wanted only for Meetings. Kinds 1 to 5 are wanted only for Items, and -1
    // for neither.
    return kind >= 0 && (kind == kMeetingKind) == (which == IndexedFiles::Meetings);
}

int64_t NowNs()
{
    // The wall clock, the same one file times are kept in, so stamps can be compared with it.
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    return TimeNs(ts);
}

IndexStamp StampOfStat(const struct stat& st)
{
    // The four fields in the order IndexStamp takes them: size, inode, change time of the data,
    // change time of the inode.
    return IndexStamp{int64_t(st.st_size), int64_t(st.st_ino), TimeNs(st.st_mtim),
                      TimeNs(st.st_ctim)};
}

std::optional<IndexStamp> StatAt(int dirFd, const char* name)
{
    struct stat st {};
    // fstatat with no flags follows a link. A name that leads to anything other than a regular
    // file, such as a folder or a pipe, counts as absent.
    if (::fstatat(dirFd, name, &st, 0) != 0 || !S_ISREG(st.st_mode))
        return std::nullopt;
    return StampOfStat(st);
}

// The database and the files SQLite keeps beside it readable by this user alone: SQLite gives
// the files it makes the mode of the database. A link in their place is refused.
void MakePrivate(int folderFd, const std::string& name, bool create)
{
    // The database itself comes first, then the side files SQLite may keep as name-wal, name-shm
    // and name-journal.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const std::string file = name + suffix;
        // O_NOFOLLOW refuses a link in the file's place, and O_NONBLOCK keeps a pipe put there
        // from blocking the open. Only the database itself is created, and only when create is
        // set.
        const int flags =
            O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (create && !*suffix ? O_CREAT : 0);
        Fd fd(::openat(folderFd, file.c_str(), flags, 0600));
        if (fd.Get() < 0) {
            // A side file that is not there is skipped; only other failures throw.
            if (errno == ENOENT)
                continue;
            throw IndexError("cannot open " + file + " (" + std::strerror(errno) + ")");
        }
        struct stat st {};
        if (::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode))
            throw IndexError(file + " is not a file");
        // Owner bits are kept and group and other bits cleared, so mode 0644 becomes 0600. A file
        // that is already private is left untouched.
        if ((st.st_mode & 077) != 0 && ::fchmod(fd.Get(), st.st_mode & 0700) != 0)
            throw IndexError("cannot make " + file + " private (" + std::strerror(errno) + ")");
    }
}

// Every change of a meeting file is counted, whoever made it: a store tells by the count
// whether the index moved on since it read the records, even when another program brought
// the index up to date.
void CountChange(SqliteDatabase& db, IndexedFiles which, bool changed)
{
    // Item files and checks that change nothing leave the count as it is.
    if (changed && which == IndexedFiles::Meetings)
        db.Exec("UPDATE counts SET changes = changes + 1");
}

// The text index as a query: every trigram of the pattern, each a phrase of its own. Entries
// holding all of them are a superset of those holding the pattern; the engine counts exactly.
std::string TrigramQuery(std::string_view pattern)
{
    std::vector<size_t> starts;
    // Each byte that is not a UTF-8 continuation byte starts a code point, so the trigrams are
    // three code points long rather than three bytes.
    for (size_t i = 0; i < pattern.size(); ++i)
        if ((static_cast<unsigned char>(pattern[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    // The end of the pattern is added as a last start, so the final trigram has an end.
    starts.push_back(pattern.size());
    std::unordered_set<std::string_view> seen;
    std::string query;
    // "abcd" gives starts 0 to 4 and the query "abc" AND "bcd". A pattern of fewer than three code
    // points gives an empty query.
    for (size_t i = 0; i + 3 < starts.size(); ++i) {
        const std::string_view tri = pattern.substr(starts[i], starts[i + 3] - starts[i]);
        // A repeated trigram adds nothing to an AND, so "aaaa" gives the single phrase "aaa".
        if (!seen.insert(tri).second)
            continue;
        if (!query.empty())
            query += " AND ";
        query += '"';
        for (char c : tri) {
            // Inside an FTS5 string a double quote is written twice.
            if (c == '"')
                query += '"';
            query += c;
        }
        query += '"';
    }
    return query;
}

} // namespace

namespace {

// A file the index holds, with its stamp then and now.
struct KnownRow {
    std::string name;
    IndexStamp stamp;
    // As the index stored it. A racy row is taken again even when its stamp still matches.
    bool racy = false;
    // Whether the folder still names the file. Only seen rows are asked for a stamp, so an unseen
    // row keeps no stamp and is removed.
    bool seen = false;
    std::optional<IndexStamp> now; // as the folder has it
};

// Asks the folder for the stamps of the rows it still names; most of a check, so spread over
// the cores.
void StampRows(int dirFd, std::vector<KnownRow>& rows)
{
    const size_t parts = PartsFor(rows.size(), 2048);
    // Each part writes the now field of its own rows alone, so the parts share nothing they
    // change.
    RunParts(parts, [&](size_t part) {
        const auto [first, last] = PartRange(rows.size(), parts, part);
        for (size_t i = first; i < last; ++i)
            if (rows[i].seen)
                rows[i].now = StatAt(dirFd, rows[i].name.c_str());
    });
}

// A row with no stamp now is removed, one whose stamp differs or is racy is taken with its stamp
// now, and any other is left alone. Names are moved out, so the rows are spent afterwards.
void SortOut(std::vector<KnownRow>& rows, std::vector<std::pair<std::string, IndexStamp>>& toTake,
             std::vector<std::string>& toRemove)
{
    for (KnownRow& row : rows) {
        if (!row.now)
            toRemove.push_back(std::move(row.name));
        else if (row.stamp != *row.now || row.racy)
            toTake.emplace_back(std::move(row.name), *row.now);
    }
}

} // namespace

MeetingIndex::MeetingIndex(std::string databasePath, std::string folder)
    : m_path(std::move(databasePath)), m_folder(std::move(folder))
{
    // Opening happens at construction, so a folder or database that cannot be used throws from
    // here.
    OpenOrStartOver();
}

MeetingIndex::~MeetingIndex()
{
    Close();
}

void MeetingIndex::Close()
{
    m_db.reset();
}

void MeetingIndex::OpenOrStartOver()
{
    // "/a/b.sqlite" gives folder "/a" and name "b.sqlite". A bare "b.sqlite" gives folder ".", and
    // "/b.sqlite" gives an empty folder, taken as "/".
    const size_t slash = m_path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : m_path.substr(0, slash);
    const std::string name = m_path.substr(slash == std::string::npos ? 0 : slash + 1);
    // Opened outside the retry loop, so a folder that is not private throws at once and is never
    // started over.
    const Fd folderFd = OpenPrivateFolder(folder.empty() ? "/" : folder);
    // The first failure deletes the index files and tries once more; a second failure is thrown to
    // the caller.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            // Made private before SQLite opens it, since the side files SQLite makes take the
            // database's mode.
            MakePrivate(folderFd.Get(), name, true);
            m_db.emplace(m_path);
            // Waits up to 5000 ms for another program's lock before a statement gives up.
            m_db->SetBusyTimeout(5000);
            // The negative cache size is in KiB, so 64 MiB of cache, beside a map of up to 1 GiB.
            m_db->Exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; "
                       "PRAGMA mmap_size = 1073741824; PRAGMA cache_size = -65536");
            int version = 0;
            {
                SqliteStatement s(*m_db, "PRAGMA user_version");
                if (s.Step())
                    version = int(s.Int(0));
            }
            // The schema is current: nothing to do.
            if (version == kVersion)
                return;
            // An index one version behind lacks only the start index, which is added in place.
            if (version == kVersion - 1) {
                AddStartIndex();
                return;
            }
            // A newer or unknown version is handled like damage: the catch deletes it and starts
            // over.
            if (version != 0)
                throw IndexError("another version");
            // Version 0 is a database with no schema yet, such as one just created.
            CreateSchema();
            m_afresh = true;
            return;
        } catch (const IndexError&) {
            Close();
            if (attempt > 0)
                throw;
            // A damaged or foreign index holds nothing the folder does not: start it over.
            for (const char* suffix : {"", "-wal", "-shm", "-journal"})
                ::unlinkat(folderFd.Get(), (name + suffix).c_str(), 0);
        }
    }
}

void MeetingIndex::CreateSchema()
{
    // One transaction, so either the whole schema is made or none of it.
    SqliteTransaction t(*m_db);
    // The bytes apart from the stamps, so that a check and a range read few pages.
    m_db->Exec("CREATE TABLE meetings(name TEXT PRIMARY KEY, size INTEGER NOT NULL, "
               "inode INTEGER NOT NULL, mtime INTEGER NOT NULL, ctime INTEGER NOT NULL, "
               "racy INTEGER NOT NULL, "
               "large INTEGER NOT NULL, record INTEGER, start INTEGER, named INTEGER NOT NULL) "
               "WITHOUT ROWID;"
               "CREATE TABLE records(id INTEGER PRIMARY KEY, bytes BLOB);"
               "CREATE INDEX meetings_misnamed ON meetings(named) WHERE named = 0 AND large = 0;"
               "CREATE INDEX meetings_too_large ON meetings(large) WHERE large = 1;"
               "CREATE TABLE items(id INTEGER PRIMARY KEY AUTOINCREMENT, "
               "name TEXT NOT NULL, size INTEGER NOT NULL, inode INTEGER NOT NULL, "
               "mtime INTEGER NOT NULL, ctime INTEGER NOT NULL, racy INTEGER NOT NULL, "
               "large INTEGER NOT NULL, "
               "hash INTEGER NOT NULL, namehash INTEGER NOT NULL);"
               "CREATE INDEX items_by_name ON items(namehash);"
               "CREATE INDEX items_too_large ON items(large) WHERE large = 1;"
               "CREATE VIRTUAL TABLE item_text USING fts5(body, content = '', "
               "tokenize = 'trigram case_sensitive 1', detail = none, columnsize = 0);"
               "CREATE TABLE counts(orphans INTEGER NOT NULL, changes INTEGER NOT NULL);"
               "INSERT INTO counts(orphans, changes) VALUES(0, 0);"
               "CREATE TABLE folder(which INTEGER PRIMARY KEY, size INTEGER NOT NULL, "
               "inode INTEGER NOT NULL, mtime INTEGER NOT NULL, ctime INTEGER NOT NULL, "
               "racy INTEGER NOT NULL);");
    // Sets user_version inside the same transaction, so a schema without its version number is
    // never committed.
    AddStartIndexIn();
    t.Commit();
}

void MeetingIndex::AddStartIndex()
{
    SqliteTransaction t(*m_db);
    // An index one version behind may also lack the index of too-large meeting files.
    m_db->Exec("CREATE INDEX IF NOT EXISTS meetings_too_large ON meetings(large) WHERE large = 1");
    AddStartIndexIn();
    t.Commit();
}

void MeetingIndex::AddStartIndexIn()
{
    // A range reads the rows of its dates alone; with the name beside the date, the keys of a
    // range need no row of the table at all.
    m_db->Exec("CREATE INDEX IF NOT EXISTS meetings_by_start ON meetings(start, large);"
               "PRAGMA user_version = " +
               std::to_string(kVersion));
}

void MeetingIndex::SpareMemory()
{
    // Drops the memory map and shrinks the cache to 16 MiB.
    m_db->Exec("PRAGMA mmap_size = 0; PRAGMA cache_size = -16384");
}

void MeetingIndex::FollowFolder()
{
    // Calling again once a watch is kept does nothing. A watch that does not become active is
    // dropped, and Update keeps looking at every file.
    if (m_watch)
        return;
    auto watch = std::make_unique<FolderWatch>(m_folder);
    if (watch->Active())
        m_watch = std::move(watch);
}

bool MeetingIndex::Update(IndexedFiles which, const std::atomic<bool>* stop)
{
    // m_taken gathers the names each call takes or removes, for the caller to read after it.
    m_taken.clear();
    m_lookedAtAll = false;
    // Slot 0 is meetings and slot 1 is item files, in m_followed and m_pending alike.
    const int slot = which == IndexedFiles::Meetings ? 0 : 1;
    // Notices are used only once this kind has had a whole look since the watch began.
    if (m_watch && m_followed[slot]) {
        // Nothing is returned when notices were lost.
        if (std::optional<std::vector<std::string>> names = m_watch->TakeChanges()) {
            for (std::string& name : *names) {
                const int kind = KindOfName(name);
                // The names of both kinds are sorted out now; the other kind's names wait in its
                // slot for its own Update.
                if (kind >= 0)
                    m_pending[kind == kMeetingKind ? 0 : 1].insert(std::move(name));
                else
                    m_otherNames.push_back(std::move(name));
            }
            // Bounded for a user that never takes them.
            if (m_otherNames.size() > 4096)
                m_otherNames.erase(m_otherNames.begin(), m_otherNames.begin() + 2048);
            // No name of this kind changed: no transaction is opened.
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
    // A look that was stopped leaves this kind unfollowed, so the next Update looks at all again.
    if (m_watch && !(stop && stop->load()))
        m_followed[slot] = true;
    return changed;
}

// The names are taken in one transaction.
bool MeetingIndex::TakeNames(IndexedFiles which, const std::set<std::string>& names)
{
    SqliteTransaction t(*m_db);
    const bool changed = TakeNamesIn(which, names);
    t.Commit();
    return changed;
}

// Writes through the caller's transaction. Every name is noted in m_taken, whether or not its
// content changed.
bool MeetingIndex::TakeNamesIn(IndexedFiles which, const std::set<std::string>& names)
{
    IndexRowWriter writer(*m_db, which);
    const int64_t now = NowNs();
    bool changed = false;
    const auto note = [&](const std::string& name, bool contentChanged) {
        changed |= contentChanged;
        m_taken.push_back(name);
    };
    for (const std::string& name : names) {
        const std::string path = JoinPath(m_folder, name);
        // The path is looked up from the process's working folder. A name that is no longer a
        // regular file is removed from the index.
        if (const std::optional<IndexStamp> stamp = StatAt(AT_FDCWD, path.c_str()))
            note(name, writer.Take(m_folder, name, *stamp, now));
        else
            note(name, writer.Remove(name));
    }
    CountChange(*m_db, which, changed);
    return changed;
}

bool MeetingIndex::UpdateAll(IndexedFiles which, const std::atomic<bool>* stop)
{
    const bool meetings = which == IndexedFiles::Meetings;
    if (!meetings) {
        // Entries left behind make every query read more; once they are many, the text
        // index is started over and every item file read again.
        int64_t orphans = 0;
        int64_t items = 0;
        {
            // The count of items comes from the same statement, beside the single counts row.
            SqliteStatement s(*m_db, "SELECT orphans, (SELECT count(*) FROM items) FROM counts");
            if (s.Step()) {
                orphans = s.Int(0);
                items = s.Int(1);
            }
        }
        // With 10000 items and 3000 orphans, both 3000 > 1024 and 3000 > 2500 hold, so the index
        // is started over. Below 1025 orphans it never is.
        if (items > 0 && orphans > 1024 && orphans > items / 4) {
            SqliteTransaction t(*m_db);
            // Deleting the item kind's folder row makes folderSame false below, so this same call
            // lists the folder and takes every item file again.
            m_db->Exec("INSERT INTO item_text(item_text) VALUES('delete-all'); "
                       "DELETE FROM items; DELETE FROM folder WHERE which = 1; "
                       "UPDATE counts SET orphans = 0");
            t.Commit();
        }
    }
    // Files come and go by name only with the folder's own stamp changing: while it stays,
    // the names known are all there is and only their stamps need looking at.
    const int64_t now = NowNs();
    const std::optional<IndexStamp> folderNow = [&]() -> std::optional<IndexStamp> {
        struct stat st {};
        // stat follows a link; a folder it cannot look at gives no stamp, and every name is then
        // looked at.
        if (::stat(m_folder.c_str(), &st) != 0)
            return std::nullopt;
        return StampOfStat(st);
    }();
    bool namesKnown = false;
    bool folderSame = false;
    if (folderNow) {
        SqliteStatement s(*m_db,
                          "SELECT size, inode, mtime, ctime, racy FROM folder WHERE which = ?1");
        s.Bind(1, meetings ? 0 : 1);
        // Only the four stamp fields are compared.
        folderSame = s.Step() && IndexStamp{s.Int(0), s.Int(1), s.Int(2), s.Int(3)} == *folderNow;
        // A racy stored folder stamp is not trusted for names, so the folder is listed even when
        // the stamp matches.
        namesKnown = folderSame && s.Int(4) == 0;
    }

    // What differs is gathered first, so that a check that finds nothing writes nothing.
    std::vector<std::pair<std::string, IndexStamp>> toTake;
    std::vector<std::string> toRemove;
    const auto readRow = [](const SqliteStatement& s, bool seen) {
        // Columns are read in select order: name, size, inode, mtime, ctime, then racy.
        return KnownRow{std::string(s.Text(0)),
                        {s.Int(1), s.Int(2), s.Int(3), s.Int(4)},
                        s.Int(5) != 0,
                        seen,
                        {}};
    };
    DIR* dir = ::opendir(m_folder.c_str());
    const int fd = dir ? ::dirfd(dir) : -1;
    if (dir && namesKnown) {
        // The rows a part at a time, so that a check of a large folder holds few at once.
        constexpr int64_t kPart = 8192;
        // Pages continue after the last name for meetings and after the last id for items. The
        // seventh column is a dummy 0 for meetings.
        SqliteStatement s(*m_db, meetings ? "SELECT name, size, inode, mtime, ctime, racy, 0 "
                                            "FROM meetings WHERE name > ?1 ORDER BY name "
                                            "LIMIT ?2"
                                          : "SELECT name, size, inode, mtime, ctime, racy, id "
                                            "FROM items WHERE id > ?1 ORDER BY id LIMIT ?2");
        std::string afterName;
        int64_t afterId = -1;
        std::vector<KnownRow> rows;
        for (;;) {
            rows.clear();
            s.Reset();
            if (meetings)
                s.Bind(1, afterName);
            else
                s.Bind(1, afterId);
            s.Bind(2, kPart);
            while (s.Step()) {
                rows.push_back(readRow(s, true));
                // Ends up as the last row's id, where the next page begins.
                afterId = s.Int(6);
            }
            if (rows.empty())
                break;
            afterName = rows.back().name;
            StampRows(fd, rows);
            SortOut(rows, toTake, toRemove);
            // A page shorter than kPart is the last one.
            if (int64_t(rows.size()) < kPart)
                break;
        }
    } else {
        std::vector<KnownRow> rows;
        {
            SqliteStatement count(*m_db, meetings ? "SELECT count(*) FROM meetings"
                                                  : "SELECT count(*) FROM items");
            if (count.Step())
                rows.reserve(size_t(count.Int(0)));
            SqliteStatement s(
                *m_db, meetings ? "SELECT name, size, inode, mtime, ctime, racy FROM meetings"
                                : "SELECT name, size, inode, mtime, ctime, racy FROM items");
            while (s.Step())
                rows.push_back(readRow(s, false));
        }
        std::vector<std::string> newNames; // names the index does not hold yet
        {
            // Built only once every row is in place, so the views stay valid through the loop.
            std::unordered_map<std::string_view, size_t> byName;
            byName.reserve(rows.size());
            for (size_t i = 0; i < rows.size(); ++i)
                byName.emplace(rows[i].name, i);
            while (const dirent* e = dir ? ::readdir(dir) : nullptr) {
                // Names of the other kind and folders are skipped. An entry of unknown type still
                // passes here, and StatAt turns away anything that is not a regular file.
                if (!Wanted(KindOfName(e->d_name), which) || e->d_type == DT_DIR)
                    continue;
                if (const auto it = byName.find(e->d_name); it != byName.end())
                    rows[it->second].seen = true;
                else
                    newNames.emplace_back(e->d_name);
            }
        }
        // New names have no stored stamp; only the one read now matters.
        std::vector<KnownRow> added(newNames.size());
        for (size_t i = 0; i < newNames.size(); ++i) {
            added[i].name = std::move(newNames[i]);
            added[i].seen = true;
        }
        StampRows(fd, rows);
        StampRows(fd, added);
        SortOut(rows, toTake, toRemove);
        // A new name that vanished between listing and stamping is dropped.
        for (KnownRow& row : added)
            if (row.now)
                toTake.emplace_back(std::move(row.name), *row.now);
    }
    if (dir)
        ::closedir(dir);
    // Nothing to write: no transaction is opened. A changed folder stamp alone still goes on, so
    // that the new stamp is stored.
    if (toTake.empty() && toRemove.empty() && (folderSame || !folderNow))
        return false;

    // In name order the rows fill their pages instead of splitting them half empty.
    std::sort(toTake.begin(), toTake.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Held in an optional so that it can be committed and opened again between batches.
    std::optional<SqliteTransaction> t(std::in_place, *m_db);
    IndexRowWriter writer(*m_db, which);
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
            t.emplace(*m_db);
        }
        // Take reports whether the file's content differs from what the index held.
        note(toTake[i].first, writer.Take(m_folder, toTake[i].first, toTake[i].second, now));
    }
    for (const std::string& name : toRemove)
        note(name, writer.Remove(name));
    CountChange(*m_db, which, changed);
    if (folderNow) {
        SqliteStatement s(*m_db, "INSERT OR REPLACE INTO folder(which, size, inode, mtime, "
                                 "ctime, racy) VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
        s.Bind(1, meetings ? 0 : 1).Bind(2, folderNow->size).Bind(3, folderNow->inode);
        s.Bind(4, folderNow->mtime).Bind(5, folderNow->ctime);
        // The racy flag is stored beside the stamp, so that the next look can tell whether to
        // trust it for names.
        s.Bind(6, folderNow->RacyAt(now) ? 1 : 0).Run();
    }
    t->Commit();
    return changed;
}

void MeetingIndex::Refresh(const std::string& name)
{
    m_taken.clear();
    const int kind = KindOfName(name);
    // Names of neither kind leave the index untouched.
    if (kind < 0)
        return;
    TakeNames(kind == kMeetingKind ? IndexedFiles::Meetings : IndexedFiles::Items, {name});
}

void MeetingIndex::Refresh(const std::vector<std::string>& names)
{
    m_taken.clear();
    // Duplicate names collapse in the sets.
    std::set<std::string> meetings;
    std::set<std::string> items;
    for (const std::string& name : names) {
        const int kind = KindOfName(name);
        if (kind >= 0)
            (kind == kMeetingKind ? meetings : items).insert(name);
    }
    // Both kinds go in one transaction. Whether anything changed is not returned, though
    // CountChange still counts a changed meeting file.
    SqliteTransaction t(*m_db);
    if (!meetings.empty())
        TakeNamesIn(IndexedFiles::Meetings, meetings);
    if (!items.empty())
        TakeNamesIn(IndexedFiles::Items, items);
    t.Commit();
}

void MeetingIndex::ForEachMeetingFile(
    const std::function<void(std::string_view name, const std::span<const std::byte>* bytes)>& f,
    std::optional<std::pair<int64_t, int64_t>> starting)
{
    // Two parts, so that each takes its own index instead of the whole table.
    SqliteStatement s(*m_db, starting ? "SELECT m.name, m.large, r.bytes FROM meetings m "
                                        "LEFT JOIN records r ON r.id = m.record "
                                        "WHERE m.start >= ?1 AND m.start < ?2 AND m.large = 0 "
                                        "UNION ALL SELECT name, large, NULL FROM meetings "
                                        "WHERE large = 1 ORDER BY 1"
                                      : "SELECT m.name, m.large, r.bytes FROM meetings m "
                                        "LEFT JOIN records r ON r.id = m.record ORDER BY m.name");
    // The range is half open: from <= start < until.
    if (starting)
        s.Bind(1, starting->first).Bind(2, starting->second);
    while (s.Step()) {
        // A small file with no stored record gives an empty span; the null pointer marks only a
        // file too large to keep.
        const auto record = s.Blob(2).value_or(std::span<const std::byte>{});
        // Too-large files come whether or not they fall in the range, since the bytes are not
        // held; ORDER BY 1 sorts the whole union by name.
        f(s.Text(0), s.Int(1) != 0 ? nullptr : &record);
    }
}

void MeetingIndex::ForEachMeetingFileNamed(
    const std::vector<std::string>& names,
    const std::function<void(std::string_view name, const std::span<const std::byte>* bytes)>& f,
    bool tooLargeToo)
{
    SqliteStatement s(*m_db, "SELECT m.name, m.large, r.bytes FROM meetings m "
                             "LEFT JOIN records r ON r.id = m.record "
                             "WHERE m.name = ?1 AND m.large = 0");
    // The set drops duplicate names and visits the rest in name order.
    for (const std::string& name : std::set<std::string>(names.begin(), names.end())) {
        s.Reset();
        s.Bind(1, name);
        // A name the index lacks, or one too large, gives no call here.
        while (s.Step()) {
            const auto record = s.Blob(2).value_or(std::span<const std::byte>{});
            f(s.Text(0), &record);
        }
    }
    if (!tooLargeToo)
        return;
    // Every too-large file is given, whether or not it was among the names.
    SqliteStatement large(*m_db, "SELECT name FROM meetings WHERE large = 1 ORDER BY name");
    while (large.Step())
        f(large.Text(0), nullptr);
}

std::vector<std::pair<std::string, int64_t>> MeetingIndex::MeetingFilesStarting(int64_t from,
                                                                                int64_t until)
{
    std::vector<std::pair<std::string, int64_t>> files;
    // Too-large files are left out, and the rows come in no set order.
    SqliteStatement s(*m_db, "SELECT name, start FROM meetings "
                             "WHERE large = 0 AND start >= ?1 AND start < ?2");
    s.Bind(1, from).Bind(2, until);
    while (s.Step())
        files.emplace_back(std::string(s.Text(0)), s.Int(1));
    return files;
}

bool MeetingIndex::MeetingFilesNamedAfterKeys()
{
    SqliteStatement s(*m_db,
                      "SELECT NOT EXISTS(SELECT 1 FROM meetings WHERE named = 0 AND large = 0)");
    // An index with no small meeting files also gives true.
    return s.Step() && s.Int(0) != 0;
}

int64_t MeetingIndex::MeetingChanges()
{
    SqliteStatement s(*m_db, "SELECT changes FROM counts");
    // Gives 0 when the counts row cannot be read.
    return s.Step() ? s.Int(0) : 0;
}

std::unordered_set<std::string> MeetingIndex::ItemFilesMatching(std::string_view foldedPattern)
{
    std::unordered_set<std::string> names;
    // The text join gives candidates only; too-large files are added with them, since their text
    // is not in the index.
    SqliteStatement s(*m_db, "SELECT i.name FROM item_text t JOIN items i ON i.id = t.rowid "
                             "WHERE item_text MATCH ?1 "
                             "UNION ALL SELECT name FROM items WHERE large = 1");
    // The query is empty for fewer than three code points; IndexCanNarrow tells whether a pattern
    // is long enough.
    s.Bind(1, TrigramQuery(foldedPattern));
    while (s.Step())
        names.emplace(s.Text(0));
    return names;
}

// The folder of the index holds the text of every meeting, that of the watcher's socket the
// door to it: another user must not read them or put a link where they go.
Fd OpenPrivateFolder(const std::string& path)
{
    // Creates each ancestor in turn with mode 0700, searching from the second character so a
    // leading slash makes no empty part; "/a/b" makes "/a" and then "/a/b". Existing folders are
    // kept as they are.
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            throw IndexError("cannot create the folder " + part + " (" + std::strerror(errno) +
                             ")");
        if (slash == std::string::npos)
            break;
    }
    // O_NOFOLLOW refuses a link only as the last part of the path.
    Fd fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.Get() < 0) {
        // errno is saved before lstat can overwrite it.
        const int err = errno;
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
            throw IndexError("the folder " + path + " is a link");
        throw IndexError("cannot open the folder " + path + " (" + std::strerror(err) + ")");
    }
    struct stat st {};
    if (::fstat(fd.Get(), &st) != 0)
        throw IndexError("cannot look at the folder " + path + " (" + std::strerror(errno) + ")");
    // The folder must belong to this process's effective user and be writable by no one else.
    if (st.st_uid != ::geteuid())
        throw IndexError("the folder " + path + " belongs to another user");
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        throw IndexError("the folder " + path + " can be written by other users");
    return fd;
}

bool MeetingIndex::FollowsFolder() const
{
    return m_watch && m_watch->Active();
}

int MeetingIndex::WatchDescriptor() const
{
    return m_watch ? m_watch->Descriptor() : -1;
}

std::string FolderTag(const std::string& folder)
{
    std::string canonical = folder;
    // The real path makes different spellings of one folder share a tag; when it cannot be found,
    // the folder is used as given.
    if (char* real = ::realpath(folder.c_str(), nullptr)) {
        canonical = real;
        std::free(real);
    }
    char name[17];
    // 16 hexadecimal digits of a 64-bit hash, plus the NUL the buffer leaves room for.
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(Fnv1a(canonical)));
    return name;
}

std::string IndexPathFor(const std::string& folder)
{
    std::string base;
    // Only an absolute XDG_CACHE_HOME is used, and then only an absolute HOME under .cache.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home == '/')
        base = std::string(home) + "/.cache";
    else
        return {}; // never a folder other users share
    // Gives base/quillory/tag.sqlite.
    return base + "/quillory/" + FolderTag(folder) + ".sqlite";
}

bool IndexCanNarrow(std::string_view foldedPattern)
{
    // A NUL byte rules the pattern out.
    if (foldedPattern.find('\0') != std::string_view::npos)
        return false;
    size_t codePoints = 0;
    for (unsigned char c : foldedPattern)
        if ((c & 0xC0) != 0x80)
            ++codePoints;
    // Code points are counted as TrigramQuery splits them, so three or more make at least one
    // trigram.
    return codePoints >= 3;
}

} // namespace qul
