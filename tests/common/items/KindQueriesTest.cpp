/*
 * Runs the queries of cltKindInfoSet against a small world of kinds written to disk as game
 * tables. Kinds describes the kinds, WriteKindFolder turns them into table files during SetUp, and
 * Load then builds a main object with the texts, items and skills and creates the set from those
 * files. A test must call Load before it uses the set or SummonText, and may call it with other
 * switches or another program mode. Levels, combat values and villages come from fakes whose
 * answers are chosen so that the numbers in the expected results can be traced back. The
 * preference log keeps state outside the set, so it is reset around each test.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltManagerSet.h"
#include "common/items/cltItemManager.h"
#include "common/records/AttackTypeNames.h"
#include "common/records/KindQueries.h"
#include "common/records/cltAttackTypeInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltSkillManager.h"
#include "platform/ErrorSink.h"
#include "platform/Random.h"
#include "tests/common/items/ItemTestSupport.h"
#include "tests/support/FakeCharacterServices.h"
#include "tests/support/FakeSystemQueries.h"
#include "tests/support/FakeVillageQueries.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

using testsupport::FileForm;
using testsupport::TempGameFolder;
using testsupport::TestMainObject;

namespace {

// The numbers matter to the tests. 9 lies just below 10, where the daily-quest picks begin, and
// unused numbers such as 2, 5 and 400 serve as kinds that do not exist. Picks walk the kinds in
// rising number, which decides what a scripted draw selects.
enum : SI32 {
    KIND_HERO = 1, KIND_DQLOW = 9, KIND_RAT = 10, KIND_BAT = 11, KIND_WOLF = 12, KIND_BEAR = 13, KIND_KING = 14,
    KIND_GHOST = 15, KIND_DEER = 16, KIND_GOBLIN = 17, KIND_IMP = 18, KIND_SLIME = 19, KIND_DQKOREA = 20,
    KIND_DQJAPAN = 21, KIND_DQZERO = 22, KIND_DQTWO = 23, KIND_DRAKE = 24, KIND_GODA = 30, KIND_GODDEF = 31,
    KIND_GODJP = 32, KIND_NOTGOD = 33,
};

// One kind of the fixture: its create row, attack row (abilities, base level), etc row and item row.
struct KindRow {
    SI32 kind;
    const char* code;
    const char* name;
    const char* atb;
    const char* area = "";
    SI32 str = 0, dex = 0, vit = 0, mag = 0, hnd = 0, wis = 0, baseLevel = 0;
    SI32 etc1 = 0, rank = 0, item1 = 0, item2 = 0, evolve = 0;
    const char* work = "";
    SI32 workValue = 0, noEvolve = 0;
    SI32 flags17to20[4] = {};
    SI32 captureMin = 0, captureBase = 0, capturePerLevel = 0;
};

KindRow Row(SI32 kind, const char* code, const char* name, const char* atb, const char* area = "") {
    KindRow r{kind, code, name, atb};
    r.area = area;
    return r;
}

std::vector<KindRow> Kinds() {
    std::vector<KindRow> rows;
    // The returned pointer leads into the vector, and the next push_back may move the elements. A
    // row must therefore be finished through r before add is called again.
    auto add = [&rows](KindRow r) { rows.push_back(r); return &rows.back(); };
    add(Row(KIND_HERO, "HERO", "Hero", "ATB_HERO|ATB_ATTACK"));
    KindRow* r = add(Row(KIND_DQLOW, "DQLOW", "Low quest", "ATB_DAILYQUEST", "SERVICEAREA_ATB_KOREA"));
    // The four abilities add up to 8, the strength that DailyQuestPicksByServiceArea expects when
    // this kind is passed in directly.
    r->str = r->dex = r->vit = r->mag = 2;
    r->baseLevel = 3;
    // vit 6 leaves the estimate to dex: rat 10, bat 11, wolf 20, bear 21, the others 15
    for (auto [kind, code, name, atb, dex] : std::vector<std::tuple<SI32, const char*, const char*, const char*, SI32>>{
             {KIND_RAT, "RAT", "Rat", "ATB_MONSTER|ATB_ATTACK", 16},
             {KIND_BAT, "BAT", "Bat", "ATB_MONSTER|ATB_ATTACK", 18},
             {KIND_WOLF, "WOLF", "Big Wolf", "ATB_MONSTER|ATB_ATTACK", 41},
             {KIND_BEAR, "BEAR", "Bear", "ATB_MONSTER", 44},
             {KIND_KING, "KING", "King", "ATB_MONSTER|ATB_BOSS", 26},
             {KIND_GHOST, "GHOST", "Ghost", "ATB_MONSTER|ATB_EVENT", 26},
             {KIND_DEER, "DEER", "Deer", "ATB_MOVE", 26}}) {
        r = add(Row(kind, code, name, atb));
        r->dex = dex;
        r->vit = 6;
    }
    r = add(Row(KIND_GOBLIN, "GOBLIN", "Goblin", "ATB_MONSTER|ATB_NOJJIM"));  // estimate 13
    // The base level 30 lies far from the estimate 13, so a hunt pick shows which of the two it
    // goes by.
    r->str = 5, r->dex = 10, r->vit = 20, r->hnd = 9, r->baseLevel = 30;
    r->rank = 2, r->item1 = 5110, r->item2 = 5120, r->evolve = 40, r->work = "fishing", r->workValue = 7;
    // Entries 0, 2 and 3 are flags 17, 19 and 20. Flag 18 stays off, and the summon texts
    // accordingly have no part for it.
    r->flags17to20[0] = 1, r->flags17to20[2] = 1, r->flags17to20[3] = 1;
    r->captureMin = 10, r->captureBase = 100, r->capturePerLevel = 20;
    r = add(Row(KIND_IMP, "IMP", "Imp", "ATB_WEAKENEMYNOATTACK"));
    r->str = 1, r->dex = 2, r->baseLevel = 5, r->rank = 1, r->evolve = 20, r->work = "MINING", r->workValue = 3;
    r = add(Row(KIND_SLIME, "SLIME", "Slime", "ATB_MOVE"));
    r->str = 3, r->dex = 4, r->baseLevel = 8, r->captureMin = 5, r->captureBase = 250, r->capturePerLevel = 10;
    r = add(Row(KIND_DQKOREA, "DQKOREA", "Korean quest", "ATB_DAILYQUEST", "SERVICEAREA_ATB_KOREA"));
    // 1 + 2 + 3 + 4 = 10 is the strength expected for this kind.
    r->str = 1, r->dex = 2, r->vit = 3, r->mag = 4, r->baseLevel = 7;
    add(Row(KIND_DQJAPAN, "DQJAPAN", "Japanese quest", "ATB_DAILYQUEST", "SERVICEAREA_ATB_JAPAN"))->baseLevel = 9;
    add(Row(KIND_DQZERO, "DQZERO", "Weak quest", "ATB_DAILYQUEST", "SERVICEAREA_ATB_KOREA"))->baseLevel = 2;
    r = add(Row(KIND_DQTWO, "DQTWO", "Second quest", "ATB_DAILYQUEST2", "SERVICEAREA_ATB_KOREA"));
    r->dex = 10, r->vit = 20, r->baseLevel = 33;
    r = add(Row(KIND_DRAKE, "DRAKE", "Drake", "ATB_MOVE"));
    // Rank 3 belongs to this kind alone, and it never evolves, so HasSummonRank(3) must be false.
    r->rank = 3, r->noEvolve = 1;
    r = add(Row(KIND_GODA, "GODA", "Turtle god", "ATB_GOD", "SERVICEAREA_ATB_KOREA"));
    // The five abilities add up to 150, which at 50,000 each gives the god's price. Twice 80 would
    // be village level 160, above the limit of 150.
    r->str = 10, r->dex = 20, r->vit = 30, r->mag = 40, r->wis = 50, r->etc1 = 80;
    r = add(Row(KIND_GODDEF, "GODDEF", "Old god", "ATB_DEFAULTGOD", "SERVICEAREA_ATB_KOREA SERVICEAREA_ATB_JAPAN"));
    // 100,000 x 50,000 = 5,000,000,000 no longer fits in 32 bits, so a price computed in SI32
    // would show up as a wrong value.
    r->str = 100000, r->etc1 = 20;
    add(Row(KIND_GODJP, "GODJP", "Fox god", "ATB_GOD", "SERVICEAREA_ATB_JAPAN"))->etc1 = 10;
    // It has the same level value as the fox god but no god attribute, so its god level and price
    // must still be 0.
    add(Row(KIND_NOTGOD, "NOTGOD", "Stone", "ATB_MOVE"))->etc1 = 10;
    return rows;
}

// Tabs go between the cells and not after the last one, so a row has exactly as many columns as
// there are cells.
std::string Join(const std::vector<std::string>& cells) {
    std::string line;
    for (size_t i = 0; i < cells.size(); ++i) line += (i ? "\t" : "") + cells[i];
    return line + "\n";
}

std::string N(SI32 v) { return std::to_string(v); }

// Cells are found by position, so adding or removing one shifts the values behind it. The attack
// type has to be the name that Load registers.
std::string AttackRow(const char* code, SI32 str, SI32 dex, SI32 vit, SI32 mag, SI32 hnd, SI32 wis, SI32 base) {
    return Join({code, "x", "0", "ATTACKTYPE_HAND", "", "0", "0", "1", "0", "0", "0", "0", "0", N(str), N(dex), N(vit),
                 N(mag), "0", N(hnd), "0", "0", N(base), "0", "0", "0", "0", N(wis)});
}

// Counting the code as the first cell, the flags stand in cells 17 to 20, which is where their
// numbers come from. The array reference makes the compiler insist on exactly four.
std::string EtcRow(const char* code, SI32 etc1, SI32 rank, SI32 item1, SI32 item2, SI32 evolve, const char* work,
                   SI32 workValue, SI32 noEvolve, const SI32 (&flags)[4]) {
    return Join({code, "x", N(etc1), N(rank), N(item1), N(item2), N(evolve), "0", work, N(workValue), N(noEvolve), "0",
                 "0", "0", "0", "0", N(flags[0]), N(flags[1]), N(flags[2]), N(flags[3]), "0", "0", "0"});
}

// Writes the kind tables of the fixture kinds (container form, Korea) and their names as texts.
void WriteKindFolder(const std::vector<KindRow>& rows) {
    // Two heading lines come before the rows in each kind table.
    const std::string head = "<data>\ntitle\n";
    std::string names = head, create = head, attack = head, etc = head, items = head;
    std::string texts = testsupport::ReadFixture("npcs/KindTexts.txt");
    for (const KindRow& r : rows) {
        // The tables are tied together by two keys: the unique and create tables share this name,
        // while the attack, etc and item rows use the bare code.
        const std::string kindName = std::string("KIND_") + r.code;
        names += Join({N(r.kind), kindName});
        // The display name is a text of its own. The create row refers to it by the same number,
        // 6000 plus the kind, so the goblin's name is text 6017.
        texts += Join({N(6000 + r.kind), r.name});
        std::vector<std::string> c = {kindName, r.code, "0", "0", "1", "", r.atb, r.area, "", "0", N(6000 + r.kind), "",
                                      "0", "0", "0"};
        // Only the first 15 cells carry something specific. The rest of the 37 are filled with
        // "0".
        c.resize(37, "0");
        create += Join(c);
        attack += AttackRow(r.code, r.str, r.dex, r.vit, r.mag, r.hnd, r.wis, r.baseLevel);
        etc += EtcRow(r.code, r.etc1, r.rank, r.item1, r.item2, r.evolve, r.work, r.workValue, r.noEvolve, r.flags17to20);
        items += Join({r.code, "x", N(r.captureMin), N(r.captureBase), N(r.capturePerLevel), ""});
    }
    testsupport::WriteTable("data/kindinfo_Unique.txt", names, FileForm::Container);
    testsupport::WriteTable("Data/KindInfo_Create.txt", create, FileForm::Container);
    testsupport::WriteTable("CharInfo\\CharAttackInfoK.txt", attack, FileForm::Container);
    testsupport::WriteTable("CharInfo\\CharEtcInfoK.txt", etc, FileForm::Container);
    testsupport::WriteTable("CharInfo\\CharItemInfoK.txt", items, FileForm::Container);
    // the summon forms differ from their kinds
    const SI32 goblinFlags[4] = {}, impFlags[4] = {};
    testsupport::WriteTable("CharInfo/SummonEtcInfoK.txt",
                            head + EtcRow("GOBLIN", 0, 2, 7000, 0, 45, "FARMING", 9, 0, goblinFlags) +
                                EtcRow("IMP", 0, 2, 0, 0, 70, "", 0, 0, impFlags),
                            FileForm::Container);
    // The imp has no row here, so its separate summon form has abilities and a base level of 0.
    testsupport::WriteTable("CharInfo/SummonAttackInfoK.txt", head + AttackRow("GOBLIN", 50, 60, 0, 0, 0, 0, 44),
                            FileForm::Container);
    testsupport::WriteTable("Texts\\KindQueryTexts.txt", texts);
}

class KindQueriesTest : public ::testing::Test {
protected:
    testsupport::FakeNPCGroupQueries groups;
    testsupport::FakeVillageQueries villages;

    void SetUp() override {
        platform::SetErrorEcho(false);
        // Capture level 40 lies 30 levels above the goblin's smallest level of 10 and 35 above the
        // slime's 5, so the slime also reaches the part where the rate grows half as fast.
        characters.getPlayerSkillLevel = [](SI32 skill) { return skill == SKILL_CAPTURE ? 40 : 0; };
        // str + 100 per level, and dex + hnd, so the hand ability's start value shows
        characters.getCharParamAttack = [](SI32, const cltKindInfo&, SI32 level, const cltKindAbility& a) {
            cltKindAttackValues v;
            // With group level 12 the goblin's str 5 becomes 1205. Its row has dex 10 and hnd 9,
            // and the texts expect 10 rather than 19, so the summon text passes a hand ability of
            // 0.
            v.siFirst[0] = a.siStr + 100 * level;
            v.siFirst[1] = a.siDex + a.siHnd;
            // The second pair is fixed at 1 and 2, so a text starting with "A1-2" shows that it
            // was the one used.
            v.siSecond[0] = 1;
            v.siSecond[1] = 2;
            return v;
        };
        // Kinds other than the goblin get group level 0. Their texts still show 100 plus str, so
        // the summon text counts at least level 1.
        groups.getNPCGroupLevel = [](SI32 kind) { return kind == KIND_GOBLIN ? 12 : 0; };
        // Village 1 just reaches the highest god level and village 2 misses it by one. For other
        // villages the result is false and level stays as the caller set it.
        villages.getVillageLevel = [](SI32 village, SI32& level) {
            if (village == 1) level = 150;
            if (village == 2) level = 149;
            return village == 1 || village == 2;
        };
        WriteKindFolder(Kinds());
        // This state outlives a single set, so without the reset a test could start as if the
        // day's log had already been read.
        ResetPreferenceLogState();
    }
    void TearDown() override {
        // The set was created through main, so the pointer is cleared before main goes away.
        set = nullptr;
        main.reset();
        g_clTextMgr.Init();
        platform::ClearGameRandScript();
        platform::TakeRecordedErrors();
        ResetPreferenceLogState();
    }

    // Builds a new world from the files on disk, and references taken from an earlier set must not
    // be used afterwards. The switch, attack type, texts, items, skills and name values are put in
    // place before CreateKindInfoSet, because the kinds refer to them.
    cltKindInfoSet& Load(bool summonSeparate = false, SI32 mode = PROGRAMMODE_CLIENT) {
        set = nullptr;
        main.reset();
        main = std::make_unique<TestMainObject>(mode, ConstServiceArea_Korea);
        main->SetCountrySwitch(Switch_Summon_Separate, summonSeparate);
        main->Install(MainManagerMember<cltAttackTypeInfo>(), new cltAttackTypeInfo())->Set(1, "ATTACKTYPE_HAND");
        g_clTextMgr.Init();
        EXPECT_TRUE(g_clTextMgr.LoadFile("Texts\\KindQueryTexts.txt", 1));
        cltItemManager* items = CreateItemManager(main.get(), nullptr);
        itemtest::Register(*items, {5110, ITEMTYPE_HEAL, "Apple"});
        itemtest::Register(*items, {5120, ITEMTYPE_HEAL, "Pear"});
        itemtest::Register(*items, {7000, ITEMTYPE_HEAL, "Tonic"});
        cltSkillManager* skills = main->Own(new cltSkillManager());
        main->Managers().pclSkillManager = skills;
        // Only the fishing skill exists. Work of another sort therefore has an empty skill name,
        // as in "Mining/ +3".
        skills->AddSkill(SKILL_FISH, 1, 0, "SKILL_FISH", "Fish skill", 100, 0, 0, 0, 0);
        CreateNameValueTable(main.get());
        set = CreateKindInfoSet(main.get());
        platform::TakeRecordedErrors();  // the tables this fixture leaves out
        return *set;
    }

    // The buffer starts as "garbage", so a call that writes nothing can be told from one that
    // writes an empty text. The low bits of flags carry the buffer length, so the default 512 must
    // not exceed the size of out.
    std::string SummonText(SI32 kind, UI32 flags = 512) const {
        char out[512] = "garbage";
        set->GetSummonText(kind, out, flags);
        return out;
    }

    TempGameFolder dir;
    testsupport::FakeCharacterServices characters;
    std::unique_ptr<TestMainObject> main;
    cltKindInfoSet* set = nullptr;
};

}  // namespace

TEST_F(KindQueriesTest, LevelEstimate) {
    cltKindInfoSet& s = Load();
    struct Case {
        SI32 dex, vit, expected;
    };
    // A high value in one ability does not make up for a low one in the other: 5 and 20 as well as
    // 10 and 2 give 1, while 10 and 20 give 13.
    for (Case c : {Case{7, 6, 1}, Case{10, 20, 13}, Case{5, 20, 1}, Case{10, 2, 1}, Case{16, 6, 10}, Case{44, 6, 21}}) {
        cltKindInfo* k = s.GetKindInfo(KIND_DEER);
        k->clBA.siDex = c.dex;
        k->clBA.siVit = c.vit;
        EXPECT_EQ(GetKindLevelEstimate(k), c.expected) << c.dex << " " << c.vit;
    }
    EXPECT_EQ(GetKindLevelEstimate(nullptr), 0);
}

TEST_F(KindQueriesTest, HuntPicksFallInTheNextTenLevels) {
    cltKindInfoSet& s = Load();
    SI32 kind = 0, count = 0, reward = 0;
    // The first draw selects among the fitting kinds, here bat, wolf and goblin. The second is
    // added to 200 and gives the count: 200 + 5 = 205.
    platform::ScriptGameRand({0, 5});
    ASSERT_TRUE(s.PickHuntKind(10, &kind, &count, &reward));
    EXPECT_EQ(kind, KIND_BAT);
    EXPECT_EQ(count, 205);
    EXPECT_EQ(reward, 2 * 10 * 205);
    platform::ScriptGameRand({2, 49});
    ASSERT_TRUE(s.PickHuntKind(10, &kind, &count, &reward));
    // The estimate 13 brings the goblin into the range 11 to 20. By its base level of 30 it would
    // be left out.
    EXPECT_EQ(kind, KIND_GOBLIN);
    EXPECT_EQ(count, 249);

    // estimates 11 (bat), 13 (goblin) and 20 (wolf); never the rat (10), the bear (21), the boss, the
    // event monster or a kind that is no monster
    std::set<SI32> seen;
    platform::SeedGameRand(7);
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(s.PickHuntKind(10, &kind, &count, &reward));
        seen.insert(kind);
        EXPECT_GE(count, 200);
        EXPECT_LT(count, 250);
    }
    EXPECT_EQ(seen, (std::set<SI32>{KIND_BAT, KIND_WOLF, KIND_GOBLIN}));

    // From level 0 the range is 1 to 10, which only the rat reaches. Twice level times count would
    // be 0, so the reward rests on its lower limit of 100.
    ASSERT_TRUE(s.PickHuntKind(0, &kind, &count, &reward));
    EXPECT_EQ(kind, KIND_RAT);
    EXPECT_EQ(reward, 100);
    // Estimates from 31 to 40 would be needed, and no monster of the fixture has one.
    EXPECT_FALSE(s.PickHuntKind(30, &kind, &count, &reward));
}

TEST_F(KindQueriesTest, GroupHuntPicksFromTheNPCGroups) {
    cltKindInfoSet& s = Load();
    SI32 kind = 0, count = 0, text = 0, flag = 0;
    EXPECT_FALSE(s.PickGroupHuntKind(20, &kind, &count, &text, &flag));  // no group table yet
    SI32 low = 0, high = 0;
    groups.getNPCGroupKinds = [&](SI32 lo, SI32 hi, SI32* kinds, SI32 capacity) {
        low = lo;
        high = hi;
        // The boss, the two kinds that are no monsters, 0 and the unknown 500 must be filtered
        // out. That leaves wolf and bat, so draw 1 gives the bat.
        const SI32 list[] = {KIND_WOLF, KIND_KING, KIND_DEER, 0, 500, KIND_BAT, KIND_NOTGOD};
        SI32 n = 0;
        for (SI32 k : list)
            if (n < capacity) kinds[n++] = k;
        return n;
    };
    platform::ScriptGameRand({1, 3});
    ASSERT_TRUE(s.PickGroupHuntKind(20, &kind, &count, &text, &flag));
    EXPECT_EQ(low, 15);
    EXPECT_EQ(high, 20);
    EXPECT_EQ(kind, KIND_BAT);
    // The second draw is added to 20: 20 + 3 = 23.
    EXPECT_EQ(count, 23);
    EXPECT_EQ(text, 2770);
    EXPECT_EQ(flag, 1);
    groups.getNPCGroupKinds = [](SI32, SI32, SI32* kinds, SI32) {
        kinds[0] = KIND_KING;
        return 1;
    };
    // The group does return a kind, but it is a boss, so nothing is left to pick and the call
    // fails.
    EXPECT_FALSE(s.PickGroupHuntKind(20, &kind, &count, &text, &flag));
}

TEST_F(KindQueriesTest, DailyQuestPicksByServiceArea) {
    cltKindInfoSet& s = Load();
    SI32 kind = 0, strength = 0, level = 0;
    // Two kinds fit Korea, numbers 20 and 22, so draw 0 gives the first and draw 1 the second.
    platform::ScriptGameRand({0});
    ASSERT_TRUE(s.PickDailyQuestKind(&kind, &strength, &level));
    EXPECT_EQ(kind, KIND_DQKOREA);
    EXPECT_EQ(strength, 10);
    EXPECT_EQ(level, 7);
    // The pick writes its result into kind, and a kind other than 0 is taken as the caller's
    // choice. Without this reset the next call would just describe the same kind again.
    kind = 0;
    platform::ScriptGameRand({1});
    ASSERT_TRUE(s.PickDailyQuestKind(&kind, &strength, &level));
    EXPECT_EQ(kind, KIND_DQZERO);
    EXPECT_EQ(strength, 1);  // no ability at all still counts as 1
    std::set<SI32> seen;
    platform::SeedGameRand(3);
    for (int i = 0; i < 40; ++i) {
        kind = 0;
        ASSERT_TRUE(s.PickDailyQuestKind(&kind, &strength, &level));
        seen.insert(kind);
    }
    EXPECT_EQ(seen, (std::set<SI32>{KIND_DQKOREA, KIND_DQZERO}));  // not below 10, not another area's

    // a kind given is taken as it is
    kind = KIND_DQLOW;
    ASSERT_TRUE(s.PickDailyQuestKind(&kind, &strength, &level));
    EXPECT_EQ(strength, 8);
    EXPECT_EQ(level, 3);
    // Neither 5 nor 400 exists in the fixture. A given kind that is unknown fails and is not
    // replaced by a random one.
    kind = 5;
    EXPECT_FALSE(s.PickDailyQuestKind(&kind, &strength, &level));
    kind = 400;
    EXPECT_FALSE(s.PickDailyQuestKind(&kind, &strength, &level));
    EXPECT_FALSE(s.PickDailyQuestKind(nullptr, &strength, &level));

    main->uiServiceArea = ConstServiceArea_Japan;
    kind = 0;
    ASSERT_TRUE(s.PickDailyQuestKind(&kind, &strength, &level));
    EXPECT_EQ(kind, KIND_DQJAPAN);
    // No daily-quest kind of the fixture carries this area, so there is nothing to pick.
    main->uiServiceArea = ConstServiceArea_Taiwan;
    kind = 0;
    EXPECT_FALSE(s.PickDailyQuestKind(&kind, &strength, &level));
    main->uiServiceArea = 0;  // no edition: every daily-quest kind from 10 on
    seen.clear();
    for (int i = 0; i < 60; ++i) {
        kind = 0;
        ASSERT_TRUE(s.PickDailyQuestKind(&kind, &strength, &level));
        seen.insert(kind);
    }
    EXPECT_EQ(seen, (std::set<SI32>{KIND_DQKOREA, KIND_DQJAPAN, KIND_DQZERO}));

    // The area has to be set back first, since the second quest's kind is marked for Korea.
    main->uiServiceArea = ConstServiceArea_Korea;
    SI32 estimate = 0, base = 0;
    kind = 0;
    // This variant returns the level estimate, 13 from dex 10 and vit 20, and the base level
    // instead of a sum of abilities.
    ASSERT_TRUE(s.PickDailyQuest2Kind(&kind, &estimate, &base));
    EXPECT_EQ(kind, KIND_DQTWO);
    EXPECT_EQ(estimate, 13);
    EXPECT_EQ(base, 33);
}

TEST_F(KindQueriesTest, SummonRanks) {
    cltKindInfoSet& s = Load();
    EXPECT_TRUE(s.HasSummonRank(1));
    EXPECT_TRUE(s.HasSummonRank(2));
    EXPECT_FALSE(s.HasSummonRank(3));  // only a kind that never evolves has it
    // Many fixture kinds have rank 0, but it does not count as a summon rank.
    EXPECT_FALSE(s.HasSummonRank(0));
    EXPECT_FALSE(s.HasSummonRank(1001));
}

TEST_F(KindQueriesTest, VillageGods) {
    cltKindInfoSet& s = Load();
    const cltKindInfo& a = *s.GetKindInfo(KIND_GODA);
    const cltKindInfo& def = *s.GetKindInfo(KIND_GODDEF);
    const cltKindInfo& jp = *s.GetKindInfo(KIND_GODJP);
    const cltKindInfo& stone = *s.GetKindInfo(KIND_NOTGOD);
    EXPECT_EQ(a.GetGodVillageLevel(), 150);  // twice 80, held to 150
    EXPECT_EQ(def.GetGodVillageLevel(), 40);
    EXPECT_EQ(stone.GetGodVillageLevel(), 0);
    EXPECT_EQ(a.GetGodPrice(), 150 * 50000);
    // 150 x 50,000 = 7,500,000, and a twentieth of that is 375,000.
    EXPECT_EQ(a.GetGodPrice20(), 150 * 50000 / 20);
    EXPECT_EQ(def.GetGodPrice(), 5000000000LL);  // beyond 32 bits
    EXPECT_EQ(def.GetGodPrice20(), 250000000);
    EXPECT_EQ(stone.GetGodPrice(), 0);
    EXPECT_EQ(stone.GetGodPrice20(), 0);

    EXPECT_TRUE(a.CanVillageHaveGod(1));
    EXPECT_FALSE(a.CanVillageHaveGod(2));  // village level 149
    EXPECT_FALSE(a.CanVillageHaveGod(3));  // no structure unit
    // The default god is allowed even where the village lookup fails, so it does not depend on a
    // village level.
    EXPECT_TRUE(def.CanVillageHaveGod(3));
    EXPECT_FALSE(jp.CanVillageHaveGod(1));  // another edition's god
    EXPECT_FALSE(stone.CanVillageHaveGod(1));
    main->uiServiceArea = ConstServiceArea_Japan;
    EXPECT_TRUE(jp.CanVillageHaveGod(1));
    EXPECT_FALSE(a.CanVillageHaveGod(1));
    main->uiServiceArea = ConstServiceArea_English;
    EXPECT_FALSE(def.CanVillageHaveGod(1));
    // With no service area set, the area check falls away and the Japanese god passes.
    main->uiServiceArea = 0;
    EXPECT_TRUE(jp.CanVillageHaveGod(1));
}

TEST_F(KindQueriesTest, SummonTexts) {
    Load();
    // capture level 40 against smallest 10, base 100, 20 per level: 700 = 7.00 %; group level 12
    EXPECT_EQ(SummonText(KIND_GOBLIN),
              "A1205-10 L30 C10 7.00% rank2 evo40 Fishing/Fish skill +7 items:Apple, Pear |no-jjim |f17 |f20 |f19 100%");
    EXPECT_EQ(SummonText(KIND_GOBLIN, 512 | SUMMON_TEXT_NO_ATTRIBUTES),
              "A1205-10 L30 C10 7.00% rank2 evo40 Fishing/Fish skill +7 items:Apple, Pear");
    // 100 x 1 + str 1 gives 101. The smallest capture level and rates are all 0 for the imp, so
    // its chance stays at 0.00 %.
    EXPECT_EQ(SummonText(KIND_IMP), "A101-2 L5 C0 0.00% rank1 evo20 Mining/ +3 max20 |weak-enemy");
    // 250 + 30 x 10 + 5 x 10 / 2 = 575
    EXPECT_EQ(SummonText(KIND_SLIME), "A103-4 L8 C5 5.75%");
    // The switch makes the text take the second pair of attack values. It stays on for the rest of
    // this test, so the texts below start with "A1-2" too.
    main->SetCountrySwitch(Switch_HealthAddChange, true);
    EXPECT_EQ(SummonText(KIND_SLIME), "A1-2 L8 C5 5.75%");

    // the length is the low 15 bits: bit 15 only drops the attribute lines, and nothing is written
    // past the length
    char out[64];
    std::memset(out, 'Z', sizeof out);
    // A length of 20 leaves room for 19 characters and the terminator, so the text breaks off just
    // before "rank2". The byte at index 20 must keep its 'Z'.
    set->GetSummonText(KIND_GOBLIN, out, SUMMON_TEXT_NO_ATTRIBUTES | 20);
    EXPECT_STREQ(out, "A1-2 L30 C10 7.00% ");
    EXPECT_EQ(out[20], 'Z');
    std::memset(out, 'Z', sizeof out);
    // 39 characters fit, which ends the text after "+3". The "max20" and the attribute line are
    // lost.
    set->GetSummonText(KIND_IMP, out, 40);
    EXPECT_STREQ(out, "A1-2 L5 C0 0.00% rank1 evo20 Mining/ +3");
    EXPECT_EQ(out[40], 'Z');

    // invalid kinds and buffers leave the output alone
    EXPECT_EQ(SummonText(0), "garbage");
    EXPECT_EQ(SummonText(KIND_HERO + 1), "garbage");
    EXPECT_EQ(SummonText(KIND_GOBLIN, SUMMON_TEXT_NO_ATTRIBUTES), "garbage");
    set->GetSummonText(KIND_GOBLIN, {}, 100);
}

TEST_F(KindQueriesTest, SummonTextsWhoseFormatsDoNotFitTheirValues) {
    Load();
    // the summon texts are data: one that asks for other values than the text gives, or more of them,
    // leaves its part empty instead of reaching printf
    const std::string texts =
        "key\tKorea\n1287\tnone\n2792\t%s%s%n\n"
        "2793\tA%d-%d L%d C%d %.2f%c rank%d evo%d %s/%s +%d items:%d\n"
        "2794\tA%d-%d L%d C%d %.2f%c %s\n2795\t |%s\n2796\t |weak\n";
    const std::string bytes = testsupport::TableBytes(texts);
    g_clTextMgr.Init();
    ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
    EXPECT_EQ(SummonText(KIND_SLIME), "");                                   // one value too few
    // Only the part with the bad format is left empty. The attribute line has a format of its own
    // and is still appended.
    EXPECT_EQ(SummonText(KIND_IMP), " |weak");                               // %n is never written
    EXPECT_EQ(SummonText(KIND_GOBLIN, 512 | SUMMON_TEXT_NO_ATTRIBUTES), "");  // a number for the item list
}

TEST_F(KindQueriesTest, SummonTextsOfTheSummonForms) {
    Load(true);
    // 50 + 12 x 100 = 1250 uses the form's str. The capture values still come from the kind, as
    // there is no separate item table for summon forms.
    EXPECT_EQ(SummonText(KIND_GOBLIN), "A1250-60 L44 C10 7.00% rank2 evo45 Farming/ +9 items:Tonic |no-jjim |f17 |f20 |f19 100%");
    // the kind is of rank 1 but its summon form is not: the ranked text of the form
    EXPECT_EQ(SummonText(KIND_IMP), "A100-0 L0 C0 0.00% rank2 evo70 none/ +0 items:none |weak-enemy");
}

TEST_F(KindQueriesTest, SummonTextLevelOutsideTheClient) {
    // On the server the group level is not used: the goblin counts as level 1, so 5 + 100 = 105
    // where the client shows 1205.
    Load(false, PROGRAMMODE_SERVER);
    EXPECT_EQ(SummonText(KIND_GOBLIN, 512 | SUMMON_TEXT_NO_ATTRIBUTES),
              "A105-10 L30 C10 7.00% rank2 evo40 Fishing/Fish skill +7 items:Apple, Pear");
}

TEST_F(KindQueriesTest, Portraits) {
    cltKindInfoSet& s = Load();
    struct Case {
        SI32 number;
        bool ok;
        const char* path;
        SI32 frame;
        SI32 image;
    };
    // A file holds 256 icons and numbers start at 1, so the frame is (number - 1) mod 256: 257
    // gives 256, which is frame 0 of the second file. The third file has a path but no image
    // number. From 769 on the call still succeeds, with an empty path.
    const Case cases[] = {
        {1, true, "Interface/Portrait/PortraitIcon.SPR", 0, GIMG_PORTRAIT},
        {256, true, "Interface/Portrait/PortraitIcon.SPR", 255, GIMG_PORTRAIT},
        {257, true, "Interface/Portrait/PortraitIcon02.SPR", 0, GIMG_PORTRAIT02},
        {513, true, "Interface/Portrait/PortraitIcon03.SPR", 0, 0},
        {768, true, "Interface/Portrait/PortraitIcon03.SPR", 255, 0},
        {769, true, "", 0, 0},
        {0, false, "", 0, 0},  // numbers start at 1: no file and no frame
        {-300, false, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // The old values show that the outputs are overwritten even when the call fails.
        char path[64] = "old";
        SI32 frame = -7;
        EXPECT_EQ(GetPortraitIcon(c.number, path, sizeof path, &frame), c.ok);
        EXPECT_STREQ(path, c.path);
        EXPECT_EQ(frame, c.frame);
        SI32 image = -7;
        frame = -7;
        EXPECT_EQ(s.GetPortraitImage(c.number, &image, &frame), c.ok);
        EXPECT_EQ(image, c.image);
        EXPECT_EQ(frame, c.frame);
    }
    SI32 frame = 0;
    EXPECT_FALSE(s.GetPortraitImage(1, nullptr, &frame));
    // Ten bytes hold nine characters and the terminator, so the path is cut after "Interface" and
    // the call still succeeds.
    char small[10];
    ASSERT_TRUE(GetPortraitIcon(1, small, sizeof small, &frame));
    EXPECT_STREQ(small, "Interface");

    char path[64];
    ASSERT_TRUE(s.GetPanelIcon(5, path, sizeof path, &frame));
    EXPECT_STREQ(path, "Interface/Pannel/IMAGE_33x30_00_000.SPR");
    EXPECT_EQ(frame, 4);
    EXPECT_FALSE(s.GetPanelIcon(0, path, sizeof path, &frame));
    EXPECT_STREQ(path, "");
    EXPECT_EQ(frame, 0);
}

TEST_F(KindQueriesTest, KillStatistics) {
    cltKindInfoSet& s = Load();
    const cltKindInfo& bat = *s.GetKindInfo(KIND_BAT);
    // The value is divided by 1,000 and held to 1..100: 250 counts as 1, 250,000 as 100 and 5,999
    // as 5, which adds up to 106.
    s.AddKillStat(KIND_BAT, 250);
    EXPECT_EQ(bat.siLifeSpanTotal, 1);
    s.AddKillStat(KIND_BAT, 250000);
    EXPECT_EQ(bat.siLifeSpanTotal, 101);
    s.AddKillStat(KIND_BAT, 5999);
    EXPECT_EQ(bat.siLifeSpanTotal, 106);
    EXPECT_EQ(bat.siKillCount, 3);
    // Numbers without a kind must be ignored, as there is no record to count on.
    s.AddKillStat(0, 5000);
    s.AddKillStat(5, 5000);
    s.AddKillStat(400, 5000);
}

TEST_F(KindQueriesTest, PreferenceLogRoundTrip) {
    cltKindInfoSet& s = Load();
    // Besides good lines, the file has a count that is no number, an unknown kind, blanks in place
    // of tabs, missing cells and an overlong line. The wolf's line ends in a carriage return and
    // the deer's has no line end at all, and both must still be read.
    dir.Write("Config/PreferenceChar_20240105.log",
              "11\tBat\t4\t40\t10\n"
              "12\tBig Wolf\t3\t30\t10\r\n"
              "13\tBear\tx\t5\t0\n"
              "5\tNobody\t1\t1\t1\n"
              "10 Rat 9 9 9\n"
              "10\tRat\t9\n" +
                  std::string(1100, '7') + "\n" +
                  "16\tDeer\t6\t60\t10");
    cltKindInfo& rat = *s.GetKindInfo(KIND_RAT);
    // Values other than 0 show that the two broken rat lines neither set nor clear the counters.
    rat.siKillCount = 2;
    rat.siLifeSpanTotal = 3;

    // the first call reads the day's file back and writes nothing
    EXPECT_EQ(s.WritePreferenceLog(2024, 1, 5), 1);
    EXPECT_EQ(s.GetKindInfo(KIND_BAT)->siKillCount, 4);
    EXPECT_EQ(s.GetKindInfo(KIND_BAT)->siLifeSpanTotal, 40);
    EXPECT_EQ(s.GetKindInfo(KIND_WOLF)->siKillCount, 3);  // a name with a blank reads back
    EXPECT_EQ(s.GetKindInfo(KIND_WOLF)->siLifeSpanTotal, 30);
    EXPECT_EQ(s.GetKindInfo(KIND_BEAR)->siKillCount, 0);
    EXPECT_EQ(rat.siKillCount, 2);  // lines that do not parse change nothing
    EXPECT_EQ(rat.siLifeSpanTotal, 3);
    EXPECT_EQ(s.GetKindInfo(KIND_DEER)->siKillCount, 6);

    // 3,000 counts as 3, so the bat goes from 4 kills and 40 to 5 and 43.
    s.AddKillStat(KIND_BAT, 3000);
    EXPECT_EQ(s.WritePreferenceLog(2024, 1, 5), 1);
    // The last column is the total divided by the kills, rounded down: 43 / 5 = 8 and 3 / 2 = 1.
    // Only kinds with both the monster and the attack attribute are written, so the deer is
    // missing although its line was read.
    const std::string written = "10\tRat\t2\t3\t1\n11\tBat\t5\t43\t8\n12\tBig Wolf\t3\t30\t10\n";
    EXPECT_EQ(dir.Read("Config/PreferenceChar_20240105.log"), written);

    // a fresh run reads its own file back
    ResetPreferenceLogState();
    // The counters are cleared so that the values checked below can only have come from the file.
    for (SI32 k : {KIND_RAT, KIND_BAT, KIND_WOLF}) {
        s.GetKindInfo(k)->siKillCount = 0;
        s.GetKindInfo(k)->siLifeSpanTotal = 0;
    }
    EXPECT_EQ(s.WritePreferenceLog(2024, 1, 5), 1);
    EXPECT_EQ(s.GetKindInfo(KIND_WOLF)->siKillCount, 3);
    EXPECT_EQ(s.GetKindInfo(KIND_BAT)->siLifeSpanTotal, 43);
    EXPECT_EQ(rat.siKillCount, 2);

    // the next day starts from zero, in its own file
    EXPECT_EQ(s.WritePreferenceLog(2024, 1, 6), 1);
    EXPECT_EQ(dir.Read("Config/PreferenceChar_20240106.log"), "10\tRat\t0\t0\t0\n11\tBat\t0\t0\t0\n12\tBig Wolf\t0\t0\t0\n");
    EXPECT_EQ(s.GetKindInfo(KIND_DEER)->siKillCount, 0);
    EXPECT_EQ(dir.Read("Config/PreferenceChar_20240105.log"), written);
}

TEST_F(KindQueriesTest, PreferenceLogWithoutAConfigFolder) {
    cltKindInfoSet& s = Load();
    // The first call of a run only tries to read, and a missing file still counts as success. The
    // second one has to write, which fails without the folder and returns 0.
    EXPECT_EQ(s.WritePreferenceLog(2024, 2, 1), 1);  // nothing to read
    EXPECT_EQ(s.WritePreferenceLog(2024, 2, 1), 0);
}
