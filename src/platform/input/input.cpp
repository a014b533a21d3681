#include "platform/input/input.hpp"

#include <span>

#include "core/lists.hpp"
#include "platform/display/group.hpp"

namespace zq {
namespace {

/// How far a touch may wander and still be a tap.
constexpr double TAP_SLOP = 20;

template <class Event>
void offer(const std::vector<Weak<DisplayObject>>& targets,
           DisplayObject::Listener<Event> DisplayObject::*member, const Event& event) {
  for (const auto& target : targets) {
    // What has just been removed still shields what it covered when the player aimed.
    if (!target) {
      return;
    }
    // Copies, because a listener may replace itself or remove its object.
    const auto listener = (*target).*member;
    const bool isSeeThrough = target->isSeeThrough;
    if (listener && listener(event) && !isSeeThrough) {
      return;
    }
  }
}

}  // namespace

void Input::press(Vec2 position, bool isSecondaryButton) {
  cancelTouch();
  touch_ = Touch{.start = position, .isSecondaryButton = isSecondaryButton};
  mayTap_ = true;
  focus_ = {};
  seenAtPress_ = targetsAt(position);
  dispatchTouch(Touch::Phase::began, position);
}

void Input::move(Vec2 position) {
  if (touch_) {
    dispatchTouch(Touch::Phase::moved, position);
  }
}

void Input::release(Vec2 position) {
  if (!touch_) {
    return;
  }
  // The tap goes to what the player saw, not to what the end of the touch brings up; and what
  // has come up under the finger since it went down takes no tap from it, but shields what it
  // covers.
  auto tapTargets = targetsAt(position);
  const auto appeared = std::ranges::find_if(tapTargets, [this](const Weak<DisplayObject>& target) {
    return !std::ranges::any_of(seenAtPress_, [&target](const Weak<DisplayObject>& seen) {
      return seen.get() == target.get();
    });
  });
  tapTargets.erase(appeared, tapTargets.end());
  dispatchTouch(Touch::Phase::ended, position);
  if (mayTap_) {
    offer(tapTargets, &DisplayObject::tapListener, Tap{position});
  }
}

void Input::cancelTouch() {
  if (touch_) {
    dispatchTouch(Touch::Phase::cancelled, touch_->position);
  }
}

void Input::dispatchTouch(Touch::Phase phase, Vec2 position) {
  touch_->phase = phase;
  touch_->position = position;
  const Touch touch = *touch_;
  mayTap_ = mayTap_ && (position - touch.start).length() <= TAP_SLOP;
  if (touch.isOver()) {
    touch_.reset();
  }
  touched.emit(touch);
  offer(touchTargets(position), &DisplayObject::touchListener, touch);
  if (touch.isOver()) {
    focus_ = {};
  }
}

void Input::turnWheel(const Wheel& wheel) {
  wheelTurned.emit();
  offer(targetsAt(wheel.position), &DisplayObject::wheelListener, wheel);
}

void Input::setFocus(DisplayObject& object) {
  if (focus_ && !hasFocus(object)) {
    mayTap_ = false;
  }
  focus_ = object;
}

namespace {

bool listens(const DisplayObject& object) {
  return object.touchListener || object.tapListener || object.wheelListener;
}

/// Whether something that listens lies under the point inside `ancestor`, below it in the tree.
bool hasListenerWithin(const DisplayObject& ancestor, std::span<DisplayObject* const> hits) {
  return std::ranges::any_of(hits, [&](const DisplayObject* hit) {
    for (; hit && hit != &ancestor; hit = hit->parent()) {
      if (listens(*hit)) {
        for (const DisplayObject* above = hit->parent(); above; above = above->parent()) {
          if (above == &ancestor) {
            return true;
          }
        }
        return false;
      }
    }
    return false;
  });
}

}  // namespace

std::vector<Weak<DisplayObject>> Input::touchTargets(Vec2 position) const {
  if (!focus_) {
    return targetsAt(position);
  }
  std::vector<Weak<DisplayObject>> focused;
  focused.push_back(focus_);
  return focused;
}

std::vector<Weak<DisplayObject>> Input::targetsAt(Vec2 position) const {
  std::vector<DisplayObject*> hits;
  root_.collectHits(position, hits);

  std::vector<DisplayObject*> seen;
  std::vector<Weak<DisplayObject>> targets;
  for (auto hit = hits.begin(); hit != hits.end(); ++hit) {
    const size_t walked = seen.size();
    for (DisplayObject* object = *hit; object && !contains(seen, object);
         object = object->parent()) {
      // A caption drawn over a button in a list is not the list's: the button under it comes
      // first, and the list after it, on the way up from the button.
      if (object != *hit && listens(*object) &&
          hasListenerWithin(*object, std::span(hit + 1, hits.end()))) {
        seen.resize(walked);
        break;
      }
      seen.push_back(object);
      if (listens(*object)) {
        targets.emplace_back(*object);
      }
    }
  }
  return targets;
}

void Input::sendKey(const KeyEvent& key, bool isRepeat) {
  if (TextInputClient* client = textInputClient()) {
    // During a conversion every key, Enter too, is the IME's; "back" only ever edits.
    if (isComposing_ || (key.isDown && client->editKey(key)) || key.keyName == "back") {
      return;
    }
  }
  if (isRepeat) {
    return;
  }
  std::erase_if(keyCaptures_, [](const KeyCapture& old) { return !old.lifetime.isAlive(); });
  if (keyCaptures_.empty()) {
    keyEvent.emit(key);
  } else {
    keyCaptures_.back().listener(key);
  }
}

void Input::captureKeys(Scope& scope, Callback<const KeyEvent&> listener) {
  keyCaptures_.push_back({scope.lifetime(), std::move(listener)});
}

void Input::sendText(const std::string& text) {
  sendComposition("");
  if (TextInputClient* client = textInputClient()) {
    client->insertText(text);
  }
}

void Input::sendComposition(const std::string& text) {
  isComposing_ = !text.empty();
  if (TextInputClient* client = textInputClient()) {
    client->setComposition(text);
  }
}

void Input::beginTextInput(Scope& scope, TextInputClient& client) {
  client_ = &client;
  typing_ = scope.lifetime();
  isComposing_ = false;
}

}  // namespace zq
