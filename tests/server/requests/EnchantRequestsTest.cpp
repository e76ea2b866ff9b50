// Enchant and crystal requests: the enchant's switch and timer, the window's slots in range, the
// show to a partner who has his window open, the switch and price answers, new crystal places and
// crystals taken out.
#include <gtest/gtest.h>

#include "common/characters/cltCharServer.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg5800Dismantle.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/Msg0300Making.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltPersonInfo.h"
#include "server/requests/EnchantRequests.h"
#include "tests/server/requests/support/RequestHarness.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

// kId and kPartner are session ids. The person behind kId has the separate number 501, and a
// database request carries both of them.
constexpr SI32 kId = 5, kPartner = 6;
constexpr SI16 kBlade = 6500, kSlotStone = 1801, kChanceStone = 1802;

// Fixture with one blade in slot 20 and three slot stones in slot 21 of the sender, and a partner
// online. Tests send a raw request body and then look at the character's fields, the answers sent
// out and the requests queued for the database.
class EnchantRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        items = testsupport::AddGiftItems(server.get(), {kBlade}, ITEMTYPE_SWORD);
        testsupport::AddGiftItems(server.get(), {kSlotStone, kChanceStone}, ITEMTYPE_CRYSTAL);
        // The price tables are made if the manager has none yet, before the blade's price is
        // written.
        if (!items->pclItemPrice) items->CreatePriceTables();
        items->SetItemPrice(kBlade, 4000, 1, true);
        items->GetItemInfo(kBlade)->siProductionCount = 1;
        // The level feeds the count of crystal places: level 10 with stone 1801 gives the two
        // places that the creation test expects.
        items->GetItemInfo(kBlade)->sCondition.siLevel = 10;
        p = &Sender(kId, 501, "Smith", {{20, kBlade, 1}, {21, kSlotStone, 3}});
        p->character.SetLife(100);
        partner = &Sender(kPartner, 502, "Owner");
        partner->character.SetLife(100);
        // Option 15 is the enchant's switch. It is on here, and the switch test sets it to 0
        // before its request.
        server->uiServerOption[15] = 1;
    }
    // Gives the bodies, without the packet header, of the messages of one type. It reads them
    // through TakeSent, the call that tests also use to drop earlier messages, so what a step sent
    // should be read once and kept in a variable.
    std::vector<Bytes> Answers(servertest::OnlinePerson& who, UI16 type) {
        std::vector<Bytes> out;
        for (const Bytes& m : who.TakeSent())
            if (GetPacketType(m.data()) == type) out.emplace_back(m.begin() + kPacketHeaderSize, m.end());
        return out;
    }
    // A partnerId of 0, the default, stands for an enchant without a partner.
    void Enchant(SI16 unique, SI16 partnerId = 0) {
        Send(kId, GAMEMSG_REQUEST_ENCHANTITEM, BodyBuilder(8).Put<SI16>(0, unique).Put<SI16>(2, 1).Put<SI16>(4, partnerId).Put<UI8>(6, 1).bytes);
    }
    // Body with the item's slot at 0, the first material's slot at 4 and a last value at 24.
    // MSG_ENCHANT_SELECT reads that last value as the kind, and GAMEMSG_REQUEST_SHOWENCHANT reads
    // it as the partner's id.
    static Bytes Slots(SI32 item, SI32 first, SI32 value) {
        return BodyBuilder(28).Put<SI32>(0, item).Put<SI32>(4, first).Put<SI32>(24, value).bytes;
    }
    // Refers to the server's own item, so a write here changes the inventory itself, and a copy
    // put into a body matches what the server holds.
    cltItem& Slot(SI32 slot) { return p->character.GetPersonInfo()->clCharItem.clItem[slot]; }
    // The body is two slot numbers, each followed by an 84-byte item: slot at 0, item at 4,
    // material slot at 88, material at 92, and 92 + 84 = 176. Both items are copied from the
    // inventory, as an honest client would send them.
    void CreatePlaces(SI16 materialSlot = 21) {
        Send(kId, GAMEMSG_REQUEST_CREATECRYSTALSLOT,
             BodyBuilder(176).Put<UI16>(0, 20).Put(4, Slot(20)).Put<SI16>(88, materialSlot).Put(92, Slot(materialSlot)).bytes);
    }

    cltItemManager* items = nullptr;
    servertest::OnlinePerson* p = nullptr;
    servertest::OnlinePerson* partner = nullptr;
};

