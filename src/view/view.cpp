/*
 * Implements the helpers with which a view builds its children in one expression. The picture
 * helpers get a frame from the image sheets, add a child for it and let place() apply the
 * placement; the positioned ones first look up the coordinates in the positions file of the
 * picture's folder. The buttons take their options to the Button itself instead of going through
 * place().
 */
#include "view/view.hpp"

#include "platform/display/stage.hpp"
#include "platform/widget/scroll_view.hpp"
#include "util/image_sheet.hpp"
#include "util/positionize.hpp"
#include "view/button.hpp"

namespace zq {
namespace {

template <class Picture>
Picture& place(Picture& picture, const Placement& placement) {
  picture.moveTo(placement.x, placement.y);
  // A side that the placement leaves out keeps the size the picture was made with. The scale comes
  // on top: a width of 200 at scale 0.5 shows 100 wide.
  picture.size = {placement.width.value_or(picture.size.width),
                  placement.height.value_or(picture.size.height)};
  picture.setScale(placement.scale);
  picture.setAnchor(placement.anchorX, placement.anchorY);
  picture.alpha = placement.alpha;
  picture.tint = placement.color;
  return picture;
}

std::string folderOf(const std::string& path) {
  // For "a/b/c.json" this is "a/b", the folder under which the positions are looked up.
  return Path(path).parent_path();
}

}  // namespace

View::View(Ui& ui) : Group(ui.stage), ui(ui) {}

View& View::addGroup(double x, double y) {
  View& group = add<View>();
  group.moveTo(x, y);
  return group;
}

Text& View::addText(std::string text, const Text::Options& options) {
  return add<Text>(std::move(text), options);
}

MarkerText& View::addMarkedText(const MarkerText::Options& options) {
  MarkerText& text = add<MarkerText>(options);
  text.showAll();
  return text;
}

Image& View::addImage(const std::string& path, const Placement& placement) {
  return place(add<Image>(ui.sheets.getImage(path)), placement);
}

Image& View::addFrame(const std::string& atlas, std::string_view name, const Placement& placement) {
  return place(add<Image>(ui.sheets.getFrame(atlas, name)), placement);
}

Image& View::addPositioned(const std::string& atlas, std::string_view name) {
  const Vec2 at = positionOf(folderOf(atlas), name);
  return addFrame(atlas, name, {at.x, at.y});
}

DisplayObject& View::addPositionedImage(const std::string& imageDir, const std::string& name) {
  const auto position = ui.positions.getPosition(imageDir, name);
  if (!position) {
    log::warn("画像の座標が見つかりません", name);
    // Callers get a reference and may move or animate it, so a missing entry still has to yield an
    // object.
    return add<Rect>({.width = 1, .height = 1});
  }
  return addImage(imageDir + "/" + name, {position->x, position->y});
}

NineSlice& View::addPanel(std::string_view sheet, const Placement& placement) {
  NineSlice& panel = place(add<NineSlice>(nineSlice(sheet), Size{90, 90}), placement);
  // Looked up at the time of the touch, so a panel whose view joins a list later is recognised
  // too.
  panel.touchListener = [&panel](const Touch&) { return !ScrollView::around(panel); };
  return panel;
}

TiledImage& View::addRepeatImage(const std::string& path, const Placement& placement,
                                 std::optional<Size> tile) {
  const Frame frame = ui.sheets.getImage(path);
  return place(add<TiledImage>(frame, frame.size, tile.value_or(frame.size)), placement);
}

TiledImage& View::addRepeatMoveImage(const std::string& path, Placement placement,
                                     std::optional<Size> tile) {
  // With a centred anchor in a view whose origin is the canvas centre, the strip reaches from -1/2
  // to 3/2 canvas widths at the start and from -3/2 to 1/2 at the end, so the canvas stays covered
  // throughout.
  placement.width = 2 * CONTENT_WIDTH;
  placement.x = CONTENT_WIDTH / 2;
  TiledImage& strip = addRepeatImage(path, placement, tile);
  // One run moves the strip by exactly CONTENT_WIDTH. The jump back to the start goes unseen if a
  // whole number of tiles fits into that width.
  strip.animate({.x = -CONTENT_WIDTH / 2, .time = 50s, .repeat = restart});
  return strip;
}

Button& View::addButton(std::string_view sheet, const ButtonOptions& options) {
  return add<Button>(
      std::make_unique<NineSlice>(stage(), nineSlice(sheet), Size{options.width, options.height}),
      options);
}

Button& View::addFrameButton(const std::string& atlas, std::string_view name,
                             const ButtonOptions& options) {
  return add<Button>(std::make_unique<Image>(stage(), ui.sheets.getFrame(atlas, name)), options);
}

Button& View::addPositionedButton(const std::string& atlas, std::string_view name,
                                  ButtonOptions options) {
  // The file fills in just the missing coordinate: with x given and y not, x stays and y is looked
  // up. With both given there is no lookup, and so no warning about a missing entry.
  if (!options.x || !options.y) {
    const Vec2 at = positionOf(folderOf(atlas), name);
    options.x = options.x.value_or(at.x);
    options.y = options.y.value_or(at.y);
  }
  return addFrameButton(atlas, name, options);
}

void View::fitToScreen() {
  const auto fit = [this] { setScale(ui.containerScale()); };
  moveTo(CONTENT_CENTER);
  // The signal reports later changes of the window, so fit() also has to run once below for the
  // present size. The connection ends with the view's scope.
  stage().resized.connect(scope(), fit);
  fit();
}

Frame View::nineSlice(std::string_view sheet) const {
  // A slash marks a whole path. "3x3_bg1.png" has none and becomes "image/ui/frames/3x3_bg1.png".
  const bool isPath = sheet.find('/') != sheet.npos;
  return ui.sheets.get90x90((isPath ? "" : "image/ui/frames/") + std::string(sheet));
}

Vec2 View::positionOf(const std::string& imageDir, std::string_view name) const {
  // Entries are looked up with their extension, so "btn_plus" and "btn_plus.png" both search for
  // "btn_plus.png".
  const std::string entry = cutExtension(name) + ".png";
  const auto position = ui.positions.getPosition(imageDir, entry);
  if (!position) {
    log::warn("画像の座標が見つかりません", imageDir, entry);
    // The caller still draws its picture, at the origin of the view.
    return {};
  }
  return {position->x, position->y};
}

}  // namespace zq
