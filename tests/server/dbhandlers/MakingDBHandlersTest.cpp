// The answer to a make: the receiver's slot, the maker's experience with its bonuses, the log of a
// large skill experience, the making events' gifts and a making order served at another's shop.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0300Making.h"
#include "common/protocol/DbMsg5100DailyQuest.h"
#include "common/protocol/Msg0300Making.h"
#include "common/protocol/Msg7000PersonalShop.h"
#include "common/protocol/Msg7200Making.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "common/records/cltPersonInfo.h"
#include "platform/Random.h"
#include "tests/server/dbhandlers/DBHandlerFixture.h"
#include "tests/support/FakeQuestQueries.h"
#include "tests/support/GiftItems.h"

namespace {

using dbtest::Bytes;
using dbtest::Item;
using dbtest::Record;

// These are person ids, carried in the body of the answer; the two ids below are character ids,
// and the maker's one goes in the packet header.
constexpr SI32 kMaker = 500, kCustomer = 600;
constexpr SI32 kMakerId = 3, kCustomerId = 4;
// The three differ by item type, which decides the making event's gift: the sword is
// ITEMTYPE_SWORD, the plain item type 11 and the goods ITEMTYPE_ETC. The experience sums are
// worked out on the goods.
constexpr SI16 kSword = 6000, kPlain = 6001, kGoods = 6002;

// The goods' worth: at the maker's level of 40 and the default rate a make of one gives
// 400,000 / 4,000 = 100, and half again, 150 of skill experience (the default rule of a non-object
// item); its experience is at most 20 per level.
constexpr SI64 kGoodsPrice = 400000;
// At 20 per level this puts the cap at 800, low enough for a make of two goods to run into it.
constexpr SI32 kMakerLevel = 40;

class MakingDB : public dbtest::DBHandlerTest {
protected:
    void SetUp() override {
        DBHandlerTest::SetUp();
        items = testsupport::AddGiftItems(server.get(), {kSword}, ITEMTYPE_SWORD);
        testsupport::AddGiftItems(server.get(), {kPlain}, 11);
        testsupport::AddGiftItems(server.get(), {kGoods}, ITEMTYPE_ETC);
        // The tables come before the loop below, which sets a price for every item added here.
        items->CreatePriceTables();
        for (SI16 unique : {kSword, kPlain, kGoods}) {
            cltItemInfo* info = items->GetItemInfo(unique);
            info->sMake.siMakeSkill = 5;
            info->sMake.siMakeSkillLevel = 1;
            items->SetItemPrice(unique, unique == kGoods ? kGoodsPrice : 1000, 1, true);
        }
        // The random script is global to the process, so it is cleared here and again in TearDown;
        // a value left unused by one test would otherwise decide a roll in the next.
        platform::ClearGameRandScript();
    }
    void TearDown() override {
        platform::ClearGameRandScript();
        DBHandlerTest::TearDown();
    }
    // Builds the database's answer byte by byte at fixed offsets, so a change to the layout of
    // sDBResponse_MakeItem must be followed here. A result of 1 is a make that succeeded and 2 one
    // that failed. The Put calls chain, so a test can overwrite a field afterwards: offset 24
    // holds the item, and 136 the count reserved from a shop order.
    static Record Made(SI32 result, SI16 count, SI16 unique = kSword, SI32 receiver = kMaker, SI16 pos = 20) {
        return Record(DBMSG_RESPONSE_MAKEITEM, sizeof(sDBResponse_MakeItem), kMakerId).Put<SI32>(8, result)
            .Put<SI32>(12, kMaker).Put<SI32>(16, receiver).Put<SI16>(20, pos).Put<SI16>(22, count)
            .Put(24, Item(unique, count)).Put<SI16>(138, unique);
    }
    // Without a matching message the body stays zeroed, so an expected 0 does not prove that the
    // report was sent; check the message types as well. With several reports the last one wins.
    static sMakeItemResultBody ResultOf(const std::vector<Bytes>& sent) {
        sMakeItemResultBody body{};
        for (const Bytes& m : sent)
            if (GetPacketType(m.data()) == GAMEMSG_RESPONSE_MAKEITEM_INFO) std::memcpy(&body, m.data() + kPacketHeaderSize, sizeof body);
        return body;
    }
    // Counts over everything sent to the database since dbSent was last cleared, not just since
    // the last make.
    size_t DBCount(UI16 type) const {
        size_t n = 0;
        for (const auto& s : server->dbSent) n += GetPacketType(s.bytes.data()) == type;
        return n;
    }
    // Tests that check experience or the daily quest start here, since the level sets the cap. The
    // others may put the maker online directly and leave the level alone.
    servertest::OnlinePerson& Maker(SI32 village = 0) {
        servertest::OnlinePerson& p = Online(kMakerId, kMaker, "Maker", village);
        p.character.GetPersonInfo()->clIP.clCommon.siLevel = kMakerLevel;
        return p;
    }
    // The skill experience the maker's 323 reports for a make of the goods.
    SI32 SkillExpOf(servertest::OnlinePerson& p, SI16 count = 1) {
        // Drops what was sent before, so the report read below belongs to this make.
        p.TakeSent();
        Db(Made(1, count, kGoods));
        return ResultOf(p.TakeSent()).siSkillExp;
    }
    cltItemManager* items = nullptr;
};

}  // namespace

