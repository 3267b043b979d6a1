// The battle's actors on screen: the mice of both sides standing in their slots, the fight cloud
// and the hit flashes. It plays the cues of the fight model's cloud timeline (jump, fly to the
// cloud, come back, idle), the strikes, hits and falls, and runs all of it on the battle's own
// clock, so a sped-up battle speeds up its actors and nothing else.
#pragma once

#include "battle/FightActor.h"
#include "battle/FightCue.h"
#include "host/Event.h"
#include "host/ui/Geometry.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace host {
class Log;
class Node;
class SkeletonActor;
}  // namespace host

namespace mg {

class AddressManager;

class FightStage {
public:
    static constexpr int kSlots = 5;
    static constexpr float kHitLife = 0.3f;      // seconds a hit flash stays
    static constexpr float kHitSpread = 60.0f;   // how far from the cloud's middle a side's flash shows

    struct Places {
        std::array<host::Node*, kSlots> playerSlots{};
        std::array<host::Node*, kSlots> enemySlots{};
        host::Node* fumesPos = nullptr;
    };
    using EventSink = std::function<void(const std::string& name)>;

    FightStage(AddressManager& addresses, host::Log& log) : addresses_(addresses), log_(log) {}

    // Puts one actor per entry into its side's slot, idling. The cloud's and the actors' clip
    // events go to the sinks (the fight model times the cloud by them).
    void Build(const Places& places, const std::vector<FightActor>& player, const std::vector<FightActor>& enemy,
               EventSink onFumesEvent, EventSink onActorEvent);
    // Plays the cues of `timeline` not played yet.
    void PlayCues(const std::vector<FightCue>& timeline);
    // `camp` (1 player, 2 enemy) strikes: its actors play "attack".
    void Strike(int32_t camp);
    // `camp` takes a hit: a flash on its side of the cloud, and its actors flinch.
    void Hit(int32_t camp);
    // `camp` has lost: once back from the cloud its actors fall instead of idling.
    void Fall(int32_t camp);
    // The battle clock ran `battleDt`; the scene has already advanced the actors by `frameDt`
    // of it, so only the rest is added to their animations.
    void Advance(float battleDt, float frameDt);

    size_t ActorCount(int32_t camp) const { return Side(camp).size(); }
    // The actor's node, none for an index outside the side.
    host::Node* ActorNode(int32_t camp, size_t index) const;
    host::SkeletonActor* Fumes() const { return fumes_; }
    size_t HitsShowing() const { return hits_.size(); }

private:
    struct Move {
        bool active = false;
        bool started = false;
        float delay = 0.0f;
        float duration = 0.0f;
        float time = 0.0f;
        bool ease = false;
        host::Vec2 from;
        host::Node* target = nullptr;
    };
    struct Actor {
        host::Node* node = nullptr;
        host::SkeletonActor* skeleton = nullptr;
        host::Node* slot = nullptr;
        Move move;
    };
    struct Flash {
        host::Node* node = nullptr;
        float left = 0.0f;
    };

    void Place(std::vector<Actor>& side, const std::array<host::Node*, kSlots>& slots,
               const std::vector<FightActor>& actors);
    void PlayCue(const FightCue& cue);
    void CreateCloud(const std::string& address);
    static void Play(host::SkeletonActor* skeleton, const std::string& name, bool loop);
    static void Queue(host::SkeletonActor* skeleton, const std::string& name, float delay);
    void Step(Actor& actor, float dt);
    std::vector<Actor>& Side(int32_t camp) { return camp == 1 ? player_ : enemy_; }
    const std::vector<Actor>& Side(int32_t camp) const { return camp == 1 ? player_ : enemy_; }

    AddressManager& addresses_;
    host::Log& log_;
    Places places_;
    std::vector<Actor> player_;
    std::vector<Actor> enemy_;
    host::SkeletonActor* fumes_ = nullptr;
    std::vector<Flash> hits_;
    std::array<bool, 3> fallen_{};
    size_t played_ = 0;
    EventSink onFumesEvent_;
    EventSink onActorEvent_;
    std::vector<host::Subscription> subscriptions_;
};

}  // namespace mg
