// Placing a character from its description, orders given at once, gift items and the check list's
// message, on a main object with a few kinds, a 40 by 40 map at index 5 and a character table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/cltDataFileCheckList.h"
#include "common/characters/cltCharClient.h"
#include "common/logic/CharPlacement.h"
#include "common/logic/GiftItems.h"
#include "common/items/cltItemManagerClient.h"
#include "common/records/ItemTypeNumbers.h"
#include "graphics/DrawCharName.h"
#include "platform/TextCanvas.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/common/items/ItemTestSupport.h"

namespace {

using chartest::TakeReports;

// These numbers must equal the ones in the kind table that SetUp writes; a kind moved there has to
// be moved here too.
enum : SI32 { KIND_PERSON = 1, KIND_RACCOON = 7, KIND_PLAIN = 8, KIND_NINE = 9 };

// A client character that notes the description values the placement hands it.
class RecordingChar : public cltCharClient {
public:
    // The list is held by reference, so several characters write into one list and the order of
    // their calls can be compared. The overrides don't call the base class, so what cltCharClient
    // would do in them doesn't happen for these characters.
    explicit RecordingChar(std::vector<std::string>& calls) : calls(calls) {}
    void KeepSetupValues(const sCharMakeInfo&) override { calls.push_back(Id() + " keep"); }
    void CopyClientValues(const sCharMakeInfo&, bool otherPerson) override {
        calls.push_back(Id() + (otherPerson ? " copy other" : " copy"));
    }
    void SetRideRecord(const sCharMakeInfo&) override { calls.push_back(Id() + " ride"); }
    void SetSummonRecord(const sCharMakeInfo&) override { calls.push_back(Id() + " summon"); }

private:
    // Reads the id at the moment of the call, which lets a test see whether a call came before the
    // character got its id.
    std::string Id() const { return std::to_string(GetId()); }
    std::vector<std::string>& calls;
};

class CharPlacementTest : public chartest::CharTest {
protected:
    void SetUp() override {
        chartest::CharTest::SetUp();
        // the fixture's six kinds, then three of these tests
        testsupport::WriteTable("data/kindinfo_Unique.txt",
                                "<data>\nnumber\tname\n1\tKIND_HERO\n2\tKIND_WOLF\n3\tKIND_HORSE\n4\tKIND_JOKER\n"
                                "5\tKIND_BOMB\n6\tKIND_DOG\n7\tKIND_BIGRACCOON_AGIT\n8\tKIND_PLAIN\n9\tKIND_NINE\n");
        // The two tables are joined by the kind's name, so a new kind belongs in both. They are
        // written before a test calls StartWith, which looks up kinds 7 and 8 right after Start.
        testsupport::WriteTable("Data/KindInfo_Create.txt",
                                "<data>\nkind\tcode\nKIND_HERO\tHERO\t0\t0\t1\nKIND_WOLF\tWOLF\t0\t0\t1\n"
                                "KIND_HORSE\tHORSE\t0\t0\t1\nKIND_JOKER\tJOKER\t0\t0\t1\n"
                                "KIND_BOMB\tBOMB\t0\t0\t1\nKIND_DOG\tDOG\t0\t0\t1\n"
                                "KIND_BIGRACCOON_AGIT\tRACCOON\t0\t0\t1\nKIND_PLAIN\tPLAIN\t0\t0\t1\n"
                                "KIND_NINE\tNINE\t0\t0\t1\n");
    }
    void TearDown() override { chartest::CharTest::TearDown(); }

    void StartWith(SI32 mode) {
        Start(mode);
        // The first four values are strength, dexterity, vitality and magic. They differ, so that
        // swapped abilities show up, and the plain kind has magic 0 to test that a zero is kept.
        kinds->GetKindInfo(KIND_RACCOON)->clBA = {10, 20, 30, 40, 5, 5, 5};
        kinds->GetKindInfo(KIND_PLAIN)->clBA = {10, 20, 30, 0, 5, 5, 5};
    }

    // A description of the kind on the test map at (x, y).
    static sCharMakeInfo Info(SI32 kind, SI32 charUnique, SI32 level = 1, SI32 life = 0, SI32 x = 10, SI32 y = 12) {
        // The map index is fixed to the fixture's map, so the test about a missing map fills in
        // its own arguments instead.
        sCharMakeArgs args;
        args.siKind = kind;
        args.siCharUnique = charUnique;
        args.siLevel = level;
        args.siLife = life;
        args.siX = x;
        args.siY = y;
        args.siMapIndex = kMapIndex;
        sCharMakeInfo info;
        info.Set(args);
        return info;
    }

