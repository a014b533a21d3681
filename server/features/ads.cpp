// The ad host: the status page, the blank page and the pages of the web-view ads.
#include "server/api.hpp"
#include "server/features.hpp"

namespace zq::server {

void addAds(Api& api) {
  constexpr const char* HTML = "text/html; charset=utf-8";
  api.get("/cgame/status.html", [](const Call&) { return Response(200, "OK", HTML); });
  api.get("/html/nothing.html", [](const Call&) { return Response(200, "<html></html>", HTML); });
  api.get("/ads/*", [](const Call& call) {
    const auto file = call.seedText("ads/" + call.rest);
    refuseUnless(file.has_value(), 404, "not-found");
    return Response(200, *file, call.rest.ends_with(".jpg") ? "image/jpeg" : HTML);
  });
}

}  // namespace zq::server
