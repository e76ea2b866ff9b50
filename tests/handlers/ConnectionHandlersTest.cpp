// The connection handlers: the server's settings, its time, the game-ready stamp, leaving the game
// server, letters, expired items and the game master's item list.
#include "client/cltClient.h"
#include "tests/common/protocol/SharedLayouts.h"
#include "tests/handlers/HandlerFixture.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexQuest.h"
#include "common/records/DialogIndexSocial.h"
#include "common/records/DialogIndexStructures.h"
#include "common/records/DialogIndexTrade.h"
#include "common/protocol/Msg0100Connection.h"
#include "common/logic/StandInManagers.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/records/cltKindInfoSet.h"
#include "client/ClientHooks.h"
#include "dialogs/menus/games/CNRouletteGameDlg.h"
#include "dialogs/menus/letters/CNLetterDlg.h"
#include "dialogs/menus/letters/CNRecommendPersonDlg.h"
#include "dialogs/menus/present/CNPresentDlgs.h"
#include "dialogs/social/party/CNPartyDlg.h"
#include "dialogs/social/people/CNPersonalInfoDlg.h"
#include "interface/CEditBox.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/menus/games/GameLayouts.h"
#include "tests/dialogs/menus/gmhint/GMHintLayouts.h"
#include "tests/dialogs/menus/letters/LettersLayouts.h"
#include "tests/dialogs/social/PeopleLayouts.h"
#include "interface/CInterfaceMgr.h"
#include "NLib/NotBuilt.h"

namespace testsupport {
namespace {

using Connection = HandlerFixture;

// The letter window (97) with its layout: the letters it keeps and the one it shows.
class ConnectionLetters : public HandlerFixture {
protected:
    void SetUp() override {
        // Only the layout is written here; no letter window is opened. The handlers open it with
        // the first letter.
        HandlerFixture::SetUp();
        letterstest::WriteLetterLayout();
    }
    SI32 LetterCount() {
        const auto* letters = client->GetDialogAs<CNLetterDlg>(DLG_LETTER0);
        // Before the first letter there is no window, which counts as zero letters and lets the
        // tests compare counts from the start.
        return letters ? letters->GetLetterCount() : 0;
    }
    std::string ShownLetter() {
        const auto* letters = client->GetDialogAs<CNLetterDlg>(DLG_LETTER0);
        // A missing window or text box gives an empty string, so a comparison fails instead of
        // following a null pointer.
        return letters && letters->Text() ? letters->Text()->GetStoredText() : "";
    }
};

MsgBuilder Settings(SI16 area) {
    MsgBuilder m(GAMEMSG_RESPONSE_SERVER_SETTINGS);
    // The numbers are chosen to differ from one another, so a byte that lands in the wrong setting
    // shows up in the comparison.
    m.I16(area).I16(0x1234).U8(9);
    for (UI8 b = 1; b <= 6; ++b) m.U8(b);  // settings 0..5
    // This byte takes the body from 11 to 12 bytes, so the three numbers start on a four-byte
    // boundary. Its value must not turn up in any setting; entry 6 stays 0.
    m.U8(0xEE).I32(101).I32(102).I32(103);
    for (UI8 b = 7; b <= 14; ++b) m.U8(b);
    // The 16-bit 0x1110 is stored low byte first and fills two settings, 0x10 in 16 and 0x11 in
    // 17; the 18 after it is setting 18.
    m.I32(77777).U16(0x1110).U8(18);
    for (UI8 b = 22; b <= 25; ++b) m.U8(b);
    return m;
}

TEST_F(Connection, SettingsApplyOnlyForTheClientsAreaCode) {
    client->siMapDataAreaCode = 3;
    // Area 5 is not the client's 3. A refused message must change nothing, neither the received
    // mark nor any of the values.
    Dispatch(Settings(5));
    EXPECT_FALSE(client->bSettingsReceived);
    EXPECT_EQ(client->uiWorldSetting[0], 0);
    EXPECT_EQ(client->Whole().siWorldWord1, 0);

    client->Whole().siRunTimeAreaCode = 6;  // set, and not the message's
    Dispatch(Settings(3));
    EXPECT_FALSE(client->bSettingsReceived);

    // Zero counts as no run-time code, so the match with the map data's code 3 is now enough. With
    // 6 there, the same message was refused although 3 matched.
    client->Whole().siRunTimeAreaCode = 0;
    Dispatch(Settings(3));
    ASSERT_TRUE(client->bSettingsReceived);
    EXPECT_EQ(client->Whole().siWorldWord1, 0x1234);
    EXPECT_EQ(client->uiWorldByte, 9);
    // The position in this list is the setting's number. The message leaves 6, 15 and 19 to 21
    // alone, so they are still 0; 7 to 14 come from the second run of bytes and 22 to 25 from the
    // last.
    const UI8 expected[26] = {1, 2, 3, 4, 5, 6, 0, 7, 8, 9, 10, 11, 12, 13, 14, 0, 0x10, 0x11, 18, 0, 0, 0, 22, 23, 24, 25};
    EXPECT_EQ(std::memcmp(client->uiWorldSetting, expected, sizeof expected), 0);
    EXPECT_EQ(client->Whole().siServerNPCPriceRate[2], 103);
    EXPECT_EQ(client->Whole().siPupilLevelLimit, 77777) << "the world value is the teacher level";
    EXPECT_EQ(client->Whole().siTuning[cltCommonLogic::kTeacherLevelTuning], 77777);

    // the second settings and setting 15
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_SERVER_SETTINGS2).Raw("\x31\x32\x33\x34\x35\x36\x37\x38", 8));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_ENCHANTOPTION).U8(0x55));
    EXPECT_EQ(client->uiWorldSetting[7], 0x31);
    EXPECT_EQ(client->uiWorldSetting[14], 0x38);
    EXPECT_EQ(client->uiWorldSetting[15], 0x55);
}

