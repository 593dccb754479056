#include "framework/texture_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "drawing_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class TextureManagerTest : public DrawingTest {
 protected:
  const plat::FakeTexture* Texture(int index) const {
    return static_cast<const plat::FakeTexture*>(textures.GetTexture(index));
  }
};

TEST_F(TextureManagerTest, NamesDifferingOnlyInCaseShareOneTexture) {
  data.WriteImage("image/map.dds", 24, 24);
  EXPECT_EQ(textures.GetOrLoad("image\\map.dds"), 0);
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
  EXPECT_EQ(Texture(index)->Width(), 4);
  EXPECT_EQ(Texture(index)->Height(), 8);
}

TEST_F(TextureManagerTest, AFailedLoadGivesMinusOneAndATraceAndIsTriedAgain) {
  EXPECT_EQ(textures.GetOrLoad("image\\late.dds"), -1);
  EXPECT_EQ(textures.GetOrLoad("image\\late.dds"), -1);
  ASSERT_EQ(platform.trace.Lines().size(), 2u);
  EXPECT_EQ(platform.trace.Lines()[0].rfind("texturemanager(", 0), 0u);
  EXPECT_THAT(platform.trace.Lines()[0], HasSubstr("): cannot read image\\late.dds hr=0x"));

  data.WriteImage("image/late.dds", 8, 8);
  EXPECT_EQ(textures.GetOrLoad("image\\late.dds"), 0);  // the failures took no index
  EXPECT_EQ(platform.trace.Lines().size(), 2u);
}

TEST_F(TextureManagerTest, EveryKindOfLoadFailureIsTraced) {
  data.Write("image/broken.dds", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
  data.WriteImage("image/fine.dds", 8, 8);
  EXPECT_EQ(textures.GetOrLoad("image\\broken.dds"), -1);

  Renderer().RefuseTextures(true);
  EXPECT_EQ(textures.GetOrLoad("image\\fine.dds"), -1);

  graphics.Release();
  EXPECT_EQ(textures.GetOrLoad("image\\fine.dds"), -1);

  EXPECT_THAT(platform.trace.Lines(), ElementsAre(HasSubstr("not a usable DDS image: image\\broken.dds"),
                                                  HasSubstr("the renderer refused"), HasSubstr("no graphics device")));
  EXPECT_EQ(textures.GetTexture(0), nullptr);
}

TEST_F(TextureManagerTest, AFullTableRefusesNewNamesAndKeepsEveryEntry) {
  data.WriteImage("image/tile.dds", 4, 4);
  // Fifty names for one file: each prefix of "./" makes another name.
  std::string name = "image\\tile.dds";
  for (int i = 0; i < TextureManager::kCapacity; ++i) {
    ASSERT_EQ(textures.GetOrLoad(name), i);
    name = ".\\" + name;
  }
  const plat::Texture* first = textures.GetTexture(0);
  EXPECT_EQ(textures.GetOrLoad(name), -1);
  ASSERT_EQ(platform.trace.Lines().size(), 1u);
  EXPECT_NE(platform.trace.Lines()[0].find("texture table full"), std::string::npos);
  EXPECT_EQ(textures.GetTexture(0), first);
  EXPECT_EQ(textures.GetOrLoad("IMAGE\\TILE.DDS"), 0);  // known names are still served
}

TEST_F(TextureManagerTest, IndicesThatNameNoTextureGiveNull) {
  data.WriteImage("image/a.dds", 4, 4);
  ASSERT_EQ(textures.GetOrLoad("image\\a.dds"), 0);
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
  textures.Release();
  EXPECT_EQ(Log().textures_alive, 0);
  EXPECT_EQ(textures.GetTexture(0), nullptr);
}

}  // namespace
