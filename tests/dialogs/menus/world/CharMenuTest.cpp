// The character popup menu: its buttons by the country switch and the shop flag, the name banner,
// the name asked of the server, its place over the target, its commands' requests and refusals,
// and its closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/records/DialogIndexMenus.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/Msg0100Person.h"
#include "dialogs/menus/world/CNCharMenuDlg.h"
#include "interface/CButton.h"
#include "interface/CImageStatic.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/menus/world/WorldMenusFixture.h"

namespace {

using testsupport::Bytes;
using testsupport::Message;

constexpr SI32 kTargetId = 10;
// Id and unique differ on purpose: the popup finds the person by id 10, while the requests name
// the target by unique 300, so mixing them up shows in the bytes.
constexpr SI32 kTargetUnique = 300;

class CharMenuTest : public worldmenustest::WorldMenusFixture {
protected:
    void SetUp() override {
        WorldMenusFixture::SetUp();
        AddPerson(kTargetId, kTargetUnique, "Brenna", 8, 6);
    }
    void SetSwitch(bool on) { client->SetCountrySwitch(151, on); }
    // Creates the popup and opens it on the target. Messages sent while opening are cleared, so a
    // test sees only what its click sends. No popup may be open beforehand, because a second
    // CreateInterface closes the existing one instead of making a new one.
    CNCharMenuDlg* Open(bool shop = false, SI32 unique = kTargetUnique) {
        client->CreateInterface(CNCharMenuDlg::kIndex, false);
        auto* menu = dynamic_cast<CNCharMenuDlg*>(client->GetDialog(CNCharMenuDlg::kIndex));
        if (menu) menu->Open(kTargetId, unique, 400, 300, shop);
        client->sent.clear();
        return menu;
    }
    // Clicks a button; true when the popup closed.
    bool Click(CNCharMenuDlg* menu, SI16 id) {
        menu->OnEvent(EVENT_BUTTON_CLICKED, id);
        // Closing is deferred: the dialog stays registered until the pending deletes are
        // processed, so without this step a closed popup would still be found.
        ProcessDeletes();
        return client->GetDialog(CNCharMenuDlg::kIndex) == nullptr;
    }
};

TEST_F(CharMenuTest, ButtonsStackByTheCountrySwitchAndTheShopFlag) {
    struct sCase {
        bool pvpSwitch, shop;
        std::vector<SI16> shown;
        // Both heights grow by 16 for each visible button: five give a frame of 5 * 16 + 8 = 88,
        // six give 104 and seven 120. The dialog is 8 higher than its frame.
        SI16 frameHeight, dialogHeight;
    };
    const sCase cases[] = {
        {false, false, {4103, 4104, 4106, 4107, 4108}, 88, 96},
        {true, true, {4103, 4104, 4106, 4107, 4108, 4109, 4110}, 120, 128},
        {false, true, {4103, 4104, 4106, 4107, 4108, 4109}, 104, 112},
    };
    for (const sCase& c : cases) {
        SetSwitch(c.pvpSwitch);
        CNCharMenuDlg* menu = Open(c.shop);
        ASSERT_NE(menu, nullptr);
        std::vector<SI16> shown;
        // The first visible button stands at y 19 and each further one 16 lower, so five buttons
        // stand at 19, 35, 51, 67 and 83. Hidden buttons do not advance y.
        SI16 y = 19;
        for (SI16 id : {4103, 4104, 4106, 4107, 4108, 4109, 4110}) {
            if (!menu->IsButtonVisible(id)) continue;
            shown.push_back(id);
            EXPECT_EQ(menu->GetButton(id)->m_siY, y) << id;
            y = static_cast<SI16>(y + 16);
        }
        EXPECT_EQ(shown, c.shown);
        // Without the country switch button 4110 is not created at all, so code that fetches it
        // has to expect null.
        EXPECT_EQ(menu->GetButton(4110) != nullptr, c.pvpSwitch);
        EXPECT_EQ(menu->GetFrame()->m_siHeight, c.frameHeight);
        EXPECT_EQ(menu->m_siHeight, c.dialogHeight);
        EXPECT_EQ(menu->m_siWidth, 72);
        // The popup must be gone before the next case, or the next Open would close it rather than
        // create one.
        client->DestroyInterface(menu);
    }
}

TEST_F(CharMenuTest, ALongNameWidensTheBannerEquallyToBothSides) {
    CNCharMenuDlg* menu = Open();
    struct sCase {
        SI32 textWidth;
        SI16 width, x;
    };
    // The banner keeps its width of 72 while the text fits. Beyond that it grows by the same
    // amount on both sides, so x is (72 - width) / 2: width 80 gives -4 and width 120 gives -24.
    // Banner and name text must move together to stay aligned.
    for (const sCase& c : {sCase{30, 72, 0}, sCase{61, 80, -4}, sCase{100, 120, -24}}) {
        menu->FitName(c.textWidth, 13);
        EXPECT_EQ(menu->GetBanner()->m_siWidth, c.width) << c.textWidth;
        EXPECT_EQ(menu->GetNameText()->m_siWidth, c.width) << c.textWidth;
        EXPECT_EQ(menu->GetBanner()->m_siX, c.x) << c.textWidth;
        EXPECT_EQ(menu->GetNameText()->m_siX, c.x) << c.textWidth;
    }
}

TEST_F(CharMenuTest, ThePopupStandsOverTheTargetsTileAndShowsItsName) {
    CNCharMenuDlg* menu = Open();
    SI32 sx = 0, sy = 0;
    ASSERT_TRUE(map->TileToScreen(8, 6, sx, sy));
    EXPECT_EQ(menu->m_siX, sx);
    // The place comes from the target's tile, 150 pixels above its screen point, and not from the
    // 400 and 300 that Open was given.
    EXPECT_EQ(menu->m_siY, sy - 150);
    EXPECT_TRUE(menu->IsShown());
    EXPECT_STREQ(menu->GetNameText()->GetStoredText(), "Brenna");
    EXPECT_EQ(menu->GetNameText()->m_uiTextColor, InterfaceRGB(255, 255, 255));
    EXPECT_TRUE(menu->m_bActionTimer);
    EXPECT_EQ(menu->m_uiActionInterval, 100u);
}

TEST_F(CharMenuTest, AnUnknownNameIsAskedOnceAndActionFillsItLater) {
    cm->GetChar(kTargetId)->SetName("");
    // The Open helper is not used here, since it clears the sent messages after opening and would
    // throw away the name request this test looks for.
    client->CreateInterface(CNCharMenuDlg::kIndex, false);
    auto* menu = dynamic_cast<CNCharMenuDlg*>(client->GetDialog(CNCharMenuDlg::kIndex));
    client->sent.clear();
    menu->Open(kTargetId, kTargetUnique, 0, 0, false);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], Message(297, Bytes().Put<SI32>(kTargetUnique)));
    // Five bytes of header and four of the unique make 9.
    EXPECT_EQ(client->sent[0].size(), 9u);
    menu->Action();
    // With the name still missing, the timer call leaves the text empty and sends no second
    // request; the final count of 1 covers both calls.
    EXPECT_STREQ(menu->GetNameText()->GetStoredText(), "");
    cm->GetChar(kTargetId)->SetName("Brenna");
    menu->Action();
    EXPECT_STREQ(menu->GetNameText()->GetStoredText(), "Brenna");
    EXPECT_EQ(client->sent.size(), 1u);  // asked once
}

