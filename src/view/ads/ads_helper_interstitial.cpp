// Interstitials: full-screen ones, and smaller ads in a frame where a character introduces them.
#include <set>

#include "config/settings.hpp"
#include "core/random.hpp"
#include "model/character.hpp"
#include "model/line.hpp"
#include "model/player_state.hpp"
#include "platform/audio/audio.hpp"
#include "platform/widget/text_field.hpp"
#include "util/ads/ad_selector.hpp"
#include "util/patcher/file_loader.hpp"
#include "view/ads/ad_frame.hpp"
#include "view/ads/ad_placements.hpp"
#include "view/ads/ads_helper.hpp"

namespace zq {
namespace {

constexpr const char* BLOCKER = "interstitial_ad";
constexpr double BGM_MIN_VOLUME = 0.01;
constexpr Duration VOLUME_SAFETY = 40s;
/// Android's networks do not reliably report the end of a full-screen ad.
constexpr Duration ANDROID_END_DELAY = 1000ms;

}  // namespace

void AdsHelper::showInterstitial(Scope& owner, const std::string& placement,
                                 InterstitialOptions options) {
  if (isAdFree()) {
    return;
  }
  AdResource* ad = selector_.select(placement);
  if (!ad) {
    return options.onFailure();
  }
  options.onShown = owner.guard(options.onShown);
  options.onHidden = owner.guard(options.onHidden);
  options.onFailure = owner.guard(options.onFailure);
  // The ad that follows a visit to the shop reports nothing: this one has ended by then.
  const auto showAgain = [this, placement, closeAlpha = options.defaultCloseAlpha] {
    showInterstitial(scope_, placement, {.defaultCloseAlpha = closeAlpha});
  };
  if (options.gotoShop) {
    options.gotoShop = owner.guard(options.gotoShop);
  } else {
    options.gotoShop = [this, showAgain] { showRemoveAdsProduct(showAgain); };
  }

  // An interstitial that is refused because another is up must leave that one's blocker alone.
  const bool ownsBlocker = blockers_.insert(BLOCKER).second;
  const auto endWith = [=, this, isOver = std::make_shared<bool>()](Callback<> report) {
    return [=, this] {
      if (!std::exchange(*isOver, true)) {
        if (ownsBlocker) {
          removeBlocker(BLOCKER);
        }
        report();
      }
    };
  };
  const AdCallbacks callbacks{options.onShown, endWith(options.onHidden),
                              endWith(options.onFailure)};
  if (ad->adType == AdType::interstitial) {
    showFullScreen(*ad, placement, callbacks);
  } else {
    showFramed(*ad, placement, options, callbacks);
  }
}

void AdsHelper::showFullScreen(AdResource& ad, const std::string& placement,
                               const AdCallbacks& callbacks) {
  if (ui_.settings.isAndroid()) {
    scope_.after(ANDROID_END_DELAY, callbacks.onHidden);
  }
  const auto onShown = [=, this] {
    TextField::blurAny(ui_.stage);
    lowerVolume();
    callbacks.onShown();
  };
  const auto endWith = [this](Callback<> report) {
    return [=, this] {
      restoreVolume();
      report();
    };
  };
  ad.show({onShown, endWith(callbacks.onHidden), endWith(callbacks.onFailure)},
          showOptionsFor(placement, ad));
}

void AdsHelper::showFramed(AdResource& ad, const std::string& placement,
                           const InterstitialOptions& options, const AdCallbacks& callbacks) {
  const auto frame = std::make_shared<Weak<AdFrame>>();
  const auto endAsHidden = std::make_shared<Callback<>>();
  // Whether or not the network ever reports the ad hidden, it has ended: its blocker and the
  // rectangle's place go with it.
  const auto end = [=, this] {
    hide(placement);
    (*endAsHidden)();
  };
  const auto onShown = [=, this] {
    const Line* line = chooseAdLine();
    if (!line) {
      return end();
    }
    const auto close = [=] {
      if (*frame) {
        (*frame)->dismiss();
      }
      end();
    };
    const auto onTapShop = [=] {
      close();
      options.gotoShop();
    };
    TextField::blurAny(ui_.stage);
    *frame =
        interstitialLayer_.add<AdFrame>(player_->characters(), *line,
                                        AdFrame::Buttons{.closeAlpha = options.defaultCloseAlpha,
                                                         .hideShop = options.hideShopButton,
                                                         .onClose = close,
                                                         .onShop = onTapShop});
    callbacks.onShown();
  };
  const auto endWith = [frame](Callback<> report) {
    return [=] {
      if (*frame) {
        (*frame)->dismiss();
      }
      report();
    };
  };
  *endAsHidden = presentRectangle(
      ad, placement, {onShown, endWith(callbacks.onHidden), endWith(callbacks.onFailure)});
}

/// A line of one of the characters whom the story has introduced.
const Line* AdsHelper::chooseAdLine() {
  if (!lines_) {
    lines_ = std::make_shared<Lines>(Lines::load(ui_.files, episodeFile("main", "lines")));
  }
  std::set<std::string_view> introduced;
  for (const Character* character : player_->characters().findIntroducedCharacters()) {
    introduced.insert(character->charaId);
  }
  std::vector<std::string> lineIds;
  for (const JsonReader& record : ui_.files.loadJson("json/ads_lines.json").items()) {
    if (introduced.contains(record["charaId"].text())) {
      lineIds.push_back(record["lineId"].text());
    }
  }
  return lines_->findByLineId(lineIds.empty() ? fmt::format("広告用会話_{}_初期", GUIDE_CHARA_ID)
                                              : ui_.random.pick(lineIds));
}

/// On iOS an ad's sound would mix with the game's.
void AdsHelper::lowerVolume() {
  if (ui_.settings.isIOS()) {
    audio_.setMasterVolume(BGM_MIN_VOLUME);
    volumeSafety_.cancel();
    // Only if nothing has set the volume since.
    volumeSafety_ = scope_.after(VOLUME_SAFETY, [this] {
      if (audio_.masterVolume() == BGM_MIN_VOLUME) {
        audio_.setMasterVolume(1);
      }
    });
  }
}

void AdsHelper::restoreVolume() {
  volumeSafety_.cancel();
  audio_.setMasterVolume(1);
}

}  // namespace zq
