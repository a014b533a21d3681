// The game's program.
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/app.hpp"
#include "app/main_loop.hpp"
#include "config/settings.hpp"
#include "core/files.hpp"
#include "core/text.hpp"
#include "platform/native/interrupts.hpp"
#include "platform/native/system_alert.hpp"
#include "util/translator.hpp"

namespace {

zq::Size parseWindowSize(const std::string& text) {
  const auto sides = zq::split(text, "x");
  const double width = zq::parseInteger(sides.front()).value_or(0);
  const double height = zq::parseInteger(sides.back()).value_or(0);
  if (sides.size() != 2 || std::min(width, height) < 100 || std::max(width, height) > 16384) {
    throw std::runtime_error("--window takes a size such as 1280x720, not " + text);
  }
  return {width, height};
}

/// Says so in a line and, where a window can open, in a message, in the dictionary's words when
/// the resources can be read.
void tellFolderInUse(const zq::FolderInUse& error, const zq::Path& resourceDir) {
  std::string title = "zq";
  std::string message = error.what();
  std::string close = "Close";
  const auto dictionary = zq::readFile(resourceDir / zq::Translator::FILE_PATH);
  const auto read =
      dictionary ? zq::JsonReader::parse(*dictionary, zq::Translator::FILE_PATH) : std::nullopt;
  if (read) {
    const zq::Translator tr(*read, zq::Settings().language);
    title = tr("データフォルダを使用中");
    message = tr("データフォルダを使用中の注意", error.folder().string());
    close = tr("閉じる");
  }
  std::string line = message;
  std::ranges::replace(line, '\n', ' ');
  std::cerr << "zq: " << line << '\n';
  const zq::Path fonts = resourceDir / "font";
  zq::showSystemAlert({fonts / zq::Settings().fontMakinas, fonts / "system.ttc"}, title, message,
                      close);
}

}  // namespace

int main(int argc, char** argv) {
  zq::closeOnInterrupts();
  zq::AppOptions options{.device = {.dataDir = zq::userDataFolder("zq")}};
  std::string window = "1280x720";
  zq::LoopOptions loop;

  CLI::App cli("ザルメノア, a mystery adventure", "zq");
  cli.add_option("--data-dir", options.device.dataDir,
                 "Where saves and patches are kept; by default zq in $XDG_DATA_HOME, or else in "
                 "~/.local/share");
  cli.add_option_function<std::string>(
      "--settings", [&](const std::string& file) { options.device.settingsFile = file; },
      "A JSON file of settings");
  cli.add_flag("--simulator", options.device.isSimulator, "Use the developer's configuration");
  cli.add_option("--window", window, "The size of the window, as WxH")->capture_default_str();
  cli.add_option_function<std::string>(
      "--frame-log", [&](const std::string& file) { loop.frameLog = file; },
      "Write what each frame cost to a file, for measuring");
  cli.add_option("url", options.launchUrl, "An address to handle once logged in");
  CLI11_PARSE(cli, argc, argv);

  try {
    loop.windowSize = parseWindowSize(window);
    const zq::SystemClock clock;
    options.device.seed = zq::toUnixTime(clock.now());
    zq::App app(options, clock);
    zq::runInWindow(app, loop);
    // All is saved now, and each call to the local server is a transaction of its own. The rest,
    // from the scenes, textures and sounds to the server's threads and a reply that a slow client
    // is still taking, the system takes back at once: tearing it down would only keep the player
    // waiting for what is thrown away.
    app.end();
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
  } catch (const zq::FolderInUse& error) {
    tellFolderInUse(error, options.device.resourceDir);
    return EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << "zq: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
