#pragma once
// The three order markets' windows over the structures fixture: their managers, the horse types, the
// kinds of the summon market, the texts they show and the helpers that read what they sent.
#include <cstring>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/NPacket.h"
#include "NLib/cltGlobalValueTable.h"
#include "common/map/cltStrKindSet.h"
#include "common/records/cltHorseManager.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/systems/cltOrderMarkets.h"
#include "dialogs/structures/markets/CNHorseMarketDlg.h"
#include "dialogs/structures/markets/CNRealEstateMarketDlg.h"
#include "dialogs/structures/markets/CNSummonMarketDlg.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "tests/dialogs/structures/StructuresFixture.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/MsgBuilder.h"

namespace structurestest {

class OrderMarketsFixture : public StructuresFixture {
protected:
    // Summon kinds: Wolf (catalogue 1), Fox (2, pet), Ogre (3, boss), Bat (catalogue 1 again), Imp
    // (market-excluded), Gnat (kind 5: below the market's kinds), Moth (catalogue 400).
    static constexpr SI32 kWolf = 20, kFox = 21, kOgre = 22, kBat = 23, kImp = 24, kGnat = 5, kMoth = 25;

    void SetUp() override {
        StructuresFixture::SetUp();
        std::vector<std::pair<int, const char*>> formatted = {
            {1762, "sell for %I64d?"}, {3197, "summon for %I64d?"}, {1753, "level %d first"},
            {1760, "at most #money#"}, {1777, "house for #money#?"}, {1781, "nameless %s"},
            {1252, "%d.x"},            {2897, "horse %s"},           {1772, "%s-%d %d %d %d %d %d/%d/%d %d %d %d"}};
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {372, 449, 512, 1287, 1319, 1439, 1440, 1506, 1556, 1565, 1669, 1678, 1745, 1746, 1747,
                        1748, 1749, 1750, 1751, 1752, 1754, 1758, 1759, 1761, 1763, 1764, 1765, 1766, 1770,
                        1771, 1776, 1778, 1779, 1780, 1782, 1783, 1784, 1785, 1786, 1787, 1788, 1789, 1794,
                        1795, 1796, 1798, 1801, 3442, 3443, 3444, 3445, 3478, 3479, 3480, 3481, 3482, 3483,
                        3484, 3487, 3488, 5590, 6159, 6161, 7043, 7209, 8584, 8594, 8607, 8608, 15355, 15358})
            text(key, "t" + std::to_string(key));
        text(611, " won");
        for (const auto& [key, t] : formatted) text(key, t);
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        horse = client->Install(MainManagerMember<cltHorseMarketManager>(),
                                new cltHorseMarketManager(cm, PROGRAMMODE_CLIENT, RANKTYPE_HORSEMARKET, ""));
        estate = client->Install(MainManagerMember<cltRealEstateMarketManager>(),
                                 new cltRealEstateMarketManager(cm, PROGRAMMODE_CLIENT, RANKTYPE_REALESTATEMARKET, ""));
        summon = client->Install(MainManagerMember<cltSummonMarketManager>(),
                                 new cltSummonMarketManager(cm, PROGRAMMODE_CLIENT, RANKTYPE_SUMMONMARKET, ""));
        globals = client->Install(MainManagerMember<cltGlobalValueTable>(), new cltGlobalValueTable());
        globals->Set("GV_EstateMarketMoneyLimit", 90000000);
        horses = client->Install(MainManagerMember<cltHorseManager>(), new cltHorseManager());
        // types 1 and 2 sold in Korea, 3 only elsewhere, 4 not for sale
        horses->AddType(1, "HOR01", "Brown", 0, ConstServiceArea_Korea | ConstServiceArea_English, 0);
        horses->AddType(2, "HOR02", "Black", 0, ConstServiceArea_Korea, 0);
        horses->AddType(3, "HOR03", "White", 0, ConstServiceArea_English, 0);
        horses->AddType(4, "HOR04", "Zebra", 0, ConstServiceArea_Korea, 1);
        client->uiServiceArea = ConstServiceArea_Korea;
        WriteHorseMarketLayouts();
        WriteRealEstateMarketLayouts();
        WriteSummonMarketLayouts();
        Person().clBankAccount.Set(1, 7);
        SetLevel(30);
    }

