// Where a finished fight reports to. The rules implement it with the campaign and bounty finish
// operations; tests record the calls.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/FightBase.h"

namespace mg {

class FightReport {
public:
    virtual ~FightReport() = default;
    // A campaign fight is over: `result` holds every player group with its survivors.
    virtual void FightFinish(bool win, int32_t levelId, const std::vector<FightBase>& result) = 0;
    // A bounty fight is over; `index` is the bounty's position in the offer list.
    virtual void FightFinishOffer(bool win, int32_t index, const std::vector<FightBase>& result) = 0;
};

}  // namespace mg
