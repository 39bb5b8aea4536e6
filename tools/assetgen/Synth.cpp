/*
 * Adds voices one over another into a buffer of samples and writes the sum as a mono 16-bit WAV.
 * Add carries a voice's phase, filter and noise state from sample to sample and keeps none of it
 * afterwards, so voices do not affect one another. Normalize and FadeEnds change the whole mix
 * made so far, and WriteWav clamps what still lies beyond 1. The buffer has one sample more than
 * its loop length: Add does not write to that last one and WriteWav drops it.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace assetgen {

namespace {

constexpr double kTau = 6.28318530717958647692;

// A fixed noise sequence, so that every build writes the same files.
double Noise(uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  // The upper 24 bits divided by 2^23 give 0 to just under 2, so the result lies from -1 up to,
  // but not including, 1.
  return double(state >> 8) / double(1u << 23) - 1.0;
}

double Shape(Wave w, double phase, uint32_t& noise) {
  // Taking the floor also brings a phase that modulation made negative into 0 to 1: -0.25 becomes
  // 0.75.
  const double p = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine: return std::sin(kTau * p);
    case Wave::Triangle: return 1 - 4 * std::abs(p - 0.5);
    case Wave::Square: return std::tanh(6 * std::sin(kTau * p)) * 0.8;  // rounded edges
    case Wave::Saw: return 2 * p - 1;
    case Wave::Noise: return Noise(noise);
  }
  return 0;
}

}  // namespace

void Buffer::Add(const Voice& v, bool wrap) {
  const size_t n = samples_.size() - 1;  // the loop length in samples
  const size_t first = size_t(v.start * kRate), count = size_t(v.length * kRate);
  // The seed comes from the frequency, so noise voices of equal frequency get the same sequence.
  uint32_t noise = uint32_t(v.freq * 1000) ^ 0x9E3779B9u;
  double phase = 0, modPhase = 0, filtered = 0;
  // At 1000 Hz alpha is about 0.25, a quarter of the way to the new sample at each step; 1 passes
  // the sample unchanged.
  const double alpha = v.lowpass > 0 ? 1 - std::exp(-kTau * v.lowpass / kRate) : 1;
  for (size_t i = 0; i < count; ++i) {
    const double t = double(i) / kRate;
    const double u = count > 1 ? double(i) / double(count - 1) : 0;
    const double env = std::min({1.0, t / std::max(v.attack, 1e-4), (v.length - t) / std::max(v.release, 1e-4)});
    // The glide is even in pitch, not in hertz: halfway from 400 to 100 lies 200.
    double f = v.freqEnd > 0 ? v.freq * std::pow(v.freqEnd / v.freq, u) : v.freq;
    f *= 1 + v.vibrato * std::sin(kTau * v.vibratoRate * t);
    const double mod = v.fm > 0 ? v.fm * std::sin(kTau * modPhase) : 0;
    modPhase += f * v.fmRatio / kRate;
    // The phase is summed step by step, so a changing frequency bends the wave without a jump.
    double s = Shape(v.wave, phase + mod / kTau, noise);
    phase += f / kRate;
    filtered += alpha * (s - filtered);
    s = filtered;
    size_t at = first + i;
    if (at >= n) {
      if (!wrap) break;
      at %= n;
    }
    samples_[at] += s * v.gain * std::max(0.0, env);
  }
}

double Buffer::Peak() const {
  double peak = 0;
  for (double s : samples_) peak = std::max(peak, std::abs(s));
  return peak;
}

void Buffer::Normalize(double peak) {
  const double p = Peak();
  // A silent buffer has no peak to divide by and stays as it is.
  if (p <= 0) return;
  for (double& s : samples_) s *= peak / p;
}

void Buffer::FadeEnds(double seconds) {
  // At most half the buffer, so that the two fades cannot overlap.
  const size_t n = std::min(samples_.size() / 2, size_t(seconds * kRate));
  for (size_t i = 0; i < n; ++i) {
    const double k = double(i) / double(n);
    samples_[i] *= k;
    samples_[samples_.size() - 1 - i] *= k;
  }
}

bool WriteWav(const std::string& path, const Buffer& buffer, std::string& error) {
  // The last sample is the loop point itself (equal to the first); it is not written.
  const auto& s = buffer.Samples();
  const uint32_t frames = uint32_t(s.size() - 1), bytes = frames * 2;
  std::ofstream out(path, std::ios::binary);
  const auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The size of what follows: 4 for WAVE, 24 for the format chunk, 8 for the data header, then the
  // samples.
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16), u16(1), u16(1), u32(kRate), u32(kRate * 2), u16(2), u16(16);
  out.write("data", 4);
  u32(bytes);
  for (uint32_t i = 0; i < frames; ++i) u16(uint16_t(int16_t(std::lround(std::clamp(s[i], -1.0, 1.0) * 32767))));
  if (!out) error = "cannot write " + path;
  return bool(out);
}

// Note 69 is the A at 440 Hz and twelve notes double it: 81 gives 880.
double Note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

}  // namespace assetgen
