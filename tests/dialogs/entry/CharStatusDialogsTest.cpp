// The character status family: the greeting dialog and the ability reset, the kind, horse type and
// name change dialogs, the ability detail window, the asset page and the horse page, driven through
// their controls and the answers of their message boxes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "NLib/CWordFilter.h"
#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "client/ClientHooks.h"
#include "client/cltClient.h"
#include "client/dialogtable/DialogTable.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/items/cltItemManager.h"
#include "common/items/cltItemManagerClient.h"
#include "common/map/cltVillageManager.h"
#include "common/records/cltHorseManager.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltEventTimeManager.h"
#include "dialogs/entry/charstatus/CNChangeCharDlg.h"
#include "dialogs/entry/charstatus/CNChangeGreetingDlg.h"
#include "dialogs/entry/charstatus/CNChangeHorseDlg.h"
#include "dialogs/entry/charstatus/CNChangeNameDlg.h"
#include "dialogs/entry/charstatus/CNCharStatusAbilityDetailDlg.h"
#include "dialogs/entry/charstatus/CNCharStatusAssetDlg.h"
#include "dialogs/entry/charstatus/CNCharStatusHorseDlg.h"
#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceMgr.h"
#include "interface/CListBox.h"
#include "interface/CStaticText.h"
#include "platform/ErrorSink.h"
#include "tests/dialogs/entry/CharPagesLayouts.h"
#include "tests/dialogs/entry/SendingClient.h"
#include "tests/support/CodePageScope.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/MsgBuilder.h"
#include "tests/support/RecordingDialogs.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexMall.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexTrade.h"

namespace {

using entrytest::SendingClient;
using testsupport::MsgBuilder;

// Drives the character status dialogs and pages against a client that keeps its outgoing messages
// in a list. The fixture installs the managers, texts, layouts and one character, and replaces the
// message box and the notice window with recorders. A test opens a dialog or builds a page, sends
// control events to it, and then compares three records: notices, boxes asked for and messages
// sent. Where a dialog asks first, the test gives the answer itself through RetMsgBox. The records
// grow within a test, so a test clears them or compares counts before a new step.
constexpr SI32 kPersonId = 77;

// A message box that records what it is asked to show and the data it would hand back.
struct BoxRecorder : testsupport::RecordingPanel, CMsgBoxTarget {
    BoxRecorder() : RecordingPanel(DLG_MSGBOX0) {}
    void SetUp(const sMsgBox& request, const UI8* data, SI16 length) override {
        // One line per request, "title/text/kind/number": "t605/t609/2/0" is title text 605, body
        // text 609, kind 2, message number 0.
        shown.push_back(std::string(request.szTitle) + "/" + request.szText + "/" + std::to_string(request.siKind) +
                        "/" + std::to_string(request.siMsgNumber));
        // With null data the range runs from null to null, which empties the vector, so an earlier
        // box's bytes are not handed back for this one.
        lastData.assign(data, data + (data ? length : 0));
    }
    // Static because the dialog table creates the box; tests can read the record without finding
    // the box first. SetUp clears it, as it outlives a single test.
    static inline std::vector<std::string> shown;
    static inline std::vector<UI8> lastData;
};

class CharStatusTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        // The settings are global, so they are saved here and put back in TearDown; otherwise the
        // switch set below would reach other tests.
        m_saved = g_clClientSettings;
        g_clClientSettings.bInterfaceSwitch = true;
        // The dialogs read these files when they are created, so they are written before any test
        // can open one.
        for (void (*write)() : {&entrytest::WriteGreetingLayout, &entrytest::WriteChangeCharLayout,
                                  &entrytest::WriteChangeHorseLayout, &entrytest::WriteChangeNameLayout,
                                  &entrytest::WriteAbilityDetailLayout, &entrytest::WriteAssetLayout,
                                  &entrytest::WriteHorseLayout})
            write();
        g_clTextMgr.Init();
        std::string texts;
        // Plain texts read as their own number, so "t605/t608" in an expectation names the two
        // text keys a dialog chose.
        for (int n : {555, 556, 561, 562, 565, 567, 569, 570, 571, 572, 573, 574, 575, 576, 577, 578, 579, 580, 605,
                      608, 609, 610, 613, 663, 836, 1287, 3721, 3902, 5417, 6033, 6456, 6540, 6541, 6542, 6572, 7196,
                      8406, 8407, 8408, 8409, 8410, 8411, 9629, 9630, 9631})
            texts += std::to_string(n) + "\tt" + std::to_string(n) + "\n";
        // These texts need real words or placeholders because the dialogs fill them in: 566 with
        // the number 6 becomes "at most 6".
        texts += "564\tno rename item\n566\tat most %d\n568\tsure?\n594\t%d years\n595\t%s of %s\n596\tmale\n"
                 "597\tfemale\n611\t gold\n612\tas of %s\n614\t%s: %d\n615\thouse %s %d\n616\tbarn %s %d\n"
                 "3239\tmine %s %d\n3808\t%d/%d/%d %dh\n5419\t%d/100\n6147\t acu\n666\t%s for %d\n"
                 "2834\tneeds #num# of #item1#\n667\tNone\n";
        const std::string bytes = testsupport::TableBytes(texts);
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));

        client = std::make_unique<SendingClient>();
        mgr = client->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        InstallClientHooks(client.get());
        // Recorders stand at the indexes of the message box, the notice and the trade window, so
        // these open without layouts of their own.
        DialogClasses().Set(DLG_MSGBOX0, {[]() -> CDialogBase* { return new BoxRecorder(); }, nullptr, nullptr});
        DialogClasses().Set(DLG_NOTIFYMSG, {[]() -> CDialogBase* { return new testsupport::RecordingNotifyMsg(); }, nullptr,
                                 nullptr});
        DialogClasses().Set(DLG_PRIVATETRADE, {[]() -> CDialogBase* { return new testsupport::RecordingPanel(DLG_PRIVATETRADE); }, nullptr,
                                  nullptr});
        BoxRecorder::shown.clear();

        // One bad word, "BAD", and an empty list of allowed words. The greeting and the name tests
        // depend on it.
        testsupport::WriteTable("GImg/mirror1.txt", "<data>\nword\tnote\nBAD\t\n<end>\n");
        testsupport::WriteTable("GImg/mirror2.txt", "<data>\nword\tnote\n<end>\n");
        auto* filter = new CWordFilter();
        filter->Load(kBadWordFile, kAllowedWordFile);
        client->Install(MainManagerMember<CWordFilter>(), filter);
        client->uiServiceArea = ConstServiceArea_Korea;  // after the plain word tables are read
        items = client->Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
        items->InitItemTypes();
        auto* villages = client->Install(MainManagerMember<cltVillageManager>(), new cltVillageManager());
        villages->AddVillage(3, "Oakford", 0, 0, 0, 0, false, false);
        villages->AddVillage(4, "Elmstead", 0, 0, 0, 0, false, false);
        horses = client->Install(MainManagerMember<cltHorseManager>(), new cltHorseManager());
        // The gaps in the numbering are wanted: the horse dialog has to step from 3 to 12 and from
        // 12 to 17.
        for (SI32 type : {1, 2, 3, 12, 17}) horses->AddType(type, "HORSE", ("Type" + std::to_string(type)).c_str(), 0, 0, 0);
        horses->AddType(4, "HORSE", "None", 0, 0, 0);  // not offered
        // Year 5 is "today" for the tests, which the horse's age and the premium period are
        // measured against.
        client->uiGameDate = Date(5, 1, 1);

        client->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        client->InitNetwork();
        client->SetupMyChars();
        cltCharCommon* me = MainManager<cltCharManager>(client.get())->GetChar(1);
        ASSERT_NE(me, nullptr);
        cltPersonInfo person;
        // Kind 6 lies inside the range 5 to 8 that the kind dialog turns through, so a test can
        // step both ways from it.
        person.clBI.SetKind(6);
        person.clBI.clPerson.Set(kPersonId, "Hero");
        person.clIP.clCommon.siLife = 100;
        me->SetCharInfo(1, 10, 0, 0, 1, nullptr, nullptr, &person, nullptr);
        me->SetLife(100);
        // Setting up the character may leave messages and recorded errors behind; both are dropped
        // so that a test sees just its own.
        client->sent.clear();
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        // The client goes first, while the dialog classes, settings and texts its dialogs were
        // built with are still in place.
        client.reset();
        DialogClasses().ResetToDefaults();
        g_clClientSettings = m_saved;
        g_clTextMgr.Init();
        platform::TakeRecordedErrors();
    }
    // Packs a calendar date into the single number the client keeps as its game date.
    static UI32 Date(SI32 year, SI32 month, SI32 day) {
        cltDate d;
        d.Set(year, month, day, 0, 0);
        return d.GetWord();
    }
    // Returns null when the dialog at the index is not a T. Some of these dialogs close on a
    // second request, so opening one again takes a destroyed or closed window first.
    template <class T>
    T* Open(SI16 index) {
        client->CreateInterface(index, false);
        return dynamic_cast<T*>(client->GetDialog(index));
    }
    // Refers to the live record of character 1, so a change made through it is what the dialogs
    // read next. Valid once SetUp has placed the character.
    cltPersonInfo& Me() { return *MainManager<cltCharManager>(client.get())->GetChar(1)->GetPersonInfo(); }
    cltCharCommon& MeChar() { return *MainManager<cltCharManager>(client.get())->GetChar(1); }
    // The slot decides what an item counts as: in these tests 0, 3, 10 and 13 are worn, 20 is
    // carried, 35 and 54 lie in the horse's bag and 55 in the person's own. Number 0 with count 0
    // empties a slot.
    void Give(SI32 slot, SI16 unique, SI16 count = 1) {
        Me().clCharItem.clItem[slot].siUnique = unique;
        Me().clCharItem.clItem[slot].siItemNum = count;
    }
    // The notices shown, "title/text".
    std::vector<std::string> Notices() {
        // Returns the whole history in order, and an empty list while no notice window has been
        // created.
        std::vector<std::string> out;
        if (auto* notify = dynamic_cast<testsupport::RecordingNotifyMsg*>(client->GetDialog(DLG_NOTIFYMSG)))
            for (const auto& t : notify->clTexts) out.push_back(t.title + "/" + t.text);
        return out;
    }
    std::string LastNotice() {
        const std::vector<std::string> all = Notices();
        return all.empty() ? "" : all.back();
    }
    // The sent messages' types and sizes.
    std::vector<std::pair<UI16, size_t>> Sent() const {
        std::vector<std::pair<UI16, size_t>> out;
        // Type and size are enough where a test cares about which messages went out; the bytes are
        // compared separately through client->sent.
        for (const auto& m : client->sent) out.push_back({GetPacketType(m.data()), m.size()});
        return out;
    }
    void Answer(CDialogController* owner, bool ok, SI16 number) {
        // Works on a copy, because a handler that opens another box would overwrite lastData while
        // its pointer was still in use.
        std::vector<UI8> data = BoxRecorder::lastData;
        owner->RetMsgBox(ok, number, data.empty() ? nullptr : data.data(), static_cast<SI16>(data.size()));
    }

    // Declared first, so the folder is destroyed last, after the members that may use its files.
    testsupport::TempGameFolder dir;
    testsupport::CodePageScope codePage{platform::GetCodePage()};
    std::unique_ptr<SendingClient> client;
    // This pointer and the next two are borrowed: Install hands the objects to the client, so they
    // must not be used once TearDown has reset it.
    CInterfaceMgr* mgr = nullptr;
    cltItemManager* items = nullptr;
    cltHorseManager* horses = nullptr;

