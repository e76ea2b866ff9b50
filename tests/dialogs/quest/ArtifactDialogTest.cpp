// The artifact window and its mixture and slot creation pages: the tabs, the shared rules, the drops,
// the work animation on a fake clock and the requests.
#include <cstring>

#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManagerClient.h"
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

namespace {

using namespace questtest;

constexpr SI16 kSword = 100, kLowSword = 101, kCrystal = 200, kHighCrystal = 201, kSlotMaterial = 202,
               kRemoveMaterial = 203, kPotion = 300;

class ArtifactTest : public QuestDialogFixture {
protected:
    void SetUp() override {
        QuestDialogFixture::SetUp();
        DialogClasses().Set(DLG_MSGBOX0, {[]() -> CDialogBase* { return new RecordingBox(); }, nullptr, nullptr});
        RecordingBox::shown.clear();
        WriteArtifactLayouts();
        g_clTextMgr.Init();
        const std::string bytes = testsupport::TableBytes(
            "836\tArt\n578\tAsk\n8360\tMake a slot?\n8082\tN8082\n8084\tN8084\n8087\tN8087\n8090\tN8090\n"
            "8357\tN8357\n8402\tN8402\n8199\tE8199\n8200\tE8200\n8201\tE8201\n8202\tE8202\n8378\t%s %d/%d (%d)\n"
            "1785\tStr\n");
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
        items = client->Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
        items->InitItemTypes();
        struct Row {
            SI16 unique;
            SI32 type, level;
            UI32 atb;
        } rows[] = {{kSword, 1, 45, 0},         {kLowSword, 8, 10, 0},
                    {kCrystal, 25, 20, 0},      {kHighCrystal, 25, 60, 0},
                    {kSlotMaterial, 25, 0, ITEMINFOATB_CRYSTAL_SLOT_CREATE},
                    {kRemoveMaterial, 25, 0, ITEMINFOATB_CRYSTAL_REMOVE},
                    {kPotion, 18, 1, 0},        {1, 18, 1, 0}};
        for (const Row& r : rows) {
            cltItem item;
            item.InitUnique(r.unique);
            items->AddItemInfo(0, 0, "Thing", r.type, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0, nullptr,
                               false, 0);
            cltItemInfo* info = items->GetItemInfo(r.unique);
            ASSERT_NE(info, nullptr);
            info->sCondition.siLevel = r.level;
            info->uiAtb = r.atb;
        }
        client->CreateInterface(DLG_ARTIFACTBASE, false);
        window = client->GetDialogAs<CNArtifactBaseDlg>(DLG_ARTIFACTBASE);
        ASSERT_NE(window, nullptr);
        mix = window->GetMixture();
        slot = window->GetSlotCreate();
        client->sent.clear();
        platform::SetFakeClock(100000);
    }
    void TearDown() override {
        platform::ClearFakeClock();
        QuestDialogFixture::TearDown();
    }
    static cltItem Item(SI16 unique, SI16 count = 1, UI8 slots = 0) {
        cltItem item{};
        item.siUnique = unique;
        item.siItemNum = count;
        item.uiCrystalSlotNum = slots;
        return item;
    }
    static bool Drop(NArtifactPageDlg* page, SI32 target, SI32 source, const cltItem& item) {
        sDragItem drag{};
        drag.siKind = DRAGITEM_KIND_ITEM;
        drag.siTargetControlId = target;
        drag.siSourceSlot = source;
        drag.clItem = item;
        return page->OnDrop(&drag);
    }
    std::string LastNotice() {
        const auto n = Notices();
        return n.empty() ? "" : n.back();
    }
    bool Enabled(NArtifactPageDlg* page, SI16 id) { return page->Control(id)->IsEnabled(); }
    // Draws and acts until the page has sent or given up: the gauge, then the effect at 50 ms a frame.
    void RunAnimation(NArtifactPageDlg* page) {
        UI32 now = 200000;
        for (int i = 0; i < 152; ++i) page->DrawFront(0, 0);
        window->ActionTick(now += 101);
        ASSERT_TRUE(page->m_bEffect);
        for (int frame = 0; frame < 13 && page->m_siEffectFrame < 12; ++frame) {
            page->DrawFront(0, 0);
            platform::AdvanceFakeClock(50);
        }
        EXPECT_EQ(page->m_siEffectFrame, 12);
        window->ActionTick(now += 101);
        EXPECT_FALSE(page->IsWorking());
    }
    std::vector<std::vector<UI8>> Sent(UI16 type) const { return SentMessages(type); }
    // The one message of the type sent, whole: its body.
    template <class Body>
    Body OnlySent(UI16 type) const {
        Body body{};
        const auto sent = Sent(type);
        if (sent.size() != 1 || sent[0].size() != 5 + sizeof body) {
            ADD_FAILURE() << type << " sent " << sent.size() << " times";
            return body;
        }
        std::memcpy(&body, sent[0].data() + 5, sizeof body);
        return body;
    }

