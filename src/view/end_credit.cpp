/*
 * Plays the screens that follow an ending, one step at a time: title, credits, share card,
 * questionnaire and club members. A step stores its callback and opens a fresh layer through
 * beginStep, then runs on timers, animations or taps until endStep removes the layer and calls
 * back. Steps that fade go through fadeStepOut, which leads to endStep. The layer, the running
 * skeletons and the callback are shared members, so one step must be over before the next begins.
 */
#include "view/end_credit.hpp"

#include "model/chapter.hpp"
#include "platform/display/shapes.hpp"
#include "util/spine_helper.hpp"
#include "view/club_room/unlock_club_room_chara.hpp"
#include "view/web_form_popup.hpp"

namespace zq {
namespace {

constexpr const char* ROLLING = "endCredit";
// Positions count from the centre of the screen, so half the height is its lower edge.
constexpr double BOTTOM = CONTENT_HEIGHT / 2;
/// How long a line of the credits takes to cross the screen.
constexpr Duration CROSSING = 5000ms;
constexpr Duration CARD_FADE = 400ms;
/// The card's own ink, under the words, so that no white sparkle passing behind merges with a
/// glyph.
constexpr Color CARD_INK = Color::rgb(13, 1, 48).withAlpha(0.9);

}  // namespace

EndCredit::EndCredit(Ui& ui) : View(ui) {}

// An endType that matches neither constant shows the closing word alone.
void EndCredit::showEndTitlePage(std::string_view endType, Callback<> onHidden) {
  View& title = beginStep(std::move(onHidden));
  if (endType == Part::END_TYPE_NORMAL) {
    title.addFrame(atlas::COMMON, "text_normal", {.x = -100});
  } else if (endType == Part::END_TYPE_TRUE) {
    title.addFrame(atlas::COMMON, "text_true", {.x = -60});
  }
  // The position is worked out before the frame is added, so no children means that no type word
  // was placed. The word then stands at 0; otherwise it moves 60 right to make room.
  title.addFrame(atlas::COMMON, "text_end", {.x = title.children().empty() ? 0.0 : 60.0});
  title.alpha = 0;
  title.animate({.alpha = 1, .time = 1000ms});
  title.animate({.alpha = 0, .time = 1000ms, .delay = 4000ms});
  // The fade-out ends at 4000 + 1000 = 5000ms, which leaves half a second of black before the step
  // ends.
  title.scope().after(5500ms, [this] { endStep(); });
}

void EndCredit::showEndCredit(Callback<> onHidden) {
  View& layer = beginStep(std::move(onHidden));
  // The moment the last line has left the screen. One heading and two names give 800 + 300 + 300 =
  // 1400ms, and with the 5000ms crossing 6400ms.
  const Duration namesGone = rollNames(layer) + CROSSING;

  View& closing = layer.addGroup(0, BOTTOM + 150);
  closing.addText("制作", {.y = -50, .fontSize = 30});
  closing.addImage("image/ui/end_credit/vantor.jpg", {.y = 50});
  closing.animate(
      {.y = 0, .time = 2500ms, .delay = namesGone, .tag = ROLLING, .onComplete = [this, &layer] {
         // The timer belongs to the layer. If a skip has already begun the fade, fadeStepOut
         // ignores this second call.
         layer.scope().after(2000ms, [this] { fadeStepOut(1000ms); });
       }});

  Button& skip = layer.addPositionedButton(atlas::COMMON, "btn_skip", {.onTap = [this, &layer] {
                                             // The names and the closing group share this tag, so
                                             // one call halts them together while the layer fades.
                                             layer.cancelTagged(ROLLING);
                                             fadeStepOut(1000ms);
                                           }});
  skip.alpha = 0;
  skip.animate({.alpha = 1, .time = 400ms, .delay = 3000ms});
  // Once the names are gone the closing group comes up by itself, so the button fades away.
  skip.animate({.alpha = 0, .time = 200ms, .delay = namesGone});
}

Duration EndCredit::rollNames(View& layer) {
  Duration delay{};
  for (const JsonReader& entry : loadMasterFile(ui.files, "json/end_credit.json").items()) {
    const bool isHeading = entry["isGroupName"].flag();
    // The gap is added before the line uses it, so it lies ahead of the line: a heading stands
    // further from what precedes it than a name does.
    delay += isHeading ? 800ms : 300ms;
    layer
        .addText(
            entry["name"].text(),
            {.y = BOTTOM + 100, .fontSize = 30, .color = isHeading ? colors::lightBlue : WHITE})
        .animate({.y = -BOTTOM - 100, .time = CROSSING, .delay = delay, .tag = ROLLING});
  }
  return delay;
}

void EndCredit::showEndCardCollect(Callback<const std::string&> onShare, Callback<> onHidden) {
  View& layer = beginStep(std::move(onHidden));
  CommonPopup& card = layer.add<CommonPopup>({.panelWidth = 1240});
  // The fade is done on the layer, so the card itself stays fully opaque inside it.
  card.alpha = 1;
  card.closeButton.onTap = [this] {
    stopEffects();
    fadeStepOut(CARD_FADE);
  };
  // The confetti falls behind the words and the buttons, which stay readable.
  View& celebration = card.fg.addGroup();
  // Added before the texts to lie beneath them, but filled after them, because the patches take
  // their widths from the measured words.
  View& clearings = card.fg.addGroup();
  const Text& cheer =
      card.fg.addText(tr("クリアおめでとうございます！"), {.y = -170, .fontSize = 50});
  card.fg.addRepeatImage("image/ui/repeat_tile/line_wave.png",
                         {.y = -120, .width = cheer.width() + 20});
  const Text& question =
      card.fg.addText(tr("今の気持ちを誰かとシェアしませんか？"), {.y = -30, .fontSize = 32});
  // The radius is half the height, which gives round ends: 55 for the cheer, 28 for the question.
  for (const auto& [words, height] : {std::pair{&cheer, 110.0}, {&question, 56.0}}) {
    clearings.add<Rect>({.y = words->y,
                         .width = words->width() + 48,
                         .height = height,
                         .color = CARD_INK,
                         .cornerRadius = height / 2});
  }
  const auto addShareButton = [&](const char* sheet, double x, const char* label,
                                  std::string network) {
    // The tap handler keeps its own copies of the callback and the network name, since it runs
    // long after this method has returned.
    card.fg.addButton(sheet, {.x = x,
                              .y = 100,
                              .width = 300,
                              .height = 90,
                              .label = label,
                              .fontSize = 30,
                              .onTap = [onShare, network] { onShare(network); }});
  };
  addShareButton("3x3_btn_plain_blue.png", -180, "Twitter", "twitter");
  addShareButton("3x3_btn_plain_green.png", 180, "LINE", "line");

  for (const auto& [skeleton, animation] : {std::pair{"effect_confetti", "endroll_loop"},
                                            {"effect_kirapachi", "special_get_loop"},
                                            {"effect_triangle", "endroll_loop"}}) {
    // The skeletons are loaded and given their animation here, but started when the layer has
    // faded in.
    effects_.push_back(&ui.spines.load(celebration, {.skeleton = skeleton}));
    effects_.back()->setAnimation(animation, true);
  }
  layer.alpha = 0;
  layer.animate({.alpha = 1, .time = CARD_FADE, .onComplete = [this] {
                   for (SpineHelper* effect : effects_) {
                     effect->startAnimation();
                   }
                 }});
}

void EndCredit::showQuestionnaire(const std::string& url, Callback<> onHidden) {
  WebFormPopup& popup =
      beginStep(std::move(onHidden))
          .add<WebFormPopup>(
              {.title = tr("アンケート"), .speech = tr("アンケートのセリフ"), .url = url});
  popup.onTapClose = [this] { fadeStepOut(CARD_FADE); };
  popup.fadeIn();
}

void EndCredit::showClubMembers(const std::vector<const Character*>& characters,
                                Callback<> onHidden) {
  // No step is begun here, so the callback goes straight to the caller and onHidden_ is left
  // alone.
  if (characters.empty()) {
    onHidden();
    return;
  }
  arrival_ = beginStep(std::move(onHidden)).add<UnlockRoomChara>();
  arrival_->show(characters, [this] { endStep(); });
}

// The callback is emptied first, so that endStep clears the screen without telling the caller.
void EndCredit::hide() {
  onHidden_ = {};
  endStep();
}

View& EndCredit::beginStep(Callback<> onHidden) {
  onHidden_ = std::move(onHidden);
  step_ = addGroup();
  return *step_;
}

// A pending fade makes later calls do nothing, so a second tap neither restarts it nor changes its
// length. Running animations are cancelled first, or a fade-in could pull alpha the other way.
void EndCredit::fadeStepOut(Duration time) {
  if (!fadeOut_.isPending()) {
    step_->cancelAnimations();
    fadeOut_ = step_->animate({.alpha = 0, .time = time, .onComplete = [this] { endStep(); }});
  }
}

// The callback comes last because it may begin the next step. Called earlier, it would have its
// new layer removed by the lines that follow.
void EndCredit::endStep() {
  stopEffects();
  if (arrival_) {
    arrival_->stop();
  }
  step_.remove();
  onHidden_.callOnce();
}

void EndCredit::stopEffects() {
  // The list is emptied before the loop, so a second call finds nothing to stop. That happens on
  // the card, where the close button stops the effects and endStep calls this again.
  for (SpineHelper* effect : std::exchange(effects_, {})) {
    effect->stopAndClear();
  }
}

}  // namespace zq
