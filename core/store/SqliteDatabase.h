// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace qul {

// SQLite refused a call; the text is SQLite's message.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An SQLite database file, open while this lives. One thread at a time uses it: SQLite does
// not lock around each call.
class SqliteDatabase {
public:
    // Opens the file, creating it when missing. Throws DatabaseError.
    explicit SqliteDatabase(const std::string& path);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // How long a call waits for another program's lock before it fails.
    void SetBusyTimeout(int milliseconds);
    // Runs statements that give no rows. Throws DatabaseError.
    void Exec(const std::string& sql);

private:
    friend class SqliteStatement;
    // The message of the call that failed last.
    std::string LastError() const;

    sqlite3* m_db = nullptr;
};

// A prepared statement, finalized when it goes out of scope. Parameters are numbered from 1,
// columns from 0. Every failure throws DatabaseError with SQLite's message.
class SqliteStatement {
public:
    SqliteStatement(SqliteDatabase& db, const char* sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    SqliteStatement& Bind(int i, int64_t value);
    // The text is copied: it need not outlive the call.
    SqliteStatement& Bind(int i, std::string_view text);
    SqliteStatement& BindBlob(int i, std::span<const std::byte> bytes);
    SqliteStatement& BindNull(int i);
    // True while there is a row to read.
    bool Step();
    // Steps once and makes the statement ready for its next use, also when the step fails.
    void Run();
    // Ready for the next use, the parameters unbound (NULL).
    void Reset();

    int64_t Int(int column) const;
    bool IsNull(int column) const;
    // Valid until the next Step or Reset.
    std::string_view Text(int column) const;
    // Nothing for NULL; valid until the next Step or Reset.
    std::optional<std::span<const std::byte>> Blob(int column) const;

private:
    void Check(int rc);
    [[noreturn]] void Fail() const;

    SqliteDatabase& m_db;
    sqlite3_stmt* m_stmt = nullptr;
};

// Rolls back unless committed, so that a failure halfway leaves the database as it was.
// Begun IMMEDIATE: it waits for other writers at the start rather than failing at the end.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteDatabase& db);
    ~SqliteTransaction();
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    // Throws DatabaseError; the transaction is then rolled back when this goes.
    void Commit();

private:
    SqliteDatabase* m_db;
};

} // namespace qul
