// The equipment page: its tabs, its reload, the weapon and costume swaps, the move checks, the drops
// of the inventories, pick-and-place and the queue the action pump empties.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "client/ClientHooks.h"
#include "client/cltClient.h"
#include "client/dialogtable/DialogTable.h"
#include "client/input/GameInput.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemManagerClient.h"
#include "common/protocol/Msg0200PersonRecord.h"
#include "common/protocol/Msg0300ItemNotices.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/entry/charstatus/CNCharStatusEquipDlg.h"
#include "interface/CButton.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListView.h"
#include "interface/InterfaceScreen.h"
#include "platform/ErrorSink.h"
#include "tests/dialogs/entry/EquipLayouts.h"
#include "tests/dialogs/entry/SendingClient.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/MsgBuilder.h"
#include "tests/support/RecordingDialogs.h"
#include "common/records/DialogIndexMenus.h"

namespace {

using Equip = CNCharStatusEquipDlg;
using testsupport::MsgBuilder;

// Unique numbers that SetUp registers as items. The two armours share item type 8 and differ in
// the CANUSEITEM_TYPE_WEST flag; the potion is the one that piles in the tests.
constexpr SI16 kSword = 1010;
constexpr SI16 kArmour = 2010;
constexpr SI16 kWestArmour = 2020;
constexpr SI16 kBag = 3010;
constexpr SI16 kPotion = 4010;
constexpr SI16 kRing = 5010;

// Puts the cursor where the test says.
class CursorClient : public entrytest::SendingClient {
public:
    bool GetCursorPos(SI32& x, SI32& y) override {
        x = cursorX;
        y = cursorY;
        return true;
    }
    // Set by PointAt. The page finds the target of a placing press through GetCursorPos, so these
    // decide where a held item goes.
    SI32 cursorX = 0, cursorY = 0;
};

// An inventory window: its item list (17) and the second bag's list (20), side by side.
class InventoryPanel : public testsupport::RecordingPanel {
public:
    InventoryPanel() : RecordingPanel(DLG_NEWINVENTORY0) {}
    void Create() override {
        RecordingPanel::Create();
        // The lists stand at x 10 and x 100, both 80 wide, so they do not overlap and a cursor
        // point falls into one of them at most.
        for (SI16 i = 0; i < 2; ++i) {
            lists[i] = std::make_unique<CListView>(this);
            lists[i]->Create(i == 0 ? 17 : 20, nullptr, 0, false, 0, static_cast<SI16>(10 + i * 90), 10, 80, 40, 80,
                             40, 0, 0, 0, 0, 40, 40, true, false, false, 0, 0);
        }
    }
    std::unique_ptr<CListView> lists[2];
};

// Gives each test a client with one character, six known items and a created but hidden page.
// Tests change the character's data directly, let the page notice through Action, Reload or
// ShowPage, and then read its queue, the recorded notices or the sent messages.
class EquipPageTest : public ::testing::Test {
protected:
    // The page is created last, after its layout, texts, items and person are in place. A failed
    // ASSERT here skips the test body, but TearDown still runs.
    void SetUp() override {
        platform::SetErrorEcho(false);
        // Saved before the first change, so that TearDown can put the global settings back for
        // later tests.
        m_saved = g_clClientSettings;
        g_clClientSettings.bInterfaceSwitch = true;
        entrytest::WriteEquipLayout();
        g_clTextMgr.Init();
        std::string texts;
        // Each text is its own number with a t in front: the line "1159", tab, "t1159" makes text
        // 1159 read t1159. A test can thus tell from a shown text which number was asked for.
        for (int n : {1159, 1165, 1166, 1167, 1168, 5343, 5344, 5345, 5662, 5663, 5678, 6023, 6024})
            texts += std::to_string(n) + "\tt" + std::to_string(n) + "\n";
        const std::string bytes = testsupport::TableBytes(texts);
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));

