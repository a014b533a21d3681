#include "server/gate.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <variant>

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
/// The most of a body read at a time.
constexpr size_t PIECE_BYTES = 64 << 10;

std::string_view reason(int status) {
  switch (status) {
    case 400:
      return "Bad Request";
    case 408:
      return "Request Timeout";
    case 411:
      return "Length Required";
    case 413:
      return "Payload Too Large";
    case 503:
      return "Service Unavailable";
    default:
      return "Request Header Fields Too Large";
  }
}

/// A short refusal of its own, since no worker has seen the request.
void refuse(int socket, int status) {
  const std::string body =
      fmt::format(R"({{"errorCode":"{}"}})", status == 503 ? "server-busy" : "bad-request");
  const std::string reply = fmt::format(
      "HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\n"
      "Connection: close\r\n\r\n{}",
      status, reason(status), body.size(), body);
  // Small enough for the socket's buffer; a client that cannot take it loses it.
  [[maybe_unused]] const ssize_t sent =
      ::send(socket, reply.data(), reply.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
}

bool isNamed(std::string_view line, std::string_view name) {
  return line.size() > name.size() && line[name.size()] == ':' &&
         std::ranges::equal(line.substr(0, name.size()), name, [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == b;
         });
}

/// The length that one `Content-Length` line gives, or the status that refuses it.
std::variant<size_t, int> lengthOf(std::string_view line, size_t most) {
  std::string_view value = line.substr(std::string_view("content-length:").size());
  while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) {
    value.remove_prefix(1);
  }
  while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) {
    value.remove_suffix(1);
  }
  size_t size = 0;
  const auto [rest, error] = std::from_chars(value.data(), value.data() + value.size(), size);
  if (value.empty() || error == std::errc::result_out_of_range) {
    return value.empty() ? 400 : 413;
  }
  if (error != std::errc() || rest != value.data() + value.size()) {
    return 400;
  }
  return size > most ? std::variant<size_t, int>(413) : size;
}

/// The size of the body that a head announces, or the status that refuses it. A head whose
/// framing could be read two ways is refused, since the worker's parser might read it the other
/// way: two lengths that differ, or a length beside chunks.
std::variant<size_t, int> bodySize(std::string_view head, size_t most) {
  std::optional<size_t> length;
  bool isChunked = false;
  for (size_t start = head.find("\r\n"); start != head.npos && start + 2 < head.size();) {
    const size_t end = head.find("\r\n", start + 2);
    const std::string_view line = head.substr(start + 2, end - start - 2);
    start = end;
    isChunked = isChunked || isNamed(line, "transfer-encoding");
    if (!isNamed(line, "content-length")) {
      continue;
    }
    const auto size = lengthOf(line, most);
    if (std::holds_alternative<int>(size)) {
      return size;
    }
    if (length && *length != std::get<size_t>(size)) {
      return 400;
    }
    length = std::get<size_t>(size);
  }
  if (isChunked) {
    // A body in chunks cannot be waited for whole; the game's client always gives a length.
    return length ? 400 : 411;
  }
  return length.value_or(0);
}

/// Whether the head, as far as it has come, holds a CR or an LF that is not one half of a CRLF.
/// The worker's parser ends a line at a bare LF, where the gate reads on: a header hidden so
/// could frame the body otherwise. A CR at the very end waits for the byte that follows it.
bool hasBareLineEnd(std::string_view head, size_t from) {
  for (size_t at = head.find_first_of("\r\n", from); at != head.npos;
       at = head.find_first_of("\r\n", at + 1)) {
    const bool isHalf = head[at] == '\r' ? at + 1 == head.size() || head[at + 1] == '\n'
                                         : at > 0 && head[at - 1] == '\r';
    if (!isHalf) {
      return true;
    }
  }
  return false;
}

void close(int socket) {
  ::shutdown(socket, SHUT_RDWR);
  ::close(socket);
}

}  // namespace

Gate::Gate(int listening, const ConnectionLimits& limits, Admit admit)
    : listening_(listening),
      limits_(limits),
      admit_(std::move(admit)),
      scratch_(std::max(limits.headBytes + 1, PIECE_BYTES), '\0') {
  require(::pipe2(wake_, O_CLOEXEC) == 0, "cannot make the gate's pipe");
  thread_ = std::thread([this] { run(); });
}