TEST_F(EnchantRequest, AnEnchantStartsTenSecondsOfTheTimedState) {
    // Drops what was sent before the request, so that the count of one below belongs to the
    // enchant.
    p->TakeSent();
    Enchant(kBlade);
    cltCharServer& c = p->character;
    EXPECT_EQ(c.bTimedState, 1);
    EXPECT_EQ(c.dwTimedDuration, 10000u);
    EXPECT_EQ(c.bTimedStep[3], 1);
    // The client is told the same 10000 that the character keeps as its duration.
    const auto times = Answers(*p, GAMEMSG_RESPONSE_OWN_SHOWVALUE);
    ASSERT_EQ(times.size(), 1u);
    EXPECT_EQ(At<SI32>(times[0], 0), 10000);
}

TEST_F(EnchantRequest, WithTheSwitchOffTheRequestIsIgnoredAndTheStateStays) {
    server->uiServerOption[15] = 0;
    Enchant(kBlade);
    // An ignored request leaves uiMakingState at 1. The refusals in the next test put it to 0, and
    // that is how the two outcomes are told apart.
    EXPECT_EQ(p->character.uiMakingState, 1);
    EXPECT_EQ(p->character.bTimedState, 0);
}

TEST_F(EnchantRequest, AGonePartnerOrASlowDatabaseResetsTheState) {
    // No person has id 40, since the fixture brings only 5 and 6 online.
    Enchant(kBlade, 40);
    EXPECT_EQ(p->character.uiMakingState, 0);
    EXPECT_EQ(p->character.bTimedState, 0);
    // The partner is left out of this second request, so the delay is the reason for the reset.
    server->siDBDelay = 3001;
    Enchant(kBlade);
    EXPECT_EQ(p->character.uiMakingState, 0);
    EXPECT_EQ(p->character.bTimedState, 0);
}

TEST_F(EnchantRequest, TheWindowsSlotsMustAllNameInventorySlots) {
    cltCharServer& c = p->character;
    Send(kId, MSG_ENCHANT_SELECT, Slots(20, 21, 3));
    EXPECT_EQ(c.siEnchantItemSlot, 20);
    EXPECT_EQ(c.siEnchantMaterialSlot[0], 21);
    EXPECT_EQ(c.siEnchantKind, 3);
    // 65536 + 20 becomes 20 when cut to 16 bits, so the range must be checked on the full 32-bit
    // value. The item slot alone would not show such a cut, because 20 is stored already. The kind
    // would, as it would turn from 3 to 4.
    for (const Bytes& bad : {Slots(80, 21, 4), Slots(20, -1, 4), Slots(65536 + 20, 21, 4)}) {
        Send(kId, MSG_ENCHANT_SELECT, bad);
        EXPECT_EQ(c.siEnchantItemSlot, 20);
        EXPECT_EQ(c.siEnchantKind, 3);
    }
}

