#pragma once
// Turns one pointer stroke into one physical Line: a press (not over UI) begins a stroke, moving adds
// points at a fixed spacing unless the pointer is over a no-draw layer, and the release accepts the line
// when its length lies within [MinLength, MaxLength]. An accepted line falls, ends drawing until the HUD
// resets the level, and is announced with GameEventID::EndDrag. Every line is a child of the drawer.
#include <any>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Gradient.h"
#include "framework/ComponentSingleton.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class Line;

class LinesDrawer : public ComponentSingleton<LinesDrawer> {
    ENGINE_TYPE(LinesDrawer, engine::Behaviour)
public:
    static constexpr std::string_view BadSpacingText =
        "LinesDrawer: the point spacing is 0 or below; no points are generated";

    bool isCanDraw = false;
    bool isDrawing = false;
    bool canAddPoint = false;
    engine::Ref<engine::GameObject> lineTemplate;
    int cantDrawOverLayer = 0;
    int lineLayer = 0;
    engine::Gradient lineColor;
    float linePointsMinDistance = 0;
    float lineWidth = 0;
    float MinLength = 0;
    float MaxLength = 0;
    engine::Ref<Line> currentLine;
    engine::Ref<engine::Camera> drawCamera;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void Init();
    void Clear();
    void RemoveLine();
    // The points strictly between start and end, `delta` apart from start (none for a delta of 0 or
    // below, which would never reach the end).
    static std::vector<engine::Vector3> GenerateSmoothPoints(engine::Vector3 start, engine::Vector3 end, float delta);

    // The first shown child that is not being removed: the finished line, when there is one.
    engine::GameObject* FirstLine() const;

    void OnEnterMMO(const std::any& arg);
    void OnSetLinePhysicsState(const std::any& arg);

private:
    void BeginDraw();
    void Draw();
    void EndDraw();
};
