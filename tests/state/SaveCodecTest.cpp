// The save text: its exact shape for a new game, lossless round trips, the merge onto a fresh
// player, members in any order, and every kind of damage the reader must refuse.
#include "state/SaveCodec.h"

#include "LateGamePlayer.h"
#include "StateTestSupport.h"

#include "host/Clock.h"
#include "host/JsonWriter.h"
#include "host/Log.h"

#include <gtest/gtest.h>
#include <simdjson.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using mgtest::FakeRecordFactory;

// A player as a first start leaves it (one starter mouse, two training slots, chapter 1), cut
// down to one entry per list, plus a few values that show the number and key forms.
mg::PlayerData NewGameShapedPlayer(const FakeRecordFactory& make) {
    // Start from the seeded player, so the four items in the expected text carry the factory's
    // icons and types. Any value changed in this function must change in kNewGameSave too, since
    // the tests compare the two in both directions.
    mg::PlayerData p(make);
    // A fixed clock keeps the "Time" member of the expected text constant.
    host::FixedClock clock(host::DateTime::FromCivil(2026, 12, 30, 14, 46, 25));
    host::Log log;
    p.SetTime(clock, log);
    p.Propertys.Set(cfg::Property::Force, mg::Property(cfg::Property::Force, cfg::PropertyBase::Force, 10.0f));
    p.Propertys.Set(cfg::Property::BaseCd_Soldier1001,
                    mg::Property(cfg::Property::BaseCd_Soldier1001, cfg::PropertyBase::BaseCd, -0.2f));
    // 45 has no name among the attributes, so its key is written as the digits "45", while Force
    // and BaseCd_Soldier1001 are written by name.
    p.Propertys.Set(static_cast<cfg::Property>(45),
                    mg::Property(static_cast<cfg::Property>(45), cfg::PropertyBase::None, 1.0f));
    p.MouseProperty.Set(cfg::Property::Force, mg::Property(cfg::Property::Force, cfg::PropertyBase::Force, 0.0f));
    mg::SoldierBase& s = p.GetSoldier(1001);
    s.Num = 10;
    s.BaseAtk = s.Atk = 12.5f;
    s.BaseHp = s.Hp = 100.0f;
    s.BaseCd = s.Cd = 2.3f;
    s.BaseSoliderValue = s.SoliderValue = 1;
    p.SoldierValueMax = 100;
    // Created and left alone, so the income of 50.0 and the cycle of 5.0 in the expected text come
    // straight from the factory's row.
    p.GetIndustry(101, make);
    p.GetChapter(1).isUnlock = true;
    p.OfferList.push_back(mg::OfferBase{});
    p.OfferList.back().Id = 3;
    p.OfferList.back().soldiers.push_back(mg::SoldierPair(1001, 5));
    mg::ShopItem slot;
    slot.id = 1;
    slot.type = cfg::shop::ShopType::Normal;
    slot.itemId = 10002;
    slot.itemNum = 10;
    slot.costItemId = 10001;
    slot.costItemNum = 1000;
    p.shopList.Set(1, slot);
    mg::TaskBase task;
    task.Id = 1;
    p.DayTaskDataList.Set(1, task);
    mg::MouseBase m;
    m.Id = 1000;
    m.Star = 3;
    m.Name = "小鼠球";
    m.Level = 1;
    m.MatchId = -1;
    m.imgStr = "mouse_01";
    m.Propertys.Set(cfg::mouse::MouseProperty::Conflict, mg::MouseProperty(cfg::mouse::MouseProperty::Conflict, 30, 5, 30));
    m.Propertys.Set(cfg::mouse::MouseProperty::Occlusal, mg::MouseProperty(cfg::mouse::MouseProperty::Occlusal, 30, 5, 30));
    m.ShowPropety = mg::Property(cfg::Property::Force, cfg::PropertyBase::Force, 30.0f);
    m.baseShowP = 30;
    p.MouseList.Set(1000, m);
    // The next free uid, one past the mouse just stored under 1000.
    p.mouseUid = 1001;
    p.MouseTrainList.Set(1, mg::MouseTrainBase());
    // Slot 1 has no places and slot 2 has one empty place, so the text shows both [] and [null];
    // the reader must keep the two apart.
    p.MouseTrainList.Set(2, mg::MouseTrainBase()).mouses.push_back(std::nullopt);
    mg::MouseMatchBase match;
    match.matchId = 2;
    match.Time = 600.0f;
    p.MouseMatchList.push_back(match);
    p.MouseMatchPool = {1, 2, 3, 4};
    p.CurrentChapterID = 1;
    // The constructor leaves this false, so setting it shows that the value really travels through
    // the text.
    p.isFirstDraw = true;
    p.goodsTime = 12.75f;
    return p;
}

