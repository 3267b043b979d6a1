// The owner of the one player record and of every change to it, with the change events that
// tell the screens. Its operations are split by family into MainManager*.cpp files: session
// start and save, items, attributes, soldiers, and the families added later.
#pragma once

#include "host/Event.h"
#include "rules/Presentation.h"
#include "rules/SessionSteps.h"
#include "rules/TableRecordFactory.h"
#include "state/GameStats.h"
#include "state/HangupOfferFile.h"
#include "state/PlayerData.h"
#include "state/SaveFile.h"
#include "state/SaveTransfer.h"
#include "state/StatsFile.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cfg {
class Tables;
namespace item {
class ItemConfig;
}
}  // namespace cfg
namespace host {
class Clock;
class Log;
class Random;
}  // namespace host

namespace mg {

class BackgroundSaver;

class MainManager {
public:
    // Everything the rules reach outside the player: handed in, so a test builds a manager on
    // its own tables, clock, random source, log, data folder and presentation.
    struct Context {
        const cfg::Tables& tables;
        host::Clock& clock;
        host::Random& random;
        host::Log& log;
        std::filesystem::path dataFolder;  // the save file lives here
        Presentation& presentation;
    };

    explicit MainManager(const Context& context);
    MainManager(const MainManager&) = delete;
    MainManager& operator=(const MainManager&) = delete;

    // Screens: call the operations marked "for screens" below, and follow the change events.
    // The steps marked "internal" are the rules' own building blocks (the session start, the
    // frame tick, the battle and the feature services call them in a fixed order); a screen
    // that calls one skips the checks and payments of the operation around it.

    // Change events, in creation order.
    host::Event TeamPropertyEvent;
    host::Event ItemEvent;
    host::Event PropertysEvent;
    host::Event SoldierRecruitEvent;
    host::Event SoldierTrainEvent;
    host::Event IndustryEvent;
    host::Event GoodsEvent;
    host::Event LevelEvent;
    host::Event OfferEvent;
    host::Event CollectionEvent;
    host::Event MouseMatchEvent;
    host::Event TaskEvent;
    host::Event MouseTrainEvent;
    host::Event MouseEvent;
    host::Event MouseDisplayEvent;

    // The player of this run. Until Online (or InitPlayer / Read) it is a bare seeded player.
    PlayerData& Player() { return player_; }
    const PlayerData& Player() const { return player_; }
    // Data folder + "/PlayerData.json", fixed at construction.
    const std::string& path() const { return path_; }

    const cfg::Tables& Tables() const { return tables_; }
    host::Clock& Clock() const { return clock_; }
    host::Random& Random() const { return random_; }
    host::Log& Log() const { return log_; }
    Presentation& Presenter() const { return presentation_; }
    // Makes the records that carry table values; the player's lookups take it.
    const TableRecordFactory& Records() const { return records_; }
    // Where other families and the feature services hook into the session start.
    SessionSteps& Steps() { return steps_; }

    // --- Session start and save (MainManager.cpp) ---
    // Reads the save file into the player. False (and a log line) when there is none or it holds
    // no player. When the save is missing or damaged and the backup reads, the backup is
    // loaded (a damaged save is kept aside); false when neither reads. The statistics are read
    // too. One tip tells the player whenever the backup stood in, or the save was damaged or
    // had values repaired.
    bool Read();
    // Writes the player and the statistics, keeping the previous file as the backup. False,
    // with an error log line, when the file cannot be written (the old file then stays as it
    // was). With a background saver the text is handed to it and this returns true; its
    // Flush tells whether the write reached the disk.
    bool Save();
    // Stamps the time and saves: on pause, focus loss and quit. False when the save could not
    // be written (as Save).
    bool OffLine();
    // The session start: the saved player with its offline catch-up, or a new one; then draw
    // pools, shop and tasks.
    void Online();
    // Internal: a new player, built step by step in the order of a first start (Online runs
    // them; tests call them to build players).
    void InitPlayer();
    void InitSoldier();
    void InitMouseTrain();
    void InitMouseMatchList();
    // For screens: whether guide `guideId` has been shown to the end; recording one as done.
    bool IsGuideDone(int32_t guideId) const;
    void HandleGuideDone(int32_t guideId);

