// Making and enchanting on the server: the refusal codes of an order, the made count, the one
// request that carries materials, item and fee, the enchant roll and its codes.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/characters/cltCharServer.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemPrice.h"
#include "common/items/cltItemRules.h"
#include "common/protocol/DbMsg0300Making.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg7200Making.h"
#include "common/records/ItemTypeNumbers.h"
#include "platform/Random.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FakeQuestQueries.h"

using namespace chartest;

namespace {

using Bytes = std::vector<UI8>;
// The person ids differ from the character slots 1 and 2, so a request that carried a slot number
// in place of a person id would fail the comparisons.
constexpr SI32 kPersonId = 900, kCustomerPersonId = 901;
constexpr SI16 kMade = 7000, kMaterial = 7001, kSword = 7002, kElement = 5350;

cltItem Item(SI32 unique, SI32 count) {
    cltItem item;
    item.InitUnique(static_cast<SI16>(unique));
    item.SetItemNum(count);
    return item;
}

// Fixture with a running server, one hero in character slot 1 and a small set of items. The tests
// call the hero's methods directly, then read the outcome from two places: the messages collected
// in dbSent and the packets sent to Client(1).
class MakingTest : public CharTest {
public:
    void SetUp() override {
        CharTest::SetUp();
        Start(PROGRAMMODE_SERVER);
        RecordGifts({kMade, kMaterial, kElement, ENCHANT_BONUS2_UNIQUE});
        items = MainManager<cltItemManager>(main.get());
        // The sword is added apart from the others because it needs a weapon type. That makes it
        // an object item, which is made singly, while kMade goes in piles.
        testsupport::AddGiftItems(main.get(), {kSword}, ITEMTYPE_SWORD);
        items->CreatePriceTables();
        for (SI16 u : {kMade, kSword}) {
            cltItemInfo* info = items->GetItemInfo(u);
            // Both items take two of kMaterial for a batch of one piece. With the price of 2,000
            // set below, the expected fees follow: 200 a piece for making, 100 for an enchant.
            info->clMaterial[0] = {kMaterial, 2};
            info->siProductionCount = 1;
            info->siValue2 = 5;  // the highest enchant level
            items->SetItemPrice(u, 2000, 1, true);
        }
        main->CurrentClock = 50000;
        AddOwnSlot(1);
        Place(1, 1, KIND_HERO, 10, 10, nullptr, 0, kPersonId);
        hero = Server(1);
        hero->SetName("Hero");
        hero->SetLife(100);
        hero->Init();
        // Ten pieces at two a batch are enough for exactly five batches, which the order limits in
        // the tests rely on.
        Slot(20) = Item(kMaterial, 10);
        Client(1);
        // Scripted draws and errors left over from the setup are dropped here, so that a test
        // meets only what it causes itself.
        platform::ClearGameRandScript();
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        // The script is shared by the whole process, so unused draws would otherwise reach the
        // next test.
        platform::ClearGameRandScript();
        CharTest::TearDown();
    }
    // Gives a reference to the live item, so assigning to it changes what the character carries.
    // Without a character it means the hero. The slot number is not checked.
    cltItem& Slot(SI32 slot, cltCharServer* c = nullptr) { return (c ? c : hero)->GetPersonInfo()->clCharItem.clItem[slot]; }
    // Customer 0 means the hero works for himself; any other number is the character slot of the
    // customer, as with 2 in the shop test.
    static sMakeOrder Order(SI16 unique, SI16 count, SI16 customer = 0, UI8 service = 0) {
        sMakeOrder o;
        o.siItemUnique = unique, o.siItemNum = count, o.siCustomerId = customer, o.bServiceMake = service;
        return o;
    }
    std::vector<Bytes> Sent(UI16 type) const {
        std::vector<Bytes> out;
        for (const Bytes& b : dbSent)
            if (GetPacketType(b.data()) == type) out.push_back(b);
        return out;
    }
    // Copies the newest message of the type over a default record. The record must therefore match
    // the message byte for byte and must not be longer than it. When nothing was sent the default
    // values come back, so a test that depends on sending should check Sent as well.
    template <class Record>
    Record Last(UI16 type) const {
        Record r;
        const auto sent = Sent(type);
        if (!sent.empty()) std::memcpy(static_cast<void*>(&r), sent.back().data(), sizeof r);
        return r;
    }
    // The option of the last 7210 to the own client, -100 when none came.
    SI32 LastSlotOption() {
        SI32 option = -100;
        for (const Bytes& m : Client(1).All())
            if (GetPacketType(m.data()) == kMsgPersonItemChange) {
                sPersonItemChange change;
                change.FromBody(m.data() + kPacketHeaderSize, m.size() - kPacketHeaderSize);
                option = change.siReason;
            }
        return option;
    }
    // True when the own client got at least one such packet since its list was last cleared,
    // whatever else came before or after it.
    bool GotStop() {
        const auto types = Client(1).Types();
        return std::find(types.begin(), types.end(), GAMEMSG_RESPONSE_OWN_FORM) != types.end();
    }
    // Back to the start: the material in slot 20 only, no shop, no status, no make skill.
    void Reset() {
        // The customer is null until Customer() has been called once, hence the check on the
        // pointer.
        for (cltCharServer* c : {hero, customer})
            if (c) {
                // Clearing starts at PERSONITEM_INV0, so items in lower slots, such as the crystal
                // items of the wear test, would survive a Reset.
                for (SI32 s = PERSONITEM_INV0; s < MAX_ITEM_PER_PERSON; ++s) Slot(s, c) = cltItem{};
                c->uiPersonalShop[0] = 0;
                c->clShopData.Zero();
                c->clStatus.siStatus = 0;
                c->GetPersonInfo()->clIP.siMoney = 0;
            }
        Slot(20) = Item(kMaterial, 10);
        items->GetItemInfo(kMade)->sMake = {};
        for (SI32& tool : items->GetItemInfo(kMade)->siToolUnique) tool = 0;
        // Both message lists are emptied last, so Sent, LastSlotOption and GotStop speak only of
        // the case that follows.
        dbSent.clear();
        Client(1).clear();
    }
    // Creates the second character on first use and hands out the same one afterwards, so a table
    // of cases can call it repeatedly without placing two characters in slot 2.
    cltCharServer* Customer() {
        if (customer) return customer;
        AddOwnSlot(2);
        Place(2, 2, KIND_HERO, 11, 10, nullptr, 0, kCustomerPersonId);
        cltCharServer* c = Server(2);
        c->SetLife(100);
        c->Init();
        customer = c;
        return c;
    }
    cltItemManager* items = nullptr;
    cltCharServer* hero = nullptr;
    cltCharServer* customer = nullptr;
};

}  // namespace