Gate::~Gate() {
  [[maybe_unused]] const ssize_t written = ::write(wake_[1], "x", 1);
  thread_.join();
  for (const Arriving& connection : arriving_) {
    close(connection.socket);
  }
  for (const Lingering& connection : lingering_) {
    close(connection.socket);
  }
  ::close(wake_[0]);
  ::close(wake_[1]);
}

void Gate::run() {
  while (true) {
    std::vector<pollfd> watched{{.fd = wake_[0], .events = POLLIN},
                                {.fd = listening_, .events = POLLIN}};
    std::optional<Clock::time_point> next;
    const auto watch = [&](int socket, Clock::time_point deadline) {
      watched.push_back({.fd = socket, .events = POLLIN});
      next = std::min(next.value_or(deadline), deadline);
    };
    for (const Arriving& connection : arriving_) {
      watch(connection.socket, connection.deadline);
    }
    for (const Lingering& connection : lingering_) {
      watch(connection.socket, connection.deadline);
    }
    int wait = -1;
    if (next) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(*next - Clock::now());
      wait = static_cast<int>(std::max(left.count(), 0L));
    }
    if (::poll(watched.data(), watched.size(), wait) < 0 && errno != EINTR) {
      return;
    }
    if (watched[0].revents != 0) {
      return;
    }
    auto ready = watched.begin() + 2;
    // Those let go here linger from now on, behind the ones watched.
    const size_t lingered = lingering_.size();
    std::erase_if(arriving_, [&](Arriving& connection) {
      const bool isReady = (ready++)->revents != 0;
      if (connection.isLetGo) {
        return true;
      }
      if (isReady && read(connection)) {
        return true;
      }
      if (Clock::now() >= connection.deadline) {
        letGo(connection, 408);
        return true;
      }
      return false;
    });
    auto connection = lingering_.begin();
    for (size_t i = 0; i < lingered; ++i) {
      const bool isReady = (ready++)->revents != 0;
      const bool isDone = isReady ? !drain(*connection) : Clock::now() >= connection->deadline;
      if (isDone) {
        close(connection->socket);
        connection = lingering_.erase(connection);
      } else {
        ++connection;
      }
    }
    while (std::ssize(lingering_) > limits_.waiting) {
      closeOldestLingering();
    }
    if (watched[1].revents != 0) {
      accept();
    }
  }
}

