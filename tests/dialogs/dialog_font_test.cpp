#include "platform/sdl/dialogs/dialog_font.h"

#include <gtest/gtest.h>
#include <stb_truetype.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fakes/temp_folder.h"
#include "platform/fonts.h"
#include "platform/sdl/dialogs/font_face.h"

namespace {

using plat::FileBytes;
using plat::sdl::DialogFont;

constexpr float kImGuiFaceSize = 13.0f;  // the size of ImGui's own face
constexpr const char* kSaveTitle = "맵 파일 저장";

const FileBytes& SystemFace() {
  static const std::optional<FileBytes> face = plat::ReadFile(plat::kTextFontPath, 64 << 20);
  return *face;
}

std::vector<uint8_t> Damaged(const std::function<void(std::vector<uint8_t>&)>& damage) {
  std::vector<uint8_t> bytes(SystemFace().begin(), SystemFace().end());
  damage(bytes);
  return bytes;
}

// Renames a table in the directory of a face that is no collection.
void RenameTable(std::vector<uint8_t>& bytes, std::string_view from, std::string_view to) {
  const size_t count = static_cast<size_t>(bytes[4] << 8 | bytes[5]);
  for (size_t record = 12; record < 12 + count * 16; record += 16) {
    if (std::equal(from.begin(), from.end(), bytes.begin() + static_cast<ptrdiff_t>(record))) {
      std::copy(to.begin(), to.end(), bytes.begin() + static_cast<ptrdiff_t>(record));
      return;
    }
  }
  ADD_FAILURE() << "no table " << from;
}

// ImGui's allocations of at least `limit` bytes throw, as when memory runs out, until the guard ends.
class ImGuiMemoryLimit {
 public:
  explicit ImGuiMemoryLimit(size_t limit) {
    limit_ = limit;
    ImGui::SetAllocatorFunctions(Allocate, Free);
  }
  ~ImGuiMemoryLimit() { limit_ = SIZE_MAX; }

 private:
  static void* Allocate(size_t bytes, void*) {
    if (bytes >= limit_) throw std::bad_alloc();
    return std::malloc(bytes);
  }
  static void Free(void* block, void*) { std::free(block); }
  static inline size_t limit_ = SIZE_MAX;
};

// What an atlas holds after a dialog's font was loaded into it.
struct Built {
  bool loaded = false;
  float size = 0;                   // of its one font; 0 when it holds none
  size_t alpha_bytes = 0;           // its texture's, at a byte a pixel
  const void* face_data = nullptr;  // the bytes it was built from
  bool owns_face_data = true;
};

Built Load(const FileBytes* face, std::string_view texts) {
  ImFontAtlas atlas;
  DialogFont font(face);
  font.AddGlyphsOf(texts);
  Built built;
  built.loaded = font.Load(atlas);
  if (atlas.Fonts.Size == 1 && atlas.TexPixelsRGBA32 != nullptr) {
    built.size = atlas.Fonts[0]->FontSize;
    built.alpha_bytes = static_cast<size_t>(atlas.TexWidth) * static_cast<size_t>(atlas.TexHeight);
    built.face_data = atlas.ConfigData[0].FontData;
    built.owns_face_data = atlas.ConfigData[0].FontDataOwnedByAtlas;
  }
  return built;
}

// Two thousand Korean syllables: an atlas many times the size of ImGui's own.
std::string ManySyllables() {
  std::string text;
  for (char32_t code = 0xAC00; code < 0xAC00 + 2000; ++code) {
    text += static_cast<char>(0xE0 | code >> 12);
    text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
  return text;
}

TEST(DialogFaceTest, FacesThatCannotBeReadOrBuiltFromAreRefused) {
  struct Case {
    std::string name;
    std::optional<std::vector<uint8_t>> file;  // none: no file at all
  };
  const auto sized = [](size_t size) {
    return std::vector<uint8_t>(SystemFace().begin(), SystemFace().begin() + size);
  };
  const std::vector<Case> cases = {
      {"missing", std::nullopt},
      {"empty", std::vector<uint8_t>{}},
      {"not a face", std::vector<uint8_t>(4096, 'x')},
      {"cut in its table directory", sized(100)},
      {"cut after its table directory", sized(SystemFace().size() / 4)},
      {"one byte short", sized(SystemFace().size() - 1)},
      {"outlines of another kind", Damaged([](std::vector<uint8_t>& bytes) { RenameTable(bytes, "glyf", "CFF "); })},
      {"a character map the builder has no lookup for", Damaged([](std::vector<uint8_t>& bytes) {
         stbtt_fontinfo face{};
         ASSERT_TRUE(stbtt_InitFont(&face, bytes.data(), 0));
         bytes[static_cast<size_t>(face.index_map)] = 0;
         bytes[static_cast<size_t>(face.index_map) + 1] = 2;
       })},
  };
  plat::TempFolder folder;
  ASSERT_TRUE(plat::sdl::ReadFace(plat::kTextFontPath)) << "the system's face must be taken";
  for (const Case& c : cases) {
    const std::string name = "face" + std::to_string(&c - cases.data()) + ".ttf";
    if (c.file) folder.Write(name, *c.file);
    EXPECT_FALSE(plat::sdl::ReadFace(folder.Path() / name)) << c.name;
  }
}

TEST(DialogFontTest, WithoutAFaceTheDialogsDrawInImGuisOwn) {
  const Built built = Load(nullptr, kSaveTitle);
  EXPECT_TRUE(built.loaded);
  EXPECT_EQ(built.size, kImGuiFaceSize);
}

// Each reload builds from the one copy of the face read for the process, which the atlas borrows.
TEST(DialogFontTest, TheFaceIsReadOnceAndBorrowedByEveryAtlas) {
  const FileBytes* face = plat::sdl::DialogFace();
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(plat::sdl::DialogFace(), face);
  for (const std::string& texts : {std::string(kSaveTitle), ManySyllables()}) {
    const Built built = Load(face, texts);
    EXPECT_TRUE(built.loaded);
    EXPECT_EQ(built.size, DialogFont::kPixelHeight);
    EXPECT_EQ(built.face_data, face->data());
    EXPECT_FALSE(built.owns_face_data);
  }
}

TEST(DialogFontTest, AFaceThatFindsNoMemoryFallsBackToImGuisOwn) {
  const FileBytes* face = plat::sdl::DialogFace();
  ASSERT_NE(face, nullptr);
  const Built whole = Load(face, ManySyllables());
  const Built own = Load(nullptr, "");
  ASSERT_GT(whole.alpha_bytes, 4 * own.alpha_bytes);
  {
    // The face's texture is built, but not its pixels in the renderer's format, four times as large.
    ImGuiMemoryLimit limit(whole.alpha_bytes + 1);
    const Built built = Load(face, ManySyllables());
    EXPECT_TRUE(built.loaded);
    EXPECT_EQ(built.size, kImGuiFaceSize);
  }
  {
    // Likewise for ImGui's own face, whose font data, smaller than twice its texture, is still unpacked.
    ImGuiMemoryLimit limit(2 * own.alpha_bytes);
    EXPECT_FALSE(Load(nullptr, "").loaded) << "not even ImGui's own face is built";
  }
}

}  // namespace
