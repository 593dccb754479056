/*
 * Tests the game's mouse cursor over fake platform services, with a message dispatcher whose
 * effect messages go to a recorder instead of an effect manager. A fixture builds the cursor next
 * to a graphics device, texture and sound managers and a stage world it can scroll; each step
 * advances the fake clock, ticks the frame timer and then moves the cursor. Drawing clears the
 * window's call log and expects exactly one quad. The tests check the integer point and hit
 * square, the to-and-fro animation, the picture row for the edited tool, Escape's quit request,
 * and the effects and sound that each tool event posts.
 */
#include "game/overlay/mouse_cursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/audio/sound_manager.h"
#include "framework/graphics/graphics_device.h"
#include "framework/graphics/texture_manager.h"
#include "framework/scene/effect_message.h"
#include "framework/scene/message_dispatcher.h"
#include "framework/scene/message_receiver.h"
#include "game/field/stage_world.h"
#include "platform/fakes/fake_platform.h"
#include "platform/fakes/temp_folder.h"
#include "support/game_harness.h"

namespace {

// An effect request as it arrived, with every field.
struct Effect {
  int32_t type = 0;
  float x = 0;
  float y = 0;
  float scale = 0;
  float delay = 0;
  // The defaulted comparison matches floats exactly, so expected values such as 0.2f * 3 must come
  // out of the same arithmetic as the sender's.
  bool operator==(const Effect&) const = default;
};

// Lets gtest print a mismatched Effect readably; it is found by argument-dependent lookup because
// it sits in Effect's namespace.
void PrintTo(const Effect& effect, std::ostream* out) {
  *out << "type " << effect.type << " at (" << effect.x << ", " << effect.y << ") scale " << effect.scale << " delay "
       << effect.delay;
}

// Takes the effect messages in place of the effect manager, checking the fields no sender changes.
class EffectRecorder final : public MessageReceiver {
 public:
  void OnMessage(const Message& message) override {
    // The recorder is registered only for MSG_EFFECT, so each message it receives is cast to an
    // EffectMessage without a check.
    const auto& effect = static_cast<const EffectMessage&>(message);
    EXPECT_EQ(effect.GetPosition().z, 0.0f);
    EXPECT_EQ(effect.GetVector().x, 0.0f);
    EXPECT_EQ(effect.GetVector().y, 0.0f);
    EXPECT_EQ(effect.GetParameter(), 0);
    EXPECT_TRUE(effect.GetFollowMap());
    effects.push_back(
        {effect.GetEffectType(), effect.GetPosition().x, effect.GetPosition().y, effect.GetScale(), effect.GetTime()});
  }

  std::vector<Effect> effects;
};

// An edit tool source whose editing flag and code the test sets directly between frames.
class StillTool final : public EditToolSource {
 public:
  bool IsEditing() const override { return editing; }
  int GetToolCode() const override { return code; }

  bool editing = true;
  int code = 0;
};

// A cursor over fakes with its picture, a drawing device, a sound manager and a stage world 40 cells wide
// that can scroll.
class CursorTest : public ::testing::Test {
 protected:
  CursorTest() {
    data.WriteImage("image/mouse.dds", 128, 256);
    game_test::WriteSoundEffects(data);
    // A one-row map 40 columns wide, with five sizzle values for each column, written as the text
    // the stage world loads.
    std::string map = "*START_POINT 0 0\n*END_POINT 0 0\n*MAX_SHELL_WIDTH_HEIGHT 40 1\n*LOWER_SHELL\n";
    for (int column = 0; column < 40; ++column) map += "2 ";
    map += "\n*SIZZLE_SHELL\n";
    for (int column = 0; column < 40; ++column) map += "0 -1 -1 -1 -1 ";
    data.Write("level.vmz", std::vector<uint8_t>(map.begin(), map.end()));

    // The timer and dispatcher are set up and the recorder registered before the cursor starts, so
    // every effect the cursor posts later reaches the recorder.
    timer.Init();
    dispatcher.Init();
    dispatcher.Register(MSG_EFFECT, recorder);
    graphics.Init(false);
    sounds.Init();
    cursor.Init();
    EXPECT_TRUE(world.LoadMap("level.vmz"));
  }

  // One frame of `milliseconds`: the timer ticks, the cursor moves.
  void Step(uint32_t milliseconds) {
    platform.clock.Advance(milliseconds);
    timer.Tick();
    cursor.FrameMove();
  }

  void MoveMouse(float x, float y) {
    platform.window.SetCursorPosition({x, y});
    // A zero-length step lets the cursor read the new position without moving its animation on.
    Step(0);
  }

  plat::QuadCall DrawnQuad() {
    // Clearing the log first means only this Render call's quads are counted.
    platform.window.Log().calls.clear();
    cursor.Render();
    const std::vector<plat::QuadCall> quads = platform.window.Log().Quads();
    EXPECT_EQ(quads.size(), 1u);
    // An empty quad on failure lets the expectation above report the problem instead of reading
    // past an empty vector.
    return quads.empty() ? plat::QuadCall{} : quads.front();
  }

