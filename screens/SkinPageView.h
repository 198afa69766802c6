#pragma once
// The paged view of the skin grid: pages side by side in a content row that shows one page at a time,
// and a pagination row with one toggle per page; a toggle switched on goes to its page, and a swipe of
// more than SwipeFraction of the view's width goes to the next or previous page.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class GameObject;
class RectTransform;
class Toggle;
class Transform;
}  // namespace engine

class SkinPageView : public engine::Behaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
    ENGINE_TYPE(SkinPageView, engine::Behaviour)
public:
    static constexpr float SwipeFraction = 0.15f;

    // Scene data: the row the pages go into and the row of pagination toggles.
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::Transform> pagination;

    int PageCount() const;
    engine::GameObject* Page(int index) const;
    // Puts `page` at the end of the content row and `toggle` (may be none) at the end of the pagination.
    void AddPage(engine::GameObject* page, engine::Toggle* toggle);
    // Shows page `index`; an index outside the pages leaves the view where it is.
    void GoToScreen(int index);
    int CurrentPage() const { return mCurrentPage; }

    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData&) override {}
    // Left swipes go forward, right swipes back; a short one stays on the page.
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    void PlacePages();

    std::vector<engine::Ref<engine::GameObject>> mPages;
    std::vector<engine::Ref<engine::Toggle>> mToggles;
    int mCurrentPage = 0;
};
