// The client core reaches a dialog only through its face: a family registered after the stand-ins
// replaces a stand-in's row, and the clicks, the action pump, the commands and the notices reach the
// family's class through the face; a class without the face is reported once and left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/cltClient.h"
#include "client/faces/DialogHost.h"
#include "client/input/ClientCommands.h"
#include "client/requests/DialogActionPump.h"
#include "client/dialogtable/DialogTable.h"
#include "platform/ErrorSink.h"
#include "tests/client/ActionFixture.h"
#include "tests/client/WorldInputFixture.h"
#include "tests/support/DialogFamilyScope.h"
#include "tests/support/RecordingDialogs.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexQuest.h"
#include "common/records/DialogIndexSocial.h"

namespace {

using testsupport::DialogAs;

template <class T, SI16 kIndex = 0>
CDialogBase* Make() {
    if constexpr (kIndex == 0) return new T();
    else return new T(kIndex);
}

// A family of the tests: one row of each face group, over the stand-ins.
void FixtureFamily(cltDialogClasses& classes) {
    classes.Set(DLG_NOTICEBOX, {&Make<testsupport::RecordingNoticeBox>, nullptr, nullptr});
    classes.Set(DLG_PARTY, {&Make<testsupport::RecordingParty>, nullptr, nullptr});
    classes.Set(DLG_MAGICINFO, {&Make<testsupport::RecordingMagicInfo>, nullptr, nullptr});
    classes.Set(DLG_STATUSBAR, {&Make<testsupport::RecordingStatusBar>, nullptr, nullptr});
}

// A family whose row 27 holds a dialog without the magic info's face.
void PlainFamily(cltDialogClasses& classes) { classes.Set(DLG_MAGICINFO, {&Make<CDialogBase>, nullptr, nullptr}); }

using FamilyScope = testsupport::DialogFamilyScope;

class WorldFamilyTest : public worldinputtest::WorldInputTest {
protected:
    bool UsesRecordingDialogs() const override { return false; }
};

class ActionFamilyTest : public testsupport::ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        client->SetGameState(GAMESTATE_IN_GAME);
        pclClient = client.get();
    }
    void TearDown() override {
        pclClient = nullptr;
        ActionFixture::TearDown();
    }
};

TEST_F(WorldFamilyTest, TheClicksReachAFamilysNoticeBoxThroughItsFace) {
    FamilyScope family(&FixtureFamily);
    EXPECT_FALSE(DialogClasses().Get(DLG_NOTICEBOX)->standIn);
    PlaceEnemy(10, 11, 11);
    me->restriction[0] = me->restriction[1] = 1;
    input->GetMouse().siHoverCharId = 10;
    HoverFlags = HOVER_ENEMY;
    input->OnLeftClick();
    auto* box = DialogAs<testsupport::RecordingNoticeBox>(client.get(), DLG_NOTICEBOX);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->clKinds, std::vector<SI32>{4});
}

TEST_F(ActionFamilyTest, ThePumpReachesAFamilysPartyDialogThroughItsFace) {
    FamilyScope family(&FixtureFamily);
    EXPECT_FALSE(DialogClasses().Get(30)->standIn);
    auto* party = Dlg<testsupport::RecordingParty>(DLG_PARTY);
    ASSERT_NE(party, nullptr);
    party->QueueChatLine("hello party");
    RunDialogActionPump(client.get());
    EXPECT_TRUE(party->clLines.empty());
    EXPECT_EQ(client->sent.size(), 1u);
}

TEST_F(ActionFamilyTest, TheCommandsReachAFamilysMagicInfoThroughItsFace) {
    FamilyScope family(&FixtureFamily);
    auto* magic = Dlg<testsupport::RecordingMagicInfo>(DLG_MAGICINFO);
    ASSERT_NE(magic, nullptr);
    EXPECT_TRUE(RunAcceleratorCommand(client.get(), 40012));
    EXPECT_EQ(magic->clQuickSlots, std::vector<SI32>{2});
}

