// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/IndexRowWriter.h"

#include "core/store/FileIo.h"
#include "core/store/MeetingFiles.h"
#include "core/text/CaseFold.h"

#include <algorithm>

namespace qul {

namespace {

// The folded text the search engine counts in, item by item on lines of their own.
template <class Format, class Texts>
void FoldItems(std::string& out, std::span<const std::byte> bytes, Texts texts)
{
    // The `texts` callback gets each decoded item and an adder. Every text it adds is folded, has
    // its NULs turned to newlines and ends a line of its own.
    ForEachItem<Format>(bytes, [&](const typename Format::Item& item) {
        texts(item, [&](std::string_view text) {
            // Only the text just appended, from `start` on, is scanned for NULs.
            const size_t start = out.size();
            AppendFolded(out, text);
            // SQLite ends a text at a NUL; no pattern the index narrows holds one.
            std::replace(out.begin() + std::ptrdiff_t(start), out.end(), '\0', '\n');
            out += '\n';
        });
    });
}

std::string FoldedText(std::string_view name, std::span<const std::byte> bytes)
{
    std::string out;
    const auto split = SplitFileName(name);
    // A name SplitFileName cannot split gives -1, which matches no case, as does any other kind.
    // Such a file gets an empty text and the hash of that.
    switch (split ? int(split->first) : -1) {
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
        // A document adds two lines: its name and its path.
        FoldItems<DocumentsFormat>(out, bytes, [](const MeetingDocument& d, auto add) {
            add(d.name);
            add(d.path);
        });
        break;
    }
    return out;
}

// Item files are looked up by a short hash of the name: an index of the names themselves would
// hold every name twice.
int64_t NameHash(std::string_view name)
{
    // The low 32 bits of the 64-bit hash, sign-extended. Two names may share it, so every lookup
    // also compares the full name.
    return int32_t(uint32_t(Fnv1a(name)));
}

// The name and stamp as the first five parameters of a row.
void BindStamp(SqliteStatement& s, const std::string& name, const IndexStamp& stamp)
{
    // Parameters 1 to 5 have the same meaning in both tables' statements; Take binds 6 onward for
    // each table.
    s.Bind(1, name).Bind(2, stamp.size).Bind(3, stamp.inode).Bind(4, stamp.mtime);
    s.Bind(5, stamp.ctime);
}
} // namespace

uint64_t Fnv1a(std::string_view s)
{
    // These are the 64-bit FNV-1a offset basis and prime: each byte is xored in and the result is
    // multiplied.
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ULL;
    }
    return h;
}

// Each statement has a form for each table. Where a table needs no such statement it gets "SELECT
// 0", which Take and Remove never run for that table. Items get a new row, and so a new id, on
// every change, because their text entry is keyed by that id; meetings are written over by name.
IndexRowWriter::IndexRowWriter(SqliteDatabase& db, IndexedFiles which)
    : m_meetings(which == IndexedFiles::Meetings),
      m_upsert(db, m_meetings ? "INSERT OR REPLACE INTO meetings(name, size, inode, mtime, "
                                "ctime, racy, large, record, start, named) "
                                "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)"
                              : "INSERT INTO items(name, size, inode, mtime, ctime, racy, "
                                "large, hash, namehash) "
                                "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9) RETURNING id"),
      m_removeRow(db, m_meetings ? "DELETE FROM meetings WHERE name = ?1 RETURNING large, record"
                                 : "DELETE FROM items WHERE namehash = ?2 AND name = ?1 "
                                   "RETURNING large"),
      m_old(db, m_meetings ? "SELECT m.large, r.bytes, m.record FROM meetings m "
                             "LEFT JOIN records r ON r.id = m.record WHERE m.name = ?1"
                           : "SELECT large, hash, id FROM items "
                             "WHERE namehash = ?2 AND name = ?1"),
      m_restamp(db, m_meetings ? "SELECT 0"
                               : "UPDATE items SET size = ?2, inode = ?3, mtime = ?4, "
                                 "ctime = ?5, racy = ?6 WHERE id = ?1"),
      m_addText(db, "INSERT INTO item_text(rowid, body) VALUES(?1, ?2)"),
      m_addRecord(db,
                  m_meetings ? "INSERT INTO records(bytes) VALUES(?1) RETURNING id" : "SELECT 0"),
      m_dropRecord(db, m_meetings ? "DELETE FROM records WHERE id = ?1" : "SELECT 0"),
      m_orphans(db, "UPDATE counts SET orphans = orphans + ?1")
{
}

