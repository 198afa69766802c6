/*
 * Turns plain inputs into tweens, coordinates, directions, curve points and time stamps. World2UI
 * passes its result through Screen2UI, which needs UIRootCanvas to be set first. The tweened
 * helpers return at once and finish in callbacks on later frames, so those callbacks capture what
 * they need by value. GetOfflineTime and ToOfflineTimeStamp are a pair and rely on the same clock.
 */
#include "framework/Utilities.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "common/TextFormat.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTargets.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "common/GameConst.h"
#include "framework/UnbiasedTime.h"

namespace {

// Shortest text that reads back as the same float, C locale.
std::string FloatText(float v) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the range up to end; 0.5
    // gives "0.5".
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), v);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

}  // namespace

std::string Utilities::FormatText(std::string_view format, std::string_view arg) {
    return text::Fill(format, {arg});
}

std::string Utilities::NumForShort(int pNum) { return std::to_string(pNum); }

void Utilities::SetByTime(float time, std::function<void()> callback, const engine::Object* owner) {
    // A scratch number tweened with the default settings; only its completion matters.
    engine::Tween tween = engine::Tween::Float(0, 100, time, nullptr);
    if (owner) tween.SetTarget(owner);  // a destroyed owner ends the tween silently
    tween.OnComplete([time, callback = std::move(callback)] {
        engine::Log::Error(std::string(GameConst::SetByTimeText) + FloatText(time));
        if (callback) callback();
    });
}

void Utilities::SetTextNumAnim(int oldNum, int newNum, engine::Text* uiText, float showTime,
                               std::string_view forwardAppendText, std::string_view backAppendText) {
    if (!uiText) {
        engine::Log::Error(GameConst::NoLabelText);
        return;
    }
    // The tween outlives this call: the label is held through a Ref that is tested at each step,
    // and the affixes are copied because the views may point at text that is gone by then.
    engine::Ref<engine::Text> label(uiText);
    std::string before(forwardAppendText), after(backAppendText);
    engine::Tween::Float(
        static_cast<float>(oldNum), static_cast<float>(newNum), showTime,
        [label, before, after](float v) {
            // Floor, not truncation: on the way from 0 to -3, a value of -0.5 shows as -1.
            if (label) label->SetText(before + std::to_string(static_cast<long long>(std::floor(v))) + after);
        })
        .SetTarget(uiText)
        .OnComplete([label, before, after, newNum] {
            // Written from the integer, since a float can't hold every int above 16777216;
            // 16777217 would show as 16777216.
            if (label) label->SetText(before + std::to_string(newNum) + after);
        });
}

void Utilities::FlyTo(engine::Graphic* graphic, float moveValue1, float moveValue2,
                      std::function<void()> callback) {
    if (!graphic) {
        engine::Log::Error(GameConst::NoGraphicText);
        return;
    }
    engine::Color c = graphic->color();
    c.a = 0;
    graphic->SetColor(c);
    engine::Transform* node = graphic->transform();
    // Read once, so both moves are measured from the same start: from height 10 with values 2 and
    // 3, the graphic rises to 12 and then to 13.
    float y = node->position().y;
    mySequence = engine::Sequence::Create();
    // Join runs a fade alongside the move appended just before it, so the whole run takes 0.5 + 1
    // + 0.5 = 2 seconds.
    mySequence.Append(engine::Tweens::MoveY(node, y + moveValue1, 0.5f))
        .Join(engine::Tweens::Fade(graphic, 1, 0.5f))
        .AppendInterval(1.0f)
        .Append(engine::Tweens::MoveY(node, y + moveValue2, 0.5f))
        .Join(engine::Tweens::Fade(graphic, 0, 0.5f))
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });
}

void Utilities::PlayParticle(engine::ParticleSystem* particle) {
    if (!particle) {
        engine::Log::Error(GameConst::NoParticleText);
        return;
    }
    particle->Simulate(0, true, true);
    particle->gameObject()->SetActive(true);
    particle->Play();
}

engine::Vector2 Utilities::Screen2UI(engine::Vector2 screenPoint) {
    // Calling an empty std::function throws, so an unset provider counts as no canvas.
    engine::Canvas* canvas = UIRootCanvas ? UIRootCanvas() : nullptr;
    auto* rect = canvas ? dynamic_cast<engine::RectTransform*>(canvas->transform()) : nullptr;
    if (!rect) {
        engine::Log::Error(GameConst::NoRootCanvasText);
        return engine::Vector2::zero();
    }
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint, canvas->worldCamera(),
                                                                     local);
    return local;
}

engine::Vector2 Utilities::World2UI(engine::Vector3 worldPoint) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) {
        engine::Log::Error(GameConst::NoMainCameraText);
        return engine::Vector2::zero();
    }
    engine::Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return Screen2UI(engine::Vector2(screen.x, screen.y));
}

