/*
 * Builds a client that takes server packets in process and records what it sends and plays, so the
 * tests can drive the letter and question dialogs from the message down to the reply. SetUp
 * prepares everything, Dispatch feeds one packet in, and SentOf and Gone read what came of it.
 * Texts, layouts and handler rows must be in place before a packet is dispatched, since the
 * dialogs opened by it draw on them.
 */
#pragma once
// The client in game with the menus family registered over the recording doubles, the letter and
// question layouts written, the texts the dialogs fill and the handlers of the server's questions.
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "client/ClientHooks.h"
#include "client/dialogtable/DialogTable.h"
#include "client/net/ClientHandlers.h"
#include "handlers/ConnectionHandlers.h"
#include "handlers/RealEstateHandlers.h"
#include "handlers/WarHandlers.h"
#include "common/records/cltNameValueTable.h"
#include "dialogs/menus/MenusFamily.h"
#include "interface/CInterfaceMgr.h"
#include "tests/client/ActionFixture.h"
#include "tests/dialogs/menus/letters/LettersLayouts.h"
#include "tests/support/MsgBuilder.h"

namespace letterstest {

class LettersFixture : public testsupport::ActionFixture {
protected:
    static constexpr SI32 kNoticeAdminSound = 75;

    void SetUp() override {
        ActionFixture::SetUp();
        RegisterMenusDialogClasses(DialogClasses());
        // Set after the family's registration, so that the recording double is what stands at this
        // index when a handler opens a notify message.
        DialogClasses().Set(DLG_NOTIFYMSG,
                            {[]() -> CDialogBase* { return new testsupport::RecordingNotifyMsg(); }, nullptr, nullptr});
        InstallClientHooks(client.get());
        // Every language column gets the same text, so a test may switch the service area without
        // changing its expected strings. Key 1328 becomes "1328" followed by "t1328" five times,
        // tab separated.
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {1328, 3685, 3686, 3687}) text(key, "t" + std::to_string(key));
        text(2313, "letters %d/%d");
        text(5764, "bought %d of %d");
        text(3381, "Gulim");
        text(3383, "Q: %s");
        text(3384, "%s has %d min, %d, %d");
        text(3385, "%d left, %d");
        text(1327, "recommended by %s");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        MainManager<cltNameValueTable>(client)->Add("SOUND_EFFECT_NOTICEADMIN", kNoticeAdminSound);
        WriteLayouts();
        ClientHandlerFamilies().Register(RealEstateHandlerRows());
        ClientHandlerFamilies().Register(ConnectionHandlerRows());
        ClientHandlerFamilies().Register(WarHandlerRows());
        // The table is filled from the registered families, so the three Register calls come
        // first.
        FillClientHandlerTable(client.get());
        // Cleared last, so a test counts only its own packets and sounds.
        client->sent.clear();
        client->sounds.clear();
    }

    void Dispatch(const testsupport::MsgBuilder& m) {
        const std::vector<UI8> bytes = m.Bytes();
        client->InBufferMessageOperation(bytes.data(), 1);
    }
    // The deletes the dialogs queued are done.
    bool Gone(SI16 index) {
        // Runs the delete queue before looking, so a call changes state: a dialog pointer taken
        // earlier may dangle afterwards.
        MainManager<CInterfaceMgr>(client.get())->ProcessDeletes();
        return client->GetDialog(index) == nullptr;
    }
    // Copies whole packets, header included, in the order they were sent; the result is empty when
    // none has the type.
    std::vector<std::vector<UI8>> SentOf(UI16 type) const {
        std::vector<std::vector<UI8>> out;
        for (const auto& m : client->sent)
            if (GetPacketType(m.data()) == type) out.push_back(m);
        return out;
    }
};

}  // namespace letterstest
