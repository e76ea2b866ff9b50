// What the summon page's buttons do: the requests they send (byte for byte), the refusals they show
// instead, the confirmations they ask for and the answers of those boxes, and the bonus points placed
// one click at a time or collected on the page.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "NLib/CWordFilter.h"
#include "NLib/ServiceArea.h"
#include "common/records/DialogIndexEntry.h"
#include "common/protocol/Msg7100SummonRequests.h"
#include "common/systems/cltEventTimeManager.h"
#include "dialogs/entry/charstatus/CNCharStatusDlg.h"
#include "dialogs/entry/charstatus/CNSummonResetDlg.h"
#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "platform/NullWindow.h"
#include "platform/UiMsg.h"
#include "tests/dialogs/entry/SummonPageFixture.h"

namespace {

using namespace summontest;
using testsupport::Bytes;
using testsupport::Message;

constexpr SI16 kUnique = 100;

class SummonActionsTest : public SummonPageTest {
protected:
    void SetUp() override {
        SummonPageTest::SetUp();
        client->CurrentClock = 100000;
    }
    void TearDown() override {
        platform::SetKeyboardDevice(nullptr);
        SummonPageTest::TearDown();
    }
    // A summon out (status 1, alive) in slot 0 with id 7, and the page built on it.
    sSummon& OutSummon() {
        sSummon& s = Summon(0, KIND_WOLF, "Rex");
        s.siSummonID = 7;
        s.uiValueA = 1;
        s.clIP.siBonus = 5;
        return s;
    }
    void Give(SI32 unique, SI32 count = 1) {
        if (!items->GetItemInfo(unique)) AddItem(unique, 36);
        cltItem& slot = Person().clCharItem.clItem[20 + static_cast<SI32>(unique % 40)];
        slot.InitUnique(unique);
        slot.siItemNum = static_cast<SI16>(count);
    }
    void Click(SI32 id) { page->OnEvent(EVENT_BUTTON_CLICKED, id, nullptr); }
    void Answer(SI16 number, const Bytes& data) {
        page->RetMsgBox(true, number, const_cast<UI8*>(data.v.data()), static_cast<SI16>(data.v.size()));
    }
    Bytes BoxData() const { return Bytes().Raw(SummonBoxRecorder::lastData.data(), SummonBoxRecorder::lastData.size()); }
    void Clear() {
        client->sent.clear();
        client->sounds.clear();
        SummonBoxRecorder::shown.clear();
        if (auto* n = Notify()) n->clTexts.clear();
        if (auto* box = page->Get<CEditBox>(CNCharStatusSummonDlg::ID_EXPLAIN)) box->SetText("");  // old layout only
    }
    std::string Explain() { return Edit(CNCharStatusSummonDlg::ID_EXPLAIN); }
    std::vector<std::string> Boxes() const { return SummonBoxRecorder::shown; }
    // The failure sound and the text in the explanation box; nothing sent.
    void ExpectFailure(const std::string& text, const std::string& what) {
        EXPECT_EQ(Explain(), text) << what;
        EXPECT_EQ(client->sounds, std::vector<SI32>{kFailureSound}) << what;
        EXPECT_TRUE(client->sent.empty()) << what;
    }
};

// The own unique, padding and the summon id: the head of every summon request.
Bytes Head(SI32 id = 7) { return Bytes().Put<SI16>(kUnique).Zero(2).Put<SI32>(id); }

TEST_F(SummonActionsTest, RequestsMatchTheirGoldenBodies) {
    struct Row {
        const char* what;
        std::function<void()> act;
        std::vector<UI8> golden;
    };
    Dlg<testsupport::RecordingCharStatus>(DLG_CHARSTATUS);
    client->uiServiceArea = ConstServiceArea_Korea;
    const Bytes boxData = Bytes().Put<SI32>(1).Put<SI32>(7);
    const Row rows[] = {
        {"7100 release", [&] { Answer(25, boxData); }, Message(7100, Head())},
        {"7102 rename", [&] {
             page->Get<CEditBox>(CNCharStatusSummonDlg::ID_NAME)->SetText("Fang");
             page->ChangeName();
         },
         Message(7102, Head().Raw("Fang", 4).Zero(8))},
        {"7106 revive", [&] { Answer(24, boxData); }, Message(7106, Head().Put<SI16>(2).Zero(2))},
        {"7108 click", [&] { page->UseBonusPoint(2, 0); }, Message(7108, Head().Put<SI16>(2).Put<UI8>(0).Zero(1))},
        {"7108 give back", [&] { Answer(21, Bytes().Put<SI16>(1116)); },
         Message(7108, Head().Put<SI16>(1116).Put<UI8>(1).Zero(1))},
        {"7109 take in", [&] {
             me->SetChildSummonUnique(9);
             page->TakeInOut(0);
         },
         Message(7109, Head().Put<SI16>(2).Zero(2))},
        {"7110 mode", [&] { page->SetMode(2); }, Message(7110, Head().Put<SI16>(2).Zero(2))},
        {"7116 reset", [&] { Answer(28, boxData); }, Message(7116, Head())},
        {"7117 auto-heal", [&] { page->SetAutoHeal(1, true); },
         Message(7117, Bytes().Put<SI16>(kUnique).Put<SI16>(1).Put<UI8>(1).Zero(1))},
        {"8113 stamina", [&] {
             Give(13625);
             Answer(29, Bytes().Put<SI32>(7));
         },
         Message(8113, Bytes().Put<SI32>(7))},
    };
    for (const Row& row : rows) {
        OutSummon();
        Build();
        Clear();
        row.act();
        ASSERT_EQ(client->sent.size(), 1u) << row.what;
        EXPECT_EQ(client->sent[0], row.golden) << row.what;
    }

    // the allocation: six pending values and their sum
    client->SetCountrySwitch(91, true);
    client->SetCountrySwitch(112, true);
    OutSummon().clIP.siBonus = 12;
    Build();
    Clear();
    for (SI32 id : {CNCharStatusSummonDlg::ID_STRENGTH_PLUS, CNCharStatusSummonDlg::ID_MAGIC_PLUS,
                    CNCharStatusSummonDlg::ID_MAGIC_PLUS, CNCharStatusSummonDlg::ID_LIFE2_PLUS,
                    CNCharStatusSummonDlg::ID_WISDOM_PLUS, CNCharStatusSummonDlg::ID_HAND_PLUS})
        Click(id);
    page->SendPointAllocation();
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], Message(7108, Head().Put<SI16>(1).Put<SI16>(0).Put<SI16>(2).Put<SI16>(1).Put<SI16>(1)
                                                 .Put<SI16>(1).Put<SI16>(6).Zero(2)));
}