    cltItemManager* items = nullptr;
    CNArtifactBaseDlg* window = nullptr;
    NArtifactMixtureDlg* mix = nullptr;
    NArtifactSlotCreateDlg* slot = nullptr;
};

TEST(ArtifactRules, MaximumSlotsByRequiredLevel) {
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
    EXPECT_NE(artifact::SlotText(s).find("\r\n 3 / 5"), std::string::npos) << artifact::SlotText(s);
    const cltItem crystal = artifact::CrystalFromSlot(s);
    EXPECT_EQ(crystal.siItemNum, 1);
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
    const std::pair<SI16, const char*> tabs[] = {{97, "E8199"}, {96, "E8200"}, {98, "E8202"}, {95, "E8201"}};
    for (auto [tab, text] : tabs) {
        ASSERT_TRUE(Drop(mix, NArtifactMixtureDlg::ID_EQUIP, 20, Item(kSword, 1, 2)));
        window->OnEvent(0, tab);
        EXPECT_STREQ(explain->GetText(), text);
        EXPECT_EQ(mix->GetEntry(0).siUnique, 0) << tab;  // the tab shown included
        EXPECT_EQ(window->Control(tab)->m_siFontWeight, 700);
    }
    slot->m_bGauge = 1;
    window->OnEvent(0, 97);
    EXPECT_EQ(window->GetCurrentPage(), CNArtifactBaseDlg::PAGE_MIXTURE);
    window->OnEvent(0, 0);
    EXPECT_NE(client->GetDialog(DLG_ARTIFACTBASE), nullptr);
    EXPECT_TRUE(Drop(mix, NArtifactMixtureDlg::ID_EQUIP, 20, Item(kSword, 1, 2)));  // taken, and ignored
    EXPECT_EQ(mix->GetEntry(0).siUnique, 0);
}

TEST_F(ArtifactTest, MessageBoxesGoToTheirPagesAndCancelChangesNothing) {
    Drop(slot, NArtifactSlotCreateDlg::ID_EQUIP, 20, Item(kSword, 1, 2));
    Drop(slot, NArtifactSlotCreateDlg::ID_MATERIAL, 21, Item(kSlotMaterial, 4));
    window->RetMsgBox(false, 0, nullptr, 0);
    window->RetMsgBox(true, 1, nullptr, 0);  // the restore page's
    window->RetMsgBox(true, 7, nullptr, 0);
    EXPECT_FALSE(window->IsBusy());
    window->RetMsgBox(true, 0, nullptr, 0);
    EXPECT_TRUE(slot->m_bGauge);
    EXPECT_FALSE(Enabled(slot, NArtifactSlotCreateDlg::ID_CREATE));
}

TEST_F(ArtifactTest, MixtureDropsAreCheckedAgainstTheEquipment) {
    Drop(mix, NArtifactMixtureDlg::ID_SLOT0, 30, Item(kCrystal));
    EXPECT_EQ(LastNotice(), "Art|N8084");
    EXPECT_EQ(mix->GetCrystalPos(0), -1);
    EXPECT_FALSE(Drop(mix, NArtifactMixtureDlg::ID_EQUIP, 20, Item(kPotion)));
    ASSERT_TRUE(Drop(mix, NArtifactMixtureDlg::ID_EQUIP, 20, Item(kSword, 1, 3)));
    EXPECT_EQ(mix->GetEquipPos(), 20);
    EXPECT_EQ(mix->Get<CEditBox>(NArtifactMixtureDlg::ID_SUMMARY)->GetText(), std::string("Thing 3/3 (0)"));

    Drop(mix, NArtifactMixtureDlg::ID_SLOT0, 30, Item(kCrystal, 5));
    EXPECT_EQ(mix->GetEntry(1).siUnique, kCrystal);
    EXPECT_EQ(mix->GetEntry(1).siItemNum, 5);
    Drop(mix, NArtifactMixtureDlg::ID_SLOT0 + 1, 30, Item(kCrystal, 5));
    EXPECT_EQ(LastNotice(), "Art|N8090");
    EXPECT_EQ(mix->GetEntry(2).siUnique, 0);
    for (auto [unique, text] : {std::pair{kSlotMaterial, "Art|N8082"}, {kRemoveMaterial, "Art|N8082"},
                                {kHighCrystal, "Art|N8357"}}) {
        Drop(mix, NArtifactMixtureDlg::ID_SLOT0 + 1, 31, Item(unique));
        EXPECT_EQ(LastNotice(), text) << unique;
        EXPECT_EQ(mix->GetEntry(2).siUnique, 0) << unique;
        EXPECT_EQ(mix->GetCrystalPos(1), -1) << unique;
    }
    const size_t notices = Notices().size();
    Drop(mix, NArtifactMixtureDlg::ID_SLOT0 + 3, 32, Item(kCrystal));  // slot 4 of three
    EXPECT_EQ(mix->GetEntry(4).siUnique, 0);
    EXPECT_EQ(Notices().size(), notices);

    mix->OnEvent(EVENT_LISTVIEW_RBUTTONDOWN, NArtifactMixtureDlg::ID_SLOT0);
    EXPECT_EQ(mix->GetEntry(1).siUnique, 0);
    EXPECT_EQ(mix->GetCrystalPos(0), -1);
}

TEST_F(ArtifactTest, ARightPressKeepsACrystalAlreadyInTheItem) {
    cltItem sword = Item(kSword, 1, 2);
    sword.clCrystal[0] = {kCrystal, 900, 1500, 1, 3};
    Drop(mix, NArtifactMixtureDlg::ID_EQUIP, 20, sword);
    EXPECT_TRUE(mix->IsOccupied(0));
    EXPECT_EQ(mix->GetEntry(1).siUnique, kCrystal);
    mix->OnEvent(EVENT_LISTVIEW_RBUTTONDOWN, NArtifactMixtureDlg::ID_SLOT0);
    EXPECT_EQ(mix->GetEntry(1).siUnique, kCrystal);
    EXPECT_NE(std::string(mix->Get<CEditBox>(NArtifactMixtureDlg::ID_SLOTTEXT0)->GetText()).find(" 3 / 5"),
              std::string::npos);
}

TEST_F(ArtifactTest, MixtureWithoutCrystalsIsRefusedBeforeTheAnimation) {
    Drop(mix, NArtifactMixtureDlg::ID_EQUIP, 20, Item(kSword, 1, 2));
    mix->OnEvent(0, NArtifactMixtureDlg::ID_MIXTURE);
    EXPECT_EQ(LastNotice(), "Art|N8082");
    EXPECT_FALSE(mix->IsWorking());
    EXPECT_TRUE(Enabled(mix, NArtifactMixtureDlg::ID_MIXTURE));
}

TEST_F(ArtifactTest, MixtureSendsTheItemAndItsCrystalsAfterTheAnimation) {
    cltItem sword = Item(kSword, 1, 3);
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
    const SI16 positions[5] = {-1, -1, 33, 0, 0};
    const SI16 uniques[5] = {kCrystal, 0, kCrystal, 0, 0};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(m.siCrystalPos[i], positions[i]) << i;
        EXPECT_EQ(m.clCrystal[i].siUnique, uniques[i]) << i;
        EXPECT_EQ(m.clCrystal[i].siItemNum, uniques[i] ? 1 : 0) << i;
    }
    EXPECT_EQ(artifact::CrystalDurability(m.clCrystal[0]), 900);  // built from the slot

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
    Drop(slot, NArtifactSlotCreateDlg::ID_EQUIP, 20, Item(kSword, 1, 3));  // level 45: three at most
    Drop(slot, NArtifactSlotCreateDlg::ID_MATERIAL, 21, Item(kSlotMaterial));
    EXPECT_EQ(LastNotice(), "Art|N8087");
    EXPECT_EQ(slot->GetEntry(1).siUnique, 0);
    Drop(slot, NArtifactSlotCreateDlg::ID_EQUIP, 20, Item(kSword, 1, 2));
    Drop(slot, NArtifactSlotCreateDlg::ID_MATERIAL, 21, Item(kCrystal));
    EXPECT_EQ(LastNotice(), "Art|N8402");
    Drop(slot, NArtifactSlotCreateDlg::ID_MATERIAL, 21, Item(kSlotMaterial, 4));
    EXPECT_EQ(slot->GetEntry(1).siUnique, kSlotMaterial);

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
    window->RetMsgBox(true, 0, nullptr, 0);
    RunAnimation(slot);
    static_assert(sizeof(sArtifactSlotCreate) + 5 == 181);
    const auto m = OnlySent<sArtifactSlotCreate>(GAMEMSG_REQUEST_ARTIFACT_SLOTCREATE);
    EXPECT_EQ(m.siEquipPos, 20);
    EXPECT_EQ(m.siMaterialPos, 21);
    EXPECT_EQ(m.clMaterial.siUnique, kSlotMaterial);
    EXPECT_EQ(m.clMaterial.siItemNum, 1);
    EXPECT_FALSE(Enabled(slot, NArtifactSlotCreateDlg::ID_CREATE));

