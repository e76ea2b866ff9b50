// The game server's presence and state messages on a client in game: the own character (id 1,
// unique 100) on map 7, a few kinds, and the handler families' table filled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "client/cltClient.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMall.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexQuest.h"
#include "client/dialogtable/QuestFaces.h"
#include "handlers/CharStateHandlers.h"
#include "handlers/LoginHandlers.h"
#include "common/characters/cltCharClient.h"
#include "common/protocol/Msg0000Welcome.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/combat/cltMagicManager.h"
#include "common/map/MapClientServices.h"
#include "common/records/MagicKindRecord.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "NLib/NotBuilt.h"
#include "dialogs/quest/quest/CNQuestNoticeDlg.h"
#include "common/records/cltSystemNPCManager.h"
#include "common/systems/cltQuestManager.h"
#include "tests/client/ActionFixture.h"
#include "graphics/DamageNumbers.h"
#include "tests/support/MsgBuilder.h"
#include "dialogs/entry/notices/CNDeathDlg.h"
#include "dialogs/entry/notices/CNSiegeWinDlg.h"
#include "dialogs/mall/events/CNMagicCoolTimeDlg.h"
#include "dialogs/menus/letters/CNLetterDlg.h"
#include "dialogs/menus/panels/CNPannelSummonDlg.h"
#include "dialogs/menus/world/CNCharListDlg.h"
#include "dialogs/quest/CNNewQuestDlg.h"
#include "common/systems/cltQuestManager.h"
#include "common/map/cltMapManager.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "programs/vardun/ClientRoot.h"
#include "tests/dialogs/entry/CharPagesLayouts.h"
#include "tests/dialogs/menus/letters/LettersLayouts.h"
#include "tests/dialogs/menus/panels/PanelsLayouts.h"
#include "tests/handlers/HandlerDialogDoubles.h"
#include "tests/support/RecordingDialogs.h"

namespace {

using testsupport::MsgBuilder;

constexpr SI32 kOwnUnique = 100;
enum : SI32 { KIND_HERO = 1, KIND_WOLF = 2, KIND_WAITER = 3 };

class PresenceTest : public testsupport::ActionFixture {
protected:
    void SetUp() override {
        RegisterClientProgram();  // the dialogs' own classes under the fixture's recording ones
        ActionFixture::SetUp();
        DialogClasses().Set(DLG_NOTICEBOX,
                            {[]() -> CDialogBase* { return new testsupport::HandlerNoticeBox(); }, nullptr, nullptr});
        testsupport::WriteTable("data/kindinfo_Unique.txt",
                                "<data>\nnumber\tname\n1\tKIND_HERO\n2\tKIND_WOLF\n3\tKIND_WAITINGMAN\n");
        testsupport::WriteTable("Data/KindInfo_Create.txt",
                                "<data>\nkind\tcode\nKIND_HERO\tHERO\t0\t0\t1\nKIND_WOLF\tWOLF\t0\t0\t1\n"
                                "KIND_WAITINGMAN\tWAIT\t0\t0\t1\n");
        ASSERT_NE(CreateKindInfoSet(client.get()), nullptr);
        ClientHandlerFamilies().Register(LoginHandlerRows());
        ClientHandlerFamilies().Register(CharStateHandlerRows());
        FillClientHandlerTable(client.get());
        client->siMyCharUnique = kOwnUnique;
        platform::TakeRecordedErrors();
    }

    void Send(const MsgBuilder& m) {
        const std::vector<UI8> bytes = m.Bytes();
        client->InBufferMessageOperation(bytes.data(), 1);
    }

