// What the headquarters screen shows and what its controls do, without its widgets: the
// soldier kinds (locked or not, their attributes, reserve and team), the recruitment queue with
// the head's progress, the trainings, and the team's totals as the battle uses them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mg {

class MainManager;

class HeadQuartersModel {
public:
    struct SoldierRow {
        int32_t id = 0;
        std::string name;
        std::string img;
        bool unlocked = false;
        std::string lockHint;  // the recruit order that unlocks a locked kind
        int32_t hp = 0;
        int32_t atk = 0;
        int32_t value = 0;     // team places one soldier takes
        float recruitSeconds = 0.0f;
        int32_t reserve = 0;
        int32_t team = 0;
        double cost = 0.0;     // money for one soldier
    };
    struct TrainRow {
        int32_t id = 0;
        std::string name;
        std::string desc;
        bool unlocked = false;
        std::string lockHint;
        int32_t level = 0;
        int32_t maxLevel = 0;
        float effect = 0.0f;      // the bonus of the level held (0 before the first)
        float nextEffect = 0.0f;  // the bonus of the next level
        double nextCost = 0.0;    // money to the next level; 0 at the highest
    };
    struct QueueRow {
        int32_t id = 0;
        std::string name;
        int32_t num = 0;
    };

    explicit HeadQuartersModel(MainManager& main);

    // Unlocked kinds first, in table order, then the locked ones.
    std::vector<SoldierRow> Soldiers() const;
    std::vector<TrainRow> Trainings() const;
    std::vector<QueueRow> Queue() const;
    int32_t TeamAtk() const;
    int32_t TeamHp() const;
    int32_t TeamValue() const;
    int32_t TeamValueMax() const;
    // "已上阵 12/50".
    std::string TeamText() const;
    // "队伍攻击 A   生命 H   已上阵 V/C", the line over the headquarters and the team pop-up.
    std::string TeamLine() const;

    // The most soldiers of kind `id` one order can pay for (0 when not even one).
    int32_t MostAffordable(int32_t id) const;
    // How many of a kind the recruitment chooser starts at: enough for a whole team of that kind
    // with what is held already, within what the money buys, and at least one.
    int32_t SuggestedRecruits(int32_t id) const;
    // How far soldiers of kind `id` may move: into the team (reserve and free team places),
    // and back out (the team count).
    int32_t MostIntoTeam(int32_t id) const;
    int32_t MostOutOfTeam(int32_t id) const;

    // Orders `count` soldiers; a refusal changes nothing and tips why.
    bool Recruit(int32_t id, int32_t count);
    // Moves `count` soldiers into the team (negative: back into reserve), within the bounds
    // above; outside them nothing moves and a tip says why.
    bool MoveToTeam(int32_t id, int32_t count);
    // The most soldiers of kind `id` the team may hold now: those in it plus what may still
    // move in. A slider of the team count spans 0 to this.
    int32_t MostInTeam(int32_t id) const;
    // Moves soldiers of kind `id` so that the team holds `target` of them, kept within 0 and
    // MostInTeam; true when something moved.
    bool SetTeamCount(int32_t id, int32_t target);
    bool LevelTraining(int32_t id);

    // The queue's head, as the frame tick counts it: `elapsed` seconds toward its next
    // soldier (tick time scaled by charm). Fraction 0..1 of the head's next soldier, and the
    // seconds until the whole queue is done.
    float HeadProgress(float elapsed) const;
    float SecondsLeft(float elapsed) const;
    // How much faster than real time the queue runs (charm).
    float RecruitSpeed() const;

private:
    void Tip(const std::string& text) const;
    bool KindUnlocked(const std::optional<int32_t>& item) const;

    MainManager& main_;
};

}  // namespace mg