private:
    sClientSettings m_saved;
};

using Sends = std::vector<std::pair<UI16, size_t>>;

// ---- the greeting dialog ----

TEST_F(CharStatusTest, TheGreetingAsksForTheOwnGreetingAndItsCreateIsAToggle) {
    CNChangeGreetingDlg* d = Open<CNChangeGreetingDlg>(CNChangeGreetingDlg::kIndex);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(client->sent.size(), 1u);
    // The body is 4 bytes of person id, 2 of zero and 2 of padding, 8 in all. The message has 13
    // because 5 bytes come in front of every body.
    EXPECT_EQ(client->sent[0], MsgBuilder(234).I32(kPersonId).I16(0).Zeros(2).Bytes());
    EXPECT_EQ(client->sent[0].size(), 13u);
    EXPECT_FALSE(d->GetHomePageBox()->IsShown());
    EXPECT_FALSE(d->GetButton(CNChangeGreetingDlg::ID_NAMING)->IsShown());

    client->CreateInterface(CNChangeGreetingDlg::kIndex, false);  // the status window's second click
    // The second request closes the dialog through the delete queue, so it is still there until
    // the queue has run.
    mgr->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(CNChangeGreetingDlg::kIndex), nullptr);

    client->sent.clear();
    // The switches have to be on before the dialog opens. With both set, opening sends message 179
    // ahead of 234, and the home page box and the reset button appear.
    client->SetCountrySwitch(137, true);
    client->SetCountrySwitch(103, true);
    d = Open<CNChangeGreetingDlg>(CNChangeGreetingDlg::kIndex);
    EXPECT_EQ(Sent(), (Sends{{179, 9}, {234, 13}}));
    EXPECT_EQ(client->sent[0], MsgBuilder(179).I32(kPersonId).Bytes());
    EXPECT_TRUE(d->GetHomePageBox()->IsShown());
    EXPECT_TRUE(d->GetButton(CNChangeGreetingDlg::ID_ABILITYINIT)->IsShown());

    d->SetGreetingText("hello all");
    EXPECT_STREQ(d->GetGreetingBox()->GetText(), "hello all");
    d->GetNewTextBox()->SetText("abc");
    // The counter is refreshed by the action step and not by the change of text, so the step is
    // run before it is read.
    d->Action();
    EXPECT_STREQ(d->GetCounter()->GetText(), "3/100");
}

