#pragma once

#include <optional>
#include <vector>

#include "platform/sdl/window/sdl_handles.h"

struct ImDrawData;

namespace plat::sdl {

// The last picture of a window's ImGui frame, kept in a texture. A frame whose draw lists are those of the
// frame before, and that draws nothing over the view's image, is shown from that picture with only the
// view's image copied anew, instead of every control being rasterised once more: on a software renderer
// that is most of the cost of a frame at rest.
class UiPictureCache {
 public:
  // `view_placeholder` stands for the view's image in the draw lists, so that the view's two frames, which
  // take turns, do not make every frame's lists differ.
  UiPictureCache(SDL_Renderer* renderer, void* view_placeholder)
      : renderer_(renderer), view_placeholder_(view_placeholder) {}

  // Draws the frame onto the renderer's output, cleared to `background` (RGB), with `view` in place of
  // the placeholder.
  void Show(ImDrawData& frame, SDL_Texture* view, const unsigned char (&background)[3]);

 private:
  struct ViewArea;
  // Whether the frame's lists are those of the frame shown before; keeps them for the next frame.
  bool SameAsLast(const ImDrawData& frame);
  // Where the view's image goes, unless some later command draws over it.
  std::optional<ViewArea> FindViewArea(const ImDrawData& frame) const;
  // A target texture of the output's size for the picture; false when the renderer offers none.
  bool MakePicture();

  SDL_Renderer* renderer_;
  void* view_placeholder_;
  TexturePtr picture_;
  std::vector<char> last_lists_;
  std::vector<char> lists_;
};

}  // namespace plat::sdl
