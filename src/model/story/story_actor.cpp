/*
 * Plays a story part as a chain of events, each carrying the continuation that leads to the next
 * step. A content may start with an advertisement, then plays its line, then may ask a choice and
 * show a reaction, until gotoNextContent moves on or finish clears the part. The current section
 * and content are pointers into story_, so that member must stay unchanged. Entering a section
 * saves it, so a story resumes at the start of a section, not at a line.
 */
#include "model/story/story_actor.hpp"

#include "core/json_writing.hpp"
#include "core/log.hpp"
#include "model/game_progress.hpp"
#include "model/player_state.hpp"

namespace zq {

std::unique_ptr<StoryActor> StoryActor::open(PlayerState& player, const PartStart& start) {
  const auto stories = Stories::load(player.services.files, start.file("stories"));
  const Story* found = stories.findByPartId(start.partId);
  // Copied, because the loaded catalogue is local to this method.
  Story story = found ? *found : Story{};
  // enterSection takes the first content of a section, so empty sections must go before the actor
  // is built. A story left with no sections counts as missing.
  std::erase_if(story.sections, [](const auto& section) { return section.contents.empty(); });
  if (story.sections.empty()) {
    log::warn("ストーリーが見つかりません", start.partId);
    return nullptr;
  }
  // The constructor is private, so std::make_unique could not call it.
  return std::unique_ptr<StoryActor>(new StoryActor(player, start, std::move(story)));
}

StoryActor::StoryActor(PlayerState& player, const PartStart& start, Story story)
    : story_(std::move(story)),
      lines_(player.lines(start.episodeId)),
      choiceSets_(ChoiceSets::load(player.services.files, start.file("choices"))),
      items_(Items::load(player.services.files, start.file("items"))),
      gameProgress_(player.gameProgress(start.episodeId)) {
  const Story::Section* section = nullptr;
  const auto savedId = gameProgress_.getPartData(story_.partId).currentSectionId;
  // Starting over ignores the saved section. An id that the story does not have falls back to the
  // first section, and enterSection then saves that one in its place.
  if (savedId && !start.isStartOver) {
    section = story_.findSectionById(*savedId);
    if (!section) {
      log::warn("存在しないセクションが指定されました", *savedId);
    }
  }
  enterSection(section ? *section : story_.sections.front());
}

void StoryActor::readContent() {
  // Only the first content asks for the advertisement, so it comes once per pass through the
  // section, and again when the story is resumed there.
  if (currentSection_->watchAdAtFirst && currentContent_ == &currentSection_->contents.front()) {
    log::print("CMを再生します", currentSection_->sectionId);
    adRequested.emit(next_.make([this] { playLine(); }));
  } else {
    playLine();
  }
}

const Line* StoryActor::getCurrentLine() const {
  const Line* line = lines_.findByLineId(currentContent_->lineId);
  if (!line) {
    Json content{{"lineId", currentContent_->lineId}};
    putIfSet(content, "choiceId", currentContent_->choiceId);
    log::warn("lineが存在しません", currentContent_->lineId, currentSection_->sectionId, content);
  }
  return line;
}

std::vector<Item> StoryActor::getItems() const {
  return items_.findInOrder(story_.itemIds);
}

void StoryActor::playLine() {
  log::print("コンテンツを開始します", currentContent_->lineId);
  // Runs when the receiver of the event calls back, so the choice waits for the line to end.
  const auto afterLine = [this] {
    if (currentContent_->choiceId) {
      showChoice(*currentContent_->choiceId);
    } else {
      gotoNextContent();
    }
  };
  contentStarted.emit(*currentContent_, next_.make(afterLine));
}

void StoryActor::gotoNextContent() {
  // The rest of the section comes first, then the next section, then the end of the part.
  if (const auto* content = currentSection_->getNextContent(*currentContent_)) {
    currentContent_ = content;
    readContent();
  } else if (const auto* section = story_.getNextSection(*currentSection_)) {
    log::print("次のセクションを開始します", section->sectionId);
    enterSection(*section);
    readContent();
  } else {
    finish();
  }
}

void StoryActor::enterSection(const Story::Section& section) {
  currentSection_ = &section;
  currentContent_ = &section.contents.front();
  gameProgress_.getPartData(story_.partId).currentSectionId = section.sectionId;
  gameProgress_.save();
}

void StoryActor::showChoice(const std::string& choiceSetId) {
  const ChoiceSet* choiceSet = choiceSets_.findByChoiceId(choiceSetId);
  // A missing choice set is passed over, so the story goes on as if the content had no choice.
  if (!choiceSet) {
    log::warn("選択肢が存在しません", choiceSetId);
    gotoNextContent();
    return;
  }
  log::print("選択肢を表示します");
  choiceAsked.emit(*choiceSet, next_.make<const Choice&>(
                                   [this](const Choice& choice) { selectChoice(choice); }));
}

void StoryActor::selectChoice(const Choice& choice) {
  // The choice is copied, as the reference may no longer be valid when the reaction ends.
  const auto afterReaction = [this, choice] {
    // A bad end is tested first, so it wins even over a choice marked correct. It leaves the saved
    // section in place. A wrong choice asks the same set again, and only a correct one moves on.
    if (choice.isBadEnd) {
      badEndReached.emit();
    } else if (!choice.isCorrect) {
      showChoice(choice.choiceSetId);
    } else {
      gotoNextContent();
    }
  };
  reactionStarted.emit(lines_.findByLineId(choice.reactionLineId), next_.make(afterReaction));
}

void StoryActor::finish() {
  // With the saved section gone, the next visit begins at the first section.
  gameProgress_.getPartData(story_.partId).currentSectionId.reset();
  gameProgress_.setIsPartCleared(story_.partId);
  log::print("ストーリーパート終了です");
  partFinished.emit();
}

}  // namespace zq