TEST_F(CharStatusTest, ANewGreetingIsSentWholeUnlessTheFilterEmptiesIt) {
    CNChangeGreetingDlg* d = Open<CNChangeGreetingDlg>(CNChangeGreetingDlg::kIndex);
    client->sent.clear();
    // An empty text is not sent at all.
    d->GetNewTextBox()->SetText("");
    d->OnEvent(0, CNChangeGreetingDlg::ID_SET, nullptr);
    EXPECT_TRUE(client->sent.empty());

    // 100 characters is the limit the counter shows. They travel in a field of 128 bytes, so the
    // message is 5 + 128 = 133 long.
    const std::string text(100, 'g');
    d->GetNewTextBox()->SetText(text.c_str());
    d->OnEvent(0, CNChangeGreetingDlg::ID_SET, nullptr);
    ASSERT_EQ(Sent(), (Sends{{232, 133}}));
    EXPECT_EQ(client->sent[0], MsgBuilder(232).Text(text, 128).Bytes());
    // The dialog shows the new greeting at once and empties the input, without an answer having
    // come in.
    EXPECT_EQ(std::string(d->GetGreetingBox()->GetText()), text);
    EXPECT_STREQ(d->GetNewTextBox()->GetText(), "");

    // a bad word is masked, not dropped
    client->sent.clear();
    // The list holds "BAD" in capitals and the text has "bad": the filter ignores case and puts
    // one asterisk for each letter.
    d->GetNewTextBox()->SetText("a bad day");
    d->OnEvent(0, CNChangeGreetingDlg::ID_SET, nullptr);
    EXPECT_EQ(client->sent[0], MsgBuilder(232).Text("a *** day", 128).Bytes());
}

TEST_F(CharStatusTest, TheGreetingOpensTheNamingAndKindChangeDialogs) {
    DialogClasses().Set(DLG_SELECTNAMING, {[]() -> CDialogBase* { return new testsupport::RecordingPanel(DLG_SELECTNAMING); }, nullptr, nullptr});
    CNChangeGreetingDlg* d = Open<CNChangeGreetingDlg>(CNChangeGreetingDlg::kIndex);
    d->OnEvent(0, CNChangeGreetingDlg::ID_CHARCHANGE, nullptr);
    EXPECT_NE(client->GetDialog(CNChangeCharDlg::kIndex), nullptr);
    d->OnEvent(0, CNChangeGreetingDlg::ID_NAMING, nullptr);
    // Choosing the naming dialog closes the greeting, while the kind change before it left the
    // greeting open.
    mgr->ProcessDeletes();
    EXPECT_NE(client->GetDialog(DLG_SELECTNAMING), nullptr);
    EXPECT_EQ(client->GetDialog(CNChangeGreetingDlg::kIndex), nullptr);

    // a kind outside 1..8 opens no kind change
    client->DestroyInterface(client->GetDialog(CNChangeCharDlg::kIndex));
    Me().clBI.SetKind(20);
    d = Open<CNChangeGreetingDlg>(CNChangeGreetingDlg::kIndex);
    d->OnEvent(0, CNChangeGreetingDlg::ID_CHARCHANGE, nullptr);
    EXPECT_EQ(client->GetDialog(CNChangeCharDlg::kIndex), nullptr);
    // a greeting answer shorter than its record does not reach the dialog
    d->SetGreetingText("kept");
    // The body holds just 2 + 8 bytes, without the greeting text that the full record carries.
    const std::vector<UI8> shortBody = MsgBuilder(235).I16(0).Text("Hero", 8).Bytes();
    client->InBufferMessageOperation(shortBody.data(), 1);
    EXPECT_STREQ(d->GetGreetingBox()->GetText(), "kept");
}

TEST_F(CharStatusTest, TheAbilityResetChecksItemStateAndEquipmentOutsideItsEvent) {
    struct Case {
        const char* what;
        UI32 area;
        SI16 item;
        SI32 wornSlot;
        SI32 status;
        const char* notice;  // null: the confirmation
    };
    // The cases change one thing at a time. The two with the Chinese item show that the area
    // decides which item counts, and slots 10 and 13 show that some worn things do not stand in
    // the way.
    const Case cases[] = {
        {"no item", ConstServiceArea_Korea, 0, -1, 0, "t605/t608"},
        {"the Chinese item in Korea", ConstServiceArea_Korea, 24031, -1, 0, "t605/t608"},
        {"the Chinese item in Taiwan", ConstServiceArea_Taiwan, 24031, -1, 0, nullptr},
        {"the item", ConstServiceArea_Korea, 24030, -1, 0, nullptr},
        {"slot 10 worn", ConstServiceArea_Korea, 24030, 10, 0, nullptr},
        {"slot 13 worn", ConstServiceArea_Korea, 24030, 13, 0, nullptr},
        {"slot 0 worn", ConstServiceArea_Korea, 24030, 0, 0, "t605/t6572"},
        {"status 32", ConstServiceArea_Korea, 24030, -1, 32, "t836/t6033"},
    };
    CNChangeGreetingDlg* d = Open<CNChangeGreetingDlg>(CNChangeGreetingDlg::kIndex);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        client->uiServiceArea = c.area;
        // The person record lasts through the loop, so each case first empties the slots that
        // another case may have filled.
        for (SI32 slot : {0, 10, 13, 20}) Give(slot, 0, 0);
        if (c.item) Give(20, c.item);
        if (c.wornSlot >= 0) Give(c.wornSlot, 900);
        MeChar().clStatus.siStatus = c.status;
        BoxRecorder::shown.clear();
        // Notices pile up over the cases, so an accepted case is recognised by an unchanged count
        // and not by an empty list.
        const size_t notices = Notices().size();
        client->sent.clear();
        d->OnEvent(0, CNChangeGreetingDlg::ID_ABILITYINIT, nullptr);
        EXPECT_TRUE(client->sent.empty());
        if (c.notice) {
            EXPECT_EQ(LastNotice(), c.notice);
            EXPECT_TRUE(BoxRecorder::shown.empty());
        } else {
            EXPECT_EQ(Notices().size(), notices);
            EXPECT_EQ(BoxRecorder::shown, (std::vector<std::string>{"t605/t609/2/0"}));
        }
    }
    // A refusal sends nothing; the reset goes out when the same box is answered with yes.
    d->RetMsgBox(false, 0, nullptr, 0);
    EXPECT_TRUE(client->sent.empty());
    d->RetMsgBox(true, 0, nullptr, 0);
    EXPECT_EQ(client->sent, (std::vector<std::vector<UI8>>{MsgBuilder(6806).I32(0).Bytes()}));

    // during the reset event nothing is asked: no item, a worn item, the state all pass
    auto* events = client->Install(MainManagerMember<cltEventTimeManager>(), new cltEventTimeManager());
    // The period runs from 2000 to the end of 2099, and the server time set below, June 2030, lies
    // inside it.
    ASSERT_TRUE(events->AddPeriodEvent("char_ability_init", 2000, 1, 1, 0, 0, 2099, 12, 31, 23, 59, 1));
    platform::SYSTEMTIME now{};
    now.wYear = 2030;
    now.wMonth = 6;
    now.wDay = 1;
    client->SetServerTime(now);
    Give(20, 0, 0);
    // Now there is no item, slot 0 is worn and status 32 is still set from the last case: three
    // reasons to refuse outside the event.
    Give(0, 900);
    client->sent.clear();
    d->OnEvent(0, CNChangeGreetingDlg::ID_ABILITYINIT, nullptr);
    // The request goes out on the click itself, with no box to answer: 5 bytes in front and a
    // 4-byte number.
    ASSERT_EQ(Sent(), (Sends{{6806, 9}}));
}