TEST_F(MakingTest, AnOrderIsRefusedWithItsCode) {
    // Every case starts from Reset and changes one thing. The counts mark the material limit: ten
    // pieces at two a batch allow an order of 5, code 0, while 6 would need twelve and gives 44.
    const struct {
        const char* what;
        void (*arrange)(MakingTest&, cltCharServer&);
        SI16 count;
        SI32 code;
    } cases[] = {
        {"made", [](MakingTest&, cltCharServer&) {}, 5, 0},
        {"blocked", [](MakingTest&, cltCharServer& c) { c.clStatus.siStatus |= 32; }, 1, 22503},
        {"skill", [](MakingTest& t, cltCharServer&) { t.items->GetItemInfo(kMade)->sMake = {5, 30, 0, 0, 0, 0}; }, 1, 41},
        {"no material", [](MakingTest& t, cltCharServer&) { t.Slot(20) = cltItem{}; }, 1, 42},
        {"in the shop",
         [](MakingTest&, cltCharServer& c) {
             // The bag still holds ten of the material, but one of them stands in the open shop as
             // well, and that alone refuses the order.
             c.uiPersonalShop[0] = 1;
             c.clShopData.siShopMode = 2;
             c.clShopData.clItem[1] = Item(kMaterial, 1);
         },
         1, 17001},
        {"too few", [](MakingTest&, cltCharServer&) {}, 6, 44},
        {"a tool not carried", [](MakingTest& t, cltCharServer&) { t.items->GetItemInfo(kMade)->siToolUnique[0] = 7010; },
         1, 43},
        {"the tool carried, and the special material",
         [](MakingTest& t, cltCharServer&) {
             // The tool from the case before is now carried, so 43 no longer applies. Item 8109
             // turns the answer into 30200, which is a code for an accepted order, not a refusal.
             t.items->GetItemInfo(kMade)->siToolUnique[0] = 7010;
             t.Slot(30) = Item(7010, 1);
             t.Slot(31) = Item(8109, 1);
         },
         1, 30200},
        {"no room",
         [](MakingTest& t, cltCharServer&) {
             // All other bag slots are filled. The order takes only two of the ten in slot 20, so
             // that slot does not come free for the made item either.
             for (SI32 s = PERSONITEM_INV0; s < MAX_ITEM_PER_PERSON; ++s)
                 if (s != 20) t.Slot(s) = Item(kSword, 1);
         },
         1, 46},
    };
    for (const auto& c : cases) {
        Reset();
        c.arrange(*this, *hero);
        // The code starts at -1, which no case expects, so a path that forgets to set it fails the
        // test.
        SI32 code = -1, value = 0;
        EXPECT_EQ(hero->CanMakeItem(Order(kMade, c.count), &code, &value), c.code == 0 || c.code == 30200) << c.what;
        EXPECT_EQ(code, c.code) << c.what;
        // For a missing material the value names the item that is lacking; for the other codes it
        // is left unchecked.
        if (c.code == 42) { EXPECT_EQ(value, kMaterial); }
    }
}