// Written out by hand from the save format: plain fields first, then the properties, each in
// declaration order; ids in decimal, attribute keys by name, enumerations as integers, every
// float and double with a decimal point, absent records and texts as null.
const std::string kNewGameSave =
    R"({"MouseProperty":{"Force":{"id":1,"type":1,"num":0.0}},)"
    R"("isRecruiting":false,"SoldierRecruitQueue":[],"lastDayOfYear":-1,)"
    R"("shopList":{"1":{"id":1,"BuyNum":0,"type":1,"itemId":10002,"itemNum":10,"costItemId":10001,"costItemNum":1000}},)"
    R"("IsFirstDraw1":false,"IsFirstDraw2":false,"isMouseTrainFinish":false,"isFirstDraw":true,)"
    R"("CurrentOfferCompleteValue":0,"CurrentMouseMatchValue":0,"FreeOfferCompleteValue":0,"FreeMouseMatchValue":0,)"
    R"("FreeOfferRefreshValue":0,"CurrentADValue":0,"CurrentWork":0,"MouseADTrainNum":3,"MouseADTrainTime":0.0,)"
    R"("mouseUid":1001,"GuideList":[],"CurrentChapterID":1,"CurrentLevelID":0,"goodNum":0,"goodsTime":12.75,)"
    R"("offerTime":0.0,)"
    R"("Time":"2026-12-30 14:46:25","Name":null,"Uid":0,)"
    R"("Package":{)"
    R"("10001":{"num":10000.0,"id":10001,"type":1,"tab":0,"Quality":3,"Icon":"Icon_Money"},)"
    R"("10002":{"num":100.0,"id":10002,"type":1,"tab":0,"Quality":4,"Icon":"Icon_Diamond"},)"
    R"("10003":{"num":100.0,"id":10003,"type":1,"tab":0,"Quality":2,"Icon":"Icon_Fame"},)"
    R"("10004":{"num":3.0,"id":10004,"type":0,"tab":4,"Quality":0,"Icon":"Icon_Slot"}},)"
    R"("Propertys":{"Force":{"id":1,"type":1,"num":10.0},"BaseCd_Soldier1001":{"id":14,"type":14,"num":-0.2},)"
    R"("45":{"id":45,"type":0,"num":1.0}},)"
    R"("Soldiers":{"1001":{"Id":1001,"Num":10,"BattleNum":0,"BaseAtk":12.5,"BaseHp":100.0,"BaseCd":2.3,)"
    R"("BaseSoliderValue":1,"Atk":12.5,"Hp":100.0,"Cd":2.3,"SoliderValue":1}},)"
    R"("SoldierTrain":{},"SoldierValue":0,"SoldierValueMax":100,"TeamAtk":0,"TeamHp":0,)"
    R"("IndustryList":{"101":{"Id":101,"NameId":null,"level":0,)"
    R"("Income":{"num":50.0,"id":10001,"type":1,"tab":0,"Quality":3,"Icon":"Icon_Money"},)"
    R"("ExtraItem":null,"Cycle":5.0,"isUnlock":false,"IsFullLevel":false,"time":0.0}},)"
    R"("GoodsList":{},"LevelList":{},"ChapterList":{"1":{"Id":1,"isCompleted":false,"isUnlock":true}},)"
    R"("OfferList":[{"Id":3,"isCompleted":false,"soldiers":[{"Id":1001,"Num":5}]}],)"
    R"("CollecitonList":{},"PoolDataList":{},"MainTaskDataList":{},)"
    R"("DayTaskDataList":{"1":{"Id":1,"Value":0,"Type":0,"isFinish":false,"DayTaskLevel":0}},)"
    R"("MouseList":{"1000":{"Id":1000,"Star":3,"Name":"小鼠球","isMan":false,"Level":1,"isDisplay":false,)"
    R"("MatchId":-1,"imgStr":"mouse_01","Propertys":{)"
    R"("Conflict":{"type":1,"BaseValue":30,"GrowValue":5,"Value":30},)"
    R"("Occlusal":{"type":2,"BaseValue":30,"GrowValue":5,"Value":30}},)"
    R"("ShowPropety":{"id":1,"type":1,"num":30.0},"baseShowP":30,"isFullLevel":false}},)"
    R"("MouseTrainList":{"1":{"isTraining":false,"TrainTime":0.0,"mouses":[],"isStart":true},)"
    R"("2":{"isTraining":false,"TrainTime":0.0,"mouses":[null],"isStart":true}},)"
    R"("MouseDisplayList":[],)"
    R"("MouseMatchList":[{"matchId":2,"totalTime":0.0,"Time":600.0,"mouseBases":[],"isStart":false,)"
    R"("isComplete":false,"DoubleRate":0}],)"
    R"("MouseMatchPool":[1,2,3,4]})";

