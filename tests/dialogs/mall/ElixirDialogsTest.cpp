// The elixir status, use and exchange dialogs and the yes-or-no prompt, over their layouts and the
// player's inventory.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NLib/NPacket.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/protocol/Msg8100ElixirRequests.h"
#include "common/records/DateMoney.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltQuestManager.h"
#include "dialogs/mall/events/CNYesOrNoDlg.h"
#include "dialogs/mall/events/ElixirDialogs.h"
#include "interface/CComboBox.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CListView.h"
#include "interface/CMsgBoxDlg.h"
#include "platform/InputMethod.h"
#include "platform/NullWindow.h"
#include "tests/dialogs/mall/MallFixture.h"
#include "common/records/DialogIndexEntry.h"

namespace {

using malltest::MallFixture;

// kElixirItem + 1 serves further down as an item that no slot holds, so neither number may be
// given to another item these tests put into the inventory.
constexpr SI32 kElixirItem = 13634;
constexpr SI32 kWater = CNElixirUseDlg::kWaterUnique;
constexpr SI32 kElixirNPCKind = 41;

// Shared ground for the tests of all four dialogs: layouts on disk, a small text table, a fake
// keyboard and helpers that fill the item table and the player's slots. The NPC tests derive from
// it and add their own items.
class ElixirDialogsTest : public MallFixture {
protected:
    // The base goes first because the client and its managers used below come from it. Layouts,
    // texts and the NPC kind have to be in place before a test opens a dialog.
    void SetUp() override {
        MallFixture::SetUp();
        for (const sMallLayout* l : {&CNElixirStatusDlg::Layout(), &CNElixirUseDlg::Layout(), &CNElixirNPCDlg::Layout(),
                                     &CNYesOrNoDlg::Layout()})
            malltest::WriteMallLayout(*l);
        // The strings expected by the tests are these templates with their places filled. Text
        // 3808, for instance, turns year 1, month 2, day 27 and hour 16 into "1/2/27 16h".
        LoadTextTable({{8917, "#name# asks you to #villagename#"}, {9615, "withdraw?"}, {9928, "replace?"},
                       {10100, "no elixir"}, {3808, "%d/%d/%d %dh"}, {6437, "apply?"}, {6438, "Elixir"},
                       {5614, "Notice"}, {9750, "no water"}, {9760, "pick"}, {9761, "Number"}, {9762, "not taken"},
                       {9763, "give for #itemnum#?"}, {8120, "Item"}, {2366, "Swords"}, {2370, "Axes"}});
        // The NPC dialog compares this value with the kind named by a visit quest; the last test
        // of the file relies on it being 41.
        MainManager<cltNameValueTable>(client)->Add("KIND_ELIXIRNPC", kElixirNPCKind);
        // The platform gets a bare pointer to a member of the fixture, so TearDown has to take it
        // back.
        platform::SetKeyboardDevice(&keys);
    }
    void TearDown() override {
        // Detached while the fixture still lives: the device is a member, and a pointer left
        // behind would dangle in the next test.
        platform::SetKeyboardDevice(nullptr);
        MallFixture::TearDown();
    }
    // The type decides under which row of the NPC's type list the item appears. The name need not
    // be unique, which the NPC tests use to tell a lookup by name from one by unique.
    void AddNamed(SI32 unique, const char* name, SI32 type) {
        cltItem item;
        item.InitUnique(unique);
        items->AddItemInfo(0, 0, name, type, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0, nullptr, false, 0);
    }
    // Init wipes the slot before anything is written, so Put(pos, 0, 0) empties it and a second
    // Put leaves nothing of the first. The count is narrowed to 16 bits and must stay within
    // 32767; the largest used here is 10000.
    void Put(SI32 pos, SI32 unique, SI32 count) {
        cltItem& item = Person().clCharItem.clItem[pos];
        item.Init();
        if (unique) item.InitUnique(unique);
        item.siItemNum = static_cast<SI16>(count);
    }
    // Opened, the requests its creation sent forgotten.
    template <class Dialog>
    Dialog* Open() {
        // This template hides the base's one of the same name, hence the qualified call. An
        // unqualified Open<Dialog>() would call itself without end.
        auto* d = MallFixture::Open<Dialog>();
        client->sent.clear();
        return d;
    }
    // The player's character object, which holds the elixir record the status window starts from
    // and the state flag saying that an elixir is in force. It is dereferenced unchecked, so the
    // fixture's player must exist.
    cltCharClient& Me() { return *MainManager<cltCharManager>(client)->GetCharClient(PLAYER_CHAR_ID); }

