/*
 * Checks that two LcgRandom generators given the same seed give the same values, each within 0 to
 * Random::kMax, and that seed 1 starts with fixed values. It also checks that CapturedTrace writes
 * each line as file(line): message hr= with the result in upper-case hex.
 */
#include <gtest/gtest.h>

#include "platform/random.h"
#include "platform/trace.h"

namespace {

TEST(LcgRandom, SameSeedGivesSameSequenceWithinRange) {
  plat::LcgRandom a, b;
  a.Seed(12345);
  b.Seed(12345);
  for (int i = 0; i < 1000; ++i) {
    const int value = a.Next();
    EXPECT_EQ(value, b.Next());
    EXPECT_GE(value, 0);
    EXPECT_LE(value, plat::Random::kMax);
  }
}

TEST(LcgRandom, FirstValuesOfSeedOneMatchTheClassicGenerator) {
  plat::LcgRandom random;
  random.Seed(1);
  EXPECT_EQ(random.Next(), 16838);
  EXPECT_EQ(random.Next(), 5758);
  EXPECT_EQ(random.Next(), 10113);
}

TEST(Trace, LineNamesFileLineMessageAndResult) {
  plat::CapturedTrace trace;
  trace.Write("texturemanager", 42, 0x8876086Cu, "");
  trace.Write("soundmanager", 7, 0x80004005u, "not a RIFF WAVE file");
  ASSERT_EQ(trace.Lines().size(), 2u);
  // An empty message still leaves its space before hr, hence two spaces after the colon.
  EXPECT_EQ(trace.Lines()[0], "texturemanager(42):  hr=0x8876086C");
  EXPECT_EQ(trace.Lines()[1], "soundmanager(7): not a RIFF WAVE file hr=0x80004005");
}

}  // namespace