TEST_F(MakingTest, AMakeSendsItsMaterialsItemAndFeeInOneRequest) {
    EXPECT_TRUE(hero->UsedMakeMtrl(Order(kMade, 3, 0, 1)));  // a service make
    ASSERT_EQ(Sent(DBMSG_REQUEST_MAKEITEM).size(), 1u);
    // The fields are read at fixed offsets and not through the record type, so a member that moves
    // or changes size fails here even when sender and record still agree with each other.
    const Bytes b = Sent(DBMSG_REQUEST_MAKEITEM)[0];
    ASSERT_EQ(b.size(), 272u);
    // The second argument only supplies the type to read. Copying the bytes avoids a misaligned
    // read from the buffer.
    auto at = [&](size_t offset, auto v) {
        std::memcpy(&v, b.data() + offset, sizeof v);
        return v;
    };
    EXPECT_EQ(at(6, UI16{}), 1);
    EXPECT_EQ(at(8, SI32{}), kPersonId);
    EXPECT_EQ(at(12, SI32{}), kPersonId);
    EXPECT_EQ(at(16, SI16{}), 20);             // the material's slot
    EXPECT_EQ(at(20, SI32{}), kMaterial);
    EXPECT_EQ(at(24, SI32{}), 6);              // two a batch, three batches
    EXPECT_EQ(at(28, SI32{}), 0);              // no second row
    const SI16 slot = at(160, SI16{});
    EXPECT_GE(slot, PERSONITEM_INV0);
    EXPECT_EQ(at(164, SI16{}), kMade);
    EXPECT_EQ(at(166, SI16{}), 3);
    EXPECT_EQ(at(248, UI8{}), 1);              // piles
    EXPECT_EQ(at(250, UI8{}), 0);
    EXPECT_EQ(at(256, UI32{}), 3u * 200u);     // a tenth of the price a piece
    EXPECT_EQ(at(260, UI32{}), 0u);
    EXPECT_EQ(at(264, SI16{}), 3);
    EXPECT_EQ(at(266, SI16{}), kMade);
    EXPECT_EQ(at(268, UI8{}), 1);
    EXPECT_EQ(at(270, SI16{}), 0);             // no rare grade
    EXPECT_NE(hero->GetSlotValue(slot), 0);    // the made item's slot is locked
}

TEST_F(MakingTest, AMakeWearsTheWeaponAndTheArmourByTen) {
    // Gives an item a single crystal with durability 30, the starting figure for the wear.
    auto crystal = [](cltItem& item) {
        item.siUnique = 900, item.siItemNum = 1, item.uiCrystalSlotNum = 1;
        item.clCrystal[0].siCrystalUnique = 1, item.clCrystal[0].siDurability = 30;
    };
    crystal(Slot(hero->siEquipSlot[0]));
    crystal(Slot(4));  // armour the tools' walk never reaches
    platform::ScriptGameRand(std::vector<int>(200, 0));  // every wear draw hits
    EXPECT_TRUE(hero->UsedMakeMtrl(Order(kMade, 3)));
    platform::ClearGameRandScript();
    // The order was for three pieces, yet 30 fell to 20: the wear of ten is taken once for the
    // order, not once for each piece.
    EXPECT_EQ(Slot(hero->siEquipSlot[0]).clCrystal[0].siDurability, 20);
    EXPECT_EQ(Slot(4).clCrystal[0].siDurability, 20);
    EXPECT_EQ(hero->clStep.bEquipDirty[4], 1);
}

