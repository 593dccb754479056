#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/scene/input_device.h"
#include "framework/scene/input_listener.h"
#include "game/play/play_field_fixture.h"
#include "platform/input.h"
#include "stagemap/cell_kind.h"

namespace playfield_test {
namespace {

namespace key = plat::key;
constexpr int kRightControl = 157;

class KeysTest : public PlayFieldTest {
 protected:
  // Places stones on the first row's cells 1 to `count` with one drag.
  void PlaceStones(int count) {
    PressButton(kStoneButton);
    for (int column = 1; column <= count; ++column) {
      Mouse(CellCentre(column, 0), true);
      Frame();
    }
    Mouse(CellCentre(count, 0));
    Frame();
    Frame();
    ASSERT_EQ(Stones(), count);
  }

  int Stones() const {
    int stones = 0;
    for (int column = 0; column < world.GetWidth(); ++column) stones += KindOf(column, 0) == CellKind::kStone;
    return stones;
  }

  // The view's horizontal move made by each of `frames` frames.
  std::vector<float> StepsX(int frames) {
    std::vector<float> steps;
    for (int frame = 0; frame < frames; ++frame) {
      const float before = world.GetScroll().x;
      Frame();
      steps.push_back(world.GetScroll().x - before);
    }
    return steps;
  }
};

TEST_F(KeysTest, HeldRightButtonUndoesAboutSixTimesASecond) {
  Load(PaperMap(20, 20));
  PlaceStones(10);

  Mouse({0, 479}, false, true);
  Frames(50);
  const int undone = 10 - Stones();
  EXPECT_NEAR(undone, 6, 1);
  EXPECT_EQ(Remaining(CellKind::kStone), undone);
}

struct UndoKeys {
  std::vector<int> keys;
  bool undoes;
};

TEST_F(KeysTest, OnlyLeftControlWithZUndoes) {
  const std::vector<UndoKeys> cases = {
      {{key::kZ}, false},
      {{key::kLeftControl}, false},
      {{kRightControl, key::kZ}, false},
      {{key::kLeftControl, key::kZ}, true},
  };
  for (const UndoKeys& undo : cases) {
    Load(PaperMap(20, 20));
    PlaceStones(3);
    HoldKeys(undo.keys);
    // The first request passes at once; the next would need more than 0.15 s.
    Frames(6);
    HoldKeys({});
    Frames(10);
    EXPECT_EQ(Stones(), undo.undoes ? 2 : 3) << "keys " << undo.keys.size() << ", first " << undo.keys.front();
  }
}

TEST_F(KeysTest, HeldControlZIsPacedLikeTheRightButton) {
  Load(PaperMap(20, 20));
  PlaceStones(10);
  HoldKeys({key::kLeftControl, key::kZ});
  Frames(51);
  EXPECT_NEAR(10 - Stones(), 6, 1);
}

TEST_F(KeysTest, RightArrowSpeedsUpToTheCapAndSlowsDownAtTheEdge) {
  Load(PaperMap(40, 40));
  HoldKeys({key::kRight});
  Frame();  // the key arrives

  // 50 px/s to start, 30 more each frame up to 800, for 20 ms frames.
  const std::vector<float> steps = StepsX(30);
  for (size_t frame = 0; frame < steps.size(); ++frame) {
    const float speed = std::min(800.0f, 50.0f + 30.0f * static_cast<float>(frame));
    EXPECT_NEAR(steps[frame], -speed * 0.02f, 1e-3f) << "frame " << frame;
  }

  // On until a step would pass the right edge, 480 px in: it is refused whole.
  int frames = 0;
  while (StepsX(1).front() != 0.0f && frames < 100) ++frames;
  EXPECT_LE(-world.GetScroll().x, 480.0f);
  EXPECT_GT(-world.GetScroll().x, 480.0f - 16.0f);

  // Each refused step took 90 px/s off: after five, 800 - 450; the way back starts at that speed.
  Frames(3);
  HoldKeys({key::kLeft});
  const std::vector<float> back = StepsX(2);
  EXPECT_FLOAT_EQ(back[0], 0.0f);  // the last refused right step
  EXPECT_NEAR(back[1], 350.0f * 0.02f, 1e-3f);
}

TEST_F(KeysTest, RefusedStepsSlowDownToNoLessThanTheStartSpeed) {
  Load(PaperMap(40, 40));
  // Up at the top edge is refused every frame.
  HoldKeys({key::kUp});
  Frames(20);
  EXPECT_EQ(world.GetScroll().y, 0.0f);
  HoldKeys({key::kDown});
  Frame();
  EXPECT_NEAR(world.GetScroll().y, 0.0f, 1e-6f);  // the last refused up step
  Frame();
  EXPECT_NEAR(world.GetScroll().y, -50.0f * 0.02f, 1e-4f);
}

struct TwoArrows {
  const char* what;
  std::vector<int> keys;
  float speed_up;  // per frame; the speed starts at 50 px/s and never falls below it
};

// Of two held arrows, the step made last (in the order up, down, left, right) alone decides the speed.
TEST_F(KeysTest, TheLastArrowsStepDecidesTheSpeed) {
  const std::vector<TwoArrows> cases = {
      {"up refused at the top, right taken", {key::kUp, key::kRight}, 30.0f},
      {"down taken, left refused at the left edge", {key::kDown, key::kLeft}, 0.0f},
  };
  for (const TwoArrows& arrows : cases) {
    SCOPED_TRACE(arrows.what);
    Load(PaperMap(40, 40));
    HoldKeys(arrows.keys);
    Frame();  // the keys arrive
    for (int frame = 0; frame < 5; ++frame) {
      const plat::PointF before = world.GetScroll();
      Frame();
      const float moved = (world.GetScroll().x - before.x) + (world.GetScroll().y - before.y);
      EXPECT_NEAR(std::abs(moved), (50.0f + arrows.speed_up * static_cast<float>(frame)) * 0.02f, 1e-3f)
          << "frame " << frame;
    }
    HoldKeys({});
    Frame();
  }
}

TEST_F(KeysTest, EscapeEndsTheGame) {
  Load(PaperMap(20, 20));
  HoldKeys({key::kEscape});
  Frame();
  EXPECT_TRUE(platform.window.QuitRequested());
}

TEST_F(KeysTest, EnterIsLatchedWhileHeld) {
  Load(PaperMap(20, 20));
  EXPECT_FALSE(controller->IsEnterDown());
  HoldKeys({key::kReturn});
  Frame();
  EXPECT_TRUE(controller->IsEnterDown());
  HoldKeys({});
  Frame();
  EXPECT_FALSE(controller->IsEnterDown());
}

// Stands in for the run, which takes the input while it goes on.
class RunListener : public InputListener {
 public:
  void OnKey(int32_t, int32_t) override {}
  void OnMouse(int32_t, int32_t, int32_t, uint32_t) override {}
};

struct HeldAcrossRun {
  const char* what;
  std::vector<int> keys;
  bool left_button;
};

// Held in the edit phase, released during the run: once the run is called off, nothing acts as if still held.
TEST_F(KeysTest, InputReleasedDuringTheRunIsUpWhenEditingResumes) {
  const std::vector<HeldAcrossRun> cases = {
      {"right arrow", {key::kRight}, false},
      {"left Ctrl and Z", {key::kLeftControl, key::kZ}, false},
      {"left button", {}, true},
  };
  for (const HeldAcrossRun& held : cases) {
    SCOPED_TRACE(held.what);
    Load(PaperMap(40, 40));
    PressButton(kStoneButton);
    Mouse(CellCentre(3, 0), held.left_button);
    HoldKeys(held.keys);
    Frames(3);

    RunListener run;
    GetInput()->SetListener(&run);
    Mouse(CellCentre(3, 0));
    HoldKeys({});
    Frames(2);
    controller->EnterEditPhase();

    const plat::PointF scroll = world.GetScroll();
    Frames(30);
    EXPECT_EQ(world.GetScroll().x, scroll.x);
    EXPECT_EQ(KindOf(3, 0), CellKind::kEmpty);
    ClickAt(CellCentre(5, 0));
    Frames(10);
    EXPECT_EQ(KindOf(5, 0), CellKind::kStone);
  }
}

}  // namespace
}  // namespace playfield_test
