#include "game/logo/logo_scene.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/audio/sound_manager.h"
#include "framework/graphics/texture_manager.h"
#include "game/game_app.h"
#include "game/scene_factory.h"
#include "platform/fakes/fake_platform.h"
#include "platform/fakes/temp_folder.h"
#include "support/game_harness.h"

namespace {

// A few of the images that the world screen and the play scene draw first: the world's background, the
// play field's tiles, the enemy's figure and the cell frame under the pointer.
const std::vector<std::string> kLaterScreensImages = {
    "image\\inZorvworld.dds",
    "image\\map.dds",
    "image\\Character_Soda.dds",
    "image\\cur.dds",
};

constexpr uint32_t kWhite = 0x00FFFFFF;

// The real game with its own scenes over fake services; the data folder holds the logo, the mouse cursor,
// a few images of the later screens and every sound effect. One at a time per test: they share the test's
// folder name.
class LogoGame {
 public:
  LogoGame() {
    for (const std::string& image : kLaterScreensImages) data.WriteImage(image, 4, 4);
    data.WriteImage("image\\mouse.dds", 4, 4);
    data.WriteImage("image\\logo.dds", 170, 62);
    game_test::WriteSoundEffects(data);
  }
  ~LogoGame() { app.Release(); }

  // Starts the game, the random generator giving these numbers first.
  void Start(const std::vector<int>& random = {0}) {
    for (int value : random) platform.random.Queue({value});
    app.Init();
  }

  // Runs a frame `millis` after the last one; the logo's quad when it was drawn. The mouse cursor is drawn
  // over everything in every frame that draws; what the world screen draws after the handover is left out.
  std::optional<plat::QuadCall> Frame(uint32_t millis) {
    platform.clock.Advance(millis);
    platform.window.Log().calls.clear();
    app.Frame();
    std::vector<plat::QuadCall> quads = platform.window.Log().Quads();
    if (quads.empty()) return std::nullopt;
    if (quads.back().texture_id != TextureId("image\\mouse.dds")) {
      ADD_FAILURE() << "the cursor is not drawn last";
      return std::nullopt;
    }
    const int logo = TextureId("image\\logo.dds");
    std::erase_if(quads, [logo](const plat::QuadCall& quad) { return quad.texture_id != logo; });
    if (quads.empty()) return std::nullopt;
    EXPECT_EQ(quads.size(), 1u);
    return quads.front();
  }

  int TextureId(std::string_view image) const {
    TextureManager& textures = *GetTextureManager();
    return static_cast<const plat::FakeTexture&>(*textures.GetTexture(textures.GetOrLoad(image))).Id();
  }

  bool LogoSounding() { return platform.audio.IsPlaying(kSoundLogo); }
  const Sprite& Logo() const { return dynamic_cast<const Sprite&>(*app.GetScene()); }

