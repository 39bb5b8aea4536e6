#pragma once
// A small synthesiser for the game's sounds: voices with envelopes mixed into a buffer of
// float samples, written as 16-bit PCM WAV.
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

constexpr int kRate = 22050;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

struct Voice {
  Wave wave = Wave::Sine;
  double start = 0;     // seconds
  double length = 0.2;  // seconds, attack and release included
  double freq = 440;    // at the start
  double freqEnd = 0;   // glide to this (0: no glide)
  double gain = 0.5;
  double attack = 0.005, release = 0.08;
  double vibrato = 0, vibratoRate = 6;  // depth as a fraction of the frequency
  double fm = 0, fmRatio = 2;           // frequency modulation index and ratio
  double lowpass = 0;                   // a one-pole low-pass in Hz (0: none)
};

class Buffer {
 public:
  explicit Buffer(double seconds) : samples_(size_t(seconds * kRate) + 1, 0.0) {}
  // Adds the voice; with wrap, what runs past the end continues at the start (loops).
  void Add(const Voice& v, bool wrap = false);
  // Scales so that the loudest sample is `peak` (below 1: no clipping).
  void Normalize(double peak);
  // Short fades at both ends so that a one-shot starts and stops without a click.
  void FadeEnds(double seconds);
  double Peak() const;
  const std::vector<double>& Samples() const { return samples_; }

 private:
  std::vector<double> samples_;
};

bool WriteWav(const std::string& path, const Buffer& buffer, std::string& error);

// Equal-tempered frequency of a MIDI note number.
double Note(int midi);

}  // namespace assetgen