    // The summon kinds from their tables; with the summon forms apart when `separate`.
    void LoadKinds(bool separate = false) {
        client->SetCountrySwitch(Switch_Summon_Separate, separate);
        std::string unique = "<data>\nnumber\tname\n", create = "<data>\nkind\tcode\n";
        const std::pair<SI32, const char*> named[] = {{kWolf, "Wolf"}, {kFox, "Fox"}, {kOgre, "Ogre"}, {kBat, "Bat"},
                                                      {kImp, "Imp"},   {kGnat, "Gnat"}, {kMoth, "Moth"}};
        for (auto [kind, name] : named) {
            unique += std::to_string(kind) + "\tKIND_" + name + "\n";
            create += std::string("KIND_") + name + "\tC" + std::to_string(kind) + "\t0\t0\t1\n";
        }
        testsupport::WriteTable("data/kindinfo_Unique.txt", unique);
        testsupport::WriteTable("Data/KindInfo_Create.txt", create);
        // the plain tables are read outside any edition
        const UI32 area = client->uiServiceArea;
        client->uiServiceArea = 0;
        kinds = CreateKindInfoSet(client.get());
        client->uiServiceArea = area;
        ASSERT_NE(kinds, nullptr);
        struct Summon { SI32 kind; const char* name; SI32 cls, excluded, catalogue; };
        const Summon summons[] = {{kWolf, "Wolf", 10, 0, 1}, {kFox, "Fox", 99, 0, 2},  {kOgre, "Ogre", 100, 0, 3},
                                  {kBat, "Bat", 10, 0, 1},   {kImp, "Imp", 10, 1, 4}, {kGnat, "Gnat", 10, 0, 5},
                                  {kMoth, "Moth", 10, 0, 400}};
        for (const Summon& s : summons)
            for (cltKindInfo* k : {kinds->GetKindInfo(s.kind), separate ? kinds->GetSummonKindInfo(s.kind) : nullptr}) {
                if (!k) continue;
                std::snprintf(k->szName, sizeof k->szName, "%s", s.name);
                k->siSummonRank = 1;
                k->siMoreEtcValue[1] = s.cls;
                k->siMoreEtcValue[2] = s.excluded;
                k->siMoreEtcValue[3] = s.catalogue;
                k->siEtcValue6 = 1;  // takes equipment
            }
    }

    void SetFee(cltStrManager* manager, SI32 rate) {
        cltFee fee;
        fee.siFeeRate = rate;
        std::memcpy(manager->clOpenStrInfo.uiKindPart.uiBytes, &fee, sizeof fee);
    }

    template <class Dlg>
    Dlg* Open() {
        client->CreateInterface(Dlg::kIndex, false);
        return client->GetDialogAs<Dlg>(Dlg::kIndex);
    }
    template <class Page>
    static Page* PageOf(CNStrBaseDlg* w, SI32 tab, SI32 chief = 0) {
        return w ? dynamic_cast<Page*>(w->GetPage(tab, chief)) : nullptr;
    }
    void Dispatch(const testsupport::MsgBuilder& m) {
        const std::vector<UI8> bytes = m.Bytes();
        client->InBufferMessageOperation(bytes.data(), 1);
    }
    // The requests of a type sent, whole (header first).
    std::vector<std::vector<UI8>> SentOf(UI16 type) const {
        std::vector<std::vector<UI8>> out;
        for (const auto& m : client->sent)
            if (GetPacketType(m.data()) == type) out.push_back(m);
        return out;
    }
    // The body of the one request of that type sent; empty (and a failure) otherwise.
    std::vector<UI8> OneBody(UI16 type) const {
        const auto all = SentOf(type);
        EXPECT_EQ(all.size(), 1u) << type;
        if (all.size() != 1) return {};
        return std::vector<UI8>(all[0].begin() + kPacketHeaderSize, all[0].end());
    }
    static std::vector<SI32> RowKeys(const CListBox* list) {
        std::vector<SI32> out;
        for (SI16 r = 0; list && r < list->GetRowCount(); ++r) out.push_back(list->GetItemData(r, 0));
        return out;
    }
    static std::string Cell(const CListBox* list, SI16 row, SI16 column) {
        const char* t = list ? list->GetText(row, column) : nullptr;
        return t ? t : "<none>";
    }
    static void Choose(CNStrTabDlg* page, SI32 map, SI16 row) {
        auto* list = dynamic_cast<CListBox*>(page->GetMapped(map));
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->SetSelectIndex(row));
        Click(page, map, EVENT_LISTBOX_SELECTION);
    }

    cltHorseMarketManager* horse = nullptr;
    cltRealEstateMarketManager* estate = nullptr;
    cltSummonMarketManager* summon = nullptr;
    cltGlobalValueTable* globals = nullptr;
    cltHorseManager* horses = nullptr;
    cltKindInfoSet* kinds = nullptr;
};

}  // namespace structurestest
