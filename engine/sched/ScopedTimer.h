#pragma once
// The owner of a one-shot timer: a timer that has not run yet is cancelled when its owner
// lets go (engine/sched/ScopedHandle.h). A timer whose action reaches its owner (`this`)
// is therefore kept in a member of this type.
#include "engine/sched/ScopedHandle.h"
#include "engine/sched/TimerHandle.h"

namespace engine {

class TimerQueue;
using ScopedTimer = ScopedHandle<TimerQueue, TimerHandle>;

}  // namespace engine