TEST_F(MakingTest, AQuestMakeTakesTheQuestsOwnMaterials) {
    constexpr SI32 kQuest = 25150;
    testsupport::FakeQuestQueries quests;
    // The fake reports a running quest for kind 87 only, and its siPara1 names the item that the
    // quest wants made.
    quests.isQuestGoing = [](SI32, SI32 kind, cltQuestGoing* going) {
        going->siQuestUnique = kQuest, going->siPara1 = kMade;
        return kind == 87;
    };
    // For this quest and item the list replaces the item's own rows: three elements a batch in
    // place of two kMaterial.
    quests.getMakeMaterials = [](SI32 quest, SI32 item, cltItemMaterial* rows) {
        if (quest != kQuest || item != kMade) return false;
        rows[0] = {kElement, 3};
        return true;
    };
    SI32 code = -1, value = 0;
    EXPECT_FALSE(hero->CanMakeItem(Order(kMade, 1), &code, &value));  // the item's own material is there
    EXPECT_EQ(code, 42);
    EXPECT_EQ(value, kElement);

    // Seven elements cover two batches, which take six, but a third would need nine. So an order
    // of 2 passes and one of 3 gives 44.
    Slot(21) = Item(kElement, 7);
    EXPECT_TRUE(hero->CanMakeItem(Order(kMade, 2), &code, &value));
    EXPECT_FALSE(hero->CanMakeItem(Order(kMade, 3), &code, &value));  // two batches of three only
    EXPECT_EQ(code, 44);
    EXPECT_TRUE(hero->UsedMakeMtrl(Order(kMade, 2)));
    const auto r = Last<sDBRequest_MakeItem>(DBMSG_REQUEST_MAKEITEM);
    EXPECT_EQ(r.clMaterial[0].siPos, 21);
    EXPECT_EQ(r.clMaterial[0].siUnique, kElement);
    EXPECT_EQ(r.clMaterial[0].siAmount, 6);
    // The empty second row shows that the item's own material is not charged on top of the
    // quest's.
    EXPECT_EQ(r.clMaterial[1].siUnique, 0);
    EXPECT_EQ(r.clItem.siItemNum, 2);

    // a quest without a list of its own makes from the item's rows
    quests.getMakeMaterials = nullptr;
    dbSent.clear();
    EXPECT_TRUE(hero->UsedMakeMtrl(Order(kMade, 2)));
    EXPECT_EQ(Last<sDBRequest_MakeItem>(DBMSG_REQUEST_MAKEITEM).clMaterial[0].siUnique, kMaterial);
}

TEST_F(MakingTest, AnObjectItemIsMadeOneAtATime) {
    Slot(20) = Item(kMaterial, 10);
    // Three are ordered, but an object item cannot be piled. The count is cut to one before the
    // costs are worked out, so two materials and one paid piece go into the request, not six and
    // three.
    EXPECT_TRUE(hero->UsedMakeMtrl(Order(kSword, 3)));
    const auto r = Last<sDBRequest_MakeItem>(DBMSG_REQUEST_MAKEITEM);
    EXPECT_EQ(r.clItem.siItemNum, 1);
    EXPECT_EQ(r.clMaterial[0].siAmount, 2);
    EXPECT_EQ(r.bObject, 1);
    EXPECT_EQ(r.siPaidCount, 1);
}

TEST_F(MakingTest, AMakeOfNothingSpendsTheMaterialsUnlessTheSuccessBuffHolds) {
    // a skill below the item's: each piece is made only on a draw of 0
    items->GetItemInfo(kMade)->sMake = {5, 30, 0, 0, 0, 0};
    // One draw for each of the three pieces, none of them 0, so nothing is made. The same skill
    // demand gives code 41 in CanMakeItem, but UsedMakeMtrl goes ahead: it spends 3 x 2 = 6
    // materials and sends count 0 with output position -1.
    platform::ScriptGameRand({999, 999, 999});
    EXPECT_TRUE(hero->UsedMakeMtrl(Order(kMade, 3)));
    auto r = Last<sDBRequest_MakeItem>(DBMSG_REQUEST_MAKEITEM);
    EXPECT_EQ(r.clItem.siItemNum, 0);
    EXPECT_EQ(r.siOutputPos, -1);
    EXPECT_EQ(r.clMaterial[0].siAmount, 6);
    EXPECT_EQ(LastSlotOption(), 8);
    EXPECT_TRUE(GotStop());

    // With this buff set, the same three losing draws yield all three pieces.
    hero->GetPersonInfo()->clBI.clBufInfo.SetBuf(0, 10, 1, 0, 0);
    dbSent.clear();
    platform::ScriptGameRand({999, 999, 999});
    EXPECT_TRUE(hero->UsedMakeMtrl(Order(kMade, 3)));
    r = Last<sDBRequest_MakeItem>(DBMSG_REQUEST_MAKEITEM);
    EXPECT_EQ(r.clItem.siItemNum, 3);
}

