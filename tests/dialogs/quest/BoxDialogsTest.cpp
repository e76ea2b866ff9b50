// The big item box (its key, the opening's three seconds and the request's bytes, the result), the
// bonus item result and the item bonus change (its drops, refusals and request).
#include <cstring>
#include <tuple>

#include "common/items/GachaQueries.h"
#include "common/items/cltItemManagerClient.h"
#include "common/protocol/Msg0300Inventory.h"
#include "common/protocol/Msg7300BoxOpen.h"
#include "common/records/ItemTypeNumbers.h"
#include "dialogs/quest/boxes/CNChangeDlg.h"
#include "dialogs/quest/boxes/CNOpenBigItemBoxDlg.h"
#include "dialogs/quest/boxes/CNTreasureBox2Dlg.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListView.h"
#include "interface/CStaticText.h"
#include "tests/dialogs/quest/BoxLayouts.h"
#include "tests/dialogs/quest/QuestFixture.h"
#include "tests/support/FakeService.h"
#include "common/records/DialogIndexCore.h"

namespace questtest {
namespace {

// kBox is the box the dialog takes; kKey and kOtherKey are both keys for it. kLamp is neither, so
// it serves as the wrong item and as a prize. The two hats differ only in the answer that RareHat
// gives for them.
constexpr SI32 kBox = 13325, kKey = 8113, kOtherKey = 13621, kLamp = 5010, kHat = 5020, kPlainHat = 5030;
constexpr SI32 kBoxSlot = 20, kKeySlot = 21, kLampSlot = 22;

// Stands in for the rarity query: kHat is the one rare item, so a kPlainHat dropped on the change
// dialog is refused even when it carries a bonus.
class RareHat : public testsupport::FakeService<cltGachaQueries> {
public:
    bool IsRareItem(SI32 unique) override { return unique == kHat; }
};

class BoxDialogsTest : public QuestDialogFixture {
protected:
    void SetUp() override {
        QuestDialogFixture::SetUp();
        // Message boxes are built as RecordingBox, so a question ends up as text in
        // RecordingBox::shown and the test gives the answer itself through RetMsgBox.
        DialogClasses().Set(DLG_MSGBOX0, {[]() -> CDialogBase* { return new RecordingBox(); }, nullptr, nullptr});
        // The list is static and would otherwise still hold the questions of the test before.
        RecordingBox::shown.clear();
        WriteBigItemBoxLayout();
        WriteTreasureBox2Layout();
        WriteChangeLayout();
        g_clTextMgr.Init();
        // One text per row, number and text parted by a tab. These four have placeholders whose
        // filled-in values the tests check.
        std::string table = "6633\tGot %s x%d\n8115\tHello\n3565\tStr %d\n6108\tOpen %d\n";
        // Texts without values read as "n" and their number, so an expectation such as
        // "n836|n8433" shows directly which two texts a notice was made of.
        for (int n : {6632, 6634, 6641, 836, 8433, 8434, 8428, 578, 8425, 8421})
            table += std::to_string(n) + "\tn" + std::to_string(n) + "\n";
        const std::string bytes = testsupport::TableBytes(table);
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
        auto* items = client->Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
        items->InitItemTypes();
        // The items need names and types in the item manager before a dialog sees them: the names
        // come back in texts such as "Got Lamp x4", and the hats have to be of the hat type.
        for (auto [unique, name, type] : {std::tuple{kBox, "Box", 18}, {kKey, "Key", 18}, {kOtherKey, "Key2", 18},
                                          {kLamp, "Lamp", 18}, {kHat, "Hat", SI32(ITEMTYPE_HAT)},
                                          {kPlainHat, "Cap", SI32(ITEMTYPE_HAT)}}) {
            cltItem item;
            item.InitUnique(unique);
            items->AddItemInfo(3, 0, name, type, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0, nullptr, false, 0);
        }
        // The stacks of box and key are larger than one on purpose: it shows that a request asks
        // for one of each and not for the whole stack.
        Put(kBoxSlot, kBox, 3);
        Put(kKeySlot, kKey, 2);
        Put(kLampSlot, kLamp, 1);
        // Drops whatever setting up may have sent, so that checks on an empty list concern the
        // test's own steps.
        client->sent.clear();
    }
    static cltItem Item(SI32 unique, SI16 count) {
        cltItem item;
        item.InitUnique(unique);
        item.siItemNum = count;
        return item;
    }
    // Overwrites the slot in the character's own item array, with no message and no word to an
    // open dialog. Tests use this to change the bag behind a dialog's back.
    void Put(SI32 slot, SI32 unique, SI16 count) { Person().clCharItem.clItem[slot] = Item(unique, count); }
    template <class D>
    D* Open() {
        // The dialog is created by its class's index and then looked up again, so a failed
        // creation shows as a null pointer, which the tests check before going on.
        client->CreateInterface(D::kIndex, false);
        return client->GetDialogAs<D>(D::kIndex);
    }
    static sDragItem Drag(SI32 sourceDialog, SI32 slot, SI32 targetControl, const cltItem& item) {
        // The braces zero the fields that are not set here, so a drag carries nothing left over.
        sDragItem drag{};
        drag.siKind = DRAGITEM_KIND_ITEM;
        drag.siSourceDialogId = sourceDialog;
        drag.siSourceSlot = slot;
        drag.siTargetControlId = targetControl;
        drag.clItem = item;
        return drag;
    }
    // A missing control and a control without text both give an empty string, so a comparison
    // fails cleanly and does not build a string from null.
    static std::string Text(CControllerObj* control) {
        const char* t = control ? control->GetText() : nullptr;
        return t ? t : "";
    }
    // A dialog that closes itself is still found until the pending deletes are processed. Tests
    // call this before they check that a dialog is gone, and must not use its old pointer
    // afterwards.
    void Pump() { MainManager<CInterfaceMgr>(client.get())->ProcessDeletes(); }
    // The big box's Action at the fake clock's times.
    void RunTo(CNOpenBigItemBoxDlg* box, UI32 from, UI32 to) {
        // Both ends are included: 10,100 to 12,900 gives 29 calls of Action, 100 ms apart. The
        // clock is set before each call because the box measures its delay by it.
        for (UI32 t = from; t <= to; t += 100) {
            client->CurrentClock = t;
            box->Action();
        }
    }
    void DropKey(CNOpenBigItemBoxDlg* box) {
        // 197 is one of the source dialogs that the box accepts as an inventory. The drag carries
        // the full stack of two, as it lies in the bag.
        sDragItem key = Drag(197, kKeySlot, CNOpenBigItemBoxDlg::ID_KEY, Item(kKey, 2));
        EXPECT_TRUE(box->OnDrop(&key));
    }
    // Gives a box dialog that holds both the box and the key and so can be opened, or null when it
    // could not be created.
    CNOpenBigItemBoxDlg* ReadyBox() {
        auto* box = Open<CNOpenBigItemBoxDlg>();
        if (!box) return nullptr;
        EXPECT_TRUE(box->SetBox(kBoxSlot, Person().clCharItem.clItem[kBoxSlot]));
        DropKey(box);
        return box;
    }
};

TEST_F(BoxDialogsTest, OnlyAKeyFromAnInventoryBagSlotIsKept) {
    auto* box = Open<CNOpenBigItemBoxDlg>();
    ASSERT_NE(box, nullptr);
    // A lamp is not a box: SetBox refuses it and the box slot stays at -1, the value for none.
    EXPECT_FALSE(box->SetBox(kLampSlot, Person().clCharItem.clItem[kLampSlot]));
    EXPECT_EQ(box->GetBoxSlot(), -1);
    CListView* keyView = box->Control<CListView>(CNOpenBigItemBoxDlg::ID_KEY);
    // The answer of OnDrop and what is kept are checked apart, since a drop can be accepted and
    // still leave no key, as with the lamp.
    const struct {
        SI32 dialog, slot, control;
        bool accepted;
        SI16 keptSlot;
    } cases[] = {
        {238, kKeySlot, CNOpenBigItemBoxDlg::ID_KEY, true, kKeySlot},
        {197, kLampSlot, CNOpenBigItemBoxDlg::ID_KEY, true, -1},  // no key: the view is emptied, nothing kept
        {240, kKeySlot, CNOpenBigItemBoxDlg::ID_BOX, true, -1},   // the box view takes nothing
        {16, kKeySlot, CNOpenBigItemBoxDlg::ID_KEY, false, -1},   // not from an inventory
        {197, 10, CNOpenBigItemBoxDlg::ID_KEY, false, -1},        // an equipment slot
        {197, kKeySlot, CNOpenBigItemBoxDlg::ID_RESULT, false, -1},
    };
    for (const auto& c : cases) {
        // Clears the key before each case; otherwise the key of the first case could pass for a
        // result of a later one.
        box->SetKey(-1, cltItem());
        sDragItem drag = Drag(c.dialog, c.slot, c.control, Person().clCharItem.clItem[c.slot]);
        EXPECT_EQ(box->OnDrop(&drag), c.accepted) << c.dialog << " " << c.slot;
        EXPECT_EQ(box->GetKeySlot(), c.keptSlot) << c.dialog << " " << c.slot;
        // The view has to agree with the kept slot: one entry with a key, none at -1.
        EXPECT_EQ(keyView->GetItemCount(), c.keptSlot < 0 ? 0 : 1) << c.dialog << " " << c.slot;
    }
    // the second key kind is a key too; a wrong item after it leaves no key behind
    Put(kKeySlot, kOtherKey, 1);
    EXPECT_TRUE(box->SetKey(kKeySlot, Person().clCharItem.clItem[kKeySlot]));
    // Refusing the lamp also drops the key set just before, so the dialog cannot go on with a key
    // its view no longer shows.
    EXPECT_FALSE(box->SetKey(kLampSlot, Person().clCharItem.clItem[kLampSlot]));
    EXPECT_EQ(box->GetKeySlot(), -1);
    EXPECT_EQ(keyView->GetItemCount(), 0);
}

TEST_F(BoxDialogsTest, OpeningSendsTheBoxAndKeyOnceAfterThreeSecondsWhileBothAreInPlace) {
    CNOpenBigItemBoxDlg* box = ReadyBox();
    ASSERT_NE(box, nullptr);
    client->sent.clear();
    // The click at 10,000 starts the wait. The run up to 12,900 stays just short of three seconds,
    // so no request may have gone yet.
    client->CurrentClock = 10'000;
    box->OnEvent(EVENT_BUTTON_CLICKED, CNOpenBigItemBoxDlg::ID_OPEN);
    CImageStatic* picture = box->Control<CImageStatic>(CNOpenBigItemBoxDlg::ID_RESULT);
    RunTo(box, 10'100, 12'900);
    EXPECT_TRUE(SentMessages(GAMEMSG_REQUEST_OPENBIGITEMBOX).empty());
    // the closed box shakes: a frame change every 200 ms
    EXPECT_EQ(picture->m_siImageFrame, 0);  // 14 changes by 12,800
    // The 15th change falls on 13,000. The picture alternates between two frames, so after an odd
    // number of changes it shows frame 1.
    client->CurrentClock = 13'000;
    box->Action();
    EXPECT_EQ(picture->m_siImageFrame, 1);
    // Runs seven seconds further, to prove that the finished wait sends a single request and not
    // one for each Action.
    RunTo(box, 13'100, 20'000);
    const auto sent = SentMessages(GAMEMSG_REQUEST_OPENBIGITEMBOX);
    ASSERT_EQ(sent.size(), 1u);
    sMsgOpenBigItemBox expected{};
    expected.siBoxSlot = kBoxSlot;
    // Count 1, although the bag holds three boxes and two keys.
    expected.clBox = Item(kBox, 1);
    expected.siKeySlot = kKeySlot;
    expected.clKey = Item(kKey, 1);
    // The header is five bytes: the size 181 in two bytes, a zero, and the message number 0x0166,
    // low byte first. That leaves 176 bytes for the body, and the struct has to fit in them for
    // the copy below.
    std::vector<UI8> golden{181, 0, 0, 0x66, 0x01};
    golden.resize(181);
    std::memcpy(golden.data() + 5, &expected, sizeof expected);
    EXPECT_EQ(sent[0], golden);
    // The copied struct follows its own layout whatever that is, so these two lines pin the
    // offsets themselves: the box slot at 5 and the key slot 88 bytes later, at 93.
    EXPECT_EQ(sent[0][5], kBoxSlot);
    EXPECT_EQ(sent[0][5 + 88], kKeySlot);

    // the box moved away meanwhile: nothing goes out
    client->sent.clear();
    client->CurrentClock = 30'000;
    box->OnEvent(EVENT_BUTTON_CLICKED, CNOpenBigItemBoxDlg::ID_OPEN);
    // The slot changes after the click, so what stops the request is a look at the bag during the
    // wait or at its end, not the check made on clicking.
    Put(kBoxSlot, kLamp, 1);
    RunTo(box, 30'100, 34'000);
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(BoxDialogsTest, OpenWantsABoxAndAKeyAndAClearedKeyIsForgotten) {
    auto* box = Open<CNOpenBigItemBoxDlg>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->SetBox(kBoxSlot, Person().clCharItem.clItem[kBoxSlot]));
    client->CurrentClock = 1'000;
    box->OnEvent(EVENT_BUTTON_CLICKED, CNOpenBigItemBoxDlg::ID_OPEN);
    // Runs well past the three seconds, so a request that was merely delayed would be seen too.
    RunTo(box, 1'100, 6'000);
    EXPECT_TRUE(client->sent.empty());

    DropKey(box);
    // Releasing the right button over the key view takes the key out. Both the view and the
    // remembered slot have to be emptied, or the next click would still send the key.
    box->OnEvent(EVENT_LISTVIEW_RBUTTONUP, CNOpenBigItemBoxDlg::ID_KEY);
    EXPECT_EQ(box->Control<CListView>(CNOpenBigItemBoxDlg::ID_KEY)->GetItemCount(), 0);
    EXPECT_EQ(box->GetKeySlot(), -1);
    client->CurrentClock = 10'000;
    box->OnEvent(EVENT_BUTTON_CLICKED, CNOpenBigItemBoxDlg::ID_OPEN);
    RunTo(box, 10'100, 15'000);
    EXPECT_TRUE(client->sent.empty());
}

TEST_F(BoxDialogsTest, TheResultShowsTheEmptyBoxOrThePrizeWithTheViewsRefilled) {
    CNOpenBigItemBoxDlg* box = ReadyBox();
    ASSERT_NE(box, nullptr);
    CStaticText* status = box->Control<CStaticText>(CNOpenBigItemBoxDlg::ID_STATUS);
    CImageStatic* picture = box->Control<CImageStatic>(CNOpenBigItemBoxDlg::ID_RESULT);
    // Item 0 stands for an empty box: the status is text 6634 and the picture is frame 1 of the
    // box's own file.
    box->ShowResult(0, 0);
    EXPECT_EQ(Text(status), "n6634");
    EXPECT_EQ(picture->m_siImageFrame, 1);
    EXPECT_EQ(std::string(picture->m_szImageFile), "GImg\\TREASUREBOX2.SPR");

    // the answer took the last key; the box stack shows what is left
    Put(kBoxSlot, kBox, 2);
    Person().clCharItem.clItem[kKeySlot] = cltItem();
    box->ShowResult(kLamp, 4);
    EXPECT_EQ(Text(status), "Got Lamp x4");
    EXPECT_NE(std::string(picture->m_szImageFile), "GImg\\TREASUREBOX2.SPR");
    CListView* boxView = box->Control<CListView>(CNOpenBigItemBoxDlg::ID_BOX);
    ASSERT_EQ(boxView->GetItemCount(), 1);
    EXPECT_EQ(boxView->GetItem(0)->uiCount, 2);
    EXPECT_EQ(box->Control<CListView>(CNOpenBigItemBoxDlg::ID_KEY)->GetItemCount(), 0);
}

TEST_F(BoxDialogsTest, ASecondBonusItemReplacesTheFirst) {
    auto* second = Open<CNTreasureBox2Dlg>();
    ASSERT_NE(second, nullptr);
    second->ShowResult(kLamp, 2);
    CStaticText* status = second->Control<CStaticText>(CNTreasureBox2Dlg::ID_STATUS);
    CImageStatic* picture = second->Control<CImageStatic>(CNTreasureBox2Dlg::ID_PICTURE);
    EXPECT_EQ(Text(status), "Got Lamp x2");
    const std::string firstPicture = picture->m_szImageFile;
    // Taken after the first result, so the check at the end shows that a second result leaves the
    // open dialog where it is.
    const SI16 x = second->m_siX;
    second->ShowResult(kKey, 7);
    EXPECT_EQ(Text(status), "Got Key x7");
    EXPECT_EQ(std::string(picture->m_szImageFile), firstPicture);  // the same file, the item's own frame
    EXPECT_EQ(second->m_siX, x);
}

// Opens the change dialog for each test. A failed assertion in SetUp keeps the test body from
// running, so the bodies can use the pointer without checking it.
class ChangeTest : public BoxDialogsTest {
protected:
    void SetUp() override {
        BoxDialogsTest::SetUp();
        change = Open<CNChangeDlg>();
        ASSERT_NE(change, nullptr);
    }
    // A hat with one bonus byte (29..34) set.
    static cltItem Hat(SI32 unique, SI32 byte, UI8 value) {
        cltItem item = Item(unique, 1);
        // Bonus bytes 29 to 34 become type bytes 1 to 6, so 33 sets type byte 5. Byte 0 means a
        // hat without a bonus and leaves the item untouched.
        if (byte) item.SetTypeByte(byte - 28, value);
        return item;
    }
    void DropHat(const cltItem& item, SI32 slot = 30) {
        // The hat is put in the bag as well as in the drag, so the dialog finds the same item
        // whichever of the two it reads.
        Person().clCharItem.clItem[slot] = item;
        sDragItem drag = Drag(197, slot, CNChangeDlg::ID_ITEM, item);
        // The drop counts as handled even for a hat that is then refused; the refusal shows in the
        // notice and the empty view.
        EXPECT_TRUE(change->OnDrop(&drag));
    }
    void ClearNotices() {
        if (RecordingNotify* n = Notify()) n->clShown.clear();
    }
    RareHat rare;
    CNChangeDlg* change = nullptr;
};

TEST_F(ChangeTest, OnlyTheOpenBonusOfARareHatIsChangedAndTheRequestCarriesItsValue) {
    EXPECT_FALSE(change->Control<CControllerObj>(CNChangeDlg::ID_STR)->IsEnabled());
    EXPECT_TRUE(change->Control<CControllerObj>(CNChangeDlg::ID_LUCK)->IsEnabled());
    // This hat has the right bonus, byte 33, so only its not being rare can be the cause of the
    // refusal.
    DropHat(Hat(kPlainHat, 33, 9));
    EXPECT_EQ(Notices(), std::vector<std::string>{"n836|n8433"});
    EXPECT_EQ(change->Control<CListView>(CNChangeDlg::ID_ITEM)->GetItemCount(), 0);

    // 244 does not fit a signed byte, so the status and the request show that the value is handled
    // as unsigned. Slot 31 differs from the default 30, which shows that the request names the
    // slot of this drop.
    DropHat(Hat(kHat, 33, 244), 31);
    EXPECT_EQ(change->Control<CListView>(CNChangeDlg::ID_ITEM)->GetItemCount(), 1);
    EXPECT_EQ(Text(change->Control<CStaticText>(CNChangeDlg::ID_STATUS)), "Open 244");
    change->OnEvent(EVENT_BUTTON_CLICKED, CNChangeDlg::ID_LUCK);
    EXPECT_EQ(RecordingBox::shown, std::vector<std::string>{"n578|n8425"});
    // cancelled: nothing goes and the dialog stays
    change->RetMsgBox(false, 4, nullptr, 0);
    Pump();
    EXPECT_TRUE(client->sent.empty());
    ASSERT_EQ(client->GetDialog(CNChangeDlg::kIndex), change);
    change->RetMsgBox(true, 4, nullptr, 0);
    // Size 13 and a zero, message 0x1F9D (8093), the slot 31 in four bytes, then the value in two.
    // With a sign carried over, 244 would come out as 244, 255.
    EXPECT_EQ(client->sent, (std::vector<std::vector<UI8>>{{13, 0, 0, 0x9D, 0x1F, 31, 0, 0, 0, 244, 0, 3, 0}}));
    Pump();
    EXPECT_EQ(client->GetDialog(CNChangeDlg::kIndex), nullptr);
}

TEST_F(ChangeTest, AnotherBonusIsRefusedAfterTheQuestionAndLeavesNothingForTheNextItem) {
    // A hat whose bonus is of another kind is taken into the view and even gets its question. The
    // refusal comes only with the answer, and it closes the dialog too.
    DropHat(Hat(kHat, 29, 5));
    EXPECT_EQ(Text(change->Control<CStaticText>(CNChangeDlg::ID_STATUS)), "Str 5");
    change->OnEvent(EVENT_BUTTON_CLICKED, CNChangeDlg::ID_LUCK);
    change->RetMsgBox(true, 4, nullptr, 0);
    EXPECT_EQ(Notices(), std::vector<std::string>{"n836|n8428"});
    EXPECT_TRUE(client->sent.empty());
    Pump();
    EXPECT_EQ(client->GetDialog(CNChangeDlg::kIndex), nullptr);

    // in the same dialog, an open-bonus hat after the other one passes
    change = Open<CNChangeDlg>();
    ASSERT_NE(change, nullptr);
    // Both hats go through slot 30, the second over the first. Anything kept from the first, such
    // as its kind of bonus, would block the request.
    DropHat(Hat(kHat, 29, 5));
    DropHat(Hat(kHat, 33, 7));
    // The answer is given with no click before it, so the outcome rests on what the drops left in
    // the dialog.
    change->RetMsgBox(true, 4, nullptr, 0);
    EXPECT_EQ(SentMessages(GAMEMSG_REQUEST_SETAVATAROPTION).size(), 1u);
}

TEST_F(ChangeTest, AStatButtonWithoutABonusTellsAndCloses) {
    // With no bonus there is nothing to ask about: the button itself shows the notice and closes
    // the dialog, and no question appears.
    DropHat(Hat(kHat, 0, 0));
    change->OnEvent(EVENT_BUTTON_CLICKED, CNChangeDlg::ID_LUCK);
    EXPECT_EQ(Notices(), std::vector<std::string>{"n836|n8434"});
    EXPECT_TRUE(RecordingBox::shown.empty());
    Pump();
    EXPECT_EQ(client->GetDialog(CNChangeDlg::kIndex), nullptr);
}

}  // namespace
}  // namespace questtest
