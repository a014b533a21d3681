// HTTP on the event thread: the main loop polls, and replies arrive there. Only the wait for
// news may happen on another thread, while the event thread sleeps.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/files.hpp"
#include "core/json.hpp"
#include "core/scope.hpp"

namespace zq {

struct HttpRequest {
  std::string method = "GET";
  std::string url;
  std::map<std::string, std::string> headers;
  std::string body;
  /// How long, in game time, the transfer may go without a byte sent or received. A reply that
  /// has begun also fails once it comes slower than 64 bytes a second over 30 s.
  Duration timeout = 30s;
  /// The request must reach the server at most once. Curl sends a request again by itself when a
  /// kept connection dies before any byte of the reply, so this one takes a connection of its own,
  /// which is closed after it.
  bool isSentOnce = false;
};

struct Reply {
  /// No whole reply arrived.
  bool isError = false;
  int status = 0;
  /// The decoded body or, after an error, its reason. Empty for a download that was written.
  std::string response;
  /// The MD5 of a download's body, taken as it was written.
  std::string md5;
  /// The path that was asked, for messages.
  std::string source;

  bool isOk() const { return !isError && status == 200; }
  /// Absent when the body is not JSON.
  JsonReader json() const;
  /// The code of a refusal, or the fallback when the body names none.
  std::string errorCode(std::string_view fallback = "") const;
};

using ReplyListener = Callback<const Reply&>;

/// Speaks http and https only, checks certificates and follows no redirect.
class Http {
public:
  explicit Http(Scheduler& scheduler);
  Http(const Http&) = delete;
  ~Http();

  /// The listener is called once, from a later `poll` or timer. Cancelling the scope ends the
  /// transfer.
  void request(Scope& scope, HttpRequest request, ReplyListener listener);
  /// Replaces the file with the body of a 200 reply; any other outcome leaves it alone. The body
  /// goes to a draft beside the file as it arrives, so that a large one is never held in memory.
  void download(Scope& scope, HttpRequest request, const Path& file, ReplyListener listener);
  /// Removes the drafts of a file's downloads that a run ended without warning left behind. Only
  /// for a file that no download is writing.
  static void removeDrafts(const Path& file);
  /// The same for every file of a folder that holds nothing but downloads.
  static void removeDraftsIn(const Path& folder);

  /// Moves the transfers on and delivers finished ones. Waits at most `maxWait` for news.
  void poll(Duration maxWait = 0ms);
  /// Polls before the timers of a frame that ends at `frameEnd` run: after a frame frozen longer
  /// than a time-out, the time-out would otherwise fire before the bytes that came meanwhile are
  /// read. Those count as moved at the frame's end, since nobody looked before.
  void takeArrived(Duration frameEnd);
  /// Whether any transfer is under way, so that the loop must keep polling.
  bool isBusy() const { return !pendingUrls().empty(); }
  std::vector<std::string> pendingUrls() const;

  /// Lets the event loop sleep elsewhere while transfers are under way: until `stopWatching`, a
  /// helper thread waits for them and calls `onNews`, from that thread, when one of them needs
  /// attention. Meanwhile no other member may be called.
  void startWatching(std::function<void()> onNews);
  void stopWatching();

private:
  struct Transfer;
  class Draft;
  class Watcher;

  Transfer& start(Scope& scope, HttpRequest request, ReplyListener listener);
  bool deliverFinished(Duration now);
  void finish(Transfer& transfer, const char* error);

  Scheduler& scheduler_;
  std::unique_ptr<void, void (*)(void*)> multi_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  std::unique_ptr<Watcher> watcher_;
};

}  // namespace zq
