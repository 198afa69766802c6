/*
 * Stores a line's points and answers what width it has along its length and what space it fills.
 * Widths come from the start and end values unless a width curve is present, which then takes
 * over; colours are kept as a gradient. Bounds combines world positions with WidthAt, so it
 * follows changes to either.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

ENGINE_REGISTER_TYPE(LineRenderer) {
    t.Field("positions", &LineRenderer::mPositions);
    t.Field("useWorldSpace", &LineRenderer::mUseWorldSpace);
    t.Field("loop", &LineRenderer::mLoop);
    t.Field("startWidth", &LineRenderer::mStartWidth);
    t.Field("endWidth", &LineRenderer::mEndWidth);
    t.Field("widthMultiplier", &LineRenderer::mWidthMultiplier);
    t.Field("widthCurve", &LineRenderer::mWidthCurve);
    t.Field("colorGradient", &LineRenderer::mColorGradient);
    t.Field("numCornerVertices", &LineRenderer::mNumCornerVertices);
    t.Field("numCapVertices", &LineRenderer::mNumCapVertices);
}

// Points below the new count keep their values, added ones are value-initialised, and a negative
// count empties the line.
void LineRenderer::SetPositionCount(int count) { mPositions.resize(static_cast<size_t>(std::max(0, count))); }

// Never grows the line: SetPositionCount has to make room first, and a bad index is logged and
// changes nothing.
void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Log::Format(LogLevel::Error, "line renderer '", name(), "': position ", index,
                    " out of range (count ", positionCount(), ")");
        return;
    }
    mPositions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Format(LogLevel::Error, "line renderer '", name(), "': position ", index,
                    " out of range (count ", positionCount(), ")");
        return {};
    }
    return mPositions[static_cast<size_t>(index)];
}

Vector3 LineRenderer::GetWorldPosition(int index) const {
    Vector3 p = GetPosition(index);
    Transform* t = transform();
    // Stored points are local to the object unless mUseWorldSpace is set.
    return mUseWorldSpace || !t ? p : t->TransformPoint(p);
}

// Drops the curve, which would otherwise hide the new width in WidthAt.
void LineRenderer::SetStartWidth(float w) {
    mStartWidth = w;
    mWidthCurve.clear();
}

void LineRenderer::SetEndWidth(float w) {
    mEndWidth = w;
    mWidthCurve.clear();
}

// An empty list brings back the start and end widths.
void LineRenderer::SetWidthCurve(std::vector<LineWidthKey> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    mWidthCurve = std::move(keys);
}

float LineRenderer::WidthAt(float t) const {
    t = Mathf::Clamp01(t);
    float w = Mathf::Lerp(mStartWidth, mEndWidth, t);
    if (!mWidthCurve.empty()) {
        // The curve is also a registered field, so its order does not rest on SetWidthCurve alone;
        // a sorted copy keeps this method const.
        std::vector<LineWidthKey> keys = mWidthCurve;
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
        if (t <= keys.front().time)
            w = keys.front().value;
        else if (t >= keys.back().time)
            w = keys.back().value;
        else
            for (size_t i = 1; i < keys.size(); ++i)
                if (t <= keys[i].time) {
                    float span = keys[i].time - keys[i - 1].time;
                    // Keys (0, 1) and (0.5, 3) at t = 0.25 give f = 0.5 and width 2; a multiplier
                    // of 2 then makes it 4.
                    float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
                    w = Mathf::LerpUnclamped(keys[i - 1].value, keys[i].value, f);
                    break;
                }
    }
    return w * mWidthMultiplier;
}

// Rebuilds the gradient from two keys, so keys in between are lost and the mode is Blend again.
// SetEndColor does the same.
void LineRenderer::SetStartColor(Color c) { mColorGradient = Gradient::Between(c, endColor()); }

void LineRenderer::SetEndColor(Color c) { mColorGradient = Gradient::Between(startColor(), c); }

Bounds LineRenderer::bounds() const {
    if (mPositions.empty()) return Renderer::bounds();
    Bounds b;
    // Starts on the line itself, so the box does not take in an unrelated default centre.
    b.center = GetWorldPosition(0);
    float widest = 0;
    for (int i = 0; i < positionCount(); ++i) {
        b.Encapsulate(GetWorldPosition(i));
        // The fraction goes by index, not by distance: point 1 of 5 is at 0.25. A single point
        // uses 0, avoiding a division by zero.
        float t =
            positionCount() > 1 ? static_cast<float>(i) / static_cast<float>(positionCount() - 1) : 0.0f;
        widest = std::max(widest, WidthAt(t));
    }
    // Half the widest width is added on each side: points at x 0 and 10 with width 2 span -1..11.
    b.extents += Vector3(widest * 0.5f, widest * 0.5f, widest * 0.5f);
    return b;
}

}  // namespace engine
