#pragma once
// Fixture of the reward-screen tests: the loopback reward service, a recording agent, a 540 x 960
// screen, a player who has seen the onboarding and is logged in through the module's own start-up, and
// presses that go through the UI event system (a tap at the button's centre, then one frame). With
// REWARD_SCREENS_DUMP set to a folder, Snapshot writes the current screen there as a PNG.
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "data/ConfigManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/frontend/Frontend.h"
#include "engine/frontend/OffscreenTarget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/PointerSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "rewards/MMOAPIRequestManager.h"
#include "rewards/MMOBtns.h"
#include "rewards/MMOLevelBar.h"
#include "rewards/MMOLangText.h"
#include "rewards/MMOModule.h"
#include "rewards/MMORespondLogin.h"
#include "rewards/MMOUIManager.h"
#include "rewards/RewardServerTest.h"

// The recording agent, keeping the last rewarded-video callback (answered by the test) and the bonuses
// paid.
class ScreensAgent : public RecordingAgent {
public:
    std::function<void(bool)> pendingRV;
    std::string lastRVPlacement;
    std::vector<int> bonuses;
    void ShowRV(const std::string& pos, std::function<void(bool)> result) override {
        RecordingAgent::ShowRV(pos, result);
        lastRVPlacement = pos;
        pendingRV = std::move(result);
    }
    void GetBonus(engine::Vector3 pos, int count) override {
        RecordingAgent::GetBonus(pos, count);
        bonuses.push_back(count);
        diamond += count;
    }
    void SetDiamond(int value) override {
        RecordingAgent::SetDiamond(value);
        diamond = value;
    }
    std::string shared;
    void Share(const std::string& content) override {
        RecordingAgent::Share(content);
        shared = content;
    }
    // Answers the pending video once.
    void FinishRV(bool ok) {
        auto result = std::move(pendingRV);
        pendingRV = {};
        if (result) result(ok);
    }
};

class RewardScreensTest : public RewardServerTest {
protected:
    void SetUp() override {
        RewardServerTest::SetUp();
        engine::Frontend::PublishScreenSize(540, 960);
        ASSERT_TRUE(ConfigManager::LoadConfig(ConfigManager::CfgDataFileName));
        agent.isMMOUser = true;
        agent.level = 1;
        agent.configByKey["MMOMovieSwitch"] = "0";
        agent.configByKey["BubbleDelta"] = "0";
        agent.configByKey["BonusLevel"] = "";
        agent.configByKey["InviteCount"] = "";
        module = MMOModule::Instance();
    }

    // A registered player past the onboarding, logged in; the start-up's screens are over.
    void LogIn(const std::string& username = "Neo") {
        auto data = MMOUserData::Instance();
        data->SetUsername(username);
        data->FinishMovie();
        data->FinishFirstSubmit();
        data->FinishGuide();
        module->EnableMMO(true, false);
        engine::Ref<MMOModule> ref(module);
        module->Init(&agent, [this, ref] {
            ++initOver;
            if (ref) ref->StartGame([this] { ++startOver; });
        });
        ASSERT_TRUE(WaitFor([this] { return initOver == 1 && LoggedIn() && startOver == 1; }, 5));
        RunFrames(1.0f);
        ASSERT_TRUE(module->IsAccessible());
    }
    // The HUD template under a full-screen canvas scaled from 1080 x 1920, handed to the module.
    void MakeHud() {
        engine::GameObject* canvas = engine::GameObject::CreateUI("HudCanvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::CanvasScaler>()->SetReferenceResolution({1080, 1920});
        const auto* tpl = engine::Resources::Load<engine::GameObject>(MMOBtns::HudTemplatePath);
        ASSERT_NE(tpl, nullptr);
        hud = engine::Instantiate(tpl, canvas->transform());
        btns = hud->GetComponentInChildren<MMOBtns>(true);
        bar = hud->GetComponentInChildren<MMOLevelBar>(true);
        ASSERT_NE(btns, nullptr);
        ASSERT_NE(bar, nullptr);
        module->SetMMOUI(btns, bar);
    }
    static bool LoggedIn() { return MMOAPIRequestManager::Instance()->GetData<MMORespondLogin>() != nullptr; }
    MMOUIManager* UI() const { return module->UIMgr(); }
    template <typename T>
    T* Form() const {
        return UI()->GetUI<T>();
    }
    template <typename T>
    bool Open() const {
        T* form = UI()->GetUI<T>();
        return form && form->IsOpened();
    }
    // The component T on the object at `path` under the form's object.
    template <typename T, typename F>
    T* Part(const std::string& path) const {
        F* form = Form<F>();
        if (!form) return nullptr;
        engine::GameObject* go = form->gameObject()->FindChild(path);
        return go ? go->template GetComponent<T>() : nullptr;
    }
    static std::string TextOf(engine::Text* text) { return text ? text->text() : std::string("<none>"); }

    // Taps the button's centre through the event system and runs one frame; false when the button is
    // missing or not active in the hierarchy.
    static bool Tap(engine::Button* button) {
        if (!button || !button->gameObject()->activeInHierarchy()) return false;
        auto* rect = button->GetComponent<engine::RectTransform>();
        const engine::Rect r = engine::RectTransformUtility::ScreenRect(rect);
        engine::PointerSource::Tap(engine::Vector2(r.x + r.width * 0.5f, r.y + r.height * 0.5f));
        Frame();
        return true;
    }

    void Snapshot(const std::string& name) {
        const char* dump = std::getenv("REWARD_SCREENS_DUMP");
        if (!dump) return;
        Frame();
        if (mFrontend.RenderOffscreen(mTarget)) mTarget.SavePng(std::string(dump) + "/" + name + ".png");
    }

    ScreensAgent agent;
    engine::GameObject* hud = nullptr;
    MMOBtns* btns = nullptr;
    MMOLevelBar* bar = nullptr;
    MMOModule* module = nullptr;
    int initOver = 0, startOver = 0;
    engine::Frontend mFrontend;
    engine::OffscreenTarget mTarget;
};
