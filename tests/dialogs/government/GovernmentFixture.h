/*
 * Extends the action fixture to a client in which a government dialog can be opened, answered and
 * clicked without a server. A test sets rank and day, opens a dialog, passes packets to Dispatch
 * and reads the result from control texts, recorded notices and client->sent. The sent list and
 * the notices pile up over a test, so ClearSent marks the point from which the next check counts.
 * Deleted dialogs go away at EndPass, not at once.
 */
#pragma once
// The client in game with the government family and the village handlers registered, the ministry
// layouts written, the texts they show ("t<n>", a few formats), three villages, and the answers
// dispatched through the client's handler table.
#include <cstring>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "client/ClientHooks.h"
#include "client/dialogtable/DialogTable.h"
#include "client/net/ClientHandlers.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg0400MinistryBodies.h"
#include "common/records/DateMoney.h"
#include "dialogs/government/GovernmentFamily.h"
#include "handlers/MinistryHandlers.h"
#include "handlers/StructureHandlers.h"
#include "handlers/VillageHandlers.h"
#include "handlers/WarHandlers.h"
#include "interface/CEditBox.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CMsgBoxDlg.h"
#include "tests/client/ActionFixture.h"
#include "tests/dialogs/government/GovernmentLayouts.h"
#include "tests/support/MsgBuilder.h"
#include "common/records/DialogIndexCore.h"

namespace governmenttest {

using testsupport::MsgBuilder;

class GovernmentFixture : public testsupport::ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        RegisterGovernmentDialogClasses(DialogClasses());
        InstallClientHooks(client.get());
        // The families must be registered before FillClientHandlerTable, which builds the table
        // that Dispatch relies on.
        ClientHandlerFamilies().Register(VillageHandlerRows());
        ClientHandlerFamilies().Register(StructureHandlerRows());
        ClientHandlerFamilies().Register(WarHandlerRows());
        ClientHandlerFamilies().Register(MinistryHandlerRows());
        FillClientHandlerTable(client.get());
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        // Writes the same text in the five language columns, so a test may change the service area
        // without changing what it expects.
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        // A text that is its own key lets a notice such as "t2019/t2024" tell which two entries
        // were used.
        for (int key : {1898, 2019, 2024, 2045, 2046, 2048, 2062, 2063, 2075, 2078, 2085, 2093, 2094, 2095, 2096,
                        2097, 2100, 2101, 2102, 2103, 2104, 2105, 3235, 3236, 3237, 3299, 3300, 6055})
            text(key, "t" + std::to_string(key));
        text(611, " won");
        text(612, "day %s");
        text(1644, "%d/%d/%d");
        text(2074, "%s typed %d");
        text(2077, "step %s");
        text(2079, "low %s %s");
        text(2080, "prize step %s");
        text(2081, "prize low %s %s");
        text(2086, "changed %s");
        text(2087, "hozo %s");
        text(2092, "%s wrote %d");
        text(2106, "yezo %s");
        text(6056, "set %d?");
        text(6057, "%d since %d/%d/%d");
        // Virtual, and called from SetUp rather than a constructor, so a derived fixture's rows
        // are included. They must be added before the file is written and loaded.
        texts += ExtraTexts();
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        villages = client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
        villages->AddVillage(1, "Oak", 10, 10, 0, 0, false, false);
        villages->AddVillage(5, "Elm", 12, 10, 0, 0, false, false);
        villages->AddVillage(88, "Ash", 14, 10, 0, 0, false, false);
        WriteMinistryLayouts();
        // Puts up the dialog that records notices; ClearSent and the notice checks read from it.
        client->CreateInterface(testsupport::RecordingNotifyMsg::Index(), false);
    }

    // Rows a fixture adds to the text table, in its format.
    virtual std::string ExtraTexts() const { return {}; }
    void SetRank(UI8 rank, UI8 angel = 0) {
        Person().clBI.uiGRank = rank;
        Person().clBI.uiAngel = angel;
    }
    void SetToday(SI32 days) {
        cltDate d;
        d.SetFromDays(days);
        client->uiGameDate = d.GetWord();
    }
    // Needed between closing a dialog and opening it again, since creating one that still exists
    // closes it.
    void EndPass() { MainManager<CInterfaceMgr>(client)->ProcessDeletes(); }
    // Goes in as a whole packet, so the handlers' own size checks apply to what a test builds.
    void Dispatch(const MsgBuilder& m) {
        const std::vector<UI8> bytes = m.Bytes();
        client->InBufferMessageOperation(bytes.data(), 1);
    }
    void ClearSent() {
        client->sent.clear();
        if (Notify()) Notify()->clTexts.clear();
    }
    // Calls the callback without looking at whether the control is enabled or shown, so a test can
    // check the handler's own refusal.
    void Click(CDialogController* dialog, SI16 id, SI32 event = EVENT_BUTTON_CLICKED) {
        dialog->m_pCallback(dialog, event, id, nullptr);
    }
    static void Type(CControllerObj* box, const char* text) {
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_NE(box, nullptr);
        box->SetText(text);
    }
    static std::string Text(CControllerObj* c) { return c && c->GetText() ? c->GetText() : "<none>"; }
    // The minister record: person id, a stored text, the minister's name and the greeting.
    static MsgBuilder Head(UI16 type, const char* name = "Sage", const char* greeting = "Welcome") {
        MsgBuilder m(type);
        m.I32(8).Text("kept", 20).Text(name, 20).Text(greeting, 256);
        return m;
    }
    const CMsgBoxDlg* ShownBox() const { return dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0)); }

    cltVillageManager* villages = nullptr;
};

}  // namespace governmenttest
