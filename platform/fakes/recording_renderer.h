#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/renderer.h"

namespace plat {

struct BeginFrameCall {
  uint32_t clear_argb = 0;
};

struct EndFrameCall {};

struct QuadCall {
  int texture_id = 0;  // FakeTexture::Id of the drawn texture
  float x = 0, y = 0;
  Rect source;
  Affine2D transform;
  uint32_t argb = 0;
};

struct TextCall {
  std::string text;
  Rect box;
  uint32_t argb = 0;
};

using RenderCall = std::variant<BeginFrameCall, EndFrameCall, QuadCall, TextCall>;

// What every renderer made by one fake window did, in order; it outlives the renderers.
struct RenderLog {
  std::vector<RenderCall> calls;
  int textures_created = 0;
  int textures_alive = 0;
  int renderers_destroyed = 0;
  // Textures still alive when the last renderer went away (they must all be gone by then).
  std::optional<int> textures_alive_at_renderer_end;

  std::vector<QuadCall> Quads() const;
  std::vector<TextCall> Texts() const;
};

// A texture that only knows its size and a serial number.
class FakeTexture final : public Texture {
 public:
  FakeTexture(int id, int width, int height, RenderLog& log);
  ~FakeTexture() override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  int Id() const { return id_; }

 private:
  int id_;
  int width_;
  int height_;
  RenderLog& log_;
};

// Lists every call in a log instead of drawing. Text is measured with a fixed advance per byte.
class RecordingRenderer final : public Renderer {
 public:
  static constexpr int kTextAdvance = 8;
  static constexpr int kTextHeight = 16;

  explicit RecordingRenderer(RenderLog& log, int paced_frame_rate = 0)
      : log_(log), paced_frame_rate_(paced_frame_rate) {}
  ~RecordingRenderer() override;

  // Makes later CreateTexture calls fail (return null) or succeed again.
  void RefuseTextures(bool refuse) { refuse_textures_ = refuse; }
  // Makes later BeginFrame calls report that the frame cannot be drawn, or that it can again.
  void RefuseFrames(bool refuse) { refuse_frames_ = refuse; }
  // Makes later CreateTexture calls throw std::bad_alloc, as when no memory is left for a texture's pixels,
  // or succeed again.
  void RunOutOfTextureMemory(bool out) { out_of_texture_memory_ = out; }

  std::unique_ptr<Texture> CreateTexture(Image image) override;
  bool BeginFrame(uint32_t clear_argb) override;
  void EndFrame() override;
  int PacedFrameRate() const override { return paced_frame_rate_; }
  void DrawQuad(const Texture& texture, float x, float y, const Rect& source, const Affine2D& transform,
                uint32_t argb) override;
  TextSize MeasureText(std::string_view utf8) override;
  void DrawText(std::string_view utf8, const Rect& box, uint32_t argb) override;
  // A frame filled with the last clear colour.
  Image ReadFrame() override;

 private:
  RenderLog& log_;
  int paced_frame_rate_;
  bool refuse_textures_ = false;
  bool refuse_frames_ = false;
  bool out_of_texture_memory_ = false;
  uint32_t last_clear_ = 0;
};

}  // namespace plat
