// The maker's web site: help, news, the store page and the support forms.
#include "server/features/pages.hpp"

#include "core/text.hpp"
#include "server/token_mask.hpp"

namespace zq::server {

namespace {

// Builds each page from a seed file, with its slots filled, set into a common frame, and stores
// the forms that players send. The routes here and other features share page(), which escapes the
// values it is given.
constexpr int KEPT_ENTRIES = 1000;

// Turns "<" into an entity with its decimal code, 60. The bytes of multi-byte UTF-8 characters
// never equal these five, so Japanese text passes unchanged.
std::string escapeHtml(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    const bool isMarkup = std::string_view("&<>\"'").find(c) != text.npos;
    escaped += isMarkup ? fmt::format("&#{};", static_cast<int>(c)) : std::string(1, c);
  }
  return escaped;
}

// "Hi {{name}}!" is split into "Hi " and "name}}!", and the value goes in place of "name}}". A
// slot without a value becomes empty, and a "{{" inside a value is not taken for a slot.
std::string fillSlots(std::string_view source, const Query& values) {
  const std::vector<std::string> pieces = split(source, "{{");
  std::string html = pieces.front();
  for (const std::string& piece : std::span(pieces).subspan(1)) {
    const size_t end = piece.find("}}");
    require(end != piece.npos, "a slot of a page is not closed");
    if (const auto value = values.find(piece.substr(0, end)); value != values.end()) {
      html += escapeHtml(value->second);
    }
    html += piece.substr(end + 2);
  }
  return html;
}

Response storeForm(const Call& call) {
  const TokenMask mask(call);
  // The form's name and its fields both pass through the mask before they are stored.
  call.db.run("INSERT INTO form_entries VALUES (?, ?, ?)", mask(call.rest),
              encodeJson(mask.keep(call.keys)), call.now());
  forgetOldest(call, "form_entries", KEPT_ENTRIES);
  return page(call, "received");
}

}  // namespace

Response page(const Call& call, const std::string& name, const Query& values) {
  const auto source = call.seedText("pages/" + name + ".html");
  refuseUnless(source.has_value(), 404, "not-found");
  const std::string frame = call.seedText("page_frame.html").value();
  return {200, replaceAll(frame, "{{page}}", fillSlots(*source, values)),
          "text/html; charset=utf-8"};
}

void addPages(Api& api) {
  api.tables("CREATE TABLE IF NOT EXISTS form_entries (form, fields, created_at)");
  // The slots are filled from the request's own keys, so the escaping in fillSlots must stay on
  // this path.
  api.get("/pages/*", [](const Call& call) { return page(call, call.rest, call.keys); });
  api.get("/reward_list/*", [](const Call& call) { return page(call, "reward_list", call.keys); });
  api.post("/forms/*", storeForm);
  api.get("/store", [](const Call& call) {
    return page(call, "store", {{"appVer", call.seed("versions.json")["appVer"].text()}});
  });
  api.get("/line.php", [](const Call& call) {
    const std::string& message = call.text("message");
    return page(call, "line", {{"message", message}, {"encoded", urlEncode(message)}});
  });
}

}  // namespace zq::server