  std::vector<Effect> Emit(int event_kind) {
    recorder.effects.clear();
    cursor.EmitEventEffects(event_kind);
    // Posted effects are delivered only when the dispatcher runs its frame, so this must happen
    // before the recorder is read.
    dispatcher.FrameMove();
    return recorder.effects;
  }

  plat::TempFolder data;
  plat::FakePlatform platform{data.Path()};
  FrameTimer timer{platform.clock, platform.random};
  MessageDispatcher dispatcher{timer};
  EffectRecorder recorder;
  GraphicsDevice graphics{platform.window, platform.dialogs, GraphicsDevice::kGameClearColor};
  TextureManager textures{platform.files, platform.trace, platform.clock};
  SoundManager sounds{platform.audio, platform.files, platform.trace, platform.random};
  // Members are built in declaration order, so the timer and dispatcher exist before the cursor,
  // and the cursor exists before the world that takes it.
  MouseCursor cursor{platform.window, platform.random, timer, dispatcher};
  StageWorld world{platform.random, platform.files, platform.dialogs, platform.window, platform.trace, cursor, timer};
};

TEST_F(CursorTest, ThePointIsTheMouseInWholeFramePixelsAlsoOutsideTheWindow) {
  struct Case {
    plat::PointF mouse;
    IntPoint point;
  };
  // -0.5 becomes -1, so the point is floored rather than truncated; points outside the 640 by 480
  // frame are kept as they are.
  for (const Case& c : {Case{{100.7f, 50.2f}, {100, 50}}, Case{{-0.5f, 10}, {-1, 10}}, Case{{700, -30}, {700, -30}},
                        Case{{640, 480}, {640, 480}}}) {
    SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
    MoveMouse(c.mouse.x, c.mouse.y);
    EXPECT_EQ(cursor.GetPoint(), c.point);
    EXPECT_EQ(GetCursor(), &cursor);

    // The picture's top-left corner is at the point; the hit square of 16 is centred on it.
    const plat::QuadCall quad = DrawnQuad();
    EXPECT_EQ(quad.x, c.point.x);
    EXPECT_EQ(quad.y, c.point.y);
    // The cursor is drawn white with a fixed alpha of 0xD2.
    EXPECT_EQ(quad.argb, 0xD2FFFFFFu);
    // For the point (100, 50), the hit square's corner is (92, 42).
    EXPECT_EQ(cursor.GetHitRect().left, c.point.x - 8);
    EXPECT_EQ(cursor.GetHitRect().top, c.point.y - 8);
    EXPECT_EQ(cursor.GetHitRect().width, 16);
  }
}

TEST_F(CursorTest, TheAnimationSwingsToAndFroLingeringOnTheEndFrames) {
  // Frames of 10 ms: record how long each picture stays.
  std::vector<int> frames;
  std::vector<int> lengths;
  for (int step = 0; step < 200; ++step) {
    Step(10);
    // Starts a new run each time the frame changes, so lengths holds how many 10 ms steps each
    // picture lasted.
    if (frames.empty() || frames.back() != cursor.GetFrame()) {
      frames.push_back(cursor.GetFrame());
      lengths.push_back(0);
    }
    ++lengths.back();
    // Frames sit side by side, 32 pixels apart, so frame 3 is read from x 96.
    EXPECT_EQ(DrawnQuad().source.left, cursor.GetFrame() * 32);
  }
  ASSERT_GE(frames.size(), 8u);
  EXPECT_EQ(std::vector<int>(frames.begin(), frames.begin() + 8), (std::vector<int>{0, 1, 2, 3, 2, 1, 0, 1}));
  // The end frames run the clock at half speed: 0.3 s against 0.15 s.
  EXPECT_NEAR(lengths[0], 30, 1);
  // 30 steps of 10 ms are 0.3 s and 15 steps are 0.15 s; the tolerance of one step allows for
  // where a frame boundary falls.
  for (size_t i = 1; i < 7; ++i) EXPECT_NEAR(lengths[i], frames[i] == 3 || frames[i] == 0 ? 30 : 15, 1) << i;
}

TEST_F(CursorTest, ThePictureShowsTheEditedToolOnly) {
  StillTool tool;
  struct Case {
    int code;
    int row;
  };
  // Codes 20 apart share a row (7 and 27; 13, 33, 53 and 73), and codes with no picture of their
  // own (9, 12, 3) show row 0.
  const Case cases[] = {{0, 0},  {2, 1},  {7, 2},  {27, 2}, {11, 3}, {10, 4}, {14, 5}, {34, 5},
                        {13, 6}, {33, 6}, {53, 6}, {73, 6}, {8, 7},  {9, 0},  {12, 0}, {3, 0}};
  cursor.SetToolSource(&tool);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    tool.code = c.code;
    Step(1);
    // Rows are 32 pixels high, so row 6 starts at y 192.
    EXPECT_EQ(DrawnQuad().source.top, c.row * 32);
    EXPECT_EQ(DrawnQuad().source.Height(), 32);
  }

