#pragma once
// The quest fixture with what the quest information window, the quest notice and the key bindings
// read: a fake quest manager (its talk flag and condition asks recorded), two items, a system NPC
// table the test fills, the dialogs' texts and their layouts.
#include <cstring>
#include <string>
#include <vector>

#include "common/items/cltItemManager.h"
#include "common/items/cltItemManagerClient.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltSystemNPCManager.h"
#include "interface/CMsgBoxDlg.h"
#include "tests/dialogs/quest/QuestFixture.h"
#include "tests/dialogs/quest/QuestInfoLayouts.h"
#include "tests/support/FakeQuestManager.h"

namespace questtest {

constexpr SI32 kHerb = 7010, kGold = 7020;
constexpr SI32 kFailureSound = 90, kGiveUpSound = 91;
// The clear condition whose progress text needs no names: text 3065 with its second parameter.
constexpr SI16 kPlainCondition = 43;

class QuestInfoFixture : public QuestDialogFixture {
protected:
    void SetUp() override {
        QuestDialogFixture::SetUp();
        WriteQuestInfoLayouts();
        WriteQuestNoticeLayout();
        WriteMyKeyLayout();
        WriteMyKeyMiniLayout();
        g_clTextMgr.Init();
        const std::string bytes = testsupport::TableBytes(
            "3065\tDo %d\n3086\tWord\n7144\tBloom\n10087\tNaming\n8874\tMission\n3085\tone %s %d/%d %d\n"
            "8096\ttwo %s %d/%d %d\n8217\tthree %s %d/%d %d\n8453\tall %s %d/%d\n3090\tExp %d\n3091\t#money# money\n"
            "3092\t, item %s x%d\n2833\tdone %d\n4383\twords %s\n6398\tGive up\n6399\tSure?\n6087\tNPC\n"
            "647\tPlace\n1611\tDoes\n9001\tHill\n9002\tSells\n9101\tNotice title\n9102\tNotice text\n"
            "9201\tthe hill\n8867\tAppeared\n8868\tseen at #map#\n3189\tFree\n3760\tgo to %s free?\n"
            "3326\tWarp\n3332\tgo to %s?\n3756\tNo ticket\n5614\tKeys\n8826\tFive at most\n8331\tStatus\n"
            "8315\tQuests\n8333\tBag\n8334\tBook\n8313\tSkills\n8320\tTeacher\n8323\tShop\n8317\tHome\n");
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
        fake = testsupport::InstallFakeQuestManager(*client);
        quests = fake;
        fake->setNpcTalkFlag = [this](SI32 v) { talkFlags.push_back(v); };
        fake->isQuestGoing = [this](SI32, SI32 kind, cltQuestGoing*) {
            conditions.push_back(kind);
            return false;
        };
        items = client->Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
        items->InitItemTypes();
        for (SI32 unique : {kHerb, kGold}) {
            cltItem item;
            item.InitUnique(unique);
            items->AddItemInfo(0, 0, unique == kHerb ? "Herb" : "Gold", 36, 1, nullptr, nullptr, nullptr, "", "", 1, 0,
                               &item, 0, 0, nullptr, false, 0);
        }
        npcs = client->Install(MainManagerMember<cltSystemNPCManager>(), new cltSystemNPCManager());
        auto* names = MainManager<cltNameValueTable>(client.get());
        names->Add("SOUND_EFFECT_FAILURE", kFailureSound);
        names->Add("SOUND_EFFECT_DAILYQUEST_GIVEUP", kGiveUpSound);
        names->Add("KIND_DAILYQUEST3", kOther);
        names->Add("KIND_DAILYQUEST", kOther);
        platform::TakeRecordedErrors();
    }

    // A system NPC record of the category with its two list texts (0: none).
    void AddNpc(SI32 kind, SI16 category, SI32 place = 9001, SI32 function = 9002) {
        sSystemNPCInfo r{};
        r.siKind = kind;
        r.siCategory = category;
        r.siPlaceText = place;
        r.siFunctionText = function;
        ASSERT_TRUE(npcs->Add(&r));
    }
    // A quest of an ordinary type going, its progress text "Do <count>".
    void Going(SI32 type, SI16 unique, SI32 count, SI16 state = 20) {
        AddQuest(type, unique, 0, {}, kPlainCondition, 0);
        auto& row = Person().clQuestInfo.clQuest[type];
        row.siCurQuestUnique = unique;
        row.siValue[0] = state;
        // the progress count is the condition's second parameter
        const_cast<cltQuestInfo*>(quests->GetQuestInfo(unique))->clCommon.clClearCond.siPara2 = count;
    }
    CMsgBoxDlg* Question() const {
        auto* box = dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0));
        return box && box->IsShown() ? box : nullptr;
    }
    std::string QuestionText() const {
        CMsgBoxDlg* box = Question();
        return box ? std::string(box->GetRequest().szTitle) + "|" + box->GetRequest().szText : "";
    }
    std::vector<UI8> QuestionData() const {
        CMsgBoxDlg* box = Question();
        return box ? std::vector<UI8>(box->GetData(), box->GetData() + box->GetDataLength()) : std::vector<UI8>{};
    }
    // Every message sent, as type and whole size.
    std::vector<std::pair<UI16, size_t>> Sent() const {
        std::vector<std::pair<UI16, size_t>> out;
        for (const auto& m : client->sent) out.push_back({static_cast<UI16>(m[3] | m[4] << 8), m.size()});
        return out;
    }

    testsupport::FakeQuestManager* fake = nullptr;
    cltItemManager* items = nullptr;
    cltSystemNPCManager* npcs = nullptr;
    std::vector<SI32> talkFlags;
    std::vector<SI32> conditions;
};

}  // namespace questtest
