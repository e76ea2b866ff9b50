// The server notice queue (filled by the game systems, the megaphone and the second database link,
// sent 20 at a time to a notice group), the token lottery, the MofuMofu reservations and the year
// ranking of the current year.
#include <gtest/gtest.h>

#include <cstdint>

#include <cstring>

#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0100Gifts.h"
#include "common/protocol/DbMsg6000Events.h"
#include "common/records/ItemTypeNumbers.h"
#include "tests/common/items/ItemTestSupport.h"
#include "common/protocol/DbMsgOtherLinks.h"
#include "common/protocol/Msg5900AdminNotices.h"
#include "common/protocol/Msg6800ItemMall.h"
#include "common/systems/cltBlackWarWorld.h"
#include "common/systems/cltFeastManager.h"
#include "common/systems/cltGuildManager.h"
#include "common/systems/cltPVPLeagueManager.h"
#include "common/systems/cltVillageEvents.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/protocol/Msg7200Making.h"
#include "tests/server/dbhandlers/DBHandlerFixture.h"

namespace {

using dbtest::Bytes;
using dbtest::Record;
using dbtest::Types;

constexpr SI32 kPerson = 900;
constexpr UI16 kChar = 7;

// Puts one person online at kChar before each test. Notices are checked in the server's queue and,
// after FlushNotices, in what that person was sent.
class NoticeDB : public dbtest::DBHandlerTest {
protected:
    void SetUp() override {
        DBHandlerTest::SetUp();
        person = &Online(kChar, kPerson, "Lucky");
    }
    cltPersonInfo& Info() { return *person->character.GetPersonInfo(); }
    // TakeSent empties the person's list, so this counts only what came since the last call and
    // throws away messages of other types on the way. Call it once per check.
    size_t NoticesSent(servertest::OnlinePerson& p) {
        size_t n = 0;
        for (const auto& m : p.TakeSent()) n += GetPacketType(m.data()) == GAMEMSG_RESPONSE_COMMUNITYPOST;
        return n;
    }
    // Kept while a test brings further persons online, so a later Online call must not move the
    // earlier entries.
    servertest::OnlinePerson* person = nullptr;
};

}  // namespace

TEST_F(NoticeDB, TheRingRefusesANoticeWhileItsNextEntryIsUnsentAndSendsTwentyAtATimeToTheirGroup) {
    servertest::OnlinePerson& other = Online(8, 901, "Other");
    other.character.siChannel = 3;
    // Fills the whole ring. Entry 0 is for group 3 and the others are for group 0, so one batch
    // shows both the batch size and the sorting by group.
    for (SI32 i = 0; i < cltServer::kNoticeQueueSize; ++i)
        ASSERT_TRUE(server->AddNotice("text", "name", "", 1, i == 0 ? 3 : 0)) << i;
    EXPECT_FALSE(server->AddNotice("late", "name", "", 1, 0));  // entry 0 is not sent yet

    server->FlushNotices();
    // The first batch is entries 0 to 19. Entry 0 goes to the person in channel 3 and the other 19
    // to the person who was left in the default channel, and neither sees the other group's
    // notices.
    EXPECT_EQ(NoticesSent(*person), 19u);
    EXPECT_EQ(NoticesSent(other), 1u);
    EXPECT_EQ(server->Notice(0).szText[0], 0);
    // The notice was queued with kind 1, so the 2 shows that a sent entry is reset and not merely
    // marked as read.
    EXPECT_EQ(server->Notice(0).siKind, 2);
    EXPECT_EQ(server->siNoticeRead, 20);
    // The write position has wrapped to 0, and the flush freed exactly 20 entries. This notice and
    // the 19 after it fit, and the next one meets entry 20, which still waits.
    ASSERT_TRUE(server->AddNotice("now", "name", "", 1, 0));
    EXPECT_STREQ(server->Notice(0).szText, "now");
    for (SI32 i = 1; i < 20; ++i) ASSERT_TRUE(server->AddNotice("more", "name", "", 1, 0)) << i;
    EXPECT_FALSE(server->AddNotice("next", "name", "", 1, 0));  // entry 20 is not sent yet

    // a notice body of 424 bytes: texts and the kind
    server->FlushNotices();
    const auto sent = person->TakeSent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].size(), 429u);
}

TEST_F(NoticeDB, AnEntryWithoutItsTextOrNameIsDroppedUnsent) {
    // AddNotice accepts an empty text or name; the check comes at sending time. The entry must be
    // released there as well, because an entry that still holds a notice blocks the ring once the
    // write position comes round to it.
    ASSERT_TRUE(server->AddNotice("", "name", "", 1, 0));
    ASSERT_TRUE(server->AddNotice("text", "", "", 1, 0));
    server->FlushNotices();
    EXPECT_EQ(NoticesSent(*person), 0u);
    EXPECT_FALSE(server->Notice(0).Holds());
    EXPECT_FALSE(server->Notice(1).Holds());
}

