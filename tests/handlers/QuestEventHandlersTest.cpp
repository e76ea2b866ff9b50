/*
 * Feeds hand-built server messages about quests, auction events and notices to the client and
 * checks what the player would then see or what the character's record keeps. The builders fill a
 * whole message struct and send its raw bytes, so the tests follow the struct layouts and not
 * separate field lists. The outcome is read back from the lines the fixture gathers, from the
 * dialogs found by their index, or from the person's record. Where one test runs several cases, it
 * closes the window of one case before the next, because a leftover window would look like a fresh
 * answer.
 */
#include <gtest/gtest.h>

#include "NLib/NotBuilt.h"

#include <cstring>
#include <string>
#include <vector>

#include "common/records/DialogIndexMall.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexQuest.h"
#include "common/protocol/Msg7900EventQuest.h"
#include "common/protocol/Msg8100EventTime.h"
#include "common/records/cltKindInfoSet.h"
#include "common/systems/cltNamingQuestManager.h"
#include "common/systems/cltQuestManager.h"
#include "dialogs/menus/notices/CNNoticeBoxDlg.h"
#include "dialogs/quest/quest/CNQuestNoticeDlg.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "tests/handlers/SocialHandlerFixture.h"

namespace {

using testsupport::MsgBuilder;
// The quest events against the real notice box (192).
class QuestEventHandlersTest : public testsupport::SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        // The real class is registered after the base set-up, so a handler that opens this index
        // creates a window whose kind and body text the tests can read.
        DialogClasses().Set(DLG_NOTICEBOX, {&Construct<CNNoticeBoxDlg>, nullptr, nullptr});
    }
    // Null while no notice box is open, which the tests use as the sign that a message opened
    // none.
    CNNoticeBoxDlg* Box() { return client->GetDialogAs<CNNoticeBoxDlg>(DLG_NOTICEBOX); }
    // The points are filled so that a printed pair tells its index: entry 3 holds 30 and 31. The
    // struct starts zeroed, so text fields that are not set stay empty. strcpy checks no length,
    // so the texts passed in must fit their fields with the closing zero.
    static MsgBuilder Raccoon(SI32 kind, const char* first, const char* second, SI32 firstIndex, SI32 secondIndex) {
        sMsgRaccoonEvent m{};
        m.siNoticeKind = kind;
        std::strcpy(m.szPlace[0], first);
        std::strcpy(m.szPlace[1], second);
        std::strcpy(m.szName, "Finder");
        for (SI32 i = 0; i < MAX_RACCOON_POINT; ++i) {
            m.siPoint[i][0] = 10 * i;
            m.siPoint[i][1] = 10 * i + 1;
        }
        m.siPointIndex[0] = firstIndex;
        m.siPointIndex[1] = secondIndex;
        std::strcpy(m.szText, "told");
        // The chained call refers to the temporary builder, which ends with this statement.
        // std::move lets the returned object take over its contents first.
        return std::move(MsgBuilder(GAMEMSG_RESPONSE_RACCOONEVENT).Raw(&m, sizeof m));
    }
    // The clear condition has a kind and two parameters, the target and the count. The mission
    // value is fixed at 44 so that a test can find it again in the person's record.
    static MsgBuilder Mission(SI32 unique, SI16 kind, SI32 param, SI32 count) {
        sMsgMissionQuestStart m{};
        m.clQuest.siUnique = unique;
        m.clQuest.clClearCond.siKind = kind;
        m.clQuest.clClearCond.siPara1 = param;
        m.clQuest.clClearCond.siPara2 = count;
        m.siMissionValue = 44;
        return std::move(MsgBuilder(GAMEMSG_RESPONSE_MISSIONQUEST_START).Raw(&m, sizeof m));
    }
};

TEST_F(QuestEventHandlersTest, DonationResultsAndTheDonationQuest) {
    // the condition's and the reward's texts are the quest manager's (a reached level: 3065)
    client->Install(MainManagerMember<cltQuestManager>(), new cltQuestManager(PROGRAMMODE_CLIENT, 0));
    // Result 2 gives text 7160 and result 0 gives 7141. Result 3 has no text of its own, yet the
    // notice still appears with its title and an empty body.
    for (SI32 result : {2, 0, 3}) Dispatch(MsgBuilder(GAMEMSG_RESPONSE_KINDBLOOM_DONATE).I32(result));
    sMsgKindbloomQuestStart start{};
    start.clCond.siKind = 43;
    start.clCond.siPara2 = 15;
    start.clReward.siMoney = 70;
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_KINDBLOOM_QUESTSTART).Raw(&start, sizeof start));
    start.clCond.siKind = 0;  // a condition without a text
    // This start adds no notice: the expected list goes from the level 15 start straight to the
    // reward.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_KINDBLOOM_QUESTSTART).Raw(&start, sizeof start));
    // The body here is the reward struct alone, still holding the 70 money set above.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_KINDBLOOM_QUESTREWARD).Raw(&start.clReward, sizeof start.clReward));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t223/t7160", "t223/t7141", "t223/", "t7142/start reach 15|money70",
                                                   "t10152/reward money70"}));
}