    cltItem grown = Item(kSword, 1, 3);
    slot->SetResult(grown);
    EXPECT_EQ(slot->GetResult().uiCrystalSlotNum, 3);
    EXPECT_EQ(slot->GetEntry(0).siUnique, 0);
    EXPECT_TRUE(Enabled(slot, NArtifactSlotCreateDlg::ID_CREATE));
}

TEST_F(ArtifactTest, ASlotCountAboveFourSendsNothingAndGivesTheButtonBack) {
    Drop(slot, NArtifactSlotCreateDlg::ID_EQUIP, 20, Item(kSword, 1, 2));
    Drop(slot, NArtifactSlotCreateDlg::ID_MATERIAL, 21, Item(kSlotMaterial, 4));
    window->RetMsgBox(true, 0, nullptr, 0);
    for (int i = 0; i < 152; ++i) slot->DrawFront(0, 0);
    const_cast<cltItem&>(slot->GetEntry(0)).uiCrystalSlotNum = 5;  // changed under the animation
    window->ActionTick(300000);
    for (int frame = 0; frame < 13; ++frame) {
        slot->DrawFront(0, 0);
        platform::AdvanceFakeClock(50);
    }
    window->ActionTick(300200);
    EXPECT_TRUE(Sent(GAMEMSG_REQUEST_ARTIFACT_SLOTCREATE).empty());
    EXPECT_TRUE(Enabled(slot, NArtifactSlotCreateDlg::ID_CREATE));
    EXPECT_FALSE(window->IsBusy());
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
    page.m_bGauge = 1;
    page.m_siGaugeCount = 3;
    testsupport::RecordingGraphics drawn;
    page.DrawFront(10, 20);
    const auto records = drawn.OfImage(pieces);
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].frame, 0);
    EXPECT_EQ(records[1].frame, 2);
    EXPECT_EQ(records[1].x - records[0].x, 306);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(records[2 + i].frame, 1);
        EXPECT_EQ(records[2 + i].x - records[0].x, 2 + 2 * i);
    }
    EXPECT_EQ(drawn.OfImage(client->GetGlobalSpr(253)).at(0).call, eSprDraw::Alpha);
    EXPECT_EQ(page.m_siGaugeCount, 4);
}

}  // namespace
