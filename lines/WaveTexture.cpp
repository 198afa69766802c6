/*
 * Simulates waves on two height grids and shows their slopes as a texture. Start sizes the data,
 * creates the texture and launches a worker that repeats StepOnce, while touches write bumps
 * through Pop and Update uploads the colours on touched frames. mLock guards the grids, the
 * pointers that swap their roles and the pixels. The worker uses all of these, so it must be
 * joined before they are destroyed.
 */
#include "lines/WaveTexture.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/physics2d/Collider2D.h"

using namespace engine;

ENGINE_REGISTER_TYPE(WaveTexture) { t.Field("SiezVe2", &WaveTexture::SiezVe2); }

// A std::thread that is still joinable when destroyed ends the program. If OnDestroy has already
// stopped the worker, this call finds nothing to join.
WaveTexture::~WaveTexture() { StopWorker(); }

void WaveTexture::Start() {
    const int w = std::max(0, SiezVe2.x), h = std::max(0, SiezVe2.y);
    {
        std::lock_guard lock(mLock);
        mGridA.assign(static_cast<size_t>(w * h), 0.0f);
        mGridB.assign(static_cast<size_t>(w * h), 0.0f);
        pixels.assign(static_cast<size_t>(w * h), Color{0, 0, 0, 0});
    }
    texture = Texture2D::Create(std::max(1, w), std::max(1, h));
    if (MeshRenderer* mesh = GetComponent<MeshRenderer>())
        if (Material* m = mesh->material()) m->SetTexture(TextureProperty, texture.get());
    if (SpriteRenderer* sprite = GetComponent<SpriteRenderer>()) {
        // The sprite spans -5..5 in local x (and as far in y as the grid's aspect gives: a square grid
        // spans -5..5 in y too). Cell 0 lies at local +5 on both axes, so the upload turns the picture
        // half a turn to put each ripple where it was touched.
        const float width = static_cast<float>(std::max(1, w)), height = static_cast<float>(std::max(1, h));
        sprite->SetSprite(Sprite::Create(texture.get(), Rect{0, 0, width, height}, {0.5f, 0.5f}, width / 10.0f));
        mHalfTurn = true;
    }
    StartWorker();
}

void WaveTexture::StartWorker() {
    // Keeps a worker that already exists, since assigning over a joinable std::thread would end
    // the program.
    if (mWorker.joinable()) return;
    isRunning = true;
    mWorker = std::thread([this] { CompleteWave(); });
}

void WaveTexture::StopWorker() {
    {
        // The flag is cleared under the lock so that the worker cannot test it, miss the
        // notification and then sleep out its full pause.
        std::lock_guard lock(mLock);
        isRunning = false;
    }
    mWake.notify_all();
    if (mWorker.joinable()) mWorker.join();
}

void WaveTexture::OnDestroy() { StopWorker(); }

void WaveTexture::CompleteWave() {
    std::unique_lock lock(mLock);
    while (isRunning) {
        // StepOnce locks the same mutex, which is not recursive, so it must be released here
        // first.
        lock.unlock();
        StepOnce();
        lock.lock();
        const int ms = sleepMs.load();
        mWake.wait_for(lock, std::chrono::milliseconds(ms > 0 ? ms : IdleSleepMs), [this] { return !isRunning; });
    }
}

