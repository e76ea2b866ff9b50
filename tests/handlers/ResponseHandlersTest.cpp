// The server's response values: the general result table, the structure kinds' pending values, the
// entries that test their parameters and the text results.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "NLib/NotBuilt.h"
#include "client/ClientHooks.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexMall.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexQuest.h"
#include "client/frame/ClientFrame.h"
#include "handlers/ResponseHandlers.h"
#include "common/logic/StandInManagers.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg0300Making.h"
#include "common/protocol/Msg1100Village.h"
#include "common/protocol/Msg7200Making.h"
#include "dialogs/quest/artifact/CNArtifactBaseDlg.h"
#include "dialogs/quest/artifact/NArtifactMixtureDlg.h"
#include "dialogs/mall/events/CNYesOrNoDlg.h"
#include "dialogs/quest/artifact/NArtifactSlotCreateDlg.h"
#include "dialogs/quest/events/CNMonsterAttackEventDlg.h"
#include "dialogs/quest/events/CNServerEventBonusDlg.h"
#include "dialogs/quest/quest/CNNotifyGetExpAndItemDlg.h"
#include "interface/CEditBox.h"
#include "platform/Random.h"
#include "tests/common/protocol/SharedLayouts.h"
#include "tests/handlers/HandlerFixture.h"

