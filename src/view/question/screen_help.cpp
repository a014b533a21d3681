/*
 * Lays a picture and ten labels over the screen once and from then on just switches their
 * visibility. A tap anywhere on the filter hides them, unless the short timer begun by show() is
 * still pending.
 */
#include "view/question/screen_help.hpp"

namespace zq {

ScreenHelp::ScreenHelp(Ui& ui) : View(ui) {
  addFrame(atlas::QUESTION, "explanation", {.width = CONTENT_WIDTH, .height = CONTENT_HEIGHT});
  add<TapFilter>({.onTap = [this] {
    if (!opening_.isPending()) {
      hide();
    }
  }});
  const std::pair<const char*, Text::Options> labels[] = {
      {"ヘルプ:ギブアップ", {.x = -557, .y = -239}},
      {"ヘルプ:報酬確認", {.x = -342, .y = -236}},
      {"ヘルプ:残りターン", {.x = -302, .y = -300, .anchorX = 0}},
      {"ヘルプ:スクリーン", {.x = 354, .y = -318}},
      {"ヘルプ:チュートリアル", {.x = 498, .y = -265}},
      {"ヘルプ:質問履歴", {.x = 225, .y = -198, .width = 160}},
      {"ヘルプ:回答分を見る", {.x = -497, .y = -10, .width = 230}},
      {"ヘルプ:カードを使う", {.x = -56, .y = -123, .width = 327}},
      {"ヘルプ:カードを引く", {.x = 210, .y = 168, .width = 130}},
      {"ヘルプ:人物とアイテム", {.x = 462, .y = 92, .width = 300, .anchorY = 1}},
  };
  // Each entry is copied out of the constant table, so the size and alignment that all labels
  // share can be filled in here.
  for (auto [key, options] : labels) {
    options.fontSize = 18;
    options.align = Align::center;
    addText(tr(key), options);
  }
  // Starts hidden until show() is called.
  hide();
}

void ScreenHelp::show() {
  isVisible = true;
  // The timer has no work of its own; the tap handler asks whether its 100 ms are still running.
  opening_ = scope().after(100ms, {});
}

}  // namespace zq
