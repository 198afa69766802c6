#pragma once
// A rippling surface: a wave simulation over a grid of heights runs on a worker thread, its slopes become
// the colours of a texture that the surface's material shows, and touches disturb it. The worker is
// stopped and joined before the component's data goes, and it waits (never spins) between steps.
// A 3D surface lies in its local x-z plane and shows the texture through its mesh renderer's material; in
// a 2D level the surface lies in its local x-y plane, shows the texture through its sprite renderer (the
// renderer draws meshes untextured) and is touched through its 2D trigger collider.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Serialize.h"
#include "engine/physics2d/Contact2DListener.h"

namespace engine {
class Texture2D;
}

// Grid size of the surface in cells.
struct WaveGridSize {
    int x = 0, y = 0;
    static void Reflect(engine::RecordBuilder<WaveGridSize>& r) {
        r.Field("x", &WaveGridSize::x);
        r.Field("y", &WaveGridSize::y);
    }
};

class WaveTexture : public engine::Behaviour, public engine::Contact2DListener {
    ENGINE_TYPE(WaveTexture, engine::Behaviour)
public:
    static constexpr std::string_view TextureProperty = "_MainTex";
    // The pause of the worker before the first touched frame gives it a frame time (milliseconds).
    static constexpr int IdleSleepMs = 16;

    WaveGridSize SiezVe2{64, 64};
    bool isTouched = false;

    ~WaveTexture() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // One simulation step (what the worker runs in its loop); public for tests.
    void StepOnce();
    void Pop(int x, int y);
    // Touch reports of the surface: a collider entered or left, or stays at a world position.
    void TouchEnter() { isTouched = true; }
    void TouchExit() { isTouched = false; }
    void TouchStay(engine::Vector3 worldPosition);
    // The same for a surface in its local x-y plane (2D levels).
    void TouchStay2D(engine::Vector3 worldPosition);
    // 2D trigger contacts of the surface's collider.
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    // Copies for tests and the upload, taken under the lock.
    std::vector<float> CurrentHeights() const;
    std::vector<engine::Color> Pixels() const;
    // Starts or stops the worker (Start starts it; tests may run steps by hand instead).
    void StartWorker();
    void StopWorker();

private:
    void CompleteWave();
    void PopAtLocal(double along, double across);
    float& At(std::vector<float>& g, int x, int y) { return g[static_cast<size_t>(x * SiezVe2.y + y)]; }

    std::vector<float> mGridA, mGridB;
    std::vector<float>* waveCurrent = &mGridA;
    std::vector<float>* waveNext = &mGridB;
    std::vector<engine::Color> pixels;
    // A sprite shows the texture: the upload turns the cells half a turn (see Start).
    bool mHalfTurn = false;
    engine::Ref<engine::Texture2D> texture;
    std::atomic<bool> isRunning{false};
    std::atomic<int> sleepMs{0};
    mutable std::mutex mLock;
    std::condition_variable mWake;
    std::thread mWorker;
};