    // --- Saves beside the player: statistics, autosave requests, uncollected offline pay-outs
    // (MainManagerSaves.cpp) ---
    GameStats& Stats() { return stats_; }
    const GameStats& Stats() const { return stats_; }
    SaveFile& Saves() { return saveFile_; }
    StatsFile& StatsStore() { return statsFile_; }
    // Saves go through `saver` from now on (null: written on the calling thread).
    void UseBackgroundSaver(BackgroundSaver* saver) { saver_ = saver; }
    // A change the player would hate to lose (a paid draw, an adopted mouse, a collected
    // pay-out, a gift-code reward): the frame loop saves at its next frame.
    void RequestSave() { saveRequested_ = true; }
    // Whether a save was asked for since the last call.
    bool TakeSaveRequest();
    // Money added while one lives counts as coming from `source` in the statistics (money
    // from nowhere else counts as a reward).
    class MoneyFrom {
    public:
        MoneyFrom(MainManager& main, MoneySource source) : main_(main), outer_(main.moneySource_) {
            main.moneySource_ = source;
        }
        ~MoneyFrom() { main_.moneySource_ = outer_; }
        MoneyFrom(const MoneyFrom&) = delete;
        MoneyFrom& operator=(const MoneyFrom&) = delete;

    private:
        MainManager& main_;
        MoneySource outer_;
    };
    // Opens the hang-up pop-up and keeps the offer on disk until it is collected.
    void OfferHangup(int64_t minutes, const ItemBase& money);
    // The hang-up pop-up paid the offer of `minutes` and `money`: it is dropped from the file
    // once the save with the money is written, and a save is asked for.
    void ClaimHangup(int64_t minutes, const ItemBase& money);
    const std::vector<HangupOffer>& PendingHangups() const { return pendingHangups_; }
    // The settings' export: the player and the statistics as one text to paste elsewhere.
    std::string ExportSave() const;
    // The settings' import: checks all of `text`, keeps the current save as a dated copy,
    // replaces it and makes the imported player this run's (every change event is raised so
    // the screens redraw). A bad text changes nothing and its reason is shown as a tip.
    SaveTransfer::ImportResult ImportSave(std::string_view text);

    // --- Inventory (MainManagerItems.cpp) ---
    std::vector<ItemBase> AddItem(int32_t id, double num);
    // Grants `item`, opening random boxes and industry unlocks on receipt; returns what entered
    // the inventory. Raises ItemEvent once.
    std::vector<ItemBase> AddItem(const ItemBase& item);
    // Spends; false (log, nothing changed) when the package holds less than asked.
    bool RemoveItem(const ItemBase& item);
    bool RemoveItem(int32_t id, double num);
    // The amount held of item `id` (0 when never held), without creating an entry.
    double ItemNum(int32_t id) const;
    // For screens: the warehouse's use of `count` units of an item a player uses by hand
    // (UseType Can): a random item is opened into its contents, an unlock item unlocks its
    // industry. Returns what entered the inventory; none (log, nothing changed) when the item
    // cannot be used, fewer are held, or its industry is already unlocked. ItemEvent once.
    std::optional<std::vector<ItemBase>> UseItem(int32_t id, int64_t count);

    // --- Attributes (MainManagerProperty.cpp) ---
    // Internal: the rebuild of every attribute, in its fixed order (headquarters values,
    // trainings, souvenirs, mice, soldiers, team). The operations that change an input run
    // it; screens read the results with PropertyNum and the player's records.
    void ResetProperty();
    void InitProperty();
    void SetProperty(const Property& p);
    void SetMouseProperty(const Property& p);
    void SetCollectionProPerty();
    void ResetMouseProperty();
    void SetSoliderTrain();
    void ResetSoldierNum();
    void SetSoliderProPerty();
    void SetTeamProperty();
    // The value of team attribute `id`, 0 when the player has none.
    float PropertyNum(cfg::Property id) const;

    // --- Soldiers (MainManagerSoldier.cpp) ---
    // For screens: AddSoldier with type 2 (team moves), RecruitSoldier, BuySoldierTrainLevel.
    // Internal: AddSoldierRecruit, RemoveSoldierRecruit (the queue's own steps, used by the
    // recruitment and the frame tick) and AddSoldierTrianLevel (a level without payment).
    // type 1: `num` recruited into reserve; type 2: `num` moved from reserve into the team
    // (negative: back from the team into reserve); other types do nothing.
    void AddSoldier(int32_t id, int32_t num, int32_t type);
    void AddSoldierRecruit(const SoldierRecruitItem& item);
    void RemoveSoldierRecruit();
    void AddSoldierTrianLevel(int32_t id);
    // The recruitment screen's order: pays `count` times the kind's cost and queues `count`
    // soldiers. False, with "添加招募队列错误", when an item of the cost is short.
    bool RecruitSoldier(int32_t id, int32_t count);
    // The training screen's upgrade: pays the money of the next level and raises it. False when
    // the training is at its highest level or the money is short.
    bool BuySoldierTrainLevel(int32_t id);