TEST_F(EnchantRequest, AShowReachesAPartnerOnlyWhileHisWindowIsOpen) {
    cltCharServer& c = p->character;
    c.siEnchantItemSlot = 20, c.siEnchantMaterialSlot[0] = 21;
    c.uiEnchantWindow = 1;
    // Slots 30 and 31 differ from the sender's own 20 and 21, which lets the checks tell whose
    // slots end up where.
    const Bytes toUnused = Slots(30, 31, 40), toPartner = Slots(30, 31, kPartner);
    Send(kId, GAMEMSG_REQUEST_SHOWENCHANT, toUnused);
    Send(kId, GAMEMSG_REQUEST_SHOWENCHANT, toPartner);
    EXPECT_EQ(partner->character.siEnchantItemSlot, 0) << "no consent";
    // A show that does not go through leaves the sender's window open, so he can try again, as he
    // does below.
    EXPECT_EQ(c.uiEnchantWindow, 1);
    EXPECT_TRUE(Answers(*p, GAMEMSG_RESPONSE_ENCHANTOTHER_ITEMS).empty());

    partner->character.uiEnchantWindow = 1;
    Send(kId, GAMEMSG_REQUEST_SHOWENCHANT, toPartner);
    // The partner's character takes over the slots named in the message, 30 and 31, while the
    // answer below carries the sender's stored slots 20 and 21 with the items lying there.
    EXPECT_EQ(partner->character.siEnchantItemSlot, 30);
    EXPECT_EQ(partner->character.siEnchantMaterialSlot[0], 31);
    // A show that goes through closes the sender's window state.
    EXPECT_EQ(c.uiEnchantWindow, 0);
    const auto theirs = Answers(*partner, GAMEMSG_RESPONSE_ENCHANTOTHER_ITEMS), mine = Answers(*p, GAMEMSG_RESPONSE_ENCHANTOTHER_ITEMS);
    ASSERT_EQ(theirs.size(), 1u);
    ASSERT_EQ(mine.size(), 1u);
    // Items of 84 bytes start at 0, slot numbers of 4 bytes at 504, which is 6 * 84, and the flag
    // follows at 528, which is 504 + 6 * 4.
    ASSERT_EQ(theirs[0].size(), 532u);
    EXPECT_EQ(At<SI16>(theirs[0], 0), kBlade);
    EXPECT_EQ(At<SI16>(theirs[0], 84), kSlotStone);
    EXPECT_EQ(At<SI32>(theirs[0], 504), 20);
    EXPECT_EQ(At<SI32>(theirs[0], 508), 21);
    // Both sides get the same kind of message. The byte at 528 tells them apart: 1 for the
    // partner, 0 for the one who shows.
    EXPECT_EQ(theirs[0][528], 1);
    EXPECT_EQ(mine[0][528], 0);
}

TEST_F(EnchantRequest, TheSwitchAndThePriceAreAnswered) {
    p->TakeSent();
    Send(kId, MSG_ENCHANT_OPEN_ASK, {0});
    // The one-byte answer is 1 because SetUp turned option 15 on.
    EXPECT_EQ(Answers(*p, GAMEMSG_RESPONSE_ENCHANTOPTION), std::vector<Bytes>{{1}});
    Send(kId, MSG_ENCHANTOTHER_ORIGINAL, BodyBuilder(4).Put<SI32>(0, kBlade).bytes);
    const auto prices = Answers(*p, GAMEMSG_RESPONSE_ENCHANTOTHER_FEE);
    ASSERT_EQ(prices.size(), 1u);
    ASSERT_EQ(prices[0].size(), 8u);
    // The price comes back as a 64-bit number and is the 4000 that SetUp stored for the blade.
    EXPECT_EQ(At<SI64>(prices[0], 0), 4000);
}

