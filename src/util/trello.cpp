/*
 * Creates a card on the issue tracker by a POST request whose fields all stand in the address. The
 * two long texts are shortened first, and the reply decides which side of the outcome is called.
 */
#include "util/trello.hpp"

#include "config/settings.hpp"
#include "core/text.hpp"

namespace zq {

namespace {

/// The whole card travels in the address, which servers cap at about 8 KB.
std::string shortened(const std::string& text, size_t encodedLimit) {
  // Cut by whole characters, so that no UTF-8 sequence is split, but measured as encoded: "あ"
  // takes nine characters there.
  std::u32string characters = decodeUtf8(text);
  while (urlEncode(encodeUtf8(characters)).size() > encodedLimit) {
    // Rounding down drops at least one character each time: 10 become 9 and 1 becomes 0, so the
    // loop ends.
    characters.resize(characters.size() * 9 / 10);
  }
  return encodeUtf8(characters);
}

}  // namespace

void postTrackerCard(Scope& scope, Network& network, const Settings& settings,
                     const TrackerCard& card, const Outcome<const std::string&>& outcome) {
  // Together these take at most 7500 characters, which leaves the rest of the 8 KB to the other
  // fields.
  const Query fields{{"name", shortened(card.name, 1500)},
                     {"desc", shortened(card.desc, 6000)},
                     {"pos", card.pos},
                     {"idList", settings.trelloSetting.idList},
                     {"key", settings.trelloSetting.key},
                     {"token", settings.trelloSetting.token}};
  network.tryRequest(
      scope, {.method = "POST", .url = withQuery(settings.trelloApiUrl + "/1/cards", fields)},
      [outcome](const Reply& reply) {
        if (reply.isOk()) {
          // A reply without an address is still a success, with an empty text.
          outcome.onSuccess(reply.json()["url"].text(""));
        } else {
          outcome.onFailure(reply.response);
        }
      });
}

}  // namespace zq