namespace {

using testsupport::HandlerFixture;
using testsupport::MsgBuilder;

// The numbers under which the client plays the failure and success sounds that the response table
// gives by name.
constexpr SI32 kFailSound = 71;
constexpr SI32 kSuccessSound = 72;

// The message box, recording what it is asked to show.
struct ResponseBox : testsupport::RecordingPanel, CMsgBoxTarget {
    ResponseBox() : RecordingPanel(DLG_MSGBOX0) {}
    // This override takes the request for a box and is not the test set-up. It keeps title, text,
    // kind, message number and data length in one line, split by slashes; the data bytes
    // themselves are not kept.
    void SetUp(const sMsgBox& request, const UI8*, SI16 length) override {
        shown.push_back(std::string(request.szTitle) + "/" + request.szText + "/" + std::to_string(request.siKind) +
                        "/" + std::to_string(request.siMsgNumber) + "/" + std::to_string(length));
    }
    // The handlers create the box themselves, so the list is static: a test can read it without
    // holding the window, even when no box was made. It outlives a test for the same reason and is
    // cleared in the fixture's set-up.
    static inline std::vector<std::string> shown;
};

class ResponseHandlersTest : public HandlerFixture {
protected:
    void SetUp() override {
        HandlerFixture::SetUp();
        InstallClientHooks(client.get());
        DialogClasses().Set(DLG_MSGBOX0, {[]() -> CDialogBase* { return new ResponseBox(); }, nullptr, nullptr});
        ResponseBox::shown.clear();
        ClearNotBuiltReached();
    }
    // The text table of the test: each number with its text.
    void Texts(const std::vector<std::pair<SI32, std::string>>& texts) {
        std::string table = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        // The same text goes into all five language columns, so the language the client reads does
        // not matter.
        for (const auto& [key, t] : texts)
            table += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        testsupport::WriteTable("TextMgr\\TextMgr.txt", table);
        client->LoadTexts();
    }
    // Kind 0 looks the code up in the general table, while other kinds address the manager of a
    // structure. All four values travel as signed 16-bit numbers.
    void Value(SI16 kind, SI16 code, SI16 para1 = 0, SI16 para2 = 0) {
        MsgBuilder m(GAMEMSG_RESPONSE_SERVERRESPONSEVALUE);
        m.I16(kind).I16(code).I16(para1).I16(para2);
        Dispatch(m);
    }
    // The three texts fill fields of 100 bytes each, and those left out are sent empty.
    void CharValue(SI16 code, const char* a, const char* b = "", const char* c = "") {
        MsgBuilder m(GAMEMSG_RESPONSE_SERVERRESPONSECHARVALUE);
        m.I16(0).I16(code).Text(a, 100).Text(b, 100).Text(c, 100);
        Dispatch(m);
    }
    // Taking the recorded errors also empties the record, so a later call reports only what came
    // after this one.
    static std::vector<std::string> Captions() {
        std::vector<std::string> out;
        for (const auto& e : platform::TakeRecordedErrors()) out.push_back(e.caption + ":" + e.text);
        return out;
    }
};

// Every plain notice of the table: nothing without its title or its text, then its texts with its
// sound; a text formatted with para1 receives it as a signed number.
TEST_F(ResponseHandlersTest, EveryPlainNoticeNeedsBothTextsBeforeItsSound) {
    // The first list holds only titles and the second adds the texts, so the same rows can be sent
    // once with half of what they need and once with all of it.
    std::vector<std::pair<SI32, std::string>> titles, both;
    for (SI32 i = 0; i < ServerResponseEntryCount(); ++i) {
        const sServerResponseEntry& e = ServerResponseEntry(i);
        if (e.uiForm != SERVERRESPONSE_NOTICE && e.uiForm != SERVERRESPONSE_NOTICE_PARA1) continue;
        titles.push_back({e.siTitle, "t" + std::to_string(e.siTitle)});
    }
    both = titles;
    for (SI32 i = 0; i < ServerResponseEntryCount(); ++i) {
        const sServerResponseEntry& e = ServerResponseEntry(i);
        if (e.uiForm == SERVERRESPONSE_NOTICE) both.push_back({e.siText, "t" + std::to_string(e.siText)});
        // This text has a place for a number, so para1 -7 must come out as "n-7". Read as unsigned
        // 16 bits, it would print 65529.
        if (e.uiForm == SERVERRESPONSE_NOTICE_PARA1) both.push_back({e.siText, "n%d"});
    }
    // a number that is one row's title and another's text is in both tables: keep the rows apart
    std::set<SI32> texts, titleNumbers;
    // All rows are gathered here, also those of other forms, since any of them may share a number
    // with a plain notice.
    for (SI32 i = 0; i < ServerResponseEntryCount(); ++i) {
        texts.insert(ServerResponseEntry(i).siText);
        titleNumbers.insert(ServerResponseEntry(i).siTitle);
    }

    SI32 checked = 0;
    for (bool withTexts : {false, true}) {
        Texts(withTexts ? both : titles);
        for (SI32 i = 0; i < ServerResponseEntryCount(); ++i) {
            const sServerResponseEntry& e = ServerResponseEntry(i);
            if (e.uiForm != SERVERRESPONSE_NOTICE && e.uiForm != SERVERRESPONSE_NOTICE_PARA1) continue;
            // A shared number would have two texts in the full table. In the pass with titles
            // only, it would supply the very text that is meant to be missing.
            if (texts.count(e.siTitle) || titleNumbers.count(e.siText)) continue;
            client->sounds.clear();
            const size_t before = Notices().size();
            Value(0, static_cast<SI16>(e.siCode), -7);
            // Without its text a row must stay silent as well: the sound depends on the notice
            // being shown.
            if (!withTexts) {
                EXPECT_EQ(Notices().size(), before) << e.siCode;
                EXPECT_TRUE(client->sounds.empty()) << e.siCode;
                continue;
            }
            ++checked;
            // The size is asserted first because back() on an empty list is undefined.
            ASSERT_EQ(Notices().size(), before + 1) << e.siCode;
            const std::string text = e.uiForm == SERVERRESPONSE_NOTICE ? "t" + std::to_string(e.siText) : "n-7";
            EXPECT_EQ(Notices().back(), "t" + std::to_string(e.siTitle) + "/" + text) << e.siCode;
            // A row without a sound holds a null pointer, which is turned into an empty string
            // before the comparison.
            const std::string sound = e.pszSound ? e.pszSound : "";
            if (sound == "SOUND_EFFECT_FAILURE") {
                EXPECT_EQ(client->sounds, std::vector<SI32>{kFailSound}) << e.siCode;
            } else if (sound == "SOUND_EFFECT_SUCCESS") {
                EXPECT_EQ(client->sounds, std::vector<SI32>{kSuccessSound}) << e.siCode;
            } else if (sound.empty()) {
                EXPECT_TRUE(client->sounds.empty()) << e.siCode;
            }
        }
    }
    // The loop skips rows, so this makes sure that enough of them were really checked and the test
    // did not pass on an empty run.
    EXPECT_GT(checked, 200);
    EXPECT_TRUE(Captions().empty());
}

TEST_F(ResponseHandlersTest, TheTableHoldsEachCodeOnceAndAnUnknownCodeIsReported) {
    std::set<SI32> codes;
    for (SI32 i = 0; i < ServerResponseEntryCount(); ++i) codes.insert(ServerResponseEntry(i).siCode);
    // A set drops duplicates, so its size equals the number of rows only if no code appears twice.
    // Adding or removing a code means changing this number.
    EXPECT_EQ(codes.size(), 366u);
    EXPECT_EQ(static_cast<SI32>(codes.size()), ServerResponseEntryCount());
    platform::TakeRecordedErrors();
    Value(0, 12345);
    EXPECT_EQ(Captions(), std::vector<std::string>{"fdjf83:12345"});
    EXPECT_TRUE(Notices().empty());
}

// The structure kinds keep the code, widened with its sign, for their manager's next pass.
TEST_F(ResponseHandlersTest, StructureKindsLeaveTheCodePendingInTheirManager) {
    // Install returns the manager it was given, so the list can pair each kind with the object
    // whose pending value is read later. The numbers 8 and 12 have no manager here.
    std::vector<std::pair<SI32, cltStrManager*>> kinds = {
        {1, client->Install(MainManagerMember<cltCityHallManager>(), new cltCityHallManager(cm, 2, 1, ""))},
        {2, client->Install(MainManagerMember<cltBankManager>(), new cltBankManager(cm, 2, ""))},
        {3, client->Install(MainManagerMember<cltStockManager>(), new cltStockManager(cm, 2, 3, ""))},
        {4, client->Install(MainManagerMember<cltMarketManager>(), new cltMarketManager(cm, 2, 4, ""))},
        {5, client->Install(MainManagerMember<cltHouseManager>(), new cltHouseManager(cm, 2, 5, ""))},
        {6, client->Install(MainManagerMember<cltHuntManager>(), new cltHuntManager(cm, 2, 6, ""))},
        {7, client->Install(MainManagerMember<cltPostOfficeManager>(), new cltPostOfficeManager(cm, 2, 7, ""))},
        {9, client->Install(MainManagerMember<cltHorseMarketManager>(), new cltHorseMarketManager(cm, 2, 9, ""))},
        {10, client->Install(MainManagerMember<cltRealEstateMarketManager>(),
                             new cltRealEstateMarketManager(cm, 2, 10, ""))},
        {11, client->Install(MainManagerMember<cltSummonMarketManager>(), new cltSummonMarketManager(cm, 2, 11, ""))},
        {13, client->Install(MainManagerMember<cltLandManager>(), new cltLandManager(cm, 2, 13, ""))},
        {14, client->Install(MainManagerMember<cltFeastManager>(), new cltFeastManager(cm, 2, 14, ""))},
        {15, client->Install(MainManagerMember<cltSummonHeroMarketManager>(),
                             new cltSummonHeroMarketManager(cm, 2, 15, ""))},
        {16, client->Install(MainManagerMember<cltMineManager>(), new cltMineManager(cm, 2, 16, ""))},
        {17, client->Install(MainManagerMember<cltGuildManager>(), new cltGuildManager(cm, 2, 17, ""))},
        {18, client->Install(MainManagerMember<cltNewMarketManager>(), new cltNewMarketManager(cm, 2, 18, ""))},
    };
    for (const auto& [kind, manager] : kinds) {
        // The code differs for each kind, 103 for kind 3 for example, so a value that reached the
        // wrong manager would be noticed.
        Value(static_cast<SI16>(kind), static_cast<SI16>(100 + kind));
        EXPECT_EQ(manager->GetPendingReturnValue(), 100 + kind) << kind;
    }
    // The pending value is wider than the code, so -5 must stay -5 and not turn into 65531.
    Value(2, -5);
    EXPECT_EQ(kinds[1].second->GetPendingReturnValue(), -5);
    platform::TakeRecordedErrors();
    // Kinds without a manager are reported by number, and the loop below checks that none of the
    // managers took the value 1 instead.
    for (SI16 kind : {8, 12, 19}) Value(kind, 1);
    EXPECT_EQ(Captions(), (std::vector<std::string>{"OperateByServerResponseValue():8",
                                                    "OperateByServerResponseValue():12",
                                                    "OperateByServerResponseValue():19"}));
    for (const auto& [kind, manager] : kinds) EXPECT_NE(manager->GetPendingReturnValue(), 1) << kind;
}

TEST_F(ResponseHandlersTest, EntriesShowTheTextTheirParametersPick) {
    Texts({{195, "err"}, {201, "e550"}, {7773, "err2"}, {9834, "e600"}, {4314, "t4314"}, {443, "v%d"}});
    struct Case {
        SI16 code, para1, para2;
        std::string shown;
    };
    // A code that has no text falls back to its number, as 551 does. The switches do not all read
    // alike: 1 means enabled for 12003 but disabled for 30012, and 12013 takes its state from
    // para2 while para1 names the command.
    const Case cases[] = {
        {20000, 550, 0, "err/e550"},
        {20000, 551, 0, "err/ErrorCode:551"},
        {20001, 600, 0, "err2/e600"},
        {12013, 250, 0, "SYSTEM/Packet Cmd:250 is Disabled."},
        {12013, 7, 1, "SYSTEM/Packet Cmd:7 is Enabled."},
        {12003, 1, 0, "/[MASTER] Village War Enabled"},
        {12008, 0, 0, "/[MASTER] VoteCampagin Disabled"},
        {12006, 12, 0, "/[12] Set QuestCount"},
        {30012, 1, 0, "/[MASTER] SystemBuy Disabled"},
        {9202, -3, 0, "t4314/v-3"},
    };
    for (const Case& c : cases) {
        Value(0, c.code, c.para1, c.para2);
        // Stops the test before back() is called on an empty list.
        ASSERT_FALSE(Notices().empty()) << c.code;
        EXPECT_EQ(Notices().back(), c.shown) << c.code << " " << c.para1;
    }
}

// What a refused request gives the player: the server's own bytes for a kill reward without room
// (1108 {0, 19000, item 5020, 0}, as the server's test pins them) become the head-chat line.
TEST_F(ResponseHandlersTest, TheServersRefusalBytesBecomeThePlayersHeadLine) {
    Texts({{508, "No room for %s"}});
    AddItem(5020, "Iron Sword");
    // The bytes are little-endian: 13 is the full length of 5 header and 8 body bytes, 0x0454 is
    // type 1108, 0x4A38 is code 19000 and 0x139C is item 5020. The zeros around them in the body
    // are the kind and para2.
    const UI8 fromServer[] = {13, 0, 0, 0x54, 0x04, 0, 0, 0x38, 0x4A, 0x9C, 0x13, 0, 0};
    // Compares the body with the shared layout, so a change to that layout stops the test here and
    // not with a puzzling text further down.
    ASSERT_EQ(std::vector<UI8>(fromServer + kPacketHeaderSize, std::end(fromServer)),
              sharedlayouts::ServerResponseValue(19000, 5020, 0));
    // The packet goes in through the client's own entry for received data, header included.
    client->InBufferMessageOperation(fromServer, 1);
    EXPECT_EQ(HeadTexts(), std::vector<std::string>{"No room for Iron Sword"});
    EXPECT_TRUE(Captions().empty());
}

// 1500 asks the main window for a box of its own, not a notice.
TEST_F(ResponseHandlersTest, TheHouseRentalAnswerShowsTheMainWindowsBox) {
    Texts({{225, "House"}, {226, "Rent ended"}});
    // Earlier errors are dropped, because the main window's box is read from the same record.
    platform::TakeRecordedErrors();
    Value(0, 1500);
    EXPECT_EQ(Captions(), std::vector<std::string>{"House:Rent ended"});
    EXPECT_TRUE(Notices().empty());
}

// A village's name only for a unique 1..99 the village manager holds; any other the plain text.
TEST_F(ResponseHandlersTest, TheVillageNoticesNameOnlyAKnownVillage) {
    auto* villages =
        client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager(PROGRAMMODE_CLIENT));
    villages->AddVillage(3, "Ash", 0, 0, 0, 0, false, false);
    Texts({{1891, "t1891"}, {5348, "in %s"}, {5349, "t5349"}, {5350, "t5350"}, {5351, "at %s"}, {5352, "t5352"}});
    // Village 3 is held and gets the text with its name. The number 4 is in range but not held,
    // while 0 and 100 lie just outside the range on either side, and these get the plain text.
    const struct {
        SI16 code, para1;
        const char* shown;
    } cases[] = {
        {2015, 3, "t1891/in Ash"}, {2015, 4, "t1891/t5349"}, {2015, 0, "t1891/t5349"},
        {2016, 3, "t5350/at Ash"}, {2016, 100, "t5350/t5352"},
    };
    for (const auto& c : cases) {
        Value(0, c.code, c.para1);
        ASSERT_FALSE(Notices().empty()) << c.code;
        EXPECT_EQ(Notices().back(), c.shown) << c.code << " " << c.para1;
    }
    // the flag follows the manager: a village it no longer holds is not named
    villages->DeleteAllVillages();
    // The same number that was named above now falls back to the plain text.
    Value(0, 2015, 3);
    ASSERT_FALSE(Notices().empty());
    EXPECT_EQ(Notices().back(), "t1891/t5349");
}