    // A client character of the test's own as the player (id 1).
    bool AddPlayer() {
        // The test keeps the ownership and hands the table a raw pointer, so the object must stay
        // in owned for as long as the table uses it.
        owned.push_back(std::make_unique<cltCharClient>());
        return cm->SetForeignChar(1, owned.back().get());
    }

    // The reference points into the character's own record. The id must name a placed character,
    // since the answer of GetChar isn't checked.
    const cltBasicAbility& Ability(SI32 id) { return cm->GetChar(id)->GetPersonInfo()->clIP.clCommon.clBA; }

    // The requests about a character's state among what was sent (the client character's own
    // set-up sends others).
    std::vector<std::vector<UI8>> StatusRequests() const {
        std::vector<std::vector<UI8>> out;
        for (const auto& m : main->sent) {
            const UI16 type = GetPacketType(m.data());
            if (type == 121 || type == 7000 || type == 6229 || type == 275) out.push_back(m);
        }
        return out;
    }
    // The placement's own reports (the client character reports kinds without animations).
    static std::vector<std::string> PlacementReports() {
        std::vector<std::string> out;
        // Taking the reports also drops the ones filtered out here, and a second call sees only
        // what came since.
        for (const std::string& r : TakeReports())
            if (r.rfind("CommonLogic-SetChar|", 0) == 0) out.push_back(r);
        return out;
    }
};

}  // namespace

TEST_F(CharPlacementTest, TheListedMonstersDrawTheirVitalityAndTheLevelRaisesTheAbilities) {
    StartWith(PROGRAMMODE_CLIENT);
    // level 1: the drawn vitality and no bonus
    platform::ScriptGameRand({1234});
    sCharMakeInfo info = Info(KIND_RACCOON, 3001);
    ASSERT_EQ(SetChar(main.get(), 10, &info), 10);
    // The draw covers 5000 to 7000: 1234 % 2001 is 1234, which gives 6234, and the 2000 scripted
    // next gives 7000.
    EXPECT_EQ(Ability(10).siVit, 5000 + 1234 % 2001);
    EXPECT_EQ(Ability(10).siStr, 10);
    EXPECT_EQ(Ability(10).siDex, 20);
    EXPECT_EQ(Ability(10).siMag, 40);
    platform::ScriptGameRand({2000});
    ASSERT_EQ(SetChar(main.get(), 10, &info), 10);
    EXPECT_EQ(Ability(10).siVit, 7000);  // the high bound is included

    // level 3: +4 strength, +2 dexterity, magic and vitality
    platform::ScriptGameRand({0});
    info = Info(KIND_RACCOON, 3002, 3);
    ASSERT_EQ(SetChar(main.get(), 11, &info), 11);
    // Level 3 is two steps above level 1. Strength gains 2 a step, so 10 becomes 14; the others
    // gain 1 a step, so 20 becomes 22 and 40 becomes 42. The bonus comes on top of the drawn
    // vitality: 5000 + 2.
    EXPECT_EQ(Ability(11).siStr, 14);
    EXPECT_EQ(Ability(11).siDex, 22);
    EXPECT_EQ(Ability(11).siMag, 42);
    EXPECT_EQ(Ability(11).siVit, 5002);
    // a kind without magic keeps it at 0; its vitality is the kind's own
    info = Info(KIND_PLAIN, 3003, 3);
    ASSERT_EQ(SetChar(main.get(), 12, &info), 12);
    EXPECT_EQ(Ability(12).siMag, 0);
    // The kind's 30 plus the level bonus of 2; nothing is drawn for this kind.
    EXPECT_EQ(Ability(12).siVit, 32);
    // Switch_HealthAddChange: no bonus
    main->SetCountrySwitch(Switch_HealthAddChange, true);
    ASSERT_EQ(SetChar(main.get(), 12, &info), 12);
    EXPECT_EQ(Ability(12).siStr, 10);
    EXPECT_EQ(Ability(12).siVit, 30);
}

