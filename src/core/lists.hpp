// Short forms of the list searches that the game makes all the time.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace zq {

template <class List, class Value>
bool contains(const List& list, const Value& value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

/// Appends the value unless the list holds it; true when it did append.
template <class List, class Value>
bool addOnce(List& list, const Value& value) {
  if (contains(list, value)) {
    return false;
  }
  list.emplace_back(value);
  return true;
}

/// The first element that passes the test, or null.
template <class List, class Test>
auto* findIf(List& list, Test test) {
  const auto found = std::ranges::find_if(list, test);
  return found == std::end(list) ? nullptr : &*found;
}

/// The first element whose field equals the value, or null: `findBy(items, &Item::id, id)`.
template <class List, class Field, class Value>
auto* findBy(List& list, Field field, const Value& value) {
  return findIf(list, [&](const auto& element) { return std::invoke(field, element) == value; });
}

/// Pointers to the elements that pass the test, in order.
template <class List, class Test>
auto selectIf(List& list, Test test) {
  std::vector<decltype(&*std::begin(list))> selected;
  for (auto& element : list) {
    if (std::invoke(test, element)) {
      selected.push_back(&element);
    }
  }
  return selected;
}

/// The size of a list as the `int` that the game counts in.
template <class List>
int sizeOf(const List& list) {
  return static_cast<int>(std::size(list));
}

}  // namespace zq
