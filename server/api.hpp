// What a feature of the game server is written with: routes, and the call that a handler is given.
#pragma once

#include <map>
#include <mutex>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/clock.hpp"
#include "core/sqlite.hpp"
#include "server/message.hpp"
#include "server/server_options.hpp"

namespace zq::server {

struct Call : Request {
  /// The caller's account. Refuses the call unless `userId` and `userToken` belong together. The
  /// first use of a token that a restore handed out ends that restore.
  long userId() const;

  /// A file of content/server/, such as "products.json". It is read at every call.
  JsonReader seed(std::string_view name) const;
  std::optional<std::string> seedText(std::string_view name) const;
  /// A file of the game's master data, such as "json/characters.json".
  JsonReader masterData(std::string_view path) const;

  /// The server's time as a date text.
  std::string now() const { return clock.format(clock.now()); }
  /// What follows the fixed part of a route that ends in "*".
  std::string rest;

  Sqlite& db;
  const Clock& clock;
  const ServerOptions& options;
};

/// Refuses what a caller sends as a text unless it is UTF-8, bounded, and free of control
/// characters other than the tabs and line breaks of a text that has lines. Keys, paths and the
/// texts of a JSON body all pass this door.
void checkText(std::string_view text, bool mayHaveLines = false);

/// Refuses unless the secret is set and the caller knows it.
void requireSecret(std::string_view given, const std::string& secret);

/// Whether a key names a secret, such as "userToken", "handoverCode", "adminPwd" or a "key": the
/// server checks these and never keeps them.
bool isSecretKey(std::string_view name);

/// Keeps only the newest rows of a table that anybody may add to, such as the error reports.
void forgetOldest(const Call& call, std::string_view table, int kept);

/// Calls run one at a time, each in a transaction. A token is checked wherever one is sent.
///
///     void addGreetings(Api& api) {
///       api.tables("CREATE TABLE IF NOT EXISTS greetings (user_id, text)");
///       api.post("/greetings", [](const Call& call) {
///         call.db.run("INSERT INTO greetings VALUES (?, ?)", call.userId(), call.text("text"));
///         return Response::ok();
///       });
///     }
class Api {
public:
  using Handler = std::function<Response(const Call&)>;

  Api(const Clock& clock, ServerOptions options);

  /// Set-up steps, which run in order once every feature has been added, and again before each
  /// call until they have succeeded.
  void tables(const std::string& sql) {
    withDatabase([sql](Sqlite& db) { db.runScript(sql); });
  }
  void get(const std::string& path, Handler handler) { route("GET", path, std::move(handler)); }
  void post(const std::string& path, Handler handler) { route("POST", path, std::move(handler)); }
  void route(const std::string& method, const std::string& path, Handler handler);

  Response respond(const Request& request);
  /// Works on the server's data between two calls; while the features are added, a set-up step.
  void withDatabase(const std::function<void(Sqlite&)>& work);
  /// Between two calls, and outside any transaction.
  void checkpoint();

private:
  void setUp();

  const Clock& clock_;
  ServerOptions options_;
  std::mutex mutex_;
  /// After a repair of the server's file, the highest account id its bytes still held.
  std::optional<long> accountsCounted_;
  Sqlite db_;
  std::map<std::string, Handler> routes_;
  std::vector<std::function<void(Sqlite&)>> setUpSteps_;
  bool isStarted_ = false;
};

}  // namespace zq::server
