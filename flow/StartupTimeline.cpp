/*
 * Watches the start-up from outside: a system run at the end of the frame compares the controller,
 * loading screen, forms and scene state with what it saw last and records the differences. A scene
 * listener adds its entries between those looks. Both go through Add into one shared
 * TimelineState, whose flags let each start-up step appear at most once per record. Start resets
 * that state and begins recording; Stop ends it but keeps the entries, so Find, Text and Print
 * still work afterwards.
 */
#include "flow/StartupTimeline.h"

#include <cstdint>
#include <locale>
#include <map>
#include <memory>
#include <sstream>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "framework/BaseUIForm.h"
#include "framework/GameController.h"
#include "framework/SysDefine.h"
#include "framework/UIManager.h"
#include "rewards/MMOUILoading.h"

namespace {

using EventType = StartupTimeline::EventType;

// Forms and the loading screen seen so far, and the record.
struct TimelineState {
    bool recording = false;
    StartupTimeline::Until until = StartupTimeline::Until::Stopped;
    double startTime = 0;
    uint64_t sceneToken = 0;
    std::vector<StartupTimeline::Entry> entries;

    // The name is kept beside the reference because a closing must still be reported after the
    // form's object is gone. `shown` starts false, so a form first met hidden gives no entry.
    struct SeenForm {
        engine::Ref<BaseUIForm> form;
        std::string name;
        bool shown = false;
    };
    std::map<int64_t, SeenForm> forms;
    engine::Ref<MMOUILoading> loading;
    // Start-up steps already recorded; `hasState` tells a Start that was really entered from the
    // initial value of `state`.
    bool sdkRequested = false, loadingShown = false, loadingFilled = false, loadingOver = false,
         loadingClosed = false, hasState = false;
    SceneState state = SceneState::Start;
};

TimelineState& S() {
    static TimelineState state;
    return state;
}

// Outside a recording, or once the record is full, the event is dropped without notice. The
// polling code sets its flags all the same, so a dropped step isn't tried again later.
void Add(EventType type, std::string detail = {}) {
    TimelineState& s = S();
    if (!s.recording || s.entries.size() >= StartupTimeline::MaxEntries) return;
    s.entries.push_back({engine::Time::unscaledTimeAsDouble() - s.startTime, type, std::move(detail)});
}

std::string FormName(const BaseUIForm& form) {
    return form.UIName().empty() ? form.gameObject()->name() : form.UIName();
}

// Forms whose shown flag changed since the last look, as (name, shown) pairs; forms gone with their
// objects count as closed.
std::vector<std::pair<std::string, bool>> FormChanges() {
    TimelineState& s = S();
    std::vector<std::pair<std::string, bool>> changes;
    // Forms whose objects are gone are handled first: one last seen shown is reported as closed,
    // then dropped. erase returns the next iterator, so the loop steps forward itself only for
    // forms that stay.
    for (auto it = s.forms.begin(); it != s.forms.end();) {
        if (it->second.form) {
            ++it;
            continue;
        }
        if (it->second.shown) changes.emplace_back(it->second.name, false);
        it = s.forms.erase(it);
    }
    // Forms live under the UI root canvas, which the form manager keeps across scene loads.
    for (engine::GameObject* root : engine::SceneManager::PersistentScene()->GetRootGameObjects()) {
        if (!root->CompareTag(SysDefine::SYS_TAG_CANVAS)) continue;
        for (BaseUIForm* form : root->GetComponentsInChildren<BaseUIForm>(true)) {
            const bool shown = form->gameObject()->activeSelf();
            // try_emplace leaves a known form's record alone, so `seen.shown` still holds the
            // value of the last look when it is compared. A form opened and closed between two
            // looks has the same flag in both and leaves no entry.
            auto [it, added] = s.forms.try_emplace(form->GetInstanceID());
            TimelineState::SeenForm& seen = it->second;
            if (added) seen.form = engine::Ref<BaseUIForm>(form);
            seen.name = FormName(*form);
            if (seen.shown != shown) changes.emplace_back(seen.name, shown);
            seen.shown = shown;
        }
    }
    return changes;
}

MMOUILoading* FindLoading() {
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes())
        for (engine::GameObject* root : scene->GetRootGameObjects())
            if (MMOUILoading* loading = root->GetComponentInChildren<MMOUILoading>(true)) return loading;
    return nullptr;
}

// Steps are tested in the order they are recorded, so several in one frame still come out in
// sequence. If an open screen is found closed in the frame where the init is first done, that
// frame adds filled (if still due), over and closed. If the init is done while the screen is open,
// over comes first and closed in a later frame.
void PollStartUp() {
    TimelineState& s = S();
    GameController* controller = GameController::Instance();
    if (controller && controller->IsSdkInitRequested() && !s.sdkRequested) {
        s.sdkRequested = true;
        Add(EventType::SdkStartRequested);
    }
    const bool initDone = controller && controller->IsInitDone();

    if (!s.loadingClosed) {
        // The loading screen is looked for until the start-up has gone past it.
        if (!s.loading && !initDone) s.loading = engine::Ref<MMOUILoading>(FindLoading());
        MMOUILoading* loading = s.loading.get();
        const bool opened = loading && loading->IsOpened();
        if (opened && !s.loadingShown) {
            s.loadingShown = true;
            Add(EventType::LoadingShown);
        }
        // A finished init counts as filled too, so a wait for the network that fell between two
        // looks doesn't leave the step out.
        if (s.loadingShown && !s.loadingFilled && ((loading && loading->IsWaitingNetwork()) || initDone)) {
            s.loadingFilled = true;
            Add(EventType::LoadingFilled);
        }
        if (s.loadingShown && !opened) {
            s.loadingClosed = true;
            if (!s.loadingOver && initDone) {
                s.loadingOver = true;
                Add(EventType::LoadingOver);
            }
            Add(EventType::LoadingClosed);
        }
    }
    // Covers a run in which no loading screen was seen, one where it is still open, and one where
    // it closed before the init was done.
    if (initDone && !s.loadingOver) {
        s.loadingOver = true;
        Add(EventType::LoadingOver);
    }
}