// Takes the player by value, so the caller chooses the state the text is merged onto and its own
// copy stays as it was. A failed read is reported with EXPECT because the ASSERT macros need a
// function that returns void; the player is returned even then, so further checks in the caller
// may fail as well.
mg::PlayerData ReadOnto(mg::PlayerData start, const std::string& text) {
    mg::SaveCodec codec;
    const mg::SaveCodec::ReadResult r = codec.Read(text, start);
    EXPECT_TRUE(r.ok) << r.error;
    return start;
}

TEST(SaveCodec, NewGameSaveHasTheExactFormat) {
    const FakeRecordFactory make;
    // Compared byte by byte, so a change in member order, spacing or number form fails here even
    // if the text would still read back correctly.
    EXPECT_EQ(mg::SaveCodec::Write(NewGameShapedPlayer(make)), kNewGameSave);
}

TEST(SaveCodec, NewGameSaveReadsBackToThePlayer) {
    const FakeRecordFactory make;
    // The starting player must be seeded with the same factory. The comparison covers the whole
    // player, not just the members the text names.
    EXPECT_EQ(ReadOnto(mg::PlayerData(make), kNewGameSave), NewGameShapedPlayer(make));
}

TEST(SaveCodec, LateGameRoundTripLosesNothing) {
    const FakeRecordFactory make;
    const mg::PlayerData player = mgtest::MakeLateGamePlayer(make);
    const std::string text = mg::SaveCodec::Write(player);
    const mg::PlayerData back = ReadOnto(mg::PlayerData(make), text);
    EXPECT_EQ(back, player);
    // Writing the player that was read must give the same text. This also catches what comparing
    // players can't, such as the order in a dictionary if equality ignored it.
    EXPECT_EQ(mg::SaveCodec::Write(back), text);
    // The float whose shortest text turns into a neighbour through a double.
    EXPECT_EQ(back.MouseADTrainTime, 7.038531e-26f);
    // Checks the text itself, so the value can't pass merely because the writer gave it more
    // digits than needed.
    EXPECT_NE(text.find(R"("MouseADTrainTime":7.038531e-26)"), std::string::npos);
}

TEST(SaveCodec, RoundTripsManyRandomFloatsExactly) {
    // A fixed seed makes a failure repeatable. The loop puts two floats in each of 20000 entries,
    // so 40000 values go through the text.
    std::mt19937 rng(11);
    mg::PlayerData player;
    for (int i = 0; i < 20000; ++i) {
        mg::MouseMatchBase m;
        m.totalTime = mgtest::AnyFloat(rng);
        m.Time = mgtest::AnyFloat(rng);
        player.MouseMatchList.push_back(m);
    }
    const mg::PlayerData back = ReadOnto(mg::PlayerData(), mg::SaveCodec::Write(player));
    // The loop below indexes both lists, so it must not run if their lengths differ.
    ASSERT_EQ(back.MouseMatchList.size(), player.MouseMatchList.size());
    for (size_t i = 0; i < back.MouseMatchList.size(); ++i) {
        // Stops at the first mismatch and prints its index, where EXPECT could print thousands of
        // failures.
        ASSERT_EQ(back.MouseMatchList[i].totalTime, player.MouseMatchList[i].totalTime) << i;
        ASSERT_EQ(back.MouseMatchList[i].Time, player.MouseMatchList[i].Time) << i;
    }
}

