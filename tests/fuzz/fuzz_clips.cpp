// Animation clip files, curves and sprite atlas descriptions reject bad text cleanly.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/render/SpriteAtlas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The bytes have no closing zero and may hold zeros inside, so the length goes along.
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  engine::AnimatorController controller;
  controller.Parse(text, error);
  engine::AnimationCurve curve;
  // Evaluate needs a curve that parsed; the other results are dropped, as a crash is the one
  // failure looked for.
  if (engine::AnimationCurve::Parse(text, curve, error)) curve.Evaluate(0.5f);
  engine::SpriteAtlas atlas("fuzz");
  atlas.Parse(text, std::make_shared<engine::Texture>(64, 64), error);
  return 0;
}
