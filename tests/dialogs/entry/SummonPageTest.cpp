// The summon page of the character status window: the summon list and its selection, the stamina
// line, the values, the take-in/out caption, the explanation, the light update of the newer stat
// rules and the gauge bars.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "NLib/NTextMgr.h"
#include "common/records/KindConstants.h"
#include "common/records/SummonInfo.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "dialogs/entry/charstatus/CNCharStatusSummonDlg.h"
#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CStaticText.h"
#include "tests/client/ActionFixture.h"
#include "tests/dialogs/entry/CharPagesLayouts.h"

namespace {

constexpr SI32 KIND_WOLF = 40, KIND_BEAR = 55;

void WriteSummonLayout() {
    entrytest::WriteLayout({"NInterface/Data/NCharStatusDlg/DLG_NCharStatus_Child_NStatusSummon.ddf",
                            "dialog_summon",
                            {{"combobox", "combobox_summons", 3296},
                             {"editbox", "editbox_health_explain", 3274},
                             {"statictext", "statictext_summon", 3304},
                             {"statictext", "statictext_levelvalue", 3275},
                             {"statictext", "statictext_expvalue", 3251},
                             {"button", "button_takeinout", 3249},
                             {"editbox", "editbox_bonus", 3266},
                             {"editbox", "editbox_strength", 3263},
                             {"button", "button_strength_plus", 3268},
                             {"button", "button_dex_plus", 3269},
                             {"radiobutton", "radiobutton_attack", 3301},
                             {"radiobutton", "radiobutton_wait", 3302},
                             {"editbox", "editbox_name", 3294}}});
}

class SummonPageTest : public testsupport::ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        std::string texts;
        for (int n : {625, 626, 627, 628, 629, 630, 631, 8619}) texts += std::to_string(n) + "\tt" + std::to_string(n) + "\n";
        texts += "6298\tstamina %d\n6299\trest %d\n624\tlevel %d/%d (%d)\n8643\tstones #Weaponstone#/#ArmorStone#\n";
        texts += "9747\t[#level#] #command#\n7001\tsit\n7002\tbite\n";
        g_clTextMgr.Init();
        const std::string bytes = testsupport::TableBytes(texts);
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));

        WriteSummonLayout();
        testsupport::WriteTable("data/kindinfo_Unique.txt", "<data>\nnumber\tname\n40\tKIND_WOLF\n55\tKIND_BEAR\n");
        testsupport::WriteTable("Data/KindInfo_Create.txt",
                                "<data>\nkind\tcode\nKIND_WOLF\tWolf\t0\t0\t1\nKIND_BEAR\tBear\t0\t0\t1\n");
        testsupport::WriteTable("Data/SummonChatCommand.txt",
                                "<data>\ntext\taction\tlevel\tkind\n7001\tORDER_STOP\t10\tKIND_WOLF\n"
                                "7002\tORDER_ATTACK\t30\tKIND_WOLF\n7001\tORDER_STOP\t1\tKIND_BEAR\n<end>\n");
        kinds = CreateKindInfoSet(client.get());
        ASSERT_NE(kinds, nullptr);
        kinds->LoadSummonChatCommand();
        for (auto [kind, name] : {std::pair{KIND_WOLF, "Wolf"}, std::pair{KIND_BEAR, "Bear"}}) {
            ASSERT_NE(kinds->GetKindInfo(kind), nullptr);
            std::snprintf(kinds->GetKindInfo(kind)->szName, sizeof kinds->GetKindInfo(kind)->szName, "%s", name);
        }
        client->siMyCharUnique = 100;
    }
    void TearDown() override {
        page.reset();
        ActionFixture::TearDown();
    }

    sSummon& Summon(SI32 slot, SI32 kind, const char* name) {
        sSummon& s = Person().clSummonInfo.clSummon[slot];
        s.Init();
        s.siKind = static_cast<SI16>(kind);
        s.siSummonID = slot + 1;
        std::snprintf(s.szName, sizeof s.szName, "%s", name);
        s.uiValueA = 2;
        s.clIP.siLevel = 20;
        s.clIP.siLife = 50;
        s.clIP.clBA.siLuk = 30;
        return s;
    }
    CNCharStatusSummonDlg& Build() {
        page = std::make_unique<CNCharStatusSummonDlg>();
        page->CreatePage(nullptr);
        return *page;
    }
    CComboBox& Combo() { return *page->Get<CComboBox>(CNCharStatusSummonDlg::ID_SUMMONS); }
    std::string Items() {
        std::string out;
        for (SI16 i = 0; i < Combo().GetCount(); ++i) out += std::string(Combo().GetItemText(i)) + ";";
        return out;
    }
    std::string Static(SI16 id) { return page->Get<CStaticText>(id)->GetText(); }
    std::string Edit(SI16 id) { return page->Get<CEditBox>(id)->GetText(); }
    void Select(SI16 index) {
        Combo().SetCurSel(index, false);
        page->RebuildSummonList();  // nothing without the flag
        page->SetRebuild();
    }

    cltKindInfoSet* kinds = nullptr;
    std::unique_ptr<CNCharStatusSummonDlg> page;
};

