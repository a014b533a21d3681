#include "server/listener.hpp"

#include <fstream>

#include <arpa/inet.h>
#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>

#include "core/log.hpp"
#include "server/gate.hpp"

namespace zq::server {

namespace {

constexpr const char* HOST = "127.0.0.1";

Request readRequest(const httplib::Request& in, std::string body) {
  Request request{.method = in.method,
                  .path = in.path,
                  .keys = Url::parse(in.target).query,
                  .body = std::move(body),
                  .authorization = in.get_header_value("Authorization"),
                  .origin = "http://" + in.get_header_value("Host")};
  if (in.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
    request.keys.merge(parseQuery(request.body));
  }
  return request;
}

void write(const Response& response, httplib::Response& out) {
  if (response.status == Response::HANG_UP) {
    out.set_content_provider(1, "text/plain",
                             [](size_t, size_t, httplib::DataSink&) { return false; });
    return;
  }
  out.status = response.status;
  std::error_code error;
  const auto size = response.file ? std::filesystem::file_size(*response.file, error) : 0;
  if (!response.file || size == 0) {
    out.set_content(response.body, response.contentType);
    return;
  }
  auto in = std::make_shared<std::ifstream>(*response.file, std::ios::binary);
  if (!*in || error) {
    return write(Refusal{404, "not-found"}, out);
  }
  out.set_content_provider(size, response.contentType,
                           [in](size_t offset, size_t length, httplib::DataSink& sink) {
                             constexpr size_t PIECE_BYTES = 64 << 10;
                             std::string piece(std::min(length, PIECE_BYTES), '\0');
                             in->seekg(static_cast<std::streamoff>(offset));
                             in->read(piece.data(), static_cast<std::streamsize>(piece.size()));
                             const auto count = static_cast<size_t>(in->gcount());
                             return count > 0 && sink.write(piece.data(), count);
                           });
}

std::pair<std::string, int> addressText(const sockaddr_storage& address) {
  char text[INET6_ADDRSTRLEN] = "";
  if (address.ss_family == AF_INET) {
    const auto& inet = reinterpret_cast<const sockaddr_in&>(address);
    inet_ntop(AF_INET, &inet.sin_addr, text, sizeof(text));
    return {text, ntohs(inet.sin_port)};
  }
  const auto& inet6 = reinterpret_cast<const sockaddr_in6&>(address);
  inet_ntop(AF_INET6, &inet6.sin6_addr, text, sizeof(text));
  return {text, ntohs(inet6.sin6_port)};
}

/// A connection that the gate handed on: first what it read, then the socket, each wait bounded,
/// and the whole reply by its own deadline.
class Connection final : public httplib::Stream {
public:
  Connection(int socket, std::shared_ptr<const Gate::WholeRequest> request,
             const ConnectionLimits& limits)
      : socket_(socket),
        request_(std::move(request)),
        pause_(limits.pause),
        replyTime_(limits.replyTime) {}
  Connection(const Connection&) = delete;
  ~Connection() override {
    // Let go of the request's bytes before the client can see the end of its reply.
    request_.reset();
    ::shutdown(socket_, SHUT_RDWR);
    ::close(socket_);
  }

  bool is_readable() const override { return read_ < head().size() || waitFor(POLLIN); }
  bool is_writable() const override { return waitFor(POLLOUT); }

  ssize_t read(char* bytes, size_t size) override {
    if (read_ < head().size()) {
      const size_t count = head().copy(bytes, size, read_);
      read_ += count;
      return static_cast<ssize_t>(count);
    }
    return waitFor(POLLIN) ? ::recv(socket_, bytes, size, 0) : -1;
  }

  ssize_t write(const char* bytes, size_t size) override {
    if (!replyDeadline_) {
      replyDeadline_ = Clock::now() + replyTime_;
    }
    if (!waitFor(POLLOUT)) {
      return -1;
    }
    // What fits now, and the rest after the next wait: a send that waits for room for all of it
    // would wait without a bound.
    const ssize_t count = ::send(socket_, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) ? 0 : count;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    std::tie(ip, port) = addressText(address);
  }

  void get_local_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
    std::tie(ip, port) = addressText(address);
  }

  socket_t socket() const override { return socket_; }

private:
  using Clock = std::chrono::steady_clock;

  const std::string& head() const { return request_->bytes(); }

