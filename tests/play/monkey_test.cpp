// Random input on every screen, with the server sound and with it broken: nothing may crash or go
// unhandled, and every screen must still lead home, while the server is broken too.
// ZQ_MONKEY_ACTIONS and ZQ_MONKEY_SEED make a longer or another run.
#include <nlohmann/json.hpp>

#include "core/lists.hpp"
#include "model/chapter.hpp"
#include "model/character_story.hpp"
#include "model/user.hpp"
#include "platform/input/input.hpp"
#include "scene/chapter_select.hpp"
#include "scene/chara_list.hpp"
#include "scene/club_room/club_room.hpp"
#include "scene/club_room/costume_convert.hpp"
#include "scene/club_room/unlock_chara.hpp"
#include "scene/club_room/user_profile.hpp"
#include "scene/coin_shop.hpp"
#include "scene/empty.hpp"
#include "scene/end_credit.hpp"
#include "scene/handover.hpp"
#include "scene/home.hpp"
#include "scene/kizuna_questionnaire.hpp"
#include "scene/next_date.hpp"
#include "scene/part_changer.hpp"
#include "scene/part_progress.hpp"
#include "scene/part_start_animation.hpp"
#include "scene/point_campaign.hpp"
#include "scene/present_campaign.hpp"
#include "scene/reward_receive_popup.hpp"
#include "scene/true_end_condition.hpp"
#include "support/driver.hpp"
#include "util/device.hpp"
#include "view/modal.hpp"

namespace zq {
namespace {

class Monkey;

/// A screen, and how a player or the debug route gets there.
struct Visit {
  std::string name;
  std::function<void(Monkey&)> enter;
};

/// Window sizes in pixels: 16:9, 4:3, a tall phone, a very wide desktop, and a small one.
const std::vector<Size> WINDOWS{{1280, 720},  {1024, 768}, {1080, 2340}, {2560, 720},
                                {3440, 1000}, {640, 480},  {2340, 1080}};

const std::vector<std::string> KEYS{"enter", "escape", "back", "back", "space", "left", "delete"};

/// What a player types into a field: plain, long, strange and empty.
const std::vector<std::string> TYPED{"ザル", "a",   "0",  "12345678901234567890", "%s%d{}", "\n",
                                     "😀",    "   ", "ﾃｽﾄ"};

/// Error codes that the game server answers with, known and unknown.
const std::vector<std::string> CODES{"server-error", "invalid-token", "maintenance",
                                     "bad-request",  "not-found",     "what-is-this"};

/// Moves that lead back, or on: tried before any other. A trial's evidence prompt is left only
/// by presenting something, and a lottery's prizes by going on.
const std::vector<Finder> EXITS{frame("btn_back"),  frame("btn_close"), text("閉じる"),
                                text("戻る"),       text("もどる"),     text("キャンセル"),
                                text("OK"),         text("ギブアップ"), text("はい"),
                                text("突きつける"), text("次へ")};

/// What the game warns of when the server cannot tell it the time.
const std::vector<std::string> SERVER_FAILURES{"現在時刻の取得に失敗しました。"};

/// What the developer menus' "エラーを起こす" raises on purpose.
const std::vector<std::string> DELIBERATE_ERRORS{"テスト用エラーです", "テスト用のエラーです"};

std::size_t envNumber(const char* name, std::size_t fallback) {
  const char* value = std::getenv(name);
  return value ? std::stoul(value) : fallback;
}

class Monkey : public Play, public testing::WithParamInterface<Visit> {
public:
  /// How many actions each visit gets, split into bursts that each end by going home.
  const std::size_t actions = envNumber("ZQ_MONKEY_ACTIONS", 50);
  const std::size_t seed = envNumber("ZQ_MONKEY_SEED", 1);
  static constexpr std::size_t BURST = 25;
  static constexpr int MOVES_HOME = 120;

  /// Launches on a scene through the debug route.
  void launchOn(const std::string& scene, Json params = Json::object()) {
    configure("__initialScene", Json{{"name", scene}, {"params", params}}.dump());
    launch();
    waitForScene(scene);
  }

  /// Launches on a scene that leads there, logged in, and opens the scene as the game would.
  template <class Params>
  void openFrom(const std::string& base, SceneId<Params> id,
                const std::function<Params(Monkey&)>& params, bool isOverlay) {
    launchOn(base);
    waitUntil([this] { return player().user().isLoggedIn(); }, "the login");
    if (isOverlay) {
      game().showOverlay(id, params ? params(*this) : Params{});
    } else {
      game().gotoScene2(id, params(*this));
    }
    waitUntil([&] { return !game().scenes.isChanging(); }, id.name);
  }

