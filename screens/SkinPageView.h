#pragma once
// The paged view of the skin grid: pages side by side in a content row that shows one page at a time,
// and a pagination row with one toggle per page; a toggle switched on goes to its page.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class RectTransform;
class Toggle;
class Transform;
}  // namespace engine

class SkinPageView : public engine::Behaviour {
    ENGINE_TYPE(SkinPageView, engine::Behaviour)
public:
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

private:
    void PlacePages();

    std::vector<engine::Ref<engine::GameObject>> mPages;
    std::vector<engine::Ref<engine::Toggle>> mToggles;
    int mCurrentPage = 0;
};
