#pragma once
// A named page of debug-console options, in the order they were added. Names are UTF-8 in any script;
// malformed bytes are replaced by U+FFFD (logged). Option names are unique within a page.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/debug/DebugOption.h"

namespace engine {

struct ObjectHandle;

class DebugPage {
public:
    explicit DebugPage(std::string name);

    const std::string& name() const { return mName; }
    const std::vector<DebugOption>& options() const { return mOptions; }
    DebugOption* Find(std::string_view optionName);
    const DebugOption* Find(std::string_view optionName) const;

    // Each returns the page for chaining; a name already on the page is logged and not added again.
    DebugPage& AddInt(std::string optionName, std::function<int()> get, std::function<void(int)> set,
                      int min = INT_MIN, int max = INT_MAX, int step = 1);
    DebugPage& AddSwitch(std::string optionName, std::function<bool()> get, std::function<void(bool)> set);
    DebugPage& AddAction(std::string optionName, std::function<void()> run);
    DebugPage& AddText(std::string optionName, std::function<std::string()> text);
    DebugPage& AddText(std::string optionName, std::string text);
    bool RemoveOption(std::string_view optionName);
    void Clear() { mOptions.clear(); }
    // True when the page was given an owner that has since been destroyed.
    bool IsOrphaned() const;

    // Makes `text` valid UTF-8, logging when bytes had to be replaced.
    static std::string CleanName(std::string text);

private:
    friend class DebugConsole;
    DebugOption* Add(std::string optionName, DebugOptionKind kind);

    std::string mName;
    std::vector<DebugOption> mOptions;
    // The object the page belongs to, when given: the page goes when it is destroyed.
    std::shared_ptr<ObjectHandle> mOwner;
};

}  // namespace engine