        client = std::make_unique<CursorClient>();
        client->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        InstallClientHooks(client.get());
        // Replaces the notice dialog with one that records its texts, which Notices() reads back.
        // The replacement is global, hence the reset in TearDown.
        DialogClasses().Set(DLG_NOTIFYMSG, {[]() -> CDialogBase* { return new testsupport::RecordingNotifyMsg(); }, nullptr,
                                 nullptr});
        items = client->Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
        items->InitItemTypes();
        // Pairs of unique number and item type. The types decide how the page treats an item: the
        // bag's gives it the bag checks, and the potion's lets it go onto a filled slot.
        for (auto [unique, type] : {std::pair{kSword, 1}, {kArmour, 8}, {kWestArmour, 8}, {kBag, 13},
                                    {kPotion, 18}, {kRing, 12}}) {
            cltItem item;
            item.InitUnique(unique);
            items->AddItemInfo(0, 0, "Thing", type, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0, nullptr,
                               false, 0);
        }
        // The flag that sets this armour apart from kArmour; the kind 5 given to the person below
        // is refused it, while kind 7 is not.
        items->GetItemInfo(kWestArmour)->uiAtb |= CANUSEITEM_TYPE_WEST;

        client->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        client->InitNetwork();
        client->SetupMyChars();
        cltCharCommon* me = MainManager<cltCharManager>(client.get())->GetChar(1);
        ASSERT_NE(me, nullptr);
        cltPersonInfo person;
        person.clBI.SetKind(5);
        person.clBI.clPerson.Set(77, "Hero");
        me->SetCharInfo(1, 10, 0, 0, 1, nullptr, nullptr, &person, nullptr);
        me->SetLife(100);
        client->CreateInterface(Equip::kIndex, true);
        page = dynamic_cast<Equip*>(client->GetDialog(Equip::kIndex));
        ASSERT_NE(page, nullptr);
        // Drops what was sent while the client and the page were set up, so that tests can compare
        // the whole list of sent messages.
        client->sent.clear();
        platform::TakeRecordedErrors();
    }
    // The client goes first, while the dialog classes, settings and texts it was built with are
    // still in place. After that page and items must not be used.
    void TearDown() override {
        client.reset();
        DialogClasses().ResetToDefaults();
        g_clClientSettings = m_saved;
        g_clTextMgr.Init();
        platform::TakeRecordedErrors();
    }
    // A reference to the live record of character 1, not a copy. The page shows a change made here
    // once it reloads.
    cltPersonInfo& Me() { return *MainManager<cltCharManager>(client.get())->GetChar(1)->GetPersonInfo(); }
    // The cast is unchecked and relies on the manager, made with PROGRAMMODE_CLIENT, holding
    // cltCharClient objects.
    cltCharClient& MeChar() {
        return *static_cast<cltCharClient*>(MainManager<cltCharManager>(client.get())->GetChar(1));
    }
    // A worn-in item (its use date set) unless dated is false.
    void Give(SI32 slot, SI16 unique, SI16 count = 1, bool dated = true) {
        // Writes straight into the person's items and tells the page nothing. Init first clears
        // what an earlier call left in the slot.
        cltItem& item = Me().clCharItem.clItem[slot];
        item.Init();
        item.siUnique = unique;
        item.siItemNum = count;
        item.uiDateYear = dated ? 1 : 0;
    }
    // Returns the notices so far as "title/text", for example "t1167/t1168". They pile up during a
    // test, so one that expects several steps compares the count before and after. Without a
    // notice dialog the result is empty.
    std::vector<std::string> Notices() {
        std::vector<std::string> out;
        if (auto* notify = dynamic_cast<testsupport::RecordingNotifyMsg*>(client->GetDialog(DLG_NOTIFYMSG)))
            for (const auto& t : notify->clTexts) out.push_back(t.title + "/" + t.text);
        return out;
    }
    // Empties the page's queue, so each call returns just the actions added since the last one.
    std::vector<sItemAction> Drain() {
        std::vector<sItemAction> out;
        sItemAction a{};
        while (page->PopRequest(&a)) out.push_back(a);
        return out;
    }
    // Pairs each message type with the size of the whole message, header included.
    std::vector<std::pair<UI16, size_t>> Sent() const {
        std::vector<std::pair<UI16, size_t>> out;
        for (const auto& m : client->sent) out.push_back({GetPacketType(m.data()), m.size()});
        return out;
    }
    void Summon(SI32 index, SI16 kind, const char* name) {
        sSummon s{};
        s.siKind = kind;
        // Copies at most one character less than the array holds. The zeroed struct supplies the
        // terminator, even when a long name is cut.
        std::strncpy(s.szName, name, sizeof s.szName - 1);
        Me().clSummonInfo.SetSummon(index, &s);
    }
    // Goes straight to OnEvent, so it also reaches a disabled button. Tests rely on this: the
    // summon of kind 12 has a disabled tab, yet pressing it switches the page.
    void Press(SI16 id) { page->OnEvent(0, id, page->GetButton(id)); }

    // Constructed before SetUp writes the layout and, being declared ahead of client, destroyed
    // after it.
    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    // A left-button press (26) or release (27) on a slot's view, with the view's own cell selected.
    void SlotEvent(SI32 slot, SI32 event) {
        CListView* view = page->GetSlotView(slot);
        view->m_siSelectedSlot = 0;
        // The event number is passed through unchanged, and the control id tells the page which
        // slot was touched.
        page->OnEvent(event, Equip::ID_FIRST_SLOT + slot, view);
    }
    void PointAt(const CDialogController* dialog, const CControllerObj* control) {
        // Aims 5 units inside the control's corner and takes off the interface offset, so that
        // adding it again gives the point wanted. A control at 100,10 is hit at 105,15 from the
        // dialog's corner.
        client->cursorX = dialog->m_siX + control->m_siX + 5 - kInterfaceOffsetX;
        client->cursorY = dialog->m_siY + control->m_siY + 5 - kInterfaceOffsetY;
    }
    // Feeds a built message to the client's own handler for incoming messages. The bytes live in a
    // local, so they stay valid for the whole call.
    void Dispatch(const MsgBuilder& m) {
        const std::vector<UI8> bytes = m.Bytes();
        client->InBufferMessageOperation(bytes.data(), 1);
    }
    CInterfaceMgr* Mgr() { return MainManager<CInterfaceMgr>(client.get()); }

    std::unique_ptr<CursorClient> client;
    cltItemManager* items = nullptr;
    // Borrowed from the client, which hands it out through GetDialog; the fixture does not delete
    // it.
    Equip* page = nullptr;