TEST_F(Connection, TheServersTimeIsWhatTheChatInputReads) {
    // All eight members differ, so two swapped fields would fail the comparison.
    const platform::SYSTEMTIME t{2031, 4, 2, 15, 13, 14, 15, 16};
    MsgBuilder m(GAMEMSG_RESPONSE_SERVER_TIME);
    m.Put(t);
    Dispatch(m);
    platform::SYSTEMTIME now{};
    // The qualified name calls cltClient's own GetServerTime without virtual dispatch, so an
    // override in the test client cannot answer in its place.
    client->Whole().cltClient::GetServerTime(&now);
    EXPECT_EQ(std::memcmp(&now, &t, sizeof t), 0);
}

TEST_F(Connection, GameReadyAtFrameZeroStampsOneAndReports331) {
    // At frame 0 the stamp is 1 although the clock stands at 5000. From frame 3 the clock itself
    // is stamped, and the report is not repeated, so the number of calls stays at one.
    client->uiFrame = 0;
    client->CurrentClock = 5000;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GAME_READY));
    EXPECT_EQ(client->Whole().uiInputStamp, 1u);
    EXPECT_EQ(client->calls, std::vector<std::string>{"report 331"});
    client->uiFrame = 3;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GAME_READY));
    EXPECT_EQ(client->Whole().uiInputStamp, 5000u);
    EXPECT_EQ(client->calls.size(), 1u);
}

// The client holds no link here: the link is already gone, and the reset still runs.
TEST_F(Connection, LeavingClearsTheWorldAndReturnsToLoginAfter2000MsByThePassClock) {
    ASSERT_EQ(client->Whole().GetGameSession(), nullptr);
    RegisterPanel(89);
    client->CreateInterface(DLG_NEWQUEST, false);
    ASSERT_NE(client->GetDialog(DLG_NEWQUEST), nullptr);
    DialogClasses().Set(DLG_PARTY, {&Construct<CNPartyDlg>, nullptr, nullptr});
    client->CreateInterface(DLG_PARTY, false);
    // The member is there so that emptying the party can be seen: the dialog itself stays open
    // after leaving, while the new quest dialog is closed.
    client->GetDialogAs<CNPartyDlg>(DLG_PARTY)->AddMember(false, 300, "Ann", 2, 10, sPartyPos{});
    client->bPersonDataReady = true;
    client->SetGameState(GAMESTATE_IN_GAME);
    // The wait is counted from this clock value: 10000 plus 2000 makes 12000 the first moment of
    // the return, and 11999 is still too early.
    client->CurrentClock = 10000;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_GAMESERVER_LEAVE));
    // Leaving removes the fixture's map, as the null from GetMap below confirms, so the fixture's
    // own pointer to it is dropped before anything can use it.
    map = nullptr;
    EXPECT_EQ(cm->GetIDManager()->GetActiveNum(), 0);
    EXPECT_EQ(maps->GetMap(kMapIndex), nullptr);
    EXPECT_EQ(maps->GetCurrentMap(), nullptr);
    EXPECT_EQ(client->GetDialog(DLG_NEWQUEST), nullptr);
    EXPECT_FALSE(client->bPersonDataReady);
    EXPECT_EQ(client->Whole().uiLinkByte[0], 1);
    const CNPartyDlg* party = client->GetDialogAs<CNPartyDlg>(DLG_PARTY);
    ASSERT_NE(party, nullptr);
    EXPECT_FALSE(party->GetMember(2).uiUsed);
    EXPECT_EQ(client->GetGameState(), GAMESTATE_IN_GAME);  // not at once
    // The time is handed in with the call, so the test steps up to the limit and onto it without
    // touching the client's clock.
    client->StepLeaveReturn(11999);
    EXPECT_EQ(client->GetGameState(), GAMESTATE_IN_GAME);
    client->StepLeaveReturn(12000);
    EXPECT_EQ(client->GetGameState(), GAMESTATE_LOGIN_START);
    EXPECT_FALSE(client->IsLeaveReturnPending());
}

