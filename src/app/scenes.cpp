/*
 * Hands the one Game it is given to the define function of each screen in turn, from the empty
 * scene and the debug menu to the reward popup. Each screen keeps its own definition behind its
 * header, so this list is where the screens come together. Nothing is returned or kept here.
 */
#include "app/scenes.hpp"

#include "devtools/debug_scene.hpp"
#include "scene/chapter_select.hpp"
#include "scene/chara_level_detail.hpp"
#include "scene/chara_list.hpp"
#include "scene/club_room/club_room.hpp"
#include "scene/club_room/costume_convert.hpp"
#include "scene/club_room/event_group.hpp"
#include "scene/club_room/journal.hpp"
#include "scene/club_room/locker_room.hpp"
#include "scene/club_room/mall.hpp"
#include "scene/club_room/present.hpp"
#include "scene/club_room/unlock_chara.hpp"
#include "scene/club_room/user_profile.hpp"
#include "scene/coin_shop.hpp"
#include "scene/empty.hpp"
#include "scene/end_credit.hpp"
#include "scene/fanbook_list.hpp"
#include "scene/handover.hpp"
#include "scene/home.hpp"
#include "scene/judge.hpp"
#include "scene/kizuna_questionnaire.hpp"
#include "scene/next_date.hpp"
#include "scene/part_progress.hpp"
#include "scene/part_start_animation.hpp"
#include "scene/part_time_job.hpp"
#include "scene/point_campaign.hpp"
#include "scene/present_campaign.hpp"
#include "scene/question.hpp"
#include "scene/reward_receive_popup.hpp"
#include "scene/story.hpp"
#include "scene/survey.hpp"
#include "scene/true_end_condition.hpp"
#include "scene/vantor_product_shop.hpp"

namespace zq {

// A new screen needs its header among the includes and a call here. Survey, survey map and survey
// room are three separate calls although the includes hold a single survey header. The settings
// refer to scenes by text, such as scene.home for the initial scene and scene.story in the list
// that skips validation, so the compiler does not notice when such a name and a definition drift
// apart.
void defineScenes(Game& game) {
  defineEmptyScene(game);
  defineDebugMenuScene(game);
  defineClubRoomScene(game);
  defineMallScene(game);
  definePresentScene(game);
  definePartTimeJobScene(game);
  defineHandoverScene(game);
  defineCharaLevelDetailScene(game);
  definePointCampaignScene(game);
  definePresentCampaignScene(game);
  defineStoryScene(game);
  defineSurveyScene(game);
  defineSurveyMapScene(game);
  defineSurveyRoomScene(game);
  defineQuestionScene(game);
  defineJudgeScene(game);
  definePartStartAnimationScene(game);
  defineHomeScene(game);
  defineChapterSelectScene(game);
  defineTrueEndConditionScene(game);
  definePartProgressScene(game);
  defineNextDateScene(game);
  defineEndCreditScene(game);
  defineUnlockCharaScene(game);
  defineCharaListScene(game);
  defineCostumeConvertScene(game);
  defineJournalScene(game);
  defineLockerRoomScene(game);
  defineUserProfileScene(game);
  defineEventGroupScene(game);
  defineFanbookListScene(game);
  defineKizunaQuestionnaireScene(game);
  defineCoinShopScene(game);
  defineVantorProductShopScene(game);
  defineRewardReceivePopupScene(game);
}

}  // namespace zq