TEST(SaveCodec, ReadingMergesOntoTheSeedItems) {
    const FakeRecordFactory make;
    // Without "10004" the seed's three display slots stay; the other seeds are replaced in
    // place; a new item goes after them.
    const mg::PlayerData without = ReadOnto(mg::PlayerData(make), R"({"Package":{)"
        R"("20001":{"num":7.0,"id":20001,"type":3,"tab":2,"Quality":1,"Icon":"Icon_Item"},)"
        R"("10001":{"num":5.5,"id":10001,"type":1,"tab":0,"Quality":3,"Icon":"Icon_Money"}}})");
    std::vector<int32_t> order;
    for (const auto& [id, item] : without.Package) order.push_back(id);
    // 20001 comes first in the text but last here: 10001 already has a place from the seed and
    // keeps it, while a new key is appended.
    EXPECT_EQ(order, (std::vector<int32_t>{10001, 10002, 10003, 10004, 20001}));
    EXPECT_EQ(without.Package.Find(10004)->num, 3.0);
    EXPECT_EQ(without.Package.Find(10004)->Icon, "Icon_Slot");
    EXPECT_EQ(without.Package.Find(10001)->num, 5.5);
    EXPECT_EQ(without.Package.Find(10002)->num, 100.0);

    // The entry leaves out everything but the amount and id, to tell merging a dictionary from
    // merging a record. The dictionary keeps its other entries; the record named in the text is
    // replaced as a whole.
    const mg::PlayerData with = ReadOnto(mg::PlayerData(make), R"({"Package":{"10004":{"num":5.0,"id":10004}}})");
    EXPECT_EQ(with.Package.Find(10004)->num, 5.0);
    // A record is filled from its parameterless state: members the file leaves out are not
    // the seed's.
    EXPECT_EQ(with.Package.Find(10004)->Icon, std::nullopt);
}

TEST(SaveCodec, MissingMembersKeepTheConstructorValues) {
    // Members can be missing at two levels: most of the player's, and most of those in the records
    // for mouse 5 and training slot 1. Both fall back to what their constructors set.
    const mg::PlayerData p = ReadOnto(mg::PlayerData(), R"({"MouseList":{"5":{"Id":5}},"MouseTrainList":{"1":{}}})");
    EXPECT_EQ(p.MouseADTrainNum, 3);
    EXPECT_EQ(p.mouseUid, 1000);
    EXPECT_EQ(p.lastDayOfYear, -1);
    EXPECT_EQ(p.Package.size(), 4u);
    EXPECT_EQ(p.Time, std::nullopt);
    EXPECT_EQ(p.SavedTime(), host::DateTime::MinValue());
    // Must hold before the next lines, which use the pointer without a check.
    ASSERT_NE(p.MouseList.Find(5), nullptr);
    EXPECT_EQ(p.MouseList.Find(5)->imgStr, "");
    EXPECT_EQ(p.MouseList.Find(5)->Name, std::nullopt);
    EXPECT_TRUE(p.MouseTrainList.Find(1)->isStart);
}

TEST(SaveCodec, NullCollectionsAddNothing) {
    const mg::PlayerData p = ReadOnto(mg::PlayerData(), R"({"Package":null,"GuideList":null,"Name":null})");
    // A null dictionary doesn't clear what is there: the four seed items stay, and the player
    // equals a newly constructed one.
    EXPECT_EQ(p, mg::PlayerData());
}

// Re-emits a JSON object with its members in reverse order, each member's value unchanged,
// and unknown members spread among them.
std::string Reversed(const std::string& text) {
    // The parser owns the memory that root points into, so it has to stay alive while the members
    // are collected. Keys and values are copied into strings for the rewrite.
    simdjson::dom::parser parser;
    const simdjson::dom::object root = parser.parse(text).get_object().value();
    std::vector<std::pair<std::string, std::string>> members;
    for (const auto field : root) members.emplace_back(std::string(field.key), simdjson::minify(field.value));
    // Reverses the outermost members only. The order inside each dictionary stays, and it has to,
    // because that order is part of the player being compared.
    std::reverse(members.begin(), members.end());
    host::JsonWriter out;
    out.BeginObject();
    // An unknown member ahead of the known ones, with an object, a list and a null nested in it:
    // the reader has to skip the whole value and carry on with the next member.
    out.Key("Version").Raw(R"({"major":2,"list":[1,{"x":null}]})");
    for (const auto& [key, value] : members) {
        // The value is already JSON text, so it goes out as it is; writing it as a string would
        // quote and escape it.
        out.Key(key).Raw(value);
        // A second unknown member, this time between known ones.
        if (key == "Package") out.Key("Unknown").String("ignored");
    }
    out.EndObject();
    return out.Take();
}

