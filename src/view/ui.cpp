/*
 * Builds the services and display layers that the views share, and takes the layers down again.
 * Members are initialised in the order of their declaration in the class, which matters because
 * later ones take earlier ones as arguments: the modal and the dialogs need the layers, and the
 * advertising gets the whole Ui. Key events from the stage are handed to the KeyStack.
 */
#include "view/ui.hpp"

#include "platform/native/dialogs.hpp"
#include "util/audio_manager.hpp"
#include "util/device.hpp"
#include "util/image_sheet.hpp"
#include "util/positionize.hpp"
#include "util/share.hpp"
#include "util/translator.hpp"
#include "view/ads/advertising.hpp"
#include "view/chara_spine_cache.hpp"
#include "view/modal.hpp"

namespace zq {
namespace {

Layers addLayers(Ui& ui) {
  View& root = ui.stage.root().adopt(std::make_unique<View>(ui));
  const auto layer = [&]() -> View& { return root.addGroup(); };
  // Braces evaluate from left to right, so the groups are added in the order of the fields of
  // Layers, which is also the drawing order. A new field needs one more call here.
  return {root,    layer(), layer(), layer(), layer(), layer(),
          layer(), layer(), layer(), layer(), layer()};
}

SoundFinder finderIn(FileLoader& files) {
  return [&files](const std::string& path) { return files.fileExists(path); };
}

}  // namespace

Ui::Ui(Device& device, Translator& translator)
    : stage(device.stage),
      settings(device.settings),
      files(device.files),
      random(device.random),
      clock(device.clock),
      system(device.system),
      http(device.http),
      translator(translator),
      sheets(parts_.get<ImageSheet>("", files, stage.textures())),
      positions(parts_.get<Positionize>("", files)),
      bgm(parts_.get<BgmManager>("", device.audio, finderIn(files))),
      se(parts_.get<SeManager>("", device.audio, finderIn(files))),
      keys(parts_.get<KeyStack>("")),
      layers(addLayers(*this)),
      modal(parts_.get<Modal>("", layers.modal)),
      dialogs(parts_.get<Dialogs>("", layers.native, system)),
      share(parts_.get<Share>("", device.scheduler, clock, settings, system, dialogs)),
      spines(parts_.get<SpineLoader>("", device.scheduler, files, bgm, se)),
      spineCache(parts_.get<SpineCache>("", stage, spines)),
      charaSpineCache(parts_.get<CharaSpineCache>("", stage, spines)),
      storyCharaSpineCache(parts_.get<CharaSpineCache>("story", stage, spines)),
      advertising(parts_.get<Advertising>("", *this, device)),
      ads(advertising.helper()) {
  // Tied to the scope of the root layer, so the connection ends when close() takes the layers
  // away.
  stage.input().keyEvent.connect(layers.root.scope(),
                                 [this](const KeyEvent& key) { keys.dispatch(key); });
}

Ui::~Ui() {
  close();
  stage.endFrame();
}

void Ui::close() {
  // The skeleton caches park what they hold outside the layers.
  spines.report = {};
  stage.root().removeChildren();
}

double Ui::containerScale() const {
  const Size screen = stage.screenSize();
  // A 960 by 720 window gives 960 * 9 / (720 * 16) = 0.75, while 1920 by 1080 gives 1. Wider
  // windows are capped at 1.
  return std::min(1.0, screen.width * 9 / (screen.height * 16));
}

double Ui::padding() const {
  // At a scale of 0.75 a quarter of the height is left over, so each band gets an eighth of
  // CONTENT_HEIGHT.
  return (1 - containerScale()) * CONTENT_HEIGHT / 2;
}

std::string Ui::wording(std::string_view key) const {
  return translator.getText(key);
}

}  // namespace zq
