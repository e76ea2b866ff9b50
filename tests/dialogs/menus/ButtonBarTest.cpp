// The button bar and the GM information window.
#include <gtest/gtest.h>

#include "NLib/Managers.h"
#include "client/cltClient.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexQuest.h"
#include "common/records/cltSkillManager.h"
#include "dialogs/menus/bars/CNButtonBarDlg.h"
#include "dialogs/menus/bars/CNInfoDlg.h"
#include "dialogs/menus/notices/CNNoticeBoxDlg.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/menus/MenuWindowsFixture.h"

namespace {

using menustest::MenuWindowsFixture;

// Checks the button bar and the GM information window by calling OnControl and Action directly and
// reading the controls or the windows that appear. Bar makes the bar when it is first asked for,
// while NoticeBox only looks and gives null when there is none. Clicks arrive as event 0, and
// other events on a button must do nothing. Recording windows stand in for some targets, so the
// tests can count how often one was created.
class ButtonBarTest : public MenuWindowsFixture {
protected:
    CNButtonBarDlg* Bar() { return Dlg<CNButtonBarDlg>(CNButtonBarDlg::kIndex); }
    void Click(SI16 id) { Bar()->OnControl(0, id); }
    CNNoticeBoxDlg* NoticeBox() { return dynamic_cast<CNNoticeBoxDlg*>(client->GetDialog(CNNoticeBoxDlg::kIndex)); }
};

TEST_F(ButtonBarTest, TheStripIsBuiltInCodeTopMostWithItsButtonsAndTexts) {
    // Set before the first call of Bar, because the strip takes its positions when it is built.
    client->siScreenMode = 2;
    CNButtonBarDlg* bar = Bar();
    ASSERT_TRUE(bar->m_bCreated);
    EXPECT_EQ(bar->m_siWidth, 752);
    EXPECT_TRUE(bar->m_bTopMost);
    EXPECT_EQ(bar->m_uiActionInterval, 1000u);
    // The seven ids from 40 to 46 share one rule: each button lies 34 further right and its
    // picture starts 4 frames later. Id 41, for example, is at 252 + 34 = 286 with frame 4.
    for (SI16 id = CNButtonBarDlg::ID_STATUS; id <= CNButtonBarDlg::ID_BUTTON46; ++id) {
        CButton* button = bar->GetButton(id);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->m_siX, 252 + (id - 40) * 34);
        EXPECT_EQ(button->m_siImageFrame, (id - 40) * 4);
    }
    EXPECT_STREQ(bar->GetButton(CNButtonBarDlg::ID_MAGICINFO)->GetToolTip(), "t5109");
    EXPECT_FALSE(bar->GetButton(CNButtonBarDlg::ID_EXIT)->IsShown());
    // The exit button is placed from the right edge of the screen, so its position changes with
    // the screen width.
    EXPECT_EQ(bar->GetButton(CNButtonBarDlg::ID_EXIT)->m_siX, client->GetScreenXSize() - 324);
    EXPECT_EQ(bar->GetText(CNButtonBarDlg::ID_TEXT49)->m_siX, 520);
}

