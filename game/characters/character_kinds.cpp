/*
 * Builds characters from their kind number through a table that pairs each kind with a factory
 * function; CreateCharacter then places, tags and initialises what the table made.
 */
#include "game/characters/character_kinds.h"

namespace {

// One instantiation per class gives every table row a plain function pointer of the same type.
template <typename Character>
std::unique_ptr<WalkingCharacter> Make() {
  return std::make_unique<Character>();
}

struct KindClass {
  int kind;
  std::unique_ptr<WalkingCharacter> (*make)();
};

// A kind constant without a row here makes MakeCharacter return null for it.
constexpr KindClass kKindClasses[] = {
    {character_kind::kData, Make<DataCharacter>},
    {character_kind::kLady, Make<LadyCharacter>},
    {character_kind::kHead32, Make<HeadCharacter32>},
    {character_kind::kHead31, Make<HeadCharacter31>},
    {character_kind::kFuneral, Make<FuneralCharacter>},
    {character_kind::kElite, Make<EliteCharacter>},
    {character_kind::kHead33, Make<HeadCharacter33>},
    {character_kind::kHeadElite, Make<HeadEliteCharacter>},
    {character_kind::kHeadFuneral, Make<HeadFuneralCharacter>},
    {character_kind::kSoda, Make<SodaCreature>},
};

}  // namespace

std::unique_ptr<WalkingCharacter> MakeCharacter(int kind) {
  for (const KindClass& entry : kKindClasses) {
    // The search is linear and stops at the first row with the number.
    if (entry.kind == kind) return entry.make();
  }
  return nullptr;
}

std::unique_ptr<WalkingCharacter> CreateCharacter(int kind, float x, float y, float z) {
  std::unique_ptr<WalkingCharacter> character = MakeCharacter(kind);
  if (!character) return nullptr;
  character->SetPosition(x, y, z);
  character->SetKind(kind);
  // Init runs last, once the position and kind are set.
  character->Init();
  return character;
}
