// What the fight simulation tells whoever shows it: the cloud starting, a side striking, a hit
// landing, the end and the moment the page closes. Every call has an empty default so a
// headless run listens only to what it prints.
#pragma once

#include <cstdint>

namespace mg {

class FightObserver {
public:
    virtual ~FightObserver() = default;
    // The fight cloud of the current turn starts playing.
    virtual void OnFumesStart() {}
    // `camp` (1 player, 2 enemy) is about to strike.
    virtual void OnAttack(int32_t camp) { (void)camp; }
    // `camp`'s side has just taken `damage` (before any carried damage is added); its pools are
    // already updated.
    virtual void OnDamage(int32_t camp, int32_t damage) { (void)camp; (void)damage; }
    // The fight is over; the page closes 1.5 s later. `fled` when the player ran away.
    virtual void OnShowFinish(bool win, bool fled) { (void)win; (void)fled; }
    // The wait is over: the page closes now, just before the report is made.
    virtual void OnClose() {}
};

}  // namespace mg