// The code-page bytes of the literal text, shown as they are.
TEST_F(ResponseHandlersTest, TheNoExchangeNoticeIsCodePageBytes) {
    Texts({{5614, "t5614"}});
    Value(0, 30208);
    // The bytes are written as escapes, so they stay the same whatever encoding this source file
    // is saved in. A hex escape runs on until a character that is not a hex digit, which here is a
    // backslash, a space or the full stop.
    EXPECT_EQ(Notices(), std::vector<std::string>{"t5614/0\xB0\xB3\xB6\xF3 \xB1\xB3\xC8\xAF\xC0\xCC \xBE\xC8\xB5\xC8\xB4\xD9."});
}

// The war room's start names the tile of its exit gate, the gate's number going back as the data.
TEST_F(ResponseHandlersTest, TheWarRoomBoxNamesItsExitGateAndCarriesPara1AsItsData) {
    Texts({{4903, "map"}, {5862, "%d-%d"}});
    sGateInfo exit{};
    // The values 31 and 42 are the tile that the box has to show for gate 403.
    exit.Set(403, "exit", 9, 0, 0, 0, 31, 42, 183, 5, 6, 0);
    maps->GetGateManager()->SetGate(&exit);
    // Without the owning window the request leaves no box at all.
    Value(0, 1910, 0);
    EXPECT_TRUE(ResponseBox::shown.empty());
    client->CreateInterface(DLG_NOTIFYMSG, false);  // the box's owner
    // A gate that is not found still opens the box, with 0-0 as its tile.
    Value(0, 1910, 1);  // no such gate
    Value(0, 1910, 403);
    // The line reads title, text, kind 1, message number 1910 and 4 bytes of data.
    EXPECT_EQ(ResponseBox::shown, (std::vector<std::string>{"map/0-0/1/1910/4", "map/31-42/1/1910/4"}));
}

