#include "support/driver.hpp"

#include <cstdio>
#include <ctime>

#include <SDL2/SDL.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/display/window.hpp"

namespace zq {

/// One line for each piece of work on the event thread, in tab-separated columns: the test, the
/// scene and overlay, what the work was, the microseconds of CPU time it took, and whether anything
/// moves on screen after it. A frame is an update, which lets time pass, and a batch; between
/// frames come input and reactions to it and to replies. After a frame shown in a window, a line
/// `renderer` gives the bytes that the renderer holds in place of the microseconds, and the
/// process's resident bytes in the last column.
class Driver::Costs {
public:
  explicit Costs(Driver& driver)
      : driver_(driver), file_(openLog(), &std::fclose), isDrawing_(std::getenv("ZQ_DRAW")) {}

  bool isOn() const { return file_ || isDrawing_; }

  void measure(const char* what, const std::function<void()>& work) {
    if (!file_) {
      work();
      return;
    }
    const long start = threadMicros();
    work();
    write(what, threadMicros() - start, driver_.device().scheduler.wantsFrames());
  }

  /// Batches the frame, as the window would, and shows it now and then.
  void frame(Duration elapsed) {
    measure("batch", [this] { driver_.device().stage.render(list_); });
    sinceDrawn_ += elapsed;
    if (isDrawing_ && sinceDrawn_ >= 500ms) {
      sinceDrawn_ = 0ms;
      if (!driver_.window_) {
        driver_.window_ = std::make_unique<Window>(driver_.device().stage, "zq",
                                                   driver_.device().stage.screenSize());
      }
      // As a player sees it: the pictures of the frame are there, however fast time runs here.
      driver_.window_->present(true);
      if (file_) {
        write("renderer", static_cast<long>(driver_.window_->heldBytes()), residentBytes());
      }
    }
  }

  /// The last frame's pictures, and through them the renderer, go with the game that drew them.
  void forgetFrame() { list_.clear(); }

private:
  void write(const char* what, long value, long last) {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    const Game* game = driver_.app_->game();
    fmt::print(file_.get(), "{}.{}\t{}\t{}\t{}\t{}\t{}\n", test ? test->test_suite_name() : "",
               test ? test->name() : "", game ? game->scenes.currentId() : "-",
               game && !game->scenes.overlayId().empty() ? game->scenes.overlayId() : "-", what,
               value, last);
  }

  static long residentBytes() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
      std::fscanf(statm, "%ld %ld", &pages, &resident);
      std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
  }

  /// The CPU time of this thread: what other programs on the machine take is not counted.
  static long threadMicros() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1'000'000L + now.tv_nsec / 1000;
  }

  static std::FILE* openLog() {
    const char* file = std::getenv("ZQ_COSTS");
    return file ? std::fopen(file, "a") : nullptr;
  }

  Driver& driver_;
  std::unique_ptr<std::FILE, decltype(&std::fclose)> file_;
  bool isDrawing_;
  DrawList list_;
  Duration sinceDrawn_{};
};

Size Driver::defaultWindowSize() {
  Size size{1280, 720};
  if (const char* wanted = std::getenv("ZQ_WINDOW")) {
    std::sscanf(wanted, "%lfx%lf", &size.width, &size.height);
  }
  return size;
}

Driver::Driver(PlayWorld& world, Path dataDir)
    : options{.device = {.dataDir = std::move(dataDir), .isHeadless = true, .seed = 1},
              .localServer = {{world.server.url(), world.server.resourceUrl()}}},
      world_(world),
      costs_(std::make_unique<Costs>(*this)) {}

Driver::~Driver() {
  quit();
}

void Driver::quit() {
  costs_->forgetFrame();
  window_.reset();
  app_.reset();
}

void Driver::launch() {
  quit();
  // An ad would break into every test that waits.
  Json settings = {{"__isIdleAdsEnabled", false}};
  for (const auto& [key, value] : settings_) {
    settings[key] = Json::parse(value);
  }
  options.device.settingsFile = options.device.dataDir / "settings.json";
  require(writeFile(*options.device.settingsFile, settings.dump()), "cannot write the settings");

  app_ = std::make_unique<App>(options, world_.clock);
  device().stage.setScreenSize(windowSize);
  app_->start();
  step(0ms);
}

void Driver::startAt(const std::string& sceneId) {
  configure("__initialScene", Json{{"name", sceneId}}.dump());
  launch();
  waitForScene(sceneId);
}

void Driver::step(Duration elapsed) {
  world_.server.settle(device().http);
  world_.clock.advance(elapsed);
  costs_->measure(elapsed > 0ms ? "update" : "react", [&] { app_->advance(elapsed); });
  if (costs_->isOn() && elapsed > 0ms) {
    costs_->frame(elapsed);
  }
  world_.server.settle(device().http);
}

void Driver::wait(Duration duration) {
  step(0ms);
  while (duration > 0ms) {
    const Duration elapsed = nextStep(device().scheduler, duration);
    step(elapsed);
    duration -= elapsed;
  }
}

void Driver::waitUntil(const std::function<bool()>& isDone, const std::string& what,
                       Duration limit) {
  constexpr Duration POLL = 50ms;
  for (step(0ms); !isDone(); limit -= POLL) {
    if (limit <= 0ms) {
      screenshot("timeout");
      const std::string scene =
          app_->game() ? game().scenes.currentId() + " " + game().scenes.overlayId() : "";
      throw std::runtime_error(
          fmt::format("timed out waiting for {} in {}; on screen: {}", what, scene, screenTexts()));
    }
    wait(POLL);
  }
}