  /// Starts a part as a player does, through the router.
  void playPart(const std::string& partId) {
    startAt(HOME_SCENE.name);
    waitUntil([this] { return player().user().isLoggedIn(); }, "the login");
    const Part* part = player().chapters(MAIN_EPISODE).getPartByPartId(partId);
    require(part != nullptr, "no part " + partId);
    game().partChanger().gotoPart(*part, MAIN_EPISODE);
    wait(5s);
  }

  const Part& part(const std::string& partId) {
    return *player().chapters(MAIN_EPISODE).getPartByPartId(partId);
  }

protected:
  void play() {
    random_.emplace(seed * 7919 + std::hash<std::string>{}(GetParam().name));
    GetParam().enter(*this);
    for (std::size_t done = 0; done < actions; done += BURST) {
      isBroken_ = (done / BURST) % 2 == 1;
      for (std::size_t action = 0; action < std::min(BURST, actions - done); ++action) {
        if (isBroken_ && dice().roll() <= 15) {
          breakServer();
        }
        act();
        ++acted_;
        checkHealth();
      }
      // A screen must be left while the server is still broken, as a player leaves it who has
      // no signal: whatever waits for the server gives up in time.
      if (isBroken_) {
        keepBroken();
        goHome();
      }
      healServer();
      wait(1s);
      checkHealth();
      isBroken_ = false;
      goHome();
      if (done + BURST < actions) {
        trail_.clear();
        GetParam().enter(*this);
      }
    }
  }

private:
  Random& dice() { return *random_; }

  void note(std::string what) {
    if (isTracing_) {
      std::fprintf(stderr, "monkey: %s\n", what.c_str());
    }
    trail_.push_back(std::move(what));
    if (trail_.size() > 40) {
      trail_.pop_front();
    }
  }

  std::string trail() const {
    std::string all =
        fmt::format("seed {}, in {}, after {} actions:", seed, GetParam().name, acted_);
    for (const std::string& step : trail_) {
      all += "\n  " + step;
    }
    return all;
  }

  /// Stops the run at the first fault, with the moves that led to it.
  void checkHealth() {
    // A reply of the wrong shape is refused with a warning that names its request and field.
    for (const std::string& warning : logged.warnings()) {
      if (isBroken_ && ((warning.starts_with("/") && warning.find(": $") != warning.npos) ||
                        contains(SERVER_FAILURES, warning))) {
        logged.takeWarning(warning);
      }
    }
    for (const std::string& deliberate : DELIBERATE_ERRORS) {
      logged.takeWarning(deliberate);
    }
    if (const auto warnings = logged.warnings(); !warnings.empty()) {
      throw std::runtime_error(warnings.front() + "\n" + trail());
    }
    // A player who quits, or is asked to restart, starts the game again.
    if (device().system.isExitRequested() || sees(text("再起動"))) {
      // It starts against a sound server, which breaks again if it was broken.
      note("relaunch after quitting");
      const bool wasBroken = isServerBroken_;
      healServer();
      GetParam().enter(*this);
      if (wasBroken) {
        keepBroken();
      }
    }
  }

  Vec2 anywhere() {
    const Box area = device().stage.visibleArea();
    return Vec2{dice().real(area.x, area.right()), dice().real(area.y, area.bottom())} -
           CONTENT_CENTER;
  }

  std::optional<Vec2> somethingTappable() {
    const auto all = tappables();
    if (all.empty()) {
      return std::nullopt;
    }
    const auto& [picked, at] = dice().pick(all);
    note(fmt::format("tap {} \"{}\" at {:.0f},{:.0f}", typeid(*picked).name(), picked->name, at.x,
                     at.y));
    return at;
  }

  /// Mostly what answers a tap, sometimes anywhere.
  void tapSomething(bool isAnywhere = false) {
    const std::optional<Vec2> target = isAnywhere ? std::nullopt : somethingTappable();
    const Vec2 at = target.value_or(anywhere());
    if (!target) {
      note(fmt::format("tap at {:.0f},{:.0f}", at.x, at.y));
    }
    tapAt(at.x, at.y);
  }

