// Changes of scene and overlays.
#include "platform/scene/scene_manager.hpp"

#include "support/stage_fixture.hpp"

namespace zq {
namespace {

// Records the phases and taps of small probe scenes in one string, so that their order across
// scenes can be compared. Each test starts on scene "a" with an empty record, asks the manager for
// changes or overlays, and moves the clock on.
class Scenes : public StageFixture {
protected:
  /// Writes down what it hears, and runs its parameter before it shows.
  class Probe : public Scene {
  public:
    Probe(Stage& stage, std::string& heard) : Scene(stage), heard_(heard) {
      add<Rect>({.width = 100, .height = 100}).tapListener = [this](const Tap&) {
        heard_ += name + ":tap ";
        return false;
      };
    }

    void receive(const std::any& params) override {
      if (params.has_value()) {
        std::any_cast<Callback<>>(params)();
      }
    }
    void enter(Phase phase) override {
      // The phase serves as index, so the words must stand in the order of the enumerators.
      heard_ +=
          name + std::array{":will ", ":shown ", ":going ", ":gone "}[static_cast<int>(phase)];
    }

  private:
    std::string& heard_;
  };

  Scenes() {
    for (const char* id : {"a", "b", "c"}) {
      scenes.define(id, [this] { return std::make_unique<Probe>(stage, heard); });
    }
    scenes.gotoScene("a", {}, {SceneEffect::none});
    heard.clear();
  }

  std::string heard;
  SceneManager scenes{root};
};

TEST_F(Scenes, AChangeRunsItsPhasesInOrderAndTakesNoTapsMeanwhile) {
  scenes.gotoScene("b");
  wait(490ms);
  click({10, 10});
  // The change takes 500ms. Ten before its end neither scene hears a tap, and the old one is not
  // yet gone.
  EXPECT_EQ(heard, "a:going b:will ");
  wait(10ms);
  click({10, 10});
  EXPECT_EQ(heard, "a:going b:will a:gone b:shown b:tap ");
  EXPECT_EQ(scenes.previousId(), "a");
}

TEST_F(Scenes, AChangeAskedForDuringWillFollowsAWholeVisit) {
  // The callback runs in receive(), before "b" has entered. The request waits until "b" is shown.
  scenes.gotoScene("b", Callback<>([this] { scenes.gotoScene("c"); }));
  wait(1s);
  EXPECT_EQ(heard, "a:going b:will a:gone b:shown b:going c:will b:gone c:shown ");
}

TEST_F(Scenes, OnlyAModalOverlayBlocksAndAChangeOfSceneTakesItDown) {
  scenes.showOverlay("b");
  click({10, 10});
  scenes.showOverlay("c", {}, {.isModal = true});
  click({10, 10});
  // Probes let taps pass, so "a" hears the one on the plain overlay; the modal one keeps it from
  // "a".
  EXPECT_EQ(heard, "b:will b:shown b:tap a:tap b:going b:gone c:will c:shown c:tap ");

  heard.clear();
  scenes.gotoScene("a");
  wait(1s);
  click({10, 10});
  // Going to the scene already showing rebuilds it, and here the old one is gone before the new
  // one enters.
  EXPECT_EQ(heard, "c:going c:gone a:going a:gone a:will a:shown a:tap ");
}

}  // namespace
}  // namespace zq