    platform::NullWindow keys;
};

// ---- the status window ----

cltElixirInfo Record(UI8 multiple, SI16 bonus, SI16 str = 0) {
    // The end date is filled in whatever the multiple is. The "no elixir" text shown for Record(0,
    // 0) therefore can't come from an empty date.
    cltElixirInfo e;
    cltDate end;
    end.Set(1, 2, 27, 16, 0);
    e.uiEndDate = end.GetWord();
    e.uiMultiple = multiple;
    e.siBonus = bonus;
    e.siStr = str;
    return e;
}

TEST_F(ElixirDialogsTest, TheStatusShowsReceivedAndEditedValuesAndTheEnd) {
    // Set before the window opens, because no Refresh follows: the first values shown have to be
    // picked up from the character itself.
    Me().pclElixir = std::make_unique<cltElixirInfo>(Record(2, 5, 7));
    auto* d = Open<CNElixirStatusDlg>();
    ASSERT_NE(d, nullptr);
    // An unedited value is the received number and a space. An edit appends the arrow and the
    // coloured new number to that same text, as the checks after AdjustAbility show.
    EXPECT_EQ(d->TextOf(CNElixirStatusDlg::ID_VALUE), "7 ");
    EXPECT_EQ(d->TextOf(CNElixirStatusDlg::ID_BONUS), "5 ");
    EXPECT_EQ(d->TextOf(CNElixirStatusDlg::ID_END_TIME), "1/2/27 16h");
    // Raising strength by 2 is paid from the points: strength goes from 7 to 9 and the points from
    // 5 to 3.
    d->AdjustAbility(CNElixirStatusDlg::ABILITY_STR, 2);
    EXPECT_EQ(d->TextOf(CNElixirStatusDlg::ID_VALUE), "7 >   <C08>9</C>");
    EXPECT_EQ(d->TextOf(CNElixirStatusDlg::ID_BONUS), "5 >   <C08>3</C>");
    // clear takes the player's record again
    d->OnEvent(EVENT_BUTTON_CLICKED, CNElixirStatusDlg::ID_CLEAR);
    EXPECT_EQ(d->TextOf(CNElixirStatusDlg::ID_VALUE), "7 ");
    const cltElixirInfo none = Record(0, 0);
    d->Refresh(&none);
    EXPECT_EQ(d->TextOf(CNElixirStatusDlg::ID_END_TIME), "no elixir");
}

// One dialog runs through all rows. The limits on both sides are checked: a plus can't spend more
// points than are left, and a minus can't go below the received value.
TEST_F(ElixirDialogsTest, PlusAndMinusMovePointsWithinTheReceivedRecord) {
    struct Case {
        const char* what;
        // The points left before the click are bonus minus raised. With 3 and 3 strength already
        // stands at 13 with nothing left, so even shift+plus leaves 13 and 0.
        SI16 bonus, raised;  // the received points; what strength was raised by first
        SI32 control;
        bool shift;
        SI16 str, left;  // the edited strength and points after the click
    } cases[] = {
        {"plus", 3, 0, CNElixirStatusDlg::ID_PLUS, false, 11, 2},
        {"shift+plus with 3 left adds 3", 3, 0, CNElixirStatusDlg::ID_PLUS, true, 13, 0},
        {"plus with none left", 3, 3, CNElixirStatusDlg::ID_PLUS, true, 13, 0},
        {"shift+minus on a raise of 2 takes 2", 5, 2, CNElixirStatusDlg::ID_MINUS, true, 10, 5},
        {"minus on a raise of 2", 5, 2, CNElixirStatusDlg::ID_MINUS, false, 11, 4},
        {"minus at the received value", 5, 0, CNElixirStatusDlg::ID_MINUS, true, 10, 5},
    };
    auto* d = Open<CNElixirStatusDlg>();
    ASSERT_NE(d, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const cltElixirInfo received = Record(1, c.bonus, 10);
        // Refresh replaces the received and the edited record, so the edits of the previous row
        // are gone before the next one starts.
        d->Refresh(&received);
        if (c.raised) d->AdjustAbility(CNElixirStatusDlg::ABILITY_STR, c.raised);
        // Set in both directions for each row, as the key would otherwise stay held from the row
        // before.
        keys.SetKeyHeld(platform::VK_SHIFT, c.shift);
        d->OnEvent(EVENT_BUTTON_CLICKED, c.control);
        EXPECT_EQ(d->GetEdited().siStr, c.str);
        EXPECT_EQ(d->GetEdited().siBonus, c.left);
        // The received record must not follow the edits; it is the floor for minus and what clear
        // goes back to.
        EXPECT_EQ(d->GetReceived().siStr, 10);
    }
    // each button moves its own ability: the fourth minus is wisdom's, the last plus life's
    const cltElixirInfo received = Record(1, 4);
    d->Refresh(&received);
    // The last row of the table left shift held. With it still down, the first plus could take
    // more than one of the 4 points and the expected 1 and 1 would not come out.
    keys.SetKeyHeld(platform::VK_SHIFT, false);
    // The plus buttons have consecutive ids in the order of the abilities, and the value texts
    // follow the same order: offset 5 is life in both, offset 1 is siHnd.
    d->OnEvent(EVENT_BUTTON_CLICKED, CNElixirStatusDlg::ID_PLUS + 5);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNElixirStatusDlg::ID_PLUS + 1);
    EXPECT_EQ(d->GetEdited().siLife, 1);
    EXPECT_EQ(d->GetEdited().siHnd, 1);
    EXPECT_EQ(d->TextOf(CNElixirStatusDlg::ID_VALUE + 5), "0 >   <C08>1</C>");
}