    static sCharMakeInfo Record(SI32 kind, SI32 unique, bool person, SI32 x = 5, SI32 y = 6, SI32 mapIndex = kMapIndex) {
        sCharMakeArgs args;
        args.siKind = kind;
        args.siCharUnique = unique;
        args.siLevel = 1;
        args.siX = x;
        args.siY = y;
        args.siMapIndex = mapIndex;
        sCharMakeInfo info;
        info.Set(args);
        PutBits(info.uiKindWord, 0, 1, person ? 1u : 0u);
        return info;
    }
    // A type 6 message of the records, each whole or as its head by its own bit 0.
    static MsgBuilder MakeChar(const std::vector<sCharMakeInfo>& records) {
        MsgBuilder m(GAMEMSG_RESPONSE_MAKECHAR);
        for (const sCharMakeInfo& r : records) m.Raw(&r, r.IsPerson() ? sizeof r : kCharMakeHeadSize);
        return m;
    }
    cltCharClient* CharOf(SI32 unique) {
        const SI32 id = cm->CharIdFromUnique(unique);
        return cm->IsValidCharId(id) ? cm->GetCharClient(id) : nullptr;
    }
    // Places a wolf of the unique at (x, y) through the buffer.
    cltCharClient* PlaceWolf(SI32 unique, SI32 x, SI32 y) {
        client->bSettingsReceived = true;
        Send(MakeChar({Record(KIND_WOLF, unique, false, x, y)}));
        client->RunHandlerTask();
        return CharOf(unique);
    }
    // Places the player's own summon, a wolf in entry 1 of the own summon record.
    cltCharClient* PlaceOwnSummon(SI32 unique) {
        me->SetChildSummonUnique(unique);
        sCharMakeInfo record = Record(KIND_WOLF, unique, false);
        record.clIdentity.uiIdentity = IDENTITY_SUMMON;
        record.clIdentity.siOwnerCharUnique = static_cast<SI16>(me->GetCharUnique());
        record.clIdentity.siOwnerPersonID = me->GetPersonID();
        record.clIdentity.siSummonIndex = 1;
        client->bSettingsReceived = true;
        Send(MakeChar({record}));
        client->RunHandlerTask();
        return CharOf(unique);
    }
    // The text table of the keys and their texts, the same in every column.
    void WriteTextRows(std::initializer_list<std::pair<int, const char*>> rows) {
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        for (const auto& [key, t] : rows) {
            texts += std::to_string(key);
            for (int column = 0; column < 5; ++column) texts.append("\t").append(t);
            texts += "\n";
        }
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
    }
};

TEST_F(PresenceTest, AHeadAndAPersonPushTwoWholeRecordsPlacedOnlyOnceAllowed) {
    sCharMakeInfo wolf = Record(KIND_WOLF, 3001, false);
    std::memset(reinterpret_cast<UI8*>(&wolf) + kCharMakeHeadSize, 0x5A, sizeof wolf - kCharMakeHeadSize);
    Send(MakeChar({wolf, Record(KIND_HERO, 7, true, 8, 9)}));
    ASSERT_EQ(client->GetPendingCharCount(), 2);
    // past the head: the record's initial values, guild grade 3 and zeros
    sCharMakeInfo initial;
    initial.Init();
    const sCharMakeInfo* head = client->Whole().GetPendingChar(0);
    EXPECT_EQ(std::memcmp(reinterpret_cast<const UI8*>(head) + kCharMakeHeadSize,
                          reinterpret_cast<const UI8*>(&initial) + kCharMakeHeadSize, sizeof initial - kCharMakeHeadSize),
              0);
    EXPECT_EQ(head->clGuild.uiGrade, 3);
    EXPECT_EQ(client->Whole().GetPendingChar(1)->siCharUnique, 7);

    client->RunHandlerTask();  // before the server's settings
    EXPECT_EQ(client->GetPendingCharCount(), 2);
    client->bSettingsReceived = true;
    client->Whole().bVillageWait = true;
    client->RunHandlerTask();
    EXPECT_EQ(client->GetPendingCharCount(), 2);
    client->Whole().bVillageWait = false;
    client->RunHandlerTask();
    EXPECT_EQ(client->GetPendingCharCount(), 0);
    ASSERT_NE(CharOf(3001), nullptr);
    ASSERT_NE(CharOf(7), nullptr);
    EXPECT_EQ(CharOf(7)->GetX(), 8);
}

TEST_F(PresenceTest, PlacementMakesAPresentCharacterAgainAndDropsAnotherMapsRecord) {
    cltCharClient* first = PlaceWolf(3001, 5, 6);
    ASSERT_NE(first, nullptr);
    Send(MakeChar({Record(KIND_WOLF, 3001, false, 9, 9), Record(KIND_WOLF, 3002, false, 5, 5, kMapIndex + 1)}));
    client->RunHandlerTask();
    ASSERT_NE(CharOf(3001), nullptr);
    EXPECT_EQ(CharOf(3001)->GetX(), 9);
    EXPECT_EQ(CharOf(3002), nullptr);
    EXPECT_EQ(client->GetPendingCharCount(), 0);
}

TEST_F(PresenceTest, AppearingSmokeBitAndTheFullBuffer) {
    for (SI32 i = 0; i < cltClient::kMaxPendingChars; ++i) {
        sCharMakeInfo r = Record(KIND_WOLF, 3000 + i, false);
        EXPECT_TRUE(client->Whole().PushCharBuffer(&r));
    }
    Send(MakeChar({Record(KIND_WOLF, 4000, false)}));
    EXPECT_EQ(client->GetPendingCharCount(), cltClient::kMaxPendingChars);
    EXPECT_NE(client->Whole().GetPendingChar(cltClient::kMaxPendingChars - 1)->siCharUnique, 4000);
}

TEST_F(PresenceTest, LeavingKeepsTheOwnCharacterAndRemovesAPendingRecordWithTheLastInItsPlace) {
    Send(MsgBuilder(GAMEMSG_RESPONSE_DELCHAR).I32(kOwnUnique));
    EXPECT_TRUE(cm->IsValidCharId(PLAYER_CHAR_ID));
    Send(MakeChar({Record(KIND_WOLF, 3001, false), Record(KIND_WOLF, 3002, false), Record(KIND_WOLF, 3003, false)}));
    Send(MsgBuilder(GAMEMSG_RESPONSE_DELCHAR).I32(3001));
    ASSERT_EQ(client->GetPendingCharCount(), 2);
    EXPECT_EQ(client->Whole().GetPendingChar(0)->siCharUnique, 3003);
    EXPECT_EQ(client->Whole().GetPendingChar(1)->siCharUnique, 3002);
    cltCharClient* wolf = PlaceWolf(3005, 5, 6);
    ASSERT_NE(wolf, nullptr);
    Send(MsgBuilder(GAMEMSG_RESPONSE_DELCHAR).I32(3005));
    EXPECT_EQ(CharOf(3005), nullptr);
}

TEST_F(PresenceTest, EnteringAMapShowsTheKingOncePerRunAndAsksForTheMallEachTime) {
    MainManager<cltNameValueTable>(client)->Add("SOUND_EFFECT_KING_LOGIN", 905);
    MainManager<cltNameValueTable>(client)->Add("SOUND_EFFECT_WELCOME_TO_VARDUN", 906);
    AddItem(500, 2);
    sCharMakeInfo own = Record(KIND_HERO, kOwnUnique, true);
    own.clPacked.clEntry[0].siValue = 500;
    testsupport::WriteTable("TextMgr\\TextMgr.txt",
                            "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n817\tking\tking\tking\tking\tking\n");
    client->LoadTexts();
    for (int i = 0; i < 2; ++i) Send(MsgBuilder(GAMEMSG_RESPONSE_SETMYCHAR).Raw(&own, sizeof own));
    EXPECT_EQ(std::count(client->sounds.begin(), client->sounds.end(), 905), 1);
    // the king's line, once, in the head chat's grey
    const cltScreenMsg* head = MainManager<cltScreenMsg>(client);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->GetMsgCount(), 1);
    EXPECT_STREQ(head->GetMsg(0), "king");
    EXPECT_EQ(head->GetMsgColor(0), 0xDCDCDCu);
    // before the own data came in, each entry greets
    EXPECT_EQ(std::count(client->sounds.begin(), client->sounds.end(), 906), 2);
    const std::vector<UI16> sent = SentTypes();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), GAMEMSG_REQUEST_ITEMMALLEXISTENCE), 2);
    EXPECT_TRUE(client->Whole().bMapEntered);
    map = nullptr;  // the entry freed the fixture's map
}

