#include "util/ads/adnetworks/webview_ad.hpp"

#include "core/log.hpp"
#include "core/url.hpp"
#include "platform/display/stage.hpp"
#include "platform/input/input.hpp"
#include "platform/native/system.hpp"
#include "platform/native/web_view.hpp"
#include "platform/net/http.hpp"

namespace zq {
namespace {

constexpr const char* BLANK_PAGE = "nothing.html";
constexpr Duration REFRESH_INTERVAL = 60s;

class WebviewResource : public AdResource {
public:
  WebviewResource(const AdResourceEntry& entry, AdNetwork& network,
                  const WebviewAdEnvironment& environment)
      : AdResource(entry, network),
        environment_(environment),
        url_(resolveAddress(environment.adHostUrl, firstArg(loadArgs)["url"].text(""))),
        pageFile_(pathInside(environment.temporary, id + ".html")) {
    isAutoLoad = true;
    if (!pageFile_) {
      log::warn("The ad's id is no file name:", id);
    }
    // The ad settings come with patches: a page is fetched and shown only from where any other
    // address of the settings may lead.
    if (!isSecureAddress(url_)) {
      log::warn("The ad's address is neither HTTPS nor on this machine:", url_);
      pageFile_.reset();
    }
  }

  void load(AdLoadListeners) override {
    if (!webView_ && pageFile_) {
      createWebView();
      download([this] { reload(); });
    }
  }

  bool isLoaded() override {
    if (pageFile_ && isFile(*pageFile_)) {
      return true;
    }
    if (webView_) {
      webView_.remove();
      download([this] {
        if (!webView_) {
          createWebView();
        }
      });
    }
    return false;
  }

  void show(AdShowListeners listeners, const AdOptions& options) override {
    if (!webView_) {
      return listeners.onFailure();
    }
    isRewarded = false;
    showListeners = std::move(listeners);
    present(options);
  }

  void hide(const AdOptions&) override {
    // The refresh, and a return from the browser, end with the showing.
    shown_.cancel();
    if (!webView_) {
      return;
    }
    webView_->stop();
    webView_->isVisible = false;
    if (!isAutoLoad) {
      webView_->openFile(environment_.documents / BLANK_PAGE);
    }
    showListeners.onHidden();
  }

private:
  void present(const AdOptions& options) override {
    isAutoLoad = firstArg(showArgs)["isAutoLoad"].flag();
    // A page kept between showings is loaded again only when it never finished.
    if (!isAutoLoad || !isPageLoaded_) {
      reload();
    }
    if (options.area) {
      webView_->moveTo(options.area->center());
      webView_->resize(options.area->size());
    }
    webView_->isVisible = true;
    showListeners.onShown();
    shown_.cancel();
    shown_.every(REFRESH_INTERVAL, [this] { reload(); });
  }

  void download(Callback<> onEnded) {
    environment_.http.download(scope_, {.url = url_}, *pageFile_, onEnded);
  }

  void createWebView() {
    isPageLoaded_ = false;
    WebView& view =
        environment_.layer.add<WebView>(environment_.http, environment_.system,
                                        WebView::Options{.x = 2.5 * CONTENT_WIDTH,
                                                         .y = 2.5 * CONTENT_HEIGHT,
                                                         .width = CONTENT_WIDTH,
                                                         .height = 100,
                                                         .hasBackground = environment_.isSimulator,
                                                         .isBare = true});
    view.isVisible = false;
    view.urlRequest.connect(scope_, [this](const WebView::Event& event) { onReport(event); });
    webView_ = view;
  }

  void reload() {
    if (webView_) {
      isPageLoaded_ = false;
      webView_->openFile(*pageFile_, url_);
    }
  }

  /// A page that fails is left as it is: the placement has already been told it is shown.
  void onReport(const WebView::Event& event) {
    if (event.url.find(BLANK_PAGE) != event.url.npos) {
      webView_->stop();
    } else if (event.type == WebView::Event::Type::link) {
      leaveForBrowser(event.url);
    } else if (event.type == WebView::Event::Type::loaded) {
      isPageLoaded_ = true;
    }
  }

  void leaveForBrowser(const std::string& url) {
    if (!environment_.system.openUrl(url)) {
      return;
    }
    webView_->isVisible = false;
    // A phone leaves the game for the browser and resumes it; a desktop keeps the game in front,
    // and the player's next touch of it says that they are back.
    away_.cancel();
    environment_.system.resumed.connect(away_, [this] { comeBack(); });
    environment_.layer.stage().input().touched.connect(away_, [this](const Touch&) { comeBack(); });
  }

  void comeBack() {
    away_.cancel();
    if (webView_) {
      webView_->isVisible = true;
      reload();
    }
  }

  const WebviewAdEnvironment& environment_;
  std::string url_;
  std::optional<Path> pageFile_;
  Weak<WebView> webView_;
  bool isPageLoaded_ = false;
  Scope scope_ = environment_.layer.scope().child();
  Scope shown_ = scope_.child();
  Scope away_ = shown_.child();
};

class WebviewAd : public AdNetwork {
public:
  explicit WebviewAd(const WebviewAdEnvironment& environment)
      : AdNetwork("webview_ad"), environment_(environment) {
    // What a run that ended mid-download left; no other download writes this page.
    Http::removeDrafts(environment.documents / BLANK_PAGE);
    environment.http.download(scope_, {.url = environment.adHostUrl + "/html/" + BLANK_PAGE},
                              environment.documents / BLANK_PAGE, {});
  }

private:
  void start(const JsonReader&) override {
    isInitialized_ = true;
    announceStarted();
  }

  std::unique_ptr<AdResource> makeResource(const AdResourceEntry& entry) override {
    auto resource = std::make_unique<WebviewResource>(entry, *this, environment_);
    resource->load({});
    return resource;
  }

  std::string keyOf(const AdResourceEntry& entry) const override { return entry.id; }

  WebviewAdEnvironment environment_;
  Scope scope_ = environment_.layer.scope().child();
};

}  // namespace

std::unique_ptr<AdNetwork> makeWebviewAd(const WebviewAdEnvironment& environment) {
  return std::make_unique<WebviewAd>(environment);
}

}  // namespace zq
