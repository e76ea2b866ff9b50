// The NPC quest dialog: its portraits, the condition report when it opens, the acceptance checks and
// the quest step requests, the side strip and its blinking button, and the old quest dialog built
// hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NLib/ServiceArea.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/records/cltSystemNPCManager.h"
#include "dialogs/quest/CNNewQuestDlg.h"
#include "dialogs/quest/CNQuestDlg.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/quest/QuestFixture.h"
#include "common/records/DialogIndexSocial.h"

namespace {

using namespace questtest;
using Dlg = CNNewQuestDlg;

// Builds the bytes a quest request must have, so tests can compare whole messages. The size counts
// the 5 header bytes as well, and the size, type and fields go low byte first. Four fields {15,
// 150, 20, 0} give 5 + 4 * 2 = 13 bytes: 13, 0, 0, the type's two bytes, then 15, 0, 150, 0, 20,
// 0, 0, 0.
std::vector<UI8> Golden(UI16 type, std::vector<SI16> fields) {
    const UI16 size = static_cast<UI16>(5 + fields.size() * 2);
    std::vector<UI8> out = {static_cast<UI8>(size), static_cast<UI8>(size >> 8), 0, static_cast<UI8>(type),
                            static_cast<UI8>(type >> 8)};
    for (SI16 f : fields) {
        out.push_back(static_cast<UI8>(f));
        out.push_back(static_cast<UI8>(static_cast<UI16>(f) >> 8));
    }
    return out;
}

// Each test starts with a freshly created dialog and an empty send list. Talk sets the quest state
// by hand and Click raises the button event directly, so no mouse or server is involved.
class NewQuestDialogTest : public QuestDialogFixture {
protected:
    void SetUp() override {
        QuestDialogFixture::SetUp();
        // The names are registered before the dialog is created. This set-up gives kOther no name,
        // and the portrait test expects set 0 and frame -1 for it.
        MainManager<cltNameValueTable>(client.get())->Add("KIND_DOCTOR", kDoctor);
        MainManager<cltNameValueTable>(client.get())->Add("KIND_FREESIA", kFreesia);
        MainManager<cltNameValueTable>(client.get())->Add("KIND_WAITINGMAN", kWaitingMan);
        client->CreateInterface(Dlg::kIndex, false);
        dialog = client->GetDialogAs<Dlg>(Dlg::kIndex);
        ASSERT_NE(dialog, nullptr);
        // Drops whatever the creation sent, so a test that expects exactly one message counts only
        // its own.
        client->sent.clear();
    }
    // The talk at the quest, with the button in the mode.
    void Talk(SI32 type, SI32 unique, SI32 step, SI16 mode) {
        // The state goes into the quest manager before SetButtonMode, so the dialog already finds
        // the new quest and step when its mode changes.
        quests->siCurQuestType = type;
        quests->siCurQuestUnique = unique;
        quests->siCurStage = step;
        dialog->SetButtonMode(mode, true);
    }
    void Click(SI16 id) { dialog->OnEvent(EVENT_BUTTON_CLICKED, id); }

    Dlg* dialog = nullptr;
};

// The finish mode shows the frame after the table's one: the doctor has 12 in accept mode and 13
// in finish mode. A kind without a portrait stays at -1 in both modes and must not become 0.
TEST_F(NewQuestDialogTest, ThePortraitTableGivesTheSetAndFrameAndTheMetQuestTheSecondFrame) {
    struct Case {
        SI32 kind;
        SI16 set, frame;
    };
    for (Case c : {Case{kDoctor, 1, 12}, Case{kFreesia, 2, 6}, Case{kWaitingMan, 1, 4}, Case{kOther, 0, -1}}) {
        SCOPED_TRACE(c.kind);
        dialog->OpenForNPC(c.kind);
        EXPECT_EQ(dialog->GetPortraitSet(), c.set);
        EXPECT_EQ(dialog->GetPortraitIndex(), c.frame);
        dialog->SetButtonMode(Dlg::MODE_ACCEPT, true);
        EXPECT_EQ(dialog->GetPortraitFrame(), c.frame);
        dialog->SetButtonMode(Dlg::MODE_FINISH, true);
        EXPECT_EQ(dialog->GetPortraitFrame(), c.set ? c.frame + 1 : -1);
    }
}

TEST_F(NewQuestDialogTest, AGoingGoToNpcQuestNamingTheKindIsReportedOnceAndAnotherKindSendsNothing) {
    AddQuest(4, 300, 0, {}, 82, kDoctor);
    Person().clQuestInfo.clQuest[4].siCurQuestUnique = 300;
    // Together with the quest number above, this makes quest 300 the one in progress for type 4.
    Person().clQuestInfo.clQuest[4].siValue[0] = 20;
    // The other kind comes first, while nothing has been sent yet, so the single message checked
    // below can only come from opening the dialog for the doctor.
    dialog->OpenForNPC(kFreesia);
    EXPECT_TRUE(client->sent.empty());
    dialog->OpenForNPC(kDoctor);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], Golden(GAMEMSG_REQUEST_QUEST_PROGRESS, {4, 300, 82, kDoctor, 0}));
}

