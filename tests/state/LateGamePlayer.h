// A late-game player for round trips and the codec benchmark: hundreds of mice, souvenirs,
// industries, levels, competitions, a full shop and task lists, with values that exercise
// every number form (fractions, huge and tiny floats, negative values, unknown enum values)
// and texts that need escaping.
#pragma once

#include "state/PlayerData.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>

namespace mgtest {

// Scales the lists named here; others keep fixed lengths, such as 10 chapters or 40 extra items.
// The display list points at mice 1000, 1050 and 1100, so with fewer than 101 mice some of its ids
// have no mouse.
struct LateGameSize {
    int mice = 300;
    int souvenirs = 30;
    int industries = 30;
    int levels = 100;
    int competitions = 8;
    int shopSlots = 12;
    int tasks = 20;
};

// A float from raw random bits (finite only), so shortest forms of every length appear.
inline float AnyFloat(std::mt19937& rng) {
    // A pattern with all eight exponent bits set, about one in 256, is infinite or NaN and is
    // drawn again. JSON has no number for either, and a NaN would not equal itself in the round
    // trip checks.
    for (;;) {
        const uint32_t bits = rng();
        float f;
        // Copying the bytes reads the bits as a float without breaking the aliasing rules, as a
        // pointer cast would.
        std::memcpy(&f, &bits, sizeof f);
        if (std::isfinite(f)) return f;
    }
}

// Derives the type from the id: below 12 they are the same number, and from 12 on the types 12 to
// 15 repeat. Id 14 gives 14, id 18 gives 12 + 6 % 4 = 14, and id 77 gives 12 + 65 % 4 = 13.
inline mg::Property MakeProperty(int id, float num) {
    return mg::Property(static_cast<cfg::Property>(id), static_cast<cfg::PropertyBase>(id < 12 ? id : 12 + (id - 12) % 4),
                        num);
}

// Takes its random values from the caller's generator in a fixed order. An added or moved draw
// changes this mouse and everything drawn after it.
inline mg::MouseBase MakeMouse(int32_t uid, std::mt19937& rng) {
    mg::MouseBase m;
    m.Id = uid;
    m.Star = 1 + static_cast<int32_t>(rng() % 5);
    m.Name = (uid % 2 ? "伊丽莎白鼠" : "卡尔鼠") + std::to_string(uid);
    m.isMan = uid % 2 == 0;
    m.Level = 1 + static_cast<int32_t>(rng() % 30);
    m.isDisplay = uid % 50 == 0;
    // Uid 1001 is a multiple of 7 and gets 1001 % 8 = 1; uid 1000 is not and gets -1.
    m.MatchId = uid % 7 == 0 ? static_cast<int32_t>(uid % 8) : -1;
    m.imgStr = "mouse_0" + std::to_string(1 + uid % 9);
    for (int p = 1; p <= 4; ++p) {
        // Separate statements fix the order of the two draws. As arguments of one call they could
        // be evaluated in either order and differ between compilers.
        const int32_t base = static_cast<int32_t>(rng() % 100);
        const int32_t grow = static_cast<int32_t>(rng() % 10);
        // The value grows from level 1: base 40 and growth 5 at level 3 give 40 + 5 * 2 = 50.
        m.Propertys.Set(static_cast<cfg::mouse::MouseProperty>(p),
                        mg::MouseProperty(static_cast<cfg::mouse::MouseProperty>(p), base, grow, base + grow * (m.Level - 1)));
    }
    m.baseShowP = static_cast<int32_t>(rng() % 60);
    m.ShowPropety = MakeProperty(1 + static_cast<int>(rng() % 5), static_cast<float>(m.baseShowP) + 0.5f);
    m.isFullLevel = m.Level == 30;
    return m;
}

// The same factory, size and seed give the same player, because the sequence of mt19937 is fixed
// by the standard and the draws use plain remainders instead of library distributions.
inline mg::PlayerData MakeLateGamePlayer(const mg::RecordFactory& make, LateGameSize size = {}, uint32_t seed = 7) {
    std::mt19937 rng(seed);
    mg::PlayerData p(make);
    p.Time = "2026-12-30 14:46:25";
    p.Name = "玩家 \"斗鼠\"\\\n\t帮主";
    p.Uid = 123456;
    // The lookup is used unchecked because the constructor has already put items 10001 to 10004 in
    // the package. This amount is exact in a double but would be rounded in a float.
    p.Package.Find(10001)->num = 1234567890123.25;
    p.Package.Find(10002)->num = 0.1;
    p.Package.Find(10004)->num = 6;
    for (int i = 0; i < 40; ++i) p.GetItem(20001 + i, make).num = i * 1.5;
    for (int id = 1; id <= 39; ++id) p.Propertys.Set(static_cast<cfg::Property>(id), MakeProperty(id, AnyFloat(rng)));
    p.Propertys.Set(static_cast<cfg::Property>(77), MakeProperty(77, 1.0f));  // from a newer table set
    for (int id = 1; id <= 5; ++id) p.MouseProperty.Set(static_cast<cfg::Property>(id), MakeProperty(id, 40.0f * id));
    p.SoldierValue = 980;
    p.SoldierValueMax = 1000;
    p.TeamAtk = 2147483647;
    // Written as a subtraction because 2147483648 doesn't fit a 32-bit int, so negating that
    // literal would not be an int expression.
    p.TeamHp = -2147483647 - 1;
    p.isRecruiting = true;
    p.SoldierRecruitQueue = {{1001, 3}, {1003, 20}};
    p.lastDayOfYear = 364;
    for (int id = 1001; id <= 1007; ++id) {
        mg::SoldierBase& s = p.GetSoldier(id);
        s.Num = id - 1000;
        s.BattleNum = 2 * (id - 1000);
        s.BaseAtk = AnyFloat(rng);
        s.BaseHp = 100.25f * static_cast<float>(id - 1000);
        s.BaseCd = 2.3f;
        s.BaseSoliderValue = id - 1000;
        s.Atk = s.BaseAtk * 1.1f;
        s.Hp = s.BaseHp;
        s.Cd = 1.0e-7f;
        s.SoliderValue = s.BaseSoliderValue;
        p.GetSoldierTrain(id - 1000, make).Level = id % 5;
    }
    for (int i = 0; i < size.industries; ++i) {
        mg::IndustryBase& ind = p.GetIndustry(100 + i, make);
        ind.NameId = i % 3 ? mg::NullableText("Industry_" + std::to_string(i)) : std::nullopt;
        ind.level = i % 10;
        ind.isUnlock = i % 4 != 0;
        ind.IsFullLevel = i % 10 == 9;
        ind.time = static_cast<float>(i) / 7.0f;
        if (i % 2) ind.ExtraItem = make.NewItem(20001 + i, 2);
    }
    for (int i = 0; i < 12; ++i) {
        mg::GoodsBase& g = p.GetGoods(500 + i, make);
        g.Num = i * 10;
        g.BuyValue = 75 + i;
        g.CurrentNumMax = i;
    }
    // Set returns the stored record, so the flag lands in the map and not in the temporary.
    for (int i = 1; i <= size.levels; ++i) p.LevelList.Set(1000 + i, mg::LevelBase(1000 + i)).isCompleted = i % 3 != 0;
    for (int c = 1; c <= 10; ++c) {
        mg::ChapterBase& ch = p.GetChapter(c);
        ch.isUnlock = true;
        ch.isCompleted = c < 10;
    }
    for (int i = 0; i < 5; ++i) {
        mg::OfferBase offer;
        offer.Id = 1 + i;
        offer.isCompleted = i == 2;
        offer.soldiers = {{1001, 12 + i}, {1004, 3}};
        p.OfferList.push_back(offer);
    }
    for (int i = 0; i < size.souvenirs; ++i) {
        mg::CollectionBase c;
        c.id = 1001 + i;
        c.level = i % 4;
        // Runs from -1 to 4, so one souvenir in six carries a negative value.
        c.quality = static_cast<cfg::Quality>(i % 6 - 1);
        c.propertys.Set(cfg::Property::Force, MakeProperty(1, 0.05f * static_cast<float>(i)));
        c.propertys.Set(cfg::Property::BaseCd_Soldier1002, MakeProperty(18, -0.2f));
        c.IsFullStar = i % 4 == 3;
        p.CollecitonList.Set(c.id, c);
    }
    for (int id = 1; id <= 4; ++id) p.PoolDataList.Set(id, make.NewDrawPool(id)).collectionPoolPromiseNum = id;
    for (int i = 0; i < size.tasks; ++i) {
        // A new task each round, so the main copy keeps the default DayTaskLevel and only the day
        // copy, stored after the changes below, gets i % 3.
        mg::TaskBase t;
        t.Id = 1 + i;
        t.Value = i * 1000;
        t.Type = mg::TaskType::Main;
        t.isFinish = i < 10;
        p.MainTaskDataList.Set(t.Id, t);
        t.Type = mg::TaskType::Day;
        t.DayTaskLevel = i % 3;
        p.DayTaskDataList.Set(t.Id, t);
    }
    for (int i = 0; i < size.mice; ++i) p.MouseList.Set(1000 + i, MakeMouse(1000 + i, rng));
    for (int slot = 1; slot <= 2; ++slot) {
        mg::MouseTrainBase train;
        train.isTraining = slot == 1;
        train.TrainTime = 1234.5678f;
        train.isStart = false;
        // A braced list is evaluated left to right, so the two mice are drawn in a fixed order.
        // The empty place between them must survive as null.
        train.mouses = {MakeMouse(0, rng), std::nullopt, MakeMouse(0, rng)};
        p.MouseTrainList.Set(slot, train);
    }
    for (int i = 0; i < 3; ++i) p.MouseDisplayList.push_back(1000 + 50 * i);
    for (int i = 0; i < size.competitions; ++i) {
        mg::MouseMatchBase match;
        match.matchId = 1 + i % 4;
        match.totalTime = 12.5f * static_cast<float>(i);
        match.Time = 3600.0f;
        // The pairs overlap: entry 1 holds 1007 and 1014, entry 2 holds 1014 and 1021.
        match.mouseBases = {1000 + 7 * i, 1007 + 7 * i};
        match.isStart = i % 2 == 0;
        match.isComplete = i == 3;
        match.DoubleRate = 33;
        p.MouseMatchList.push_back(match);
    }
    p.MouseMatchPool = {1, 2, 3, 4, 9};
    for (int i = 1; i <= size.shopSlots; ++i) {
        mg::ShopItem s;
        s.id = i;
        s.BuyNum = i % 3;
        s.type = i % 2 ? cfg::shop::ShopType::Normal : cfg::shop::ShopType::AD;
        s.itemId = 20001 + i;
        s.itemNum = 5 * i;
        s.costItemId = 10002;
        s.costItemNum = 50 * i;
        p.shopList.Set(i, s);
    }
    p.IsFirstDraw1 = true;
    p.IsFirstDraw2 = true;
    p.isMouseTrainFinish = true;
    p.isFirstDraw = false;
    p.CurrentOfferCompleteValue = 4;
    p.CurrentMouseMatchValue = 2;
    p.FreeOfferCompleteValue = 10;
    p.FreeMouseMatchValue = 1;
    p.FreeOfferRefreshValue = 3;
    p.CurrentADValue = 17;
    p.CurrentWork = 99;
    p.MouseADTrainNum = 1;
    p.MouseADTrainTime = 7.038531e-26f;  // its shortest text rounds to another float via a double
    // One past the last uid used: 300 mice take 1000 to 1299, so this is 1300.
    p.mouseUid = 1000 + size.mice;
    p.GuideList = {1, 2, 3, 5, 8, 13};
    p.CurrentChapterID = 10;
    p.CurrentLevelID = 1099;
    p.goodNum = 660;
    p.goodsTime = 3.4028235e38f;
    // Negative zero equals 0.0, so comparing players can't reveal a lost sign; only comparing the
    // two texts could.
    p.offerTime = -0.0f;
    return p;
}

}  // namespace mgtest
