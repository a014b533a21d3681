/*
 * Reads the script of a story part and steps through it. Contents and sections share one helper,
 * which finds the next element from the address of the current one.
 */
#include "model/story/story.hpp"

namespace zq {
namespace {

Story::Content readContent(const JsonReader& json) {
  return {.lineId = json["lineId"].text(""), .choiceId = json["choiceId"].maybeText()};
}

Story::Section readSection(const JsonReader& json) {
  return {.sectionId = json["sectionId"].text(),
          .watchAdAtFirst = json["watchAdAtFirst"].flag(),
          .contents = json["contents"].list(readContent)};
}

// The element must be the list's own, not an equal copy. In a list of three the first two have a
// successor; the last one, and an element outside the list, give null.
template <class T>
const T* after(const std::vector<T>& list, const T& element) {
  // std::less orders even pointers into different arrays, where a plain < promises no useful
  // result.
  const bool hasNext = !list.empty() && std::less_equal()(&list.front(), &element) &&
                       std::less()(&element, &list.back());
  return hasNext ? &element + 1 : nullptr;
}

}  // namespace

const Story::Content* Story::Section::getNextContent(const Content& content) const {
  return after(contents, content);
}

Story Story::read(const JsonReader& json) {
  return {.partId = json["partId"].text(),
          .itemIds = json["itemIds"].texts(),
          .sections = json["sections"].list(readSection)};
}

const Story::Section* Story::findSectionById(std::string_view id) const {
  return findBy(sections, &Section::sectionId, id);
}

const Story::Section* Story::getNextSection(const Section& section) const {
  return after(sections, section);
}

}  // namespace zq
