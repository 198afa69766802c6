// The module's screen manager, pop-up forms, list view and notch rule.
#include <string>
#include <vector>

#include "RewardsTest.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"
#include "rewards/MMOHole.h"
#include "rewards/MMOListView.h"
#include "rewards/MMOUIManager.h"
#include "rewards/MMOUIPop.h"

// Forms and a list that record what the framework calls on them.
class TestFormA : public MMOUIBase {
    ENGINE_TYPE(TestFormA, MMOUIBase)
public:
    // Calls in the order they came; OnFocus is recorded as "focus" for true and "blur" for false.
    std::vector<std::string> log;
    void OnInit() override { log.push_back("init"); }
    void OnOpen() override { log.push_back("open"); }
    void OnFocus(bool f) override { log.push_back(f ? "focus" : "blur"); }
};
// Has a type of its own but is also a TestFormA, so a lookup for TestFormA has two candidates.
class TestFormB : public TestFormA {
    ENGINE_TYPE(TestFormB, TestFormA)
};
// A form that closes itself while it opens (a screen with nothing to show).
class TestSelfClosing : public MMOUIBase {
    ENGINE_TYPE(TestSelfClosing, MMOUIBase)
public:
    void OnOpen() override { Close(); }
};
// Opens up what a test needs of the pop-up base: Wire sets the panel that is animated, Out starts
// the closing animation.
class TestPop : public MMOUIPop {
    ENGINE_TYPE(TestPop, MMOUIPop)
public:
    void Wire(engine::CanvasGroup* panel) { mCvsBg = panel; }
    void Out() { PopOut(); }
};
class TestCell : public MMOListCell {
    ENGINE_TYPE(TestCell, MMOListCell)
};
class TestList : public MMOListView<TestCell> {
    ENGINE_TYPE(TestList, IMMOListView)
public:
    int rows = 0;
    // The index of each cell passed to ConfigCell, in call order, until a test clears it.
    std::vector<int> configured;
    void Wire(engine::GameObject* tpl, engine::Transform* container) {
        mTplCell = tpl;
        mCtnCells = container;
    }

protected:
    void ConfigCell(TestCell* cell) override { configured.push_back(cell->Index); }
    // The list asks for its length here, so a test sets `rows` first and then calls LoadData.
    int Count() const override { return rows; }
};

ENGINE_REGISTER_TYPE(TestFormA) {}
ENGINE_REGISTER_TYPE(TestFormB) {}
ENGINE_REGISTER_TYPE(TestPop) {}
ENGINE_REGISTER_TYPE(TestSelfClosing) {}
ENGINE_REGISTER_TYPE(TestCell) {}
ENGINE_REGISTER_TYPE(TestList) {}

namespace {

// The manager sits on the root object and the forms are its children, created closed. The manager
// is added before any form, so it has to find forms that did not exist when it was made.
class MMOFormFrameworkTest : public RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        root = engine::GameObject::CreateUI("Module");
        manager = root->AddComponent<MMOUIManager>();
        // A has to come before B, since the lookup test expects the first match among the
        // children.
        a = AddForm<TestFormA>("A");
        b = AddForm<TestFormB>("B");
    }
    template <typename T>
    T* AddForm(const char* name) {
        engine::GameObject* go = engine::GameObject::CreateUI(name, root);
        // Inactive before the component is added, so the form does not count as open until the
        // manager opens it.
        go->SetActive(false);
        return go->AddComponent<T>();
    }

    engine::GameObject* root = nullptr;
    MMOUIManager* manager = nullptr;
    TestFormA* a = nullptr;
    TestFormB* b = nullptr;
};

TEST_F(MMOFormFrameworkTest, TheStackMovesFocusBetweenOpenForms) {
    EXPECT_EQ(manager->GetUI<TestFormA>(), a);  // the first form of the type, here A (B derives from it)
    manager->OpenUI<TestFormA>();
    manager->OpenUI<TestFormB>();
    // Opening gives a form no "focus" of its own; A only hears "blur" when B goes on top.
    EXPECT_EQ(a->log, (std::vector<std::string>{"init", "open", "blur"}));
    EXPECT_EQ(manager->Stack(), (std::vector<MMOUIBase*>{a, b}));

    // Re-opening the top runs its OnOpen again and blurs the form below again.
    manager->OpenUI<TestFormB>();
    // "init" appears once although B was opened twice: set-up runs on the first opening only.
    EXPECT_EQ(b->log, (std::vector<std::string>{"init", "open", "open"}));
    EXPECT_EQ(a->log.back(), "blur");

    manager->CloseUI<TestFormB>();
    EXPECT_EQ(a->log.back(), "focus");
    EXPECT_FALSE(b->IsOpened());

    // Closing a form below the top: no focus call.
    manager->OpenUI<TestFormB>();
    a->log.clear();
    manager->CloseUI(a);
    // B on top kept the focus throughout, so A's removal from under it is silent, for A as well.
    EXPECT_TRUE(a->log.empty());
    EXPECT_EQ(manager->Stack(), (std::vector<MMOUIBase*>{b}));
}