TEST_F(NoticeDB, TheGameSystemsNoticesReachTheServersQueue) {
    // The three worlds are plain local objects that are never handed the server, yet their notices
    // land in its queue in the order of the calls.
    cltFeastWorld feast;
    feast.QueueNotice("feast", "host", 2);
    cltBlackWarWorld war;
    war.QueueNotice("war", "title", 5);
    cltPVPLeagueWorld league;
    league.QueueNotice("league", "title", 2);
    EXPECT_STREQ(server->Notice(0).szText, "feast");
    EXPECT_STREQ(server->Notice(0).szName, "host");
    EXPECT_EQ(server->Notice(1).siKind, 5);
    EXPECT_STREQ(server->Notice(2).szText, "league");
    EXPECT_EQ(server->siNoticeWrite, 3);
    // the league's chat notice goes to every character through the server's chat notice
    league.ChatNoticeToAll("ignored", "match over");
    EXPECT_EQ(Types(person->TakeSent()), std::vector<UI16>{GAMEMSG_RESPONSE_NAMED_LINE});
}

TEST_F(NoticeDB, TheSecondLinksNoticeIsQueuedWithKindTwo) {
    Record r(DBMSG_RESPONSE_DBLINK2_NOTICE, sizeof(sDBResponse_DBLink2Notice));
    // The text has 128 bytes from 12 on, the name 32 bytes from 140 on, and the second text
    // follows at 172.
    r.Text(12, "maintenance").Text(140, "GM").Text(172, "soon");
    server->DBLink2MsgOperation(r.bytes.data(), r.bytes.size());
    EXPECT_EQ(server->siNoticeWrite, 0);  // the flag at 8 is not set
    r.Put<SI32>(8, 1);
    server->DBLink2MsgOperation(r.bytes.data(), r.bytes.size());
    ASSERT_EQ(server->siNoticeWrite, 1);
    EXPECT_STREQ(server->Notice(0).szText, "maintenance");
    EXPECT_STREQ(server->Notice(0).szName, "GM");
    EXPECT_STREQ(server->Notice(0).szText2, "soon");
    EXPECT_EQ(server->Notice(0).siKind, 2);
    EXPECT_EQ(server->Notice(0).siAudience, 0);
    // one byte short: dropped with the link's line
    Record shortOne(DBMSG_RESPONSE_DBLINK2_NOTICE, sizeof(sDBResponse_DBLink2Notice) - 1);
    // The flag is set, so only the missing byte can be the reason that nothing is queued.
    shortOne.Put<SI32>(8, 1);
    server->DBLink2MsgOperation(shortOne.bytes.data(), shortOne.bytes.size());
    EXPECT_EQ(server->siNoticeWrite, 1);
}

TEST_F(NoticeDB, ALotteryRefusalEndsTheWaitAloneAWinFillsBothSlotsAndShowsThePrize) {
    // Builds the answer for a given result. Slots 10 and 11 and both items are filled in for a
    // refusal too, so the test can show that a refusal leaves them alone.
    const auto lottery = [](SI32 result) {
        return Record(DBMSG_RESPONSE_TOKENLOTTERY, sizeof(sDBResponse_TokenLottery), kChar).Put<SI32>(8, result)
            .Put<SI32>(12, kPerson).Put<SI16>(16, 10).Put<SI16>(18, 11).Put(20, dbtest::Item(13602, 4))
            .Put(104, dbtest::Item(13603, 1)).Put<SI16>(188, 321).Put<UI8>(190, 1).Put(192, dbtest::Item(5400, 2));
    };
    person->character.clAnswers.bLotteryPending = 1;
    person->character.clStep.dwSlotLock[10] = 99;
    // A refusal clears the pending mark, so the person can ask again, but the lock of 99 on slot
    // 10 stays and nothing is sent.
    Db(lottery(-2));
    EXPECT_EQ(person->character.clAnswers.bLotteryPending, 0);
    EXPECT_EQ(person->character.clStep.dwSlotLock[10], 99);
    EXPECT_EQ(Info().clCharItem.clItem[10].siUnique, 0);
    EXPECT_TRUE(person->TakeSent().empty());

    // The pending mark is already cleared at this point, so the win is applied without it. Slot 10
    // is unlocked as it is filled.
    Db(lottery(1));
    EXPECT_EQ(person->character.clStep.dwSlotLock[10], 0);
    EXPECT_EQ(Info().clCharItem.clItem[10].siUnique, 13602);
    EXPECT_EQ(Info().clCharItem.clItem[11].siUnique, 13603);
    EXPECT_EQ(person->character.clAnswers.siLotteryCounter, 321);
    const auto sent = person->TakeSent();
    ASSERT_EQ(Types(sent), (std::vector<UI16>{kMsgPersonItemChange, kMsgPersonItemChange,
                                              GAMEMSG_RESPONSE_GACHA_BUY}));
    // 6903: 97 bytes, the first-prize byte at 0, the prize at 4, the counter at 88
    Bytes want(92, 0);
    want[0] = 1;
    const cltItem prize = dbtest::Item(5400, 2);
    std::memcpy(want.data() + 4, &prize, sizeof prize);
    want[88] = 321 & 0xFF;
    want[89] = 321 >> 8;
    ASSERT_EQ(sent[2].size(), 97u);
    EXPECT_EQ(dbtest::BodyOf(sent[2]), want);
}

