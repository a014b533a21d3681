// The dialogue player.
#pragma once

#include "model/line.hpp"
#include "model/skin_combination.hpp"
#include "view/button.hpp"
#include "view/line/character_slot.hpp"
#include "view/line/text_window.hpp"
#include "view/line_log.hpp"
#include "view/story_image.hpp"

namespace zq {

/// Plays a line page by page. A tap or Enter moves on; the skip button, while it is visible, and
/// Escape end the line. The last page stays on screen until the owner sets another line or hides.
class LineView : public View {
public:
  struct Options {
    double charaY = -130;
    std::optional<double> skipButtonY;
    double logButtonX = -480;
    double logButtonY = -312;
    StoryImage::Options storyImageParams;
  };

  struct Setup {
    const Characters* characters = nullptr;
    /// Just before a page is laid out.
    Callback<const Page&> onShowPage;
    /// When the player moves on from a page. The view waits for the continuation.
    Callback<const Page&, Callback<>> afterShowPage;
    /// Dresses everybody in their own costume, whatever the page says.
    bool givePriorityToCostume = false;
    /// For when no banner takes the bottom of the screen.
    bool isFullScreen = false;
  };

  LineView(Ui& ui, const Options& options);

  void set(Setup setup);
  /// Starts taking keys. Call it before the first line.
  void show();
  /// Cancels whatever is playing and gives its skeletons back. The log keeps its rows.
  void hide();
  /// The line must outlast its playing.
  void setLine(const Line& line, Callback<> onComplete = {});
  /// Empties and closes the log.
  void cleanLog();

  void toFullScreen();
  void toNormalScreen();
  /// Fades the text window and the skip and log buttons.
  void fadeControls(double to, Duration time);

  void addInputBlocker(std::string key) { blockers_.add(std::move(key)); }
  void removeInputBlocker(std::string_view key) { blockers_.remove(key); }
  bool isInputEnabled() const { return blockers_.isEmpty(); }

private:
  void resetLine();
  void showPage();
  void fadeThroughBlack(const Page& page);
  void layOut(const Page& page);
  void showCharacter(CharacterSlot& slot, const Page::Slot& wanted, const Page& page);
  std::vector<std::string> skinsOf(std::string_view combinationId) const;
  void setScenery(const Page& page);
  void showStoryImages(const Page& page);
  void blink();
  void holdSkipButton(Scope& wait, const char* key);
  void startEffect(const Page& page);
  void purify(const std::string& charaId, const char* key);
  Callback<> beginEffect(const char* key, bool endsInBlack);

  void moveOn();
  void turnPage();
  void skip();
  bool onKey(const KeyEvent& key);
  bool acceptsInput() const;
  void complete();

  const Options options_;
  const SkinCombinations skinCombinations_;
  Setup setup_;
  InputBlockers blockers_;
  const Line* line_ = nullptr;
  /// Of the page that is shown, from 1.
  int pageIndex_ = 1;
  /// Counts the pages laid out.
  int layouts_ = 0;
  Callback<> onComplete_;
  bool isSkipHeld_ = false;

  Scope keys_ = scope().child();
  /// Holds the waits below, and ends with the line.
  Scope playing_ = scope().child();
  Scope blackFading_ = playing_.child();
  Scope effect_ = playing_.child();
  Scope showingImages_ = playing_.child();
  Scope blinking_ = playing_.child();
  Scope afterPage_ = playing_.child();

  View& bgGroup_ = addGroup();
  View& animationGroup_ = addGroup();
  CharacterSlot& left_ = add<CharacterSlot>(blockers_, Vec2{-400, options_.charaY});
  CharacterSlot& right_ = add<CharacterSlot>(blockers_, Vec2{400, options_.charaY});
  CharacterSlot& center_ = add<CharacterSlot>(blockers_, Vec2{0, options_.charaY});
  Rect& blackFilter_ = add<Rect>({.color = {0, 0.8}});
  Image& band_ =
      addImage("image/ui/black.png",
               {.y = CONTENT_HEIGHT / 2, .width = CONTENT_WIDTH, .height = 149, .anchorY = 1});
  TextWindow& textArea_ = add<TextWindow>();

public:
  StoryImage& storyImage = add<StoryImage>(options_.storyImageParams);
  TapFilter& tapArea = add<TapFilter>({.onTap = [this] { moveOn(); }});
  /// For the owner's own controls.
  View& headerAreaGroup = addGroup();
  Button& skipButton = addPositionedButton(
      atlas::COMMON, "btn_skip", {.y = options_.skipButtonY, .onTap = [this] { skip(); }});
  Button& logButton = addFrameButton(
      atlas::COMMON, "btn_log",
      {.x = options_.logButtonX, .y = options_.logButtonY, .onTap = [this] { logPopup.show(); }});
  LineLog& logPopup = add<LineLog>();

private:
  Rect& blackFade_ = add<Rect>({.color = BLACK});
  View& fgAnimationGroup_ = addGroup();
};

}  // namespace zq
