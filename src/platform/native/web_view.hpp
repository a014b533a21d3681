// A panel that shows a web page's text, pictures and links.
#pragma once

#include <map>

#include "core/files.hpp"
#include "core/signal.hpp"
#include "platform/display/group.hpp"
#include "platform/display/texture.hpp"
#include "platform/native/html.hpp"

namespace zq {

class Http;
class ScrollView;
class System;
struct Reply;

/// Runs no script and fills in no form: for those it offers to open the page in the browser.
class WebView : public Group {
public:
  struct Options {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    /// Loaded at once, when given.
    std::string url;
    bool hasBackground = true;
    /// Nothing but the page: no margins, bar, messages or scrolling; links are only reported.
    bool isBare = false;
  };

  struct Event {
    /// `loaded` comes once the page and every picture on it have arrived or failed, as a
    /// browser's load event does.
    enum class Type { request, link, loaded, error };

    Type type;
    std::string url;
  };

  WebView(Stage& stage, Http& http, System& system, const Options& options);

  /// Loads an http or https address.
  void request(const std::string& url);
  /// Opens a stored page, whose relative addresses start from `baseUrl`.
  void openFile(const Path& file, const std::string& baseUrl = "");
  /// Abandons what is being loaded.
  void stop() { loading_.cancel(); }
  void resize(Size size);

  Signal<const Event&> urlRequest;

private:
  /// False when a listener stopped the load.
  bool begin(const std::string& name);
  void receive(const Reply& reply);
  void showPage(std::string_view html, const std::string& name);
  void showMessage(const std::string& message);
  void fetchPicture(const std::string& reference);
  void follow(const std::string& link);
  void layOut();
  void addBar();
  DisplayObject* addBlock(Group& column, const HtmlBlock& block, double width);

  Http& http_;
  System& system_;
  Options options_;
  std::string url_;
  std::vector<std::string> history_;
  HtmlPage page_;
  /// By the address as the page wrote it; empty while loading.
  std::map<std::string, Frame> pictures_;
  /// The pictures of the page that has been shown, still on their way.
  size_t awaitedPictures_ = 0;
  std::string pageName_;
  Weak<ScrollView> pane_;
  Scope loading_ = scope().child();
};

}  // namespace zq
