// The quest viewer: the chat command's level gate, the preview in the NPC quest dialog's compact
// layout from reloaded quest texts, an unknown unique, the clear button and the page counters.
#include <gtest/gtest.h>

#include <string>

#include "NLib/ServiceArea.h"
#include "dialogs/quest/CNNewQuestDlg.h"
#include "dialogs/quest/CNQuestViewerDlg.h"
#include "interface/CCheckBox.h"
#include "interface/CEditBox.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/quest/QuestFixture.h"

namespace {

using namespace questtest;
using Viewer = CNQuestViewerDlg;
using Npc = CNNewQuestDlg;

// A quest file of 37 lines with the clear-condition word and its parameters.
std::string QuestFile() {
    std::vector<std::string> lines(37, "-");
    lines[5] = "7";
    lines[12] = "1 2 3";
    lines[14] = "Condition QUEST_CLEAR_COND_LEVEL";
    lines[16] = "0 5";
    lines[20] = "0 0 0 0 0 0 0 0 0";
    lines[24] = "";
    lines[32] = "9 0 0 0";
    lines[36] = "-1 -1 -1";
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

class QuestViewerTest : public QuestDialogFixture {
protected:
    void SetUp() override {
        QuestDialogFixture::SetUp();
        client->uiServiceArea = ConstServiceArea_English;
        testsupport::WriteGameFile("Quest\\Battle1.txt", ListFile({{0, 100}}));
        testsupport::WriteGameFile("Quest\\Battle1\\100E.txt", QuestFile());
        WriteTexts("Before");
        quests = client->Install(MainManagerMember<cltQuestManager>(),
                                 new cltQuestManager(PROGRAMMODE_CLIENT, ConstServiceArea_English));
        client->uiServiceArea = 0;  // the fixture texts are read without an edition
        platform::TakeRecordedErrors();
        client->CreateInterface(Viewer::kIndex, false);
        viewer = client->GetDialogAs<Viewer>(Viewer::kIndex);
        ASSERT_NE(viewer, nullptr);
    }
    void WriteTexts(const std::string& clear) {
        auto row = [](const std::string& key, const std::string& text) {
            std::string r = key;
            for (int c = 1; c <= 5; ++c) r += "\t" + text;
            return r + "\n";
        };
        testsupport::WriteTable("TextMgr\\QuestTextMgr.txt",
                                row("100_Title", "Hunt") + row("100_Greeting", "Hello") + row("100_Clear", clear),
                                testsupport::FileForm::Container);
    }
    void ShowWith(SI16 radio, const char* unique) {
        viewer->GetRadio(radio)->Select();
        viewer->GetUniqueBox()->SetText(unique);
        viewer->OnEvent(EVENT_BUTTON_CLICKED, Viewer::ID_SHOW);
    }
    Npc* Preview() { return client->GetDialogAs<Npc>(Npc::kIndex); }

    Viewer* viewer = nullptr;
};

TEST_F(QuestViewerTest, TheSpeechAtStepFortyShowsTheReloadedTextInTheCompactLayout) {
    WriteTexts("Done now");  // changed after the manager read its files: the viewer reloads them
    ShowWith(Viewer::ID_SPEECH_MET, "100");
    Npc* npc = Preview();
    ASSERT_NE(npc, nullptr);
    EXPECT_TRUE(viewer->IsPreviewShown());
    EXPECT_FALSE(npc->m_bActionTimer);
    EXPECT_EQ(quests->siDialogMode, 0);
    EXPECT_EQ(npc->m_siFrameImage, 1);
    EXPECT_TRUE(npc->GetEdit(Npc::ID_SPEECH)->IsShown());
    EXPECT_STREQ(npc->GetEdit(Npc::ID_SPEECH)->GetText(), quests->GetQuestText(100, 40));
    for (SI16 id = Npc::ID_REQUIREMENT; id <= Npc::ID_TEXT; ++id) EXPECT_FALSE(npc->GetEdit(id)->IsShown()) << id;
}

TEST_F(QuestViewerTest, AnUnknownUniqueLeavesTheBoxesAndClearEmptiesThem) {
    ShowWith(Viewer::ID_FULL_OFFERED, "100");
    Npc* npc = Preview();
    ASSERT_NE(npc, nullptr);
    const std::string requirement = npc->GetEdit(Npc::ID_REQUIREMENT)->GetText();
    ASSERT_FALSE(requirement.empty());
    EXPECT_STREQ(npc->GetEdit(Npc::ID_TEXT)->GetText(), quests->GetQuestText(100, 10));
    npc->SetRewardText("kept");
    ShowWith(Viewer::ID_FULL_OFFERED, "555");
    EXPECT_EQ(npc->GetEdit(Npc::ID_REQUIREMENT)->GetText(), requirement);
    EXPECT_STREQ(npc->GetEdit(Npc::ID_REWARD)->GetText(), "kept");
    viewer->OnEvent(EVENT_BUTTON_CLICKED, Viewer::ID_CLEAR);
    for (SI16 id = Npc::ID_REQUIREMENT; id <= Npc::ID_TEXT; ++id) EXPECT_STREQ(npc->GetEdit(id)->GetText(), "") << id;
    EXPECT_STREQ(npc->GetEdit(Npc::ID_SPEECH)->GetText(), " ");
}

TEST_F(QuestViewerTest, ThePageButtonsMoveTheCounterOfTheChosenSpeechAndStopAtZero) {
    ShowWith(Viewer::ID_SPEECH_OFFERED, "100");
    viewer->OnEvent(EVENT_BUTTON_CLICKED, Viewer::ID_NEXT);
    viewer->OnEvent(EVENT_BUTTON_CLICKED, Viewer::ID_NEXT);
    EXPECT_EQ(quests->siPage[0], 2);
    viewer->GetRadio(Viewer::ID_SPEECH_MET)->Select();
    viewer->OnEvent(EVENT_BUTTON_CLICKED, Viewer::ID_PREVIOUS);
    EXPECT_EQ(quests->siPage[1], 0);
    viewer->OnEvent(EVENT_BUTTON_CLICKED, Viewer::ID_NEXT);
    EXPECT_EQ(quests->siPage[1], 1);
    viewer->OnEvent(EVENT_BUTTON_CLICKED, Viewer::ID_CLEAR);
    EXPECT_EQ(quests->siPage[0], 0);
    EXPECT_EQ(quests->siPage[1], 0);
}

TEST_F(QuestViewerTest, ASecondCreateClosesTheViewerAndOpeningItClosesAnOpenNpcQuestDialog) {
    client->CreateInterface(Viewer::kIndex, false);
    MainManager<CInterfaceMgr>(client.get())->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(Viewer::kIndex), nullptr);
    client->CreateInterface(Npc::kIndex, false);
    client->CreateInterface(Viewer::kIndex, false);
    MainManager<CInterfaceMgr>(client.get())->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(Npc::kIndex), nullptr);
    EXPECT_NE(client->GetDialog(Viewer::kIndex), nullptr);
}

}  // namespace
