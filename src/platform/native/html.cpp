/*
 * Turns HTML into a flat list of blocks in one forward pass, and resolves the addresses found in
 * it. The parser alternates between text up to "<" and a tag up to ">". Text gathers in a buffer
 * until a tag that breaks the flow calls endBlock(), which stores it with the kind and link in
 * force. Tags without a rule are dropped while their text runs on. Broken markup never stops the
 * pass, as a missing mark simply takes the rest of the input.
 */
#include "platform/native/html.hpp"

#include <charconv>
#include <map>
#include <utility>

#include "core/lists.hpp"
#include "core/text.hpp"
#include "core/url.hpp"

namespace zq {
namespace {

using Kind = HtmlBlock::Kind;

constexpr std::string_view BLANKS = " \t\r\n";
constexpr std::array<std::string_view, 6> HIDDEN_TAGS = {"script", "style",  "title",
                                                         "select", "button", "textarea"};
constexpr std::array<std::string_view, 12> BREAKING_TAGS = {
    "p", "div", "br", "li", "tr", "dt", "dd", "ul", "ol", "section", "label", "form"};

/// Empty when `name`, the part between "&" and ";", is no entity.
std::string decodeEntity(std::string_view name) {
  static const std::map<std::string_view, std::string> NAMED = {
      {"amp", "&"},  {"lt", "<"},   {"gt", ">"},  {"quot", "\""},
      {"apos", "'"}, {"nbsp", " "}, {"copy", "©"}};
  if (!name.starts_with('#')) {
    return NAMED.contains(name) ? NAMED.at(name) : "";
  }
  const bool isHex = name.starts_with("#x");
  // Stays 0 when no digits follow or the number overflows, and so ends as no entity. "#x41" gives
  // 65, which is "A"; control characters such as "#10" are refused.
  unsigned code = 0;
  std::from_chars(name.begin() + (isHex ? 2 : 1), name.end(), code, isHex ? 16 : 10);
  return code >= ' ' && code <= 0x10FFFF ? encodeUtf8(std::u32string(1, code)) : "";
}

std::string decodeEntities(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    // The ";" must come within ten characters of the "&", so a lone "&" does not search the whole
    // text. For "&lt;" the length is 3, and adding it to `i` lands on the ";", which the loop then
    // steps over. Anything unknown is copied as it stands.
    const size_t length = text[i] == '&' ? text.substr(i, 10).find(';') : text.npos;
    const std::string entity =
        length == text.npos ? "" : decodeEntity(text.substr(i + 1, length - 1));
    decoded += entity.empty() ? text.substr(i, 1) : entity;
    i += entity.empty() ? 0 : length;
  }
  return decoded;
}

std::string attribute(std::string_view tag, std::string_view name) {
  const std::string lowered = toLower(tag);
  const std::string key = std::string(name) + "=";
  // Starting at 1 keeps `at - 1` valid. The blank required before the name stops "data-href=" from
  // passing for "href=". The search uses the lowered copy, but the value comes from the original
  // and keeps its case.
  size_t at = lowered.find(key, 1);
  while (at != tag.npos && !contains(BLANKS, tag[at - 1])) {
    at = lowered.find(key, at + 1);
  }
  const std::string_view value = at == tag.npos ? "" : tag.substr(at + key.size());
  if (value.starts_with('"') || value.starts_with('\'')) {
    // Without a closing quote the length becomes huge, and substr() takes the rest of the tag.
    return decodeEntities(value.substr(1, value.find(value[0], 1) - 1));
  }
  return decodeEntities(value.substr(0, value.find_first_of(BLANKS)));
}

class Parser {
public:
  // Holds only a view, so the page's text must outlive the parser. Positions found in the lowered
  // copy are used in the original, so both must have the same length.
  explicit Parser(std::string_view html) : html_(html), lowered_(toLower(html)) {}

