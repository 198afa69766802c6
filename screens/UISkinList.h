#pragma once
// The paged grid of the skin screen: one cell per skin of the table, cell k showing skin k, laid out
// FixedRowsCount x FixedColumnsCount per page on the paged view of the same object. Pages and cells are
// made the first time and refreshed at later displays; after a short delay the view goes to the page of
// the current skin.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class SkinListItem;
class SkinPageView;

class UISkinList : public engine::Behaviour {
    ENGINE_TYPE(UISkinList, engine::Behaviour)
public:
    static constexpr std::string_view PageNamePrefix = "SkinPage_";
    static constexpr float GoToPanelDelay = 0.1f;
    static constexpr std::string_view BadGridText =
        "UISkinList: a page needs at least one row and one column; rows, columns: ";
    static constexpr std::string_view NoViewText = "UISkinList: no paged view on the grid object";
    static constexpr std::string_view NoCellText = "UISkinList: the cell template has no SkinListItem";

    // Scene data.
    int FixedRowsCount = 2;
    int FixedColumnsCount = 3;
    engine::Ref<engine::GameObject> PanelTemplate;
    engine::Ref<engine::GameObject> toggleTemplate;
    engine::Ref<engine::GameObject> ItemTemplate;
    // Cells to show; set by Init.
    int CreateCount = 0;

    void Init();
    void RefreshLevelList();
    void RefreshState();
    void Clear();

    const std::vector<engine::Ref<SkinListItem>>& Items() const { return mItems; }
    // Page of each cell, in cell order.
    const std::vector<int>& ItemPages() const { return mItemPages; }
    SkinPageView* View() const;

    // Cells on page `index` of `panelCount` cells each.
    static int GetCreateCount(int createCount, int index, int panelCount);
    // Pages for `createCount` cells; 0 (logged) when a page has no row or no column.
    static int PageCount(int createCount, int rows, int columns);

private:
    engine::GameObject* Add(int index);
    SkinListItem* CreateSkinItem(engine::Transform* parent);
    void GoToPanel(int curSkinID);
    void GoToCurrentPanel();

    engine::Ref<SkinPageView> mScrollSnap;
    std::vector<engine::Ref<SkinListItem>> mItems;
    std::vector<int> mItemPages;
};
