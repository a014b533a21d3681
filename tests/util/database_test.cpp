// The database: documents, locks, transactions and damaged files.
#include "support/model_fixture.hpp"

namespace zq {
namespace {

// Stores JSON documents and checks them after restarts, locks, failed transactions and damage.
// Each test begins with the documents a = 1 and b = 2. The database is asked of the current player
// at each use instead of being kept in a reference, so a test can go on with it after restart().
struct DatabaseTest : ModelFixture {
  DatabaseTest() {
    save("a", "1");
    save("b", "2");
  }
  Database& db() { return player().db; }
};

TEST_F(DatabaseTest, DocumentsSurviveARestartInAPrivateFile) {
  const Json document = {{"text", "it's \"引用\"\n'); DROP TABLE a; --"}};
  db().update("a", document);
  db().createTable("empty");
  restart();
  // The argument lists what to leave out, and a table without a document does not appear either.
  EXPECT_EQ(db().getAll({"b"}), Json({{"a", document}}));
  EXPECT_EQ(std::filesystem::status(db().file()).permissions(), std::filesystem::perms(0600));
  EXPECT_TRUE(Database(dir.path(), "test").getTableNames().empty());
  EXPECT_THROW(db().createTable("a\"; DROP TABLE b"), Error);
}

TEST_F(DatabaseTest, ALockStopsUpdatesButNotTheReset) {
  db().lock();
  EXPECT_FALSE(db().update("a", "secret"));
  EXPECT_FALSE(logged.contains("secret"));
  EXPECT_EQ(db().select("a").integer(), 1);
  db().deleteAll();
  EXPECT_TRUE(db().getAll().empty());
}

TEST_F(DatabaseTest, ATransactionIsKeptWholeOrNotAtAll) {
  EXPECT_FALSE(db().transaction([&] {
    // The inner transaction succeeds, but its change to a goes when the outer one fails: a is 1
    // again after the restart, not 10.
    db().transaction([&] { db().update("a", 10); });
    db().update("no_such_table", 20);
  }));
  EXPECT_TRUE(logged.takeWarning("no such table") && logged.takeWarning("undone"));
  const auto interrupted = [&] {
    db().update("b", 20);
    fail("interrupted");
  };
  EXPECT_THROW(db().transaction(interrupted), Error);
  EXPECT_TRUE(db().transaction([&] { save("c", "3"); }));
  restart();
  EXPECT_EQ(db().getAll(), Json({{"a", 1}, {"b", 2}, {"c", 3}}));
}

TEST_F(DatabaseTest, AnUnreadableDocumentIsCopiedBeforeItCanBeOverwritten) {
  db().run("UPDATE a SET data = '{half'");
  EXPECT_FALSE(db().select("a").exists());
  EXPECT_TRUE(logged.takeWarning("not JSON"));
  db().update("a", 0);

  Path copy;
  for (const auto& entry : std::filesystem::directory_iterator(db().file().parent_path())) {
    const std::string extension = entry.path().extension();
    // SQLite's write-ahead log is copied under the same name with -wal added and cannot be opened
    // as the database.
    if (extension.starts_with(".damaged") && !extension.ends_with("-wal")) {
      copy = entry.path();
    }
  }
  EXPECT_EQ(Sqlite(copy).row("SELECT data FROM a")->text(0), "{half");
}

}  // namespace
}  // namespace zq
