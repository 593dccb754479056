/*
 * Shows each ImGui frame of the editor window through a kept picture. Show records the frame's
 * lists with SameAsLast and looks with FindViewArea for a single view image that nothing later
 * covers. When both hold and a picture exists, the old picture is copied out and only the view is
 * copied on top. Otherwise the frame is rasterised into a picture that MakePicture sizes to the
 * output, with the real view texture swapped in, and then copied out.
 */
#include "platform/sdl/editor/ui_picture_cache.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/render/output_format.h"

namespace plat::sdl {
namespace {

template <typename T>
void AppendBytes(std::vector<char>& out, const T* data, size_t count) {
  const auto* bytes = reinterpret_cast<const char*>(data);
  out.insert(out.end(), bytes, bytes + count * sizeof(T));
}

SDL_Rect ToPixels(float left, float top, float right, float bottom) {
  const auto x = static_cast<int>(std::floor(left));
  const auto y = static_cast<int>(std::floor(top));
  // Rounds outward to whole pixels, so a partly covered pixel counts: left 10.5 and right 20.2
  // give x 10 and width 11.
  return {x, y, static_cast<int>(std::ceil(right)) - x, static_cast<int>(std::ceil(bottom)) - y};
}

// The bounds of `count` of a command's vertices from its `first` index.
SDL_Rect VertexBounds(const ImDrawList& list, const ImDrawCmd& command, unsigned first, unsigned count) {
  float left = INFINITY;
  float top = INFINITY;
  float right = -INFINITY;
  float bottom = -INFINITY;
  for (unsigned i = first; i < first + count; ++i) {
    const ImVec2 at = list.VtxBuffer[static_cast<int>(command.VtxOffset + list.IdxBuffer[command.IdxOffset + i])].pos;
    left = std::min(left, at.x);
    top = std::min(top, at.y);
    right = std::max(right, at.x);
    bottom = std::max(bottom, at.y);
  }
  // With no vertices the bounds stay infinite, so an empty rectangle is returned instead of
  // converting them.
  if (count == 0) return {};
  return ToPixels(left, top, right, bottom);
}

// The pixels a command covers: its vertices' bounds inside its clip rectangle.
SDL_Rect CoveredArea(const SDL_Rect& bounds, const ImDrawCmd& command) {
  const ImVec4& clip = command.ClipRect;
  const SDL_Rect clip_area = ToPixels(clip.x, clip.y, clip.z, clip.w);
  SDL_Rect covered{};
  SDL_IntersectRect(&bounds, &clip_area, &covered);
  return covered;
}

// Puts `to` in place of every use of the texture `from` in the frame's commands.
void SwapTexture(ImDrawData& frame, void* from, void* to) {
  for (int l = 0; l < frame.CmdListsCount; ++l) {
    for (ImDrawCmd& command : frame.CmdLists[l]->CmdBuffer) {
      if (command.TextureId == from) command.TextureId = to;
    }
  }
}

}  // namespace

struct UiPictureCache::ViewArea {
  SDL_Rect image;  // where the whole of the view's image goes
  SDL_Rect shown;  // the part of it inside its clip rectangle
};

void UiPictureCache::Show(ImDrawData& frame, SDL_Texture* view, const unsigned char (&background)[3]) {
  // Runs on every Show, even when the picture path is not taken, so the next frame is always
  // compared with this one.
  const bool same = SameAsLast(frame);
  const std::optional<ViewArea> area = FindViewArea(frame);
  // The old picture already holds every control in place, and the area found rules out anything
  // drawn over the view's shown part, so only the view needs copying again.
  if (same && area && picture_) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, picture_.get(), nullptr, nullptr);
    SDL_RenderSetClipRect(renderer_, &area->shown);
    SDL_RenderCopy(renderer_, view, nullptr, &area->image);
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // Without a picture, the frame goes straight to the output.
  SDL_SetRenderTarget(renderer_, MakePicture() ? picture_.get() : nullptr);
  SDL_SetRenderDrawColor(renderer_, background[0], background[1], background[2], 255);
  SDL_RenderClear(renderer_);
  // The backend sees the real texture only while drawing; swapping back leaves the lists as
  // SameAsLast recorded them, with the placeholder.
  SwapTexture(frame, view_placeholder_, view);
  ImGui_ImplSDLRenderer_RenderDrawData(&frame);
  SwapTexture(frame, view, view_placeholder_);
  if (!picture_) return;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderCopy(renderer_, picture_.get(), nullptr, nullptr);
}

