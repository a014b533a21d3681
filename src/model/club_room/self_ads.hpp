// The game's own ads in the club room's two slideshows.
#pragma once

#include "core/signal.hpp"
#include "model/catalogue.hpp"

namespace zq {

class Clock;
class Network;

struct ClubRoomSelfAd {
  static ClubRoomSelfAd read(const JsonReader& json);

  /// Under "image/self_ad/".
  std::string image;
  /// "main" or "sub": the large slideshow or the small one.
  std::string type;
  /// Empty for none.
  std::string action;
  std::optional<std::string> startAt;
  std::optional<std::string> endAt;
};

class ClubRoomSelfAds {
public:
  static constexpr char FILE_PATH[] = "json/ads/club_room_self_ads.json";

  using List = std::vector<ClubRoomSelfAd>;

  ClubRoomSelfAds(FileLoader& files, Network& network, const Clock& clock);

  /// Reads the file at once, then asks the server's time. After a failure the last one holds.
  void load(Scope& scope, Callback<> onSuccess = {}, Callback<> onFailure = {});

  /// Those whose period holds the server's present time, in file order.
  List getAds() const;
  List getMainAds() const { return adsOfType("main"); }
  List getSubAds() const { return adsOfType("sub"); }

  Signal<> loaded;

private:
  List adsOfType(std::string_view type) const;

  FileLoader& files_;
  Network& network_;
  const Clock& clock_;
  List data_;
  /// The device's time less the server's.
  Seconds diffTimeFromServer_{};
};

}  // namespace zq
