#pragma once
// Taps and strokes through the real input path (the input feed, read by the event system), one frame for
// each press, move and release.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace test {

// Where the main camera shows a world point on the screen (0 without a camera).
inline engine::Vector3 WorldToScreen(engine::Vector2 world) {
    engine::Camera* cam = engine::Camera::main();
    return cam ? cam->WorldToScreenPoint({world.x, world.y, 0}) : engine::Vector3();
}

// The centre of `node`'s rectangle on the screen.
inline engine::Vector2 ScreenCentreOf(const engine::GameObject* node) {
    auto* rt = dynamic_cast<const engine::RectTransform*>(node->transform());
    return engine::RectTransformUtility::ScreenRect(rt).center();
}

// A press and a release at `p`, one frame each.
template <typename RunFrame>
void TapAt(engine::Vector2 p, RunFrame&& frame) {
    engine::InputFeed::PointerDown(p.x, p.y);
    frame();
    engine::InputFeed::PointerUp(p.x, p.y);
    frame();
}

// A tap at the centre of `node`, which must exist and be shown.
template <typename RunFrame>
void TapOn(const engine::GameObject* node, RunFrame&& frame) {
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(node->activeInHierarchy()) << node->name() << " is hidden";
    TapAt(ScreenCentreOf(node), frame);
}

// One stroke through `points` (world units), moving at most `perFrame` world units a frame; `frame` runs
// one frame.
template <typename RunFrame>
void Stroke(const std::vector<engine::Vector2>& points, RunFrame&& frame, float perFrame = 0.25f) {
    if (points.empty()) return;
    engine::Vector3 s = WorldToScreen(points.front());
    engine::InputFeed::PointerDown(s.x, s.y);
    frame();
    for (size_t i = 1; i < points.size(); ++i) {
        const engine::Vector2 a = points[i - 1], b = points[i];
        const int steps =
            std::max(1, static_cast<int>(std::ceil(engine::Vector2::Distance(a, b) / perFrame)));
        for (int k = 1; k <= steps; ++k) {
            s = WorldToScreen(a + (b - a) * (static_cast<float>(k) / static_cast<float>(steps)));
            engine::InputFeed::PointerMove(s.x, s.y);
            frame();
        }
    }
    engine::InputFeed::PointerUp(s.x, s.y);
    frame();
}

}  // namespace test
