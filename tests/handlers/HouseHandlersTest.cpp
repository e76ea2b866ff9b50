// The house, land, mine and party-hall answers: applicants by index, the storage of the open
// structure's village only, the party hall's reservations and presents and the feast effects.
#include "tests/handlers/HandlerFixture.h"

#include "common/records/DialogIndexMenus.h"
#include "handlers/HouseHandlers.h"
#include "common/logic/StandInManagers.h"
#include "common/protocol/Msg1500HouseBodies.h"
#include "tests/common/protocol/SharedLayouts.h"

namespace testsupport {
namespace {

// Builds server answers byte by byte, dispatches them through the client and compares the managers
// and the player's record before and after. The three managers are installed anew for each test
// and start from village 3 as the open one, so a test need only state what differs. Several tests
// send a rejected message first and an accepted one afterwards, which makes the order of
// dispatches part of the check. Halls and storages are read directly from the managers, while what
// the player is told is read from the recorded notices.
class House : public HandlerFixture {
protected:
    void SetUp() override {
        HandlerFixture::SetUp();
        houses = client->Install(MainManagerMember<cltHouseManager>(), new cltHouseManager(cm, PROGRAMMODE_CLIENT, 5, ""));
        mines = client->Install(MainManagerMember<cltMineManager>(), new cltMineManager(cm, PROGRAMMODE_CLIENT, 16, ""));
        feast = client->Install(MainManagerMember<cltFeastManager>(), new cltFeastManager(cm, PROGRAMMODE_CLIENT, 14, ""));
        // Village 3 is the open one throughout; messages naming village 4 stand for a village
        // whose storage is not on screen.
        houses->siOpenVillage = 3;
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        // Every language column of a row gets the same text, for example "t813" five times for key
        // 813, so the expected notices do not depend on the language in use.
        for (int key : {813, 814, 815, 816, 825, 826}) {
            const std::string t = "t" + std::to_string(key);
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        }
        WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        client->CreateInterface(DLG_NOTIFYMSG, false);
        // Takes the errors recorded during set-up, so that later ones come from the test itself.
        platform::TakeRecordedErrors();
    }
    static cltItem Item(SI16 unique, SI16 count) {
        cltItem item;
        item.siUnique = unique;
        item.siItemNum = count;
        return item;
    }
    cltHouseManager* houses = nullptr;
    cltMineManager* mines = nullptr;
    cltFeastManager* feast = nullptr;
};

TEST_F(House, ApplyCancelResetsIndexesUpToFortyNineAndAlwaysRaisesTheFlag) {
    sPersonIdName amy;
    amy.Set(7, "Amy");
    houses->clApplicant[49].clPerson.Set(&amy);
    mines->clRent.clApplicant[49].clPerson.Set(&amy);
    for (UI16 type : {GAMEMSG_RESPONSE_HOUSEAPPLYCANCEL, GAMEMSG_RESPONSE_MINEAPPLYCANCEL}) {
        // Index 50 is one past the last accepted applicant. Both tables are compared after either
        // message, so a write into the other manager's table would show as well.
        Dispatch(MsgBuilder(type).U8(50));
        EXPECT_STREQ(houses->clApplicant[49].clPerson.GetName(), "Amy");
        EXPECT_STREQ(mines->clRent.clApplicant[49].clPerson.GetName(), "Amy");
    }
    // Checked before any accepted index is sent: the flags can come only from the two messages
    // with index 50.
    EXPECT_TRUE(houses->bApplicantsChanged);
    EXPECT_TRUE(mines->clRent.bApplicantsChanged);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_HOUSEAPPLYCANCEL).U8(49));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_MINEAPPLYCANCEL).U8(49));
    // A reset applicant carries this placeholder name, not an empty one.
    EXPECT_STREQ(houses->clApplicant[49].clPerson.GetName(), "NOPERSONNAME");
    EXPECT_STREQ(mines->clRent.clApplicant[49].clPerson.GetName(), "NOPERSONNAME");
}

TEST_F(House, ArrangeWithNoEntriesOnlyEmptiesTheNamedSlot) {
    cltHouseStorage& storage = houses->clHouse[2].clStorage;
    storage.clItem[4] = Item(100, 1);
    storage.clItem[5] = Item(101, 1);
    MsgBuilder m(GAMEMSG_RESPONSE_HOUSESTORAGE_ARRANGE);
    // Village 3, house 2 and slot 4 take 10 bytes and the ten slot numbers 20 more. Two bytes of
    // padding then bring the offset from 30 to 32, where ten zeroed blocks of 84 bytes follow.
    m.I32(3).I32(2).I16(4);
    for (int i = 0; i < 10; ++i) m.I16(-1);
    m.Zeros(2 + 10 * 84);
    Dispatch(m);
    EXPECT_EQ(storage.clItem[4].siUnique, 0);
    // The neighbour keeps its item: the -1 entries name no slot, so nothing but slot 4 is touched.
    EXPECT_EQ(storage.clItem[5].siUnique, 101);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t815/t816"});
}

