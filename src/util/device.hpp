// What a run has before any patch is installed: the platform, the settings and the files.
#pragma once

#include "config/settings.hpp"
#include "core/clock.hpp"
#include "core/random.hpp"
#include "extension/network.hpp"
#include "platform/audio/audio.hpp"
#include "platform/display/stage.hpp"
#include "platform/native/system.hpp"
#include "util/patcher/file_loader.hpp"

namespace zq {

struct DeviceOptions {
  Path dataDir;
  Path resourceDir = builtResourceFolder();
  std::optional<Path> settingsFile;
  bool isSimulator = false;
  /// Makes no sound and opens nothing on the desktop.
  bool isHeadless = false;
  std::uint64_t seed = 0;
};

struct Device {
  /// Throws, naming the cause, when the data folder, the settings file or a font is unusable.
  Device(const DeviceOptions& options, const Clock& clock);

  const DeviceOptions options;
  const Path documents;
  const Clock& clock;
  Settings settings;
  Scheduler scheduler;
  Random random;
  FileLoader files;
  System system;
  Http http{scheduler};
  Network network{http, settings};
  Audio audio;
  Stage stage;
};

}  // namespace zq
