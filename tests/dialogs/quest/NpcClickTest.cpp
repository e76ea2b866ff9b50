// The NPC click on a quest NPC: the NPC quest dialog opens (an open old quest dialog hidden first),
// and a second click while it is open closes it.
#include <gtest/gtest.h>

#include "client/dialogtable/DialogTable.h"
#include "common/systems/cltQuestManager.h"
#include "dialogs/quest/CNNewQuestDlg.h"
#include "dialogs/quest/CNQuestDlg.h"
#include "dialogs/quest/QuestFamily.h"
#include "dialogs/quest/quest/CNDailyQuestDlg.h"
#include "interface/CInterfaceMgr.h"
#include "tests/client/WorldInputFixture.h"
#include "tests/dialogs/quest/QuestLayouts.h"

namespace {

using namespace worldinputtest;

// Runs real left clicks through the input code with the real quest dialogs. The layouts and the
// dialog family must be in place before the first click creates one.
class QuestNpcClickTest : public WorldInputTest {
protected:
    void SetUp() override {
        WorldInputTest::SetUp();
        questtest::WriteNewQuestLayout();
        questtest::WriteQuestLayout();
        DialogClasses().AddFamily(&RegisterQuestDialogClasses);
        client->Install(MainManagerMember<cltQuestManager>(), new cltQuestManager(PROGRAMMODE_MAPEDIT, 0));
        core.deleteDialog = [this](CDialogController* d) { return client->DeleteDialog(d); };  // frees the slot
        // a system NPC without a dialog of its own: a quest NPC
        kindSet->GetKindInfo(K_HORSE)->uiAtb = ATB_SYSTEMNPC;
        Place(10, 3500, K_HORSE, 11, 11);
    }
    void TearDown() override {
        // The hook holds this fixture's pointer, so it is cleared before the base class takes the
        // client down.
        core.deleteDialog = nullptr;
        DialogClasses().RemoveFamily(&RegisterQuestDialogClasses);
        WorldInputTest::TearDown();
    }
    bool UsesRecordingDialogs() const override { return false; }
    // Sets the hover state that a mouse move would leave, for character 10, which is the id given
    // to Place. Deletions are processed at once, so after a closing click the slot is already
    // empty when the test looks.
    void ClickNpc() {
        input->GetMouse().siHoverCharId = 10;
        HoverFlags = HOVER_NPC;
        EXPECT_TRUE(input->OnLeftClick());
        MainManager<CInterfaceMgr>(client.get())->ProcessDeletes();
    }
};

TEST_F(QuestNpcClickTest, TheFirstClickOpensTheQuestTalkOverAHiddenOldQuestDialogAndTheSecondClosesIt) {
    client->CreateInterface(CNQuestDlg::kIndex, false);
    CDialogBase* old = client->GetDialog(CNQuestDlg::kIndex);
    ASSERT_NE(old, nullptr);
    // The old dialog is created hidden, so it must be shown for its hiding to be seen.
    old->Show(true);
    ClickNpc();
    auto* quest = client->GetDialogAs<CNNewQuestDlg>(CNNewQuestDlg::kIndex);
    ASSERT_NE(quest, nullptr);
    EXPECT_TRUE(quest->IsShown());
    EXPECT_EQ(MainManager<cltQuestManager>(client.get())->siNPCKind, K_HORSE);
    EXPECT_FALSE(client->IsDialogShown(CNQuestDlg::kIndex));
    ClickNpc();
    EXPECT_EQ(client->GetDialog(CNNewQuestDlg::kIndex), nullptr);
    // Opening again shows that the second click really freed the slot and left no stale state.
    ClickNpc();  // and a third opens it again
    EXPECT_NE(client->GetDialog(CNNewQuestDlg::kIndex), nullptr);
}

TEST_F(QuestNpcClickTest, TheDailyQuestNPCWantsLevelTwentyFiveAndASecondClickCloses) {
    // The fixture turns recording dialogs off, so the notify dialog needs its own recording class
    // here.
    DialogClasses().Set(DLG_NOTIFYMSG, {[]() -> CDialogBase* { return new testsupport::RecordingNotifyMsg(); }, nullptr,
                                        nullptr});
    ASSERT_NE(Notify(), nullptr);  // a notice shows only in an open notify dialog
    // Uses id 10 again, the character the clicks hover, now with the daily quest kind.
    Place(10, 3500, K_DAILYQUEST, 11, 11);
    me->GetPersonInfo()->clIP.clCommon.siLevel = 24;
    input->GetMouse().siHoverCharId = 10;
    HoverFlags = HOVER_NPC;
    // ClickNpc cannot be used here, as it expects the click to be handled. At level 24 it returns
    // false, opens nothing and leaves one notice; level 25 itself is enough.
    EXPECT_FALSE(input->OnLeftClick());
    EXPECT_EQ(client->GetDialog(CNDailyQuestDlg::kIndex), nullptr);
    ASSERT_EQ(Notify()->clTexts.size(), 1u);
    EXPECT_EQ(Notify()->clTexts[0].text, "from level 25");
    me->GetPersonInfo()->clIP.clCommon.siLevel = 25;
    ClickNpc();
    auto* quest = client->GetDialogAs<CNDailyQuestDlg>(CNDailyQuestDlg::kIndex);
    ASSERT_NE(quest, nullptr);
    EXPECT_TRUE(quest->IsFirstOpen());
    ClickNpc();
    EXPECT_EQ(client->GetDialog(CNDailyQuestDlg::kIndex), nullptr);
}

}  // namespace