// The busy notice shows once in 30,000 ms of the pass clock, again within them only for para1 1.
TEST_F(ResponseHandlersTest, TheBusyNoticeWaitsThirtySecondsUnlessAskedAgain) {
    Texts({{221, "busy"}, {222, "wait"}});
    client->CurrentClock = 1000;
    Value(0, 1600, 0);
    // Only 29,999 ms have passed since the first notice at 1000, one less than needed, so nothing
    // is shown.
    client->CurrentClock = 30999;
    Value(0, 1600, 0);
    EXPECT_EQ(Notices().size(), 1u);
    Value(0, 1600, 1);
    EXPECT_EQ(Notices().size(), 2u);
    // Even counted from the forced notice at 30999, a full 30,000 ms have now passed, and that is
    // enough.
    client->CurrentClock = 30999 + 30000;
    Value(0, 1600, 0);
    EXPECT_EQ(Notices().size(), 3u);
    // Three sounds for four messages: the one held back was silent too.
    EXPECT_EQ(client->sounds, (std::vector<SI32>{kFailSound, kFailSound, kFailSound}));
}

// One draw of the game random source picks the text among the forty.
TEST_F(ResponseHandlersTest, TheBonusTextIsOneDrawAmongForty) {
    // The test draws the number itself first and later sets the same seed again, so the handler
    // gets the same draw. The result lies between 9679 and 9718.
    platform::SeedGameRand(99);
    const SI32 picked = 9679 + platform::GameRand() % 40;
    const SI32 after = platform::GameRand();
    // Only the expected number has a text, so any other pick could not show "bonus".
    Texts({{picked, "bonus"}});
    platform::SeedGameRand(99);
    Value(0, 30207);
    auto* bonus = client->GetDialogAs<CNServerEventBonusDlg>(DLG_SERVEREVENTBONUS);
    ASSERT_NE(bonus, nullptr);
    EXPECT_STREQ(bonus->Explain()->GetText(), "bonus");
    EXPECT_EQ(bonus->GetState(), CNServerEventBonusDlg::STATE_MESSAGE);
    // The next draw must be the second one of the seed. A handler that drew twice, or not at all,
    // would leave the source at another place.
    EXPECT_EQ(platform::GameRand(), after);
}