TEST_F(House, AnotherVillagesStorageIsLeftButTheMoneyAndOwnItemApply) {
    Person().clIP.siMoney = 1000;
    const cltItem pearl = Item(500, 3);
    // village 4 while the open structure is village 3's
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_HOUSESTABLE_PAY).I32(4).I32(2).I16(1).Zeros(6).I64(300));
    MsgBuilder out(GAMEMSG_RESPONSE_HOUSESTORAGE_OUT);
    out.I32(4).I32(2).I16(20).Zeros(2).Raw(&pearl, sizeof pearl);
    Dispatch(out);
    MsgBuilder set(GAMEMSG_RESPONSE_HOUSESTORAGE_SETITEM);
    set.I32(4).I32(2).I16(6).Zeros(2).Raw(&pearl, sizeof pearl);
    Dispatch(set);
    EXPECT_EQ(Person().clIP.siMoney, 700);
    EXPECT_EQ(Person().clCharItem.clItem[20].siUnique, 500);
    // The storage is found by house number alone, and house 2 exists in both villages. Without the
    // village comparison, village 4's answers would land in this storage of village 3.
    const cltHouseStorage& storage = houses->clHouse[2].clStorage;
    EXPECT_EQ(storage.uiHorseFlag[1], 0);
    EXPECT_EQ(storage.uiFlag, 0);
    EXPECT_EQ(storage.clItem[6].siUnique, 0);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t825/t826", "t813/t814"}));

    // the open village's updates apply
    MsgBuilder own(GAMEMSG_RESPONSE_HOUSESTORAGE_SETITEM);
    own.I32(3).I32(2).I16(6).Zeros(2).Raw(&pearl, sizeof pearl);
    Dispatch(own);
    // A price of 0 leaves the money out of it; this message is sent for the flag of horse 1.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_HOUSESTABLE_PAY).I32(3).I32(2).I16(1).Zeros(6).I64(0));
    EXPECT_EQ(storage.clItem[6].siUnique, 500);
    EXPECT_EQ(storage.uiHorseFlag[1], 1);
}

TEST_F(House, ReservationPartsFillTheirEightOfTheHall) {
    MsgBuilder m(GAMEMSG_RESPONSE_PARTYHALL_RESERVATIONS);
    m.I16(1).I16(2);
    // Entries are 360 bytes long, a 4-byte key and 356 bytes that stay zero here.
    for (SI32 i = 0; i < 8; ++i) m.I32(100 + i).Zeros(356);
    Dispatch(m);
    // A part covers eight hours starting at part * 8. Part 2 starts at 16, so key 100 is found at
    // hour 16 and key 107 at 16 + 7 = 23.
    EXPECT_EQ(feast->FindReservation(1, 100), 16);
    EXPECT_EQ(feast->FindReservation(1, 107), 23);
    EXPECT_EQ(feast->FindReservation(0, 100), -1);
    // a hall outside 0..4 stores nothing
    MsgBuilder bad(GAMEMSG_RESPONSE_PARTYHALL_RESERVATIONS);
    bad.I16(5).I16(0).I32(300).Zeros(356);
    Dispatch(bad);
    for (SI32 hall = 0; hall < 5; ++hall) EXPECT_EQ(feast->FindReservation(hall, 300), -1);
}

