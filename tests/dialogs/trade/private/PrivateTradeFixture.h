#pragma once
// The client in game of the action tests with the private trade rows registered over the recording
// doubles: the handshake's holders, the trade window built from its layout, the texts its notices
// format and the trade limits.
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/cltGlobalValueTable.h"
#include "client/ClientHooks.h"
#include "client/dialogtable/DialogTable.h"
#include "common/map/cltVillageManager.h"
#include "dialogs/trade/TradeFamily.h"
#include "dialogs/trade/private/CNPrivateTradeButtonDlg.h"
#include "dialogs/trade/private/CNPrivateTradeDlg.h"
#include "interface/CInterfaceMgr.h"
#include "tests/client/ActionFixture.h"
#include "tests/dialogs/trade/private/PrivateTradeLayout.h"

namespace privatetradetest {

class PrivateTradeFixture : public testsupport::ActionFixture {
protected:
    static constexpr SI64 kMoneyLimit = 100000000;
    static constexpr SI64 kStockLimit = 5000;

    void SetUp() override {
        ActionFixture::SetUp();
        RegisterTradeDialogClasses(DialogClasses());
        InstallClientHooks(client.get());  // deleted dialogs leave the client's table
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {2132, 2133, 2322, 2324, 2326, 2329, 2330, 2331, 2347, 2350, 2351, 2358, 2359, 2360, 3403,
                        3404, 3412, 3897, 3902, 6039, 5893})
            text(key, std::string("t").append(std::to_string(key)));
        for (int key : {1306, 1425, 1426, 1427, 1428, 1429, 1430, 2315, 2316, 2317, 2327, 2348, 2349, 2352, 2353, 2354, 2356, 3405, 3411})
            text(key, std::string("t").append(std::to_string(key)));
        text(2318, "from level %d");
        text(2355, "house from level %d");
        text(2338, "%s house %d");
        text(1431, "#item# for #money#");
        text(611, " gold");
        text(2328, "%s (%d)");
        text(2337, "money #limitmoney#, stock #limitstock#, again #limitmoney#");
        text(2339, "%s x%d");
        text(2343, "%s gold");
        text(2344, "%s %d");
        text(2345, "%s: %d");
        text(2357, "at most %I64d");
        text(5754, "%s asks to trade");
        text(5755, "%s refused");
        text(5756, "%s is busy");
        text(6038, "%s asks to enchant");
        text(6040, "%s refused enchanting");
        text(6041, "%s is enchanting");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        auto* values = new cltGlobalValueTable();
        client->Install(MainManagerMember<cltGlobalValueTable>(), values);
        values->Set("GV_PrivateTradeMoneyLimit", kMoneyLimit);
        values->Set("GV_PrivateTradeStockLimit", kStockLimit);
        auto* villages = client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
        villages->AddVillage(5, "Ham", 10, 10, 0, 0, false, false);
        villages->AddVillage(6, "Gull", 30, 10, 0, 0, false, false);
        std::memcpy(Person().clBI.szAccountID, "me@x", 5);
        WriteTradeLayout();
    }
    CInterfaceMgr* Manager() { return MainManager<CInterfaceMgr>(client); }
    // The interface manager's end of a pass: the dialogs asked to go are deleted.
    void EndPass() { Manager()->ProcessDeletes(); }
    CNPrivateTradeDlg* Window() { return dynamic_cast<CNPrivateTradeDlg*>(client->GetDialog(CNPrivateTradeDlg::kIndex)); }
    // The window built and started with partner 42, index 3 and key 9.
    CNPrivateTradeDlg* OpenTrade() {
        client->CreateInterface(CNPrivateTradeDlg::kIndex, false);
        CNPrivateTradeDlg* w = Window();
        if (w) w->StartTrade(kPartner, 30, "Bob", "bob@x", 3, 9);
        return w;
    }
    // The sent records, header first.
    std::vector<std::vector<UI8>> TakeSent() {
        auto out = client->sent;
        client->sent.clear();
        return out;
    }

    static constexpr SI32 kPartner = 42;
};

}  // namespace privatetradetest
