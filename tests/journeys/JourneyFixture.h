#pragma once
// Fixture of the journeys: the real game started as the executable starts it, played the way a player
// plays it: taps through the UI event system at the controls' screen positions and strokes through the
// input feed, on the fixed-step frame loop, across screens, modes and levels. The SDK back-end records
// every call it gets (analytics, native ads) and can have rewarded videos watched and native ads ready.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../combat/CombatFixture.h"
#include "common/CommonConst.h"
#include "engine/core/Scene.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "framework/NodeHelp.h"
#include "framework/UIManager.h"
#include "lines/BasicLevelLogic.h"
#include "lines/LinesConst.h"
#include "lines/LinesDrawer.h"
#include "screens/UIMain.h"
#include "sdk/ORXNativeInterfaceDefault.h"
#include "sdk/ORXSDKCallback.h"
#include "support/PointerInput.h"

// A back-end that keeps a line per call ("LevelEnd 3 0"), answers rewarded videos as watched when told,
// and has a native ad ready when told.
class RecordingBackEnd : public ORXNativeInterfaceDefault {
public:
    using ORXNativeInterfaceDefault::showRewardAd;

    void Trace(std::string_view op, std::initializer_list<ORXNativeTraceArg> args) override {
        std::string line(op);
        for (const ORXNativeTraceArg& a : args) line += " " + a.ToText();
        calls.push_back(line);
    }
    void showRewardAd(const std::string& pos, int count) override {
        Trace("showRewardAd", {pos, count});
        if (watchRewards)
            ORXSDKCallback::RunRewardCallback(true);
        else
            ORXNativeInterfaceDefault::showRewardAd(pos, count);  // closed before the reward
    }
    bool IsReadyNativeAd() override { return nativeReady; }
    void ShowNativeAd(engine::RectTransform*, engine::Camera*, const std::string&) override {
        calls.push_back("ShowNativeAd");
    }
    void SetGameFocusListener(std::function<void(bool)> listener) override {
        focusListener = listener;
        ORXNativeInterfaceDefault::SetGameFocusListener(std::move(listener));
    }

    // How many calls were recorded whose line starts with `prefix`, from call number `from` on.
    int Count(std::string_view prefix, size_t from = 0) const {
        int n = 0;
        for (size_t i = from; i < calls.size(); ++i)
            if (calls[i].starts_with(prefix)) ++n;
        return n;
    }

    std::vector<std::string> calls;
    bool watchRewards = false;
    bool nativeReady = false;
    std::function<void(bool)> focusListener;
};

class JourneyTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        engine::Screen::SetSize(540, 960);
        mBackEnd = std::make_shared<RecordingBackEnd>();
        ORXNativeInterface::SetInstance(mBackEnd);
    }
    void TearDown() override {
        ORXNativeInterface::SetInstance(std::make_shared<ORXNativeInterfaceDefault>());
        CombatTest::TearDown();
    }

    static BaseUIForm* Form(std::string_view name) { return UIManager::GetInstance()->FindLoaded(name); }
    static bool Shown(std::string_view name) {
        BaseUIForm* f = Form(name);
        return f && f->gameObject()->activeInHierarchy();
    }
    static UIMain* Hud() { return dynamic_cast<UIMain*>(Form(CommonConst::UIMainForm)); }
    static engine::GameObject* Child(std::string_view form, std::string_view name) {
        BaseUIForm* f = Form(form);
        engine::Transform* t = f ? NodeHelp::FindTheChildNode(f->gameObject(), name) : nullptr;
        return t ? t->gameObject() : nullptr;
    }
    static std::string TextOf(std::string_view form, std::string_view name) {
        engine::GameObject* go = Child(form, name);
        engine::Text* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : std::string("<no text>");
    }
    static engine::Vector2 CentreOf(const engine::GameObject* node) { return test::ScreenCentreOf(node); }
    // A press and a release at the centre of `node` on the screen, one frame each.
    static void TapOn(const engine::GameObject* node) {
        test::TapOn(node, [] { Frame(); });
    }
    static void TapOn(std::string_view form, std::string_view name) {
        engine::GameObject* node = Child(form, name);
        ASSERT_NE(node, nullptr) << form << " has no " << name;
        TapOn(node);
    }
    static void TapAt(engine::Vector2 p) {
        test::TapAt(p, [] { Frame(); });
    }

    // Beats every group of the loaded combat level left standing until its win screen opens.
    static void WinTheCombatLevel() {
        const size_t groups = Map()->enemyGroups.size();
        for (size_t g = static_cast<size_t>(std::max(0, Map()->moveIndex)); g < groups; ++g) {
            ASSERT_TRUE(RunUntil(
                [&] { return Map()->moveIndex == static_cast<int>(g) && Group(g)[0]->IsUnlocked(); }, 20.0f));
            Player()->SetIsSkillAnimOver(true);
            for (const auto& e : Group(g)) e->SetBlendSkillDamage(BlendSkillType::Fire_Lightning, 1);
            Frame();
        }
        ASSERT_TRUE(RunUntil([] { return Shown(CommonConst::UIWinForm); }, 10.0f)) << "no win screen";
    }
    static bool CombatStarted() { return MapLoaded() && Group(0)[0] && Group(0)[0]->IsUnlocked(); }
    static bool AtMainHud() {
        return Shown(CommonConst::UIMainForm) && Hud() && Hud()->mBtnStart && MapLoaded();
    }

    // A returning player (tutorial done) at the main layout of combat level `level`.
    void StartReturning(int level = 1) {
        UserInfo::SetIsReleaseSkill(true);
        StartGameAt(level);
        ASSERT_TRUE(RunUntil([] { return AtMainHud(); }, 5.0f));
        Run(0.6f);  // the transition goes
    }

    // ---- the line mode ----
    static GameController* Controller() { return GameController::Instance(); }
    static bool InLineLevel() {
        GameController* c = Controller();
        BasicLevelLogic* d = BasicLevelLogic::Instance();
        return c && c->GameSceneState() == SceneState::Game && d && d->levelInstance &&
               !Shown(UIManager::TransitionFormName);
    }
    static std::string LineLevelName() {
        BasicLevelLogic* d = BasicLevelLogic::Instance();
        return d && d->levelInstance ? d->levelInstance->name() : std::string();
    }
    static engine::Vector3 ToScreen(engine::Vector2 world) { return test::WorldToScreen(world); }
    // One stroke through `points` (world units), moving at most `perFrame` world units a frame.
    static void Stroke(const std::vector<engine::Vector2>& points, float perFrame = 0.25f) {
        test::Stroke(
            points, [] { Frame(); }, perFrame);
    }
    // The solving stroke of each line level (1 to 5).
    static std::vector<engine::Vector2> Solution(int level) {
        switch (level) {
            case 1:
                return {{-2.2f, -2.4f}, {2.2f, -2.4f}};
            case 2:
                return {{-0.65f, -2.8f}, {0.65f, -2.8f}};
            case 3:
                return {{-1.25f, -1.8f}, {1.25f, -1.8f}};
            case 4:
                return {{-1.0f, 4.0f}, {0.0f, 0.0f}};
            default:
                return {{-4.2f, -3.0f}, {-2.8f, -3.0f}};
        }
    }

    // Every object of the active scene (the game's persistent UI root not included).
    static int SceneObjectCount() {
        int n = 0;
        std::function<void(const engine::GameObject*)> count = [&](const engine::GameObject* go) {
            if (go->IsDestroying()) return;
            ++n;
            for (size_t i = 0; i < go->childCount(); ++i) count(go->GetChild(i));
        };
        if (engine::Scene* scene = engine::SceneManager::GetActiveScene())
            for (const engine::GameObject* root : scene->GetRootGameObjects()) count(root);
        return n;
    }
    // The names of the active scene's objects, with how many of each. The combat map draws its enemies
    // at random: every enemy counts as one "Enemy(Clone)", its parts not counted.
    static std::map<std::string, int> SceneObjectNames() {
        std::map<std::string, int> names;
        std::function<void(const engine::GameObject*)> add = [&](const engine::GameObject* go) {
            if (go->IsDestroying()) return;
            if (go->name().starts_with("Enemy_") && go->name().ends_with("(Clone)")) {
                ++names["Enemy(Clone)"];
                return;
            }
            ++names[go->name()];
            for (size_t i = 0; i < go->childCount(); ++i) add(go->GetChild(i));
        };
        if (engine::Scene* scene = engine::SceneManager::GetActiveScene())
            for (const engine::GameObject* root : scene->GetRootGameObjects()) add(root);
        return names;
    }
    // What `after` holds more of than `before` (left behind), as "name +n".
    static std::string Difference(const std::map<std::string, int>& before,
                                  const std::map<std::string, int>& after) {
        std::string out;
        std::map<std::string, int> all = before;
        for (const auto& [name, n] : after) all.try_emplace(name, 0);
        for (const auto& [name, n] : all) {
            const auto a = after.find(name);
            const auto b = before.find(name);
            const int d = (a == after.end() ? 0 : a->second) - (b == before.end() ? 0 : b->second);
            if (d > 0) out += name + " +" + std::to_string(d) + "; ";
        }
        return out;
    }
    // The objects of the active scene named `name`.
    static int SceneObjectsNamed(std::string_view name) {
        int n = 0;
        std::function<void(const engine::GameObject*)> count = [&](const engine::GameObject* go) {
            if (go->IsDestroying()) return;
            if (go->name() == name) ++n;
            for (size_t i = 0; i < go->childCount(); ++i) count(go->GetChild(i));
        };
        if (engine::Scene* scene = engine::SceneManager::GetActiveScene())
            for (const engine::GameObject* root : scene->GetRootGameObjects()) count(root);
        return n;
    }

    std::shared_ptr<RecordingBackEnd> mBackEnd;
};
