/*
 * Tests TextureManager, which maps image names to indices in a texture table and loads each DDS
 * file through the fixture's files, trace, clock and renderer. Names compare without regard to
 * case, but different spellings of one path get separate entries. The table has a program part,
 * kept until Release, and a map part, emptied by ReleaseMapImages. A failed load takes no index,
 * is traced once, and is retried only after a second has passed and the file's size or write time
 * has changed.
 */
#include "framework/graphics/texture_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <new>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "drawing_fixture.h"
#include "platform/images/image.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class TextureManagerTest : public DrawingTest {
 protected:
  const plat::FakeTexture* Texture(int index) const {
    // In these tests GetTexture returns the renderer's FakeTexture, so this cast exposes the
    // padded size.
    return static_cast<const plat::FakeTexture*>(textures.GetTexture(index));
  }
};

TEST_F(TextureManagerTest, NamesDifferingOnlyInCaseShareOneTexture) {
  data.WriteImage("image/map.dds", 24, 24);
  EXPECT_EQ(textures.GetOrLoad("image\\map.dds"), 0);
  // The upper-case name finds the entry loaded under lower case, without creating a second
  // texture.
  EXPECT_EQ(textures.GetOrLoad("IMAGE\\MAP.dds"), 0);
  EXPECT_EQ(Log().textures_created, 1);
  // Another spelling of the same path is another name: loaded again.
  EXPECT_EQ(textures.GetOrLoad(".\\image\\map.dds"), 1);
  EXPECT_EQ(Log().textures_created, 2);
}

TEST_F(TextureManagerTest, TexturesArePaddedToPowersOfTwo) {
  data.WriteImage("image/odd.dds", 3, 5);
  const int index = textures.GetOrLoad("image\\odd.dds");
  ASSERT_NE(Texture(index), nullptr);
  // Each side is padded up to the next power of two: 3 becomes 4 and 5 becomes 8.
  EXPECT_EQ(Texture(index)->Width(), 4);
  EXPECT_EQ(Texture(index)->Height(), 8);
}

TEST_F(TextureManagerTest, AFailedLoadIsTracedOnceAndRetriedOnceTheFileIsThere) {
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(textures.GetOrLoad("image\\late.dds"), -1);
  ASSERT_EQ(platform.trace.Lines().size(), 1u);
  // The single trace line starts with "texturemanager(" and names the file with an hr code. The
  // two repeated failures add no further line.
  EXPECT_EQ(platform.trace.Lines()[0].rfind("texturemanager(", 0), 0u);
  EXPECT_THAT(platform.trace.Lines()[0], HasSubstr("): cannot read image\\late.dds hr=0x"));

  data.WriteImage("image/late.dds", 8, 8);
  // The file is looked at again a second after the last look, not sooner.
  platform.clock.Advance(999);
  EXPECT_EQ(textures.GetOrLoad("image\\late.dds"), -1);
  platform.clock.Advance(1);
  EXPECT_EQ(textures.GetOrLoad("image\\late.dds"), 0);  // the failures took no index
  EXPECT_EQ(platform.trace.Lines().size(), 1u);
}

// A picture file larger than any picture is refused unread, though it starts as a good one.
TEST_F(TextureManagerTest, AFileLargerThanAnyPictureIsTracedAndLeftOut) {
  // The file begins with a valid 8x8 DDS but is padded sparsely to one byte over
  // kMaxPictureFileBytes. It is refused before any texture is created.
  data.WriteSparse("image/huge.dds", plat::EncodeDds({8, 8, plat::Pixels(64, 0xFF000000)}),
                   plat::kMaxPictureFileBytes + 1);
  EXPECT_EQ(textures.GetOrLoad("image\\huge.dds"), -1);
  ASSERT_EQ(platform.trace.Lines().size(), 1u);
  EXPECT_THAT(platform.trace.Lines()[0], HasSubstr("): cannot read image\\huge.dds hr=0x"));
  EXPECT_EQ(Log().textures_created, 0);
}

