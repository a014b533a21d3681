// The birthday presents that pile up on the club room's floor.
#pragma once

#include "platform/physics/physics_world.hpp"
#include "view/view.hpp"

namespace zq {

struct Present;

class BirthdayBg : public View {
public:
  static constexpr int MAX_DISPLAY_NUM = 130;

  explicit BirthdayBg(Ui& ui);

  /// Drops a new pile in place of the old one.
  void show(const Present& present, int number);
  void hide();

private:
  PhysicsWorld world_{scope()};
};

}  // namespace zq