  void act() {
    const int roll = dice().roll();
    if (roll <= 52) {
      return tapSomething(roll > 45);
    }
    if (roll <= 58) {
      const Vec2 from = somethingTappable().value_or(anywhere());
      const Vec2 to = from + Vec2{dice().real(-600, 600), dice().real(-400, 400)};
      note(fmt::format("drag to {:.0f},{:.0f}", to.x, to.y));
      return drag(from, to);
    }
    if (roll <= 62) {
      const Vec2 notches{0, dice().real(-6, 6)};
      note(fmt::format("scroll {:.1f}", notches.y));
      return scroll(anywhere(), notches);
    }
    if (roll <= 74) {
      const std::string& key = dice().pick(KEYS);
      note("key " + key);
      return pressKey(key);
    }
    if (roll <= 78) {
      const std::string& typed = dice().pick(TYPED);
      note("type " + typed);
      return type(typed);
    }
    if (roll <= 95) {
      // From a frame to minutes, most of them short.
      const Duration time{
          static_cast<long>(std::exp(dice().real(std::log(16), std::log(240'000))))};
      note(fmt::format("wait {}ms", time.count()));
      return wait(time);
    }
    if (roll <= 98) {
      const Size window = dice().pick(WINDOWS);
      note(fmt::format("resize to {}x{}", window.width, window.height));
      return resize(window);
    }
    const Duration away{dice().between(100, 3'600'000)};
    note(fmt::format("suspend for {}ms", away.count()));
    stayAway(away);
  }

  void healServer() {
    server.heal();
    isServerBroken_ = false;
  }

  /// A burst that ended with the server healed breaks it again.
  void keepBroken() {
    while (!isServerBroken_) {
      breakServer();
    }
  }

  void breakServer() {
    isServerBroken_ = true;
    switch (dice().between(1, 8)) {
      case 1:
        note("server refuses");
        return server.refuse("", dice().pick(CODES));
      case 2:
        note("server stalls");
        return server.stall("");
      case 3:
        note("server fails");
        return server.answer("", 500, "Internal Server Error");
      case 4:
        note("server hangs up");
        return server.drop();
      case 5:
        note("server answers html");
        return server.garble("", Rubbish::notJson);
      case 6:
        note("server answers the wrong shape");
        return server.garble("", Rubbish::wrongShape);
      case 7:
        note("server answers half");
        return server.garble("", Rubbish::truncated);
      default:
        note("server heals");
        return healServer();
    }
  }

  /// The title screen, or the club room that any tap on it leads to.
  bool isHome() {
    const std::string& scene = game().scenes.currentId();
    return (scene == HOME_SCENE.name || scene == CLUB_ROOM_SCENE.name) &&
           game().scenes.overlayId().empty() && !game().scenes.isChanging();
  }

  /// By Backspace and taps alone: Backspace first, then whatever looks like a way back, and
  /// failing both anything at all.
  void goHome() {
    note("going home");
    // Where Backspace only offers to quit the game.
    std::string backQuitsIn;
    for (int move = 0; move < MOVES_HOME; ++move) {
      if (isHome()) {
        return;
      }
      const std::string here = game().scenes.currentId() + " " + game().scenes.overlayId();
      note("in " + here + (game().scenes.isChanging() ? " changing" : ""));
      if (sees(text("アプリを終了しますか？")) && tapIfCan(text("いいえ"))) {
        backQuitsIn = here;
      } else if (backQuitsIn != here ? move % 3 != 2 : move % 8 == 0) {
        // Backspace again now and then, since what is open may have changed.
        note("key back");
        pressKey("back");
      } else if (const int roll = dice().roll(); roll <= 30 || !tapAnExit()) {
        // Now and then anything else, since "キャンセル" may be all that looks like a way back;
        // sometimes anywhere, as a veil or backdrop may be covered at its centre by an ad.
        tapSomething(roll <= 8);
      }
      // Now and then long enough for a request or a download to time out.
      wait(move % 10 != 9 ? 1s : isBroken_ ? 100s : 10s);
      checkHealth();
    }
    screenshot("monkey_stuck");
    throw std::runtime_error(fmt::format(
        "no way home from {} {}{}: {}\n{}", game().scenes.currentId(), game().scenes.overlayId(),
        isServerBroken_ ? " with the server broken" : "", screenTexts(), trail()));
  }

  bool tapIfCan(const Finder& finder) {
    if (!canTap(finder)) {
      return false;
    }
    note("tap " + finder.description);
    tap(finder);
    return true;
  }

  /// One of the ways back on screen, chosen by chance, since "キャンセル" may only lead back in.
  bool tapAnExit() {
    std::vector<const Finder*> open;
    for (const Finder& exit : EXITS) {
      if (canTap(exit)) {
        open.push_back(&exit);
      }
    }
    return !open.empty() && tapIfCan(*dice().pick(open));
  }

  std::size_t acted_ = 0;
  /// In a burst against a broken server, and on the way home after it.
  bool isBroken_ = false;
  bool isServerBroken_ = false;
  const bool isTracing_ = std::getenv("ZQ_MONKEY_TRACE") != nullptr;
  std::optional<Random> random_;
  std::deque<std::string> trail_;
};

Visit debug(const std::string& scene, Json params = Json::object()) {
  return {scene, [=](Monkey& monkey) { monkey.launchOn(scene, params); }};
}

Visit part(const std::string& partId) {
  return {partId, [=](Monkey& monkey) { monkey.playPart(partId); }};
}

/// A scene that the game itself opens with parameters of its own.
template <class Params>
Visit opened(SceneId<Params> id, std::function<Params(Monkey&)> params) {
  return {id.name, [=](Monkey& monkey) { monkey.openFrom(HOME_SCENE.name, id, params, false); }};
}

template <class Params>
Visit overlay(SceneId<Params> id, std::function<Params(Monkey&)> params = {},
              const std::string& over = CLUB_ROOM_SCENE.name) {
  return {id.name, [=](Monkey& monkey) { monkey.openFrom(over, id, params, true); }};
}

const std::vector<Visit> VISITS{
    debug("scene.home"),
    debug("scene.debug_menu"),
    debug("scene.chapter_select"),
    debug("scene.club_room.club_room"),
    debug("scene.club_room.mall"),
    debug("scene.club_room.present"),
    debug("scene.club_room.journal"),
    debug("scene.club_room.locker_room"),
    debug("scene.club_room.event_group", {{"eventGroupId", "permanent"}}),
    debug("scene.chara_level_detail",
          {{"eventId", "permanent/アカリ"}, {"eventGroupId", "permanent"}}),
    debug("scene.part_time_job"),
    debug("scene.fanbook_list"),
    debug("scene.vantor_product_shop"),
    overlay(COSTUME_CONVERT_SCENE),
    overlay(USER_PROFILE_SCENE),
    overlay(COIN_SHOP_SCENE),
    overlay(POINT_CAMPAIGN_SCENE),
    overlay(PRESENT_CAMPAIGN_SCENE),
    overlay(CHARA_LIST_SCENE),
    overlay(HANDOVER_SCENE),
    overlay(PART_START_ANIMATION_SCENE),
    overlay(TRUE_END_CONDITION_SCENE, {}, CHAPTER_SELECT_SCENE.name),
    overlay<PartProgressParams>(
        PART_PROGRESS_SCENE,
        [](Monkey& monkey) {
          const Part& part = monkey.part("part_0_survey_1");
          return PartProgressParams{.currentPart = &part, .nextPart = &part, .isPartSelect = true};
        },
        CHAPTER_SELECT_SCENE.name),
    overlay<UnlockCharaParams>(UNLOCK_CHARA_SCENE,
                               [](Monkey&) { return UnlockCharaParams{.charaIds = {"ネムリ"}}; }),
    opened<EmptyParams>(EMPTY_SCENE,
                        [](Monkey& monkey) {
                          return EmptyParams{.time = 400ms, .onComplete = [&monkey] {
                                               monkey.game().gotoScene2(HOME_SCENE);
                                             }};
                        }),
    overlay<KizunaQuestionnaireParams>(
        KIZUNA_QUESTIONNAIRE_SCENE,
        [](Monkey& monkey) {
          return KizunaQuestionnaireParams{
              .charaStory = *CharacterStories::load(monkey.game().files).findByStoryId("アカリ_1")};
        }),
    overlay<RewardReceivePopupParams>(REWARD_RECEIVE_POPUP_SCENE,
                                      [](Monkey&) {
                                        return RewardReceivePopupParams{
                                            .charaStoryIds = {"アカリ_1"},
                                            .costumeIds = {"アカリ_accessory_casual"},
                                            .conversationIds = {"アカリ_talk_2"},
                                            .stillIds = {"アカリ_1"}};
                                      }),
    opened<NextDateParams>(NEXT_DATE_SCENE,
                           [](Monkey& monkey) {
                             return NextDateParams{.chapterId = "chapter_0",
                                                   .partId = "part_0_story_2",
                                                   .onComplete = [&monkey] {
                                                     monkey.game().gotoScene2(CHAPTER_SELECT_SCENE);
                                                   }};
                           }),
    opened<EndCreditParams>(
        END_CREDIT_SCENE,
        [](Monkey& monkey) { return EndCreditParams{.part = monkey.part("part_6_story_4")}; }),
    part("part_0_story_1"),
    part("part_1_survey_1"),
    part("part_1_question_1"),
    part("part_2_judge_1"),
};

void PrintTo(const Visit& visit, std::ostream* out) {
  *out << visit.name;
}

TEST_P(Monkey, LeavesTheGameWhole) {
  play();
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, Monkey, testing::ValuesIn(VISITS),
                         [](const testing::TestParamInfo<Visit>& info) {
                           std::string name = "n" + std::to_string(info.index) + "_";
                           for (const char c : info.param.name) {
                             name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace zq
