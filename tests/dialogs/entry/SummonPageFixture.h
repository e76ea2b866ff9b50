/*
 * Builds a client whose text, kind, chat-command and layout tables are small ones written on the
 * spot, so tests can compare exact strings. SetUp writes the tables before it creates the kind set
 * and loads the chat commands, then puts a recorder in place of the message box. A test adds
 * summons to the player's record, calls Build, changes the record or a kind in place, and calls
 * Refresh or Action before it reads the controls again. The helpers that read controls go through
 * the page, so they need Build first.
 */
#pragma once
// The summon page in a client in game: the texts it shows ("t<n>" and a few formats), two summon
// kinds with chat commands, the page's layout and the player's summons.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "NLib/NTextMgr.h"
#include "client/ClientHooks.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/SummonInfo.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "dialogs/entry/charstatus/CNCharStatusSummonDlg.h"
#include "interface/CComboBox.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CEditBox.h"
#include "interface/CStaticText.h"
#include "tests/client/ActionFixture.h"
#include "tests/dialogs/entry/CharPagesLayouts.h"

namespace summontest {

// These numbers must agree with the rows SetUp writes to kindinfo_Unique.txt; the other tables
// refer to the kinds by word.
inline constexpr SI32 KIND_WOLF = 40, KIND_BEAR = 55;

// A row holds the control's class, its name and its id. The ids have to match the constants of the
// page class, and some tests use them as plain numbers, such as 3284 for the strength list.
inline void WriteSummonLayout() {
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
                             {"editbox", "editbox_name", 3294},
                             {"combobox", "combobox_strength", 3284},
                             {"combobox", "combobox_life2", 3287},
                             {"editbox", "editbox_totaldamage", 3290},
                             {"combobox", "combobox_apowername", 3292},
                             {"combobox", "combobox_dpowername", 3293},
                             {"button", "button_free", 3271},
                             {"button", "button_init", 3273},
                             {"button", "button_revive", 3277},
                             {"button", "button_strength_minus", 3278},
                             {"button", "button_changename", 3295},
                             {"button", "button_ability_ok", 3282},
                             {"button", "button_ability_cancel", 3283},
                             {"checkbox", "checkbox_autoheal", 3297},
                             {"radiobutton", "radiobutton_autoheal50", 3299},
                             {"button", "button_SPTCharge", 3354}}});
}

// The message boxes asked for: "title/text/kind/number" and their data.
struct SummonBoxRecorder : testsupport::RecordingPanel, CMsgBoxTarget {
    SummonBoxRecorder() : RecordingPanel(DLG_MSGBOX0) {}
    void SetUp(const sMsgBox& request, const UI8* data, SI16 length) override {
        shown.push_back(std::string(request.szTitle) + "/" + request.szText + "/" + std::to_string(request.siKind) + "/" +
                        std::to_string(request.siMsgNumber));
        // A null pointer or a length of zero or less gives an empty range, so the bytes of an
        // earlier box are dropped rather than kept.
        lastData.assign(data, data + (data && length > 0 ? length : 0));
    }
    // Static because the recorder is created through the dialog class table and a test holds no
    // pointer to it. The values outlive a test, so SetUp clears them. shown grows with each box,
    // lastData holds the latest one.
    static inline std::vector<std::string> shown;
    static inline std::vector<UI8> lastData;
};

