/*
 * Drives a Box2D world and copies the pose of its balls onto display objects. Adding a ball starts
 * a frame callback, which steps the world, moves the objects and cancels itself once nothing
 * visible is moving; the next ball added starts it again. Sizes and positions are converted to
 * metres on the way in and back to canvas units on the way out.
 */
#include "platform/physics/physics_world.hpp"

#include <box2d/box2d.h>

namespace zq {
namespace {

constexpr double UNITS_PER_METRE = 30;
constexpr float GRAVITY = 9.8f;
constexpr double STEP = 1.0 / 60;
/// After a stall the world does not try to catch up.
constexpr double MAX_FRAME = 0.1;
constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 3;

float toMetres(double units) {
  return static_cast<float>(units / UNITS_PER_METRE);
}

b2Body* makeBody(b2World& world, b2BodyType type, Vec2 position) {
  b2BodyDef definition;
  definition.type = type;
  definition.position.Set(toMetres(position.x), toMetres(position.y));
  // Without it a ball would roll on the floor for ever.
  definition.angularDamping = 1;
  return world.CreateBody(&definition);
}

}  // namespace

PhysicsWorld::PhysicsWorld(Scope& owner)
    : world_(std::make_unique<b2World>(b2Vec2(0, GRAVITY))), scope_(owner.child()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::addWall(Vec2 center, Size size) {
  // SetAsBox takes half extents: a wall 60 units wide passes 30, which becomes 1 m to either side
  // of the centre.
  b2PolygonShape shape;
  shape.SetAsBox(toMetres(size.width / 2), toMetres(size.height / 2));
  makeBody(*world_, b2_kinematicBody, center)->CreateFixture(&shape, 0);
}

void PhysicsWorld::addBall(DisplayObject& object, const Ball& ball) {
  b2CircleShape shape;
  shape.m_radius = toMetres(ball.radius);
  b2FixtureDef fixture;
  fixture.shape = &shape;
  fixture.density = static_cast<float>(ball.density);
  fixture.friction = static_cast<float>(ball.friction);
  fixture.restitution = static_cast<float>(ball.bounce);
  b2Body* body = makeBody(*world_, b2_dynamicBody, object.position());
  body->CreateFixture(&fixture);
  balls_.push_back({body, object});
  if (!frames_.isPending()) {
    frames_ = scope_.eachFrame([this](Duration elapsed) { advance(elapsed); });
  }
}

void PhysicsWorld::removeBalls() {
  frames_.cancel();
  for (const Body& ball : std::exchange(balls_, {})) {
    world_->DestroyBody(ball.body);
  }
}

void PhysicsWorld::advance(Duration elapsed) {
  // Steps have a fixed length, and the remainder waits for the next frame: 20 ms runs one step of
  // 16.7 ms and carries over 3.3 ms.
  for (unspentSeconds_ += std::min(toSeconds(elapsed), MAX_FRAME); unspentSeconds_ >= STEP;
       unspentSeconds_ -= STEP) {
    world_->Step(static_cast<float>(STEP), VELOCITY_ITERATIONS, POSITION_ITERATIONS);
  }
  bool isMoving = false;
  for (const auto& [body, object] : balls_) {
    // A ball whose object is gone stays in the world but no longer keeps the frames running.
    if (object) {
      object->moveTo(Vec2{body->GetPosition().x, body->GetPosition().y} * UNITS_PER_METRE);
      // Box2D gives radians; dividing by the radians in one degree yields degrees.
      object->rotation = body->GetAngle() / toRadians(1);
      // One that has spilled over the edge falls for ever, unseen.
      isMoving |= body->IsAwake() && object->y < CONTENT_HEIGHT;
    }
  }
  if (!isMoving) {
    frames_.cancel();
  }
}

}  // namespace zq
