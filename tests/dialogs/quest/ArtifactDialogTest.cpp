// The artifact window and its four pages: the tabs, the shared rules, the drops, the work animation
// on a fake clock and the requests.
#include <cstring>

#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManagerClient.h"
#include "common/protocol/Msg7300Dismantle.h"
#include "common/protocol/Msg8000DailyQuest.h"
#include "dialogs/quest/artifact/CNArtifactBaseDlg.h"
#include "dialogs/quest/artifact/NArtifactMixtureDlg.h"
#include "dialogs/quest/artifact/NArtifactRemoveDlg.h"
#include "dialogs/quest/artifact/NArtifactRestoreDlg.h"
#include "dialogs/quest/artifact/NArtifactSlotCreateDlg.h"
#include "graphics/GlobalImages.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CStaticText.h"
#include "platform/Clock.h"
#include "tests/dialogs/quest/QuestFixture.h"
#include "tests/support/RecordingGraphics.h"
#include "common/records/DialogIndexCore.h"

namespace {

using namespace questtest;

// The tests name items by these numbers, and SetUp's table gives each its type, level, attribute
// bits and block value. The removal page tells its materials apart by number: kRemoveMaterial has
// the same row as 1803 and 1804, yet the page refuses to work with it, so those two values cannot
// be changed freely.
constexpr SI16 kSword = 100, kLowSword = 101, kCrystal = 200, kHighCrystal = 201, kSlotMaterial = 202,
               kRemoveMaterial = 203, kPotion = 300, kNecklace = 301, kRemover = 1803, kKeeper = 1804;
// Upgrade-blocked items (their information's fourth value 1), which no crystal page takes.
constexpr SI16 kBlockedCrystal = 204, kBlockedSlotMaterial = 205, kBlockedRemover = 206;

// Opens the real window over a small item table, with message boxes, sent messages and time under
// the test's control. Tests drop items straight onto a page, answer its questions through the
// window's RetMsgBox, run the animation with RunAnimation, then read the page's entries or the
// bytes that were sent.
class ArtifactTest : public QuestDialogFixture {
protected:
    // The order matters: the texts and the item table have to be in place before the window is
    // built, and the sent messages are cleared after that, because building the restore page
    // already sends a request.
    void SetUp() override {
        QuestDialogFixture::SetUp();
        // A question is recorded instead of being shown, so a test has to supply the answer itself
        // by calling the window's RetMsgBox with the box's number.
        DialogClasses().Set(DLG_MSGBOX0, {[]() -> CDialogBase* { return new RecordingBox(); }, nullptr, nullptr});
        // The list is static and outlives a fixture, so questions from an earlier test would
        // otherwise still be in it.
        RecordingBox::shown.clear();
        WriteArtifactLayouts();
        g_clTextMgr.Init();
        // Most texts are their own number with a letter in front, so a failed comparison names the
        // text that appeared. A notice is read back as title and text joined by a bar: texts 836
        // and 8084 give "Art|N8084".
        const std::string bytes = testsupport::TableBytes(
            "836\tArt\n578\tAsk\n8360\tMake a slot?\n8082\tN8082\n8084\tN8084\n8087\tN8087\n8090\tN8090\n"
            "8357\tN8357\n8402\tN8402\n8199\tE8199\n8200\tE8200\n8201\tE8201\n8202\tE8202\n8378\t%s %d/%d (%d)\n"
            "1785\tStr\n8085\tN8085\n8686\tN8686\n8209\tRemove\n9875\tKeep\n8393\tRestore?\n8398\tN8398\n"
            "8399\tN8399\n8400\tN8400\n");
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
        items = client->Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
        items->InitItemTypes();
        // The block value defaults to 0, so just the last three rows set it. Each of those repeats
        // the type, level and attribute of a usable item, which leaves the block as the one reason
        // to refuse it. Item 1 shares the potion's type, 18, to show that it is accepted as an
        // artifact by its number.
        struct Row {
            SI16 unique;
            SI32 type, level;
            UI32 atb;
            SI32 block = 0;
        } rows[] = {{kSword, 1, 45, 0},         {kLowSword, 8, 10, 0},
                    {kCrystal, 25, 20, 0},      {kHighCrystal, 25, 60, 0},
                    {kSlotMaterial, 25, 0, ITEMINFOATB_CRYSTAL_SLOT_CREATE},
                    {kRemoveMaterial, 25, 0, ITEMINFOATB_CRYSTAL_REMOVE},
                    {kPotion, 18, 1, 0},        {1, 18, 1, 0},
                    {kNecklace, 11, 1, 0},      {kRemover, 25, 0, ITEMINFOATB_CRYSTAL_REMOVE},
                    {kKeeper, 25, 0, ITEMINFOATB_CRYSTAL_REMOVE},
                    {kBlockedCrystal, 25, 20, 0, 1},
                    {kBlockedSlotMaterial, 25, 0, ITEMINFOATB_CRYSTAL_SLOT_CREATE, 1},
                    {kBlockedRemover, 25, 0, ITEMINFOATB_CRYSTAL_REMOVE, 1}};
        for (const Row& r : rows) {
            cltItem item;
            item.InitUnique(r.unique);
            items->AddItemInfo(0, 0, "Thing", r.type, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0, nullptr,
                               false, 0);
            // The level, attribute and block value are written into the stored information after
            // the item is added, so the entry is looked up again by its number.
            cltItemInfo* info = items->GetItemInfo(r.unique);
            ASSERT_NE(info, nullptr);
            info->sCondition.siLevel = r.level;
            info->uiAtb = r.atb;
            info->siValue4 = r.block;
        }
        // The page pointers below belong to this window and are good only while it exists. The one
        // test that destroys and rebuilds the window uses none of them afterwards.
        client->CreateInterface(DLG_ARTIFACTBASE, false);
        window = client->GetDialogAs<CNArtifactBaseDlg>(DLG_ARTIFACTBASE);
        ASSERT_NE(window, nullptr);
        mix = window->GetMixture();
        slot = window->GetSlotCreate();
        remove = window->GetRemove();
        restore = window->GetRestore();
        // Drops the request for waiting items that the restore page sends when it is built, so
        // each test counts just its own messages.
        client->sent.clear();
        // From here time stands still until a test moves it, which makes the effect and blink
        // frames repeatable.
        platform::SetFakeClock(100000);
    }
    void TearDown() override {
        platform::ClearFakeClock();
        QuestDialogFixture::TearDown();
    }
    // Fields that are not given keep their initial values, so a whole item can later be compared
    // byte for byte with the one in a message.
    static cltItem Item(SI16 unique, SI16 count = 1, UI8 slots = 0) {
        cltItem item{};
        item.siUnique = unique;
        item.siItemNum = count;
        item.uiCrystalSlotNum = slots;
        return item;
    }
    // Hands the page a finished drag without going through the window, so it works on hidden pages
    // too. The result says whether the page took the drag, not whether it kept the item: a busy
    // page returns true and ignores it. Tests therefore check the entries afterwards.
    static bool Drop(NArtifactPageDlg* page, SI32 target, SI32 source, const cltItem& item) {
        sDragItem drag{};
        drag.siKind = DRAGITEM_KIND_ITEM;
        drag.siTargetControlId = target;
        drag.siSourceSlot = source;
        drag.clItem = item;
        return page->OnDrop(&drag);
    }
    // Returns an empty text when there was no notice, so a comparison fails instead of reading
    // past an empty list.
    std::string LastNotice() {
        const auto n = Notices();
        return n.empty() ? "" : n.back();
    }
    bool Enabled(NArtifactPageDlg* page, SI16 id) { return page->Control(id)->IsEnabled(); }
    // Draws and acts until the page has sent or given up: the gauge, then the effect at 50 ms a frame.
    void RunAnimation(NArtifactPageDlg* page) {
        // The time given to ActionTick is separate from the fake clock that the effect frames
        // follow, so the two advance independently here.
        UI32 now = 200000;
        // Each draw lengthens the gauge by one piece. Pieces lie 2 apart starting at offset 2, so
        // the 152nd lies at 2 + 2 * 151 = 304, right beside the end piece at 306.
        for (int i = 0; i < 152; ++i) page->DrawFront(0, 0);
        // The full gauge becomes the effect on a tick, not on a draw, so drawing alone would never
        // get past this point.
        window->ActionTick(now += 101);
        // A failed ASSERT leaves this helper but not the test that called it, so the caller's
        // later checks still run and may fail as well.
        ASSERT_TRUE(page->m_bEffect);
        // Reaching frame 12 takes twelve advances. Thirteen rounds leave room for one draw that
        // does not move the frame, and the bound keeps a stuck effect from looping forever.
        for (int frame = 0; frame < 13 && page->m_siEffectFrame < 12; ++frame) {
            page->DrawFront(0, 0);
            platform::AdvanceFakeClock(50);
        }
        EXPECT_EQ(page->m_siEffectFrame, 12);
        // This tick finds the effect finished, and the page then repeats its check and either
        // sends its request or gives up. In both cases it stops working.
        window->ActionTick(now += 101);
        EXPECT_FALSE(page->IsWorking());
    }
    std::vector<std::vector<UI8>> Sent(UI16 type) const { return SentMessages(type); }
    // The one message of the type sent, whole: its body.
    template <class Body>
    Body OnlySent(UI16 type) const {
        // An ASSERT cannot be used in a function that returns a value, so a wrong count or size is
        // recorded as a failure and a zeroed body is returned. The caller goes on, and its field
        // checks then fail too.
        Body body{};
        const auto sent = Sent(type);
        if (sent.size() != 1 || sent[0].size() != 5 + sizeof body) {
            ADD_FAILURE() << type << " sent " << sent.size() << " times";
            return body;
        }
        // The body starts after the five header bytes, an offset that need not suit the
        // structure's alignment, so it is copied rather than read in place.
        std::memcpy(&body, sent[0].data() + 5, sizeof body);
        return body;
    }

