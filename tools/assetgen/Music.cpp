// The two music loops: a cheerful tune for play, and the same tune faster and brighter
// while the speed-up runs. Every voice wraps round the loop point, so the seam is as
// smooth as any other moment.
#include <vector>

#include "Sounds.h"
#include "Synth.h"

namespace assetgen {

namespace {

// Eighth notes over eight bars (C, G, Am, F twice); -1 is a rest.
const int kMelody[64] = {
    76, 79, 76, 72, 74, 76, 79, -1, 74, -1, 71, 74, 79, 77, 76, 74,  //
    72, 76, 81, -1, 79, 76, 72, 76, 77, 81, 79, 77, 76, -1, 74, -1,  //
    76, 79, 84, -1, 83, 79, 76, 79, 86, -1, 83, 79, 81, 83, 86, -1,  //
    84, 83, 81, 76, 81, 79, 76, 72, 77, 76, 74, 77, 76, 74, 72, -1,  //
};
const int kRoots[8] = {48, 43, 45, 41, 48, 43, 45, 41};
const int kChords[8][3] = {{60, 64, 67}, {59, 62, 67}, {60, 64, 69}, {60, 65, 69},
                           {60, 64, 67}, {59, 62, 67}, {60, 64, 69}, {60, 65, 69}};

Voice V(Wave w, double start, double length, double freq, double gain) {
  Voice v;
  v.wave = w, v.start = start, v.length = length, v.freq = freq, v.gain = gain;
  return v;
}

Buffer Tune(double bpm, int transpose, bool bright) {
  const double beat = 60.0 / bpm, eighth = beat / 2;
  Buffer b(32 * beat);
  for (int bar = 0; bar < 8; ++bar) {
    const double t0 = bar * 4 * beat;
    for (int k : {0, 2}) {  // bass on beats one and three
      Voice bass = V(Wave::Triangle, t0 + k * beat, beat * 1.6, Note(kRoots[bar] + transpose), 0.42);
      bass.lowpass = 900, bass.release = 0.2;
      b.Add(bass, true);
    }
    for (int k = 0; k < 4; ++k) {  // chord stabs on the off-beats
      for (int n : kChords[bar]) {
        Voice c = V(Wave::Square, t0 + k * beat + eighth, eighth * 0.9, Note(n + transpose), 0.055);
        c.lowpass = bright ? 2600 : 1600, c.release = 0.06;
        b.Add(c, true);
      }
    }
    for (int k : {0, 2}) {  // kick
      Voice kick = V(Wave::Sine, t0 + k * beat, 0.18, 130, 0.5);
      kick.freqEnd = 45, kick.release = 0.15;
      b.Add(kick, true);
    }
    for (int k : {1, 3}) {  // clap
      Voice clap = V(Wave::Noise, t0 + k * beat, 0.09, 1, 0.14);
      clap.lowpass = 3000, clap.release = 0.07;
      b.Add(clap, true);
    }
    const int hats = bright ? 16 : 8;
    for (int k = 0; k < hats; ++k) {
      Voice hat = V(Wave::Noise, t0 + k * 4 * beat / hats, 0.03, 1, k % 2 ? 0.04 : 0.06);
      hat.release = 0.025;
      b.Add(hat, true);
    }
  }
  for (int i = 0; i < 64; ++i) {
    if (kMelody[i] < 0) continue;
    Voice m = V(Wave::Sine, i * eighth, eighth * 0.9, Note(kMelody[i] + transpose), 0.32);
    m.vibrato = 0.006, m.vibratoRate = 5.5, m.fm = bright ? 0.9 : 0.5, m.fmRatio = 2, m.release = eighth * 0.5;
    b.Add(m, true);
  }
  b.Normalize(0.8);
  return b;
}

}  // namespace

// The catalog names the loops with the music bundle's extension; their content is WAV,
// which loops without the gap a compressed file adds at its ends.
bool WriteMusic(const std::string& folder, std::string& error) {
  return WriteWav(folder + "/Common.mp3", Tune(112, 0, false), error) &&
         WriteWav(folder + "/SpeedUp.mp3", Tune(140, 5, true), error);
}

}  // namespace assetgen
