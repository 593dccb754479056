#include "platform/sdl/dialogs/font_face.h"

#include <stb_truetype.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/fonts.h"

namespace plat::sdl {
namespace {

// Larger face files are refused unread: the dialogs' face is under 5 MB.
constexpr std::uintmax_t kMaxFaceFileBytes = 32 << 20;

// A face collection's header is the longest that is read before the face is found.
constexpr size_t kCollectionHeaderBytes = 16;
constexpr size_t kDirectoryHeaderBytes = 12;
constexpr size_t kTableRecordBytes = 16;

// The tables the builder reads, each at least as long as the fields it reads from it; the character map's
// subtable records are checked against its length once its count is known.
struct RequiredTable {
  std::string_view tag;
  uint32_t min_bytes;
};
constexpr std::array<RequiredTable, 6> kRequiredTables = {
    {{"cmap", 4}, {"head", 54}, {"hhea", 36}, {"hmtx", 0}, {"loca", 0}, {"glyf", 0}}};

// The character map formats whose lookup the builder has; on any other it stops the program.
constexpr std::array<uint16_t, 5> kReadableMapFormats = {0, 4, 6, 12, 13};

uint16_t Read16(std::span<const uint8_t> bytes, size_t at) {
  return static_cast<uint16_t>(bytes[at] << 8 | bytes[at + 1]);
}

uint32_t Read32(std::span<const uint8_t> bytes, size_t at) {
  return static_cast<uint32_t>(Read16(bytes, at)) << 16 | Read16(bytes, at + 2);
}

struct Table {
  uint32_t offset = 0;
  uint32_t length = 0;
};

// The table of that tag in the directory at `start`, whose records have been checked to lie within the bytes.
std::optional<Table> FindTable(std::span<const uint8_t> bytes, size_t start, std::string_view tag) {
  const size_t count = Read16(bytes, start + 4);
  for (size_t i = 0; i < count; ++i) {
    const size_t record = start + kDirectoryHeaderBytes + i * kTableRecordBytes;
    if (std::equal(tag.begin(), tag.end(), bytes.begin() + static_cast<ptrdiff_t>(record))) {
      return Table{Read32(bytes, record + 8), Read32(bytes, record + 12)};
    }
  }
  return std::nullopt;
}

// Whether the directory at `start` and every table it lists lie within the bytes.
bool DirectoryFits(std::span<const uint8_t> bytes, size_t start) {
  if (start > bytes.size() || bytes.size() - start < kDirectoryHeaderBytes) return false;
  const size_t count = Read16(bytes, start + 4);
  if ((bytes.size() - start - kDirectoryHeaderBytes) / kTableRecordBytes < count) return false;
  for (size_t i = 0; i < count; ++i) {
    const size_t record = start + kDirectoryHeaderBytes + i * kTableRecordBytes;
    const uint64_t end = uint64_t{Read32(bytes, record + 8)} + Read32(bytes, record + 12);
    if (end > bytes.size()) return false;
  }
  return true;
}

bool HasRequiredTables(std::span<const uint8_t> bytes, size_t start) {
  for (const RequiredTable& required : kRequiredTables) {
    const std::optional<Table> table = FindTable(bytes, start, required.tag);
    if (!table || table->length < required.min_bytes) return false;
  }
  const Table map = *FindTable(bytes, start, "cmap");
  return (map.length - 4) / 8 >= Read16(bytes, map.offset + 2);
}

}  // namespace

bool IsBuildableFace(std::span<const uint8_t> bytes) {
  if (bytes.size() < kCollectionHeaderBytes) return false;
  const int start = stbtt_GetFontOffsetForIndex(bytes.data(), 0);
  if (start < 0 || !DirectoryFits(bytes, static_cast<size_t>(start)) ||
      !HasRequiredTables(bytes, static_cast<size_t>(start))) {
    return false;
  }
  stbtt_fontinfo face{};
  if (!stbtt_InitFont(&face, bytes.data(), start) || face.index_map <= 0) return false;
  const auto map = static_cast<size_t>(face.index_map);
  return map + 2 <= bytes.size() && std::find(kReadableMapFormats.begin(), kReadableMapFormats.end(),
                                              Read16(bytes, map)) != kReadableMapFormats.end();
}

std::optional<FileBytes> ReadFace(const std::filesystem::path& path) {
  std::optional<FileBytes> bytes = ReadFile(path, kMaxFaceFileBytes);
  if (!bytes || !IsBuildableFace(*bytes)) return std::nullopt;
  return bytes;
}

const FileBytes* DialogFace() {
  static const std::optional<FileBytes> face = ReadFace(kTextFontPath);
  return face ? &*face : nullptr;
}

}  // namespace plat::sdl
