// The names under which settings stand in the settings file.
#pragma once

#include "config/settings.hpp"

namespace zq {

/// Overrides each setting that the record names. Throws for a value of the wrong kind.
void applySettingsFile(Settings& settings, const JsonReader& file);
/// The same for the features and rules alone, which is all that a patch may change.
void applyRules(Settings& settings, const JsonReader& record);

}  // namespace zq
