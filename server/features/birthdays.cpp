// Birthdays: each character's is celebrated all through its month.
#include "server/api.hpp"
#include "server/month.hpp"

namespace zq::server {

// Works out the birthdays afresh for each request from the master data, the seed and the clock,
// and stores nothing.
void addBirthdays(Api& api) {
  api.get("/birthday", [](const Call& call) -> Response {
    const Month month = Month::current(call.clock);
    const JsonReader party = call.seed("birthdays.json");
    Json birthdays = Json::array();
    for (const JsonReader& chara : call.masterData("json/characters.json")["data"].items()) {
      // The "月" ends the number: in January the prefix "1月" passes over "10月" and "12月", which a
      // bare "1" would match. A character without a birthday reads as "" and is left out.
      if (chara["birthday"].text("").starts_with(fmt::format("{}月", month.month))) {
        const std::string charaId = chara["charaId"].text();
        birthdays.push_back({{"id", month.id() + "/" + charaId},
                             {"charaId", charaId},
                             {"presentId", party["presentId"].text()},
                             {"startAt", month.startAt()},
                             {"endAt", month.endAt()},
                             {"achievements", party["achievements"].raw()}});
      }
    }
    return Json{{"data", birthdays}};
  });
}

}  // namespace zq::server
