// Rigid bodies that fall and move display objects with them.
#pragma once

#include <memory>
#include <vector>

#include "platform/display/display_object.hpp"

class b2Body;
class b2World;

namespace zq {

/// Works in canvas units, with gravity downwards. It runs only while something moves.
class PhysicsWorld {
public:
  struct Ball {
    double radius = 0;
    double density = 1;
    double friction = 0;
    double bounce = 0;
  };

  explicit PhysicsWorld(Scope& owner);
  ~PhysicsWorld();

  void addWall(Vec2 center, Size size);
  /// Lets the object fall from where it is.
  void addBall(DisplayObject& object, const Ball& ball);
  /// The objects stay where they are.
  void removeBalls();

private:
  struct Body {
    b2Body* body;
    Weak<DisplayObject> object;
  };

  void advance(Duration elapsed);

  std::unique_ptr<b2World> world_;
  std::vector<Body> balls_;
  double unspentSeconds_ = 0;
  Scope scope_;
  Timer frames_;
};

}  // namespace zq
