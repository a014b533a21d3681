/*
 * Shows a simplified web page as a scrolling column, with an optional bar beneath it. A load
 * starts in request() or openFile(), passes begin(), and reaches showPage(), which parses the
 * page, lays it out and then fetches its pictures. Each picture that arrives causes a new layout
 * from the stored page. Progress is told through urlRequest, with "loaded" sent once every picture
 * has been answered. Replies are tied to `loading_`, which begin() clears by calling stop() first.
 */
#include "platform/native/web_view.hpp"

#include "core/url.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/stage.hpp"
#include "platform/native/system.hpp"
#include "platform/native/system_look.hpp"
#include "platform/net/http.hpp"
#include "platform/widget/scroll_view.hpp"

namespace zq {
namespace {

using Kind = HtmlBlock::Kind;

constexpr double BAR_HEIGHT = 46;
/// A page is outside input: it may not take all the memory.
constexpr size_t MAX_BLOCKS = 600;
constexpr size_t MAX_PICTURES = 24;

}  // namespace

WebView::WebView(Stage& stage, Http& http, System& system, const Options& options)
    : Group(stage), http_(http), system_(system), options_(options) {
  name = "web_view";
  moveTo(options.x, options.y);
  swallowInput();
  layOut();
  if (!options.url.empty()) {
    request(options.url);
  }
}

void WebView::request(const std::string& url) {
  if (begin(url)) {
    url_ = url;
    showMessage("読み込み中……");
    http_.request(loading_, {.url = url}, [this](const Reply& reply) { receive(reply); });
  }
}

void WebView::openFile(const Path& file, const std::string& baseUrl) {
  if (!begin(file)) {
    return;
  }
  url_ = baseUrl;
  // Read in a later step, so that the outcome is announced after openFile() has returned and not
  // from inside it. The events name the file, while `url_` holds the base for its links.
  loading_.after(0ms, [this, file] {
    if (const auto html = readFile(file)) {
      showPage(*html, file);
    } else {
      urlRequest.emit({Event::Type::error, file});
    }
  });
}

void WebView::resize(Size size) {
  options_.width = size.width;
  options_.height = size.height;
  layOut();
}

bool WebView::begin(const std::string& name) {
  stop();
  // Taken after stop() and asked after the event: a listener that ends this load, for instance by
  // starting another, makes the answer false, and the caller then leaves the view alone.
  const Lifetime load = loading_.lifetime();
  urlRequest.emit({Event::Type::request, name});
  return load.isAlive();
}

void WebView::receive(const Reply& reply) {
  if (reply.isOk()) {
    showPage(reply.response, url_);
  } else {
    showMessage("ページを表示できませんでした。");
    urlRequest.emit({Event::Type::error, url_});
  }
}

void WebView::showPage(std::string_view html, const std::string& name) {
  page_ = HtmlPage::parse(html);
  page_.blocks.resize(std::min(page_.blocks.size(), MAX_BLOCKS));
  // The pictures of the last page stay until they are replaced, so that a reload does not flicker.
  auto previous = std::exchange(pictures_, {});
  for (const HtmlBlock& block : page_.blocks) {
    if (block.kind == Kind::image && pictures_.size() < MAX_PICTURES) {
      // A picture used twice has one entry and is fetched once. An entry starts with the last
      // page's picture of the same name, or empty if there was none.
      pictures_.try_emplace(block.content, previous[block.content]);
    }
  }
  layOut();
  pageName_ = name;
  // Set before the first request goes out, so no early reply can bring the count to zero while
  // others are still to be sent.
  awaitedPictures_ = pictures_.size();
  if (awaitedPictures_ == 0) {
    urlRequest.emit({Event::Type::loaded, name});
  }
  for (const auto& [reference, picture] : pictures_) {
    fetchPicture(reference);
  }
}

void WebView::showMessage(const std::string& message) {
  page_ = {};
  pictures_.clear();
  if (!options_.isBare) {
    page_.blocks.push_back({.content = message});
  }
  // Forgets the old pane, so layOut() starts the message at the top instead of at the last scroll
  // position.
  pane_ = {};
  layOut();
}

void WebView::fetchPicture(const std::string& reference) {
  const auto onReply = [this, reference](const Reply& reply) {
    if (auto bitmap = reply.isOk() ? Bitmap::decode(reply.response) : std::nullopt) {
      pictures_[reference] =
          Frame::of(stage().textures().make(std::move(*bitmap)), cutExtension(reference));
      // The picture's height moves everything below it, so the whole column is laid out again.
      layOut();
    }
    // Failed pictures count as well; otherwise one missing picture would hold back the "loaded"
    // event for good.
    if (--awaitedPictures_ == 0) {
      urlRequest.emit({Event::Type::loaded, pageName_});
    }
  };
  http_.request(loading_, {.url = resolveAddress(url_, reference)}, onReply);
}

void WebView::follow(const std::string& link) {
  // Worked out before anything else, because request() lays the view out anew and removes the
  // block whose callback owns `link`.
  const std::string url = resolveAddress(url_, link);
  urlRequest.emit({Event::Type::link, url});
  // A bare view only reports the tap and leaves the rest to the listener.
  if (options_.isBare) {
    return;
  }
  if (isWebAddress(url)) {
    history_.push_back(url_);
    request(url);
  } else {
    system_.openUrl(url);
  }
}

void WebView::layOut() {
  // Read before the children go, since the pane is one of them. It is restored below, once the new
  // scroll height is set.
  const Vec2 position = pane_ ? pane_->getContentPosition() : Vec2{};
  removeChildren();
  const double bar = options_.isBare ? 0 : BAR_HEIGHT;
  ScrollView& pane =
      add<ScrollView>({.y = -bar / 2,
                       .width = options_.width,
                       .height = options_.height - bar,
                       .backgroundColor = options_.hasBackground ? WHITE : TRANSPARENT,
                       .horizontalScrollDisabled = true});
  pane_ = pane;
  const double margin = options_.isBare ? 0 : 28;
  double y = margin;
  for (const HtmlBlock& block : page_.blocks) {
    if (DisplayObject* object = addBlock(pane.content(), block, options_.width - 2 * margin)) {
      object->anchorY = 0;
      object->moveTo(options_.width / 2, y);
      // With a margin of 28, a block from 28 to 78 puts the next at 92. The final half margin then
      // leaves a full 28 under the last block.
      y = object->bounds().bottom() + margin / 2;
      if (!block.link.empty()) {
        object->setOnTap([this, link = block.link] { follow(link); });
      }
    }
  }
  pane.setScrollHeight(y + margin / 2);
  pane.scrollToPosition(position);
  pane.setIsLocked(options_.isBare);
  if (!options_.isBare) {
    addBar();
  }
}

void WebView::addBar() {
  // In a view 600 high the bar spans 254 to 300, just below the pane, which ends at 254.
  const Box bar{-options_.width / 2, options_.height / 2 - BAR_HEIGHT, options_.width, BAR_HEIGHT};
  add<Rect>({.y = bar.center().y, .width = bar.width, .height = bar.height, .color = 0.9});
  if (!history_.empty()) {
    addSystemButton(*this, "＜ 戻る", {bar.x, bar.y, 140, bar.height}, [this] {
      // Copied because pop_back() destroys the entry. request() does not add to the history, so
      // going back shortens it.
      const std::string previous = history_.back();
      history_.pop_back();
      request(previous);
    });
  }
  const double width = page_.hasForm ? 340 : 220;
  addSystemButton(*this, page_.hasForm ? "ブラウザで開いて入力する" : "ブラウザで開く",
                  {bar.right() - width, bar.y, width, bar.height},
                  [this] { system_.openUrl(url_); });
}

/// Null for a picture that has not arrived.
DisplayObject* WebView::addBlock(Group& column, const HtmlBlock& block, double width) {
  if (block.kind == Kind::rule) {
    return &column.add<Rect>({.width = width, .height = 2, .color = SYSTEM_RULE});
  }
  if (block.kind == Kind::image) {
    const auto found = pictures_.find(block.content);
    // Missing from the map means beyond the picture limit; an empty entry is still awaited or has
    // failed.
    if (found == pictures_.end() || !found->second) {
      return nullptr;
    }
    Image& picture = column.add<Image>(found->second);
    // Shrinks but never enlarges: 800 wide in a column of 400 gives 0.5, while 200 stays at 1.
    picture.setScale(std::min(1.0, width / picture.width()));
    return &picture;
  }
  const bool isHeading = block.kind == Kind::heading;
  // Without a background of its own the page lies on whatever is behind it, and its text is white.
  const Color ink = options_.hasBackground ? SYSTEM_INK : WHITE;
  return &column.add<Text>(block.content,
                           Text::Options{.fontSize = isHeading ? 30.0 : 22.0,
                                         .width = width,
                                         .color = block.link.empty() ? ink : SYSTEM_LINK,
                                         .font = isHeading ? Font::display : Font::system});
}

}  // namespace zq