TEST_F(MakingTest, ACustomerOrderShortInTheShopStops) {
    // This local variable hides the fixture's member of the same name; the call has already set
    // both to the same character.
    cltCharServer* customer = Customer();
    Slot(20, customer) = Item(kMaterial, 10);
    customer->uiPersonalShop[0] = 1;
    customer->clShopData.siShopMode = 3;
    // The shop has one piece left for an order of two, so the order stops before any request is
    // sent, although the customer's ten materials would be enough.
    customer->clShopData.clItem[0] = Item(kMade, 1);
    customer->clShopData.siPrice[0] = 70;
    EXPECT_FALSE(hero->UsedMakeMtrl(Order(kMade, 2, 2)));
    EXPECT_TRUE(Sent(DBMSG_REQUEST_MAKEITEM).empty());
    EXPECT_TRUE(GotStop());
    // enough left: the customer's materials and the shop's price
    customer->clShopData.clItem[0] = Item(kMade, 5);
    EXPECT_TRUE(hero->UsedMakeMtrl(Order(kMade, 2, 2)));
    const auto r = Last<sDBRequest_MakeItem>(DBMSG_REQUEST_MAKEITEM);
    EXPECT_EQ(r.siMaterialPersonID, kCustomerPersonId);
    // The fee is the shop's price and not a tenth of the item's: 2 x 70 = 140.
    EXPECT_EQ(r.uiFeeLow, 140u);
    // The shop's remaining count drops from 5 to 3 as soon as the request goes out; no answer from
    // the database is fed in here.
    EXPECT_EQ(customer->clShopData.clItem[0].siItemNum, 3);
}

// ---- enchanting ----

namespace {

// Adds the enchant setup to the making fixture, so Reset, Customer and the message helpers work
// here unchanged.
class EnchantTest : public MakingTest {
public:
    // The sword at level 1 in slot 30 of the owner, one element in slot 31.
    void Arrange(cltCharServer& owner, SI16 level = 1) {
        cltItem sword = Item(kSword, 1);
        sword.siEnchantLevel = level;
        sword.uiEnchantType = 1;
        Slot(30, &owner) = sword;
        Slot(31, &owner) = Item(GetEnchantElementMaterial(1), 20);
        // The slot numbers are kept on the hero, who does the work, but they point into the
        // owner's bag, which may be the customer's.
        hero->siEnchantItemSlot = 30;
        hero->siEnchantMaterialSlot[0] = 31;
        // An unused material place is -1, because 0 is itself a slot number.
        for (SI32 i = 1; i < 5; ++i) hero->siEnchantMaterialSlot[i] = -1;
    }
};

}  // namespace

TEST_F(EnchantTest, AnEnchantIsRefusedWithItsCode) {
    testsupport::AddGiftItems(main.get(), {GetEnchantElementMaterial(1)});
    // Protection is demanded from level 1 on, and 5 is the maximum set in siValue2. The fee is 5
    // in 100 of 2,000, so a customer with 99 is refused and one with 100 is served.
    const struct {
        const char* what;
        SI16 level;
        bool protection, customer;
        SI64 customerMoney;
        SI32 option;  // -100: sent
    } cases[] = {
        {"level 0", 0, false, false, 0, -100},
        {"enchanted without protection", 1, false, false, 0, 31},
        {"at the maximum", 5, true, false, 0, 24},
        {"material short", 2, true, false, 0, 26},
        {"customer short of money", 1, true, true, 99, 29},
        {"customer pays the fee", 1, true, true, 100, -100},
    };
    for (const auto& c : cases) {
        Reset();
        cltCharServer* owner = c.customer ? Customer() : hero;
        Arrange(*owner, c.level);
        // Compared as a std::string, since comparing two char pointers would compare addresses and
        // not the text.
        if (c.what == std::string("material short")) Slot(31, owner) = Item(GetEnchantElementMaterial(1), 1);
        if (c.protection) {
            // Protection goes in after Arrange, which sets the material places from 1 on back to
            // -1.
            Slot(32, owner) = Item(ENCHANT_BONUS2_UNIQUE, 1);
            hero->siEnchantMaterialSlot[1] = 32;
        }
        owner->GetPersonInfo()->clIP.siMoney = c.customerMoney;
        platform::ScriptGameRand({0});
        const bool sent = hero->UsedEnchantMtrl(Order(kSword, 1, c.customer ? 2 : 0));
        EXPECT_EQ(sent, c.option == -100) << c.what;
        EXPECT_EQ(Sent(DBMSG_REQUEST_ENCHANTITEM).size(), sent ? 1u : 0u) << c.what;
        if (!sent) {
            EXPECT_EQ(LastSlotOption(), c.option) << c.what;
            // A refusal must leave the sword as it was, whichever check caused it.
            EXPECT_EQ(Slot(30, owner).siEnchantLevel, c.level) << c.what;  // the item stays
        } else {
            const auto r = Last<sDBRequest_EnchantItem>(DBMSG_REQUEST_ENCHANTITEM);
            EXPECT_EQ(r.uiFeeLow, c.customer ? 100u : 0u) << c.what;  // 5 in 100 of 2,000
        }
    }
}

