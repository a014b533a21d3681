// What the operators hand out: presents for everybody, and giveaway campaigns.
#include "server/api.hpp"

namespace zq::server {

void addPresents(Api& api) {
  api.get("/userPresents", [](const Call& call) -> Response {
    call.userId();
    return call.seed("presents.json").raw();
  });
  api.get("/presentCampaigns", [](const Call& call) {
    Json campaigns = call.seed("present_campaigns.json").raw();
    for (Json& campaign : campaigns.at("data")) {
      if (const std::string form = campaign.value("formUrl", ""); form.starts_with('/')) {
        campaign["formUrl"] = call.origin + form;
      }
    }
    return campaigns;
  });
}

}  // namespace zq::server
