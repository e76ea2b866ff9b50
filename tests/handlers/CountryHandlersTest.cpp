// The country, forced logouts, buffs, rewards, attendance and empire answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NLib/NotBuilt.h"
#include "client/cltClient.h"
#include "common/records/DialogIndexMall.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexTrade.h"
#include "common/characters/CharEffectSet.h"
#include "common/combat/CharEffectObjects.h"
#include "common/protocol/Msg7600CountryAnswers.h"
#include "common/records/cltEmoticonInfo.h"
#include "dialogs/mall/events/AttendDialogs.h"
#include "dialogs/menus/notices/CNNoticeBoxDlg.h"
#include "tests/handlers/HandlerFixture.h"

namespace {

using testsupport::HandlerFixture;
using testsupport::MsgBuilder;

// Shared start for the tests below: a client already in game with its person data ready. The
// static builders lay out answer bodies field by field, so a test can state its values and
// Dispatch() the result; their order and filler bytes must match what the handlers read.
class CountryHandlersTest : public HandlerFixture {
protected:
    void SetUp() override {
        HandlerFixture::SetUp();
        // Each key gets the same text in all five language columns, so what a test expects does
        // not hang on the language the client picks.
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        text(422, "t422");
        text(6264, "t6264");
        text(7991, "#totalstamp#/#needstamp#");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        // Drops whatever was recorded during set-up, so a later check that NotBuiltReached() is
        // empty speaks only for the messages of its own test.
        ClearNotBuiltReached();
        client->bPersonDataReady = true;
        client->SetGameState(GAMESTATE_IN_GAME);
    }
    static MsgBuilder Country(SI32 id, UI8 flag) {
        MsgBuilder m(GAMEMSG_RESPONSE_SETCOUNTRY);
        m.I32(id).U8(flag);
        return m;
    }
    static MsgBuilder AddBuf(SI16 index, SI16 kind, SI16 power, SI32 type, SI32 time) {
        // Kind and power share one 32-bit field, power in the upper half: kind 7 with power 20
        // becomes 0x00140007. Both go through UI16 first, as a negative kind would otherwise
        // sign-extend over the power.
        MsgBuilder m(GAMEMSG_RESPONSE_ADDBUF);
        m.Zeros(2).I16(index).I32(static_cast<SI32>((static_cast<UI32>(static_cast<UI16>(power)) << 16) |
                                                    static_cast<UI16>(kind)))
            .I32(type)
            .I32(time);
        return m;
    }
    static MsgBuilder Attendance(SI16 total, SI16 needed, UI8 show = 1) {
        MsgBuilder m(GAMEMSG_RESPONSE_ATTENDANCE);
        m.I16(total).I16(needed).Zeros(1).U8(show);
        return m;
    }
};

// Only the editions whose texts are of language area 4, 8, 64 or 128 keep the country.
TEST_F(CountryHandlersTest, TheCountryIsKeptOnlyUnderItsLanguageAreas) {
    RegisterPanel(234);
    client->Whole().uiLanguageArea = ConstServiceArea_Korea;
    // Under the Korean area the answer is dropped whole: no dialog is built and the show flag
    // stays 0, although the message carries 1.
    Dispatch(Country(-1, 1));
    EXPECT_EQ(client->GetDialog(DLG_SETCOUNTRY), nullptr);
    EXPECT_EQ(Person().clBI.uiShowCountry, 0);

    client->Whole().uiLanguageArea = ConstServiceArea_English;
    Dispatch(Country(-1, 1));
    EXPECT_NE(client->GetDialog(DLG_SETCOUNTRY), nullptr);
    EXPECT_EQ(Person().clBI.siCountryCode, -1);
    EXPECT_EQ(Person().clBI.uiShowCountry, 1);
    // A real code replaces the -1 kept before, this time sent with the flag at 0.
    Dispatch(Country(12, 0));
    EXPECT_EQ(Person().clBI.siCountryCode, 12);
}

TEST_F(CountryHandlersTest, BuffsSetAndClearTheirEntryAndBit) {
    cltBufInfo& bufs = Person().clBI.clBufInfo;
    // The type is sent as 0x10002 but kept as 2: only its low 16 bits reach the entry.
    Dispatch(AddBuf(3, 7, 20, 0x10002, 60000));
    EXPECT_EQ(bufs.m_stBuf[3].siKind, 7);
    EXPECT_EQ(bufs.m_stBuf[3].siPower, 20);
    EXPECT_EQ(bufs.m_stBuf[3].siType, 2);
    EXPECT_EQ(bufs.m_stBuf[3].siOverTime, 60000);
    EXPECT_TRUE(bufs.IsHave(7));

    // A copy of the whole buff record. Index 12 must be refused without a trace, and comparing all
    // the bytes also catches a write to a neighbouring entry.
    const cltBufInfo before = bufs;
    Dispatch(AddBuf(12, 9, 1, 1, 1));
    EXPECT_EQ(std::memcmp(&before, &bufs, sizeof before), 0);

    // Kind 40 is stored in its entry but must leave clActive alone. The copy still serves for
    // comparison because the refused message before it changed nothing.
    Dispatch(AddBuf(4, 40, 1, 1, 1));
    EXPECT_EQ(bufs.m_stBuf[4].siKind, 40);
    EXPECT_EQ(std::memcmp(&before.clActive, &bufs.clActive, sizeof before.clActive), 0);

    // The delete message names only the index. The kind whose bit has to be cleared, 7 here, must
    // therefore be taken from the entry before that is zeroed.
    MsgBuilder del(GAMEMSG_RESPONSE_DELETEBUF);
    del.Zeros(2).I16(3);
    Dispatch(del);
    EXPECT_EQ(bufs.m_stBuf[3].siKind, 0);
    EXPECT_FALSE(bufs.IsHave(7));
}

// The first forced logout waits a second of the pass clock, not of a held main thread.
TEST_F(CountryHandlersTest, AForcedLogoutReturnsToTheLoginDialogASecondLater) {
    // With the clock held at 7000 the return falls due at 8000: a step at 7999 still stays in
    // game, and the step at exactly 8000 leaves.
    client->CurrentClock = 7000;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_FORCEDLOGOUT));
    EXPECT_EQ(Notices(), std::vector<std::string>{"t422/t6264"});
    // The person data flag and the user state change with the message itself; only the change of
    // game state waits for the second to pass.
    EXPECT_FALSE(client->bPersonDataReady);
    EXPECT_EQ(client->clUserState.load(), static_cast<UI32>(cltClient::USERSTATE_FRONT_CONNECTING));
    client->StepLeaveReturn(7999);
    EXPECT_EQ(client->GetGameState(), GAMESTATE_IN_GAME);
    client->StepLeaveReturn(8000);
    EXPECT_EQ(client->GetGameState(), GAMESTATE_LOGIN_START);
}