// A newcomer (level 3 or less) entering map 158 meets the waiting man in the NPC quest dialog, once:
// an open dialog is left as it is, and at level 4 nothing opens.
TEST_F(PresenceTest, ANewcomerEnteringTheFirstMapMeetsTheWaitingManOnce) {
    DialogClasses().Set(DLG_NEWQUEST, {&Construct<CNNewQuestDlg>, nullptr, nullptr});
    auto* quests = client->Install(MainManagerMember<cltQuestManager>(), new cltQuestManager(PROGRAMMODE_MAPEDIT, 0));
    constexpr SI32 kFirstMap = 158, kFirstMapType = 30;
    // map 158 of a small map type, loaded from its file, so the own character stands on it at once
    sMapTypeValues type;
    type.pszName = "First";
    ASSERT_TRUE(maps->GetMapTypeManager()->AddMapType(kFirstMapType, type));
    sMapInfoColumns info{};
    info.siMapType = kFirstMapType;
    maps->SetMapInfo(kFirstMap, info);
    dir.MakeDir("map/First");
    cltMapClient(kFirstMap, kFirstMapType, 20, 20, 0, 0, nullptr, nullptr, nullptr).SaveMap("map\\First\\First.Map");
    client->bSettingsReceived = true;
    client->Whole().bMyCharDataComplete = true;  // the own record, with its level, is kept over the entry
    const sCharMakeInfo own = Record(KIND_HERO, kOwnUnique, true, 5, 6, kFirstMap);
    for (const SI32 level : {4, 3}) {
        SCOPED_TRACE(level);
        cm->GetPersonInfo(PLAYER_CHAR_ID)->clIP.clCommon.siLevel = static_cast<SI16>(level);
        Send(MsgBuilder(GAMEMSG_RESPONSE_SETMYCHAR).Raw(&own, sizeof own));
        ASSERT_TRUE(cm->IsValidCharId(PLAYER_CHAR_ID));
        ASSERT_EQ(cm->GetChar(PLAYER_CHAR_ID)->GetMapIndex(), kFirstMap);
        EXPECT_EQ(client->GetDialog(DLG_NEWQUEST) != nullptr, level == 3);
    }
    auto* quest = client->GetDialogAs<CNNewQuestDlg>(DLG_NEWQUEST);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quests->siNPCKind, KIND_WAITER);
    EXPECT_EQ(quests->siNewDialog, 1);
    EXPECT_TRUE(quest->IsExpanded());
    quests->siNPCKind = 0;
    Send(MsgBuilder(GAMEMSG_RESPONSE_SETMYCHAR).Raw(&own, sizeof own));
    EXPECT_EQ(client->GetDialogAs<CNNewQuestDlg>(DLG_NEWQUEST), quest);
    EXPECT_EQ(quests->siNPCKind, 0);  // not talked to again
    map = nullptr;
}

// The first entry in game sends the stored refusals, one byte each; with the options dialog open
// the dialog sends its own instead.
TEST_F(PresenceTest, TheFirstEntrySendsTheFourOptionRequests) {
    client->SetGameState(GAMESTATE_IN_GAME);
    g_clClientSettings.bRefuseWhisper = true;
    g_clClientSettings.bRefuseTrade = false;
    g_clClientSettings.bRefuseParty = true;
    g_clClientSettings.bRefuseFriend = false;
    sCharMakeInfo own = Record(KIND_HERO, kOwnUnique, true);
    Send(MsgBuilder(GAMEMSG_RESPONSE_SETMYCHAR).Raw(&own, sizeof own));
    map = nullptr;
    std::vector<std::pair<UI16, UI8>> options;
    for (const auto& m : client->sent)
        if (GetPacketType(m.data()) >= GAMEMSG_REQUEST_REFUSE_WHISPER && GetPacketType(m.data()) <= GAMEMSG_REQUEST_REFUSE_FRIEND) {
            EXPECT_EQ(GetPacketSize(m.data()), 6);
            options.emplace_back(GetPacketType(m.data()), m[5]);
        }
    EXPECT_EQ(options, (std::vector<std::pair<UI16, UI8>>{{GAMEMSG_REQUEST_REFUSE_WHISPER, 1},
                                                          {GAMEMSG_REQUEST_REFUSE_TRADE, 0},
                                                          {GAMEMSG_REQUEST_REFUSE_PARTY, 1},
                                                          {GAMEMSG_REQUEST_REFUSE_FRIEND, 0}}));

    client->sent.clear();
    auto* dialog = dynamic_cast<testsupport::RecordingSoundOnOff*>(Dlg<CDialogController>(DLG_SOUNDONOFF));
    ASSERT_NE(dialog, nullptr);
    Send(MsgBuilder(GAMEMSG_RESPONSE_SETMYCHAR).Raw(&own, sizeof own));
    EXPECT_EQ(dialog->siOptionsSent, 1);
    for (UI16 type : SentTypes()) EXPECT_NE(type, GAMEMSG_REQUEST_REFUSE_WHISPER);
}

// 200: the message's tile against the character's, by its order.
MsgBuilder State(SI32 unique, bool placeAtOnce, SI32 x, SI32 y, SI32 life = 50, SI32 recovery = 0) {
    MsgBuilder m(GAMEMSG_RESPONSE_CHAR_STATE);
    m.I16(static_cast<SI16>(unique)).I8(0).U8(placeAtOnce ? 1 : 0).I32(life).I32(recovery).I32(10);
    m.I16(static_cast<SI16>(x)).I16(static_cast<SI16>(y)).U8(0).U8(0).U8(0);
    return m;
}

TEST_F(PresenceTest, StateMovesAStoppedCharacterNearAndPlacesOneFarther) {
    cltCharClient* wolf = PlaceWolf(3001, 5, 5);
    ASSERT_NE(wolf, nullptr);
    wolf->SetLife(100);
    wolf->SetCurrentOrder(1);
    wolf->clReservedOrder.uiKind = 0;
    Send(State(3001, false, 9, 5));  // 4 tiles
    EXPECT_EQ(wolf->clReservedOrder.uiKind, ORDER_MOVE);
    EXPECT_EQ(wolf->GetX(), 5);
    Send(State(3001, false, 10, 5));  // 5 tiles
    EXPECT_EQ(wolf->GetX(), 10);
    EXPECT_EQ(wolf->GetLife(), 50);

    // the own character moves only on the place-at-once flag
    Send(State(kOwnUnique, false, 12, 12));
    EXPECT_EQ(me->GetX(), 5);
    // placed, a walking character keeps neither its way nor its half step
    me->clPath.siCount = 3;
    me->clMoveProgress.siProgress = 40;
    Send(State(kOwnUnique, true, 12, 12));
    EXPECT_EQ(me->GetX(), 12);
    EXPECT_EQ(me->clPath.siCount, 0);
    EXPECT_EQ(me->clMoveProgress.siProgress, 0);
}