TEST_F(SummonActionsTest, TakeInOutGuardsDoubleClicksAndRefusesByStatus) {
    Dlg<testsupport::RecordingCharStatus>(DLG_CHARSTATUS);
    sSummon& s = OutSummon();
    Build();
    Clear();
    page->TakeInOut(0);  // out, but the owner's out-summon flag is 0
    ExpectFailure("t637", "flag 0");
    Clear();
    s.uiValueA = 2;
    page->TakeInOut(0);  // within 300 ms of the last press
    EXPECT_TRUE(client->sent.empty());
    EXPECT_TRUE(client->sounds.empty());
    client->CurrentClock -= 300;  // the guard counts both ways
    page->TakeInOut(0);
    ASSERT_EQ(SentTypes(), std::vector<UI16>{7109});
    EXPECT_EQ(client->sent[0][13], 1);  // take out

    struct Case {
        UI8 status;
        SI32 life;
        const char* text;
    } cases[] = {{2, 0, "t634"}, {1, 0, "t638"}};
    for (const Case& c : cases) {
        Clear();
        client->CurrentClock += 1000;
        s.uiValueA = c.status;
        s.clIP.siLife = c.life;
        page->TakeInOut(0);
        ExpectFailure(c.text, c.text);
    }

    // dead: the revive item asks first, else the notice
    Clear();
    client->CurrentClock += 1000;
    s.uiValueA = 3;
    page->TakeInOut(0);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t619/t2837"});
    EXPECT_EQ(client->sounds, std::vector<SI32>{kFailureSound});
    Give(24020);
    client->CurrentClock += 1000;
    page->TakeInOut(0);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"t578/t2838/1/24"});
    Answer(24, BoxData());
    EXPECT_EQ(SentTypes(), std::vector<UI16>{7106});

    // index -1 with the window hidden reaches no record; F8 takes slot 2's
    Clear();
    Summon(2, KIND_BEAR, "Bruno");
    Dlg<testsupport::RecordingCharStatus>(DLG_CHARSTATUS)->Hide();
    client->CurrentClock += 1000;
    page->TakeInOut(-1);
    EXPECT_TRUE(client->sent.empty());
    client->CurrentClock += 1000;
    page->TakeInOut(2);
    EXPECT_EQ(SentTypes(), std::vector<UI16>{7109});

    Clear();
    for (sSummon& each : Person().clSummonInfo.clSummon) each.Init();
    client->CurrentClock += 1000;
    page->TakeInOut(0);
    ExpectFailure("t632", "no summon");
}

