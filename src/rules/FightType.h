// Which kind of fight a battle was: a campaign level or a bounty. The fight and its result
// pop-up both carry it, and the rules hand it to the result pop-up.
#pragma once

namespace mg {

enum class FightType { Main = 0, Offer = 1 };

}  // namespace mg