// ---- the change dialogs ----

TEST_F(CharStatusTest, TheKindChangeTurnsOverFiveToEightAndAsksBeforeSending) {
    CNChangeCharDlg* d = Open<CNChangeCharDlg>(CNChangeCharDlg::kIndex);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetSelectedKind(), 6);
    std::vector<SI32> shown;
    for (SI32 i = 0; i < 4; ++i) {
        d->OnEvent(0, CNChangeCharDlg::ID_RIGHT, nullptr);
        shown.push_back(d->GetSelectedKind());
    }
    // From 6 the right button gives 7 and 8, then wraps to 5; kinds 1 to 4 are never reached.
    EXPECT_EQ(shown, (std::vector<SI32>{7, 8, 5, 6}));
    d->OnEvent(0, CNChangeCharDlg::ID_LEFT, nullptr);
    d->OnEvent(0, CNChangeCharDlg::ID_LEFT, nullptr);
    // Two steps left from 6 go to 5 and then wrap round to 8.
    EXPECT_EQ(d->GetSelectedKind(), 8);

    // the own kind changes nothing, not even a notice
    d->OnEvent(0, CNChangeCharDlg::ID_RIGHT, nullptr);
    d->OnEvent(0, CNChangeCharDlg::ID_RIGHT, nullptr);
    ASSERT_EQ(d->GetSelectedKind(), 6);
    d->OnEvent(0, CNChangeCharDlg::ID_CHANGE, nullptr);
    EXPECT_TRUE(Notices().empty());
    EXPECT_TRUE(BoxRecorder::shown.empty());

    d->OnEvent(0, CNChangeCharDlg::ID_RIGHT, nullptr);
    d->OnEvent(0, CNChangeCharDlg::ID_CHANGE, nullptr);
    // The checks come in a fixed order, and the steps below clear them one by one: first the
    // missing item, then worn equipment, then the question.
    EXPECT_EQ(LastNotice(), "t556/t555");
    Give(20, CNChangeCharDlg::kChangeItem);
    Give(3, 900);
    d->OnEvent(0, CNChangeCharDlg::ID_CHANGE, nullptr);
    EXPECT_EQ(LastNotice(), "t556/t6456");
    Give(3, 0, 0);
    d->OnEvent(0, CNChangeCharDlg::ID_CHANGE, nullptr);
    ASSERT_EQ(BoxRecorder::shown, (std::vector<std::string>{"t562/t561/1/0"}));
    EXPECT_TRUE(client->sent.empty());
    // Nothing was sent while the box was open. After a yes the message carries the chosen kind 7
    // in a single byte, 6 bytes in all.
    Answer(d, true, 0);
    EXPECT_EQ(client->sent, (std::vector<std::vector<UI8>>{MsgBuilder(6816).U8(7).Bytes()}));
    EXPECT_EQ(client->sent[0].size(), 6u);
}

TEST_F(CharStatusTest, TheNameChangeHoldsTheAreasLimitAndTheFilter) {
    Give(20, CNChangeNameDlg::kRenameItem);
    struct Case {
        UI32 area;
        const char* name;
        const char* refusal;  // null: accepted
    };
    // The number in the notice does not count Latin letters: under "at most 8" 13 letters pass and
    // 17 do not, and under "at most 6" 13 are refused. That fits two bytes per character, 16 and
    // 12. An empty name and a filtered word get the same notice as a long one.
    const Case cases[] = {
        {ConstServiceArea_China, "ABCDEFGHIJKLM", "t567/at most 6"},
        {ConstServiceArea_Korea, "ABCDEFGHIJKLM", nullptr},
        {ConstServiceArea_Korea, "ABCDEFGHIJKLMNOPQ", "t567/at most 8"},
        {ConstServiceArea_Korea, "", "t567/at most 8"},
        {ConstServiceArea_Korea, "MyBadName", "t567/at most 8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client->uiServiceArea = c.area;
        // Each case starts with a new dialog, so neither a name nor an open window is left over
        // from the case before.
        client->DestroyInterface(client->GetDialog(CNChangeNameDlg::kIndex));
        CNChangeNameDlg* d = Open<CNChangeNameDlg>(CNChangeNameDlg::kIndex);
        ASSERT_NE(d, nullptr);
        BoxRecorder::shown.clear();
        const size_t notices = Notices().size();
        d->GetNameBox()->SetText(c.name);
        d->OnEvent(0, CNChangeNameDlg::ID_CHANGE, nullptr);
        if (c.refusal) {
            EXPECT_EQ(LastNotice(), c.refusal);
            EXPECT_TRUE(BoxRecorder::shown.empty());
        } else {
            EXPECT_EQ(Notices().size(), notices);
            ASSERT_EQ(BoxRecorder::shown, (std::vector<std::string>{"t565/sure?/1/0"}));
            Answer(d, true, 0);
            // The list is not cleared in the loop. One message is right because just one of the
            // five cases is accepted.
            ASSERT_EQ(client->sent.size(), 1u);
            // The name fills a field of 20 bytes, so the message is 25 long however short the name
            // is.
            EXPECT_EQ(client->sent[0], MsgBuilder(6814).Text(c.name, 20).Bytes());
            EXPECT_EQ(client->sent[0].size(), 25u);
        }
    }
    client->uiServiceArea = ConstServiceArea_Korea;
    // With the item gone a good name is refused too, and under another title, 565 in place of 567.
    Give(20, 0, 0);
    client->DestroyInterface(client->GetDialog(CNChangeNameDlg::kIndex));
    CNChangeNameDlg* d = Open<CNChangeNameDlg>(CNChangeNameDlg::kIndex);
    d->GetNameBox()->SetText("Fine");
    d->OnEvent(0, CNChangeNameDlg::ID_CHANGE, nullptr);
    EXPECT_EQ(LastNotice(), "t565/no rename item");
}

TEST_F(CharStatusTest, TheHorseTypeChangeSkipsThePresentTypeAndNeedsTwoItems) {
    // Slot 0 holds the current horse. Its type 2 lies between two offered types, so the first step
    // to the right has to jump over it.
    Me().clHorseInfo.clHorse[0].siHorseType = 2;
    Me().clHorseInfo.siCurrentHorseIndex = 0;
    CNChangeHorseDlg* d = Open<CNChangeHorseDlg>(CNChangeHorseDlg::kIndex);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetShownType(), 1);  // offered types 1, 3, 12, 17; 2 is the horse's own, 4 not offered
    EXPECT_EQ(d->GetHighestIndex(), 17);
    EXPECT_STREQ(d->GetNameBox()->GetText(), "Type1");
    d->OnEvent(0, CNChangeHorseDlg::ID_RIGHT, nullptr);
    EXPECT_EQ(d->GetShownType(), 3);
    d->OnEvent(0, CNChangeHorseDlg::ID_LEFT, nullptr);
    d->OnEvent(0, CNChangeHorseDlg::ID_LEFT, nullptr);
    // The first step left goes from 3 back to 1, and the second stays there: this dialog stops at
    // the end and does not wrap.
    EXPECT_EQ(d->GetShownType(), 1);

    // type 1's name is not a row of the price table here: no item, the notice asks for 2
    Give(20, 5503, 1);
    d->OnEvent(0, CNChangeHorseDlg::ID_CHANGE, nullptr);
    EXPECT_EQ(LastNotice(), "t663/needs 2 of ");
    EXPECT_TRUE(BoxRecorder::shown.empty());
}