    cltItemManager* items = nullptr;
    CNArtifactBaseDlg* window = nullptr;
    NArtifactMixtureDlg* mix = nullptr;
    NArtifactSlotCreateDlg* slot = nullptr;
    NArtifactRemoveDlg* remove = nullptr;
    NArtifactRestoreDlg* restore = nullptr;
};

TEST(ArtifactRules, MaximumSlotsByRequiredLevel) {
    // The cases sit on both sides of each step: 0 and 1, 29 and 30, 59 and 60, 89 and 90. Later
    // tests rely on two of these ranges: the level 45 sword may have three slots and the level 10
    // sword two.
    const std::pair<SI32, SI32> cases[] = {{-1, 0}, {0, 0}, {1, 2}, {29, 2}, {30, 3}, {59, 3}, {60, 4}, {89, 4}, {90, 5}, {200, 5}};
    for (auto [level, slots] : cases) EXPECT_EQ(artifact::MaxCrystalSlots(level), slots) << level;
}

TEST_F(ArtifactTest, SlotTextCountsDurabilityInThreeHundredsAndUniqueOneIsAnArtifact) {
    cltCrystalSlot s{};
    s.siCrystalUnique = kCrystal;
    s.siDurability = 900;
    s.siValue3 = 1500;
    s.uiAbilityCode = 1;
    s.uiAbilityValue = 3;
    // Current and greatest durability are each divided by 300: 900 / 300 = 3 and 1500 / 300 = 5.
    EXPECT_NE(artifact::SlotText(s).find("\r\n 3 / 5"), std::string::npos) << artifact::SlotText(s);
    const cltItem crystal = artifact::CrystalFromSlot(s);
    EXPECT_EQ(crystal.siItemNum, 1);
    // The crystal rebuilt from a slot carries the slot's greatest durability, 1500, and not the
    // 900 it has left.
    EXPECT_EQ(artifact::CrystalDurability(crystal), 1500);
    EXPECT_TRUE(artifact::IsArtifactItem(1));  // type 18, yet an artifact
    EXPECT_TRUE(artifact::IsArtifactItem(kSword));
    EXPECT_FALSE(artifact::IsArtifactItem(kPotion));
    EXPECT_FALSE(artifact::IsArtifactItem(999));     // no information
    EXPECT_FALSE(artifact::IsArtifactItem(30000));  // outside the table
}

TEST_F(ArtifactTest, TabsResetEveryPageAndNothingAnswersWhileAPageWorks) {
    auto* explain = dynamic_cast<CStaticText*>(window->Control(CNArtifactBaseDlg::ID_EXPLAIN));
    ASSERT_NE(explain, nullptr);
    EXPECT_STREQ(explain->GetText(), "E8201");
    EXPECT_TRUE(mix->IsShown());
    EXPECT_FALSE(slot->IsShown() || window->GetRestore()->IsShown() || window->GetRemove()->IsShown());
    // Tab 95 comes last so that the loop ends on the mixture page, which the checks after it
    // expect to be current.
    const std::pair<SI16, const char*> tabs[] = {{97, "E8199"}, {96, "E8200"}, {98, "E8202"}, {95, "E8201"}};
    for (auto [tab, text] : tabs) {
        // The mixture page gets an item in every round, even while another page is shown, so each
        // tab press has something to clear.
        ASSERT_TRUE(Drop(mix, NArtifactMixtureDlg::ID_EQUIP, 20, Item(kSword, 1, 2)));
        window->OnEvent(0, tab);
        EXPECT_STREQ(explain->GetText(), text);
        EXPECT_EQ(mix->GetEntry(0).siUnique, 0) << tab;  // the tab shown included
        EXPECT_EQ(window->Control(tab)->m_siFontWeight, 700);
    }
    // The slot page is put to work while the mixture page is the one shown. One working page is
    // enough to block the whole window: its tabs, its control 0 and drops on the other pages.
    slot->m_bGauge = 1;
    window->OnEvent(0, 97);
    EXPECT_EQ(window->GetCurrentPage(), CNArtifactBaseDlg::PAGE_MIXTURE);
    window->OnEvent(0, 0);
    EXPECT_NE(client->GetDialog(DLG_ARTIFACTBASE), nullptr);
    EXPECT_TRUE(Drop(mix, NArtifactMixtureDlg::ID_EQUIP, 20, Item(kSword, 1, 2)));  // taken, and ignored
    EXPECT_EQ(mix->GetEntry(0).siUnique, 0);
}

TEST_F(ArtifactTest, MessageBoxesGoToTheirPagesAndCancelChangesNothing) {
    // The slot page is made ready first, so any of the next three answers would visibly start its
    // gauge if it wrongly arrived there.
    Drop(slot, NArtifactSlotCreateDlg::ID_EQUIP, 20, Item(kSword, 1, 2));
    Drop(slot, NArtifactSlotCreateDlg::ID_MATERIAL, 21, Item(kSlotMaterial, 4));
    window->RetMsgBox(false, 0, nullptr, 0);
    window->RetMsgBox(true, 1, nullptr, 0);  // the restore page's
    // No page owns box number 7, so even a confirmed answer has no effect.
    window->RetMsgBox(true, 7, nullptr, 0);
    EXPECT_FALSE(window->IsBusy());
    window->RetMsgBox(true, 0, nullptr, 0);
    EXPECT_TRUE(slot->m_bGauge);
    EXPECT_FALSE(Enabled(slot, NArtifactSlotCreateDlg::ID_CREATE));
}

TEST_F(ArtifactTest, MixtureDropsAreCheckedAgainstTheEquipment) {
    // A crystal is judged against the equipment, so without one it is refused and the slot's
    // position stays at -1, which means none on this page.
    Drop(mix, NArtifactMixtureDlg::ID_SLOT0, 30, Item(kCrystal));
    EXPECT_EQ(LastNotice(), "Art|N8084");
    EXPECT_EQ(mix->GetCrystalPos(0), -1);
    EXPECT_FALSE(Drop(mix, NArtifactMixtureDlg::ID_EQUIP, 20, Item(kPotion)));
    ASSERT_TRUE(Drop(mix, NArtifactMixtureDlg::ID_EQUIP, 20, Item(kSword, 1, 3)));
    EXPECT_EQ(mix->GetEquipPos(), 20);
    EXPECT_EQ(mix->Get<CEditBox>(NArtifactMixtureDlg::ID_SUMMARY)->GetText(), std::string("Thing 3/3 (0)"));

    Drop(mix, NArtifactMixtureDlg::ID_SLOT0, 30, Item(kCrystal, 5));
    // Entry 0 is the equipment and the crystals follow it, so slot 0 is entry 1. GetCrystalPos
    // counts the slots alone, starting from 0.
    EXPECT_EQ(mix->GetEntry(1).siUnique, kCrystal);
    EXPECT_EQ(mix->GetEntry(1).siItemNum, 5);
    // Position 30 already fills slot 0, and one inventory position may not serve two slots,
    // however many the stack holds.
    Drop(mix, NArtifactMixtureDlg::ID_SLOT0 + 1, 30, Item(kCrystal, 5));
    EXPECT_EQ(LastNotice(), "Art|N8090");
    EXPECT_EQ(mix->GetEntry(2).siUnique, 0);
    // All three are type 25 like a crystal. The two materials are turned away for their attribute
    // bits, and the third because its level 60 is above the sword's 45.
    for (auto [unique, text] : {std::pair{kSlotMaterial, "Art|N8082"}, {kRemoveMaterial, "Art|N8082"},
                                {kHighCrystal, "Art|N8357"}}) {
        // Position 31 is new, so the check for a repeated position cannot be what refuses these
        // items.
        Drop(mix, NArtifactMixtureDlg::ID_SLOT0 + 1, 31, Item(unique));
        EXPECT_EQ(LastNotice(), text) << unique;
        EXPECT_EQ(mix->GetEntry(2).siUnique, 0) << unique;
        EXPECT_EQ(mix->GetCrystalPos(1), -1) << unique;
    }
    // The next two drops are refused silently, so the count of notices has to stay the same.
    const size_t notices = Notices().size();
    Drop(mix, NArtifactMixtureDlg::ID_SLOT0 + 3, 32, Item(kCrystal));  // slot 4 of three
    EXPECT_EQ(mix->GetEntry(4).siUnique, 0);
    // Slot 2 exists and position 33 is unused, so the block value alone decides here.
    Drop(mix, NArtifactMixtureDlg::ID_SLOT0 + 2, 33, Item(kBlockedCrystal));
    EXPECT_EQ(mix->GetEntry(3).siUnique, 0);
    EXPECT_EQ(mix->GetCrystalPos(2), -1);
    EXPECT_EQ(Notices().size(), notices);

    mix->OnEvent(EVENT_LISTVIEW_RBUTTONDOWN, NArtifactMixtureDlg::ID_SLOT0);
    // The item and its position are cleared together. A position left behind would make a later
    // drop from the same place look like a repeat.
    EXPECT_EQ(mix->GetEntry(1).siUnique, 0);
    EXPECT_EQ(mix->GetCrystalPos(0), -1);
}

TEST_F(ArtifactTest, ARightPressKeepsACrystalAlreadyInTheItem) {
    cltItem sword = Item(kSword, 1, 2);
    // The values are the crystal, its current durability, its greatest durability, the ability
    // code and the ability value. 900 and 1500 appear as 3 / 5.
    sword.clCrystal[0] = {kCrystal, 900, 1500, 1, 3};
    Drop(mix, NArtifactMixtureDlg::ID_EQUIP, 20, sword);
    EXPECT_TRUE(mix->IsOccupied(0));
    EXPECT_EQ(mix->GetEntry(1).siUnique, kCrystal);
    // The same press that removes a dropped crystal leaves this one alone, because it is part of
    // the item and did not come from the inventory.
    mix->OnEvent(EVENT_LISTVIEW_RBUTTONDOWN, NArtifactMixtureDlg::ID_SLOT0);
    EXPECT_EQ(mix->GetEntry(1).siUnique, kCrystal);
    EXPECT_NE(std::string(mix->Get<CEditBox>(NArtifactMixtureDlg::ID_SLOTTEXT0)->GetText()).find(" 3 / 5"),
              std::string::npos);
}

TEST_F(ArtifactTest, MixtureWithoutCrystalsIsRefusedBeforeTheAnimation) {
    // Two empty slots and no crystal: the press is answered with a notice at once, and the button
    // stays usable because no gauge was started.
    Drop(mix, NArtifactMixtureDlg::ID_EQUIP, 20, Item(kSword, 1, 2));
    mix->OnEvent(0, NArtifactMixtureDlg::ID_MIXTURE);
    EXPECT_EQ(LastNotice(), "Art|N8082");
    EXPECT_FALSE(mix->IsWorking());
    EXPECT_TRUE(Enabled(mix, NArtifactMixtureDlg::ID_MIXTURE));
}

TEST_F(ArtifactTest, MixtureSendsTheItemAndItsCrystalsAfterTheAnimation) {
    cltItem sword = Item(kSword, 1, 3);
    // Slot 0 holds a crystal already in the item, slot 1 stays empty and slot 2 gets one from the
    // inventory, so a single message covers all three situations.
    sword.clCrystal[0] = {kCrystal, 600, 900, 2, 4};
    Drop(mix, NArtifactMixtureDlg::ID_EQUIP, 20, sword);
    Drop(mix, NArtifactMixtureDlg::ID_SLOT0 + 2, 33, Item(kCrystal, 7));
    mix->OnEvent(0, NArtifactMixtureDlg::ID_MIXTURE);
    ASSERT_TRUE(mix->m_bGauge);
    EXPECT_FALSE(Enabled(mix, NArtifactMixtureDlg::ID_MIXTURE));
    window->OnEvent(0, 97);  // no tab while working
    EXPECT_EQ(window->GetCurrentPage(), CNArtifactBaseDlg::PAGE_MIXTURE);
    RunAnimation(mix);
    static_assert(sizeof(sArtifactMixture) + 5 == 525);
    const auto m = OnlySent<sArtifactMixture>(GAMEMSG_REQUEST_ARTIFACT_MIXTURE);
    EXPECT_EQ(m.siEquipPos, 20);
    EXPECT_EQ(m.clEquip.siUnique, kSword);
    // Slots 0 to 2 exist on the sword and carry -1 unless a crystal was dropped there. Slots 3 and
    // 4 are beyond its slot count and stay zero. Slot 0 therefore has position -1 but a crystal
    // number, which tells it from the empty slot 1.
    const SI16 positions[5] = {-1, -1, 33, 0, 0};
    const SI16 uniques[5] = {kCrystal, 0, kCrystal, 0, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(m.siCrystalPos[i], positions[i]) << i;
        EXPECT_EQ(m.clCrystal[i].siUnique, uniques[i]) << i;
        // The request names one crystal for each filled slot, although the stack dropped on slot 2
        // held seven.
        EXPECT_EQ(m.clCrystal[i].siItemNum, uniques[i] ? 1 : 0) << i;
    }
    EXPECT_EQ(artifact::CrystalDurability(m.clCrystal[0]), 900);  // built from the slot

    // Setting the finished item takes its new crystals into the page, forgets all the inventory
    // positions and enables the button again. Until then the button stays off, so the same request
    // cannot be sent twice.
    cltItem back = sword;
    back.clCrystal[2] = {kCrystal, 300, 300, 1, 1};
    mix->SetEquip(back);
    EXPECT_EQ(mix->GetEntry(0).clCrystal[2].siCrystalUnique, kCrystal);
    EXPECT_EQ(mix->GetEquipPos(), -1);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(mix->GetCrystalPos(i), -1);
    EXPECT_TRUE(Enabled(mix, NArtifactMixtureDlg::ID_MIXTURE));
}

TEST_F(ArtifactTest, SlotCreationNeedsBothItemsAndRoomForASlot) {
    slot->OnEvent(0, NArtifactSlotCreateDlg::ID_CREATE);
    EXPECT_EQ(LastNotice(), "Art|N8084");
    Drop(slot, NArtifactSlotCreateDlg::ID_EQUIP, 20, Item(kPotion));
    EXPECT_EQ(LastNotice(), "Art|N8084");
    Drop(slot, NArtifactSlotCreateDlg::ID_MATERIAL, 21, Item(kSlotMaterial));
    EXPECT_EQ(LastNotice(), "Art|N8084");  // no equipment
    // The sword itself is accepted with all three of its slots in use. The lack of room is
    // reported when the material is dropped.
    Drop(slot, NArtifactSlotCreateDlg::ID_EQUIP, 20, Item(kSword, 1, 3));  // level 45: three at most
    Drop(slot, NArtifactSlotCreateDlg::ID_MATERIAL, 21, Item(kSlotMaterial));
    EXPECT_EQ(LastNotice(), "Art|N8087");
    EXPECT_EQ(slot->GetEntry(1).siUnique, 0);
    // With two slots out of three there is room, so the following refusals come from the material
    // itself.
    Drop(slot, NArtifactSlotCreateDlg::ID_EQUIP, 20, Item(kSword, 1, 2));
    // A plain crystal has the right type but lacks the slot creation attribute.
    Drop(slot, NArtifactSlotCreateDlg::ID_MATERIAL, 21, Item(kCrystal));
    EXPECT_EQ(LastNotice(), "Art|N8402");
    const size_t notices = Notices().size();
    Drop(slot, NArtifactSlotCreateDlg::ID_MATERIAL, 21, Item(kBlockedSlotMaterial));
    EXPECT_EQ(slot->GetEntry(1).siUnique, 0);
    EXPECT_EQ(Notices().size(), notices);  // refused without a word
    Drop(slot, NArtifactSlotCreateDlg::ID_MATERIAL, 21, Item(kSlotMaterial, 4));
    EXPECT_EQ(slot->GetEntry(1).siUnique, kSlotMaterial);

    // The button only asks. The gauge waits for a confirmed answer, so a cancel has nothing to
    // undo.
    slot->OnEvent(0, NArtifactSlotCreateDlg::ID_CREATE);
    EXPECT_EQ(RecordingBox::shown, std::vector<std::string>{"Ask|Make a slot?"});
    window->RetMsgBox(false, 0, nullptr, 0);
    EXPECT_FALSE(slot->IsWorking());
    EXPECT_TRUE(Enabled(slot, NArtifactSlotCreateDlg::ID_CREATE));

    // a new equipment drops the material and the result
    Drop(slot, NArtifactSlotCreateDlg::ID_EQUIP, 22, Item(kLowSword, 1, 0));
    EXPECT_EQ(slot->GetEntry(0).siUnique, kLowSword);
    EXPECT_EQ(slot->GetEntry(1).siUnique, 0);
}

TEST_F(ArtifactTest, SlotCreationSendsOnlyAPassedCheck) {
    Drop(slot, NArtifactSlotCreateDlg::ID_EQUIP, 20, Item(kSword, 1, 2));
    Drop(slot, NArtifactSlotCreateDlg::ID_MATERIAL, 21, Item(kSlotMaterial, 4));
    // Confirming runs the check and starts the gauge, so the test can answer without pressing the
    // button first.
    window->RetMsgBox(true, 0, nullptr, 0);
    RunAnimation(slot);
    static_assert(sizeof(sArtifactSlotCreate) + 5 == 181);
    const auto m = OnlySent<sArtifactSlotCreate>(GAMEMSG_REQUEST_CREATECRYSTALSLOT);
    EXPECT_EQ(m.siEquipPos, 20);
    EXPECT_EQ(m.siMaterialPos, 21);
    EXPECT_EQ(m.clMaterial.siUnique, kSlotMaterial);
    // One material is used for each slot made, so the message says 1 although the stack held four.
    EXPECT_EQ(m.clMaterial.siItemNum, 1);
    // The button stays off after sending and comes back when SetResult delivers the answer.
    EXPECT_FALSE(Enabled(slot, NArtifactSlotCreateDlg::ID_CREATE));

    cltItem grown = Item(kSword, 1, 3);
    slot->SetResult(grown);
    EXPECT_EQ(slot->GetResult().uiCrystalSlotNum, 3);
    // The grown item is held as the result and the equipment entry is emptied, so another creation
    // needs a new drop.
    EXPECT_EQ(slot->GetEntry(0).siUnique, 0);
    EXPECT_TRUE(Enabled(slot, NArtifactSlotCreateDlg::ID_CREATE));
}

TEST_F(ArtifactTest, ASlotCountAboveFourSendsNothingAndGivesTheButtonBack) {
    Drop(slot, NArtifactSlotCreateDlg::ID_EQUIP, 20, Item(kSword, 1, 2));
    Drop(slot, NArtifactSlotCreateDlg::ID_MATERIAL, 21, Item(kSlotMaterial, 4));
    window->RetMsgBox(true, 0, nullptr, 0);
    for (int i = 0; i < 152; ++i) slot->DrawFront(0, 0);
    // The check made on confirming saw two slots and passed. Changing the page's own item now
    // shows that the count is read again before sending, and that five slots stop the request.
    const_cast<cltItem&>(slot->GetEntry(0)).uiCrystalSlotNum = 5;  // changed under the animation
    window->ActionTick(300000);
    for (int frame = 0; frame < 13; ++frame) {
        slot->DrawFront(0, 0);
        platform::AdvanceFakeClock(50);
    }
    window->ActionTick(300200);
    EXPECT_TRUE(Sent(GAMEMSG_REQUEST_CREATECRYSTALSLOT).empty());
    EXPECT_TRUE(Enabled(slot, NArtifactSlotCreateDlg::ID_CREATE));
    EXPECT_FALSE(window->IsBusy());
}

// A sword of three slots with crystals of the given current durability in slots 0 and 1.
cltItem CrystalSword(SI16 durability0 = 3000, SI16 durability1 = 3000) {
    // Both crystals have a greatest durability of 3000, shown as 3000 / 300 = 10. The parameters
    // change just what is left of it.
    cltItem sword{};
    sword.siUnique = kSword;
    sword.siItemNum = 1;
    sword.uiCrystalSlotNum = 3;
    sword.clCrystal[0] = {kCrystal, durability0, 3000, 1, 3};
    sword.clCrystal[1] = {kCrystal, durability1, 3000, 1, 2};
    return sword;
}

const char* Caption(NArtifactPageDlg* page, SI16 id) { return page->Get<CButton>(id)->GetText(); }

TEST_F(ArtifactTest, RemovalMaterialsAreKeptOnlyOnSlotsHoldingACrystal) {
    using R = NArtifactRemoveDlg;
    Drop(remove, R::ID_SLOT0, 30, Item(kRemover, 3));  // no equipment yet
    EXPECT_FALSE(remove->IsChosen(1));
    // On this page a position of 0 means none, where the mixture and restore pages use -1.
    EXPECT_EQ(remove->GetMaterialPos(1), 0);
    EXPECT_STREQ(Caption(remove, R::ID_REMOVE), "Remove") << "the caption follows the material, even refused";
    Drop(remove, R::ID_EQUIP, 20, Item(kPotion));
    EXPECT_EQ(remove->GetEntry(0).siUnique, 0);
    EXPECT_EQ(remove->GetEquipPos(), 0);

    ASSERT_TRUE(Drop(remove, R::ID_EQUIP, 20, CrystalSword()));
    EXPECT_EQ(remove->GetEquipPos(), 20);
    EXPECT_EQ(remove->GetEntry(1).siUnique, kCrystal);
    EXPECT_EQ(remove->GetEntry(3).siUnique, 0);
    EXPECT_NE(std::string(remove->Get<CEditBox>(R::ID_SLOTTEXT0)->GetText()).find("10 / 10"), std::string::npos);
    EXPECT_STREQ(remove->Get<CEditBox>(R::ID_SLOTTEXT0 + 2)->GetText(), "");

    // Each row fails for one reason. The first two name slots without a crystal, and the other
    // three aim at slot 0, which has one, with an unsuitable material.
    struct Refused {
        SI32 target;
        cltItem material;
        const char* why;
    } refused[] = {{R::ID_SLOT0 + 2, Item(kRemover), "an empty slot"},
                   {R::ID_SLOT0 + 3, Item(kKeeper), "beyond the slot count"},
                   {R::ID_SLOT0, Item(kCrystal), "no removal material"},
                   {R::ID_SLOT0, Item(kPotion), "not a crystal item"},
                   {R::ID_SLOT0, Item(kBlockedRemover), "an upgrade-blocked material"}};
    for (const Refused& r : refused) {
        Drop(remove, r.target, 31, r.material);
        // Materials are numbered from 1 like the crystal entries, so the control ID_SLOT0 + 2 is
        // number 3.
        const SI32 k = r.target - R::ID_SLOT0 + 1;
        EXPECT_FALSE(remove->IsChosen(k)) << r.why;
        EXPECT_EQ(remove->GetMaterial(k).siUnique, 0) << r.why;
        EXPECT_EQ(remove->GetMaterialPos(k), 0) << r.why;
        EXPECT_EQ(remove->GetSelected(), R::kNone) << r.why;
    }
    // Item 1803 in the first row set "Remove" and 1804 in the second set "Keep". The three
    // materials after them left the caption alone, so only those two numbers change it.
    EXPECT_STREQ(Caption(remove, R::ID_REMOVE), "Keep");

    Drop(remove, R::ID_SLOT0, 30, Item(kRemover, 3));
    EXPECT_TRUE(remove->IsChosen(1));
    EXPECT_EQ(remove->GetMaterialPos(1), 30);
    EXPECT_EQ(remove->GetMaterial(1).siItemNum, 3);
    const size_t notices = Notices().size();
    // Slot 1 does hold a crystal, so the repeated position 30 is the one reason for this refusal.
    Drop(remove, R::ID_SLOT0 + 1, 30, Item(kRemover, 3));  // the same stack again
    EXPECT_EQ(LastNotice(), "Art|N8090");
    EXPECT_EQ(Notices().size(), notices + 1);
    EXPECT_FALSE(remove->IsChosen(2));

    remove->OnEvent(EVENT_LISTVIEW_RBUTTONUP, R::ID_SLOT0);
    EXPECT_FALSE(remove->IsChosen(1));
    EXPECT_EQ(remove->GetMaterial(1).siUnique, 0);
    EXPECT_EQ(remove->GetMaterialPos(1), 0);
    EXPECT_EQ(remove->GetEntry(1).siUnique, kCrystal) << "the crystal stays shown";

    Drop(remove, R::ID_SLOT0, 30, Item(kRemover, 3));
    window->ResetPages();  // a tab change keeps the positions and the caption
    EXPECT_EQ(remove->GetEntry(0).siUnique, 0);
    EXPECT_FALSE(remove->IsChosen(1));
    EXPECT_EQ(remove->GetMaterialPos(1), 30);
    EXPECT_STREQ(Caption(remove, R::ID_REMOVE), "Remove");
}

// Every refusal of the removal check is told before the animation and leaves the button enabled.
TEST_F(ArtifactTest, RemovalIsCheckedInFullBeforeTheAnimation) {
    using R = NArtifactRemoveDlg;
    // An empty notice means that the check passes and the gauge starts. Item 1804 needs more than
    // 1500 durability left, so 1500 is refused and 1501 passes, while 1803 works even at 1. The
    // plain removal material is taken by the slot but counts as neither, so its notice differs
    // from that for nothing chosen.
    struct Case {
        const char* name;
        bool equip;
        SI16 durability;
        SI32 target;
        SI16 material;
        const char* notice;
    } cases[] = {
        {"no equipment", false, 3000, 0, 0, "Art|N8084"},
        {"nothing chosen", true, 3000, 0, 0, "Art|N8085"},
        {"no counted material", true, 3000, R::ID_SLOT0, kRemoveMaterial, "Art|N8082"},
        {"1804 on a crystal of exactly 1500", true, 1500, R::ID_SLOT0, kKeeper, "Art|N8686"},
        {"1804 on a crystal of 1501", true, 1501, R::ID_SLOT0, kKeeper, ""},
        {"1803 on a worn crystal", true, 1, R::ID_SLOT0, kRemover, ""},
    };
    for (const Case& c : cases) {
        // The cases share one window, so each begins by clearing what the one before left on the
        // pages.
        window->ResetPages();
        // A potion is refused as equipment, which leaves the page without any for the first case.
        Drop(remove, R::ID_EQUIP, 20, c.equip ? CrystalSword(c.durability) : Item(kPotion));
        if (c.material) Drop(remove, c.target, 30, Item(c.material, 2));
        // Counted after the drops, so that only notices caused by the button press make a
        // difference.
        const size_t notices = Notices().size();
        remove->OnEvent(0, R::ID_REMOVE);
        if (c.notice[0]) {
            EXPECT_EQ(LastNotice(), c.notice) << c.name;
            EXPECT_FALSE(remove->IsWorking()) << c.name;
            EXPECT_TRUE(Enabled(remove, R::ID_REMOVE)) << c.name;
        } else {
            EXPECT_EQ(Notices().size(), notices) << c.name;
            EXPECT_TRUE(remove->m_bGauge) << c.name;
            EXPECT_FALSE(Enabled(remove, R::ID_REMOVE)) << c.name;
        }
    }
    // No case runs the animation to its end, so even the two that passed have sent nothing.
    EXPECT_TRUE(Sent(GAMEMSG_REQUEST_REMOVECRYSTAL).empty());
}

TEST_F(ArtifactTest, RemovalSendsTheChosenSlotsAfterTheAnimation) {
    using R = NArtifactRemoveDlg;
    const cltItem sword = CrystalSword();
    Drop(remove, R::ID_EQUIP, 20, sword);
    Drop(remove, R::ID_SLOT0 + 1, 31, Item(kKeeper, 4));
    remove->OnEvent(0, R::ID_REMOVE);
    RunAnimation(remove);
    const auto sent = Sent(GAMEMSG_REQUEST_REMOVECRYSTAL);
    ASSERT_EQ(sent.size(), 1u);
    // 5 header bytes and a body of 528.
    ASSERT_EQ(sent[0].size(), 533u);
    // the body laid out by hand: positions, the item, materials at count 1, the chosen bytes
    std::vector<UI8> body(528, 0);
    // An item takes 84 bytes and there are five slots. The equipment is at 4, the positions at 88,
    // the materials from 100 to 520 and the chosen bytes after them. Slot 1 therefore uses 88 + 2,
    // 100 + 84 and 520 + 1, and the remaining bytes must be zero.
    const SI16 equipPos = 20, materialPos = 31;
    cltItem material = Item(kKeeper, 1);
    std::memcpy(&body[0], &equipPos, 2);
    std::memcpy(&body[4], &sword, sizeof sword);
    std::memcpy(&body[88 + 2], &materialPos, 2);
    std::memcpy(&body[100 + 84], &material, sizeof material);
    body[520 + 1] = 1;
    EXPECT_EQ(std::vector<UI8>(sent[0].begin() + 5, sent[0].end()), body);
    EXPECT_FALSE(Enabled(remove, R::ID_REMOVE));

    cltItem back = sword;
    back.clCrystal[1] = {};
    // The returned item clears the chosen materials and their positions but keeps the equipment's
    // position at 20, where the mixture page goes back to -1.
    remove->SetEquip(back);
    EXPECT_EQ(remove->GetEntry(0).clCrystal[1].siCrystalUnique, 0);
    EXPECT_EQ(remove->GetEntry(2).siUnique, 0);
    EXPECT_FALSE(remove->IsChosen(2));
    EXPECT_EQ(remove->GetMaterialPos(2), 0);
    EXPECT_EQ(remove->GetEquipPos(), 20);
    EXPECT_TRUE(Enabled(remove, R::ID_REMOVE));
}

TEST_F(ArtifactTest, ARemovalRefusedAfterTheAnimationGivesTheButtonBack) {
    using R = NArtifactRemoveDlg;
    Drop(remove, R::ID_EQUIP, 20, CrystalSword());
    Drop(remove, R::ID_SLOT0, 31, Item(kKeeper));
    remove->OnEvent(0, R::ID_REMOVE);
    ASSERT_TRUE(remove->m_bGauge);
    // The press was checked at 3000 and passed. At 900 the same material no longer meets the limit
    // of more than 1500, so the second check, made after the effect, has to stop the message.
    const_cast<cltItem&>(remove->GetEntry(0)).clCrystal[0].siDurability = 900;  // worn under the animation
    RunAnimation(remove);
    EXPECT_EQ(LastNotice(), "Art|N8686");
    EXPECT_TRUE(Sent(GAMEMSG_REQUEST_REMOVECRYSTAL).empty());
    EXPECT_TRUE(Enabled(remove, R::ID_REMOVE));
}

// Unchosen crystals blink (one frame for the page, every 400 ms); a chosen slot carries its mark.
TEST_F(ArtifactTest, RemovalMarksChosenSlotsAndBlinksTheOthers) {
    // The sprites come from the global images, so these have to exist before the page is drawn and
    // before GetGlobalSpr is asked for them.
    client->pclGlobalImage = std::make_unique<CGlobalImage>();
    NArtifactRemoveDlg page(nullptr);
    page.Create(nullptr);
    // The sword is set directly, with no inventory position, because just the drawing is tested
    // here.
    page.SetEquip(CrystalSword());
    Drop(&page, NArtifactRemoveDlg::ID_SLOT0 + 1, 30, Item(kRemover));
    const CSprFile* chosen = client->GetGlobalSpr(256);
    const CSprFile* blink = client->GetGlobalSpr(260);
    ASSERT_TRUE(chosen && blink);
    const CControllerObj* cell0 = page.Control(NArtifactRemoveDlg::ID_SLOT0);
    const CControllerObj* cell1 = page.Control(NArtifactRemoveDlg::ID_SLOT0 + 1);
    // 4000 and 4400 are one blink step apart, so the two draws have to show different frames.
    platform::SetFakeClock(4000);
    testsupport::RecordingGraphics drawn;
    page.DrawFront(10, 20);
    platform::SetFakeClock(4400);
    page.DrawFront(10, 20);
    const auto blinks = drawn.OfImage(blink);
    ASSERT_EQ(blinks.size(), 2u);  // slot 0 only: slot 1 is chosen, slot 2 empty
    // The position given to DrawFront is added to the cell's own, and the blink sprite starts 10
    // further up and to the left.
    EXPECT_EQ(blinks[0].x, 10 + cell0->m_siX - 10);
    EXPECT_EQ(blinks[0].y, 20 + cell0->m_siY - 10);
    EXPECT_EQ(blinks[0].level, 16);
    EXPECT_NE(blinks[0].frame, blinks[1].frame);
    const auto marks = drawn.OfImage(chosen);
    // The mark is drawn once in each of the two passes and, unlike the blink, does not depend on
    // the clock.
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].x, 10 + cell1->m_siX + 42);
    EXPECT_EQ(marks[0].level, 8);
    EXPECT_EQ(marks[0].frame, 0);
}