TEST_F(ElixirDialogsTest, ApplyAsksThenSendsTheDistributionAndWaitsForTheAnswer) {
    // Multiple 3, 4 points to spend and strength 1. Strength stays untouched below, yet its 1 must
    // still appear in the request.
    Me().pclElixir = std::make_unique<cltElixirInfo>(Record(3, 4, 1));
    auto* d = Open<CNElixirStatusDlg>();
    ASSERT_NE(d, nullptr);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNElixirStatusDlg::ID_APPLY);  // nothing distributed
    EXPECT_EQ(BoxOf(d), nullptr);
    d->AdjustAbility(CNElixirStatusDlg::ABILITY_DEX, 3);
    // Raising and lowering by the same amount ends at the received record. That counts as nothing
    // distributed, so no box may open although the values were touched.
    d->AdjustAbility(CNElixirStatusDlg::ABILITY_DEX, -3);  // taken back
    d->OnEvent(EVENT_BUTTON_CLICKED, CNElixirStatusDlg::ID_APPLY);
    EXPECT_EQ(BoxOf(d), nullptr);
    // A yes handed in with no box open and nothing distributed: the confirmation checks for a
    // distribution itself and doesn't lean on the button having done so.
    d->RetMsgBox(true, 0, nullptr, 0);
    EXPECT_TRUE(client->sent.empty());

    d->AdjustAbility(CNElixirStatusDlg::ABILITY_DEX, 3);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNElixirStatusDlg::ID_APPLY);
    const CMsgBoxDlg* box = BoxOf(d);
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->GetRequest().szTitle, "Elixir");
    EXPECT_STREQ(box->GetRequest().szText, "apply?");
    EXPECT_EQ(box->GetRequest().siKind, 2);
    // The answer is passed in directly instead of clicking the box. A no sends nothing and keeps
    // the edits, which is why the yes after it can still send them.
    d->RetMsgBox(false, 0, nullptr, 0);
    EXPECT_TRUE(client->sent.empty());
    d->RetMsgBox(true, 0, nullptr, 0);
    const auto sent = Sent(GAMEMSG_REQUEST_ELIXIR_SET);
    ASSERT_EQ(sent.size(), 1u);
    // 5 bytes of header and a 44-byte body. The offsets given to At count from the start of the
    // body, so offset 0 is the item unique, which is 0 because a distribution uses up no item.
    ASSERT_EQ(sent[0].size(), 49u);
    EXPECT_EQ(At<SI32>(sent[0], 0), 0);
    // The number works out as minutes with 360-day years and 30-day months: 360 + 30 + 26 full
    // days and 16 hours are 10,000 hours, times 60.
    EXPECT_EQ(At<SI32>(sent[0], 20), 600000);  // year 1, month 2, day 27, 16:00
    EXPECT_EQ(At<UI8>(sent[0], 24), 3);
    // The request carries the edited totals, not the differences: 4 points less the 3 given to dex
    // leave 1, and strength goes out as its unchanged 1.
    EXPECT_EQ(At<SI16>(sent[0], 26), 1);  // points left
    EXPECT_EQ(At<SI16>(sent[0], 28), 1);  // strength
    EXPECT_EQ(At<SI16>(sent[0], 30), 3);  // dex
    EXPECT_EQ(At<UI8>(sent[0], 40), ELIXIR_REQUEST_DISTRIBUTE);
    // From the request until the answer the button is disabled, so the same distribution can't be
    // sent twice by clicking again. Refresh with the server's record enables it.
    EXPECT_FALSE(d->GetControl(CNElixirStatusDlg::ID_APPLY)->m_bEnable);
    const cltElixirInfo answer = Record(3, 1, 1);
    d->Refresh(&answer);  // the answer 8176
    EXPECT_TRUE(d->GetControl(CNElixirStatusDlg::ID_APPLY)->m_bEnable);
}