TEST_F(ButtonBarTest, TheButtonsThatActAndThoseThatDoNot) {
    Click(CNButtonBarDlg::ID_STATUS);
    // The recorder counts its creations, so this shows that the click opened the window exactly
    // once.
    EXPECT_EQ(Dlg<testsupport::RecordingCharStatus>(DLG_CHARSTATUS)->siCreateCalls, 1);

    auto* magic = Dlg<testsupport::RecordingMagicInfo>(DLG_MAGICINFO);
    // Starts from an existing but hidden window, so the two clicks show and then hide it without
    // creating or deleting one.
    magic->Show(false);
    Click(CNButtonBarDlg::ID_MAGICINFO);
    EXPECT_TRUE(magic->IsShown());
    Click(CNButtonBarDlg::ID_MAGICINFO);
    EXPECT_FALSE(magic->IsShown());

    // the skill window only in the game and with the skills loaded
    Click(CNButtonBarDlg::ID_SKILL);
    // At this point no skill manager is installed, so the click must not open a window that would
    // have nothing to list.
    EXPECT_EQ(client->GetDialog(DLG_SKILL), nullptr);
    client->Install(MainManagerMember<cltSkillManager>(), new cltSkillManager());
    // Now the skills are there but the state is wrong, which tests the second condition by itself.
    client->SetGameState(GAMESTATE_CHAR_SELECT);
    Click(CNButtonBarDlg::ID_SKILL);
    EXPECT_EQ(client->GetDialog(DLG_SKILL), nullptr);
    client->SetGameState(GAMESTATE_IN_GAME);
    Click(CNButtonBarDlg::ID_SKILL);
    EXPECT_NE(client->GetDialog(DLG_SKILL), nullptr);

    // Emptied so that the last check speaks of the clicks below and not of earlier ones.
    client->sent.clear();
    for (SI16 id : {CNButtonBarDlg::ID_BUTTON41, CNButtonBarDlg::ID_BUTTON44, CNButtonBarDlg::ID_BUTTON45}) Click(id);
    // The same id with event 1 is not a click, so the count must still be 1 afterwards.
    Bar()->OnControl(1, CNButtonBarDlg::ID_STATUS);
    EXPECT_EQ(Dlg<testsupport::RecordingCharStatus>(DLG_CHARSTATUS)->siCreateCalls, 1);
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(ButtonBarTest, TheExitButtonAsksForTheReviveOnlyOfADeadPlayerWithTheReviveFlag) {
    struct Case {
        SI32 life;
        bool revive;
        bool asks;
    };
    // One case meets both conditions and two miss one each: dead without the flag, and alive with
    // it.
    for (const Case& c : {Case{0, true, true}, Case{0, false, false}, Case{10, true, false}}) {
        SCOPED_TRACE(std::to_string(c.life) + " " + std::to_string(c.revive));
        // The life is set in the player's record and on the character alike, so that the two agree
        // whichever is read.
        Person().clIP.clCommon.siLife = c.life;
        me->SetLife(c.life);
        client->bReviveAsked = c.revive;
        Click(CNButtonBarDlg::ID_EXIT);
        // Kind 1 is the revive question. In each case exactly one of the two windows may open,
        // this box or the exit window.
        EXPECT_EQ(NoticeBox() && NoticeBox()->GetKind() == 1, c.asks);
        EXPECT_EQ(client->GetDialog(DLG_EXIT) != nullptr, !c.asks);
        // Removes the notice box and the window at index 22 if they are there, since a window left
        // by one case could answer for the next.
        for (SI16 index : {CNNoticeBoxDlg::kIndex, SI16{22}})
            if (CDialogBase* d = client->GetDialog(index)) client->DestroyInterface(d);
    }
}

TEST_F(ButtonBarTest, TheMoneyIsShownWithSeparatorsAndItsUnit) {
    Person().clIP.siMoney = 1234567;
    // The amount is written on the bar's own pass, so a change of money shows after the next
    // Action and not at once.
    Bar()->Action();
    EXPECT_STREQ(Bar()->GetText(CNButtonBarDlg::ID_MONEY)->GetText(), "1,234,567 gold");
}

// Opens the GM information window and reads its text box. Text needs that box to exist, which the
// first test asserts.
class GMInfoTest : public MenuWindowsFixture {
protected:
    CNInfoDlg* Info() { return Dlg<CNInfoDlg>(CNInfoDlg::kIndex); }
    std::string Text() { return Info()->GetTextBox()->GetText(); }
};

TEST_F(GMInfoTest, TheWindowIsTranslucentWithOnlyItsTextBoxAndTicksFiveTimesASecond) {
    CNInfoDlg* info = Info();
    ASSERT_NE(info->GetTextBox(), nullptr);
    EXPECT_EQ(info->m_siX, 340);
    EXPECT_EQ(info->m_siY, 140);
    EXPECT_EQ(info->m_siHeight, 0);
    EXPECT_EQ(info->m_siDrawMode, 1);
    EXPECT_EQ(info->m_siAlphaLevel, 6);
    // 200 ms between two passes gives five a second.
    EXPECT_EQ(info->m_uiActionInterval, 200u);
    EXPECT_TRUE(info->m_bActionTimer);
}

TEST_F(GMInfoTest, AGMSeesTheServerClockAndTheModeSwitchesAndAPlayerBelowGrade100Nothing) {
    // The third field is the day of the week, left at 0, so the day of the month is the 7 after
    // it.
    client->serverTime = platform::SYSTEMTIME{2026, 3, 0, 7, 9, 5, 4, 0};
    client->uiWorldSetting[cltClient::kFishingEventSetting] = 1;
    // Just under the limit of 100. The pass runs but writes nothing.
    me->SetGMLevel(99);
    Info()->Action();
    EXPECT_EQ(Text(), "");
    // The grade is looked at on every pass, so the same open window fills as soon as it is high
    // enough.
    me->SetGMLevel(100);
    Info()->Action();
    // Date and time parts are padded to two digits, so month 3 prints as "03". Fishing reads "On"
    // from the setting made above, while the other two modes were not set and read "Off".
    EXPECT_EQ(Text(),
              "[Server Time] 2026/03/07-09:05:04\r\n[Auto Unblock Mode : Off]\r\n[FishingEvent : On]\r\n"
              "[SystemBuy : Off]");
}

}  // namespace
