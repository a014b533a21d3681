#include "platform/net/http.hpp"

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "core/digest.hpp"
#include "core/lists.hpp"
#include "core/url.hpp"

namespace zq {

namespace {

constexpr size_t MAX_BODY_BYTES = 256 << 20;
/// A download's reply other than 200 is kept in memory to be read for its error code, so it is
/// short or it is cut off.
constexpr size_t MAX_REFUSAL_BYTES = 64 << 10;
/// A reply that has begun brings at least this much a second over each stretch of this time, or
/// it fails as one that never connected: a server that trickles would otherwise hold it for good,
/// since every byte puts the time-out off. This cuts only a reply that has practically stopped: a
/// patch's hundred downloads sharing a slow line get little each, and one in TCP's back-off may see
/// nothing for a while. Counted by hand on the game's clock, as the time-out is, rather than by
/// curl's own low-speed limit, which runs on the wall clock: a frame frozen past its time would cut
/// a reply whose bytes are waiting to be read, and the rule could not be tested on a virtual clock.
constexpr curl_off_t LEAST_BYTES_PER_SECOND = 64;
constexpr Seconds STALL_TIME = 30s;

}  // namespace

JsonReader Reply::json() const {
  return JsonReader::parse(response, source).value_or(JsonReader());
}

std::string Reply::errorCode(std::string_view fallback) const {
  const JsonReader code = json()["errorCode"];
  return code.isText() ? code.text() : std::string(fallback);
}

/// Where a download's body goes as it arrives: a file beside its target, moved into place only
/// once the whole of a 200 reply is in, and removed otherwise.
class Http::Draft {
public:
  static constexpr int TOKEN_BYTES = 4;
  static constexpr char EXTENSION[] = ".part";
  /// The token and the extension that follow the target's name and a dot.
  static constexpr size_t DRAFT_ENDING = 2 * TOKEN_BYTES + std::size(EXTENSION) - 1;

  explicit Draft(Path target)
      : target_(std::move(target)),
        path_(target_.string() + "." + randomToken(TOKEN_BYTES) + EXTENSION) {}

