#pragma once
// The owner of a routine: the routine stops (at its next suspension, never to be resumed)
// when its owner lets go (engine/sched/ScopedHandle.h).
#include "engine/sched/RoutineHandle.h"
#include "engine/sched/ScopedHandle.h"

namespace engine {

class Scheduler;
using ScopedRoutine = ScopedHandle<Scheduler, RoutineHandle>;

}  // namespace engine
