// Plays the real game without a window: on virtual time, through real hit testing.
#pragma once

#include <functional>

#include "app/app.hpp"
#include "scene/game.hpp"
#include "support/fixture.hpp"
#include "support/test_server.hpp"
#include "view/view.hpp"

namespace zq {

class Window;

/// Something to look for on screen.
struct Finder {
  std::string description;
  /// 0 when the object is not it; otherwise, the higher the better the match.
  std::function<int(const DisplayObject&)> score;
  /// Which of several equal matches, in drawing order; the topmost when absent.
  std::optional<size_t> index;

  Finder nth(size_t wanted) const { return {description, score, wanted}; }
};

/// A text or marker text that reads so or, failing that, contains it.
Finder text(const std::string& shown);
/// An image by its frame or file name without extension, or any object by its `name`.
Finder frame(const std::string& name);

/// Any object of this kind, such as each blank of an answer sheet.
template <class Kind>
Finder any(const std::string& description) {
  return {description,
          [](const DisplayObject& object) { return dynamic_cast<const Kind*>(&object) ? 1 : 0; }};
}
Finder textField();
/// This very object.
Finder object(const DisplayObject& shown, const std::string& description);

/// What all devices of a test share.
struct PlayWorld {
  LogWatch logged;
  TempDir dir;
  ManualClock clock;
  TestServer server{clock, dir.path() / "server"};
};

/// One device. What it cannot do within ten seconds of game time throws, which fails the test.
/// For measuring, `ZQ_COSTS=FILE` appends what each step cost the CPU to the file, and `ZQ_DRAW=1`
/// also shows the game in a window twice a second of game time.
class Driver {
public:
  Driver(PlayWorld& world, Path dataDir);
  ~Driver();

  /// Sets a key of the settings file to a JSON value, for the next start.
  void configure(const std::string& key, const std::string& json) { settings_[key] = json; }
  /// Launches the game, or exits and launches it again on the same save, and waits for its scene.
  void startAt(const std::string& sceneId = "scene.home");
  /// Launches without letting game time pass.
  void launch();
  void quit();

  Device& device() { return app_->device; }
  Game& game() { return *app_->game(); }
  Ui& ui() { return game().ui; }
  PlayerState& player() { return game().player; }

  /// Lets game time pass. Replies of the server take none.
  void wait(Duration duration);
  void waitUntil(const std::function<bool()>& isDone, const std::string& what,
                 Duration limit = 10s);
  DisplayObject& waitFor(const Finder& finder, Duration limit = 10s);
  void waitUntilGone(const Finder& finder);
  /// Until this scene or overlay is up and its transition has ended.
  void waitForScene(const std::string& id, Duration limit = 10s);

  /// On screen now, even if under a popup.
  bool sees(const Finder& finder) { return !findAll(finder).empty(); }
  bool canTap(const Finder& finder) { return findTappable(finder) != nullptr; }
  /// Whether a tap gets to it at its centre and near each of its corners, so that nothing that
  /// takes taps lies over any part of it.
  bool canTapWhole(const Finder& finder);
  /// The buttons that something smaller than a veil lies over, in part or wholly: each by its
  /// label or its art's name.
  std::vector<std::string> coveredButtons();
  std::vector<DisplayObject*> findAll(const Finder& finder);
  struct Tappable {
    DisplayObject* object;
    /// Where to tap it, from the centre of the canvas.
    Vec2 at;
  };
  /// Every object that a tap would reach now, in drawing order: at its centre, or where a large
  /// one is not covered.
  std::vector<Tappable> tappables();
  /// Every text on screen, for messages.
  std::string screenTexts();

  /// Waits until nothing blocks the object, scrolls it into view if need be, and taps its centre.
  void tap(const Finder& finder);
  /// Taps the middle of where the object is shown, whatever takes the tap there: a line of the
  /// dialogue, under the tap area that reads on.
  void tapOver(const Finder& finder);
  /// Taps so far from the object's centre, in the units that its parent lays it out in: a spot of
  /// a picture, the end of a field, or the backdrop beside a picture, at any shape of window.
  void tap(const Finder& finder, Vec2 fromCentre);
  /// Where a point of the layout, from its centre, is shown: from the centre of the canvas, as
  /// `tapAt` takes it. For a place on a screen that has yet to come up, or whose every part lies
  /// under a veil.
  Vec2 onScreen(Vec2 laidOut) { return laidOut * ui().containerScale(); }
  /// Where the object lies in the layout of a screen: the 1560 by 720 units of a view fitted to
  /// the screen, which a window less elongated than 16:9 shows smaller, between black bands.
  Box laidOut(const DisplayObject& object);
  /// Positions are from the centre of the canvas. These do not wait.
  void tapAt(double x, double y);
  void drag(Vec2 from, Vec2 to);
  /// A finger that rests where it went down while the game goes on, until `lift`.
  void putFingerAt(Vec2 at);
  void lift();
  /// Turns the wheel by so many notches, with the pointer at this point.
  void scroll(Vec2 at, Vec2 notches);
  void pressKey(const std::string& keyName);
  void type(const std::string& characters);
  /// Gives the window a new size in pixels, as a player dragging its edge does.
  void resize(Size pixels);
  /// Minimises the game for so long, then brings it back, as a phone does that sleeps meanwhile.
  void stayAway(Duration time);

  /// Draws the frame. `screenshot` writes it to "<name>.png" in the folder $ZQ_SHOTS, if that is
  /// set.
  Bitmap capture();
  void screenshot(const std::string& name);

  /// Changes to the options of the next launch.
  AppOptions options;
  /// In pixels: 16:9 unless `ZQ_WINDOW=960x720` (say) gives every test another, as CI does for the
  /// play tests. A test that needs a shape of its own sets it here.
  Size windowSize = defaultWindowSize();

private:
  class Costs;

  static Size defaultWindowSize();

  void step(Duration elapsed);
  DisplayObject* findTappable(const Finder& finder);

  PlayWorld& world_;
  std::unique_ptr<Costs> costs_;
  std::map<std::string, std::string> settings_;
  std::unique_ptr<App> app_;
  std::unique_ptr<Window> window_;
  Vec2 finger_;
};

/// The fixture of play tests. A second device is a `Driver` of its own in the same world.
class Play : public testing::Test, public PlayWorld, public Driver {
protected:
  Play() : Driver(*this, dir.path()) {}

  /// Starts on the black scene, with a centred view above it for trying a popup or widget alone.
  View& startBlank();
};

}  // namespace zq