// The results build the bonus panel when missing; a lost result only while there is none.
TEST_F(ResponseHandlersTest, BonusResultsReachThePanelAndALossOnlyANewOne) {
    Texts({{8517, "won"}, {8518, "lost"}, {8489, "server won"}});
    // There is no panel yet, so the loss builds one and is shown.
    Value(0, 26040);
    auto* bonus = client->GetDialogAs<CNServerEventBonusDlg>(DLG_SERVEREVENTBONUS);
    ASSERT_NE(bonus, nullptr);
    EXPECT_STREQ(bonus->Explain()->GetText(), "lost");
    // The panel is already open and its text is replaced. The pointer taken above is used to the
    // end, so the answers have to reach this same panel.
    Value(0, 30021);
    EXPECT_STREQ(bonus->Explain()->GetText(), "server won");
    EXPECT_EQ(bonus->GetState(), CNServerEventBonusDlg::STATE_WON);
    Value(0, 26040);  // shown already: nothing
    EXPECT_STREQ(bonus->Explain()->GetText(), "server won");
    Value(0, 26039);
    EXPECT_STREQ(bonus->Explain()->GetText(), "won");
    EXPECT_EQ(bonus->GetState(), CNServerEventBonusDlg::STATE_RESULT);
}

// 30018: the monster attack's steps by the first parameter.
TEST_F(ResponseHandlersTest, MonsterAttackStepsBuildMarkTimeAndCloseThePoster) {
    Texts({{8160, "t8160"}, {8161, "t8161"}, {5614, "Event"}});
    // The poster is looked up anew on each call, because the test opens and closes it and a kept
    // pointer could outlive the window.
    auto poster = [this] { return client->GetDialogAs<CNMonsterAttackEventDlg>(DLG_MONSTERATTACKEVENT); };
    // Marking and setting the time do not build the poster; only step 0 does that.
    Value(0, 30018, 3, 2);  // no poster: nothing to mark
    Value(0, 30018, 5, 60);
    EXPECT_EQ(poster(), nullptr);
    Value(0, 30018, 0, 0);
    ASSERT_NE(poster(), nullptr);
    for (SI16 position : {2, 6, 7, -1}) Value(0, 30018, 3, position);  // 7 and -1 mark nothing
    // The seven places run from 0 to 6. The whole row is checked, so a mark from 7 or -1 that
    // landed on another place would show.
    for (SI32 i = 0; i < 7; ++i) EXPECT_EQ(poster()->IsKilled(i), i == 2 || i == 6) << i;
    Value(0, 30018, 0, 0);  // a second step 0 keeps the poster and its marks
    EXPECT_TRUE(poster()->IsKilled(2));
    EXPECT_FALSE(poster()->IsKilled(0));
    Value(0, 30018, 5, 90);
    EXPECT_EQ(poster()->GetRemainTime(), 90);
    // Step 4 shows its own notice. Step 2 closes the poster and then gives a different one.
    Value(0, 30018, 4, 0);
    EXPECT_EQ(Notices().back(), "Event/t8160");
    Value(0, 30018, 2, 0);
    EXPECT_EQ(poster(), nullptr);
    EXPECT_EQ(Notices().back(), "Event/t8161");
}