// Tests the count alone, without a server. The random draws are scripted, so each row has one
// possible result.
TEST(CrystalPlaces, CountByMaterialAndLevel) {
    struct sCase {
        SI32 material, level, count;
        std::vector<int> draws;
        SI32 expected;
    };
    // With 1802 the result is 1 plus the draw, whatever the item had: draw 3 gives 4 and draw 4
    // gives 5. With 1801 the places already there count as the base: at level 45 a draw of 1 gives
    // 2 for an item with none and 3 for an item with 2. Level 0 gives 0, and 3000, which is
    // neither stone, leaves the count at 3.
    const sCase cases[] = {
        {kSlotStone, 10, 1, {}, 2},   {kSlotStone, 10, 2, {}, 2},    {kSlotStone, 45, 0, {1}, 2},
        {kSlotStone, 45, 2, {1}, 3},  {kSlotStone, 95, 0, {3}, 4},   {kSlotStone, 0, 3, {}, 0},
        {kChanceStone, 10, 1, {0}, 1}, {kChanceStone, 75, 1, {3}, 4}, {kChanceStone, 95, 4, {4}, 5},
        {3000, 95, 3, {}, 3},
    };
    for (const sCase& c : cases) {
        platform::ScriptGameRand(c.draws);
        EXPECT_EQ(NewCrystalPlaceCount(c.material, c.level, c.count), c.expected) << c.material << " " << c.level << " " << c.count;
        // Draws left over from one row would otherwise be used by the next.
        platform::ClearGameRandScript();
    }
}

TEST_F(EnchantRequest, NewPlacesEmptyTheOldOnesAndGoToTheDatabase) {
    // Starting from one place or from two, the result is two, so the second round shows that an
    // item at its limit still has its crystals removed.
    for (UI8 places : {UI8{1}, UI8{2}}) {
        Slot(20).uiCrystalSlotNum = places;
        Slot(20).clCrystal[0] = {5350, 900, 900, 1, 3};
        CreatePlaces();
        const auto sent = Server().DBOn(0);
        ASSERT_EQ(sent.size(), 1u);
        const Bytes& r = sent[0];
        // The request holds the changed item at 16, the material's slot at 100, the material at
        // 104 and the item as it was at 188. With items of 84 bytes that ends at 188 + 84 = 272.
        ASSERT_EQ(r.size(), 272u);
        EXPECT_EQ(GetPacketType(r.data()), DBMSG_REQUEST_CREATECRYSTALSLOT);
        EXPECT_EQ(At<UI16>(r, 6), kId);
        EXPECT_EQ(At<UI32>(r, 8), 501u);
        EXPECT_EQ(At<SI16>(r, 12), 20);
        // Inside an item the number of places is at offset 42 and the crystals start at 44, with 8
        // bytes to a place.
        EXPECT_EQ(r[16 + 42], 2) << "level 10 with 1801: two places at most";
        EXPECT_EQ(At<SI16>(r, 16 + 44), 0) << "the crystals are removed";
        EXPECT_EQ(At<SI16>(r, 100), 21);
        EXPECT_EQ(At<SI16>(r, 104), kSlotStone);
        // The old item goes along unchanged, with its former count and its crystal 5350.
        EXPECT_EQ(r[188 + 42], places);
        EXPECT_EQ(At<SI16>(r, 188 + 44), 5350);
        // The list of sent requests keeps growing, so it is emptied before the next round expects
        // exactly one.
        Server().dbSent.clear();
    }
}

TEST_F(EnchantRequest, CrystalPlacesTakeTheSlotsOwnItems) {
    // the client names an item its slot does not hold
    Send(kId, GAMEMSG_REQUEST_CREATECRYSTALSLOT,
         BodyBuilder(176).Put<UI16>(0, 20).Put(4, Slot(21)).Put<SI16>(88, 21).Put(92, Slot(21)).bytes);
    CreatePlaces(80);
    Slot(22) = Slot(20);  // not a crystal as material
    CreatePlaces(22);
    EXPECT_TRUE(Server().DBOn(0).empty());
}