TEST_F(ConnectionLetters, ExpiredItemsTellTheLetterDialogByDaysLeft) {
    // The letter names the item, so a record for 5010 has to exist before the first message.
    AddItem(5010, "Ring");
    struct Case {
        SI32 days;
        const char* letter;  // null: none
    };
    // The text counts one day more than the message: 2 gives "ends in 3" and 0 gives "ends in 1".
    // A negative number means already ended, and 3 is too far off for a letter.
    const Case cases[] = {{3, nullptr}, {2, "Ring ends in 3"}, {0, "Ring ends in 1"}, {-1, "Ring ended"}};
    for (const Case& c : cases) {
        // The letters stay in the window from case to case, so the check is on the increase and
        // not on the total.
        const SI32 before = LetterCount();
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_ITEMEXPIRED).I32(5010).I32(c.days));
        EXPECT_EQ(LetterCount(), before + (c.letter ? 1 : 0)) << c.days;
        // Without a new letter the window still shows the one before, so its text is compared only
        // when a letter is expected.
        if (c.letter) {
            EXPECT_EQ(ShownLetter(), c.letter) << c.days;
        }
    }
}

TEST_F(Connection, TheItemListWithoutItemsShowsTexts882And883) {
    // The count is 0, yet the room for all 80 items is sent, so the message has its full size and
    // it is the count that decides on the notice.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_USER_ITEMS).I32(0).Zeros(80 * sizeof(cltItem)));
    EXPECT_EQ(Notices(), std::vector<std::string>{"t882/t883"});
}

