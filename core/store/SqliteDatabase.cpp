// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/SqliteDatabase.h"

#include <sqlite3.h>

namespace qul {

SqliteDatabase::SqliteDatabase(const std::string& path)
{
    // NOMUTEX: one thread at a time, so no lock around every call. NOFOLLOW: a link in the
    // database's place could have it written wherever the link leads.
    const int rc = sqlite3_open_v2(path.c_str(), &m_db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE |
                                       SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW,
                                   nullptr);
    if (rc != SQLITE_OK) {
        // A handle comes back even from a failed open, to tell why; it must still be closed.
        DatabaseError error(m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc));
        sqlite3_close_v2(m_db);
        throw error;
    }
}

SqliteDatabase::~SqliteDatabase()
{
    // v2: statements still open keep the connection until they are finalized.
    sqlite3_close_v2(m_db);
}

void SqliteDatabase::SetBusyTimeout(int milliseconds)
{
    sqlite3_busy_timeout(m_db, milliseconds);
}

void SqliteDatabase::Exec(const std::string& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        DatabaseError error(message ? message : LastError());
        sqlite3_free(message);
        throw error;
    }
}

std::string SqliteDatabase::LastError() const
{
    return sqlite3_errmsg(m_db);
}

SqliteStatement::SqliteStatement(SqliteDatabase& db, const char* sql) : m_db(db)
{
    if (sqlite3_prepare_v2(db.m_db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
        Fail();
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_stmt);
}

SqliteStatement& SqliteStatement::Bind(int i, int64_t value)
{
    Check(sqlite3_bind_int64(m_stmt, i, value));
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int i, std::string_view text)
{
    // A null pointer would bind NULL, not an empty text.
    Check(sqlite3_bind_text64(m_stmt, i, text.data() ? text.data() : "", text.size(),
                              SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

SqliteStatement& SqliteStatement::BindBlob(int i, std::span<const std::byte> bytes)
{
    // A null pointer would bind NULL, not an empty blob.
    static const std::byte kNone{};
    Check(sqlite3_bind_blob64(m_stmt, i, bytes.empty() ? &kNone : bytes.data(), bytes.size(),
                              SQLITE_TRANSIENT));
    return *this;
}

SqliteStatement& SqliteStatement::BindNull(int i)
{
    Check(sqlite3_bind_null(m_stmt, i));
    return *this;
}

bool SqliteStatement::Step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc != SQLITE_DONE)
        Fail();
    return false;
}

void SqliteStatement::Run()
{
    try {
        Step();
    } catch (const DatabaseError&) {
        Reset();
        throw;
    }
    Reset();
}

void SqliteStatement::Reset()
{
    // What reset returns is the failure of the last step, already told by Step.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
}

int64_t SqliteStatement::Int(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

bool SqliteStatement::IsNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

std::string_view SqliteStatement::Text(int column) const
{
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
    return p ? std::string_view(p, size_t(sqlite3_column_bytes(m_stmt, column)))
             : std::string_view{};
}

std::optional<std::span<const std::byte>> SqliteStatement::Blob(int column) const
{
    if (IsNull(column))
        return std::nullopt;
    const auto* p = static_cast<const std::byte*>(sqlite3_column_blob(m_stmt, column));
    return std::span<const std::byte>(p, p ? size_t(sqlite3_column_bytes(m_stmt, column)) : 0);
}

void SqliteStatement::Check(int rc)
{
    if (rc != SQLITE_OK)
        Fail();
}

void SqliteStatement::Fail() const
{
    throw DatabaseError(m_db.LastError());
}

SqliteTransaction::SqliteTransaction(SqliteDatabase& db) : m_db(&db)
{
    db.Exec("BEGIN IMMEDIATE");
}

SqliteTransaction::~SqliteTransaction()
{
    if (!m_db)
        return;
    try {
        m_db->Exec("ROLLBACK");
    } catch (const DatabaseError&) {
        // SQLite has rolled back already after some failures; nothing else can be done here
    }
}

void SqliteTransaction::Commit()
{
    m_db->Exec("COMMIT");
    m_db = nullptr;
}

} // namespace qul