TEST_F(TextureManagerTest, AFailedFileIsReadAgainOnlyOnceItsSizeOrTimeChanged) {
  const std::vector<uint8_t> image = plat::EncodeDds({8, 8, plat::Pixels(64, 0xFF000000)});
  // Junk of the same size makes the first load fail. Its write time is saved so it can be restored
  // later.
  data.Write("image/late.dds", std::vector<uint8_t>(image.size(), 'x'));
  const std::filesystem::path file = data.Path() / "image/late.dds";
  const auto written = std::filesystem::last_write_time(file);
  EXPECT_EQ(textures.GetOrLoad("image\\late.dds"), -1);

  // Mended in place with the same size and time: not read again.
  data.Write("image/late.dds", image);
  std::filesystem::last_write_time(file, written);
  platform.clock.Advance(1000);
  EXPECT_EQ(textures.GetOrLoad("image\\late.dds"), -1);

  // Moving the write time forward one second, then waiting another second, lets the next call read
  // the file. The successful retry adds no trace line.
  std::filesystem::last_write_time(file, written + std::chrono::seconds(1));
  platform.clock.Advance(1000);
  EXPECT_EQ(textures.GetOrLoad("image\\late.dds"), 0);
  EXPECT_EQ(platform.trace.Lines().size(), 1u);
}

