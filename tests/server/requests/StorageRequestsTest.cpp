// The storage boxes: items put in (joining a stack or taking an empty slot) and taken out, expired
// items removed instead, the first box's service, and the summon's equipment slots and its
// ammunition limit.
#include <gtest/gtest.h>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "common/characters/cltCharServer.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltKindInfoSet.h"
#include "common/protocol/DbMsg0300Inventory.h"
#include "common/protocol/DbMsg0300Items.h"
#include "common/protocol/Msg0300Inventory.h"
#include "common/protocol/Msg0300Items.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/SummonInfo.h"
#include "common/records/cltPersonInfo.h"
#include "common/services/RecordServicesForwarder.h"
#include "server/requests/StorageRequests.h"
#include "tests/server/requests/support/RequestHarness.h"
#include "tests/support/GiftItems.h"

namespace {

using requesttest::At;
using requesttest::BodyBuilder;
using requesttest::Bytes;

constexpr SI32 kId = 5;
constexpr SI16 kHerb = 5000, kSword = 6000, kArrow = 7850;

// Requests are sent as one online person whose inventory and box the tests fill directly through
// Slot and BoxSlot. The outcome is read from the messages queued for the database (TakeDB) and for
// the client (p->TakeSent), not from the slots.
class StorageRequest : public requesttest::RequestTest {
protected:
    void SetUp() override {
        RequestTest::SetUp();
        testsupport::AddGiftItems(server.get(), {kHerb, kArrow});
        testsupport::AddGiftItems(server.get(), {kSword}, ITEMTYPE_SWORD);
        p = &Sender(kId, 501, "Keeper");
        // The server's date is pinned to 10 March 2010 because the day count in the expiry answer
        // is worked out from it; with the real date the expected -4 would change daily.
        platform::SYSTEMTIME today{};
        today.wYear = 2010, today.wMonth = 3, today.wDay = 10;
        server->sTime = today;
    }
    cltItem& Slot(SI32 slot) { return p->character.GetPersonInfo()->clCharItem.clItem[slot]; }
    // These are the slots behind box 1 of the requests.
    cltItem& BoxSlot(SI32 slot) { return p->character.pclItemStore2->clItem[slot]; }
    static cltItem Item(SI16 unique, SI16 count) {
        cltItem item;
        item.InitUnique(unique);
        item.siItemNum = count;
        return item;
    }
    // Copies out everything queued for the database and then empties the queue, so the next check
    // sees only what later requests sent.
    std::vector<Bytes> TakeDB() {
        std::vector<Bytes> out;
        for (const auto& s : Server().dbSent) out.push_back(s.bytes);
        Server().dbSent.clear();
        return out;
    }
    // Puts and takes share one 92-byte body: the box at 0, the slot at 4 and the 84-byte item at
    // 8. The slot is the inventory's for a put and the box's for a take, and the item's count is
    // the amount to move.
    void Box(UI16 type, UI8 box, SI32 slot, const cltItem& item) {
        Send(kId, type, BodyBuilder(92).Put<UI8>(0, box).Put<SI32>(4, slot).Put(8, item).bytes);
    }

