// A frame of many rotated, scaled, tinted sprites, a frame of the same texts and a frame of texts that change
// every frame, each drawn through the graphics device and, as the baseline, straight through SDL on the same
// software renderer.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench/ratio_reporter.h"
#include "framework/graphics/graphics_device.h"
#include "platform/bench/raw_sdl.h"
#include "platform/fakes/fake_dialogs.h"
#include "platform/fakes/fake_window.h"
#include "platform/sdl/render/sdl_renderer.h"

namespace {

constexpr int kSprites = 2000;
constexpr int kTexts = 50;
// Each limit bounds the median processor time of a device benchmark over its SDL baseline, as main
// checks them in pairs.
constexpr double kSpriteRatioLimit = 1.3;
constexpr double kTextRatioLimit = 1.1;
constexpr double kChangingTextRatioLimit = 1.2;
// One colour for every text on both sides of each text pair, so colour plays no part in a
// difference.
constexpr uint32_t kTextColor = 0xFFFFEE88;

// One sprite's draw arguments, made once by MakeSprites so both sprite benchmarks draw the same
// set.
struct Sprite {
  Vec3 position;
  IntRect source;
  Matrix4 transform;
  uint32_t argb;
};

// The graphics device on SDL's software renderer drawing into memory, with one 64x64 picture.
class Stage {
 public:
  // graphics_ is built from window_ and dialogs_, which are declared above it and so already
  // constructed; the window's renderer factory is installed before graphics_.Init.
  Stage() : graphics_(window_, dialogs_, GraphicsDevice::kGameClearColor) {
    window_.SetRendererFactory([] { return plat::sdl::SdlRenderer::InMemory(); });
    graphics_.Init(false);
    plat::Image picture{64, 64, plat::Pixels(64 * 64)};
    for (int y = 0; y < 64; ++y) {
      // Red grows with x and green with y, four steps a texel, with full alpha and a fixed low
      // byte: x 63, y 10 gives 0xFFFC2880.
      for (int x = 0; x < 64; ++x) picture.pixels[y * 64 + x] = 0xFF000000u | (x * 4u) << 16 | (y * 4u) << 8 | 0x80u;
    }
    // The one texture that both sprite benchmarks draw from.
    texture_ = Renderer().CreateTexture(picture);
  }

  GraphicsDevice& Graphics() { return graphics_; }
  // The cast holds because the window's factory makes only SdlRenderer::InMemory renderers.
  plat::sdl::SdlRenderer& Renderer() { return static_cast<plat::sdl::SdlRenderer&>(*graphics_.GetDevice()); }
  const plat::Texture& Texture() const { return *texture_; }

