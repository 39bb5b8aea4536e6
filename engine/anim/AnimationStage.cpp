/*
 * Makes a newly built stage the current one and puts the previous one back on destruction.
 */
#include "engine/anim/AnimationStage.h"

namespace engine {
namespace {
AnimationStage* gCurrent = nullptr;
}
AnimationStage::AnimationStage() : previous_(gCurrent) { gCurrent = this; }
AnimationStage::~AnimationStage() { gCurrent = previous_; }
AnimationStage* AnimationStage::Current() { return gCurrent; }
}  // namespace engine