TEST_F(CountryHandlersTest, TheNoticeBoxLogoutsLeaveAtOnce) {
    DialogClasses().Set(DLG_NOTICEBOX, {&Construct<CNNoticeBoxDlg>, nullptr, nullptr});
    // Pairs each message with the kind of box it must open; the third differs from the first two.
    for (const auto& [type, kind] : {std::pair{GAMEMSG_RESPONSE_FORCEDLOGOUT2, 16},
                                     std::pair{GAMEMSG_RESPONSE_FORCEDLOGOUT3, 16},
                                     std::pair{GAMEMSG_RESPONSE_FORCEDLOGOUT4, 22}}) {
        // Each pass leaves the client at the login start with its data flag cleared. Without this
        // reset the later passes would succeed on what the pass before them left behind.
        client->SetGameState(GAMESTATE_IN_GAME);
        client->bPersonDataReady = true;
        client->clUserState = cltClient::USERSTATE_GAME_LOGON;
        Dispatch(MsgBuilder(type));
        EXPECT_EQ(client->GetGameState(), GAMESTATE_LOGIN_START) << type;
        EXPECT_EQ(client->clUserState.load(), static_cast<UI32>(cltClient::USERSTATE_FRONT_CONNECTING)) << type;
        EXPECT_FALSE(client->bPersonDataReady) << type;
        const auto* box = client->GetDialogAs<CNNoticeBoxDlg>(DLG_NOTICEBOX);
        ASSERT_NE(box, nullptr) << type;
        EXPECT_EQ(box->GetKind(), kind) << type;
    }
    // These logouts have already changed the state, so no delayed return may remain to fire later.
    EXPECT_FALSE(client->IsLeaveReturnPending());
}

TEST_F(CountryHandlersTest, AttendanceKeepsAFormerCountForANegativeOne) {
    Dispatch(Attendance(3, 10));
    // The -1 leaves the needed count at the 10 of the first answer, while the total moves from 3
    // to 4.
    Dispatch(Attendance(4, -1));
    const auto* notice = client->GetDialogAs<CNAttendNoticeDlg>(DLG_ATTENDNOTICE);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetTotalStamp(), 4);
    EXPECT_EQ(notice->GetNeedStamp(), 10);
    const auto* board = client->GetDialogAs<CNAttendCheckDlg>(DLG_ATTENDCHECK);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->GetStampCount(), 4);
    EXPECT_TRUE(notice->IsShown());
    // The total follows the same rule: -1 leaves the board at 4.
    Dispatch(Attendance(-1, -1));
    EXPECT_EQ(board->GetStampCount(), 4);
    Dispatch(Attendance(6, 11, 0));  // hidden, still counted
    EXPECT_FALSE(notice->IsShown());
    EXPECT_EQ(notice->GetTotalStamp(), 6);
    EXPECT_EQ(board->GetStampCount(), 6);
    // Hiding keeps the same dialog object, so the pointer taken earlier is still the registered
    // one.
    EXPECT_EQ(client->GetDialog(DLG_ATTENDNOTICE), notice);
}

