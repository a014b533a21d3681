// The addresses from which web-view ads are fetched.
#include "util/ads/adnetworks/webview_ad.hpp"

#include "platform/native/system.hpp"
#include "platform/net/http.hpp"
#include "support/stage_fixture.hpp"

namespace zq {
namespace {

// Finds out which addresses a web-view ad is fetched from. fetchedFor gives an address to a new ad
// network as its settings and returns the requests that are then waiting. Relative addresses go to
// the ad host on this machine, over plain HTTP; other hosts need HTTPS, and a refused address is
// named in a warning.
class WebviewAds : public StageFixture {
protected:
  static constexpr std::string_view AD_HOST = "http://127.0.0.1:9";

  /// Whether an ad whose settings name this address is fetched, and from where.
  std::vector<std::string> fetchedFor(const std::string& address) {
    // The networks of an earlier call have to go first, or their waiting requests would be in the
    // result too.
    networks.clear();
    AdNetwork& ads = *networks.emplace_back(makeWebviewAd({.layer = root,
                                                           .http = http,
                                                           .system = system,
                                                           .adHostUrl = std::string(AD_HOST),
                                                           .documents = dir.path(),
                                                           .temporary = dir.path() / "tmp"}));
    ads.createResource(
        {.id = "ad" + std::to_string(networks.size()),
         .adType = AdType::banner,
         .adNetworkName = "webview_ad",
         .loadArgs =
             JsonReader::parse(fmt::format(R"([{{"url": "{}"}}])", address), "ads").value()});
    std::vector<std::string> fetched = http.pendingUrls();
    std::erase_if(fetched, [](const std::string& url) { return url.ends_with("nothing.html"); });
    return fetched;
  }

  System system{dir.path(), System::Mode::recording};
  Http http{scheduler};
  // Declared last and so destroyed first, while the client and the system that the networks were
  // given still exist.
  std::vector<std::unique_ptr<AdNetwork>> networks;
};

TEST_F(WebviewAds, AnAdIsFetchedOnlyOverHttpsOrFromThisMachine) {
  EXPECT_THAT(fetchedFor("ads/1.html"), testing::ElementsAre("http://127.0.0.1:9/ads/1.html"));
  EXPECT_THAT(fetchedFor("https://ads.example.com/1.html"),
              testing::ElementsAre("https://ads.example.com/1.html"));
  // The second has no scheme and must not pass for a path on the ad host.
  for (const std::string address : {"http://ads.example.com/1.html", "//ads.example.com/1.html",
                                    "ftp://ads.example.com/1.html"}) {
    EXPECT_THAT(fetchedFor(address), testing::IsEmpty()) << address;
    EXPECT_TRUE(logged.takeWarning(address)) << address;
  }
}

}  // namespace
}  // namespace zq