TEST_F(QuestEventHandlersTest, AuctionEventKindsPickTheirBoxOrResult) {
    struct Case {
        SI32 kind, value;
        SI32 box;     // the kind the notice box opens; 0 none
        bool result;  // the result window's
    };
    // The kind picks the window and the value can hold it back: kind 4 opens box 20 for value 1
    // and nothing for value 3, kind 6 opens box 26 for value 2 and nothing for 4. Kind 2 opens the
    // result window for both 3 and 7.
    const Case cases[] = {{6, 2, 26, false}, {2, 3, 0, true},  {1, 0, 18, false}, {4, 1, 20, false}, {4, 3, 0, false},
                          {5, 0, 23, false}, {6, 4, 0, false}, {2, 7, 0, true},   {3, 1, 0, false}};
    for (const Case& c : cases) {
        // A box left from the case before would make a case that expects none fail.
        if (CDialogBase* box = client->GetDialog(DLG_NOTICEBOX)) client->DestroyInterface(box);
        ClearNotBuiltReached();
        Dispatch(MsgBuilder(GAMEMSG_RESPONSE_AUCTIONEVENT).I32(c.kind).I32(c.value));
        EXPECT_EQ(Box() ? Box()->GetKind() : 0, c.box) << c.kind << " " << c.value;
        EXPECT_EQ(client->GetDialog(DLG_AUCTIONEVENT) != nullptr, c.result) << c.kind << " " << c.value;
        if (CDialogBase* result = client->GetDialog(DLG_AUCTIONEVENT)) client->DestroyInterface(result);
    }
}

TEST_F(QuestEventHandlersTest, RaccoonLinesNameThePlacesWithTheirPairsAndSkipAnIndexOutsideTheTable) {
    Dispatch(Raccoon(0, "Hill", "", 3, 11));
    Dispatch(Raccoon(1, "Hill", "", -1, 0));
    Dispatch(Raccoon(2, "", "", 0, 0));
    Dispatch(Raccoon(3, "", "", 0, 0));
    Dispatch(Raccoon(4, "", "", 0, 0));
    Dispatch(Raccoon(5, "Hill", "Lake", 0, 0));
    // The only pair in the lines is (30, 31), the point at index 3; the index -1 adds neither a
    // place nor a pair.
    EXPECT_EQ(HeadTexts(), (std::vector<std::string>{"come to Hill(30, 31)", "come to ", "come to Hill", "found by Finder",
                                                     "told", "t7682"}));
}

TEST_F(QuestEventHandlersTest, TheMissionQuestIsStoredAndOnlyTheOfferedOneOpensItsBox) {
    testsupport::WriteTable("data/kindinfo_Unique.txt", "<data>\nnumber\tname\n1\tKIND_HERO\n2\tKIND_WOLF\n");
    testsupport::WriteTable("Data/KindInfo_Create.txt", "<data>\nkind\tcode\nKIND_HERO\tHERO\t0\t0\t1\nKIND_WOLF\tWOLF\t0\t0\t1\n");
    // The set is created after both tables are written, since the names of kinds 1 and 2 come from
    // them.
    const cltKindInfoSet* kinds = CreateKindInfoSet(client.get());
    ASSERT_NE(kinds, nullptr);
    // Quest 2 is stored with its mission value but opens no box; quest 1, sent below with the same
    // condition, does.
    Dispatch(Mission(2, 3, 2, 15));
    EXPECT_EQ(Person().clQuestInfo.clMissionQuestInfo.siUnique, 2);
    EXPECT_EQ(Person().clQuestInfo.siMissionValue, 44);
    EXPECT_EQ(Box(), nullptr);
    Dispatch(Mission(1, 3, 2, 15));
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->GetKind(), 31);
    EXPECT_STREQ(Box()->GetBody()->GetText(), ("hunt 15 " + std::string(kinds->GetName(2))).c_str());
    AddItem(6100, "Herb");
    // The box is still open from the hunt quest, so this also shows that a new offer replaces the
    // body text. Condition kind 4 reads its first parameter as an item, hence the item added
    // before.
    Dispatch(Mission(1, 4, 6100, 3));
    EXPECT_STREQ(Box()->GetBody()->GetText(), "gather 3 Herb");
    // A condition kind without a text empties the body and does not leave the herb line standing.
    Dispatch(Mission(1, 9, 6100, 3));
    EXPECT_STREQ(Box()->GetBody()->GetText(), "");
}

