#include "util/device.hpp"

#include "platform/text/fonts.hpp"

namespace zq {
namespace {

Path makeFolder(const Path& path) {
  std::filesystem::create_directories(path);
  return path;
}

/// The default font of all text is the one that the settings name; the system font is its own.
FontFiles fontFiles(const Path& resources, const Settings& settings) {
  const auto display = pathInside(resources / "font", settings.fontMakinas);
  if (!display) {
    throw Error(fmt::format("the font {} is not in the font folder", settings.fontMakinas));
  }
  return {*display, resources / "font/system.ttc"};
}

}  // namespace

Device::Device(const DeviceOptions& options, const Clock& clock)
    : options(options),
      documents(makeFolder(options.dataDir / "documents")),
      clock(clock),
      settings(Settings::load({documents, options.settingsFile, options.isSimulator})),
      random(options.seed),
      files(options.resourceDir),
      system(options.dataDir, options.isHeadless ? System::Mode::recording : System::Mode::desktop),
      audio(scheduler, options.isHeadless ? Audio::Output::silent : Audio::Output::device),
      stage(scheduler, fontFiles(options.resourceDir, settings)) {}

}  // namespace zq