private:
    sClientSettings m_saved;
};

using Sends = std::vector<std::pair<UI16, size_t>>;

TEST_F(EquipPageTest, CreatedHiddenOnThePersonTabWithTheSummonTabsDisabled) {
    EXPECT_FALSE(page->IsShown());
    // The selector is -1 on the person tab and holds the summon's index, 0 for the first, on a
    // summon tab.
    EXPECT_EQ(page->GetSummonSelector(), -1);
    for (SI16 id = Equip::ID_TAB_SUMMON1; id <= Equip::ID_TAB_SUMMON3; ++id) EXPECT_FALSE(page->GetButton(id)->IsEnabled());
    EXPECT_FALSE(page->GetButton(Equip::ID_TRANSFORM)->IsShown());  // switch 81 off
}

TEST_F(EquipPageTest, TabsShowTheNamesAndOnlyEquippableSummonsAreEnabled) {
    // Index 1 belongs to the second tab, so the first must stay blank. The second gets its name
    // but stays disabled, which shows that name and enabling are decided apart.
    Summon(1, 12, "Wolfie");  // no kind records: equipment class 0
    MeChar().SetName("Hero");
    page->ShowPage();
    EXPECT_STREQ(page->GetButton(Equip::ID_TAB_PERSON)->GetText(), "Hero");
    EXPECT_STREQ(page->GetButton(Equip::ID_TAB_SUMMON1)->GetText(), "");
    EXPECT_FALSE(page->GetButton(Equip::ID_TAB_SUMMON1)->IsEnabled());
    EXPECT_STREQ(page->GetButton(Equip::ID_TAB_SUMMON1 + 1)->GetText(), "Wolfie");
    EXPECT_FALSE(page->GetButton(Equip::ID_TAB_SUMMON1 + 1)->IsEnabled());

    // Without a name the person tab falls back to text 1159. UpdateTabs is enough to see it; the
    // page need not be shown again.
    MeChar().SetName("");
    page->UpdateTabs();
    EXPECT_STREQ(page->GetButton(Equip::ID_TAB_PERSON)->GetText(), "t1159");
}

TEST_F(EquipPageTest, LosingTheShownSummonReturnsToThePersonTabAtTheNextAction) {
    Summon(0, 12, "Wolfie");
    page->ShowPage();
    Press(Equip::ID_TAB_SUMMON1);
    EXPECT_EQ(page->GetSummonSelector(), 0);
    // An Action without a change must leave the chosen tab alone; otherwise a player would be
    // thrown back to the person tab at once.
    page->Action();
    EXPECT_EQ(page->GetSummonSelector(), 0);  // nothing changed
    Me().clSummonInfo.ClearSummon(0);
    page->Action();
    EXPECT_EQ(page->GetSummonSelector(), -1);
}

