// The way of a bond story: from the journal, through its stills and the questionnaire, and back.
#pragma once

namespace zq {

class Game;
struct CharacterStory;

/// A story that was left half-way goes on where it stopped.
void readCharacterStory(Game& game, const CharacterStory& story);

}  // namespace zq
