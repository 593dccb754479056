/*
 * Lists each picture the game loads together with the painter that makes it, giving every painter
 * one common signature that takes a TextRenderer. Painters that need no lettering, the two sign
 * boards and the character sheets are wrapped by small templates. These templates either drop the
 * renderer or fix an argument at compile time. The other painters already take the renderer and
 * are listed directly.
 */
#include "tools/assetgen/image_set.h"

#include "tools/assetgen/characters/character_sheets.h"
#include "tools/assetgen/characters/window_icon.h"
#include "tools/assetgen/effects/effects.h"
#include "tools/assetgen/field/tile_atlas.h"
#include "tools/assetgen/logo/logo.h"
#include "tools/assetgen/panels/cursor.h"
#include "tools/assetgen/panels/font_sheet.h"
#include "tools/assetgen/panels/score_boards.h"
#include "tools/assetgen/panels/side_panel.h"
#include "tools/assetgen/world/world.h"

namespace assetgen {

namespace {

// Adapts a painter that needs no lettering.
template <Canvas (*Paint)()>
Canvas Plain(const TextRenderer&) {
  return Paint();
}

// Bakes the winter choice into the function, so the single painter MakeSignBoard gives both
// Sighboard.dds (true) and Normalboard.dds (false).
template <bool kWinter>
Canvas SignBoard(const TextRenderer& text) {
  return MakeSignBoard(text, kWinter);
}

// Turns a sheet choice into a painter that takes the renderer; the renderer is not passed on to
// MakeCharacterSheet.
template <CharacterSheet kSheet>
Canvas Sheet(const TextRenderer&) {
  return MakeCharacterSheet(kSheet);
}

}  // namespace

const std::vector<ImageAsset>& ImageAssets() {
  // The list is built once, on the first call, as a function-local static. Later calls return the
  // same vector, so callers may keep the reference.
  static const std::vector<ImageAsset> kAssets = {
      {"map.dds", Plain<MakeTileAtlas>},
      {"cur.dds", Plain<MakeCellFrame>},
      {"text.dds", MakeTextSheet},
      {"interface.dds", MakeEditPanel},
      {"interface_play.dds", MakeRunPanel},
      {"mouse.dds", Plain<MakeCursorSheet>},
      {"Character_Data.dds", Sheet<CharacterSheet::kData>},
      {"Character_Data_lady.dds", Sheet<CharacterSheet::kLady>},
      {"Character_Soda.dds", Sheet<CharacterSheet::kSoda>},
      {"Character_Data_Elite.dds", Sheet<CharacterSheet::kElite>},
      {"Character_Data_Funeral.dds", Sheet<CharacterSheet::kFuneral>},
      {"Character_Data_Head.dds", Plain<MakeHeadSheet>},
      {"inZorvworld.dds", Plain<MakeWorldBackground>},
      {"TitleObject.dds", MakeWorldObjects},
      {"Sighboard.dds", SignBoard<true>},
      {"Normalboard.dds", SignBoard<false>},
      {"Effect_Gun.dds", Plain<MakeShotFlash>},
      {"Effect_doong.dds", Plain<MakeStinkSwirl>},
      {"Effect_CreateEnemy.dds", Plain<MakeSpawnRing>},
      {"Effect_Fire.dds", Plain<MakeFireEffect>},
      {"Effect_Food.dds", Plain<MakeFoodDrop>},
      {"Effect_Ice.dds", Plain<MakeSnowflake>},
      {"Effect_Land.dds", Plain<MakeSplashRing>},
      {"Effect_Light.dds", Plain<MakeLightEffect>},
      {"Effect_Mine.dds", Plain<MakeMineFlash>},
      {"Mouse_Light.dds", Plain<MakeMouseLight>},
      {"mouse_cloud.dds", Plain<MakeCloudEffect>},
      {"Effect_Teleport.dds", Plain<MakeTeleportEffect>},
      {"zoomin.dds", Plain<MakeZoomRing>},
      {"logo.dds", MakeLogo},
      {"Help.dds", MakeTooltips},
      {"result.dds", MakeResultBoard},
      {"ranking.dds", MakeRankingView},
      {"Effect_fink.dds", Plain<MakeBlossomPetal>},
      {"Effect_Green.dds", Plain<MakeGreenLeaf>},
      {"Effect_leaf.dds", Plain<MakeAutumnLeaf>},
      {"icon.dds", Plain<MakeWindowIcon>},
  };
  return kAssets;
}

}  // namespace assetgen
