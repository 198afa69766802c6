/*
 * Lays the skin table out as pages of rows times columns cells and remembers which page each cell
 * is on. Init reads the skin count, finds the view and calls RefreshLevelList, which creates
 * missing pages and refills those the view already has. mItems and mItemPages grow together, one
 * entry per cell, and GoToPanel uses the second to turn a skin id into a page. Clear empties both
 * lists but leaves the page objects, so a later Init takes the refill path.
 */
#include "screens/UISkinList.h"

#include <cmath>
#include <string>

#include "data/SkinInfoDataConfig.h"
#include "data/UserInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Toggle.h"
#include "framework/Timer.h"
#include "screens/SkinListItem.h"
#include "screens/SkinPageView.h"
#include "screens/SkinTable.h"

ENGINE_REGISTER_TYPE(UISkinList) {
    t.Field("FixedRowsCount", &UISkinList::FixedRowsCount);
    t.Field("FixedColumnsCount", &UISkinList::FixedColumnsCount);
    t.Field("PanelTemplate", &UISkinList::PanelTemplate);
    t.Field("toggleTemplate", &UISkinList::toggleTemplate);
    t.Field("ItemTemplate", &UISkinList::ItemTemplate);
}

void UISkinList::Init() {
    SkinInfoDataConfig* table = SkinTable::Get();
    // A missing table counts as no skins, which ends in no pages instead of an error.
    CreateCount = table ? table->SkinCount() : 0;
    mScrollSnap = GetComponent<SkinPageView>();
    if (!mScrollSnap) engine::Log::Error(NoViewText);
    RefreshLevelList();
}

// Gives the number of cells on page `index`: full pages get panelCount, the last one the rest.
// With 20 skins and 9 per page, pages 0 and 1 get 9, and page 2 gets 20 - 18 = 2 because 20 < 27.
// The index must be below PageCount: index 3 would give -7.
int UISkinList::GetCreateCount(int createCount, int index, int panelCount) {
    return createCount < panelCount * (index + 1) ? createCount - index * panelCount : panelCount;
}

int UISkinList::PageCount(int createCount, int rows, int columns) {
    if (rows <= 0 || columns <= 0) {
        engine::Log::Format(engine::LogLevel::Error, BadGridText, rows, ", ", columns);
        return 0;
    }
    if (createCount <= 0) return 0;
    // Doubles keep the product from overflowing an int and the division from truncating: 20 skins
    // at 9 per page give 2.22, rounded up to 3 pages, while 18 give exactly 2.
    const double per = static_cast<double>(rows) * static_cast<double>(columns);
    return static_cast<int>(std::ceil(static_cast<double>(createCount) / per));
}

void UISkinList::RefreshLevelList() {
    // Emptied before the checks below, so a refresh that stops early does not keep entries from
    // the previous one.
    mItems.clear();
    mItemPages.clear();
    SkinPageView* view = mScrollSnap.get();
    const int pages = PageCount(CreateCount, FixedRowsCount, FixedColumnsCount);
    if (!view || pages == 0) return;
    const int per = FixedRowsCount * FixedColumnsCount;
    int cell = 0;  // cells count from 0: cell k shows skin k
    for (int i = 0; i < pages; ++i) {
        engine::GameObject* page = nullptr;
        if (view->PageCount() < i + 1) {
            page = Add(i);
            // A page or cell that cannot be made ends the build here: cells made so far stay
            // listed, and the jump to the current page is not scheduled.
            if (!page) return;
            if (auto* grid = page->GetComponent<engine::GridLayoutGroup>())
                grid->SetConstraintCount(FixedColumnsCount);
            const int n = GetCreateCount(CreateCount, i, per);
            for (int k = 0; k < n; ++k) {
                SkinListItem* item = CreateSkinItem(page->transform());
                if (!item) return;
                item->SetData(cell + k);
                mItems.emplace_back(item);
                mItemPages.push_back(i);
            }
            cell += n;
        } else {
            page = view->Page(i);
            engine::Transform* t = page->transform();
            // On a reused page the skin id comes from the sibling position. Children without a
            // SkinListItem are passed over but still use up a number, both here and in the
            // childCount added below.
            for (size_t k = 0; k < t->childCount(); ++k) {
                auto* item = t->GetChild(k)->gameObject()->GetComponent<SkinListItem>();
                if (!item) continue;
                item->SetData(cell + static_cast<int>(k));
                mItems.emplace_back(item);
                mItemPages.push_back(i);
            }
            cell += static_cast<int>(t->childCount());
        }
        page->SetName(std::string(PageNamePrefix) + std::to_string(i));
    }
    // The jump waits for GoToPanelDelay. If Clear has emptied the lists by then, the range check
    // in GoToPanel turns the call into nothing.
    Timer::Creator(GoToPanelDelay, this, &UISkinList::GoToCurrentPanel);
}

engine::GameObject* UISkinList::Add(int index) {
    SkinPageView* view = mScrollSnap.get();
    // Checked before anything is instantiated, so a missing view or panel template leaves no stray
    // toggle.
    if (!view || !PanelTemplate) return nullptr;
    engine::Toggle* toggle = nullptr;
    if (engine::GameObject* original = toggleTemplate.get()) {
        engine::GameObject* copy = engine::Instantiate(original);
        // The toggle is optional: without a template, or without a Toggle on the copy, the page is
        // still added with a null one.
        toggle = copy ? copy->GetComponent<engine::Toggle>() : nullptr;
    }
    engine::GameObject* page = engine::Instantiate(PanelTemplate.get());
    if (!page) return nullptr;
    page->SetName(std::string(PageNamePrefix) + std::to_string(index));
    view->AddPage(page, toggle);
    return page;
}

SkinListItem* UISkinList::CreateSkinItem(engine::Transform* parent) {
    if (!ItemTemplate) return nullptr;
    engine::GameObject* copy = engine::Instantiate(ItemTemplate.get(), parent);
    auto* item = copy ? copy->GetComponent<SkinListItem>() : nullptr;
    if (!item) {
        engine::Log::Error(NoCellText);
        // A copy without the component would otherwise stay under the page and be counted as a
        // child when the page is reused.
        if (copy) engine::Object::Destroy(copy);
        return nullptr;
    }
    // Keeps sibling order equal to creation order, which the reuse path depends on when it numbers
    // the cells.
    copy->transform()->SetAsLastSibling();
    return item;
}

SkinPageView* UISkinList::View() const { return mScrollSnap.get(); }

void UISkinList::GoToCurrentPanel() { GoToPanel(UserInfo::CurSkinID()); }

void UISkinList::GoToPanel(int curSkinID) {
    // The skin id indexes mItemPages directly, because cells are listed in skin order from 0; this
    // holds as long as every child of a page is a cell. At 9 per page, skin 12 finds entry 12,
    // which is page 1.
    if (curSkinID < 0 || static_cast<size_t>(curSkinID) >= mItemPages.size()) return;  // no such cell
    if (SkinPageView* view = mScrollSnap.get()) view->GoToScreen(mItemPages[static_cast<size_t>(curSkinID)]);
}

void UISkinList::RefreshState() {
    for (const auto& item : mItems)
        if (SkinListItem* cell = item.get()) cell->RefreshState();
}

void UISkinList::Clear() {
    for (const auto& item : mItems)
        if (SkinListItem* cell = item.get()) cell->Clear();
    mItems.clear();
    mItemPages.clear();
}
