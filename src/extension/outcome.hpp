// The two ends of an operation that takes time.
#pragma once

#include <string>

#include "core/scope.hpp"

namespace zq {

/// Exactly one of the two is called. A failure brings an error code, which may be empty.
template <class... Results>
struct Outcome {
  Callback<Results...> onSuccess;
  Callback<const std::string&> onFailure;

  /// The same outcome, unheard once the scope has been cancelled.
  Outcome within(Scope& scope) const { return {scope.guard(onSuccess), scope.guard(onFailure)}; }
};

}  // namespace zq