TEST_F(ElixirDialogsTest, TheStatusStandsBesideTheCharacterStatusWindow) {
    // A recording panel stands in for the character status window, so the test can give it a
    // position without building the real one.
    DialogClasses().Set(DLG_CHARSTATUS, {&testsupport::recordingdetail::MakeAt<testsupport::RecordingPanel, DLG_CHARSTATUS>,
                                         nullptr, nullptr});
    // With no status window the dialog stands at 100. Otherwise it goes 420 to the left of it, 500
    // - 420 = 80. At 100 that would be negative, so it goes 200 to the right instead, to 300.
    struct Case {
        bool statusWindow;
        SI16 statusX, x;
    } cases[] = {{false, 0, 100}, {true, 500, 500 - 420}, {true, 100, 100 + 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statusX);
        // The panel of the previous row is removed first; the position is taken when the dialog is
        // created, so both windows are made anew for each row.
        if (CDialogBase* old = client->GetDialog(DLG_CHARSTATUS)) client->DestroyInterface(old);
        if (c.statusWindow) {
            client->CreateInterface(DLG_CHARSTATUS, false);
            client->GetDialog(DLG_CHARSTATUS)->m_siX = c.statusX;
            client->GetDialog(DLG_CHARSTATUS)->m_siY = 77;
        }
        auto* d = Open<CNElixirStatusDlg>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->m_siX, c.x);
        EXPECT_EQ(d->m_siY, c.statusWindow ? 77 : 100);
        client->DestroyInterface(d);
    }
}

// ---- the use dialog ----

TEST_F(ElixirDialogsTest, TheCostsShowOnlyAfterTheMultipleIsChosen) {
    // The multiple is the chosen row plus one. Row 2 gives 3, so level 50 needs 50 * 3 = 150
    // points and ten times that in water, 1500.
    SetLevel(50);
    auto* d = Open<CNElixirUseDlg>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->TextOf(CNElixirUseDlg::ID_POINT), "");
    EXPECT_EQ(d->TextOf(CNElixirUseDlg::ID_WATER), "");
    // The second argument lets the selection raise its event, and that event fills the cost texts.
    d->Get<CComboBox>(CNElixirUseDlg::ID_MULTIPLE)->SetCurSel(2, true);
    EXPECT_EQ(d->TextOf(CNElixirUseDlg::ID_POINT), "150");
    EXPECT_EQ(d->TextOf(CNElixirUseDlg::ID_WATER), "1500");
}