TEST_F(House, TheServersReservationBytesFillTheEntryFieldByFieldAndKeepItsGifts) {
    sPartyHallReservation before{};
    // A gift is placed in the entry beforehand. Copying a whole new record over the entry would
    // wipe it, which the check for item 700 below would catch.
    before.clGift[1].siUnique = 700;
    std::memcpy(feast->uiReservation[1][7], &before, sizeof before);
    const std::vector<UI8> body = sharedlayouts::Reserve({});  // hall 1, hour 7
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTYHALL_RESERVE).Raw(body.data(), body.size()));
    sPartyHallReservation r;
    std::memcpy(&r, feast->uiReservation[1][7], sizeof r);
    EXPECT_EQ(r.siHostPersonID, 900);
    EXPECT_STREQ(r.szName, "Host");
    EXPECT_STREQ(r.szText, "Feast");
    EXPECT_EQ(r.clTime.wYear, 2026);
    EXPECT_EQ(r.clTime.wMonth, 12);
    EXPECT_EQ(r.clTime.wDay, 30);
    EXPECT_EQ(r.clTime.wHour, 7);
    EXPECT_EQ(r.clTime.wMinute, 30);
    EXPECT_EQ(r.siDecorationKind, 3);
    EXPECT_EQ(r.siEntranceRule, 2);
    EXPECT_EQ(r.siEntranceKey, 77);
    EXPECT_EQ(r.clGift[1].siUnique, 700);
    EXPECT_EQ(feast->FindReservation(1, 900), 7);
    // The value needs more than 32 bits; a read cut to 32 bits would give 0x23456789.
    EXPECT_EQ(Person().clIP.siMoney, 0x123456789LL);
    // an hour outside 0..23 stores nothing
    sharedlayouts::sReserve late;
    late.siHour = 24;
    late.siHost = 901;
    const std::vector<UI8> bad = sharedlayouts::Reserve(late);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTYHALL_RESERVE).Raw(bad.data(), bad.size()));
    EXPECT_EQ(feast->FindReservation(1, 901), -1);
}

TEST_F(House, TheServersDecorationListIsReadFromOffsetZero) {
    // The pairs start at the first byte of the body, without a village or count before them. A
    // reader that skipped a header would miss the 9 or shift the rows.
    const std::vector<UI8> body = sharedlayouts::DecorationsLeft({{9, 2}, {4, 1}});
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTYHALL_DECORATIONLIST).Raw(body.data(), body.size()));
    EXPECT_EQ(feast->siDecoration[0][0], 9);
    EXPECT_EQ(feast->siDecoration[0][1], 2);
    EXPECT_EQ(feast->siDecoration[1][0], 4);
    EXPECT_EQ(feast->siDecoration[1][1], 1);
    // The row after the last pair sent stays zero.
    EXPECT_EQ(feast->siDecoration[2][0], 0);
}

TEST_F(House, APresentTakesItsCountFromTheOwnSlotAndEmptiesIt) {
    // The hall is kept as raw bytes with the key in front, so setting the lowest byte is enough
    // for a key below 256.
    feast->uiReservation[2][5][0] = 42;  // key 42
    Person().clCharItem.clItem[30] = Item(700, 4);
    // The key comes first, then the item and its count; the last value is the player's own
    // inventory slot, 30.
    auto present = [](SI16 count) {
        return MsgBuilder(GAMEMSG_RESPONSE_PARTYHALL_PRESENT).I32(42).I16(700).I16(count).I16(2).I16(0).I16(30);
    };
    const SI16 entranceKey = 9;
    // The entrance key is set to a known value so that a gift written too early in the record
    // would be noticed by the check after the first present.
    std::memcpy(feast->uiReservation[2][5] + offsetof(sPartyHallReservation, siEntranceKey), &entranceKey, 2);
    Dispatch(present(1));
    // The count given is taken from the stack: 4 - 1 = 3 remain.
    EXPECT_EQ(Person().clCharItem.clItem[30].siItemNum, 3);
    sPartyHallReservation r;
    std::memcpy(&r, feast->uiReservation[2][5], sizeof r);
    EXPECT_EQ(r.clGift[0].siUnique, 700);  // slot 0 is the first gift, past the entrance key
    EXPECT_EQ(r.clGift[0].siCount, 1);
    EXPECT_EQ(r.siEntranceKey, 9);
    // Gives the remaining 3, and a stack that reaches 0 clears the slot's item as well as its
    // count.
    Dispatch(present(3));
    EXPECT_EQ(Person().clCharItem.clItem[30].siUnique, 0);
    // no reservation of the key: nothing taken
    Person().clCharItem.clItem[30] = Item(700, 4);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_PARTYHALL_PRESENT).I32(43).I16(700).I16(4).I16(2).I16(0).I16(30));
    EXPECT_EQ(Person().clCharItem.clItem[30].siItemNum, 4);
}

TEST_F(House, FeastEffectStopsThenStartsAKnownKind) {
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_FEASTEFFECT).I16(10).I16(3).I16(4));
    EXPECT_EQ(feast->siEffectKind, 10);
    EXPECT_EQ(feast->siEffectValue[1], 4);
    // Kind 11 is not a known one. The running kind 10 is stopped before the new kind is looked at,
    // so the result is -1 and not 10.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_FEASTEFFECT).I16(11).I16(3).I16(4));
    EXPECT_EQ(feast->siEffectKind, -1);
}

}  // namespace
}  // namespace testsupport