// Adds two filled places to the blade. A remover gives the crystal back as an item, and a wearer
// leaves it in its place with less durability.
class CrystalRemoval : public EnchantRequest {
protected:
    void SetUp() override {
        // The base must run first, since it creates the server, the item manager and the blade in
        // slot 20.
        EnchantRequest::SetUp();
        testsupport::AddGiftItems(server.get(), {kCrystal, kRemover, kWearer}, ITEMTYPE_CRYSTAL);
        Slot(20).uiCrystalSlotNum = 2;
        // The entry's fields are the crystal, its value, its durability, its ability and the
        // ability's value. The two crystals differ in the last four, so a mix-up of places would
        // show.
        Slot(20).clCrystal[0] = {kCrystal, 5000, 5000, 1, 3};
        Slot(20).clCrystal[1] = {kCrystal, 10000, 10000, 2, 4};
    }
    // Removal with a material per place (its slot 22 + place) and the flagged places.
    void Remove(std::initializer_list<SI16> materials, std::initializer_list<UI8> flags) {
        // Five places fit the 525 bytes: material slots from 88, items from 100 and flags from
        // 520, which is 100 + 5 * 84. Place 1, for example, uses inventory slot 23, the number at
        // 90, the item at 184 and the flag at 521.
        BodyBuilder b(525);
        b.Put<UI16>(0, 20).Put(4, Slot(20));
        SI32 k = 0;
        for (SI16 m : materials) {
            // A material of 0 leaves its entry zero, but k still moves on, so a later material
            // keeps its own place.
            if (m != 0) {
                // The material is put into the server's inventory before it is copied into the
                // body, because a material that the slot does not hold is refused.
                Slot(22 + k).InitUnique(m);
                Slot(22 + k).SetItemNum(1);
                b.Put<SI16>(88 + 2 * k, static_cast<SI16>(22 + k)).Put(100 + 84 * k, Slot(22 + k));
            }
            ++k;
        }
        k = 0;
        for (UI8 f : flags) b.Put<UI8>(520 + k++, f);
        Send(kId, GAMEMSG_REQUEST_REMOVECRYSTAL, b.bytes);
    }
    static constexpr SI16 kCrystal = 5350, kRemover = 1803, kWearer = 1804;
};

TEST_F(CrystalRemoval, ReturnedCrystalsLoseThreeThousandOrKeepThreeThousand) {
    Remove({kRemover, kRemover}, {1, 1});
    const auto sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& r = sent[0];
    // Material slots are at 100, materials at 112, the slots for the returned crystals at 532 and
    // the crystals themselves at 544. Five items of 84 bytes end at 544 + 420 = 964.
    ASSERT_EQ(r.size(), 964u);
    EXPECT_EQ(GetPacketType(r.data()), DBMSG_REQUEST_REMOVECRYSTAL);
    EXPECT_EQ(At<SI16>(r, 12), 20);
    EXPECT_EQ(At<SI16>(r, 16 + 44), 0) << "both places cleared";
    EXPECT_EQ(At<SI16>(r, 16 + 52), 0);
    EXPECT_EQ(At<SI16>(r, 100), 22);
    EXPECT_EQ(At<SI16>(r, 112), kRemover);
    // The returned crystal is given an inventory slot, and those start at 15.
    EXPECT_GE(At<SI16>(r, 532), 15);
    EXPECT_EQ(At<SI16>(r, 544), kCrystal);
    // 5000 less 3000 would be 2000, so it is raised to 3000. The other crystal's 10000 becomes
    // 7000 below. Durability sits at offset 28 of an item, the ability at 30 and its value at 31.
    EXPECT_EQ(At<SI16>(r, 544 + 28), 3000);
    EXPECT_EQ(r[544 + 30], 1);
    EXPECT_EQ(At<SI16>(r, 544 + 84 + 28), 7000);
    EXPECT_EQ(r[544 + 84 + 31], 4);
}