class SummonPageTest : public testsupport::ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        std::string texts;
        for (int n : {625, 626, 627, 628, 629, 630, 631, 8619, 422, 578, 604, 605, 608, 619, 632, 633, 634, 637, 638, 639,
                      640, 641, 642, 643, 644, 645, 646, 647, 648, 736, 839, 2835, 2836, 2837, 2838, 2839, 2840, 5614,
                      6437, 6438, 8586, 8587, 567})
            texts += std::to_string(n) + "\tt" + std::to_string(n) + "\n";
        // These texts carry printf fields or #name# marks, so an expected string shows which value
        // the page filled in and not just which text it chose.
        texts += "566\tat most %d\n8585\tcharge #summonname# #staminaminute#\n";
        texts += "6298\tstamina %d\n6299\trest %d\n624\tlevel %d/%d (%d)\n8643\tstones #Weaponstone#/#ArmorStone#\n";
        texts += "9747\t[#level#] #command#\n7001\tsit\n7002\tbite\n";
        texts += "649\tlevel %d\n650\tweapon %d-%d\n651\tbare %d-%d\n652\textra %d\n653\tmagic %d\n654\tsecond %d\n";
        texts += "655\tfirst %d\n656\tpct %d%c\n657\tbase %d\n658\tadded %d\n659\textra %d\n660\tpct %d%c\n";
        texts += "6752\tbuff %d\n6753\tskill %d\n6754\tfixed %d\n809\tarmour %d\n";
        g_clTextMgr.Init();
        const std::string bytes = testsupport::TableBytes(texts);
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));

        WriteSummonLayout();
        testsupport::WriteTable("data/kindinfo_Unique.txt", "<data>\nnumber\tname\n40\tKIND_WOLF\n55\tKIND_BEAR\n");
        testsupport::WriteTable("Data/KindInfo_Create.txt",
                                "<data>\nkind\tcode\nKIND_WOLF\tWolf\t0\t0\t1\nKIND_BEAR\tBear\t0\t0\t1\n");
        // The wolf gets one command at level 10 and one at 30. Summon() gives level 20, which lies
        // between them, so a test sees the first command and misses the second.
        testsupport::WriteTable("Data/SummonChatCommand.txt",
                                "<data>\ntext\taction\tlevel\tkind\n7001\tORDER_STOP\t10\tKIND_WOLF\n"
                                "7002\tORDER_ATTACK\t30\tKIND_WOLF\n7001\tORDER_STOP\t1\tKIND_BEAR\n<end>\n");
        // Must come after the kind tables are written; the assertion in the loop below checks that
        // both kinds were found.
        kinds = CreateKindInfoSet(client.get());
        ASSERT_NE(kinds, nullptr);
        kinds->LoadSummonChatCommand();
        // The display names are set by hand; the summon list prints them after the slot number, as
        // in "1: Wolf".
        for (auto [kind, name] : {std::pair{KIND_WOLF, "Wolf"}, std::pair{KIND_BEAR, "Bear"}}) {
            ASSERT_NE(kinds->GetKindInfo(kind), nullptr);
            std::snprintf(kinds->GetKindInfo(kind)->szName, sizeof kinds->GetKindInfo(kind)->szName, "%s", name);
        }
        // The player's own character number. A summon's owner field has to hold the same 100 to
        // count as the player's.
        client->siMyCharUnique = 100;
        InstallClientHooks(client.get());  // the message boxes open through the client core
        DialogClasses().Set(DLG_MSGBOX0, {[]() -> CDialogBase* { return new SummonBoxRecorder(); }, nullptr, nullptr});
        SummonBoxRecorder::shown.clear();
        SummonBoxRecorder::lastData.clear();
    }
    void TearDown() override {
        // The page goes first, while the client and its hooks still exist; the base class takes
        // down its own part last.
        page.reset();
        ReleaseClientHooks(client.get());
        ActionFixture::TearDown();
    }

    // Fills a slot of the player's record and returns a reference into that record, so a later
    // change through it is seen at the page's next refresh. Slots count from 0, the id from 1.
    sSummon& Summon(SI32 slot, SI32 kind, const char* name) {
        sSummon& s = Person().clSummonInfo.clSummon[slot];
        s.Init();
        s.siKind = static_cast<SI16>(kind);
        s.siSummonID = slot + 1;
        std::snprintf(s.szName, sizeof s.szName, "%s", name);
        // Status 2 is a summon kept in; tests that need one taken out set 1. The 30 below gives a
        // stamina of 3 with the usual divisor of 10.
        s.uiValueA = 2;
        s.clIP.siLevel = 20;
        s.clIP.siLife = 50;
        s.clIP.clBA.siLuk = 30;
        return s;
    }
    // The page fills its controls while it is created, so summons added before this call show up
    // without an Action.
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
    // Takes an item index of the combo box, not a slot number. The rebuild is only flagged here,
    // so the caller must run Action for the page to follow the new selection.
    void Select(SI16 index) {
        Combo().SetCurSel(index, false);
        page->RebuildSummonList();  // nothing without the flag
        page->SetRebuild();
    }

    // Tests change a kind's fields through this pointer to reach another branch; SetUp creates the
    // set anew, so such changes do not leak into the next test.
    cltKindInfoSet* kinds = nullptr;
    std::unique_ptr<CNCharStatusSummonDlg> page;
};

}  // namespace summontest