TEST(SaveCodec, MembersInAnyOrderAndUnknownMembersReadTheSame) {
    const FakeRecordFactory make;
    const mg::PlayerData late = mgtest::MakeLateGamePlayer(make);
    EXPECT_EQ(ReadOnto(mg::PlayerData(make), Reversed(mg::SaveCodec::Write(late))), late);
    // Inside records too.
    const mg::PlayerData p = ReadOnto(mg::PlayerData(),
        R"({"MouseList":{"7":{"extra":[1,2],"Propertys":{"1":{"Value":9,"type":1}},"Name":"n","Id":7,)"
        R"("ShowPropety":{"num":2.5,"future":{},"id":"Charm"}}}})");
    const mg::MouseBase& m = *p.MouseList.Find(7);
    EXPECT_EQ(m.Id, 7);
    EXPECT_EQ(m.Name, "n");
    // The key "1" was given as a number and finds Conflict, whose number is 1, although the writer
    // uses the name.
    EXPECT_EQ(m.Propertys.Find(cfg::mouse::MouseProperty::Conflict)->Value, 9);
    // Here the name stands in the value and not in a key, and it comes after the amount and an
    // unknown member.
    EXPECT_EQ(m.ShowPropety.id, cfg::Property::Charm);
    EXPECT_EQ(m.ShowPropety.num, 2.5f);
}

TEST(SaveCodec, EnumerationsReadFromNamesOrNumbersAndKeepUnknownValues) {
    const mg::PlayerData p = ReadOnto(mg::PlayerData(),
        R"({"Propertys":{"Charm":{"id":5,"type":5,"num":1},"3":{"id":3,"type":3,"num":2},)"
        R"("88":{"id":88,"type":99,"num":3}},"shopList":{"1":{"type":7}},"DayTaskDataList":{"1":{"Type":5}}})");
    // Three key forms in one dictionary: a name, the number of a named attribute and a number
    // without a name. "3" becomes Command, and 88 is kept as 88. The order is that of the text.
    std::vector<cfg::Property> keys;
    for (const auto& [key, value] : p.Propertys) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<cfg::Property>{cfg::Property::Charm, cfg::Property::Command, static_cast<cfg::Property>(88)}));
    // The type is read on its own and not derived from the id, so 99 stays beside id 88.
    EXPECT_EQ(static_cast<int>(p.Propertys.Find(static_cast<cfg::Property>(88))->type), 99);
    EXPECT_EQ(p.Propertys.Find(cfg::Property::Charm)->num, 1.0f);
    EXPECT_EQ(static_cast<int>(p.shopList.Find(1)->type), 7);
    EXPECT_EQ(static_cast<int>(p.DayTaskDataList.Find(1)->Type), 5);
    // Unknown values are written back as the numbers they are.
    EXPECT_NE(mg::SaveCodec::Write(p).find(R"("88":{"id":88,"type":99,"num":3.0})"), std::string::npos);
}

// One text to be refused. The label only names the case in a failure message; where holds the path
// to the bad value and the beginning of the reason.
struct DamagedCase {
    const char* what;
    std::string text;
    const char* where;  // expected start of the error text
};