TEST_F(NewQuestDialogTest, AcceptanceChecksRefuseInOrderAndSendNothing) {
    AddQuest(1, 100, 0, {});    // a type-1 quest not cleared
    AddQuest(14, 140, 0, {});   // a type-14 quest not cleared
    AddQuest(18, 180, 0, {});   // a type-18 quest not cleared
    AddQuest(15, 150, 0, {});
    AddQuest(6, 60, 0, {});
    AddQuest(3, 6400, 0, {});
    AddQuest(7, 70, 0, {});
    // The first value in the list is the level the quest needs: 30 against the player's 10, so it
    // is refused.
    AddQuest(16, 161, 0, {30});
    // The needed level is 0 here, so the level test passes and the refusal comes from the skill:
    // kSkill at 12.
    AddQuest(16, 162, 1, {0, kSkill, 12});
    Person().clIP.clCommon.siLevel = 10;
    struct Case {
        UI32 area;
        SI32 type, unique;
        const char* notice;
    };
    // The first four cases meet the uncleared quests of types 1, 14 and 18, which are tested in
    // the English area. Quest 161 runs in both areas, because the level test holds in Korea too.
    for (Case c : {Case{ConstServiceArea_English, 15, 150, "No|T1"}, Case{ConstServiceArea_English, 6, 60, "No|T14"},
                   Case{ConstServiceArea_English, 3, 6400, "No|T14"}, Case{ConstServiceArea_English, 7, 70, "No|T18"},
                   Case{ConstServiceArea_English, 16, 161, "No|Level 30"},
                   Case{ConstServiceArea_English, 16, 162, "No|Need Smith 12"},
                   Case{ConstServiceArea_Korea, 16, 161, "No|Level 30"}}) {
        SCOPED_TRACE(c.unique);
        client->uiServiceArea = c.area;
        // Notices add up over the cases, so the old ones are dropped first. The notify dialog may
        // not exist yet, hence the test for null.
        if (Notify()) Notify()->clShown.clear();
        Talk(c.type, c.unique, 10, Dlg::MODE_ACCEPT);
        Click(Dlg::ID_ACTION);
        EXPECT_EQ(Notices(), std::vector<std::string>{c.notice});
        EXPECT_TRUE(client->sent.empty());
        // A refusal leaves the button usable, so the player can try again. Only a request that
        // went out disables it, as the next test shows.
        EXPECT_TRUE(dialog->GetActionButton()->IsEnabled());
    }
}

// Type 15 with an uncleared type-1 quest is the very pair refused with T1 in the English area.
// Here it passes, and accepting at step 10 asks for step 20.
TEST_F(NewQuestDialogTest, KoreaSkipsTheTypeTestsAndAnAcceptedQuestSendsStepTwentyAndDisablesTheButton) {
    AddQuest(1, 100, 0, {});
    AddQuest(15, 150, 0, {});
    client->uiServiceArea = ConstServiceArea_Korea;
    Talk(15, 150, 10, Dlg::MODE_ACCEPT);
    // Set to 0 first, so the 1 at the end must come from the click.
    quests->siNewDialog = 0;
    Click(Dlg::ID_ACTION);
    EXPECT_TRUE(Notices().empty());
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], Golden(GAMEMSG_REQUEST_QUEST_CLEAR, {15, 150, 20, 0}));
    EXPECT_FALSE(dialog->GetActionButton()->IsEnabled());
    EXPECT_EQ(quests->siNewDialog, 1);
}

