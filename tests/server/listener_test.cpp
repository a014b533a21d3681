// The server's ports against clients that connect and then send slowly, too much or nothing.
#include "server/listener.hpp"

#include <atomic>
#include <thread>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/url.hpp"
#include "server/local_server.hpp"
#include "support/fixture.hpp"

namespace zq {
namespace {

using std::chrono::steady_clock;

int portOf(const std::string& url) {
  const std::string host = Url::parse(url).host;
  return std::stoi(host.substr(host.rfind(':') + 1));
}

/// A client's end of a connection to the server, on loopback. No read or send waits longer than
/// 30 s.
class Client {
public:
  /// A small `receiveBytes` keeps what the server sends from piling up at the client's end.
  explicit Client(const std::string& url, int receiveBytes = 0) {
    if (receiveBytes > 0) {
      setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBytes, sizeof(receiveBytes));
    }
    const int yes = 1;
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
    // Only a server that never answers runs into these; a busy one has long to answer.
    const timeval patience{.tv_sec = 30, .tv_usec = 0};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof(patience));
    setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof(patience));
    sockaddr_in address{.sin_family = AF_INET,
                        .sin_port = htons(static_cast<uint16_t>(portOf(url))),
                        .sin_addr = {htonl(INADDR_LOOPBACK)}};
    connected_ =
        ::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  }
  Client(const Client&) = delete;
  ~Client() { ::close(socket_); }

  bool isConnected() const { return connected_; }

  void send(std::string_view bytes) const {
    EXPECT_EQ(::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL), std::ssize(bytes));
  }

  bool hasReply(Duration within) const {
    pollfd watched{.fd = socket_, .events = POLLIN};
    return ::poll(&watched, 1, static_cast<int>(within.count())) > 0;
  }

  /// At most `most` bytes of what has arrived or arrives next; none once the server has closed.
  std::string receive(size_t most) const {
    std::string received(most, '\0');
    received.resize(std::max(::recv(socket_, received.data(), most, 0), ssize_t{0}));
    return received;
  }

  /// All that arrives until the server closes the connection.
  std::string reply() const {
    std::string received;
    char bytes[4096];
    ssize_t count = 0;
    while ((count = ::recv(socket_, bytes, sizeof(bytes), 0)) > 0) {
      received.append(bytes, count);
    }
    return received;
  }

private:
  int socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
  bool connected_ = false;
};

constexpr std::string_view GET_TIMESTAMP = "GET /timestamp HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
constexpr std::string_view HALF_A_HEAD = "GET /timestamp HTTP/1.1\r\nHost: 127.0.0.1\r\n";

std::string formHead(size_t length) {
  return fmt::format(
      "POST /forms/contact HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
      "application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n",
      length);
}

/// As many connections, each of which has sent `bytes`.
std::vector<std::unique_ptr<Client>> connect(const std::string& url, int count,
                                             std::string_view bytes) {
  std::vector<std::unique_ptr<Client>> clients;
  for (int i = 0; i < count; ++i) {
    clients.push_back(std::make_unique<Client>(url));
    EXPECT_TRUE(clients.back()->isConnected());
    clients.back()->send(bytes);
  }
  return clients;
}

/// Longer than any test runs: a reply that comes at all has not waited for a client's time to run
/// out, however busy the machine.
constexpr Duration PATIENT = 10min;

/// Served while the others wait for their time to run out, which is `PATIENT`.
void expectTimestampAtOnce(const std::string& url) {
  const Client plain(url);
  plain.send(GET_TIMESTAMP);
  EXPECT_THAT(plain.reply(), testing::StartsWith("HTTP/1.1 200"));
}

struct Ports : Fixture {
  /// Each in a data folder of its own, as two servers cannot share one.
  std::unique_ptr<LocalServer> start(const server::ConnectionLimits& limits = {}) {
    const Path data = dir.path() / fmt::format("server{}", ++started);
    return std::make_unique<LocalServer>(clock,
                                         server::ServerOptions{.dataDir = data, .limits = limits});
  }

  int started = 0;
};

