/*
 * Loads TrueType fonts through SDL_ttf and turns a line of text into a Canvas coverage mask. Open
 * checks that both face files exist and starts the font library before handing out a renderer;
 * FontFor opens each face and size on first use and caches it, and Mask renders through it. The
 * destructor closes the cached fonts before shutting the library down.
 */
#include "tools/assetgen/paint/text_renderer.h"

#include <SDL2/SDL_ttf.h>

#include <filesystem>
#include <stdexcept>

#include "platform/fonts.h"

namespace assetgen {

namespace {

const char* FileOf(Face face) {
  switch (face) {
    case Face::kBold:
      return "NanumGothicBold.ttf";
    case Face::kRounded:
      return "NanumSquareRoundB.ttf";
  }
  return "";
}

}  // namespace

struct TextRenderer::Font {
  TTF_Font* handle = nullptr;
  ~Font() { TTF_CloseFont(handle); }
};

std::unique_ptr<TextRenderer> TextRenderer::Open(std::string& error) {
  // Both files are checked up front, so a missing font is reported through error here instead of
  // as an exception at the first Mask call.
  for (Face face : {Face::kBold, Face::kRounded}) {
    const std::string path = std::string(plat::kFontFolder) + FileOf(face);
    if (!std::filesystem::exists(path)) {
      error = "font not found: " + path + " (Debian package fonts-nanum)";
      return nullptr;
    }
  }
  // Starts the library only if nothing has started it yet.
  if (TTF_WasInit() == 0 && TTF_Init() != 0) {
    error = std::string("cannot start the font library: ") + TTF_GetError();
    return nullptr;
  }
  return std::unique_ptr<TextRenderer>(new TextRenderer());
}

TextRenderer::~TextRenderer() {
  // Fonts are closed while the library still runs; each Font's destructor calls TTF_CloseFont,
  // which needs it.
  fonts_.clear();
  TTF_Quit();
}

const TextRenderer::Font& TextRenderer::FontFor(Face face, int pixel_size) const {
  // operator[] makes an empty slot on first use of a face and size; the map is mutable so const
  // methods can fill it.
  auto& slot = fonts_[{face, pixel_size}];
  if (!slot) {
    slot = std::make_unique<Font>();
    const std::string path = std::string(plat::kFontFolder) + FileOf(face);
    slot->handle = TTF_OpenFont(path.c_str(), pixel_size);
    if (slot->handle == nullptr) throw std::runtime_error("cannot open font " + path + ": " + TTF_GetError());
    TTF_SetFontHinting(slot->handle, TTF_HINTING_LIGHT);
  }
  return *slot;
}

int TextRenderer::Ascent(Face face, int pixel_size) const { return TTF_FontAscent(FontFor(face, pixel_size).handle); }

Canvas TextRenderer::Mask(std::string_view text, Face face, int pixel_size) const {
  const Font& font = FontFor(face, pixel_size);
  const std::string line(text);
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font.handle, line.c_str(), SDL_Color{255, 255, 255, 255});
  if (rendered == nullptr) throw std::runtime_error(std::string("cannot render text: ") + TTF_GetError());
  // Converting to ARGB8888 puts alpha in the top byte of each 32-bit pixel, whatever format the
  // renderer returned.
  SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (surface == nullptr) throw std::runtime_error(std::string("cannot convert text: ") + SDL_GetError());
  Canvas mask(surface->w, surface->h);
  for (int y = 0; y < surface->h; ++y) {
    // Rows step by pitch, which can exceed four bytes times the width when rows are padded.
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
    // Colour is always white; only alpha, the coverage, comes from the render.
    for (int x = 0; x < surface->w; ++x) mask.Set(x, y, Color{1, 1, 1, (row[x] >> 24) / 255.0f});
  }
  SDL_FreeSurface(surface);
  return mask;
}

}  // namespace assetgen