TEST_F(TextureManagerTest, EveryKindOfLoadFailureIsTracedWithTheFileName) {
  data.Write("image/broken.dds", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
  data.WriteImage("image/fine.dds", 8, 8);
  data.WriteImage("image/other.dds", 8, 8);
  EXPECT_EQ(textures.GetOrLoad("image\\broken.dds"), -1);

  // This makes three failures, each traced with its own reason: a file that is not a DDS, a
  // renderer that refuses textures, and no graphics device after Release.
  Renderer().RefuseTextures(true);
  EXPECT_EQ(textures.GetOrLoad("image\\fine.dds"), -1);

  graphics.Release();
  EXPECT_EQ(textures.GetOrLoad("image\\other.dds"), -1);

  EXPECT_THAT(platform.trace.Lines(), ElementsAre(HasSubstr("not a usable DDS image: image\\broken.dds"),
                                                  HasSubstr("the renderer refused image\\fine.dds"),
                                                  HasSubstr("no graphics device to hold image\\other.dds")));
  // None of the failures took index 0.
  EXPECT_EQ(textures.GetTexture(0), nullptr);
}

// A decoder that always throws bad_alloc, passed to a second manager below so that decoding runs
// out of memory.
std::variant<plat::Image, plat::ImageError> DecodeWithoutMemory(std::span<const uint8_t>) { throw std::bad_alloc(); }

// Whether the decoded pixels or the texture's find no memory, the picture is left out as one that cannot be
// read, and takes no index.
TEST_F(TextureManagerTest, APictureWhosePixelsFindNoMemoryIsLeftOutAsUnreadable) {
  data.WriteImage("image/big.dds", 300, 200);
  data.WriteImage("image/fine.dds", 8, 8);
  // This manager's decoder throws. The bad_alloc ends as a traced "no memory for its pixels"
  // failure instead of leaving GetOrLoad.
  TextureManager decoding_without_memory{platform.files, platform.trace, platform.clock, DecodeWithoutMemory};
  EXPECT_EQ(decoding_without_memory.GetOrLoad("image\\big.dds"), -1);

  Renderer().RunOutOfTextureMemory(true);
  // Running out of texture memory is traced with the same message as the decoding failure, and the
  // next load still gets index 0.
  EXPECT_EQ(textures.GetOrLoad("image\\big.dds"), -1);
  Renderer().RunOutOfTextureMemory(false);
  EXPECT_EQ(textures.GetOrLoad("image\\fine.dds"), 0);

  const auto unreadable = HasSubstr("): cannot read image\\big.dds: no memory for its pixels hr=0x80000001");
  EXPECT_THAT(platform.trace.Lines(), ElementsAre(unreadable, unreadable));
  // Only fine.dds holds a texture, and neither failed attempt left one alive.
  EXPECT_EQ(Log().textures_alive, 1);
}

TEST_F(TextureManagerTest, AFullProgramTableRefusesNewNamesAndKeepsEveryEntry) {
  data.WriteImage("image/tile.dds", 4, 4);
  // Fifty names for one file: each prefix of "./" makes another name.
  std::string name = "image\\tile.dds";
  // Each new name takes the next program index in turn, from 0 up to kProgramCapacity - 1.
  for (int i = 0; i < TextureManager::kProgramCapacity; ++i) {
    ASSERT_EQ(textures.GetOrLoad(name), i);
    name = ".\\" + name;
  }
  const plat::Texture* first = textures.GetTexture(0);
  // The next new name is refused, and asking for it twice still leaves a single "texture table
  // full" trace line.
  EXPECT_EQ(textures.GetOrLoad(name), -1);
  EXPECT_EQ(textures.GetOrLoad(name), -1);
  ASSERT_EQ(platform.trace.Lines().size(), 1u);
  EXPECT_NE(platform.trace.Lines()[0].find("texture table full"), std::string::npos);
  // Earlier entries keep their textures after the refusal.
  EXPECT_EQ(textures.GetTexture(0), first);
  EXPECT_EQ(textures.GetOrLoad("IMAGE\\TILE.DDS"), 0);  // known names are still served
}

// The program's images stay whole while maps of 51 images each come and go.
TEST_F(TextureManagerTest, EachMapHasRoomForItsImagesAndReleasesThemForTheNext) {
  data.WriteImage("image/tile.dds", 4, 4);
  data.WriteImage("image/map.dds", 4, 4);
  // map.dds is loaded as a program image, at index 0, before any map.
  const int program_atlas = textures.GetOrLoad("image\\map.dds");
  for (int map = 0; map < 3; ++map) {
    SCOPED_TRACE(map);
    textures.ReleaseMapImages();
    std::string name = "image\\tile.dds";
    for (int i = 0; i < TextureManager::kMapCapacity; ++i) {
      // Map indices start right after the program part, at kProgramCapacity. They restart there
      // for each map, because ReleaseMapImages empties the map part.
      ASSERT_EQ(textures.GetOrLoad(name, TextureLifetime::kMap), TextureManager::kProgramCapacity + i);
      name = ".\\" + name;
    }
    // One name past kMapCapacity is refused.
    EXPECT_EQ(textures.GetOrLoad(name, TextureLifetime::kMap), -1);
    // A program image serves the map without a second load.
    EXPECT_EQ(textures.GetOrLoad("IMAGE\\MAP.DDS", TextureLifetime::kMap), program_atlas);
    // This counts the one program texture plus a full map part.
    EXPECT_EQ(Log().textures_alive, 1 + TextureManager::kMapCapacity);
  }
  // A program request never takes a map's index, which goes with the map.
  const int program_tile = textures.GetOrLoad("image\\tile.dds");
  // tile.dds was loaded only for the maps, so a program request loads it again into the program
  // part, at index 1.
  EXPECT_EQ(program_tile, 1);
  textures.ReleaseMapImages();
  EXPECT_EQ(Log().textures_alive, 2);
  EXPECT_NE(textures.GetTexture(program_atlas), nullptr);
  EXPECT_NE(textures.GetTexture(program_tile), nullptr);
  EXPECT_EQ(textures.GetTexture(TextureManager::kProgramCapacity), nullptr);
}

TEST_F(TextureManagerTest, IndicesThatNameNoTextureGiveNull) {
  data.WriteImage("image/a.dds", 4, 4);
  ASSERT_EQ(textures.GetOrLoad("image\\a.dds"), 0);
  // The cases are -1, an index never filled, the last slot of the table and one past it, and all
  // four give null.
  for (int index : {-1, 1, TextureManager::kCapacity - 1, TextureManager::kCapacity}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(textures.GetTexture(index), nullptr);
  }
  EXPECT_NE(textures.GetTexture(0), nullptr);
}

TEST_F(TextureManagerTest, ReleaseFreesTheTextures) {
  data.WriteImage("image/a.dds", 4, 4);
  textures.GetOrLoad("image\\a.dds");
  EXPECT_EQ(Log().textures_alive, 1);
  // Release destroys every texture and empties the table.
  textures.Release();
  EXPECT_EQ(Log().textures_alive, 0);
  EXPECT_EQ(textures.GetTexture(0), nullptr);
}

}  // namespace