TEST_F(PresenceTest, StateKeepsTheLargerPendingRecovery) {
    me->siPendingLifeGain = 30;
    Send(State(kOwnUnique, false, 5, 5, 50, 10));
    EXPECT_EQ(me->siPendingLifeGain, 30);
    Send(State(kOwnUnique, false, 5, 5, 50, 40));
    EXPECT_EQ(me->siPendingLifeGain, 40);
}

MsgBuilder Status(SI32 unique, SI32 kind, bool on, SI32 v1 = 0, SI32 v2 = 0, SI32 v3 = 0) {
    return std::move(MsgBuilder(GAMEMSG_RESPONSE_CHAR_EFFECT).I16(static_cast<SI16>(unique)).Zeros(2).I32(kind).U8(on ? 1 : 0)
                         .Zeros(3).I32(v1).I32(v2).I32(v3));
}

TEST_F(PresenceTest, StatusKindsSetTheirFlagsAndSoundOnlyWhenSet) {
    MainManager<cltNameValueTable>(client)->Add("SOUND_EFFECT_MAGIC_POISON_FIRE", 901);
    MainManager<cltNameValueTable>(client)->Add("SOUND_EFFECT_MAGIC_FROZEN_FIRE", 902);
    struct Case {
        SI32 kind;
        SI32 flag;
        SI32 sound;  // 0: none
    };
    for (const Case c : {Case{1, 1, 901}, Case{7, 4, 901}, Case{14, 256, 0}, Case{15, 512, 902}}) {
        client->sounds.clear();
        Send(Status(kOwnUnique, c.kind, true, 33));
        EXPECT_TRUE(me->clStatus.siStatus & c.flag) << c.kind;
        EXPECT_EQ(client->sounds, c.sound ? std::vector<SI32>{c.sound} : std::vector<SI32>{}) << c.kind;
        client->sounds.clear();
        Send(Status(kOwnUnique, c.kind, false));
        EXPECT_FALSE(me->clStatus.siStatus & c.flag) << c.kind;
        EXPECT_TRUE(client->sounds.empty()) << c.kind;
    }
    Send(Status(kOwnUnique, 7, true, 33));
    EXPECT_EQ(me->GetMana(), 33);
    // the effect kind: on sets the value and its copy, off clears the value alone
    Send(Status(kOwnUnique, 10, true, 33, 7));
    EXPECT_EQ(me->siEffectValue, 7);
    Send(Status(kOwnUnique, 10, false));
    EXPECT_EQ(me->siEffectValue, 0);
    EXPECT_EQ(me->siEffectValueCopy, 7);
    Send(Status(kOwnUnique, 99, true));  // outside the kinds: nothing
    // kind 12 is the automatic feeding, the horse record's first byte; the riding byte stays
    Person().clHorseInfo.uiRiding = 1;
    Send(Status(kOwnUnique, 12, false));
    EXPECT_FALSE(Person().clHorseInfo.IsAutoFeed());
    Send(Status(kOwnUnique, 12, true));
    EXPECT_TRUE(Person().clHorseInfo.IsAutoFeed());
    EXPECT_EQ(Person().clHorseInfo.uiRiding, 1);
    // kinds 11 and 16 are the angel's and the police officer's flags the item rules read
    Send(Status(kOwnUnique, 11, true));
    Send(Status(kOwnUnique, 16, true));
    EXPECT_EQ(Person().clBI.uiAngel, 1);
    EXPECT_EQ(Person().clBI.uiPolice, 1);
    EXPECT_EQ(Person().clBI.uiGRank, 0);
    EXPECT_EQ(me->GetPassFlagA(), 1);
    Send(Status(kOwnUnique, 16, false));
    EXPECT_EQ(me->GetPassFlagB(), 0);
    // kind 3, the drain: the hit mark is reset with life and mana
    me->uiHitMark = 1;
    Send(Status(kOwnUnique, 3, true, 40, 20, 5));
    EXPECT_EQ(me->uiHitMark, 0);
    EXPECT_EQ(me->GetLife(), 40);
    EXPECT_EQ(me->GetMana(), 20);
    // kind 21 keeps its value as the weapon kind; an animation without frames falls back to waiting
    me->siAnimation = ANITYPE_ATTACK;
    me->clAni.siAniStep = 3;
    Send(Status(kOwnUnique, 21, false, 7));
    EXPECT_EQ(me->siCurrentWeaponKind, 7);
    EXPECT_EQ(me->siAnimation, ANITYPE_WAIT0);
    EXPECT_EQ(me->clAni.siAniStep, 0);
}

TEST_F(PresenceTest, LifeZeroOfAnAbsentCharacterDropsItsPendingRecord) {
    Send(MakeChar({Record(KIND_WOLF, 3001, false)}));
    Send(MsgBuilder(GAMEMSG_RESPONSE_CHAR_LIFE).I16(3001).I16(0).I32(5).I32(0).I32(0));
    EXPECT_EQ(client->GetPendingCharCount(), 1);
    Send(MsgBuilder(GAMEMSG_RESPONSE_CHAR_LIFE).I16(3001).I16(0).I32(0).I32(0).I32(0));
    EXPECT_EQ(client->GetPendingCharCount(), 0);
}

TEST_F(PresenceTest, AMissOrDodgeOnlyAddsDigits) {
    g_DamageNumbers.Clear();
    const SI32 life = me->GetLife();
    Send(MsgBuilder(GAMEMSG_RESPONSE_HIT).I16(kOwnUnique).Zeros(2).I32(7).I32(1).I32(0).U8(0).U8(0).U8(1).U8(0).U8(0));
    EXPECT_EQ(g_DamageNumbers.GetCount(), 1);
    EXPECT_EQ(me->GetLife(), life);
    Send(MsgBuilder(GAMEMSG_RESPONSE_HIT).I16(kOwnUnique).Zeros(2).I32(7).I32(1).I32(0).U8(0).U8(0).U8(0).U8(0).U8(0));
    EXPECT_EQ(g_DamageNumbers.GetCount(), 2);
    EXPECT_EQ(me->GetLife(), 1);
    g_DamageNumbers.Clear();
}