// A person's summary: every field in the text's order, unterminated texts ended at their field,
// the summons by kind, the grade and extra lines; nothing for a map the client has no record of.
TEST_F(Connection, TheUserInfoFillsItsTextInOrderOnAKnownMap) {
    // Summon kinds are stored as numbers and shown as names. These two tables tie number 1 to the
    // hero and 2 to the wolf, and must exist before the kind set is created.
    WriteTable("data/kindinfo_Unique.txt", "<data>\nnumber\tname\n1\tKIND_HERO\n2\tKIND_WOLF\n");
    WriteTable("Data/KindInfo_Create.txt", "<data>\nkind\tcode\nKIND_HERO\tHERO\t0\t0\t1\nKIND_WOLF\tWOLF\t0\t0\t1\n");
    const cltKindInfoSet* kinds = CreateKindInfoSet(client.get());
    ASSERT_NE(kinds, nullptr);
    // The map needs a record, or the handler stops before it opens the window, as the last part of
    // this test shows.
    sMapInfoColumns columns{};
    columns.siMapType = 1;
    maps->SetMapInfo(kMapIndex, columns);
    sMsgUserInfo info{};
    std::memcpy(info.szName, "Gamer", 5);
    info.uiFlag60 = 1;
    for (SI32 i = 0; i < 6; ++i) info.siValue64[i] = 64 + i;
    // The slots 0 and 2 are filled and 1 is left empty. The text numbers them by slot plus one, so
    // it lists 1 and 3 and skips 2 rather than closing the gap.
    info.SetSummonKind(0, 2);
    info.SetSummonKind(2, 1);
    info.siVillage = 5;  // no village manager: text 1287
    info.uiGrade = 3;
    info.uiExtra = 1;
    std::memcpy(info.szText4286, "z", 1);
    info.siValue4488 = 4488;
    info.siValue4492 = 4492;
    info.siValue4494 = 4494;
    info.siValue4496 = 4496;
    info.siValue4500 = 4500;
    info.siMapIndex = kMapIndex;
    info.siValue4506 = 4506;
    info.siValue4508 = 4508;
    info.siValue4510 = -7;
    std::memcpy(info.szText4511, "p", 1);
    std::memcpy(info.szText4531, "q", 1);
    std::memcpy(info.szText4551, "x", 1);
    std::memcpy(info.szText4575, "y", 1);
    std::memcpy(info.szText4599, "r", 1);
    // With no zero in the field, reading has to stop at its 21 bytes, or it would run on into the
    // value 4640 stored right behind it.
    std::memset(info.szText4619, 's', sizeof info.szText4619);  // no end of its own
    info.siValue4640 = 4640;
    std::memset(info.szText4642, 'w', sizeof info.szText4642);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_USER_INFO).Raw(&info, sizeof info));
    auto* window = dynamic_cast<testsupport::HandlerErrorPrint<CNErrorPrint1Dlg>*>(client->GetDialog(DLG_ERRORPRINT1));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->strTitle, "t882");
    const std::string summons = std::string("\r\n1: ") + kinds->GetName(2) + "\r\n3: " + kinds->GetName(1);
    // The order here is the text's and not the record's: 4488 follows close behind the name, and
    // x, y and z come from the fields at 4551, 4575 and 4286.
    EXPECT_EQ(window->Text(), "Gamer|************|4488|4492|gm|www|4494|4496|4500|64,65,66,67,68,69||4506|4508|-7|p|q|r|" +
                                   std::string(21, 's') + "|4640|" + summons + "|t1287|g3 h10|e1\r\na[x]b[y]c[z]|.");

    // without summons, grades or extra lines the fallbacks
    client->CloseDialog(DLG_ERRORPRINT1);
    for (SI32 i = 0; i < 3; ++i) info.SetSummonKind(i, 0);
    // Grade 9 has no line of its own, unlike 3, and falls back to text 1287. Summons, village,
    // grade and extra line then all show it, hence four in a row.
    info.uiGrade = 9;
    info.uiExtra = 0;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_USER_INFO).Raw(&info, sizeof info));
    window = dynamic_cast<testsupport::HandlerErrorPrint<CNErrorPrint1Dlg>*>(client->GetDialog(DLG_ERRORPRINT1));
    ASSERT_NE(window, nullptr);
    // Only the tail is searched for, because the fields before it have not changed since the full
    // comparison above.
    EXPECT_NE(window->Text().find("|4640|t1287|t1287|t1287|t1287\r\na[x]b[y]c[z]|."), std::string::npos)
        << window->Text();

    // an unknown person, and a map without a record
    client->CloseDialog(DLG_ERRORPRINT1);
    info.siMapIndex = kMapIndex + 1;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_USER_INFO).Raw(&info, sizeof info));
    EXPECT_EQ(client->GetDialog(DLG_ERRORPRINT1), nullptr);
    // A 0 in this field marks a person who was not found. The map still has no record, yet the
    // notice appears, so this check comes before the one for the map.
    info.siValue4488 = 0;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_USER_INFO).Raw(&info, sizeof info));
    EXPECT_EQ(Notices(), std::vector<std::string>{"t882/t883"});
}

// The types whose handlers do nothing are taken without a report, unlike a type without one.
TEST_F(Connection, TheDoNothingTypesAreTakenQuietly) {
    // Each type gets the same small body, and neither an error nor an answer to the server may
    // follow.
    for (UI16 type : {113, 132, 165, 167, 182, 203, 261, 292, 320, 322, 351, 7209, 7318})
        Dispatch(MsgBuilder(type).I32(1).I32(2));
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
    EXPECT_TRUE(client->sent.empty());
    // The counter-check: a type without a handler does leave an error, so the empty record above
    // means the listed types were really taken.
    Dispatch(MsgBuilder(7317).I32(1));
    EXPECT_EQ(platform::TakeRecordedErrors().size(), 1u);
}

// A quest letter reports the going quest of condition 21 whose parameter the letter names.
class LetterQuests : public cltQuestManager {
public:
    bool IsQuestGoing(SI32, SI32 kind, cltQuestGoing* going) override {
        // For any other condition the answer is no and the caller's record stays as it was.
        if (kind != 21) return false;
        *going = {};
        // The five values that go into the request all differ, so their order in the sent message
        // can be checked.
        going->siQuestType = 4;
        going->siQuestUnique = 40;
        going->siPara1 = 600;
        going->siPara2 = 9;
        return true;
    }
};

