// Ending a questioning or a trial as won.
#pragma once

#include "model/grade.hpp"
#include "model/part_start.hpp"

namespace zq {

class Costumes;
class PlayerState;

/// Warns about every secret costume that the catalogue lacks and takes it out of its row, so that
/// the rest of the reward can still be shown and paid.
void dropUnknownCostumes(std::vector<ResultBase>& rows, const Costumes& costumes);

/// Marks the part cleared, saving its record as it stands, and pays the reward: both or neither.
void clearAndPay(PlayerState& player, const PartStart& part, const GradeReward& reward);

}  // namespace zq