TEST_F(CharPlacementTest, APlacedMonstersNameTagReadsItsGradeAsItsLevel) {
    StartWith(PROGRAMMODE_CLIENT);
    platform::InstallTextBackend(nullptr);
    CDrawCharNameSurface names;
    // The surface is a local that core only points to, so it has to live through the MakeNameText
    // calls below. The pointed character is 10, the same id that the loop places.
    core.pclNameSurface = &names;
    core.getPointedCharId = [] { return 10; };
    struct Case {
        SI32 grade;
        const char* tag;
    };
    // a grade of 0 still reads as level 1
    const Case cases[] = {{7, "Lv7 "}, {1, "Lv1 "}, {0, "Lv1 "}};
    main->uiFrame = 1000;
    for (const Case& k : cases) {
        sCharMakeInfo info = Info(KIND_PLAIN, 3001, k.grade);
        ASSERT_EQ(SetChar(main.get(), 10, &info), 10);
        auto* c = dynamic_cast<cltCharClient*>(cm->GetChar(10));
        ASSERT_NE(c, nullptr);
        main->uiFrame += 100;
        ASSERT_TRUE(c->MakeNameText(nullptr)) << k.grade;
        // Searching backwards from position 0 tests for a prefix. The blank that ends each tag
        // matters: without it "Lv1" would also accept "Lv10".
        EXPECT_EQ(std::string(c->szNameText).rfind(k.tag, 0), 0u) << k.grade << ": " << c->szNameText;
    }
}

TEST_F(CharPlacementTest, LifeZeroMeansFullLifeAndManaIsAlwaysFull) {
    StartWith(PROGRAMMODE_CLIENT);
    sCharMakeInfo info = Info(KIND_PLAIN, 3001, 1, 0);
    ASSERT_EQ(SetChar(main.get(), 10, &info), 10);
    cltCharCommon* c = cm->GetChar(10);
    // With a maximum of 1, the case of life 1 below couldn't be told from full life.
    ASSERT_GT(c->clParam.GetMaxLife(), 1);
    EXPECT_EQ(c->GetLife(), c->clParam.GetMaxLife());
    EXPECT_EQ(c->GetMana(), c->clParam.GetMaxMana());
    // Placing again on id 10 must keep the same character object, because c is not fetched anew
    // for the checks that follow.
    info = Info(KIND_PLAIN, 3001, 1, 1);
    ASSERT_EQ(SetChar(main.get(), 10, &info), 10);
    EXPECT_EQ(c->GetLife(), 1);
    EXPECT_EQ(c->GetX(), 10);
    EXPECT_EQ(c->GetY(), 12);
    EXPECT_EQ(c->GetMapIndex(), kMapIndex);
}

TEST_F(CharPlacementTest, NothingIsPlacedWithoutARecordAKindOrAMap) {
    StartWith(PROGRAMMODE_CLIENT);
    sCharMakeInfo info = Info(KIND_PLAIN, 3001);
    EXPECT_EQ(SetChar(main.get(), 10, nullptr), 0);
    EXPECT_EQ(SetChar(main.get(), 0, &info), 0);
    info = Info(399, 3001);  // no record
    EXPECT_EQ(SetChar(main.get(), 10, &info), 0);
    // Writes kind 400 straight into the packed word, where the kind starts above bit 0, so this
    // refusal is tested without going through Set.
    info.uiKindWord = 400u << 1;
    EXPECT_EQ(SetChar(main.get(), 10, &info), 0);
    sCharMakeArgs args;
    args.siKind = KIND_PLAIN;
    args.siCharUnique = 3001;
    args.siMapIndex = 6;  // no such map: the client says nothing
    info.Set(args);
    EXPECT_EQ(SetChar(main.get(), 10, &info), 0);
    EXPECT_TRUE(TakeReports().empty());
}

