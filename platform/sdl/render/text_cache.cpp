/*
 * Rasterises text lines with SDL_ttf and keeps them in a list ordered by last use, with a hash map
 * from each line's text to its place in the list. Measure and Get both look up through Find. A
 * measure that misses keeps its size, so the Get that follows rasterises without laying the text
 * out again. BeginFrame advances the frame count that Trim uses to decide which lines may go.
 */
#include "platform/sdl/render/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <iterator>
#include <string>

namespace plat::sdl {
namespace {

// The font is searched downwards from this point size for the largest one that fits the line height.
constexpr int kLargestPointSize = 24;

FontPtr OpenFittingFont(const std::filesystem::path& path) {
  FontPtr font(TTF_OpenFont(path.c_str(), kLargestPointSize));
  if (!font) return nullptr;
  // Counting down from 24, the first size whose line height is at most 12 is kept; a font that is
  // too tall at every size, or that refuses sizes, is not used.
  for (int size = kLargestPointSize; size > 0; --size) {
    if (TTF_SetFontSize(font.get(), size) == 0 && TTF_FontHeight(font.get()) <= TextCache::kMaxLineHeight) {
      return font;
    }
  }
  return nullptr;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const std::filesystem::path& font_path, Keep keep)
    : renderer_(renderer), keep_(keep) {
  // The destructor calls TTF_Quit only when this succeeded, so each start is paired with one quit.
  ttf_started_ = TTF_Init() == 0;
  if (ttf_started_) font_ = OpenFittingFont(font_path);
  if (!font_)
    std::fprintf(stderr, "text font %s not usable (%s): texts will not show\n", font_path.c_str(), TTF_GetError());
}

TextCache::~TextCache() {
  // The map's keys are views of the entries' strings, so the map is cleared first; the font is
  // closed before SDL_ttf shuts down.
  by_text_.clear();
  lines_.clear();
  font_.reset();
  if (ttf_started_) TTF_Quit();
}

void TextCache::BeginFrame() {
  ++frame_;
  Trim();
}

std::optional<TextCache::Position> TextCache::Find(std::string_view utf8) const {
  // The shortcut compares the stored text itself, so it hits when the same text is asked twice in
  // a row, as with a measure followed by its draw.
  if (last_found_ && (*last_found_)->text == utf8) return last_found_;
  const auto found = by_text_.find(utf8);
  if (found == by_text_.end()) return std::nullopt;
  return found->second;
}

TextSize TextCache::Measure(std::string_view utf8) const {
  if (const std::optional<Position> found = Find(utf8)) {
    last_found_ = found;
    return (*found)->measured;
  }
  TextSize size;
  if (!font_) return size;
  std::string text(utf8);
  TTF_SizeUTF8(font_.get(), text.c_str(), &size.width, &size.height);
  // Only the latest miss is kept; measuring another text before drawing replaces it.
  last_unlisted_.emplace(std::move(text), size);
  return size;
}

TextCache::Line TextCache::Get(std::string_view utf8) {
  if (!font_) return {};
  if (const std::optional<Position> found = Find(utf8)) {
    // splice moves the node without copying it, so the map's iterator and the string view into it
    // stay valid.
    lines_.splice(lines_.begin(), lines_, *found);
  } else {
    lines_.push_front(Rasterise(utf8));
    by_text_.emplace(lines_.front().text, lines_.begin());
    // Trim cannot drop the new line: it stands at the front, stamped with this frame.
    Trim();
  }
  last_found_ = lines_.begin();
  Entry& entry = lines_.front();
  entry.last_frame = frame_;
  const SDL_Surface* const surface = entry.surface.get();
  // The surface pitch is in bytes, and dividing gives the row stride in texels; without a surface
  // the view is empty.
  const TexelView texels = surface ? TexelView{static_cast<const uint32_t*>(surface->pixels), surface->w, surface->h,
                                               surface->pitch / static_cast<int>(sizeof(uint32_t))}
                                   : TexelView{};
  return {entry.texture.get(), texels, entry.width, entry.height};
}

void TextCache::Trim() {
  // At frame 10, an oldest line last drawn at 9 stays (9 + 1 is not below 10) and one drawn at 8
  // goes, but only while more than 256 lines are held.
  while (lines_.size() > kCapacity && lines_.back().last_frame + 1 < frame_) {
    if (last_found_ == std::prev(lines_.end())) last_found_.reset();
    // The key is erased before pop_back, because it views the string that the pop destroys.
    by_text_.erase(lines_.back().text);
    lines_.pop_back();
  }
}

TextCache::Entry TextCache::Rasterise(std::string_view utf8) {
  ++raster_count_;
  Entry entry{std::string(utf8), nullptr, nullptr, 0, 0, {}, frame_};
  // Reuses the size from the Measure that just missed this same text.
  if (last_unlisted_ && last_unlisted_->first == utf8) {
    entry.measured = last_unlisted_->second;
  } else {
    TTF_SizeUTF8(font_.get(), entry.text.c_str(), &entry.measured.width, &entry.measured.height);
  }
  last_unlisted_.reset();
  SurfacePtr surface(TTF_RenderUTF8_Blended(font_.get(), entry.text.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!surface) return entry;  // an empty text, or one the font cannot render
  entry.width = surface->w;
  entry.height = surface->h;
  if (keep_ == Keep::kTextures) {
    entry.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    // Blending lets the transparent pixels around the glyphs leave the frame below them showing.
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture.get(), SDL_BLENDMODE_BLEND);
    return entry;
  }
  // The processor reads the texels as ARGB, which is what SDL_ttf gives.
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888)
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  entry.surface = std::move(surface);
  return entry;
}

}  // namespace plat::sdl