TEST_F(EquipPageTest, ReloadFollowsTheItemsTheSummonSlotsAndRiding) {
    page->ShowPage();
    EXPECT_EQ(page->GetShownItem(2).siUnique, 0);
    Give(2, kSword);
    // The item was set behind the page's back, so it is Action that compares and reloads.
    page->Action();
    EXPECT_EQ(page->GetShownItem(2).siUnique, kSword);

    Summon(0, 12, "Wolfie");
    // This Action has to come before the press. Left out, the next Action would see the new summon
    // and undo the choice of tab.
    page->Action();  // the summons changed: back to the person tab
    Press(Equip::ID_TAB_SUMMON1);
    EXPECT_EQ(page->GetShownItem(2).siUnique, 0);  // the summon wears nothing
    cltItem ring;
    ring.InitUnique(kRing);
    ring.siItemNum = 1;
    // From here the page must follow the summon's own equipment: slot 4 of summon 0, not slot 4 of
    // the person.
    ASSERT_TRUE(Me().clSummonInfo.SetEquipItem(0, 4, &ring));
    page->Action();
    EXPECT_EQ(page->GetShownItem(4).siUnique, kRing);
    // Changes the count in place with the same item left in the slot, so a compare of unique
    // numbers alone would miss it.
    Me().clSummonInfo.GetEquipItem(0, 4)->siItemNum = 3;
    page->Action();
    EXPECT_EQ(page->GetShownItem(4).siItemNum, 3);
    // Hide goes back to the person tab.
    page->HidePage();
    EXPECT_EQ(page->GetSummonSelector(), -1);
}

TEST_F(EquipPageTest, DrawBackMarksTheActiveWeaponAndTheShownCostumePair) {
    // Slots 8, 11 and 12 get items and all others, slot 0 among them, stay empty. The last step
    // depends on that.
    for (SI32 slot : {8, 11, 12}) Give(slot, slot == 8 ? kSword : kArmour);
    MeChar().siEquipSlot[0] = 8;
    MeChar().siEquipSlot[1] = 12;
    MeChar().siEquipSlot[2] = 11;
    page->ShowPage();
    page->DrawBack(0, 0);
    // The marks are the weapon slot, then siEquipSlot[2], then siEquipSlot[1]: the costume pair
    // comes out in the reverse order of the character's array.
    EXPECT_EQ(page->GetLastMarks(), (std::array<SI16, 3>{8, 11, 12}));
    EXPECT_STREQ(page->GetButton(Equip::ID_WEAPON)->GetToolTip(), "t5344");
    EXPECT_STREQ(page->GetButton(Equip::ID_TAB_SUMMON3)->GetToolTip(), "t5345");
    // Slot 0 is empty here, so both costume marks become -1 although siEquipSlot[1] still says 12.
    // The number 0 itself is valid: TheSlotAnswersMoveTheMarksDrawBackDraws expects a mark on slot
    // 0 once it is filled.
    MeChar().siEquipSlot[2] = 0;  // an empty helmet: no pair
    page->DrawBack(0, 0);
    EXPECT_EQ(page->GetLastMarks(), (std::array<SI16, 3>{8, -1, -1}));
}

TEST_F(EquipPageTest, WeaponSwapAsksOnlyArmedAndNotTransformed) {
    page->ShowPage();
    // No weapon is worn yet, so nothing may be sent.
    Press(Equip::ID_WEAPON);
    EXPECT_TRUE(client->sent.empty());
    Give(2, kSword);
    // A kind other than 0 means transformed, and that blocks the swap even with the sword in slot
    // 2.
    MeChar().siTransformKind = 30;
    Press(Equip::ID_WEAPON);
    EXPECT_TRUE(client->sent.empty());
    MeChar().siTransformKind = 0;
    // The accepted swap must also cancel this walk, turning the pending order into
    // WORLD_ORDER_STOP. The refused presses above ran before it was set.
    client->GetGameInput().clPendingOrder.siOrder = WORLD_ORDER_MOVE;  // a walk ordered before
    Press(Equip::ID_WEAPON);
    EXPECT_EQ(Sent(), (Sends{{315, 5}}));
    EXPECT_EQ(MeChar().clCurrentOrder.uiKind, 2);
    EXPECT_EQ(client->GetGameInput().clPendingOrder.siOrder, WORLD_ORDER_STOP);
}

