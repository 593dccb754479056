// Frames of the game, drawn by the game's own objects over fake services on SDL's software renderer, against
// the same quads handed to SDL one call each: the heaviest two (a run over the largest map with ten enemies
// and every effect slot taken, and the world screen with its crowd and petals) and runs over two maps of the
// data set, 20x20 and 100x100, with ten enemies and the effects of a run. The heaviest frames are also
// measured against one plain alpha blend of a whole 640x480 frame, so that they stay within a 60 Hz frame
// on the processor. Each frame is drawn as it stands, with no update in between, so both sides draw the same
// quads every time.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/largest_map.h"
#include "bench/ratio_reporter.h"
#include "framework/scene/scene.h"
#include "game/characters/character_kinds.h"
#include "game/characters/clickable_creature.h"
#include "game/effects/effect_factory.h"
#include "game/effects/effect_manager.h"
#include "game/field/stage_world.h"
#include "game/game_app.h"
#include "game/play/play_scene.h"
#include "game/scene_factory.h"
#include "platform/bench/capturing_renderer.h"
#include "platform/fakes/fake_platform.h"
#include "platform/fakes/temp_folder.h"
#include "platform/input.h"

namespace {

// Half the raw cost at most. The turned quads (clouds, spinning effects, petals, the walkers) are where the
// game's renderer gains on the software renderer: SDL's triangles there cost several times a copy per
// pixel. Upright quads are copies on both sides, as is clearing and presenting the frame.
constexpr double kWorldRatioLimit = 0.5;
constexpr double kRunRatioLimit = 0.5;
// A heavy frame at most this many plain blends of a whole frame: within one 60 Hz frame (16.7 ms) wherever a
// blend takes 0.28 ms or less. On a shared virtual machine whose blend took 0.25 ms, the heavy run frame gave
// 44 to 52 blends when idle and up to 62 with a build running beside it: its texture reads suffer from other
// load where the blend, held in the cache, hardly does. Drawn by SDL's own blitters it takes four times as long.
constexpr double kHeavyFrameBlendLimit = 60;
constexpr uint32_t kFrameMillis = 16;
constexpr uint32_t kSceneSeed = 12;
constexpr char kHeavyMap[] = "mapdata\\heavy.vmz";
constexpr const char* kDataSetMaps[] = {"data2_3.vmz", "hundred.vmz"};  // 20x20 and 100x100
constexpr char kSmallMap[] = "mapdata\\data2_3.vmz";
constexpr char kHundredMap[] = "mapdata\\hundred.vmz";
constexpr int kEnemies = 10;
constexpr int kRunEffects = 22;  // as many as a busy moment of a run shows
constexpr int kRunEffectTypes[] = {effect_type::kLight,       effect_type::kFire,  effect_type::kCloud,
                                   effect_type::kCloudPuff,   effect_type::kDoong, effect_type::kMine,
                                   effect_type::kLand,        effect_type::kFood,  effect_type::kTeleport,
                                   effect_type::kCreateEnemy, effect_type::kGun};

// The generated data set in a fresh temporary folder (pictures and sounds linked, the player file copied)
// with a map folder of its own that holds two of the set's maps and the largest map, its objects cut from a
// picture the set has.
class HeavyData {
 public:
  HeavyData() {
    const std::filesystem::path data = TUNNELIX_DATA_DIR;
    for (const char* shared : {"image", "sound"})
      std::filesystem::create_directory_symlink(data / shared, Path() / shared);
    std::filesystem::copy_file(data / "userdata.dat", Path() / "userdata.dat");
    std::filesystem::create_directory(Path() / "mapdata");
    for (const char* map : kDataSetMaps) std::filesystem::copy_file(data / "mapdata" / map, Path() / "mapdata" / map);
    std::ofstream(Path() / "mapdata" / "heavy.vmz", std::ios::binary)
        << LargestMapText([](int) { return std::string("TitleObject.dds"); });
  }
  const std::filesystem::path& Path() const { return folder_.Path(); }

