// The skin screen and the new-skin screens from their real templates and the shipped skin table: cell
// states from the saved progress, choosing skins (the preview follows with the chosen model and pose),
// rewarded unlocks that are or are not earned, paging, and the new-skin forms' faults (wrong form data,
// unknown skins never becoming current).
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "data/SkinInfoDataConfig.h"
#include "data/UserInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "common/EventUtil.h"
#include "framework/GameController.h"
#include "common/GameEnums.h"
#include "framework/LoadAssetTool.h"
#include "framework/NodeHelp.h"
#include "framework/UITip.h"
#include "lines/BasicLevelLogic.h"
#include "lines/ModelCtrl.h"
#include "screens/SkinListItem.h"
#include "screens/SkinPageView.h"
#include "screens/SkinShow3D.h"
#include "screens/SkinTable.h"
#include "screens/UINewSkinGet.h"
#include "screens/UINewSkinShow.h"
#include "screens/UISkin.h"
#include "screens/UISkinList.h"
#include "sdk/ADHelper.h"
#include "sdk/SDKUtilityTool.h"
#include "tests/screens/ScreensFixture.h"

// The application object without its start-up (which would start the SDK and the reward module's loading
// screen over the forms); it holds the skin table as the real one does.
class TableOnlyController : public GameController {
    ENGINE_TYPE(TableOnlyController, GameController)
public:
    void Awake() override { UserInfo::mHasSkinCfg = &GameController::HasSkinCfg; }
};
ENGINE_REGISTER_TYPE(TableOnlyController) {}

namespace {

class SkinScreensTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        SDKUtilityTool::ResetState();
        engine::GameObject* app = engine::GameObject::Create("GameController");
        mController = app->AddComponent<TableOnlyController>();
        mController->skinData = engine::Resources::Load<SkinInfoDataConfig>("config/SkinInfoDataConfig");
        app->AddComponent<ADHelper>();
        UI();
    }
    void TearDown() override {
        EventUtil::Clear();
        SDKUtilityTool::ResetState();
        ScreensTest::TearDown();
    }

    UISkin* OpenSkin() {
        auto* form = dynamic_cast<UISkin*>(Open(UISkin::FormName));
        Step(0.2f);  // the grid goes to the current skin's page after 0.1 s
        return form;
    }
    static SkinListItem* Cell(UISkin* form, int skinID) {
        for (const auto& item : form->mSkinList->Items())
            if (item && item->SkinID() == skinID) return item.get();
        return nullptr;
    }
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    // The state of the cell's overlays: "owned" (with "*" when marked current), "ad" or "lock".
    static std::string Look(SkinListItem* cell) {
        if (Shown(cell->btnLock)) return Shown(cell->btnAD) ? "both" : "lock";
        if (Shown(cell->btnAD)) return "ad";
        return Shown(cell->selectBg) && Shown(cell->selectYes) ? "owned*" : "owned";
    }
    // The shown model's name and its visible pose.
    static std::string Preview(SkinShow3D* stage) {
        if (!stage || !stage->mModel) return "none";
        engine::Transform* poses = stage->mModel->GetChild(0);
        std::string shown;
        for (size_t i = 0; i < poses->childCount(); ++i)
            if (poses->GetChild(i)->gameObject()->activeSelf())
                shown += poses->GetChild(i)->gameObject()->name();
        return stage->mModel->gameObject()->name() + "/" + shown;
    }
    static engine::Button* RootButton(SkinListItem* cell) {
        return cell->gameObject()->GetComponent<engine::Button>();
    }
    static engine::Button* ButtonOf(const engine::Ref<engine::GameObject>& object) {
        return object ? object->GetComponent<engine::Button>() : nullptr;
    }

    GameController* mController = nullptr;
};