  // The run shows the plain pointer, as does a cursor with no play field.
  tool.code = 13;
  tool.editing = false;
  Step(1);
  EXPECT_EQ(DrawnQuad().source.top, 0);
  tool.editing = true;
  cursor.SetToolSource(nullptr);
  Step(1);
  EXPECT_EQ(DrawnQuad().source.top, 0);
}

TEST_F(CursorTest, EscapeAsksToQuitAndNothingElseDoes) {
  // Releasing Escape does not quit; only a key-down of Escape does.
  cursor.OnKey(InputListener::kKeyUp, plat::key::kEscape);
  cursor.OnKey(InputListener::kKeyDown, plat::key::kReturn);
  cursor.OnMouse(5, 5, 0, InputListener::kPressed);
  EXPECT_FALSE(platform.window.QuitRequested());
  cursor.OnKey(InputListener::kKeyDown, plat::key::kEscape);
  EXPECT_TRUE(platform.window.QuitRequested());
}

TEST_F(CursorTest, EachPlacedToolAndTheShotPostTheirEffects) {
  // The mouse at (50, 30): its screen cell's centre is (60, 36). Random values 15 + k give an offset of k.
  struct Case {
    const char* name;
    int event;
    float scroll_x;
    std::vector<int> random;
    std::vector<Effect> effects;
  };
  const Case cases[] = {
      {"dig",
       1,
       0,
       {16, 14, 15, 15, 0, 29, 17, 13, 15, 16, 20, 10},
       {{2, 59, 37, 1.0f, 0},
        {2, 60, 36, 1.0f, 0.01f},
        {3, 74, 21, 0.2f, 0},
        {3, 58, 38, 0.2f, 0.2f},
        {3, 61, 36, 0.2f, 0.4f},
        {3, 55, 41, 0.2f, 0.2f * 3}}},
      {"stone", 3, 0, {}, {{4, 50, 36, 0.2f, 0.5f}, {4, 70, 36, 0.2f, 0.5f}, {5, 60, 36, 2.0f, 0}}},
      {"mud", 4, 0, {}, {{9, 60, 36, 0.2f, 0}}},
      {"filth", 7, 0, {}, {{7, 60, 36, 1.0f, 0}}},
      {"mine", 10, 0, {}, {{8, 60, 36, 1, 0}, {8, 60, 36, 1, 0.5f}, {8, 60, 36, 1, 1.0f}, {8, 60, 36, 1, 1.5f}}},
      // Scrolled by -30: the map cell lies 24 further right, drawn at the scroll; the food stays on the screen.
      {"filth scrolled", 7, -30, {}, {{7, 84, 36, 1.0f, 0}}},
      {"food scrolled", 6, -30, {}, {{10, 60, 36, 1.0f, 0}}},
      // Scrolled by -46.5, drawn at -46: the mouse is on the first pixel of the cell drawn from 50 to 73.
      {"filth scrolled into a cell", 7, -46.5f, {}, {{7, 108.5f, 36, 1.0f, 0}}},
      {"shot scrolled",
       20,
       -30,
       {15, 15, 16, 14},
       {{14, 62, 42, 0.8f, 0}, {3, 62, 42, 0.15f, 0}, {3, 61, 43, 0.15f, 0.2f}}},
      {"one-way", 9, 0, {}, {}},
      {"paper", 2, 0, {}, {}},
      {"worm hole", 5, 0, {}, {}},
      {"gate", 8, 0, {}, {}},
      {"trap", 11, 0, {}, {}},
      {"nothing", 0, 0, {}, {}},
      {"beyond the shot", 21, 0, {}, {}},
  };
  // The mouse stays at one place for every case; only the scroll and the random values change.
  MoveMouse(50, 30);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Scroll takes an offset, so subtracting the current scroll brings it to the case's value;
    // going from -30 to -46.5, for example, passes -16.5.
    ASSERT_TRUE(world.Scroll(c.scroll_x - world.GetScroll().x, 0));
    for (int value : c.random) platform.random.Queue({value});
    const int draws = platform.random.Draws();
    const size_t sound_calls = platform.audio.Calls().size();

    EXPECT_EQ(Emit(c.event), c.effects);
    // Every queued random value must be used and no more drawn, so each case's list is exactly
    // what its effects consume.
    EXPECT_EQ(platform.random.Draws() - draws, static_cast<int>(c.random.size()));
    // Only the shot, event 20, touches the audio: it stops sound 21, asks whether it is playing,
    // then plays it.
    const std::vector<std::string> shot_sound = {"Stop 21", "IsPlaying 21", "Play 21"};
    EXPECT_EQ(std::vector<std::string>(platform.audio.Calls().begin() + sound_calls, platform.audio.Calls().end()),
              c.event == 20 ? shot_sound : std::vector<std::string>{});
  }
}

}  // namespace