TEST_F(ArtifactTest, TheRestorePageAsksForTheWaitingItemsWhenBuilt) {
    // SetUp has cleared the sent messages, so the request found below comes from building the
    // window a second time.
    client->DestroyInterface(window);
    client->CreateInterface(DLG_ARTIFACTBASE, false);
    const auto asked = Sent(GAMEMSG_REQUEST_DISMANTLELIST);
    ASSERT_EQ(asked.size(), 1u);
    // Bytes 1 and 2 are compared with themselves and so left open. The type follows with its low
    // byte first, 0x1C93, and then a body of two bytes holding 1. The first byte, checked below,
    // equals the whole length of 7.
    EXPECT_EQ(asked[0], (std::vector<UI8>{asked[0][0], asked[0][1], asked[0][2], 0x93, 0x1C, 1, 0}));
    EXPECT_EQ(asked[0][0], 7);
}

TEST_F(ArtifactTest, RestoreTakesWeaponsAndArmourOnlyAndNotWhileItemsWait) {
    using S = NArtifactRestoreDlg;
    struct Case {
        SI16 unique;
        const char* notice;
    } refused[] = {{kNecklace, "Art|N8399"}, {1, "Art|N8399"}, {kPotion, "Art|N8399"}, {999, "Art|N8399"}};
    for (const Case& c : refused) {
        Drop(restore, S::ID_EQUIP, 20, Item(c.unique));
        EXPECT_EQ(LastNotice(), c.notice) << c.unique;
        EXPECT_EQ(restore->GetItemPos(), -1) << c.unique;
    }
    EXPECT_TRUE(Drop(restore, S::ID_LIST0, 20, Item(kSword)));  // taken, ignored
    EXPECT_EQ(restore->GetItem().siUnique, 0);
    ASSERT_TRUE(Drop(restore, S::ID_EQUIP, 20, Item(kLowSword)));
    EXPECT_EQ(restore->GetItemPos(), 20);
    EXPECT_EQ(restore->GetItem().siUnique, kLowSword);

    // The first place is empty on purpose: one filled place anywhere in the list is enough to
    // block a new registration.
    cltItem waiting[5] = {{}, Item(kCrystal, 2)};
    restore->SetRestoredItems(waiting);
    EXPECT_EQ(restore->GetItem().siUnique, 0) << "the list takes the registered item's place";
    Drop(restore, S::ID_EQUIP, 21, Item(kSword));
    EXPECT_EQ(LastNotice(), "Art|N8400");
    EXPECT_EQ(restore->GetItem().siUnique, 0);
}