void WaveTexture::StepOnce() {
    std::lock_guard lock(mLock);
    const int w = SiezVe2.x, h = SiezVe2.y;
    // A grid needs three cells each way to have an inner cell. The size test also stops a step
    // before Start has filled the grids or after SiezVe2 changes the cell count.
    if (w < 3 || h < 3 || mGridA.size() != static_cast<size_t>(w * h)) return;
    std::vector<float>& cur = *waveCurrent;
    std::vector<float>& next = *waveNext;
    for (int x = 1; x <= w - 2; ++x)
        for (int y = 1; y <= h - 2; ++y) {
            const float sum = At(cur, x, y + 1) + At(cur, x, y - 1) + At(cur, x + 1, y) + At(cur, x - 1, y) +
                              At(cur, x + 1, y + 1) + At(cur, x + 1, y - 1) + At(cur, x - 1, y + 1) +
                              At(cur, x - 1, y - 1);
            float& v = At(next, x, y);
            // Before this line v holds the height from two steps ago. The new height is twice the
            // mean of the eight neighbours minus that: with neighbours and old height all at 0.4,
            // 3.2 * 0.25 - 0.4 gives 0.4, which the damping below lowers to 0.39.
            v = sum * 0.25f - v;
            v = std::clamp(v, -1.0f, 1.0f);
            // Heights within -1 to 1 differ by at most 2, so each channel stays within 0 to 1 and
            // level water gives 0.5. Pixels are stored row by row, unlike the heights, which At
            // stores column by column.
            pixels[static_cast<size_t>(x + y * w)] = {0.5f + (At(next, x - 1, y) - At(next, x + 1, y)) * 0.25f,
                                                      0.5f + (At(next, x, y - 1) - At(next, x, y + 1)) * 0.25f, 0, 1};
            v += v * -0.025f;
        }
    std::swap(waveCurrent, waveNext);
}

void WaveTexture::Pop(int x, int y) {
    std::lock_guard lock(mLock);
    const int w = SiezVe2.x, h = SiezVe2.y;
    if (mGridA.size() != static_cast<size_t>(std::max(0, w) * std::max(0, h))) return;
    for (int i = -5; i <= 4; ++i)
        for (int k = -5; k <= 4; ++k) {
            const int X = x + i, Y = y + k;
            if (X < 0 || X >= w - 1 || Y < 0 || Y >= h - 1) continue;
            const float d = std::sqrt(static_cast<float>(i * i + k * k));
            // Overwrites the height with a cosine bump: 1 at the centre, about -0.81 at distance
            // 4, and nothing from distance 5 on.
            if (d < 5) At(*waveCurrent, X, Y) = std::cos(d * Mathf::PI / 5.0f);
        }
}

void WaveTexture::TouchStay(Vector3 worldPosition) {
    const Vector3 p = transform()->InverseTransformPoint(worldPosition);
    PopAtLocal(p.x, p.z);
}

void WaveTexture::TouchStay2D(Vector3 worldPosition) {
    const Vector3 p = transform()->InverseTransformPoint(worldPosition);
    PopAtLocal(p.x, p.y);
}

void WaveTexture::PopAtLocal(double along, double across) {
    // Local 5 maps to cell 0 and local 0 to the middle, cell 32 of 64. Local -5 gives 64, just
    // past the grid, and Pop skips the cells that fall outside.
    const int cx = static_cast<int>((0.5 + (along / -5.0) * 0.5) * SiezVe2.x);
    const int cy = static_cast<int>((0.5 + (across / -5.0) * 0.5) * SiezVe2.y);
    Pop(cx, cy);
}

void WaveTexture::OnTriggerEnter2D(Collider2D*) { TouchEnter(); }
void WaveTexture::OnTriggerExit2D(Collider2D*) { TouchExit(); }
void WaveTexture::OnTriggerStay2D(Collider2D* other) {
    if (other) TouchStay2D(other->transform()->position());
}

void WaveTexture::Update() {
    if (!isTouched) return;
    // The worker's pause follows the frame time, so a frame of 0.02 seconds gives 20 ms. A result
    // of 0 falls back to IdleSleepMs.
    sleepMs = static_cast<int>(Time::deltaTime() * 1000.0f);
    if (Texture2D* tex = texture.get()) {
        // Works on a copy so that the lock is not held during the upload.
        std::vector<Color> shown = Pixels();
        if (mHalfTurn) std::reverse(shown.begin(), shown.end());  // both axes reversed
        tex->SetPixels(shown);
        tex->Apply();
    }
}

std::vector<float> WaveTexture::CurrentHeights() const {
    std::lock_guard lock(mLock);
    return *waveCurrent;
}

std::vector<Color> WaveTexture::Pixels() const {
    std::lock_guard lock(mLock);
    return pixels;
}
