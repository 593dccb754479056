/*
 * Keeps a growing table of loaded textures, each paired with the name it was first requested by.
 * GetOrLoad scans the table for a name match that ignores letter case and otherwise calls Load,
 * which reads the file, decodes it as DDS, pads it to power-of-two sides and has the graphics
 * device's renderer make the texture. Each failing step writes its own trace line and yields null.
 * Indices are table positions, so GetTexture is a bounds check and a lookup, and Release empties
 * the whole table at once.
 */
#include "framework/texture_manager.h"

#include <strings.h>

#include <string>
#include <variant>

#include "framework/graphics_device.h"
#include "platform/image.h"

namespace {

constexpr std::string_view kTraceFile = "texturemanager";

// Result codes of the trace lines.
enum LoadResult : uint32_t {
  kUnreadableFile = 0x80000001,
  kUndecodableImage = 0x80000002,
  kNoRenderer = 0x80000003,
  kTextureRefused = 0x80000004,
  kTableFull = 0x80000005,
};

}  // namespace

TextureManager::TextureManager(plat::Files& files, plat::Trace& trace) : files_(files), trace_(trace) {
  // Reserving the full capacity means push_back never reallocates while the table stays within
  // kCapacity.
  entries_.reserve(kCapacity);
}

TextureManager::~TextureManager() = default;

bool TextureManager::Init() { return true; }

void TextureManager::Release() { entries_.clear(); }

int TextureManager::GetOrLoad(std::string_view name) {
  // The copy gives strcasecmp the null-terminated text that a string_view need not have.
  const std::string wanted(name);
  for (size_t index = 0; index < entries_.size(); ++index) {
    // The first match wins, so requests for Image\A.dds and image\a.dds share one entry.
    if (::strcasecmp(entries_[index].name.c_str(), wanted.c_str()) == 0) return static_cast<int>(index);
  }
  // Entries are never evicted: every index given out must keep naming its texture.
  if (entries_.size() >= static_cast<size_t>(kCapacity)) {
    trace_.Write(kTraceFile, __LINE__, kTableFull, "texture table full");
    return -1;
  }
  std::unique_ptr<plat::Texture> texture = Load(name);
  if (!texture) return -1;
  entries_.push_back({wanted, std::move(texture)});
  // The new entry is last, so its index is the size before the push: the first texture loaded gets
  // 0.
  return static_cast<int>(entries_.size()) - 1;
}

const plat::Texture* TextureManager::GetTexture(int index) const {
  // Negative indices, the -1 from a failed GetOrLoad among them, give null here.
  if (index < 0 || index >= static_cast<int>(entries_.size())) return nullptr;
  return entries_[index].texture.get();
}

std::unique_ptr<plat::Texture> TextureManager::Load(std::string_view name) const {
  const std::optional<std::vector<uint8_t>> bytes = files_.ReadAll(name);
  if (!bytes) {
    trace_.Write(kTraceFile, __LINE__, kUnreadableFile, "cannot read " + std::string(name));
    return nullptr;
  }
  std::variant<plat::Image, plat::ImageError> decoded = plat::DecodeDds(*bytes);
  const plat::Image* image = std::get_if<plat::Image>(&decoded);
  if (!image) {
    trace_.Write(
        kTraceFile, __LINE__, kUndecodableImage,
        "not a usable DDS image: " + std::string(name) + " (" + std::get<plat::ImageError>(decoded).message + ")");
    return nullptr;
  }
  // A missing graphics object and one without a device end in the same trace line.
  plat::Renderer* renderer = GetGraphics() ? GetGraphics()->GetDevice() : nullptr;
  if (!renderer) {
    trace_.Write(kTraceFile, __LINE__, kNoRenderer, "no graphics device to hold " + std::string(name));
    return nullptr;
  }
  // Pictures sit at the top left of a power-of-two texture, so texel coordinates are picture pixels.
  std::unique_ptr<plat::Texture> texture = renderer->CreateTexture(plat::PadToPowerOfTwo(*image));
  // A refused texture is traced here and returned as null, the same failure the earlier steps
  // give.
  if (!texture) trace_.Write(kTraceFile, __LINE__, kTextureRefused, "the renderer refused " + std::string(name));
  return texture;
}