 private:
  plat::TempFolder folder_{"scene-bench"};
};

// The game's play scene on a run, with ten enemies standing about the field over it.
class RunWithEnemies final : public Scene {
 public:
  bool Init() override {
    play_->SetParam(param_);
    if (!play_->Init()) return false;
    for (int i = 0; i < kEnemies; ++i) {
      const float x = static_cast<float>(40 + (i % 5) * 90);
      const float y = static_cast<float>(60 + (i / 5) * 200);
      enemies_[i].Create(character_kind::kSoda, x, y, 0);
      enemies_[i].SetTarget(x, y, 0);
    }
    return true;
  }
  void Release() override {
    play_->Release();
    for (ClickableCreature& enemy : enemies_) enemy.Release();
  }
  bool FrameMove() override {
    for (ClickableCreature& enemy : enemies_) enemy.FrameMove(false);
    return play_->FrameMove();
  }
  void Render() override {
    play_->Render();
    for (ClickableCreature& enemy : enemies_) enemy.Render();
  }
  void OnKey(int32_t kind, int32_t code) override { play_->OnKey(kind, code); }
  void OnMouse(int32_t dx, int32_t dy, int32_t wheel, uint32_t buttons) override {
    play_->OnMouse(dx, dy, wheel, buttons);
  }

  const PlayScene& Play() const { return static_cast<const PlayScene&>(*play_); }

 private:
  std::unique_ptr<Scene> play_ = MakeGameScene(kPlaySceneId);
  std::array<ClickableCreature, kEnemies> enemies_;
};

enum class Shown { kNothing, kRun, kWorld, kSmallMapRun, kHundredMapRun };

// The started game over fakes, drawing through a capturing renderer, with one of the two scenes on show
// and the quads of its last captured frame.
class Game {
 public:
  Game()
      : app_(platform_.services, [](int32_t id) -> std::unique_ptr<Scene> {
          if (id == kPlaySceneId) return std::make_unique<RunWithEnemies>();
          return MakeGameScene(id);
        }) {
    platform_.window.SetRendererFactory([this] {
      auto renderer = std::make_unique<plat::bench::CapturingRenderer>(plat::sdl::SdlRenderer::InMemory());
      renderer_ = renderer.get();
      return renderer;
    });
    app_.Init();
  }
  ~Game() { app_.Release(); }

  // Puts the scene on show, lets it run a while and captures its frame.
  void Show(Shown scene) {
    if (scene == shown_) return;
    shown_ = scene;
    // The same frame in every run of the program, whatever was drawn before.
    platform_.random.Seed(kSceneSeed);
    GetEffectManager()->Clear();
    if (scene == Shown::kRun) {
      ShowRun(kHeavyMap, EffectManager::kSlots);
    } else if (scene == Shown::kSmallMapRun) {
      ShowRun(kSmallMap, kRunEffects);
    } else if (scene == Shown::kHundredMapRun) {
      ShowRun(kHundredMap, kRunEffects);
    } else {
      app_.ChangeScene(kWorldScreenId, 0);
      RunFrames(600);  // ten seconds: the crowd is out and the petals fall
    }
    renderer_->Capture(true);
    app_.Render();
    renderer_->Capture(false);
  }

  void DrawFrame() { app_.Render(); }
  void DrawRawFrame() { renderer_->DrawCapturedRaw(GraphicsDevice::kGameClearColor); }
  double Quads() const { return static_cast<double>(renderer_->Captured().size()); }
  // The share of the quads that are turned rather than upright.
  double TurnedShare() const {
    int turned = 0;
    for (const plat::bench::TexturedQuad& quad : renderer_->Captured()) {
      if (quad.quad.transform.m12 != 0 || quad.quad.transform.m21 != 0) ++turned;
    }
    return turned / Quads();
  }

 private:
  void ShowRun(const char* map, int effects) {
    GetWorld()->SetStage(PlayScene::kPickedMapStage);
    GetWorld()->SetPickedMapPath(map);
    app_.ChangeScene(kPlaySceneId, 0);
    // Let go of the key first: it is still held from the run shown before, if any.
    platform_.input.QueueKeys(plat::FakeInput::Keys({}));
    platform_.input.QueueKeys(plat::FakeInput::Keys({plat::key::kReturn}));
    RunFrames(3);
    const auto& run = static_cast<const RunWithEnemies&>(*app_.GetScene());
    if (run.Play().GetState() != PlayScene::kRun) std::abort();
    for (int i = 0; i < effects; ++i) {
      const Vec3 at{static_cast<float>((i * 37) % 480), static_cast<float>((i * 53) % 480), 0};
      const int type = kRunEffectTypes[i % std::size(kRunEffectTypes)];
      GetEffectManager()->Add(type, at, {}, 1.0f, true, 0, 0.0f);
    }
    RunFrames(2);
  }

  void RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
      platform_.clock.Advance(kFrameMillis);
      app_.Frame();
    }
  }

  HeavyData data_;
  plat::FakePlatform platform_{data_.Path()};
  GameApp app_;
  plat::bench::CapturingRenderer* renderer_ = nullptr;
  Shown shown_ = Shown::kNothing;
};