TEST_F(CharPlacementTest, OnlyOtherPersonsTakeTheirLookAndTheStatusBitsAskTheServer) {
    StartWith(PROGRAMMODE_CLIENT);
    // the two foreign slots hold characters that note what they are handed
    std::vector<std::string> calls;
    // Ids 1 and 2 get recording characters. Ids 10 and 11 use the table's own ones and so add
    // nothing to the list of calls.
    owned.push_back(std::make_unique<RecordingChar>(calls));
    ASSERT_TRUE(cm->SetForeignChar(1, owned.back().get()));
    owned.push_back(std::make_unique<RecordingChar>(calls));
    ASSERT_TRUE(cm->SetForeignChar(2, owned.back().get()));
    sCharMakeInfo person = Info(KIND_PERSON, 100);
    person.clGuild.siGuildUnique = 77;
    for (SI32 i = 0; i < 4; ++i) person.clPacked.clEntry[i].Set(static_cast<SI16>(1100 + i), 1, 2, 3);
    ASSERT_EQ(SetChar(main.get(), 1, &person), 1);   // the player: never its look
    ASSERT_EQ(SetChar(main.get(), 2, &person), 2);   // another person
    ASSERT_EQ(SetChar(main.get(), 10, &person), 10);  // another person
    sCharMakeInfo monster = Info(KIND_PLAIN, 3001);
    monster.clPacked.clEntry[0].Set(1100, 0, 0, 0);
    ASSERT_EQ(SetChar(main.get(), 11, &monster), 11);
    // The "keep" entries carry 0 because KeepSetupValues runs before the character has its id,
    // while CopyClientValues runs after. Only id 2 is marked as another person here, since id 1 is
    // the player.
    EXPECT_EQ(calls, (std::vector<std::string>{"0 keep", "1 copy", "0 keep", "2 copy other"}));
    auto shown = [&](SI32 id, SI32 word) {
        return sShownEquipWords::Item(dynamic_cast<cltCharClient*>(cm->GetChar(id))->clShown.uiWord[word]);
    };
    EXPECT_EQ(shown(1, 0), 0);
    EXPECT_EQ(shown(10, 0), 1100);
    EXPECT_EQ(shown(10, 3), 1103);
    // The monster's look stays 0 although its packed entry 0 held 1100, because only persons take
    // their look from the description.
    EXPECT_EQ(shown(11, 0), 0);
    EXPECT_EQ(cm->GetChar(10)->GetPersonInfo()->clBI.clGuild.siGuildUnique, 77);
    EXPECT_TRUE(StatusRequests().empty());

    // bits 19 and 20 at 68, 21 and 18 at 72
    monster.uiWord9 |= (1u << 19) | (1u << 20);
    monster.uiWord10 |= (1u << 21) | (1u << 18);
    // The same description sent no status request before the four bits were set; now each bit must
    // cause one.
    ASSERT_EQ(SetChar(main.get(), 12, &monster), 12);
    const auto sent = StatusRequests();
    ASSERT_EQ(sent.size(), 4u);
    std::vector<std::pair<UI16, size_t>> types;
    for (const auto& m : sent) types.emplace_back(GetPacketType(m.data()), m.size());
    // The requests must go out in this order. Size 7 is a 5-byte header with a 16-bit number, and
    // size 9 is the same header with a 32-bit one.
    EXPECT_EQ(types, (std::vector<std::pair<UI16, size_t>>{{121, 7}, {7000, 7}, {6229, 7}, {275, 9}}));
    SI16 unique16 = 0;
    std::memcpy(&unique16, sent[0].data() + 5, 2);
    // The requests name the character by its char unique, 3001, and not by the id 12 it was placed
    // under.
    EXPECT_EQ(unique16, 3001);
    SI32 unique32 = 0;
    std::memcpy(&unique32, sent[3].data() + 5, 4);
    EXPECT_EQ(unique32, 3001);
}

TEST_F(CharPlacementTest, TheRideAndSummonRecordsGoToTheCharacterWhenTheDescriptionCarriesThem) {
    StartWith(PROGRAMMODE_CLIENT);
    std::vector<std::string> calls;
    owned.push_back(std::make_unique<RecordingChar>(calls));
    ASSERT_TRUE(cm->SetForeignChar(2, owned.back().get()));
    sCharMakeInfo monster = Info(KIND_PLAIN, 3001);
    // These two fields make the description carry a ride and a summon. With both at their defaults
    // neither record is handed over, as the recorded calls of the test above show.
    monster.uiValue17a = 1;
    monster.siValue19[6] = 5;
    ASSERT_EQ(SetChar(main.get(), 2, &monster), 2);
    // Both records arrive after the copy, when the character already has its id. A monster is not
    // copied as another person, even though slot 2 isn't the player's.
    EXPECT_EQ(calls, (std::vector<std::string>{"0 keep", "2 copy", "2 ride", "2 summon"}));
}

