/*
 * Draws modal alerts and a brief banner into one layer above the game. Every dialog, the share
 * sheet and the review prompt included, becomes an Alert that goes through showAlert() into a
 * queue. The front entry is the one on screen: present() builds it, and answer() takes it down,
 * shows the next and reports the choice. The banner stands outside this queue and replaces the
 * banner before it.
 */
#include "platform/native/dialogs.hpp"

#include "core/lists.hpp"
#include "core/text.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/stage.hpp"
#include "platform/native/system.hpp"
#include "platform/native/system_look.hpp"
#include "platform/widget/scroll_view.hpp"
#include "platform/widget/text_field.hpp"

namespace zq {
namespace {

constexpr double ALERT_WIDTH = 620;
constexpr double MAX_BODY_HEIGHT = 480;
constexpr double BUTTON_HEIGHT = 76;

/// Stacks the title, the picture and the message, and answers their height.
double fillBody(Group& body, const Alert& alert) {
  // `y` is the top of the next item. With only a title 40 high it runs from 30 to 84, and the
  // answer is 98.
  double y = 30;
  const auto stack = [&y](DisplayObject& object) {
    object.anchorY = 0;
    // Half the width is the middle here, because the body ends up in a scroll pane whose content
    // counts from its left edge, not from the centre as the dialog does.
    object.moveTo(ALERT_WIDTH / 2, y);
    y += object.bounds().height + 14;
  };
  const auto addText = [&](const std::string& text, double fontSize, Font font) {
    if (!text.empty()) {
      stack(body.add<Text>(text, Text::Options{.fontSize = fontSize,
                                               .width = ALERT_WIDTH - 60,
                                               .align = Align::center,
                                               .color = SYSTEM_INK,
                                               .font = font}));
    }
  };
  addText(alert.title, 30, Font::display);
  if (const auto texture = alert.picture ? body.stage().textures().load(*alert.picture) : nullptr) {
    Image& picture = body.add<Image>(Frame::of(texture));
    // One scale for both directions fits the picture into 540 by 200 and keeps its shape. At 1080
    // by 800 the scale is min(0.5, 0.25), so it is drawn at 270 by 200. Small pictures are
    // enlarged by the same rule.
    picture.setScale(std::min(540 / picture.width(), 200 / picture.height()));
    stack(picture);
  }
  addText(alert.message, 24, Font::system);
  return y + 14;
}

}  // namespace

Dialogs::Dialogs(Group& layer, System& system) : layer_(layer), system_(system) {}

void Dialogs::showAlert(Alert alert) {
  // present() divides the width by the number of buttons, so an alert must have at least one.
  if (alert.buttons.empty()) {
    alert.buttons = {"OK"};
  }
  alerts_.push_back(std::move(alert));
  // A size of 1 means that nothing was on screen. Otherwise the alert waits until answer() reaches
  // it.
  if (alerts_.size() == 1) {
    present(alerts_.front());
  }
}

void Dialogs::showShareSheet(const ShareSheet& sheet) {
  std::string text = sheet.text;
  for (const std::string& url : sheet.urls) {
    // An address that the text already contains is not added again.
    text += text.find(url) == text.npos ? "\n" + url : "";
  }
  // The text and the callback are copied, because the sheet is only borrowed and the answer comes
  // later. `done` hears true only if the second button was chosen and the copy succeeded.
  const auto onComplete = [this, text, done = sheet.onComplete](int button) {
    done(button == 2 && system_.copyText(text));
  };
  showAlert({.title = sheet.service.empty() ? "シェア" : fmt::format("シェア（{}）", sheet.service),
             .message = text,
             .buttons = {"キャンセル", "コピーしてシェア"},
             .onComplete = onComplete,
             .picture = sheet.image});
}

void Dialogs::showReviewPrompt(const std::string& appTitle, const std::string& storeUrl) {
  showAlert({.title = appTitle + "はいかがですか？",
             .message = "☆ ☆ ☆ ☆ ☆\nストアで評価できます。",
             .buttons = {"今はしない", "評価する"},
             .onComplete = [this, storeUrl](int button) {
               if (button == 2) {
                 system_.openUrl(storeUrl);
               }
             }});
}

void Dialogs::showNotification(const std::string& title, const std::string& message,
                               Callback<> onOpened) {
  notification_.remove();
  Group& banner = layer_.add<Group>();
  notification_ = banner;
  Rect& plate =
      banner.add<Rect>({.width = 720, .color = SYSTEM_PAPER, .cornerRadius = 20, .anchorY = 0});
  // The same options serve both texts: the message starts 2 below the title's bottom edge, however
  // many lines the title takes. The plate then grows to 14 below the message.
  Text::Options line{.y = 14, .fontSize = 22, .width = 670, .color = SYSTEM_INK, .anchorY = 0};
  line.y = banner.add<Text>(title, line).bounds().bottom() + 2;
  line.font = Font::system;
  plate.size.height = banner.add<Text>(message, line).bounds().bottom() + 14;

  // The plate hangs from its top edge, so at minus its own height the banner is just out of sight
  // above the layer.
  banner.moveTo(CONTENT_CENTER.x, -plate.size.height);
  banner.animate({.y = 14, .time = 250ms, .easing = outQuad});
  banner.animate({.y = -plate.size.height, .time = 250ms, .delay = 5s, .onComplete = [&banner] {
                    banner.removeSelf();
                  }});
  banner.swallowInput();
  banner.setOnTap([&banner, onOpened] {
    banner.removeSelf();
    onOpened();
  });
}

void Dialogs::present(const Alert& alert) {
  Group& dialog = layer_.add<Group>();
  dialog.name = "alert";
  dialog.moveTo(CONTENT_CENTER);
  dialog.add<Rect>({.color = {0, 0.45}});
  Rect& plate = dialog.add<Rect>({.width = ALERT_WIDTH, .color = SYSTEM_PAPER, .cornerRadius = 24});

  Group& body = dialog.add<Group>();
  // The body is filled before the pane exists, because its height decides the pane's. A body of
  // 200 gives a plate of 276 from -138 to 138, with the pane down to 62 and the buttons below. A
  // body of 700 is cut to 480 and scrolls.
  const double fullHeight = fillBody(body, alert);
  const double height = std::min(fullHeight, MAX_BODY_HEIGHT);
  ScrollView& pane = dialog.add<ScrollView>({.y = -BUTTON_HEIGHT / 2,
                                             .width = ALERT_WIDTH,
                                             .height = height,
                                             .horizontalScrollDisabled = true});
  pane.content().insert(body);
  pane.setScrollHeight(fullHeight);
  // Comparing doubles exactly works here, since std::min hands back one of its arguments
  // unchanged.
  pane.setIsLocked(fullHeight == height);
  plate.size.height = height + BUTTON_HEIGHT;

  const int count = sizeOf(alert.buttons);
  const double width = ALERT_WIDTH / count;
  const double top = pane.bounds().bottom();
  dialog.add<Rect>({.y = top, .width = ALERT_WIDTH, .height = 1.5, .color = SYSTEM_RULE});
  for (int i = 0; i < count; ++i) {
    // Boxes count from the dialog's centre. Two buttons are 310 wide each, starting at -310 and 0,
    // with the dividing line at 0.
    const Box box{i * width - ALERT_WIDTH / 2, top, width, BUTTON_HEIGHT};
    addSystemButton(dialog, alert.buttons[i], box, [this, &dialog, i] { answer(dialog, i + 1); });
    if (i > 0) {
      dialog.add<LineShape>({{box.x, top}, {box.x, box.bottom()}, 1.5, SYSTEM_RULE});
    }
  }

  TextField::blurAny(dialog.stage());
  dialog.swallowInput();
  // The capture is tied to the dialog's scope, so it ends with the dialog. With a single button
  // both branches answer 1.
  dialog.stage().input().captureKeys(dialog.scope(), [this, &dialog, count](const KeyEvent& key) {
    if (key.isPressOf("enter")) {
      answer(dialog, count);
    } else if (key.isPressOf("escape") || key.isPressOf("back")) {
      answer(dialog, 1);
    }
  });
}

void Dialogs::answer(Group& dialog, int button) {
  dialog.removeSelf();
  // The alert leaves the queue before its callback runs. A callback that calls showAlert() then
  // finds the queue as it really is: its alert shows at once if nothing waits, or else queues
  // behind the rest.
  const Alert alert = std::move(alerts_.front());
  alerts_.pop_front();
  if (!alerts_.empty()) {
    present(alerts_.front());
  }
  alert.onComplete(button);
}

}  // namespace zq