TEST_F(ElixirDialogsTest, TheUseTakesTheLargestWaterStackAndTheLastElixir) {
    // The water needed is level * 3 * 10, at most 10,000: level 400 would give 12,000 and is cut,
    // level 333 gives 9,990 and stays. One stack must cover it alone. Between equal stacks the
    // earlier wins, so a later one has to be strictly larger.
    struct Case {
        const char* what;
        SI32 level, waterA, waterB;  // stacks at 20 and 30
        SI32 waterPos, need;         // 0: nothing is sent
        bool notice;
    } cases[] = {
        {"the later larger stack", 1, 50, 80, 30, 30, false},
        {"two equal stacks: the first", 1, 80, 80, 20, 30, false},
        {"a need of 12,000 asks 10,000", 400, 10000, 0, 20, 10000, false},
        {"a need of 9,990 stays", 333, 9990, 0, 20, 9990, false},
        {"too little water", 400, 9999, 0, 0, 0, true},
        {"no water", 10, 0, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous row left; an old water stack at 20 or 30 would otherwise decide
        // a row that has less water or none.
        for (SI32 pos = 15; pos < 80; ++pos) Put(pos, 0, 0);
        Put(16, kElixirItem, 1);
        Put(40, kElixirItem, 1);  // the last one is taken
        if (c.waterA) Put(20, kWater, c.waterA);
        if (c.waterB) Put(30, kWater, c.waterB);
        SetLevel(c.level);
        // The notice window may not exist before the first notice, hence the check. Old texts are
        // dropped so that a row sees its own notices.
        if (Notify()) Notify()->clTexts.clear();
        auto* d = Open<CNElixirUseDlg>();
        ASSERT_NE(d, nullptr);
        // The dialog is told the item's unique, not its slot. The slot is searched for on OK,
        // which is how the elixir at 40 comes to be taken instead of the one at 16.
        d->SetElixirItem(kElixirItem);
        // Chosen without raising the event, so the cost texts aren't refreshed. The request still
        // carries multiple 3, which shows that OK reads the combo box itself.
        d->Get<CComboBox>(CNElixirUseDlg::ID_MULTIPLE)->SetCurSel(2, false);
        d->OnEvent(EVENT_BUTTON_CLICKED, CNElixirUseDlg::ID_OK);
        const auto sent = Sent(GAMEMSG_REQUEST_ELIXIR_SET);
        EXPECT_EQ(Notices(), c.notice ? std::vector<std::string>{"Notice/no water"} : std::vector<std::string>{});
        if (!c.waterPos) {
            EXPECT_TRUE(sent.empty());
        } else {
            ASSERT_EQ(sent.size(), 1u);
            ASSERT_EQ(sent[0].size(), 49u);
            // In order: elixir unique and slot, water unique, slot and amount, and the end date.
            // The date and the points at offset 26 go out as 0, since a use request proposes
            // neither.
            EXPECT_EQ((std::vector<SI32>{At<SI32>(sent[0], 0), At<SI32>(sent[0], 4), At<SI32>(sent[0], 8),
                                         At<SI32>(sent[0], 12), At<SI32>(sent[0], 16), At<SI32>(sent[0], 20)}),
                      (std::vector<SI32>{kElixirItem, 40, kWater, c.waterPos, c.need, 0}));
            EXPECT_EQ(At<UI8>(sent[0], 24), 3);
            EXPECT_EQ(At<SI16>(sent[0], 26), 0);
            EXPECT_EQ(At<UI8>(sent[0], 40), ELIXIR_REQUEST_USE);
        }
        client->DestroyInterface(d);
    }
}

TEST_F(ElixirDialogsTest, OkWithoutAnElixirItemClosesAndOneInForceAsksFirst) {
    Put(16, kElixirItem, 1);
    Put(20, kWater, 5000);
    auto* d = Open<CNElixirUseDlg>();
    ASSERT_NE(d, nullptr);
    d->OnEvent(EVENT_BUTTON_CLICKED, CNElixirUseDlg::ID_OK);  // the inventory named no item
    EXPECT_TRUE(Gone(CNElixirUseDlg::kIndex));
    EXPECT_TRUE(client->sent.empty());

    // an item the inventory no longer holds sends nothing
    d = Open<CNElixirUseDlg>();
    d->SetElixirItem(kElixirItem + 1);
    // Called directly, past the checks of the OK button, to reach the search for the slot with an
    // item that isn't there.
    d->SendUse();
    EXPECT_TRUE(client->sent.empty());

    d->SetElixirItem(kElixirItem);
    // A non-zero state means an elixir is in force. OK then opens the prompt instead of sending,
    // and the request waits for the prompt's yes.
    Me().clState.uiElixir = 1;
    d->OnEvent(EVENT_BUTTON_CLICKED, CNElixirUseDlg::ID_OK);
    EXPECT_TRUE(client->sent.empty());
    auto* prompt = client->GetDialogAs<CNYesOrNoDlg>(CNYesOrNoDlg::kIndex);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->GetMode(), CNYesOrNoDlg::MODE_ELIXIR_REPLACE);
    EXPECT_EQ(prompt->TextOf(CNYesOrNoDlg::ID_EXPLAIN), "replace?");
    // The prompt doesn't build the request alone: it goes back to the use dialog, which knows the
    // item and the multiple. With that dialog closed, a yes sends nothing, as the prompt's own
    // test checks.
    prompt->OnEvent(EVENT_BUTTON_CLICKED, CNYesOrNoDlg::ID_YES);
    EXPECT_EQ(Sent(GAMEMSG_REQUEST_ELIXIR_SET).size(), 1u);
    EXPECT_TRUE(Gone(CNYesOrNoDlg::kIndex));
    EXPECT_FALSE(Gone(CNElixirUseDlg::kIndex));  // the answer 8176 closes it
}

// ---- the yes-or-no prompt ----