TEST_F(PresenceTest, ExperienceBelowZeroStoresZero) {
    Person().clIP.clCommon.siExp = 10;
    Send(MsgBuilder(GAMEMSG_RESPONSE_GET_EXP).I16(kOwnUnique).U8(0).U8(0).I32(-25).I32(0));
    // the own unique 100 is a person's
    EXPECT_EQ(Person().clIP.clCommon.siExp, 0);
    Send(MsgBuilder(GAMEMSG_RESPONSE_GET_EXP).I16(kOwnUnique).U8(0).U8(0).I32(12).I32(3));
    EXPECT_EQ(Person().clIP.clCommon.siExp, 12);
    EXPECT_EQ(Person().clIP.siFameExp, 3);
}

TEST_F(PresenceTest, MagicKindZeroClearsTheTargetRecordAndPvpKindsSetTheirValues) {
    std::memset(me->uiMagicTarget, 7, sizeof me->uiMagicTarget);
    if (!MainManager<cltMagicManager>(client))
        client->Install(MainManagerMember<cltMagicManager>(), new cltMagicManager(PROGRAMMODE_CLIENT));
    me->SetCurrentMagic(5, 1);
    Send(MsgBuilder(GAMEMSG_RESPONSE_CURRENT_MAGIC).I32(0));
    for (UI8 b : me->uiMagicTarget) EXPECT_EQ(b, 0);
    EXPECT_EQ(me->GetCurrentMagic(), 0) << "no magic selected any more";

    Send(MsgBuilder(GAMEMSG_RESPONSE_PVP_RECORD).U8(0).U8(0).I16(-1).I16(2).I16(3).I16(4).Zeros(2).I32(5));
    EXPECT_EQ(std::vector<SI32>(me->siPVPResult, me->siPVPResult + 7), (std::vector<SI32>{0, 0, 0, -1, 2, 4, 5}));
    Send(MsgBuilder(GAMEMSG_RESPONSE_PVP_RECORD).U8(1).U8(0).I16(6).I16(7).I16(-8).I16(9).Zeros(2).I32(10));
    EXPECT_EQ(std::vector<SI32>(me->siPVPResult, me->siPVPResult + 7), (std::vector<SI32>{6, 7, -8, -1, 2, 9, 10}));
    Send(MsgBuilder(GAMEMSG_RESPONSE_PVP_RECORD).U8(2).U8(0).I16(1).I16(1).I16(1).I16(1).Zeros(2).I32(1));
    EXPECT_EQ(me->siPVPResult[0], 6);
}

TEST_F(PresenceTest, TiredStatusIsLoggedAndToldAndTheReviveQuestionSetsTheCloseFlag) {
    dir.MakeDir("Config");
    Send(MsgBuilder(GAMEMSG_RESPONSE_TIRED_STATUS).I16(0x0102));
    EXPECT_EQ(client->uiTiredState, 2);
    // the folder's name is matched to the existing one whatever its case
    const char* name = "DoMsg_GAMEMSG_RESPONSE_TIRED_STATUS.txt";
    const std::string text = dir.Exists(std::string("Config/") + name) ? dir.Read(std::string("Config/") + name)
                                                                       : dir.Read(std::string("config/") + name);
    EXPECT_NE(text.find("siNowTiredStatus:258 , uiTiredState : 2 "), std::string::npos) << text;

    EXPECT_FALSE(client->Whole().IsDeathNoticePending());
    Send(MsgBuilder(GAMEMSG_RESPONSE_REVIVE_ASK).Zeros(4).I16(2));
    EXPECT_TRUE(client->Whole().IsDeathNoticePending());
}

TEST_F(PresenceTest, LevelUpOpensTheNoticeBoxAtTenAndAtThirtyOutsideChina) {
    struct Case {
        UI32 area;
        SI8 level;
        std::vector<SI32> kinds;
    };
    for (const Case& c : {Case{ConstServiceArea_Korea, 10, {6}}, Case{ConstServiceArea_Korea, 30, {6}},
                          Case{ConstServiceArea_China, 30, {}}, Case{ConstServiceArea_China, 10, {6}},
                          Case{ConstServiceArea_Korea, 11, {}}}) {
        client->uiServiceArea = c.area;
        client->CloseDialog(DLG_NOTICEBOX);
        Send(MsgBuilder(GAMEMSG_RESPONSE_LEVEL_UP).I16(kOwnUnique).I8(c.level));
        EXPECT_EQ(Person().clIP.clCommon.siLevel, c.level);
        auto* box = dynamic_cast<testsupport::HandlerNoticeBox*>(client->GetDialog(DLG_NOTICEBOX));
        EXPECT_EQ(box ? box->clKinds : std::vector<SI32>{}, c.kinds) << c.area << " " << int(c.level);
    }
    // level 0 is ignored
    Send(MsgBuilder(GAMEMSG_RESPONSE_LEVEL_UP).I16(kOwnUnique).I8(0));
    EXPECT_EQ(Person().clIP.clCommon.siLevel, 11);
}

TEST_F(PresenceTest, ReviveQuestionBoxKindFollowsTheDeathKindWithoutARevivalItem) {
    Send(MsgBuilder(GAMEMSG_RESPONSE_REVIVE_ASK).Zeros(4).I16(2));
    Send(MsgBuilder(GAMEMSG_RESPONSE_REVIVE_ASK).Zeros(4).I16(1));
    AddItem(600, 12);
    Person().clCharItem.clItem[20].siUnique = 600;
    Person().clCharItem.clItem[20].siItemNum = 1;
    Send(MsgBuilder(GAMEMSG_RESPONSE_REVIVE_ASK).Zeros(4).I16(2));
    auto* box = dynamic_cast<testsupport::HandlerNoticeBox*>(client->GetDialog(DLG_NOTICEBOX));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->clKinds, (std::vector<SI32>{33, 1, 5}));
}

TEST_F(PresenceTest, ACheckOfAnUnplacedCharacterDropsItsPendingRecord) {
    Send(MakeChar({Record(KIND_WOLF, 3001, false)}));
    Send(MsgBuilder(GAMEMSG_RESPONSE_CHAR_CHECK).I16(3001).Zeros(2).I32(1).Zeros(4));
    EXPECT_EQ(client->GetPendingCharCount(), 1);
    Send(MsgBuilder(GAMEMSG_RESPONSE_CHAR_CHECK).I16(3001).Zeros(2).I32(0).Zeros(4));
    EXPECT_EQ(client->GetPendingCharCount(), 0);
}

}  // namespace

