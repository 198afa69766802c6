/*
 * Shows one child of `content` at a time by switching active flags. The content's child list is
 * itself the page list, so page numbers follow sibling order, and the state kept here besides the
 * two references is the current position.
 */
#include "screens/UIScrollSnap.h"

#include "engine/core/Transform.h"
#include "engine/ui/Toggle.h"

using namespace engine;

ENGINE_REGISTER_TYPE(UIScrollSnap) {
    t.Field("content", &UIScrollSnap::content);
    t.Field("pagination", &UIScrollSnap::pagination);
    t.Operation("GoToScreen", &UIScrollSnap::GoToScreen);
}

int UIScrollSnap::PageCount() const { return content ? static_cast<int>(content->gameObject()->childCount()) : 0; }

GameObject* UIScrollSnap::Page(int index) const {
    return content && index >= 0 ? content->gameObject()->GetChild(static_cast<size_t>(index)) : nullptr;
}

void UIScrollSnap::AddPage(GameObject* page, int index) {
    if (!page || !content) return;
    page->transform()->SetParent(content.get(), false);
    // mCurrent is a position, not a particular page: with page A shown at 0, adding B at 0 makes
    // Layout show B and hide A.
    page->SetSiblingIndex(index);
    Layout();
}

void UIScrollSnap::Layout() {
    for (int i = 0; i < PageCount(); ++i) Page(i)->SetActive(i == mCurrent);
}

void UIScrollSnap::GoToScreen(int index) {
    // An index outside the range changes nothing. Without `content` the count is 0, so every index
    // stops here.
    if (index < 0 || index >= PageCount()) return;
    mCurrent = index;
    for (int i = 0; i < PageCount(); ++i) Page(i)->SetActive(i == index);
    if (RectTransform* p = pagination.get()) {
        GameObject* row = p->gameObject();
        for (size_t i = 0; i < row->childCount(); ++i)
            if (Toggle* t = row->GetChild(i)->GetComponent<Toggle>()) t->SetIsOn(static_cast<int>(i) == index);
    }
}