TEST_F(MMOFormFrameworkTest, AFormThatClosedItselfWhileOpeningStaysOffTheStack) {
    auto* closing = AddForm<TestSelfClosing>("Closing");
    manager->OpenUI<TestFormA>();
    a->log.clear();
    // The form calls Close from inside its own OnOpen, so the manager has to notice after that
    // call that the form is no longer open, before it stacks it or blurs A.
    manager->OpenUI<TestSelfClosing>();
    EXPECT_FALSE(closing->IsOpened());
    EXPECT_EQ(manager->Stack(), (std::vector<MMOUIBase*>{a}));
    EXPECT_TRUE(a->log.empty());  // the form below never lost its focus
    // Known by its type name as well.
    EXPECT_EQ(manager->GetUIByName("TestSelfClosing"), closing);
    EXPECT_EQ(manager->GetUIByName("NoSuchForm"), nullptr);
}

// The hole lets touches through inside its rectangle only: outside it the dimming image under it must
// still block the screen. A disabled hole blocks nothing.
TEST_F(MMOFormFrameworkTest, TheGuideHoleLetsTouchesThroughOnlyInsideIt) {
    engine::GameObject* go = engine::GameObject::CreateUI("Hole", root);
    auto* rect = dynamic_cast<engine::RectTransform*>(go->transform());
    rect->SetSizeDelta({100, 60});
    auto* hole = go->AddComponent<MMOHole>();
    const engine::Rect r = engine::RectTransformUtility::ScreenRect(rect);
    const engine::Vector2 centre(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    // Ten units right of the edge at the same height, so only the horizontal bound decides.
    const engine::Vector2 outside(r.xMax() + 10, centre.y);
    // False means that the touch does not land on this graphic and goes on to what lies below;
    // true means that it is caught.
    EXPECT_FALSE(hole->IsRaycastLocationValid(centre, nullptr));
    EXPECT_TRUE(hole->IsRaycastLocationValid(outside, nullptr));
    hole->SetEnabled(false);
    // Once disabled, the component answers true at the centre too, so it no longer makes an
    // opening there.
    EXPECT_TRUE(hole->IsRaycastLocationValid(centre, nullptr));
}

TEST_F(MMOFormFrameworkTest, ClosingRunsDelCloseAlsoForFormsOutsideTheStack) {
    int closed = 0;
    a->IsStack = false;
    a->DelClose = [&closed] { ++closed; };
    // The callback runs even though there was nothing to close, so code waiting for it is not left
    // hanging.
    manager->CloseUI(a);  // never opened
    EXPECT_EQ(closed, 1);
    manager->OpenUI<TestFormA>();
    EXPECT_TRUE(manager->Stack().empty());
    a->Close();
    // The count rises again at the second close: running the callback does not clear it.
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(a->IsOpened());
}

TEST_F(MMOFormFrameworkTest, FormsAndTheirPartsFindTheManagerAboveThem) {
    engine::GameObject* part = engine::GameObject::CreateUI("Part", a->gameObject());
    EXPECT_EQ(MMOUIManager::Of(a), manager);
    // The search starts from any component and climbs through its parents; A is still inactive,
    // and that must not stop it.
    EXPECT_EQ(MMOUIManager::Of(part->transform()), manager);  // through an inactive form
    EXPECT_EQ(MMOUIManager::Of(nullptr), nullptr);

    // A form outside any manager closes itself: deactivated, its close callback run.
    engine::GameObject* loose = engine::GameObject::CreateUI("Loose");
    auto* form = loose->AddComponent<TestFormA>();
    EXPECT_EQ(MMOUIManager::Of(form), nullptr);
    int closed = 0;
    form->DelClose = [&closed] { ++closed; };
    // With no manager above it the form cannot hand the closing over, so it does the work itself.
    form->Close();
    EXPECT_FALSE(form->IsOpened());
    EXPECT_EQ(closed, 1);
}

TEST_F(MMOFormFrameworkTest, PopFormsScaleInAndCloseAfterPoppingOut) {
    TestPop* pop = AddForm<TestPop>("Pop");
    engine::GameObject* panel = engine::GameObject::CreateUI("Panel", pop->gameObject());
    pop->Wire(panel->AddComponent<engine::CanvasGroup>());

    manager->OpenUI<TestPop>();
    // The panel is transparent right after opening, before any frame has run, so it does not flash
    // at full strength.
    EXPECT_FLOAT_EQ(panel->GetComponent<engine::CanvasGroup>()->alpha(), 0.0f);
    // Runs a little past the duration because the 0.02 s steps need not end exactly on it.
    engine::Engine::RunFor(MMOUIPop::PopDuration + 0.1f, 0.02f);
    EXPECT_FLOAT_EQ(panel->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(panel->transform()->localScale().x, 1.0f);

    pop->Out();
    engine::Engine::RunFor(MMOUIPop::PopDuration / 2, 0.02f);
    // Half-way through the animation the form has to stay open; PopOut closes it only at the end,
    // and that is also when it leaves the stack.
    EXPECT_TRUE(pop->IsOpened());
    engine::Engine::RunFor(MMOUIPop::PopDuration / 2 + 0.1f, 0.02f);
    EXPECT_FALSE(pop->IsOpened());
    EXPECT_TRUE(manager->Stack().empty());
}

TEST_F(MMOFormFrameworkTest, ListCellsAreMadeOnDemandAndKeptForReuse) {
    engine::GameObject* tpl = engine::GameObject::CreateUI("Cell", root);
    tpl->AddComponent<TestCell>();
    tpl->SetActive(false);
    // The cells get a container of their own, apart from the template, so the child count below
    // counts cells only.
    engine::GameObject* container = engine::GameObject::CreateUI("Cells", root);
    auto* list = root->AddComponent<TestList>();
    list->Wire(tpl, container->transform());

    list->rows = 5;
    list->LoadData();
    // A copy of the pointers to the first five cells, kept to tell reused cells from new ones.
    const std::vector<TestCell*> made = list->Cells();
    list->rows = 3;
    list->configured.clear();
    list->LoadData();
    // Only the three rows in use are configured; cells 3 and 4 are switched off but not destroyed.
    EXPECT_EQ(list->configured, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(made[3]->gameObject()->activeSelf());
    EXPECT_FALSE(made[4]->gameObject()->activeSelf());

    list->rows = 5;
    list->LoadData();
    // The same five objects in the same order: growing from 3 rows back to 5 wakes the hidden
    // cells and makes no new ones.
    EXPECT_EQ(list->Cells(), made);
    EXPECT_EQ(container->childCount(), 5u);
    EXPECT_TRUE(made[4]->gameObject()->activeSelf());
}

TEST(MMOUIBaseNotchTest, ModelNumbersAndAspect) {
    struct Case {
        const char* model;
        int width, height;
        bool notched;
    };
    // The sizes give ratios of 1.78 (1920/1080) and 2.22 (2400/1080). A known model number
    // overrides the ratio both ways: "iPhone12,8" is plain on a tall screen, "iPhone10,3" notched
    // on a short one. Where the number does not settle it, as for "iPhone9,1" or "Pixel 7", the
    // ratio decides. "iPhone" without a number must be handled too.
    for (const Case& c : {Case{"iPhone10,3", 1080, 1920, true}, Case{"iPhone10,6", 1080, 1920, true},
                          Case{"iPhone12,8", 1080, 2400, false}, Case{"iPhone12,1", 1080, 1920, true},
                          Case{"iPhone11,2", 1080, 1920, true}, Case{"iPhone10,1", 1080, 1920, false},
                          Case{"iPhone9,1", 1080, 2400, true}, Case{"iPhone", 1080, 1920, false},
                          Case{"Pixel 7", 1080, 2400, true}, Case{"Pixel 7", 1080, 1920, false}}) {
        SCOPED_TRACE(c.model);
        EXPECT_EQ(MMOUIBase::IsIphoneX(c.model, c.width, c.height), c.notched);
    }
}

TEST_F(MMOFormFrameworkTest, NotchedScreensInsetTheFormsTopEdge) {
    // Set before the form is opened, since the inset is checked right after opening. At a ratio of
    // 2.22 the screen counts as notched, and the top edge moves down by 80.
    engine::Screen::SetSize(1080, 2400);
    manager->OpenUI<TestFormA>();
    EXPECT_FLOAT_EQ(a->GetComponent<engine::RectTransform>()->offsetMax().y, -80.0f);
}

}  // namespace
