#include "server/gate.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/error.hpp"

namespace zq::server {

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view END_OF_HEAD = "\r\n\r\n";

/// A short refusal of its own, since no worker has seen the request.
void refuse(int socket, int status) {
  constexpr std::string_view BODY = R"({"errorCode":"bad-request"})";
  const std::string reply = fmt::format(
      "HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
      "Connection: close\r\n\r\n{}",
      status, status == 408 ? "Request Timeout" : "Request Header Fields Too Large", BODY.size(),
      BODY);
  // Small enough for the socket's buffer; a client that cannot take it loses it.
  [[maybe_unused]] const ssize_t sent =
      ::send(socket, reply.data(), reply.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
}

void close(int socket) {
  ::shutdown(socket, SHUT_RDWR);
  ::close(socket);
}

}  // namespace

Gate::Gate(int listening, const ConnectionLimits& limits, Admit admit)
    : listening_(listening), limits_(limits), admit_(std::move(admit)) {
  require(::pipe2(wake_, O_CLOEXEC) == 0, "cannot make the gate's pipe");
  thread_ = std::thread([this] { run(); });
}

Gate::~Gate() {
  [[maybe_unused]] const ssize_t written = ::write(wake_[1], "x", 1);
  thread_.join();
  for (const Arriving& connection : arriving_) {
    close(connection.socket);
  }
  ::close(wake_[0]);
  ::close(wake_[1]);
}

void Gate::run() {
  while (true) {
    std::vector<pollfd> watched{{.fd = wake_[0], .events = POLLIN},
                                {.fd = listening_, .events = POLLIN}};
    for (const Arriving& connection : arriving_) {
      watched.push_back({.fd = connection.socket, .events = POLLIN});
    }
    int wait = -1;
    if (!arriving_.empty()) {
      const auto next = std::ranges::min(arriving_, {}, &Arriving::deadline).deadline;
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(next - Clock::now());
      wait = static_cast<int>(std::max(left.count(), 0L));
    }
    if (::poll(watched.data(), watched.size(), wait) < 0 && errno != EINTR) {
      return;
    }
    if (watched[0].revents != 0) {
      return;
    }
    auto watch = watched.begin() + 2;
    std::erase_if(arriving_, [&](Arriving& connection) {
      const bool isReady = (watch++)->revents != 0;
      if (isReady && read(connection)) {
        return true;
      }
      if (Clock::now() >= connection.deadline) {
        letGo(connection, 408);
        return true;
      }
      return false;
    });
    if (watched[1].revents != 0) {
      accept();
    }
  }
}

void Gate::accept() {
  const int socket = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
  if (socket < 0 && (errno == EMFILE || errno == ENFILE)) {
    // Out of descriptors, the connection stays queued and the port keeps calling: make room, or
    // give the workers a moment to close theirs, rather than spin.
    if (arriving_.empty()) {
      std::this_thread::sleep_for(10ms);
    } else {
      letGo(arriving_.front(), 408);
      arriving_.pop_front();
    }
  }
  if (socket < 0) {
    return;
  }
  const int yes = 1;
  ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
  if (std::ssize(arriving_) >= limits_.waiting) {
    letGo(arriving_.front(), 408);
    arriving_.pop_front();
  }
  arriving_.push_back({socket, "", Clock::now() + limits_.headTime});
}

bool Gate::read(Arriving& connection) {
  std::string& head = connection.head;
  const size_t before = head.size();
  head.resize(limits_.headBytes + 1);
  const ssize_t count =
      ::recv(connection.socket, head.data() + before, head.size() - before, MSG_DONTWAIT);
  head.resize(before + std::max(count, ssize_t{0}));
  if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
    return false;
  }
  if (count <= 0) {
    close(connection.socket);
    return true;
  }
  const size_t searchFrom = before < END_OF_HEAD.size() ? 0 : before - END_OF_HEAD.size() + 1;
  const size_t end = head.find(END_OF_HEAD, searchFrom);
  if (end != head.npos && end + END_OF_HEAD.size() <= limits_.headBytes) {
    admit_(connection.socket, std::move(head));
    return true;
  }
  if (head.size() > limits_.headBytes) {
    letGo(connection, 431);
    return true;
  }
  return false;
}

void Gate::letGo(const Arriving& connection, int status) {
  refuse(connection.socket, status);
  close(connection.socket);
}

}  // namespace zq::server
