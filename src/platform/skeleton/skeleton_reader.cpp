// Reads a skeleton's files. Every name becomes a checked index here, so playing needs no checks.
#include "core/json.hpp"
#include "platform/skeleton/skeleton_data.hpp"

namespace zq {
namespace {

// The count is checked here, so callers can index the result directly.
std::vector<double> readNumbers(const JsonReader& json, size_t count) {
  auto numbers = json.list([](const JsonReader& item) { return item.number(); });
  if (numbers.size() != count) {
    json.refuse("needs " + std::to_string(count) + " numbers");
  }
  return numbers;
}

double readAngle(const JsonReader& json) {
  return json.number();
}

Vec2 readPair(const JsonReader& json) {
  const auto numbers = readNumbers(json, 2);
  return {numbers[0], numbers[1]};
}

Color readColor(const JsonReader& json) {
  const auto numbers = readNumbers(json, 4);
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// A curve is either absent, the word "stepped" or four numbers: x and y of the first control
// point, then of the second.
KeyCurve readCurve(const JsonReader& json) {
  if (!json.exists()) {
    return {};
  }
  if (json.isText() && json.text() == "stepped") {
    return {KeyCurve::Kind::stepped, {}, {}};
  }
  const auto points = readNumbers(json, 4);
  // Only the x values are limited, because x stands for time and must not fall along the curve;
  // the search in `bezierProgress` relies on that. The y values may leave the range from 0 to 1,
  // so a value can overshoot its key.
  if (std::min(points[0], points[2]) < 0 || std::max(points[0], points[2]) > 1) {
    json.refuse("runs backwards in time");
  }
  return {KeyCurve::Kind::bezier, {points[0], points[1]}, {points[2], points[3]}};
}

// Equal times are allowed: 0, 0.5, 0.5 passes, but 0.4 after 0.5 is refused. Callers start with 0,
// which also rules out negative times.
double readTime(const JsonReader& key, double earliest) {
  const double time = key["time"].number(0);
  if (time < earliest) {
    key.refuse("is out of order");
  }
  return time;
}

template <class Value, class Read>
void readTimeline(std::vector<Timeline<Value>>& timelines, size_t target, const JsonReader& keys,
                  Read readValue) {
  Timeline<Value> timeline{target, {}};
  double time = 0;
  for (const JsonReader& key : keys.items()) {
    time = readTime(key, time);
    timeline.keys.push_back({time, readValue(key["value"]), readCurve(key["curve"])});
  }
  // An empty list adds no timeline, so every timeline stored here has at least one key.
  if (!timeline.keys.empty()) {
    timelines.push_back(std::move(timeline));
  }
}

/// The indices of the things of one kind that have been defined so far.
class NameIndex {
public:
  explicit NameIndex(std::string kind) : kind_(std::move(kind)) {}

  void define(const JsonReader& name) {
    // The index is the number of names defined before, so the first name gets 0 and the second 1.
    // That matches the position in the data's list only as long as each `define` goes with one
    // `push_back` there. A repeated name is not inserted and is refused.
    if (!indices_.emplace(name.text(), indices_.size()).second) {
      name.refuse("repeats the " + kind_ + " " + name.text());
    }
  }

  // `user` is the place an error points to. It is passed separately because a name that is the key
  // of a JSON object comes as a plain string without a reader.
  size_t find(const std::string& name, const JsonReader& user) const {
    const auto found = indices_.find(name);
    if (found == indices_.end()) {
      user.refuse("needs the " + kind_ + " " + name + ", which is not defined before it");
    }
    return found->second;
  }

  size_t find(const JsonReader& name) const { return find(name.text(), name); }

private:
  std::string kind_;
  std::map<std::string, size_t> indices_;
};

// Builds the data in a fixed order: bones, slots, skins, the setup pose's attachments, animations.
// Each stage looks up names that earlier stages have defined, so the stages cannot be swapped.
class SkeletonReader {
public:
  explicit SkeletonReader(SkeletonAtlas atlas) : atlas_(std::move(atlas)) {}

  // Callable only on an expiring reader, because it moves the finished data out and leaves the
  // reader of no further use.
  SkeletonData read(const JsonReader& json) && {
    data_.pages = atlas_.pages;
    for (const JsonReader& bone : json["bones"].items()) {
      readBone(bone);
    }
    if (data_.bones.empty()) {
      json["bones"].refuse("holds no bone");
    }
    for (const JsonReader& slot : json["slots"].items()) {
      readSlot(slot);
    }
    for (const auto& [name, skin] : json["skins"].members()) {
      data_.skins[name] = readSkin(name, skin);
    }
    // A second pass over the slots is needed because their attachment names are gathered while the
    // skins are read.
    for (const JsonReader& slot : json["slots"].items()) {
      const size_t index = slots_.find(slot["name"]);
      data_.setupPose.slots[index].attachment = findAttachment(index, slot["attachment"]);
    }
    for (const auto& [name, animation] : json["animations"].members()) {
      data_.animations[name] = readAnimation(name, animation);
    }
    return std::move(data_);
  }

private:
  /// A parent has to be known already, which also rules out cycles.
  void readBone(const JsonReader& json) {
    // The parent is looked up before the bone itself is defined, so a bone that names itself as
    // its parent is refused too.
    const auto parent = json["parent"].maybe([&](const auto& name) { return bones_.find(name); });
    bones_.define(json["name"]);
    data_.bones.push_back({json["name"].text(), parent});
    // The setup pose grows in step with the list of bones, so one index serves both.
    data_.setupPose.bones.push_back({json["position"].maybe(readPair).value_or(Vec2{}),
                                     json["rotation"].number(0),
                                     json["scale"].maybe(readPair).value_or(Vec2{1, 1})});
  }

  void readSlot(const JsonReader& json) {
    slots_.define(json["name"]);
    data_.slots.push_back(
        {json["name"].text(), bones_.find(json["bone"]), json["additive"].flag(), {}});
    // Slots, like bones, have the same index in the setup pose as in the data. The attachment
    // stays empty until the skins are known.
    data_.setupPose.slots.push_back({json["color"].maybe(readColor).value_or(WHITE), {}});
  }

  SkeletonSkin readSkin(const std::string& skinName, const JsonReader& json) {
    SkeletonSkin skin{skinName, {}};
    for (const auto& [slotName, attachments] : json.members()) {
      const size_t slot = slots_.find(slotName, attachments);
      auto& names = data_.slots[slot].attachmentNames;
      for (const auto& [name, attachment] : attachments.members()) {
        // Skins share one list of names per slot, so the same name gets the same index in each of
        // them, which lets one skin's picture replace another's. If the first skin brings a and b
        // as 0 and 1, a second with b and c uses 1 and 2. For a new name the search ends at the
        // size of the list, which is just where the name is then appended.
        const size_t index = std::ranges::find(names, name) - names.begin();
        if (index == names.size()) {
          names.push_back(name);
        }
        skin.attachments[{slot, index}] = readAttachment(attachment);
      }
    }
    return skin;
  }

  SkeletonAttachment readAttachment(const JsonReader& json) const {
    const auto region = atlas_.regions.find(json["region"].text());
    if (region == atlas_.regions.end()) {
      json.refuse("needs the region " + json["region"].text() + ", which the atlas lacks");
    }
    // The size serves as the scale of the unit square, and position and rotation apply to the
    // picture's centre.
    const Transform centred = Transform::of(json["position"].maybe(readPair).value_or(Vec2{}),
                                            json["rotation"].number(0), readPair(json["size"]));
    // Moving the square by half its side first puts its centre on the origin. For a size of 100 by
    // 40 without rotation or offset, the corners come to (-50, -20) and (50, 20).
    return {region->second, centred * Transform::of({-0.5, -0.5})};
  }

  // No name means an empty slot, both in the setup pose and in an animation's key. A given name
  // has to occur in at least one skin, not in all; under a skin that lacks it the slot shows
  // nothing.
  std::optional<size_t> findAttachment(size_t slot, const JsonReader& name) const {
    if (!name.exists()) {
      return std::nullopt;
    }
    const auto& names = data_.slots[slot].attachmentNames;
    const auto found = std::ranges::find(names, name.text());
    if (found == names.end()) {
      name.refuse("needs the attachment " + name.text() + ", which no skin has");
    }
    return found - names.begin();
  }

  // Needs the bones, slots and skins to be complete, since it only looks names up and adds none.
  SkeletonAnimation readAnimation(const std::string& name, const JsonReader& json) const {
    SkeletonAnimation animation;
    animation.name = name;
    for (const auto& [boneName, keys] : json["bones"].members()) {
      const size_t bone = bones_.find(boneName, keys);
      readTimeline(animation.rotations, bone, keys["rotate"], readAngle);
      readTimeline(animation.translations, bone, keys["translate"], readPair);
      readTimeline(animation.scales, bone, keys["scale"], readPair);
    }
    for (const auto& [slotName, keys] : json["slots"].members()) {
      const size_t slot = slots_.find(slotName, keys);
      readTimeline(animation.colors, slot, keys["color"], readColor);
      readTimeline(animation.attachments, slot, keys["attachment"],
                   [&](const JsonReader& value) { return findAttachment(slot, value); });
    }
    double time = 0;
    for (const JsonReader& event : json["events"].items()) {
      time = readTime(event, time);
      animation.events.push_back({time, event["name"].text()});
    }
    animation.duration = json["duration"].number();
    // The events are in order, so `time` now holds the last one's time, or 0 without events. An
    // event at 1.2 in an animation of 1 second would never be reached and is refused. A duration
    // of zero is refused because looping takes the remainder of a division by it.
    if (animation.duration <= 0 || animation.duration < time) {
      json["duration"].refuse("must be above zero and reach the last event");
    }
    return animation;
  }

  SkeletonAtlas atlas_;
  SkeletonData data_;
  NameIndex bones_{"bone"};
  NameIndex slots_{"slot"};
};

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& path,
                                                       const ReadFile& read) {
  const auto contentsOf = [&](const std::string& file) {
    auto contents = read(file);
    if (!contents) {
      throw Error(file + ": cannot be read");
    }
    // The explicit move is needed because the string is part of the optional, and returning it
    // plainly would copy it.
    return std::move(*contents);
  };
  const std::string atlasFile = path + ".atlas";
  const std::string jsonFile = path + ".json";
  // The atlas comes first because every attachment is resolved to one of its regions.
  SkeletonReader reader(SkeletonAtlas::parse(contentsOf(atlasFile), atlasFile));
  const auto json = JsonReader::parse(contentsOf(jsonFile), jsonFile);
  if (!json) {
    throw Error(jsonFile + ": is not JSON");
  }
  return std::make_shared<const SkeletonData>(std::move(reader).read(*json));
}

}  // namespace zq