TEST_F(ArtifactTest, RestoreNeedsARegisteredItemAndARightClickForgetsItsPosition) {
    using S = NArtifactRestoreDlg;
    restore->OnEvent(0, S::ID_RESTORE);
    EXPECT_EQ(LastNotice(), "Art|N8398");
    Drop(restore, S::ID_EQUIP, 20, Item(kSword));
    // The item and its position go together, so a later restore cannot send a place whose item is
    // no longer shown.
    restore->OnEvent(EVENT_LISTVIEW_RBUTTONUP, S::ID_EQUIP);
    EXPECT_EQ(restore->GetItem().siUnique, 0);
    EXPECT_EQ(restore->GetItemPos(), -1);
    const size_t notices = Notices().size();
    restore->OnEvent(0, S::ID_RESTORE);
    // The expected text equals the notice from the first press, so the count is what proves that a
    // second one appeared.
    EXPECT_EQ(Notices().size(), notices + 1);
    EXPECT_EQ(LastNotice(), "Art|N8398");
    EXPECT_TRUE(RecordingBox::shown.empty());
    // A confirmed answer is checked again, because the item may have gone since the question was
    // asked.
    window->RetMsgBox(true, CNArtifactBaseDlg::MSG_RESTORE, nullptr, 0);
    EXPECT_FALSE(restore->IsWorking()) << "nothing registered: no gauge";
}

