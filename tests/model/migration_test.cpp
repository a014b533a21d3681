// Moving an older save's lists into the present shape.
#include "model/db_migration.hpp"
#include "support/model_fixture.hpp"

namespace zq {
namespace {

using testing::ElementsAre;

// Seeds a save whose lists still sit in their older documents, then checks that migrate moves
// them, leaves a finished step alone on the next run and rolls back a failing one. The constructor
// saves before the test body runs, so its rows are in place before the second test adds its
// trigger.
struct Migration : ModelFixture {
  Migration() {
    save("game_progress", R"({"unlockFriendChars": ["a", "b"], "kept": 1})");
    save("game_manager", R"({"unlockFriendChars": ["b"]})");
    save("user", R"({"shareStatusOfPartIds": ["p"]})");
  }
  Database& db() { return player().db; }
};

TEST_F(Migration, MovesEachListOnce) {
  migrate(db());
  // The moved names go behind those already there and duplicates stay: b, then a and b.
  EXPECT_THAT(db().select("game_manager")["unlockFriendChars"].texts(), ElementsAre("b", "a", "b"));
  EXPECT_EQ(db().select("game_progress").dump(), R"({"kept":1,"shareStatusOfPartIds":["p"]})");
  save("user", R"({"shareStatusOfPartIds": ["late"]})");
  migrate(db());
  // The move is already on record, so a list that turns up in the old place later is left there.
  EXPECT_TRUE(db().select("user")["shareStatusOfPartIds"].exists());
}

TEST_F(Migration, AStepThatFailsLeavesNoTraceAndRunsAgain) {
  // Both moves take from or add to game_progress, so this one trigger makes both fail.
  db().run(
      "CREATE TRIGGER full BEFORE INSERT ON game_progress BEGIN SELECT RAISE(ABORT, 'disk full'); "
      "END");
  const Json before = db().getAll();
  migrate(db());
  EXPECT_TRUE(logged.takeWarning("disk full") && logged.takeWarning("undone"));
  EXPECT_EQ(db().getAll(), before);
  db().run("DROP TRIGGER full");
  migrate(db());
  EXPECT_EQ(db().select("migration")["log"].texts().size(), 2);
}

}  // namespace
}  // namespace zq
