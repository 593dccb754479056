#pragma once

#include <imgui.h>

#include <string_view>

#include "platform/files.h"

namespace plat::sdl {

// The dialogs' face, NanumGothic, holding only the glyphs of ASCII and of the texts a dialog shows, so that
// Korean texts draw while the atlas stays small. Texts that appear later (file names, typed text) get their
// glyphs by a reload between frames. Each reload builds from the same bytes of the face, which the atlas
// borrows.
class DialogFont {
 public:
  static constexpr float kPixelHeight = 16.0f;

  // `face`: bytes that IsBuildableFace accepts and that outlive the font, or null for ImGui's own face.
  explicit DialogFont(const FileBytes* face, float pixel_height = kPixelHeight);

  // Adds the glyphs of a text to those the next Load takes.
  void AddGlyphsOf(std::string_view utf8);
  bool NeedsLoad() const { return needs_load_; }
  // Replaces the atlas's fonts by the face with every glyph added, built with its texture's pixels; by ImGui's
  // own face when there is no face or no memory to build it. False when not even ImGui's face could be built,
  // for want of memory: the atlas then holds no font, nothing can be drawn with it, and a load is still due.
  bool Load(ImFontAtlas& atlas);

 private:
  const FileBytes* face_;
  ImFontGlyphRangesBuilder glyphs_;
  float pixel_height_;
  ImVector<ImWchar> ranges_;
  bool needs_load_ = true;
};

}  // namespace plat::sdl
