// The local form of the analytics service: a file with one JSON record a line.
#pragma once

#include "core/files.hpp"
#include "core/scope.hpp"

namespace zq {

/// Appends whatever analytics sends, for as long as the scope lasts.
void keepAnalyticsLog(Scope& scope, class Analytics& analytics, const class Clock& clock,
                      const Path& file);

}  // namespace zq