TEST_F(CharStatusTest, TheHorseTypeChangeConfirmsWithTheRowsNumber) {
    // the price table's first row names text 2806
    const std::string bytes = testsupport::TableBytes("2806\tType1\n2834\tneeds #num# of #item1#\n666\t%s for %d\n"
                                                      "667\tNone\n");
    // Loading adds to the texts from SetUp and does not replace the table: title 663 still reads
    // "t663" below, while 2806 now matches the name of horse type 1.
    ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
    CNChangeHorseDlg* d = Open<CNChangeHorseDlg>(CNChangeHorseDlg::kIndex);
    ASSERT_EQ(d->GetShownType(), 1);
    // One item of the two that are needed, so the first click still ends in the notice.
    Give(20, 5503, 1);
    d->OnEvent(0, CNChangeHorseDlg::ID_CHANGE, nullptr);
    // The first 13 characters, "t663/needs 2 ", hold the title and the number needed; the item's
    // name after them is left out of the comparison.
    EXPECT_EQ(LastNotice().substr(0, 13), "t663/needs 2 ");
    Give(20, 5503, 2);
    d->OnEvent(0, CNChangeHorseDlg::ID_CHANGE, nullptr);
    ASSERT_EQ(BoxRecorder::shown, (std::vector<std::string>{"t663/Type1 for 300/1/0"}));
    Answer(d, true, 0);
    // The yes sends a single byte, 1, behind the 5 bytes in front.
    EXPECT_EQ(client->sent, (std::vector<std::vector<UI8>>{MsgBuilder(6813).U8(1).Bytes()}));
    EXPECT_EQ(client->sent[0].size(), 6u);
}

// ---- the ability detail window and the asset page ----

TEST_F(CharStatusTest, TheRatesPrintTheirHundredthsWithoutALeadingZero) {
    char text[256];
    // The third argument chooses the captions: 0 takes texts 8406, 8408 and 8410, and 1 takes
    // 8407, 8409 and 8411.
    CNCharStatusAbilityDetailDlg::FormatRates(text, sizeof text, 0, 1205, 4000, 9000);
    EXPECT_STREQ(text, "\r t8406 12.5%\r\r t8408 40.0%\r\r t8410 90.0%\r ");
    CNCharStatusAbilityDetailDlg::FormatRates(text, sizeof text, 1, 7, 0, 1099);
    EXPECT_STREQ(text, "\r t8407 0.7%\r\r t8409 0.0%\r\r t8411 10.99%\r ");

    // each caption beside its own rate: defence, hit, dodge
    cltCharParam& rated = MeChar().clParam;
    // The stats differ so that the rates do too: 50, 70 and 30 in the first box, 30, 75 and 7 in
    // the second. A caption set beside its neighbour's rate would fail.
    rated.siDefence = 700, rated.siAccuracy = 0, rated.siDodge = 500;
    rated.siMagDefence = 300, rated.siMagAccuracy = 0, rated.siMagDodge = 100;
    CNCharStatusAbilityDetailDlg* d = Open<CNCharStatusAbilityDetailDlg>(CNCharStatusAbilityDetailDlg::kIndex);
    ASSERT_NE(d, nullptr);
    EXPECT_STREQ(d->GetText(CNCharStatusAbilityDetailDlg::ID_INFO1)->GetText(),
                 "\r t8406 50.0%\r\r t8408 70.0%\r\r t8410 30.0%\r ");
    EXPECT_STREQ(d->GetText(CNCharStatusAbilityDetailDlg::ID_INFO2)->GetText(),
                 "\r t8407 30.0%\r\r t8409 75.0%\r\r t8411 7.0%\r ");
    client->CreateInterface(CNCharStatusAbilityDetailDlg::kIndex, false);  // no toggle
    mgr->ProcessDeletes();
    // The same pointer as before: the repeated request neither closed the window nor built a new
    // one.
    EXPECT_EQ(client->GetDialog(CNCharStatusAbilityDetailDlg::kIndex), d);
    d->OnEvent(0, CNCharStatusAbilityDetailDlg::ID_OK, nullptr);
    mgr->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(CNCharStatusAbilityDetailDlg::kIndex), nullptr);

    cltCharParam& param = MeChar().clParam;
    param.clTotalBA.siStr = 100;
    EXPECT_EQ(GetStrengthValue(param, 5, false), 21);
    // The flag doubles the value for the same strength, from 21 to 42.
    EXPECT_EQ(GetStrengthValue(param, 5, true), 42);
}