DisplayObject& Driver::waitFor(const Finder& finder, Duration limit) {
  waitUntil([&] { return sees(finder); }, finder.description, limit);
  return *findAll(finder).back();
}

void Driver::waitUntilGone(const Finder& finder) {
  waitUntil([&] { return !sees(finder); }, finder.description + " to go");
}

void Driver::waitForScene(const std::string& id, Duration limit) {
  const auto isUp = [&] {
    const SceneManager* scenes = app_->game() ? &game().scenes : nullptr;
    return scenes && !scenes->isChanging() &&
           (scenes->currentId() == id || scenes->overlayId() == id);
  };
  waitUntil(isUp, id, limit);
}

void Driver::tap(const Finder& finder) {
  waitUntil([&] { return canTap(finder); }, "a chance to tap " + finder.description);
  const Vec2 at = findTappable(finder)->contentBounds().center() - CONTENT_CENTER;
  tapAt(at.x, at.y);
}

void Driver::tapOver(const Finder& finder) {
  const Vec2 at = waitFor(finder).contentBounds().center() - CONTENT_CENTER;
  tapAt(at.x, at.y);
}

void Driver::tap(const Finder& finder, Vec2 fromCentre) {
  waitUntil([&] { return canTap(finder); }, "a chance to tap " + finder.description);
  const DisplayObject& object = *findTappable(finder);
  const Transform parent = object.parent()->worldTransform();
  const Vec2 centre = parent.inverse().apply(object.contentBounds().center());
  const Vec2 at = parent.apply(centre + fromCentre) - CONTENT_CENTER;
  tapAt(at.x, at.y);
}

Box Driver::laidOut(const DisplayObject& object) {
  const double scale = ui().containerScale();
  const Box shown = object.contentBounds();
  const Vec2 corner = CONTENT_CENTER + (Vec2{shown.x, shown.y} - CONTENT_CENTER) * (1 / scale);
  return {corner.x, corner.y, shown.width / scale, shown.height / scale};
}

void Driver::tapAt(double x, double y) {
  drag({x, y}, {x, y});
}

void Driver::drag(Vec2 from, Vec2 to) {
  constexpr int MOVES = 8;
  Input& input = device().stage.input();
  Scheduler& scheduler = device().scheduler;
  costs_->measure("input", [&] { scheduler.protect([&] { input.press(from + CONTENT_CENTER); }); });
  for (int move = 1; move <= MOVES && from != to; ++move) {
    scheduler.protect(
        [&] { input.move(from + (to - from) * (1.0 * move / MOVES) + CONTENT_CENTER); });
    // The finger rests before it lifts, so that nothing is flung.
    wait(move < MOVES ? 20ms : 200ms);
  }
  costs_->measure("input", [&] { scheduler.protect([&] { input.release(to + CONTENT_CENTER); }); });
  step(0ms);
}

void Driver::putFingerAt(Vec2 at) {
  finger_ = at + CONTENT_CENTER;
  device().scheduler.protect([&] { device().stage.input().press(finger_); });
}

void Driver::lift() {
  device().scheduler.protect([&] { device().stage.input().release(finger_); });
  step(0ms);
}

void Driver::scroll(Vec2 at, Vec2 notches) {
  device().scheduler.protect([&] {
    device().stage.input().turnWheel({at + CONTENT_CENTER, notches});
  });
  step(0ms);
}

void Driver::pressKey(const std::string& keyName) {
  for (const bool isDown : {true, false}) {
    device().scheduler.protect([&] { device().stage.input().sendKey({keyName, isDown}); });
  }
  step(0ms);
}

void Driver::type(const std::string& characters) {
  device().scheduler.protect([&] { device().stage.input().sendText(characters); });
  step(0ms);
}

void Driver::resize(Size pixels) {
  windowSize = pixels;
  device().scheduler.protect([&] { device().stage.setScreenSize(pixels); });
  window_.reset();
  step(0ms);
}

void Driver::stayAway(Duration time) {
  device().scheduler.protect([&] { device().system.suspend(); });
  // A device asleep draws no frames: the time passes in one step.
  step(time);
  device().scheduler.protect([&] { device().system.resume(); });
  step(0ms);
}

Bitmap Driver::capture() {
  if (!window_) {
    // The graphics driver keeps caches in its globals until it is unloaded, and the leak checker
    // would count them as lost once the library is gone: a test that draws keeps the display and
    // its driver loaded to the end of the program.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      SDL_GL_LoadLibrary(nullptr);
    }
    window_ = std::make_unique<Window>(device().stage, "zq", device().stage.screenSize());
  }
  return window_->capture();
}

void Driver::screenshot(const std::string& name) {
  if (const char* folder = std::getenv("ZQ_SHOTS")) {
    std::filesystem::create_directories(folder);
    require(capture().savePng(Path(folder) / (name + ".png")), "cannot write the screenshot");
  }
}

View& Play::startBlank() {
  startAt("scene.empty");
  View& view = ui().layers.scenes.addGroup();
  view.fitToScreen();
  return view;
}

}  // namespace zq
