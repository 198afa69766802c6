#pragma once
// The reward table of the tasks and their chains (asset resources/mmo/tables/MMOTableTask.json).
#include <string_view>

#include "rewards/MMODataTask.h"
#include "rewards/MMOTableBase.h"

class MMOTableTask : public MMOTableBase<MMOTableTask, MMODataTask, int> {
public:
    static constexpr std::string_view TypeName = "MMOTableTask";
};