void PollState() {
    TimelineState& s = S();
    GameController* controller = GameController::Instance();
    if (controller && controller->mFSM && !controller->mFSM->CurrentStateID().IsEmpty()) {
        const SceneState state = controller->GameSceneState();
        // The first state is recorded even if it is Start, which `state` already holds. Of several
        // changes within one frame only the last is seen.
        if (!s.hasState || state != s.state) Add(EventType::StateEntered, engine::EnumName(state));
        s.hasState = true;
        s.state = state;
    }
}

// The loading is over, a state after Start is current and no transition form is shown.
bool StartUpOver() {
    const TimelineState& s = S();
    if (!s.loadingOver || !s.hasState || s.state == SceneState::Start) return false;
    for (const auto& [id, seen] : s.forms)
        if (seen.shown && seen.name == UIManager::TransitionFormName) return false;
    return true;
}

class StartupTimelineSystem : public engine::EngineSystem {
public:
    void OnEndFrame() override {
        if (!S().recording) return;
        // Within one frame, in the order things follow each other: the start-up steps, the forms the old
        // state closed, the state entered, then the forms it (or a scene change) showed.
        PollStartUp();
        // One result serves both loops, because the call also updates the stored flags: a second
        // call would find these changes already taken in.
        const auto changes = FormChanges();
        for (const auto& [name, shown] : changes)
            if (!shown) Add(EventType::FormClosed, name);
        PollState();
        for (const auto& [name, shown] : changes)
            if (shown) Add(EventType::FormShown, name);
        // Checked after the frame's entries are in, so the state or form change that ends the
        // start-up is still part of the record.
        if (S().until == StartupTimeline::Until::StartUpOver && StartUpOver()) StartupTimeline::Stop();
    }
    void OnReset() override {
        TimelineState& s = S();
        s.recording = false;
        s.sceneToken = 0;  // the engine's reset drops the scene listeners itself
    }
    // After the systems that may show forms at the end of the frame.
    int Order() const override { return 1000; }
};

const bool kRegistered = [] {
    engine::Engine::AddSystem(std::make_shared<StartupTimelineSystem>());
    return true;
}();

}  // namespace

void StartupTimeline::Start(Until until) {
    // Must come before the assignment below, which wipes the token: the old listener would
    // otherwise stay registered and each scene load would be recorded twice.
    Stop();
    TimelineState& s = S();
    s = TimelineState();
    s.recording = true;
    s.until = until;
    s.startTime = engine::Time::unscaledTimeAsDouble();
    s.sceneToken = engine::SceneManager::sceneLoaded().Add(
        [](engine::Scene* scene) { Add(EventType::SceneLoaded, scene ? scene->name() : std::string()); });
}

void StartupTimeline::Stop() {
    TimelineState& s = S();
    if (s.sceneToken) engine::SceneManager::sceneLoaded().RemoveToken(s.sceneToken);
    s.sceneToken = 0;
    s.recording = false;
    s.forms.clear();  // the forms seen are let go with the record's end
    s.loading.Reset();
}

bool StartupTimeline::IsRecording() { return S().recording; }

const std::vector<StartupTimeline::Entry>& StartupTimeline::Entries() { return S().entries; }

// The pointer refers into the entries themselves, so a later event or a new Start can invalidate
// it.
const StartupTimeline::Entry* StartupTimeline::Find(EventType type, std::string_view detail) {
    for (const Entry& e : S().entries)
        if (e.type == type && (detail.empty() || e.detail == detail)) return &e;
    return nullptr;
}

std::string_view StartupTimeline::TypeName(EventType type) {
    switch (type) {
        case EventType::SdkStartRequested:
            return "SDK start requested";
        case EventType::LoadingShown:
            return "loading screen shown";
        case EventType::LoadingFilled:
            return "loading screen filled";
        case EventType::LoadingOver:
            return "loading over";
        case EventType::LoadingClosed:
            return "loading screen closed";
        case EventType::SceneLoaded:
            return "scene loaded";
        case EventType::FormShown:
            return "form shown";
        case EventType::FormClosed:
            return "form closed";
        case EventType::StateEntered:
            return "state entered";
    }
    return "?";
}

std::string StartupTimeline::Text() {
    std::ostringstream out;
    // The classic locale keeps the decimal point whatever the program's global locale is.
    out.imbue(std::locale::classic());
    out.setf(std::ios::fixed);
    out.precision(3);
    out << "start-up timeline (seconds since start):\n";
    for (const Entry& e : S().entries) {
        // The width holds for one output only, so it is set anew for each line: 1.5 seconds prints
        // as 1.500 with four spaces before it.
        out.width(9);
        out << e.time << "  " << TypeName(e.type);
        if (!e.detail.empty()) out << ": " << e.detail;
        out << '\n';
    }
    return out.str();
}

void StartupTimeline::Print(std::FILE* out) {
    if (!out) return;
    const std::string text = Text();
    std::fputs(text.c_str(), out);
    std::fflush(out);
}
