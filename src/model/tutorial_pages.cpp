/*
 * Reads tutorials from JSON and strings the pages of chosen ones into a single list.
 */
#include "model/tutorial_pages.hpp"

#include "core/log.hpp"

namespace zq {

TutorialPage TutorialPage::read(const JsonReader& json) {
  // A missing message becomes empty text, while a missing title or button stays unset.
  return {.image = json["image"].text(),
          .message = json["message"].text(""),
          .title = json["title"].maybeText(),
          .subtitle = json["subtitle"].maybeText(),
          .btnLabel = json["btnLabel"].maybeText(),
          .btnAction = json["btnAction"].maybeText()};
}

TutorialEntry TutorialEntry::read(const JsonReader& json) {
  return {json["tutorialId"].text(), json["pages"].list(TutorialPage::read)};
}

std::vector<TutorialPage> Tutorials::joinPages(const std::vector<std::string>& tutorialIds) const {
  std::vector<TutorialPage> pages;
  for (const std::string& id : tutorialIds) {
    if (const TutorialEntry* tutorial = findBy(data, &TutorialEntry::tutorialId, id)) {
      // Pages are copied in id order, and a repeated id adds its pages again: 2 pages become 4.
      pages.insert(pages.end(), tutorial->pages.begin(), tutorial->pages.end());
    } else {
      log::warn("存在しないチュートリアルIDが指定されました", id);
    }
  }
  return pages;
}

}  // namespace zq
