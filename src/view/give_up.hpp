// The question before a questioning or a trial is abandoned.
#pragma once

#include "core/scope.hpp"

namespace zq {

class Ui;

/// On a first attempt it warns that the first-time reward will be lost.
void askToGiveUp(Ui& ui, Scope& owner, bool isFirstAttempt, Callback<> onGiveUp);

}  // namespace zq