TEST_F(Ports, AHundredHalfOpenConnectionsKeepNobodyWaiting) {
  const auto server = start({.headTime = PATIENT});
  const auto idle = connect(server->url(), 100, HALF_A_HEAD);
  expectTimestampAtOnce(server->url());
}

TEST_F(Ports, AHundredMissingAndTricklingBodiesKeepNobodyWaiting) {
  const auto server = start({.headTime = PATIENT, .bodyTime = PATIENT, .pause = PATIENT});
  const auto silent = connect(server->url(), 100, formHead(1000));
  const auto trickling = connect(server->url(), 100, formHead(1000));
  std::atomic<bool> isDone = false;
  std::jthread trickle([&] {
    while (!isDone) {
      for (const auto& client : trickling) {
        client->send("b");
      }
      std::this_thread::sleep_for(50ms);
    }
  });
  expectTimestampAtOnce(server->url());
  isDone = true;
}

TEST_F(Ports, ABodyOutOfTimeOrRoomIsAnsweredAndLetGo) {
  const auto server = start({.bodyTime = 300ms, .bodyBytes = 100});
  const auto post = [](std::string_view length) {
    return fmt::format("POST /forms/contact HTTP/1.1\r\nHost: 127.0.0.1\r\n{}\r\n\r\n", length);
  };
  const Client late(server->url());
  late.send(post("Content-Length: 50") + "body=");
  const auto sent = steady_clock::now();
  EXPECT_THAT(late.reply(), testing::StartsWith("HTTP/1.1 408"));
  EXPECT_GE(steady_clock::now() - sent, 250ms);

  for (const auto& [header, status] : std::vector<std::pair<std::string, std::string_view>>{
           {"content-length: 101", "HTTP/1.1 413"},
           {"Content-Length: 99999999999999999999999", "HTTP/1.1 413"},
           {"Content-Length: -1", "HTTP/1.1 400"},
           {"Content-Length: 1x", "HTTP/1.1 400"},
           {"Transfer-Encoding: chunked", "HTTP/1.1 411"},
           // Framing that the worker's parser might read otherwise than the gate.
           {"Content-Length: 5\r\nContent-Length: 50", "HTTP/1.1 400"},
           {"Content-Length: 50\r\ncontent-length: 5", "HTTP/1.1 400"},
           {"Content-Length: 5\r\nTransfer-Encoding: chunked", "HTTP/1.1 400"},
           {"Transfer-Encoding: chunked\r\nContent-Length: 5", "HTTP/1.1 400"},
           // A line that ends in a bare LF, or holds a bare CR, hides the next from the gate.
           {"X: y\nContent-Length: 50", "HTTP/1.1 400"},
           {"X: y\nTransfer-Encoding: chunked\r\nContent-Length: 5", "HTTP/1.1 400"},
           {"X: y\rContent-Length: 50", "HTTP/1.1 400"},
       }) {
    const Client refused(server->url());
    refused.send(post(header) + "body=");
    const std::string reply = refused.reply();
    EXPECT_THAT(reply, testing::StartsWith(status)) << header;
    EXPECT_THAT(reply, testing::HasSubstr("Connection: close")) << header;
    EXPECT_THAT(reply, testing::EndsWith(R"({"errorCode":"bad-request"})")) << header;
  }
}

TEST_F(Ports, ClientsThatSendTheirWholeBodyBeforeReadingReadTheirRefusal) {
  const auto server = start();
  const std::string tooLarge = "gameData=" + std::string(9 << 20, 'x');
  const std::string request = fmt::format(
      "POST /gameData HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: "
      "application/x-www-form-urlencoded\r\nContent-Length: {}\r\n\r\n{}",
      tooLarge.size(), tooLarge);
  std::vector<std::string> replies(12);
  {
    std::vector<std::jthread> clients;
    for (std::string& reply : replies) {
      clients.emplace_back([&] {
        const Client client(server->url());
        client.send(request);
        reply = client.reply();
      });
    }
  }
  for (const std::string& reply : replies) {
    EXPECT_THAT(reply, testing::AllOf(testing::StartsWith("HTTP/1.1 413"),
                                      testing::HasSubstr("Connection: close"),
                                      testing::EndsWith(R"({"errorCode":"bad-request"})")));
  }
}

