// The pages of the tutorials.
#pragma once

#include "model/catalogue.hpp"

namespace zq {

struct TutorialPage {
  static TutorialPage read(const JsonReader& json);

  /// Under "image/ui/tutorial/".
  std::string image;
  std::string message;
  std::optional<std::string> title;
  std::optional<std::string> subtitle;
  /// With both, the page has an action button.
  std::optional<std::string> btnLabel;
  std::optional<std::string> btnAction;
};

struct TutorialEntry {
  static TutorialEntry read(const JsonReader& json);

  std::string tutorialId;
  std::vector<TutorialPage> pages;
};

struct Tutorials : Catalogue<Tutorials, TutorialEntry> {
  static constexpr char FILE_PATH[] = "json/tutorials.json";

  using Catalogue::Catalogue;

  /// The pages of several tutorials in a row. An unknown id warns and adds none.
  std::vector<TutorialPage> joinPages(const std::vector<std::string>& tutorialIds) const;
};

}  // namespace zq
