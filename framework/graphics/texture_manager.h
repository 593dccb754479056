#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/graphics/texture_lifetime.h"
#include "framework/singleton.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/images/image.h"
#include "platform/renderer.h"
#include "platform/trace.h"

// The textures of the image files, each loaded on its first request and then shared by everyone who names
// the file. Names match without regard to letter case. A program image's index names the same texture
// until Release; a map image's index until ReleaseMapImages, so the map's owner names its images again
// after loading the next map.
class TextureManager : public Singleton<TextureManager> {
 public:
  static constexpr int kProgramCapacity = 50;
  static constexpr int kMapCapacity = 51;  // a map's 50 object images and its tile atlas
  static constexpr int kCapacity = kProgramCapacity + kMapCapacity;

  // Makes a picture of a file's bytes; tests give one that runs out of memory.
  using DecodePicture = std::variant<plat::Image, plat::ImageError> (*)(std::span<const uint8_t> bytes);

  TextureManager(plat::Files& files, plat::Trace& trace, plat::Clock& clock, DecodePicture decode = plat::DecodeDds);
  virtual ~TextureManager();

  bool Init();
  // Frees every texture; they must go before the renderer that made them.
  void Release();
  // Frees the images loaded for a map, and forgets the map's images that failed.
  void ReleaseMapImages();

  // The index of the file's texture, loading it on first use (through the renderer of GetGraphics). A map
  // image that the program already holds is shared. -1 when it cannot be loaded (a picture whose pixels or
  // texture find no memory is one that cannot be read) or its part of the table is full; a trace line names
  // the file the first time. A failed name is tried again once its file has changed, which is looked at once
  // a second at most.
  int GetOrLoad(std::string_view name, TextureLifetime lifetime = TextureLifetime::kProgram);
  // The texture at the index, or null for an index that names none.
  const plat::Texture* GetTexture(int index) const;

 private:
  struct Entry {
    std::string name;
    std::unique_ptr<plat::Texture> texture;
  };
  // A name whose last load failed, with what its file looked like when it was last looked at.
  struct Failure {
    std::string name;
    TextureLifetime lifetime;
    std::optional<plat::FileStamp> stamp;
    uint32_t checked_ms;  // the clock's milliseconds then
  };
  struct Span {
    int begin;
    int end;
  };

  static Span SpanOf(TextureLifetime lifetime);
  std::optional<int> Find(std::string_view name, Span span) const;
  std::optional<int> FreeIndex(Span span) const;
  Failure* FindFailure(std::string_view name);
  std::unique_ptr<plat::Texture> Load(std::string_view name, bool trace) const;

  plat::Files& files_;
  plat::Trace& trace_;
  plat::Clock& clock_;
  DecodePicture decode_;
  std::array<Entry, kCapacity> entries_;
  std::vector<Failure> failures_;
};

inline TextureManager* GetTextureManager() { return TextureManager::Instance(); }
