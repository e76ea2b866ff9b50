#pragma once
// The client in game of the action tests with the menus family registered over the recording
// doubles (the notify window stays the recording one), persons placed on the player's map, and a
// small party dialog that answers the party members as the popup menu and the minimap read them.
#include <memory>
#include <string>
#include <vector>

#include "client/ClientHooks.h"
#include "client/dialogtable/DialogTable.h"
#include "client/dialogtable/PartyFaces.h"
#include "client/input/WorldInputFaces.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltIDManager.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/menus/MenusFamily.h"
#include "interface/CInterfaceMgr.h"
#include "tests/client/ActionFixture.h"
#include "common/records/DialogIndexSocial.h"

namespace worldmenustest {

class FakePartyDialog : public testsupport::RecordingPanel, public cltPartyMembersFace {
public:
    struct sSlot {
        bool bUsed = false;
        SI32 siCharUnique = 0;
        sPartyPos clPos = {};
    };
    FakePartyDialog() : RecordingPanel(DLG_PARTY) {}
    bool IsInParty() const override { return bInParty; }
    bool IsPartyLeader() const override { return bLeader; }
    SI32 GetPartyId() const override { return siPartyId; }
    bool GetMemberSlot(SI32 slot, SI32* charUnique, sPartyPos* pos) const override {
        if (slot < 0 || slot >= 6 || !clSlots[slot].bUsed) return false;
        *charUnique = clSlots[slot].siCharUnique;
        *pos = clSlots[slot].clPos;
        return true;
    }
    bool bInParty = false;
    bool bLeader = false;
    SI32 siPartyId = 0;
    sSlot clSlots[6];
};

class WorldMenusFixture : public testsupport::ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        RegisterMenusDialogClasses(DialogClasses());
        DialogClasses().Set(DLG_NOTIFYMSG, {[]() -> CDialogBase* { return new testsupport::RecordingNotifyMsg(); }, nullptr, nullptr});
        DialogClasses().Set(DLG_PARTY, {[]() -> CDialogBase* { return new FakePartyDialog(); }, nullptr, nullptr});
        InstallClientHooks(client.get());  // the interface manager deletes dialogs through the client
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        for (int key : {316, 428, 2037, 2361, 2458, 2459, 5887, 6081, 8706, 8710, 8713, 8714, 8715, 8716, 9569, 9574,
                        9578, 2830, 1437, 1469, 1664, 370, 1704, 5010, 1757, 1775, 1847, 1826, 1836, 2832, 5360, 9832,
                        501, 502}) {
            const std::string t = "t" + std::to_string(key);
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        }
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
    }

    // A person at an id of 3 or more on the player's map, with its char unique mapped to the id.
    cltCharCommon* AddPerson(SI32 id, SI32 unique, const char* name, SI32 x = 8, SI32 y = 8, SI32 level = 20,
                             SI32 kind = 6) {
        cltCharCommon* c = cm->GetChar(id);
        if (!c) {
            ADD_FAILURE() << "no object at id " << id;
            return nullptr;
        }
        cltPersonInfo person;
        person.clBI.SetKind(static_cast<UI16>(kind));
        person.clBI.SetMapIndex(kMapIndex);
        person.clBI.SetX(static_cast<SI16>(x));
        person.clBI.SetY(static_cast<SI16>(y));
        person.clBI.clPerson.Set(0, name);
        person.clIP.clCommon.siLevel = static_cast<SI16>(level);
        person.clIP.clCommon.siLife = 100;
        c->SetCharInfo(id, unique, 0, 0, 1, map, nullptr, &person, nullptr);
        c->SetName(name);
        cm->GetIDManager()->AddChar(id, kind, true, false);
        SetCharIdOfUnique(unique, id);
        return c;
    }
    FakePartyDialog* Party() { return Dlg<FakePartyDialog>(DLG_PARTY); }
    // Runs the deletions the dialogs queued.
    void ProcessDeletes() { MainManager<CInterfaceMgr>(client)->ProcessDeletes(); }
    // The sent records of a type.
    std::vector<std::vector<UI8>> SentOf(UI16 type) const {
        std::vector<std::vector<UI8>> out;
        for (const auto& m : client->sent)
            if (GetPacketType(m.data()) == type) out.push_back(m);
        return out;
    }
};

}  // namespace worldmenustest