class AssetPageTest : public CharStatusTest {
protected:
    void SetUp() override {
        CharStatusTest::SetUp();
        // The page is a child, so its parent has to exist and be created before CreatePage.
        parent = std::make_unique<testsupport::RecordingPanel>(92);
        parent->Create();
        page.CreatePage(parent.get());
        // A view in which rank, bank village and two holdings are filled in; the tests then change
        // one field at a time. Village 3 is Oakford and 4 is Elmstead.
        view.siWealthRank = 15;
        view.siLevel = 20;
        view.siBankVillage = 3;
        SetHolding(view.clStock, 0, 3, 50);
        SetHolding(view.clStock, 1, 4, 7);
        view.clStock.siCount = 2;
    }
    void TearDown() override {
        // The page goes before its parent, and both go before the client that the base TearDown
        // destroys.
        owned.reset();
        parent.reset();
        CharStatusTest::TearDown();
    }
    static void SetHolding(cltStockAccount& stock, SI32 i, SI32 village, SI32 amount) {
        // A holding is a block of raw bytes with the village in the first four and the amount in
        // the next four. Copying the bytes avoids any demand on alignment. The caller sets siCount
        // itself.
        std::memcpy(stock.uiHoldings + i * cltStockAccount::kHoldingSize, &village, 4);
        std::memcpy(stock.uiHoldings + i * cltStockAccount::kHoldingSize + 4, &amount, 4);
    }
    std::string Edit(SI16 id) { return page.GetEdit(id)->GetText(); }
    std::vector<std::string> Rows(SI16 id) {
        // Reads column 0, where these lists hold their whole line. A copy is returned, so it can
        // still be compared after the list is rebuilt.
        std::vector<std::string> rows;
        CListBox* list = page.GetList(id);
        for (SI16 r = 0; r < list->GetRowCount(); ++r) rows.push_back(list->GetText(r, 0));
        return rows;
    }

    std::unique_ptr<testsupport::RecordingPanel> parent;
    std::unique_ptr<CNCharStatusAssetDlg> owned = std::make_unique<CNCharStatusAssetDlg>();
    // A reference into the owned page keeps the tests short. The unique_ptr lets TearDown destroy
    // the page early, after which the reference must not be used.
    CNCharStatusAssetDlg& page = *owned;
    sAssetView view;
};

TEST_F(AssetPageTest, RankWealthDateAndBank) {
    struct Case {
        SI32 rank;
        SI16 level;
        const char* shown;
    };
    // A rank shows from level 20 on and when it is above 0: rank 15 is hidden at level 19 and
    // shown at 20, and rank 0 stays hidden at level 50.
    for (const Case& c : {Case{15, 19, "t610"}, Case{15, 20, "15"}, Case{0, 50, "t610"}}) {
        view.siWealthRank = c.rank;
        view.siLevel = c.level;
        page.ShowView(view);
        EXPECT_EQ(Edit(3048), c.shown) << c.rank << " " << c.level;
    }
    // The view has no total wealth yet, and the box shows a placeholder and not a zero.
    EXPECT_EQ(Edit(3050), "[-]");
    view.siTotalWealth = 1234567;
    // Years have 360 days in this calendar: 725 = 2 * 360 + 5, which is the sixth day of the first
    // month of year 2.
    view.siAssessDay = 725;
    view.siBankMoney = 5000;
    view.siAcu = 12;
    page.ShowView(view);
    EXPECT_EQ(Edit(3050), "1,234,567 gold");
    EXPECT_STREQ(page.GetStatic(3060)->GetText(), "as of 2/1/6 0h");
    EXPECT_EQ(Edit(3053), "5,000 gold");
    EXPECT_EQ(Edit(3085), "12 acu");
    EXPECT_EQ(Edit(3055), "Oakford");
    // Village 0 means no bank village, and text 613 takes the place of the name.
    view.siBankVillage = 0;
    page.ShowView(view);
    EXPECT_EQ(Edit(3055), "t613");
    // Filling the fields does not make the page visible; it stays hidden until ShowPage.
    EXPECT_FALSE(page.IsShownPage());
    page.ShowPage();
    EXPECT_TRUE(page.IsShownPage());
}

TEST_F(AssetPageTest, TheActionStepReadsThePersonRecord) {
    Me().clIP.clCommon.siLevel = 30;
    Me().clBankMoney.itMoney = 7000;
    Me().clBankAccount.siFirst = 4;
    SetHolding(Me().clStockAccount, 0, 3, 11);
    Me().clStockAccount.siCount = 1;
    // Kind 2, village 3 and a number counted from 0: 4 is shown as 5, which gives "barn Oakford
    // 5".
    Me().clRentHouse.clEntry[0].siKey1 = 2;
    Me().clRentHouse.clEntry[0].siKey2 = 3;
    Me().clRentHouse.clEntry[0].siKey3 = 4;
    // Larger than 32 bits can hold, so the sum has to stay 64 bits wide all the way to the text.
    Me().clWorldMoney.siWorldMoney = 5000000000;  // the acu is the world money
    // The step builds the view from the person record itself, so no ShowView call is needed here.
    page.Action();
    EXPECT_EQ(Edit(3085), "5,000,000,000 acu");
    EXPECT_EQ(Edit(3053), "7,000 gold");
    EXPECT_EQ(Edit(3055), "Elmstead");
    EXPECT_EQ(Rows(3057), (std::vector<std::string>{"Oakford: 11"}));
    EXPECT_EQ(Rows(3059), (std::vector<std::string>{"barn Oakford 5"}));
    EXPECT_EQ(Edit(3048), "t610");  // the record carries no wealth rank yet
}

TEST_F(AssetPageTest, TheStockListIsRebuiltOnlyWhenAHoldingChanges) {
    page.ShowView(view);
    EXPECT_EQ(Rows(3057), (std::vector<std::string>{"Oakford: 50", "Elmstead: 7"}));
    CListBox* list = page.GetList(3057);
    // The selection serves as a witness: a rebuilt list loses it, so as long as it stays on row 1
    // the list was left alone.
    ASSERT_TRUE(list->SetSelectIndex(1));
    page.ShowView(view);
    SI16 row = -1, column = -1;
    list->GetSelectedIndex(&row, &column);
    EXPECT_EQ(row, 1);  // kept
    // The same village with one more share, 7 to 8, is enough of a change to rebuild the list.
    SetHolding(view.clStock, 1, 4, 8);
    page.ShowView(view);
    EXPECT_EQ(Rows(3057), (std::vector<std::string>{"Oakford: 50", "Elmstead: 8"}));
    list->GetSelectedIndex(&row, &column);
    EXPECT_EQ(row, -1);
}

TEST_F(AssetPageTest, HousesByKindAndTheGuildByRankKind) {
    // An entry is kind, village and a number counted from 0. Kind 1 is a house and 3 a mine, so
    // {3, 4, 9} reads "mine Elmstead 10". Kind 4 gets no row, and the empty entries between them
    // are skipped.
    view.clHouse[0] = {1, 3, 0};
    view.clHouse[2] = {4, 3, 1};
    view.clHouse[5] = {3, 4, 9};
    page.ShowView(view);
    EXPECT_EQ(Rows(3059), (std::vector<std::string>{"house Oakford 1", "mine Elmstead 10"}));

    view.siGuildVillage = 4;
    std::strcpy(view.szGuildName, "Wolves");
    // At rank kind 3 the guild fields are not filled, although the view has a name; at 4 they are.
    view.uiGuildRankKind = 3;
    page.ShowView(view);
    EXPECT_EQ(Edit(3075), "");
    view.uiGuildRankKind = 4;
    page.ShowView(view);
    EXPECT_EQ(Edit(3074), "Elmstead");
    EXPECT_EQ(Edit(3075), "Wolves");
    EXPECT_EQ(Edit(3076), "t6541");
    view.uiGuildRankKind = 3;
    std::strcpy(view.szGuildName, "Bears");
    page.ShowView(view);
    // Back at kind 3 the page neither clears the fields nor takes the new name, so the last guild
    // shown stays.
    EXPECT_EQ(Edit(3075), "Wolves");
}

