#pragma once
// The root of a piece of UI. A root canvas in a screen-space mode fits its rectangle to the screen, scaled
// by its CanvasScaler, so that one canvas unit is scaleFactor screen pixels; its world space is then screen
// pixels (overlay) or a plane in front of its camera. Canvases are drawn and hit in sorting order (higher
// on top); a nested canvas sorts with its parent unless it overrides sorting.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/SceneVersions.h"
#include "engine/render/Camera.h"

namespace engine {

class RectTransform;

ENGINE_ENUM(RenderMode, int, ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2)

class Canvas : public Behaviour {
    ENGINE_TYPE(Canvas, Behaviour)
public:
    // The mode of the root canvas (a nested canvas follows its root).
    RenderMode renderMode() const;
    void SetRenderMode(RenderMode mode);
    // The camera of a camera-space or world-space canvas (nullptr: none).
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return mPlaneDistance; }
    void SetPlaneDistance(float d);

    // Its own order when it is a root canvas or overrides sorting, else its parent canvas's.
    int sortingOrder() const;
    void SetSortingOrder(int order) {
        if (order != mSortingOrder) SceneVersions::UITreeChanged();
        mSortingOrder = order;
    }
    bool overrideSorting() const { return mOverrideSorting; }
    void SetOverrideSorting(bool value) {
        if (value != mOverrideSorting) SceneVersions::UITreeChanged();
        mOverrideSorting = value;
    }

    // Screen pixels per canvas unit (the root's, set by its CanvasScaler or by SetScaleFactor).
    float scaleFactor() const;
    void SetScaleFactor(float factor);
    float referencePixelsPerUnit() const;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    RectTransform* rectTransform() const;
    // World space to screen pixels for the graphics of this canvas (identity for overlay canvases).
    Matrix4x4 worldToScreenMatrix() const;

    // Fits a root screen-space canvas to the screen and its scale factor (a no-op for other canvases).
    void UpdateRootPlacement();
    // Fits every enabled root canvas; run each frame and when the screen or a scaler changes.
    static void RefreshRootCanvases();
    // Every enabled canvas in an active object, in the order they were enabled.
    static const std::vector<Canvas*>& ActiveCanvases();

    ~Canvas() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode mRenderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> mWorldCamera;
    float mPlaneDistance = 100.0f;
    int mSortingOrder = 0;
    bool mOverrideSorting = false;
    float mScaleFactor = 1.0f;
    float mReferencePixelsPerUnit = 100.0f;
};

}  // namespace engine
