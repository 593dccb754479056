#include "platform/sdl/dialogs/dialog_font.h"

#include <SDL.h>
#include <imgui_internal.h>

#include <algorithm>
#include <new>

namespace plat::sdl {
namespace {

constexpr ImWchar kAscii[] = {0x20, 0x7E, 0};

// Builds the atlas from the fonts `add` puts in it, with the pixels the renderer's texture is made from, so
// that no allocation for them is left for the frame; false, with the atlas emptied, when memory runs out.
template <typename Add>
bool BuildAtlas(ImFontAtlas& atlas, const Add& add) {
  atlas.Clear();
  try {
    add();
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
    if (pixels != nullptr) return true;
  } catch (const std::bad_alloc&) {
  }
  atlas.Clear();
  return false;
}

// Adds the face to the atlas with the bytes borrowed. ImGui's own call for a face in memory copies the bytes
// into the atlas whatever the config says, which would take the face's size again on every reload.
void AddBorrowedFace(ImFontAtlas& atlas, const FileBytes& face, float pixel_height, const ImWchar* ranges) {
  atlas.Fonts.reserve(atlas.Fonts.Size + 1);
  atlas.ConfigData.reserve(atlas.ConfigData.Size + 1);
  ImFontConfig config;
  config.FontData = const_cast<uint8_t*>(face.data());
  config.FontDataSize = static_cast<int>(face.size());
  config.FontDataOwnedByAtlas = false;
  config.SizePixels = pixel_height;
  config.GlyphRanges = ranges;
  config.DstFont = IM_NEW(ImFont);
  atlas.Fonts.push_back(config.DstFont);
  atlas.ConfigData.push_back(config);
}

}  // namespace

DialogFont::DialogFont(const FileBytes* face, float pixel_height) : face_(face), pixel_height_(pixel_height) {
  glyphs_.AddRanges(kAscii);
}

void DialogFont::AddGlyphsOf(std::string_view utf8) {
  const char* at = utf8.data();
  const char* const end = at + utf8.size();
  while (at < end) {
    unsigned int code = 0;
    at += std::max(1, ImTextCharFromUtf8(&code, at, end));  // a zero byte reads as nothing
    if (code == 0 || code > IM_UNICODE_CODEPOINT_MAX || glyphs_.GetBit(code)) continue;
    glyphs_.SetBit(code);
    needs_load_ = true;
  }
}

bool DialogFont::Load(ImFontAtlas& atlas) {
  needs_load_ = false;
  const auto add_face = [&] {
    ranges_.clear();
    glyphs_.BuildRanges(&ranges_);
    AddBorrowedFace(atlas, *face_, pixel_height_, ranges_.Data);
  };
  if (face_ && BuildAtlas(atlas, add_face)) return true;
  SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "dialogs: %s; Korean shows as '?'",
              face_ ? "no memory to build the face" : "the face cannot be read (package fonts-nanum)");
  needs_load_ = !BuildAtlas(atlas, [&] { atlas.AddFontDefault(); });
  return !needs_load_;
}

}  // namespace plat::sdl
