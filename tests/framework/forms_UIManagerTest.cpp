// The form manager: its UI root, the three show modes and what they do to the other forms, closing all
// forms, the lifecycle calls in order, and forms that can't be shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/SysDefine.h"
#include "framework/UIManager.h"
#include "framework/Utilities.h"
#include "tests/framework/forms_FormsFixture.h"

using engine::GameObject;
using engine::LogLevel;
using Calls = std::vector<std::string>;

namespace {

class UIManagerTest : public FormsTest {};

// A null form counts as not active, so a form that failed to load makes an expectation fail
// instead of crashing the test.
bool Active(BaseUIForm* form) { return form && form->gameObject()->activeInHierarchy(); }

}  // namespace

TEST_F(UIManagerTest, InitBuildsTheRootCanvasWithItsLayersAndKeepsItAcrossSceneLoads) {
    UIManager* manager = UIManager::GetInstance();
    EXPECT_EQ(UIManager::GetInstance(), manager);
    // Getting the instance loads no forms, so the count is 0 before Init.
    EXPECT_EQ(manager->ShowALLUIFormCount(), 0);
    ASSERT_TRUE(manager->Init());

    engine::Canvas* canvas = manager->UICanvas();
    ASSERT_NE(canvas, nullptr);
    GameObject* root = canvas->gameObject();
    EXPECT_TRUE(root->CompareTag(SysDefine::SYS_TAG_CANVAS));
    // The root is in the persistent scene, which is why the scene load further down doesn't take
    // it away.
    EXPECT_EQ(root->scene(), engine::SceneManager::PersistentScene());
    for (std::string_view node :
         {SysDefine::SYS_NORMAL_NODE, SysDefine::SYS_FIXED_NODE, SysDefine::SYS_POPUP_NODE})
        EXPECT_NE(root->FindChild(node), nullptr) << node;
    EXPECT_EQ(manager->TraPopUp(), root->FindChild(SysDefine::SYS_POPUP_NODE)->transform());
    EXPECT_EQ(manager->gameObject()->parent(), root->FindChild(SysDefine::SYS_SCRIPTMANAGER_NODE));
    // UIRootCanvas is a stored callable, so it is checked for being set before it is called.
    ASSERT_TRUE(Utilities::UIRootCanvas);
    EXPECT_EQ(Utilities::UIRootCanvas(), canvas);

    // Forms live under the root too, so they survive a scene load with it.
    ASSERT_NE(Show("Normal1"), nullptr);
    // The next scene is a small file written under the test root. It holds only a plain object, so
    // any UI found after the load is the UI that was carried over.
    std::filesystem::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes/FormsNext.json") << R"({"objects": [{"name": "NextRoot"}]})";
    engine::SceneManager::LoadScene("FormsNext");
    // The frame gives the scene change time to finish before the results are checked.
    engine::Engine::Tick(0.02f);
    EXPECT_EQ(UIManager::GetInstance(), manager);
    EXPECT_TRUE(Active(manager->FindLoaded("Normal1")));
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "FormsNext");
}

TEST_F(UIManagerTest, NormalFormsShowBesideEachOtherAndRunTheirSetUpOnEveryShowFromHidden) {
    UIManager* manager = InitManager();
    RecordingForm* first = Show("Normal1", std::string("one"));
    ASSERT_NE(first, nullptr);
    // This is the full set-up order. ListenerAdd comes before SetData, so listeners are already in
    // place when the form takes its argument.
    EXPECT_EQ(TakeCalls(),
              (Calls{"Normal1:Display", "Normal1:Binding", "Normal1:ListenerAdd", "Normal1:SetData"}));
    EXPECT_EQ(first->shownData, "one");
    EXPECT_EQ(first->transform()->parent()->gameObject()->name(), SysDefine::SYS_NORMAL_NODE);

    // The second form of the layer is drawn above the first; the first stays shown.
    RecordingForm* second = Show("Normal2");
    ASSERT_NE(second, nullptr);
    // Later siblings are drawn over earlier ones, so the higher index puts the second form on top.
    EXPECT_GT(second->transform()->GetSiblingIndex(), first->transform()->GetSiblingIndex());
    EXPECT_TRUE(Active(first));
    // The log is emptied so that the next check sees only what showing Normal1 again causes.
    TakeCalls();

    // Shown again while shown: only the argument changes.
    EXPECT_EQ(Show("Normal1", std::string("two")), first);
    EXPECT_TRUE(TakeCalls().empty());
    // The new argument is stored in ParamData, but SetData is not run again, so the form still
    // displays "one".
    EXPECT_EQ(std::any_cast<std::string>(first->ParamData), "two");
    EXPECT_EQ(first->shownData, "one");
    EXPECT_EQ(manager->ShowCurrentUIFormCount(), 2);

    manager->CloseUIForms("Normal1");
    EXPECT_EQ(TakeCalls(), (Calls{"Normal1:Hiding", "Normal1:ListenerRemove"}));
    EXPECT_FALSE(Active(first));
    EXPECT_EQ(manager->ShowCurrentUIFormCount(), 1);

    // Shown from hidden: the same kept form, set up afresh with the new argument, drawn on top again.
    EXPECT_EQ(Show("Normal1", std::string("three")), first);
    EXPECT_EQ(TakeCalls(),
              (Calls{"Normal1:Display", "Normal1:Binding", "Normal1:ListenerAdd", "Normal1:SetData"}));
    EXPECT_EQ(first->shownData, "three");
    EXPECT_GT(first->transform()->GetSiblingIndex(), second->transform()->GetSiblingIndex());
    // The total counts loaded forms. It is 2 after three shows from hidden, as Normal1 was reused
    // and not loaded a second time.
    EXPECT_EQ(manager->ShowALLUIFormCount(), 2);
}

