/*
 * Drives a started game over fakes so that tests can feed the play-field controller mouse and key
 * input frame by frame, then read back its cells, tool uses, sounds and drawing. StartGame runs as
 * the initializer of the world member, so the harness and platform members must already be built
 * when it runs. Load writes and loads a map and then makes the controller, which the scene's frame
 * hook steps from then on.
 */
#include "game/play/play_field_fixture.h"

#include <string>

#include "framework/graphics/texture_manager.h"
#include "framework/scene/input_listener.h"
#include "game/scene_factory.h"
#include "stagemap/cell_kind.h"

namespace playfield_test {

StageWorld& PlayFieldTest::StartGame() {
  harness.data.WriteImage("image\\map.dds", 480, 216);
  harness.data.WriteImage("image\\cur.dds", 24, 24);
  harness.data.WriteImage("image\\mouse.dds", 128, 256);
  // The hook tests controller for null because the scene runs frames before Load makes a
  // controller.
  harness.SetUp(kLogoSceneId) = [this](game_test::TestScene& scene) {
    scene.on_frame_move = [this] {
      if (controller) controller->FrameMove();
    };
  };
  platform.window.SetCursorPosition({0, 479});
  harness.Start();
  return *GetWorld();
}

void PlayFieldTest::Load(const MapTextBuilder& map) {
  const std::string text = map.Build();
  harness.data.Write("mapdata\\field.vmz", std::vector<uint8_t>(text.begin(), text.end()));
  ASSERT_TRUE(world.LoadMap("mapdata\\field.vmz"));
  MakeController();
}

void PlayFieldTest::MakeController() {
  controller = std::make_unique<PlayFieldController>();
  ASSERT_TRUE(controller->Init());
  controller->SetEditing(true);
  ASSERT_TRUE(controller->EnterEditPhase());
}

void PlayFieldTest::Frame(uint32_t milliseconds) {
  platform.clock.Advance(milliseconds);
  harness.app.Frame();
  const std::vector<std::string>& calls = platform.audio.Calls();
  // audio_calls_seen_ holds the index of the first call not yet handled, so each call is read only
  // once across frames. A call counts only if it starts with "Play ", and the number after those
  // five characters is the channel: "Play 3" records 3 and finishes channel 3 so that its sound
  // ends at once.
  for (; audio_calls_seen_ < calls.size(); ++audio_calls_seen_) {
    const std::string& call = calls[audio_calls_seen_];
    if (call.rfind("Play ", 0) != 0) continue;
    const int channel = std::stoi(call.substr(5));
    sounds.push_back(channel);
    platform.audio.Finish(channel);
  }
}

void PlayFieldTest::Mouse(IntPoint point, bool left, bool right) {
  platform.window.SetCursorPosition({static_cast<float>(point.x), static_cast<float>(point.y)});
  const uint8_t left_byte = left ? 0x80 : 0;
  const uint8_t right_byte = right ? 0x80 : 0;
  platform.input.QueueMouse(plat::FakeInput::Mouse(0, 0, 0, {left_byte, right_byte}));
}

void PlayFieldTest::HoldKeys(const std::vector<int>& keys) {
  plat::KeyStates states = plat::FakeInput::Keys({});
  // Every key starts released, and only the listed codes are set to pressed.
  for (int code : keys) states.at(static_cast<size_t>(code)) = InputListener::kPressed;
  platform.input.QueueKeys(states);
}

// The idle frames leave the pointer resting over the button first. The controller acts on a
// frame's input in the next frame, so the button is held down for two frames to give it a frame in
// which to see the press.
void PlayFieldTest::PressButton(IntPoint point) {
  Mouse(point);
  Frames(11);
  Mouse(point, true);
  Frames(2);
  Mouse(point);
  Frame();
}

void PlayFieldTest::ClickAt(IntPoint point) {
  Mouse(point, true);
  Frames(2);
  Mouse(point);
  Frame();
}

IntPoint PlayFieldTest::CellCentre(int column, int row) const {
  const int cell = StageWorld::kCellSize;
  // For example, with a margin of 2 and a cell size of 16, column 3 has x = (2 + 3) * 16 + 8 = 88.
  return {(world.GetMarginX() + column) * cell + cell / 2, (world.GetMarginY() + row) * cell + cell / 2};
}

// ToolIndex(tool).value() is read without a check, so tool must be a kind that has a tool slot.
int PlayFieldTest::Remaining(CellKind tool) const { return world.GetToolUses()[ToolIndex(tool).value()].remaining; }

std::vector<plat::QuadCall> PlayFieldTest::RenderController() {
  // The log is cleared first so that only the quads from this Render call are returned.
  platform.window.Log().calls.clear();
  controller->Render();
  return platform.window.Log().Quads();
}

int PlayFieldTest::TextureId(std::string_view image) {
  TextureManager* textures = GetTextureManager();
  const auto* texture = static_cast<const plat::FakeTexture*>(textures->GetTexture(textures->GetOrLoad(image)));
  // The result is -1 when the manager holds no texture for the image's handle.
  return texture ? texture->Id() : -1;
}

MapTextBuilder PaperMap(int width, int height) {
  MapTextBuilder map;
  map.ground.assign(static_cast<size_t>(height), std::string(static_cast<size_t>(width), 'P'));
  // Every row starts as paper, and then the first row is emptied so that the start and end lie on
  // empty cells.
  map.ground[0] = std::string(static_cast<size_t>(width), '.');
  map.start = {0, 0};
  map.end = {width - 1, 0};
  map.maximums.fill(10);
  return map;
}

}  // namespace playfield_test
