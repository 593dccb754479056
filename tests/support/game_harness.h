#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/scene/scene.h"
#include "game/game_app.h"
#include "game/player/player_data.h"
#include "platform/fakes/fake_platform.h"
#include "platform/fakes/temp_folder.h"

namespace game_test {

using Journal = std::vector<std::string>;

// A scene that writes what happens to it into a journal and runs the hooks a test gives it.
class TestScene : public Scene {
 public:
  TestScene(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}
  ~TestScene() override { journal_.push_back("destroy " + name_); }

  bool Init() override;
  void Release() override;
  bool FrameMove() override;
  void Render() override;
  void OnKey(int32_t kind, int32_t code) override;
  void OnMouse(int32_t dx, int32_t dy, int32_t wheel, uint32_t buttons) override;

  bool take_input_on_init = false;
  std::function<void()> on_init;
  std::function<void()> on_frame_move;
  std::function<void()> on_release;

 private:
  std::string name_;
  Journal& journal_;
};

// Puts every sound effect into the data folder, as a short wave.
void WriteSoundEffects(const plat::TempFolder& data);
// No stage cleared, nothing collected, an empty ranking.
PlayerData NewGame();
// Puts a player file into the data folder: the given one, or a new game's.
void PutPlayerFile(const plat::TempFolder& data, const PlayerData& player = NewGame());

// A GameApp over fake services, with the sound effects and a new game's player file in its data folder, whose scenes
// are TestScenes: "play" (2), "logo" (3) and "world" (4), unless a test takes ids away. Every scene made is journaled
// as "make <id>".
class GameHarness {
 public:
  GameHarness();
  ~GameHarness() { app.Release(); }

  // Hooks and settings for the next scene made with this id.
  std::function<void(TestScene&)>& SetUp(int id) { return set_up_[id]; }
  void WithoutScene(int id) { names_.erase(id); }
  // The game's own scene for this id instead of a TestScene.
  void UseGameScene(int id) { game_scenes_.insert(id); }
  // Runs Init and forgets what it journaled.
  void Start();
  // One frame, returning what it journaled.
  Journal Frame();
  void PostSceneChange(int scene, int param);

  plat::TempFolder data;
  plat::FakePlatform platform{data.Path()};
  Journal journal;
  GameApp app;

 private:
  std::unique_ptr<Scene> Make(int id);

  std::map<int, std::string> names_{{2, "play"}, {3, "logo"}, {4, "world"}};
  std::map<int, std::function<void(TestScene&)>> set_up_;
  std::set<int> game_scenes_;
};

}  // namespace game_test