bool UiPictureCache::SameAsLast(const ImDrawData& frame) {
  lists_.clear();
  AppendBytes(lists_, &frame.DisplaySize, 1);
  for (int l = 0; l < frame.CmdListsCount; ++l) {
    const ImDrawList& list = *frame.CmdLists[l];
    AppendBytes(lists_, list.VtxBuffer.Data, static_cast<size_t>(list.VtxBuffer.Size));
    AppendBytes(lists_, list.IdxBuffer.Data, static_cast<size_t>(list.IdxBuffer.Size));
    for (const ImDrawCmd& command : list.CmdBuffer) {
      AppendBytes(lists_, &command.ClipRect, 1);
      AppendBytes(lists_, &command.TextureId, 1);
      AppendBytes(lists_, &command.VtxOffset, 1);
      AppendBytes(lists_, &command.IdxOffset, 1);
      AppendBytes(lists_, &command.ElemCount, 1);
      // Besides the display size, vertices and indices, each command's clip, texture, offsets,
      // count and callback go in, so a change in any of them breaks the match.
      AppendBytes(lists_, &command.UserCallback, 1);
    }
  }
  const bool same = lists_ == last_lists_;
  // The swap keeps this frame as the last one and lets the next call reuse the old buffer's
  // storage.
  std::swap(lists_, last_lists_);
  return same;
}

std::optional<UiPictureCache::ViewArea> UiPictureCache::FindViewArea(const ImDrawData& frame) const {
  constexpr unsigned kTriangle = 3;
  std::optional<ViewArea> view;
  for (int l = 0; l < frame.CmdListsCount; ++l) {
    const ImDrawList& list = *frame.CmdLists[l];
    for (const ImDrawCmd& command : list.CmdBuffer) {
      if (command.UserCallback) continue;
      if (command.TextureId == view_placeholder_) {
        if (view) return std::nullopt;  // shown twice: drawn in full
        const SDL_Rect bounds = VertexBounds(list, command, 0, command.ElemCount);
        view = ViewArea{bounds, CoveredArea(bounds, command)};
        continue;
      }
      // Commands before the view are drawn under it and cannot hide it.
      if (!view) continue;
      // Triangle by triangle: one command may draw things on either side of the view.
      for (unsigned i = 0; i + kTriangle <= command.ElemCount; i += kTriangle) {
        const SDL_Rect covered = CoveredArea(VertexBounds(list, command, i, kTriangle), command);
        // A triangle after the view that touches its shown part forces a full draw, since the
        // picture would keep it under a newer view image.
        if (SDL_HasIntersection(&view->shown, &covered)) return std::nullopt;
      }
    }
  }
  return view;
}

bool UiPictureCache::MakePicture() {
  // The output is made the target again so that the size read next is the output's, not that of a
  // texture left as target.
  SDL_SetRenderTarget(renderer_, nullptr);
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  int picture_width = 0;
  int picture_height = 0;
  // A picture of the output's size is kept across frames; after a resize the reset below releases
  // the old one.
  if (picture_ && SDL_QueryTexture(picture_.get(), nullptr, nullptr, &picture_width, &picture_height) == 0 &&
      picture_width == width && picture_height == height) {
    return true;
  }
  picture_.reset(SDL_CreateTexture(renderer_, OutputCopyFormat(renderer_), SDL_TEXTUREACCESS_TARGET, width, height));
  // No blending, so copying the picture replaces every output pixel.
  if (picture_) SDL_SetTextureBlendMode(picture_.get(), SDL_BLENDMODE_NONE);
  // On failure picture_ stays null: Show then draws straight to the output and never takes the
  // kept path.
  return picture_ != nullptr;
}

}  // namespace plat::sdl