// Only result 1 sets the count; a negative count is ignored.
TEST_F(CountryHandlersTest, AStampAnswerSetsTheBoardOnlyWithResultOne) {
    auto stamp = [](SI32 count, SI8 result) {
        MsgBuilder m(GAMEMSG_RESPONSE_ATTENDANCE_STAMP);
        m.I32(count).Zeros(4).U8(static_cast<UI8>(result));
        return m;
    };
    // With result 0 the board is not even built, which is why the dialog itself is checked and not
    // a count.
    Dispatch(stamp(5, 0));
    EXPECT_EQ(client->GetDialog(DLG_ATTENDCHECK), nullptr);
    Dispatch(stamp(5, 1));
    const auto* board = client->GetDialogAs<CNAttendCheckDlg>(DLG_ATTENDCHECK);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->GetStampCount(), 5);
    // Two answers that must both be ignored: 9 has the wrong result, and -3 has the right result
    // but a negative count. The board stays at 5.
    Dispatch(stamp(9, 2));
    Dispatch(stamp(-3, 1));
    EXPECT_EQ(board->GetStampCount(), 5);
}

TEST_F(CountryHandlersTest, AReceivedRewardFillsItsSlotAndTheMoney) {
    // The message is sent as the raw struct, so it is zeroed first and the fields not set below go
    // out as zero.
    sMsgReceiveSystemReward m{};
    m.siSlot = 30;
    m.clItem.InitUnique(5000);
    m.clItem.siItemNum = 2;
    // Too large for 32 bits, so a handler that cut the money short would fail the last check.
    m.siMoney = 123456789012LL;
    MsgBuilder b(GAMEMSG_RESPONSE_RECEIVESYSTEMREWARD);
    b.Raw(&m, sizeof m);
    Dispatch(b);
    EXPECT_EQ(Person().clCharItem.clItem[30].siUnique, 5000);
    EXPECT_EQ(Person().clIP.siMoney, 123456789012LL);
}

}  // namespace

namespace {

// The four values are the worn sets' kinds and steps, kept on the player's own character in order.
TEST_F(CountryHandlersTest, TheSetItemStateIsKeptOnThePlayersCharacter) {
    MsgBuilder m(GAMEMSG_RESPONSE_SETITEMSTATE);
    // The -1 in the last place checks that the values are kept as signed numbers.
    m.I16(3).I16(5).I16(7).I16(-1);
    Dispatch(m);
    EXPECT_EQ(std::vector<SI16>(me->siSetItem, me->siSetItem + 4), (std::vector<SI16>{3, 5, 7, -1}));
    EXPECT_TRUE(NotBuiltReached().empty());
    // a worn set taken off clears the state again
    MsgBuilder off(GAMEMSG_RESPONSE_SETITEMSTATE);
    // Eight zero bytes are the four 16-bit values, all zero.
    off.Zeros(8);
    Dispatch(off);
    EXPECT_EQ(std::vector<SI16>(me->siSetItem, me->siSetItem + 4), (std::vector<SI16>{0, 0, 0, 0}));
}

// The server's number starts an emoticon only inside the loaded table, not merely below its capacity.
TEST_F(CountryHandlersTest, AnEmoticonOutsideTheTableStartsNothing) {
    auto* table = client->Install(MainManagerMember<cltEmoticonInfo>(), new cltEmoticonInfo());
    // Only entries 0 and 1 are filled, so number 5 below lies past the loaded part of the table.
    table->SetEntry(0, "a", 0, 3, 2);
    table->SetEntry(1, "b", 3, 3, 2);
    me->pclEffects.reset(new cltCharEffectObjects());
    ASSERT_GT(me->GetLife(), 0);
    auto emoticon = [this](UI16 number) {
        MsgBuilder m(GAMEMSG_RESPONSE_EMOTICON);
        m.U16(number).I16(1);
        Dispatch(m);
    };
    // The refused number goes first, while no emoticon is on yet; after number 1 has started one,
    // this check could no longer tell the two apart.
    emoticon(5);
    EXPECT_FALSE(me->pclEffects->IsEmoticonOn());
    emoticon(1);
    EXPECT_TRUE(me->pclEffects->IsEmoticonOn());
}

}  // namespace
