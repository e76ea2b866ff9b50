// The horse, paid-service and master-list answers, and the announcements of rare and master results:
// what each changes, shows or asks of the dialogs that are not built yet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NLib/NotBuilt.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexSocial.h"
#include "handlers/MakingHandlers.h"
#include "handlers/TradeHandlers.h"
#include "common/records/HorseRecord.h"
#include "tests/handlers/HandlerFixture.h"
#include "dialogs/social/masters/CNMasterDlg.h"
#include "interface/CListBox.h"
#include "common/protocol/Msg0100Masters.h"
#include "tests/support/RecordingCharStatusWindow.h"

namespace {

using testsupport::HandlerFixture;
using testsupport::MsgBuilder;

// This number and the next differ from the fixture's 71 to 77, so they cannot be mistaken for one
// of its sounds.
constexpr SI32 kMasterSound = 80;
constexpr SI32 kHungrySound = 81;

class HorseAndNoticeHandlersTest : public HandlerFixture {
protected:
    // The base SetUp has already written and loaded its own texts, so this table is written after
    // it and LoadTexts is called again. The two sounds also have to wait, since the base makes the
    // name table.
    void SetUp() override {
        HandlerFixture::SetUp();
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {1269, 1270, 1271, 1272, 1273, 1274, 1275, 1276, 9607, 9608, 1289, 861, 8880, 878, 5936, 6189,
                        6610, 6612, 7083, 6831, 1343, 1344, 6631, 1345, 1346, 1349, 1350})
            text(key, "t" + std::to_string(key));
        text(1290, "paid %I64d");
        text(862, "#user# made");
        text(8873, "#user# got #item#");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        MainManager<cltNameValueTable>(client)->Add("SOUND_EFFECT_MAKE_MASTER", kMasterSound);
        MainManager<cltNameValueTable>(client)->Add("SOUND_EFFECT_HORSE_HUNGRY", kHungrySound);
        client->bPersonDataReady = true;
        // Starts the record of unbuilt parts empty, so a test can check that nothing was reached.
        ClearNotBuiltReached();
    }
    void TearDown() override {
        g_clClientSettings = sClientSettings();
        HandlerFixture::TearDown();
    }
    // The record goes into the message as raw bytes, followed by four zero bytes.
    static MsgBuilder HorseInfo(const cltPersonHorseInfo& record) {
        MsgBuilder m(226);
        m.Raw(&record, sizeof record).Zeros(4);
        return m;
    }
    // Before the item come 24 bytes: 20 of name, a 2-byte number and 2 of filler. Three numbers
    // follow the item, and the rare notice (137) takes its kind from the first.
    static MsgBuilder MakeNotice(UI16 type, SI32 first, SI32 second = 0) {
        cltItem item;
        item.InitUnique(5000);
        MsgBuilder m(type);
        m.Text("Ann", 20).I16(30).Zeros(2).Raw(&item, sizeof item).I32(first).I32(second).I32(0);
        return m;
    }
};

TEST_F(HorseAndNoticeHandlersTest, TheBalloonLinesFollowEachAbilityThatRoseOrFell) {
    cltHorse before, after;
    before.siHorseType = after.siHorseType = 3;
    before.siSpeed = after.siSpeed = 100;
    before.siStr = after.siStr = 10;
    after.siSpeed = 110;
    EXPECT_EQ(HorseAbilityLines(&before, &after), "t1269");  // one rise, the others unchanged
    // Strength falls from 10 to 9 while speed still counts as risen from 100 to 110: one line for
    // each, joined by a line break with none at the end.
    after.siStr = 9;
    EXPECT_EQ(HorseAbilityLines(&before, &after), "t1269\r\nt1272");
    // Only before becomes 17 while after stays 3, so it is the earlier horse that chooses the set
    // of texts.
    before.siHorseType = 17;  // the motorcycle's own texts
    after.siStr = 10;
    EXPECT_EQ(HorseAbilityLines(&before, &after), "t9607");
    // With no horse before, or one of type 0 as below, there is nothing to compare with and the
    // text is empty, although after has a speed of 110.
    EXPECT_EQ(HorseAbilityLines(nullptr, &after), "");
    before.siHorseType = 0;
    EXPECT_EQ(HorseAbilityLines(&before, &after), "");

    cltHorse same = after;
    EXPECT_FALSE(HorseChanged(&after, &same));
    EXPECT_TRUE(HorseChanged(nullptr, &after));
    EXPECT_TRUE(HorseChanged(&after, nullptr));
    // Two missing horses count as unchanged, one missing horse as a change.
    EXPECT_FALSE(HorseChanged(nullptr, nullptr));
    same.siHorseType = 4;
    EXPECT_TRUE(HorseChanged(&after, &same));
}

