/*
 * Keeps three optional volumes in step with one saved document: the constructor reads them, and an
 * update merges the given ones into memory before writing. Both loops walk the same table of keys
 * and member pointers, so a volume added there is loaded and saved alike.
 */
#include "model/preference.hpp"

#include "core/json_writing.hpp"
#include "model/player_state.hpp"

namespace zq {

namespace {

constexpr std::pair<const char*, std::optional<double> Volumes::*> FIELDS[] = {
    {"bgmVolume", &Volumes::bgmVolume},
    {"seVolume", &Volumes::seVolume},
    {"audioVolume", &Volumes::audioVolume}};

}  // namespace

Preference& PlayerState::preference() {
  return model<Preference>(db);
}

Preference::Preference(Database& db) : document_(db, "preference") {
  const JsonReader saved = document_.read();
  for (const auto& [key, field] : FIELDS) {
    volumes_.*field = saved[key].maybeNumber();
  }
}

void Preference::update(const Volumes& changes) {
  Json json = Json::object();
  for (const auto& [key, field] : FIELDS) {
    if (changes.*field) {
      volumes_.*field = changes.*field;
    }
    // The object starts empty, so the merged value goes in, not the change: an update of bgmVolume
    // alone still writes a seVolume set earlier.
    putIfSet(json, key, volumes_.*field);
  }
  document_.write(json);
}

}  // namespace zq