  /// Whether a file's name is that of a draft of the target.
  static bool isDraftOf(const Path& file, const Path& target) {
    const std::string start = target.filename().string() + ".";
    return file.filename().string().starts_with(start) && isDraft(file) &&
           file.filename().string().size() == start.size() + DRAFT_ENDING;
  }
  /// Whether a file's name is that of a draft of some target.
  static bool isDraft(const Path& file) {
    const std::string name = file.filename().string();
    if (!name.ends_with(EXTENSION) || name.size() <= DRAFT_ENDING ||
        name[name.size() - DRAFT_ENDING - 1] != '.') {
      return false;
    }
    return std::ranges::all_of(name.substr(name.size() - DRAFT_ENDING, 2 * TOKEN_BYTES),
                               [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
  }
  Draft(const Draft&) = delete;

  ~Draft() {
    if (!isPlaced_) {
      out_.close();
      std::error_code ignored;
      std::filesystem::remove(path_, ignored);
    }
  }

  [[nodiscard]] bool write(std::string_view bytes) {
    open();
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    digest_.add(bytes);
    return static_cast<bool>(out_);
  }

  /// The MD5 of the body that is now in place, or nothing when it could not be written.
  std::optional<std::string> place() {
    open();
    out_.close();
    std::error_code error;
    if (out_) {
      std::filesystem::rename(path_, target_, error);
    }
    isPlaced_ = out_ && !error;
    return isPlaced_ ? std::optional(digest_.finish()) : std::nullopt;
  }

  const Path& target() const { return target_; }

private:
  /// An empty body is a file too.
  void open() {
    if (!out_.is_open() && out_) {
      std::error_code ignored;
      std::filesystem::create_directories(path_.parent_path(), ignored);
      out_.open(path_, std::ios::binary | std::ios::trunc);
    }
  }

  Path target_;
  Path path_;
  std::ofstream out_;
  Md5 digest_;
  bool isPlaced_ = false;
};

/// Joins the multi handle for as long as it exists.
struct Http::Transfer {
  Transfer(CURLM* multi, HttpRequest request);
  Transfer(const Transfer&) = delete;
  ~Transfer();

  /// Puts the time-out off when bytes have moved since the last look. True once the reply has
  /// come too slowly for a whole stretch.
  [[nodiscard]] bool noteProgress(Duration now);
  /// Curl's writer: the body of a 200 download goes to the draft, any other body to memory.
  static size_t take(char* bytes, size_t, size_t count, void* transfer);

  CURLM* multi;
  CURL* easy = curl_easy_init();
  curl_slist* headers = nullptr;
  HttpRequest request;
  std::string body;
  size_t bodyBytes = 0;
  std::unique_ptr<Draft> draft;
  Lifetime lifetime;
  Timer timeout;
  curl_off_t movedBytes = 0;
  Duration movedAt{};
  /// Where the current stretch of the reply began, and how much of it had come by then.
  std::optional<Duration> stretchAt;
  curl_off_t stretchBytes = 0;
  ReplyListener listener;
};

Http::Transfer::Transfer(CURLM* multi, HttpRequest wanted)
    : multi(multi), request(std::move(wanted)) {
  // Without this a large form waits for a go-ahead from the server.
  headers = curl_slist_append(headers, "Expect:");
  for (const auto& [name, value] : request.headers) {
    headers = curl_slist_append(headers, (name + ": " + value).c_str());
  }
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "gzip");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, take);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  if (request.method == "POST") {
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
  }
  if (request.isSentOnce) {
    curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
  }
  if (Url::parse(request.url).isLoopback()) {
    curl_easy_setopt(easy, CURLOPT_PROXY, "");
  }
  curl_multi_add_handle(multi, easy);
}

Http::Transfer::~Transfer() {
  timeout.cancel();
  curl_multi_remove_handle(multi, easy);
  curl_easy_cleanup(easy);
  curl_slist_free_all(headers);
}

size_t Http::Transfer::take(char* bytes, size_t, size_t count, void* target) {
  auto& transfer = *static_cast<Transfer*>(target);
  transfer.bodyBytes += count;
  if (transfer.bodyBytes > MAX_BODY_BYTES) {
    return 0;
  }
  long status = 0;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
  if (transfer.draft && status == 200) {
    return transfer.draft->write({bytes, count}) ? count : 0;
  }
  if (transfer.draft && transfer.body.size() + count > MAX_REFUSAL_BYTES) {
    return 0;
  }
  transfer.body.append(bytes, count);
  return count;
}

bool Http::Transfer::noteProgress(Duration now) {
  curl_off_t sent = 0;
  curl_off_t received = 0;
  long head = 0;
  curl_easy_getinfo(easy, CURLINFO_SIZE_UPLOAD_T, &sent);
  curl_easy_getinfo(easy, CURLINFO_SIZE_DOWNLOAD_T, &received);
  curl_easy_getinfo(easy, CURLINFO_HEADER_SIZE, &head);
  const curl_off_t replied = received + head;
  // A frame's end may have been looked at already, before its timers ran.
  now = std::max(now, movedAt);
  if (std::exchange(movedBytes, sent + replied) != sent + replied) {
    timeout.add(now - std::exchange(movedAt, now));
  }
  // Until the reply begins, the server may be thinking: only the time-out waits for that.
  if (replied == 0) {
    return false;
  }
  if (!stretchAt) {
    stretchAt = now;
    stretchBytes = replied;
  }
  const auto stretch = std::chrono::floor<Seconds>(now - *stretchAt);
  if (stretch < STALL_TIME) {
    return false;
  }
  if (replied - stretchBytes < LEAST_BYTES_PER_SECOND * stretch.count()) {
    return true;
  }
  stretchAt = now;
  stretchBytes = replied;
  return false;
}

/// Waits for the transfers on its own thread. Only one thread at a time uses the multi handle; the
/// other may only wake it.
class Http::Watcher {
public:
  explicit Watcher(CURLM* multi) : multi_(multi), thread_([this] { run(); }) {}
  Watcher(const Watcher&) = delete;

  ~Watcher() {
    {
      const std::scoped_lock lock(mutex_);
      isQuitting_ = true;
    }
    changed_.notify_all();
    curl_multi_wakeup(multi_);
    thread_.join();
  }

  void start(std::function<void()> onNews) {
    {
      const std::scoped_lock lock(mutex_);
      onNews_ = std::move(onNews);
      isWatching_ = true;
    }
    changed_.notify_all();
  }

  /// Returns once the helper has let go of the multi handle.
  void stop() {
    std::unique_lock lock(mutex_);
    if (isWatching_) {
      isStopping_ = true;
      curl_multi_wakeup(multi_);
      changed_.wait(lock, [this] { return !isWatching_; });
      isStopping_ = false;
    }
  }

private:
  void run() {
    // Curl shortens the wait to its own next deadline, such as a connection's.
    constexpr int LONG_WAIT_MS = 3'600'000;
    std::unique_lock lock(mutex_);
    while (true) {
      changed_.wait(lock, [this] { return isWatching_ || isQuitting_; });
      if (isQuitting_) {
        return;
      }
      lock.unlock();
      curl_multi_poll(multi_, nullptr, 0, LONG_WAIT_MS, nullptr);
      lock.lock();
      if (!isStopping_ && !isQuitting_) {
        onNews_();
      }
      isWatching_ = false;
      changed_.notify_all();
    }
  }