TEST_F(MakingDB, AFailedMakeForAnotherRestoresThatPersonsOwnSlot) {
    servertest::OnlinePerson& maker = Online(kMakerId, kMaker, "Maker");
    servertest::OnlinePerson& customer = Online(kCustomerId, kCustomer, "Customer");
    // The maker holds a different item in the same slot number, 20, so an answer written to the
    // maker instead of the receiver would show as a changed unique.
    maker.character.GetPersonInfo()->clCharItem.clItem[20] = Item(kPlain, 9);
    // A slot value other than zero beforehand makes its reset by the answer visible.
    customer.character.SetSlotValue(20, 1234);
    Db(Made(2, 1, kSword, kCustomer));
    EXPECT_EQ(customer.character.GetSlotValue(20), 0);
    const auto sent = customer.TakeSent();
    ASSERT_EQ(dbtest::Types(sent), std::vector<UI16>{kMsgPersonItemChange});
    sPersonItemChange change;
    ASSERT_TRUE(change.FromBody(sent[0].data() + kPacketHeaderSize, sent[0].size() - kPacketHeaderSize));
    EXPECT_EQ(change.clItem.siUnique, kSword);
    EXPECT_TRUE(maker.TakeSent().empty());
    EXPECT_EQ(maker.character.GetPersonInfo()->clCharItem.clItem[20].siUnique, kPlain);
}

TEST_F(MakingDB, ACountOfZeroGivesNoExperienceButStillReports) {
    servertest::OnlinePerson& maker = Maker(7);
    // The period runs from 2000 to 2099, so the date is not what holds the gift back; the count of
    // zero is.
    server->clMakingEvent[0] = {20000101, 20991231, 100};
    Db(Made(1, 0, kGoods));
    const auto sent = maker.TakeSent();
    EXPECT_EQ(dbtest::Types(sent), (std::vector<UI16>{GAMEMSG_RESPONSE_MAKEITEM_INFO, kMsgPersonItemChange}));
    const sMakeItemResultBody body = ResultOf(sent);
    EXPECT_EQ(body.siExp, 0);
    EXPECT_EQ(body.siSkillExp, 0);
    EXPECT_EQ(DBCount(DBMSG_REQUEST_VILLAGEMAKEEXP), 0u);
    // The messages are copied and dbSent is left as it was, because the count of village messages
    // further down still runs over the whole list.
    EXPECT_TRUE(testsupport::GiftLines([&] {
        std::vector<Bytes> all;
        for (const auto& s : server->dbSent) all.push_back(s.bytes);
        return all;
    }(), kMakerId).empty());
    // a count made gives both and the village's share on session 4
    Db(Made(1, 2, kGoods));
    const sMakeItemResultBody two = ResultOf(maker.TakeSent());
    EXPECT_EQ(two.siExp, 20 * kMakerLevel) << "800,000 / 50 capped at 20 per level";
    // 800,000 / 4,000 = 200, and half again is 300.
    EXPECT_EQ(two.siSkillExp, 300);
    // Exactly one over both makes: the make of zero added none.
    ASSERT_EQ(DBCount(DBMSG_REQUEST_VILLAGEMAKEEXP), 1u);
    for (const auto& s : server->dbSent)
        if (GetPacketType(s.bytes.data()) == DBMSG_REQUEST_VILLAGEMAKEEXP) { EXPECT_EQ(s.session, 4); }
}

