/*
 * Renderers and textures share one RenderLog by reference. Each draw call is appended as a
 * RenderCall variant, textures count themselves alive while they exist, and a renderer's
 * destructor records how many textures remained. Quads and Texts filter the calls by kind and keep
 * their order.
 */
#include "platform/fakes/recording_renderer.h"

#include <new>

namespace plat {

namespace {

template <typename Call>
std::vector<Call> CallsOf(const std::vector<RenderCall>& calls) {
  std::vector<Call> found;
  for (const RenderCall& call : calls) {
    if (const Call* match = std::get_if<Call>(&call)) found.push_back(*match);
  }
  return found;
}

}  // namespace

std::vector<QuadCall> RenderLog::Quads() const { return CallsOf<QuadCall>(calls); }

std::vector<TextCall> RenderLog::Texts() const { return CallsOf<TextCall>(calls); }

FakeTexture::FakeTexture(int id, int width, int height, RenderLog& log)
    : id_(id), width_(width), height_(height), log_(log) {
  ++log_.textures_alive;
}

FakeTexture::~FakeTexture() { --log_.textures_alive; }

RecordingRenderer::~RecordingRenderer() {
  ++log_.renderers_destroyed;
  // Each renderer that ends overwrites this, so it holds the count seen at the most recent
  // destruction.
  log_.textures_alive_at_renderer_end = log_.textures_alive;
}

std::unique_ptr<Texture> RecordingRenderer::CreateTexture(Image image) {
  // Running out of memory is checked before refusal, so with both set the call throws.
  if (out_of_texture_memory_) throw std::bad_alloc();
  if (refuse_textures_) return nullptr;
  // Ids start at 1 and follow creation order across every renderer sharing the log.
  return std::make_unique<FakeTexture>(++log_.textures_created, image.width, image.height, log_);
}

bool RecordingRenderer::BeginFrame(uint32_t clear_argb) {
  last_clear_ = clear_argb;
  log_.calls.push_back(BeginFrameCall{clear_argb});
  // The call is logged even when the frame is refused.
  return !refuse_frames_;
}

void RecordingRenderer::EndFrame() { log_.calls.push_back(EndFrameCall{}); }

void RecordingRenderer::DrawQuad(const Texture& texture, float x, float y, const Rect& source,
                                 const Affine2D& transform, uint32_t argb) {
  const int id = static_cast<const FakeTexture&>(texture).Id();
  log_.calls.push_back(QuadCall{id, x, y, source, transform, argb});
}

TextSize RecordingRenderer::MeasureText(std::string_view utf8) {
  // For example, "abc" measures 24 by 16.
  return {static_cast<int>(utf8.size()) * kTextAdvance, kTextHeight};
}

void RecordingRenderer::DrawText(std::string_view utf8, const Rect& box, uint32_t argb) {
  log_.calls.push_back(TextCall{std::string(utf8), box, argb});
}

Image RecordingRenderer::ReadFrame() {
  Image frame;
  frame.width = kFrameWidth;
  frame.height = kFrameHeight;
  frame.pixels.assign(static_cast<size_t>(kFrameWidth) * kFrameHeight, last_clear_);
  return frame;
}

}  // namespace plat
