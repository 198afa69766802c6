/*
 * Supplies the base list with rows straight from the cached answer and holds no copy; without an
 * answer the count is 0 and LoadData hides the cells it has.
 */
#include "rewards/MMOInviteList.h"

#include "rewards/MMOAPIRequestManager.h"
#include "rewards/MMORespondInviteProgress.h"

ENGINE_REGISTER_TYPE(MMOInviteList) {
    t.Field("mTplCell", &MMOInviteList::mTplCell);
    t.Field("mCtnCells", &MMOInviteList::mCtnCells);
}

int MMOInviteList::Count() const {
    auto answer = MMOAPIRequestManager::Instance()->GetData<MMORespondInviteProgress>();
    return answer ? static_cast<int>(answer->UserList().size()) : 0;
}

// LoadData sets Index before this call. The answer is fetched again here, so presence and range
// are checked anew.
void MMOInviteList::ConfigCell(MMOInviteCell* pCell) {
    auto answer = MMOAPIRequestManager::Instance()->GetData<MMORespondInviteProgress>();
    if (answer && pCell->Index < static_cast<int>(answer->UserList().size()))
        pCell->ConfigInvite(answer->UserList()[static_cast<size_t>(pCell->Index)]);
}