TEST_F(EquipPageTest, CostumeSwapNeedsTheFourPiecesAndNoExcludedOne) {
    page->ShowPage();
    // Three of the four costume slots are filled. Slot 12 is missing, which is enough to refuse
    // the swap.
    for (SI32 slot : {0, 1, 11}) Give(slot, kArmour);
    Press(Equip::ID_COSTUME);
    EXPECT_TRUE(client->sent.empty());
    // All four slots are filled now, but this item is one of the excluded ones. The key goes
    // through the same checks as the button.
    Give(12, 9280);
    page->KeyAction();  // Alt+D
    EXPECT_TRUE(client->sent.empty());
    Give(12, kArmour);
    // Slot 12 is put right first, so the refusal that follows can come only from the item in slot
    // 11.
    Give(11, 13280);
    Press(Equip::ID_COSTUME);
    EXPECT_TRUE(client->sent.empty());
    Give(11, kArmour);
    // The single message in the list shows that this try was sent and that the four before it sent
    // nothing.
    page->KeyAction();
    EXPECT_EQ(Sent(), (Sends{{317, 5}}));
}

TEST_F(EquipPageTest, MoveChecksRefuseWithTheirNoticesAndQueueNothing) {
    struct Row {
        const char* what;
        SI32 from, to;
        // Slot and unique number of each item placed before the move; the other slots are empty.
        std::vector<std::pair<SI32, SI16>> fill;
        SI32 kind;
        const char* notice;  // empty: queued
        bool dated = true;
    };
    // The rows pair each refusal with a near case that passes. Items checked on the way into an
    // equipment slot may move out to the inventory: the west armour is refused from 20 to 1 for
    // kind 5 but allowed from 1 to 21, and an unset use date behaves the same way. A potion in
    // slot 58 is what makes the first bag count as not empty.
    const Row rows[] = {
        {"first bag into its own slots", 10, 60, {{10, kBag}}, 5, "t1167/t1168"},
        {"first bag while not empty", 10, 20, {{10, kBag}, {58, kPotion}}, 5, "t1165/t1166"},
        {"second bag into its own slots", 13, 70, {{13, kBag}}, 5, "t1167/t1168"},
        {"west item for kind 5", 20, 1, {{20, kWestArmour}}, 5, "t6023/t6024"},
        {"west item for kind 7", 20, 1, {{20, kWestArmour}}, 7, ""},
        {"west item into the inventory", 1, 21, {{1, kWestArmour}}, 5, ""},
        {"empty first bag", 10, 20, {{10, kBag}}, 5, ""},
        {"unset use date into a slot", 20, 1, {{20, kArmour}}, 5, "t5662/t5663", false},
        {"unset use date into the inventory", 1, 21, {{1, kArmour}}, 5, "", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Clears all items, so that a row does not inherit the bag or potion of the one before.
        Me().clCharItem.Init();
        for (auto [slot, unique] : r.fill) Give(slot, unique, 1, r.dated);
        Me().clBI.SetKind(r.kind);
        page->Reload();
        // Notices of earlier rows remain in the list, so the row is judged by the growth of one.
        const size_t before = Notices().size();
        page->MoveItem(r.from, r.to);
        const std::vector<sItemAction> queued = Drain();
        if (r.notice[0]) {
            EXPECT_TRUE(queued.empty());
            ASSERT_EQ(Notices().size(), before + 1);
            EXPECT_EQ(Notices().back(), r.notice);
        } else {
            EXPECT_EQ(Notices().size(), before);
            ASSERT_EQ(queued.size(), 1u);
            EXPECT_EQ(queued[0].siCode, Equip::REQUEST_MOVE);
            // Target in the high 16 bits, source in the low ones: a move from 10 to 20 is 20 *
            // 65536 + 10 = 1310730.
            EXPECT_EQ(queued[0].siValue, r.to << 16 | r.from);
        }
    }
}

TEST_F(EquipPageTest, AFilledTargetTakesOnlyAStackableItem) {
    // Both slots hold the potion, which piles, so the later move from 20 to 21 is queued. The
    // counts 5 and 2 play no part in the checks here.
    Give(20, kPotion, 5);
    Give(21, kPotion, 2);
    Give(22, kRing);
    Give(2, kSword);
    page->Reload();
    // The refusal is silent: neither a request nor a notice.
    page->MoveItem(2, 22);  // a ring there: nothing at all
    EXPECT_TRUE(Drain().empty());
    EXPECT_TRUE(Notices().empty());
    page->MoveItem(20, 21);
    EXPECT_EQ(Drain().size(), 1u);
}

TEST_F(EquipPageTest, DropsFromTheInventoriesMoveOrWearOver) {
    Give(30, kSword);
    page->ShowPage();
    sDragItem drag{};
    drag.siKind = DRAGITEM_KIND_ITEM;
    // The number of the dialog the drag comes from. The page takes drops from 197 but turns down
    // 60 further on.
    drag.siSourceDialogId = 197;
    drag.siSourceSlot = 30;
    drag.siTargetControlId = Equip::ID_FIRST_SLOT + 2;
    EXPECT_TRUE(page->OnDrop(&drag));
    std::vector<sItemAction> q = Drain();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].siCode, Equip::REQUEST_MOVE);
    // The packing is the one MoveItem uses: 2 * 65536 + 30 = 131102.
    EXPECT_EQ(q[0].siValue, 2 << 16 | 30);
    cltItem copied;
    // The action carries the raw bytes of the dragged item, so they are copied back into a cltItem
    // to be read.
    std::memcpy(&copied, q[0].uiItem, sizeof q[0].uiItem);
    EXPECT_EQ(copied.siUnique, kSword);

    // The same drag onto a slot that is now filled becomes REQUEST_WEAR_OVER in place of a move.
    // The page has to reload first to know of the sword.
    Give(2, kSword);
    page->Reload();
    EXPECT_TRUE(page->OnDrop(&drag));
    q = Drain();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].siCode, Equip::REQUEST_WEAR_OVER);
    EXPECT_EQ(q[0].siValue, 2 << 16 | 30);

    drag.siSourceDialogId = 60;
    EXPECT_FALSE(page->OnDrop(&drag));
    drag.siSourceDialogId = 238;
    // Id 43 is no slot view, as the views of the layout end at 42, so the page answers false and
    // queues nothing.
    drag.siTargetControlId = 43;
    EXPECT_FALSE(page->OnDrop(&drag));
    EXPECT_TRUE(Drain().empty());
}

