/*
 * Reads dialogue lines and their pages from an episode's "lines" file and answers small questions
 * about them. `Line::read` reads its pages through `Page::read`, which hands the three stage
 * places, the effect layers and the card draw to local helpers. Most page fields stay optional, so
 * a player can tell "not mentioned" from a value that was given.
 */
#include "model/line.hpp"

#include "model/character.hpp"
#include "model/player_state.hpp"

namespace zq {
namespace {

/// The text "おわり" has no layer keys, and so reads as the empty list that ends every layer.
AnimationLayers readLayers(const JsonReader& json) {
  AnimationLayers layers;
  // The order of the names is the drawing order from bottom to top. The elements are strings, not
  // literals, so that the suffixes below can be appended with `+`.
  for (const std::string name : {"bg2", "bg", "middle", "fg"}) {
    const JsonReader dir = json[name + "Dir"];
    const JsonReader skeleton = json[name + "Skeleton"];
    const JsonReader animations = json[name + "Animations"];
    // A layer needs all three keys; one with only some of them is skipped without a warning.
    if (dir.exists() && skeleton.exists() && animations.exists()) {
      layers.push_back({dir.text(), skeleton.text(), animations.texts()});
    }
  }
  return layers;
}

// On a page without its own `name`, the slot whose character is `talkCharaId` is the talker. The
// slot's id is tested first because two absent ids compare equal, and an empty place would
// otherwise count as talking.
Page::Slot readSlot(const JsonReader& page, const std::string& side, std::string_view talkerKey) {
  Page::Slot slot{.charaId = page[side + "CharaId"].maybeText(),
                  .skin = page[side + "Skin"].text(""),
                  .animation = page[side + "Animation"].text(Page::DEFAULT_ANIMATION)};
  // A page that gives its own name also says for itself who is talking.
  slot.isTalker = page["name"].exists()
                      ? page[talkerKey].flag()
                      : slot.charaId && slot.charaId == page["talkCharaId"].maybeText();
  return slot;
}

Page::DrawCardParam readDrawCardParam(const JsonReader& json) {
  return {.cardNum = json["cardNum"].integer(10), .result = json["result"].text("梟")};
}

}  // namespace

Page Page::read(const JsonReader& json) {
  return {.talkCharaId = json["talkCharaId"].maybeText(),
          .name = json["name"].maybeText(),
          .text = json["text"].maybeText(),
          .bgm = json["bgm"].maybeText(),
          .se = json["se"].maybeText(),
          .bg = json["bg"].maybeText(),
          .left = readSlot(json, "left", "isTalkerLeft"),
          .center = readSlot(json, "center", "isTalkerCenter"),
          .right = readSlot(json, "right", "isTalkerRight"),
          .animations = json["animations"].maybe(readLayers),
          .fullScreenAnimations = json["fullScreenAnimations"].maybe(readLayers),
          .jokaCharaId = json["jokaCharaId"].maybeText(),
          .judgmentCharaId = json["judgmentCharaId"].maybeText(),
          .drawCardParam = json["drawCardParam"].maybe(readDrawCardParam),
          .popups = json["popups"].texts(),
          .profileCharaId = json["pci"].maybeText(),
          .isBlackFade = json["isBlackFade"].flag(),
          .isShake = json["isShake"].flag(),
          .isMabataki = json["isMabataki"].flag(),
          .isHideTextArea = json["isHideTextArea"].flag()};
}

std::string Page::getTalkerName(const Characters& characters) const {
  // A given name wins even when `talkCharaId` is set, so a page can show another name for a known
  // character. An unknown character id gives an empty text.
  if (name) {
    return *name;
  }
  const Character* talker = talkCharaId ? characters.findByCharaId(*talkCharaId) : nullptr;
  return talker ? talker->name : "";
}

const Lines& PlayerState::lines(const std::string& episodeId) {
  return modelFor<Lines>(episodeId,
                         loadMasterFile(services.files, episodeFile(episodeId, "lines")));
}

Line Line::read(const JsonReader& json) {
  return {.lineId = json["lineId"].text(""),
          .isAds = json["isAds"].flag(),
          .pages = json["pages"].list(Page::read)};
}

const Page* Line::hasPageAt(int index) const {
  // With three pages, 1 gives `pages[0]` and 3 gives `pages[2]`, while 0 and 4 give null. The
  // range is tested before the access, so a line without pages answers null for every index. The
  // pointer leads into `pages`.
  return index >= 1 && index <= sizeOf(pages) ? &pages[index - 1] : nullptr;
}

}  // namespace zq
