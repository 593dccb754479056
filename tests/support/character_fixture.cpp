/*
 * Builds the shared character fixtures, a started game with every character sheet present and
 * ticks driven by the fake clock. It also provides a stage world loaded with a large empty map and
 * scrolled, and helpers that place drawn quads on screen.
 */
#include "support/character_fixture.h"

#include <cmath>

#include "framework/graphics/texture_manager.h"
#include "support/map_text_builder.h"

namespace character_test {

CharacterTest::CharacterTest() {
  // Sheets are written before Start so the game finds each one.
  for (std::string_view image : kSheetImages) harness.data.WriteImage(image, 4, 4);
  harness.Start();
}

void CharacterTest::Tick(uint32_t milliseconds) {
  // The clock moves first so the tick sees the new delta.
  harness.platform.clock.Advance(milliseconds);
  harness.app.Tick();
}

int CharacterTest::TextureIdOf(std::string_view image) const {
  TextureManager* textures = GetTextureManager();
  // The cast relies on the harness handing out FakeTexture objects.
  return static_cast<const plat::FakeTexture*>(textures->GetTexture(textures->GetOrLoad(image)))->Id();
}

StageWorld& ScrollGameWorld(game_test::GameHarness& harness, float dx, float dy) {
  StageWorld& world = *GetWorld();
  MapTextBuilder map;
  map.ground = EmptyGround(30, 30);
  const std::string text = map.Build();
  harness.data.Write("mapdata\\big.vmz", std::vector<uint8_t>(text.begin(), text.end()));
  EXPECT_TRUE(world.LoadMap("mapdata\\big.vmz"));
  world.SetLoaded(true);
  EXPECT_TRUE(world.Scroll(dx, dy));
  return world;
}

plat::PointF OnScreen(const plat::QuadCall& quad, float x, float y) {
  return plat::Apply(quad.transform, {quad.x + x, quad.y + y});
}

plat::PointF Centre(const plat::QuadCall& quad) {
  return OnScreen(quad, quad.source.Width() * 0.5f, quad.source.Height() * 0.5f);
}

// atan2 of m12 over m11 is the angle of the transform's x axis.
float Turn(const plat::QuadCall& quad) { return std::atan2(quad.transform.m12, quad.transform.m11); }

}  // namespace character_test
