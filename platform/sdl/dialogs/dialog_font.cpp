#include "platform/sdl/dialogs/dialog_font.h"

#include <SDL.h>
#include <imgui_internal.h>

#include <algorithm>
#include <filesystem>

#include "platform/fonts.h"

namespace plat::sdl {
namespace {

constexpr ImWchar kAscii[] = {0x20, 0x7E, 0};

}  // namespace

DialogFont::DialogFont(float pixel_height) : pixel_height_(pixel_height) { glyphs_.AddRanges(kAscii); }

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

void DialogFont::Load(ImFontAtlas& atlas) {
  atlas.Clear();
  ranges_.clear();
  glyphs_.BuildRanges(&ranges_);
  std::error_code error;
  if (!std::filesystem::exists(kTextFontPath, error) ||
      !atlas.AddFontFromFileTTF(kTextFontPath, pixel_height_, nullptr, ranges_.Data)) {
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "dialogs: %s is missing (package fonts-nanum); Korean shows as '?'",
                kTextFontPath);
    atlas.AddFontDefault();
  }
  needs_load_ = false;
}

}  // namespace plat::sdl
