/*
 * Builds the table of bird looks once and hands out the same one on each call. Every entry starts
 * from a name and five colours, then a small lambda changes the traits in which that bird differs
 * from the defaults in BirdKind. Position is meaning here: entry 0 is level 1, and callers index
 * by level minus one. A trait left out is therefore a choice too, since it falls back to the
 * default shape or to a colour borrowed from the wing or head.
 */
#include "BirdKind.h"

namespace assetgen {

namespace {

// Fills the six fields that have no default in BirdKind, so none may be dropped here. The five
// colours share one type and a swapped pair still compiles: the order is body, belly, wing, head,
// beak. Hex splits each into fractions, so 0xA8794F becomes about 0.66, 0.47, 0.31. The name is
// kept as a pointer, which is fine for string literals.
BirdKind K(const char* name, uint32_t body, uint32_t belly, uint32_t wing, uint32_t head, uint32_t beak) {
  BirdKind k;
  k.name = name;
  k.body = Hex(body), k.belly = Hex(belly), k.wing = Hex(wing), k.head = Hex(head), k.beak = Hex(beak);
  return k;
}

// Takes the bird by value, lets f change that copy through a reference and returns it, so a whole
// entry fits in one push_back expression.
template <class F>
BirdKind With(BirdKind k, F f) {
  f(k);
  return k;
}

// The order of the push_back calls is the chain order. Inserting or moving a bird shifts the level
// of all those after it, so a new look for a level belongs in its present place.
std::vector<BirdKind> Make() {
  using B = Beak;
  using T = Tail;
  using C = Crest;
  using S = Stance;
  std::vector<BirdKind> v;
  v.push_back(With(K("Sparrow", 0xA8794F, 0xEBDCC4, 0x7A5330, 0x8C6239, 0x4A3A2A), [](BirdKind& k) {
    // Setting any colour switches the patch on, because the default red of -1 means no cheek.
    k.cheek = Hex(0xF3EDE2);
    k.spotted = true;
  }));
  v.push_back(With(K("Chick", 0xFFD83D, 0xFFEB8A, 0xF7C520, 0xFFD83D, 0xF59B1B), [](BirdKind& k) {
    k.tail = T::None;
    // No crestColor is given, so the tuft takes the yellow of the head.
    k.crest = C::Tuft;
  }));
  v.push_back(With(K("Duck", 0xF4F1EA, 0xFFFFFF, 0xDAD6CC, 0xF4F1EA, 0xF6A623), [](BirdKind& k) {
    k.beakShape = B::Flat;
    k.stance = S::Waddle;
  }));
  v.push_back(With(K("Pigeon", 0x8E9AAF, 0xB8C0CF, 0x6F7A8F, 0x5E6B80, 0x3C3C46),
                   [](BirdKind& k) { k.cheek = Hex(0x6FB39A); }));
  // Nothing to change: the orange breast is simply the belly colour, and the defaults give a cone
  // beak, short tail and round stance.
  v.push_back(With(K("Robin", 0x8A7159, 0xF47B3A, 0x6F5843, 0x8A7159, 0x3A2E25), [](BirdKind&) {}));
  v.push_back(With(K("Hen", 0xB5642F, 0xD98A4E, 0x8F4A22, 0xB5642F, 0xF2B233), [](BirdKind& k) {
    k.crest = C::Comb;
    k.crestColor = Hex(0xE8322E);
    k.tail = T::Fan;
    // A tail or crest cannot be pure black, since {0, 0, 0} stands for the borrowed colour; dark
    // ones use a near black such as this.
    k.tailColor = Hex(0x3A2A22);
  }));
  v.push_back(With(K("Owl", 0x9C7A56, 0xE3CFA8, 0x7B5E40, 0x9C7A56, 0x5A4632), [](BirdKind& k) {
    k.beakShape = B::Hook;
    k.bigEyes = true;
    k.crest = C::Horns;
    k.spotted = true;
  }));
  v.push_back(With(K("Parrot", 0x55C24A, 0xA6E36B, 0x2F8F3B, 0x55C24A, 0xF1A33B), [](BirdKind& k) {
    k.beakShape = B::Hook;
    k.cheek = Hex(0xF6D02F);
    k.tail = T::Long;
    k.tailColor = Hex(0x2A7BD1);
  }));
  // The ninth entry, which AppIcon.cpp picks by position as index 8: moving it changes the icon.
  v.push_back(With(K("Kingfisher", 0x1F8FD6, 0xF28A30, 0x1C6FB0, 0x1F8FD6, 0x26262E), [](BirdKind& k) {
    k.beakShape = B::Long;
    k.cheek = Hex(0xFFFFFF);
    k.tail = T::Short;
  }));
  v.push_back(With(K("Woodpecker", 0x2B2B33, 0xF2F0EA, 0x22222A, 0x2B2B33, 0x5A5560), [](BirdKind& k) {
    k.beakShape = B::Long;
    k.crest = C::Cap;
    k.crestColor = Hex(0xE32B2B);
    k.spotted = true;
    k.stance = S::Upright;
  }));
  v.push_back(With(K("Seagull", 0xF7F7F7, 0xFFFFFF, 0x9AA7B5, 0xFAFAFA, 0xF2C230), [](BirdKind& k) {
    k.tail = T::Forked;
    k.tailColor = Hex(0x3A3F48);
  }));
  v.push_back(With(K("Toucan", 0x23232B, 0xF7E27A, 0x1A1A22, 0x23232B, 0xF39A1E), [](BirdKind& k) {
    k.beakShape = B::Huge;
    k.cheek = Hex(0xFFF6CC);
  }));
  v.push_back(With(K("Penguin", 0x2A2F3A, 0xFFFFFF, 0x1F232C, 0x2A2F3A, 0x3A3A40), [](BirdKind& k) {
    k.stance = S::Upright;
    k.tail = T::None;
    k.cheek = Hex(0xF7B733);
  }));
  v.push_back(With(K("Goose", 0xE9E6DE, 0xFAF9F5, 0xCFCAC0, 0xE9E6DE, 0xF08A2A), [](BirdKind& k) {
    k.beakShape = B::Flat;
    // Neck runs from 0 (none) to 1 (long), so this sits between the pelican's 0.35 and the
    // flamingo's 1.
    k.neck = 0.6;
    k.stance = S::Waddle;
  }));
  v.push_back(With(K("Pelican", 0xF2F0EC, 0xFFFFFF, 0xC9C7C2, 0xF2F0EC, 0xF5B640), [](BirdKind& k) {
    k.beakShape = B::Pouch;
    k.neck = 0.35;
    k.crest = C::Tuft;
    k.crestColor = Hex(0xF7E1A0);
  }));
  v.push_back(With(K("Goshawk", 0x6D7785, 0xE9E9EA, 0x4F5866, 0x56606E, 0x2E3038), [](BirdKind& k) {
    k.beakShape = B::Hook;
    k.mask = Hex(0xFFFFFF);
    k.stance = S::Upright;
    k.spotted = true;
    // Without a tailColor the long tail is drawn in the wing's grey.
    k.tail = T::Long;
  }));
  v.push_back(With(K("Peregrine Falcon", 0x4D5A6E, 0xF1EDE4, 0x36414F, 0x2E3642, 0xF2C434), [](BirdKind& k) {
    k.beakShape = B::Hook;
    k.cheek = Hex(0xF1EDE4);
    k.stance = S::Upright;
    k.spotted = true;
  }));
  v.push_back(With(K("Golden Eagle", 0x6A4326, 0x7E5330, 0x4E2F18, 0xD8A24A, 0xF2C434), [](BirdKind& k) {
    k.beakShape = B::Hook;
    k.stance = S::Upright;
    k.tail = T::Fan;
  }));
  v.push_back(With(K("Flamingo", 0xF59AB3, 0xFBC3D2, 0xEE6F93, 0xF59AB3, 0x2B2B30), [](BirdKind& k) {
    k.beakShape = B::Hook;
    // Neck and legs both at the top of their scales; legs left unset would be 0.25.
    k.neck = 1;
    k.legs = 1;
    k.stance = S::Wader;
  }));
  v.push_back(With(K("Grey Heron", 0xA7B0BA, 0xEEF0F2, 0x7D8793, 0xEEF0F2, 0xF2C033), [](BirdKind& k) {
    k.beakShape = B::Long;
    k.neck = 0.9;
    k.legs = 0.9;
    k.crest = C::Plume;
    k.crestColor = Hex(0x2B2D33);
    k.stance = S::Wader;
  }));
  v.push_back(With(K("Swan", 0xFBFBFB, 0xFFFFFF, 0xE6E6E6, 0xFBFBFB, 0xF07A2A), [](BirdKind& k) {
    k.beakShape = B::Flat;
    k.neck = 0.9;
    // Zero hides the legs, as suits a bird shown swimming.
    k.legs = 0;
    k.stance = S::Swimmer;
    k.mask = Hex(0x2B2B30);
  }));
  v.push_back(With(K("Hornbill", 0x2A2A31, 0xF4F1E6, 0x1F1F26, 0x2A2A31, 0xF4C430), [](BirdKind& k) {
    k.beakShape = B::Casque;
    k.tail = T::Long;
    k.tailColor = Hex(0xF4F1E6);
  }));
  v.push_back(With(K("Cockatoo", 0xFAFAF7, 0xFFFFFF, 0xEDEDE6, 0xFAFAF7, 0x3A3A42), [](BirdKind& k) {
    k.beakShape = B::Hook;
    k.crest = C::Plume;
    k.crestColor = Hex(0xF7D53B);
    k.tail = T::Long;
  }));
  v.push_back(With(K("Macaw", 0xE8322E, 0xF04A3A, 0x2A7BD1, 0xE8322E, 0xF2EDE4), [](BirdKind& k) {
    k.beakShape = B::Hook;
    k.cheek = Hex(0xFFFFFF);
    k.tail = T::Streamer;
    k.tailColor = Hex(0x2A7BD1);
    // Same as the default, as is the tail colour above, which equals the wing's.
    k.spotted = false;
  }));
  v.push_back(With(K("Snowy Owl", 0xF7F7F4, 0xFFFFFF, 0xE2E2DC, 0xF7F7F4, 0x3A3A40), [](BirdKind& k) {
    k.beakShape = B::Hook;
    k.bigEyes = true;
    k.spotted = true;
  }));
  v.push_back(With(K("Red-crowned Crane", 0xFBFBF8, 0xFFFFFF, 0x2B2B30, 0x2B2B30, 0x8C8A7A), [](BirdKind& k) {
    k.beakShape = B::Long;
    k.neck = 0.9;
    k.legs = 0.9;
    k.crest = C::Cap;
    k.crestColor = Hex(0xE32B2B);
    k.stance = S::Wader;
    k.tail = T::Fan;
    k.tailColor = Hex(0x2B2B30);
  }));
  v.push_back(With(K("Ostrich", 0x2B2A2E, 0x3A383D, 0xF2F0EA, 0xE8C7B5, 0xE8B9A0), [](BirdKind& k) {
    k.neck = 1;
    k.legs = 1;
    k.stance = S::Runner;
    k.tail = T::Fan;
    k.tailColor = Hex(0xFAFAFA);
  }));
  v.push_back(With(K("Cassowary", 0x1C1C22, 0x26262E, 0x141418, 0x2F7FD6, 0x2A2A2E), [](BirdKind& k) {
    k.neck = 0.7;
    k.legs = 0.8;
    k.stance = S::Runner;
    k.crest = C::Horns;
    k.crestColor = Hex(0xA57A4E);
    k.cheek = Hex(0xE32B2B);
  }));
  v.push_back(With(K("Albatross", 0xFAFAF8, 0xFFFFFF, 0x3A3F48, 0xFAFAF8, 0xF3B5C0), [](BirdKind& k) {
    k.beakShape = B::Hook;
    k.tail = T::Short;
    k.tailColor = Hex(0x3A3F48);
    k.mask = Hex(0x7B8088);
  }));
  v.push_back(With(K("Andean Condor", 0x1E1E24, 0x26262C, 0x141418, 0xD98F7A, 0xE8E1D2), [](BirdKind& k) {
    k.beakShape = B::Hook;
    k.stance = S::Upright;
    k.cheek = Hex(0xFFFFFF);
    k.crest = C::Comb;
    k.crestColor = Hex(0xB0543F);
    k.tail = T::Fan;
  }));
  v.push_back(With(K("Harpy Eagle", 0x5A5F6A, 0xF4F4F2, 0x3E424B, 0x9AA0AA, 0x2A2A30), [](BirdKind& k) {
    k.beakShape = B::Hook;
    k.stance = S::Upright;
    k.crest = C::Plume;
    // The wing's colour, given outright because a crest would otherwise borrow the paler head.
    k.crestColor = Hex(0x3E424B);
    // The flag is not tied to owls: this eagle has it as well.
    k.bigEyes = true;
  }));
  v.push_back(With(K("Lyrebird", 0x8A6A52, 0xB59A82, 0x6E523E, 0x8A6A52, 0x3A302A), [](BirdKind& k) {
    k.tail = T::Train;
    k.tailColor = Hex(0xC9A66B);
    // From here to the end of the chain each bird sets sparkle, and none before does; a bird added
    // among these nine needs it to match.
    k.sparkle = true;
  }));
  v.push_back(With(K("Golden Pheasant", 0xE8322E, 0xF2572E, 0x2A5BD1, 0xF7C831, 0xF2D37A), [](BirdKind& k) {
    k.crest = C::Plume;
    k.crestColor = Hex(0xF7C831);
    k.cheek = Hex(0xF28A30);
    k.tail = T::Streamer;
    k.tailColor = Hex(0xA8642E);
    k.sparkle = true;
  }));
  v.push_back(With(K("Scarlet Ibis", 0xE8322E, 0xF25A47, 0xC41E22, 0xE8322E, 0xB8283A), [](BirdKind& k) {
    k.beakShape = B::Hook;
    k.neck = 0.6;
    k.legs = 0.8;
    k.stance = S::Wader;
    k.sparkle = true;
  }));
  v.push_back(With(K("Mandarin Duck", 0x8A5A3A, 0xF2EDE4, 0x3A6BC8, 0x2E7D5A, 0xE8322E), [](BirdKind& k) {
    k.beakShape = B::Flat;
    k.crest = C::Plume;
    k.crestColor = Hex(0xF28A30);
    k.mask = Hex(0xFFFFFF);
    k.stance = S::Waddle;
    k.sparkle = true;
  }));
  v.push_back(With(K("Peacock", 0x1F5FC8, 0x2A7BD1, 0x2E8F6A, 0x1F5FC8, 0x8C8A7A), [](BirdKind& k) {
    k.crest = C::Crown;
    k.crestColor = Hex(0x2E8F6A);
    k.tail = T::Train;
    k.tailColor = Hex(0x2EA36A);
    k.spotted = true;
    k.sparkle = true;
  }));
  v.push_back(With(K("Grey Crowned Crane", 0x7D8793, 0xEEF0F2, 0xFAFAF8, 0x2B2B30, 0x3A3A40), [](BirdKind& k) {
    k.beakShape = B::Cone;
    k.neck = 0.8;
    k.legs = 0.9;
    k.crest = C::Crown;
    k.crestColor = Hex(0xF2C231);
    k.cheek = Hex(0xFFFFFF);
    k.stance = S::Wader;
    k.sparkle = true;
  }));
  v.push_back(With(K("Himalayan Monal", 0x3A2A7A, 0xD9782E, 0x1E8F8A, 0x2E9A4E, 0x8C8A7A), [](BirdKind& k) {
    k.crest = C::Plume;
    k.crestColor = Hex(0x2EA36A);
    k.mask = Hex(0x2F7FD6);
    k.tail = T::Fan;
    k.tailColor = Hex(0xE8802E);
    k.sparkle = true;
  }));
  v.push_back(With(K("Bird of Paradise", 0x7A3A1E, 0xF7E04A, 0x5A2A14, 0x2EA36A, 0x9AC8E8), [](BirdKind& k) {
    k.tail = T::Train;
    k.tailColor = Hex(0xF7C831);
    k.cheek = Hex(0xF7E04A);
    k.sparkle = true;
  }));
  v.push_back(With(K("Resplendent Quetzal", 0x1FA36A, 0xE8322E, 0x168A5A, 0x1FA36A, 0xF2C231), [](BirdKind& k) {
    k.crest = C::Tuft;
    // Tuft without a colour again, so it comes out in the head's green.
    k.tail = T::Streamer;
    k.tailColor = Hex(0x1FB87A);
    k.sparkle = true;
  }));
  return v;
}

}  // namespace

const std::vector<BirdKind>& BirdKinds() {
  // Made on the first call, which C++ guarantees happens once even with several threads. The
  // vector is const and lives until the program ends, so references to its entries stay valid.
  static const std::vector<BirdKind> kinds = Make();
  return kinds;
}

}  // namespace assetgen
