/*
 * Turns a character kind number into a character object: MakeCharacter picks the class with a
 * switch, and CreateCharacter places, tags and initialises the result.
 */
#include "game/character_kinds.h"

std::unique_ptr<WalkingCharacter> MakeCharacter(int kind) {
  using namespace character_kind;
  switch (kind) {
    case kData:
      return std::make_unique<DataCharacter>();
    case kLady:
      return std::make_unique<LadyCharacter>();
    case kHead32:
      return std::make_unique<HeadCharacter32>();
    case kHead31:
      return std::make_unique<HeadCharacter31>();
    case kFuneral:
      return std::make_unique<FuneralCharacter>();
    case kElite:
      return std::make_unique<EliteCharacter>();
    case kHead33:
      return std::make_unique<HeadCharacter33>();
    case kHeadElite:
      return std::make_unique<HeadEliteCharacter>();
    case kHeadFuneral:
      return std::make_unique<HeadFuneralCharacter>();
    case kSoda:
      return std::make_unique<SodaCreature>();
    // Any other number, zero and negatives included, gives null.
    default:
      return nullptr;
  }
}

std::unique_ptr<WalkingCharacter> CreateCharacter(int kind, float x, float y, float z) {
  std::unique_ptr<WalkingCharacter> character = MakeCharacter(kind);
  if (!character) return nullptr;
  // The position and kind are both in place before Init runs.
  character->SetPosition(x, y, z);
  character->SetKind(kind);
  character->Init();
  return character;
}