TEST_F(QuestEventHandlersTest, NamingLevelsKeepToTheFifteenTypes) {
    // -1 and 15 lie just outside the valid types, 14 and 0 are the last and the first. Comparing
    // the whole array below also shows that no other level changed.
    for (SI32 type : {-1, 15, 14, 0}) Dispatch(MsgBuilder(GAMEMSG_RESPONSE_NAMINGQUEST_SUCCESS).I32(type).I32(3));
    AddOther(2, 55);
    // The fields are the person, the type and the level. Person 55 stands in character slot 2,
    // while nobody in the test has the number 56.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_NAMINGQUEST_SETNAMING).I32(55).I32(4).I32(2));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_NAMINGQUEST_SETNAMING).I32(56).I32(4).I32(2));
    SI32 expected[MAX_NAMINGQUEST_TYPE] = {};
    expected[0] = expected[14] = 3;
    EXPECT_EQ(std::memcmp(me->siNamingLevel, expected, sizeof expected), 0);
    const cltCharClient* other = cm->GetCharClient(2);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->siSelectedNamingType, 4);
    EXPECT_EQ(other->siSelectedNamingLevel, 2);
    EXPECT_TRUE(Notices().empty());  // no naming table
}

// The monster's notice (kind 1) names the map, with the tile for levels 100 to 102; the Halloween
// notice (kind 2) is plain; another kind shows nothing. None offers the warp.
TEST_F(QuestEventHandlersTest, TheMonsterAndHalloweenNoticesShowOnTheQuestNotice) {
    auto notice = [](SI32 kind) {
        return std::move(MsgBuilder(GAMEMSG_RESPONSE_QUESTNOTICE).I32(9).I32(kMapIndex).I32(kind).I16(3).I16(4));
    };
    // The name can be null, and building a std::string from null is undefined, so it is tested
    // first.
    const std::string map = client->GetMapDisplayName(kMapIndex) ? client->GetMapDisplayName(kMapIndex) : "";
    struct Case {
        SI32 level, kind;
        std::string texts;  // empty: no notice
    };
    const Case cases[] = {{99, 1, "t8867|seen at " + map},
                          {100, 1, "t8867|seen at " + map + " 3,4"},
                          {102, 1, "t8867|seen at " + map + " 3,4"},
                          {103, 1, "t8867|seen at " + map},
                          {101, 2, "t8878|t8879"},
                          {101, 3, ""}};
    for (const Case& c : cases) {
        // The level is set before the message goes out, because the notice text depends on it at
        // that moment.
        Person().clIP.clCommon.siLevel = c.level;
        Dispatch(notice(c.kind));
        auto* dialog = client->GetDialogAs<CNQuestNoticeDlg>(DLG_QUESTNOTICE);
        if (c.texts.empty()) {
            EXPECT_EQ(dialog, nullptr) << c.level << " " << c.kind;
            continue;
        }
        ASSERT_NE(dialog, nullptr) << c.level << " " << c.kind;
        EXPECT_EQ(std::string(dialog->Control<CEditBox>(CNQuestNoticeDlg::ID_TITLE)->GetText()) + "|" +
                      dialog->Control<CEditBox>(CNQuestNoticeDlg::ID_EXPLAIN)->GetText(),
                  c.texts)
            << c.level << " " << c.kind;
        EXPECT_FALSE(dialog->Control<CButton>(CNQuestNoticeDlg::ID_GOTO)->IsShown());
        EXPECT_TRUE(dialog->IsShown());
        // Without this the last case, which expects no dialog, would find the one before it.
        client->DestroyInterface(dialog);
    }
}

TEST_F(QuestEventHandlersTest, OnlyAFlaggedEventNoticeIsShown) {
    // The sizes count the closing zero: five letters and the zero make 6, four and the zero make
    // 5.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_EVENTNOTICE).I32(0).Text("quiet", 6));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_EVENTNOTICE).I32(1).Text("loud", 5));
    EXPECT_EQ(HeadTexts(), (std::vector<std::string>{"event: loud"}));
}

}  // namespace