TEST_F(NewQuestDialogTest, APreviousQuestNotClearedIsNoticedAndTheQuestStillGoesOut) {
    AddQuest(2, 20, 0, {}, 1, 0, "Before");
    // The fourth value, 20, names the quest that should be cleared before this one.
    AddQuest(2, 21, 1, {0, 0, 0, 20});
    client->uiServiceArea = ConstServiceArea_Korea;
    // the doctor gives the quests of type 2
    auto* npcs = client->Install(MainManagerMember<cltSystemNPCManager>(), new cltSystemNPCManager());
    sSystemNPCInfo info;
    info.Clear();
    info.siKind = kDoctor;
    info.siQuestType = 2;
    ASSERT_TRUE(npcs->Add(&info));
    Talk(2, 21, 10, Dlg::MODE_ACCEPT);
    Click(Dlg::ID_ACTION);
    // Unlike the level and skill refusals, this notice does not stop the click: the request for
    // step 20 follows it.
    EXPECT_EQ(Notices(), std::vector<std::string>{"No|First Doc: Before"});
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], Golden(GAMEMSG_REQUEST_QUEST_CLEAR, {2, 21, 20, 0}));
}

TEST_F(NewQuestDialogTest, ASetFatherQuestBelowLevelTwentyOpensThePupilWindow) {
    AddQuest(16, 160, 0, {}, 83);
    client->uiServiceArea = ConstServiceArea_Korea;
    // Level 25 has to run first. Nothing here closes the pupil window, so one opened at level 12
    // could still be there when level 25 is checked.
    for (SI16 level : {25, 12}) {
        Person().clIP.clCommon.siLevel = level;
        Talk(16, 160, 10, Dlg::MODE_ACCEPT);
        Click(Dlg::ID_ACTION);
        EXPECT_EQ(client->GetDialog(DLG_CHILD) != nullptr, level < 20) << level;
    }
}

TEST_F(NewQuestDialogTest, FinishAtStepFortySendsStepFiftyAndWithoutAQuestNothingIsSent) {
    AddQuest(16, 160, 0, {});
    // Three clicks that must stay silent: finishing at step 40 with quest number 0, finishing
    // quest 160 at step 20, and accepting with quest number 0. The list is checked once after all
    // three.
    Talk(16, 0, 40, Dlg::MODE_FINISH);
    Click(Dlg::ID_ACTION);
    Talk(16, 160, 20, Dlg::MODE_FINISH);
    Click(Dlg::ID_ACTION);
    Talk(16, 0, 10, Dlg::MODE_ACCEPT);
    Click(Dlg::ID_ACTION);
    EXPECT_TRUE(client->sent.empty());
    Talk(16, 160, 40, Dlg::MODE_FINISH);
    Click(Dlg::ID_ACTION);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], Golden(GAMEMSG_REQUEST_QUEST_CLEAR, {16, 160, 50, 0}));
    // Once the finish request is out the button falls back to accept, so a second click does not
    // ask for step 50 again in finish mode.
    EXPECT_EQ(dialog->GetButtonMode(), Dlg::MODE_ACCEPT);
}

TEST_F(NewQuestDialogTest, MinimisedAtStepFortyTheStripBlinksAndRestoreBringsBackTheFinishMode) {
    dialog->OpenForNPC(kDoctor);
    Talk(16, 0, 40, Dlg::MODE_FINISH);
    // Kept from before the click, because the strip moves the same dialog object to the screen
    // corner and restoring must bring this place back.
    const SI16 panelX = dialog->m_siX, panelY = dialog->m_siY;
    Click(Dlg::ID_MINIMISE);
    EXPECT_FALSE(dialog->IsExpanded());
    // The strip is 26 wide, so this puts its right edge on the screen's edge: on a screen 800 wide
    // it would start at 774.
    EXPECT_EQ(dialog->m_siX, client->GetScreenXSize() - 26);
    EXPECT_EQ(dialog->m_siY, client->GetScreenYSize() - 139);
    EXPECT_EQ(dialog->m_siWidth, 26);
    EXPECT_EQ(dialog->GetButtonMode(), Dlg::MODE_RESTORE);
    EXPECT_EQ(dialog->GetPortraitFrame(), -1);  // no portrait while minimised
    EXPECT_FALSE(dialog->GetEdit(Dlg::ID_TEXT)->IsShown());
    std::vector<SI32> frames;
    // Three passes are needed to see the blink: the frame has to change and then come back, 14,
    // 12, 14.
    for (int i = 0; i < 3; ++i) {
        quests->siCurStage = 40;  // the talk keeps its step
        dialog->Action();
        // Put back after the timer step as well, so the restore click after the last pass also
        // finds step 40.
        quests->siCurStage = 40;
        frames.push_back(dialog->GetActionButton()->m_siImageFrame);
    }
    EXPECT_EQ(frames, (std::vector<SI32>{14, 12, 14}));
    // The same button accepts, finishes or restores, depending on the mode. Minimising switched it
    // to restore, so this click only brings the panel back.
    Click(Dlg::ID_ACTION);
    EXPECT_TRUE(dialog->IsExpanded());
    // the panel is whole again where it stood, not the strip's size
    EXPECT_EQ(std::vector<SI32>({dialog->m_siX, dialog->m_siY, dialog->m_siWidth, dialog->m_siHeight}),
              std::vector<SI32>({panelX, panelY, 566, 220}));
    EXPECT_EQ(dialog->GetButtonMode(), Dlg::MODE_FINISH);
    // The doctor's second frame again, 12 + 1, because the finish mode came back with the panel.
    EXPECT_EQ(dialog->GetPortraitFrame(), 13);
    EXPECT_TRUE(dialog->GetStatic(Dlg::ID_PICTURE)->IsShown());
}