engine::Vector2 Utilities::UI2Screen(const engine::RectTransform* target,
                                     const engine::RectTransform* canvas) {
    if (!target || !canvas) {
        engine::Log::Error(GameConst::NoRectText);
        return engine::Vector2::zero();
    }
    engine::Rect size = canvas->rect();
    float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    engine::Vector2 p = target->anchoredPosition();
    // The anchored position is taken as an offset from the canvas centre: x 100 on a canvas 1000
    // wide becomes 200 on a screen 2000 wide, and the half width added below makes it 1200. A
    // canvas axis of size zero gives the screen's middle instead of a division by zero.
    float x = size.width != 0 ? p.x / size.width * w : 0.0f;
    float y = size.height != 0 ? p.y / size.height * h : 0.0f;
    return {x + w * 0.5f, y + h * 0.5f};
}

float Utilities::GetAngle(engine::Vector3 a, engine::Vector3 b) { return engine::Vector3::Angle(a, b); }

engine::Vector3 Utilities::RotateRound(engine::Vector3 position, engine::Vector3 center, engine::Vector3 axis,
                                       float angle) {
    return center + engine::Quaternion::AngleAxis(angle, axis) * (position - center);
}

DirectionType Utilities::CheckTargetDirForMe(const engine::Transform* self, const engine::Transform* target) {
    using engine::Vector3;
    if (!self || !target) {
        engine::Log::Error(GameConst::NoDirectionObjectText);
        return DirectionType::Forward;
    }
    Vector3 dir = target->position() - self->position();
    Vector3 forward = self->forward();
    Vector3 right = self->right();
    // The Y of the cross product is positive when the target is to the right: forward (0, 0, 1)
    // and direction (1, 0, 0) give 1.
    float side = Vector3::Cross(forward, dir.normalized()).y;
    if (side > 0 && GetAngle(right, dir) <= 45.0f) return DirectionType::Right;
    if (side < 0 && GetAngle(-right, dir) <= 45.0f) return DirectionType::Left;
    float ahead = Vector3::Dot(forward, dir.normalized());
    if (ahead > 0) return DirectionType::Forward;
    if (ahead < 0) return DirectionType::Back;
    // With a level forward, a target straight above or below ends here, since both side and ahead
    // are 0.
    return DirectionType::Left;
}

std::vector<engine::Vector3> Utilities::GetPathPoints(engine::Vector3 startPos, engine::Vector3 endPos,
                                                      engine::Vector3 centerPos, int needPointNumber) {
    using engine::Vector3;
    if (needPointNumber < 0) {
        engine::Log::Error(std::string(GameConst::BadPathPointCountText) + std::to_string(needPointNumber));
        return {};
    }
    // Handled apart because the loop would divide 0 by 0.
    if (needPointNumber == 0) return {startPos};
    std::vector<Vector3> points;
    points.reserve(static_cast<size_t>(needPointNumber) + 1);
    for (int i = 0; i <= needPointNumber; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(needPointNumber);
        // Two lerps and a lerp between them give the curve: with start 0, centre 10 and end 0 on
        // one axis, t = 0.5 gives a = 5, b = 5 and a point at 5, so the curve bends toward the
        // centre point without reaching it.
        Vector3 a = Vector3::Lerp(startPos, centerPos, t);
        Vector3 b = Vector3::Lerp(centerPos, endPos, t);
        points.push_back(Vector3::Lerp(a, b, t));
    }
    return points;
}

std::chrono::milliseconds Utilities::GetOfflineTime(std::string_view lastOfflineTime) {
    int64_t stamp = 0;
    const char* first = lastOfflineTime.data();
    const char* last = first + lastOfflineTime.size();
    auto [end, ec] = std::from_chars(first, last, stamp);
    // Stamps beyond what the clock can hold (about 292 years either side of 1970) are refused too.
    constexpr int64_t kMaxStamp = 9'000'000'000'000;
    // from_chars stops at the first character it can't use, so "12a" fails on end != last; empty
    // text, a leading space and a plus sign fail on ec.
    if (ec != std::errc() || end != last || stamp > kMaxStamp || stamp < -kMaxStamp) {
        engine::Log::Error(std::string(GameConst::BadOfflineTimeText) + std::string(lastOfflineTime));
        return std::chrono::milliseconds(0);
    }
    auto then = std::chrono::system_clock::time_point(std::chrono::milliseconds(stamp));
    // Negative when the stamp lies after Now(). The stamp has to come from Now() too: one taken
    // from the plain system clock would, with timeOffset 0, count 8 hours too many.
    return std::chrono::duration_cast<std::chrono::milliseconds>(UnbiasedTime::Ins()->Now() - then);
}

std::string Utilities::ToOfflineTimeStamp(std::chrono::system_clock::time_point time) {
    // Fractions of a millisecond are cut off toward zero.
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count();
    return std::to_string(static_cast<long long>(ms));
}
