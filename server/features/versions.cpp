// The server's clock, the newest versions, and the validation of a client's.
#include "server/features/versions.hpp"

namespace zq::server {

void requireCurrentClient(const Call& call) {
  const JsonReader versions = call.seed("versions.json");
  // A patch version starts with the version of its app: "1.00_001".
  const std::string& patchVer = call.text("patchVer");
  const std::string appVer = call.text("appVer", patchVer.substr(0, patchVer.find('_')));
  refuseUnless(!versions["isMaintenance"].flag(), 503, "メンテナンス中です");
  refuseUnless(appVer >= versions["minAppVer"].text(""), 426, "アプリのバージョンが古いです");
  refuseUnless(patchVer >= versions["minPatchVer"].text(""), 426, "パッチのバージョンが古いです");
}

void addVersions(Api& api) {
  api.get("/timestamp", [](const Call& call) {
    return Response(200, std::to_string(toUnixTime(call.clock.now())));
  });
  api.post("/patchValidation", [](const Call& call) {
    requireCurrentClient(call);
    return Response::ok();
  });
  api.get("/version_zq.json", [](const Call& call) {
    const JsonReader versions = call.seed("versions.json");
    return Json{{"appVer", versions["appVer"].text()}, {"patchVer", versions["patchVer"].text()}};
  });
}

}  // namespace zq::server