    // --- Offline catch-up (MainManagerTime.cpp) ---
    // Feeds the time since the stamp `Time` into the timers and offers the industries' offline
    // income; then re-stamps `Time` to now, so a second call for the same absence (a resume and
    // a focus gain together) finds nothing left. A missing stamp, or one later than now, counts
    // as no time away.
    void OnlineGetFun();
    // Offers the offline industry income for `spanSeconds` away through the hang-up pop-up
    // (nothing under five minutes; paid for at most twelve hours).
    void HangUPReward(double spanSeconds);
    // Whoever keeps the recruitment clock (the frame tick) takes the catch-up's seconds here.
    void SetRecruitCatchUp(std::function<void(float seconds)> addSeconds) { recruitCatchUp_ = std::move(addSeconds); }
    // For screens: the seconds (charm included) the recruitment clock has run toward the queue
    // head's next soldier, as its keeper counts them; 0 while nobody keeps it.
    float RecruitElapsed() const { return recruitClock_ ? recruitClock_() : 0.0f; }
    void SetRecruitClock(std::function<float()> elapsed) { recruitClock_ = std::move(elapsed); }
    // Binds the steps this family owns into the session start: the bounties of a new game and
    // the catch-up after a save was read.
    void BindTimedSessionSteps();

    // --- Industries and goods (MainManagerIndustry.cpp, MainManagerGoods.cpp) ---
    // Pays one cycle of `industry`: its income raised by Business, and its extra item. Returns
    // the amount daily task 2 counted (0 once that task is finished).
    int64_t GetReward(IndustryBase& industry);
    // One level up (nothing at the highest level); raises IndustryEvent.
    void AddIndustryLevel(int32_t id);
    // Where the daily task "earn money with industries" learns of income: returns the amount
    // it counted. The task manager binds it; unbound, the record of daily task 2 is counted.
    void SetIndustryIncomeTask(std::function<int64_t(int64_t amount)> count) { industryIncomeTask_ = std::move(count); }
    // A new purchase period and a random relative price change within the goods' price band.
    void GoodDrift(GoodsBase& goods);
    // Drifts every goods record held; raises GoodsEvent.
    void DriftAllGoods();
    // `times` drifts of every goods record in a row, with one GoodsEvent at the end.
    void DriftAllGoods(int64_t times);
    // For screens: the price of goods `id` before the last refresh of this session, so the
    // market can show which way it moved; the current price when it has not moved since it
    // was first seen (a session starts with no memory of earlier prices).
    int32_t GoodsValueBeforeDrift(int32_t id) const;
    // Buys `num` units at unit price `value` into the stock (no money moves here). False, with
    // "超过库存", when the total capacity would be exceeded.
    bool AddGoods(int32_t id, int32_t num, int32_t value);
    // Takes `num` units out of the stock. False, with "商品<id>数量不足", when fewer are held.
    bool RemoveGoods(int32_t id, int32_t num);

    // --- Campaign (MainManagerLevel.cpp) ---
    // Internal: a won level and an unlocked chapter, recorded without the fight or the payment
    // (FightFinish and UnlockChapter call them).
    void LevelComplete(int32_t id);
    void ChapterComplete(int32_t id);
    // Pays the chapter's cost and unlocks it. False (nothing changed) when money or fame is short.
    bool UnlockChapter(int32_t id);
    // The battle's report of a campaign fight: `result` holds the soldiers left standing per kind.
    void FightFinish(bool win, int32_t levelId, const std::vector<SoldierPair>& result);
    // The battle's report of a bounty fight; `index` is the bounty's place in OfferList.
    void FightFinishOffer(bool win, int32_t index, const std::vector<SoldierPair>& result);
    // Whether `levelId` lies further on in the campaign than `than` (0: no level yet).
    bool IsFurtherLevel(int32_t levelId, int32_t than) const;
    // CurrentChapterID becomes the furthest chapter unlocked (unlocking and reading a save).
    void FollowFurthestChapter();
    // The first guide (table order) triggered by the end of level `levelId`, if any.
    std::optional<int32_t> LevelEndGuide(int32_t levelId) const;
    // The guide manager starts a guide here; unbound, a due guide is only logged.
    void SetGuideTrigger(std::function<void(int32_t guideId)> trigger) { guideTrigger_ = std::move(trigger); }

    // --- Bounties (MainManagerOffer.cpp) ---
    // Rebuilds OfferList from the bounties that suit the campaign progress. False, with
    // "超出权重区间", when none does (the list is then empty and no event is raised).
    bool BuildOffers();
    // One bounty of row `id`, its army scaled from the reference campaign level.
    mg::OfferBase NewOfferBase(int32_t id) const;

