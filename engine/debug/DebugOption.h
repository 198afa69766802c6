#pragma once
// One entry of a debug-console page: an integer property, a switch, an action or a line of text. It holds
// the display name and the callbacks that read and write the game's state; nothing is stored here. Every
// callback is guarded: an error it throws is logged and the call reports failure.
#include <climits>
#include <functional>
#include <string>

namespace engine {

enum class DebugOptionKind { Integer, Switch, Action, Text };

class DebugOption {
public:
    DebugOptionKind kind() const { return mKind; }
    // UTF-8 display name.
    const std::string& name() const { return mName; }

    // Integer options: the range and the step a front-end moves by.
    int min() const { return mMin; }
    int max() const { return mMax; }
    int step() const { return mStep; }
    // Current value through the getter (0 without one, or for other kinds).
    int IntValue() const;
    // Writes `value` clamped to [min, max] through the setter. False for other kinds or without a setter.
    bool SetInt(int value);
    // Moves by `steps` × step from the current value, clamped.
    bool StepInt(int steps);

    // Switches.
    bool BoolValue() const;
    bool SetBool(bool value);
    bool Toggle() { return SetBool(!BoolValue()); }

    // Actions: runs the callback.
    bool Run();

    // Text lines: the current text.
    std::string Text() const;

private:
    friend class DebugPage;
    DebugOptionKind mKind = DebugOptionKind::Text;
    std::string mName;
    int mMin = INT_MIN, mMax = INT_MAX, mStep = 1;
    std::function<int()> mGetInt;
    std::function<void(int)> mSetInt;
    std::function<bool()> mGetBool;
    std::function<void(bool)> mSetBool;
    std::function<void()> mRun;
    std::function<std::string()> mText;
};

}  // namespace engine
