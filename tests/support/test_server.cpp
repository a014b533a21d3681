/*
 * Wraps a real local server so that a test can replace, hold or watch its replies. Each request
 * passes through `intercept`, which records it, holds it while its path is stalled, and then
 * either gives the newest matching answer or lets the real server reply. The test's thread sets up
 * faults and the server's thread reads them, so both go through `mutex_`; `heal` clears the faults
 * and wakes what is held. The record, the faults and the watchers belong to this object and not to
 * the inner server, so they outlast a `restart`.
 */
#include "support/test_server.hpp"

#include <nlohmann/json.hpp>

#include "core/digest.hpp"

namespace zq {

// `server_` is the last member, so the mutex and the lists that `intercept` uses exist before a
// request can arrive. The secrets are drawn anew for each instance.
TestServer::TestServer(const Clock& clock, const Path& dataDir)
    : clock_(clock),
      options{.dataDir = dataDir,
              .secrets = {randomToken(), randomToken(), randomToken(), randomToken(), randomToken(),
                          randomToken()}},
      server_(std::make_unique<LocalServer>(clock, options,
                                            std::bind_front(&TestServer::intercept, this))) {}

TestServer::~TestServer() {
  // Lets held requests go while the mutex and the lists still exist; `server_` is then the first
  // member to be destroyed.
  heal();
}

void TestServer::restart(const std::function<void()>& whileStopped) {
  // Reads the digits after the last colon: a URL that ends in ":8080" gives 8080.
  const auto portOf = [](const std::string& url) {
    return std::stoi(url.substr(url.rfind(':') + 1));
  };
  server::ServerOptions again = options;
  // Both ports must be read before the reset below, since the URLs come from `server_` itself.
  again.port = portOf(url());
  again.resourcePort = portOf(resourceUrl());
  // The old server has to be gone before `whileStopped` touches its files and before the new one
  // takes the same ports.
  server_.reset();
  if (whileStopped) {
    whileStopped();
  }
  server_ =
      std::make_unique<LocalServer>(clock_, again, std::bind_front(&TestServer::intercept, this));
}

void TestServer::answer(const std::string& path, int status, const std::string& body) {
  const std::scoped_lock lock(mutex_);
  // Goes to the front, because `intercept` takes the first match. After `answer("", 500, ...)` and
  // then `answer("/login", 200, ...)`, a login gets 200 and the rest get 500. An answer is not
  // used up; it holds until `heal`.
  answers_.insert(answers_.begin(), {path, server::Response(status, body)});
}

void TestServer::refuse(const std::string& path, const std::string& errorCode) {
  answer(path, 400, encodeJson({{"errorCode", errorCode}}));
}

void TestServer::garble(const std::string& path, Rubbish rubbish) {
  // Every key that a reply may hold, each with a value of the wrong type.
  constexpr const char* WRONG_SHAPE =
      R"({"errorCode": 7, "user": [], "data": "data", "result": {"result": null}, "list": {},)"
      R"( "token": 1, "items": "none", "time": "noon", "version": [1], "url": {}})";
  // Breaks off inside a string, so it fails to parse, while the wrong shape above parses and fails
  // only when its values are read.
  constexpr const char* TRUNCATED = R"({"user": {"userId": "u1", "money": 120, "items": [{"i)";
  switch (rubbish) {
    case Rubbish::notJson:
      return answer(path, 200, "<html><body>502 Bad Gateway</body></html>");
    case Rubbish::wrongShape:
      return answer(path, 200, WRONG_SHAPE);
    case Rubbish::truncated:
      return answer(path, 200, TRUNCATED);
  }
}

void TestServer::drop(const std::string& path) {
  answer(path, server::Response::HANG_UP, "");
}

void TestServer::loseReply(const std::string& path) {
  serveThenAnswer(path, server::Response::HANG_UP, "");
}

