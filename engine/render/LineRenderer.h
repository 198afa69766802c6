#pragma once
// A polyline drawn through a list of positions, in world space or in the object's own space, with a
// width that runs from start to end (or along an optional width curve) and a colour gradient along it.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Serialize.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

// One key of a width curve: the width at `time` along the line (0..1), linear between keys.
struct LineWidthKey {
    float time = 0;
    float value = 1;
    static void Reflect(RecordBuilder<LineWidthKey>& r) {
        r.Field("time", &LineWidthKey::time);
        r.Field("value", &LineWidthKey::value);
    }
};

class LineRenderer : public Renderer {
    ENGINE_TYPE(LineRenderer, Renderer)
public:
    int positionCount() const { return static_cast<int>(mPositions.size()); }
    // Grows with points at the origin or drops points from the end; negative counts become 0.
    void SetPositionCount(int count);
    // Out-of-range indices are refused with a logged error (GetPosition then gives the origin).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& positions) { mPositions = positions; }
    const std::vector<Vector3>& GetPositions() const { return mPositions; }
    // The point in world space, whatever `useWorldSpace` says.
    Vector3 GetWorldPosition(int index) const;

    bool useWorldSpace() const { return mUseWorldSpace; }
    void SetUseWorldSpace(bool v) { mUseWorldSpace = v; }
    bool loop() const { return mLoop; }
    void SetLoop(bool v) { mLoop = v; }

    // Setting a start or end width drops the width curve, so the two widths take effect.
    float startWidth() const { return mStartWidth; }
    void SetStartWidth(float w);
    float endWidth() const { return mEndWidth; }
    void SetEndWidth(float w);
    float widthMultiplier() const { return mWidthMultiplier; }
    void SetWidthMultiplier(float m) { mWidthMultiplier = m; }
    const std::vector<LineWidthKey>& widthCurve() const { return mWidthCurve; }
    void SetWidthCurve(std::vector<LineWidthKey> keys);
    // Width at `t` along the line (0..1): the curve when it has keys, else start to end; times the
    // multiplier.
    float WidthAt(float t) const;

    // Start and end colours are the gradient's ends; setting one makes a two-key gradient.
    Color startColor() const { return mColorGradient.Evaluate(0); }
    void SetStartColor(Color c);
    Color endColor() const { return mColorGradient.Evaluate(1); }
    void SetEndColor(Color c);
    const Gradient& colorGradient() const { return mColorGradient; }
    void SetColorGradient(const Gradient& g) { mColorGradient = g; }
    Color ColorAt(float t) const { return mColorGradient.Evaluate(t); }

    // Rounding of corners and ends in vertices (drawing state only).
    int numCornerVertices() const { return mNumCornerVertices; }
    void SetNumCornerVertices(int n) { mNumCornerVertices = n < 0 ? 0 : n; }
    int numCapVertices() const { return mNumCapVertices; }
    void SetNumCapVertices(int n) { mNumCapVertices = n < 0 ? 0 : n; }

    // Box around the points in world space, widened by half the widest width.
    Bounds bounds() const override;

protected:
    const char* DefaultShaderName() const override { return "Sprites/Default"; }

private:
    std::vector<Vector3> mPositions;
    bool mUseWorldSpace = true;
    bool mLoop = false;
    float mStartWidth = 1;
    float mEndWidth = 1;
    float mWidthMultiplier = 1;
    std::vector<LineWidthKey> mWidthCurve;
    Gradient mColorGradient;
    int mNumCornerVertices = 0;
    int mNumCapVertices = 0;
};

}  // namespace engine