TEST_F(NoticeDB, AMofuMofuReservationAnswersWithTheTableWhichOnlyARefusalChanges) {
    auto* event = server->Install(MainManagerMember<cltMofuMofuEvent>(), new cltMofuMofuEvent());
    // A copy, not a pointer, so the date and hour stay available for building the answers whatever
    // happens to the slot. The event makes its own dates, and the test takes over whichever the
    // first slot has.
    const cltMofuMofuEvent::sSlot first = *event->GetSlot(0);
    // The slot is marked for village 12 beforehand, as it is while a request is under way. A
    // success therefore has nothing to change in the table, and a refusal has to free the slot.
    event->SetSlotVillage(first.siYear, first.siMonth, first.siDay, first.siHour, 12);
    const auto reserve = [&](SI32 result) {
        return Record(DBMSG_RESPONSE_MOFUMOFUEVENT_RESERVE, sizeof(sDBResponse_MofuMofuEvent_Reserve), kChar)
            .Put<SI32>(8, result).Put<UI16>(12, first.siYear).Put<UI16>(14, first.siMonth).Put<UI16>(18, first.siDay)
            .Put<UI16>(20, first.siHour).Put<SI32>(28, 12).Put<SI64>(32, 500).Put<SI64>(40, 9500);
    };
    Db(reserve(1));  // no city hall unit for village 12: nothing else changes
    EXPECT_EQ(event->GetSlot(0)->siVillage, 12);
    EXPECT_TRUE(server->dbSent.empty());
    auto sent = person->TakeSent();
    ASSERT_EQ(Types(sent), (std::vector<UI16>{GAMEMSG_RESPONSE_MOFUMOFUEVENT_RESERVE, GAMEMSG_RESPONSE_MOFUMOFUEVENT_RESERVELIST}));
    EXPECT_EQ(sent[0].size(), 17u);
    ASSERT_EQ(sent[1].size(), 487u);
    SI32 village = 0;
    // The list body has two bytes before its first entry, and the village is at 16 within the
    // entry.
    std::memcpy(&village, sent[1].data() + kPacketHeaderSize + 2 + 16, sizeof village);
    EXPECT_EQ(village, 12);

    Db(reserve(-1));
    EXPECT_EQ(event->GetSlot(0)->siVillage, 0);
    sent = person->TakeSent();
    ASSERT_EQ(sent.size(), 2u);
    SI32 result = 0;
    std::memcpy(&result, sent[0].data() + kPacketHeaderSize, sizeof result);
    EXPECT_EQ(result, -1);

    // a cost beyond any account is refused whole: nothing paid, nothing answered
    Db(reserve(1).Put<SI64>(32, INT64_MIN));
    EXPECT_TRUE(server->dbSent.empty());
    EXPECT_TRUE(person->TakeSent().empty());
}

TEST_F(NoticeDB, TheCurrentYearsRankingOnlyUpdatesTheKeptValue) {
    auto* guilds = server->Install(MainManagerMember<cltGuildManager>(), new cltGuildManager(cm, PROGRAMMODE_SERVER, 17, ""));
    guilds->siLastYearBestGuild = 4;
    server->clDate.uiYear = 7;
    Record r(DBMSG_RESPONSE_YEARRANKING, sizeof(sDBResponse_YearRanking));
    // The byte at 14 is the year of the ranking and equals the server's year 7. Guild 9 is sent as
    // the best one, yet only its score of 1234 is taken over and guild 4 stays.
    r.Put<UI8>(14, 7).Put<SI32>(20, 9).Text(24 + 4, "Wolves").Put<SI32>(24 + 20, 1234).Put<UI8>(536, 1);
    Db(r);
    EXPECT_EQ(guilds->siYearBestScore, 1234);
    EXPECT_EQ(guilds->siLastYearBestGuild, 4);
    EXPECT_TRUE(server->dbSent.empty());
    EXPECT_TRUE(person->TakeSent().empty());
    EXPECT_TRUE(LogLines("config\\GuildRank").empty());
    // a new year keeps the new best guild and logs the day
    Db(r.Put<UI8>(14, 6));
    EXPECT_EQ(guilds->siLastYearBestGuild, 9);
    EXPECT_FALSE(LogLines("config\\GuildRank").empty());
    EXPECT_EQ(Types(person->TakeSent()), std::vector<UI16>{GAMEMSG_RESPONSE_GUILDDUNGEON_NOTICE});  // to everyone
    // a person's own page: 8054 of 529 bytes with the two values in the last entry's tail
    Db(r.Put<UI16>(6, kChar).Put<SI32>(540, 11).Put<SI32>(544, 12));
    const auto sent = person->TakeSent();
    ASSERT_EQ(Types(sent), std::vector<UI16>{GAMEMSG_RESPONSE_INSTANTDUNGEON_RANKLIST});
    ASSERT_EQ(sent[0].size(), 529u);
    SI16 values[2] = {};
    std::memcpy(values, sent[0].data() + kPacketHeaderSize + 520, sizeof values);
    EXPECT_EQ(values[0], 11);
    EXPECT_EQ(values[1], 12);
}

