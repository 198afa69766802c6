/*
 * Keeps the registered debug pages, the visible flag and its callback in one shared state.
 * Look-ups go through LivePages, which first drops pages whose owner is gone, so a dead owner's
 * callbacks are not reached by name. The calls that drive an option find it with Lookup, which
 * logs a miss, and leave kind checks and error handling to DebugOption.
 */
#include "engine/debug/DebugConsole.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

namespace {

// Pages are held by pointer so that their addresses survive growth of the vector; the reference
// from AddPage stays good until the page is removed.
struct ConsoleState {
    std::vector<std::unique_ptr<DebugPage>> pages;
    bool visible = false;
    Action<bool> visibilityChanged;
};

// Built on first use, so it is ready even for code that runs during static initialisation.
ConsoleState& State() {
    static ConsoleState state;
    return state;
}

// Empties the console when the engine resets.
class DebugConsoleSystem : public EngineSystem {
public:
    // Hides the console without raising visibilityChanged, and drops its listeners too; they must
    // subscribe again after a reset.
    void OnReset() override {
        State().pages.clear();
        State().visible = false;
        State().visibilityChanged.Clear();
    }
};

// The initialiser is run for its side effect: it registers the system before any reset can need
// it.
const bool kRegistered = [] {
    Engine::AddSystem(std::make_shared<DebugConsoleSystem>());
    return true;
}();

// The purge destroys pages, so even a plain look-up can invalidate a DebugPage or DebugOption
// pointer kept from earlier.
std::vector<std::unique_ptr<DebugPage>>& LivePages() {
    auto& pages = State().pages;
    std::erase_if(pages, [](const std::unique_ptr<DebugPage>& p) { return p->IsOrphaned(); });
    return pages;
}

// The option, or nullptr with a logged warning.
DebugOption* Lookup(std::string_view page, std::string_view option) {
    DebugPage* p = DebugConsole::FindPage(page);
    if (!p) {
        Log::Format(LogLevel::Warning, "debug console: no page '", page, "'");
        return nullptr;
    }
    DebugOption* o = p->Find(option);
    if (!o) Log::Format(LogLevel::Warning, "debug console: page '", page, "' has no option '", option, "'");
    return o;
}

}  // namespace

DebugPage& DebugConsole::AddPage(std::string name, const Object* owner) {
    // Cleaned before the search, because stored names are clean. A malformed name would otherwise
    // miss its own page and add another one on each call.
    name = DebugPage::CleanName(std::move(name));
    DebugPage* page = FindPage(name);
    if (page) {
        page->Clear();
    } else {
        State().pages.push_back(std::make_unique<DebugPage>(std::move(name)));
        page = State().pages.back().get();
    }
    // Set for a reused page as well: adding it again without an owner detaches it from the former
    // one. The page holds the owner's handle, not the object, so it does not keep the owner alive.
    page->mOwner = owner ? owner->Handle() : nullptr;
    return *page;
}

bool DebugConsole::RemovePage(std::string_view name) {
    return std::erase_if(LivePages(),
                         [name](const std::unique_ptr<DebugPage>& p) { return p->name() == name; }) > 0;
}

DebugPage* DebugConsole::FindPage(std::string_view name) {
    for (auto& page : LivePages())
        if (page->name() == name) return page.get();
    return nullptr;
}

DebugOption* DebugConsole::FindOption(std::string_view page, std::string_view option) {
    DebugPage* p = FindPage(page);
    return p ? p->Find(option) : nullptr;
}

std::vector<DebugPage*> DebugConsole::Pages() {
    std::vector<DebugPage*> out;
    for (auto& page : LivePages()) out.push_back(page.get());
    return out;
}

void DebugConsole::Show() {
    if (State().visible) return;
    // The flag changes before the callback runs, so a listener that asks IsVisible sees the new
    // state and a nested Show returns at once.
    State().visible = true;
    State().visibilityChanged.Invoke(true);
}

void DebugConsole::Hide() {
    if (!State().visible) return;
    State().visible = false;
    State().visibilityChanged.Invoke(false);
}

bool DebugConsole::IsVisible() { return State().visible; }
Action<bool>& DebugConsole::visibilityChanged() { return State().visibilityChanged; }

bool DebugConsole::Invoke(std::string_view page, std::string_view option) {
    DebugOption* o = Lookup(page, option);
    if (!o) return false;
    // Other kinds fall through to Run, which refuses and logs integer and text options.
    if (o->kind() == DebugOptionKind::Switch) return o->Toggle();
    return o->Run();
}

bool DebugConsole::SetInt(std::string_view page, std::string_view option, int value) {
    DebugOption* o = Lookup(page, option);
    return o && o->SetInt(value);
}

bool DebugConsole::StepInt(std::string_view page, std::string_view option, int steps) {
    DebugOption* o = Lookup(page, option);
    return o && o->StepInt(steps);
}

bool DebugConsole::SetSwitch(std::string_view page, std::string_view option, bool value) {
    DebugOption* o = Lookup(page, option);
    return o && o->SetBool(value);
}

bool DebugConsole::Toggle(std::string_view page, std::string_view option) {
    DebugOption* o = Lookup(page, option);
    return o && o->Toggle();
}

}  // namespace engine
