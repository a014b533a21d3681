// How the driver finds things on screen.
#include "core/lists.hpp"
#include "platform/widget/scroll_view.hpp"
#include "platform/widget/text_field.hpp"
#include "support/driver.hpp"
#include "view/button.hpp"

namespace zq {
namespace {

std::optional<std::string> textOf(const DisplayObject& object) {
  if (const auto* marker = dynamic_cast<const MarkerText*>(&object)) {
    return replaceAll(replaceAll(marker->text(), "*", ""), MarkerText::SOFT_BREAK, "");
  }
  const auto* plain = dynamic_cast<const Text*>(&object);
  return plain ? std::optional(plain->text()) : std::nullopt;
}

void visitShown(DisplayObject& object, const std::function<void(DisplayObject&)>& visit) {
  if (!object.isVisible || object.alpha <= 0) {
    return;
  }
  visit(object);
  if (auto* group = dynamic_cast<Group*>(&object); group && !dynamic_cast<MarkerText*>(group)) {
    for (const auto& child : group->children()) {
      visitShown(*child, visit);
    }
  }
}

bool isWithin(const DisplayObject* object, const DisplayObject* ancestor) {
  return object && (object == ancestor || isWithin(object->parent(), ancestor));
}

void scrollIntoView(const DisplayObject& object) {
  if (ScrollView* list = ScrollView::around(object)) {
    const Vec2 at = list->contentToLocal(object.contentBounds().center());
    const Box window = list->localBounds();
    const Vec2 shift{at.x < window.x || at.x >= window.right() ? at.x : 0,
                     at.y < window.y || at.y >= window.bottom() ? at.y : 0};
    if (shift != Vec2{}) {
      list->scrollToPosition(list->getContentPosition() - shift);
    }
  }
}

/// Whether a tap at the point gets to the object.
bool reaches(DisplayObject& object, Vec2 point) {
  std::vector<DisplayObject*> hits;
  object.stage().root().collectHits(point, hits);
  for (const DisplayObject* hit : hits) {
    if (isWithin(hit, &object)) {
      return object.stage().visibleArea().contains(point);
    }
    for (; !isWithin(&object, hit); hit = hit->parent()) {
      if ((hit->touchListener || hit->tapListener) && !hit->isSeeThrough) {
        return false;
      }
    }
  }
  return false;
}

bool isInvalidNow(const DisplayObject& object) {
  for (const DisplayObject* holder = &object; holder; holder = holder->parent()) {
    if (const auto* button = dynamic_cast<const Button*>(holder);
        button && button->isInvalidTime()) {
      return true;
    }
  }
  return false;
}

/// Whether a tap on the object's centre gets to it, and the button that it is part of would answer.
bool isReachable(DisplayObject& object) {
  return !isInvalidNow(object) && reaches(object, object.contentBounds().center());
}

/// Where a tap gets to the object: its centre, or for one that covers much of the screen, such as
/// a veil or a backdrop, any of a grid of points on it, since what lies over its centre may leave
/// the rest of it free.
std::optional<Vec2> reachablePoint(DisplayObject& object) {
  if (isInvalidNow(object)) {
    return std::nullopt;
  }
  const Box bounds = object.contentBounds();
  if (reaches(object, bounds.center())) {
    return bounds.center();
  }
  const Box area = bounds.intersected(object.stage().visibleArea());
  const Box screen = object.stage().visibleArea();
  if (area.width * area.height < screen.width * screen.height / 4) {
    return std::nullopt;
  }
  constexpr int STEPS = 6;
  for (int row = 0; row < STEPS; ++row) {
    for (int column = 0; column < STEPS; ++column) {
      const Vec2 point{area.x + area.width * (column + 0.5) / STEPS,
                       area.y + area.height * (row + 0.5) / STEPS};
      if (reaches(object, point)) {
        return point;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

Finder text(const std::string& shown) {
  return {"the text \"" + shown + "\"", [shown](const DisplayObject& object) {
            const auto reads = textOf(object);
            return !reads ? 0 : *reads == shown ? 2 : reads->find(shown) != reads->npos ? 1 : 0;
          }};
}

Finder frame(const std::string& name) {
  return {"the picture " + name,
          [name](const DisplayObject& object) { return object.name == name ? 1 : 0; }};
}

Finder textField() {
  return any<TextField>("a text field");
}

Finder object(const DisplayObject& shown, const std::string& description) {
  return {description, [&shown](const DisplayObject& object) { return &object == &shown ? 1 : 0; }};
}

std::vector<DisplayObject*> Driver::findAll(const Finder& finder) {
  std::vector<DisplayObject*> found;
  int best = 1;
  visitShown(device().stage.root(), [&](DisplayObject& object) {
    const int score = finder.score(object);
    if (score > best) {
      best = score;
      found.clear();
    }
    if (score == best) {
      found.push_back(&object);
    }
  });
  if (finder.index) {
    return *finder.index < found.size() ? std::vector{found[*finder.index]} : decltype(found){};
  }
  return found;
}

DisplayObject* Driver::findTappable(const Finder& finder) {
  auto found = findAll(finder);
  std::ranges::reverse(found);
  if (auto* reachable = findIf(found, [](DisplayObject* object) { return isReachable(*object); })) {
    return *reachable;
  }
  if (found.empty()) {
    return nullptr;
  }
  scrollIntoView(*found.front());
  return isReachable(*found.front()) ? found.front() : nullptr;
}

namespace {

/// Its centre and points near its corners, a little inside where a button's art is rounded off.
std::array<Vec2, 5> testPoints(const DisplayObject& object) {
  const Box box = object.contentBounds();
  const Box inner = box.grown(-std::min(box.width, box.height) * 0.2);
  return {inner.center(), Vec2{inner.x, inner.y}, Vec2{inner.right(), inner.y},
          Vec2{inner.x, inner.bottom()}, Vec2{inner.right(), inner.bottom()}};
}

bool isReachableWhole(DisplayObject& object) {
  return std::ranges::all_of(testPoints(object),
                             [&object](Vec2 point) { return reaches(object, point); });
}

}  // namespace

bool Driver::canTapWhole(const Finder& finder) {
  DisplayObject* object = findTappable(finder);
  return object && isReachableWhole(*object);
}

namespace {

/// What takes a tap at the point in place of the object; none when the tap gets to the object or
/// nothing there takes it.
const DisplayObject* takerInstead(DisplayObject& object, Vec2 point) {
  std::vector<DisplayObject*> hits;
  object.stage().root().collectHits(point, hits);
  for (const DisplayObject* hit : hits) {
    if (isWithin(hit, &object)) {
      return nullptr;
    }
    for (; !isWithin(&object, hit); hit = hit->parent()) {
      if ((hit->touchListener || hit->tapListener) && !hit->isSeeThrough) {
        return hit;
      }
    }
  }
  return nullptr;
}

/// Something smaller than a veil lies over a part of the button, or an ad over all of it: what lies
/// wholly over a button otherwise is a popup over the screen. A veil is measured against the part
/// of the layout on show, so that a popup is one at every shape of window.
bool isCovered(DisplayObject& button, const DisplayObject& ads, const Box& layout) {
  const Box screen = button.stage().visibleArea();
  Box sight = screen;
  if (const ScrollView* list = ScrollView::around(button)) {
    // What a list has scrolled out of its window is out of sight.
    sight = screen.intersected(list->worldTransform().applyToBox(list->localBounds()));
  }
  bool isReached = false;
  bool isCoveredInPart = false;
  bool isUnderAnAd = false;
  for (const Vec2 point : testPoints(button)) {
    if (!sight.contains(point)) {
      continue;
    }
    const DisplayObject* taker = takerInstead(button, point);
    const Box over = taker ? taker->contentBounds().intersected(layout) : Box{};
    if (!taker) {
      isReached = isReached || reaches(button, point);
    } else if (over.width * over.height < layout.width * layout.height / 4) {
      isCoveredInPart = true;
      isUnderAnAd = isUnderAnAd || isWithin(taker, &ads);
    }
  }
  return isUnderAnAd || (isCoveredInPart && isReached);
}

}  // namespace

std::vector<std::string> Driver::coveredButtons() {
  const double scale = ui().containerScale();
  const Box layout = Box{CONTENT_CENTER.x * (1 - scale), CONTENT_CENTER.y * (1 - scale),
                         CONTENT_WIDTH * scale, CONTENT_HEIGHT * scale}
                         .intersected(device().stage.visibleArea());
  std::vector<std::string> covered;
  visitShown(device().stage.root(), [&](DisplayObject& object) {
    auto* button = dynamic_cast<Button*>(&object);
    if (button && !isInvalidNow(*button) && isCovered(*button, ui().layers.ads, layout)) {
      const auto label = button->labelImage() ? textOf(*button->labelImage()) : std::nullopt;
      covered.push_back(label ? *label : button->art.name);
    }
  });
  return covered;
}

std::vector<Driver::Tappable> Driver::tappables() {
  std::vector<Tappable> found;
  visitShown(device().stage.root(), [&](DisplayObject& object) {
    if ((object.tapListener || object.touchListener) && !object.isSeeThrough) {
      if (const auto at = reachablePoint(object)) {
        found.push_back({&object, *at - CONTENT_CENTER});
      }
    }
  });
  return found;
}

std::string Driver::screenTexts() {
  std::string all;
  visitShown(device().stage.root(), [&](const DisplayObject& object) {
    if (const auto reads = textOf(object); reads && !reads->empty()) {
      all += "[" + *reads + "] ";
    }
  });
  return all;
}

}  // namespace zq
