/*
 * Measures frame rate, memory, texture memory and CPU load and emits them through a signal, to
 * which its own panel listens like any other subscriber. The frame counter and the one-second
 * timer belong to the panel's scope, so nothing is emitted before the first show, while hide
 * merely makes the panel invisible.
 */
#include "view/device_resource_info.hpp"

#include "platform/display/stage.hpp"
#include "platform/display/texture.hpp"

namespace zq {
namespace {

/// A CPU sample spans this many frames: about a second.
constexpr int FRAME_RATE = 60;

}  // namespace

std::string DeviceResourceInfo::toMegabytes(size_t bytes) {
  // Multiplying before the integer division keeps two decimals: 13000000 bytes give 1239
  // hundredths, hence 12.39MB.
  const size_t hundredths = bytes * 100 / (1024 * 1024);
  return fmt::format("{}MB", hundredths / 100.0);
}

void DeviceResourceInfo::show() {
  if (!instance_) {
    build();
  }
  instance_->isVisible = true;
}

void DeviceResourceInfo::hide() {
  if (instance_) {
    instance_->isVisible = false;
  }
}

void DeviceResourceInfo::build() {
  instance_ = &ui_.layers.top.addGroup();
  instance_->fitToScreen();
  instance_->addPanel("3x3_story_popup.png",
                      {.x = -490, .y = 170, .width = 240, .height = 150, .alpha = 0.8});
  Text& figures = instance_->addText(
      "----", {.x = -490, .y = 170, .fontSize = 18, .width = 260, .align = Align::center});

  Scope& scope = instance_->scope();
  updated.connect(scope, [&figures](const Info& info) {
    figures.setText(fmt::format("fps: {}\nmemory: {}\ntexture: {}\ncpu: {}", info.fps, info.memory,
                                info.texture, info.cpu));
  });
  scope.eachFrame([this] { countFrame(); });
  scope.every(1000ms, [this] { update(); });
}

void DeviceResourceInfo::countFrame() {
  ++framesThisSecond_;
  // Runs from 1 to 59 and then to 0, so a start is recorded before the first end is read.
  const long phase = ++sampleCounter_ % FRAME_RATE;
  if (phase == 1) {
    sampleStart_ = std::clock();
  } else if (phase == 0) {
    // The clock ticks used since phase 1 as a percentage of one second: half a second's worth
    // gives 50.
    cpu_ = static_cast<int>((std::clock() - sampleStart_) * 100 / CLOCKS_PER_SEC);
  }
}

void DeviceResourceInfo::update() {
  // Reads and resets the count in one step, so each report covers the frames since the last.
  updated.emit({.fps = std::exchange(framesThisSecond_, 0),
                .memory = toMegabytes(log::heapBytes()),
                .texture = toMegabytes(ui_.stage.textures().bytesInUse()),
                .cpu = fmt::format("{}%", cpu_)});
}

}  // namespace zq