TEST_F(Ports, AClientOutOfTimeOrRoomIsAnsweredAndLetGo) {
  const auto server = start({.waiting = 2, .headTime = 300ms, .headBytes = 1024});
  const Client late(server->url());
  late.send(HALF_A_HEAD);
  const auto connected = steady_clock::now();
  EXPECT_THAT(late.reply(), testing::AllOf(testing::StartsWith("HTTP/1.1 408"),
                                           testing::EndsWith(R"({"errorCode":"bad-request"})")));
  EXPECT_GE(steady_clock::now() - connected, 250ms);

  const Client large(server->url());
  large.send(fmt::format("GET /timestamp HTTP/1.1\r\nCookie: {}\r\n\r\n", std::string(1024, 'x')));
  EXPECT_THAT(large.reply(), testing::StartsWith("HTTP/1.1 431"));

  // Let go for the newcomer, since nobody here runs out of time.
  const auto crowded = start({.waiting = 2, .headTime = PATIENT});
  const Client oldest(crowded->url());
  oldest.send(HALF_A_HEAD);
  const Client younger(crowded->url());
  const Client third(crowded->url());
  EXPECT_THAT(oldest.reply(), testing::StartsWith("HTTP/1.1 408"));
}

TEST_F(Ports, AHeadInPiecesIsServedOnceWhole) {
  const auto server = start();
  const Client slow(server->url());
  for (const std::string_view piece :
       {"GET /times", "tamp HTTP/1.1\r\nHost: 127.0.0.1\r", "\n\r\n"}) {
    slow.send(piece);
    std::this_thread::sleep_for(20ms);
  }
  EXPECT_THAT(slow.reply(), testing::StartsWith("HTTP/1.1 200"));

  const Client poster(server->url());
  const std::string form = "body=" + std::string(40'000, 'x');
  poster.send(formHead(form.size()) + form);
  EXPECT_THAT(poster.reply(), testing::StartsWith("HTTP/1.1 200"));
}

TEST_F(Ports, LargeBodiesArrivingAtOnceHoldNoMoreThanTheirShare) {
  const server::ConnectionLimits limits{
      .headTime = PATIENT, .bodyTime = PATIENT, .pause = PATIENT, .heldBytes = 1 << 20};
  const auto server = start(limits);
  const std::string form = "a=" + std::string(60'000, 'x') + "&b=" + std::string(39'996, 'x');
  const std::string head = formHead(form.size());
  const size_t fits = limits.heldBytes / (head.size() + form.size());
  ASSERT_EQ(fits, 10);
  const auto large = connect(server->url(), 40, head);
  expectTimestampAtOnce(server->url());

  // The bodies beyond the limit are refused before they arrive; the others are waited for.
  std::vector<const Client*> waiting;
  for (const auto& client : large) {
    if (client->hasReply(50ms)) {
      EXPECT_THAT(client->reply(),
                  testing::AllOf(testing::StartsWith("HTTP/1.1 503"),
                                 testing::EndsWith(R"({"errorCode":"server-busy"})")));
    } else {
      waiting.push_back(client.get());
    }
  }
  EXPECT_EQ(waiting.size(), fits);
  for (const Client* client : waiting) {
    client->send(form);
  }
  for (const Client* client : waiting) {
    EXPECT_THAT(client->reply(), testing::StartsWith("HTTP/1.1 200"));
  }
  // Answered, they leave their room to the next.
  for (size_t i = 0; i < fits; ++i) {
    const Client next(server->url());
    next.send(head + form);
    EXPECT_THAT(next.reply(), testing::StartsWith("HTTP/1.1 200"));
  }
  // Heads that announce bodies and send nothing more keep no newer request out: the oldest is
  // let go to make room.
  const auto silent = connect(server->url(), fits, head);
  expectTimestampAtOnce(server->url());
  const Client newcomer(server->url());
  newcomer.send(head + form);
  EXPECT_THAT(newcomer.reply(), testing::StartsWith("HTTP/1.1 200"));
  EXPECT_THAT(silent.front()->reply(), testing::StartsWith("HTTP/1.1 503"));
  EXPECT_FALSE(silent.back()->hasReply(50ms));
}

TEST_F(Ports, ASlowReaderLosesItsReplyWhenItsTimeIsUp) {
  const Path file = dir.path() / "large.bin";
  const size_t fileBytes = 16 << 20;
  ASSERT_TRUE(writeFile(file, std::string(fileBytes, 'z')));
  const server::Responder respond = [&](const server::Request& request) {
    return request.path == "/large" ? server::Response::sendFile(file, "text/plain")
                                    : server::Response(200, "small");
  };
  const auto get = [](std::string_view path) {
    return fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", path);
  };
  {
    const server::Listener port(0, respond, {.workers = 1});
    const Client fast(port.url());
    fast.send(get("/large"));
    const std::string whole = fast.reply();
    EXPECT_THAT(whole, testing::StartsWith("HTTP/1.1 200"));
    EXPECT_EQ(whole.size() - whole.find("\r\n\r\n") - 4, fileBytes) << "a reply taken at speed";
  }

  const server::Listener port(0, respond, {.workers = 1, .pause = PATIENT, .replyTime = 1s});
  const Client slow(port.url(), 4096);
  slow.send(get("/large"));
  const auto asked = steady_clock::now();
  size_t received = 0;
  std::atomic<bool> isDone = false;
  // A little now and then, all along: never a pause long enough to be let go for it.
  std::thread reader([&] {
    while (!isDone) {
      received += slow.receive(100).size();
      std::this_thread::sleep_for(20ms);
    }
  });

  // The only worker is free again once the reply's time is up, not after a pause.
  const Client other(port.url());
  other.send(get("/small"));
  const std::string answer = other.reply();
  const auto waited = steady_clock::now() - asked;
  isDone = true;
  reader.join();
  EXPECT_GT(received, 0);
  EXPECT_THAT(answer,
              testing::AllOf(testing::StartsWith("HTTP/1.1 200"), testing::EndsWith("small")));
  EXPECT_GE(waited, 900ms);
  received += slow.reply().size();
  EXPECT_LT(received, fileBytes) << "the reply is broken off";
}

TEST_F(Ports, ARequestBeyondTheQueueIsAnsweredBusy) {
  std::atomic<bool> isHeld = false;
  std::atomic<bool> isLetGo = false;
  const server::Listener port(0,
                              [&](const server::Request& request) {
                                if (request.path == "/held") {
                                  isHeld = true;
                                  isHeld.notify_all();
                                  isLetGo.wait(false);
                                }
                                return server::Response(200, "served");
                              },
                              {.workers = 1, .queued = 1});
  // Whatever happens below, the worker is let go before the port closes.
  struct LetGo {
    std::atomic<bool>& isLetGo;
    ~LetGo() {
      isLetGo = true;
      isLetGo.notify_all();
    }
  } const letGo{isLetGo};
  const auto get = [](std::string_view path) {
    return fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", path);
  };
  const Client busy(port.url());
  busy.send(get("/held"));
  isHeld.wait(false);
  const Client queued(port.url());
  // Taken by the gate before the next, which it took later and which sent later.
  queued.send(get("/queued"));
  const Client refused(port.url());
  refused.send(get("/refused"));
  EXPECT_THAT(refused.reply(), testing::AllOf(testing::StartsWith("HTTP/1.1 503"),
                                              testing::EndsWith(R"({"errorCode":"server-busy"})")));

  isLetGo = true;
  isLetGo.notify_all();
  for (const Client* served : {&busy, &queued}) {
    EXPECT_THAT(served->reply(), testing::EndsWith("served"));
  }
  const Client next(port.url());
  next.send(get("/next"));
  EXPECT_THAT(next.reply(),
              testing::AllOf(testing::StartsWith("HTTP/1.1 200"), testing::EndsWith("served")));
}

}  // namespace
}  // namespace zq
