/*
 * Checks which texts, pictures and pages cltQuestManager picks for a quest's stage, how it fills
 * the quest dialogs, and when it asks the server to clear a quest. The fixture writes small quest
 * lists to a test folder, loads quests 7 and 8 of one type and places the player's character.
 * Recording views are hung into core and note the calls they receive as strings, while outgoing
 * packets collect in main->sent. A change to the person's quest record reaches the manager through
 * SelectCurrentQuest or Refresh, so tests edit the record first and refresh the dialog afterwards.
 * Files written during a test are followed by ForgetDirectoryCache, or the manager might not see
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/records/cltKindInfoSet.h"
#include "common/services/QuestDialogView.h"
#include "common/systems/cltQuestManager.h"
#include "platform/Paths.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/FixtureWriter.h"
#include "common/records/DialogIndexMall.h"
#include "common/records/DialogIndexQuest.h"

namespace {

using chartest::KIND_DOG;
constexpr SI32 kType = 3;  // folder MakeSword1

// A quest dialog that records what it was given, one "call(arguments)" line each.
class RecordingQuestDialog : public cltQuestDialogView {
public:
    // Kept in call order, so a test can check what was set first and last as well as whether a
    // call happened.
    std::vector<std::string> calls;
    SI32 siSelectedType = 0;
    void SetQuestTitle(const char* t) override { calls.push_back("title(" + std::string(t) + ")"); }
    void SetNpcName(const char* t) override { calls.push_back("npc(" + std::string(t) + ")"); }
    void SetPrerequisiteText(const char* t) override { calls.push_back("prerequisite(" + std::string(t) + ")"); }
    void SetQuestText(const char* t, bool wide) override {
        // The two prefixes keep the layouts apart: wide for text that has the dialog to itself,
        // text for the layout beside a picture.
        calls.push_back(std::string(wide ? "wide(" : "text(") + t + ")");
    }
    void ShowImagePanel(bool show) override { calls.push_back(show ? "panel(shown)" : "panel(hidden)"); }
    void SetImage(SI32 control, const char* file, SI32 frame) override {
        calls.push_back("image" + std::to_string(control) + "(" + file + " " + std::to_string(frame) + ")");
    }
    void SetRewardText(const char* t) override { calls.push_back("reward(" + std::string(t) + ")"); }
    void SetProgressText(const char* t) override { calls.push_back("progress(" + std::string(t) + ")"); }
    void EnableButtons(bool a, bool g, bool c) override {
        // One digit per button in argument order, so buttons(010) means that just the second is
        // enabled.
        calls.push_back("buttons(" + std::to_string(a) + std::to_string(g) + std::to_string(c) + ")");
    }
    void ShowButtonSet(SI32 set) override { calls.push_back("set(" + std::to_string(set) + ")"); }
    void DisableNextButton() override { calls.push_back("next(off)"); }
    // Fixed to button mode, which is why a middle stage leads to DisableNextButton.
    bool IsButtonMode() const override { return true; }
    SI32 GetSelectedQuestType() const override { return siSelectedType; }
    // Compares the whole recorded string, arguments included, and ignores the order of calls.
    bool Has(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }
};

// Stands in for the reward selection dialog and notes the choose flag, the quest type and the
// quest unique, as in "1 3 7".
class RecordingSelectReward : public cltSelectRewardView {
public:
    void SetReward(const cltQuestReward& reward, SI32 type, SI32 unique) override {
        given.push_back(std::to_string(reward.bChooseItem) + " " + std::to_string(type) + " " + std::to_string(unique));
    }
    std::vector<std::string> given;
};

// A quest file of 37 lines with its image frames on the last line.
std::string QuestFile(const std::string& frames) {
    // Indexes count from 0, so lines[14] is the fifteenth line of the file. The parser goes by
    // line position, so the filler lines must stay. "0 5" becomes the level condition of 5.
    std::vector<std::string> lines(37, "-");
    lines[14] = "Condition QUEST_CLEAR_COND_LEVEL";
    lines[16] = "0 5";
    lines[36] = frames;
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

// Gives each test a client with type 3 loaded, holding quests 7 and 8, and a placed player whose
// quest record is still untouched.
class QuestDialogTextsTest : public chartest::CharTest {
protected:
    void SetUp() override {
        chartest::CharTest::SetUp();
        Start(PROGRAMMODE_CLIENT);
        quests = main->Install(MainManagerMember<cltQuestManager>(), new cltQuestManager(PROGRAMMODE_MAPEDIT, 0));
        // the lists of the first types up to this one name the folders (the later ones are missing)
        const std::string head = "h\nh\nh\nh\nh\nh\nh\nh\n";
        dir.MakeDir("Quest");
        // The assertion macro needs a function returning void, which this lambda is.
        auto write = [](const char* path, const std::string& text) {
            ASSERT_TRUE(platform::WriteFileAtomic(path, text.data(), text.size()));
        };
        write("Quest/Battle1.txt", head);
        write("Quest/MakeHeal1.txt", head);
        // Eight heading lines come before the rows. Each row is a place in the type and a quest
        // unique, so place 1 of this type is quest 8.
        write("Quest/MakeSword1.txt", head + "0 7\n1 8\n");
        // The result is false because the lists of later types do not exist, yet the ones read
        // before them stay usable, as the next two checks show.
        EXPECT_FALSE(quests->LoadQuestTypeList());
        ASSERT_STREQ(quests->GetQuestTypeDirName(kType), "MakeSword1");
        ASSERT_EQ(quests->GetQuestUnique(kType, 1), 8);
        cltTextMgr texts;
        texts.Init();
        // Keys join the quest unique and a stage name. Greeting is shown at stage 10, Middle at 20
        // and Clear at 40.
        const std::string bytes = testsupport::TableBytes("7_Greeting\tHello\n7_Middle\tGo on\n7_Clear\tWell done\n");
        ASSERT_TRUE(texts.LoadFromMemory(bytes.data(), bytes.size(), 1));
        for (SI32 unique : {7, 8}) {
            // The three numbers are the picture frames for greeting, middle and clear, with -1 for
            // none. Quest 7 therefore has frame 4 at stage 10, nothing at 20 and 6 at 40.
            const std::string file = QuestFile(unique == 7 ? "4 -1 6" : "1 1 1");
            // The text manager is local to SetUp, so the quest must hold its own copy of the
            // strings by the time a test runs.
            quests->ReadQuestText(kType, unique, file.data(), file.size(), unique == 7 ? &texts : nullptr);
        }
        AddOwnSlot(1);  // the player's own character
        cltCharCommon* c = Place(1, 1, KIND_DOG);
        ASSERT_NE(c, nullptr);
        person = c->GetPersonInfo();
        quests->siCurQuestType = kType;
        // Text 5064 is what the manager shows when there is no further quest.
        const std::string main5064 = testsupport::TableBytes("5064\tNo more quests\n");
        g_clTextMgr.Init();
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(main5064.data(), main5064.size(), 1));
        // Discards the errors recorded during setup, so that a test starts with an empty list.
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        // g_clTextMgr is global, so text 5064 would otherwise stay loaded for later tests.
        g_clTextMgr.Init();
        chartest::CharTest::TearDown();
    }
    // The player at quest 7 of the type in the stage, with the new dialog open.
    void Going(SI16 stage, SI16 level) {
        person->clQuestInfo.clQuest[kType].siCurQuestUnique = 7;
        // siValue[0] of the row holds the stage. Like the unique and the level it has to be
        // written before SelectCurrentQuest, which takes the record over into the manager.
        person->clQuestInfo.clQuest[kType].siValue[0] = stage;
        person->clIP.clCommon.siLevel = level;
        core.questDialogs[DLG_NEWQUEST] = &dialog;
        quests->SelectCurrentQuest();
    }
    // Picks the clear requests out of everything sent and gives each as "type unique value zero".
    // Other packet types are skipped.
    std::vector<std::string> ClearRequests() const {
        std::vector<std::string> out;
        for (const auto& m : main->sent) {
            if (GetPacketType(m.data()) != GAMEMSG_REQUEST_QUEST_CLEAR) continue;
            EXPECT_EQ(m.size(), 13u);
            sMsgQuestClear body;
            std::memcpy(&body, m.data() + kPacketHeaderSize, sizeof body);
            out.push_back(std::to_string(body.siQuestType) + " " + std::to_string(body.siQuestUnique) + " " +
                          std::to_string(body.siValue) + " " + std::to_string(body.siZero));
        }
        return out;
    }

    cltQuestManager* quests = nullptr;
    cltPersonInfo* person = nullptr;
    RecordingQuestDialog dialog;
};

TEST_F(QuestDialogTextsTest, TheStageTextGivesWayToTheNoMoreTextOnceTheTypeIsCleared) {
    EXPECT_STREQ(quests->GetQuestText(7, 10), "Hello");
    EXPECT_STREQ(quests->GetQuestText(7, 20), "Go on");
    EXPECT_STREQ(quests->GetQuestText(7, 40), "Well done");
    // Stage 30 has no text of its own and quest 99 does not exist. Both give the fixed NoText
    // instead of a null pointer.
    EXPECT_STREQ(quests->GetQuestText(7, 30), "NoText");
    EXPECT_STREQ(quests->GetQuestText(99, 10), "NoText");
    EXPECT_STREQ(quests->GetQuestText(0, 0), "No more quests");
    // One bit per quest by its place in the type: bit 0 for quest 7, bit 1 for quest 8. With both
    // set, even a valid stage of quest 7 gives the closing text.
    person->clQuestInfo.clQuest[kType].siValue1 = 0b11;  // both quests cleared
    EXPECT_STREQ(quests->GetQuestText(7, 10), "No more quests");
}

TEST_F(QuestDialogTextsTest, TheImageAndThePageNeedTheirFiles) {
    SI32 frame = 0;
    // Starts with old content to show that a failed lookup empties the path and sets the frame to
    // -1, leaving nothing from an earlier call.
    char path[260] = "stale";
    EXPECT_FALSE(quests->GetQuestImage(7, 10, &frame, path));  // no sprite file yet
    EXPECT_STREQ(path, "");
    EXPECT_EQ(frame, -1);
    dir.MakeDir("Quest/MakeSword1");
    testsupport::WriteTable("Quest/MakeSword1/MakeSword1.spr", "sprite");
    platform::ForgetDirectoryCache();  // written within the second of the last look
    ASSERT_TRUE(quests->GetQuestImage(7, 10, &frame, path));
    EXPECT_STREQ(path, "Quest/MakeSword1/MakeSword1.spr");
    EXPECT_EQ(frame, 4);
    EXPECT_FALSE(quests->GetQuestImage(7, 20, &frame, path));  // the middle stage has no frame
    EXPECT_FALSE(quests->GetQuestImage(0, 0, &frame, path));
    EXPECT_FALSE(quests->GetQuestImage(99, 10, &frame, path));

    EXPECT_FALSE(quests->GetQuestPagePath(7, 10, path));
    EXPECT_STREQ(path, "");
    // The name is the quest unique padded to three digits and a letter for the stage, here g for
    // stage 10.
    testsupport::WriteTable("Quest/MakeSword1/007g.htm", "page");
    platform::ForgetDirectoryCache();
    ASSERT_TRUE(quests->GetQuestPagePath(7, 10, path));
    const std::string page = path;
    const std::string tail = "Quest/MakeSword1/007g.htm";
    ASSERT_GE(page.size(), tail.size());
    EXPECT_EQ(page.substr(page.size() - tail.size()), tail);
    // rfind with position 0 tests for a prefix. The page path is absolute, unlike the sprite path
    // above, which stays relative.
    EXPECT_EQ(page.rfind(platform::GetCurrentDirectory(), 0), 0u);
    EXPECT_FALSE(quests->GetQuestPagePath(7, 20, path));  // no middle page
    EXPECT_FALSE(quests->GetQuestPagePath(99, 10, path));
    testsupport::WriteTable("Quest/nomore.htm", "page");
    platform::ForgetDirectoryCache();
    // The page for no quest lies directly in the Quest folder, not in the folder of a type.
    ASSERT_TRUE(quests->GetQuestPagePath(0, 0, path));
    EXPECT_NE(std::strstr(path, "Quest/nomore.htm"), nullptr);
}

// ---- the dialog driver ----

TEST_F(QuestDialogTextsTest, TwoNextPressesWithinHalfASecondSendOneClearRequest) {
    RecordingQuestDialog old;  // the old dialog, built hidden at the start, asks nothing
    core.questDialogs[DLG_QUEST] = &old;
    Going(20, 10);  // the level condition (5) is met
    // The half second counts from the press that sent a request, not from the latest press. The
    // one at 1400 is dropped, and 1501 passes because it is 501 ms after 1000, though just 101 ms
    // after 1400.
    main->CurrentClock = 1000;
    quests->ProceedQuestDialog();
    main->CurrentClock = 1400;
    quests->ProceedQuestDialog();
    // The third number is the stage asked for, 40, the clear stage.
    EXPECT_EQ(ClearRequests(), (std::vector<std::string>{"3 7 40 0"}));
    EXPECT_TRUE(old.calls.empty());
    main->CurrentClock = 1501;
    quests->ProceedQuestDialog();
    EXPECT_EQ(ClearRequests().size(), 2u);

    // not met: nothing is asked
    main->sent.clear();
    person->clIP.clCommon.siLevel = 1;
    // Well past the half second, so the missing request comes from the unmet level and not from
    // the delay.
    main->CurrentClock = 3000;
    quests->ProceedQuestDialog();
    EXPECT_TRUE(ClearRequests().empty());
    EXPECT_TRUE(dialog.Has("next(off)"));  // the middle stage in button mode
}

TEST_F(QuestDialogTextsTest, AChooseItemRewardOpensTheSelectionDialogAndSendsNothing) {
    // The manager hands out its quests as const. The cast lets the test switch on the choice in
    // the loaded quest.
    cltQuestInfo* info = const_cast<cltQuestInfo*>(quests->GetQuestInfo(7));
    ASSERT_NE(info, nullptr);
    info->clCommon.clReward.bChooseItem = 1;
    RecordingSelectReward select;
    core.selectReward = &select;
    std::vector<SI32> opened;
    // Captures the local list by reference and records the index of each dialog the manager opens.
    core.openDialog = [&opened](SI32 index) { opened.push_back(index); };
    Going(20, 10);
    main->CurrentClock = 1000;
    quests->ProceedQuestDialog();
    EXPECT_TRUE(ClearRequests().empty());
    EXPECT_EQ(opened, (std::vector<SI32>{DLG_QUESTSELECTITEM}));
    EXPECT_EQ(select.given, (std::vector<std::string>{"1 3 7"}));
}

TEST_F(QuestDialogTextsTest, TalkingToRudolphTakesTheTypeThePersonRuns) {
    // The kind is looked up by name, so the test can give it any number as long as OpenQuestDialog
    // receives the same one.
    main->hashValues["KIND_RUDOLPH"] = 77;
    core.questDialogs[DLG_NEWQUEST] = &dialog;
    dialog.siSelectedType = 26;
    quests->OpenQuestDialog(77);
    EXPECT_EQ(quests->siCurQuestType, 26);  // none going: the dialog's choice
    // The dialog still has 26 selected, but a quest already going under type 25 takes precedence.
    person->clQuestInfo.clQuest[25].siCurQuestUnique = 2501;
    quests->OpenQuestDialog(77);
    EXPECT_EQ(quests->siCurQuestType, 25);
    EXPECT_EQ(quests->bLoaded, 1);
}

TEST_F(QuestDialogTextsTest, TheRefreshFillsTheNewDialogOnceUntilSomethingChanges) {
    main->hashValues["SOUND_EFFECT_SUCCESS"] = 55;
    Going(10, 120);
    quests->RefreshQuestDialog(false);
    EXPECT_TRUE(dialog.Has("wide(Hello[3][7])"));  // from level 100 the text names type and unique
    EXPECT_TRUE(dialog.Has("panel(hidden)"));      // no sprite file
    EXPECT_TRUE(main->sounds.empty());

    // nothing changed: nothing is set and nothing played
    dialog.calls.clear();
    quests->RefreshQuestDialog(false);
    EXPECT_TRUE(dialog.calls.empty());

    // with its sprite the image panel shows, but never in the Korean edition
    dir.MakeDir("Quest/MakeSword1");
    testsupport::WriteTable("Quest/MakeSword1/MakeSword1.spr", "sprite");
    platform::ForgetDirectoryCache();
    // True forces a refill. Quest and stage are the same as before, and an unforced refresh has
    // just been shown to leave the dialog alone.
    quests->RefreshQuestDialog(true);
    EXPECT_TRUE(dialog.Has("panel(shown)"));
    EXPECT_TRUE(dialog.Has("image0(Quest/MakeSword1/MakeSword1.spr 4)"));
    dialog.calls.clear();
    main->uiServiceArea = ConstServiceArea_Korea;
    quests->RefreshQuestDialog(true);
    EXPECT_TRUE(dialog.Has("panel(hidden)"));
    main->uiServiceArea = 0;

    // the quest record from the server: the manager takes the row's new stage and refills the dialog
    quests->bLoaded = 0;
    person->clQuestInfo.clQuest[kType].siValue[0] = 20;
    dialog.calls.clear();
    // With bLoaded at 0, Refresh reads the person's record again and sets the flag back to 1. That
    // flag makes the second call below do nothing.
    quests->Refresh();
    EXPECT_EQ(quests->siCurStage, 20);
    EXPECT_TRUE(dialog.Has("wide(Go on[3][7])"));  // the middle stage has no image
    EXPECT_EQ(quests->bLoaded, 1);
    dialog.calls.clear();
    quests->Refresh();  // the same record again: nothing to refill
    EXPECT_TRUE(dialog.calls.empty());

    // the clear stage plays the success sound
    person->clQuestInfo.clQuest[kType].siValue[0] = 40;
    // The stage was written straight into the record. Once it is taken over, even an unforced
    // refresh sees a change and fills the dialog.
    quests->SelectCurrentQuest();
    quests->RefreshQuestDialog(false);
    // Exactly one sound in the whole test: the fills at stages 10 and 20 played none.
    EXPECT_EQ(main->sounds, (std::vector<SI32>{55}));
    EXPECT_TRUE(dialog.Has("text(Well done[3][7])"));  // beside its image
}

// The old dialog is filled only while it is shown: the NPC's portrait first, then the quest.
TEST_F(QuestDialogTextsTest, TheShownOldDialogTakesThePortraitTheQuestAndItsButtons) {
    core.questDialogs[DLG_QUEST] = &dialog;
    person->clQuestInfo.clQuest[kType].siCurQuestUnique = 7;
    person->clQuestInfo.clQuest[kType].siValue[0] = 20;
    person->clIP.clCommon.siLevel = 1;  // the level condition (5) is not met
    quests->siNPCKind = KIND_DOG;
    quests->SelectCurrentQuest();
    // Even a forced refresh leaves the old dialog untouched while it is not in core.shownDialogs.
    quests->RefreshQuestDialog(true);
    EXPECT_TRUE(dialog.calls.empty());

    core.shownDialogs.insert(DLG_QUEST);
    quests->ProceedQuestDialog();
    const std::string npc = MainManager<cltKindInfoSet>(main.get())->GetName(KIND_DOG);
    EXPECT_EQ(dialog.calls.front(), "image1(Interface/Portrait/PortraitIcon.SPR 5)");  // kind 6: frame 5
    // The title joins the NPC's name and the quest's title. This quest's title is empty, so the
    // string ends after the dash.
    EXPECT_TRUE(dialog.Has("title(" + npc + " - )"));
    EXPECT_TRUE(dialog.Has("text(Go on)"));
    // An empty file name with frame -1 is still passed on, so a picture from an earlier stage does
    // not remain.
    EXPECT_TRUE(dialog.Has("image0( -1)"));  // the middle stage has no picture
    EXPECT_EQ(dialog.calls.back(), "buttons(010)");
    EXPECT_TRUE(ClearRequests().empty());
}

TEST_F(QuestDialogTextsTest, AClearedTypeShowsTheNoMoreQuestText) {
    person->clQuestInfo.clQuest[kType].siValue1 = 0b11;
    core.questDialogs[DLG_NEWQUEST] = &dialog;
    quests->SelectCurrentQuest();
    quests->RefreshQuestDialog(true);
    EXPECT_TRUE(dialog.Has("wide(No more quests)"));
    // The reward is set to an empty text and not skipped, which removes that of an earlier quest.
    EXPECT_TRUE(dialog.Has("reward()"));

    // with the game tips on, the tip shown follows
    core.gameTip = "Rest often";
    // A tip alone changes nothing. It is appended once the country switch is on.
    EXPECT_STREQ(quests->GetQuestText(0, 0), "No more quests");
    main->SetCountrySwitch(Switch_GameTip, true);
    EXPECT_STREQ(quests->GetQuestText(0, 0), "No more quests \n\r\n\r Rest often");
}

TEST_F(QuestDialogTextsTest, ThePlainWindowViewKeepsItsTextsAndPage) {
    Going(10, 10);
    quests->ShowQuestInWindow(nullptr, false);
    // A reference to the manager's own view, so the checks below see what later ShowQuestInWindow
    // calls change.
    const auto& view = quests->GetQuestWindowView();
    EXPECT_NE(view.strTitle.find(" - "), std::string::npos);
    // NOTEXT stands in for the page while no page file is found.
    EXPECT_EQ(view.strPage, "NOTEXT");
    dir.MakeDir("Quest/MakeSword1");
    testsupport::WriteTable("Quest/MakeSword1/007g.htm", "page");
    platform::ForgetDirectoryCache();
    quests->ShowQuestInWindow(nullptr, false);  // unchanged: kept as it was
    EXPECT_EQ(view.strPage, "NOTEXT");
    // The page file alone does not count as a change, so it takes a forced call to look for it
    // again.
    quests->ShowQuestInWindow(nullptr, true);
    const std::string tail = "Quest/MakeSword1/007g.htm";
    ASSERT_GE(view.strPage.size(), tail.size());
    EXPECT_EQ(view.strPage.substr(view.strPage.size() - tail.size()), tail);
}

}  // namespace
