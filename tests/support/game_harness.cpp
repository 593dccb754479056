/*
 * Implements the journaling test scene and the harness that builds a GameApp around it. Each
 * TestScene callback appends a line such as "init play 0" to the journal it shares by reference
 * with the GameHarness, so a test can read back the order in which the app made, initialised,
 * moved, rendered and released scenes. The harness gives GameApp a factory lambda that calls Make,
 * which journals "make <id>" and returns the game's scene, a TestScene with its set-up hook
 * applied, or null. Start drops what Init journaled, and Frame clears the journal before a frame
 * and returns what that frame recorded.
 */
#include "game_harness.h"

#include "framework/audio/sound_manager.h"
#include "framework/graphics/graphics_device.h"
#include "framework/scene/input_device.h"
#include "game/player/player_file.h"
#include "game/scene_factory.h"
#include "sound/riff_writer.h"

namespace game_test {

// The journal entry is written before anything else, so it comes before whatever the on_init hook
// journals. With take_input_on_init set, the scene becomes the input listener before the hook
// runs. Init always reports success.
bool TestScene::Init() {
  journal_.push_back("init " + name_ + " " + std::to_string(param_));
  if (take_input_on_init) GetInput()->SetListener(this);
  if (on_init) on_init();
  return true;
}

void TestScene::Release() {
  journal_.push_back("release " + name_);
  if (on_release) on_release();
}

// "move" is journaled before the hook and "moved" after it, so anything the hook journals, such as
// a scene switch, shows up between the two.
bool TestScene::FrameMove() {
  journal_.push_back("move " + name_);
  if (on_frame_move) on_frame_move();
  // Still usable after a switch made in the hook.
  journal_.push_back("moved " + name_);
  return true;
}

void TestScene::Render() {
  journal_.push_back("render " + name_);
  GetGraphics()->DrawTextF(0, 0, 0xFFFFFFFF, "%s", name_.c_str());
}

void TestScene::OnKey(int32_t kind, int32_t code) {
  journal_.push_back("key " + name_ + " " + std::to_string(kind) + " " + std::to_string(code));
}

void TestScene::OnMouse(int32_t, int32_t, int32_t, uint32_t) { journal_.push_back("mouse " + name_); }

// Every name in kSoundEffectFiles gets the same four-sample wave.
void WriteSoundEffects(const plat::TempFolder& data) {
  for (std::string_view file : kSoundEffectFiles) data.Write(file, riff::PcmWave(1, 8, {128, 128, 128, 128}));
}

PlayerData NewGame() {
  PlayerData new_game;
  new_game.progress = 0;
  return new_game;
}

// The file holds the text FormatPlayerData produces, stored as raw bytes under kPlayerFileName.
void PutPlayerFile(const plat::TempFolder& data, const PlayerData& player) {
  const std::string text = FormatPlayerData(player);
  data.Write(kPlayerFileName, std::vector<uint8_t>(text.begin(), text.end()));
}

// Make reads names_, set_up_ and game_scenes_, which are declared after app and so are constructed
// after it. The factory therefore works only once construction has finished. The data folder is
// filled before Start, so the files are in place when Init runs.
GameHarness::GameHarness() : app(platform.services, [this](int32_t id) { return Make(id); }) {
  WriteSoundEffects(data);
  PutPlayerFile(data);
}

void GameHarness::Start() {
  app.Init();
  journal.clear();
}

// Returns a copy, so later frames that clear or extend the journal do not change what the test
// holds.
Journal GameHarness::Frame() {
  journal.clear();
  app.Frame();
  return journal;
}

void GameHarness::PostSceneChange(int scene, int param) {
  auto message = std::make_unique<SceneChangeMessage>();
  message->SetScene(scene);
  message->SetParam(param);
  app.Post(std::move(message), 0.0f);
}

// A game-scene id takes precedence over a name, so an id in both gives the game's scene. An id
// removed by WithoutScene that is not a game scene gives nullptr. SetUp returns a reference into
// set_up_, which may hold an empty function, so the hook is called only when it is non-empty.
std::unique_ptr<Scene> GameHarness::Make(int id) {
  journal.push_back("make " + std::to_string(id));
  if (game_scenes_.contains(id)) return MakeGameScene(id);
  const auto name = names_.find(id);
  if (name == names_.end()) return nullptr;
  auto scene = std::make_unique<TestScene>(name->second, journal);
  if (const auto set_up = set_up_.find(id); set_up != set_up_.end() && set_up->second) set_up->second(*scene);
  return scene;
}

}  // namespace game_test