TEST_F(ElixirDialogsTest, ThePromptsModesSendTheirRequestsAndEscapeLeavesItOpen) {
    // The invite carries a village number, and the prompt needs this manager to turn 12 into the
    // name shown in its text.
    auto* villages = client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
    villages->AddVillage(12, "Hollow", 20, 15, 0, 0, false, false);
    auto* p = Open<CNYesOrNoDlg>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetCloseButton(), nullptr);
    p->OpenResidentInvite("Mayor", 12);
    EXPECT_EQ(p->TextOf(CNYesOrNoDlg::ID_EXPLAIN), "Mayor asks you to Hollow");
    // The key goes through the interface manager, so the prompt is put in front first. Otherwise
    // its staying open might just mean that the key never reached it.
    MainManager<CInterfaceMgr>(client)->BringToFront(p);
    uintptr_t key = platform::VK_ESCAPE;
    intptr_t none = 0;
    MainManager<CInterfaceMgr>(client)->MsgProc(platform::WM_KEYDOWN, &key, &none);
    EXPECT_FALSE(Gone(CNYesOrNoDlg::kIndex));

    // the last opener wins
    p->OpenQuestionPending();
    EXPECT_EQ(p->TextOf(CNYesOrNoDlg::ID_EXPLAIN), "withdraw?");
    p->OnEvent(EVENT_BUTTON_CLICKED, CNYesOrNoDlg::ID_YES);
    EXPECT_TRUE(Gone(CNYesOrNoDlg::kIndex));
    ASSERT_EQ(client->sent.size(), 1u);
    // Written out byte by byte: length 9, type 0x1FE2 or 8162 with the low byte first, then a
    // four-byte value of 0.
    EXPECT_EQ(client->sent[0], (std::vector<UI8>{9, 0, 0, 0xE2, 0x1F, 0, 0, 0, 0}));

    // Two ways to end the prompt without a request. Both must still close it.
    struct Case {
        SI32 mode;
        SI16 button;
    } cases[] = {{CNYesOrNoDlg::MODE_ELIXIR_REPLACE, CNYesOrNoDlg::ID_YES},  // the use dialog is closed
                 {CNYesOrNoDlg::MODE_RESIDENT_INVITE, CNYesOrNoDlg::ID_NO}};
    for (const Case& c : cases) {
        p = Open<CNYesOrNoDlg>();
        if (c.mode == CNYesOrNoDlg::MODE_ELIXIR_REPLACE) p->OpenElixirReplace();
        else p->OpenResidentInvite("Mayor", 12);
        p->OnEvent(EVENT_BUTTON_CLICKED, c.button);
        EXPECT_TRUE(Gone(CNYesOrNoDlg::kIndex));
        EXPECT_TRUE(client->sent.empty()) << c.mode;
    }
}

// ---- the NPC's exchange ----

class ElixirNPCTest : public ElixirDialogsTest {
protected:
    // Two items are called "Twin", and the player holds the second, 6302, in slot 22. A search by
    // name would find 6301 first. A failed assertion in SetUp keeps gtest from running the test
    // body, so the tests may use npc unchecked.
    void SetUp() override {
        ElixirDialogsTest::SetUp();
        AddNamed(6300, "Blade", ITEMTYPE_SWORD);
        AddNamed(6301, "Twin", ITEMTYPE_SWORD);
        AddNamed(6302, "Twin", ITEMTYPE_SWORD);  // a second item of the same name
        AddNamed(6400, "Hatchet", ITEMTYPE_AXE);
        Put(20, 6300, 1);
        Put(21, 6400, 1);
        Put(22, 6302, 1);
        npc = Open<CNElixirNPCDlg>();
        ASSERT_NE(npc, nullptr);
    }
    // The message is zeroed, so the first unused unique is 0 and ends the list. At most
    // MAX_ELIXIR_NPC_ITEM entries may be passed, as the arrays are filled without a check.
    void List(std::initializer_list<std::pair<SI32, SI32>> entries) {
        sMsgElixirNPC m{};
        SI32 i = 0;
        for (auto [unique, number] : entries) {
            m.siItemUnique[i] = unique;
            m.siValue[i++] = number;
        }
        npc->SetExchangeList(m.siItemUnique, m.siValue);
    }
    // A click on the own item's cell.
    void Pick(SI16 slot) {
        // The slot is written before the event is sent, because the handler reads the selection
        // from the view. The slot is also the inventory position.
        npc->Get<CListView>(CNElixirNPCDlg::ID_INVENTORY)->m_siSelectedSlot = slot;
        npc->OnEvent(26, CNElixirNPCDlg::ID_INVENTORY);
    }
    // The occupied cells in ascending order. Cells keep the numbers of the inventory slots, so the
    // result compares directly with the positions given to Put.
    std::vector<SI16> OwnCells() {
        std::vector<SI16> out;
        auto* view = npc->Get<CListView>(CNElixirNPCDlg::ID_INVENTORY);
        for (SI16 s = 0; s < 128; ++s)
            if (view->GetItem(s)) out.push_back(s);
        return out;
    }
    CNElixirNPCDlg* npc = nullptr;
};

