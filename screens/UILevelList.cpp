/*
 * Lays levels out over pages and keeps two lookups in step: the cells in level order and the page
 * each cell sits on. Init stores the progress and has the pages built or refreshed; a short timer
 * then scrolls to the page of the selected level. Clear drops the lookups but not the pages, which
 * the next Init fills again.
 */
#include "screens/UILevelList.h"

#include <cmath>
#include <string>

#include "engine/core/BindAlive.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "framework/Timer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/LevelListItem.h"
#include "screens/UIScrollSnap.h"

using namespace engine;

ENGINE_REGISTER_TYPE(UILevelList) {
    t.Field("FixedRowsCount", &UILevelList::FixedRowsCount);
    t.Field("FixedColumnsCount", &UILevelList::FixedColumnsCount);
    t.Field("PanelTemplate", &UILevelList::PanelTemplate);
    t.Field("toggleTemplate", &UILevelList::toggleTemplate);
    t.Field("ItemTemplate", &UILevelList::ItemTemplate);
}

void UILevelList::Init(const LevelInfo& info, int createCount) {
    mLevelInfo = info;
    mMaxPlayerLv = info.MaxPlayerLv;
    CreateCount = createCount;
    mScrollSnap = GetComponent<UIScrollSnap>();
    RefreshLevelList();
}

// Gives the number of cells on one page; the last page takes the remainder. With 14 levels and 6
// per page, pages 0 and 1 get 6, and page 2 gets 14 - 12 = 2.
int UILevelList::GetCreateCount(int createCount, int index, int panelCount) {
    return createCount < panelCount * (index + 1) ? createCount - index * panelCount : panelCount;
}

// Levels below the player's highest are finished, the highest itself is current and those above it
// are not finished.
LevelState UILevelList::GetLevelState(int curLv, int lvNum) {
    if (lvNum < curLv) return LevelState::Finished;
    if (lvNum == curLv) return LevelState::Current;
    return LevelState::UnFinished;
}

bool UILevelList::RefreshLevelList() {
    mItems.clear();
    mItemPages.clear();
    const int per = FixedRowsCount * FixedColumnsCount;
    // A page of no cells would divide by zero and never hold a level.
    if (FixedRowsCount <= 0 || FixedColumnsCount <= 0) {
        Log::Error(BadGridText);
        return false;
    }
    UIScrollSnap* view = mScrollSnap.get();
    if (!view) return false;
    // The division is done in doubles so that a part-filled page counts: 5 levels at 6 per page
    // give 1 page, and 14 give 3. Integer division would lose the last one.
    const int pages = static_cast<int>(std::ceil(static_cast<double>(CreateCount) / static_cast<double>(per)));
    int level = 0;
    for (int i = 0; i < pages; ++i) {
        GameObject* page = nullptr;
        // The paged view decides between the two paths: a page it does not have yet is created
        // with its cells, and one it already has gets new data in its existing cells.
        if (view->PageCount() < i + 1) {
            page = Add(i);
            if (!page) return false;
            if (auto* grid = page->GetComponent<GridLayoutGroup>()) grid->SetConstraintCount(FixedColumnsCount);
            const int n = GetCreateCount(CreateCount, i, per);
            for (int k = 0; k < n; ++k) {
                LevelListItem* item = CreateLvItem(page, level + k + 1, GetLevelState(mMaxPlayerLv, level + k + 1));
                if (!item) continue;
                mItems.emplace_back(item);
                mItemPages[item] = i;
            }
            level += n;
        } else {
            page = view->Page(i);
            for (size_t k = 0; k < page->childCount(); ++k) {
                LevelListItem* item = page->GetChild(k)->GetComponent<LevelListItem>();
                if (!item) continue;
                const int lv = level + static_cast<int>(k) + 1;
                item->SetData(lv, GetLevelState(mMaxPlayerLv, lv), mLevelInfo);
                mItems.emplace_back(item);
                mItemPages[item] = i;
            }
            // Numbering moves on by the page's children, so the first cell of the next page
            // continues where this one ended.
            level += static_cast<int>(page->childCount());
        }
        page->SetName(std::string(PagePrefix) + std::to_string(i));
    }
    const int selected = mLevelInfo.CurSelectLv;
    // The selected level is captured by value, so the delayed scroll uses the level that was
    // current at this refresh.
    Timer::Creator(0.1f, engine::BindAlive(this, [selected](UILevelList& list) { list.GoToPanel(selected); }));
    return true;
}

LevelListItem* UILevelList::CreateLvItem(GameObject* parent, int lv, LevelState state) {
    GameObject* original = ItemTemplate.get();
    GameObject* copy = original ? Instantiate(original, parent->transform(), false) : nullptr;
    LevelListItem* item = copy ? copy->GetComponent<LevelListItem>() : nullptr;
    if (!item) return nullptr;
    // Activated explicitly, so the template itself can stay inactive in the scene.
    copy->SetActive(true);
    item->SetData(lv, state, mLevelInfo);
    copy->SetSiblingIndex(static_cast<int>(parent->childCount()) - 1);
    return item;
}

// Makes a page and, if there is a toggle template and a pagination parent, its toggle. The toggle
// is optional; without a page the result is null and RefreshLevelList gives up.
GameObject* UILevelList::Add(int index) {
    UIScrollSnap* view = mScrollSnap.get();
    if (!view || !PanelTemplate) return nullptr;
    if (GameObject* toggle = toggleTemplate.get(); toggle && view->pagination)
        if (GameObject* copy = Instantiate(toggle, view->pagination.get(), false)) copy->SetActive(true);
    GameObject* page = Instantiate(PanelTemplate.get());
    if (!page) return nullptr;
    page->SetActive(true);
    view->AddPage(page, index);
    return page;
}

// Maps a level to its page through its cell. With 6 per page, level 8 is index 7, which was
// recorded on page 1. A level outside the list causes no scroll.
void UILevelList::GoToPanel(int curLevel) {
    const int index = curLevel - 1;
    if (index < 0 || index >= static_cast<int>(mItems.size())) return;
    auto it = mItemPages.find(mItems[static_cast<size_t>(index)].get());
    if (it != mItemPages.end())
        if (UIScrollSnap* view = mScrollSnap.get()) view->GoToScreen(it->second);
}

void UILevelList::Clear() {
    for (auto& item : mItems)
        if (LevelListItem* i = item.get()) i->Clear();
    mItems.clear();
    mItemPages.clear();
}