TEST_F(EquipPageTest, OnASummonTabEveryDropIsAMove) {
    Summon(0, 12, "Wolfie");
    Give(30, kRing);
    page->ShowPage();
    Press(Equip::ID_TAB_SUMMON1);
    cltItem ring;
    ring.InitUnique(kRing);
    ring.siItemNum = 1;
    // Filling slot 4 sets up the case that on the person tab would become REQUEST_WEAR_OVER.
    ASSERT_TRUE(Me().clSummonInfo.SetEquipItem(0, 4, &ring));
    page->Reload();
    sDragItem drag{};
    drag.siKind = DRAGITEM_KIND_ITEM;
    drag.siSourceDialogId = 197;
    drag.siSourceSlot = 30;
    drag.siTargetControlId = Equip::ID_FIRST_SLOT + 4;
    // The answer true means that the drop was taken, not that something was queued. The queue has
    // to be checked separately.
    EXPECT_TRUE(page->OnDrop(&drag));  // a filled non-stackable summon slot: nothing
    EXPECT_TRUE(Drain().empty());
    drag.siTargetControlId = Equip::ID_FIRST_SLOT + 5;
    EXPECT_TRUE(page->OnDrop(&drag));
    const std::vector<sItemAction> q = Drain();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].siCode, Equip::REQUEST_MOVE);
    // The target is the summon's slot 5 and the source still an inventory slot of the person: 5 *
    // 65536 + 30 = 327710.
    EXPECT_EQ(q[0].siValue, 5 << 16 | 30);
}

TEST_F(EquipPageTest, ExchangeRefusesAnUnsetUseDateForAnEquipmentSlot) {
    // The last argument leaves the use date unset, which is what the exchange must refuse.
    Give(30, kSword, 1, false);
    page->Reload();
    page->ExchangeItem(30, 2);
    EXPECT_TRUE(Drain().empty());
    ASSERT_EQ(Notices(), (std::vector<std::string>{"t5662/t5663"}));
    // The same item with its date set, so that the date is the one thing that differs between the
    // two tries.
    Give(30, kSword);
    page->Reload();
    page->ExchangeItem(30, 2);
    const std::vector<sItemAction> q = Drain();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].siCode, Equip::REQUEST_WEAR_OVER);
    EXPECT_EQ(q[0].siValue, 2 << 16 | 30);
}