// A magic order starts the player's cool time (the kind's delay in 50 ms frames) for a kind the
// table holds; a kind past the table's end has no record and starts nothing.
TEST_F(PresenceTest, MagicOrderStartsTheCoolTimeOnlyForAKindWithARecord) {
    auto* magics = client->Install(MainManagerMember<cltMagicManager>(), new cltMagicManager(PROGRAMMODE_CLIENT));
    cltMagicKindRecord r = {};
    r.uiCategory = 1;
    r.siDelay = 4;
    ASSERT_TRUE(magics->SetMagicKind(5, r));
    DialogClasses().Set(DLG_MAGICCOOLTIME, {[]() -> CDialogBase* { return new CNMagicCoolTimeDlg(); }, nullptr, nullptr});
    client->CreateInterface(DLG_MAGICCOOLTIME, false);
    auto* cool = client->GetDialogAs<CNMagicCoolTimeDlg>(DLG_MAGICCOOLTIME);
    ASSERT_NE(cool, nullptr);
    auto order = [&](SI16 kind) {
        MsgBuilder m(GAMEMSG_RESPONSE_ORDER);
        m.U8(9).Zeros(9).I16(kind).Zeros(8).I32(kOwnUnique);
        return m;
    };
    for (SI16 kind : {SI16(115), SI16(30000), SI16(-3)}) {
        Send(order(kind));
        EXPECT_EQ(cool->GetCoolTime(), 0u) << kind;
    }
    client->CurrentClock = 7000;
    Send(order(5));
    EXPECT_EQ(cool->GetCoolTime(), 200u);
    EXPECT_EQ(cool->GetCoolStart(), 7000u);
}

// Without the magic cool-time window, a magic of the player's summon starts the summon panel's cool
// time; the player's own magic does not.
TEST_F(PresenceTest, ASummonsMagicStartsTheSummonPanelsCoolTime) {
    auto* magics = client->Install(MainManagerMember<cltMagicManager>(), new cltMagicManager(PROGRAMMODE_CLIENT));
    cltMagicKindRecord r = {};
    r.uiCategory = 1;
    r.siDelay = 4;
    ASSERT_TRUE(magics->SetMagicKind(5, r));
    ASSERT_NE(PlaceOwnSummon(3001), nullptr);
    panelstest::WriteSummonLayout();
    client->CreateInterface(DLG_PANNELSUMMON, false);
    auto* panel = testsupport::DialogAs<CNPannelSummonDlg>(client.get(), DLG_PANNELSUMMON);
    ASSERT_NE(panel, nullptr);
    auto order = [&](SI32 unique) {
        MsgBuilder m(GAMEMSG_RESPONSE_ORDER);
        m.U8(9).Zeros(9).I16(5).Zeros(8).I32(unique);
        return m;
    };
    client->CurrentClock = 7000;
    Send(order(kOwnUnique));
    EXPECT_EQ(panel->GetCoolTimeLength(), 0);
    Send(order(3001));
    EXPECT_EQ(panel->GetCoolTimeLength(), 200);  // the delay in 50 ms steps
}

// The death text has no zero before the body's end: it is read up to the end, no further (the
// sanitizer build sees any byte read past the message). The dialog keeps 127 bytes of the name.
TEST_F(PresenceTest, DeathInfoTextWithoutAnEndStopsAtTheBodysEnd) {
    WriteTextRows({{3357, "#money# #exp# #monster#"}});
    entrytest::WriteDeathLayout();
    for (const std::string& text : {std::string("killer"), std::string(300, 'k'), std::string()}) {
        MsgBuilder m(GAMEMSG_RESPONSE_DEATH_INFO);
        m.I32(1).I32(2).I32(3).U16(4);
        if (!text.empty()) m.Raw(text.data(), static_cast<UI32>(text.size()));
        Send(m);
        // the money's low word first, then its high word
        auto* death = testsupport::DialogAs<CNDeathDlg>(client.get(), DLG_DEATH);
        ASSERT_NE(death, nullptr);
        ASSERT_NE(death->GetTextBox(), nullptr);
        EXPECT_EQ(std::string(death->GetTextBox()->GetText()), "8589934593 3 " + text.substr(0, 127)) << text.size();
    }
}

TEST_F(PresenceTest, ManaLifeAndClaimOfTheOwnSummonAndOtherCharacters) {
    // the wolf is the player's summon in entry 1 of the own summon record
    cltCharClient* wolf = PlaceOwnSummon(3001);
    ASSERT_NE(wolf, nullptr);
    ASSERT_EQ(wolf->GetParentCharId(), PLAYER_CHAR_ID);
    // mana of another character, the own character's recovery sound
    Send(MsgBuilder(GAMEMSG_RESPONSE_CHAR_MANA).I16(3001).Zeros(2).I16(17).I16(0));
    EXPECT_EQ(wolf->GetMana(), 17);
    client->sounds.clear();
    Send(MsgBuilder(GAMEMSG_RESPONSE_CHAR_MANA).I16(kOwnUnique).Zeros(2).I16(9).I16(3));
    EXPECT_EQ(me->GetMana(), 9);
    EXPECT_EQ(client->sounds.size(), 1u);

    // a summon of the player's own character writes life and mana into its entry of the owner's record
    Send(MsgBuilder(GAMEMSG_RESPONSE_CHAR_MANA).I16(3001).Zeros(2).I16(21).I16(0));
    Send(MsgBuilder(GAMEMSG_RESPONSE_CHAR_LIFE).I16(3001).I16(0).I32(55).I32(0).I32(0));
    const sSummon* entry = Person().clSummonInfo.GetSummon(1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->clIP.siMana, 21);
    EXPECT_EQ(entry->clIP.siLife, 55);
    EXPECT_EQ(Person().clSummonInfo.GetSummon(0)->clIP.siLife, 0);
    Send(MsgBuilder(GAMEMSG_RESPONSE_GET_EXP).I16(3001).U8(0).U8(0).I32(40).I32(0));
    EXPECT_EQ(entry->clIP.siExp, 40);

    // a whole status record replaces the character's
    MsgBuilder status(GAMEMSG_RESPONSE_CHAR_STATUS);
    sCharStatus st;
    st.siStatus = 0x240;
    status.I16(3001).Zeros(2).Raw(&st, sizeof st);
    Send(status);
    EXPECT_EQ(wolf->clStatus.siStatus, 0x240);

    // the claimer is stored with frame 1; 0 clears it
    Send(MsgBuilder(GAMEMSG_RESPONSE_CHAR_CLAIM).I16(3001).I16(kOwnUnique));
    EXPECT_EQ(wolf->clClaim.siClaimer, kOwnUnique);
    EXPECT_EQ(wolf->clClaim.uiLastHitFrame, 1u);
    Send(MsgBuilder(GAMEMSG_RESPONSE_CHAR_CLAIM).I16(3001).I16(0));
    EXPECT_EQ(wolf->clClaim.siClaimer, 0);

    // another character's form; the own one is skipped
    Send(MsgBuilder(GAMEMSG_RESPONSE_CHAR_FORM).I32(3001).U8(101));
    EXPECT_EQ(wolf->uiFormByte, 101);
    me->uiFormByte = 0;
    Send(MsgBuilder(GAMEMSG_RESPONSE_CHAR_FORM).I32(kOwnUnique).U8(101));
    EXPECT_EQ(me->uiFormByte, 0);
}