TEST(SummonPageParts, TakeInOutCaptionFollowsStatusLifeAndComboIndex) {
    struct Case {
        SI32 status, life, index, text;
    } cases[] = {{1, 0, 0, 631}, {1, 5, 0, 628}, {1, 5, 1, 629}, {1, 5, 2, 630}, {1, 5, 7, 630},
                 {2, 0, 0, 625}, {2, 5, 1, 626}, {2, 5, 2, 627}, {3, 5, 0, 631}, {0, 5, 0, 631}};
    for (const Case& c : cases)
        EXPECT_EQ(CNCharStatusSummonDlg::TakeInOutText(c.status, c.life, c.index), c.text)
            << c.status << " " << c.life << " " << c.index;
}

TEST(SummonPageParts, GaugeBarLengths) {
    EXPECT_EQ(CNCharStatusSummonDlg::BarLength(10, 0), 0);
    EXPECT_EQ(CNCharStatusSummonDlg::BarLength(10, -5), 0);
    EXPECT_EQ(CNCharStatusSummonDlg::BarLength(100, 100), 144);
    EXPECT_EQ(CNCharStatusSummonDlg::BarLength(150, 100), 144);
    EXPECT_EQ(CNCharStatusSummonDlg::BarLength(50, 100), 72);
    EXPECT_EQ(CNCharStatusSummonDlg::BarLength(1, 100), 1);
    EXPECT_EQ(CNCharStatusSummonDlg::ExpBarLength(500, 700, 700), 144);  // equal level values
    EXPECT_EQ(CNCharStatusSummonDlg::ExpBarLength(550, 500, 600), 72);
    EXPECT_EQ(CNCharStatusSummonDlg::ExpBarLength(400, 500, 600), 0);
    EXPECT_EQ(CNCharStatusSummonDlg::ExpBarLength(3'000'000'000LL, 500, 600), 144);
}

TEST_F(SummonPageTest, StaminaDivisorOfTheKind) {
    cltKindInfo& k = *kinds->GetKindInfo(KIND_BEAR);
    EXPECT_EQ(CNCharStatusSummonDlg::StaminaDivisor(k), 10);
    k.siEtcValue8 = 25;
    EXPECT_EQ(CNCharStatusSummonDlg::StaminaDivisor(k), 5);
    k.siEtcValue8 = 60;
    EXPECT_EQ(CNCharStatusSummonDlg::StaminaDivisor(k), 1);
    k.uiAtb |= ATB_SUMMONSTAMINASTATIC;
    EXPECT_EQ(CNCharStatusSummonDlg::StaminaDivisor(k), 10);
}

TEST_F(SummonPageTest, ListsTheUsedSlotsAndFallsBackToTheFirstItem) {
    Summon(0, KIND_WOLF, "Rex").clIP.siLevel = 5;  // below its commands
    Summon(2, KIND_BEAR, "Bruno");
    Build();
    EXPECT_EQ(Items(), "1: Wolf;3: Bear;");
    EXPECT_EQ(Edit(CNCharStatusSummonDlg::ID_EXPLAIN), "Rex");

    Select(1);
    page->Action();
    SI32 slot = -1;
    char name[32] = {};
    ASSERT_TRUE(page->GetSelectedSummon(name, sizeof name, &slot));
    EXPECT_EQ(slot, 2);
    EXPECT_STREQ(name, "Bruno");

    // the bear is released: the remembered item 1 is beyond the new count
    Person().clSummonInfo.clSummon[2].Init();
    page->SetRebuild();
    page->Action();
    EXPECT_EQ(Items(), "1: Wolf;");
    EXPECT_EQ(Combo().m_siSelected, 0);
    ASSERT_TRUE(page->GetSelectedSummon(nullptr, 0, &slot));
    EXPECT_EQ(slot, 0);
}

TEST_F(SummonPageTest, ItemTextsThatNameNoSlotSelectNothing) {
    Summon(0, KIND_WOLF, "Rex");
    Build();
    for (const char* text : {"", "4: x", "1: a", "0: Wolf", "x: Wolf"}) {
        Combo().Clear();
        sComboBoxItem item{};
        std::snprintf(item.szText, sizeof item.szText, "%s", text);
        Combo().AddItem(&item);
        SI32 slot = 77;
        EXPECT_FALSE(page->GetSelectedSummon(nullptr, 0, &slot)) << text;
        EXPECT_EQ(slot, 77);
    }
    Combo().Clear();
    sComboBoxItem item{};
    std::snprintf(item.szText, sizeof item.szText, "2: Wolf");
    Combo().AddItem(&item);
    SI32 slot = -1;
    EXPECT_TRUE(page->GetSelectedSummon(nullptr, 0, &slot));
    EXPECT_EQ(slot, 1);
}

TEST_F(SummonPageTest, StaminaLine) {
    sSummon& s = Summon(0, KIND_WOLF, "Rex");
    Build();
    EXPECT_EQ(Static(CNCharStatusSummonDlg::ID_STAMINA), "stamina 3");
    kinds->GetKindInfo(KIND_WOLF)->siEtcValue8 = 25;
    page->Refresh();
    EXPECT_EQ(Static(CNCharStatusSummonDlg::ID_STAMINA), "stamina 6");

    platform::SYSTEMTIME now{};
    client->GetServerTime(&now);
    const SI32 minutes = static_cast<SI32>(cltCommonLogic::SystemTimeToMinutes(now));
    s.clIP.clBA.siLuk = 0;
    s.siValueF = minutes - 5;
    page->Refresh();
    EXPECT_EQ(Static(CNCharStatusSummonDlg::ID_STAMINA), "rest 15");
    s.siValueF = minutes - 25;  // rested long enough: the line stays
    page->Refresh();
    EXPECT_EQ(Static(CNCharStatusSummonDlg::ID_STAMINA), "rest 15");
    kinds->GetKindInfo(KIND_WOLF)->uiAtb |= ATB_SUMMONSTAMINASTATIC;
    page->Refresh();
    EXPECT_EQ(Static(CNCharStatusSummonDlg::ID_STAMINA), "t8619");
}

TEST_F(SummonPageTest, ValuesCaptionAndPlusButtons) {
    sSummon& s = Summon(0, KIND_WOLF, "Rex");
    s.clIP.siExp = 3'000'000'000LL;
    s.clIP.siBonus = 4;
    s.uiValueA = 1;
    kinds->GetKindInfo(KIND_WOLF)->siEtcValue7 = 9;
    Build();
    EXPECT_EQ(Static(CNCharStatusSummonDlg::ID_LEVELVALUE), "level 20/100 (9)");
    EXPECT_EQ(Static(CNCharStatusSummonDlg::ID_EXPVALUE).substr(0, 13), "3000000000 / ");
    EXPECT_EQ(Edit(CNCharStatusSummonDlg::ID_BONUS), "4");
    EXPECT_EQ(Static(CNCharStatusSummonDlg::ID_TAKEINOUT), "t628");
    EXPECT_TRUE(page->Control(CNCharStatusSummonDlg::ID_STRENGTH_PLUS)->IsEnabled());
    EXPECT_TRUE(page->Control(CNCharStatusSummonDlg::ID_ATTACK)->IsEnabled());

    s.clIP.siBonus = 0;
    s.clIP.siLife = 0;
    page->Refresh();
    EXPECT_EQ(Static(CNCharStatusSummonDlg::ID_TAKEINOUT), "t631");
    EXPECT_FALSE(page->Control(CNCharStatusSummonDlg::ID_STRENGTH_PLUS)->IsEnabled());
    EXPECT_FALSE(page->Control(CNCharStatusSummonDlg::ID_DEX_PLUS)->IsEnabled());
}

TEST_F(SummonPageTest, ExplanationHoldsScrollsStonesAndCommandsUpToTheLevel) {
    sSummon& s = Summon(0, KIND_WOLF, "Rex");
    cltItemInfo* scroll = AddItem(5001, 1);
    std::snprintf(scroll->szName, sizeof scroll->szName, "Fury");
    s.clShort4.siFirst = 5001;
    s.clShort4.siThird = 125;
    s.siValueD = 3;
    s.siValueE = 4;
    client->SetCountrySwitch(130, true);
    kinds->GetKindInfo(KIND_WOLF)->siEtcValue9 = 1;
    Build();
    EXPECT_EQ(Edit(CNCharStatusSummonDlg::ID_EXPLAIN), "Fury:12.5%\r\nstones 3/4[10] sit");

    // nothing to append: the box keeps the name the list wrote
    kinds->GetKindInfo(KIND_WOLF)->siEtcValue9 = 0;
    s.clShort4.siFirst = 0;
    s.clIP.siLevel = 5;
    page->SetRebuild();
    page->Action();
    EXPECT_EQ(Edit(CNCharStatusSummonDlg::ID_EXPLAIN), "Rex");
}

TEST_F(SummonPageTest, WithoutASummonThePageEmpties) {
    Summon(0, KIND_WOLF, "Rex").uiValueA = 1;
    Build();
    ASSERT_EQ(Static(CNCharStatusSummonDlg::ID_TAKEINOUT), "t628");
    Person().clSummonInfo.clSummon[0].Init();
    page->Action();
    EXPECT_EQ(Static(CNCharStatusSummonDlg::ID_TAKEINOUT), "t631");
    EXPECT_EQ(Static(CNCharStatusSummonDlg::ID_LEVELVALUE), "");
    EXPECT_EQ(Edit(CNCharStatusSummonDlg::ID_STRENGTH), "");
    EXPECT_EQ(Combo().GetCount(), 0);
    EXPECT_FALSE(page->Control(CNCharStatusSummonDlg::ID_ATTACK)->IsEnabled());
    EXPECT_FALSE(page->Control(CNCharStatusSummonDlg::ID_WAIT)->IsEnabled());
    EXPECT_EQ(page->GetPortraitKind(), 0);
}

TEST_F(SummonPageTest, TheLightUpdateRefreshesOnlyWhenTheSummonBuffComesOrGoes) {
    sSummon& s = Summon(0, KIND_WOLF, "Rex");
    s.clIP.siBonus = 4;
    client->SetCountrySwitch(91, true);
    Build();
    EXPECT_EQ(page->GetPortraitKind(), KIND_WOLF);
    s.clIP.siBonus = 2;
    page->Action();
    EXPECT_EQ(Edit(CNCharStatusSummonDlg::ID_BONUS), "4");
    Person().clBI.clBufInfo.SetBuf(0, 6, 10, 0, 0);
    page->Action();
    EXPECT_EQ(Edit(CNCharStatusSummonDlg::ID_BONUS), "2");
    s.clIP.siBonus = 1;
    page->Action();
    EXPECT_EQ(Edit(CNCharStatusSummonDlg::ID_BONUS), "2");

    client->SetCountrySwitch(91, false);  // every tick refreshes
    page->Action();
    EXPECT_EQ(Edit(CNCharStatusSummonDlg::ID_BONUS), "1");
}

}  // namespace
