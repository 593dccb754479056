/*
 * Builds the whole data set in memory and then writes it to disk. PaintImages paints every image
 * asset, and BuildDataSet turns those images into DDS files. It adds WAV sounds, MIDI music, stage
 * maps built from the level sources and a fresh player file. WriteDataSet first creates the four
 * folders, then writes each file by atomic replacement. It stops at the first failure and reports
 * it through `error`.
 */
#include "tools/assetgen/data_set.h"

#include <algorithm>
#include <string_view>
#include <system_error>

#include "game/player/player_data.h"
#include "game/player/player_file.h"
#include "platform/files.h"
#include "platform/images/image.h"
#include "tools/assetgen/audio/music.h"
#include "tools/assetgen/audio/sound_set.h"
#include "tools/assetgen/image_set.h"
#include "tools/assetgen/maps/stage_maps.h"

namespace assetgen {

namespace {

// The editor loads these two by bare name from the folder it starts in.
constexpr const char* kEditorCopies[] = {"map.dds", "cur.dds"};
constexpr const char* kFolders[] = {"image", "sound", "mapdata", "data"};

// A file as the game names it ('\\' between folders), as the data set lists it.
std::string DataPath(std::string_view game_name) {
  // Turns the game's '\\' separators into '/', so "a\\b" becomes "a/b".
  std::string path(game_name);
  std::replace(path.begin(), path.end(), '\\', '/');
  return path;
}

// The player file a new game starts with, in the game's own words: no stage cleared, no character
// collected, every ranking place empty.
std::string NewPlayerFile() {
  // Only progress is set to 0 here. The rest of the new game comes from PlayerData's own defaults.
  PlayerData new_game;
  new_game.progress = 0;
  return FormatPlayerData(new_game);
}

}  // namespace

std::vector<PaintedImage> PaintImages(const TextRenderer& text) {
  std::vector<PaintedImage> images;
  for (const ImageAsset& asset : ImageAssets()) images.push_back({asset.name, asset.paint(text)});
  return images;
}

std::vector<DataFile> BuildDataSet(const std::vector<PaintedImage>& images) {
  std::vector<DataFile> files;
  for (const PaintedImage& image : images) {
    // Encoded once. The bare-name editor copies take a copy of the bytes, so the move into the
    // image/ entry must come after them.
    std::vector<uint8_t> dds = plat::EncodeDds(image.canvas.ToImage());
    for (const char* copy : kEditorCopies) {
      if (image.name == copy) files.push_back({image.name, dds});
    }
    files.push_back({"image/" + image.name, std::move(dds)});
  }
  for (const SoundAsset& sound : SoundAssets()) {
    files.push_back({DataPath(kSoundEffectFiles[sound.effect]), EncodeWav(sound.make())});
  }
  for (const MusicAsset& music : MusicAssets()) {
    files.push_back({DataPath(kMusicTrackFiles[music.track]), EncodeMidi(music.compose())});
  }
  std::vector<LevelSource> levels = ReadLevelSources(LevelSourceFolder(), kStageCount);
  // The picked stage's sources are appended after the kStageCount numbered stages.
  for (LevelSource& picked : ReadPickedSources(LevelSourceFolder(), kPickedStage)) levels.push_back(std::move(picked));
  for (const StageMapFile& map : BuildStageMaps(levels)) {
    files.push_back({map.path, {map.text.begin(), map.text.end()}});
  }
  const std::string player = NewPlayerFile();
  // Marked keep_existing, so a player file already on disk keeps its progress.
  files.push_back({std::string(kPlayerFileName), {player.begin(), player.end()}, true});
  return files;
}

bool WriteDataSet(const std::filesystem::path& root, const std::vector<DataFile>& files, std::string& error) {
  std::error_code failure;
  // Every folder is created before any file is written. A folder failure therefore leaves no files
  // written.
  for (const char* folder : kFolders) {
    std::filesystem::create_directories(root / folder, failure);
    if (failure) {
      error = "cannot create " + (root / folder).string() + ": " + failure.message();
      return false;
    }
  }
  const plat::Files folder(root);
  for (const DataFile& file : files) {
    // Only files marked keep_existing are skipped, and only when they already exist. Every other
    // file is replaced.
    if (file.keep_existing && std::filesystem::exists(root / file.path)) continue;
    const std::string_view contents(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
    // Stopping here leaves the files written before it in place.
    if (!folder.ReplaceAtomically(file.path, contents)) {
      error = "cannot write " + (root / file.path).string();
      return false;
    }
  }
  return true;
}

}  // namespace assetgen
