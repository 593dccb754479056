#include "tools/assetgen/image_set.h"

#include "tools/assetgen/character_sheets.h"
#include "tools/assetgen/font_sheet.h"
#include "tools/assetgen/tile_atlas.h"

namespace assetgen {

namespace {

// Adapts a painter that needs no lettering.
template <Canvas (*Paint)()>
Canvas Plain(const TextRenderer&) {
  return Paint();
}

template <CharacterSheet kSheet>
Canvas Sheet(const TextRenderer&) {
  return MakeCharacterSheet(kSheet);
}

}  // namespace

const std::vector<ImageAsset>& ImageAssets() {
  static const std::vector<ImageAsset> kAssets = {
      {"map.dds", Plain<MakeTileAtlas>},
      {"cur.dds", Plain<MakeCellFrame>},
      {"text.dds", MakeTextSheet},
      {"Character_Data.dds", Sheet<CharacterSheet::kData>},
      {"Character_Data_lady.dds", Sheet<CharacterSheet::kLady>},
      {"Character_Soda.dds", Sheet<CharacterSheet::kSoda>},
      {"Character_Data_Elite.dds", Sheet<CharacterSheet::kElite>},
      {"Character_Data_Funeral.dds", Sheet<CharacterSheet::kFuneral>},
      {"Character_Data_Head.dds", Plain<MakeHeadSheet>},
  };
  return kAssets;
}

}  // namespace assetgen