TEST_F(SummonActionsTest, ReleaseReviveAndResetAskFirstOrRefuse) {
    sSummon& s = OutSummon();
    Build();
    Clear();
    Click(CNCharStatusSummonDlg::ID_FREE);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"t578/t643/1/25"});
    EXPECT_EQ(BoxData().v, Bytes().Put<SI32>(1).Put<SI32>(7).v);
    Click(CNCharStatusSummonDlg::ID_REVIVE);  // a living summon
    ExpectFailure("t645", "revive living");

    s.uiValueA = 3;
    Clear();
    Click(CNCharStatusSummonDlg::ID_FREE);
    ExpectFailure("t642", "release dead");
    Clear();
    Click(CNCharStatusSummonDlg::ID_INIT);
    ExpectFailure("t2839", "reset dead");
    Clear();
    Click(CNCharStatusSummonDlg::ID_REVIVE);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"t647/t646/2/26"});
    Answer(26, Bytes());
    EXPECT_TRUE(client->sent.empty());
    Give(24020);
    Clear();
    Click(CNCharStatusSummonDlg::ID_REVIVE);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"t578/t648/1/27"});
    page->Get<CEditBox>(CNCharStatusSummonDlg::ID_EXPLAIN)->SetText("old");
    Answer(27, BoxData());
    EXPECT_EQ(SentTypes(), std::vector<UI16>{7106});
    EXPECT_EQ(Explain(), "");

    // the stat reset: the item and box 28 outside the event, at once during it
    s.uiValueA = 1;
    Clear();
    Click(CNCharStatusSummonDlg::ID_INIT);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t605/t608"});
    Give(24030);
    Click(CNCharStatusSummonDlg::ID_INIT);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"t605/t2840/1/28"});
    EXPECT_TRUE(client->sent.empty());
    Answer(28, BoxData());
    EXPECT_EQ(SentTypes(), std::vector<UI16>{7116});

    Person().clCharItem.clItem[20 + 24030 % 40].Init();
    auto* events = client->Install(MainManagerMember<cltEventTimeManager>(), new cltEventTimeManager());
    ASSERT_TRUE(events->AddPeriodEvent("char_ability_init", 2000, 1, 1, 0, 0, 2099, 12, 31, 23, 59, 1));
    Clear();
    Click(CNCharStatusSummonDlg::ID_INIT);
    EXPECT_EQ(SentTypes(), std::vector<UI16>{7116});
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(SummonActionsTest, BoxAnswersActOnlyWhenTheirDataIsWhole) {
    OutSummon();
    Build();
    Clear();
    for (SI16 number : {SI16(24), SI16(25), SI16(27), SI16(28)}) {
        Answer(number, Bytes().Put<SI32>(1));           // the summon id is missing
        Answer(number, Bytes().Put<SI32>(5).Put<SI32>(7));  // id 5 has no character
        page->RetMsgBox(false, number, nullptr, 0);
    }
    Answer(20, Bytes().Put<UI8>(1));
    Answer(29, Bytes().Put<SI16>(7));
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(SummonActionsTest, RenameChecksLengthSameNameAndNameCharacters) {
    testsupport::WriteTable("GImg/mirror1.txt", "<data>\nword\tnote\nBAD\t\n<end>\n");
    testsupport::WriteTable("GImg/mirror2.txt", "<data>\nword\tnote\n<end>\n");
    auto* filter = new CWordFilter();
    filter->Load(kBadWordFile, kAllowedWordFile);
    client->Install(MainManagerMember<CWordFilter>(), filter);
    client->uiServiceArea = ConstServiceArea_Korea;
    OutSummon();
    Build();
    const auto rename = [this](const char* name) {
        Clear();
        page->Get<CEditBox>(CNCharStatusSummonDlg::ID_NAME)->SetText(name);
        Click(CNCharStatusSummonDlg::ID_CHANGENAME);
    };
    rename("Abcdefghijk");  // 11 bytes
    ASSERT_EQ(SentTypes(), std::vector<UI16>{7102});
    rename("Abcdefghijkl");
    EXPECT_EQ(Notices(), std::vector<std::string>{"t567/at most 5"});
    EXPECT_TRUE(client->sent.empty());
    rename("Rex");
    ExpectFailure("t639", "same name");
    for (const char* bad : {"myBADdog", "Big Rex", "Rex!"}) {
        rename(bad);
        EXPECT_EQ(Notices(), std::vector<std::string>{"t839/t640"}) << bad;
        EXPECT_EQ(client->sounds, std::vector<SI32>{kFailureSound}) << bad;
        EXPECT_TRUE(client->sent.empty()) << bad;
    }
}

TEST_F(SummonActionsTest, ModeAndAutoHealSendWithoutChangingControls) {
    sSummon& s = OutSummon();
    s.uiValueA = 2;
    Build();
    Clear();
    auto* attack = page->Get<CRadioButton>(CNCharStatusSummonDlg::ID_ATTACK);
    attack->SetCheck(true, true);
    ExpectFailure("t633", "kept in");
    s.uiValueA = 1;
    Clear();
    attack->SetCheck(false, false);
    attack->SetCheck(true, true);
    EXPECT_EQ(SentTypes(), std::vector<UI16>{7110});

    Clear();
    auto* heal = page->Get<CCheckBox>(CNCharStatusSummonDlg::ID_AUTOHEAL);
    page->Get<CRadioButton>(CNCharStatusSummonDlg::ID_AUTOHEAL50)->SetCheck(true, true);
    Person().clSummonInfo.siAutoHealLevel = 2;  // the box sends the owner's stored level, not the radio's
    heal->SetCheck(true, CONTROLLER_KIND_CHECKBOX, true);
    ASSERT_EQ(SentTypes(), (std::vector<UI16>{7117, 7117}));
    EXPECT_EQ(client->sent[0], Message(7117, Bytes().Put<SI16>(kUnique).Put<SI16>(1).Put<UI8>(1).Zero(1)));
    EXPECT_EQ(client->sent[1], Message(7117, Bytes().Put<SI16>(kUnique).Put<SI16>(2).Put<UI8>(1).Zero(1)));
    EXPECT_TRUE(heal->IsChecked());  // left as the player set it until the answer
}

// The owner's stored auto-heal: building the page sets the box as a click (its request) and checks
// the level's radio quietly; a refresh sets the box quietly and enables the radios only when on.
TEST_F(SummonActionsTest, ThePageShowsTheOwnersStoredAutoHeal) {
    OutSummon();
    Person().clSummonInfo.siAutoHealLevel = 2;
    Person().clSummonInfo.uiAutoHeal = 1;
    Build();
    ASSERT_EQ(SentTypes(), std::vector<UI16>{7117});
    EXPECT_EQ(client->sent[0], Message(7117, Bytes().Put<SI16>(kUnique).Put<SI16>(2).Put<UI8>(1).Zero(1)));
    auto* heal = page->Get<CCheckBox>(CNCharStatusSummonDlg::ID_AUTOHEAL);
    auto* r30 = page->Get<CRadioButton>(CNCharStatusSummonDlg::ID_AUTOHEAL30);
    auto* r70 = page->Get<CRadioButton>(CNCharStatusSummonDlg::ID_AUTOHEAL70);
    ASSERT_TRUE(heal && r30 && r70);
    EXPECT_TRUE(heal->IsChecked());
    EXPECT_TRUE(r70->IsChecked());
    EXPECT_FALSE(r30->IsChecked());
    EXPECT_TRUE(r70->IsEnabled());

    Clear();
    Person().clSummonInfo.uiAutoHeal = 0;
    page->Refresh();
    EXPECT_FALSE(heal->IsChecked());
    EXPECT_FALSE(r30->IsEnabled());
    EXPECT_FALSE(r70->IsEnabled());
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(SummonActionsTest, StaminaChargeAsksByStaminaAndItem) {
    client->SetCountrySwitch(131, true);
    sSummon& s = OutSummon();
    Give(13625);
    Build();
    Clear();
    Click(CNCharStatusSummonDlg::ID_STAMINA_CHARGE);  // stamina left, even with the item
    EXPECT_EQ(Boxes(), std::vector<std::string>{"t736/t8586/0/30"});
    s.clIP.clBA.siLuk = 0;
    Clear();
    Click(CNCharStatusSummonDlg::ID_STAMINA_CHARGE);
    const SI32 minutes = client->GetSummonStamina(0, KIND_WOLF) / 10;
    EXPECT_EQ(Boxes(), std::vector<std::string>{"t736/charge Rex " + std::to_string(minutes) + "/1/29"});
    EXPECT_EQ(BoxData().v, Bytes().Put<SI32>(7).v);
    const Bytes id = BoxData();
    Person().clCharItem.clItem[20 + 13625 % 40].Init();  // used up elsewhere
    Answer(29, id);
    EXPECT_TRUE(client->sent.empty());
    Clear();
    Click(CNCharStatusSummonDlg::ID_STAMINA_CHARGE);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"t736/t8587/0/30"});

    Give(13625);
    s.uiValueA = 3;  // a dead summon charges nothing
    Clear();
    Click(CNCharStatusSummonDlg::ID_STAMINA_CHARGE);
    Answer(29, id);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(SummonActionsTest, ClickedPointsGoOneAtATime) {
    sSummon& s = OutSummon();
    s.uiValueA = 2;
    Build();
    Clear();
    Click(CNCharStatusSummonDlg::ID_STRENGTH_PLUS);
    ExpectFailure("t633", "kept in");
    s.uiValueA = 1;
    s.clIP.siBonus = 0;
    Clear();
    Click(CNCharStatusSummonDlg::ID_STRENGTH_PLUS);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_TRUE(client->sounds.empty());

    Click(CNCharStatusSummonDlg::ID_STRENGTH_MINUS);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t2835/t604"});
    Give(24035);
    Click(CNCharStatusSummonDlg::ID_STRENGTH_MINUS);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"t2835/t2836/1/20"});
    Answer(20, BoxData());
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], Message(7108, Head().Put<SI16>(2265).Put<UI8>(1).Zero(1)));
}