void TestServer::serveThenAnswer(const std::string& path, int status, const std::string& body) {
  const std::scoped_lock lock(mutex_);
  // The `true` is `isServedFirst`: the real server does its work, and its response is then thrown
  // away.
  answers_.insert(answers_.begin(), {path, server::Response(status, body), true});
}

void TestServer::stall(const std::string& path) {
  const std::scoped_lock lock(mutex_);
  stalled_.push_back(path);
}

void TestServer::afterServing(const std::string& path, std::function<void()> served) {
  const std::scoped_lock lock(mutex_);
  watchers_.emplace_back(path, std::move(served));
}

void TestServer::heal() {
  const std::scoped_lock lock(mutex_);
  // Answers go too, so a request released here reaches the real server. Watchers stay.
  answers_.clear();
  stalled_.clear();
  healed_.notify_all();
}

void TestServer::seed(const std::string& name, std::string_view contents) const {
  require(writeFile(options.dataDir / "seed" / name, contents), "cannot write a seed file");
}

Path TestServer::publish(const std::string& patch, const std::string& file,
                         std::string_view contents) const {
  const Path path = options.dataDir / "patches" / patch / file;
  require(writeFile(path, contents), "cannot write a patch");
  return path;
}

std::vector<SqlRow> TestServer::sql(const std::string& statement) {
  std::vector<SqlRow> rows;
  server_->withDatabase([&](Sqlite& db) { rows = db.rows(statement); });
  return rows;
}

std::vector<server::Request> TestServer::requests(const std::string& path) const {
  const std::scoped_lock lock(mutex_);
  std::vector<server::Request> found;
  std::ranges::copy_if(requests_, std::back_inserter(found),
                       [&](const auto& request) { return request.path.ends_with(path); });
  return found;
}

void TestServer::settle(Http& http) const {
  const auto isHeld = [this](const std::string& url) {
    const std::scoped_lock lock(mutex_);
    return isStalled(Url::parse(url).path);
  };
  // Real time, not game time, so a hang ends even when the test's clock stands still.
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  http.poll();
  while (!std::ranges::all_of(http.pendingUrls(), isHeld)) {
    require(std::chrono::steady_clock::now() < deadline, "the requests never end");
    http.poll(20ms);
  }
}

server::Response TestServer::intercept(const server::Request& request,
                                       const server::Responder& serve) {
  std::unique_lock lock(mutex_);
  // Recorded before the wait, so that a test can count a request that is still held.
  requests_.push_back(request);
  healed_.wait(lock, [&] { return !isStalled(request.path); });
  const auto answer = std::ranges::find_if(
      answers_, [&](const Answer& entry) { return request.path.ends_with(entry.path); });
  if (answer == answers_.end()) {
    lock.unlock();
    return serveAndTell(request, serve);
  }
  // A copy, since `heal` may clear the list once the lock is released.
  const Answer given = *answer;
  if (!given.isServedFirst) {
    return given.response;
  }
  // Serving runs watchers, which may call `answer` or `heal`; those lock the same mutex, which is
  // not recursive.
  lock.unlock();
  // A refusal too is replaced by the answer.
  try {
    serveAndTell(request, serve);
  } catch (...) {
  }
  return given.response;
}

server::Response TestServer::serveAndTell(const server::Request& request,
                                          const server::Responder& serve) {
  server::Response response = serve(request);
  std::vector<std::function<void()>> watchers;
  {
    // Copies the matching watchers under the lock and calls them after it, for the same reason. If
    // `serve` throws, none is called.
    const std::scoped_lock lock(mutex_);
    for (const auto& [path, served] : watchers_) {
      if (request.path.ends_with(path)) {
        watchers.push_back(served);
      }
    }
  }
  for (const auto& served : watchers) {
    served();
  }
  return response;
}

// The caller must hold `mutex_`. An empty entry is the end of every path, so it stalls them all.
bool TestServer::isStalled(std::string_view path) const {
  return std::ranges::any_of(stalled_, [&](const std::string& end) { return path.ends_with(end); });
}

}  // namespace zq