// The edges of the returned durability: 3,000 below 6,000, the place's less 3,000 from there to the
// top of the place's SI16.
TEST_F(CrystalRemoval, AReturnedCrystalsDurabilityAtTheEdges) {
    // 5999 less 3000 would be 2999 and is raised to 3000, while 6001 is the first value here to
    // return more. The -1 must be handled as a signed number: read as 65535 it would return 62535,
    // which does not fit an SI16.
    const struct {
        SI16 place, returned;
    } cases[] = {{5999, 3000}, {6000, 3000}, {6001, 3001}, {32767, 29767}, {-1, 3000}};
    for (const auto& c : cases) {
        Slot(20).clCrystal[0] = {kCrystal, c.place, c.place, 1, 3};
        Remove({kRemover}, {1});
        const auto sent = Server().DBOn(0);
        ASSERT_EQ(sent.size(), 1u) << c.place;
        EXPECT_EQ(At<SI16>(sent[0], 544 + 28), c.returned) << c.place;
        Server().dbSent.clear();
    }
}

TEST_F(CrystalRemoval, AWornPlaceLosesFifteenHundredOrDropsTheRequest) {
    // Place 0 has neither material nor flag, so the wearer works on place 1 alone.
    Remove({0, kWearer}, {0, 1});
    auto sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(At<SI16>(sent[0], 16 + 52), kCrystal);
    // 10000 less 1500 is 8500, and the value and the durability fall together.
    EXPECT_EQ(At<SI16>(sent[0], 16 + 52 + 2), 8500);
    EXPECT_EQ(At<SI16>(sent[0], 16 + 52 + 4), 8500);
    Server().dbSent.clear();
    // The value of 2000 would still keep 500, but the durability of 1500 less 1500 leaves nothing.
    // The whole request is then dropped and the wearer is not used up.
    Slot(20).clCrystal[1] = {kCrystal, 2000, 1500, 2, 4};
    Remove({0, kWearer}, {0, 1});
    EXPECT_TRUE(Server().DBOn(0).empty());
}

TEST_F(CrystalRemoval, MaterialsAreTheSlotsOwn) {
    BodyBuilder b(525);
    cltItem remover;
    remover.InitUnique(kRemover);
    remover.SetItemNum(1);
    // no remover lies in slot 22
    b.Put<UI16>(0, 20).Put(4, Slot(20)).Put<SI16>(88, 22).Put(100, remover).Put<UI8>(520, 1);
    Send(kId, GAMEMSG_REQUEST_REMOVECRYSTAL, b.bytes);
    EXPECT_TRUE(Server().DBOn(0).empty());
}

// Adds a third, empty place to the blade and two loose crystals in slots 22 and 23 that can be
// mixed in.
class CrystalMix : public CrystalRemoval {
protected:
    void SetUp() override {
        CrystalRemoval::SetUp();
        Slot(20).uiCrystalSlotNum = 3;
        // The ability of a new crystal is drawn from this option, so the mix test expects ability
        // 6 with a value of at least 5.
        items->GetItemInfo(kCrystal)->clRandomOption[0] = {6, 5, 5, 100};
        // 22: a new crystal without an ability; 23: one with durability 4,000 and ability 2 of 9
        for (SI32 slot : {22, 23}) {
            Slot(slot).InitUnique(kCrystal);
            Slot(slot).SetItemNum(1);
        }
        // The item's type field holds the durability in its first 16 bits, the ability in byte 2
        // and the ability's value in byte 3. These are offsets 28, 30 and 31 of the item in the
        // removal tests.
        Slot(23).SetTypeBits(0, 16, 4000);
        Slot(23).SetTypeByte(2, 2);
        Slot(23).SetTypeByte(3, 9);
    }
    // Entries of {crystal slot, crystal}; a slot of 0 names the place's own crystal.
    void Mix(std::initializer_list<std::pair<SI16, cltItem>> entries) {
        // The entry's position in the list is its place: slots from 88, crystals from 100, and 100
        // + 5 * 84 = 520.
        BodyBuilder b(520);
        b.Put<UI16>(0, 20).Put(4, Slot(20));
        SI32 k = 0;
        for (const auto& [slot, crystal] : entries) {
            b.Put<SI16>(88 + 2 * k, slot).Put(100 + 84 * k, crystal);
            ++k;
        }
        Send(kId, GAMEMSG_REQUEST_ARTIFACT_MIXTURE, b.bytes);
    }
};

