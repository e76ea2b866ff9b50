// The making window's enchanting page: the drops and the stones each item takes, the element
// buttons and the change of element with stone 5413, the refusals of the start in their order, the
// materials each grade needs, the requests as bytes and the material update with stone 5400.
#include <gtest/gtest.h>

#include "NLib/CountrySwitches.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexTrade.h"
#include "common/protocol/Msg0300Items.h"
#include "common/protocol/Msg0300Making.h"
#include "platform/UiMsg.h"
#include "tests/dialogs/trade/making/MakingFixture.h"

namespace makingtest {
namespace {

using testsupport::Bytes;

class EnchantPageTest : public MakingFixture {
protected:
    // These slot numbers appear again in the expected messages: 20 for the item, 21 for its twin,
    // and the stones from 22 upwards.
    static constexpr SI32 kItemSlot = 20;
    static constexpr SI32 kMaterialSlot = 21;
    static constexpr SI32 kFirstStoneSlot = 22;

    void SetUp() override {
        MakingFixture::SetUp();
        for (SI32 stone : {5350, 5355, 5360, 5365, 5370, 5400, 5413, 13606, 13607}) AddItem(stone, 20);
        // The page belongs to the making window, so that window has to exist before the page can
        // be shown. The clearing at the end keeps the setup out of the tests' records.
        ASSERT_NE(Window(), nullptr);
        Window()->ShowEnchantPage();
        ClearRecords();
    }
    CNNewEnchantDlg* Page() { return EnchantPage(); }
    // The sword of that grade and element in the item slot and its twin in the material slot, both
    // sealed, dropped on their lists.
    void PlaceItem(SI32 grade, SI32 element, bool material = true) {
        // Both slots get the same item, grade and element, because the material has to match the
        // item. With material false the twin still lies in slot 21 but is not dropped on its list.
        for (SI32 slot : {kItemSlot, kMaterialSlot}) {
            PutItem(slot, kSword, 1);
            Slot(slot).siEnchantLevel = static_cast<SI16>(grade);
            Slot(slot).uiEnchantType = static_cast<UI8>(element);
        }
        sDragItem drop = Drop(kItemSlot, Slot(kItemSlot), CNNewEnchantDlg::kDialogId, CNNewEnchantDlg::ID_ITEM);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(Page()->OnDrop(&drop));
        if (!material) return;
        drop = Drop(kMaterialSlot, Slot(kMaterialSlot), CNNewEnchantDlg::kDialogId, CNNewEnchantDlg::ID_MATERIAL);
        ASSERT_TRUE(Page()->OnDrop(&drop));
    }
    // A stack of stones in the next stone slot, dropped on the element list; the notices it gave.
    std::vector<std::string> PlaceStone(SI32 unique, SI32 count) {
        // Each call takes the next slot: the first stack goes to 22, the second to 23. A test that
        // starts over on a fresh page has to set m_siStones back to 0, or the slots run on.
        const SI32 slot = kFirstStoneSlot + m_siStones++;
        PutItem(slot, unique, count);
        // Earlier notices are dropped first, so the returned ones belong to this stone alone.
        if (auto* n = Notify()) n->clTexts.clear();
        sDragItem drop = Drop(slot, Slot(slot), CNNewEnchantDlg::kDialogId, CNNewEnchantDlg::ID_ELEMENTS);
        // OnDrop returns true for a refused stone too; a refusal shows only in the notices. EXPECT
        // is used because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(Page()->OnDrop(&drop));
        return Notices();
    }
    // Six characters in the order water, fire, wind, ground, start, update: "100011" means water
    // chosen and both start and update enabled.
    std::string Enabled() const {
        std::string out;
        for (SI16 id : {CNNewEnchantDlg::ID_WATER, CNNewEnchantDlg::ID_FIRE, CNNewEnchantDlg::ID_WIND,
                        CNNewEnchantDlg::ID_GROUND, CNNewEnchantDlg::ID_START, CNNewEnchantDlg::ID_UPDATE})
            out += EnchantPageConst()->GetButton(id)->IsEnabled() ? '1' : '0';
        return out;
    }
    // Does not open the window: the lookup result is used without a null check, so the making
    // window has to be open already.
    const CNNewEnchantDlg* EnchantPageConst() const {
        return dynamic_cast<CNNewMakeItemDlg*>(client->GetDialog(CNNewMakeItemDlg::kIndex))->GetEnchantPage();
    }
    // Goes straight to the page's event handler and not through the button, so the button's
    // enabled state does not hold the press back by itself.
    void Press(SI16 button) { Page()->OnEvent(EVENT_BUTTON_CLICKED, button); }
    // The records are cleared before the press, so the returned notices and the messages a test
    // reads afterwards come from this start. An empty result means that it was not refused.
    std::vector<std::string> Start() {
        ClearRecords();
        Press(CNNewEnchantDlg::ID_START);
        return Notices();
    }
    SI32 m_siStones = 0;
};

TEST_F(EnchantPageTest, EachListTakesOnlyTheItemsItIsFor) {
    cltItem iron;
    iron.InitUnique(kIron);
    sDragItem drop = Drop(15, iron, CNNewEnchantDlg::kDialogId, CNNewEnchantDlg::ID_ITEM);
    EXPECT_TRUE(Page()->OnDrop(&drop));
    drop.siTargetControlId = CNNewEnchantDlg::ID_MATERIAL;
    EXPECT_TRUE(Page()->OnDrop(&drop));
    drop.siTargetControlId = CNNewEnchantDlg::ID_ELEMENTS;
    EXPECT_TRUE(Page()->OnDrop(&drop));
    // With no item placed yet, the material and element lists give t5929 whatever is dropped.
    // After PlaceItem the same iron on the material list gives t5928 instead, so the answer
    // depends on what the page holds.
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t5927/t5928", "t5927/t5929", "t5927/t5929"}));

    PlaceItem(0, 0, false);
    ClearRecords();
    drop = Drop(kItemSlot, Slot(kItemSlot), CNNewEnchantDlg::kDialogId, CNNewEnchantDlg::ID_MATERIAL);
    EXPECT_TRUE(Page()->OnDrop(&drop));  // the enchant item's own cell
    drop = Drop(15, iron, CNNewEnchantDlg::kDialogId, CNNewEnchantDlg::ID_MATERIAL);
    EXPECT_TRUE(Page()->OnDrop(&drop));
    AddItem(13005, 2);
    cltItem spear;
    spear.InitUnique(13005);
    // The spear is an item of its own number, so it cannot serve as the sword's material and gets
    // t5931, a different notice from the iron's.
    drop = Drop(30, spear, CNNewEnchantDlg::kDialogId, CNNewEnchantDlg::ID_MATERIAL);
    EXPECT_TRUE(Page()->OnDrop(&drop));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t5927/t5930", "t5927/t5928", "t5927/t5931"}));
    // The sword was dropped before ClearRecords and still shows here, so that call leaves this
    // list alone. None of the refused drops added an entry.
    EXPECT_EQ(Inventory()->clAdded, std::vector<std::string>{"item 20"});
    drop.siTargetControlId = CNNewEnchantDlg::ID_WATER;
    // The target is a button and not one of the lists, so the page does not take the drop and
    // returns false.
    EXPECT_FALSE(Page()->OnDrop(&drop));
}

TEST_F(EnchantPageTest, AStoneOfAnotherElementIsRefusedAndTheAnyElementStonesFitEveryItem) {
    PlaceItem(0, 3);  // a water item
    // 5350 is a fire stone and the item is water, so the elements clash.
    EXPECT_EQ(PlaceStone(5350, 1), std::vector<std::string>{"t5927/t5932"});
    for (SI32 stone : {5355, 5370, 5400, 13606, 13607}) EXPECT_TRUE(PlaceStone(stone, 1).empty()) << stone;
    EXPECT_EQ(PlaceStone(5413, 1), std::vector<std::string>{"t7940/t7949"});
    // The 2 are the sword and its twin, the 6 the five stones of the loop and 5413. So the notice
    // for 5413 is no refusal, as the stone was placed, while the refused 5350 is not counted.
    EXPECT_EQ(Inventory()->clAdded.size(), 2u + 6u);
}

TEST_F(EnchantPageTest, TheItemsOwnElementIsChosenAndPressingTheChosenOneAgainOnAPlainItemChoosesNone) {
    PlaceItem(0, 4);  // water, armour
    EXPECT_EQ(Enabled(), "100011");
    // The item carries 4, but the selection holds 3, the lower of the two water types.
    EXPECT_EQ(Selection().siEnchantType, 3);

    Page()->Reset();
    PlaceItem(0, 0);
    // A plain item has no element of its own, so the four element buttons are open for a choice.
    EXPECT_EQ(Enabled(), "111111");
    Press(CNNewEnchantDlg::ID_WIND);
    EXPECT_EQ(Enabled(), "001011");
    EXPECT_EQ(Selection().siEnchantType, 5);
    Press(CNNewEnchantDlg::ID_WIND);
    // The second press takes the choice back: the type falls from 5 to 0, the other elements open
    // again, and the start then refuses because none is chosen.
    EXPECT_EQ(Enabled(), "111111");
    EXPECT_EQ(Selection().siEnchantType, 0);
    EXPECT_EQ(Start(), std::vector<std::string>{"t5912/t5913"});
}

TEST_F(EnchantPageTest, StoneChangeAsksWithTheNewElementAndOkSendsTheChange) {
    PlaceItem(0, 0);
    PlaceStone(5413, 1);
    Press(CNNewEnchantDlg::ID_FIRE);
    auto* box = dynamic_cast<TestMsgBox*>(client->GetDialog(DLG_MSGBOX0));
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->clRequest.szTitle, "t7940");
    EXPECT_STREQ(box->clRequest.szText, "change to e2?");  // an element kind of 0 takes the type one higher
    EXPECT_EQ(box->clRequest.siKind, 1);
    EXPECT_EQ(box->clRequest.siMsgNumber, 0);
    // The box answers to the making window and not to the page, so the test calls RetMsgBox on the
    // window.
    EXPECT_EQ(box->clRequest.pOwner, Window());
    EXPECT_EQ(box->clData, Bytes().Put<SI16>(kSword).Put<SI16>(0).Put<UI8>(0).Put<UI8>(0).v);
    // Fire is type 1, and one higher gives 2, the same number as in the box's text. The type is
    // already selected before the box is answered.
    EXPECT_EQ(Selection().siEnchantType, 2);