TEST_F(UIManagerTest, FormsGoUnderTheLayerTheirTypeNames) {
    UIManager* manager = InitManager();
    const std::pair<const char*, std::string_view> cases[] = {
        {"Normal1", SysDefine::SYS_NORMAL_NODE},
        {"Fixed1", SysDefine::SYS_FIXED_NODE},
        {"Pop1", SysDefine::SYS_POPUP_NODE},
    };
    for (const auto& [name, layer] : cases) {
        BaseUIForm* form = Show(name);
        ASSERT_NE(form, nullptr) << name;
        EXPECT_EQ(form->transform()->parent()->gameObject()->name(), layer) << name;
        // A form's name is the key it was shown under, and closing by name relies on that.
        EXPECT_EQ(form->UIName(), name);
    }
    // The top bar is known by its form name and its type.
    EXPECT_EQ(manager->GetUITopInfo<RecordingForm>(), nullptr);
    ASSERT_NE(Show("UITopInfo"), nullptr);
    EXPECT_NE(manager->GetUITopInfo<RecordingForm>(), nullptr);
    // The form exists but is of another type, so the typed lookup gives null and not a wrong cast.
    EXPECT_EQ(manager->GetUITopInfo<OtherForm>(), nullptr);
}

TEST_F(UIManagerTest, StackedFormsCoverTheOneBelowAndHandBackToItWhenClosed) {
    UIManager* manager = InitManager();
    RecordingForm* lower = Show("Stack1");
    RecordingForm* upper = Show("Stack2");
    ASSERT_NE(lower, nullptr);
    ASSERT_NE(upper, nullptr);
    // Freeze of the lower form is recorded before Display of the upper one, so the form below is
    // covered before the new one appears.
    EXPECT_EQ(TakeCalls(), (Calls{"Stack1:Display", "Stack1:Binding", "Stack1:ListenerAdd", "Stack1:SetData",
                                  "Stack1:Freeze", "Stack2:Display", "Stack2:Binding", "Stack2:ListenerAdd",
                                  "Stack2:SetData"}));
    // A frozen form stays active and is only covered, unlike the forms an exclusive form hides.
    EXPECT_TRUE(Active(lower));
    EXPECT_EQ(manager->ShowCurrentStackUIFormCount(), 2);
    // Stacked forms are kept apart from the shown forms, so both counts are needed to know what is
    // up.
    EXPECT_EQ(manager->ShowCurrentUIFormCount(), 0);

    // Closing any stacked name pops the top form; the one below comes back without a new set-up.
    manager->CloseUIForms("Stack1");
    EXPECT_EQ(TakeCalls(), (Calls{"Stack2:Hiding", "Stack2:ListenerRemove", "Stack1:Redisplay"}));
    EXPECT_FALSE(Active(upper));
    EXPECT_TRUE(Active(lower));

    // Nothing is left below the last stacked form, so no Redisplay follows.
    manager->CloseUIForms("Stack1");
    EXPECT_EQ(TakeCalls(), (Calls{"Stack1:Hiding", "Stack1:ListenerRemove"}));
    EXPECT_EQ(manager->ShowCurrentStackUIFormCount(), 0);
    // The stack is empty by now. Closing a loaded form of that kind must then do nothing, and must
    // not try to pop.
    manager->CloseUIForms("Stack2");
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(UIManagerTest, AnExclusiveFormHidesTheOthersAndBringsThemBackWhenClosed) {
    UIManager* manager = InitManager();
    RecordingForm* a = Show("Normal1");
    RecordingForm* b = Show("Normal2");
    // A stacked form is included because the exclusive form has to deal with both collections: the
    // shown forms and the stack.
    RecordingForm* stacked = Show("Stack1");
    TakeCalls();

    RecordingForm* exclusive = Show("Exclusive");
    ASSERT_NE(exclusive, nullptr);
    // The others are hidden first, shown forms before stacked ones, and only then is the exclusive
    // form displayed.
    EXPECT_EQ(TakeCalls(),
              (Calls{"Normal1:Hiding", "Normal1:ListenerRemove", "Normal2:Hiding", "Normal2:ListenerRemove",
                     "Stack1:Hiding", "Stack1:ListenerRemove", "Exclusive:Display", "Exclusive:Binding",
                     "Exclusive:ListenerAdd", "Exclusive:SetData"}));
    EXPECT_FALSE(Active(a) || Active(b) || Active(stacked));
    // The hidden forms still count as shown.
    EXPECT_EQ(manager->ShowCurrentUIFormCount(), 3);
    // Showing it while it is shown must not hide the others a second time.
    EXPECT_EQ(Show("Exclusive"), exclusive);
    EXPECT_TRUE(TakeCalls().empty());

    manager->CloseUIForms("Exclusive");
    // The hidden forms come back through Redisplay in the order they were hidden. Binding,
    // ListenerAdd and SetData are not run again, so they keep the data they had.
    EXPECT_EQ(TakeCalls(), (Calls{"Exclusive:Hiding", "Exclusive:ListenerRemove", "Normal1:Redisplay",
                                  "Normal2:Redisplay", "Stack1:Redisplay"}));
    EXPECT_TRUE(Active(a) && Active(b) && Active(stacked));
    EXPECT_FALSE(Active(exclusive));
}

TEST_F(UIManagerTest, CloseAllSparesTheTransitionFormAndEmptiesTheStack) {
    UIManager* manager = InitManager();
    RecordingForm* normal = Show("Normal1");
    // The shipped transition is not a RecordingForm, so Show would give null for it, and it adds
    // nothing to the call log.
    BaseUIForm* transition = manager->ShowUIForms(UIManager::TransitionFormName);
    ASSERT_NE(transition, nullptr);
    Show("Stack1");
    Show("Stack2");
    TakeCalls();

    manager->CloseAllUIForms();
    EXPECT_FALSE(Active(normal));
    EXPECT_TRUE(Active(transition));
    // The one form left in the count is the transition.
    EXPECT_EQ(manager->ShowCurrentUIFormCount(), 1);
    EXPECT_EQ(manager->ShowCurrentStackUIFormCount(), 0);
    // Each stacked name popped one form; the stack is then emptied without hiding what was left.
    EXPECT_EQ(TakeCalls(),
              (Calls{"Normal1:Hiding", "Normal1:ListenerRemove", "Stack2:Hiding", "Stack2:ListenerRemove",
                     "Stack1:Redisplay", "Stack1:Hiding", "Stack1:ListenerRemove"}));
    // Closing does not unload: Normal1, the transition, Stack1 and Stack2 are all kept.
    EXPECT_EQ(manager->ShowALLUIFormCount(), 4);
}

TEST_F(UIManagerTest, FormsThatCantBeShownGiveNothingAndAreTriedAgainNextTime) {
    UIManager* manager = InitManager();
    struct Case {
        const char* name;
        int infoLines;
        bool error;  // the resource loader reports a missing template
    };
    // The cases fail at different stages: no table entry, an entry with an empty path, a path with
    // no file, and a template that loads but has no form on it.
    const Case cases[] = {
        {"NotInTable", 2, false},
        {"EmptyPath", 2, false},
        {"Missing", 2, true},
        {"NoForm", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second attempt must log exactly what the first did, which shows that a failure is
        // not remembered. The capture is made inside the loop, so each attempt is counted from
        // zero.
        for (int attempt = 0; attempt < 2; ++attempt) {
            engine::LogCapture log;
            EXPECT_EQ(manager->ShowUIForms(c.name), nullptr);
            EXPECT_EQ(log.Count(LogLevel::Info), c.infoLines);
            EXPECT_EQ(log.Count(LogLevel::Error) > 0, c.error);
        }
        EXPECT_EQ(manager->FindLoaded(c.name), nullptr);
    }
    EXPECT_EQ(manager->ShowALLUIFormCount(), 0);
    // The copy made from NoForm may still exist until a frame has run, so one is run before it is
    // searched for.
    engine::Engine::Tick(0.02f);
    EXPECT_EQ(GameObject::Find("NoForm"), nullptr);  // the copy without a form went away

    // An empty name, and closing a name that is not loaded, are passed over without a log line.
    // Showing an unknown name logs two.
    engine::LogCapture log;
    EXPECT_EQ(manager->ShowUIForms(""), nullptr);
    manager->CloseUIForms("");
    manager->CloseUIForms("NotInTable");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(UIManagerTest, ClearingAnEmptyStackIsLoggedAndTheShowGoesOn) {
    UIManager* manager = InitManager();
    engine::LogCapture log;
    // The stack is still empty on this first show. The problem is logged as an error, but the form
    // is shown all the same.
    EXPECT_NE(Show("ClearStack"), nullptr);
    EXPECT_TRUE(log.Contains(UIManager::ClearStackText, LogLevel::Error));
    EXPECT_EQ(manager->ShowCurrentUIFormCount(), 1);

    Show("Stack1");
    // ClearStack is closed so that the next show is a full one from hidden, this time with Stack1
    // on the stack.
    manager->CloseUIForms("ClearStack");
    // The error from the first show is dropped, so the count below covers only the show with a
    // filled stack.
    log.Clear();
    Show("ClearStack");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // Stack1 was the only stacked form, so 0 shows that showing ClearStack emptied the stack.
    EXPECT_EQ(manager->ShowCurrentStackUIFormCount(), 0);
}

TEST_F(UIManagerTest, AnUnreadablePathTableStopsInitAndNothingCanBeShown) {
    const std::pair<const char*, const char*> cases[] = {
        {"garbled", "{\"ConfigInfo\": [ {\"Key\": "},
        {"wrong layout", R"({"Forms": [{"Key": "Normal1", "Value": "test/forms/Normal1"}]})"},
        {"key given twice", R"({"ConfigInfo": [{"Key": "Normal1", "Value": "test/forms/Normal1"},
                                               {"Key": "Normal1", "Value": "test/forms/Normal2"}]})"},
        {"missing", nullptr},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        // Each case needs a manager that has not been initialised, so the state of the previous
        // case is thrown away first.
        engine::Engine::Reset();
        // The fixture's valid table is removed for every case. The "missing" case has a null text
        // and writes nothing, so it runs without a table.
        std::filesystem::remove(dir / "resources/ConfigInfos/UIFormConfigInfo.json");
        if (text) WriteResource("ConfigInfos/UIFormConfigInfo.json", text);
        // The game's own table would be found behind the test root.
        engine::Engine::SetAssetRoots({dir.string()});
        // The game's canvas can't be found any more, so a small one with the layer nodes is
        // written. The root canvas step then succeeds, and only the table can make Init fail.
        WriteResource("Canvas.json",
                      R"({"name": "Canvas", "tag": "_TagCanvas", "components": [{"type": "Canvas"}],
            "children": [{"name": "Normal"}, {"name": "Fixed"}, {"name": "PopUp"}, {"name": "_ScriprMgr"}]})");

        engine::LogCapture log;
        UIManager* manager = UIManager::GetInstance();
        EXPECT_FALSE(manager->Init());
        EXPECT_TRUE(log.Contains(UIManager::PathTableFailedText, LogLevel::Error));
        // The canvas was set up before the table failed, and it stays available after the failed
        // Init.
        EXPECT_NE(manager->UICanvas(), nullptr);
        // The template of Normal1 is still in the test folder, and in the repeated-key case its
        // entry comes before the error. Even so nothing is shown once Init has failed.
        EXPECT_EQ(manager->ShowUIForms("Normal1"), nullptr);
    }
}

