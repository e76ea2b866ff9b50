#pragma once
// A client with the quest family's layouts, a kind table of the quest NPCs, a quest manager that
// reads no files, a skill, fixture texts and the player's own character; it keeps what it sends and
// the notices it shows.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "client/ClientHooks.h"
#include "client/dialogtable/DialogTable.h"
#include "client/dialogtable/NoticeFaces.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltIDManager.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "common/systems/cltQuestManager.h"
#include "dialogs/quest/QuestFamily.h"
#include "interface/CInterfaceMgr.h"
#include "platform/ErrorSink.h"
#include "tests/client/ActionClient.h"
#include "tests/dialogs/quest/QuestLayouts.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/RecordingDialogs.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexSocial.h"

namespace questtest {

// SetUp writes each of these kind numbers into both kind tables, so a number outside 30 to 35,
// such as 99, has no kind here.
constexpr SI32 kDoctor = 30, kFreesia = 31, kWaitingMan = 32, kRoyalGuard = 33, kOther = 34, kRudolph = 35;
constexpr SI32 kSkill = 5;

// The notify dialog: the notices in the order shown.
class RecordingNotify : public testsupport::RecordingPanel, public cltNotifyMsgFace {
public:
    RecordingNotify() : RecordingPanel(DLG_NOTIFYMSG) {}
    void ShowText(const char* title, const char* text) override { clShown.push_back(std::string(title) + "|" + text); }
    std::vector<std::string> clShown;
};

// Keeps each message box's title, text and data.
struct RecordingBox : testsupport::RecordingPanel, CMsgBoxTarget {
    RecordingBox() : RecordingPanel(DLG_MSGBOX0) {}
    void SetUp(const sMsgBox& request, const UI8* data, SI16 length) override {
        shown.push_back(std::string(request.szTitle) + "|" + request.szText);
        // A null pointer gives an empty range whatever the length says, so lastData is then
        // emptied instead of keeping the previous box's bytes.
        lastData.assign(data, data + (data ? length : 0));
    }
    // Static, so a test can read them after the box is deleted; they also carry over to the next
    // test in the same process until something clears them.
    static inline std::vector<std::string> shown;
    static inline std::vector<UI8> lastData;
};

// Gives the text of a quest type's list: eight header lines, then one "index unique" line per row,
// so {{0, 501}} ends in "0 501".
inline std::string ListFile(const std::vector<std::pair<int, int>>& rows) {
    std::string out;
    for (int i = 0; i < 8; ++i) out += "header\r\n";
    for (auto [index, unique] : rows) out += std::to_string(index) + " " + std::to_string(unique) + "\r\n";
    return out;
}

// A derived fixture calls this SetUp before its own steps, since those need the client, and this
// TearDown after its own.
class QuestDialogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        m_saved = g_clClientSettings;
        g_clClientSettings.bInterfaceSwitch = true;
        WriteNewQuestLayout();
        WriteQuestLayout();
        WriteQuestViewerLayout();
        LoadTexts();
        client = testsupport::MakeActionClient();
        client->bInGamePass = true;  // the client's own in-game pass, as with any current map
        client->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        InstallClientHooks(client.get());
        DialogClasses().AddFamily(&RegisterQuestDialogClasses);
        // Replaces the class the quest family may have set, so this has to come after AddFamily.
        DialogClasses().Set(DLG_NOTIFYMSG, {[]() -> CDialogBase* { return new RecordingNotify(); }, nullptr, nullptr});
        DialogClasses().Set(DLG_CHILD, {[]() -> CDialogBase* { return new testsupport::RecordingPanel(DLG_CHILD); },
                                        nullptr, nullptr});
        client->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        std::string unique = "<data>\nnumber\tname\n", create = "<data>\nkind\tcode\n";
        // The first entry spells out std::pair so that the list's type can be deduced; the bare
        // braces after it convert to that type. Doctor becomes "30, KIND_DOCTOR" in the unique
        // table and "KIND_DOCTOR, N30, 0, 0, 1" in the create table, the code joining the two.
        for (auto [kind, name] : {std::pair{kDoctor, "KIND_DOCTOR"}, {kFreesia, "KIND_FREESIA"},
                                  {kWaitingMan, "KIND_WAITINGMAN"}, {kRoyalGuard, "KIND_ROYALGUARD"},
                                  {kOther, "KIND_OTHER"}, {kRudolph, "KIND_RUDOLPH"}}) {
            unique += std::to_string(kind) + "\t" + name + "\n";
            create += std::string(name) + "\tN" + std::to_string(kind) + "\t0\t0\t1\n";
        }
        testsupport::WriteTable("data/kindinfo_Unique.txt", unique);
        testsupport::WriteTable("Data/KindInfo_Create.txt", create);
        // Both tables have to be on disk before this call.
        kinds = CreateKindInfoSet(client.get());
        ASSERT_NE(kinds, nullptr);
        // Gives one kind a fixed display name that tests can compare with literally.
        std::snprintf(kinds->GetKindInfo(kDoctor)->szName, sizeof kinds->GetKindInfo(kDoctor)->szName, "Doc");
        auto* skills = client->Install(MainManagerMember<cltSkillManager>(), new cltSkillManager());
        skills->AddSkill(kSkill, 1, 0, "SK", "Smith", 30, 0, 0, 0, 0);
        quests = client->Install(MainManagerMember<cltQuestManager>(), new cltQuestManager(PROGRAMMODE_MAPEDIT, 0));
        client->InitNetwork();
        client->SetupMyChars();
        cltCharCommon* own = MainManager<cltCharManager>(client.get())->GetChar(1);
        ASSERT_NE(own, nullptr);
        cltPersonInfo person;
        person.clBI.clPerson.Set(77, "Hero");
        own->SetCharInfo(1, 10, 0, 0, 1, nullptr, nullptr, &person, nullptr);
        MainManager<cltCharManager>(client.get())->GetIDManager()->AddChar(1, 1, true, false);
        me = MainManager<cltCharManager>(client.get())->GetCharClient(1);
        ASSERT_NE(me, nullptr);
        // Drops the errors recorded while setting up, so that a test sees just its own.
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        // The client goes first, while the dialog classes and texts its dialogs use are still in
        // place.
        client.reset();
        DialogClasses().RemoveFamily(&RegisterQuestDialogClasses);
        DialogClasses().ResetToDefaults();
        g_clClientSettings = m_saved;
        g_clTextMgr.Init();
        platform::TakeRecordedErrors();
    }
    static void LoadTexts() {
        g_clTextMgr.Init();
        const std::string bytes = testsupport::TableBytes(
            "3087\tNo\n3088\tLevel %d\n3089\tNeed #what# #level#\n6417\tT14\n6429\tT18\n6856\tT1\n"
            "7075\tFirst %s: %s\n3008\tLv %d\n3009\t%s %d\n");
        // A failed ASSERT leaves this helper alone; SetUp goes on after it.
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
    }
    // A quest of the type at index 0 of the type's list, with its prerequisites and clear condition.
    void AddQuest(SI32 type, SI32 unique, SI32 index, std::vector<SI32> prerequisites, SI16 condKind = 1,
                  SI32 para1 = 0, const char* title = "Title") {
        // The type's whole list is kept and read again on each call, so earlier quests stay in it:
        // 501 at index 0, then 502 at index 1, reads as two rows the second time.
        m_lists[type].push_back({index, unique});
        const std::string list = ListFile(m_lists[type]);
        quests->ReadQuestTypeList(type, list.c_str(), list.size());
        // AddQuest takes a bare pointer without a count, so the list is padded with zeros, or cut,
        // to the full number of prerequisites.
        prerequisites.resize(QUEST_PREREQUISITES);
        cltQuestClearCondition cond{};
        cond.siKind = condKind;
        cond.siPara1 = para1;
        ASSERT_TRUE(quests->AddQuest(type, unique, prerequisites.data(), cond, cltQuestReward{}, title, ""));
    }
    cltPersonInfo& Person() { return *me->GetPersonInfo(); }
    // The dialog of the class's index, built.
    template <class D>
    D* Open() {
        // For a dialog that is already up, creating it again can close it, so call this while it
        // is closed.
        client->CreateInterface(D::kIndex, false);
        return client->GetDialogAs<D>(D::kIndex);
    }
    // Runs the postponed deletions, so that a dialog closed from its own event is gone before a
    // test looks for it.
    void Pump() { MainManager<CInterfaceMgr>(client.get())->ProcessDeletes(); }
    // The whole messages sent of the type, header first.
    std::vector<std::vector<UI8>> SentMessages(UI16 type) const {
        // The type sits in bytes 3 and 4, low byte first: 0x45, 0x16 is 0x1645, or 5701. Messages
        // shorter than five bytes have no type and are skipped.
        std::vector<std::vector<UI8>> out;
        for (const auto& m : client->sent)
            if (m.size() >= 5 && (m[3] | m[4] << 8) == type) out.push_back(m);
        return out;
    }
    RecordingNotify* Notify() { return client->GetDialogAs<RecordingNotify>(DLG_NOTIFYMSG); }
    std::vector<std::string> Notices() {
        // Without a notify dialog there is nothing to read, so the result is an empty list and not
        // a failure.
        RecordingNotify* n = Notify();
        return n ? n->clShown : std::vector<std::string>{};
    }

    // Declared before the client, so the folder exists before SetUp writes to it and is destroyed
    // after the client.
    testsupport::TempGameFolder dir;
    testsupport::ActionClientPtr client;
    // Plain pointers filled in by SetUp and not deleted here; they are not to be used once
    // TearDown has reset the client.
    cltKindInfoSet* kinds = nullptr;
    cltQuestManager* quests = nullptr;
    cltCharClient* me = nullptr;

private:
    sClientSettings m_saved;
    std::map<SI32, std::vector<std::pair<int, int>>> m_lists;
};

}  // namespace questtest
