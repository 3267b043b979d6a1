// One line of text per presentation request: what the headless log writes and what a recording
// keeps as its transcript, so both read the same ("打开页面 CommonRewardPop: 10001×500").
#pragma once

#include "rules/FightType.h"
#include "state/ItemBase.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mg::presentation_text {

std::string RewardPop(const std::vector<ItemBase>& items);
std::string FightResultPop(bool win, FightType type, int32_t id);
std::string HangupPop(int64_t minutes, const ItemBase& money);
std::string Tip(std::string_view text);
std::string TipL10N(int32_t id);
std::string Money(std::string_view text);
std::string Effect(std::string_view address);

}  // namespace mg::presentation_text