TEST_F(Connection, AQuestLetterOfTheGoingQuestsValueSendsTheProgressRequest) {
    // The replacement answers with one fixed quest, so the test needs no quest tables and controls
    // the parameter 600 that the letter must name.
    client->Install(MainManagerMember<cltQuestManager>(), new LetterQuests());
    // The first two letters each miss by one thing: this one has the right kind 6 but the value
    // 599, the next has the value 600 but kind 5. Only the third fits in both.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_LETTER).I16(6).I16(0).I16(599));
    EXPECT_TRUE(client->sent.empty());
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_LETTER).I16(5).I16(0).I16(600));
    EXPECT_TRUE(client->sent.empty());
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_LETTER).I16(6).I16(0).I16(600));
    ASSERT_EQ(client->sent.size(), 1u);
    const std::vector<UI8>& m = client->sent[0];
    // The header is followed by five 16-bit values: quest type 4, quest 40, condition 21, then the
    // two parameters 600 and 9.
    ASSERT_EQ(m.size(), 15u);
    EXPECT_EQ(GetPacketType(m.data()), GAMEMSG_REQUEST_QUEST_PROGRESS);
    const SI16 expected[5] = {4, 40, 21, 600, 9};
    EXPECT_EQ(std::memcmp(m.data() + kPacketHeaderSize, expected, sizeof expected), 0);
    // The mail mark is set for all three letters, including the two that led to no request. It is
    // counted because other calls may be recorded as well.
    EXPECT_EQ(std::count(client->calls.begin(), client->calls.end(), "mail"), 3);
}

// A letter that gives a text sounds and goes to the letter dialog; one without only sets the mail
// mark; nothing at all in watch mode.
TEST_F(ConnectionLetters, ALetterWithATextSoundsAndGoesToTheLetterDialog) {
    // The sound is looked up by this name, so the entry must be in the table before the first
    // letter arrives.
    MainManager<cltNameValueTable>(client)->Add("SOUND_EFFECT_LETTER", 77);
    // kind 14 gives its text (2919 with the name at 4, the letter 24 bytes); kind 22 gives none
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_LETTER).I16(14).I16(24).Text("Ann", 20));
    EXPECT_EQ(LetterCount(), 1);
    EXPECT_EQ(ShownLetter(), "letter from Ann");
    EXPECT_EQ(client->sounds, std::vector<SI32>{77});
    EXPECT_EQ(client->calls, (std::vector<std::string>{"mail"}));

    // The records are emptied so that the second letter is judged alone: it may set the mail mark,
    // but must add neither a sound nor a letter.
    client->calls.clear();
    client->sounds.clear();
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_LETTER).I16(22).I16(24).Text("Ann", 20));
    EXPECT_EQ(LetterCount(), 1);
    EXPECT_TRUE(client->sounds.empty());
    EXPECT_EQ(client->calls, (std::vector<std::string>{"mail"}));

    client->calls.clear();
    // The letter sent next is the first one again, kind 14 with a text, so its silence comes from
    // watch mode and not from its kind.
    client->bWatchMode = true;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_LETTER).I16(14).I16(24).Text("Ann", 20));
    EXPECT_TRUE(client->calls.empty());
    EXPECT_EQ(LetterCount(), 1);
}

// A message box that records what it is asked to show.
struct BoxRecorder : RecordingPanel, CMsgBoxTarget {
    // The panel takes the message box's own id, so the interface manager finds it where it looks
    // for the box.
    BoxRecorder() : RecordingPanel(DLG_MSGBOX0) {}
    void SetUp(const sMsgBox& request, const UI8*, SI16) override {
        // A request is kept as title, text and kind, such as "t2205/t5779/0"; a request without an
        // owner is marked at the end and so fails a plain comparison.
        shown.push_back(std::string(request.szTitle) + "/" + request.szText + "/" + std::to_string(request.siKind) +
                        (request.pOwner ? "" : " unowned"));
        owners.push_back(request.pOwner);
    }
    // The boxes are created through the class table and the test holds no pointer to them, so the
    // record is static. Entry i of owners belongs to entry i of shown.
    static inline std::vector<std::string> shown;
    static inline std::vector<CDialogController*> owners;
};