// Each command's request as the server reads it; the popup closes after each.
TEST_F(CharMenuTest, CommandsSendTheirRequests) {
    SetSwitch(true);
    struct sCase {
        SI16 button;
        UI16 type;
        Bytes body;
    };
    // The bodies differ in how they carry the target: 5402 and 8138 hold the unique in 32 bits,
    // 272 and 7002 in 16. Request 6200 names the person instead, in a field of 20 bytes: 6 letters
    // and 14 zeros. The zero runs of two bytes fill the gap beside a 16-bit value.
    const sCase cases[] = {
        {4104, 5402, Bytes().Put<SI32>(kTargetUnique).Put<SI16>(0).Zero(2)},
        {4106, 6200, Bytes().Put<UI8>(0).Raw("Brenna", 6).Zero(14)},
        {4108, 272, Bytes().Put<SI16>(kTargetUnique)},
        {4109, 7002, Bytes().Put<SI16>(kTargetUnique).Zero(2).Put<SI32>(0)},
        {4110, 8138, Bytes().Put<SI16>(0).Zero(2).Put<SI32>(kTargetUnique)},
    };
    for (const sCase& c : cases) {
        CNCharMenuDlg* menu = Open(true);
        EXPECT_TRUE(Click(menu, c.button)) << c.button;
        ASSERT_EQ(client->sent.size(), 1u) << c.button;
        EXPECT_EQ(client->sent[0], Message(c.type, c.body)) << c.button;
    }
    // the sizes the server checks, header included
    EXPECT_EQ(Message(5402, cases[0].body).size(), 13u);
    EXPECT_EQ(Message(6200, cases[1].body).size(), 26u);
    EXPECT_EQ(Message(272, cases[2].body).size(), 7u);
}

TEST_F(CharMenuTest, ThePartyCommandFollowsThePlayersPartyState) {
    // without the party dialog nothing is sent
    CNCharMenuDlg* menu = Open();
    EXPECT_TRUE(Click(menu, 4107));
    EXPECT_TRUE(client->sent.empty());

    worldmenustest::FakePartyDialog* party = Party();
    menu = Open();
    EXPECT_TRUE(Click(menu, 4107));
    // A player outside any party sends 5800 with the target's unique alone.
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{Message(5800, Bytes().Put<SI32>(kTargetUnique))});

    party->bInParty = party->bLeader = true;
    party->siPartyId = 77;
    menu = Open();
    EXPECT_TRUE(Click(menu, 4107));
    // A leader sends 5804, which adds the party's id 77 after the target's unique.
    EXPECT_EQ(client->sent,
              std::vector<std::vector<UI8>>{Message(5804, Bytes().Put<SI32>(kTargetUnique).Put<SI32>(77))});
    EXPECT_EQ(client->sent[0].size(), 13u);

    party->bLeader = false;
    menu = Open();
    // A member who does not lead gets a notice and sends nothing, yet the popup closes, unlike the
    // refusals of the next test.
    EXPECT_TRUE(Click(menu, 4107));
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(Notices(), std::vector<std::string>{"t316/t5887"});
}

