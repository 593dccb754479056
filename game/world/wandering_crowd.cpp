#include "game/world/wandering_crowd.h"

#include <utility>

#include "game/characters/character_kinds.h"
#include "game/game_app.h"

namespace {

// A point of an area of the screen: the first number drawn picks the row, the second the column.
struct Area {
  int left, columns, top, rows;
};

// Where a new character goes first, and where every later walk goes.
constexpr Area kFirstArea = {284, 113, 327, 40};
constexpr Area kLaterArea = {264, 120, 330, 40};

void SendInto(WalkingCharacter& character, const Area& area) {
  plat::Random& random = GetApp()->GetRandom();
  const int row = random.Next() % area.rows;
  const int column = random.Next() % area.columns;
  character.SetTarget(static_cast<float>(area.left + column), static_cast<float>(area.top + row), 0.0f);
}

}  // namespace

void WanderingCrowd::Add(int kind, float x, float y, float z) {
  if (characters_.size() >= kCapacity) return;
  std::unique_ptr<WalkingCharacter> character = CreateCharacter(kind, x, y, z);
  if (!character) return;
  SendInto(*character, kFirstArea);
  characters_.push_back(std::move(character));
}

bool WanderingCrowd::FrameMove() {
  // One bubble pass a frame: the order settles over a few frames while everyone keeps walking.
  for (size_t i = 0; i + 1 < characters_.size(); ++i) {
    if (characters_[i]->GetPosition().y > characters_[i + 1]->GetPosition().y) {
      std::swap(characters_[i], characters_[i + 1]);
    }
  }
  for (auto& character : characters_) {
    character->FrameMove();
    if (character->IsArrived()) {
      SendInto(*character, kLaterArea);
      character->SetArrived(false);
    }
  }
  return true;
}

void WanderingCrowd::Render() {
  for (auto& character : characters_) character->Render();
}

void WanderingCrowd::Release() {
  for (auto& character : characters_) character->Release();
  characters_.clear();
}