TEST_F(ArtifactTest, ARestoreConfirmedSendsTheItemAsTheGaugeEnds) {
    using S = NArtifactRestoreDlg;
    const cltItem sword = Item(kSword, 1, 2);
    Drop(restore, S::ID_EQUIP, 22, sword);
    restore->OnEvent(0, S::ID_RESTORE);
    EXPECT_EQ(RecordingBox::shown, std::vector<std::string>{"Ask|Restore?"});
    window->RetMsgBox(false, CNArtifactBaseDlg::MSG_RESTORE, nullptr, 0);
    EXPECT_FALSE(restore->IsWorking());
    window->RetMsgBox(true, CNArtifactBaseDlg::MSG_RESTORE, nullptr, 0);
    ASSERT_TRUE(restore->m_bGauge);
    for (int i = 0; i < 152; ++i) restore->DrawFront(0, 0);
    // This page sends on the tick that ends the gauge, while the effect is just beginning. The
    // other three wait until the effect is over, so RunAnimation is not used here.
    window->ActionTick(400000);
    EXPECT_TRUE(restore->m_bEffect);
    const auto sent = Sent(GAMEMSG_REQUEST_DISMANTLEITEM);
    ASSERT_EQ(sent.size(), 1u);
    // 5 header bytes and a body of 92: a four-byte position, the 84-byte item at 4, and the target
    // at 88.
    ASSERT_EQ(sent[0].size(), 97u);
    SI32 pos = 0;
    SI16 target = 0;
    std::memcpy(&pos, &sent[0][5], 4);
    std::memcpy(&target, &sent[0][5 + 88], 2);
    EXPECT_EQ(pos, 22);
    EXPECT_EQ(target, 1);
    EXPECT_EQ(std::memcmp(&sent[0][5 + 4], &sword, sizeof sword), 0);
}