// ---- the horse page ----

class HorsePageTest : public CharStatusTest {
protected:
    void SetUp() override {
        CharStatusTest::SetUp();
        cltHorse& horse = Me().clHorseInfo.clHorse[0];
        cltDate birth;
        birth.Set(3, 1, 1, 0, 0);
        // The horse has to be in place before the page is built, because building selects it. Of
        // the numbers, 3456 is shown as strength 34.56, 1200 as speed 12.00, and 5 is the bonus.
        horse.Set(2, "Comet", &birth, 0, 0, 3456, 1000, 2000, 1200, 5, 0, nullptr, 0, nullptr, 0);
        Me().clHorseInfo.siCurrentHorseIndex = 0;
        // Turned off, so that the feeding test starts from an unticked state.
        Me().clHorseInfo.uiAutoFeed = 0;  // no automatic feeding
        parent = std::make_unique<testsupport::RecordingPanel>(92);
        parent->Create();
        page.CreatePage(parent.get());
    }
    void TearDown() override {
        // Page first, then parent, then the client, as the page is a child of the panel and reads
        // the client's data.
        owned.reset();
        parent.reset();
        CharStatusTest::TearDown();
    }
    // Slot 0 is the one with a horse in it; slot 1 stays empty and serves for the empty case.
    cltHorse& Horse(SI32 i = 0) { return Me().clHorseInfo.clHorse[i]; }
    std::string Edit(SI16 id) { return page.Get<CEditBox>(id)->GetText(); }
    std::string Text(SI16 id) { return page.Get<CStaticText>(id)->GetText(); }

    std::unique_ptr<testsupport::RecordingPanel> parent;
    std::unique_ptr<CNCharStatusHorseDlg> owned = std::make_unique<CNCharStatusHorseDlg>();
    CNCharStatusHorseDlg& page = *owned;
};

TEST_F(HorsePageTest, TheListIsRefilledWithTheCurrentHorseSelected) {
    // building the page chose the current horse: 257 with its index
    EXPECT_EQ(client->sent, (std::vector<std::vector<UI8>>{MsgBuilder(257).I16(0).Bytes()}));
    EXPECT_EQ(client->sent[0].size(), 7u);
    const CComboBox* box = page.Get<CComboBox>(CNCharStatusHorseDlg::ID_SELECT);
    // Five rows for one horse: the empty slots are listed as well, under text 7196, so that a row
    // number equals a slot number.
    ASSERT_EQ(box->GetCount(), 5);
    EXPECT_STREQ(box->GetItemText(0), "1: Comet");
    EXPECT_STREQ(box->GetItemText(1), "2: t7196");
    client->sent.clear();
    // Does nothing unless SetRefill was called before; building the page has already used up the
    // first refill.
    page.RefillHorseList();  // no refill asked
    EXPECT_TRUE(client->sent.empty());
    Me().clHorseInfo.siCurrentHorseIndex = 1;
    page.SetRefill();
    page.RefillHorseList();
    // Refilling selects the current slot again, and that selection is what sends 257, now with
    // index 1.
    EXPECT_EQ(client->sent, (std::vector<std::vector<UI8>>{MsgBuilder(257).I16(1).Bytes()}));
}

TEST_F(HorsePageTest, AbilitiesWithPartAndPremiumBonusesAndTheValueFields) {
    page.Refresh();
    // Values are kept in hundredths, so 3456 reads 34.56. The second number is the limit of the
    // type and not of this horse.
    EXPECT_EQ(Edit(CNCharStatusHorseDlg::ID_STRENGTH), "34.56/40.00");  // type 2 is limited to 4000
    EXPECT_EQ(Edit(CNCharStatusHorseDlg::ID_SPEED), "12.00/20.00");
    EXPECT_EQ(Text(CNCharStatusHorseDlg::ID_KINDNAME), "Type2");
    EXPECT_EQ(Text(CNCharStatusHorseDlg::ID_SEX), "male");
    // Born in year 3 and now in year 5, the horse is 3 years old: the year of birth counts as the
    // first.
    EXPECT_EQ(Text(CNCharStatusHorseDlg::ID_AGE), "3 years");
    EXPECT_EQ(Edit(CNCharStatusHorseDlg::ID_BONUS), "5");

    // one strength part and a premium running past today
    Horse().SetPartItem(1, 13639);
    Horse().siPartsInUse = 1;
    cltDate start;
    start.Set(5, 1, 1, 0, 0);
    Horse().clPremiumStartDate = start;
    Horse().siPremiumYears = 1;
    page.Refresh();
    // The premium adds 10 and the part 30, to the value and the limit alike: 34.56 + 40 = 74.56
    // and 40 + 40 = 80.
    EXPECT_EQ(Edit(CNCharStatusHorseDlg::ID_STRENGTH), "74.56/80.00");
    EXPECT_EQ(Edit(CNCharStatusHorseDlg::ID_DEX), "20.00/50.00");  // the premium only
    EXPECT_EQ(Edit(CNCharStatusHorseDlg::ID_SPEED), "12.00/20.00");  // no bonuses

    // a premium ending today gives nothing
    const SI32 end = horses->GetPremiumEndDay(&Horse());
    // The end day itself no longer counts, and the day before it still gives the full 10.
    EXPECT_EQ(CNCharStatusHorseDlg::PremiumBonus(Horse(), end), 0);
    EXPECT_EQ(CNCharStatusHorseDlg::PremiumBonus(Horse(), end - 1), 10);
    // Without premium years there is no bonus, even on day 0.
    Horse().siPremiumYears = 0;
    EXPECT_EQ(CNCharStatusHorseDlg::PremiumBonus(Horse(), 0), 0);

    // an empty slot clears every value field
    Me().clHorseInfo.siCurrentHorseIndex = 1;
    page.Refresh();
    for (SI16 id : {CNCharStatusHorseDlg::ID_KINDNAME, CNCharStatusHorseDlg::ID_BIRTHDAY, CNCharStatusHorseDlg::ID_AGE,
                    CNCharStatusHorseDlg::ID_LIFE, CNCharStatusHorseDlg::ID_SEX})
        EXPECT_EQ(Text(id), "") << id;
    for (SI16 id : {CNCharStatusHorseDlg::ID_HORSENAME, CNCharStatusHorseDlg::ID_SPEED, CNCharStatusHorseDlg::ID_STRENGTH,
                    CNCharStatusHorseDlg::ID_DEX, CNCharStatusHorseDlg::ID_MAGIC, CNCharStatusHorseDlg::ID_BONUS,
                    CNCharStatusHorseDlg::ID_NEED})
        EXPECT_EQ(Edit(id), "") << id;
}

