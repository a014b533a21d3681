// What the play tests of the part screens share.
#pragma once

#include "model/game_progress.hpp"
#include "scene/empty.hpp"
#include "scene/part_scene.hpp"
#include "support/driver.hpp"
#include "util/device.hpp"

namespace zq {

class PartPlay : public Play {
protected:
  /// Replaces a master-data file of the main episode for the present run.
  void define(const std::string& name, const std::string& records) {
    dir.write("patches/json/main/" + name + ".json", R"({"data": )" + records + "}");
    game().files.usePatches(dir.path() / "patches");
  }

  /// Opens a part. Every way out of it is noted in `exit` and leads to the black scene.
  void enter(SceneId<PartSceneParams> scene, const std::string& partId, bool isStartOver = false) {
    const auto leaveBy = [this](const char* way) {
      return [this, way] {
        exit = way;
        game().gotoScene2(EMPTY_SCENE);
      };
    };
    exit.clear();
    game().gotoScene2(scene, {.partId = partId,
                              .episodeId = "main",
                              .isStartOver = isStartOver,
                              .onComplete = leaveBy("complete"),
                              .onBack = leaveBy("back"),
                              .onForceBack = leaveBy("forced")});
    waitUntil([&] { return !game().scenes.isChanging() || !exit.empty(); }, "the part");
  }

  /// Presses Enter through the dialogue until something else happens.
  void readUntil(const std::function<bool()>& isDone) {
    for (int presses = 0; !isDone(); ++presses) {
      require(presses < 1000, "the dialogue does not get there: " + screenTexts());
      pressKey("enter");
      wait(200ms);
    }
  }

  void readUntil(const Finder& finder) {
    readUntil([&] { return sees(finder); });
  }

  std::string readToExit() {
    readUntil([this] { return !exit.empty(); });
    waitForScene(EMPTY_SCENE.name);
    return exit;
  }

  PartRecord& record(const std::string& partId) {
    return player().gameProgress("main").getPartData(partId);
  }

  std::string exit;
};

}  // namespace zq
