// A page that the start sequence fills once the player is online (the main panel: its music,
// badges, the tutorial's trigger and the lock states). Its template must not need the tables
// or the player while it is being made; it reads them only here.
#pragma once

namespace mg {

class InfoPage {
public:
    virtual ~InfoPage() = default;
    virtual void ApplyInfo() = 0;
};

}  // namespace mg