TEST_F(CrystalMix, NewCrystalsFillTheirPlacesAndSlotZeroKeepsThePlacesOwn) {
    cltItem claimed = Slot(23);
    claimed.SetTypeBits(0, 16, 30000);  // the client's copy of place 0 claims more
    Mix({{0, claimed}, {22, Slot(22)}, {23, Slot(23)}});
    const auto sent = Server().DBOn(0);
    ASSERT_EQ(sent.size(), 1u);
    const Bytes& r = sent[0];
    // golden: 532 bytes, the person, the item's slot, the changed item, the crystal slots and items
    ASSERT_EQ(r.size(), 532u);
    EXPECT_EQ(GetPacketType(r.data()), DBMSG_REQUEST_MIXCRYSTAL);
    EXPECT_EQ(At<UI16>(r, 6), kId);
    EXPECT_EQ(At<UI32>(r, 8), 501u);
    EXPECT_EQ(At<SI16>(r, 12), 20);
    // The changed item starts at 16 and its crystals at 44 inside it, so place 0 is at 60, place 1
    // at 68 and place 2 at 76.
    const size_t place = 16 + 44;
    // place 0 as it was
    EXPECT_EQ(At<SI16>(r, place + 2), 5000);
    EXPECT_EQ(At<SI16>(r, place + 4), 5000);
    EXPECT_EQ(r[place + 6], 1);
    // place 1 from the crystal of slot 22, its ability drawn from its information
    EXPECT_EQ(At<SI16>(r, place + 8), kCrystal);
    EXPECT_EQ(r[place + 8 + 6], 6);
    EXPECT_GE(r[place + 8 + 7], 5);
    // place 2 from slot 23: value and durability 4,000, ability 2 of 9
    EXPECT_EQ(At<SI16>(r, place + 16 + 2), 4000);
    EXPECT_EQ(At<SI16>(r, place + 16 + 4), 4000);
    EXPECT_EQ(r[place + 16 + 6], 2);
    EXPECT_EQ(r[place + 16 + 7], 9);
    // no crystal taken for place 0; slots 22 and 23 taken
    EXPECT_EQ(At<SI16>(r, 100), 0);
    EXPECT_EQ(At<SI16>(r, 112), 0);
    EXPECT_EQ(At<SI16>(r, 102), 22);
    EXPECT_EQ(At<SI16>(r, 112 + 84), kCrystal);
    EXPECT_EQ(r[112 + 84 + 30], 6) << "the taken crystal carries its drawn ability";
    EXPECT_EQ(At<SI16>(r, 104), 23);
}

TEST_F(CrystalMix, AnEmptyEntryEmptiesItsPlace) {
    // Both of the first two entries name slot 0. One carries a crystal and so keeps the place's
    // own, the other is empty and clears place 1. The crystal from slot 22 gives the mix something
    // new, without which it would be dropped.
    Mix({{0, Slot(23)}, {0, cltItem{}}, {22, Slot(22)}});
    ASSERT_EQ(Server().DBOn(0).size(), 1u);
    EXPECT_EQ(At<SI16>(Server().DBOn(0)[0], 16 + 44 + 8), 0);
}

TEST_F(CrystalMix, BadMixesAreDropped) {
    Mix({{0, Slot(23)}, {0, Slot(23)}});  // nothing new
    Mix({{0, Slot(23)}, {24, Slot(23)}});  // no crystal in slot 24
    Mix({{0, Slot(23)}, {22, Slot(22)}, {22, Slot(22)}});  // one crystal twice
    // Marked after the other cases, because the duplicate case also uses slot 22 and must fail for
    // its own reason.
    p->character.SetTradeServerSlot(22, 1);
    Mix({{0, Slot(23)}, {22, Slot(22)}});  // offered on the trade server
    EXPECT_TRUE(Server().DBOn(0).empty());
}

}  // namespace