    servertest::OnlinePerson* p = nullptr;
    cltItemManager* items = nullptr;
};

// Box slot 0 is passed over because 9990 + 20 = 10010 goes beyond the limit; slot 1 takes the
// herbs and ends with 5 + 20 = 25.
TEST_F(StorageRequest, PuttingInJoinsTheFirstStackThatStaysWithin10000) {
    Slot(15) = Item(kHerb, 30);
    BoxSlot(0) = Item(kHerb, 9990);
    BoxSlot(1) = Item(kHerb, 5);
    Box(GAMEMSG_REQUEST_PUTINTOSTORAGEBOX, 1, 15, Item(kHerb, 20));
    auto db = TakeDB();
    ASSERT_EQ(db.size(), 1u);
    // golden: 192 bytes, the inventory side, the box slot after the merge, the box
    const Bytes& r = db[0];
    ASSERT_EQ(r.size(), 192u);
    EXPECT_EQ(GetPacketType(r.data()), DBMSG_REQUEST_PUTINTOSTORAGEBOX);
    // Each side is a slot number followed four bytes later by its item, whose count lies 2 bytes
    // in: 12 and 18 for the inventory, 100 and 106 for the box.
    EXPECT_EQ(At<SI16>(r, 12), 15);
    // The inventory side carries the 20 moved, not the 10 left behind.
    EXPECT_EQ(At<SI16>(r, 18), 20);
    EXPECT_EQ(At<SI16>(r, 100), 1);
    EXPECT_EQ(At<SI16>(r, 106), 25);
    EXPECT_EQ(r[188], 1);
    // more than held, none, or the first box without its service
    Box(GAMEMSG_REQUEST_PUTINTOSTORAGEBOX, 1, 15, Item(kHerb, 31));
    Box(GAMEMSG_REQUEST_PUTINTOSTORAGEBOX, 1, 15, Item(kHerb, 0));
    // A negative count needs its own check: -4 is not above the 30 held, so a comparison with the
    // held count alone would let it through.
    Box(GAMEMSG_REQUEST_PUTINTOSTORAGEBOX, 1, 15, Item(kHerb, -4));
    Box(GAMEMSG_REQUEST_PUTINTOSTORAGEBOX, 0, 15, Item(kHerb, 20));
    EXPECT_TRUE(TakeDB().empty());
    p->character.uiStorageService = 1, p->character.siStorageServiceValue = 7;
    // The request refused above now passes, so the service fields make the difference. Slot 15
    // must still hold at least 20 of its 30 here: the earlier put only asked the database.
    Box(GAMEMSG_REQUEST_PUTINTOSTORAGEBOX, 0, 15, Item(kHerb, 20));
    EXPECT_EQ(TakeDB().size(), 1u);
}

TEST_F(StorageRequest, AnExpiredItemIsRemovedInsteadAndTheClientToldItsDays) {
    cltItem dated = Item(kSword, 1);
    // Five days from 1 March end on 6 March, and 6 - 10 = -4 is the number the client is sent
    // below. The year counts from 2000.
    dated.uiDateYear = 10, dated.uiDateMonth = 3, dated.uiDateDay = 1, dated.uiDateUseDay = 5;  // ended 4 days ago
    Slot(15) = dated;
    Box(GAMEMSG_REQUEST_PUTINTOSTORAGEBOX, 1, 15, dated);
    const auto db = TakeDB();
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_USEITEM);
    EXPECT_EQ(At<SI16>(db[0], 100), 1);
    const auto sent = p->TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    // 5 bytes of header, the item's unique number at 5 and the days left at 9, negative once the
    // end has passed.
    ASSERT_EQ(sent[0].size(), 13u);
    EXPECT_EQ(GetPacketType(sent[0].data()), GAMEMSG_RESPONSE_ITEMEXPIRED);
    EXPECT_EQ(At<SI32>(sent[0], 5), kSword);
    EXPECT_EQ(At<SI32>(sent[0], 9), -4);
    // under switch 6 nothing at all
    server->SetCountrySwitch(Switch_DateOverItemNoDestroy, true);
    Box(GAMEMSG_REQUEST_PUTINTOSTORAGEBOX, 1, 15, dated);
    EXPECT_TRUE(TakeDB().empty());
    EXPECT_TRUE(p->TakeSent().empty());
    // an expired item in a box goes with 310
    server->SetCountrySwitch(Switch_DateOverItemNoDestroy, false);
    BoxSlot(3) = dated;
    Box(GAMEMSG_REQUEST_TAKEFROMSTORAGEBOX, 1, 3, dated);
    const auto removal = TakeDB();
    ASSERT_EQ(removal.size(), 1u);
    EXPECT_EQ(GetPacketType(removal[0].data()), DBMSG_REQUEST_CHARITEMSTORE_UPDATE);
    // There is room for only one 84-byte item, where a move takes 192 bytes for its two sides.
    EXPECT_EQ(removal[0].size(), 104u);
}

// Slot 31 is the last one served and 32 the first refused, so the bound is checked on both sides.
TEST_F(StorageRequest, TakingOutFindsAnInventorySlotAndRefusesSlotsPastTheBox) {
    BoxSlot(31) = Item(kHerb, 8);
    // An equal stack in slot 0 shows that the slot named in the request is used and not the first
    // herb found.
    BoxSlot(0) = Item(kHerb, 8);
    Box(GAMEMSG_REQUEST_TAKEFROMSTORAGEBOX, 1, 32, Item(kHerb, 8));
    Box(GAMEMSG_REQUEST_TAKEFROMSTORAGEBOX, 1, 31, Item(kHerb, 9));
    EXPECT_TRUE(TakeDB().empty());
    Box(GAMEMSG_REQUEST_TAKEFROMSTORAGEBOX, 1, 31, Item(kHerb, 3));
    const auto db = TakeDB();
    ASSERT_EQ(db.size(), 1u);
    EXPECT_EQ(db[0].size(), 192u);
    EXPECT_EQ(GetPacketType(db[0].data()), DBMSG_REQUEST_TAKEFROMSTORAGEBOX);
    // The request names no inventory slot; the server chose 15 in an inventory the test left
    // empty.
    EXPECT_EQ(At<SI16>(db[0], 12), 15);
    EXPECT_EQ(At<SI16>(db[0], 100), 31);
    // The box side gives the 3 taken, not the 5 that remain, whereas a put gives the total after
    // joining.
    EXPECT_EQ(At<SI16>(db[0], 106), 3);
}