TEST_F(MakingDB, TheBonusPartsRaiseTheSkillExperience) {
    servertest::OnlinePerson& maker = Maker();
    cltBufInfo& buffs = maker.character.GetPersonInfo()->clBI.clBufInfo;
    EXPECT_EQ(SkillExpOf(maker), 150);
    // the Japan edition's switch without a configured percent: 20
    server->bMakeBonusSwitch = true;
    server->uiServiceArea = ConstServiceArea_Japan;
    // 150 raised by 20 percent is 180.
    EXPECT_EQ(SkillExpOf(maker), 180);
    // Switched off again so that the 20 percent does not mix into the buff figures below.
    server->bMakeBonusSwitch = false;
    // buffs 7 and 8 raise B to 150, but a buff 4 of 180 keeps its own
    buffs.SetBuf(0, 7, 0, 0, 0);
    buffs.SetBuf(1, 8, 0, 0, 0);
    // 150 percent on top of 150 is 375.
    EXPECT_EQ(SkillExpOf(maker), 375);
    buffs.SetBuf(2, 4, 100, 0, 0);
    // Buff 4 and the pair 7 and 8 do not add up; the larger counts. A buff 4 of 100 is below 150
    // and changes nothing, where a sum of 250 percent would have given 525.
    EXPECT_EQ(SkillExpOf(maker), 375);
    buffs.SetBuf(2, 4, 180, 0, 0);
    // Now 180 is the larger, and 150 x 2.8 = 420.
    EXPECT_EQ(SkillExpOf(maker), 420);
}

TEST_F(MakingDB, ALargeSkillExperienceIsLoggedFromThreeThousand) {
    servertest::OnlinePerson& maker = Maker();
    maker.character.GetPersonInfo()->clIP.clCommon.siLevel = 150;  // the cap of 20 per level reaches 3,000
    // 20 made: 7,996,000 / 4,000 = 1,999 and half again 2,998; then 8,000,000 gives 3,000
    items->SetItemPrice(kGoods, 399800, 1, true);
    // Half again of 1,999 is 2,998.5 and the fraction is dropped, which lands just under the
    // limit.
    EXPECT_EQ(SkillExpOf(maker, 20), 2998);
    EXPECT_TRUE(LogLines("Config\\SkillExp.log").empty());
    items->SetItemPrice(kGoods, kGoodsPrice, 1, true);
    EXPECT_EQ(SkillExpOf(maker, 20), 3000);
    // One line in total, so the limit includes 3,000 itself and the make of 2,998 left nothing
    // behind.
    EXPECT_EQ(LogLines("Config\\SkillExp.log"),
              std::vector<std::string>{"Name:Maker Exp:3000 Item:6002 Num:20 Item2:6002 Result:1"});
}

