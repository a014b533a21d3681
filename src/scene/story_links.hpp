// The side trips that several screens of the story offer, each with its way back.
#pragma once

#include "core/callback.hpp"
#include "scene/chapter_select.hpp"

namespace zq {

class LifeRecoveryPopup;
class TutorialView;

inline constexpr const char* TRUE_END_TUTORIAL = "TRUE END解放条件";

/// Its pages lead to the life tickets in the shop, which `backFromShop` leaves, and to the web
/// page on how to clear early.
void showEarlyBonusTutorial(Game& game, TutorialView& tutorial, Callback<> backFromShop);

/// These two lead to the life tickets in the shop. Leaving the shop opens chapter select with
/// `wayBack`, and the recovery popup over it.
void showEarlyBonusTutorial(Game& game, TutorialView& tutorial, const ChapterSelectParams& wayBack);
void showLifeRecovery(Game& game, LifeRecoveryPopup& popup, const ChapterSelectParams& wayBack);

/// Carries out a page button of the true end's tutorial.
void followTrueEndAction(Game& game, std::string_view action);

}  // namespace zq
