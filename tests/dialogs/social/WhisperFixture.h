/*
 * Sets up the state the whisper tests share and turns the windows' and the store's results into
 * plain strings to compare. SetUp writes the text table and the word lists to files first and then
 * has the client load them. A test feeds partner lines in through ReceiveWhisper, looks at the
 * window and question box of the same number, and reads what would go out from the store's queue.
 */
#pragma once
// The social fixture with the whisper store's and the residents dialog's texts, a word filter that
// masks "bad" and helpers for the whisper windows and their question boxes.
#include <string>

#include "NLib/CWordFilter.h"
#include "NLib/Managers.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexSocial.h"
#include "client/requests/cltPrivateChatManager.h"
#include "dialogs/social/chat/CNPrivateChatDlg.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CMsgBoxDlg.h"
#include "tests/dialogs/social/SocialFixture.h"

namespace socialtest {

class WhisperFixture : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        // The own name is fixed here because it appears in the own chat lines and in the name of
        // the log file.
        Person().clBI.clPerson.Set(500, "Hero");
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            // The five language columns get the same text, so the expected strings hold whichever
            // edition a test selects.
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {5752, 10020, 10021, 5753, 1853, 1854, 5955, 3413, 6089, 2457, 2452, 2451, 2453, 2454, 3189,
                        1413, 1414, 1418, 2449, 2450, 4602, 1984, 1506, 2447, 8353, 1218})
            text(key, std::string("t").append(std::to_string(key)));
        text(5746, "%s asks");
        text(6088, "%s is away");
        text(599, "GM");
        text(244, "System");
        text(1216, "no post");
        text(1893, "go to %s?");
        text(1417, "warp to %s?");
        text(5734, "<%s>");
        // The table must be on disk before LoadTexts reads it.
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        // The line "word" is a heading and not an entry: "a bad word" comes out as "a *** word".
        testsupport::WriteTable("bad.txt", "<data>\nword\nbad\n");
        testsupport::WriteTable("allowed.txt", "<data>\nword\n");
        client->Install(MainManagerMember<CWordFilter>(), new CWordFilter())->Load("bad.txt", "allowed.txt");
    }
    cltPrivateChatManager* Store() { return client->pclPrivateChatManager.get(); }
    CNPrivateChatDlg* Window(SI32 i) { return dynamic_cast<CNPrivateChatDlg*>(client->GetDialog(DLG_PRIVATECHAT0 + i)); }
    // Boxes are numbered like the windows, so Box(i) holds the question of Window(i).
    CMsgBoxDlg* Box(SI32 i) { return dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX1 + i)); }
    void DeletePass() { MainManager<CInterfaceMgr>(client)->ProcessDeletes(); }
    // A whisper line of 118 (asks the server first) or the answer 124 (opens).
    void Line118(SI32 id, const char* name, const char* text, bool gm = false) {
        client->ReceiveWhisper(gm, id, name, text, 30, nullptr);
    }
    void Answer124(SI32 id, const char* name, const char* text, bool gm = false) {
        client->ReceiveWhisper(gm, id, name, text, 30, "");
    }
    // The lines of a view as "name|text text-colour".
    static std::vector<std::string> ViewLines(const CChatEdit* view) {
        // A null view gives an empty list.
        std::vector<std::string> out;
        for (size_t i = 0; view && i < view->GetLineCount(); ++i) {
            const sChatEditData& l = view->GetLine(i);
            out.push_back(std::string(l.szName) + "|" + l.szText + " " + std::to_string(l.siTextColor));
        }
        return out;
    }
    std::vector<std::string> Queued() {
        std::vector<std::string> out;
        // Popping empties the queue, so a second call returns only what was queued since the
        // first.
        sWhisperLine line;
        while (Store()->PopMessage(&line)) out.push_back(std::to_string(line.siPartner) + " " + line.szName + " " + line.szText);
        return out;
    }
};

}  // namespace socialtest
