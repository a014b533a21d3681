/*
 * Shows one page of a list at a time inside a fixed frame of plates, texts and buttons. `setPages`
 * only stores the pages; `showPage` draws one and is also what the next and back buttons call.
 * What differs in shape from page to page lives in `page_`, which is emptied and refilled, while
 * the other texts are overwritten in place.
 */
#include "view/paged_popup.hpp"

namespace zq {

PagedPopup::PagedPopup(Ui& ui, const Options& options)
    : TitledPopup(ui, {.title = options.titleStr,
                       .panelWidth = options.panelWidth,
                       .panelHeight = options.panelHeight,
                       .panelX = options.panelX,
                       .panelY = options.panelY,
                       .bgSheet = options.bgSheet,
                       .hideQuestionIcon = true,
                       .hideTableView = true}),
      options_(options) {
  plates_.addPanel("3x3_bg_with_line_neon_red.png", {-225, -17, 630, 300});
  plates_.addPanel("3x3_story_popup.png", {320, -47, 440, 360});
  plates_.addPanel("3x3_bg_price.png", {0, 150, 120, 75});
  // The text's plate would cut into the close button's ring; the page's picture still lies in
  // front of everything.
  closeButton.toFront();
  page_.toFront();
  onTapClose = [this] { hide(); };
}

// Leaves `index_` and the screen as they are, so a `showPage` call has to follow.
void PagedPopup::setPages(std::vector<TutorialPage> pages, Callback<const std::string&> onAction) {
  pages_ = std::move(pages);
  onAction_ = std::move(onAction);
}

bool PagedPopup::hasNextPage() const {
  // `index_` counts from 1: of three pages, page 2 has a next one and page 3 has none.
  return pages_ && index_ < sizeOf(*pages_);
}

void PagedPopup::showPage(int index) {
  if (!pages_) {
    log::warn("ページが設定されていません");
    return;
  }
  if (index < 1 || index > sizeOf(*pages_)) {
    return;
  }
  index_ = index;
  const TutorialPage& page = (*pages_)[index - 1];
  // Falls back to the options, or the title of the page shown before would remain.
  setTitle(page.title.value_or(options_.titleStr));
  subtitle_.setText(page.subtitle.value_or(options_.subtitle));
  message_.setText(page.message);
  message_.showAll();

  // Removes the previous action button along with the picture.
  page_.removeChildren();
  page_.addImage("image/ui/tutorial/" + page.image, {-225, -14, 580, 250});
  // Without a listener the button is still shown, and its tap does nothing.
  if (page.btnLabel && page.btnAction) {
    addActionButton(*page.btnLabel, *page.btnAction);
  }
  nextBtn_.setAvailable(hasNextPage());
  backBtn_.setAvailable(index > 1);
  counter_.setText(fill("%d/%d", index, pages_->size()));
}

void PagedPopup::addActionButton(const std::string& label, const std::string& action) {
  // Made before its button, whose width depends on it: a text 130 wide gives a button of 220.
  Text& text = page_.addText(label, {.fontSize = 22});
  page_
      .addButton("3x3_bg1.png", {.x = 320,
                                 .y = 84,
                                 .width = text.width() + 90,
                                 .height = 80,
                                 .onTap = [this, action] { onAction_(action); }})
      .setLabelImage(text);
}

}  // namespace zq
