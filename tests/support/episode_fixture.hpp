// A small episode of master data for the tests of the actors.
#pragma once

#include <nlohmann/json.hpp>

#include "model/game_progress.hpp"
#include "model/part_start.hpp"
#include "support/model_fixture.hpp"

namespace zq {

/// The episode "test", whose files start empty and whose only part is "part".
class EpisodeFixture : public ModelFixture {
protected:
  // Each file named here gets an empty list, so that a test defines just the ones it needs. `part`
  // has its value before this body runs, which `define` relies on.
  EpisodeFixture() {
    for (const char* name : {"lines",          "stories",           "choices",
                             "items",          "surveys",           "maps",
                             "rooms",          "base_rooms",        "objects",
                             "fixed_gimmicks", "survey_hints",      "number_inputs",
                             "image_match",    "blanked_questions", "card_questions",
                             "question_items", "question_suspects", "question_results",
                             "judges",         "evidence_choices",  "puzzles"}) {
      define(name, "[]");
    }
  }

  // `records` is the text of a JSON array, pasted in as it stands: "[]" becomes {"data": []}.
  void define(std::string_view name, const std::string& records) {
    patch(part.file(name), R"({"data": )" + records + "}");
  }

  void defineLines(const std::vector<std::string>& ids) {
    Json lines = Json::array();
    for (const std::string& id : ids) {
      // The extra braces make `pages` an array: the id "a" gives {"lineId": "a", "pages":
      // [{"text": "a"}]}.
      lines.push_back({{"lineId", id}, {"pages", {{{"text", id}}}}});
    }
    define("lines", lines.dump());
  }

  void defineItems(const std::vector<std::string>& ids) {
    Json items = Json::array();
    for (const std::string& id : ids) {
      // The id doubles as name and description, and names the image too: "key" gets "key.png".
      items.push_back({{"itemId", id}, {"name", id}, {"description", id}, {"image", id + ".png"}});
    }
    define("items", items.dump());
  }

  // Looked up afresh on each call and returned by reference, so that a test can write to it as
  // well as read it.
  PartRecord& record() { return player().gameProgress(part.episodeId).getPartData(part.partId); }

  /// The events heard since the last call.
  std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

  PartStart part{.episodeId = "test", .partId = "part"};
  std::vector<std::string> events;
};

}  // namespace zq
