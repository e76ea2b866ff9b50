#pragma once
// The client in game of the action tests with the social family's real chat window and emoticon
// picker registered over the recording doubles.
#include <string>
#include <vector>

#include "client/ClientHooks.h"
#include "client/dialogtable/CommandFaces.h"
#include "client/dialogtable/DialogTable.h"
#include "dialogs/social/chat/CNChatDlg.h"
#include "dialogs/social/chat/CNEmoticonDlg.h"
#include "dialogs/social/chat/SocialFamily.h"
#include "interface/CEditBox.h"
#include "tests/client/ActionFixture.h"

namespace socialtest {

// A small window holding an icon place, as the party and letter dialogs do.
class PlaceHolder : public CDialogBase, public cltMinimisedPlaceFace {
public:
    void Create() override {}
    SI16 GetMinimisedPlace() const override { return siPlace; }
    static inline SI16 siNext = 0;
    SI16 siPlace = siNext;
};

// Builds a place holder holding the place in the dialog slot.
inline void HoldIconPlace(testsupport::ActionClient& client, SI16 index, SI16 place) {
    DialogClasses().Set(index, {[]() -> CDialogBase* { return new PlaceHolder(); }, nullptr, nullptr});
    PlaceHolder::siNext = place;
    client.CreateInterface(index, false);
}

class SocialFixture : public testsupport::ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        RegisterSocialDialogClasses(DialogClasses());
        InstallClientHooks(client.get());  // deleted dialogs leave the client's table
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {5943, 3414, 5095, 1856, 1857, 5614, 5561, 1217, 7114})
            text(key, std::string("t").append(std::to_string(key)));
        text(611, " gold");
        text(2393, "%s x%d for %s");
        text(2394, "%s x%d made");
        text(7226, "%s %s reached %d");
        text(7227, "%s %s: %s at %d");
        text(9626, "#minute# minutes left");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
    }
    CNChatDlg* Chat() { return Dlg<CNChatDlg>(CNChatDlg::kIndex); }
    // Types the line into the input box and presses Enter.
    void Enter(const char* line) {
        Chat()->GetInput()->SetText(line);
        Chat()->OnEvent(16, CNChatDlg::ID_INPUT);
    }
    // The queued requests, as "code text", emptying the queue.
    std::vector<std::string> Queued() {
        std::vector<std::string> out;
        sChatAction a;
        while (Chat()->PopRequest(&a)) out.push_back(std::to_string(a.siCode) + " " + a.szText);
        return out;
    }
    // The chat view's lines as "key name|text name-colour text-colour".
    std::vector<std::string> Lines() {
        std::vector<std::string> out;
        const CChatEdit* view = Chat()->GetView();
        for (size_t i = 0; i < view->GetLineCount(); ++i) {
            const sChatEditData& l = view->GetLine(i);
            out.push_back(std::to_string(l.key) + " " + l.szName + "|" + l.szText + " " + std::to_string(l.siNameColor) +
                          " " + std::to_string(l.siTextColor));
        }
        return out;
    }
};

}  // namespace socialtest
