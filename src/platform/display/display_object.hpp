// The base of everything on screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/geometry.hpp"
#include "core/scope.hpp"
#include "platform/display/transition.hpp"
#include "platform/input/events.hpp"

namespace zq {

class DrawList;
class Group;
class Stage;

/// The canvas, in content units.
inline constexpr double CONTENT_WIDTH = 1560;
inline constexpr double CONTENT_HEIGHT = 720;
inline constexpr Vec2 CONTENT_CENTER{CONTENT_WIDTH / 2, CONTENT_HEIGHT / 2};

/// Owned by its parent. Its fields may be changed at any time; the next frame shows the change.
class DisplayObject {
public:
  /// Answers true to keep the event from what lies beneath.
  template <class Event>
  using Listener = std::function<bool(const Event&)>;

  explicit DisplayObject(Stage& stage);
  DisplayObject(const DisplayObject&) = delete;
  virtual ~DisplayObject();

  double x = 0;
  double y = 0;
  double xScale = 1;
  double yScale = 1;
  /// Clockwise, in degrees.
  double rotation = 0;
  double alpha = 1;
  /// The point that stands at x and y, as a fraction of the size. A group's is its own origin.
  double anchorX = 0.5;
  double anchorY = 0.5;
  /// Multiplies the colours of the object and of all inside it.
  Color tint;
  bool isVisible = true;
  /// Takes touches even while hidden or transparent. Nothing inside a hidden group ever does.
  bool isHitTestable = false;
  /// Its listeners only watch: what they answer never keeps input from what lies beneath.
  bool isSeeThrough = false;
  /// The frame or file that an image shows, or any label to find an object by.
  std::string name;

  Listener<Touch> touchListener;
  Listener<Tap> tapListener;
  Listener<Wheel> wheelListener;

  Vec2 position() const { return {x, y}; }
  void moveTo(double newX, double newY);
  void moveTo(Vec2 place) { moveTo(place.x, place.y); }
  void setScale(double scale) { xScale = yScale = scale; }
  void setAnchor(double newX, double newY);
  virtual void setFillColor(Color color) { tint = color; }

  /// The object's own size, before its scale.
  double width() const { return localBounds().width; }
  double height() const { return localBounds().height; }
  /// The rectangle that the object covers in its parent.
  Box bounds() const { return transform().applyToBox(localBounds()); }
  /// The rectangle that it covers on the canvas.
  Box contentBounds() const { return worldTransform().applyToBox(localBounds()); }
  Vec2 contentToLocal(Vec2 point) const { return worldTransform().inverse().apply(point); }
  /// Visible and not transparent, like all its ancestors.
  bool isOnScreen() const;

  /// Calls back on a tap, and keeps the tap from what lies beneath.
  void setOnTap(Callback<> onTap);
  /// Keeps every touch, tap and turn of the wheel from what lies beneath.
  void swallowInput();

  /// Starts a transition. The answer can cancel or pause it.
  Timer animate(Transition transition);
  /// Cancels this object's own transitions.
  void cancelAnimations();
  /// Whether one of its own transitions is under way.
  bool isAnimating() const;
  /// Cancels the transitions with this tag, here and in everything inside.
  virtual void cancelTagged(std::string_view tag);

  Group* parent() const { return parent_; }
  void toFront();
  void toBack();
  /// Leaves the tree and closes the scope at once; the object is destroyed at the end of the frame.
  void removeSelf();

  Stage& stage() const { return stage_; }
  /// Ends when the object is removed.
  Scope& scope() { return scope_; }
  Lifetime lifetime() { return self_.lifetime(); }

  virtual Box localBounds() const = 0;
  Transform transform() const { return Transform::of({x, y}, rotation, {xScale, yScale}); }
  Transform worldTransform() const;
  /// Adds the object to the frame, given its parent's place and colour.
  void render(DrawList& list, const Transform& parent, const Color& inherited) const;
  /// Appends what lies under a point of the parent, topmost first.
  virtual void collectHits(Vec2 point, std::vector<DisplayObject*>& hits);

protected:
  virtual void draw(DrawList& list, const Transform& world, const Color& color) const = 0;
  virtual bool covers(Vec2 localPoint) const { return localBounds().contains(localPoint); }
  virtual void close() { self_.close(); }

  /// A rectangle of this size placed by the anchor.
  Box anchored(Size size) const {
    return {-anchorX * size.width, -anchorY * size.height, size.width, size.height};
  }
  bool isShowing() const { return isVisible && alpha > 0; }

private:
  friend class Group;

  struct Animation {
    Timer frames;
    std::string tag;
  };

  Stage& stage_;
  Group* parent_ = nullptr;
  /// Never cancelled but by removal, so weak handles outlast a `scope().cancel()`.
  Scope self_;
  Scope scope_ = self_.child();
  std::vector<Animation> animations_;
};

}  // namespace zq