 private:
  plat::FakeWindow window_;
  plat::FakeDialogs dialogs_;
  GraphicsDevice graphics_;
  std::unique_ptr<plat::Texture> texture_;
};

// Built on first use and kept for the process, so every benchmark shares one device, renderer and
// texture; each benchmark takes it before its timed loop.
Stage& TheStage() {
  static Stage stage;
  return stage;
}

std::vector<Sprite> MakeSprites() {
  std::vector<Sprite> sprites;
  for (int i = 0; i < kSprites; ++i) {
    Sprite sprite;
    // Positions and scales vary with i: sprite 20 sits at x 740 % 600 = 140, y 1060 % 440 = 180,
    // scale 0.5 + 6 * 0.25 = 2.0, turned by 20 degrees about its point 16 past x and y.
    const float x = static_cast<float>((i * 37) % 600);
    const float y = static_cast<float>((i * 53) % 440);
    const float scale = 0.5f + static_cast<float>(i % 7) * 0.25f;
    sprite.position = {x, y, 0};
    sprite.source.Set((i % 4) * 16, 0, 32, 32);
    sprite.transform = Matrix4::ScaleThenRotate(scale, {x + 16, y + 16}, static_cast<float>(i % 360) * 3.14f / 180);
    // The top byte stays 0xC0 while the lower 24 bits vary with i.
    sprite.argb = 0xC0000000u | static_cast<uint32_t>((i * 0x3F1A7u) & 0xFFFFFFu);
    sprites.push_back(sprite);
  }
  return sprites;
}

void SpritesThroughGraphicsDevice(benchmark::State& state) {
  const std::vector<Sprite> sprites = MakeSprites();
  GraphicsDevice& graphics = TheStage().Graphics();
  for (auto _ : state) {
    graphics.BeginFrame();
    for (const Sprite& s : sprites)
      graphics.DrawSprite(TheStage().Texture(), s.position, s.source, s.transform, s.argb);
    graphics.EndFrame();
  }
}

void SpritesThroughRawSdl(benchmark::State& state) {
  std::vector<plat::bench::QuadSpec> quads;
  // The quads are made from the same sprites before the timed loop, so turning rects and
  // transforms into quads is not timed.
  for (const Sprite& s : MakeSprites()) {
    quads.push_back({s.position.x, s.position.y, s.source.ToRect(), s.transform.Affine(), s.argb});
  }
  plat::sdl::SdlRenderer& renderer = TheStage().Renderer();
  plat::bench::RawSdlFrame frame(renderer);
  for (auto _ : state) {
    // Cleared with the same colour the device was made with, so both sides clear alike.
    frame.Begin(GraphicsDevice::kGameClearColor);
    plat::bench::DrawRawQuads(renderer, TheStage().Texture(), quads);
    frame.End();
  }
}

std::vector<std::string> MakeTexts() {
  std::vector<std::string> texts;
  for (int i = 0; i < kTexts; ++i)
    texts.push_back("Stage " + std::to_string(i % 5) + " score " + std::to_string(i * 137));
  return texts;
}

// Three columns 200 apart and rows 26 apart: text 49 is at x 10 + 1 * 200 = 210, y 10 + 16 * 26 =
// 426.
int TextX(int i) { return 10 + (i % 3) * 200; }
int TextY(int i) { return 10 + (i / 3) * 26; }

void TextsThroughGraphicsDevice(benchmark::State& state) {
  const std::vector<std::string> texts = MakeTexts();
  GraphicsDevice& graphics = TheStage().Graphics();
  for (auto _ : state) {
    graphics.BeginFrame();
    for (int i = 0; i < kTexts; ++i) graphics.DrawTextF(TextX(i), TextY(i), kTextColor, "%s", texts[i].c_str());
    graphics.EndFrame();
  }
}

void TextsPremade(benchmark::State& state) {
  const std::vector<std::string> texts = MakeTexts();
  plat::sdl::SdlRenderer& renderer = TheStage().Renderer();
  plat::bench::PremadeTexts premade(renderer, texts);
  std::vector<plat::Rect> boxes;
  for (int i = 0; i < kTexts; ++i) {
    // Boxes are measured once before the loop, each as wide as its text plus the device's
    // kTextRightSlack.
    const plat::TextSize size = renderer.MeasureText(texts[i]);
    boxes.push_back(
        {TextX(i), TextY(i), TextX(i) + size.width + GraphicsDevice::kTextRightSlack, TextY(i) + size.height});
  }
  plat::bench::RawSdlFrame frame(renderer);
  for (auto _ : state) {
    frame.Begin(GraphicsDevice::kGameClearColor);
    for (int i = 0; i < kTexts; ++i) premade.Draw(i, boxes[i], kTextColor);
    frame.End();
  }
}

// The texts of frame `frame`: each one's number differs from frame to frame.
std::vector<std::string> ChangingTexts(int64_t frame) {
  std::vector<std::string> texts;
  // The number is frame * 50 + i, so no text repeats across frames: frame 2, text 3 reads "Time
  // 103 score 137".
  for (int i = 0; i < kTexts; ++i) texts.push_back("Time " + std::to_string(frame * kTexts + i) + " score 137");
  return texts;
}

void ChangingTextsThroughGraphicsDevice(benchmark::State& state) {
  GraphicsDevice& graphics = TheStage().Graphics();
  int64_t frame = 0;
  for (auto _ : state) {
    // Building the strings is left out of the timing, as in ChangingTextsFresh, so only the
    // drawing is compared.
    state.PauseTiming();
    const std::vector<std::string> texts = ChangingTexts(frame++);
    state.ResumeTiming();
    graphics.BeginFrame();
    for (int i = 0; i < kTexts; ++i) graphics.DrawTextF(TextX(i), TextY(i), kTextColor, "%s", texts[i].c_str());
    graphics.EndFrame();
  }
}

void ChangingTextsFresh(benchmark::State& state) {
  plat::sdl::SdlRenderer& renderer = TheStage().Renderer();
  plat::bench::FreshTexts fresh(renderer);
  // A fixed box, 190 wide so it stays within the 200 between columns.
  constexpr int kBoxWidth = 190;
  constexpr int kBoxHeight = plat::sdl::TextCache::kMaxLineHeight;
  plat::bench::RawSdlFrame raw_frame(renderer);
  int64_t frame = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<std::string> texts = ChangingTexts(frame++);
    state.ResumeTiming();
    raw_frame.Begin(GraphicsDevice::kGameClearColor);
    fresh.BeginFrame();
    for (int i = 0; i < kTexts; ++i)
      fresh.Draw(texts[i], {TextX(i), TextY(i), TextX(i) + kBoxWidth, TextY(i) + kBoxHeight}, kTextColor);
    raw_frame.End();
  }
}

BENCHMARK(SpritesThroughGraphicsDevice)->Unit(benchmark::kMillisecond);
BENCHMARK(SpritesThroughRawSdl)->Unit(benchmark::kMillisecond);
BENCHMARK(TextsThroughGraphicsDevice)->Unit(benchmark::kMicrosecond);
BENCHMARK(TextsPremade)->Unit(benchmark::kMicrosecond);
BENCHMARK(ChangingTextsThroughGraphicsDevice)->Unit(benchmark::kMicrosecond);
BENCHMARK(ChangingTextsFresh)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter;
  // Nine rounds: a text frame differs from its baseline by a few hundredths, less than the load of a busy
  // machine moves five.
  reporter.RunAll(argc, argv, {"--benchmark_repetitions=9", RatioReporter::kInterleaving});
  // Each check is kept in its own value so that all three ratios are printed even when an earlier
  // one fails.
  const bool sprites_ok = reporter.Check("sprites through the graphics device / raw SDL",
                                         "SpritesThroughGraphicsDevice", "SpritesThroughRawSdl", kSpriteRatioLimit);
  const bool texts_ok = reporter.Check("texts through the graphics device / pre-made", "TextsThroughGraphicsDevice",
                                       "TextsPremade", kTextRatioLimit);
  const bool changing_ok =
      reporter.Check("changing texts through the graphics device / rasterised as drawn",
                     "ChangingTextsThroughGraphicsDevice", "ChangingTextsFresh", kChangingTextRatioLimit);
  return sprites_ok && texts_ok && changing_ok ? 0 : 1;
}
