#pragma once
// A paged view: pages under `content`, one shown at a time, with a pagination row of toggles (one per
// page). GoToScreen shows a page and sets its toggle.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

class UIScrollSnap : public engine::Behaviour {
    ENGINE_TYPE(UIScrollSnap, engine::Behaviour)
public:
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::RectTransform> pagination;

    int PageCount() const;
    engine::GameObject* Page(int index) const;
    // Puts `page` under the content at `index` and lays the pages out.
    void AddPage(engine::GameObject* page, int index);
    void GoToScreen(int index);
    int CurrentPage() const { return mCurrent; }

private:
    void Layout();
    int mCurrent = 0;
};