TEST_F(StorageRequest, TheBoxListsAskTheDatabaseWithNoCharacterNamed) {
    for (UI16 type : {GAMEMSG_REQUEST_STORAGEBOXQUERY1, GAMEMSG_REQUEST_STORAGEBOXQUERY2}) {
        Send(kId, type, {});
        const auto db = TakeDB();
        ASSERT_EQ(db.size(), 1u);
        // The client's type number is passed on unchanged in bytes 3 and 4, low byte first, and
        // the four bytes after the header stay 0.
        EXPECT_EQ(db[0], (Bytes{9, 0, 0, static_cast<UI8>(type & 0xFF), static_cast<UI8>(type >> 8), 0, 0, 0, 0}));
    }
}

TEST_F(StorageRequest, ASummonWearsInASlotOnlyWhatThatSlotTakes) {
    constexpr SI16 kHelmet = 6100, kRing = 6200;
    constexpr SI32 kPetId = 9;
    items = testsupport::AddGiftItems(server.get(), {kHelmet}, ITEMTYPE_HELMET);
    testsupport::AddGiftItems(server.get(), {kRing}, ITEMTYPE_RING);
    for (SI16 unique : {kHelmet, kRing}) {
        cltItemInfo* info = items->GetItemInfo(unique);
        info->bEquip = 1;
        info->sCondition.bForOddKind = info->sCondition.bForEvenKind = 1;
    }
    InstallRecordServicesForwarder();  // the item rules ask for the summon through it
    // the summon out, of a kind that wears equipment
    MainManager<cltKindInfoSet>(server.get())->GetKindInfo(1)->siEtcValue6 = 1;
    sSummon& record = p->character.GetPersonInfo()->clSummonInfo.clSummon[0];
    record.uiValueA = 1;
    record.siKind = 1;
    record.siSummonID = 77;
    servertest::OnlinePerson& pet = Sender(kPetId, 0, "Pet");
    sCharIdentity who;
    who.uiIdentity = IDENTITY_SUMMON;
    who.siOwnerCharUnique = static_cast<SI16>(kId);
    who.siOwnerPersonID = p->character.GetPersonID();
    // The link is made in both directions: the pet's identity names its owner by character and
    // person, and SetChildSummonUnique gives the owner the pet's character.
    pet.character.SetCharInfo(kPetId, kPetId, 0, 0, 1, map, &who, pet.character.GetPersonInfo(), nullptr);
    p->character.SetChildSummonUnique(kPetId);
    // Checked first, because without the link the refusals below could pass for the wrong reason.
    ASSERT_EQ(p->character.GetSummonCharId(), kPetId);
    const struct {
        SI16 unique;
        UI16 equip;
        bool sent;
    } cases[] = {
        {kHelmet, 0, true},   // the helmet slot
        {kRing, 0, false},    // a ring is no helmet
        {kHelmet, 1, false},  // nor a helmet armour
        {kRing, 4, false},    // the summon's ring slots take nothing
    };
    for (const auto& k : cases) {
        Slot(20) = Item(k.unique, 1);
        Slot(20).uiDateYear = 10, Slot(20).uiDateMonth = 3, Slot(20).uiDateDay = 1;  // unsealed
        Send(kId, MSG_SUMMON_EQUIP, BodyBuilder(6).Put<UI8>(0, 0).Put<UI16>(2, 20).Put<UI16>(4, k.equip).bytes);
        const auto db = TakeDB();
        EXPECT_EQ(db.size(), k.sent ? 1u : 0u) << k.unique << " into " << k.equip;
        // The EXPECT above does not stop the test, so an empty list has to be kept away from
        // db[0].
        if (k.sent && !db.empty()) {
            EXPECT_EQ(At<SI16>(db[0], 106), k.equip);
        }
    }
}

// The result is the smaller of the room left and the count offered: 500 - 450 = 50 out of 200, and
// 500 out of 800 for an empty slot. A full slot gives 0.
TEST(SummonAmmo, ASlotTakesAtMost500) {
    const auto item = [](SI16 unique, SI16 count) {
        cltItem i;
        i.InitUnique(unique);
        i.siItemNum = count;
        return i;
    };
    EXPECT_EQ(SummonAmmoCount(item(kArrow, 450), item(kArrow, 200)), 50);
    EXPECT_EQ(SummonAmmoCount(item(0, 0), item(kArrow, 800)), 500);
    EXPECT_EQ(SummonAmmoCount(item(kArrow, 500), item(kArrow, 10)), 0);
    EXPECT_EQ(SummonAmmoCount(item(7855, 300), item(kArrow, 100)), 100);
}

}  // namespace
