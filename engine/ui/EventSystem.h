#pragma once
// Turns the pointer into UI events, once per frame before Update: it raycasts the graphics of every
// active canvas front to back (higher sorting order first; within a canvas later siblings and children
// on top), honouring raycastTarget, canvas groups, masks and hit filters, then sends enter/exit, down,
// up, click (only when released over the handler that took the press), and begin-drag/drag/end-drag
// once the pointer has moved pixelDragThreshold pixels. It also keeps the selected object and hands
// the keyboard's typed text to the focused input field. The pointer is the input module's mouse button 0
// (touch 0) or the PointerSource, whichever changed last (the input module when both did). Use it
// through the static functions.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerSource.h"
#include "engine/ui/RaycastResult.h"

namespace engine {

class Canvas;

// Which pointer the event system reads, and what each source reported last.
struct PointerOwner {
    bool source = false;  // the pointer source, not the input module
    Vector2 lastInputPosition;
    PointerFrame lastSource;
};

class EventSystem : public EngineSystem {
public:
    static EventSystem& current();

    // Whether the pointer was over a UI graphic when the pointer was last processed.
    static bool IsPointerOverGameObject();
    static bool IsPointerOverGameObject(int pointerId);
    // Every graphic under `screenPoint`, front to back.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);

    static GameObject* currentSelectedGameObject();
    // Deselects the current object (IDeselectHandler) and selects `go` (ISelectHandler); nullptr clears.
    static void SetSelectedGameObject(GameObject* go);

    static int pixelDragThreshold();
    static void SetPixelDragThreshold(int pixels);
    // While off, the pointer is not processed (input stays queued in the pointer source).
    static bool processing();
    static void SetProcessing(bool on);
    // The pointer's event data as last processed.
    static const PointerEventData& pointerEventData();

    void OnPreUpdate() override;
    void OnReset() override;

private:
    void Process(const PointerFrame& frame);
    void HandleEnterExit(GameObject* newEnter);
    void ProcessPress(GameObject* over);
    void ProcessRelease(GameObject* over);
    void ProcessDrag();
    void ProcessScroll(GameObject* over);
    void DeselectIfSelectionChanged(GameObject* over);
    void Select(GameObject* go);
    // Whether the root canvases or their mapping to the screen changed since the last call.
    bool RootCanvasesMoved();
    struct CanvasPlacement {
        const Canvas* canvas;
        Matrix4x4 worldToScreen;
        Matrix4x4 parentToWorld;
    };

    PointerEventData mPointer;
    bool mHasPointer = false;
    bool mOverUI = false;
    Ref<GameObject> mSelected;
    bool mSelecting = false;
    int mDragThreshold = 10;
    bool mProcessing = true;
    bool mInputSeen = false;
    PointerOwner mOwner;
    // What the last raycast saw: it is reused while nothing it depends on changed.
    bool mRaycastValid = false;
    bool mRaycastPresent = false;
    uint64_t mRaycastVersion = 0;
    std::vector<CanvasPlacement> mCanvases;
};

}  // namespace engine
