#pragma once
// What makes each bird kind look like itself: the parameters of the one bird painter.
#include <cstdint>
#include <vector>

namespace assetgen {

struct Rgb {
  double r, g, b;
};
constexpr Rgb Hex(uint32_t v) { return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0}; }

enum class Beak { Cone, Hook, Long, Flat, Huge, Pouch, Casque };
enum class Tail { Short, Fan, Long, Streamer, Train, Forked, None };
enum class Crest { None, Tuft, Comb, Crown, Plume, Cap, Horns };
enum class Stance { Round, Upright, Waddle, Wader, Runner, Swimmer };

struct BirdKind {
  const char* name;
  Rgb body, belly, wing, head, beak;
  Beak beakShape = Beak::Cone;
  Tail tail = Tail::Short;
  Rgb tailColor{0, 0, 0};  // {0,0,0}: the wing colour
  Crest crest = Crest::None;
  Rgb crestColor{0, 0, 0};  // {0,0,0}: the head colour
  Stance stance = Stance::Round;
  double neck = 0;       // 0 none … 1 long
  double legs = 0.25;    // 0 hidden … 1 very long
  bool bigEyes = false;  // owls
  Rgb cheek{-1, 0, 0};   // a cheek patch when r >= 0
  Rgb mask{-1, 0, 0};    // an eye stripe when r >= 0
  bool spotted = false;  // wing spots
  bool sparkle = false;  // the splendid last birds shine
};

// The forty kinds, in chain order (level 1 first).
const std::vector<BirdKind>& BirdKinds();

}  // namespace assetgen