TEST_F(MakingDB, AMakingEventHitGivesAGiftOnlyForTheListedTypes) {
    Maker();
    server->sTime.wYear = 2026, server->sTime.wMonth = 6, server->sTime.wDay = 1;
    // The event starts and ends on the same day, so a hit on that day shows that both ends of the
    // period are included.
    server->clMakingEvent[1] = {20260601, 20260601, 100};
    // Clears dbSent after reading, so each call counts the gifts of the make just before it.
    auto gifts = [&] {
        std::vector<Bytes> all;
        for (const auto& s : server->dbSent) all.push_back(s.bytes);
        server->dbSent.clear();
        return testsupport::GiftLines(all, kMakerId).size();
    };
    testsupport::AddGiftItems(server.get(), {13017});
    // The same roll of 0 is scripted anew before each make, so the outcomes differ by item type or
    // date and not by luck.
    platform::ScriptGameRand({0});
    Db(Made(1, 1, kPlain));  // type 11
    EXPECT_EQ(gifts(), 0u);
    platform::ScriptGameRand({0});
    Db(Made(1, 1, kSword));
    EXPECT_EQ(gifts(), 1u);
    server->sTime.wDay = 2;  // after the period
    platform::ScriptGameRand({0});
    Db(Made(1, 1, kSword));
    EXPECT_EQ(gifts(), 0u);
}

TEST_F(MakingDB, AnOrderReachingZeroClosesTheShopForEveryoneAround) {
    servertest::OnlinePerson& maker = Online(kMakerId, kMaker, "Maker");
    servertest::OnlinePerson& customer = Online(kCustomerId, kCustomer, "Customer");
    cltCharServer& shopOwner = customer.character;
    shopOwner.uiPersonalShop[0] = 1;
    shopOwner.clShopData.siShopMode = 3;
    // The order has no count left, and the answer below reports one reserved and one made, so
    // nothing returns to it and it stays at zero.
    shopOwner.clShopData.clItem[0] = Item(kSword, 0);
    // Both must stand in the map's cells: the maker learns of the closing as somebody near the
    // shop, while the owner is told as well.
    ASSERT_EQ(maker.character.EnterCell(), 1);
    ASSERT_EQ(shopOwner.EnterCell(), 1);
    Db(Made(1, 1, kSword, kCustomer).Put<SI16>(136, 1));
    const auto makerSent = dbtest::Types(maker.TakeSent());
    EXPECT_EQ(std::count(makerSent.begin(), makerSent.end(), GAMEMSG_RESPONSE_MAKEPERSONALSHOP), 1);
    EXPECT_EQ(std::count(makerSent.begin(), makerSent.end(), GAMEMSG_RESPONSE_STOPPERSONALSHOP), 1);
    // The update comes last, after the shop has been closed.
    EXPECT_EQ(makerSent.back(), GAMEMSG_RESPONSE_PERSONALSHOPUPDATE);
    const auto ownerSent = dbtest::Types(customer.TakeSent());
    EXPECT_EQ(std::count(ownerSent.begin(), ownerSent.end(), GAMEMSG_RESPONSE_STOPPERSONALSHOP), 1);
    EXPECT_FALSE(shopOwner.IsShopOpen());
    EXPECT_EQ(shopOwner.clShopData.siShopMode, 0);
}

TEST_F(MakingDB, AnOrderWithCountLeftStaysOpen) {
    servertest::OnlinePerson& maker = Online(kMakerId, kMaker, "Maker");
    servertest::OnlinePerson& customer = Online(kCustomerId, kCustomer, "Customer");
    customer.character.uiPersonalShop[0] = 1;
    customer.character.clShopData.siShopMode = 3;
    customer.character.clShopData.clItem[0] = Item(kSword, 2);
    // nothing made: the reserved count goes back to the order
    Db(Made(1, 0, kSword, kCustomer).Put<SI16>(136, 3));
    // The 2 left in the order plus the 3 reserved and not made give 5, so the shop has a reason to
    // stay open.
    EXPECT_EQ(customer.character.clShopData.clItem[0].siItemNum, 5);
    EXPECT_TRUE(customer.character.IsShopOpen());
    // Neither character has entered a cell here, so this update reaches the maker directly and not
    // as a message to those around.
    EXPECT_EQ(dbtest::Types(maker.TakeSent()).back(), GAMEMSG_RESPONSE_PERSONALSHOPUPDATE);
}

