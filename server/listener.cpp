#include "server/listener.hpp"

#include <httplib.h>

#include "core/log.hpp"

namespace zq::server {

namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr int THREADS = 8;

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
  out.set_content(response.body, response.contentType);
}

}  // namespace

class Listener::Port : public httplib::Server {
public:
  explicit Port(Responder respond);

  /// Answers the port, or a negative number.
  int open(int port);

private:
  Response answer(const Request& request) const;

  Responder respond_;
};

Listener::Port::Port(Responder respond) : respond_(std::move(respond)) {
  new_task_queue = [] { return new httplib::ThreadPool(THREADS); };
  // An idle connection would hold a thread, and with it the game's exit.
  set_keep_alive_max_count(1);
  set_tcp_nodelay(true);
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
    log::print("server:", request.path, error.what());
    return Refusal{400, "bad-request"};
  } catch (const std::exception& error) {
    log::error("server:", request.path, error.what());
    return Refusal{500, "server-error"};
  }
}

Listener::Listener(int port, Responder respond)
    : port_(std::make_unique<Port>(std::move(respond))) {
  const int bound = port_->open(port);
  if (bound < 0) {
    throw Error(fmt::format("cannot listen on port {}", port));
  }
  url_ = fmt::format("http://{}:{}", HOST, bound);
  thread_ = std::thread([this] { port_->listen_after_bind(); });
  // A stop that came before this would be lost.
  while (!port_->is_running()) {
    std::this_thread::yield();
  }
}

Listener::~Listener() {
  port_->stop();
  thread_.join();
}

}  // namespace zq::server
