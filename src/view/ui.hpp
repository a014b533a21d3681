// What every view may use.
#pragma once

#include <string>

#include "core/callback.hpp"
#include "core/instances.hpp"
#include "core/text.hpp"

namespace zq {

class AdsHelper;
class Advertising;
class BgmManager;
class CharaSpineCache;
class Clock;
class Dialogs;
class FileLoader;
class Http;
class ImageSheet;
class KeyStack;
class Modal;
class Positionize;
class Random;
class SeManager;
class Share;
class SpineCache;
class SpineLoader;
class Stage;
class System;
class Translator;
class View;
struct Device;
struct Settings;

/// The display layers, bottom to top. Each has its origin at the canvas's top-left corner.
struct Layers {
  /// Holds the others.
  View& root;
  View& scenes;
  /// The footer banners, the frames of ads that do not fill the screen, what watches for an idle
  /// player, and the ads on the game's screen: below the side menu and the modal, which keep the
  /// touches they take.
  View& ads;
  View& banners;
  /// Plays a ripple where a touch ends, unless a layer above took the touch.
  View& touches;
  View& sideMenu;
  View& modal;
  View& covers;
  /// Blocking notices, tap ripples and the tap blockers of what waits to open.
  View& top;
  /// The ads that fill the screen: nothing lies over them or their close buttons.
  View& fullScreenAds;
  /// What a phone's system would draw.
  View& native;
};

/// Pictures, sounds, words, keys and the modal: no saved state, and no way to another scene but
/// the plain way back.
class Ui {
  Instances parts_;

public:
  Ui(Device& device, Translator& translator);
  ~Ui();

  /// Takes every layer off the stage, which cancels all that the views had going.
  void close();

  /// The dictionary's wording of a key, with its slots filled.
  template <class... Values>
  std::string tr(std::string_view key, const Values&... values) const {
    return sizeof...(values) == 0 ? wording(key) : zq::fill(wording(key), values...);
  }

  /// Below 1 in a window narrower than 16:9, where scenes shrink so that their middle still fits.
  double containerScale() const;
  /// The height of the black band above and below a shrunken scene.
  double padding() const;

  Stage& stage;
  Settings& settings;
  FileLoader& files;
  Random& random;
  const Clock& clock;
  System& system;
  Http& http;
  Translator& translator;
  ImageSheet& sheets;
  Positionize& positions;
  BgmManager& bgm;
  SeManager& se;
  KeyStack& keys;
  const Layers layers;
  Modal& modal;
  Dialogs& dialogs;
  Share& share;
  SpineLoader& spines;
  SpineCache& spineCache;
  CharaSpineCache& charaSpineCache;
  /// The dialogue's own cache of characters.
  CharaSpineCache& storyCharaSpineCache;
  Advertising& advertising;
  AdsHelper& ads;
  /// To the previous scene, or home when there is none. Set by the game.
  Callback<> goBack;

private:
  std::string wording(std::string_view key) const;
};

}  // namespace zq