TEST(SaveCodec, DamagedSavesAreRefusedWithTheirPlace) {
    // Paths join member names and dictionary keys with dots and give list positions in brackets,
    // counted from 0, so "mouses[1]" is the second place. Range cases sit just past a type's
    // limit: 4294967296 is 2^32 and would wrap to 0 in 32 bits, 3000000000 exceeds 2147483647, and
    // 1e39 fits a double but not a float. Text that doesn't parse as JSON at all is reported
    // without a path.
    const std::vector<DamagedCase> cases = {
        {"bool as another number", R"({"isRecruiting":2})", "isRecruiting: expected true or false"},
        {"bool as other text", R"({"isRecruiting":"yes"})", "isRecruiting: expected true or false"},
        {"int as words", R"({"lastDayOfYear":"five"})", "lastDayOfYear: expected an integer"},
        {"int as text with a fraction", R"({"lastDayOfYear":"5.5"})", "lastDayOfYear: expected an integer"},
        {"int with a fraction", R"({"lastDayOfYear":5.5})", "lastDayOfYear: expected a whole number"},
        {"int too large", R"({"mouseUid":4294967296})", "mouseUid: expected a whole number"},
        {"int beyond 64 bits", R"({"mouseUid":99999999999999999999999})", "not a JSON document"},
        {"float too large", R"({"goodsTime":1e39})", "goodsTime: number too large for a float"},
        {"float as words", R"({"goodsTime":"x1"})", "goodsTime: expected a number"},
        {"float as text too large", R"({"goodsTime":"1e39"})", "goodsTime: number too large for a float"},
        {"double as bool", R"({"Package":{"10001":{"num":true}}})", "Package.10001.num: expected a number"},
        {"dictionary as list", R"({"Package":[]})", "Package: expected an object"},
        {"id key not a number", R"({"Package":{"money":{}}})", "Package.money: key is not an integer id"},
        {"id key out of range", R"({"MouseList":{"3000000000":{}}})", "MouseList.3000000000: key is not an integer"},
        {"null record in a dictionary", R"({"Package":{"10001":null}})", "Package.10001: expected an object"},
        {"unknown attribute name", R"({"Propertys":{"Strength":{}}})", "Propertys.Strength: key is neither"},
        {"unknown name as value", R"({"MouseList":{"1":{"ShowPropety":{"id":"Speed"}}}})",
         "MouseList.1.ShowPropety.id: unknown enumeration member name"},
        {"enum as bool", R"({"shopList":{"1":{"type":false}}})", "shopList.1.type: expected an enumeration value"},
        {"text as number", R"({"MouseList":{"1000":{"Name":5}}})", "MouseList.1000.Name: expected a text"},
        {"required record null", R"({"IndustryList":{"1":{"Income":null}}})", "IndustryList.1.Income: expected an object"},
        {"list as object", R"({"GuideList":{}})", "GuideList: expected an array"},
        {"list entry of wrong type", R"({"GuideList":[1,"b"]})", "GuideList[1]: expected an integer"},
        {"nested list entry", R"({"MouseTrainList":{"1":{"mouses":[null,{"Level":"x"}]}}})",
         "MouseTrainList.1.mouses[1].Level: expected an integer"},
        {"stamp as number", R"({"Time":20261230})", "Time: expected a text"},
        {"root is a list", "[]", "(root): expected an object"},
        {"root is a number", "12", "(root): expected an object"},
        {"truncated", kNewGameSave.substr(0, kNewGameSave.size() / 2), "not a JSON document"},
        {"trailing garbage", kNewGameSave + "}", "not a JSON document"},
        {"invalid UTF-8", "{\"Name\":\"\xff\xfe\"}", "not a JSON document"},
    };
    // One codec serves all the cases, so a refused read must not spoil the result or the error
    // text of the next.
    mg::SaveCodec codec;
    for (const DamagedCase& c : cases) {
        // A new player for each case, so whatever a refused read may have stored doesn't reach the
        // next one.
        mg::PlayerData player;
        const mg::SaveCodec::ReadResult r = codec.Read(c.text, player);
        EXPECT_FALSE(r.ok) << c.what;
        // Damage must not be taken for an absent player, which is what nullRoot reports.
        EXPECT_FALSE(r.nullRoot) << c.what;
        // With a start position of 0, rfind can match only at the beginning, so the result is 0
        // exactly when the error starts with the expected text.
        EXPECT_EQ(r.error.rfind(c.where, 0), 0u) << c.what << ": " << r.error;
    }
}

TEST(SaveCodec, NullOrEmptyTextIsReportedAsNoPlayer) {
    mg::SaveCodec codec;
    // Nothing, blank space and a bare null mean the same, with or without white space around it.
    // Since ok is false here too, a caller must look at nullRoot to tell this from a damaged save.
    for (const std::string_view text : {"null", "", " \n", " null\n"}) {
        mg::PlayerData player;
        const mg::SaveCodec::ReadResult r = codec.Read(text, player);
        EXPECT_FALSE(r.ok) << '"' << text << '"';
        EXPECT_TRUE(r.nullRoot) << '"' << text << '"';
    }
}

