#pragma once
// The client in game with the social family registered, a guild manager whose own-guild record the
// tests fill, the player a member of that guild, the my-guild layouts written and the texts the
// windows use ("t<n>", a few formats).
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "common/records/DialogIndexCore.h"
#include "common/systems/cltGuildManager.h"
#include "dialogs/social/guild/CNBeGuildMemberDlg.h"
#include "dialogs/social/guild/CNMyGuildBaseDlg.h"
#include "interface/CButton.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CMsgBoxDlg.h"
#include "tests/dialogs/social/MyGuildLayouts.h"
#include "tests/dialogs/social/SocialFixture.h"
#include "tests/support/MsgBuilder.h"

namespace myguildtest {

constexpr SI32 kGuild = 5;

class MyGuildFixture : public socialtest::SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {1260, 1367, 1473, 5248, 5271, 5614, 6501, 6509, 6512, 6524, 6527, 6540, 6541, 6542, 6547, 6548,
                        6549, 6550, 6551, 6552, 6573, 6589, 6592, 6593, 6598, 6635, 404, 8689, 8691, 6694, 6696, 6697,
                        6698, 6699, 6700, 6509})
            text(key, "t" + std::to_string(key));
        text(6538, "give %I64d");
        text(7933, "#name# gave #money#");
        text(6553, "expel %s");
        text(6554, "appoint %s");
        text(6555, "demote %s");
        text(6650, "hand over to %s");
        text(6591, "rename %s to %s");
        text(6574, "full at %d with %d");
        text(6534, "admit %s");
        text(6535, "refuse %s");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        guilds = client->Install(MainManagerMember<cltGuildManager>(),
                                 new cltGuildManager(cm, PROGRAMMODE_CLIENT, RANKTYPE_GUILD, ""));
        Own().siUnique = kGuild;
        Person().clBI.clGuild.siGuildUnique = kGuild;
        SetGrade(1);
        WriteLayouts();
    }

    cltGuild& Own() { return *guilds->MyGuild(); }
    void SetGrade(UI8 grade) { Person().clBI.clGuild.uiStatus = grade; }
    void AddMember(SI32 slot, SI32 personId, const char* name, UI8 grade, SI32 points = 0, SI64 donated = 0,
                   SI16 level = 1) {
        sGuildMember& m = Own().clMember[slot];
        m = sGuildMember{};
        m.siPersonID = personId;
        std::memcpy(m.szName, name, std::min(std::strlen(name), sizeof m.szName));
        m.uiGrade = grade;
        m.siValue40 = points;
        m.siValue32 = donated;
        m.siValue44 = level;
    }
    void AddApplicant(SI32 slot, SI32 personId, const char* name) {
        sGuildApplicant& a = Own().clApplicant[slot];
        a = sGuildApplicant{};
        a.siPersonID = personId;
        std::memcpy(a.szName, name, std::min(std::strlen(name), sizeof a.szName));
    }

    CNMyGuildBaseDlg* Window() { return Dlg<CNMyGuildBaseDlg>(CNMyGuildBaseDlg::kIndex); }
    void ProcessDeletes() { MainManager<CInterfaceMgr>(client)->ProcessDeletes(); }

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
    // Selects the row of the list and reports the selection to the page as the list does.
    template <class Page>
    static void Select(Page* page, CListBox* list, SI16 row, SI16 listId) {
        ASSERT_TRUE(list->SetSelectIndex(row));
        page->OnEvent(24, listId);
    }
    // The open question box: "msg <number>: title | text", or empty.
    std::string Question() {
        auto* box = dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0));
        if (!box || !box->IsShown()) return "";
        const sMsgBox& r = box->GetRequest();
        return "msg " + std::to_string(r.siMsgNumber) + ": " + r.szTitle + " | " + r.szText;
    }
    template <class T>
    T QuestionData() {
        T out{};
        auto* box = dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0));
        if (box && box->GetData()) std::memcpy(&out, box->GetData(), sizeof out);
        return out;
    }
    void CloseQuestion() {
        if (CDialogBase* box = client->GetDialog(DLG_MSGBOX0)) client->DestroyInterface(box);
    }
    // The sent message i: its whole size and its body from the header's end.
    size_t SentSize(size_t i) const { return client->sent[i].size(); }
    template <class T>
    T SentBody(size_t i) const {
        T out{};
        std::memcpy(&out, client->sent[i].data() + kPacketHeaderSize, sizeof out);
        return out;
    }
    void Dispatch(const testsupport::MsgBuilder& m) {
        const std::vector<UI8> bytes = m.Bytes();
        client->InBufferMessageOperation(bytes.data(), 1);
    }
    // An answer carrying a guild record: the result, four bytes, the record, then the extra bytes.
    testsupport::MsgBuilder GuildAnswer(UI16 type, const cltGuild& record, size_t extra = 0) {
        testsupport::MsgBuilder m(type);
        m.I32(1).Zeros(4).Raw(&record, sizeof record).Zeros(extra);
        return m;
    }

    cltGuildManager* guilds = nullptr;
};

}  // namespace myguildtest