TEST_F(MakingDB, ATruncatedAnswerIsDropped) {
    Online(kMakerId, kMaker, "Maker");
    Record r = Made(1, 1);
    r.bytes.pop_back();
    // The header's size is brought in line with the shortened data, so it is the length itself
    // that gets the answer dropped and not a mismatch between the two.
    SetPacketSize(r.bytes.data(), static_cast<UI16>(r.bytes.size()));
    DbShort(r, sizeof(sDBResponse_MakeItem));
}

TEST_F(MakingDB, ASetGroupItemCountsForItsGroupsQuest) {
    servertest::OnlinePerson& maker = Maker();
    testsupport::FakeQuestQueries quests;
    // Stands in for the quest lookup: a quest is going for condition 188 and for no other. The
    // type of 3 it hands back matches the index of the quest row prepared below.
    quests.isQuestGoing = [](SI32, SI32 condition, cltQuestGoing* going) {
        if (condition != 188) return false;
        going->siQuestType = 3;
        going->siPara1 = 2;  // the second group: 1817, 1819, ..., 1827
        return true;
    };
    cltQuestRecord& row = maker.character.GetPersonInfo()->clQuestInfo.clQuest[3];
    row.siCurQuestUnique = 900, row.siValue[0] = 20;  // taken
    // A reference into the live row, so each check reads the current count without fetching it
    // again.
    const SI16& count = row.siValue[3];
    Db(Made(1, 1, 1815));  // the first group's last
    Db(Made(1, 1, 1818));  // an even unique is in no group
    EXPECT_EQ(count, 0);
    Db(Made(1, 3, 1817));
    EXPECT_EQ(count, 3);
    maker.character.siQuestCountOverride = 5;  // the larger of the override and the count made
    Db(Made(1, 1, 1827));
    // The override of 5 beats the single item made, so 3 + 5 = 8.
    EXPECT_EQ(count, 8);
}

namespace {

// The third daily quest asks for made swords, rewarded with two goods.
class MakingItemQuest : public MakingDB {
protected:
    // Comes back to the client in the progress body's siQuestID, which is how the tests recognise
    // it.
    static constexpr SI32 kSeconds = 600;
    void SetUp() override {
        MakingDB::SetUp();
        maker = &Maker();
    }
    // Sets up the quest in the maker's own record: the item to make and the number needed, then
    // the reward and its count. Mode 0 counts a make of any grade, mode 1 just those of rare grade
    // 5.
    void Quest(SI32 needed, UI8 mode) {
        sDailyQuest3Info& q = maker->character.GetPersonInfo()->clDailyQuest3;
        q.siLead[0] = kSword;
        q.siLead[1] = needed;
        q.siValue[0] = kGoods;
        q.siValue[1] = 2;
        q.siValue2[3] = kSeconds;
        q.uiByte = mode;
    }
    // The number made so far, as the server keeps it in the quest record.
    SI16 Done() const { return maker->character.GetPersonInfo()->clDailyQuest3.siShort2; }
    static cltItem Rare(SI16 unique, SI16 count, UI32 grade) {
        cltItem item = Item(unique, count);
        item.SetRareGrade(grade);
        return item;
    }
    // The 8089 progress bodies the maker was sent since the last look.
    std::vector<sItemQuestProgressBody> Progress() {
        std::vector<sItemQuestProgressBody> out;
        for (const Bytes& m : maker->TakeSent()) {
            if (GetPacketType(m.data()) != GAMEMSG_RESPONSE_DAILYQUEST3_SITUATION) continue;
            EXPECT_EQ(m.size(), 17u);
            sItemQuestProgressBody body{};
            std::memcpy(&body, m.data() + kPacketHeaderSize, sizeof body);
            out.push_back(body);
        }
        return out;
    }
    // Reads the reward requests and empties dbSent, so a second call sees only what was sent in
    // between. Other database messages waiting there are thrown away too.
    std::vector<sDBRequest_DailyQuest3End> Ends() {
        std::vector<sDBRequest_DailyQuest3End> out;
        for (const auto& s : server->dbSent) {
            if (GetPacketType(s.bytes.data()) != DBMSG_REQUEST_DAILYQUEST3_END) continue;
            EXPECT_EQ(s.session, 0);
            sDBRequest_DailyQuest3End end;
            std::memcpy(static_cast<void*>(&end), s.bytes.data(), sizeof end);
            out.push_back(end);
        }
        server->dbSent.clear();
        return out;
    }
    servertest::OnlinePerson* maker = nullptr;
};

}  // namespace