TEST_F(ActionFamilyTest, TheStatusTextReachesAFamilysStatusBarThroughItsFace) {
    FamilyScope family(&FixtureFamily);
    client->CreateInterface(DLG_STATUSBAR, true);
    std::strcpy(client->Whole().szSelectedWorldName, "World1");
    client->Whole().UpdateVersionText();
    auto* bar = DialogAs<testsupport::RecordingStatusBar>(client.get(), 13);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->strVersionText, "[World1_v." + std::to_string(client->Whole().GetClientVersion()) + "]");
}

TEST_F(ActionFamilyTest, ADialogWithoutTheFaceIsReportedOnceAndLeftAlone) {
    FamilyScope family(&PlainFamily);
    EXPECT_EQ(client->GetDialogFace<cltMagicInfoFace>(DLG_MAGICINFO), nullptr);  // an empty slot: nothing to report
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
    client->CreateInterface(DLG_MAGICINFO, false);
    ASSERT_NE(client->GetDialog(DLG_MAGICINFO), nullptr);
    EXPECT_TRUE(RunAcceleratorCommand(client.get(), 40012));
    EXPECT_TRUE(RunAcceleratorCommand(client.get(), 40014));
    EXPECT_EQ(client->GetDialogFace<cltMagicInfoFace>(DLG_MAGICINFO), nullptr);
    const std::vector<platform::ErrorRecord> errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].text.find("27"), std::string::npos);
    EXPECT_NE(errors[0].text.find("CNMagicInfoDlg"), std::string::npos);
    EXPECT_NE(errors[0].text.find("cltMagicInfoFace"), std::string::npos);
    // another face of the same row is a mismatch of its own
    EXPECT_EQ(client->GetDialogFace<cltHintFace>(DLG_MAGICINFO), nullptr);
    EXPECT_EQ(platform::TakeRecordedErrors().size(), 1u);
}

// The tests' handle looks up and reports on the client it fronts, as the client's own lookup does,
// even while the main object is another object (where the free lookup finds no client).
TEST_F(ActionFamilyTest, TheHandleReportsAMismatchOnItsOwnClient) {
    FamilyScope family(&PlainFamily);
    client->CreateInterface(DLG_MAGICINFO, false);
    cltCommonLogic other;
    other.siProgramMode = PROGRAMMODE_CLIENT;  // its error boxes are recorded as the client's are
    pclClient = &other;
    EXPECT_EQ(DialogHost().GetDialogFace<cltMagicInfoFace>(DLG_MAGICINFO), nullptr);
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
    EXPECT_EQ(client->GetDialogFace<cltMagicInfoFace>(DLG_MAGICINFO), nullptr);
    pclClient = client.get();
    const std::vector<platform::ErrorRecord> errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].text.find("cltMagicInfoFace"), std::string::npos);
    EXPECT_EQ(client->Whole().GetDialogFace<cltMagicInfoFace>(DLG_MAGICINFO), nullptr);  // reported once
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

// The handlers' typed lookup: the row's own class, null and one report for another class, and the
// dialog built first by OpenDialogAs.
TEST_F(ActionFamilyTest, TheTypedLookupFindsTheRowsClassAndReportsAnotherOnce) {
    FamilyScope family(&FixtureFamily);
    EXPECT_EQ(client->GetDialogAs<testsupport::RecordingParty>(DLG_PARTY), nullptr);
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
    auto* party = client->OpenDialogAs<testsupport::RecordingParty>(DLG_PARTY);
    ASSERT_NE(party, nullptr);
    EXPECT_EQ(client->GetDialogAs<testsupport::RecordingParty>(DLG_PARTY), party);
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
    for (int i = 0; i < 2; ++i) EXPECT_EQ(client->GetDialogAs<testsupport::RecordingStatusBar>(DLG_PARTY), nullptr);
    const std::vector<platform::ErrorRecord> errors = platform::TakeRecordedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].text.find("RecordingStatusBar"), std::string::npos);
}

}  // namespace
