// What a help page's button does where it leads nowhere.
#pragma once

#include <gtest/gtest.h>

#include "scene/game.hpp"
#include "support/driver.hpp"

namespace zq {

/// Taps the button `label` of the help pages on screen where it only closes them: the pages go and
/// the screen `sceneId` stays. `shot` names the screenshots before and after.
inline void tapAButtonThatOnlyClosesThePages(Driver& driver, const std::string& label,
                                             const std::string& sceneId, const std::string& shot) {
  driver.wait(400ms);
  driver.screenshot(shot);
  driver.tap(text(label));
  driver.wait(600ms);
  driver.screenshot(shot + "_closed");
  EXPECT_FALSE(driver.sees(text(label)));
  EXPECT_EQ(driver.game().scenes.currentId(), sceneId);
}

}  // namespace zq
