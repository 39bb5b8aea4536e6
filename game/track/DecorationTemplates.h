#pragma once
// The decorations' object templates (bundle Background, one named after each decoration):
// the root carries the animator with the clips "wait" and "show", the child "Look" the
// picture (or, for the two that cover the field, its tiles), and the child "Sparkle"
// the burst of stars of a decoration just claimed.
namespace engine {
class TemplateRegistry;
}

namespace game {

class DecorationTemplates {
 public:
  static constexpr const char* kLook = "Look";
  static constexpr const char* kSparkle = "Sparkle";
  // Orders in the background layer: the field at -10, the scenery at -9, the running
  // track's cover and the fence above them, the finish lines above the cover.
  static constexpr int kCoverOrder = -8;
  // The field-sized decorations come in the field's sixteen tiles, "Look/Tile0" … "Tile15".
  static constexpr int kCoverTiles = 16;
  static constexpr int kFinishLineOrder = -7;

  static void Register(engine::TemplateRegistry& templates);
};

}  // namespace game