TEST_F(EquipPageTest, TheCloseButtonOnlyHides) {
    page->ShowPage();
    // Control id 0 is the close button. The page must be the same object afterwards: hidden, not
    // destroyed and created anew.
    page->OnEvent(0, 0, nullptr);
    EXPECT_FALSE(page->IsShown());
    EXPECT_EQ(client->GetDialog(Equip::kIndex), page);
}

TEST_F(EquipPageTest, PickAndPlaceHoldsPutsTheImageOnTheCursorAndPlacesOrCancels) {
    // Slot 0 is filled on purpose, so that an empty slot wrongly read as item 0 would show up as a
    // held helmet.
    Give(0, kArmour);
    Give(2, kSword);
    Give(8, kSword);
    page->ShowPage();
    // an empty slot holds itself, not the helmet of slot 0
    SlotEvent(5, 26);
    EXPECT_EQ(page->GetHeldSlot(), 5);
    // A release on an empty slot has no image to carry, so the hold ends and the cursor captures
    // nothing.
    SlotEvent(5, 27);
    EXPECT_FALSE(Mgr()->IsImageCapture());
    EXPECT_EQ(page->GetHeldSlot(), -1);

    SlotEvent(2, 26);
    EXPECT_EQ(page->GetHeldSlot(), 2);
    // The press only notes the slot. The image goes onto the cursor at the release, so both events
    // are needed to pick up an item.
    EXPECT_FALSE(Mgr()->IsImageCapture());
    SlotEvent(2, 27);
    EXPECT_TRUE(Mgr()->IsImageCapture());
    // a press over the held slot itself lets go without a request
    PointAt(page, page->GetSlotView(2));
    SlotEvent(2, 26);
    EXPECT_EQ(page->GetHeldSlot(), -1);
    EXPECT_FALSE(Mgr()->IsImageCapture());
    EXPECT_TRUE(Drain().empty());

    // over a filled slot whose item does not pile: the exchange of the two
    SlotEvent(2, 26);
    SlotEvent(2, 27);
    // The press that follows still names slot 2 as its control, and yet slot 8 becomes the target:
    // the place comes from the cursor, not from the event.
    PointAt(page, page->GetSlotView(8));
    SlotEvent(2, 26);
    std::vector<sItemAction> q = Drain();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_EQ(q[0].siCode, Equip::REQUEST_EXCHANGE_SLOTS);
    // An exchange keeps its two slots in separate fields, the held one in siValue and the target
    // in siValue8, unlike the packed value of a move. Both slots hold kSword, so siValue12 does
    // not tell whose number it carries.
    EXPECT_EQ(q[0].siValue, 2);
    EXPECT_EQ(q[0].siValue8, 8);
    EXPECT_EQ(q[0].siValue12, kSword);
    EXPECT_FALSE(Mgr()->IsImageCapture());

    // the second bag's list of an inventory while slot 13 holds no bag: cancelled
    DialogClasses().Set(DLG_NEWINVENTORY0, {[]() -> CDialogBase* { return new InventoryPanel(); }, nullptr, nullptr});
    client->CreateInterface(DLG_NEWINVENTORY0, true);
    auto* inventory = dynamic_cast<InventoryPanel*>(client->GetDialog(DLG_NEWINVENTORY0));
    ASSERT_NE(inventory, nullptr);
    inventory->Show(true);
    SlotEvent(2, 26);
    SlotEvent(2, 27);
    PointAt(inventory, inventory->lists[1].get());
    SlotEvent(2, 26);
    EXPECT_TRUE(Drain().empty());
    EXPECT_EQ(page->GetHeldSlot(), -1);
    EXPECT_FALSE(Mgr()->IsImageCapture());
}