TEST_F(CharPlacementTest, TheEquipmentShapesGoToTheCharactersSlots) {
    StartWith(PROGRAMMODE_CLIENT);
    sCharMakeInfo info = Info(KIND_PLAIN, 3001);
    const SI16 uniques[4] = {1100, 0, 1300, 1400};
    // Entries 0 to 3 go to item slots 2, 12, 9 and 11, in that order. Entry 1 is 0 and leaves slot
    // 12 empty.
    for (SI32 i = 0; i < 4; ++i) info.clPacked.clEntry[i].siValue = uniques[i];
    ASSERT_EQ(SetChar(main.get(), 10, &info), 10);
    const cltPItemInfo& items = cm->GetChar(10)->GetPersonInfo()->clCharItem;
    EXPECT_EQ(items.clItem[2].siUnique, 1100);  // the character's first equipment slot
    EXPECT_EQ(items.clItem[12].siUnique, 0);
    EXPECT_EQ(items.clItem[9].siUnique, 1300);  // the third shape's own slot
    EXPECT_EQ(items.clItem[11].siUnique, 1400);
    EXPECT_EQ(dynamic_cast<cltCharClient*>(cm->GetChar(10))->GetShownItem(2, 0), 1100);
}

TEST_F(CharPlacementTest, TheInitialOrderIsGivenAndAnUnknownKindIsReportedWithTheCharacterPlaced) {
    StartWith(PROGRAMMODE_CLIENT);
    sCharMakeInfo info = Info(KIND_PLAIN, 3001);
    info.clOrder.Set(ORDER_MOVE, 0, PackOrderPlace(20, 21), 0, 0, 0);
    ASSERT_EQ(SetChar(main.get(), 10, &info), 10);
    const cltCharCommon* c = cm->GetChar(10);
    EXPECT_EQ(c->clReservedOrder.uiKind, ORDER_MOVE);
    EXPECT_EQ(c->clReservedOrder.siPlace, PackOrderPlace(20, 21));
    EXPECT_TRUE(PlacementReports().empty());
    SI32 id = 11;
    // Neither kind is accepted as an initial order, yet the character must be in place all the
    // same. The loop uses ids 11 and 12 and leaves id at 13.
    for (SI32 kind : {SI32{ORDER_MAGIC}, SI32{20}}) {
        info.clOrder.Set(kind, 0, 0, 0, 0, 0);
        EXPECT_EQ(SetChar(main.get(), id, &info), id);
        EXPECT_TRUE(cm->IsValidCharId(id++));
        EXPECT_EQ(PlacementReports(), std::vector<std::string>{"CommonLogic-SetChar|order:" + std::to_string(kind)});
    }
    // an attack only on a live target
    info.clOrder.Set(ORDER_ATTACK, 0, 0, 77, 0, 0);
    // No character has id 77, so the attack is dropped while the placement succeeds. The target
    // here is a character id, such as the 10 used next, unlike in ApplyOrderLocally, which is
    // given a char unique.
    ASSERT_EQ(SetChar(main.get(), id, &info), id);
    EXPECT_NE(cm->GetChar(id)->clReservedOrder.uiKind, ORDER_ATTACK);
    info.clOrder.Set(ORDER_ATTACK, 0, 0, 10, 0, 0);
    ASSERT_EQ(SetChar(main.get(), ++id, &info), id);
    EXPECT_EQ(cm->GetChar(id)->clReservedOrder.uiKind, ORDER_ATTACK);
    EXPECT_EQ(cm->GetChar(id)->clReservedOrder.siTarget, 10);
}

TEST_F(CharPlacementTest, TheServersMakeInfoPlacementIsKindNineAtTheMapsOrigin) {
    StartWith(PROGRAMMODE_CLIENT);
    // map 0 does not exist: nothing is placed, the answer is still true
    EXPECT_TRUE(SetCharByMakeInfo(main.get(), 10, 3005));
    // The true answer above doesn't say that a character was placed; a caller has to ask
    // IsValidCharId for that.
    EXPECT_FALSE(cm->IsValidCharId(10));
}

