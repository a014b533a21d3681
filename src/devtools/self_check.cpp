/*
 * Plays the shipped episodes without a screen by answering the signals of the survey, story and
 * question actors in code. Each pass takes the parts of one type, requires them to be uncleared,
 * plays them and requires them to be cleared. Handlers reply within the signal itself, so a part
 * runs through inside its play method. The lottery comes last and waits for the campaigns to load,
 * so its objects are members rather than locals.
 */
#include "devtools/self_check.hpp"

#include "core/log.hpp"
#include "devtools/shipped_episodes.hpp"
#include "model/club_room/fukubiki.hpp"
#include "model/game_progress.hpp"
#include "model/question/question_actor.hpp"
#include "model/story/story_actor.hpp"
#include "model/survey/survey_actor.hpp"
#include "util/patcher/file_loader.hpp"

namespace zq {
namespace {

constexpr char LOTTERY_BOX[] = "2019ハロウィンイベント";
constexpr int LOTTERY_DRAWS = 10;

// Copies every service but analytics. The list is positional, so it must keep the order of the
// members of Services.
Services withAnalytics(const Services& s, Analytics& analytics) {
  return {s.scheduler, s.clock,      s.random, s.files,  s.settings,
          analytics,   s.translator, s.system, s.network};
}

const Choice& correctChoiceOf(const ChoiceSet& set) {
  const Choice* correct = findIf(set.choices, &Choice::isCorrect);
  require(correct != nullptr, "正解の選択肢がありません");
  return *correct;
}

}  // namespace

// player_ is handed a reference to analytics_, which must therefore stay declared before it in the
// class.
SelfCheckMode::SelfCheckMode(const Services& services, const Path& documents)
    : analytics_(services.files.loadJson(Analytics::FILE_PATH)),
      player_(withAnalytics(services, analytics_), documents, DB_NAME),
      scope_(services.scheduler) {
  analytics_.init();
  // Progress left by an earlier run would fail the check in runPass that no part is cleared yet.
  player_.db.deleteAll();
}

// Defined here because the header only declares Fukubiki and FukubikiBoxes, and unique_ptr needs
// the complete types to delete them.
SelfCheckMode::~SelfCheckMode() = default;

void SelfCheckMode::run() {
  runPass(Part::TYPE_SURVEY, &SelfCheckMode::playSurvey);
  runPass(Part::TYPE_STORY, &SelfCheckMode::playStory);
  runPass(Part::TYPE_QUESTION, &SelfCheckMode::playQuestion);
  startLottery();
}

void SelfCheckMode::runPass(std::string_view partType, PlayPart play) {
  for (const char* episodeId : SHIPPED_EPISODES) {
    const GameProgress& progress = player_.gameProgress(episodeId);
    std::vector<const Part*> parts = player_.chapters(episodeId).getParts();
    std::erase_if(parts, [&](const Part* part) { return part->type != partType; });
    // Every part is checked before the first is played, so a clear seen at the end must have come
    // from this pass.
    for (const Part* part : parts) {
      require(!progress.isClearedPart(*part), "パートがクリア済みになっています");
    }
    if (partType == Part::TYPE_STORY) {
      log::print("--- ストーリーパートのテストを開始します ---");
    }
    for (const Part* part : parts) {
      (this->*play)({.episodeId = episodeId, .partId = part->partId, .isStartOver = true});
    }
    for (const Part* part : parts) {
      require(progress.isClearedPart(*part),
              "パートをクリアできませんでした" +
                  (partType == Part::TYPE_QUESTION ? "" : ": " + part->partId));
    }
  }
}

void SelfCheckMode::playSurvey(const PartStart& part) {
  log::print("--- パート開始 ---", part.partId);
  SurveyActor actor(player_, part);
  // Declared after the actor and hasNewStep, so it is destroyed before them; the handlers
  // connected to it refer to locals of this method.
  Scope playing = scope_.child();
  bool hasNewStep = true;
  actor.lineStarted.connect(playing, [](const Line*, Callback<> goOn) { goOn(); });
  actor.itemFound.connect(playing, [](const Item&, Callback<> goOn) { goOn(); });
  actor.bondPointsAdded.connect(
      playing, [](const std::vector<BondPointChange>&, Callback<> goOn) { goOn(); });
  actor.choiceAsked.connect(
      playing, [](const ChoiceSet& set, auto choose) { choose(correctChoiceOf(set)); });
  actor.numberAsked.connect(playing,
                            [](const NumberInput& puzzle, auto answer) { answer(puzzle.answer); });
  actor.imageMatchAsked.connect(
      playing, [](const ImageMatch& puzzle, auto answer) { answer(puzzle.images); });
  actor.surveyUpdated.connect(playing, [&](Callback<> goOn) {
    hasNewStep = true;
    goOn();
  });
  actor.partFinished.connect(playing, [&] { log::print("--- パート終了 ---", part.partId); });
  // Each round takes the flag and lowers it, and surveyUpdated raises it again while the gimmick
  // is observed. If two gimmicks bring an update and a third does not, the loop runs three times
  // and ends. An update that arrived after observerGimmick returned would come too late to keep it
  // going.
  while (std::exchange(hasNewStep, false)) {
    const FixedGimmick* gimmick = actor.getUpdateFixGimmick();
    require(gimmick != nullptr, "調査を進めるギミックがありません: " + part.partId);
    actor.observerGimmick(*gimmick);
  }
}

void SelfCheckMode::playStory(const PartStart& part) {
  log::print("--- パート開始 ---", part.partId);
  const auto actor = StoryActor::open(player_, part);
  require(actor != nullptr, "ストーリーが見つかりません: " + part.partId);
  Scope playing = scope_.child();
  // Shared by content and reactions: a missing line stops the run, any other counts as read at
  // once.
  const auto readLine = [](const Line* line, Callback<> goOn) {
    require(line != nullptr, "セリフが設定されていません");
    goOn();
  };
  actor->adRequested.connect(playing, [](Callback<> goOn) { goOn(); });
  actor->contentStarted.connect(playing, [&](const Story::Content&, Callback<> goOn) {
    readLine(actor->getCurrentLine(), goOn);
  });
  actor->reactionStarted.connect(playing, readLine);
  actor->choiceAsked.connect(playing, [&](const ChoiceSet& set, auto choose) {
    const Choice& correct = correctChoiceOf(set);
    // Only the right choice is played, so the reactions to the wrong ones are looked up here or
    // they would go unchecked.
    for (const Choice& choice : set.choices) {
      require(player_.lines(part.episodeId).findByLineId(choice.reactionLineId) != nullptr,
              "選択肢のリアクションのセリフがありません");
    }
    choose(correct);
  });
  actor->partFinished.connect(playing, [&] { log::print("--- パート終了 ---", part.partId); });
  // Comes after all the connections, since reading sets off the signals they answer.
  actor->readContent();
}

void SelfCheckMode::playQuestion(const PartStart& part) {
  const auto actor = QuestionActor::open(player_, part);
  require(actor != nullptr, "尋問が見つかりません: " + part.partId);
  Scope playing = scope_.child();
  // A wrong verdict does not throw here; runPass finds the part uncleared afterwards.
  actor->answerChecked.connect(playing, [](const QuestionActor::Verdict& verdict) {
    (verdict.result.isSucceeded ? verdict.receiveReward : verdict.onFailure)();
  });
  std::vector<BlankAndChoices::Choice> answer;
  // Collects the right choice of each blank in order. A blank without one adds nothing and so
  // shortens the answer.
  for (const auto& choices : actor->blankedQuestion().getChoices()) {
    if (const auto* correct = findIf(choices, &BlankAndChoices::Choice::isCorrect)) {
      answer.push_back(*correct);
    }
  }
  log::print(answer.size());
  require(answer.size() >= 4, "正解の選択肢の数が4じゃありません");
  actor->startAnswer();
  actor->checkAnswer(answer);
}

void SelfCheckMode::startLottery() {
  // The lottery refers to the boxes, so they are made first; as members in this order they are
  // also destroyed after it.
  boxes_ = std::make_unique<FukubikiBoxes>(player_.services);
  lottery_ = std::make_unique<Fukubiki>(player_, *boxes_);
  player_.pointCampaigns().load(
      scope_, [this] { drawLottery(); }, [] { log::print("ふくびき取得失敗"); });
}

void SelfCheckMode::drawLottery() {
  lottery_->setPointCampaigns(player_.pointCampaigns());
  // Both handlers are connected before the first draw so that no result is missed.
  lottery_->ticketShortage.connect(scope_, [] { log::print("チケット足りない"); });
  lottery_->drawn.connect(scope_, [this] {
    for (const auto& [campaignId, gain] : lottery_->commit()) {
      log::print(campaignId, gain.total);
    }
  });
  for (int draw = 0; draw < LOTTERY_DRAWS; ++draw) {
    lottery_->draw(LOTTERY_BOX, true);
  }
}

}  // namespace zq