TEST_F(ResponseHandlersTest, TextResultsFillTheirTags) {
    // The tags in the texts are replaced by the three strings in order. The tables for 12009 need
    // no entry, as its title and wording are built in.
    Texts({{8451, "#limitnum#,#limitpercentup#,#limitpercentdown#"}, {235, "t235"}, {389, "t389"},
           {8452, "b #limitnum#"}, {8935, "t8935"}, {8937, "#name1# #level# #itemname#"}});
    CharValue(12009, "Fishing", "on");
    CharValue(21254, "3", "10", "20");
    // Only the first string is sent, and the text for this code has only the one tag to fill.
    CharValue(21255, "4");
    CharValue(30103, "Ann", "12", "Sword");
    EXPECT_EQ(Notices(), (std::vector<std::string>{"eventenable/Fishing is on", "t235/3,10,20", "t389/b 4",
                                                   "t8935/Ann 12 Sword"}));
    // Two of the four results play a sound, and both times it is the failure sound.
    EXPECT_EQ(client->sounds, (std::vector<SI32>{kFailSound, kFailSound}));
    platform::TakeRecordedErrors();
    CharValue(77, "x");
    EXPECT_EQ(Captions(), std::vector<std::string>{"OperateByServerResponseCharValue():77"});
}

// A text that runs to the body's end without its zero stops there.
TEST_F(ResponseHandlersTest, AnUnterminatedTextStopsAtTheBodysEnd) {
    MsgBuilder m(GAMEMSG_RESPONSE_SERVERRESPONSECHARVALUE);
    // The body ends after three letters, so the first text has no zero and the other two are
    // missing entirely. The notice keeps "abc" and treats the missing state as empty.
    m.I16(0).I16(12009).Raw("abc", 3);
    Dispatch(m);
    EXPECT_EQ(Notices(), std::vector<std::string>{"eventenable/abc is "});
}

