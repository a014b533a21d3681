/*
 * Reads the ads from master data and filters them on each request by the server's present time,
 * worked out from the device's clock and a stored difference.
 */
#include "model/club_room/self_ads.hpp"

#include "core/dates.hpp"
#include "extension/network.hpp"
#include "model/player_state.hpp"

namespace zq {

ClubRoomSelfAds& PlayerState::clubRoomSelfAds() {
  return model<ClubRoomSelfAds>(services.files, services.network, services.clock);
}

ClubRoomSelfAd ClubRoomSelfAd::read(const JsonReader& json) {
  return {.image = json["image"].text(),
          .type = json["type"].text(""),
          .action = json["action"].text(""),
          .startAt = json["startAt"].maybeText(),
          .endAt = json["endAt"].maybeText()};
}

ClubRoomSelfAds::ClubRoomSelfAds(FileLoader& files, Network& network, const Clock& clock)
    : files_(files), network_(network), clock_(clock) {}

void ClubRoomSelfAds::load(Scope& scope, Callback<> onSuccess, Callback<> onFailure) {
  // The new ads replace the old before the time is known, so until the reply `getAds` judges them
  // by the previous difference, which starts at zero: the device's own time.
  data_ = loadMasterFile(files_, FILE_PATH)["data"].list(ClubRoomSelfAd::read);
  network_.fetchServerTime(scope, [=, this](std::optional<Time> serverTime) {
    if (!serverTime) {
      return onFailure();
    }
    diffTimeFromServer_ = clock_.now() - *serverTime;
    // Listeners hear of the load before the caller's own callback, and not at all after a failure.
    loaded.emit();
    onSuccess();
  });
}

ClubRoomSelfAds::List ClubRoomSelfAds::getAds() const {
  List ads = data_;
  std::erase_if(ads, [this](const ClubRoomSelfAd& ad) {
    return !isInPeriod(clock_, clock_.now() - diffTimeFromServer_, ad.startAt, ad.endAt);
  });
  return ads;
}

ClubRoomSelfAds::List ClubRoomSelfAds::adsOfType(std::string_view type) const {
  List ads = getAds();
  // The period was already checked by `getAds`; an ad read without a type matches neither
  // slideshow.
  std::erase_if(ads, [type](const ClubRoomSelfAd& ad) { return ad.type != type; });
  return ads;
}

}  // namespace zq