TEST_F(ArtifactTest, ReceivingAsksForEachListedItemAndATabChangeKeepsTheList) {
    using S = NArtifactRestoreDlg;
    // With nothing listed, the press sends no message.
    restore->OnEvent(0, S::ID_RECEIVE);
    EXPECT_TRUE(Sent(GAMEMSG_REQUEST_TAKEDISMANTLED).empty());
    // Places 0 and 3 can be received. Place 2 has an item number but a count of 0, so it is
    // skipped like the empty places.
    cltItem listed[5] = {Item(kCrystal, 2), {}, Item(kCrystal, 0), Item(kHighCrystal, 1), {}};
    restore->SetRestoredItems(listed);
    Drop(restore, S::ID_EQUIP, 20, Item(kSword));  // refused: items wait
    window->ResetPages();
    // Unlike a registered item, the list survives a reset of the pages, since it stands for items
    // still waiting to be received.
    EXPECT_EQ(restore->GetListed(3).siUnique, kHighCrystal);
    restore->OnEvent(0, S::ID_RECEIVE);
    const auto sent = Sent(GAMEMSG_REQUEST_TAKEDISMANTLED);
    ASSERT_EQ(sent.size(), 2u);
    // The index sent is the place in the list, gaps included, so the second message says 3 and not
    // 1.
    const std::pair<SI16, SI16> expected[] = {{0, kCrystal}, {3, kHighCrystal}};
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_EQ(sent[i].size(), 97u);
        SI16 index = 0, target = 0, unique = 0;
        std::memcpy(&index, &sent[i][5], 2);
        // The item starts at offset 4 of the body and its number is its first field, so two bytes
        // are enough to identify it.
        std::memcpy(&unique, &sent[i][5 + 4], 2);
        std::memcpy(&target, &sent[i][5 + 88], 2);
        EXPECT_EQ(index, expected[i].first);
        EXPECT_EQ(unique, expected[i].second);
        EXPECT_EQ(target, 1);
    }
}

}  // namespace