TEST_F(UIManagerTest, WithoutARootCanvasInitFailsAndShowsGiveNothing) {
    // The test root holds no canvas of its own, and leaving out the game's folder removes the only
    // other place to find one.
    engine::Engine::SetAssetRoots({dir.string()});
    engine::LogCapture log;
    UIManager* manager = UIManager::GetInstance();
    EXPECT_FALSE(manager->Init());
    EXPECT_TRUE(log.Contains(UIManager::NoRootCanvasText, LogLevel::Error));
    EXPECT_EQ(manager->UICanvas(), nullptr);
    // Showing a form without a root must give null and not use the missing canvas.
    EXPECT_EQ(manager->ShowUIForms("Normal1"), nullptr);
    manager->SetUIActive(false);  // nothing to hide
}

TEST_F(UIManagerTest, SetUIActiveShowsOrHidesTheWholeUI) {
    UIManager* manager = InitManager();
    // The whole UI is switched through one CanvasGroup on the root canvas, so no form is closed
    // and no lifecycle call is needed.
    auto* group = manager->UICanvas()->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    manager->SetUIActive(false);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    // Alpha alone is not enough: an invisible UI that still blocked raycasts would go on catching
    // clicks.
    EXPECT_FALSE(group->blocksRaycasts());
    // Turning the UI back on must restore both values, or the UI would be visible but not
    // clickable.
    manager->SetUIActive(true);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->blocksRaycasts());
}
