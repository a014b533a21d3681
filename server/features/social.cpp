// The social network: local accounts that follow and repost, and their link with a player.
#include "core/digest.hpp"
#include "server/features/pages.hpp"

namespace zq::server {

namespace {

/// A device's account is made at its first login, which the app signs with its secret.
Response logIn(const Call& call) {
  requireSecret(call.text("consumer_key"), call.options.secrets.socialKey);
  const std::string& device = call.text("deviceId");
  const std::string& secret = call.options.secrets.socialSecret;
  requireSecret(call.text("signature"), secret.empty() ? "" : hmacSha256(secret, device));
  // For a device that already has an account, the UNIQUE device_id makes this insert do nothing
  // and the fresh token is dropped. The id is therefore read back below, and a repeated login
  // answers the same one.
  call.db.run("INSERT OR IGNORE INTO social_accounts VALUES (?, ?)", randomToken(8), device);
  const SqlRow account =
      call.db.row("SELECT id FROM social_accounts WHERE device_id = ?", device).value();
  return Json{{"user_id", account.text(0)}};
}

// Checks the app's key as well as reading the rows, so timeline and lookUp are guarded only
// through this call.
std::vector<SqlRow> targetsOf(const Call& call, const std::string& action) {
  requireSecret(call.text("consumer_key"), call.options.secrets.socialKey);
  return call.db.rows("SELECT target FROM social_actions WHERE account_id = ? AND action = ?",
                      call.text("user_id"), action);
}

Response timeline(const Call& call) {
  Json posts = Json::array();
  for (const SqlRow& post : targetsOf(call, "retweet")) {
    posts.push_back({{"retweeted_status", {{"id_str", post.text(0)}}}});
  }
  return posts;
}

Response lookUp(const Call& call) {
  const std::string& name = call.text("screen_name");
  // The name must match a stored target exactly, case included; an account with no follows simply
  // gives false.
  const bool isFollowing = std::ranges::any_of(
      targetsOf(call, "follow"), [&](const SqlRow& row) { return row.text(0) == name; });
  return Json{{"screen_name", name}, {"following", isFollowing}};
}

/// The site has no sign-in of its own: whoever browses it is the newest account.
Response act(const Call& call) {
  // These are the two actions that timeline and lookUp ask for; a row under another name would be
  // read by neither.
  refuseUnless(call.rest == "follow" || call.rest == "retweet", 404, "not-found");
  // Newest means made last, not logged in last: a repeated login inserts no row and so leaves the
  // rowid order as it was.
  const auto account = call.db.row("SELECT id FROM social_accounts ORDER BY rowid DESC");
  refuseUnless(account.has_value(), 403, "forbidden");
  // Following or reposting the same target again changes nothing, and the same page is answered.
  call.db.run("INSERT OR IGNORE INTO social_actions VALUES (?, ?, ?)", account->text(0), call.rest,
              call.text("target"));
  return page(call, "received");
}

Response connect(const Call& call) {
  call.db.run("UPDATE users SET twitter_id = ? WHERE id = ?", call.text("twitterId"),
              call.userId());
  return Response::ok();
}

}  // namespace

void addSocialNetwork(Api& api) {
  // The UNIQUE constraints are what INSERT OR IGNORE relies on; without them, each login or
  // repeated action would add another row. The accounts table must also keep its implicit rowid,
  // which act sorts by.
  api.tables(R"(CREATE TABLE IF NOT EXISTS social_accounts (id, device_id UNIQUE);
                CREATE TABLE IF NOT EXISTS social_actions (account_id, action, target, UNIQUE (account_id, action, target)))");
  api.post("/social/login", logIn);
  api.get("/social/statuses/user_timeline", timeline);
  api.get("/social/users/show", lookUp);
  api.post("/social/actions/*", act);
  api.post("/twitterConnections", connect);
}

}  // namespace zq::server
