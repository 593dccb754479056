/*
 * Table-driven tests of the WAV reader behind SoundManager::Init. Each case writes a file in place
 * of the logo effect, or removes it, then runs Init and checks the trace lines, the result, and
 * what the fake audio installed on the logo channel. The riff helpers build both good and damaged
 * files, so each case can cut a header or a size at an exact byte. Good files must load with the
 * right format and samples, including widened 24-bit and silence-padded short data. Bad files must
 * leave the slot empty while the shot effect still loads. A separate test opens WaveFile directly
 * to see which formats keep their extra bytes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "framework/audio/wave_file.h"
#include "framework/result_code.h"
#include "sound/sound_fixture.h"

namespace {

using riff::Bytes;
using riff::Chunk;
using riff::FormatBody;
using riff::Riff;
using ::testing::ElementsAreArray;

constexpr auto kU8 = plat::SampleType::kUnsigned8;
constexpr auto kS16 = plat::SampleType::kSigned16;
constexpr auto kS32 = plat::SampleType::kSigned32;
constexpr auto kF32 = plat::SampleType::kFloat32;

// Four bytes, a whole number of samples for 8-bit and 16-bit mono and for one 16-bit stereo frame.
const Bytes kSamples = {0x10, 0x80, 0xF0, 0x7F};

// Bytes 16 and 17 are the extra-size field right after the 16-byte format, written little-endian;
// the body must already be at least 18 bytes. For the 22-byte adpcm body, a value of 10 claims 10
// extra bytes though only 4 follow.
Bytes WithExtraSizeField(Bytes format_body, uint16_t extra_size) {
  format_body[16] = static_cast<uint8_t>(extra_size);
  format_body[17] = static_cast<uint8_t>(extra_size >> 8);
  return format_body;
}

// Only used to shorten; resize would pad with zeros if size were larger.
Bytes CutTo(Bytes bytes, size_t size) {
  bytes.resize(size);
  return bytes;
}

// The 22 extra bytes of the extensible format: valid bits, channel mask, then a sub-format of this tag.
Bytes Extensible(uint16_t tag) {
  // The tag goes in at index 6, the start of the sub-format, and every other byte is the same, so
  // the extensible cases differ only in it.
  return {16, 0, 4, 0, 0, 0, static_cast<uint8_t>(tag), 0, 0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71};
}

struct ReaderCase {
  const char* name;
  std::optional<Bytes> file;  // nothing: the file is missing
  std::vector<std::string> traces;
  std::optional<plat::PcmFormat> format;  // nothing: the effect's slot stays empty
  Bytes samples;
  std::uintmax_t stretched_to = 0;  // when set, the file grows to this size with a hole after its bytes
};

// Lets the test framework print a failing case by its name instead of its raw bytes.
void PrintTo(const ReaderCase& wave, std::ostream* out) { *out << wave.name; }

std::vector<ReaderCase> ReaderCases() {
  // The PCM body is exactly 16 bytes, with no extra-size field; adpcm is 16 + 2 + 4 = 22 bytes.
  const Bytes pcm8 = FormatBody(1, 1, 22050, 8);
  const Bytes data = Chunk("data", kSamples);
  const Bytes adpcm = FormatBody(2, 1, 22050, 4, Bytes{0xF4, 0x01, 0x07, 0x00});
  // Each structural failure writes its own line and then this one; a missing data chunk is
  // followed by no_samples instead.
  const std::string read_format = "not a usable WAV file: sound\\logo.wav hr=0x80004005";
  const std::string no_samples = "no samples in sound\\logo.wav hr=0x80004005";
  // Worked cuts: "file ends inside the format" keeps 12 + 8 + 10 bytes, which is the RIFF header,
  // the chunk header and 10 of the 16 format bytes. The 8-bit data declared as 7 while 4 follow
  // ends in three bytes of 128, the unsigned middle; the 16-bit case pads with zeros. In the
  // 24-bit case, Chunk pads the 7 bytes to 8 but the declared 7 keep two 3-byte samples, each
  // widened by a low zero byte (1,2,3 becomes 0,1,2,3), and the seventh byte is dropped.
  return {
      {"8-bit mono", Riff({Chunk("fmt ", pcm8), data}), {}, plat::PcmFormat{kU8, 1, 22050}, kSamples},
      {"16-bit stereo", riff::PcmWave(2, 16, kSamples, 44100), {}, plat::PcmFormat{kS16, 2, 44100}, kSamples},
      {"32-bit float with an empty extra",
       Riff({Chunk("fmt ", FormatBody(3, 1, 8000, 32, Bytes{})), data}),
       {},
       plat::PcmFormat{kF32, 1, 8000},
       kSamples},
      {"chunks around the format, odd ones padded",
       Riff({Chunk("JUNK", {1, 2, 3}), Chunk("fmt ", pcm8), Chunk("LIST", {4, 5, 6, 7, 8}), Chunk("fact", {0, 0, 0, 0}),
             data}),
       {},
       plat::PcmFormat{kU8, 1, 22050},
       kSamples},
      {"missing file", std::nullopt, {"cannot read sound\\logo.wav hr=0x80004005"}, std::nullopt, {}},
      {"larger than any sound file",
       riff::PcmWave(2, 16, kSamples, 44100),
       {"cannot read sound\\logo.wav hr=0x80004005"},
       std::nullopt,
       {},
       kMaxSoundFileBytes + 1},
      {"not a RIFF file",
       Bytes(64, 'x'),
       {"not a RIFF WAVE file (sound\\logo.wav) hr=0x80004005", read_format},
       std::nullopt,
       {}},
      {"RIFF of another form",
       Riff({Chunk("fmt ", pcm8), data}, "AVI "),
       {"not a RIFF WAVE file (sound\\logo.wav) hr=0x80004005", read_format},
       std::nullopt,
       {}},
      {"shorter than a RIFF header",
       Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W'},
       {"too short for a RIFF header (sound\\logo.wav) hr=0x80004005", read_format},
       std::nullopt,
       {}},
      {"no format chunk",
       Riff({data}),
       {"no format chunk (sound\\logo.wav) hr=0x80004005", read_format},
       std::nullopt,
       {}},
      {"format chunk under 16 bytes",
       Riff({Chunk("fmt ", CutTo(pcm8, 14)), data}),
       {"format chunk too small (sound\\logo.wav) hr=0x80004005", read_format},
       std::nullopt,
       {}},
      {"file ends inside the format",
       CutTo(Riff({Chunk("fmt ", pcm8)}), 12 + 8 + 10),
       {"format chunk cut short (sound\\logo.wav) hr=0x80004005", read_format},
       std::nullopt,
       {}},
      {"format chunk declared past the file",
       Riff({Chunk("fmt ", pcm8, 1000)}),
       {"format chunk runs past the file (sound\\logo.wav) hr=0x80004005", read_format},
       std::nullopt,
       {}},
      {"non-PCM format without its extra size",
       Riff({Chunk("fmt ", FormatBody(2, 1, 22050, 4)), data}),
       {"format chunk cut short (sound\\logo.wav) hr=0x80004005", read_format},
       std::nullopt,
       {}},
      {"non-PCM extra size past its chunk",
       Riff({Chunk("fmt ", WithExtraSizeField(adpcm, 10)), data}),
       {"format extra bytes cut short (sound\\logo.wav) hr=0x80004005", read_format},
       std::nullopt,
       {}},
      {"non-PCM format the device cannot play",
       Riff({Chunk("fmt ", adpcm), data}),
       {"unsupported sample format: sound\\logo.wav hr=0x80004005"},
       std::nullopt,
       {}},
      {"no data chunk",
       Riff({Chunk("fmt ", pcm8)}),
       {"no data chunk (sound\\logo.wav) hr=0x80004005", no_samples},
       std::nullopt,
       {}},
      {"data chunk outside the RIFF size",
       [&] {
         Bytes file = Riff({Chunk("fmt ", pcm8), data});
         // Only the low byte of the size is set; the rest are already zero for so small a file. 28
         // bytes hold the form id and the 24-byte format chunk, so the data chunk lies past the
         // declared end.
         file[4] = 4 + 8 + 16;  // the RIFF chunk ends after the format chunk
         return file;
       }(),
       {"no data chunk (sound\\logo.wav) hr=0x80004005", no_samples},
       std::nullopt,
       {}},
      {"empty data chunk", Riff({Chunk("fmt ", pcm8), Chunk("data", {})}), {}, std::nullopt, {}},
      {"data size larger than the file",
       Riff({Chunk("fmt ", pcm8), Chunk("data", kSamples, 0x7FFFFFF0)}),
       {"data chunk larger than its file: sound\\logo.wav hr=0x80070057"},
       std::nullopt,
       {}},
      {"8-bit data cut short ends in silence",
       Riff({Chunk("fmt ", pcm8), Chunk("data", kSamples, 7)}),
       {},
       plat::PcmFormat{kU8, 1, 22050},
       {0x10, 0x80, 0xF0, 0x7F, 128, 128, 128}},
      {"24-bit stereo to 32 bits, a partial sample dropped",
       riff::PcmWave(2, 24, Bytes{1, 2, 3, 4, 5, 6, 7}),
       {},
       plat::PcmFormat{kS32, 2, 22050},
       {0, 1, 2, 3, 0, 4, 5, 6}},
      {"extensible PCM",
       Riff({Chunk("fmt ", FormatBody(0xFFFE, 1, 22050, 16, Extensible(1))), data}),
       {},
       plat::PcmFormat{kS16, 1, 22050},
       kSamples},
      {"extensible 24-bit PCM",
       Riff({Chunk("fmt ", FormatBody(0xFFFE, 1, 22050, 24, Extensible(1))), Chunk("data", {1, 2, 3})}),
       {},
       plat::PcmFormat{kS32, 1, 22050},
       {0, 1, 2, 3}},
      {"extensible float",
       Riff({Chunk("fmt ", FormatBody(0xFFFE, 1, 8000, 32, Extensible(3))), data}),
       {},
       plat::PcmFormat{kF32, 1, 8000},
       kSamples},
      {"extensible of another kind",
       Riff({Chunk("fmt ", FormatBody(0xFFFE, 1, 22050, 16, Extensible(2))), data}),
       {"unsupported sample format: sound\\logo.wav hr=0x80004005"},
       std::nullopt,
       {}},
      {"extensible with a short extra",
       Riff({Chunk("fmt ", FormatBody(0xFFFE, 1, 22050, 16, CutTo(Extensible(1), 21))), data}),
       {"unsupported sample format: sound\\logo.wav hr=0x80004005"},
       std::nullopt,
       {}},
      {"16-bit data cut short ends in silence",
       Riff({Chunk("fmt ", FormatBody(1, 1, 22050, 16)), Chunk("data", kSamples, 8)}),
       {},
       plat::PcmFormat{kS16, 1, 22050},
       {0x10, 0x80, 0xF0, 0x7F, 0, 0, 0, 0}},
  };
}

// Each parameter gets a fresh fixture: a new folder, fake audio and manager.
class WaveReader : public SoundFixture, public ::testing::WithParamInterface<ReaderCase> {};

// Each file either loads into its effect's slot or leaves the slot empty, with the trace lines it must write.
TEST_P(WaveReader, LoadsOrTraces) {
  const ReaderCase& wave = GetParam();
  if (wave.file) {
    // Writes at the game's table path, which TempFolder turns into folders.
    folder.Write(kSoundEffectFiles[kSoundLogo], *wave.file);
    if (wave.stretched_to)
      std::filesystem::resize_file(files.Resolve(kSoundEffectFiles[kSoundLogo]), wave.stretched_to);
  } else {
    folder.Remove(kSoundEffectFiles[kSoundLogo]);
  }

  const uint32_t result = sounds->Init();

  // A good file expects no trace at all, since ElementsAreArray of an empty list needs an empty
  // trace.
  EXPECT_THAT(TraceMessages(), ElementsAreArray(wave.traces));
  const std::optional<plat::FakeAudio::Installed>& installed = audio.Channel(kSoundLogo);
  if (wave.format) {
    EXPECT_EQ(result, result::kOk);
    ASSERT_TRUE(installed);
    EXPECT_EQ(installed->format, *wave.format);
    EXPECT_THAT(installed->samples, ElementsAreArray(wave.samples));
  } else {
    EXPECT_EQ(result, result::kFail);
    EXPECT_FALSE(installed);
  }
  // Holds for every case, so one bad file never stops the others loading.
  EXPECT_TRUE(audio.Channel(kSoundShot)) << "the other effects load";
}

// Test names allow only letters, digits and underscores, so "8-bit mono" becomes "8_bit_mono".
INSTANTIATE_TEST_SUITE_P(Files, WaveReader, ::testing::ValuesIn(ReaderCases()), [](const auto& param_info) {
  std::string name = param_info.param.name;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
});

TEST(WaveFile, NonPcmFormatKeepsItsExtraBytesAndPcmHasNone) {
  plat::TempFolder folder;
  const plat::Files files(folder.Path());
  plat::CapturedTrace trace;
  folder.Write("adpcm.wav", Riff({Chunk("fmt ", FormatBody(2, 1, 22050, 4, Bytes{9, 8, 7})), Chunk("data", kSamples)}));
  // A PCM format chunk of 18 bytes whose last two would be an extra size of 5.
  folder.Write("pcm.wav", Riff({Chunk("fmt ", FormatBody(1, 1, 22050, 8, Bytes{})), Chunk("data", kSamples)}));
  const plat::FileBytes pcm_read = *files.ReadAll("pcm.wav", kMaxSoundFileBytes);
  Bytes pcm(pcm_read.begin(), pcm_read.end());
  pcm[12 + 8 + 16] = 5;
  folder.Write("pcm.wav", pcm);

  WaveFile adpcm_file(files, trace);
  ASSERT_EQ(adpcm_file.Open("adpcm.wav"), result::kOk);
  // A non-PCM tag keeps exactly the bytes its extra size counts.
  EXPECT_THAT(adpcm_file.Format()->extra, ElementsAreArray({9, 8, 7}));
  WaveFile pcm_file(files, trace);
  ASSERT_EQ(pcm_file.Open("pcm.wav"), result::kOk);
  EXPECT_TRUE(pcm_file.Format()->extra.empty());
  // GetSize is the data chunk's size, the 4 sample bytes.
  EXPECT_EQ(pcm_file.GetSize(), kSamples.size());
  EXPECT_TRUE(trace.Lines().empty());
}

}  // namespace