TEST_F(SummonActionsTest, CollectedPointsStayWithinTheBonusAndTheShownBase) {
    platform::NullWindow keys;
    platform::SetKeyboardDevice(&keys);
    client->SetCountrySwitch(91, true);
    sSummon& s = OutSummon();
    s.clIP.siBonus = 9;
    Build();
    Clear();
    const SI16 base = page->GetAlloc().siBase[0];
    keys.SetKeyHeld(platform::VK_SHIFT, true);
    Click(CNCharStatusSummonDlg::ID_STRENGTH_PLUS);  // 10 do not fit into 9
    EXPECT_EQ(page->GetAlloc().siPending[0], 0);
    keys.SetKeyHeld(platform::VK_SHIFT, false);
    for (int i = 0; i < 3; ++i) Click(CNCharStatusSummonDlg::ID_STRENGTH_PLUS);
    keys.SetKeyHeld(platform::VK_SHIFT, true);
    Click(CNCharStatusSummonDlg::ID_STRENGTH_MINUS);  // 10 back of 3 pending
    EXPECT_EQ(page->GetAlloc().siPending[0], 3);
    keys.SetKeyHeld(platform::VK_SHIFT, false);
    Click(CNCharStatusSummonDlg::ID_STRENGTH_MINUS);
    EXPECT_EQ(page->GetAlloc().siPending[0], 2);
    EXPECT_EQ(Edit(CNCharStatusSummonDlg::ID_STRENGTH), std::to_string(base + 2));
    EXPECT_EQ(Edit(CNCharStatusSummonDlg::ID_BONUS), "7");
    for (int i = 0; i < 4; ++i) Click(CNCharStatusSummonDlg::ID_STRENGTH_MINUS);
    EXPECT_EQ(page->GetAlloc().siPending[0], 0);  // never below the shown base
    EXPECT_EQ(page->GetAlloc().siPointsLeft, 9);

    page->OnEvent(EVENT_BUTTON_CLICKED, CNCharStatusSummonDlg::ID_ABILITY_OK, nullptr);
    EXPECT_TRUE(Boxes().empty());  // nothing pending
    s.clIP.siBonus = 20;
    page->Refresh();
    keys.SetKeyHeld(platform::VK_SHIFT, true);
    Click(CNCharStatusSummonDlg::ID_DEX_PLUS);
    EXPECT_EQ(page->GetAlloc().siPending[1], 10);
    page->Action();  // the timer keeps pending points
    EXPECT_EQ(page->GetAlloc().siPending[1], 10);
    page->OnEvent(EVENT_BUTTON_CLICKED, CNCharStatusSummonDlg::ID_ABILITY_OK, nullptr);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"t6438/t6437/2/31"});
    Answer(31, Bytes());
    EXPECT_EQ(SentTypes(), std::vector<UI16>{7108});
    EXPECT_TRUE(page->GetAlloc().IsEmpty());

    Click(CNCharStatusSummonDlg::ID_DEX_PLUS);
    page->OnEvent(EVENT_BUTTON_CLICKED, CNCharStatusSummonDlg::ID_ABILITY_CANCEL, nullptr);
    EXPECT_TRUE(page->GetAlloc().IsEmpty());

    // a summon kept in: with the newer layout the refusal is a notice
    client->SetCountrySwitch(112, true);
    s.uiValueA = 2;
    Click(CNCharStatusSummonDlg::ID_DEX_PLUS);
    Clear();
    page->SendPointAllocation();
    EXPECT_EQ(Notices(), std::vector<std::string>{"t422/t633"});
    EXPECT_TRUE(client->sent.empty());
}

