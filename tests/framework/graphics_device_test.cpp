/*
 * Tests the wrapper that owns a renderer obtained from a window. Each test builds a GraphicsDevice
 * over a fake window and fake dialogs, calls Init before drawing, and reads back the render log
 * the fake window keeps. The log records frame begin and end, text and quads, so each check sees
 * exactly what reached the renderer. The tests cover the fullscreen request in Init, a missing
 * renderer, text measurement, cutting formatted text, rejecting bad sprite input, and Release.
 * Without a renderer every draw call returns false and nothing is logged.
 */
#include "framework/graphics/graphics_device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <variant>

#include "platform/fakes/fake_dialogs.h"
#include "platform/fakes/fake_window.h"

namespace {

using plat::RecordingRenderer;

// These are the recording renderer's text metrics. The expected text boxes below multiply the
// drawn length by kAdvance and add one kLineHeight for the height.
constexpr int kAdvance = RecordingRenderer::kTextAdvance;
constexpr int kLineHeight = RecordingRenderer::kTextHeight;

class GraphicsDeviceTest : public ::testing::Test {
 protected:
  plat::FakeWindow window;
  plat::FakeDialogs dialogs;
  // This device is built with the game clear colour. Tests that need another colour or a fresh log
  // make their own window and device.
  GraphicsDevice graphics{window, dialogs, GraphicsDevice::kGameClearColor};
};

TEST_F(GraphicsDeviceTest, FramesClearToTheProgramsColour) {
  // Each colour gets its own window, so its log holds exactly two calls: a BeginFrame carrying the
  // clear colour, then an EndFrame.
  for (uint32_t clear : {GraphicsDevice::kGameClearColor, GraphicsDevice::kEditorClearColor}) {
    plat::FakeWindow own_window;
    GraphicsDevice device(own_window, dialogs, clear);
    ASSERT_TRUE(device.Init(false));
    EXPECT_TRUE(device.BeginFrame());
    EXPECT_TRUE(device.EndFrame());
    ASSERT_EQ(own_window.Log().calls.size(), 2u);
    EXPECT_EQ(std::get<plat::BeginFrameCall>(own_window.Log().calls[0]).clear_argb, clear);
    EXPECT_TRUE(std::holds_alternative<plat::EndFrameCall>(own_window.Log().calls[1]));
  }
  // Both constants are pinned here, so changing either colour makes this test fail.
  EXPECT_EQ(GraphicsDevice::kGameClearColor, 0xFF000000u);
  EXPECT_EQ(GraphicsDevice::kEditorClearColor, 0xFF505050u);
}

TEST_F(GraphicsDeviceTest, BeginningAFrameGivesTheRenderersResult) {
  ASSERT_TRUE(graphics.Init(false));
  // The device handed out is the fake window's RecordingRenderer, so this cast lets the test make
  // it refuse frames.
  auto& renderer = static_cast<RecordingRenderer&>(*graphics.GetDevice());
  renderer.RefuseFrames(true);
  EXPECT_FALSE(graphics.BeginFrame()) << "a frame the renderer cannot draw";
  renderer.RefuseFrames(false);
  EXPECT_TRUE(graphics.BeginFrame());
}

TEST_F(GraphicsDeviceTest, FullScreenIsEnteredOnRequestAndARefusalShowsOneBox) {
  struct Case {
    bool fullscreen;
    bool window_agrees;
    int expected_attempts;
    size_t expected_boxes;
  };
  // There are three cases. Windowed mode asks nothing. A fullscreen request the window accepts is
  // tried once, silently. A refused one is also tried once, then shows one OK box. Init returns
  // true in every case.
  for (const Case& c : {Case{false, true, 0, 0}, Case{true, true, 1, 0}, Case{true, false, 1, 1}}) {
    SCOPED_TRACE(std::to_string(c.fullscreen) + std::to_string(c.window_agrees));
    plat::FakeWindow own_window;
    plat::FakeDialogs own_dialogs;
    own_window.SetEnterFullscreenResult(c.window_agrees);
    GraphicsDevice device(own_window, own_dialogs, GraphicsDevice::kGameClearColor);
    EXPECT_TRUE(device.Init(c.fullscreen));  // the device is made either way
    EXPECT_NE(device.GetDevice(), nullptr);
    EXPECT_EQ(own_window.EnterFullscreenCalls(), c.expected_attempts);
    ASSERT_EQ(own_dialogs.MessageBoxes().size(), c.expected_boxes);
    if (c.expected_boxes == 1) {
      const plat::MessageBoxCall& box = own_dialogs.MessageBoxes()[0];
      // The message text and title are compared byte for byte with the strings GraphicsDevice
      // shows.
      EXPECT_EQ(box.text, "풀스크린으로 변경하지 못했습니다.");
      EXPECT_EQ(box.title, "오류~");
      EXPECT_EQ(box.buttons, plat::DialogButtons::kOk);
    }
  }
}

TEST_F(GraphicsDeviceTest, WithoutARendererEveryDrawDoesNothing) {
  window.SetRendererAvailable(false);
  EXPECT_FALSE(graphics.Init(false));
  EXPECT_EQ(graphics.GetDevice(), nullptr);
  EXPECT_FALSE(graphics.BeginFrame());
  EXPECT_FALSE(graphics.DrawTextF(0, 0, 0xFFFFFFFF, "%d/%d", 1, 2));
  EXPECT_FALSE(graphics.EndFrame());
  // Nothing reached the window's log, not even a BeginFrame.
  EXPECT_TRUE(window.Log().calls.empty());
}

TEST_F(GraphicsDeviceTest, TextBoxesAreTheMeasuredSizePlusFivePixelsToTheRight) {
  struct Case {
    std::string text;
    int length;
    std::string drawn;
  };
  ASSERT_TRUE(graphics.Init(false));
  // A length of -1 draws the whole string, 3 draws the first three characters and 0 draws nothing.
  // A length past the end is clamped to the full string.
  for (const Case& c :
       {Case{"Score", -1, "Score"}, Case{"Score", 3, "Sco"}, Case{"Score", 0, ""}, Case{"Score", 99, "Score"}}) {
    SCOPED_TRACE(c.length);
    window.Log().calls.clear();
    EXPECT_TRUE(graphics.DrawText(10, 20, c.text, 0xFFFFFFFF, c.length));
    const auto texts = window.Log().Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, c.drawn);
    const int width = static_cast<int>(c.drawn.size()) * kAdvance;
    EXPECT_EQ(texts[0].box.left, 10);
    EXPECT_EQ(texts[0].box.top, 20);
    // For "Sco" the right edge is 10 + 3 * kAdvance + kTextRightSlack. The box is one line tall
    // whatever the length, even for the empty string.
    EXPECT_EQ(texts[0].box.right, 10 + width + GraphicsDevice::kTextRightSlack);
    EXPECT_EQ(texts[0].box.bottom, 20 + kLineHeight);
    EXPECT_EQ(texts[0].argb, 0xFFFFFFFFu);
  }
}