TEST_F(MakingItemQuest, AMadeItemShowsTheProgressThenAsksForTheRewardOnce) {
    Quest(3, 0);
    Db(Made(1, 2, kSword));
    auto progress = Progress();
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_EQ(progress[0].siQuestID, kSeconds);
    EXPECT_EQ(progress[0].siProgress, 2);
    EXPECT_TRUE(Ends().empty());
    Db(Made(1, 4, kPlain));  // not the quest's item
    // The four plain items leave the count where the two swords put it.
    EXPECT_EQ(Done(), 2);
    EXPECT_TRUE(Progress().empty());

    Db(Made(1, 1, kSword));
    EXPECT_EQ(Done(), 3);
    const auto ends = Ends();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].siPersonID, kMaker);
    EXPECT_EQ(ends[0].siCharID, kMakerId);
    EXPECT_EQ(ends[0].uiSuccess, 1);
    EXPECT_EQ(ends[0].siQuestUnique, kSword);
    // The reward goes to slot 15 or above; lower slots are not offered for it.
    EXPECT_GE(ends[0].siSlot, 15);
    EXPECT_EQ(ends[0].clItem.siUnique, kGoods);
    EXPECT_EQ(ends[0].clItem.siItemNum, 2);
    EXPECT_EQ(ends[0].uiMode, 0);
    // The make that completes the quest sends the reward request in place of a progress message.
    EXPECT_TRUE(Progress().empty());
    // the answer is due: a further make asks nothing more
    Db(Made(1, 1, kSword));
    EXPECT_TRUE(Ends().empty());
}

TEST_F(MakingItemQuest, ModeOneCountsOnlyRareGradeFiveAndShowsNothingBelow) {
    Quest(2, 1);
    // Overwrites the item at offset 24 with one of grade 2, which mode 1 passes over; the next
    // make, of grade 5, is the first to count.
    Db(Made(1, 1, kSword).Put(24, Rare(kSword, 1, 2)));
    Db(Made(1, 1, kSword).Put(24, Rare(kSword, 1, 5)));
    EXPECT_EQ(Done(), 1);
    // One of two is done, yet no progress is sent, where mode 0 reports each step short of the
    // goal.
    EXPECT_TRUE(Progress().empty());
    EXPECT_TRUE(Ends().empty());
    Db(Made(1, 1, kSword).Put(24, Rare(kSword, 1, 5)));
    const auto ends = Ends();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].uiMode, 1);
}

TEST_F(MakingItemQuest, NoRoomShowsTheProgressAndTheNextMakeTriesAgain) {
    Quest(1, 0);
    cltItem* slots = maker->character.GetPersonInfo()->clCharItem.clItem;
    // Fills every slot a reward could take, from 15 to the end.
    for (SI32 s = 15; s < MAX_ITEM_PER_PERSON; ++s) slots[s] = Item(kPlain, 1);
    // The made item itself goes to slot 10, outside that range, so it neither needs nor uses up
    // room meant for the reward.
    Db(Made(1, 1, kSword, kMaker, 10));
    const auto progress = Progress();
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_EQ(progress[0].siProgress, 1);
    // The goal of 1 is reached, but without a free slot no request goes out and the quest stays
    // open for another try.
    EXPECT_TRUE(Ends().empty());
    // Frees a single slot, so the request below can name no other than 30.
    slots[30].Init();
    Db(Made(1, 1, kSword, kMaker, 10));
    const auto ends = Ends();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].siSlot, 30);
}

