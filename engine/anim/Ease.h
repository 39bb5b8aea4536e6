#pragma once
// Easing functions: progress in [0, 1] to eased progress (may overshoot for Back and
// Elastic).
namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};

float ApplyEase(Ease ease, float t);

}  // namespace engine