TEST_F(GraphicsDeviceTest, FormattedTextIsCutToTheBuffer) {
  ASSERT_TRUE(graphics.Init(false));
  graphics.DrawTextF(0, 0, 0xFF00FF00, "%d/%d", 3, 7);
  // Six hundred characters overflow the format buffer. The drawn text keeps one fewer character
  // than kFormatBufferSize.
  graphics.DrawTextF(0, 0, 0xFF00FF00, "%s", std::string(600, 'x').c_str());
  const auto texts = window.Log().Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "3/7");
  EXPECT_EQ(texts[1].text, std::string(GraphicsDevice::kFormatBufferSize - 1, 'x'));
}

TEST_F(GraphicsDeviceTest, SpritesGoToTheRendererWithTheMatrixAffinePart) {
  ASSERT_TRUE(graphics.Init(false));
  plat::RenderLog& log = window.Log();
  const auto texture = graphics.GetDevice()->CreateTexture(plat::Image{4, 4, plat::Pixels(16)});
  IntRect source;
  // Set takes left, top, width and height, so the renderer sees left 1 and bottom 2 + 2 = 4.
  source.Set(1, 2, 3, 2);
  const Matrix4 transform = Matrix4::ScaleThenRotate(2.0f, {10, 20}, 0.5f);
  // The sprite lands at the given x and y, and only the 2D affine part of the 4x4 matrix reaches
  // the renderer.
  graphics.DrawSprite(*texture, {5, 6, 7}, source, transform, 0x80FFFFFF);

  const float nan = std::numeric_limits<float>::quiet_NaN();
  Matrix4 broken = Matrix4::Identity();
  broken.m[12] = std::numeric_limits<float>::infinity();
  // A NaN position and a matrix with an infinite translation entry are both rejected before
  // drawing, so the log keeps only the first quad.
  graphics.DrawSprite(*texture, {nan, 0, 0}, source, Matrix4::Identity(), 0xFFFFFFFF);
  graphics.DrawSprite(*texture, {0, 0, 0}, source, broken, 0xFFFFFFFF);

  const auto quads = log.Quads();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].x, 5.0f);
  EXPECT_EQ(quads[0].y, 6.0f);
  EXPECT_EQ(quads[0].source.left, 1);
  EXPECT_EQ(quads[0].source.bottom, 4);
  EXPECT_EQ(quads[0].argb, 0x80FFFFFFu);
  const plat::Affine2D expected = transform.Affine();
  EXPECT_EQ(quads[0].transform.m12, expected.m12);
  EXPECT_EQ(quads[0].transform.dx, expected.dx);
  EXPECT_EQ(quads[0].transform.dy, expected.dy);
}

TEST_F(GraphicsDeviceTest, ReleaseLetsTheRendererGo) {
  ASSERT_TRUE(graphics.Init(false));
  graphics.Release();
  EXPECT_EQ(graphics.GetDevice(), nullptr);
  // Release destroys the renderer exactly once, and a later BeginFrame fails as it does when Init
  // never succeeded.
  EXPECT_EQ(window.Log().renderers_destroyed, 1);
  EXPECT_FALSE(graphics.BeginFrame());
}

}  // namespace
