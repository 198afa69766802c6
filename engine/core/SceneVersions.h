#pragma once
// Counters that change with kinds of scene changes, for systems that redo per-frame work only after a
// change they depend on (compare with the value seen last time).
#include <cstdint>

namespace engine {

struct SceneVersions {
    // An object moved to another parent (what sits above an object may have changed).
    static inline uint64_t parenting = 0;
    // Something the UI's hit testing depends on may have changed: a UI object's placement, activity,
    // parent, order or components, a graphic's hit settings, a canvas's sorting, or fields read from a file.
    static inline uint64_t ui = 0;
    // The part of `ui` that is not placement: which UI objects exist and are active, their parents, order
    // and components, a graphic's hit settings, a canvas's sorting, fields read from a file. A placement
    // change moves `ui` only.
    static inline uint64_t uiTree = 0;
    // Counts a change of the second kind (it is one of the first kind too).
    static void UITreeChanged() {
        ++ui;
        ++uiTree;
    }
};

}  // namespace engine
