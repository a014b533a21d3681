// Dialogue: a line is a list of pages, and a page is one screenful of the dialogue player.
#pragma once

#include "model/catalogue.hpp"

namespace zq {

class Characters;

/// One skeleton of a page's effects and the animations that it plays in turn.
struct AnimationLayer {
  std::string dir;
  std::string skeleton;
  std::vector<std::string> animations;
};

/// The layers that a page fills, from the bottom to the top.
using AnimationLayers = std::vector<AnimationLayer>;

struct Page {
  /// Who stands in one of the three places of the stage.
  struct Slot {
    std::optional<std::string> charaId;
    std::string skin;
    std::string animation;
    bool isTalker = false;
  };

  struct DrawCardParam {
    int cardNum = 0;
    std::string result;
  };

  static constexpr std::string_view DEFAULT_ANIMATION = "ノーマル";
  /// The value of `bgm` that stops the music.
  static constexpr std::string_view NO_BGM = "なし";

  static Page read(const JsonReader& json);

  /// The page's own `name`, else the speaker's, else nothing.
  std::string getTalkerName(const Characters& characters) const;

  std::optional<std::string> talkCharaId;
  std::optional<std::string> name;
  std::optional<std::string> text;
  std::optional<std::string> bgm;
  std::optional<std::string> se;
  std::optional<std::string> bg;
  Slot left;
  Slot center;
  Slot right;
  /// Replaces the layers that are running; an empty list only ends them.
  std::optional<AnimationLayers> animations;
  std::optional<AnimationLayers> fullScreenAnimations;
  std::optional<std::string> jokaCharaId;
  std::optional<std::string> judgmentCharaId;
  std::optional<DrawCardParam> drawCardParam;
  std::vector<std::string> popups;
  std::optional<std::string> profileCharaId;
  bool isBlackFade = false;
  bool isShake = false;
  bool isMabataki = false;
  bool isHideTextArea = false;
};

struct Line {
  static Line read(const JsonReader& json);

  /// The page at a position counted from 1, or null.
  const Page* hasPageAt(int index) const;

  std::string lineId;
  bool isAds = false;
  std::vector<Page> pages;
};

struct Lines : Catalogue<Lines, Line> {
  using Catalogue::Catalogue;

  const Line* findByLineId(std::string_view id) const { return findBy(data, &Line::lineId, id); }
};

}  // namespace zq