class ConnectionBoxes : public HandlerFixture {
protected:
    void SetUp() override {
        HandlerFixture::SetUp();
        InstallClientHooks(client.get());  // the interface manager opens the box through the client core
        DialogClasses().Set(DLG_MSGBOX0, {[]() -> CDialogBase* { return new BoxRecorder(); }, nullptr, nullptr});
        // The static lists outlive a test, so they are emptied here; otherwise a test would see
        // the boxes of the one before it.
        BoxRecorder::shown.clear();
        BoxRecorder::owners.clear();
    }
    // An owner dialog keeps its own id, so the interface manager never takes it for the box.
    template <SI16 Index>
    void Owner() {
        // The class table takes a plain function address, which cannot carry an id along, so the
        // dialog's index is a template argument.
        DialogClasses().Set(Index, {&recordingdetail::MakeAt<RecordingPanel, Index>, nullptr, nullptr});
        client->CreateInterface(Index, false);
    }
    static MsgBuilder Merchant(SI16 result, SI16 percent, SI64 money, SI16 kind) {
        MsgBuilder m(GAMEMSG_RESPONSE_MERCHANT_RESULT);
        // The four zeros put the 64-bit money at 8 of the body, and the kind follows at 16.
        m.I16(result).I16(percent).Zeros(4).Raw(&money, sizeof money).I16(kind);
        return m;
    }
};

TEST_F(ConnectionBoxes, TheMerchantsResultByResultAndKind) {
    // The result is a valid one, so the missing box is due to the missing dialog alone.
    Dispatch(Merchant(1, 50, 1234567, 0));
    EXPECT_TRUE(BoxRecorder::shown.empty());  // no merchant dialog
    Owner<60>();
    struct Case {
        SI16 result, percent;
        SI64 money;
        SI16 kind;
        bool switch75;
        std::string box;
    };
    // Result 3, or 0 with some money, names the goods by kind when the switch is on: k1, k2 and
    // k5. Kind 4, or the switch off, turns result 3 into text 5780. Result -1 gives text 5779 with
    // box kind 0, and the rest show the percentage and the money, grouped as in 1,234,567.
    const Case cases[] = {
        {3, 0, 500, 1, true, "t2205/k1 500/1"},
        {3, 0, 500, 2, true, "t2205/k2 500/1"},
        {0, 100, 700, 5, true, "t2205/k5 700/1"},
        {3, 0, 500, 4, true, "t2205/t5780/1"},
        {3, 0, 500, 1, false, "t2205/t5780/1"},
        {0, 100, 0, 1, true, "t2205/100% 0/1"},  // no money: the plain result
        {-1, 0, 500, 1, true, "t2205/t5779/0"},
        {1, 50, 1234567, 1, true, "t2205/50% 1,234,567/1"},
        {2, 90, 5, 1, true, "t2205/90% 5/1"},
    };
    for (const Case& c : cases) {
        // Both lists are emptied for each case, so the checks below prove that one message opens
        // exactly one box.
        BoxRecorder::shown.clear();
        BoxRecorder::owners.clear();
        client->SetCountrySwitch(Switch_SellToForeignMerchant, c.switch75);
        Dispatch(Merchant(c.result, c.percent, c.money, c.kind));
        EXPECT_EQ(BoxRecorder::shown, std::vector<std::string>{c.box}) << c.result << " " << c.kind;
        ASSERT_EQ(BoxRecorder::owners.size(), 1u);
        // The box must belong to the merchant dialog, or its answer would not go back to the
        // window that asked.
        EXPECT_EQ(BoxRecorder::owners[0], client->GetDialog(DLG_FOREIGNMERCHANTNORMAL2));
    }
}

TEST_F(ConnectionBoxes, TheHouseAsksThroughItsDialog) {
    Owner<172>();
    // the server's rent answer, one 64-bit value
    const std::vector<UI8> rent = sharedlayouts::RentFee(0x100000003LL);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_HOUSE_RENTFEE).Raw(rent.data(), rent.size()));
    EXPECT_EQ(BoxRecorder::shown, std::vector<std::string>{"t5831/house 4294967299/1"});
    EXPECT_EQ(BoxRecorder::owners[0], client->GetDialog(DLG_HOUSE));
}

