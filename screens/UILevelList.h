#pragma once
// The paged grid of level cells of the level select: pages of FixedRowsCount x FixedColumnsCount cells on
// a paged view with one pagination toggle per page. Pages and cells are made the first time they are
// needed and refreshed at every later display.
#include <map>
#include <string_view>
#include <vector>

#include "data/LevelInfo.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "screens/LevelState.h"

class LevelListItem;
class UIScrollSnap;

class UILevelList : public engine::Behaviour {
    ENGINE_TYPE(UILevelList, engine::Behaviour)
public:
    static constexpr std::string_view PagePrefix = "Page_";
    static constexpr std::string_view BadGridText = "UILevelList: a page needs at least one row and one column";

    int CreateCount = 0;
    int FixedRowsCount = 2;
    int FixedColumnsCount = 3;
    engine::Ref<engine::GameObject> PanelTemplate;
    engine::Ref<engine::GameObject> toggleTemplate;
    engine::Ref<engine::GameObject> ItemTemplate;
    int mMaxPlayerLv = 1;
    LevelInfo mLevelInfo;
    engine::Ref<UIScrollSnap> mScrollSnap;
    std::vector<engine::Ref<LevelListItem>> mItems;
    std::map<const LevelListItem*, int> mItemPages;

    void Init(const LevelInfo& info, int createCount);
    // Returns false (logged) for a page of zero rows or columns.
    bool RefreshLevelList();
    void Clear();

private:
    static int GetCreateCount(int createCount, int index, int panelCount);
    static LevelState GetLevelState(int curLv, int lvNum);
    LevelListItem* CreateLvItem(engine::GameObject* parent, int lv, LevelState state);
    engine::GameObject* Add(int index);
    void GoToPanel(int curLevel);
};