TEST_F(SkinScreensTest, NewPlayerSeesEveryTableSkinWithItsState) {
    UISkin* form = OpenSkin();
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->mSkinList->CreateCount, 5);  // every row of the table, not only the first two
    ASSERT_EQ(form->mSkinList->Items().size(), 5u);
    EXPECT_EQ(Look(Cell(form, 0)), "owned*");
    EXPECT_EQ(Look(Cell(form, 1)), "owned");
    EXPECT_EQ(Look(Cell(form, 2)), "ad");    // a rewarded-video skin
    EXPECT_EQ(Look(Cell(form, 3)), "lock");  // level 3 not reached
    EXPECT_EQ(Look(Cell(form, 4)), "lock");
    EXPECT_EQ(Preview(form->mSkinShow3D.get()), "Skin_0/idle");
    EXPECT_EQ(form->mTxtName->text(), "Classic");
    EXPECT_EQ(form->mTxtAbout->text(), SkinTable::About(0));
    EXPECT_EQ(form->mSkinList->View()->PageCount(), 1);
    Shot("grid");
}

// The preview shows the very model the level figure loads for a skin, and the stage's line-drawing model
// controller poses it; every row of the table has its own real model.
TEST_F(SkinScreensTest, PreviewIsTheLevelFigureModelPosedByTheModelController) {
    UISkin* form = OpenSkin();
    ASSERT_NE(form, nullptr);
    SkinShow3D* stage = form->mSkinShow3D.get();
    ASSERT_NE(stage, nullptr);
    ASSERT_NE(stage->mModelCtrl, nullptr);
    EXPECT_EQ(stage->mModelCtrl->skinRoot.get(), stage->mModel.get());
    stage->mModelCtrl->SetState(ModelStateType::die);
    EXPECT_EQ(Preview(stage), "Skin_0/die");

    SkinInfoDataConfig* table = SkinTable::Get();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->SkinCount(), 5);
    for (int id = 0; id < 5; ++id) {
        SCOPED_TRACE(id);
        SkinInfoData row;
        ASSERT_TRUE(table->GetSkinCfg(id, row));
        const std::string path = std::string(LoadAssetTool::SkinModelPath) + std::to_string(id);
        EXPECT_EQ(row.skinTemplate.get(), engine::Resources::Load<engine::GameObject>(path));
        stage->SetData(id, ModelStateType::victory);
        EXPECT_EQ(Preview(stage), "Skin_" + std::to_string(id) + "/victory");
        Shot("victory_" + std::to_string(id));
    }
}

TEST_F(SkinScreensTest, ChoosingSkinsMovesTheMarksAndThePreview) {
    UISkin* form = OpenSkin();
    ASSERT_NE(form, nullptr);
    int selections = 0;
    EventUtil::AddListener(GameEventID::SelectSkin, [&selections](const std::any&) { ++selections; });

    ASSERT_TRUE(Click(RootButton(Cell(form, 1))));
    EXPECT_EQ(UserInfo::CurSkinID(), 1);
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(Look(Cell(form, 1)), "owned*");
    EXPECT_EQ(Look(Cell(form, 0)), "owned");
    EXPECT_EQ(Preview(form->mSkinShow3D.get()), "Skin_1/idle");
    EXPECT_EQ(form->mTxtName->text(), "Sky");

    ASSERT_TRUE(Click(RootButton(Cell(form, 1))));  // already current: nothing, no event
    EXPECT_EQ(selections, 1);

    // A locked cell shows its skin with the lock text, and does not become current.
    ASSERT_TRUE(Click(ButtonOf(Cell(form, 3)->btnLock)));
    EXPECT_EQ(form->mTxtAbout->text(), "Unlocks at level 3");
    EXPECT_EQ(Preview(form->mSkinShow3D.get()), "Skin_3/idle");
    ASSERT_TRUE(Click(RootButton(Cell(form, 3))));  // the name strip of a locked cell
    EXPECT_EQ(UserInfo::CurSkinID(), 1);
    Shot("locked");

    Restart();
    EXPECT_EQ(UserInfo::CurSkinID(), 1);
}

TEST_F(SkinScreensTest, LevelRewardSkinUnlocksAtItsLevel) {
    UserInfo::SetLevelInfoByType(LevelType::Basic, LevelInfo(2, 2, LevelType::Basic));
    UISkin* form = OpenSkin();
    EXPECT_EQ(Look(Cell(form, 3)), "lock");
    UI()->CloseUIForms(UISkin::FormName);
    Step();
    UserInfo::SetLevelInfoByType(LevelType::Basic, LevelInfo(3, 3, LevelType::Basic));
    form = OpenSkin();
    EXPECT_EQ(Look(Cell(form, 3)), "ad");  // reached: still needs a rewarded video
    EXPECT_EQ(Look(Cell(form, 4)), "lock");
}

