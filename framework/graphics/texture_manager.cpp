#include "framework/graphics/texture_manager.h"

#include <strings.h>

#include <algorithm>
#include <new>
#include <string>
#include <variant>

#include "framework/graphics/graphics_device.h"

namespace {

constexpr std::string_view kTraceFile = "texturemanager";
// A failed name's file is looked at no more often than this, so a missing image costs a frame no file
// system calls.
constexpr uint32_t kRetryIntervalMs = 1000;

// Result codes of the trace lines.
enum LoadResult : uint32_t {
  kUnreadableFile = 0x80000001,
  kUndecodableImage = 0x80000002,
  kNoRenderer = 0x80000003,
  kTextureRefused = 0x80000004,
  kTableFull = 0x80000005,
};

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ::strncasecmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

TextureManager::TextureManager(plat::Files& files, plat::Trace& trace, plat::Clock& clock, DecodePicture decode)
    : files_(files), trace_(trace), clock_(clock), decode_(decode) {}

TextureManager::~TextureManager() = default;

bool TextureManager::Init() { return true; }

void TextureManager::Release() {
  for (Entry& entry : entries_) entry = {};
  failures_.clear();
}

void TextureManager::ReleaseMapImages() {
  const Span map = SpanOf(TextureLifetime::kMap);
  for (int index = map.begin; index < map.end; ++index) entries_[static_cast<size_t>(index)] = {};
  std::erase_if(failures_, [](const Failure& failure) { return failure.lifetime == TextureLifetime::kMap; });
}

int TextureManager::GetOrLoad(std::string_view name, TextureLifetime lifetime) {
  // The program's images serve map requests too; a program request never takes a map's index, which would
  // go with the map.
  if (std::optional<int> found = Find(name, SpanOf(TextureLifetime::kProgram))) return *found;
  if (lifetime == TextureLifetime::kMap) {
    if (std::optional<int> found = Find(name, SpanOf(TextureLifetime::kMap))) return *found;
  }
  // A name that failed is read again only once its file has changed, and traced only the first time.
  Failure* failure = FindFailure(name);
  const uint32_t now = clock_.Millis();
  if (failure && now - failure->checked_ms < kRetryIntervalMs) return -1;
  const std::optional<plat::FileStamp> stamp = files_.Stamp(name);
  if (failure) {
    failure->checked_ms = now;
    if (failure->stamp == stamp) return -1;
  }
  const bool trace = failure == nullptr;

  std::unique_ptr<plat::Texture> texture;
  const std::optional<int> free = FreeIndex(SpanOf(lifetime));
  if (!free) {
    if (trace) trace_.Write(kTraceFile, __LINE__, kTableFull, "texture table full: " + std::string(name));
  } else {
    texture = Load(name, trace);
  }
  if (!texture) {
    if (failure) {
      failure->stamp = stamp;
    } else {
      failures_.push_back({std::string(name), lifetime, stamp, now});
    }
    return -1;
  }
  std::erase_if(failures_, [&](const Failure& known) { return SameName(known.name, name); });
  entries_[static_cast<size_t>(*free)] = {std::string(name), std::move(texture)};
  return *free;
}

const plat::Texture* TextureManager::GetTexture(int index) const {
  if (index < 0 || index >= kCapacity) return nullptr;
  return entries_[static_cast<size_t>(index)].texture.get();
}

TextureManager::Span TextureManager::SpanOf(TextureLifetime lifetime) {
  if (lifetime == TextureLifetime::kProgram) return {0, kProgramCapacity};
  return {kProgramCapacity, kCapacity};
}

std::optional<int> TextureManager::Find(std::string_view name, Span span) const {
  for (int index = span.begin; index < span.end; ++index) {
    const Entry& entry = entries_[static_cast<size_t>(index)];
    if (entry.texture && SameName(entry.name, name)) return index;
  }
  return std::nullopt;
}

std::optional<int> TextureManager::FreeIndex(Span span) const {
  for (int index = span.begin; index < span.end; ++index) {
    if (!entries_[static_cast<size_t>(index)].texture) return index;
  }
  return std::nullopt;
}

TextureManager::Failure* TextureManager::FindFailure(std::string_view name) {
  const auto found = std::find_if(failures_.begin(), failures_.end(),
                                  [&](const Failure& failure) { return SameName(failure.name, name); });
  return found == failures_.end() ? nullptr : &*found;
}

std::unique_ptr<plat::Texture> TextureManager::Load(std::string_view name, bool trace) const {
  const auto fail = [&](int line, uint32_t result, const std::string& what) -> std::unique_ptr<plat::Texture> {
    if (trace) trace_.Write(kTraceFile, line, result, what);
    return nullptr;
  };
  const std::optional<plat::FileBytes> bytes = files_.ReadAll(name, plat::kMaxPictureFileBytes);
  if (!bytes) return fail(__LINE__, kUnreadableFile, "cannot read " + std::string(name));
  try {
    std::variant<plat::Image, plat::ImageError> decoded = decode_(*bytes);
    plat::Image* image = std::get_if<plat::Image>(&decoded);
    if (!image) {
      return fail(
          __LINE__, kUndecodableImage,
          "not a usable DDS image: " + std::string(name) + " (" + std::get<plat::ImageError>(decoded).message + ")");
    }
    plat::Renderer* renderer = GetGraphics() ? GetGraphics()->GetDevice() : nullptr;
    if (!renderer) return fail(__LINE__, kNoRenderer, "no graphics device to hold " + std::string(name));
    // Pictures sit at the top left of a power-of-two texture, so texel coordinates are picture pixels.
    std::unique_ptr<plat::Texture> texture = renderer->CreateTexture(plat::PadToPowerOfTwo(std::move(*image)));
    if (!texture) return fail(__LINE__, kTextureRefused, "the renderer refused " + std::string(name));
    return texture;
  } catch (const std::bad_alloc&) {
    // The decoded, padded or texture's pixels found no memory. The picture is left out as one that cannot be
    // read, and the program goes on with what it holds, the user's map among it.
    return fail(__LINE__, kUnreadableFile, "cannot read " + std::string(name) + ": no memory for its pixels");
  }
}
