#include "model/player_state.hpp"

#include "core/lists.hpp"

namespace zq {

PlayerState::PlayerState(const Services& services, const Path& documents, std::string dbName)
    : services(services), db(documents, std::move(dbName)) {}

PlayerState::~PlayerState() {
  while (!models_.empty()) {
    models_.pop_back();
  }
}

void* PlayerState::find(std::type_index type, const std::string& key) const {
  const Entry* entry =
      findIf(models_, [&](const Entry& e) { return e.type == type && e.key == key; });
  return entry ? entry->model.get() : nullptr;
}

}  // namespace zq
