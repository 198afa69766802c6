/*
 * Keeps the host in a function-local static reference and passes routines on to its coroutine
 * calls.
 */
#include "framework/FrameTaskCenter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "framework/FrameTaskHost.h"
#include "common/GameConst.h"

namespace {
engine::Ref<FrameTaskHost>& HostRef() {
    static engine::Ref<FrameTaskHost> host;
    return host;
}
}  // namespace

FrameTaskHost* FrameTaskCenter::Host() {
    engine::Ref<FrameTaskHost>& host = HostRef();
    // A host that is already being destroyed counts as none, so a task started at that moment goes
    // to a fresh object.
    if (!host || host->IsDestroying()) {
        engine::GameObject* go = engine::GameObject::Create(std::string(GameConst::FrameTaskHostName));
        engine::DontDestroyOnLoad(go);
        host = go->AddComponent<FrameTaskHost>();
    }
    return host.get();
}

engine::RoutineHandle FrameTaskCenter::StartTask(engine::Routine routine) {
    if (!routine.Valid()) return {};
    return Host()->StartCoroutine(std::move(routine));
}

void FrameTaskCenter::StopTask(const engine::RoutineHandle& task) {
    if (!task) return;
    Host()->StopCoroutine(task);
}

// When no live host exists, this call makes one that has nothing to stop.
void FrameTaskCenter::StopAllTasks() { Host()->StopAllCoroutines(); }
