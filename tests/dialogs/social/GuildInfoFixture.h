#pragma once
// The client in game with the social family registered, the layouts of the guild info, member,
// send-message, play match, MVP and guild dungeon dialogs written, their texts ("t<n>", a few
// formats), three villages, a village manager and the answers dispatched through the client's
// handler table.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "client/ClientHooks.h"
#include "client/dialogtable/DialogTable.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "dialogs/social/chat/SocialFamily.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CMsgBoxDlg.h"
#include "tests/client/ActionFixture.h"
#include "tests/dialogs/social/GuildInfoLayouts.h"
#include "tests/handlers/HandlerDialogDoubles.h"
#include "tests/support/MsgBuilder.h"
#include "common/records/DialogIndexCore.h"

namespace guildinfotest {

using testsupport::MsgBuilder;

class GuildInfoFixture : public testsupport::ActionFixture {
protected:
    testsupport::HandlerNotifyMsg* Notify() {
        return dynamic_cast<testsupport::HandlerNotifyMsg*>(client->GetDialog(DLG_NOTIFYMSG));
    }
    // The notices shown, as "title/text".
    std::vector<std::string> Notices() {
        std::vector<std::string> out;
        if (auto* n = Notify())
            for (const auto& t : n->clTexts) out.push_back(t.title + "/" + t.text);
        return out;
    }
    void SetUp() override {
        ActionFixture::SetUp();
        RegisterSocialDialogClasses(DialogClasses());
        // the notice window by its own class, as the answers' handlers reach it
        DialogClasses().Set(DLG_NOTIFYMSG,
                            {[]() -> CDialogBase* { return new testsupport::HandlerNotifyMsg(); }, nullptr, nullptr});
        InstallClientHooks(client.get());  // deleted dialogs leave the client's table
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {1413, 2460, 2259, 3189, 1418, 428, 431, 5852, 5866, 5853, 5869, 5870, 5875, 6739, 6748, 6735,
                        6931, 6930, 5874})
            text(key, "t" + std::to_string(key));
        text(6745, "guild %s");
        text(3191, "free to %s");
        text(2461, "ticket to %s");
        text(5876, "fee %d");
        text(5854, "unit %d");
        text(6736, "apply %s");
        text(6740, "dungeon %s");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        WriteAllLayouts();
        villages = client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
    }
    void NameMap(SI32 index, const char* name) {
        auto* info = const_cast<sMapInfo*>(maps->GetMapInfo(index));
        std::snprintf(info->szMapName, sizeof info->szMapName, "%s", name);
    }
    void Dispatch(const MsgBuilder& m) {
        const std::vector<UI8> bytes = m.Bytes();
        client->InBufferMessageOperation(bytes.data(), 1);
    }
    template <class T>
    void DispatchRecord(UI16 type, const T& record) {
        MsgBuilder m(type);
        m.Raw(&record, sizeof record);
        Dispatch(m);
    }
    // The list's rows, each as its first columns joined by "|".
    static std::vector<std::string> Rows(const CListBox* list, SI16 columns) {
        std::vector<std::string> out;
        for (SI16 r = 0; r < list->GetRowCount(); ++r) {
            std::string line;
            for (SI16 c = 0; c < columns; ++c) line += (c ? "|" : "") + std::string(list->GetText(r, c));
            out.push_back(line);
        }
        return out;
    }
    // The body of the sent message i, from its header's end.
    template <class T>
    T SentBody(size_t i) const {
        T out{};
        std::memcpy(&out, client->sent[i].data() + kPacketHeaderSize, sizeof out);
        return out;
    }
    const sMsgBox* Question() {
        auto* box = dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0));
        return box && box->IsShown() ? &box->GetRequest() : nullptr;
    }
    const UI8* QuestionData() {
        auto* box = dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0));
        return box ? box->GetData() : nullptr;
    }
    // The dialogs that deleted themselves gone from the client's table.
    void ProcessDeletes() { MainManager<CInterfaceMgr>(client)->ProcessDeletes(); }
    void SetGrade(UI8 grade) { Person().clBI.clGuild.uiStatus = grade; }

    cltVillageManager* villages = nullptr;
};

}  // namespace guildinfotest
