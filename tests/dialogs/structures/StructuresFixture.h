/*
 * Prepares a client that can open village windows without real game data and gives tests the means
 * to operate them. SetUp registers the dialog classes, writes texts and layouts, and installs the
 * managers on top of ActionFixture. Tests then type and click through the page's own event entry
 * and read results from the explain box, the controls, the message box and the list of sent
 * messages. A derived fixture calls this SetUp first and may then write a larger text table.
 */
#pragma once
// The client in game with the village structure family registered, its layouts written, the texts
// its windows show ("t<n>", the money unit " won"), the bank and city-hall managers, two villages and
// the player standing in village 1 (the map's type unique).
#include <cstring>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "client/ClientHooks.h"
#include "client/dialogtable/DialogTable.h"
#include "common/map/cltVillageManager.h"
#include "common/systems/cltBankManager.h"
#include "common/systems/cltCityHallManager.h"
#include "dialogs/structures/StructuresFamily.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CMsgBoxDlg.h"
#include "tests/client/ActionFixture.h"
#include "tests/dialogs/structures/StructuresLayouts.h"
#include "common/records/DialogIndexCore.h"

namespace structurestest {

class StructuresFixture : public testsupport::ActionFixture {
protected:
    void SetUp() override {
        // Creates the client that the following lines use, so it has to come first.
        ActionFixture::SetUp();
        RegisterStructureDialogClasses(DialogClasses());
        InstallClientHooks(client.get());
        WriteTexts({1287, 1438, 1439, 1440, 1452, 1453, 1454, 1455, 1456, 1457, 1458, 1459, 1460, 1461, 1466, 1547,
                    1659, 1660, 1661, 1662, 3440, 3441, 3442, 3443, 3444, 3445, 3900, 3901, 5595, 5596},
                   {});
        villages = client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
        villages->AddVillage(1, "Oak", 10, 10, 0, 0, false, false);
        villages->AddVillage(5, "Elm", 12, 10, 0, 0, false, false);
        bank = client->Install(MainManagerMember<cltBankManager>(), new cltBankManager(cm, RANKTYPE_BANK, ""));
        hall = client->Install(MainManagerMember<cltCityHallManager>(),
                               new cltCityHallManager(cm, PROGRAMMODE_CLIENT, RANKTYPE_CITYHALL, ""));
        WriteBankLayouts();
    }
    // The text table: "t<n>" for each plain key, the money unit " won" and the formatted texts given.
    void WriteTexts(std::initializer_list<int> plain, std::initializer_list<std::pair<int, const char*>> formatted) {
        // The same text goes into every language column, so the results do not depend on the
        // client's language.
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : plain) text(key, "t" + std::to_string(key));
        // Written at each call, so callers need not list the money unit themselves.
        text(611, " won");
        for (const auto& [key, t] : formatted) text(key, t);
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        // The file alone changes nothing in the running client; the texts have to be loaded again.
        client->LoadTexts();
    }
    void MakeChief(SI32 rankType = RANKTYPE_BANK, SI32 village = 1) { Person().clCharRank.Set(rankType, village); }
    void ClearSent() { client->sent.clear(); }
    std::string Explain(const CNStrBaseDlg* frame) const {
        const char* t = frame && frame->GetExplainBox() ? frame->GetExplainBox()->GetText() : nullptr;
        return t ? t : "<none>";
    }
    static std::string Text(const CNStrTabDlg* page, SI32 map) {
        const char* t = page ? page->GetControlText(map) : nullptr;
        return t ? t : "<none>";
    }
    static void Type(CNStrTabDlg* page, SI32 map, const char* text) {
        ASSERT_NE(page->GetMapped(map), nullptr) << map;
        // Sets the text without raising an event, so a test that needs the page to react sends the
        // change event itself.
        page->GetMapped(map)->SetText(text);
    }
    static void Click(CNStrTabDlg* page, SI32 map, SI32 event = EVENT_BUTTON_CLICKED) {
        // Calls the page directly, which means that a disabled control does not hold the event
        // back.
        page->NotifyEvent(event, page->GetMappedId(map), page->GetMapped(map));
    }
    // Null while no message box is open; the pointer must not be used after the box is destroyed.
    const CMsgBoxDlg* ShownBox() const { return dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0)); }

    cltVillageManager* villages = nullptr;
    cltBankManager* bank = nullptr;
    cltCityHallManager* hall = nullptr;
};

}  // namespace structurestest
