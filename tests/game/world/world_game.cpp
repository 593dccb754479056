/*
 * Drives the game app over fake platform services so world-screen tests can enter the screen, run
 * frames and inspect what was drawn. StartGame fills the temp data folder, queues the logo's
 * random number and parks the cursor before Init, so every game starts alike. Enter then places or
 * removes the player file and queues draws before changing scene. Frame feeds one mouse poll,
 * advances the clock and returns that frame's quads, which QuadsOf and ObjectRects filter by
 * texture id.
 */
#include "world_game.h"

#include <algorithm>

#include "framework/audio/music_player.h"
#include "framework/graphics/texture_manager.h"
#include "framework/scene/message.h"
#include "game/player/player_file.h"
#include "game/scene_factory.h"
#include "support/game_harness.h"

namespace world_test {

namespace {

// Folder records for each picture the world screen loads; the 1024 by 512 TitleObject sheet is the
// one the kObjectPlaces rectangles lie within.
constexpr plat::TempFolder::ImageSize kImages[] = {
    {"image\\inZorvworld.dds", 640, 480},  {"image\\TitleObject.dds", 1024, 512}, {"image\\Help.dds", 128, 448},
    {"image\\Sighboard.dds", 256, 128},    {"image\\Normalboard.dds", 256, 128},  {"image\\text.dds", 256, 256},
    {"image\\Effect_Light.dds", 100, 100},
};

// Turns an origin and size into edges: Sheet(593, 0, 324, 220) gives {593, 0, 917, 220}.
Edges Sheet(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

int CountCalls(const std::vector<std::string>& calls, const std::string& call) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

}  // namespace

Edges EdgesOf(const plat::Rect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

const std::vector<ObjectPlace> kObjectPlaces = {
    {0, Sheet(593, 0, 324, 220), Sheet(593, 220, 324, 220), {120, 400}},
    {1, Sheet(0, 0, 265, 366), Sheet(265, 0, 265, 366), {525, 240}},
    {2, Sheet(0, 428, 72, 84), Sheet(72, 428, 72, 84), {325, 240}},
    {3, Sheet(265, 365, 164, 147), Sheet(429, 365, 164, 147), {113, 248}},
    {4, Sheet(529, 75, 64, 145), Sheet(529, 220, 64, 145), {611, 242}},
    {5, Sheet(917, 0, 107, 75), Sheet(917, 365, 107, 75), {577, 439}},
    {6, Sheet(917, 75, 107, 145), Sheet(917, 220, 107, 145), {63, 72}},
};

// The header declares data and platform before app and world, so app is built on live services and
// StartGame runs only once app exists.
WorldGame::WorldGame(MessageReceiver* effect_requests)
    : app(platform.services, MakeGameScene), world(StartGame(effect_requests)) {}

StageWorld& WorldGame::StartGame(MessageReceiver* effect_requests) {
  // The first receiver of a kind keeps it.
  if (effect_requests) app.Register(MSG_EFFECT, *effect_requests);
  data.WriteImages(kImages);
  game_test::WriteSoundEffects(data);
  // The logo places itself with the first number.
  platform.random.Queue({0});
  // The mouse starts away from every object.
  platform.window.SetCursorPosition({0, 479});
  // Init comes last so the logo finds its queued number, the files and the cursor already in
  // place.
  app.Init();
  return *GetWorld();
}

void WorldGame::Enter(const std::optional<PlayerData>& player, int param, const std::vector<int>& random) {
  if (player) {
    game_test::PutPlayerFile(data, *player);
  } else {
    // std::filesystem::remove returns false rather than failing when no file is there, so a fresh
    // folder works too.
    std::filesystem::remove(data.Path() / kPlayerFileName);
  }
  for (int value : random) platform.random.Queue({value});
  app.ChangeScene(kWorldScreenId, param);
}

std::vector<plat::QuadCall> WorldGame::Frame(bool left_down, uint32_t millis) {
  // The high bit of the first button byte marks the left button held.
  platform.input.QueueMouse(plat::FakeInput::Mouse(0, 0, 0, {left_down ? uint8_t{0x80} : uint8_t{0}}));
  platform.clock.Advance(millis);
  // Clearing the log first leaves only this frame's calls in the returned quads.
  platform.window.Log().calls.clear();
  app.Frame();
  return platform.window.Log().Quads();
}

void WorldGame::PointAt(plat::PointF point, bool left_down) {
  platform.window.SetCursorPosition(point);
  Frame(left_down);
}

void WorldGame::PassWait() {
  // Six frames at the default 100 ms advance 600 ms, past the half-second wait.
  for (int frame = 0; frame < 6; ++frame) Frame();
}

int WorldGame::TextureId(std::string_view image) {
  TextureManager* textures = GetTextureManager();
  const auto* texture = static_cast<const plat::FakeTexture*>(textures->GetTexture(textures->GetOrLoad(image)));
  // A null texture gives -1.
  return texture ? texture->Id() : -1;
}

std::vector<Edges> WorldGame::ObjectRects(const std::vector<plat::QuadCall>& quads) {
  std::vector<Edges> rects;
  for (const plat::QuadCall& quad : QuadsOf(quads, "image\\TitleObject.dds")) rects.push_back(EdgesOf(quad.source));
  return rects;
}

std::vector<plat::QuadCall> WorldGame::QuadsOf(const std::vector<plat::QuadCall>& quads, std::string_view image) {
  const int id = TextureId(image);
  std::vector<plat::QuadCall> found;
  std::copy_if(quads.begin(), quads.end(), std::back_inserter(found),
               [id](const plat::QuadCall& quad) { return quad.texture_id == id; });
  return found;
}

// Counts every recorded "Play <track>" call since the game started, so repeats add up.
int WorldGame::TitlePlays() const { return CountCalls(platform.music.Calls(), "Play " + std::to_string(kTrackTitle)); }

int WorldGame::TitleStops() const { return CountCalls(platform.music.Calls(), "Stop " + std::to_string(kTrackTitle)); }

const std::vector<std::unique_ptr<WalkingCharacter>>& WorldGame::Crowd() const {
  return WanderingCrowd::Instance()->GetCharacters();
}

PlayerData Progress(int progress) {
  PlayerData player;
  player.progress = progress;
  return player;
}

}  // namespace world_test