TEST_F(CharPlacementTest, AnOrderGivenAtOnceFindsItsCharacterAndTargetByCharUnique) {
    StartWith(PROGRAMMODE_CLIENT);
    sCharMakeInfo a = Info(KIND_PLAIN, 3001), b = Info(KIND_PLAIN, 3002, 1, 0, 11, 12);
    ASSERT_EQ(SetChar(main.get(), 10, &a), 10);
    ASSERT_EQ(SetChar(main.get(), 11, &b), 11);
    EXPECT_EQ(ApplyOrderLocally(main.get(), nullptr, 10), 0);
    sOrder order;
    // The order names both sides by char unique: 3001 attacks 3002. Given id 0, the call looks up
    // the attacker by its char unique, finds id 10, and stores the target as id 11.
    order.clOrder.Set(ORDER_ATTACK, 0, 0, 3002, 0, 0);
    order.siCharUnique = 3001;
    EXPECT_EQ(ApplyOrderLocally(main.get(), &order, 0), 1);
    EXPECT_EQ(cm->GetChar(10)->clReservedOrder.uiKind, ORDER_ATTACK);
    EXPECT_EQ(cm->GetChar(10)->clReservedOrder.siTarget, 11);  // the target's id
    // A nonzero id is used as it is: character 300 is missing, and the char unique in the order
    // isn't tried instead.
    EXPECT_EQ(ApplyOrderLocally(main.get(), &order, 300), 0);  // no character there
    order.siCharUnique = 3999;
    EXPECT_EQ(ApplyOrderLocally(main.get(), &order, 0), 0);
}

// ---- Gifts ----

TEST(GiftTable, EachEditionFillsItsSlots) {
    struct Case {
        UI32 area;
        SI32 slot;
        cltGiftItem gift;
    };
    const Case cases[] = {
        {ConstServiceArea_Korea, 23, {15900, 1, 30}},   {ConstServiceArea_China, 19, {24096, 1, 0}},
        {ConstServiceArea_QZTChina, 3, {5410, 1, 0}},   {ConstServiceArea_English, 7, {2740, 1, 0}},
        {ConstServiceArea_Europe, 15, {7520, 1, 0}},    {ConstServiceArea_USA, 2, {5410, 1, 0}},
        {ConstServiceArea_USA, 18, {18170, 1, 30}},     {ConstServiceArea_Japan, 7, {5370, 5, 0}},
        {ConstServiceArea_Japan, 15, {18205, 1, 7}},    {ConstServiceArea_Taiwan, 3, {2725, 2, 0}},
        {ConstServiceArea_Taiwan, 27, {18150, 1, 100}},
    };
    for (const Case& c : cases) {
        // A new main object for each case keeps one edition's gifts out of the next one's count.
        testsupport::TestMainObject main(PROGRAMMODE_CLIENT, c.area);
        main.FillGiftTable();
        EXPECT_EQ(main.clGiftTable.GetCount(), 7) << c.area;
        const cltGiftItem* g = main.clGiftTable.Get(c.slot);
        ASSERT_NE(g, nullptr) << c.area << " " << c.slot;
        EXPECT_EQ(g->siItemUnique, c.gift.siItemUnique);
        EXPECT_EQ(g->siItemNum, c.gift.siItemNum);
        EXPECT_EQ(g->siUseDays, c.gift.siUseDays);
    }
    testsupport::TestMainObject none(PROGRAMMODE_CLIENT, 0);
    // Area 0 has no gifts of its own, so filling the table must also remove this slot set by hand;
    // the count would be 1 otherwise.
    none.SetGiftSlot(3, 1, 1, 0);
    none.FillGiftTable();
    EXPECT_EQ(none.clGiftTable.GetCount(), 0);
    none.SetGiftSlot(100, 1, 1, 0);
    EXPECT_EQ(none.clGiftTable.GetCount(), 0);
}

TEST(GiftItems, TheSlotsItemWithItsCountAndPeriod) {
    testsupport::TestMainObject main(PROGRAMMODE_CLIENT, 0);
    auto* items = main.Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
    items->InitItemTypes();
    itemtest::Register(*items, {5400, ITEMTYPE_FOOD, "Bread"});
    itemtest::Register(*items, {1100, ITEMTYPE_SWORD, "Blade", 0, 0, "", "", 14});
    platform::TakeRecordedErrors();
    main.SetGiftSlot(1, 5400, 3, 0);
    main.SetGiftSlot(2, 1100, 3, 0);
    main.SetGiftSlot(3, 1100, 1, 30);
    main.SetGiftSlot(4, 4321, 1, 0);  // not an item

    cltItem out;
    // Fills the item with junk, so that a refused call which left the output untouched would be
    // noticed.
    std::memset(&out, 0xAB, sizeof out);
    EXPECT_FALSE(MakeGiftItem(&main, 100, &out));
    EXPECT_EQ(out.siUnique, 0);
    EXPECT_EQ(out.uiDurabilityWord, 0u);  // cleared
    EXPECT_FALSE(MakeGiftItem(&main, 0, &out));  // empty
    EXPECT_FALSE(MakeGiftItem(&main, 4, &out));

    ASSERT_TRUE(MakeGiftItem(&main, 1, &out));
    EXPECT_EQ(out.siUnique, 5400);
    EXPECT_EQ(out.GetItemNum(), 3);  // piles up
    ASSERT_TRUE(MakeGiftItem(&main, 2, &out));
    // The slot asks for 3, but a sword doesn't pile up like the bread, so a single one is made.
    EXPECT_EQ(out.GetItemNum(), 1);
    EXPECT_EQ(out.uiDateUseDay, 14);  // the item's own period
    EXPECT_EQ(out.uiDateYear + out.uiDateMonth + out.uiDateDay, 0);
    ASSERT_TRUE(MakeGiftItem(&main, 3, &out));
    // A gift period other than 0 replaces the item's own 14 days.
    EXPECT_EQ(out.uiDateUseDay, 30);
}