TEST_F(ResponseHandlersTest, TheWebAddressStartsARequest) {
    // The object that holds the web request belongs to the screen objects, so they have to exist
    // before the message arrives.
    client->CreateScreenObjects(false);
    CharValue(1531, "ftp://example.invalid/x");
    EXPECT_TRUE(client->GetScreenObjects()->clWebAnswerCheck.IsPending());
}

TEST_F(ResponseHandlersTest, TheVillageEventPrizeShowsInTheRewardNotice) {
    DialogClasses().Set(DLG_NOTIFYGETEXPANDITEM, {&Construct<CNNotifyGetExpAndItemDlg>, nullptr, nullptr});
    Texts({{8119, "#item# x#num# +#villagepoint#"}, {5614, "Event"}});
    AddItem(24082, "Prize");
    // This is step 1 of the same code that drives the monster poster. The second parameter is the
    // village points, here 250, while the item and its count of 1 do not come from the message.
    Value(0, 30018, 1, 250);
    auto* notice = client->GetDialogAs<CNNotifyGetExpAndItemDlg>(DLG_NOTIFYGETEXPANDITEM);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->IsShownNotice());
    EXPECT_STREQ(notice->GetExplain()->GetText(), "Prize x1 +250");
    EXPECT_STREQ(notice->m_szTitle, "Event");
    // The whole path ran without reaching a part recorded as not built.
    EXPECT_TRUE(NotBuiltReached().empty());
}

}  // namespace