  /// False after a pause, or once the reply has run out of time.
  bool waitFor(short event) const {
    Duration wait = pause_;
    if (replyDeadline_) {
      const auto left = std::chrono::ceil<Duration>(*replyDeadline_ - Clock::now());
      if (left <= 0ms) {
        return false;
      }
      wait = std::min(wait, left);
    }
    pollfd watched{.fd = socket_, .events = event};
    int ready = 0;
    do {
      ready = ::poll(&watched, 1, static_cast<int>(wait.count()));
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
  }

  int socket_;
  std::shared_ptr<const Gate::WholeRequest> request_;
  size_t read_ = 0;
  Duration pause_;
  Duration replyTime_;
  std::optional<Clock::time_point> replyDeadline_;
};

/// A path as the log may show it: bytes outside printable ASCII are written in hex.
std::string printable(std::string_view path) {
  std::string shown;
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    shown += byte >= 0x20 && byte < 0x7F ? std::string(1, c) : fmt::format("\\x{:02X}", byte);
  }
  return shown;
}

}  // namespace

class Listener::Port : public httplib::Server {
public:
  explicit Port(Responder respond);
  Port(const Port&) = delete;
  ~Port() override;

  /// Answers the port, or a negative number.
  int open(int port);
  int socket() const { return svr_sock_; }
  /// Reads one request from the connection and answers it.
  void serve(httplib::Stream& connection);

private:
  Response answer(const Request& request) const;

  Responder respond_;
};

class Listener::Workers : public httplib::ThreadPool {
public:
  using ThreadPool::ThreadPool;
  ~Workers() override { shutdown(); }
};

Listener::Port::Port(Responder respond) : respond_(std::move(respond)) {
  set_payload_max_length(MAX_BODY_BYTES);
  // The library's default lets a second server share the port unnoticed.
  set_socket_options([](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  });

  // What the library refuses by itself gets a code too.
  set_error_handler(Handler([](const httplib::Request&, httplib::Response& out) {
    if (out.body.empty()) {
      write(Refusal{out.status, "bad-request"}, out);
    }
  }));

  const Handler withoutBody = [this](const httplib::Request& in, httplib::Response& out) {
    write(answer(readRequest(in, "")), out);
  };
  Get(".*", withoutBody);
  Delete(".*", withoutBody);
  // Read by hand, since the library refuses forms over 8 KB and a save is larger.
  Post(".*", [this](const httplib::Request& in, httplib::Response& out,
                    const httplib::ContentReader& read) {
    // The library would wait for a body that was never announced.
    if (!in.has_header("Content-Length") && !in.has_header("Transfer-Encoding")) {
      return write(answer(readRequest(in, "")), out);
    }
    std::string body;
    const bool isRead = !in.is_multipart_form_data() && read([&](const char* bytes, size_t count) {
      return body.append(bytes, count).size() <= MAX_BODY_BYTES;
    });
    write(isRead ? answer(readRequest(in, std::move(body))) : Refusal{413, "bad-request"}, out);
  });
}

Listener::Port::~Port() {
  if (svr_sock_ >= 0) {
    ::close(svr_sock_);
  }
}

void Listener::Port::serve(httplib::Stream& connection) {
  // An idle connection would hold a worker, and with it the game's exit.
  const bool isLast = true;
  bool isClosed = false;
  process_request(connection, isLast, isClosed, nullptr);
}

int Listener::Port::open(int port) {
  const int bound = port == 0 ? bind_to_any_port(HOST) : bind_to_port(HOST, port) ? port : -1;
  // The library's queue holds five connections; a patch opens a hundred at once.
  return ::listen(svr_sock_, SOMAXCONN) == 0 ? bound : -1;
}

Response Listener::Port::answer(const Request& request) const {
  try {
    return respond_(request);
  } catch (const Refusal& refusal) {
    return refusal;
  } catch (const JsonError& error) {
    log::print("server:", printable(request.path), error.what());
    return Refusal{400, "bad-request"};
  } catch (const std::exception& error) {
    log::error("server:", printable(request.path), error.what());
    return Refusal{500, "server-error"};
  }
}

Listener::Listener(int port, Responder respond, const ConnectionLimits& limits)
    : port_(std::make_unique<Port>(std::move(respond))) {
  const int bound = port_->open(port);
  if (bound < 0) {
    throw Error(fmt::format("cannot listen on port {}", port));
  }
  url_ = fmt::format("http://{}:{}", HOST, bound);
  workers_ = std::make_unique<Workers>(limits.workers);
  gate_ = std::make_unique<Gate>(
      port_->socket(), limits,
      [this, limits](int socket, std::shared_ptr<const Gate::WholeRequest> request) {
        if (queued_ >= limits.queued) {
          return false;
        }
        ++queued_;
        workers_->enqueue([this, socket, request = std::move(request), limits]() mutable {
          --queued_;
          Connection connection(socket, std::move(request), limits);
          port_->serve(connection);
        });
        return true;
      });
}

Listener::~Listener() = default;

}  // namespace zq::server
