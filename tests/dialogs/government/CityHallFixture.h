/*
 * Builds the client state that the city hall tests start from and offers helpers to drive the
 * window and read it back. SetUp extends the government fixture with texts, the city hall manager,
 * the structure kinds, the layouts and four filled sites of village 1. A test then calls Open,
 * acts through the callbacks of dialogs and pages, and reads lists, explanations and sent messages
 * as plain values. The helpers look the window up anew through the client, so nothing here holds
 * on to a closed one.
 */
#pragma once
// The client in game with the city hall: its manager, the structure kinds, the post titles and the
// texts its pages show ("t<n>" and a few formats), the city-hall layouts and a village with four
// structures.
#include <string>
#include <vector>

#include "common/map/cltStrKindSet.h"
#include "common/systems/cltCityHallManager.h"
#include "dialogs/government/cityhall/CNCityhallDlg.h"
#include "dialogs/government/cityhall/CNCityhallPages.h"
#include "dialogs/government/cityhall/CNCityhallResidentDlg.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "tests/dialogs/government/CityHallLayouts.h"
#include "tests/dialogs/government/GovernmentFixture.h"

namespace governmenttest {

constexpr SI32 kGuild = 170;  // structure uniques of the kind table
constexpr SI32 kHorse = 90;

class CityHall : public GovernmentFixture {
protected:
    void SetUp() override {
        GovernmentFixture::SetUp();
        // A row is the key and the same text for all five languages, so an expected text does not
        // depend on the language the client reads.
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key = 1470; key < 1700; ++key) text(key, "t" + std::to_string(key));
        for (int key = 3440; key < 3710; ++key) text(key, "t" + std::to_string(key));
        for (int key = 5004; key <= 5051; ++key) text(key, "t" + std::to_string(key));
        for (int key : {5360, 5361, 5362, 5998, 9832, 9835, 9836, 10163}) text(key, "t" + std::to_string(key));
        // These keys also lie in the 1470 to 1699 loop above, so the table holds two rows for
        // them; the later row has to win for a format to take effect.
        text(1503, "post %s");
        text(1508, "%d/%d/%d");
        text(1588, "%s has %d since %d/%d/%d");
        text(1605, "%d.%d.%d");
        // the reading tabs, the meeting and the side dialogs
        for (int key : {393, 1335, 3465, 4990, 4991, 4992, 4993, 5168, 5170, 5321, 5617, 6016, 6017, 6480, 6482, 8555,
                        10046, 10162})
            text(key, "t" + std::to_string(key));
        text(611, " won");
        text(1551, "for %d?");
        text(1554, "against %d?");
        text(1558, "accepted %s");
        text(1559, "%s asks %s");
        text(1560, "%d voters %d shares");
        text(1562, "%d days %d hours");
        text(1563, "%d months %d days");
        text(1594, "%d sh");
        text(1596, "elder %s");
        text(1640, "#money# each");
        text(1644, "%d/%d/%d");
        text(1646, "%s|cost %s");
        text(1663, " st");
        text(2951, "letter %s");
        text(3006, "hireable %s");
        text(3007, "plain %s");
        text(5839, "attend %s?");
        text(5840, "attended %s");
        text(5851, "declined %s");
        text(5860, "meeting of %s");
        text(5861, "candidate %s");
        text(8620, "young %s");
        // The table must be on disk before LoadTexts reads it.
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        hall = client->Install(MainManagerMember<cltCityHallManager>(),
                               new cltCityHallManager(cm, PROGRAMMODE_CLIENT, RANKTYPE_CITYHALL, ""));
        // The kind set is built only if an earlier step has not installed one.
        if (!MainManager<cltStrKindSet>(client))
            client->Install(MainManagerMember<cltStrKindSet>(), new cltStrKindSet())->Build();
        WriteCityHallLayouts();
        const SI32 uniques[] = {1, kGuild, kHorse, 999};  // 999 is no kind of the table
        for (SI32 slot = 0; slot < 4; ++slot) villages->GetVillage(1)->clStrSlots.Add(uniques[slot], slot);
        Person().clBI.clPerson.Set(4242, "Me");
    }
    // Opening makes pages send requests of their own, such as the donor list. They are dropped
    // here, so a test sees only what its own actions send; a test about the opening requests must
    // call CreateInterface itself.
    CNCityhallDlg* Open() {
        client->CreateInterface(CNCityhallDlg::kIndex, false);
        ClearSent();
        return Window();
    }
    CNCityhallDlg* Window() { return client->GetDialogAs<CNCityhallDlg>(DLG_CITYHALL); }
    CNCityhallResidentDlg* Resident() {
        return dynamic_cast<CNCityhallResidentDlg*>(Window()->GetPage(CNCityhallDlg::USER_RESIDENT, 0));
    }
    // Takes the first combo box among the layout controls of the chief page, or null when the page
    // or the box is missing.
    CComboBox* StructCombo() {
        auto* chief = dynamic_cast<CNCityhallChiefDlg*>(Window()->GetPage(CNCityhallDlg::CHIEF_CHIEF, 1));
        for (SI32 i = 0; chief && i < chief->GetEntryCount(); ++i)
            if (auto* c = dynamic_cast<CComboBox*>(chief->GetLayoutControl(i))) return c;
        return nullptr;
    }
    void PickStructure(const char* name) {
        CComboBox* combo = StructCombo();
        ASSERT_NE(combo, nullptr);
        SI16 at = combo->FindItem(name);
        // A name the combo does not list is added first, so a test can pick a structure the page
        // would not offer.
        if (at < 0) {
            sComboBoxItem item;
            item.Set(0, name);
            at = combo->AddItem(&item);
        }
        combo->SetCurSel(at, false);
    }
    static std::vector<std::string> Combo(const CComboBox* c) {
        std::vector<std::string> out;
        for (SI16 i = 0; c && i < c->GetCount(); ++i) out.push_back(c->GetItemText(i));
        return out;
    }
    static std::vector<std::string> Column0(const CListBox* list) {
        std::vector<std::string> out;
        for (SI16 r = 0; list && r < list->GetRowCount(); ++r) out.push_back(list->GetText(r, 0));
        return out;
    }
    // An index past the end gives an empty message, so a missing one fails a comparison instead of
    // reading out of range.
    std::vector<UI8> Sent(size_t i = 0) const { return i < client->sent.size() ? client->sent[i] : std::vector<UI8>{}; }
    static void SelectRow(CListBox* list, SI16 row) {
        // A failed ASSERT leaves only this helper; the test itself runs on.
        ASSERT_TRUE(list->SetSelectIndex(row));
    }
    // Takes the id before the event, while the callback wants the event first.
    void Answer(CDialogController* d, SI16 id, SI32 event) { d->m_pCallback(d, event, id, nullptr); }
    std::string Explain(const CNStrBaseDlg* frame) const {
        const char* t = frame && frame->GetExplainBox() ? frame->GetExplainBox()->GetText() : nullptr;
        return t ? t : "<none>";
    }

    // A derived setup that installs another manager must assign this again, because tests reach
    // the hall's data through it.
    cltCityHallManager* hall = nullptr;
};

}  // namespace governmenttest