  HtmlPage run() {
    while (at_ < html_.size()) {
      // Input that ends in text leaves an empty tag behind, which readTag() passes over.
      addText(takeUntil("<"));
      if (html_.substr(at_).starts_with("!--")) {
        takeUntil("-->");
      } else {
        readTag(takeUntil(">"));
      }
    }
    endBlock();
    return page_;
  }

private:
  /// Moves on to behind the mark, and answers what came before it.
  std::string_view takeUntil(std::string_view mark) {
    // The search is in the lowered copy, so marks must be in lower case and "</script" also finds
    // "</SCRIPT".
    const size_t end = std::min(lowered_.find(mark, at_), html_.size());
    const std::string_view taken = html_.substr(at_, end - at_);
    at_ = std::min(end + mark.size(), html_.size());
    return taken;
  }

  void addText(std::string_view text) {
    for (const char c : text) {
      if (!contains(BLANKS, c)) {
        text_ += c;
      } else if (!text_.empty() && text_.back() != ' ') {
        text_ += ' ';
      }
    }
  }

  void readTag(std::string_view tag) {
    const bool isEnd = tag.starts_with('/');
    tag.remove_prefix(isEnd ? 1 : 0);
    const std::string name = toLower(tag.substr(0, tag.find_first_of(" \t\r\n/")));
    page_.hasForm |= name == "form";
    if (contains(HIDDEN_TAGS, name) && !isEnd) {
      // Skips the content unread, so a "<" inside a script starts no tag. The second call passes
      // the rest of the end tag.
      takeUntil("</" + name);
      takeUntil(">");
    } else if (name.size() == 2 && name[0] == 'h' && std::isdigit(name[1] & 0x7F)) {
      endBlock();
      kind_ = isEnd ? Kind::paragraph : Kind::heading;
    } else if (name == "a") {
      // The block ends before the link changes, so the text gathered so far keeps the link it was
      // written under.
      endBlock();
      link_ = isEnd ? "" : attribute(tag, "href");
    } else if (name == "img" || name == "hr") {
      endBlock();
      page_.blocks.push_back(
          {name == "hr" ? Kind::rule : Kind::image, attribute(tag, "src"), link_});
    } else if (contains(BREAKING_TAGS, name)) {
      endBlock();
      isListItem_ = name == "li" && !isEnd;
    } else if (name == "td" || name == "th") {
      addText(" ");
    }
  }

  void endBlock() {
    // Entities are decoded only now, after the tags are split off, so "&lt;b&gt;" stays text. An
    // empty buffer adds no block and leaves the list mark for the next text.
    if (const std::string text = trim(decodeEntities(std::exchange(text_, {}))); !text.empty()) {
      page_.blocks.push_back(
          {kind_, (std::exchange(isListItem_, false) ? "・" : "") + text, link_});
    }
  }

  std::string_view html_;
  std::string lowered_;
  size_t at_ = 0;
  HtmlPage page_;
  std::string text_;
  Kind kind_ = Kind::paragraph;
  std::string link_;
  bool isListItem_ = false;
};

}  // namespace

HtmlPage HtmlPage::parse(std::string_view html) {
  return Parser(html).run();
}

std::string resolveAddress(std::string_view base, std::string_view reference) {
  const Url page = Url::parse(base);
  // A reference with its own scheme is already complete, and a base without one gives nothing to
  // build on.
  if (!Url::parse(reference).scheme.empty() || page.scheme.empty()) {
    return std::string(reference);
  }
  if (reference.starts_with("//")) {
    return fmt::format("{}:{}", page.scheme, reference);
  }
  const std::string path = page.path.empty() ? "/" : page.path;
  const bool isSamePage = reference.starts_with('?') || reference.starts_with('#');
  // On a page with the path "/a/b.html", "/c" replaces the path, "?p=2" follows it, and "c.png"
  // becomes "/a/c.png".
  const std::string start = reference.starts_with('/') ? ""
                            : isSamePage               ? path
                                                       : path.substr(0, path.rfind('/') + 1);
  return fmt::format("{}://{}{}{}", page.scheme, page.host, start, reference);
}

}  // namespace zq
