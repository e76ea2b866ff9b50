#pragma once
// The social fixture with the masters dialog's and the teacher and pupil windows' texts (formats
// where the dialogs fill them), their layouts, the player "Hero" (person 500, char unique 100,
// level 50) in the Korean edition, the quest conditions reported and helpers for the sent requests
// and the question box.
#include <cstring>
#include <string>
#include <vector>

#include "NLib/NPacket.h"
#include "NLib/ServiceArea.h"
#include "common/records/DialogIndexCore.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CMsgBoxDlg.h"
#include "tests/dialogs/social/MastersLayouts.h"
#include "tests/dialogs/social/SocialFixture.h"
#include "tests/support/FakeQuestQueries.h"

namespace socialtest {

class MastersFixture : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {1287, 1556, 2449, 2450, 3099, 3100, 3101, 3138, 3140, 3141, 3142, 3143, 3144, 3145, 3146,
                        3147, 3148, 3149, 3150, 3152, 3299, 3300, 3347, 3348, 3349, 3350, 3352, 3353, 5614, 6862,
                        6865, 6866, 6876, 10016})
            text(key, "t" + std::to_string(key));
        text(3137, "#user# #level# #teacherlevel#");
        text(3139, "marked");
        text(3153, "teacher %s");
        text(3351, "my teacher %s");
        text(5760, "greeting of %s");
        text(6863, "remove %s?");
        text(8916, "#name# to #villagename#");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        masterstest::WriteMasterLayout();
        masterstest::WriteChildLayout();
        masterstest::WriteFatherLayout();
        Person().clBI.clPerson.Set(500, "Hero");
        client->uiServiceArea = ConstServiceArea_Korea;
        quests.isQuestGoing = [this](SI32, SI32 kind, cltQuestGoing*) {
            reports.push_back(kind);
            return false;
        };
        client->sent.clear();
    }
    template <class T>
    T Body(size_t i) const {
        T v{};
        std::memcpy(static_cast<void*>(&v), client->sent.at(i).data() + kPacketHeaderSize, sizeof v);
        return v;
    }
    std::vector<size_t> SentSizes() const {
        std::vector<size_t> out;
        for (const auto& m : client->sent) out.push_back(m.size());
        return out;
    }
    CMsgBoxDlg* Box() {
        auto* box = dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0));
        return box && box->IsShown() ? box : nullptr;
    }
    void DeletePass() { MainManager<CInterfaceMgr>(client)->ProcessDeletes(); }
    testsupport::FakeQuestQueries quests;
    std::vector<SI32> reports;  // the quest conditions the player's character asked about
};

}  // namespace socialtest