TEST(SaveCodec, LargeAmountsAreWrittenPlainAndReadBackInBothForms) {
    mg::PlayerData player;
    // Amounts that a shortest form would give with an exponent, such as 2.5e+07, in both number
    // types: two doubles and a float.
    player.Package.Find(10001)->num = 25000000.0;
    player.Package.Find(10002)->num = 1e6;
    player.goodsTime = 100000.0f;
    const std::string text = mg::SaveCodec::Write(player);
    EXPECT_NE(text.find(R"("goodsTime":100000.0)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("num":25000000.0)"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("num":1000000.0)"), std::string::npos) << text;
    // Looks for "e+" because a plain "e" occurs in member names. Negative exponents are not
    // covered: tiny floats are still written with one.
    EXPECT_EQ(text.find("e+"), std::string::npos) << text;
    const mg::PlayerData again = ReadOnto(mg::PlayerData(), text);
    EXPECT_EQ(again.Package.Find(10001)->num, 25000000.0);
    EXPECT_EQ(again.goodsTime, 100000.0f);
    // Saves written before kept the exponent form; they read the same.
    const mg::PlayerData old = ReadOnto(mg::PlayerData(), R"({"goodsTime":1e+05,"Package":{"10001":{"num":2.5e+07}}})");
    EXPECT_EQ(old.Package.Find(10001)->num, 25000000.0);
    EXPECT_EQ(old.goodsTime, 100000.0f);
}

// Saves touched by other tools: a byte-order mark, numbers written as text, truth values as
// 0 and 1. Their meaning is plain, so they read as what they say.
TEST(SaveCodec, HandEditedShapesRead) {
    mg::SaveCodec codec;
    mg::PlayerData p;
    // The first three bytes are the UTF-8 byte-order mark. It is not JSON white space, so it has
    // to be stepped over before the text is parsed.
    const std::string text = "\xEF\xBB\xBF" R"({"lastDayOfYear":"12","goodsTime":"2.5","isRecruiting":1,)"
                             R"("IsFirstDraw1":0,"isFirstDraw":"true","Package":{"10001":{"num":"77.5"}},)"
                             R"("GuideList":["3",4]})";
    const mg::SaveCodec::ReadResult r = codec.Read(text, p);
    // The checks below mean nothing if the read was refused, so stop here with the error text.
    ASSERT_TRUE(r.ok) << r.error;
    // Accepted because the text is a whole integer; "5.5" in the same member is refused among the
    // damaged saves.
    EXPECT_EQ(p.lastDayOfYear, 12);
    EXPECT_EQ(p.goodsTime, 2.5f);
    // Just 0 and 1 pass as truth values; a 2 in this member is refused as damage.
    EXPECT_TRUE(p.isRecruiting);
    EXPECT_FALSE(p.IsFirstDraw1);
    EXPECT_TRUE(p.isFirstDraw);
    EXPECT_EQ(p.Package.Find(10001)->num, 77.5);
    // The conversion applies to single list entries too, so text and numbers may be mixed in one
    // list.
    EXPECT_EQ(p.GuideList, (std::vector<int32_t>{3, 4}));
}

TEST(SaveCodec, NumbersOfOtherShapesStillRead) {
    const mg::PlayerData p = ReadOnto(mg::PlayerData(),
        R"({"goodsTime":3,"offerTime":-2.5e-3,"Package":{"10001":{"num":12345678901234567890}},"lastDayOfYear":-0})");
    // A whole number without a decimal point is accepted where a float is expected.
    EXPECT_EQ(p.goodsTime, 3.0f);
    EXPECT_EQ(p.offerTime, -2.5e-3f);
    // The amount is above the signed 64-bit limit of about 9.22e18 but below the unsigned one, so
    // it reaches the reader as an unsigned integer and is turned into the nearest double.
    EXPECT_EQ(p.Package.Find(10001)->num, 12345678901234567890.0);
    // An integer has no negative zero, so -0 reads as plain 0 instead of being refused.
    EXPECT_EQ(p.lastDayOfYear, 0);
}

}  // namespace