TEST_F(EquipPageTest, ThePumpSendsOneQueuedMoveAPassAsPersonOrSummonRequests) {
    Give(2, kSword);
    page->ShowPage();
    page->MoveItem(2, 20);
    page->MoveItem(2, 21);
    // Clears the sent list, runs one pass and returns a copy, so each result holds the messages of
    // that pass alone.
    auto pump = [this] {
        client->sent.clear();
        RunDialogActionPump(client.get());
        return client->sent;
    };
    // Two 16-bit numbers with the low byte first: 2 is sent as 2, 0 and 20 as 20, 0.
    const std::vector<UI8> move = {2, 0, 20, 0};  // from, to
    for (int pass = 0; pass < 2; ++pass) {
        const auto sent = pump();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(GetPacketType(sent[0].data()), 303);
        std::vector<UI8> expect = move;
        // The moves leave in the order they were queued, the second with target 21, so only the
        // low byte of the target changes.
        expect[2] = static_cast<UI8>(20 + pass);
        EXPECT_EQ(std::vector<UI8>(sent[0].begin() + kPacketHeaderSize, sent[0].end()), expect);
    }
    EXPECT_TRUE(pump().empty());

    // a summon's ring taken off into the inventory
    Summon(1, 12, "Wolfie");
    // Lets the page take in the new summon and return to the person tab before the press;
    // otherwise a later Action would undo the choice.
    page->Action();
    Press(Equip::ID_TAB_SUMMON1 + 1);
    cltItem ring;
    ring.InitUnique(kRing);
    ring.siItemNum = 1;
    ASSERT_TRUE(Me().clSummonInfo.SetEquipItem(1, 4, &ring));
    page->Reload();
    // The same call as for the person, but with a summon tab shown it ends in message 346, whose
    // body starts with the summon's index: summon 1, from 4, to 22.
    page->MoveItem(4, 22);
    const auto sent = pump();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(GetPacketType(sent[0].data()), 346);
    EXPECT_EQ(std::vector<UI8>(sent[0].begin() + kPacketHeaderSize, sent[0].end()),
              (std::vector<UI8>{1, 0, 4, 0, 22, 0}));
}

TEST_F(EquipPageTest, TheSlotAnswersMoveTheMarksDrawBackDraws) {
    // Swords in both weapon slots and armour in both costume pairs, so whichever slots the answers
    // name hold an item that can be marked.
    for (SI32 slot : {2, 8, 0, 1, 11, 12}) Give(slot, slot == 2 || slot == 8 ? kSword : kArmour);
    page->ShowPage();
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_WEAPON_SLOT).I16(8));
    // The answer names slot 12 before 11, while the marks list 11 first.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_DRESS_SLOTS).I16(12).I16(11));
    page->DrawBack(0, 0);
    EXPECT_EQ(page->GetLastMarks(), (std::array<SI16, 3>{8, 11, 12}));
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_WEAPON_SLOT).I16(2));
    // Switches to the first pair. Slot 0 must come out as a real mark and not as an empty one.
    Dispatch(MsgBuilder(GAMEMSG_RESPONSE_DRESS_SLOTS).I16(1).I16(0));
    page->DrawBack(0, 0);
    EXPECT_EQ(page->GetLastMarks(), (std::array<SI16, 3>{2, 0, 1}));
}

TEST_F(EquipPageTest, ThePersonStatusAnswerReloadsOnlyAShownPage) {
    Summon(0, 12, "Wolfie");
    cltItem ring;
    ring.InitUnique(kRing);
    ring.siItemNum = 1;
    ASSERT_TRUE(Me().clSummonInfo.SetEquipItem(0, 4, &ring));
    page->ShowPage();
    Press(Equip::ID_TAB_SUMMON1);
    // Checks the starting value, so that the later 3 can come only from a reload.
    ASSERT_EQ(page->GetShownItem(4).uiDateYear, 0);
    // a change the byte compare of unique and count does not see
    Me().clSummonInfo.GetEquipItem(0, 4)->uiDateYear = 3;
    page->Action();
    EXPECT_EQ(page->GetShownItem(4).uiDateYear, 0);
    MsgBuilder status(GAMEMSG_RESPONSE_PERSON_STATUS);
    // A body of zeros is enough, since the test looks at the reload and not at the status values.
    status.I16(0).Zeros(6 + sizeof(cltPIPInfo));
    // Show(false) rather than HidePage, because HidePage goes back to the person tab and the
    // summon's slot 4 would no longer be shown.
    page->Show(false);
    Dispatch(status);
    page->Show(true);
    // Proves that an answer to a hidden page is not kept for later: shown again and run once, the
    // page still has the old date.
    page->Action();
    EXPECT_EQ(page->GetShownItem(4).uiDateYear, 0);
    Dispatch(status);
    page->Action();
    EXPECT_EQ(page->GetShownItem(4).uiDateYear, 3);
}

}  // namespace
