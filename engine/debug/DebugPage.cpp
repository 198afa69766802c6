/*
 * Builds and searches the option list of one page. The public Add methods share the private Add,
 * which cleans the name, refuses duplicates and creates the entry; the caller then fills in the
 * callbacks for its kind. Options are stored by value in a vector, so adding or removing one can
 * invalidate pointers to the others.
 */
#include "engine/debug/DebugPage.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/ui/Utf8.h"

namespace engine {

DebugPage::DebugPage(std::string name) : mName(CleanName(std::move(name))) {}

std::string DebugPage::CleanName(std::string text) {
    std::string out;
    out.reserve(text.size());
    // The loop has no increment of its own: Decode moves pos past each character it reads. Any
    // difference between the re-encoded text and the input means that bytes were replaced.
    for (size_t pos = 0; pos < text.size();) Utf8::Append(out, Utf8::Decode(text, pos));
    if (out != text) {
        Log::Format(LogLevel::Warning, "debug console: the name '", out, "' was not valid UTF-8");
        return out;
    }
    return text;
}

// The handle outlives its object, and its object pointer is null once that is destroyed. A page
// without an owner is never orphaned.
bool DebugPage::IsOrphaned() const { return mOwner && !mOwner->object; }

// The name is compared byte for byte and not cleaned first, so a malformed one does not find the
// option stored under its repaired name.
DebugOption* DebugPage::Find(std::string_view optionName) {
    for (auto& option : mOptions)
        if (option.mName == optionName) return &option;
    return nullptr;
}

const DebugOption* DebugPage::Find(std::string_view optionName) const {
    // The cast is sound because the other overload changes nothing.
    return const_cast<DebugPage*>(this)->Find(optionName);
}

// Returns null for a duplicate, and the existing option keeps its callbacks. The pointer is good
// only until the list next changes, so callers fill the entry at once.
DebugOption* DebugPage::Add(std::string optionName, DebugOptionKind kind) {
    optionName = CleanName(std::move(optionName));
    if (Find(optionName)) {
        Log::Format(LogLevel::Error, "debug page '", mName, "' already has an option '", optionName, "'");
        return nullptr;
    }
    DebugOption& option = mOptions.emplace_back();
    option.mKind = kind;
    option.mName = std::move(optionName);
    return &option;
}

DebugPage& DebugPage::AddInt(std::string optionName, std::function<int()> get, std::function<void(int)> set,
                             int min, int max, int step) {
    if (DebugOption* option = Add(std::move(optionName), DebugOptionKind::Integer)) {
        // A reversed range such as 10 to 0 becomes 0 to 10, as the clamping in DebugOption
        // requires.
        if (min > max) std::swap(min, max);
        option->mMin = min;
        option->mMax = max;
        // A zero or negative step becomes 1, so a positive step count never moves the value down.
        option->mStep = step > 0 ? step : 1;
        option->mGetInt = std::move(get);
        option->mSetInt = std::move(set);
    }
    return *this;
}

DebugPage& DebugPage::AddSwitch(std::string optionName, std::function<bool()> get,
                                std::function<void(bool)> set) {
    if (DebugOption* option = Add(std::move(optionName), DebugOptionKind::Switch)) {
        option->mGetBool = std::move(get);
        option->mSetBool = std::move(set);
    }
    return *this;
}

DebugPage& DebugPage::AddAction(std::string optionName, std::function<void()> run) {
    if (DebugOption* option = Add(std::move(optionName), DebugOptionKind::Action))
        option->mRun = std::move(run);
    return *this;
}

DebugPage& DebugPage::AddText(std::string optionName, std::function<std::string()> text) {
    if (DebugOption* option = Add(std::move(optionName), DebugOptionKind::Text))
        option->mText = std::move(text);
    return *this;
}

DebugPage& DebugPage::AddText(std::string optionName, std::string text) {
    // The lambda owns the string, so the caller's text need not outlive the call. It converts to
    // std::function, which selects the other overload rather than this one again.
    return AddText(std::move(optionName), [text = std::move(text)] { return text; });
}

bool DebugPage::RemoveOption(std::string_view optionName) {
    return std::erase_if(mOptions, [optionName](const DebugOption& o) { return o.name() == optionName; }) > 0;
}

}  // namespace engine