TEST_F(HorseAndNoticeHandlersTest, AHorseRecordIsKeptAndOnlyAChangedHorseRedrawsTheStatusPage) {
    testsupport::RecordingCharStatusWindow::Register(DialogClasses());
    client->CreateInterface(DLG_CHARSTATUS, false);
    auto* status = dynamic_cast<testsupport::RecordingCharStatusWindow*>(client->GetDialog(DLG_CHARSTATUS));
    ASSERT_NE(status, nullptr);
    Person().clHorseInfo.siCurrentHorseIndex = -1;  // no horse before
    cltPersonHorseInfo record;
    record.siCurrentHorseIndex = 1;
    // The horse is put at index 1 to match siCurrentHorseIndex; the current horse is read through
    // that index.
    record.clHorse[1].siHorseType = 3;
    record.clHorse[1].siSpeed = 100;
    Dispatch(HorseInfo(record));
    EXPECT_EQ(Person().clHorseInfo.siCurrentHorseIndex, 1);
    EXPECT_EQ(Person().clHorseInfo.clHorse[1].siSpeed, 100);
    EXPECT_EQ(status->siHorseRefreshes, 1);

    record.clHorse[1].siSpeed = 120;  // the same horse, faster
    Dispatch(HorseInfo(record));
    EXPECT_EQ(Person().clHorseInfo.clHorse[1].siSpeed, 120);
    // The new speed is stored, but the page is not redrawn a second time: more speed does not make
    // it another horse.
    EXPECT_EQ(status->siHorseRefreshes, 1);
    // The sound comes with both messages, whether or not the horse changed.
    EXPECT_EQ(client->sounds, (std::vector<SI32>{kHungrySound, kHungrySound}));

    // the motorcycle's sound is looked up under a horse's name, which no sound has
    client->sounds.clear();
    record.clHorse[1].siHorseType = 17;
    Dispatch(HorseInfo(record));
    EXPECT_TRUE(client->sounds.empty());
}

TEST_F(HorseAndNoticeHandlersTest, AnotherCharactersHorseKindIsWrittenButNotThePlayersOwn) {
    cltCharClient* other = AddOther(2, 77);
    other->GetPersonInfo()->clHorseInfo.siCurrentHorseIndex = 0;
    other->GetPersonInfo()->clHorseInfo.clHorse[0].siHorseType = 3;
    Person().clHorseInfo.siCurrentHorseIndex = 0;
    Person().clHorseInfo.clHorse[0].siHorseType = 3;
    // Links unique 1 to the player's id, so the first message does find a character and leaves it
    // alone for being the player's own.
    SetCharIdOfUnique(1, 1);
    Dispatch(MsgBuilder(7218).I16(1).I16(9));
    EXPECT_EQ(Person().clHorseInfo.clHorse[0].siHorseType, 3);
    Dispatch(MsgBuilder(7218).I16(77).I16(9));
    EXPECT_EQ(other->GetPersonInfo()->clHorseInfo.clHorse[0].siHorseType, 9);
}

TEST_F(HorseAndNoticeHandlersTest, APaidServiceKeepsTheMoneyAndShowsWhatWasPaid) {
    // The message holds the new balance, the change and the reason. The balance is stored as it
    // comes, and the change of -500 is shown as 500.
    Dispatch(MsgBuilder(259).I64(4500).I64(-500).I32(7));
    EXPECT_EQ(Person().clIP.siMoney, 4500);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t1289/paid 500"});
    Dispatch(MsgBuilder(259).I64(4000).I64(-500).I32(99));  // no such reason
    EXPECT_EQ(Person().clIP.siMoney, 4000);
    EXPECT_EQ(Notices().size(), 1u);
    // Watching holds back the notice but not the money, which still goes to 3000.
    client->bWatchMode = true;
    Dispatch(MsgBuilder(259).I64(3000).I64(-500).I32(7));
    EXPECT_EQ(Person().clIP.siMoney, 3000);
    EXPECT_EQ(Notices().size(), 1u);
}

TEST_F(HorseAndNoticeHandlersTest, AMasterListReachesTheOpenMasterDialogWithAtMostTwentyEntries) {
    MsgBuilder m(135);
    // The message announces 25 entries and really carries them, so the limit of 20 is the client's
    // own. Row 19 is 'A' + 19 = 'T', the last one kept.
    m.I16(1).I16(25);
    for (SI16 i = 0; i < 25; ++i) {
        sMasterEntry entry{};
        entry.siCharUnique = static_cast<SI16>(i + 1);
        entry.szName[0] = static_cast<char>('A' + i);
        entry.siSkillLevel = static_cast<SI16>(50 - i);  // listed by level: the entries' own order
        m.Put(entry);
    }
    Dispatch(m);
    EXPECT_EQ(client->GetDialog(DLG_MASTER), nullptr);  // only an open window is told
    client->CreateInterface(DLG_MASTER, false);
    auto* masters = client->GetDialogAs<CNMasterDlg>(DLG_MASTER);
    ASSERT_NE(masters, nullptr);
    Dispatch(m);
    const CListBox* list = masters->GetList();
    ASSERT_EQ(list->GetRowCount(), 20);
    EXPECT_STREQ(list->GetText(0, 0), "A");
    EXPECT_STREQ(list->GetText(19, 0), "T");
}