TEST_F(SkinScreensTest, EarnedRewardedUnlockSavesTheSkinAndAnUnearnedOneDoesNot) {
    UISkin* form = OpenSkin();
    ASSERT_NE(form, nullptr);
    // Ads on with the no-device back-end: the video ends without the reward.
    ASSERT_TRUE(Click(ButtonOf(Cell(form, 2)->btnAD)));
    Step(0.1f);
    EXPECT_EQ(UserInfo::AcquiredSkinList(), (std::vector<int>{0, 1}));
    EXPECT_EQ(UserInfo::CurSkinID(), 0);
    EXPECT_EQ(Look(Cell(form, 2)), "ad");
    auto* tip = dynamic_cast<UITip*>(UI()->FindLoaded(UIManager::TipFormName));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(UITip::TextOf(tip->ParamData), "The video is not ready yet. Please try again later.");

    // Ads off: the reward is earned at once.
    UserInfo::SetIsAD(false);
    ASSERT_TRUE(Click(ButtonOf(Cell(form, 2)->btnAD)));
    Step(0.1f);
    EXPECT_EQ(UserInfo::AcquiredSkinList(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(UserInfo::CurSkinID(), 2);
    EXPECT_EQ(Look(Cell(form, 2)), "owned*");
    EXPECT_EQ(Preview(form->mSkinShow3D.get()), "Skin_2/idle");
    EXPECT_EQ(UITip::TextOf(tip->ParamData), "Skin unlocked!");
    Restart();
    EXPECT_EQ(UserInfo::AcquiredSkinList(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(UserInfo::CurSkinID(), 2);
}

TEST_F(SkinScreensTest, PagesOfTwoByTwoAndTheCurrentSkinsPage) {
    // A copy of the form's grid with pages of 2 x 2: skins 0-3 on page 0, skin 4 on page 1, one toggle
    // per page; the current skin 4 brings page 1 into view after the delay.
    UserInfo::SetLevelInfoByType(LevelType::Basic, LevelInfo(5, 5, LevelType::Basic));
    UserInfo::SetIsAD(false);
    UserInfo::AddAcquiredSkinList(4);
    UserInfo::SetCurSkinID(4);
    auto* original = engine::Resources::Load<engine::GameObject>("ui/forms/UISkin");
    ASSERT_NE(original, nullptr);
    engine::GameObject* copy = engine::Instantiate(original, UI()->TraPopUp());
    auto* list = NodeHelp::GetTheChildNodeComponentScripts<UISkinList>(copy, UISkin::SkinListName);
    ASSERT_NE(list, nullptr);
    list->FixedColumnsCount = 2;
    list->Init();
    SkinPageView* view = list->View();
    ASSERT_EQ(view->PageCount(), 2);
    EXPECT_EQ(list->ItemPages(), (std::vector<int>{0, 0, 0, 0, 1}));
    EXPECT_EQ(view->pagination->childCount(), 2u);
    EXPECT_EQ(view->Page(1)->name(), "SkinPage_1");
    EXPECT_EQ(view->CurrentPage(), 0);
    Step(0.2f);
    EXPECT_EQ(view->CurrentPage(), 1);
    EXPECT_TRUE(view->Page(1)->activeSelf());
    EXPECT_FALSE(view->Page(0)->activeSelf());

    // Swipes: right goes back, a short one stays, left goes forward, none beyond the last page.
    engine::PointerEventData swipe;
    const auto Swipe = [&](float pixels) {
        swipe.pressPosition = {300, 300};
        swipe.position = {300 + pixels, 300};
        view->OnEndDrag(swipe);
        return view->CurrentPage();
    };
    EXPECT_EQ(Swipe(200), 0);
    EXPECT_EQ(Swipe(-10), 0);
    EXPECT_EQ(Swipe(-200), 1);
    EXPECT_EQ(Swipe(-200), 1);
    // A pagination toggle switched on goes to its page.
    auto* first = view->pagination->GetChild(0)->gameObject()->GetComponent<engine::Toggle>();
    ASSERT_NE(first, nullptr);
    first->SetIsOn(true);
    EXPECT_EQ(view->CurrentPage(), 0);
    EXPECT_TRUE(first->isOn());
}

TEST_F(SkinScreensTest, SecondDisplayReusesPagesAndCells) {
    UISkin* form = OpenSkin();
    SkinPageView* view = form->mSkinList->View();
    ASSERT_EQ(view->PageCount(), 1);
    engine::GameObject* page = view->Page(0);
    EXPECT_EQ(page->name(), "SkinPage_0");

    UI()->CloseUIForms(UISkin::FormName);
    Step();
    EXPECT_FALSE(form->mSkinShow3D);  // the stage goes with the form
    form = OpenSkin();
    EXPECT_EQ(view->PageCount(), 1);
    EXPECT_EQ(view->Page(0), page);  // reused, not rebuilt
    EXPECT_EQ(page->transform()->childCount(), 5u);
    EXPECT_EQ(form->mSkinList->Items().size(), 5u);
    EXPECT_TRUE(form->mSkinShow3D);
    EXPECT_EQ(RootButton(Cell(form, 0))->onClick.listeners.Count(), 0u);  // wired by the template only
    EXPECT_EQ(form->mBtnBack->onClick.listeners.Count(), 2u);             // sound and back, once

    ASSERT_TRUE(Click(form->mBtnBack.get()));
    Step();
    EXPECT_FALSE(form->gameObject()->activeSelf());
}

TEST(SkinGrid, PageCounts) {
    struct Case {
        int cells, rows, columns, pages;
    };
    const Case cases[] = {{5, 2, 3, 1}, {5, 2, 2, 2}, {6, 2, 3, 1}, {7, 2, 3, 2},
                          {0, 2, 3, 0}, {5, 0, 3, 0}, {5, 2, 0, 0}, {5, -1, 3, 0}};
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(UISkinList::PageCount(c.cells, c.rows, c.columns), c.pages)
            << c.cells << c.rows << c.columns;
        EXPECT_EQ(log.Contains("at least one row", engine::LogLevel::Error), c.rows <= 0 || c.columns <= 0);
    }
    EXPECT_EQ(UISkinList::GetCreateCount(5, 0, 4), 4);
    EXPECT_EQ(UISkinList::GetCreateCount(5, 1, 4), 1);
}

class NewSkinTest : public SkinScreensTest {
protected:
    UINewSkinShow* OpenNewSkin(std::any data) {
        return dynamic_cast<UINewSkinShow*>(Open(UINewSkinShow::FormName, std::move(data)));
    }
    // The line-drawing level driver as the game scene holds it: going on reaches it and it loads the
    // level; each jump puts a new copy of the level under it.
    engine::Ref<BasicLevelLogic> mDriver;
    void SetUp() override {
        SkinScreensTest::SetUp();
        mDriver = engine::GameObject::Create("BasicLevelLogic")->AddComponent<BasicLevelLogic>();
        UserInfo::SetLevelInfoByType(LevelType::Basic, LevelInfo(4, 4, LevelType::Basic));
    }
    std::string LoadedLevel() const {
        return mDriver && mDriver->levelInstance ? mDriver->levelInstance->name() : "none";
    }
};

TEST_F(NewSkinTest, PaidVideoOwnsThenWearsTheSkinAndGoesOn) {
    UINewSkinShow* form = OpenNewSkin(3);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Preview(form->mSkinShow3D.get()), "Skin_3/victory");
    EXPECT_EQ(form->mTxtName->text(), "Meadow");
    Shot("offer");

    ASSERT_TRUE(Click(form->mBtnAD.get()));  // ads on: not earned, the form stays
    Step(0.1f);
    EXPECT_TRUE(form->gameObject()->activeSelf());
    EXPECT_EQ(UserInfo::AcquiredSkinList(), (std::vector<int>{0, 1}));
    EXPECT_EQ(LoadedLevel(), "none");

    UserInfo::SetIsAD(false);
    ASSERT_TRUE(Click(form->mBtnAD.get()));
    Step(0.1f);
    EXPECT_EQ(UserInfo::AcquiredSkinList(), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(UserInfo::CurSkinID(), 3);
    EXPECT_FALSE(form->gameObject()->activeSelf());
    EXPECT_FALSE(form->mSkinShow3D);
    EXPECT_EQ(LoadedLevel(), "Level_4");
}

TEST_F(NewSkinTest, GoOnButtonAndLevelTypes) {
    UserInfo::SetIsAD(false);
    UINewSkinShow* form = OpenNewSkin(4);
    ASSERT_TRUE(Click(form->mBtnNext.get()));
    Step(0.1f);
    EXPECT_FALSE(form->gameObject()->activeSelf());
    EXPECT_EQ(LoadedLevel(), "Level_4");
    EXPECT_EQ(UserInfo::CurSkinID(), 0);  // going on gives no skin

    const engine::Ref<engine::GameObject> loaded = mDriver->levelInstance;
    UserInfo::SetCurLevelType(LevelType::Rewards);  // outside the basic type the form only closes
    form = OpenNewSkin(4);
    ASSERT_TRUE(Click(form->mBtnAD.get()));
    Step(0.1f);
    EXPECT_FALSE(form->gameObject()->activeSelf());
    EXPECT_TRUE(loaded);
    EXPECT_EQ(mDriver->levelInstance.get(), loaded.get());  // no second jump

    // Outside the game scene there is no level driver: going on is logged and changes nothing.
    UserInfo::SetCurLevelType(LevelType::Basic);
    engine::Object::DestroyImmediate(mDriver->gameObject());
    engine::LogCapture log;
    form = OpenNewSkin(4);
    ASSERT_TRUE(Click(form->mBtnNext.get()));
    Step(0.1f);
    EXPECT_TRUE(log.Contains(UINewSkinShow::NoLevelDriverText, engine::LogLevel::Error));
    EXPECT_EQ(UserInfo::GetLevelInfoByType(LevelType::Basic), LevelInfo(4, 4, LevelType::Basic));
}

TEST_F(NewSkinTest, WrongDataOrUnknownSkinNeverBecomesCurrent) {
    UserInfo::SetIsAD(false);
    {
        engine::LogCapture log;
        UINewSkinShow* form = OpenNewSkin(std::string("3"));
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(log.Contains("not a skin id", engine::LogLevel::Error));
        EXPECT_EQ(Preview(form->mSkinShow3D.get()), "none");
        ASSERT_TRUE(Click(form->mBtnAD.get()));
        Step(0.1f);
    }
    EXPECT_EQ(UserInfo::CurSkinID(), 0);
    UINewSkinShow* form = OpenNewSkin(42);
    EXPECT_EQ(Preview(form->mSkinShow3D.get()), "none");
    EXPECT_EQ(form->mTxtName->text(), "Skin_Name_42");
    ASSERT_TRUE(Click(form->mBtnAD.get()));
    Step(0.1f);
    EXPECT_EQ(UserInfo::CurSkinID(), 0);
    EXPECT_EQ(UserInfo::AcquiredSkinList(), (std::vector<int>{0, 1}));
}

TEST_F(NewSkinTest, OlderPopUpOnlyClosesItself) {
    int closed = 0;
    LoadAssetTool::ShowUINewSkinGet(2, UI()->TraPopUp(), [&closed] { ++closed; });
    Step();
    auto* popUp = UI()->TraPopUp()->gameObject()->GetComponentInChildren<UINewSkinGet>(true);
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->posOffset.y, -1.5f);
    EXPECT_EQ(popUp->rotationOffset.y, 180.0f);
    Shot("popup");
    auto* close = NodeHelp::GetTheChildNodeComponentScripts<engine::Button>(popUp->gameObject(), "Btn_Close");
    ASSERT_TRUE(Click(close));
    Step();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(UI()->TraPopUp()->gameObject()->GetComponentInChildren<UINewSkinGet>(true), nullptr);
}

}  // namespace