// 30015 (an item changed under the artifact window) and the item answers reset its pages.
TEST_F(ResponseHandlersTest, ArtifactPagesResetOn30015AndTheItemAnswers) {
    DialogClasses().Set(DLG_ARTIFACTBASE, {&Construct<CNArtifactBaseDlg>, nullptr, nullptr});
    // The code must also work while the artifact window is closed.
    Value(0, 30015);  // no window: only the notice
    client->CreateInterface(DLG_ARTIFACTBASE, false);
    auto* window = client->GetDialogAs<CNArtifactBaseDlg>(DLG_ARTIFACTBASE);
    ASSERT_NE(window, nullptr);
    cltItem held{};
    held.siUnique = 6200;
    // Puts an item in the mixture page and sets the effect flag on the slot page, so that a reset
    // can be seen in both. It is called again before each message, since a reset clears them.
    const auto hold = [&] {
        window->GetMixture()->SetEquip(held);
        window->GetSlotCreate()->m_bEffect = 1;
    };
    hold();
    // This code empties the window at once, unlike the two item answers below.
    Value(0, 30015);
    EXPECT_EQ(window->GetMixture()->GetEntry(0).siUnique, 0);
    EXPECT_FALSE(window->IsBusy());
    for (UI16 type : {kMsgPersonItemChange, GAMEMSG_RESPONSE_MAKE_MATERIALUSED}) {
        hold();
        // The two messages have bodies of different size. Zeros are enough, because only their
        // arrival matters here.
        Dispatch(MsgBuilder(type).Zeros(type == kMsgPersonItemChange ? sizeof(sPersonItemChange) : kMaterialUsedBody));
        EXPECT_EQ(window->GetMixture()->GetEntry(0).siUnique, 6200) << "the window's next action resets";
        // The answers only ask for the reset, so the held item stays until the window's next tick.
        window->ActionTick(1000000u * type);
        EXPECT_EQ(window->GetMixture()->GetEntry(0).siUnique, 0) << type;
        EXPECT_FALSE(window->IsBusy()) << type;
    }
}

// 30206 with an open question of the player's: the prompt offers to withdraw it (mode 2).
TEST_F(ResponseHandlersTest, TheDeskAnswerWithAnOpenQuestionOpensTheWithdrawPrompt) {
    DialogClasses().Set(DLG_YESORNO, {&Construct<CNYesOrNoDlg>, nullptr, nullptr});
    // With para2 at 0 there is no open question and no prompt appears. The same code with para2 at
    // 1 opens it.
    Value(0, 30206, 0, 0);
    EXPECT_EQ(client->GetDialog(DLG_YESORNO), nullptr);
    Value(0, 30206, 0, 1);
    auto* prompt = client->GetDialogAs<CNYesOrNoDlg>(DLG_YESORNO);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->GetMode(), CNYesOrNoDlg::MODE_QUESTION_PENDING);
}
