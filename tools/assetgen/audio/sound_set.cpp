/*
 * Builds each of the game's sound effects from the synthesizer's tones, bells and filtered noise,
 * and lists the recipes in one table. Every recipe mixes its parts at chosen start times and gains
 * and ends with Finish, which rescales to a fixed peak, so the gains only set the balance between
 * parts. Noise calls use fixed seeds, so each effect comes out the same on every run.
 */
#include "tools/assetgen/audio/sound_set.h"

#include <cmath>

#include "tools/assetgen/audio/game_order.h"
#include "tools/assetgen/audio/synth.h"

namespace assetgen {

namespace {

using namespace synth;

// Equal temperament with note 69 at 440 Hz, so note 81, an octave up, gives 880 Hz.
float Hz(int midi_note) { return 440.0f * std::pow(2.0f, (midi_note - 69) / 12.0f); }

// A plucked note of a little lead voice: square and triangle together.
Samples Pluck(int note, float seconds, float decay) {
  // The triangle sounds an octave above the square at half its level, and its decay time is 70
  // percent of the square's.
  Samples voice = Tone(Wave::kSquare, Steady(Hz(note)), seconds, {0.004f, decay});
  MixInto(voice, Tone(Wave::kTriangle, Steady(Hz(note + 12)), seconds, {0.004f, decay * 0.7f}), 0, 0.5f);
  return voice;
}

Samples Melody(std::initializer_list<int> notes, float step, float last_length, float decay) {
  Samples out;
  float at = 0;
  size_t index = 0;
  for (int note : notes) {
    // Every note except the last rings for one and a half steps and overlaps the next. The last
    // rings for last_length with a decay 2.5 times longer. The result is not finished, so callers
    // can add to it before Finish.
    const bool last = ++index == notes.size();
    MixInto(out, Pluck(note, last ? last_length : step * 1.5f, last ? decay * 2.5f : decay), at, 0.6f);
    at += step;
  }
  return out;
}

Samples Clear() {
  Samples out = Melody({72, 76, 79, 84, 79, 84}, 0.11f, 1.2f, 0.12f);
  // Six notes 0.11 s apart put the last at 5 * 0.11 = 0.55 s, so the octave-up C major bells enter
  // together with it.
  for (int note : {72, 76, 79}) MixInto(out, Bell(Hz(note + 12), 2, 1.2f, 1.3f, {0.01f, 0.4f}), 0.55f, 0.25f);
  return Finish(out);
}

Samples GameOver() {
  Samples out;
  const int notes[] = {67, 66, 65, 64};
  for (int i = 0; i < 4; ++i) {
    const bool last = i == 3;
    // Notes 67 to 64 fall a semitone every 0.32 s. Only the last is held, for 1.4 s, and it slides
    // down two more semitones with a slight wobble.
    const Glide pitch = last ? Vibrato(Slide(Hz(notes[i]), Hz(notes[i] - 2)), 5, 0.015f) : Steady(Hz(notes[i]));
    MixInto(out, Tone(Wave::kTriangle, pitch, last ? 1.4f : 0.4f, {0.01f, last ? 0.6f : 0.25f}), 0.32f * i);
    MixInto(out, Tone(Wave::kSquare, pitch, last ? 1.4f : 0.4f, {0.01f, last ? 0.5f : 0.2f}), 0.32f * i, 0.15f);
  }
  return Finish(out);
}

Samples MouseClick() {
  Samples out = Noise(Steady(3000), 1.2f, 0.03f, {0.001f, 0.008f}, 2);
  MixInto(out, Tone(Wave::kSine, Slide(1800, 1200), 0.08f, {0.001f, 0.02f}), 0, 0.8f);
  // A 2 ms edge fade, half the default, leaves more of the 30 ms burst untouched.
  return Finish(out, 0.6f, 0.002f);
}

Samples MouseOn() { return Finish(Tone(Wave::kSine, Slide(880, 1320), 0.1f, {0.005f, 0.04f}), 0.45f, 0.003f); }

Samples Dig() {
  Samples out = Noise(Slide(900, 400), 0.8f, 0.25f, {0.005f, 0.08f}, 4);
  MixInto(out, Noise(Slide(2500, 1500), 1.0f, 0.12f, {0.002f, 0.03f}, 5), 0.08f, 0.6f);
  return Finish(out);
}

Samples Pop() {
  Samples out = Tone(Wave::kSine, Slide(700, 180), 0.18f, {0.002f, 0.05f});
  MixInto(out, Noise(Steady(2500), 1.2f, 0.02f, {0.001f, 0.005f}, 6), 0, 0.4f);
  return Finish(out);
}

Samples MineSet() {
  Samples out = Bell(1200, 1.41f, 2.5f, 0.1f, {0.001f, 0.03f});
  MixInto(out, Tone(Wave::kSquare, Steady(1760), 0.12f, {0.002f, 0.05f}), 0.1f, 0.5f);
  return Finish(out, 0.6f);
}

Samples Squelch(float seconds, uint64_t seed) {
  // The decay scales with the length, so the 0.25 s and 0.3 s versions share one shape.
  Samples out = Noise(Slide(1200, 150), 0.15f, seconds, {0.01f, seconds * 0.35f}, seed);
  MixInto(out, Tone(Wave::kSine, Vibrato(Slide(220, 90), 18, 0.2f), seconds, {0.01f, seconds * 0.3f}), 0, 0.5f);
  return Finish(out);
}

Samples Swoosh(float seconds, uint64_t seed) {
  // An attack of 45 percent of the length makes the noise swell before it fades, while its band
  // rises from 400 to 3500 Hz.
  const Envelope swell{seconds * 0.45f, seconds * 0.25f};
  return Finish(Noise(Slide(400, 3500), 0.5f, seconds, swell, seed), 0.6f);
}

Samples Thud() {
  Samples out = Tone(Wave::kSine, Slide(140, 45), 0.25f, {0.002f, 0.08f});
  MixInto(out, Noise(Slide(600, 200), 1.0f, 0.06f, {0.001f, 0.02f}, 9), 0, 0.7f);
  return Finish(out);
}

Samples Splat() {
  Samples out = Noise(Slide(2000, 300), 0.9f, 0.25f, {0.002f, 0.06f}, 10);
  MixInto(out, Tone(Wave::kSine, Slide(400, 120), 0.15f, {0.002f, 0.05f}), 0, 0.6f);
  return Finish(out);
}

Samples Munch() {
  Samples out;
  for (int bite = 0; bite < 3; ++bite) {
    // Three bites 0.09 s apart, each with a lower band (1600, 1300 and 1000 Hz) and its own seed.
    MixInto(out, Noise(Steady(1600 - bite * 300.0f), 0.7f, 0.08f, {0.003f, 0.025f}, 11 + bite), bite * 0.09f);
  }
  return Finish(out);
}

Samples Warp(const Glide& pitch, float seconds) {
  Samples out = Tone(Wave::kSine, pitch, seconds, {0.02f, seconds * 0.5f});
  // The triangle follows the same glide doubled, an octave above the sine.
  MixInto(out, Tone(Wave::kTriangle, [&](float t) { return pitch(t) * 2; }, seconds, {0.02f, seconds * 0.3f}), 0, 0.3f);
  return Finish(out);
}

Samples Explosion() {
  Samples out = Noise(Slide(3000, 120), 1.3f, 0.8f, {0.002f, 0.22f}, 13);
  MixInto(out, Tone(Wave::kSine, Slide(90, 35), 0.7f, {0.002f, 0.25f}), 0, 1.2f);
  return Finish(out, 0.75f);
}

Samples Snap() {
  Samples out = Noise(Steady(4000), 1.3f, 0.02f, {0.0005f, 0.005f}, 16);
  MixInto(out, Bell(620, 2.76f, 3, 0.48f, {0.001f, 0.12f}), 0.005f, 0.6f);
  return Finish(out);
}

Samples Gulp() {
  Samples out = Tone(Wave::kSine, Vibrato(Slide(420, 140), 9, 0.12f), 0.28f, {0.01f, 0.12f});
  // The square's glide is half the sine's at every moment, an octave below, with the same vibrato.
  MixInto(out, Tone(Wave::kSquare, Vibrato(Slide(210, 70), 9, 0.12f), 0.28f, {0.01f, 0.1f}), 0, 0.15f);
  return Finish(out);
}

Samples Chime(std::initializer_list<int> notes, float step, float ring) {
  Samples out;
  float at = 0;
  for (int note : notes) {
    // Each bell's decay is 35 percent of its ring time. Bells start step seconds apart and add to
    // the ones still ringing.
    MixInto(out, Bell(Hz(note), 3.5f, 1.3f, ring, {0.003f, ring * 0.35f}), at, 0.5f);
    at += step;
  }
  return Finish(out);
}

Samples Logo() {
  Samples out = Melody({67, 72, 76, 74, 72, 79}, 0.16f, 1.4f, 0.15f);
  MixInto(out, Bell(Hz(84), 2, 1.5f, 1.2f, {0.005f, 0.4f}), 0.8f, 0.25f);
  MixInto(out, Tone(Wave::kTriangle, Steady(Hz(48)), 1.9f, {0.01f, 0.8f}), 0, 0.35f);
  return Finish(out);
}

Samples Shot() { return Finish(Tone(Wave::kSquare, Slide(1400, 260), 0.16f, {0.002f, 0.05f}), 0.55f); }

Samples EnemyDead() {
  Samples out = Noise(Slide(2500, 400), 1.1f, 0.45f, {0.002f, 0.1f}, 22);
  MixInto(out, Tone(Wave::kSquare, Slide(900, 120), 0.35f, {0.002f, 0.1f}), 0, 0.4f);
  return Finish(out);
}

Samples Tick() { return Finish(Tone(Wave::kSine, Steady(2100), 0.05f, {0.001f, 0.012f}), 0.5f, 0.002f); }

Samples Ding() { return Finish(Bell(Hz(91), 2, 0.9f, 0.35f, {0.002f, 0.1f}), 0.55f); }

Samples Total() {
  Samples out;
  for (int note : {60, 64, 67, 72}) {
    MixInto(out, Bell(Hz(note), 2, 0.8f, 1.0f, {0.01f, 0.35f}), 0, 0.35f);
    MixInto(out, Tone(Wave::kTriangle, Steady(Hz(note)), 1.0f, {0.02f, 0.4f}), 0, 0.2f);
  }
  return Finish(out);
}

// Recipes that take settings enter as captureless lambdas, which convert to the plain function
// pointer that SoundAsset holds.
constexpr std::array<SoundAsset, kSoundEffectCount> kSounds = {{
    {kSoundClear, Clear},
    {kSoundGameOver, GameOver},
    {kSoundMouseClick, MouseClick},
    {kSoundMouseOn, MouseOn},
    {kSoundSetEmpty, Dig},
    {kSoundSetFood, Pop},
    {kSoundSetMine, MineSet},
    {kSoundSetMud, [] { return Squelch(0.25f, 7); }},
    {kSoundSetPassing, [] { return Swoosh(0.2f, 8); }},
    {kSoundSetStone, Thud},
    {kSoundSetTrash, Splat},
    {kSoundTouchFood, Munch},
    {kSoundTouchGate, [] { return Warp(Vibrato(Slide(300, 1500), 12, 0.04f), 0.5f); }},
    {kSoundTouchMine, Explosion},
    {kSoundTouchMud, [] { return Squelch(0.3f, 14); }},
    {kSoundTouchPassing, [] { return Swoosh(0.3f, 15); }},
    {kSoundTouchTrap, Snap},
    {kSoundTouchTrash, Gulp},
    {kSoundTouchWormHole, [] { return Warp(Vibrato(Slide(700, 250), 7, 0.25f), 0.5f); }},
    {kSoundNewMap,
     [] {
       return Chime({84, 88, 91, 96}, 0.14f, 1.0f);
     }},
    {kSoundLogo, Logo},
    {kSoundShot, Shot},
    {kSoundEnemyDead, EnemyDead},
    {kSoundResultDo, Tick},
    {kSoundResultDoOne, Ding},
    {kSoundResultTotal, Total},
}};

// Evaluated at compile time, so a table that InGameOrder rejects stops the build.
static_assert(InGameOrder(kSounds, &SoundAsset::effect, &SoundAsset::make),
              "one recipe for each effect, in the game's order");

}  // namespace

const std::array<SoundAsset, kSoundEffectCount>& SoundAssets() { return kSounds; }

}  // namespace assetgen
