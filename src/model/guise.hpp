// Characters whom the lists must not give away: another record stands in until they are met.
#pragma once

#include "model/character.hpp"

namespace zq {

/// The list with one record of each such character: the guise before the introduction, the real
/// one after it.
Characters::List applyGuises(Characters::List list, const Characters& characters);

}  // namespace zq
