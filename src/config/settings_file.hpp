// The names under which settings stand in the settings file.
#pragma once

#include <span>

#include "config/settings.hpp"

namespace zq {

/// Overrides each setting that the record names. Throws for a value of the wrong kind.
void applySettingsFile(Settings& settings, const JsonReader& file);
/// The same for the features and rules alone, which is all that a patch may change.
void applyRules(Settings& settings, const JsonReader& record);

/// A single address that the settings file may give, under its name.
struct AddressSetting {
  std::string_view name;
  std::string Settings::*field;
};
/// Every single address of the settings: the servers, the pages and the social network's callback.
/// The two lists of pages to open stand apart.
std::span<const AddressSetting> addressSettings();

}  // namespace zq