// A field object (an item on the ground) is laid on the current map only.
TEST_F(Connection, AFieldObjectChangesOnlyOnTheCurrentMap) {
    // This local pointer hides the fixture's member of the same name; it is the map the client
    // itself holds as current.
    cltMapClient* map = client->Whole().GetCurrentMapClient();
    ASSERT_NE(map, nullptr);
    // The message names the map after the current one, so the tile at 1, 2 must stay empty. The
    // later message differs only in the map number.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_MAP_OBJECT).I16(kMapIndex + 1).I16(1).I16(2).Zeros(2).I16(3).U16(65535));
    ASSERT_NE(map->GetTileItem(1, 2), nullptr);
    EXPECT_EQ(map->GetTileItem(1, 2)->uiItemUnique, 0);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_MAP_OBJECT).I16(kMapIndex).I16(1).I16(2).Zeros(2).I16(3).U16(65535));
    EXPECT_EQ(map->GetTileItem(1, 2)->uiItemUnique, 3);
    // 65535 is the largest unsigned 16-bit value; read as signed it would come out as -1.
    EXPECT_EQ(map->GetTileItem(1, 2)->uiDropId, 65535);
}

// The record's ten bytes are the five numbers drawn, for the roulette window only when it is open.
TEST_F(Connection, TheRouletteResultNeedsItsDialog) {
    // The five numbers take ten bytes. -2 and 300 are among them to show that each is read as a
    // signed 16-bit value and passed on without a range check.
    auto spin = [] { return MsgBuilder(GAMEMSG_RESPONSE_ROULETTE).I16(9).I16(25).I16(1).I16(-2).I16(300).U16(4).U16(60000); };
    // Without the window the message is dropped and, unlike a letter, does not open the window.
    Dispatch(spin());
    EXPECT_EQ(client->GetDialog(DLG_ROULETTEGAME), nullptr);
    // The layout has to be written before the window is created, since the game board behind
    // Game() is needed below.
    gamestest::WriteRouletteLayout();
    client->CreateInterface(DLG_ROULETTEGAME, false);
    auto* roulette = client->GetDialogAs<CNRouletteGameDlg>(DLG_ROULETTEGAME);
    ASSERT_NE(roulette, nullptr);
    ASSERT_NE(roulette->Game(), nullptr);
    Dispatch(spin());
    const SI16 drawn[] = {9, 25, 1, -2, 300};
    for (SI32 i = 0; i < 5; ++i) EXPECT_EQ(roulette->Game()->Board().siDrawn[i], drawn[i]) << i;
}

TEST_F(Connection, RecommendationsOpenTheDialogOutsideQZTChinaAndNoticeTheRecommender) {
    letterstest::WriteRecommendLayout();
    // The same request is sent under two service areas, so the area alone decides whether the
    // dialog opens.
    client->uiServiceArea = ConstServiceArea_QZTChina;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_RECOMMEND_ASK));
    EXPECT_EQ(client->GetDialog(DLG_RECOMMENDPERSON), nullptr);
    client->uiServiceArea = ConstServiceArea_Korea;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_RECOMMEND_ASK));
    const auto* recommend = client->GetDialogAs<CNRecommendPersonDlg>(DLG_RECOMMENDPERSON);
    ASSERT_NE(recommend, nullptr);
    EXPECT_TRUE(recommend->IsShown());
    const char name[20] = "Alice";
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_RECOMMENDED).Raw(name, sizeof name));
    EXPECT_EQ(Notices(), std::vector<std::string>{"t1328/recommended by Alice"});
    // The dialog is only hidden and not destroyed, which is why the pointer from above can still
    // be asked.
    EXPECT_FALSE(recommend->IsShown());
}

