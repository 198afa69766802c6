/*
 * Keeps a list of pages and a parallel list of toggles, with mCurrentPage as the single record of
 * what is shown. Toggles and swipes both end in GoToScreen, which checks the index and lets
 * PlacePages bring positions, visibility and toggles in line with it.
 */
#include "screens/SkinPageView.h"

#include <cmath>

#include "engine/core/BindAlive.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

ENGINE_REGISTER_TYPE(SkinPageView) {
    t.Field("content", &SkinPageView::content);
    t.Field("pagination", &SkinPageView::pagination);
}

int SkinPageView::PageCount() const { return static_cast<int>(mPages.size()); }

engine::GameObject* SkinPageView::Page(int index) const {
    if (index < 0 || index >= PageCount()) return nullptr;
    return mPages[static_cast<size_t>(index)].get();
}

// A null page is ignored together with its toggle. A null toggle still takes a place in mToggles,
// so that entry i of both lists belongs to the same page.
void SkinPageView::AddPage(engine::GameObject* page, engine::Toggle* toggle) {
    if (!page) return;
    if (engine::RectTransform* row = content.get()) page->transform()->SetParent(row, false);
    mPages.emplace_back(page);
    const int index = PageCount() - 1;
    if (toggle) {
        if (engine::Transform* row = pagination.get()) toggle->transform()->SetParent(row, false);
        toggle->onValueChanged.AddListener(
            engine::BindAlive(this, [index](SkinPageView& view, bool isOn) {
                // The event also comes when a toggle goes off, which must not change the page.
                if (isOn) view.GoToScreen(index);
            }),
            this);
    }
    mToggles.emplace_back(toggle);
    PlacePages();
}

void SkinPageView::GoToScreen(int index) {
    if (index < 0 || index >= PageCount()) return;
    mCurrentPage = index;
    PlacePages();
}

void SkinPageView::OnEndDrag(engine::PointerEventData& eventData) {
    engine::RectTransform* row = content.get();
    if (!row) return;
    // The swipe in canvas units: screen pixels over the canvas's scale.
    const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>();
    // A missing canvas or a scale of 0 counts as 1, which avoids a division by zero.
    const float scale = canvas && canvas->scaleFactor() > 0 ? canvas->scaleFactor() : 1.0f;
    const float swipe = (eventData.position.x - eventData.pressPosition.x) / scale;
    // In a row 900 wide the limit is 135 units: a drag of 300 pixels at scale 2 is 150 units and
    // turns the page.
    if (std::abs(swipe) <= row->rect().width * SwipeFraction) return;
    // On the first or last page the index may fall outside the list, and GoToScreen then ignores
    // it.
    GoToScreen(mCurrentPage + (swipe < 0 ? 1 : -1));
}

void SkinPageView::PlacePages() {
    engine::RectTransform* row = content.get();
    const float width = row ? row->rect().width : 0.0f;
    for (size_t i = 0; i < mPages.size(); ++i) {
        engine::GameObject* page = mPages[i].get();
        if (!page) continue;
        // Positions are relative to the current page: with page 1 of three shown and a width of
        // 900, the pages sit at -900, 0 and 900. The width is read only here, so a resized row
        // takes effect at the next call.
        if (auto* rect = dynamic_cast<engine::RectTransform*>(page->transform()))
            rect->SetAnchoredPosition(
                {(static_cast<float>(i) - static_cast<float>(mCurrentPage)) * width, 0.0f});
        page->SetActive(static_cast<int>(i) == mCurrentPage);
    }
    // Set without notifying, since a notification would call GoToScreen and come back here.
    for (size_t i = 0; i < mToggles.size(); ++i)
        if (engine::Toggle* toggle = mToggles[i].get())
            toggle->SetIsOnWithoutNotify(static_cast<int>(i) == mCurrentPage);
}