TEST(SummonPointAlloc, AddTakesOnlyWholeSteps) {
    sSummonPointAlloc a{};
    EXPECT_FALSE(a.Add(0, 1));  // no points at the last refresh
    a.siPointsAtRefresh = a.siPointsLeft = 10;
    EXPECT_TRUE(a.Add(5, 10));
    EXPECT_FALSE(a.Add(0, 1));
    EXPECT_FALSE(a.Add(5, -11));
    EXPECT_FALSE(a.Add(4, -1));
    EXPECT_TRUE(a.Add(5, -4));
    EXPECT_EQ(a.PointsUsed(), 6);
    EXPECT_FALSE(a.IsEmpty());
    a.ClearPending();
    EXPECT_TRUE(a.IsEmpty());
    EXPECT_EQ(a.siPointsLeft, 4);
}

TEST_F(SummonActionsTest, ResetDialogTogglesShowsTheChosenSummonAndResetsIt) {
    DialogClasses().Set(DLG_CHARSTATUS, {[]() -> CDialogBase* { return new CNCharStatusDlg(); }, nullptr, nullptr});
    DialogClasses().Set(DLG_SUMMONRESET, {[]() -> CDialogBase* { return new CNSummonResetDlg(); }, nullptr, nullptr});
    entrytest::WriteSummonResetLayout();
    client->SetCountrySwitch(130, true);
    sSummon& s = OutSummon();
    s.uiValueA = 3;  // the dialog leaves the status and life to the server
    s.siValueD = 2;
    s.siValueE = 5;
    Person().clSummonInfo.clStored[0].siLevel = 10;
    CNSummonResetDlg* reset = Dlg<CNSummonResetDlg>(DLG_SUMMONRESET);
    ASSERT_NE(reset, nullptr);
    reset->RequestReset();  // no status window yet
    EXPECT_TRUE(client->sent.empty());

    client->CreateInterface(DLG_CHARSTATUS, false);
    auto* window = dynamic_cast<CNCharStatusDlg*>(client->GetDialog(DLG_CHARSTATUS));
    ASSERT_NE(window, nullptr);
    CNCharStatusSummonDlg& summonPage = *window->GetSummonPage();
    summonPage.UpdatePortrait();
    EXPECT_EQ(std::string(reset->GetInfoBox()->GetText()), "stones 2/5[10] sit");
    reset->Show(false);
    s.siValueD = 4;
    summonPage.UpdatePortrait();
    EXPECT_EQ(std::string(reset->GetInfoBox()->GetText()), "stones 2/5[10] sit");  // hidden: the last text stays

    client->sent.clear();
    reset->OnEvent(EVENT_BUTTON_CLICKED, CNSummonResetDlg::ID_RESET, nullptr);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t605/t608"});
    Give(24030);
    reset->OnEvent(EVENT_BUTTON_CLICKED, CNSummonResetDlg::ID_RESET, nullptr);
    EXPECT_EQ(Boxes(), std::vector<std::string>{"t605/t2840/1/28"});
    EXPECT_EQ(BoxData().v, Bytes().Put<SI32>(kUnique).Put<SI32>(7).v);
    const Bytes data = BoxData();
    reset->RetMsgBox(true, 28, const_cast<UI8*>(data.v.data()), 4);  // half the data
    EXPECT_TRUE(client->sent.empty());
    reset->RetMsgBox(true, 28, const_cast<UI8*>(data.v.data()), 8);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], Message(7116, Head()));

    // without a chosen summon nothing
    client->sent.clear();
    summonPage.Get<CComboBox>(CNCharStatusSummonDlg::ID_SUMMONS)->Clear();
    SummonBoxRecorder::shown.clear();
    reset->RequestReset();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(client->sent.empty());

    client->CreateInterface(DLG_SUMMONRESET, false);  // a second open closes it
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(DLG_SUMMONRESET), nullptr);
}

}  // namespace
