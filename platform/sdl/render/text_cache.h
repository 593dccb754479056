#pragma once

#include <cstdint>
#include <filesystem>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/renderer.h"
#include "platform/sdl/render/pixel_rows.h"
#include "platform/sdl/window/sdl_handles.h"

namespace plat::sdl {

// The one text font (size chosen so that a line is at most kMaxLineHeight pixels high) and the lines
// rasterised with it, kept per string so that a text drawn every frame is rasterised once.
//
// Every line drawn in this frame or the last one stays, however many there are: a frame that draws more
// distinct lines than kCapacity still finds last frame's lines. Beyond that, older lines are kept up to
// kCapacity, the least recently used going first.
class TextCache {
 public:
  static constexpr int kMaxLineHeight = 12;
  static constexpr size_t kCapacity = 256;

  // Without the font (a message goes to stderr) every text measures 0 by 0 and draws nothing. Lines are
  // kept as SDL textures of the renderer, or as texels where the processor draws them.
  enum class Keep { kTextures, kTexels };
  TextCache(SDL_Renderer* renderer, const std::filesystem::path& font_path, Keep keep = Keep::kTextures);
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;
  ~TextCache();

  // Marks the start of a frame: lines drawn before the last frame may go from now on.
  void BeginFrame();

  // The size of the line, from the cache when it holds the line.
  TextSize Measure(std::string_view utf8) const;

  // A line rasterised white on transparent, as SDL's texture or as texels the processor reads, whichever the
  // cache keeps; null when there is nothing to draw.
  struct Line {
    SDL_Texture* texture = nullptr;
    TexelView texels;
    int width = 0;
    int height = 0;
  };
  Line Get(std::string_view utf8);

  // How many lines were rasterised so far (every cache miss).
  int RasterCount() const { return raster_count_; }

 private:
  struct Entry {
    std::string text;
    TexturePtr texture;
    SurfacePtr surface;  // or the texels
    int width = 0;       // of the texture
    int height = 0;
    TextSize measured;
    uint64_t last_frame = 0;  // the frame that last drew it
  };

  Entry Rasterise(std::string_view utf8);
  using Position = std::list<Entry>::iterator;
  // The line of the text, if the cache holds it; the last one measured is found without a hash.
  std::optional<Position> Find(std::string_view utf8) const;
  // Drops least recently used lines while the cache holds more than kCapacity and the oldest line was not
  // drawn in this frame or the last.
  void Trim();

  SDL_Renderer* renderer_;
  Keep keep_;
  bool ttf_started_ = false;
  FontPtr font_;
  std::list<Entry> lines_;                                                    // most recently used first
  std::unordered_map<std::string_view, std::list<Entry>::iterator> by_text_;  // keys view into lines_
  // A text is measured, then drawn: the line the last measure found, and the size of the last text it did not
  // find, so that its drawing takes neither a second look-up nor a second layout.
  mutable std::optional<Position> last_found_;
  mutable std::optional<std::pair<std::string, TextSize>> last_unlisted_;
  int raster_count_ = 0;
  uint64_t frame_ = 0;
};

}  // namespace plat::sdl
