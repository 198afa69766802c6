/*
 * Holds one number, which stays 0 if the answer has no rank.
 */
#pragma once
// The rank answer.
#include "rewards/MMORespondBase.h"

class MMORespondQueryRank : public MMORespondBase {
public:
    int rank = 0;

    int MyRank() const { return rank; }

    bool Read(const nlohmann::json& json) override;
};
