/*
 * Reads and writes game values through an option's callbacks. Each method first checks that the
 * option has the right kind and callback, then makes the call inside Guarded, so exceptions from
 * game code stop here. A failed read yields 0, false or empty text, while a failed write or run
 * returns false.
 */
#include "engine/debug/DebugOption.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Runs a game callback; an error it throws is logged and reported as failure.
template <typename Fn>
bool Guarded(const std::string& option, const char* what, Fn&& fn) {
    // Callers pass results out through captured variables. When the callback throws, the
    // assignment never happens and the variable keeps its default.
    try {
        fn();
        return true;
    } catch (const std::exception& e) {
        Log::Format(LogLevel::Error, "debug option '", option, "': ", what, " failed: ", e.what());
    } catch (...) {
        Log::Format(LogLevel::Error, "debug option '", option, "': ", what, " failed");
    }
    return false;
}

}  // namespace

int DebugOption::IntValue() const {
    int value = 0;
    if (mKind == DebugOptionKind::Integer && mGetInt) Guarded(mName, "reading", [&] { value = mGetInt(); });
    return value;
}

bool DebugOption::SetInt(int value) {
    if (mKind != DebugOptionKind::Integer || !mSetInt) {
        Log::Format(LogLevel::Warning, "debug option '", mName, "' takes no integer");
        return false;
    }
    // std::clamp needs min <= max; DebugPage::AddInt ensures it by swapping a reversed pair.
    value = std::clamp(value, mMin, mMax);
    return Guarded(mName, "writing", [&] { mSetInt(value); });
}

bool DebugOption::StepInt(int steps) {
    // Computed in 64 bits so that a large step count or a value near INT_MAX cannot overflow
    // before the clamp. At 95 with step 10 and maximum 99, one step gives 105 and writes 99.
    long long next = static_cast<long long>(IntValue()) + static_cast<long long>(steps) * mStep;
    next = std::clamp<long long>(next, mMin, mMax);
    return SetInt(static_cast<int>(next));
}

bool DebugOption::BoolValue() const {
    bool value = false;
    if (mKind == DebugOptionKind::Switch && mGetBool) Guarded(mName, "reading", [&] { value = mGetBool(); });
    return value;
}

bool DebugOption::SetBool(bool value) {
    if (mKind != DebugOptionKind::Switch || !mSetBool) {
        Log::Format(LogLevel::Warning, "debug option '", mName, "' is not a switch");
        return false;
    }
    return Guarded(mName, "writing", [&] { mSetBool(value); });
}

bool DebugOption::Run() {
    // An action registered with an empty callback is refused here too, before std::function could
    // throw.
    if (mKind != DebugOptionKind::Action || !mRun) {
        Log::Format(LogLevel::Warning, "debug option '", mName, "' is not an action");
        return false;
    }
    return Guarded(mName, "running", [&] { mRun(); });
}

std::string DebugOption::Text() const {
    std::string text;
    if (mKind == DebugOptionKind::Text && mText) Guarded(mName, "reading", [&] { text = mText(); });
    return text;
}

}  // namespace engine
