// A level-up of the player's summon names the command its kind teaches at the level; the own
// level-up sets the mouse mode.
#include "tests/handlers/HandlerFixture.h"

#include "NLib/cltCommonLogic.h"
#include "NLib/NClientUtil.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/records/CharMakeInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "dialogs/mall/events/SmallEventDialogs.h"
#include "tests/dialogs/mall/MallLayouts.h"

namespace testsupport {
namespace {

class LevelUp : public HandlerFixture {
protected:
    // A character of kind 2 at id 2 (unique 300), the summon of the given owner's char unique.
    HandlerChar* AddSummon(SI32 ownerUnique) {
        auto* summon = new HandlerChar();
        ownOthers.emplace_back(summon);
        EXPECT_TRUE(cm->SetForeignChar(2, summon));
        sCharIdentity identity{};
        identity.uiIdentity = IDENTITY_SUMMON;
        identity.siOwnerCharUnique = static_cast<SI16>(ownerUnique);
        cltPersonInfo person;
        person.clBI.SetKind(2);
        summon->SetCharInfo(2, 300, 0, 0, 1, map, &identity, &person, nullptr);
        summon->SetName("Pup");
        cm->GetIDManager()->AddChar(2, 1, true, false);
        SetCharIdOfUnique(300, 2);
        return summon;
    }
    // The kind table: the summon's kind 2 learns the command of text 9100 at level 12.
    void WriteSummonCommands() {
        WriteTable("data/kindinfo_Unique.txt", "<data>\nnumber\tname\n1\tKIND_HERO\n2\tKIND_PUP\n");
        WriteTable("Data/KindInfo_Create.txt",
                   "<data>\nkind\tcode\nKIND_HERO\tHERO\t0\t0\t1\nKIND_PUP\tPUP\t0\t0\t1\n");
        WriteTable("Data/SummonChatCommand.txt", "<data>\ntext\taction\tlevel\tkind\n9100\tORDER_SIT\t12\tKIND_PUP\n");
        ASSERT_NE(CreateKindInfoSet(client.get()), nullptr);
    }
};

TEST_F(LevelUp, ThePlayersSummonShowsTheCommandItsKindTeachesAtTheLevel) {
    WriteTable("TextMgr\\TextMgr.txt",
               "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n"
               "8827\t#name# at #level# learns #command#\t-\t-\t-\t-\n"
               "9100\tSit\t-\t-\t-\t-\n");
    client->LoadTexts();
    WriteSummonCommands();
    AddSummon(client->siMyCharUnique);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_LEVEL_UP).I16(300).I8(12));
    EXPECT_EQ(Notices(), std::vector<std::string>{"/Pup at 12 learns Sit"});
    EXPECT_EQ(client->siMouseMode, 0);  // only the own level-up sets it

    // a level that teaches nothing shows nothing
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_LEVEL_UP).I16(300).I8(13));
    EXPECT_EQ(Notices().size(), 1u);
}

TEST_F(LevelUp, AnotherOwnersSummonAsksForNoCommand) {
    WriteTable("TextMgr\\TextMgr.txt",
               "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n"
               "8827\t#name# at #level# learns #command#\t-\t-\t-\t-\n"
               "9100\tSit\t-\t-\t-\t-\n");
    client->LoadTexts();
    WriteSummonCommands();
    AddSummon(client->siMyCharUnique + 5);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_LEVEL_UP).I16(300).I8(12));
    EXPECT_TRUE(Notices().empty());
}

// The own level-up sets the mouse mode; below level 10 the beginner's two lines follow, except
// for map data of area code 2.
TEST_F(LevelUp, TheOwnLevelUpSetsTheMouseModeAndTheBeginnersLinesByAreaCode) {
    SetCharIdOfUnique(me->GetCharUnique(), PLAYER_CHAR_ID);
    const SI16 unique = static_cast<SI16>(me->GetCharUnique());
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_LEVEL_UP).I16(unique).I8(51));
    EXPECT_EQ(client->siMouseMode, 2);
    EXPECT_TRUE(Notices().empty());  // no summon command
    EXPECT_TRUE(HeadTexts().empty());
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_LEVEL_UP).I16(unique).I8(5));
    EXPECT_EQ(HeadTexts(), (std::vector<std::string>{"t916", "t917"}));
    client->siMapDataAreaCode = 2;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_LEVEL_UP).I16(unique).I8(6));
    EXPECT_EQ(HeadTexts().size(), 2u);
}

// Under the level-notice switch the own level-up shows the level's text in the timed notice.
TEST_F(LevelUp, TheOwnLevelUpShowsTheLevelsTextInTheNoticeUnderItsSwitch) {
    WriteTable("TextMgr\\TextMgr.txt", "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n5614\tLevel\t-\t-\t-\t-\n");
    client->LoadTexts();
    WriteTable("TextMgr\\LevelUpText.txt", "<data>\nlevel\ttext\n51\tHalf way: 50%\n");
    client->pclLevelUpText = std::make_unique<cltLevelUpText>();
    malltest::WriteMallLayout(CNNewNotifyDlg::Layout());
    SetCharIdOfUnique(me->GetCharUnique(), PLAYER_CHAR_ID);
    const SI16 unique = static_cast<SI16>(me->GetCharUnique());
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_LEVEL_UP).I16(unique).I8(51));
    EXPECT_FALSE(client->GetDialog(DLG_NEWNOTIFY) && client->GetDialog(DLG_NEWNOTIFY)->IsShown());

    client->SetCountrySwitch(Switch_LevelupUpText, true);
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_LEVEL_UP).I16(unique).I8(51));
    auto* notice = client->GetDialogAs<CNNewNotifyDlg>(DLG_NEWNOTIFY);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->IsShown());
    EXPECT_EQ(notice->TextOf(CNNewNotifyDlg::ID_NOTIFY), "Half way: 50%");
    client->SetCountrySwitch(Switch_LevelupUpText, false);
}

}  // namespace
}  // namespace testsupport