bool IndexRowWriter::Take(const std::string& folder, const std::string& name,
                          const IndexStamp& stamp, int64_t now)
{
    // The file is read whole into m_buffer up to kRecordFileLimit. Past that it is TooLarge, and
    // neither a record nor a text is kept for it.
    const ReadResult read = ReadFileInto(JoinPath(folder, name), m_buffer, kRecordFileLimit);
    // A file gone since it was listed takes its row with it; the result says whether it had one.
    if (read == ReadResult::Missing)
        return Remove(name);
    const bool large = read == ReadResult::TooLarge;
    // With mtime at 10 s and ctime at 11 s (in ns), any `now` up to 13 s marks the row racy.
    const int racy = stamp.RacyAt(now) ? 1 : 0;
    if (m_meetings) {
        bool changed = true;
        std::optional<int64_t> record;
        m_old.Bind(1, name);
        if (m_old.Step()) {
            const auto old = m_old.Blob(1).value_or(std::span<const std::byte>{});
            // A meeting counts as changed when its large flag flips or its bytes differ from the
            // stored record. A file with no row yet counts as changed.
            changed = (m_old.Int(0) != 0) != large ||
                      !std::equal(old.begin(), old.end(), m_buffer.begin(), m_buffer.end());
            if (!m_old.IsNull(2))
                record = m_old.Int(2);
        }
        m_old.Reset();
        // An unchanged meeting keeps its record, so no new blob is written for it.
        if (record && changed) {
            m_dropRecord.Bind(1, *record).Run();
            record.reset();
        }
        if (!record && !large) {
            m_addRecord.BindBlob(1, m_buffer);
            if (!m_addRecord.Step())
                throw IndexError("no record written");
            record = m_addRecord.Int(0);
            m_addRecord.Reset();
        }
        BindStamp(m_upsert, name, stamp);
        m_upsert.Bind(6, racy).Bind(7, large ? 1 : 0);
        if (record) // else left unbound: NULL
            m_upsert.Bind(8, *record);
        // The date picks the records of a range without reading the others; whether the
        // file holds the key of its name tells whether that is enough.
        const std::optional<Meeting> head = large ? std::nullopt : DecodeMeetingHead(m_buffer);
        if (head) // else left unbound: NULL
            m_upsert.Bind(9, head->dateTime.SerialSeconds());
        // named is 1 only when the head decoded and its key equals the one MeetingKeyOfName gives
        // for the file's name.
        m_upsert.Bind(10, head && MeetingKeyOfName(name) == head->key ? 1 : 0);
        m_upsert.Run();
        return changed;
    }
    std::string text;
    if (!large)
        text = FoldedText(name, m_buffer);
    // The length beside the hash makes a change that keeps the hash all but impossible.
    const int64_t hash = int64_t(Fnv1a(text) ^ (uint64_t(text.size()) << 40));
    // The lookup narrows by the name hash and confirms by the full name.
    m_old.Bind(1, name).Bind(2, NameHash(name));
    if (m_old.Step()) {
        const bool same = (m_old.Int(0) != 0) == large && m_old.Int(1) == hash;
        // The id is read before Reset, which ends the row the columns come from.
        const int64_t id = m_old.Int(2);
        m_old.Reset();
        // Same large flag and same hash: only the stamp is updated, the text entry stays, and
        // false says nothing new is kept.
        if (same) {
            m_restamp.Bind(1, id).Bind(2, stamp.size).Bind(3, stamp.inode);
            m_restamp.Bind(4, stamp.mtime).Bind(5, stamp.ctime).Bind(6, racy).Run();
            return false;
        }
        // The old row leaves through Remove, which counts its text entry as an orphan; a new row
        // with a new id follows.
        Remove(name);
    } else {
        // Reset runs in both branches, so the statement is free before the others run.
        m_old.Reset();
    }
    BindStamp(m_upsert, name, stamp);
    m_upsert.Bind(6, racy).Bind(7, large ? 1 : 0).Bind(8, hash).Bind(9, NameHash(name));
    // The insert returns the new row's id, and the text goes into item_text under that rowid.
    if (!m_upsert.Step())
        throw IndexError("no row written");
    const int64_t id = m_upsert.Int(0);
    m_upsert.Reset();
    // A large file gets a row but no text, so Remove later counts no orphan for it.
    if (!large)
        m_addText.Bind(1, id).Bind(2, text).Run();
    return true;
}

bool IndexRowWriter::Remove(std::string_view name)
{
    m_removeRow.Bind(1, name);
    if (!m_meetings)
        m_removeRow.Bind(2, NameHash(name));
    std::optional<bool> large;
    std::optional<int64_t> record;
    // When no row was deleted, `large` stays empty and the result is false.
    while (m_removeRow.Step()) {
        large = m_removeRow.Int(0) != 0;
        if (m_meetings && !m_removeRow.IsNull(1))
            record = m_removeRow.Int(1);
    }
    m_removeRow.Reset();
    // The record blob of a meeting row is deleted only after the delete statement has been reset.
    if (record)
        m_dropRecord.Bind(1, *record).Run();
    // Only an item row whose text went into the text index leaves an orphan behind.
    if (large == false && !m_meetings)
        m_orphans.Bind(1, int64_t{1}).Run();
    return large.has_value();
}

} // namespace qul
