// The investigation's puzzle popups and the flourish after a choice: what they hand over, and
// when they close.
#include "model/product_item_bag.hpp"
#include "model/survey/image_match.hpp"
#include "model/survey/number_input.hpp"
#include "support/driver.hpp"
#include "view/survey/image_match.hpp"
#include "view/survey/number_input.hpp"
#include "view/survey/select_animation.hpp"

namespace zq {
namespace {

// Shows the number and picture popups on a blank screen, answers them by tap or by Enter, and has
// the listener note both the answer and whether the popup was still up at that instant. The
// fixture turns the debug switch on before the popups are played. The last test uses plain Play
// and checks a similar order for an animation: the callback first, the fade after it.
struct PuzzlePopupPlay : Play {
  PuzzlePopupPlay() { configure("__isDebug", "true"); }

  const NumberInput number{.description = "時計の針は何時？", .answer = 7};
  const ImageMatch pictures{.images = {"cup.png", "bolt.png", "candy.png"},
                            .description = "並べてください"};
};

/// Whether the popup was still up when its answer came, for each way of answering.
TEST_F(PuzzlePopupPlay, AnAnswerComesWhileThePopupIsUpButDevelopersMatchPicturesAfterItCloses) {
  View& root = startBlank();
  auto& numberPopup = root.add<NumberInputPopup>(player().productItemBag());
  auto& picturePopup = root.add<ImageMatchPopup>(player().productItemBag());
  std::vector<std::string> answers;
  const auto showNumber = [&] {
    // The state has to be read inside the listener, since a look after the tap could not tell
    // which came first. An empty answer would be noted as -1.
    numberPopup.show(number, {}, [&](std::optional<double> given) {
      answers.push_back(fmt::format("{} {}", given.value_or(-1), numberPopup.isShown()));
    });
    wait(300ms);
  };
  const auto showPictures = [&] {
    picturePopup.show(pictures, {}, [&](const ImageMatchPopup::Arrangement& given) {
      answers.push_back(fmt::format("{} {}", given.size(), picturePopup.isShown()));
    });
    wait(300ms);
  };

  showNumber();
  tap(textField());
  type("007");
  tap(text("OK"));
  showNumber();
  // Nothing is typed this time, yet 7, the puzzle's own answer, is expected.
  pressKey("enter");
  showPictures();
  tap(text("OK"));
  showPictures();
  pressKey("enter");
  EXPECT_THAT(answers, testing::ElementsAre("7 true", "7 true", "3 true", "3 false"));
  wait(300ms);
  EXPECT_FALSE(sees(text("OK")));
}

TEST_F(PuzzlePopupPlay, APopupShownWithoutAListenerSaysSoWhenAnswered) {
  View& root = startBlank();
  auto& numberPopup = root.add<NumberInputPopup>(player().productItemBag());
  auto& picturePopup = root.add<ImageMatchPopup>(player().productItemBag());
  numberPopup.show(number, {}, {});
  wait(300ms);
  pressKey("enter");
  picturePopup.show(pictures, {}, {});
  wait(300ms);
  tap(text("OK"));
  // One line from each popup, the first answered by Enter and the second by tap.
  EXPECT_EQ(logged.count("onInput リスナーを設定してください"), 2);
}

TEST_F(Play, TheFlourishAfterAChoiceLetsItsOwnerGoOnBeforeItFades) {
  View& root = startBlank();
  std::vector<bool> wasFading;
  // The root began blank, so its last child is the flourish. A single false means one call, made
  // before the fade.
  SelectAnimation::show(root, root.scope(), true,
                        [&] { wasFading.push_back(root.children().back()->isAnimating()); });
  wait(3s);
  EXPECT_THAT(wasFading, testing::ElementsAre(false));
  EXPECT_TRUE(root.children().empty());
}

}  // namespace
}  // namespace zq