// The map name banner: the maps it is told.
struct MapBanner : testsupport::RecordingPanel, cltMapNoticeFace {
    MapBanner() : RecordingPanel(DLG_MAPNOTICE) {}
    void SetMapName(SI32 mapIndex) override { maps.push_back(mapIndex); }
    static inline std::vector<SI32> maps;
};

// Entering a map once the own data came in keeps the own record at the new place, alive; the
// placement puts it back on the new own character.
TEST_F(PresenceTest, EnteringAMapKeepsTheOwnRecordAndThePlacementPutsItBack) {
    client->Whole().bMyCharDataComplete = true;
    Person().clIP.clCommon.siLife = 0;
    Person().clItemMall.clItem[0].siUnique = 5000;  // the mall's box before the change: asked for again
    client->SetCountrySwitch(Switch_Show_MapName, true);
    MapBanner::maps.clear();
    DialogClasses().Set(DLG_MAPNOTICE, {[]() -> CDialogBase* { return new MapBanner(); }, nullptr, nullptr});
    sCharMakeInfo own = Record(KIND_HERO, kOwnUnique, true, 7, 8);
    Send(MsgBuilder(GAMEMSG_RESPONSE_SETMYCHAR).Raw(&own, sizeof own));
    map = nullptr;
    EXPECT_EQ(MapBanner::maps, std::vector<SI32>{kMapIndex});
    for (UI16 type : SentTypes()) EXPECT_NE(type, GAMEMSG_REQUEST_REFUSE_WHISPER);  // the own data came in
    ASSERT_TRUE(client->Whole().bSavedState);
    ASSERT_NE(client->Whole().pclSavedState, nullptr);
    const cltPersonInfo& saved = *client->Whole().pclSavedState;
    EXPECT_EQ(saved.clIP.clCommon.siLevel, 50);
    EXPECT_EQ(saved.clBI.GetX(), 7);
    EXPECT_EQ(saved.clBI.GetY(), 8);
    EXPECT_EQ(saved.clBI.GetMapIndex(), kMapIndex);
    EXPECT_EQ(saved.clIP.clCommon.siLife, 1);
    cltItemMallBox emptyMall;
    emptyMall.Init();
    EXPECT_EQ(std::memcmp(&saved.clItemMall, &emptyMall, sizeof emptyMall), 0);
}

// The minimap's full view survives the new map, and with it set a missing minimap opens; the
// map's dialogs are refreshed at each entry.
TEST_F(PresenceTest, EnteringAMapKeepsTheMinimapsViewAndRefreshesTheMapsDialogs) {
    for (const bool full : {false, true}) {
        MapScreen().bFullView = full;
        client->CloseDialog(DLG_MINIMAP);
        ClearNotBuiltReached();
        sCharMakeInfo own = Record(KIND_HERO, kOwnUnique, true);
        Send(MsgBuilder(GAMEMSG_RESPONSE_SETMYCHAR).Raw(&own, sizeof own));
        EXPECT_EQ(MapScreen().bFullView, full);
        EXPECT_EQ(client->GetDialog(DLG_MINIMAP) != nullptr, full);
        EXPECT_EQ(NotBuiltReached().count("cltClient::RefreshMapDialogs"), 1u);
    }
    MapScreen().bFullView = false;
    map = nullptr;
}

TEST_F(PresenceTest, PlacingTheOwnCharacterPutsTheKeptRecordBack) {
    client->Whole().bMyCharDataComplete = true;
    client->Whole().bSavedState = true;
    client->Whole().pclSavedState = std::make_unique<cltPersonInfo>();
    client->Whole().pclSavedState->CopyFrom(&Person());
    client->Whole().pclSavedState->clIP.clCommon.siLevel = 77;
    client->bSettingsReceived = true;
    sCharMakeInfo own = Record(KIND_HERO, kOwnUnique, true, 7, 8);
    ASSERT_TRUE(client->Whole().PushCharBuffer(&own));
    client->RunHandlerTask();
    const cltPersonInfo* placed = cm->GetPersonInfo(PLAYER_CHAR_ID);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->clIP.clCommon.siLevel, 77);
}

TEST_F(PresenceTest, ExperienceLinesAndTheFameNoticeFollowTheirBits) {
    struct Case {
        UI8 notice, more;
        SI32 fame;
        const char* reached;
    };
    WriteTextRows({{1314, "siege %d"}, {1315, "siege2 %d"}, {6515, "exp %d"}, {2313, "letters %d/%d"}});
    entrytest::WriteSiegeWinLayout();
    letterstest::WriteLetterLayout();
    for (const Case& c : {Case{1, 0, 0, "siege 5"}, Case{2, 0, 0, "siege2 5"}, Case{0, 2, 0, "exp 5"},
                          Case{0, 0, 0, nullptr}}) {
        client->DestroyInterface(client->GetDialog(DLG_SIEGEWIN));
        client->DestroyInterface(client->GetDialog(DLG_LETTER1));
        Send(MsgBuilder(GAMEMSG_RESPONSE_GET_EXP).I16(kOwnUnique).U8(c.notice).U8(c.more).I32(5).I32(c.fame));
        auto* siege = testsupport::DialogAs<CNSiegeWinDlg>(client.get(), DLG_SIEGEWIN);
        auto* letters = testsupport::DialogAs<CNLetterDlg>(client.get(), DLG_LETTER1);
        EXPECT_EQ((siege ? 1u : 0u) + (letters ? 1u : 0u), c.reached ? 1u : 0u) << int(c.notice) << " " << int(c.more);
        if (siege) {
            EXPECT_STREQ(siege->GetTextBox()->GetText(), c.reached);
        }
        if (letters) {
            // the second letter window, built at its own place, under the default title
            EXPECT_EQ(letters->m_siX, 5);
            EXPECT_EQ(letters->m_siY, 20);
            ASSERT_EQ(letters->GetLetterCount(), 1);
            EXPECT_STREQ(letters->GetKeptTitle(), "letters 1/1");
            EXPECT_STREQ(letters->Text()->GetStoredText(), c.reached);
        }
    }
    Send(MsgBuilder(GAMEMSG_RESPONSE_GET_EXP).I16(kOwnUnique).U8(8).U8(0).I32(0).I32(4));
    EXPECT_EQ(Person().clIP.siFameExp, 4);
}