  CURLM* multi_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::function<void()> onNews_;
  bool isWatching_ = false;
  bool isStopping_ = false;
  bool isQuitting_ = false;
  std::thread thread_;
};

Http::Http(Scheduler& scheduler)
    : scheduler_(scheduler),
      multi_(curl_multi_init(), [](void* multi) { curl_multi_cleanup(multi); }) {}

Http::~Http() = default;

void Http::request(Scope& scope, HttpRequest request, ReplyListener listener) {
  start(scope, std::move(request), std::move(listener));
}

void Http::download(Scope& scope, HttpRequest request, const Path& file, ReplyListener listener) {
  start(scope, std::move(request), std::move(listener)).draft = std::make_unique<Draft>(file);
}

void Http::removeDrafts(const Path& file) {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ignored)) {
    if (Draft::isDraftOf(entry.path(), file)) {
      std::filesystem::remove(entry.path(), ignored);
    }
  }
}

void Http::removeDraftsIn(const Path& folder) {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
    if (Draft::isDraft(entry.path())) {
      std::filesystem::remove(entry.path(), ignored);
    }
  }
}

Http::Transfer& Http::start(Scope& scope, HttpRequest request, ReplyListener listener) {
  Transfer* transfer =
      transfers_.emplace_back(std::make_unique<Transfer>(multi_.get(), std::move(request))).get();
  transfer->listener = std::move(listener);
  transfer->lifetime = scope.lifetime();
  transfer->movedAt = scheduler_.now();
  transfer->timeout =
      scope.after(transfer->request.timeout, [this, transfer] { finish(*transfer, "timed out"); });
  return *transfer;
}

void Http::poll(Duration maxWait) {
  if (!deliverFinished(scheduler_.now()) && !transfers_.empty() && maxWait > 0ms) {
    curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(maxWait.count()), nullptr);
    deliverFinished(scheduler_.now());
  }
}

void Http::takeArrived(Duration frameEnd) {
  deliverFinished(std::max(frameEnd, scheduler_.now()));
}

void Http::startWatching(std::function<void()> onNews) {
  if (!watcher_) {
    watcher_ = std::make_unique<Watcher>(multi_.get());
  }
  watcher_->start(std::move(onNews));
}

void Http::stopWatching() {
  if (watcher_) {
    watcher_->stop();
  }
}

std::vector<std::string> Http::pendingUrls() const {
  std::vector<std::string> urls;
  for (const auto& transfer : transfers_) {
    if (transfer->lifetime.isAlive()) {
      urls.push_back(transfer->request.url);
    }
  }
  return urls;
}

bool Http::deliverFinished(Duration now) {
  std::erase_if(transfers_, [](const auto& transfer) { return !transfer->lifetime.isAlive(); });
  int count = 0;
  curl_multi_perform(multi_.get(), &count);

  bool hasDelivered = false;
  while (const CURLMsg* news = curl_multi_info_read(multi_.get(), &count)) {
    const CURLcode result = news->data.result;
    finish(**findBy(transfers_, &Transfer::easy, news->easy_handle),
           result == CURLE_OK ? nullptr : curl_easy_strerror(result));
    hasDelivered = true;
  }
  std::vector<Transfer*> stalled;
  for (const auto& transfer : transfers_) {
    if (transfer->noteProgress(now) && transfer->lifetime.isAlive()) {
      stalled.push_back(transfer.get());
    }
  }
  for (Transfer* transfer : stalled) {
    finish(*transfer, "the reply stalled");
    hasDelivered = true;
  }
  return hasDelivered;
}

void Http::finish(Transfer& transfer, const char* error) {
  long status = 0;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
  Reply reply{.isError = error != nullptr,
              .status = error ? 0 : static_cast<int>(status),
              .response = error ? error : std::move(transfer.body),
              .source = Url::parse(transfer.request.url).path};
  if (transfer.draft && reply.isOk() && transfer.lifetime.isAlive()) {
    if (auto digest = transfer.draft->place()) {
      reply.md5 = std::move(*digest);
    } else {
      reply = {.isError = true, .response = "cannot write " + transfer.draft->target().string()};
    }
  }
  const ReplyListener listener = transfer.lifetime.isAlive() ? transfer.listener : ReplyListener();
  std::erase_if(transfers_, [&](const auto& other) { return other.get() == &transfer; });
  scheduler_.protect([&] { listener(reply); });
}

}  // namespace zq