TEST_F(ElixirNPCTest, ATypeAsksForItsListAndShowsTheOwnItemsOfIt) {
    EXPECT_EQ(npc->TextOf(CNElixirNPCDlg::ID_EXPLAIN), "pick");
    EXPECT_TRUE(client->sent.empty());  // the first row is chosen without a request
    auto* combo = npc->Get<CComboBox>(CNElixirNPCDlg::ID_TYPE);
    ASSERT_EQ(combo->GetCount(), 10);
    EXPECT_STREQ(combo->GetItemText(1), "Axes");
    combo->SetCurSel(1, true);
    ASSERT_EQ(client->sent.size(), 1u);
    // Length 9, type 0x1FE9 or 8169, then the item type as four bytes with the low byte first.
    EXPECT_EQ(client->sent[0], (std::vector<UI8>{9, 0, 0, 0xE9, 0x1F, ITEMTYPE_AXE, 0, 0, 0}));
    // The own items are filtered as soon as the type changes, without waiting for the server's
    // list: the axe sits in 21, the two swords in 20 and 22.
    EXPECT_EQ(OwnCells(), (std::vector<SI16>{21}));
    combo->SetCurSel(0, true);
    EXPECT_EQ(OwnCells(), (std::vector<SI16>{20, 22}));
    EXPECT_STREQ(npc->Get<CListView>(CNElixirNPCDlg::ID_INVENTORY)->GetItem(20)->szName, "Blade");
}

TEST_F(ElixirNPCTest, TheListStopsAtTheFirstEmptyUniqueAndHoldsAtMost48Rows) {
    auto* list = npc->Get<CListBox>(CNElixirNPCDlg::ID_LIST);
    // The 0 in third place ends the list, so 6301 behind it is never reached and two rows remain.
    List({{6300, 3}, {6400, 5}, {0, 9}, {6301, 1}});
    ASSERT_EQ(list->GetRowCount(), 2);
    EXPECT_STREQ(list->GetText(1, 0), "Hatchet");
    EXPECT_STREQ(list->GetText(1, 1), "5");
    sMsgElixirNPC full{};
    // No empty unique ends this list, so the limit on rows has to.
    for (SI32 i = 0; i < MAX_ELIXIR_NPC_ITEM; ++i) full.siItemUnique[i] = 6300, full.siValue[i] = i;
    npc->SetExchangeList(full.siItemUnique, full.siValue);
    EXPECT_EQ(list->GetRowCount(), 48);
    // A negative unique ends the list just as 0 does. The 48 rows from before are gone too, since
    // a new list replaces the old one even when it is empty.
    List({{-1, 3}, {6300, 1}});
    EXPECT_EQ(list->GetRowCount(), 0);
}

TEST_F(ElixirNPCTest, ARowPicturesItsOwnItemEvenWhenTwoShareAName) {
    List({{6301, 3}, {6302, 4}});
    auto* list = npc->Get<CListBox>(CNElixirNPCDlg::ID_LIST);
    list->SetSelectIndex(1);
    npc->OnEvent(EVENT_LISTBOX_SELECTION, CNElixirNPCDlg::ID_LIST);
    const sListViewItem* picture = npc->Get<CListView>(CNElixirNPCDlg::ID_PICTURE)->GetItem(0);
    ASSERT_NE(picture, nullptr);
    EXPECT_STREQ(picture->szName, "Twin");
    // The name is the same for both rows and proves nothing. The unique kept with the row is what
    // tells them apart.
    EXPECT_EQ(list->GetItemData(1, 0), 6302);
    // the exchange of the second Twin names the second row's number
    npc->Get<CComboBox>(CNElixirNPCDlg::ID_TYPE)->SetCurSel(0, true);
    // Slot 22 holds 6302, whose row offers 4. Matching by name would stop at the first Twin and
    // offer 3.
    Pick(22);
    npc->Exchange();
    ASSERT_NE(BoxOf(npc), nullptr);
    EXPECT_STREQ(BoxOf(npc)->GetRequest().szText, "give for 4?");
}