TEST_F(HorsePageTest, PortraitKindAndTheOilButton) {
    EXPECT_EQ(CNCharStatusHorseDlg::PortraitKind(12), 49);
    page.Refresh();
    EXPECT_FALSE(page.Get<CButton>(CNCharStatusHorseDlg::ID_OIL)->IsShown());
    // Type 17 is the oil horse. The button follows the type at the next Refresh, in both
    // directions of the check.
    Horse().siHorseType = 17;
    page.Refresh();
    EXPECT_TRUE(page.Get<CButton>(CNCharStatusHorseDlg::ID_OIL)->IsShown());
    // the oil horse's life is its fuel: the second time-use slot in 120ths of a litre
    EXPECT_EQ(Text(CNCharStatusHorseDlg::ID_LIFE), "0 L");
    // Divided by 120 and rounded down: 240000 gives 2,000, 239 gives 1 and 119 gives 0.
    for (const auto& [fuel, shown] : {std::pair<SI32, const char*>{240000, "2,000 L"}, {239, "1 L"}, {119, "0 L"}}) {
        Me().clBI.clTimeUse.GetSlot(2)->siRemain = fuel;
        page.Refresh();
        EXPECT_EQ(Text(CNCharStatusHorseDlg::ID_LIFE), shown) << fuel;
    }
}

TEST_F(HorsePageTest, RenameRideFeedReleaseAndOilRequests) {
    // Building the page sent the choice of horse, which has to go before messages are counted.
    client->sent.clear();
    // the same name: a notice and nothing sent
    page.Get<CEditBox>(CNCharStatusHorseDlg::ID_HORSENAME)->SetText("Comet");
    page.OnEvent(0, CNCharStatusHorseDlg::ID_CHANGENAME, nullptr);
    EXPECT_EQ(LastNotice(), "t569/t570");
    EXPECT_TRUE(client->sent.empty());
    page.Get<CEditBox>(CNCharStatusHorseDlg::ID_HORSENAME)->SetText("Blaze");
    page.OnEvent(0, CNCharStatusHorseDlg::ID_CHANGENAME, nullptr);
    ASSERT_EQ(client->sent.size(), 1u);
    // The body is the horse's slot in 2 bytes and the name in a field of 12, so 5 + 14 = 19 bytes.
    EXPECT_EQ(client->sent[0], MsgBuilder(5505).I16(0).Text("Blaze", 12).Bytes());
    EXPECT_EQ(client->sent[0].size(), 19u);

    client->sent.clear();
    page.OnEvent(0, CNCharStatusHorseDlg::ID_RIDE, nullptr);
    // No server answers here, so the riding state is set by hand. The same button then sends 5502
    // where it sent 5500 before.
    Me().clHorseInfo.uiRiding = 1;  // riding
    page.OnEvent(0, CNCharStatusHorseDlg::ID_RIDE, nullptr);
    EXPECT_EQ(client->sent, (std::vector<std::vector<UI8>>{MsgBuilder(5500).I32(0).Bytes(),
                                                            MsgBuilder(5502).I32(0).Bytes()}));
    Me().clHorseInfo.uiRiding = 0;
    // An open trade window blocks the ride with a notice. The list is cleared after opening, so
    // just the click is judged.
    client->CreateInterface(DLG_PRIVATETRADE, false);
    client->sent.clear();
    page.OnEvent(0, CNCharStatusHorseDlg::ID_RIDE, nullptr);
    EXPECT_EQ(LastNotice(), "t573/t574");
    EXPECT_TRUE(client->sent.empty());

    CCheckBox* feed = page.Get<CCheckBox>(CNCharStatusHorseDlg::ID_AUTOFOOD);
    feed->SetChecked(true);
    // The box is ticked first, because the handler reads its state when the event arrives; the
    // tick goes out as the byte 1, padded to 4.
    page.OnEvent(6, CNCharStatusHorseDlg::ID_AUTOFOOD, feed);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0], MsgBuilder(230).I32(12).U8(1).Zeros(3).I32(0).I32(0).I32(0).Bytes());
    EXPECT_EQ(client->sent[0].size(), 25u);

    // the release: asked, then refused while riding or with items in the horse's bag
    client->sent.clear();
    page.OnEvent(0, CNCharStatusHorseDlg::ID_FREE, nullptr);
    ASSERT_EQ(BoxRecorder::shown, (std::vector<std::string>{"t578/t577/1/12"}));
    Me().clHorseInfo.uiRiding = 1;
    // Riding and the bag are checked when the answer comes, not when the box opens, as both can
    // change while it is waiting.
    page.RetMsgBox(true, CNCharStatusHorseDlg::MSGBOX_FREE, nullptr, 0);
    EXPECT_EQ(LastNotice(), "t575/t579");
    Me().clHorseInfo.uiRiding = 0;
    // Both ends of the horse's bag, slots 35 to 54. Each slot is emptied again, so the second
    // refusal comes from 54 alone.
    for (SI32 slot : {35, 54}) {
        Give(slot, 900);
        page.RetMsgBox(true, CNCharStatusHorseDlg::MSGBOX_FREE, nullptr, 0);
        EXPECT_EQ(LastNotice(), "t575/t580") << slot;
        Give(slot, 0, 0);
    }
    Give(55, 900);  // the person's own bag does not count
    EXPECT_TRUE(client->sent.empty());
    page.RetMsgBox(true, CNCharStatusHorseDlg::MSGBOX_FREE, nullptr, 0);
    EXPECT_EQ(client->sent, (std::vector<std::vector<UI8>>{MsgBuilder(255).Bytes()}));
    // This message has no body, so its size is the 5 bytes in front of every message.
    EXPECT_EQ(client->sent[0].size(), 5u);

    // the oil
    client->sent.clear();
    page.OnEvent(0, CNCharStatusHorseDlg::ID_OIL, nullptr);
    EXPECT_EQ(LastNotice(), "t9629/t9630");
    Give(20, CNCharStatusHorseDlg::kOilItem);
    // The release question is still in the record and would otherwise stand before the oil
    // question.
    BoxRecorder::shown.clear();
    page.OnEvent(0, CNCharStatusHorseDlg::ID_OIL, nullptr);
    ASSERT_EQ(BoxRecorder::shown, (std::vector<std::string>{"t9629/t9631/1/13"}));
    // The answer has to carry the number the box was opened with, 13, since one handler takes the
    // release and the oil alike.
    Answer(&page, true, CNCharStatusHorseDlg::MSGBOX_OIL);
    EXPECT_EQ(client->sent, (std::vector<std::vector<UI8>>{MsgBuilder(6842).I32(13631).Bytes()}));
    EXPECT_EQ(client->sent[0].size(), 9u);
}

}  // namespace
