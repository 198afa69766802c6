#pragma once
// A module list built from one cell template: LoadData makes a cell per row on demand under mCtnCells
// (kept for reuse), configures the first Count cells and hides the rest. The container's own layout places
// the cells. A concrete list gives ConfigCell and Count, names IMMOListView as its reflected base and
// registers the two scene fields:
//   class MMOTaskList : public MMOListView<MMOTaskCell> { ENGINE_TYPE(MMOTaskList, IMMOListView) ... };
//   ENGINE_REGISTER_TYPE(MMOTaskList) { t.Field("mTplCell", &MMOTaskList::mTplCell);
//                                       t.Field("mCtnCells", &MMOTaskList::mCtnCells); }
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "rewards/IMMOListView.h"
#include "rewards/MMOListCell.h"

template <typename T>
class MMOListView : public IMMOListView {
    static_assert(std::is_base_of_v<MMOListCell, T>);

public:
    void Show(bool pShow) override {
        if (gameObject()) gameObject()->SetActive(pShow);
    }

    void LoadData() override {
        BeforeLoad();
        if (!mCells) mCells.emplace();
        const int count = Count();
        for (int i = 0; i < count; ++i) {
            const bool kept = i < static_cast<int>(mCells->size());
            T* cell = kept ? (*mCells)[i].get() : nullptr;
            if (!cell) {
                // A new row, or a kept cell that was destroyed meanwhile.
                cell = MakeCell();
                if (!cell) return;
                if (kept)
                    (*mCells)[i] = engine::Ref<T>(cell);
                else
                    mCells->push_back(engine::Ref<T>(cell));
            }
            cell->gameObject()->SetActive(true);
            cell->Index = i;
            ConfigCell(cell);
        }
        for (size_t i = static_cast<size_t>(count < 0 ? 0 : count); i < mCells->size(); ++i)
            if (T* cell = (*mCells)[i].get()) cell->gameObject()->SetActive(false);
    }

    void ClearSelection() override {}

    // The cells made so far, in row order.
    std::vector<T*> Cells() const {
        std::vector<T*> out;
        if (mCells)
            for (const auto& c : *mCells) out.push_back(c.get());
        return out;
    }

protected:
    virtual void ConfigCell(T* pCell) = 0;
    virtual int Count() const = 0;
    // Derived lists refresh their row source here.
    virtual void BeforeLoad() {}

    engine::Ref<engine::GameObject> mTplCell;
    engine::Ref<engine::Transform> mCtnCells;

private:
    // A new cell from the template under the container; nullptr (logged) when the template has no T.
    T* MakeCell() {
        if (!mTplCell) {
            engine::Log::Error("MMOListView: no cell template on " + name());
            return nullptr;
        }
        engine::GameObject* copy = engine::Instantiate(mTplCell.get(), mCtnCells.get());
        copy->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        T* cell = copy->GetComponent<T>();
        if (!cell) {
            engine::Log::Error("MMOListView: the cell template has no cell component on " + name());
            engine::Object::Destroy(copy);
            return nullptr;
        }
        return cell;
    }

    std::optional<std::vector<engine::Ref<T>>> mCells;
};
