#pragma once
// The invited players of the cached invitation-progress answer, one cell each.
#include "rewards/MMOInviteCell.h"
#include "rewards/MMOListView.h"

class MMOInviteList : public MMOListView<MMOInviteCell> {
    ENGINE_TYPE(MMOInviteList, IMMOListView)
protected:
    int Count() const override;
    void ConfigCell(MMOInviteCell* pCell) override;
};
