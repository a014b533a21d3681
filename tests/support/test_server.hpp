// The real local server, with a record of what it was asked and ways to make it misbehave.
#pragma once

#include <condition_variable>
#include <mutex>

#include "core/sqlite.hpp"
#include "platform/net/http.hpp"
#include "server/local_server.hpp"

namespace zq {

/// What a broken server or a meddling proxy answers in place of a reply.
enum class Rubbish { notJson, wrongShape, truncated };

/// A `path` here stands for every request whose path ends with it; "" for all.
class TestServer {
public:
  TestServer(const Clock& clock, const Path& dataDir);
  ~TestServer();

  const std::string& url() const { return server_->url(); }
  const std::string& resourceUrl() const { return server_->resourceUrl(); }

  /// Answers in the server's place.
  void answer(const std::string& path, int status, const std::string& body);
  void refuse(const std::string& path, const std::string& errorCode);
  /// Answers 200 with a body that no reply of the game server looks like.
  void garble(const std::string& path, Rubbish rubbish);
  /// Breaks the connection off: a transport error.
  void drop(const std::string& path = "");
  /// Serves the request, then breaks the connection off: the server has done what was asked, and
  /// the game hears a transport error.
  void loseReply(const std::string& path);
  /// Serves the request, then answers this in its place: a server that fails after it has done
  /// what was asked.
  void serveThenAnswer(const std::string& path, int status, const std::string& body);
  /// Holds requests until `heal`, while game time goes on. Eight at most.
  void stall(const std::string& path);
  /// Calls `served` on the server's thread once it has served a request, before the reply leaves:
  /// the moment when the server has done what was asked and the game does not know yet.
  void afterServing(const std::string& path, std::function<void()> served);
  /// Ends every fault; what was held is served.
  void heal();

  /// Replaces a file of content/server/.
  void seed(const std::string& name, std::string_view contents) const;
  /// Puts a file into a patch of the resource server, and answers where it lies.
  Path publish(const std::string& patch, const std::string& file, std::string_view contents) const;
  std::vector<SqlRow> sql(const std::string& statement);

  /// Oldest first.
  std::vector<server::Request> requests(const std::string& path) const;
  int count(const std::string& path) const { return static_cast<int>(requests(path).size()); }

  /// Stops serving, runs `whileStopped`, which may change the server's files, and serves again on
  /// the same ports.
  void restart(const std::function<void()>& whileStopped = {});

  /// Delivers replies until only held requests are left.
  void settle(Http& http) const;

private:
  const Clock& clock_;

public:
  const server::ServerOptions options;

private:
  server::Response intercept(const server::Request& request, const server::Responder& serve);
  bool isStalled(std::string_view path) const;
  server::Response serveAndTell(const server::Request& request, const server::Responder& serve);

  mutable std::mutex mutex_;
  std::condition_variable healed_;
  std::vector<server::Request> requests_;
  struct Answer {
    std::string path;
    server::Response response;
    bool isServedFirst = false;
  };

  /// The newest that fits counts.
  std::vector<Answer> answers_;
  std::vector<std::string> stalled_;
  std::vector<std::pair<std::string, std::function<void()>>> watchers_;
  std::unique_ptr<LocalServer> server_;
};

}  // namespace zq