    // --- Mice (MainManagerMouse.cpp) ---
    // A random level-1 mouse of grade `star`, and the fixed starter mouse of a new game.
    MouseBase NewMouseBase(int32_t star) const;
    MouseBase NewStarterMouse() const;
    // Gives `mouse` the next uid (never handed out twice) and adds it to the roster; raises
    // MouseTrainEvent, which the roster screens listen to.
    void AddMouse(MouseBase mouse);
    // Pays the next level's cost and levels the mouse up. False when it is at the highest
    // level (checked before the cost) or the cost item is short (the shortage tip).
    bool AddMouseLevel(int32_t id);
    // Releases a mouse: off display, out of its competition slot, out of the roster.
    void DeleteMouse(int32_t id);
    // Display slots are counted by item 10004.
    void AddMouseDisplay(int32_t id);
    void RemoveMouseDisplay(int32_t index);
    // Puts mouse `id` on display in place of the displayed mouse `swapId`.
    void SwapMouseDisplay(int32_t id, int32_t swapId);
    // The tip "<item name>不足" (localized text 69) for a cost the player cannot pay.
    void ShowItemShortTip(int32_t itemId);
    // Binds the new-game steps of the mouse families: the eight competition slots and the
    // starter mouse.
    void BindMouseSessionSteps();

    // --- Mouse training (MainManagerMouseTrain.cpp) ---
    // Slot ids are those of MouseTrainList (1 and 2); a slot that does not exist is a fault
    // of the caller and throws.
    void StartMouseTrain(int32_t id);
    // A run whose time is up: the slot stops and offers three candidates rolled from its pool.
    void BuildMouseTrain(int32_t id);
    void FinishMouseTrain(int32_t id);
    void ResetMouseTrian(int32_t id);

    // --- Competitions (MainManagerMouseMatch.cpp) ---
    // `index` is a slot of MouseMatchList, `id` a mouse uid. A slot outside the row or a uid
    // the player does not own is a fault of the caller and throws.
    // Draws an unlocked competition into a new slot: appended for -1, else before `index`.
    void AddMouseMatchList(int32_t index);
    void AddMouseMatch(int32_t index, int32_t id);
    void SwapMouseMatch(int32_t id, int32_t swapId, int32_t index);
    void RemoveMouseMatch(int32_t index, int32_t id);
    void CalculateMatchDoubleRate(int32_t index);
    void StartMouseMatch(int32_t index);
    // Pays a finished slot's reward (doubled by chance) and draws a new slot in its place.
    void CompleteMouseMatch(int32_t index);
    // Frees the slot's mice and draws a new competition into the same place.
    void ResetMouseMatch(int32_t index);

    // --- Souvenirs (MainManagerCollection.cpp) ---
    // A level-0 record of souvenir `id` (logs "woccc?" and keeps no perks when no row has it).
    CollectionBase NewCollectionBase(int32_t id) const;
    void AddCollection(int32_t id);
    // One star level up; the materials are charged by the caller.
    void AddCollectionLevel(int32_t id);

private:
    const cfg::Tables& tables_;
    host::Clock& clock_;
    host::Random& random_;
    host::Log& log_;
    Presentation& presentation_;
    TableRecordFactory records_;
    SessionSteps steps_;
    SaveFile saveFile_;
    std::string path_;
    PlayerData player_;
    StatsFile statsFile_;
    GameStats stats_;
    HangupOfferFile hangupFile_;
    std::vector<HangupOffer> pendingHangups_;
    bool hangupFileStale_ = false;  // a claim to write to the file after the next save
    BackgroundSaver* saver_ = nullptr;
    bool saveRequested_ = false;
    MoneySource moneySource_ = MoneySource::Rewards;

    // Offers still open from the last run whose measure the loaded save holds (see
    // MainManagerSaves.cpp); read before the catch-up adds today's.
    std::vector<HangupOffer> CarriedHangups();
    void KeepHangup(int64_t minutes, const ItemBase& money);
    void ReofferHangups(const std::vector<HangupOffer>& carried);
    SaveLimits LimitsFromTables() const;
    // The contents of `num` units of the random item `row`, drawn and stored (no event).
    std::vector<ItemBase> OpenItemRandom(const cfg::item::ItemConfig& row, double num);

    // Hooks of the time, industry and campaign families (see their setters above).
    std::function<void(float)> recruitCatchUp_;
    std::function<float()> recruitClock_;
    std::function<int64_t(int64_t)> industryIncomeTask_;
    std::function<void(int32_t)> guideTrigger_;
    // Goods prices as they were before the last refresh (GoodsValueBeforeDrift); not saved.
    std::vector<std::pair<int32_t, int32_t>> goodsValueBefore_;
};

}  // namespace mg
