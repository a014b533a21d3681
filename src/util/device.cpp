#include "util/device.hpp"

#include "platform/text/fonts.hpp"

namespace zq {
namespace {

Path makeFolder(const Path& path) {
  std::filesystem::create_directories(path);
  return path;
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
      stage(scheduler,
            {options.resourceDir / "font/regular.ttc", options.resourceDir / "font/bold.ttc"}) {}

}  // namespace zq