// The notices' texts come from the data files: each is filled through the checked formatter, so a
// text asking for anything but one number (here two texts) shows empty instead of reading stray
// arguments.
TEST_F(PresenceTest, ExperienceNoticeTextsAreFilledOnlyWhenTheyTakeOneNumber) {
    WriteTextRows({{1314, "%s%s"}, {1315, "won %d exp"}});
    entrytest::WriteSiegeWinLayout();
    platform::TakeRecordedErrors();
    struct Case {
        UI8 notice;
        const char* shown;
    };
    for (const Case& c : {Case{1, ""}, Case{2, "won 5 exp"}}) {
        client->DestroyInterface(client->GetDialog(DLG_SIEGEWIN));
        Send(MsgBuilder(GAMEMSG_RESPONSE_GET_EXP).I16(kOwnUnique).U8(c.notice).U8(0).I32(5).I32(0));
        auto* siege = testsupport::DialogAs<CNSiegeWinDlg>(client.get(), DLG_SIEGEWIN);
        ASSERT_NE(siege, nullptr) << int(c.notice);
        EXPECT_STREQ(siege->GetTextBox()->GetText(), c.shown) << int(c.notice);
    }
}

TEST_F(PresenceTest, LevelUpRecommendsAQuestOnlyWithItsSwitch) {
    auto* npcs = client->Install(MainManagerMember<cltSystemNPCManager>(), new cltSystemNPCManager());
    sSystemNPCInfo guide{};
    guide.siKind = 3;
    guide.siQuestType = 1;
    guide.siGuideOrder = 1;
    guide.siValue10 = 7;
    ASSERT_TRUE(npcs->Add(&guide));
    auto* quests = client->Install(MainManagerMember<cltQuestManager>(), new cltQuestManager(PROGRAMMODE_MAPEDIT, 0));
    std::string list;
    for (int i = 0; i < 8; ++i) list += "header\r\n";
    list += "0 101\r\n";
    quests->ReadQuestTypeList(1, list.c_str(), list.size());
    const SI32 level[QUEST_PREREQUISITES] = {5, 0, 0, 0};
    ASSERT_TRUE(quests->AddQuest(1, 101, level, cltQuestClearCondition{}, cltQuestReward{}, "T", ""));
    Send(MsgBuilder(GAMEMSG_RESPONSE_LEVEL_UP).I16(kOwnUnique).I8(12));
    EXPECT_EQ(client->GetDialog(DLG_QUESTNOTICE), nullptr);
    client->SetCountrySwitch(Switch_ShowQuestNotice, true);
    Send(MsgBuilder(GAMEMSG_RESPONSE_LEVEL_UP).I16(kOwnUnique).I8(13));
    auto* notice = client->GetDialogAs<CNQuestNoticeDlg>(DLG_QUESTNOTICE);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->IsShown());
    EXPECT_EQ(notice->GetDestinationMap(), 7);
}

TEST_F(PresenceTest, SkillExperienceIsStoredForSkillsOneTo119AndAGainIsShown) {
    cltSkillEntry& entry = Person().clCharSkill.clSkill[7];
    entry.siSkillExp = 10;
    Send(MsgBuilder(GAMEMSG_RESPONSE_SKILL_EXP).I16(7).Zeros(2).U8(3).U8(4).Zeros(2).I32(25));
    EXPECT_EQ(entry.uiLevel, 3);
    EXPECT_EQ(entry.uiReserved[0], 4);
    EXPECT_EQ(entry.siSkillExp, 25);
    for (SI16 skill : {SI16(0), SI16(120), SI16(-1)}) {
        const cltPSkillInfo before = Person().clCharSkill;
        Send(MsgBuilder(GAMEMSG_RESPONSE_SKILL_EXP).I16(skill).Zeros(2).U8(9).U8(9).Zeros(2).I32(99));
        EXPECT_EQ(std::memcmp(&before, &Person().clCharSkill, sizeof before), 0) << skill;
    }
}

// The name part is read up to its 20 bytes even when no zero ends it; the list hears of an absent
// person too.
TEST_F(PresenceTest, BasicInfoNamesAPersonHereAndTheListHearsOfEveryone) {
    MsgBuilder named(GAMEMSG_RESPONSE_CHAR_BASICINFO);
    named.I32(kOwnUnique).Raw("ABCDEFGHIJKLMNOPQRST", 20);
    Send(named);
    EXPECT_STREQ(Person().clBI.clPerson.GetName(), "ABCDEFGHIJKLMNOPQRS");  // the record keeps 19 and its end
    MsgBuilder listed(GAMEMSG_RESPONSE_CHARLIST_INFO);
    listed.I32(4321).Raw("Other", 5).Zeros(15);
    // the list's own class over the recording one: the listed person is not here (id 0); the own
    // character is, without a name
    DialogClasses().Set(DLG_CHARLIST, {&Construct<CNCharListDlg>, nullptr, nullptr});
    client->CreateInterface(DLG_CHARLIST, false);
    auto* list = testsupport::DialogAs<CNCharListDlg>(client.get(), DLG_CHARLIST);
    ASSERT_NE(list, nullptr);
    list->AddEntry(0, 6, 0, "");
    list->AddEntry(PLAYER_CHAR_ID, 6, 0, "");
    client->sent.clear();
    Send(listed);
    EXPECT_STREQ(Person().clBI.clPerson.GetName(), "ABCDEFGHIJKLMNOPQRS");
    EXPECT_STREQ(list->GetEntry(0).szName, "Other");
    // refilled without asking for names: the nameless one gets its row
    EXPECT_EQ(list->GetList()->GetRowCount(), 1);
    EXPECT_TRUE(client->sent.empty());
}