Game& TheGame() {
  static Game game;
  return game;
}

template <Shown kScene>
void GameFrame(benchmark::State& state) {
  TheGame().Show(kScene);
  for (auto _ : state) TheGame().DrawFrame();
  state.counters["quads"] = TheGame().Quads();
  state.counters["turned"] = TheGame().TurnedShare();
}

template <Shown kScene>
void RawSdlFrame(benchmark::State& state) {
  TheGame().Show(kScene);
  for (auto _ : state) TheGame().DrawRawFrame();
  state.counters["quads"] = TheGame().Quads();
}

// The baseline of the heaviest frames: a source frame blended over the frame by its alpha, in plain code
// that the compiler turns into vector instructions: red and blue in one 32-bit product, green and alpha in
// another.
void PlainFrameBlend(benchmark::State& state) {
  constexpr size_t kPixels = static_cast<size_t>(plat::kFrameWidth) * plat::kFrameHeight;
  std::vector<uint32_t> source(kPixels);
  std::vector<uint32_t> frame(kPixels, 0xFF808080);
  for (size_t i = 0; i < kPixels; ++i) source[i] = static_cast<uint32_t>(i * 2654435761u);
  for (auto _ : state) {
    for (size_t i = 0; i < kPixels; ++i) {
      const uint32_t from = source[i];
      const uint32_t under = frame[i];
      const uint32_t alpha = from >> 24;
      const uint32_t red_blue = (((from & 0xFF00FFu) * alpha + (under & 0xFF00FFu) * (255 - alpha)) >> 8) & 0xFF00FFu;
      const uint32_t alpha_green =
          (((from >> 8) & 0xFF00FFu) * alpha + ((under >> 8) & 0xFF00FFu) * (255 - alpha)) & 0xFF00FF00u;
      frame[i] = alpha_green | red_blue;
    }
    benchmark::DoNotOptimize(frame.data());
  }
}

struct SceneCase {
  Shown scene;
  const char* name;
  void (*frame)(benchmark::State&);
  void (*raw)(benchmark::State&);
};

constexpr SceneCase kScenes[] = {
    {Shown::kRun, "RunFrame", GameFrame<Shown::kRun>, RawSdlFrame<Shown::kRun>},
    {Shown::kWorld, "WorldScreenFrame", GameFrame<Shown::kWorld>, RawSdlFrame<Shown::kWorld>},
    {Shown::kSmallMapRun, "SmallMapRunFrame", GameFrame<Shown::kSmallMapRun>, RawSdlFrame<Shown::kSmallMapRun>},
    {Shown::kHundredMapRun, "HundredMapRunFrame", GameFrame<Shown::kHundredMapRun>, RawSdlFrame<Shown::kHundredMapRun>},
};

// Each scene's pair takes turns with the plain blend, so that a burst of load elsewhere falls on every side
// alike. The scenes are not interleaved: putting another scene on show in between would change the frame
// being measured.
void RegisterRounds() {
  constexpr int kRounds = 7;
  for (const SceneCase& scene : kScenes) {
    for (int round = 0; round < kRounds; ++round) {
      benchmark::RegisterBenchmark(scene.name, scene.frame)->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark((std::string(scene.name) + "RawSdl").c_str(), scene.raw)
          ->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark("PlainFrameBlend", PlainFrameBlend)->Unit(benchmark::kMillisecond);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  RegisterRounds();
  RatioReporter reporter;
  reporter.RunAll(argc, argv, {});
  bool ok = true;
  ok &= reporter.Check("heavy run frame / raw SDL", "RunFrame", "RunFrameRawSdl", kRunRatioLimit);
  ok &= reporter.Check("world screen frame / raw SDL", "WorldScreenFrame", "WorldScreenFrameRawSdl", kWorldRatioLimit);
  ok &= reporter.Check("20x20 map run frame / raw SDL", "SmallMapRunFrame", "SmallMapRunFrameRawSdl", kRunRatioLimit);
  ok &= reporter.Check("100x100 map run frame / raw SDL", "HundredMapRunFrame", "HundredMapRunFrameRawSdl",
                       kRunRatioLimit);
  ok &= reporter.Check("heavy run frame / plain frame blend", "RunFrame", "PlainFrameBlend", kHeavyFrameBlendLimit);
  ok &= reporter.Check("world screen frame / plain frame blend", "WorldScreenFrame", "PlainFrameBlend",
                       kHeavyFrameBlendLimit);
  return ok ? 0 : 1;
}