TEST_F(NoticeDB, ANewYearsRewardGoesAsAGiftToEveryMemberOfEachKnownRankedGuild) {
    auto* items = server->Install(MainManagerMember<cltItemManager>(), new cltItemManager());
    items->SetItemType(ITEMTYPE_SWORD, 0x10091, 0x1003, "SWORD", "Sword");
    // The reward item has to be registered, because the gifts are built from it.
    ASSERT_GT(itemtest::Register(*items, {18525, ITEMTYPE_SWORD, "Crown"}), 0);
    auto* guilds = server->Install(MainManagerMember<cltGuildManager>(), new cltGuildManager(cm, PROGRAMMODE_SERVER, 17, ""));
    cltGuild g{};
    g.siUnique = 9;
    // The ranking rows carry nothing but a name here, so the guild is found by its name. The rest
    // of the array is zero from the initialisation, which ends the string.
    std::memcpy(g.szName, "Wolves", 6);
    g.clMember[0].siPersonID = 501;
    // Members 1 to 3 are left empty, so the loop over the members has to skip gaps and not stop at
    // the first one.
    g.clMember[4].siPersonID = 502;
    ASSERT_TRUE(guilds->AddGuild(&g));
    server->clDate.uiYear = 7;
    server->sTime.wYear = 2026;
    server->sTime.wMonth = 3;
    server->sTime.wDay = 10;
    Record r(DBMSG_RESPONSE_YEARRANKING, sizeof(sDBResponse_YearRanking));
    r.Put<UI8>(14, 6).Text(24 + 4, "Wolves").Text(24 + 52 + 4, "Nobody").Put<UI8>(536, 1);
    Db(r);
    std::vector<sDBRequest_GiveGift> gifts;
    for (const auto& s : server->dbSent) {
        if (GetPacketType(s.bytes.data()) != DBMSG_REQUEST_GIVEGIFT) continue;
        sDBRequest_GiveGift gift;
        std::memcpy(static_cast<void*>(&gift), s.bytes.data(), sizeof gift);
        gifts.push_back(gift);
    }
    ASSERT_EQ(gifts.size(), 2u);  // the unknown second guild gets nothing
    EXPECT_EQ(gifts[0].siPersonID, 501);
    EXPECT_EQ(gifts[1].siPersonID, 502);
    for (const auto& gift : gifts) {
        EXPECT_EQ(gift.siKind, GIVEGIFT_KIND_EVENT);
        EXPECT_EQ(gift.clGift.clItem.siUnique, 18525);
        EXPECT_EQ(gift.clGift.clItem.GetItemNum(), 1);
        // The item stores the year as two digits, 2026 - 2000 = 26. Its limit falls on day 22,
        // twelve days after the clock's 10 March.
        EXPECT_EQ(gift.clGift.clItem.uiDateYear, 26);
        EXPECT_EQ(gift.clGift.clItem.uiDateDay, 10);
        EXPECT_EQ(gift.clGift.clLimitTime.wDay, 22);
    }
    EXPECT_TRUE(LogLines("config\\GuildRank").size() >= 2u);  // the day and "Reward"
}

TEST_F(NoticeDB, EachAnswerOneByteShortIsDroppedWithItsLine) {
    const std::pair<UI16, size_t> rows[] = {
        {6001, sizeof(sDBResponse_TokenLottery)},
        {6101, sizeof(sDBResponse_MofuMofuEvent_Reserve)},
        {6103, sizeof(sDBResponse_MofuMofuEvent_ReserveList)},
        {8929, sizeof(sDBResponse_YearRanking)},
    };
    // Every row names character 7, who is online, so an answer that was handled despite its length
    // could show up in that person's messages.
    for (const auto& [type, size] : rows) {
        SCOPED_TRACE(type);
        DbShort(Record(type, size - 1, kChar), size);
    }
    EXPECT_TRUE(person->TakeSent().empty());
}