TEST_F(EnchantTest, TheRequestCarriesTheRollAndProtectionCountsOnlyOnAnEnchantedItem) {
    testsupport::AddGiftItems(main.get(), {GetEnchantElementMaterial(1)});
    Arrange(*hero, 0);
    Slot(32) = Item(ENCHANT_BONUS2_UNIQUE, 1);
    hero->siEnchantMaterialSlot[1] = 32;
    main->CurrentClock = 0;
    platform::ScriptGameRand({0});
    EXPECT_TRUE(hero->UsedEnchantMtrl(Order(kSword, 1)));
    auto r = Last<sDBRequest_EnchantItem>(DBMSG_REQUEST_ENCHANTITEM);
    EXPECT_EQ(r.siResult, 1);
    EXPECT_EQ(r.clItem.siEnchantLevel, 1);
    EXPECT_EQ(r.siItemPos, 30);
    EXPECT_EQ(r.siPersonID, kPersonId);
    EXPECT_EQ(r.siOwnerPersonID, kPersonId);
    EXPECT_EQ(r.bObject, 1);
    // The protection was laid in, but at level 0 it is not used up, so no row of the request may
    // name it.
    for (const sMakeMaterialRow& row : r.clMaterial) EXPECT_NE(row.siUnique, ENCHANT_BONUS2_UNIQUE);

    // level 2 to 3 succeeds below 600 in 1,000, loses below 700, breaks below 750: 900 does nothing
    dbSent.clear();
    Client(1).clear();
    Arrange(*hero, 2);
    Slot(32) = Item(ENCHANT_BONUS2_UNIQUE, 1);
    hero->siEnchantMaterialSlot[1] = 32;
    // The protected sword keeps level 2 at this draw, but the attempt is still paid for: five
    // elements and the protection are in the request.
    platform::ScriptGameRand({900});
    EXPECT_TRUE(hero->UsedEnchantMtrl(Order(kSword, 1)));
    r = Last<sDBRequest_EnchantItem>(DBMSG_REQUEST_ENCHANTITEM);
    EXPECT_EQ(r.siResult, 0);
    EXPECT_EQ(r.clItem.siEnchantLevel, 2);
    EXPECT_EQ(r.clMaterial[0].siUnique, GetEnchantElementMaterial(1));
    EXPECT_EQ(r.clMaterial[0].siAmount, 5);
    EXPECT_EQ(r.clMaterial[1].siUnique, ENCHANT_BONUS2_UNIQUE);
    EXPECT_EQ(LastSlotOption(), 25);
    EXPECT_TRUE(GotStop());
}

TEST(MakeRareGrade, TheGradeBecomesTheItemsMark) {
    // The mark is not simply the grade: 3 becomes 5, and with the China flag it gives no mark at
    // all. Grade -1 sets mark 6 yet returns false, and the maker's id is written only when the
    // answer is true.
    const struct {
        SI32 grade;
        bool china;
        UI32 mark;
        bool marked;
    } cases[] = {{0, false, 0, false}, {1, false, 1, true}, {2, true, 2, true}, {3, false, 5, true},
                 {3, true, 0, false}, {-1, false, 6, false}, {4, false, 0, false}};
    for (const auto& c : cases) {
        cltItem item;
        item.InitUnique(kSword);
        EXPECT_EQ(cltCharServer::MarkRareGrade(item, c.grade, kPersonId, c.china), c.marked) << c.grade;
        EXPECT_EQ(static_cast<UI32>(item.GetRareGrade()), c.mark) << c.grade;
        EXPECT_EQ(item.siMakerPersonID, c.marked ? kPersonId : 0) << c.grade;
    }
}