// Refusals show their notice and keep the popup open, sending nothing.
TEST_F(CharMenuTest, RefusalsKeepThePopupOpen) {
    SetSwitch(true);
    struct sCase {
        const char* what;
        SI16 button;
        const char* notice;  // null: none
    };
    auto check = [&](const sCase& c) {
        // Notices pile up in the dialog, so earlier ones are removed first. The pointer is tested
        // because the notice dialog may not exist yet.
        if (auto* n = Notify()) n->clTexts.clear();
        CNCharMenuDlg* menu = Open(true);
        EXPECT_FALSE(Click(menu, c.button)) << c.what;
        EXPECT_TRUE(client->sent.empty()) << c.what;
        EXPECT_EQ(Notices(), c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{}) << c.what;
        // A refused popup is still open here and has to be removed, or the next case's Open would
        // close it and return null.
        client->DestroyInterface(menu);
    };
    cm->GetChar(kTargetId)->GetPersonInfo()->clIP.clCommon.siLevel = 2;
    check({"target below level 3", 4104, "t2037/t2361"});
    // The target's level is restored first, so that the next refusal can come only from the
    // player's level.
    cm->GetChar(kTargetId)->GetPersonInfo()->clIP.clCommon.siLevel = 20;
    SetLevel(2);
    check({"player below level 3", 4104, "t2037/t2361"});
    SetLevel(50);
    // Two different persons share a name here, which shows that the refusal compares names and not
    // ids.
    me->SetName("Hero");
    cm->GetChar(kTargetId)->SetName("Hero");
    check({"the own name", 4106, "t2458/t2459"});
    cm->GetChar(kTargetId)->SetName("Brenna");
    cm->GetChar(kTargetId)->GetPersonInfo()->clBI.SetMapIndex(158);
    check({"map 158", 4110, "t428/t9574"});
    cm->GetChar(kTargetId)->GetPersonInfo()->clBI.SetMapIndex(kMapIndex);
    // The map table hands out const records; the cast lets the test set one flag, which is put
    // back to 0 before the later cases.
    sMapInfo* info = const_cast<sMapInfo*>(maps->GetMapInfo(kMapIndex));
    ASSERT_NE(info, nullptr);
    info->bPKField = 1;
    check({"map flag E", 4110, "t428/t9578"});
    info->bPKField = 0;
    // The deletion comes last because the cases above need the person. With nobody under the id,
    // these two commands do nothing: no request, no notice, and the popup stays.
    cm->DeleteChar(kTargetId);
    check({"a trade with nobody there", 4104, nullptr});
    check({"request 8138 about nobody there", 4110, nullptr});
}

TEST_F(CharMenuTest, ATargetThatLeftGetsNothingAndThePopupCloses) {
    // The party dialog must exist, or 4107 would send nothing for that reason and the check of the
    // target would go untested.
    Party();
    for (SI16 button : {4103, 4104, 4107}) {
        // Id 10 is present with unique 300, but the popup was opened for 301. The popup must
        // compare uniques, or the request would go to whoever holds the id now.
        CNCharMenuDlg* menu = Open(false, kTargetUnique + 1);  // another person holds the id now
        EXPECT_TRUE(Click(menu, button)) << button;
        EXPECT_TRUE(client->sent.empty()) << button;
    }
}

TEST_F(CharMenuTest, AWhisperOpensWithTheTarget) {
    CNCharMenuDlg* menu = Open();
    EXPECT_TRUE(Click(menu, 4103));
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(SentOf(GAMEMSG_REQUEST_OPENWHISPER).size(), 1u);  // the whisper request about the target
}

TEST_F(CharMenuTest, LosingTheFocusClosesThePopupAndHidesTheList) {
    client->CreateInterface(DLG_CHARLIST, false);
    CDialogBase* list = client->GetDialog(DLG_CHARLIST);
    ASSERT_NE(list, nullptr);
    list->Show(true);
    CNCharMenuDlg* menu = Open();
    // The popup goes on the next delete pass, while the list is only hidden and still exists, so
    // its pointer can be read below.
    menu->SetFocus(false);
    ProcessDeletes();
    EXPECT_EQ(client->GetDialog(CNCharMenuDlg::kIndex), nullptr);
    EXPECT_FALSE(list->IsShown());
    // a second Create closes it too
    menu = Open();
    client->CreateInterface(CNCharMenuDlg::kIndex, false);
    ProcessDeletes();
    EXPECT_EQ(client->GetDialog(CNCharMenuDlg::kIndex), nullptr);
}

}  // namespace
