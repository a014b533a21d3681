// The door to the game server: request keys, retries and time-outs.
#include <condition_variable>
#include <mutex>

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/dates.hpp"
#include "core/text.hpp"
#include "support/online_fixture.hpp"

namespace zq {
namespace {

/// Binds the socket to a free port of the loopback address, which it then fills in.
void listenOnLoopback(int socket, sockaddr_in& address, int backlog) {
  auto* bound = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  require(bind(socket, bound, size) == 0 && listen(socket, backlog) == 0 &&
              getsockname(socket, bound, &size) == 0,
          "cannot listen");
}

/// A server for one request, whose reply the test sends piece by piece.
class SlowLine {
public:
  SlowLine() { listenOnLoopback(listener_, address_, 1); }
  ~SlowLine() {
    close(peer_);
    close(listener_);
  }

  std::string url() const { return fmt::format("http://127.0.0.1:{}/", ntohs(address_.sin_port)); }

  void send(Http& http, std::string_view bytes) {
    for (; peer_ < 0; peer_ = accept(listener_, nullptr, nullptr)) {
      http.poll(1ms);
    }
    send(bytes);
    for (int i = 0; i < 3; ++i) {
      http.poll(20ms);
    }
  }
  /// Sends without polling, once the request is in.
  void send(std::string_view bytes) { ::send(peer_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

private:
  sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  int peer_ = -1;
};

/// A server that answers the first request, keeps its connection open, and hangs up on every
/// later request once it has read it, before a byte of the reply: a kept connection that dies
/// under a request.
class HangingUpLine {
public:
  HangingUpLine() { listenOnLoopback(listener_, address_, 8); }
  ~HangingUpLine() {
    for (const auto& [peer, received] : peers_) {
      close(peer);
    }
    close(listener_);
  }

  std::string url() const { return fmt::format("http://127.0.0.1:{}", ntohs(address_.sin_port)); }
  /// The requests that it hung up on.
  int hangUps() const { return hangUps_; }

  void serveUntil(Http& http, const std::function<bool()>& isDone) {
    // Only a line that never answers runs into this; a busy machine has long to answer.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!isDone()) {
      require(std::chrono::steady_clock::now() < deadline, "no reply");
      http.poll(1ms);
      serve();
    }
  }

private:
  void serve() {
    for (int peer; (peer = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK)) >= 0;) {
      peers_[peer];
    }
    std::vector<int> ended;
    for (auto& [peer, received] : peers_) {
      char bytes[4096];
      for (ssize_t count; (count = recv(peer, bytes, sizeof bytes, 0)) > 0;) {
        received.append(bytes, count);
      }
      if (!isWhole(received)) {
        continue;
      }
      received.clear();
      if (!hasServed_) {
        hasServed_ = true;
        constexpr std::string_view OK = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
        ::send(peer, OK.data(), OK.size(), MSG_NOSIGNAL);
      } else {
        ++hangUps_;
        ended.push_back(peer);
      }
    }
    for (const int peer : ended) {
      close(peer);
      peers_.erase(peer);
    }
  }

  static bool isWhole(const std::string& request) {
    const size_t headEnd = request.find("\r\n\r\n");
    if (headEnd == std::string::npos) {
      return false;
    }
    const std::string head = toLower(request.substr(0, headEnd));
    const size_t length = head.find("content-length:");
    const size_t bodySize = length == std::string::npos ? 0 : std::stoul(head.substr(length + 15));
    return request.size() >= headEnd + 4 + bodySize;
  }

  sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  std::map<int, std::string> peers_;
  bool hasServed_ = false;
  int hangUps_ = 0;
};

struct NetworkTest : OnlineFixture {
  ReplyListener keep() {
    return [this](const Reply& reply) { replies.push_back(reply); };
  }
  /// Sends the bytes `times` times, each after `every` of game time, or until `isDone`.
  void drip(
      SlowLine& line, std::string_view bytes, Duration every, int times,
      const std::function<bool()>& isDone = [] { return false; }) {
    for (int i = 0; i < times && !isDone(); ++i) {
      scheduler.advance(every);
      line.send(http, bytes);
    }
  }
  std::vector<Reply> replies;
};

TEST_F(NetworkTest, KeysArriveIntactAndTheDefaultsWin) {
  const Query keys{{"text", "a b&c=日本語\n"}, {"patchVer", "mine"}};
  network.tryPost(scope, "/echo", keys, {});
  network.tryGet(scope, "/echo?first=1", keys, {});
  settle();
  ASSERT_EQ(server.count("/echo"), 2);
  for (const auto& request : server.requests("/echo")) {
    EXPECT_EQ(request.text("text"), "a b&c=日本語\r\n");
    EXPECT_EQ(request.text("patchVer"), "1.00_001");
    EXPECT_EQ(request.has("first"), request.method == "GET");
  }
}

TEST_F(NetworkTest, OnlyTransportFailuresAreTriedAgain) {
  server.drop("/a");
  server.answer("/b", 500, "<html>");
  network.tryGet(scope, "/a", {}, keep(), 3);
  settle();
  network.tryGet(scope, "/b", {}, keep(), 3);
  settle();
  EXPECT_EQ(server.count("/a"), 3);
  EXPECT_EQ(server.count("/b"), 1);
  ASSERT_EQ(replies.size(), 2);
  EXPECT_TRUE(replies[0].isError);
  EXPECT_EQ(replies[1].status, 500);
  EXPECT_EQ(replies[1].errorCode(), "");
}

TEST_F(NetworkTest, ARequestTimesOutOrEndsWithItsScope) {
  server.stall("/slow");
  Scope brief = scope.child();
  network.tryGet(brief, "/slow", {}, [] { ADD_FAILURE() << "heard after its scope"; });
  network.tryRequest(scope, {.url = "/slow", .timeout = 5s}, keep());
  wait(4999ms);
  brief.cancel();
  EXPECT_TRUE(replies.empty());
  wait(1ms);
  ASSERT_EQ(replies.size(), 1);
  EXPECT_TRUE(replies[0].isError);
  EXPECT_FALSE(http.isBusy());

  http.request(scope, {.url = "file://" + dir.write("secret", "x").string()}, keep());
  settle();
  EXPECT_TRUE(replies.at(1).isError);
}

TEST_F(NetworkTest, ASlowReplyTimesOutOnlyWhenItStops) {
  SlowLine line;
  http.request(scope, {.url = line.url(), .timeout = 5s}, keep());
  line.send(http, "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n");
  drip(line, "x", 4s, 3);
  scheduler.advance(4999ms);
  EXPECT_TRUE(replies.empty());
  scheduler.advance(1ms);
  EXPECT_TRUE(replies.at(0).isError);
}

TEST_F(NetworkTest, ATricklingReplyFailsAsOneThatNeverConnectedAndASlowOneCompletes) {
  // A byte a second keeps the time-out off for good.
  SlowLine trickle;
  http.request(scope, {.url = trickle.url(), .timeout = 5s}, keep());
  trickle.send(http, "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n");
  drip(trickle, "x", 1s, 29);
  EXPECT_TRUE(replies.empty()) << "a reply stalled before its time";
  drip(trickle, "x", 1s, 6, [&] { return !replies.empty(); });
  ASSERT_EQ(replies.size(), 1);
  EXPECT_TRUE(replies[0].isError);
  EXPECT_FALSE(http.isBusy());

  constexpr int PIECE_BYTES = 512;
  constexpr int PIECES = 40;
  SlowLine slow;
  http.request(scope, {.url = slow.url(), .timeout = 5s}, keep());
  slow.send(http,
            fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", PIECE_BYTES * PIECES));
  drip(slow, std::string(PIECE_BYTES, 'x'), 1s, PIECES);
  ASSERT_EQ(replies.size(), 2);
  EXPECT_TRUE(replies[1].isOk()) << replies[1].response;
  EXPECT_EQ(replies[1].response.size(), size_t{PIECE_BYTES * PIECES});
}

TEST_F(NetworkTest, ManyDownloadsSharingASlowLineComplete) {
  // A hundred downloads at once on 128 kbit/s, 160 bytes a second each; one of them, in TCP's
  // back-off, sees nothing for 16 s and then what it missed at once.
  constexpr int LINES = 100;
  constexpr int BYTES_PER_SECOND = 160;
  constexpr int SECONDS = 40;
  std::vector<std::unique_ptr<SlowLine>> lines;
  for (int i = 0; i < LINES; ++i) {
    lines.push_back(std::make_unique<SlowLine>());
    http.request(scope, {.url = lines.back()->url(), .timeout = 90s}, keep());
  }
  for (const auto& line : lines) {
    line->send(http, fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n",
                                 BYTES_PER_SECOND * SECONDS));
  }
  // The seconds' worth that a line sends in a second: the one in back-off from 11 s to 25 s.
  const auto due = [](int line, int second) {
    if (line > 0) {
      return 1;
    }
    return second > 10 && second < 26 ? 0 : second == 26 ? 16 : 1;
  };
  for (int second = 1; second <= SECONDS; ++second) {
    scheduler.advance(1s);
    for (int i = 0; i < LINES; ++i) {
      lines[i]->send(std::string(BYTES_PER_SECOND * due(i, second), 'x'));
    }
    for (int i = 0; i < 3; ++i) {
      http.poll(20ms);
    }
  }
  ASSERT_EQ(replies.size(), size_t{LINES});
  for (const Reply& reply : replies) {
    EXPECT_TRUE(reply.isOk()) << reply.response;
  }
}

TEST_F(NetworkTest, AReplyThatCameDuringALongFrameIsTaken) {
  // As the game runs a frame: what arrived first, then the frame's timers.
  const auto frame = [&](Duration elapsed) {
    http.takeArrived(scheduler.now() + elapsed);
    scheduler.advance(elapsed);
    http.poll();
  };
  SlowLine whole;
  http.request(scope, {.url = whole.url(), .timeout = 5s}, keep());
  whole.send(http, "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n");
  // Part of a reply comes while the game stops, and the rest after.
  constexpr size_t HALF_BYTES = 4096;
  SlowLine half;
  http.request(scope, {.url = half.url(), .timeout = 5s}, keep());
  half.send(http, fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", 2 * HALF_BYTES));
  // The game stops for a minute, say in a debugger, while the bytes come.
  whole.send("done");
  half.send(std::string(HALF_BYTES, 'x'));
  frame(60s);
  frame(4s);
  half.send(std::string(HALF_BYTES, 'x'));
  http.poll(20ms);
  frame(16ms);
  ASSERT_EQ(replies.size(), 2);
  EXPECT_EQ(replies[0].response, "done");
  EXPECT_EQ(replies[1].response.size(), 2 * HALF_BYTES) << replies[1].response;
}

/// Sleeps as the main loop does while transfers are under way, and tells whether news woke it.
bool sleepWatching(Http& http, Duration limit) {
  std::mutex mutex;
  std::condition_variable woken;
  bool isWoken = false;
  http.startWatching([&] {
    const std::scoped_lock lock(mutex);
    isWoken = true;
    woken.notify_all();
  });
  {
    std::unique_lock lock(mutex);
    woken.wait_for(lock, limit, [&] { return isWoken; });
  }
  http.stopWatching();
  http.poll();
  return isWoken;
}

TEST_F(NetworkTest, AWaitingLoopSleepsUntilTheReplyComes) {
  SlowLine line;
  http.request(scope, {.url = line.url()}, keep());
  line.send(http, "");
  int wakes = 0;
  for (const auto end = std::chrono::steady_clock::now() + 500ms;
       std::chrono::steady_clock::now() < end;) {
    wakes += sleepWatching(http, 50ms);
  }
  // Curl looks at a new connection once or twice of its own accord; polling would wake 100 times.
  EXPECT_LE(wakes, 3) << "the loop spins while the server is silent";

  line.send("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
  EXPECT_TRUE(sleepWatching(http, 10s));
  ASSERT_EQ(replies.size(), 1);
  EXPECT_EQ(replies[0].response, "ok");
}

TEST_F(NetworkTest, ARequestThatMustGoOnceIsNotSentAgainOnADeadConnection) {
  logIn();
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"a form", [&] { network.tryPost(scope, "/a", {}, keep()); }},
      {"a form that must go once", [&] { network.postOnce(scope, "/a", {}, keep()); }},
      {"a purchase",
       [&] {
         user().coinPassbook.purchaseVantorProduct(
             {.productIdentifier = "ライフ大"}, "tr_1", [&](const PurchaseResult& result) {
               replies.push_back({.isError = !result.isSuccess});
             });
       }},
      {"a transfer of coins", [&] {
         user().transferCoinsFromVKR(scope, "1", "token",
                                     {[] {}, [&](const std::string&) { replies.push_back({}); }});
       }}};
  for (const auto& [name, send] : cases) {
    SCOPED_TRACE(name);
    HangingUpLine line;
    settings.apiUrl = line.url();
    replies.clear();
    network.tryGet(scope, "/first", {}, keep());
    line.serveUntil(http, [&] { return replies.size() == 1; });
    send();
    line.serveUntil(http, [&] { return replies.size() == 2; });
    // The transport itself sends a plain request again on a fresh connection.
    EXPECT_EQ(line.hangUps(), name == cases[0].first ? 2 : 1);
  }
}

TEST_F(NetworkTest, DateTextsAreLocalTime) {
  for (const auto& [text, meant] : {std::pair{"2019-10-03", "2019-10-03 12:00:00"},
                                    {"2019/10/03 4:05", "2019-10-03 04:05:00"},
                                    {"2019-10-03T04:05:06.789Z", "2019-10-03 04:05:06"}}) {
    EXPECT_EQ(clock.format(convertOsTime(clock, text)), meant);
  }
  EXPECT_THROW(parseDate("2019-10"), Error);

  struct NewYork : ManualClock {
    Seconds utcOffset(Time time) const override {
      const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(time));
      return date.month() > std::chrono::March && date.month() < std::chrono::November ? -4h : -5h;
    }
  } summer;
  EXPECT_EQ(getGmtString(summer), "-0500");
  EXPECT_EQ(formatWithZone(summer, summer.now()), "2024-06-09 23:00:00 GMT-0400");
  clock.offset = 5h + 30min;
  EXPECT_EQ(getGmtString(clock), "+0530");
}

}  // namespace
}  // namespace zq