TEST_F(Connection, PresentsAndThanksByKindWithTheMailMark) {
    std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
    // Text 6098 takes the kind, the sender, the item and the count in that order. Text 1287
    // supplies the word kind for both messages.
    for (const auto& [key, t] : {std::pair{6098, "%s from %s: %s x%d"}, std::pair{6122, "%s thanks (%s)"}, std::pair{1287, "kind"}})
        texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
    WriteTable("TextMgr\\TextMgr.txt", texts);
    client->LoadTexts();
    gmhinttest::WriteLayout(gmhinttest::GetPresentLayout());
    gmhinttest::WriteLayout(gmhinttest::ThanksPresentLayout());
    auto present = [](SI16 kind) {
        sMsgPresent p{};
        p.siKind = kind;
        p.siValue = 12;
        // All of the name field is filled, and the expected name has 19 letters, so one place of
        // the field is given up for the end mark.
        std::memset(p.szName, 'N', sizeof p.szName);  // unterminated: cut at the field
        std::strcpy(p.szText, "thank you");
        std::strcpy(p.szText2, "Sword");
        p.siValue1 = 2;
        return MsgBuilder(GAMEMSG_RESPONSE_PRESENT).Raw(&p, sizeof p);
    };
    const std::string name(19, 'N');
    Dispatch(present(54));
    const auto* presents = client->GetDialogAs<CNGetPresentDlg>(DLG_GETPRESENT);
    ASSERT_NE(presents, nullptr);
    EXPECT_EQ(presents->GetCount(), 1);
    EXPECT_EQ(std::string(presents->GetLine()->GetText()), "kind from " + name + ": Sword x2");
    EXPECT_STREQ(presents->GetMessage()->GetText(), "thank you");
    // Kind 55 opens the thanks window where 54 opened the present window. The record is otherwise
    // the same, so the two ways differ by kind alone.
    Dispatch(present(55));
    const auto* thanks = client->GetDialogAs<CNThanksPresentDlg>(DLG_THANKSPRESENT0);
    ASSERT_NE(thanks, nullptr);
    EXPECT_STREQ(thanks->GetNote()->GetText(), "thank you");
    EXPECT_EQ(std::string(thanks->m_szTitle), name + " thanks (kind)");
    // Kind 3 is neither a present nor thanks: the count of presents stays at one, but the mail
    // mark is still set, which makes three marks in all.
    Dispatch(present(3));
    EXPECT_EQ(presents->GetCount(), 1);
    EXPECT_EQ(client->calls, (std::vector<std::string>{"mail", "mail", "mail"}));
}

TEST_F(Connection, PersonalInformationInTheDialogsOrderWithTheGuildOrText1287) {
    auto info = [](SI32 hasGuild, SI16 level) {
        MsgBuilder m(GAMEMSG_RESPONSE_PERSONAL_INFO);
        // The field widths add up to fixed places: the guild flag at 48, the guild's name at 52,
        // the 3 at 72 and the level at 82. The single zero byte brings the level to an even place.
        m.Zeros(2).Text("acct", 26).Text("Hero", 20).I32(hasGuild).Text("Lions", 20).I16(3).I16(4).I32(5).U8(6)
            .Zeros(1).I16(level).I32(0).I32(0).I32(0).Text("about", 128).I32(0).I32(0).Text("town", 20).I32(0)
            .Text(std::string(16, 'x'), 16).I32(-9);
        return m;
    };
    std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
    for (const auto& [key, t] : {std::pair{3397, "%s Lv%d"}, std::pair{3398, "%s #%d"}, std::pair{1287, "t1287"}})
        texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
    WriteTable("TextMgr\\TextMgr.txt", texts);
    client->LoadTexts();
    peopletest::WritePersonalInfoLayout();
    auto box = [this](SI16 id) {
        const auto* dialog = client->GetDialogAs<CNPersonalInfoDlg>(DLG_PERSONALINFO);
        const char* text = dialog ? dialog->GetBoxText(id) : nullptr;
        return std::string(text ? text : "<none>");
    };
    Dispatch(info(1, 30));
    ASSERT_NE(client->GetDialogAs<CNPersonalInfoDlg>(DLG_PERSONALINFO), nullptr);
    EXPECT_STREQ(client->GetDialogAs<CNPersonalInfoDlg>(DLG_PERSONALINFO)->GetShownName(), "Hero");
    EXPECT_EQ(box(CNPersonalInfoDlg::ID_NAME), "Hero Lv3");      // the value at 72
    EXPECT_EQ(box(CNPersonalInfoDlg::ID_TEACHER), "Lions #29");  // the guild and the level less one
    EXPECT_EQ(box(CNPersonalInfoDlg::ID_FAMELEVEL), "4");
    EXPECT_EQ(box(CNPersonalInfoDlg::ID_GREETING), "about");
    EXPECT_EQ(box(CNPersonalInfoDlg::ID_VALUE3), "town");
    // The sixteen letters fill their field with no end mark, and the number -9 follows at once, so
    // the reading has to stop at the width.
    EXPECT_EQ(box(CNPersonalInfoDlg::ID_GUILD), std::string(16, 'x'));
    // The message still carries the name Lions, but the guild flag is 0 and text 1287 takes its
    // place. Level 1 less one gives 0.
    Dispatch(info(0, 1));
    EXPECT_EQ(box(CNPersonalInfoDlg::ID_TEACHER), "t1287 #0");
}

}  // namespace
}  // namespace testsupport