void Gate::accept() {
  std::erase_if(arriving_, [](const Arriving& connection) { return connection.isLetGo; });
  const int socket = ::accept4(listening_, nullptr, nullptr, SOCK_CLOEXEC);
  if (socket < 0 && (errno == EMFILE || errno == ENFILE)) {
    // Out of descriptors, the connection stays queued and the port keeps calling: make room, or
    // give the workers a moment to close theirs, rather than spin.
    if (!lingering_.empty()) {
      closeOldestLingering();
    } else if (arriving_.empty()) {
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
  arriving_.push_back({socket, "", Clock::now() + limits_.headTime, std::nullopt});
}

bool Gate::read(Arriving& connection) {
  std::string& request = connection.request;
  const size_t before = request.size();
  // A head is kept only as far as it has come, so that what it holds is what it sent; a body goes
  // into the room that its length reserved. Nothing beyond the body is read: the worker answers
  // one request.
  const size_t most =
      connection.whole ? *connection.whole - before : limits_.headBytes + 1 - before;
  const ssize_t count =
      ::recv(connection.socket, scratch_.data(), std::min(most, scratch_.size()), MSG_DONTWAIT);
  request.append(scratch_.data(), std::max(count, ssize_t{0}));
  if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
    return false;
  }
  if (count <= 0) {
    close(connection.socket);
    return true;
  }
  if (!connection.whole) {
    const size_t searchFrom = before < END_OF_HEAD.size() ? 0 : before - END_OF_HEAD.size() + 1;
    const size_t end = request.find(END_OF_HEAD, searchFrom);
    const size_t headSize = end == request.npos ? request.size() : end + END_OF_HEAD.size();
    if (hasBareLineEnd(std::string_view(request).substr(0, headSize),
                       before > 0 ? before - 1 : 0)) {
      letGo(connection, 400);
      return true;
    }
    if (end == request.npos || end + END_OF_HEAD.size() > limits_.headBytes) {
      if (request.size() > limits_.headBytes) {
        letGo(connection, 431);
        return true;
      }
      return false;
    }
    const auto body = bodySize(std::string_view(request).substr(0, end + 2), limits_.bodyBytes);
    if (const int* status = std::get_if<int>(&body)) {
      letGo(connection, *status);
      return true;
    }
    const size_t whole = end + END_OF_HEAD.size() + std::get<size_t>(body);
    // Reserved before a byte of the body is read, and taken from the oldest bodies still
    // arriving, as `waiting` takes the oldest connection: a few heads that announce large bodies
    // and send nothing more keep no newer request out. A request without a body holds no more
    // than its head, which `waiting` and `headBytes` bound.
    if (std::get<size_t>(body) > 0 && !makeRoom(connection, whole - request.size())) {
      letGo(connection, 503);
      return true;
    }
    connection.whole = whole;
    connection.deadline = Clock::now() + limits_.bodyTime;
    request.resize(std::min(request.size(), whole));
    request.reserve(whole);
  }
  if (request.size() < *connection.whole) {
    return false;
  }
  const int socket = connection.socket;
  if (!admit_(socket, std::make_shared<const WholeRequest>(std::move(request), handedOn_))) {
    refuse(socket, 503);
    close(socket);
  }
  return true;
}

void Gate::letGo(const Arriving& connection, int status) {
  refuse(connection.socket, status);
  // Closing on what the client is still sending would reset the connection, and a client that
  // sends its whole body before it reads would lose the answer with it. So the answer is ended
  // here, and what follows is read and thrown away until the client closes, or for a bounded time
  // and size.
  ::shutdown(connection.socket, SHUT_WR);
  lingering_.push_back({connection.socket, Clock::now() + limits_.lingerTime, limits_.lingerBytes});
}

bool Gate::drain(Lingering& connection) {
  if (Clock::now() >= connection.deadline) {
    return false;
  }
  // A piece at a time, so that one fast sender keeps the others waiting no longer than a read.
  const ssize_t count = ::recv(connection.socket, scratch_.data(),
                               std::min(connection.bytesLeft, scratch_.size()), MSG_DONTWAIT);
  if (count < 0) {
    return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
  }
  connection.bytesLeft -= static_cast<size_t>(count);
  return count > 0 && connection.bytesLeft > 0;
}

void Gate::closeOldestLingering() {
  close(lingering_.front().socket);
  lingering_.pop_front();
}

bool Gate::makeRoom(const Arriving& newcomer, size_t bytes) {
  const auto fits = [&] { return held() + bytes <= limits_.heldBytes; };
  // What is handed on is not taken back, so nothing is let go for a request that cannot fit.
  size_t reserved = 0;
  for (const Arriving& connection : arriving_) {
    if (!connection.isLetGo && connection.whole && &connection != &newcomer) {
      reserved += *connection.whole;
    }
  }
  if (held() - reserved + bytes > limits_.heldBytes) {
    return false;
  }
  for (Arriving& connection : arriving_) {
    if (fits()) {
      break;
    }
    if (!connection.isLetGo && connection.whole && &connection != &newcomer) {
      letGo(connection, 503);
      connection.isLetGo = true;
      connection.socket = -1;
    }
  }
  return fits();
}

size_t Gate::held() const {
  size_t held = *handedOn_;
  for (const Arriving& connection : arriving_) {
    if (!connection.isLetGo) {
      held += connection.whole.value_or(connection.request.size());
    }
  }
  return held;
}

Gate::WholeRequest::WholeRequest(std::string bytes, std::shared_ptr<std::atomic<size_t>> held)
    : bytes_(std::move(bytes)), held_(std::move(held)) {
  *held_ += bytes_.size();
}

}  // namespace zq::server
