// The developer's panel of frame rate, memory, texture memory and CPU load.
#pragma once

#include <ctime>

#include "core/signal.hpp"
#include "view/view.hpp"

namespace zq {

/// Built at its first showing. From then on it measures for the rest of the run, hidden or not.
class DeviceResourceInfo {
public:
  struct Info {
    int fps = 0;
    std::string memory;
    std::string texture;
    std::string cpu;
  };

  /// Cut, not rounded, to two decimals: "12.34MB", "3MB".
  static std::string toMegabytes(size_t bytes);

  explicit DeviceResourceInfo(Ui& ui) : ui_(ui) {}

  void show();
  void hide();
  bool isShown() const { return instance_ && instance_->isVisible; }

  /// Once a second.
  Signal<const Info&> updated;

private:
  void build();
  void countFrame();
  void update();

  Ui& ui_;
  View* instance_ = nullptr;
  int framesThisSecond_ = 0;
  long sampleCounter_ = 0;
  std::clock_t sampleStart_ = 0;
  int cpu_ = 0;
};

}  // namespace zq
