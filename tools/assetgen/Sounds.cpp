/*
 * Synthesises the game's sound effects and bird calls and writes each as a WAV file. Recipes
 * describe a sound as a list of voices, and Make mixes them into a buffer, fades its ends and
 * normalises it. WriteSounds runs through the named effects first, then the calls by kind and
 * variant, and stops at the first file that fails. Files written before that stay in the folder.
 */
#include "Sounds.h"

#include <functional>
#include <utility>
#include <vector>

#include "Synth.h"

namespace assetgen {

namespace {

using W = Wave;

// Sets the five values that the recipes share; other fields keep the defaults of Voice until a
// recipe changes them.
Voice Tone(W wave, double start, double length, double freq, double gain) {
  Voice v;
  v.wave = wave, v.start = start, v.length = length, v.freq = freq, v.gain = gain;
  return v;
}

// A bell-like ding: a sine with a little FM shimmer and a fast decay.
Voice Ding(double start, double freq, double gain, double length = 0.35) {
  Voice v = Tone(W::Sine, start, length, freq, gain);
  v.fm = 1.2, v.fmRatio = 3.5, v.release = length * 0.9;
  return v;
}

// The length is not worked out from the voices, so callers must cover the latest start + length
// themselves. Fuse, for example, ends at 0.32 + 0.3 = 0.62.
Buffer Make(double seconds, std::vector<Voice> voices) {
  Buffer b(seconds);
  for (const Voice& v : voices) b.Add(v);
  b.FadeEnds(0.004);
  b.Normalize(0.7);
  return b;
}

// Notes start one step apart and ring over each other. Four notes with step 0.08 and ring 0.5 take
// 3 * 0.08 + 0.5 + 0.02 = 0.76 seconds. The list needs at least one note, since size() - 1 is
// unsigned.
Buffer Arpeggio(std::vector<int> notes, double step, double ring) {
  std::vector<Voice> v;
  for (size_t i = 0; i < notes.size(); ++i) v.push_back(Ding(double(i) * step, Note(notes[i]), 0.5, ring));
  return Make(double(notes.size() - 1) * step + ring + 0.02, v);
}

// Each repeat glides from f0 to f1 and is followed by a gap, the last one too. Three chirps of
// 0.06 with gaps of 0.04 start at 0, 0.1 and 0.2 and fill 0.32 seconds.
Buffer Chirp(double f0, double f1, double length, int repeats, double gap) {
  std::vector<Voice> v;
  for (int i = 0; i < repeats; ++i) {
    Voice c = Tone(W::Sine, i * (length + gap), length, f0, 0.5);
    c.freqEnd = f1, c.attack = 0.004, c.release = length * 0.5, c.fm = 0.6, c.fmRatio = 2;
    v.push_back(c);
  }
  return Make(repeats * (length + gap) + 0.02, v);
}

// The calls of the seven kinds, by variant.
Buffer Call(int kind, int variant) {
  // Variants count from 1, giving factors of 1, 1.09 and 1.18.
  const double k = 1 + 0.09 * (variant - 1);  // each variant a little higher
  switch (kind) {
    case 1: {  // Chicken: two clucks
      std::vector<Voice> v;
      for (int i = 0; i < 2; ++i) {
        Voice c = Tone(W::Square, i * 0.16, 0.1, 420 * k, 0.35);
        c.freqEnd = 300 * k, c.lowpass = 1800, c.release = 0.05;
        v.push_back(c);
      }
      return Make(0.34, v);
    }
    case 2: {  // Duck: a nasal quack
      Voice q = Tone(W::Saw, 0, 0.26, 330 * k, 0.4);
      q.freqEnd = 250 * k, q.lowpass = 1400, q.vibrato = 0.04, q.vibratoRate = 28;
      return Make(0.3, {q});
    }
    case 3: {  // Eagle: a falling screech
      // The pitches leave out k, as WriteSounds asks for just one variant of this kind.
      Voice s = Tone(W::Saw, 0, 0.55, 2400, 0.3);
      s.freqEnd = 1400, s.lowpass = 3500, s.vibrato = 0.02, s.vibratoRate = 18, s.release = 0.25;
      Voice t = Tone(W::Sine, 0, 0.55, 2400, 0.25);
      t.freqEnd = 1400;
      return Make(0.6, {s, t});
    }
    case 4: {  // Parrot: a squawk
      Voice s = Tone(W::Saw, 0, 0.22, 900 * k, 0.35);
      s.freqEnd = 1300 * k, s.fm = 2.5, s.fmRatio = 1.5, s.lowpass = 3000;
      return Make(0.26, {s});
    }
    case 5:  // Small birds: quick chirps
      return Chirp(2600 * k, 3800 * k, 0.06, 1 + variant, 0.04);
    case 6: {  // Middle: a soft warble
      Voice w = Tone(W::Sine, 0, 0.45, 700 * k, 0.45);
      w.vibrato = 0.08, w.vibratoRate = 9, w.release = 0.2;
      return Make(0.48, {w});
    }
    // Takes kind 7 and any number without a case of its own.
    default: {  // Owl: two hoots
      Voice a = Tone(W::Sine, 0, 0.3, 380 * k, 0.5);
      a.attack = 0.05, a.release = 0.15, a.vibrato = 0.01;
      // The copy keeps the envelope and vibrato, so the second hoot differs only in its start and
      // pitch.
      Voice b = a;
      b.start = 0.4, b.freq = 340 * k;
      return Make(0.75, {a, b});
    }
  }
}

// Indexed by kind, so the order must match the cases in Call. The entry at 0 keeps the others in
// step.
const char* kKinds[] = {"None", "Chicken", "Duck", "Eagle", "Parrot", "Small", "Middle", "Owl"};

// The names become file names. Holding functions rather than buffers means a sound is made only
// when its turn to be written comes.
std::vector<std::pair<std::string, std::function<Buffer()>>> Effects() {
  return {
      {"AddMoney",
       [] {
         return Make(0.3, {Ding(0, 1568, 0.5, 0.2), Ding(0.07, 2093, 0.5, 0.22)});
       }},
      {"AdsFinish",
       [] {
         return Arpeggio({72, 76, 79, 84}, 0.08, 0.5);
       }},
      {"BoxDrop",
       [] {
         Voice thump = Tone(W::Sine, 0, 0.22, 170, 0.8);
         thump.freqEnd = 60, thump.release = 0.18;
         Voice dust = Tone(W::Noise, 0, 0.12, 1, 0.25);
         dust.lowpass = 1200;
         return Make(0.25, {thump, dust});
       }},
      {"ButtonYes",
       [] {
         Voice b = Tone(W::Triangle, 0, 0.09, 660, 0.5);
         b.freqEnd = 990;
         return Make(0.1, {b});
       }},
      {"ButtonNo",
       [] {
         Voice b = Tone(W::Triangle, 0, 0.09, 700, 0.5);
         b.freqEnd = 470;
         return Make(0.1, {b});
       }},
      {"BonusCoins",
       [] {
         return Arpeggio({88, 91, 96}, 0.05, 0.25);
       }},
      {"BonusShow",
       [] {
         return Arpeggio({67, 72, 76, 79, 84}, 0.06, 0.35);
       }},
      {"Fuse",
       [] {
         // The noise swells for 0.2 seconds and ends at 0.3, just after the first ding enters at
         // 0.28.
         Voice whoosh = Tone(W::Noise, 0, 0.3, 1, 0.35);
         whoosh.lowpass = 2500, whoosh.attack = 0.2, whoosh.release = 0.08;
         return Make(0.62, {whoosh, Ding(0.28, Note(84), 0.5, 0.3), Ding(0.32, Note(91), 0.4, 0.3)});
       }},
      {"BirdDrag1", [] { return Chirp(2200, 3200, 0.07, 1, 0); }},
      {"BirdDrag2", [] { return Chirp(2600, 3600, 0.06, 2, 0.03); }},
      {"BirdDrag3", [] { return Chirp(3000, 2400, 0.08, 1, 0); }},
      {"BirdDrag4", [] { return Chirp(1800, 2800, 0.09, 2, 0.04); }},
      {"BirdDrag5", [] { return Chirp(3400, 4200, 0.05, 3, 0.03); }},
      {"LevelUp",
       [] {
         return Arpeggio({60, 64, 67, 72, 76, 79, 84}, 0.07, 0.6);
       }},
      {"NewItem",
       [] {
         return Arpeggio({76, 79, 84, 88}, 0.09, 0.45);
       }},
      {"NewBird1",
       [] {
         Voice rise = Tone(W::Triangle, 0, 0.6, 300, 0.4);
         rise.freqEnd = 1200, rise.attack = 0.1;
         return Make(0.62, {rise});
       }},
      {"NewBird2",
       [] {
         return Arpeggio({67, 72, 76, 79, 84, 88}, 0.08, 0.7);
       }},
      {"Offline",
       [] {
         return Arpeggio({72, 79, 76, 84}, 0.12, 0.5);
       }},
      {"OpenBox",
       [] {
         Voice pop = Tone(W::Noise, 0, 0.08, 1, 0.5);
         pop.lowpass = 4000;
         Voice sweep = Tone(W::Sine, 0, 0.18, 400, 0.5);
         sweep.freqEnd = 1200;
         return Make(0.45, {pop, sweep, Ding(0.12, Note(88), 0.4, 0.3)});
       }},
      {"Rate",
       [] {
         return Arpeggio({79, 83, 86}, 0.1, 0.4);
       }},
      {"ShopMoneyBuy",
       [] {
         return Make(0.32, {Ding(0, 1319, 0.5, 0.25), Ding(0.06, 1760, 0.5, 0.25)});
       }},
  };
}

}  // namespace

bool WriteSounds(const std::string& folder, std::string& error) {
  for (const auto& [name, make] : Effects())
    if (!WriteWav(folder + "/" + name + ".wav", make(), error)) return false;
  // Bird calls: three variants for small birds, two for most kinds, one for the eagle;
  // a tap call for every kind.
  for (int kind = 1; kind <= 7; ++kind) {
    // Kind 5 gets three variants, kind 3 one and the others two, which makes 14 drag files.
    const int variants = kind == 5 ? 3 : kind == 3 ? 1 : 2;
    for (int n = 1; n <= variants; ++n)
      if (!WriteWav(folder + "/BirdDrag_" + kKinds[kind] + "_" + std::to_string(n) + ".wav", Call(kind, n), error))
        return false;
    // The tap sound is the same call as the first drag variant.
    if (!WriteWav(folder + "/BirdTap_" + kKinds[kind] + ".wav", Call(kind, 1), error)) return false;
  }
  // The kind loop starts at 1, so the file for no kind is written here, with the small birds'
  // first call.
  return WriteWav(folder + "/BirdDrag_None_1.wav", Call(5, 1), error);
}

}  // namespace assetgen
