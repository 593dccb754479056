#pragma once

#include <imgui.h>

#include <string_view>

namespace plat::sdl {

// The dialogs' face, NanumGothic, holding only the glyphs of ASCII and of the texts a dialog shows, so that
// Korean texts draw while the atlas stays small. Texts that appear later (file names, typed text) get their
// glyphs by a reload between frames.
class DialogFont {
 public:
  static constexpr float kPixelHeight = 16.0f;

  explicit DialogFont(float pixel_height = kPixelHeight);

  // Adds the glyphs of a text to those the next Load takes.
  void AddGlyphsOf(std::string_view utf8);
  bool NeedsLoad() const { return needs_load_; }
  // Replaces the atlas's fonts by the face with every glyph added (ImGui's own face if the file is missing).
  void Load(ImFontAtlas& atlas);

 private:
  ImFontGlyphRangesBuilder glyphs_;
  float pixel_height_;
  ImVector<ImWchar> ranges_;
  bool needs_load_ = true;
};

}  // namespace plat::sdl