namespace {

// The gauge grows by one piece a frame between its two ends, over a translucent background; the
// effect is screen-blended over the result cell.
TEST_F(ArtifactTest, TheGaugeDrawsOnePieceMoreEachFrame) {
    client->pclGlobalImage = std::make_unique<CGlobalImage>();
    NArtifactSlotCreateDlg page(nullptr);
    const CSprFile* pieces = client->GetGlobalSpr(254);
    ASSERT_NE(pieces, nullptr);
    // The gauge is switched on by hand at three pieces, so a single draw shows a known length.
    page.m_bGauge = 1;
    page.m_siGaugeCount = 3;
    testsupport::RecordingGraphics drawn;
    page.DrawFront(10, 20);
    const auto records = drawn.OfImage(pieces);
    // The two end pieces are drawn first and the three middle pieces after them: 2 + 3 = 5.
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].frame, 0);
    EXPECT_EQ(records[1].frame, 2);
    EXPECT_EQ(records[1].x - records[0].x, 306);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(records[2 + i].frame, 1);
        // The middle pieces lie at 2, 4 and 6 from the left end.
        EXPECT_EQ(records[2 + i].x - records[0].x, 2 + 2 * i);
    }
    EXPECT_EQ(drawn.OfImage(client->GetGlobalSpr(253)).at(0).call, eSprDraw::Alpha);
    // The draw uses the count first and then raises it, so three pieces were drawn and the next
    // frame will have four. RunAnimation relies on this to fill the gauge by drawing.
    EXPECT_EQ(page.m_siGaugeCount, 4);
}

}  // namespace
