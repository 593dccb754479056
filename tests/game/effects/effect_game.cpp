/*
 * Gives the effect tests a running game over fakes, with every effect image written to its data
 * folder before Start runs. Tests post effect requests as messages through Request. Step moves the
 * fake clock, runs one frame and turns each quad recorded in that frame into a DrawnEffect via
 * ReadQuad. Timeline repeats Step for an effect drawn alone, and TextureId maps an image name to
 * the fake texture's id so drawn quads can be matched to pictures.
 */
#include "effect_game.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "framework/angle.h"
#include "framework/graphics/texture_manager.h"

namespace game_test {

namespace {

// Each entry is an image path with its width and height in pixels, written into the fake data
// folder by the constructor.
constexpr plat::TempFolder::ImageSize kImages[] = {
    {"image\\Effect_Light.dds", 100, 100},     {"image\\Effect_Fire.dds", 32, 32},
    {"image\\mouse_cloud.dds", 342, 321},      {"image\\zoomin.dds", 64, 64},
    {"image\\Mouse_Light.dds", 32, 32},        {"image\\Effect_doong.dds", 32, 32},
    {"image\\Effect_Mine.dds", 32, 32},        {"image\\Effect_Land.dds", 64, 64},
    {"image\\Effect_Food.dds", 24, 24},        {"image\\Effect_Teleport.dds", 128, 408},
    {"image\\Effect_ice.dds", 32, 32},         {"image\\Effect_fink.dds", 32, 32},
    {"image\\Effect_Green.dds", 32, 32},       {"image\\Effect_leaf.dds", 32, 32},
    {"image\\Effect_CreateEnemy.dds", 64, 64}, {"image\\Effect_Gun.dds", 32, 32},
};

}  // namespace

DrawnEffect ReadQuad(const plat::QuadCall& quad) {
  const plat::Affine2D& m = quad.transform;
  // The centre is the middle of the source rectangle placed at (x, y), carried through the quad's
  // transform.
  const plat::PointF centre =
      plat::Apply(m, {quad.x + quad.source.Width() * 0.5f, quad.y + quad.source.Height() * 0.5f});
  DrawnEffect drawn;
  drawn.texture_id = quad.texture_id;
  drawn.centre_x = centre.x;
  drawn.centre_y = centre.y;
  // Scale and turn come from the first row alone, so this reads a uniform scale with rotation; a
  // mirrored ring with m11 -0.375 and m12 0 gives scale 0.375 and a half turn.
  drawn.scale = std::hypot(m.m11, m.m12);
  drawn.degrees = std::atan2(m.m12, m.m11) * kHalfTurnDegrees / kHalfTurnRadians;
  drawn.transform = m;
  // Splits packed ARGB: 0xD4FFFFFF gives alpha 212 and rgb 0xFFFFFF.
  drawn.alpha = quad.argb >> 24;
  drawn.rgb = quad.argb & 0xFFFFFFu;
  drawn.source = quad.source;
  return drawn;
}

EffectGame::EffectGame() {
  data.WriteImages(kImages);
  Start();
}

void EffectGame::Request(int32_t type, float x, float y, float scale, float start_delay, int32_t parameter) {
  auto message = std::make_unique<EffectMessage>();
  message->SetPosition(x, y, 0.0f);
  message->SetTime(start_delay);
  message->SetScale(scale);
  message->SetEffectType(type);
  message->SetParameter(parameter);
  app.Post(std::move(message), 0.0f);
}

std::vector<DrawnEffect> EffectGame::Step(uint32_t millis) {
  platform.clock.Advance(millis);
  // Clearing the log first leaves only this frame's quads to read back.
  platform.window.Log().calls.clear();
  Frame();
  std::vector<DrawnEffect> drawn;
  for (const plat::QuadCall& quad : platform.window.Log().Quads()) drawn.push_back(ReadQuad(quad));
  return drawn;
}

std::vector<DrawnEffect> EffectGame::Timeline(uint32_t millis, int frames) {
  std::vector<DrawnEffect> timeline;
  for (int frame = 0; frame < frames; ++frame) {
    const std::vector<DrawnEffect> drawn = Step(millis);
    // The first empty frame ends the list, so one gap ends the timeline even if the effect would
    // be drawn again later.
    if (drawn.empty()) break;
    EXPECT_EQ(drawn.size(), 1u);
    timeline.push_back(drawn.front());
  }
  return timeline;
}

int EffectGame::TextureId(std::string_view image) {
  TextureManager* textures = GetTextureManager();
  const auto* texture = static_cast<const plat::FakeTexture*>(textures->GetTexture(textures->GetOrLoad(image)));
  // Returns -1 when no texture comes back for the loaded handle.
  return texture ? texture->Id() : -1;
}

}  // namespace game_test
