/*
 * Shows a web form about one bond story over a black filter and reports back through `onComplete`
 * once the overlay has hidden. Closing takes three steps: a tap on close fades the popup out, the
 * end of the fade closes the overlay, and `didHide` calls the callback. Data that names no known
 * story is turned away by `canOpen`.
 */
#include "scene/kizuna_questionnaire.hpp"

#include <nlohmann/json.hpp>

#include "config/settings.hpp"
#include "core/digest.hpp"
#include "core/url.hpp"
#include "model/character.hpp"
#include "model/user.hpp"
#include "scene/container_scene.hpp"
#include "view/web_form_popup.hpp"

namespace zq {
namespace {

class KizunaQuestionnaireScene : public ContainerScene<KizunaQuestionnaireParams> {
public:
  using ContainerScene::ContainerScene;

private:
  void willShow() override {
    // An empty name marks params made by `fromTexts`, which sets the id alone. `formUrl()` needs
    // the name and `characterId`, so the lookup comes first.
    if (params.charaStory.name.empty()) {
      const auto stories = CharacterStories::load(game.files);
      if (const CharacterStory* story = stories.findByStoryId(params.charaStory.characterStoryId)) {
        params.charaStory = *story;
      }
    }
    container.add<TapFilter>({.color = BLACK});
    WebFormPopup& popup =
        container.add<WebFormPopup>({tr("アンケート"), tr("アンケートのセリフ"), formUrl()});
    popup.onTapClose = [this, &popup] { popup.fadeOut([this] { closeOverlay(); }); };
    popup.fadeIn();
  }

  void didHide() override { params.onComplete(); }

  // An unknown character leaves the front of the label empty: "A" and story "B" give "A「B」",
  // without the character "「B」".
  std::string formUrl() const {
    const CharacterStory& story = params.charaStory;
    const Character* chara = player.characters().findByCharaId(story.characterId);
    const std::string label = fmt::format("{}「{}」", chara ? chara->name : "", story.name);
    return zq::fill(game.settings.storyQuestionnaireUrl, urlEncode(label),
                    encodeBase64(encodeJson({{"userId", player.user().id()}})));
  }
};

}  // namespace

bool KizunaQuestionnaireParams::canOpen(const std::string&, const SceneTexts& texts,
                                        PlayerState& player) {
  const auto stories = CharacterStories::load(player.services.files);
  return stories.findByStoryId(fromTexts(texts).charaStory.characterStoryId) != nullptr;
}

void defineKizunaQuestionnaireScene(Game& game) {
  defineScene<KizunaQuestionnaireScene>(game, KIZUNA_QUESTIONNAIRE_SCENE);
}

}  // namespace zq