// CreateInterface on an open dialog acts as a toggle and closes it. The first pass deletes the
// dialog from SetUp, so the member pointer must not be used after that; the loop asks the client
// instead.
TEST_F(NewQuestDialogTest, ASecondCreateAndTheCloseButtonQueueTheDialogForDeletion) {
    for (const bool second : {true, false}) {
        if (!client->GetDialog(Dlg::kIndex)) client->CreateInterface(Dlg::kIndex, false);
        if (second) client->CreateInterface(Dlg::kIndex, false);
        else client->GetDialogAs<Dlg>(Dlg::kIndex)->OnEvent(EVENT_BUTTON_CLICKED, Dlg::ID_CLOSE);
        // Both ways only queue the dialog. It leaves its slot when the queue is processed.
        MainManager<CInterfaceMgr>(client.get())->ProcessDeletes();
        EXPECT_EQ(client->GetDialog(Dlg::kIndex), nullptr) << second;
    }
}

// siDialogMode picks the view. With 1 the quest's title and requirement fields are filled, the
// level 7 showing as "Lv 7"; with 0 the speech field replaces the text. The title line joins the
// NPC's name and the quest's in both.
TEST_F(NewQuestDialogTest, TheQuestManagerFillsThePanelAndTheCompactTalkTheSpeech) {
    AddQuest(16, 160, 0, {7}, 1, 0, "Hunt");
    Talk(16, 160, 10, Dlg::MODE_ACCEPT);
    quests->siNPCKind = kDoctor;
    quests->siDialogMode = 1;
    quests->RefreshQuestDialog(true);
    EXPECT_STREQ(dialog->GetEdit(Dlg::ID_QUEST_TITLE)->GetText(), "Hunt");
    EXPECT_STREQ(dialog->GetEdit(Dlg::ID_REQUIREMENT)->GetText(), "Lv 7");
    EXPECT_STREQ(dialog->GetStatic(Dlg::ID_TITLE)->GetStoredText(), "Doc - Hunt");
    quests->siDialogMode = 0;
    dialog->ShowExpanded(true);
    quests->RefreshQuestDialog(true);
    EXPECT_TRUE(dialog->GetEdit(Dlg::ID_SPEECH)->IsShown());
    EXPECT_FALSE(dialog->GetEdit(Dlg::ID_TEXT)->IsShown());
    EXPECT_EQ(dialog->m_siFrameImage, 1);
    EXPECT_STREQ(dialog->GetStatic(Dlg::ID_TITLE)->GetStoredText(), "Doc - Hunt");
}

TEST_F(NewQuestDialogTest, TheOldQuestDialogIsBuiltHiddenWithItsTimerOffAndHasNoToggle) {
    client->CreateInterface(CNQuestDlg::kIndex, false);
    auto* old = client->GetDialogAs<CNQuestDlg>(CNQuestDlg::kIndex);
    ASSERT_NE(old, nullptr);
    EXPECT_FALSE(old->IsShown());
    EXPECT_FALSE(old->m_bActionTimer);
    // Walks the ids from the portrait to the explain sprite, so these controls must keep
    // consecutive numbers in the enum.
    for (SI16 id = CNQuestDlg::ID_PORTRAIT; id <= CNQuestDlg::ID_EXPLAIN_SPR; ++id)
        EXPECT_TRUE(old->GetControl(id)->m_bBorder) << id;
    // A second create leaves this dialog in place, where CNNewQuestDlg would be queued for
    // deletion. The pointer comparison below shows it is still the same object.
    client->CreateInterface(CNQuestDlg::kIndex, false);
    MainManager<CInterfaceMgr>(client.get())->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(CNQuestDlg::kIndex), old);
    old->Show(true);
    // Shown first, so that Close has something to hide. The call goes through the cltQuestFace
    // base.
    static_cast<cltQuestFace*>(old)->Close();
    EXPECT_FALSE(old->IsShown());
}

}  // namespace
