/*
 * Lets a test set up friends, work the friend dialogs and read back what they sent. SetUp writes
 * the text and filter tables to files first and then has the client load them, so dialogs opened
 * later find their strings. Befriend fills the friend record directly, Type and Click act on the
 * list dialog, and Body decodes a packet kept in client->sent. The quest hook answers false and
 * notes the kind it was asked about in reports.
 */
#pragma once
// The social fixture with the friend dialogs' texts (formats where the dialogs fill them), a word
// filter that masks "bad", the player "Hero" (person 500) and helpers for the own friend record, the
// sent requests and the question box.
#include <cstring>
#include <string>
#include <vector>

#include "NLib/CWordFilter.h"
#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "common/records/DialogIndexCore.h"
#include "common/protocol/Msg6200Friends.h"
#include "dialogs/social/friends/CNFriendSmallDlgs.h"
#include "dialogs/social/friends/CNNewFriendDlg.h"
#include "interface/CMsgBoxDlg.h"
#include "tests/dialogs/social/SocialFixture.h"
#include "tests/support/FakeQuestQueries.h"

namespace socialtest {

class FriendsFixture : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        Person().clBI.clPerson.Set(500, "Hero");
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        // Puts the same string in all five language columns, so the text found for a key does not
        // depend on the service area.
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        // These keys get their own number as text: key 1556 reads t1556, so an expected string
        // names the key it came from.
        for (int key : {1556, 1611, 1506, 3101, 6881, 4030, 6882, 6883, 2458, 2459, 3189, 1418, 1413, 2460, 4427,
                        6868, 6869, 6870, 6871, 6778, 6780, 6781})
            text(key, std::string("t").append(std::to_string(key)));
        text(3924, "no post");
        text(3191, "go to %s?");
        text(2461, "ticket to %s?");
        text(3355, "%s asks");
        text(6779, "memo of %s");
        text(6782, "%d to %d");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        testsupport::WriteTable("bad.txt", "<data>\nword\nbad\n");
        testsupport::WriteTable("allowed.txt", "<data>\nword\n");
        client->Install(MainManagerMember<CWordFilter>(), new CWordFilter())->Load("bad.txt", "allowed.txt");
        client->uiServiceArea = ConstServiceArea_Korea;
        quests.isQuestGoing = [this](SI32, SI32 kind, cltQuestGoing*) {
            reports.push_back(kind);
            return false;
        };
    }
    CNNewFriendDlg* List() { return Dlg<CNNewFriendDlg>(CNNewFriendDlg::kIndex); }
    CNFriendAddAcceptDlg* Accept() { return Dlg<CNFriendAddAcceptDlg>(CNFriendAddAcceptDlg::kIndex); }
    CNFriendChangeGroupNameDlg* GroupNames() {
        return dynamic_cast<CNFriendChangeGroupNameDlg*>(client->GetDialog(CNFriendChangeGroupNameDlg::kIndex));
    }
    CNFriendMemoDlg* Memo() { return dynamic_cast<CNFriendMemoDlg*>(client->GetDialog(CNFriendMemoDlg::kIndex)); }
    cltFriendList& Record() { return *client->GetFriendRecord(); }
    // An online friend gets 40 + i where an offline one gets 0, so friend 2 is passed 42 when
    // online; the flag after the name follows the same switch.
    void Befriend(SI32 i, SI32 personId, const char* name, UI8 group, bool online) {
        Record().SetFriend(i, group, personId, online ? 40 + i : 0, name, online ? 1 : 0, "acct");
    }
    void Type(const std::string& name) { List()->GetNameBox()->SetText(name.c_str()); }
    void Click(SI32 id, SI32 event = 0) { List()->OnEvent(event, id); }
    // The body of a sent request.
    template <class T>
    T Body(size_t i) const {
        // The packet must hold at least sizeof(T) bytes after its header and i must be below
        // client->sent.size(), since neither is tested here.
        T v{};
        std::memcpy(static_cast<void*>(&v), client->sent[i].data() + kPacketHeaderSize, sizeof v);
        return v;
    }
    std::vector<size_t> SentSizes() const {
        std::vector<size_t> out;
        for (const auto& m : client->sent) out.push_back(m.size());
        return out;
    }
    testsupport::FakeQuestQueries quests;
    std::vector<SI32> reports;  // the quest conditions the player's character asked about
    CMsgBoxDlg* Box() {
        auto* box = dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0));
        // A box that exists but is hidden counts as no question, so callers get null for it too.
        return box && box->IsShown() ? box : nullptr;
    }
};

}  // namespace socialtest