    ClearRecords();
    // Hands back the bytes the box was opened with, as the answer to the box would.
    Window()->RetMsgBox(true, 0, box->clData.data(), static_cast<SI16>(box->clData.size()));
    // The fields are the item, its slot 20, the new type 2 and the slot 22 of the stone: four
    // SI16, 8 bytes, 13 with the header.
    EXPECT_EQ(Bodies(MSG_ENCHANT_CHANGEELEMENT),
              std::vector<std::vector<UI8>>{Bytes().Put<SI16>(kSword).Put<SI16>(kItemSlot).Put<SI16>(2).Put<SI16>(22).v});
    EXPECT_EQ(client->sent[0].size(), 13u);
}

TEST_F(EnchantPageTest, AnotherAnswerLimitsTheButtonsAndRemovingTheChangeStoneResetsThePage) {
    PlaceItem(0, 3);
    PlaceStone(5413, 1);
    // Laid out like the data of the box above: two SI16 and then two bytes, so the 3 at offset 4
    // is the element, water.
    UI8 data[6] = {0, 0, 0, 0, 3, 0};
    Window()->RetMsgBox(false, 0, data, sizeof data);
    // Water is the item's present element and is closed, while the three others stay open to
    // change to. Start and update are disabled.
    EXPECT_EQ(Enabled(), "011100");
    Window()->LimitElementButtons(9);  // no element: nothing changes
    EXPECT_EQ(Enabled(), "011100");

    CListView* elements = Page()->GetList(CNNewEnchantDlg::ID_ELEMENTS);
    // The right click has to land on the first stone's cell. The selected index is asserted before
    // the event is raised by hand, so a miss shows there and not in the checks that follow.
    elements->SetFocus(true);
    elements->MouseProc(platform::WM_RBUTTONDOWN, 12, 62, nullptr, nullptr);
    ASSERT_EQ(elements->GetSelectedIndex(), 0);
    Page()->OnEvent(EVENT_LISTVIEW_RBUTTONUP, CNNewEnchantDlg::ID_ELEMENTS);
    EXPECT_EQ(Selection().siEnchantItemSlot, 0);
    EXPECT_EQ(Selection().siEnchantMaterialSlot, 0);
    EXPECT_EQ(Selection().siElementSlot[0], 0);
    EXPECT_EQ(Page()->GetItem().siUnique, 0);
    EXPECT_EQ(Enabled(), "111111");
    // The item, its twin and the stone each have their inventory flag set back to 0, so taking out
    // one stone frees the three cells.
    EXPECT_EQ(Inventory()->clFlags, (std::vector<std::string>{"20=0", "21=0", "22=0"}));
}

TEST_F(EnchantPageTest, TheStartRefusesInItsOrder) {
    enum Arrange { TopGrade, NoElement, OtherWindow, Closed };
    struct Case {
        const char* what;
        Arrange arrange;
        std::vector<std::string> notices;
    };
    const Case cases[] = {
        {"the highest grade, before anything else", TopGrade, {"t5912/t5933"}},
        {"no element chosen", NoElement, {"t5912/t5913"}},
        {"the enchant-other window open", OtherWindow, {"t5912/t5914"}},
        {"enchanting closed", Closed, {"t5912/ENCHANT_COMMING_SOON"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Page()->Reset();
        // The top-grade case also has element 0, so two refusals apply at once and the grade's
        // must win. The no-element case has grade 0 and element 0; the last two cases use element
        // 1, so neither of those checks stops them first.
        PlaceItem(c.arrange == TopGrade ? 10 : 0, c.arrange == TopGrade || c.arrange == NoElement ? 0 : 1);
        if (c.arrange == OtherWindow) client->CreateInterface(DLG_NEWENCHANTOTHER, false);
        // The setting stays at 0 until after the loop, so this case has to be the last one.
        if (c.arrange == Closed) client->uiWorldSetting[15] = 0;
        EXPECT_EQ(Start(), c.notices);
        EXPECT_TRUE(Bodies(MSG_ENCHANT_SELECT).empty());
        EXPECT_TRUE(Queued().empty());
        // A window left open here would also refuse the start of the next case.
        if (CDialogBase* other = client->GetDialog(DLG_NEWENCHANTOTHER)) client->DestroyInterface(other);
    }
    // closed: the start stays disabled until the page is reset
    EXPECT_EQ(Enabled().substr(4, 1), "0");
    client->uiWorldSetting[15] = 1;
    Page()->Reset();
    EXPECT_EQ(Enabled().substr(4, 1), "1");
}

TEST_F(EnchantPageTest, EachGradeNeedsItsMaterialAndStones) {
    struct Case {
        const char* what;
        SI32 grade;
        SI32 element;
        bool material;
        // Pairs of item number and count; each pair becomes one stack in its own slot.
        std::vector<std::pair<SI32, SI32>> stones;
        bool sealed;
        std::vector<std::string> notices;
    };
    // a fire weapon of grade 3 (to 4) needs 7 fire stones; with stone 5370 also 7 of those
    const Case cases[] = {
        {"grade 0 with its twin and no stone", 0, 1, true, {}, true, {}},
        {"grade 0 without the twin", 0, 1, false, {}, true, {"t5912/grade 1 refused"}},
        {"grade 3 with seven fire stones", 3, 1, true, {{5350, 7}}, true, {}},
        {"grade 3 with six", 3, 1, true, {{5350, 6}}, true, {"t5912/grade 4 needs Item x7"}},
        {"grade 3 with too few any-element stones", 3, 1, true, {{5350, 7}, {5370, 6}}, true, {"t5912/stones 7"}},
        {"grade 3 with enough any-element stones", 3, 1, true, {{5350, 7}, {5370, 7}}, true, {}},
        {"grade 10 never passes", 10, 1, true, {{5350, 99}}, true, {"t5912/grade 11 refused"}},
        {"an unsealed item", 0, 1, true, {}, false, {"t5912/t5940"}},
        {"an unsealed item with stone 13607", 0, 1, true, {{13607, 1}}, false, {}},
    };
    // The order test does not set this value and gets t5933 for grade 10; here the same grade is
    // refused with "grade 11 refused", a text that names the grade aimed at.
    items->GetItemInfo(kSword)->siValue2 = 12;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Page()->Reset();
        // The queue, the page and the stone slots start fresh for each case, or a request queued
        // by an earlier passing case would be counted again.
        Inventory()->clQueue.Clear();
        m_siStones = 0;
        PlaceItem(c.grade, c.element, c.material);
        if (!c.sealed) {
            // A date makes the item unsealed. PlaceItem has already put it on the page without
            // one, so the page is given the item once more.
            Slot(kItemSlot).uiDateYear = 26;
            Slot(kItemSlot).uiDateMonth = Slot(kItemSlot).uiDateDay = 1;
            Page()->SetOriginal(Slot(kItemSlot));
        }
        for (const auto& [unique, count] : c.stones) PlaceStone(unique, count);
        EXPECT_EQ(Start(), c.notices);
        // No notice must go with exactly one select message and one queued use, and a notice with
        // neither, so a refused start leaves nothing half done.
        const bool passed = c.notices.empty();
        EXPECT_EQ(Bodies(MSG_ENCHANT_SELECT).size(), passed ? 1u : 0u);
        EXPECT_EQ(Queued(), passed ? std::vector<std::string>{"20010 13000 1"} : std::vector<std::string>{});
    }
}

TEST_F(EnchantPageTest, TheStartSendsTheSelectionAndThePumpSends304) {
    PlaceItem(1, 1);
    PlaceStone(5350, 5);
    PlaceStone(13606, 2);
    EXPECT_TRUE(Start().empty());
    // The slots are 20, 21 and the two stone stacks in 22 and 23, then two unused places as 0 and
    // the element type 1. Seven SI32 make 28 bytes, 33 with the header.
    EXPECT_EQ(Bodies(MSG_ENCHANT_SELECT), std::vector<std::vector<UI8>>{Bytes()
                                                                             .Put<SI32>(kItemSlot)
                                                                             .Put<SI32>(kMaterialSlot)
                                                                             .Put<SI32>(22)
                                                                             .Put<SI32>(23)
                                                                             .Put<SI32>(0)
                                                                             .Put<SI32>(0)
                                                                             .Put<SI32>(1)
                                                                             .v});
    EXPECT_EQ(client->sent[0].size(), 33u);
    ClearRecords();
    // The start sends the selection at once but only queues the use of the item; the pump then
    // sends that as 304, with 8 bytes of body and 13 in all.
    RunDialogActionPump(client.get());
    ASSERT_EQ(Bodies(MSG_USEITEM_SPECIAL2).size(), 1u);
    EXPECT_EQ(client->sent[0].size(), 13u);
    EXPECT_EQ(Bodies(MSG_USEITEM_SPECIAL2)[0].size(), 8u);
}

TEST_F(EnchantPageTest, TheMaterialUpdateNeedsStone5400AndAnItemThatQualifies) {
    PlaceItem(0, 0);
    Press(CNNewEnchantDlg::ID_UPDATE);  // no stone 5400: nothing
    EXPECT_TRUE(client->sent.empty());
    PlaceStone(5400, 1);
    Press(CNNewEnchantDlg::ID_UPDATE);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t5912/t7080"});
    // The slot is changed in place without another SetOriginal, so the update judges the inventory
    // item as it stands at the press. With the use days and rare grade set, it passes.
    Slot(kItemSlot).uiDateUseDay = 30;
    Slot(kItemSlot).SetRareGrade(5);
    ClearRecords();
    Press(CNNewEnchantDlg::ID_UPDATE);
    // Three SI32: the item, its slot 20 and the slot 22 of stone 5400, so 12 bytes and 17 with the
    // header.
    EXPECT_EQ(Bodies(MSG_ENCHANT_UPDATEMATERIAL),
              std::vector<std::vector<UI8>>{Bytes().Put<SI32>(kSword).Put<SI32>(kItemSlot).Put<SI32>(22).v});
    EXPECT_EQ(client->sent[0].size(), 17u);
    // under switch 102 the type decides, not the rare grade
    client->SetCountrySwitch(Switch_UseDayPlusRevitalize, true);
    // The rare grade is taken away again while the use days stay, and the update still goes out
    // under the switch.
    Slot(kItemSlot).SetRareGrade(0);
    ClearRecords();
    Press(CNNewEnchantDlg::ID_UPDATE);
    EXPECT_EQ(Bodies(MSG_ENCHANT_UPDATEMATERIAL).size(), 1u);
    // Without use days the update fails under the switch too, with t8075 and not the t7080 given
    // while the switch was off.
    Slot(kItemSlot).uiDateUseDay = 0;
    ClearRecords();
    Press(CNNewEnchantDlg::ID_UPDATE);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t5912/t8075"});
}

}  // namespace
}  // namespace makingtest