TEST_F(ElixirNPCTest, TheExchangeAsksLocksTheSelectionAndSendsWhatTheSlotHolds) {
    npc->Get<CComboBox>(CNElixirNPCDlg::ID_TYPE)->SetCurSel(0, true);
    client->sent.clear();
    // The blade in slot 20 is listed with number 0 and the Twin in slot 22 with 7, one item for
    // the refusal and one for the exchange.
    List({{6300, 0}, {6302, 7}});
    Pick(20);
    EXPECT_EQ(npc->TextOf(CNElixirNPCDlg::ID_ITEM_NAME), "Blade");
    npc->OnEvent(EVENT_BUTTON_CLICKED, CNElixirNPCDlg::ID_EXCHANGE);  // number 0: refused
    EXPECT_EQ(npc->TextOf(CNElixirNPCDlg::ID_EXPLAIN), "not taken");
    EXPECT_EQ(BoxOf(npc), nullptr);

    Pick(22);
    npc->OnEvent(EVENT_BUTTON_CLICKED, CNElixirNPCDlg::ID_EXCHANGE);
    const CMsgBoxDlg* box = BoxOf(npc);
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->GetRequest().szTitle, "Notice");
    EXPECT_STREQ(box->GetRequest().szText, "give for 7?");
    EXPECT_FALSE(npc->IsSelectable());
    Pick(20);  // a click while the box is open changes nothing
    EXPECT_EQ(npc->GetSelectedSlot(), 22);
    npc->RetMsgBox(false, 0, nullptr, 0);
    EXPECT_TRUE(npc->IsSelectable());
    // A no unlocks the list but keeps the selection, so the yes handed in next can still act on
    // slot 22.
    EXPECT_EQ(npc->GetSelectedSlot(), 22);
    EXPECT_TRUE(client->sent.empty());

    npc->RetMsgBox(true, 0, nullptr, 0);
    const auto sent = Sent(GAMEMSG_REQUEST_ELIXIR_EXCHANGE);
    ASSERT_EQ(sent.size(), 1u);
    // Length 13, type 0x1FEB or 8171, then unique 0x189E = 6302 and slot 22, four bytes each.
    EXPECT_EQ(sent[0], (std::vector<UI8>{13, 0, 0, 0xEB, 0x1F, 0x9E, 0x18, 0, 0, 22, 0, 0, 0}));
    // Slot 0 stands for no selection; after the request the player has to pick again.
    EXPECT_EQ(npc->GetSelectedSlot(), 0);

    // the confirmed item has left its slot: nothing is sent
    client->sent.clear();
    Pick(22);
    npc->Exchange();
    // Emptied between the question and the yes. The confirmation looks at the slot again, and it
    // must unlock the selection even though it sends nothing.
    Put(22, 0, 0);
    npc->RetMsgBox(true, 0, nullptr, 0);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_TRUE(npc->IsSelectable());
}

TEST_F(ElixirNPCTest, AGoingVisitQuestForTheNPCIsReported) {
    // Creating the dialog looks through the player's quests, which needs this manager installed
    // beforehand.
    client->Install(MainManagerMember<cltQuestManager>(), new cltQuestManager(PROGRAMMODE_MAPEDIT, 0));
    cltPersonQuestInfo& q = Person().clQuestInfo;
    q.clQuest[20].siCurQuestUnique = 7;
    q.clNamingQuestInfo.clClearCond.siKind = CNElixirNPCDlg::kVisitQuest;
    // The quest first names another NPC kind, where nothing may be reported, and then this one.
    // The casts give both entries the one type the braced list needs.
    for (const SI16 kind : {SI16(kElixirNPCKind + 1), SI16(kElixirNPCKind)}) {
        SCOPED_TRACE(kind);
        q.clNamingQuestInfo.clClearCond.siPara1 = kind;
        client->DestroyInterface(npc);
        client->sent.clear();
        // Created directly, not through Open, because Open would clear the very request that
        // creation sends.
        client->CreateInterface(CNElixirNPCDlg::kIndex, false);
        client->CreateInterface(CNElixirNPCDlg::kIndex, false);  // a second call sends nothing more
        npc = client->GetDialogAs<CNElixirNPCDlg>(CNElixirNPCDlg::kIndex);
        ASSERT_NE(npc, nullptr);
        EXPECT_EQ(npc->m_siX, 450);
        EXPECT_EQ(npc->m_siY, 300);
        // For the matching kind: length 15, type 0x1646 or 5702, quest slot 20, quest unique 7
        // and, in the last four bytes, the NPC kind.
        const std::vector<std::vector<UI8>> expected =
            kind == kElixirNPCKind
                ? std::vector<std::vector<UI8>>{{15, 0, 0, 0x46, 0x16, 20, 0, 7, 0, 82, 0, kElixirNPCKind, 0, 0, 0}}
                : std::vector<std::vector<UI8>>{};
        EXPECT_EQ(Sent(GAMEMSG_REQUEST_QUEST_PROGRESS), expected);
    }
}

}  // namespace