  plat::TempFolder data;
  plat::FakePlatform platform{data.Path()};
  std::vector<int32_t> scenes_made;
  GameApp app{platform.services, [this](int32_t id) {
                scenes_made.push_back(id);
                return MakeGameScene(id);
              }};
};

// The logo shows the whole 170 by 62 picture of its own image; by then the images of the later screens are
// loaded, so that the world screen finds them without reading a file.
TEST(LogoScene, ShowsItsPictureWithTheLaterScreensImagesAlreadyLoaded) {
  LogoGame game;
  game.Start();
  const int textures_made = game.platform.window.Log().textures_created;
  for (const std::string& image : kLaterScreensImages) {
    EXPECT_NE(GetTextureManager()->GetOrLoad(image), -1) << image;
  }
  EXPECT_EQ(game.platform.window.Log().textures_created, textures_made) << "none loaded anew";

  const std::optional<plat::QuadCall> quad = game.Frame(16);
  ASSERT_TRUE(quad);
  EXPECT_EQ(quad->source.left, 0);
  EXPECT_EQ(quad->source.top, 0);
  EXPECT_EQ(quad->source.Width(), 170);
  EXPECT_EQ(quad->source.Height(), 62);
  EXPECT_EQ(quad->argb >> 24, 0u) << "the fade starts from nothing";
}

TEST(LogoScene, FadesInHoldsFadesOutWaitsThenHandsOverToTheWorldScreen) {
  struct Case {
    const char* name;
    uint32_t first_frame_after;
    uint32_t frame_length;
    // The alpha drawn by each frame, the first included, up to the one before the handover.
    std::vector<int> alphas;
  };
  // Half-second frames: the fifth frame ends the fade in, and the hold counts from the sixth; the handover
  // comes 7 s after the first frame.
  const Case cases[] = {
      {"half-second frames", 500, 500, {0, 63, 127, 191, 255, 255, 255, 255, 255, 191, 127, 63, 0, 0}},
      {"a first frame long after start-up", 5000, 500, {0, 63, 127, 191, 255, 255, 255, 255, 255, 191, 127, 63, 0, 0}},
      // Each phase ends 0.25 s into a frame; that quarter is dropped, not carried into the next phase.
      {"overshooting frames", 750, 750, {0, 95, 191, 255, 255, 255, 255, 159, 63, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogoGame game;
    game.Start();
    std::vector<int> alphas;
    for (size_t frame = 0; frame < c.alphas.size(); ++frame) {
      const std::optional<plat::QuadCall> quad = game.Frame(frame == 0 ? c.first_frame_after : c.frame_length);
      ASSERT_TRUE(quad) << "frame " << frame;
      EXPECT_EQ(quad->argb & kWhite, kWhite);
      alphas.push_back(static_cast<int>(quad->argb >> 24));
    }
    EXPECT_EQ(alphas, c.alphas);
    EXPECT_TRUE(game.LogoSounding());
    EXPECT_EQ(game.scenes_made, std::vector<int32_t>{kLogoSceneId});

    EXPECT_FALSE(game.Frame(c.frame_length));
    EXPECT_EQ(game.scenes_made, (std::vector<int32_t>{kLogoSceneId, kWorldScreenId}));
    EXPECT_EQ(game.app.GetSceneId(), kWorldScreenId);
    EXPECT_FALSE(game.LogoSounding());
  }
}

TEST(LogoScene, StandsAtTheCentreOrNowAndThenSomewhereElseOnTheScreen) {
  struct Case {
    std::vector<int> random;
    Vec3 position;
  };
  const Case cases[] = {
      {{3}, {320, 240}},          {{7}, {320, 240}}, {{8, 100, 200}, {185, 231}}, {{19, 469, 417}, {554, 448}},
      {{28, 470, 418}, {85, 31}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.random));
    LogoGame game;
    game.Start(c.random);
    EXPECT_EQ(game.platform.random.Draws(), static_cast<int>(c.random.size()));
    EXPECT_EQ(game.Logo().GetPosition().x, c.position.x);
    EXPECT_EQ(game.Logo().GetPosition().y, c.position.y);
    EXPECT_EQ(game.Logo().GetPosition().z, 0.0f);

    // Centred on its position.
    const std::optional<plat::QuadCall> quad = game.Frame(16);
    ASSERT_TRUE(quad);
    EXPECT_EQ(quad->x, c.position.x - 85);
    EXPECT_EQ(quad->y, c.position.y - 31);
  }
}

TEST(LogoScene, EscOrTheLeftOrRightButtonSkipsToTheWorldScreenOnce) {
  using plat::FakeInput;
  constexpr uint8_t kDown = InputListener::kPressed;
  struct Case {
    const char* name;
    std::vector<int> keys_held_at_start;
    std::vector<int> keys_down;  // at the first poll
    std::vector<uint8_t> buttons;
    bool skips;
  };
  const Case cases[] = {
      {"Esc pressed", {}, {plat::key::kEscape}, {}, true},
      {"Esc released", {plat::key::kEscape}, {}, {}, false},
      {"Esc held since start-up", {plat::key::kEscape}, {plat::key::kEscape}, {}, false},
      {"another key pressed", {}, {plat::key::kReturn}, {}, false},
      {"left button held as the logo starts", {}, {}, {kDown}, true},
      {"right button", {}, {}, {0, kDown}, true},
      {"both buttons", {}, {}, {kDown, kDown}, true},
      {"middle button", {}, {}, {0, 0, kDown}, false},
      {"Esc and a button in one poll", {}, {plat::key::kEscape}, {kDown}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogoGame game;
    FakeInput& input = game.platform.input;
    auto keys = [](const std::vector<int>& down) {
      plat::KeyStates states{};
      for (int code : down) states[static_cast<size_t>(code)] = kDown;
      return states;
    };
    input.QueueKeys(keys(c.keys_held_at_start));
    game.Start();
    EXPECT_TRUE(game.LogoSounding());
    input.QueueKeys(keys(c.keys_down));
    plat::MouseState mouse;
    std::copy(c.buttons.begin(), c.buttons.end(), mouse.buttons.begin());
    input.QueueMouse(mouse);

    const bool drawn = game.Frame(16).has_value();
    EXPECT_EQ(drawn, !c.skips);
    EXPECT_EQ(game.LogoSounding(), !c.skips);
    const std::vector<int32_t> expected =
        c.skips ? std::vector<int32_t>{kLogoSceneId, kWorldScreenId} : std::vector<int32_t>{kLogoSceneId};
    EXPECT_EQ(game.scenes_made, expected);

    // The same input held on: nothing more happens.
    game.Frame(16);
    EXPECT_EQ(game.scenes_made, expected);
  }
}

}  // namespace
