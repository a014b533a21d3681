// A set of objects that are each made on first use.
#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace zq {

/// Holds one object for each type and key, and destroys them in the reverse order of their making.
class Instances {
public:
  Instances() = default;
  Instances(const Instances&) = delete;
  ~Instances() {
    while (!entries_.empty()) {
      entries_.pop_back();
    }
  }

  /// The arguments are used only when the object has to be made.
  template <class T, class... Args>
  T& get(const std::string& key, Args&&... args) {
    for (const Entry& entry : entries_) {
      if (entry.type == typeid(T) && entry.key == key) {
        return *static_cast<T*>(entry.object.get());
      }
    }
    const auto made = std::make_shared<T>(std::forward<Args>(args)...);
    entries_.push_back({typeid(T), key, made});
    return *made;
  }

private:
  struct Entry {
    std::type_index type;
    std::string key;
    std::shared_ptr<void> object;
  };

  std::vector<Entry> entries_;
};

}  // namespace zq
