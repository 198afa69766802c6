#pragma once
// Runs routines as frame tasks on one host object that lives for the whole run (it is kept across scene
// loads), so a task keeps going when the scene changes. The host is made on first use.
#include "engine/core/Routine.h"

class FrameTaskHost;

class FrameTaskCenter {
public:
    // Starts `routine` on the host; its first step runs at once, inside this call.
    static engine::RoutineHandle StartTask(engine::Routine routine);
    // Stops the task of `task`; an empty handle does nothing.
    static void StopTask(const engine::RoutineHandle& task);
    // Stops every task on the host.
    static void StopAllTasks();

    // The host, made when there is none.
    static FrameTaskHost* Host();
};
