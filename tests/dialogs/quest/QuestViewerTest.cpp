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
#include "NLib/NSprFile.h"
#include "platform/ErrorSink.h"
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
    lines[36] = "0 1 2";  // the picture's frames of steps 10, 20 and 40
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

class QuestViewerTest : public QuestDialogFixture {
protected:
    void SetUp() override {
        QuestDialogFixture::SetUp();
        client->uiServiceArea = ConstServiceArea_English;
        // the viewer previews as quest type 14: a quest of that type, not cleared by the player; the
        // manager reads the type lists in order up to the first missing one
        testsupport::WriteGameFile("Quest\\Battle1.txt", ListFile({{0, 101}}));
        testsupport::WriteGameFile("Quest\\Battle1\\101E.txt", QuestFile());
        for (const char* folder : {"MakeHeal1", "MakeSword1", "MakeBow1", "MakeHelmet1", "Beginner3",
                                   "MakeSpear1", "MakeArmor1", "MakeAx1", "MakeGun1", "MakeRod1", "MakeBelt1",
                                   "MakeShoes1"})
            testsupport::WriteGameFile(std::string("Quest\\") + folder + ".txt", ListFile({}));
        testsupport::WriteGameFile("Quest\\Beginner2.txt", ListFile({{0, 100}}));
        testsupport::WriteGameFile("Quest\\Beginner2\\100E.txt", QuestFile());
        WriteTexts("Before");
        quests = client->Install(MainManagerMember<cltQuestManager>(),
                                 new cltQuestManager(PROGRAMMODE_CLIENT, ConstServiceArea_English));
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
    EXPECT_STREQ(npc->GetEdit(Npc::ID_SPEECH)->GetText(), "Done now");
    EXPECT_STREQ(npc->GetEdit(Npc::ID_REQUIREMENT)->GetText(), "Lv 9");
    for (SI16 id = Npc::ID_REQUIREMENT; id <= Npc::ID_TEXT; ++id) EXPECT_FALSE(npc->GetEdit(id)->IsShown()) << id;
}

TEST_F(QuestViewerTest, AnUnknownUniqueLeavesTheBoxesAndClearEmptiesThem) {
    ShowWith(Viewer::ID_FULL_OFFERED, "100");
    Npc* npc = Preview();
    ASSERT_NE(npc, nullptr);
    const std::string requirement = npc->GetEdit(Npc::ID_REQUIREMENT)->GetText();
    ASSERT_FALSE(requirement.empty());
    EXPECT_EQ(requirement, "Lv 9");
    EXPECT_STREQ(npc->GetEdit(Npc::ID_TEXT)->GetText(), "Hello");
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

std::string OneFrameSprite() {
    sSprImage spr;
    spr.width = 4;
    spr.height = 4;
    const std::vector<UI8> pixels(16, 5);
    spr.AddFrame(pixels.data(), SPR_TRANSPARENT_RUN);
    const std::vector<UI8> bytes = spr.Bytes();
    return std::string(bytes.begin(), bytes.end());
}

// The quest picture's path comes from the quest data in its own case: the resolver finds the file,
// and a file that cannot be read is tried once, not at every frame.
TEST_F(QuestViewerTest, TheQuestPictureIsFoundThroughTheResolverAndAnUnreadableOneIsTriedOnce) {
    client->uiServiceArea = ConstServiceArea_Korea;  // the picture is drawn in that edition
    client->CreateInterface(Npc::kIndex, false);
    Npc* npc = Preview();
    ASSERT_NE(npc, nullptr);
    npc->ShowExpanded(true);
    quests->siCurQuestUnique = 100;
    quests->siCurStage = 10;
    testsupport::WriteGameFile("QUEST\\beginner2\\BEGINNER2.SPR", "not a sprite");
    platform::TakeRecordedErrors();
    npc->DrawBack(0, 0);
    EXPECT_FALSE(Npc::IsQuestPictureLoaded());
    const size_t reports = platform::TakeRecordedErrors().size();
    EXPECT_LE(reports, 1u);
    testsupport::WriteGameFile("QUEST\\beginner2\\BEGINNER2.SPR", OneFrameSprite());
    for (int frame = 0; frame < 3; ++frame) npc->DrawBack(0, 0);
    EXPECT_FALSE(Npc::IsQuestPictureLoaded());  // not read again
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
    // another quest type's picture, written in another case, is read
    testsupport::WriteGameFile("quest\\BATTLE1\\battle1.Spr", OneFrameSprite());
    quests->siCurQuestUnique = 101;
    npc->DrawBack(0, 0);
    EXPECT_TRUE(Npc::IsQuestPictureLoaded());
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
