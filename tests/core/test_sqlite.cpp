// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/store/SqliteDatabase.h"
#include "tests/support/TestSupport.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace qul {
namespace {

using test::TempDir;

// Tests the SQLite wrapper: SqliteDatabase opens a file and runs SQL text, SqliteStatement binds
// parameters by 1-based index, steps through rows and reads them by 0-based column, and
// SqliteTransaction groups writes until Commit. Each test gets a new database file in its own
// temporary folder, holding table t with an integer key and integer, text and blob columns. Each
// failure checked here surfaces as DatabaseError with SQLite's message in what().
class SqliteTest : public ::testing::Test {
protected:
    // m_dir is declared before m_db, so the folder exists when Path() is called here.
    SqliteTest() : m_db(std::make_unique<SqliteDatabase>(Path()))
    {
        m_db->Exec("CREATE TABLE t(id INTEGER PRIMARY KEY, i INTEGER, s TEXT, b BLOB)");
    }
    std::string Path() const { return m_dir.File("test.sqlite"); }
    SqliteDatabase& Db() { return *m_db; }
    // The where text is pasted into the SQL; its default "1" counts every row.
    int64_t Count(const char* where = "1")
    {
        SqliteStatement s(Db(), ("SELECT count(*) FROM t WHERE " + std::string(where)).c_str());
        EXPECT_TRUE(s.Step());
        return s.Int(0);
    }

private:
    TempDir m_dir;
    std::unique_ptr<SqliteDatabase> m_db;
};

TEST_F(SqliteTest, WhatIsBoundIsReadBackAsBound)
{
    // Zero bytes inside and at the end check that a blob keeps its full length.
    const Bytes blob = test::ToBytes({0, 1, 0xFF, 0});
    {
        SqliteStatement insert(Db(), "INSERT INTO t(id, i, s, b) VALUES(?1, ?2, ?3, ?4)");
        // The text is copied at binding: its string is gone before the step.
        auto text = std::make_unique<std::string>(std::string("a\0b\xC3\xA9", 5));
        // The text was given an explicit length of five bytes, so its embedded zero byte is part
        // of the value bound.
        insert.Bind(1, int64_t{1}).Bind(2, std::numeric_limits<int64_t>::min());
        insert.Bind(3, std::string_view(*text)).BindBlob(4, blob);
        text.reset();
        insert.Run();
        insert.Bind(1, int64_t{2}).Bind(2, std::numeric_limits<int64_t>::max());
        // An empty string_view and empty Bytes must come back as empty values, not NULL.
        insert.Bind(3, std::string_view()).BindBlob(4, Bytes{}).Run();
        insert.Bind(1, int64_t{3}).BindNull(2).BindNull(3).Run(); // 4 left unbound
    }
    SqliteStatement select(Db(), "SELECT i, s, b FROM t ORDER BY id");
    ASSERT_TRUE(select.Step());
    // Both extremes of int64_t survive the round trip.
    EXPECT_EQ(select.Int(0), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(select.Text(1), std::string_view("a\0b\xC3\xA9", 5));
    ASSERT_TRUE(select.Blob(2));
    EXPECT_EQ(Bytes(select.Blob(2)->begin(), select.Blob(2)->end()), blob);
    ASSERT_TRUE(select.Step());
    EXPECT_EQ(select.Int(0), std::numeric_limits<int64_t>::max());
    EXPECT_FALSE(select.IsNull(1));
    EXPECT_EQ(select.Text(1), "");
    ASSERT_TRUE(select.Blob(2)) << "an empty blob is not NULL";
    EXPECT_TRUE(select.Blob(2)->empty());
    ASSERT_TRUE(select.Step());
    for (int column = 0; column < 3; ++column)
        EXPECT_TRUE(select.IsNull(column)) << column;
    // Blob gives an empty result for NULL, which is how it differs from the empty blob above.
    EXPECT_FALSE(select.Blob(2));
    EXPECT_FALSE(select.Step());
}

TEST_F(SqliteTest, AResetStatementRunsAgainWithItsParametersCleared)
{
    SqliteStatement insert(Db(), "INSERT INTO t(i) VALUES(?1)");
    // Run resets the statement and clears its bindings after each row, so the fourth Run inserts
    // NULL.
    for (int64_t i = 0; i < 3; ++i)
        insert.Bind(1, i).Run();
    insert.Run(); // the last value does not stay bound
    EXPECT_EQ(Count("i IS NULL"), 1);

    SqliteStatement select(Db(), "SELECT i FROM t WHERE i >= ?1 ORDER BY i");
    // One select is rebound and reset for each lower bound; of 0, 1, 2 and NULL, "i >= 1" yields 2
    // rows and "i >= 2" yields 1, since NULL never passes the comparison.
    for (const int64_t from : {1, 2}) {
        select.Bind(1, from);
        std::vector<int64_t> seen;
        while (select.Step())
            seen.push_back(select.Int(0));
        select.Reset();
        EXPECT_EQ(seen.size(), size_t(3 - from));
        EXPECT_EQ(seen.front(), from);
    }
}

TEST_F(SqliteTest, EveryFailureIsAnExceptionWithSqlitesMessage)
{
    // The unique index and the 7 already stored make the step case below fail.
    Db().Exec("CREATE UNIQUE INDEX t_i ON t(i); INSERT INTO t(i) VALUES(7)");
    SqliteStatement insert(Db(), "INSERT INTO t(i) VALUES(?1)");
    // Each case names the call, runs it and gives a piece of the message its DatabaseError must
    // hold; the bind case uses index 2 on a one-parameter statement, and the open case a file
    // under folders that do not exist.
    const struct {
        const char* what;
        std::function<void()> call;
        const char* message;
    } cases[] = {
        {"prepare", [&] { SqliteStatement(Db(), "SELEKT 1"); }, "syntax error"},
        {"exec", [&] { Db().Exec("DELETE FROM missing"); }, "no such table: missing"},
        {"bind", [&] { insert.Bind(2, int64_t{1}); }, "column index out of range"},
        {"step", [&] { insert.Bind(1, int64_t{7}).Run(); }, "UNIQUE constraint failed: t.i"},
        {"open", [&] { SqliteDatabase(Path() + ".d/missing/x.sqlite"); }, "unable to open"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.call();
            ADD_FAILURE() << "no exception";
        } catch (const DatabaseError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // The failed step was reset: the statement goes on with the next value.
    insert.Bind(1, int64_t{8}).Run();
    // The 7 from Exec and the 8 just inserted.
    EXPECT_EQ(Count(), 2);
}

TEST_F(SqliteTest, ATransactionIsRolledBackUnlessCommitted)
{
    {
        SqliteTransaction t(Db());
        Db().Exec("INSERT INTO t(i) VALUES(1)");
        t.Commit();
    }
    try {
        SqliteTransaction t(Db());
        Db().Exec("INSERT INTO t(i) VALUES(2)");
        // Id 1 is held by the committed row, so this throws before Commit and the transaction
        // leaves scope uncommitted.
        SqliteStatement(Db(), "INSERT INTO t(id) VALUES(1)").Run(); // the id is taken
        t.Commit();
        ADD_FAILURE() << "no exception";
    } catch (const DatabaseError&) {
    }
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Count("i = 2"), 0) << "what came before the failure went with it";

    // A commit that fails leaves the transaction to be rolled back when it goes.
    Db().Exec("PRAGMA foreign_keys = ON; CREATE TABLE parent(id INTEGER PRIMARY KEY);"
              "CREATE TABLE child(p REFERENCES parent(id) DEFERRABLE INITIALLY DEFERRED)");
    {
        SqliteTransaction t(Db());
        Db().Exec("INSERT INTO child(p) VALUES(5)");
        EXPECT_THROW(t.Commit(), DatabaseError);
    }
    SqliteStatement children(Db(), "SELECT count(*) FROM child");
    ASSERT_TRUE(children.Step());
    EXPECT_EQ(children.Int(0), 0);
    SqliteTransaction next(Db()); // none is open any more
    next.Commit();

    // What was committed is in the file for the next program that opens it.
    SqliteDatabase again(Path());
    SqliteStatement rows(again, "SELECT i FROM t");
    ASSERT_TRUE(rows.Step());
    EXPECT_EQ(rows.Int(0), 1);
    EXPECT_FALSE(rows.Step());
}

// Begun IMMEDIATE: a second writer is turned away at its start, not at its commit.
TEST_F(SqliteTest, ATransactionHoldsTheWriteLockFromItsStart)
{
    SqliteDatabase other(Path());
    // A zero busy timeout makes a locked database fail at once instead of waiting.
    other.SetBusyTimeout(0);
    SqliteTransaction first(Db());
    try {
        SqliteTransaction second(other);
        ADD_FAILURE() << "two writers at once";
    } catch (const DatabaseError& e) {
        EXPECT_NE(std::string(e.what()).find("locked"), std::string::npos) << e.what();
    }
    // Once the first commits, the other connection can begin its own.
    first.Commit();
    SqliteTransaction now(other);
    now.Commit();
}

} // namespace
} // namespace qul