TEST_F(HorseAndNoticeHandlersTest, AMasterNoticeSoundsAlwaysAndShowsFromLevelEleven) {
    // Level 10 is the last without the window and 11 the first with it; the sound is already there
    // at 10.
    Person().clIP.clCommon.siLevel = 10;
    Dispatch(MakeNotice(142, 100, 200));
    EXPECT_EQ(client->sounds, std::vector<SI32>{kMasterSound});
    EXPECT_EQ(client->GetDialog(DLG_RAREITEM), nullptr);
    Person().clIP.clCommon.siLevel = 11;
    Dispatch(MakeNotice(142, 100, 200));
    ASSERT_NE(client->GetDialog(DLG_RAREITEM), nullptr);
    // The window has to go, or the check after the rare notice would find this old one.
    client->DestroyInterface(client->GetDialog(DLG_RAREITEM));

    // a rare notice of kind 5 shows at any level
    Person().clIP.clCommon.siLevel = 1;
    Dispatch(MakeNotice(137, 5));
    EXPECT_NE(client->GetDialog(DLG_RAREITEM), nullptr);
}

TEST_F(HorseAndNoticeHandlersTest, NoticesTurnedOffOrWatchedShowNothing) {
    // One switch is on at a time and is put back before the next message, so each message has a
    // single reason to stay silent.
    g_clClientSettings.bRefuseSummonEvolveNotice = true;
    Dispatch(MsgBuilder(141).Text("Ann", 20).Zeros(4).I16(1).Zeros(2).I32(0));
    g_clClientSettings.bRefuseSummonEvolveNotice = false;
    g_clClientSettings.bRefuseLuxuryNotice = true;
    Dispatch(MakeNotice(142, 1, 2));
    g_clClientSettings.bRefuseLuxuryNotice = false;
    client->bWatchMode = true;
    Dispatch(MakeNotice(137, 5));
    EXPECT_TRUE(client->sounds.empty());
    // The handlers must stop before they get to any unbuilt part, not merely leave no window
    // behind.
    EXPECT_TRUE(NotBuiltReached().empty());
    EXPECT_EQ(client->GetDialog(DLG_RAREITEM), nullptr);
}

TEST_F(HorseAndNoticeHandlersTest, AMiniGameInvitationIsRefusedWhenTheOptionIsSet) {
    Dispatch(MsgBuilder(325).U8(0));
    EXPECT_TRUE(client->sent.empty());
    g_clClientSettings.bRefuseMiniGame = true;
    Dispatch(MsgBuilder(325).U8(1));
    ASSERT_EQ(client->sent.size(), 1u);
    // The whole packet is compared: a 326 with four zero bytes as its body.
    EXPECT_EQ(client->sent[0], (MsgBuilder(326).Zeros(4).Bytes()));
}

TEST_F(HorseAndNoticeHandlersTest, ADismantlingResultIsHeadedByItsKind) {
    struct Case {
        SI16 kind;
        const char* text;
    };
    // Kinds 1 and 4 add the percentage, here 40, and the others leave it out. Kinds 8 and 0 share
    // one text.
    const Case cases[] = {
        {1, "t6189 (t6831 40%)"}, {4, "t6610 (t6831 40%)"}, {5, "t6612"}, {8, "t5936"}, {10, "t7083"}, {0, "t5936"},
    };
    for (const Case& c : cases) EXPECT_EQ(DismantleResultText(c.kind, 40), c.text) << c.kind;
}

TEST_F(HorseAndNoticeHandlersTest, AnOpenedShopMarksItsCharacterAndARefusalTakesTheMarksOff) {
    cltCharClient* other = AddOther(2, 77);
    // The message holds the character's unique, the result and a byte that is stored in
    // uiPersonalShop[0] on success.
    Dispatch(MsgBuilder(7007).I16(77).I16(1).U8(1));
    EXPECT_EQ(other->uiPersonalShop[0], 1);
    // Set by hand, so the refusal is seen to clear both marks and not just the one the opening
    // made.
    other->uiPersonalShop[1] = 1;
    Dispatch(MsgBuilder(7007).I16(77).I16(-3).U8(0));
    EXPECT_EQ(other->uiPersonalShop[0], 0);
    EXPECT_EQ(other->uiPersonalShop[1], 0);
    Dispatch(MsgBuilder(7007).I16(77).I16(-5).U8(0));  // no such result
    Dispatch(MsgBuilder(7007).I16(99).I16(1).U8(0));   // nobody on the client
    // Four messages but two notices: the unknown result -5 and the unknown unique 99 show nothing.
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t1343/t6631", "t1345/t1349"}));
}

}  // namespace