// ---- The check list's message ----

TEST_F(CharPlacementTest, TheCheckListGoesOutThroughThePlayersCharacter) {
    StartWith(PROGRAMMODE_CLIENT);
    SendDataFileCheckList(main.get());  // no list, no player: nothing
    main->Install(MainManagerMember<cltDataFileCheckList>(), new cltDataFileCheckList());
    // A list alone is not enough: without the player's character there is still nothing to send
    // through.
    SendDataFileCheckList(main.get());
    EXPECT_TRUE(main->sent.empty());

    ASSERT_TRUE(AddPlayer());
    main->sent.clear();
    SendDataFileCheckList(main.get());
    ASSERT_EQ(main->sent.size(), 1u);
    // The 9 bytes are a 5-byte header and a 4-byte count, so an empty list is still sent.
    EXPECT_EQ(main->sent[0].size(), 9u);  // count 0
    EXPECT_EQ(GetPacketType(main->sent[0].data()), 8063);

    SI32 count = 0;
    const char* const* names = GetDataFileCheckNames(ConstServiceArea_English, &count);
    for (SI32 i = 0; i < count; ++i) {
        std::string path = names[i];
        // The listed names use backslashes and the test's files are written with forward slashes.
        // The message must still carry the backslash form, as the check of the last path shows.
        std::replace(path.begin(), path.end(), '\\', '/');
        // The contents give each file a known size: the last one, with i at 67, holds "data 67",
        // which is 7 bytes.
        dir.Write(path, "data " + std::to_string(i));
    }
    // The area must be set before the list is built, because the choice of file names depends on
    // it.
    main->uiServiceArea = ConstServiceArea_English;
    main->BuildDataFileCheckList();
    main->sent.clear();
    SendDataFileCheckList(main.get());
    ASSERT_EQ(main->sent.size(), 1u);
    const std::vector<UI8>& msg = main->sent[0];
    // The 9 bytes of header and count plus 68 entries of 136 bytes make 9 + 9248 = 9257. The last
    // entry therefore starts at 9 + 136 * 67.
    ASSERT_EQ(msg.size(), 9257u);
    SI32 n = 0;
    std::memcpy(&n, msg.data() + 5, 4);
    EXPECT_EQ(n, 68);
    sDataFileCheck last;
    std::memcpy(&last, msg.data() + 9 + 136 * 67, sizeof last);
    EXPECT_STREQ(last.szPath, "gimg\\mirror2.txt");
    EXPECT_EQ(last.uiSize, 7u);
}

TEST_F(CharPlacementTest, AListTooLargeForOneMessageIsReportedAndNotSent) {
    StartWith(PROGRAMMODE_CLIENT);
    ASSERT_TRUE(AddPlayer());
    auto* list = main->Install(MainManagerMember<cltDataFileCheckList>(), new cltDataFileCheckList());
    // 81 entries of 136 bytes plus the 4-byte count make 11020, the data size named in the
    // expected report.
    for (SI32 i = 0; i < 81; ++i) {
        const std::string name = std::string("f").append(std::to_string(i));
        dir.Write(name, std::string("x"));
        list->Add(name.c_str());
    }
    // Shows that the list itself takes all 81 entries, so the refusal comes from the sending and
    // not from building the list.
    ASSERT_EQ(list->GetCount(), 81);
    main->sent.clear();
    SendDataFileCheckList(main.get());
    EXPECT_TRUE(main->sent.empty());
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"cltMsg|type:8063 datasize:11020"});
}
