// The key bindings: the binding file and its resets, the check boxes and the five-binding limit,
// what each bound dialog does on its key, the home pages, and the mini bar.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/ServiceArea.h"
#include "client/cltClient.h"
#include "common/protocol/Msg7000PersonalShop.h"
#include "dialogs/quest/quest/CNMyKeyDlg.h"
#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "interface/CEditBox.h"
#include "platform/Paths.h"
#include "platform/UrlOpener.h"
#include "tests/dialogs/quest/QuestInfoFixture.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMenus.h"
#include "common/records/DialogIndexSocial.h"
#include "common/records/DialogIndexTrade.h"

namespace {

using namespace questtest;
using Keys = CNMyKeyDlg;
using Mini = CNMyKeyMiniDlg;

// The class table wants a function without arguments, so the index is a template argument and each
// instance becomes its own plain function pointer.
template <SI16 I>
CDialogBase* Panel() {
    return new testsupport::RecordingPanel(I);
}

// Counts calls of Toggle without changing whether the panel is shown. The key should reach
// residents through this interface and not through a plain show or hide.
class RecordingResidents : public testsupport::RecordingPanel, public cltResidentsFace {
public:
    RecordingResidents() : RecordingPanel(DLG_RESIDENTS) {}
    void AddNotice(const char*, const char*) override {}
    void Toggle() override { ++siToggles; }
    SI32 siToggles = 0;
};

// Notes show and hide calls in order but does not change its own visibility, so a test sets that
// with Show before each key.
class RecordingBook : public testsupport::RecordingPanel, public cltInfoParentFace {
public:
    RecordingBook() : RecordingPanel(DLG_INFOPARENT0) {}
    void ShowPage() override { clCalls.push_back("show"); }
    void Hide() override { clCalls.push_back("hide"); }
    void OpenPageByName(SI16, const char*) override {}
    std::vector<std::string> clCalls;
};

// Builds the file image by copying the five numbers as they lie in memory, which matches the
// file's little-endian order on a little-endian machine.
std::vector<UI8> FileOf(std::array<SI32, 5> slots) {
    std::vector<UI8> bytes(20);
    std::memcpy(bytes.data(), slots.data(), 20);
    return bytes;
}
// Five slots of -1: the value has all bits set, so each of the 20 bytes is 0xFF.
const std::vector<UI8> kEmptyFile(20, 0xFF);

class MyKeyTest : public QuestInfoFixture {
protected:
    void SetUp() override {
        QuestInfoFixture::SetUp();
        // The index appears twice on purpose: as the key in the class table and as the number the
        // recording panel is built with. The two have to agree.
        for (auto [index, make] : {std::pair{SI16{28}, &Panel<28>}, {SI16{29}, &Panel<29>}, {SI16{247}, &Panel<247>},
                                   {SI16{43}, &Panel<43>}, {SI16{92}, &Panel<92>}, {SI16{109}, &Panel<109>},
                                   {SI16{198}, &Panel<198>}})
            DialogClasses().Set(index, {make, nullptr, nullptr});
        DialogClasses().Set(DLG_RESIDENTS, {[]() -> CDialogBase* { return new RecordingResidents(); }, nullptr, nullptr});
        DialogClasses().Set(DLG_INFOPARENT0, {[]() -> CDialogBase* { return new RecordingBook(); }, nullptr, nullptr});
        DialogClasses().Set(DLG_NEWINVENTORY0, {[]() -> CDialogBase* {
                                                     return new testsupport::RecordingInventory(DLG_NEWINVENTORY0);
                                                 },
                                                 nullptr, nullptr});
        DialogClasses().Set(DLG_SOUNDONOFF,
                            {[]() -> CDialogBase* { return new testsupport::RecordingSoundOnOff(); }, nullptr, nullptr});
        Person().clIP.clCommon.siLevel = 30;
        // Home pages go to a recorder, so the tests can read the addresses and no browser starts.
        platform::InstallUrlOpener(std::make_unique<platform::RecordingUrlOpener>());
    }
    // The opener and the home pages are shared beyond the fixture. Both are reset here, or the
    // next test would begin with this one's addresses.
    void TearDown() override {
        platform::InstallUrlOpener(nullptr);
        mykey::HomePages() = {};
        QuestInfoFixture::TearDown();
    }
    // A failed read gives an empty vector, which cannot equal the 20-byte images the tests compare
    // with, so a missing file still fails the check.
    static std::vector<UI8> File() {
        std::vector<uint8_t> bytes;
        if (!platform::ReadWholeFile(mykey::kFile, bytes, 1024)) return {};
        return bytes;
    }
    // The folder is made first so that the write has a place to go. A failed write ends only this
    // helper, and the calling test runs on.
    static void WriteFile(const std::vector<UI8>& bytes) {
        platform::MakeDirectories(mykey::kFolder);
        ASSERT_TRUE(platform::WriteFileAtomic(mykey::kFile, bytes.data(), bytes.size()));
    }
    // The key dialog built afresh from the file.
    Keys* Reopen() {
        // The slots are read from the file while the dialog is built, so an existing dialog has to
        // go first. Pointers from an earlier Reopen or Bound must not be used after this.
        if (CDialogBase* d = client->GetDialog(DLG_MYKEY)) client->DestroyInterface(d);
        client->CreateInterface(DLG_MYKEY, false);
        return client->GetDialogAs<Keys>(DLG_MYKEY);
    }
    // Writes the file and rebuilds the dialog from it. The returned dialog holds these slots only
    // if they pass its check; otherwise it holds five times -1.
    Keys* Bound(std::array<SI32, 5> slots) {
        WriteFile(FileOf(slots));
        return Reopen();
    }
    // Sets the box and then delivers the event by hand, in that order, because the dialog reads
    // the new state of the box when the event arrives. The entry counts from 0.
    void Click(Keys* keys, SI32 entry, bool check) {
        auto* box = keys->Control<CCheckBox>(static_cast<SI16>(Keys::ID_FIRST_BOX + entry));
        ASSERT_NE(box, nullptr);
        box->SetCheck(check, 12, false);
        keys->OnEvent(6, Keys::ID_FIRST_BOX + entry);
    }
    // Creates the dialog only if it is not there yet, so calling it again returns the same one.
    template <class T>
    T* Built(SI16 index) {
        if (!client->GetDialog(index)) client->CreateInterface(index, false);
        return client->GetDialogAs<T>(index);
    }
    std::vector<std::string> Opened() {
        return static_cast<platform::RecordingUrlOpener&>(platform::GetUrlOpener()).opened;
    }
};

// A wrong size or a single unacceptable number empties all five slots, and the reset is written
// back to the file at once.
TEST_F(MyKeyTest, TheFileIsTwentyBytesAndAnythingElseResetsTheSlots) {
    // missing: five empty slots written
    Keys* keys = Reopen();
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(File(), kEmptyFile);
    struct Case {
        std::vector<UI8> file;
        bool questSwitch;
        cltMyKeySlots slots;
    };
    // One byte short. With 21 bytes below it covers both sides of the required 20; both are full
    // of zeros, so an accepted file would show slots of 0 and not -1.
    const std::vector<UI8> shortFile(19, 0);
    const Case cases[] = {
        {FileOf({92, 197, -1, -1, -1}), false, {92, 197, -1, -1, -1}},
        {shortFile, false, {-1, -1, -1, -1, -1}},
        {std::vector<UI8>(21, 0), false, {-1, -1, -1, -1, -1}},
        {FileOf({346, -1, -1, -1, -1}), false, {-1, -1, -1, -1, -1}},  // entry 7 is the status page then
        {FileOf({346, -1, -1, -1, -1}), true, {346, -1, -1, -1, -1}},
        {FileOf({199, 5, -1, -1, -1}), false, {-1, -1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        // The switch decides whether 346 is an accepted number, so it is set before the dialog is
        // rebuilt from the file.
        client->SetCountrySwitch(Switch_QuestInfoDlg_Renewal, c.questSwitch);
        WriteFile(c.file);
        keys = Reopen();
        EXPECT_EQ(keys->GetSlots(), c.slots) << c.file.size() << " " << int(c.file[0]);
        EXPECT_EQ(File(), FileOf(c.slots)) << c.file.size() << " " << int(c.file[0]);
    }
    // Edit boxes follow the slots, while check boxes follow the list of windows. So 227 in the
    // third slot shows as "Book" in edit box 2, yet checks box 3.
    keys = Bound({92, -1, 227, -1, -1});
    EXPECT_STREQ(keys->Control<CEditBox>(Keys::ID_FIRST_EDIT)->GetText(), "Status");
    EXPECT_STREQ(keys->Control<CEditBox>(Keys::ID_FIRST_EDIT + 1)->GetText(), "");
    EXPECT_STREQ(keys->Control<CEditBox>(Keys::ID_FIRST_EDIT + 2)->GetText(), "Book");
    EXPECT_TRUE(keys->Control<CCheckBox>(Keys::ID_FIRST_BOX)->IsChecked());
    EXPECT_STREQ(keys->Control<CCheckBox>(Keys::ID_FIRST_BOX)->GetText(), "Status");  // each box names its window
    EXPECT_TRUE(keys->Control<CCheckBox>(Keys::ID_FIRST_BOX + 3)->IsChecked());
    EXPECT_FALSE(keys->Control<CCheckBox>(Keys::ID_FIRST_BOX + 2)->IsChecked());
}

// Runs without the fixture, since parsing needs no client. It checks bytes only: 0x201 passes
// here, and which numbers are acceptable is decided when the dialog loads them.
TEST(MyKeyFileTest, ParsingTakesExactlyTwentyLittleEndianBytes) {
    // Low byte first: 0x5C is 92, four times 0xFF is -1, 01 02 00 00 is 0x201, and 00 00 00 80 is
    // the lowest 32-bit number, which checks that the sign bit survives.
    const UI8 bytes[20] = {0x5C, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x02, 0, 0, 0, 0, 0, 0x80, 9, 0, 0, 0};
    cltMyKeySlots slots{};
    ASSERT_TRUE(mykey::ParseSlots(bytes, sizeof bytes, slots));
    EXPECT_EQ(slots, (cltMyKeySlots{92, -1, 0x201, static_cast<SI32>(0x80000000u), 9}));
    UI8 out[20] = {};
    mykey::WriteSlots(slots, out);
    EXPECT_EQ(std::memcmp(out, bytes, 20), 0);
    // A rejected input, too short or null, must leave the caller's slots as they were.
    const cltMyKeySlots before = slots;
    EXPECT_FALSE(mykey::ParseSlots(bytes, 19, slots));
    EXPECT_FALSE(mykey::ParseSlots(nullptr, 20, slots));
    EXPECT_EQ(slots, before);
}

// Unchecking box 2 frees the second slot, and box 5 (131) then takes that gap and not the fourth
// slot. Nothing moves up when a slot is freed.
TEST_F(MyKeyTest, ABoxTakesTheFirstFreeSlotAndASixthIsRefused) {
    Keys* keys = Reopen();
    Click(keys, 0, true);
    Click(keys, 2, true);
    Click(keys, 3, true);
    Click(keys, 2, false);
    Click(keys, 5, true);
    EXPECT_EQ(keys->GetSlots(), (cltMyKeySlots{92, 131, 227, -1, -1}));
    EXPECT_EQ(File(), FileOf({92, 131, 227, -1, -1}));
    EXPECT_STREQ(keys->Control<CEditBox>(Keys::ID_FIRST_EDIT + 1)->GetText(), "Skills");
    // Boxes 9 and 12 fill the last two slots with 28 and 109. No notice may appear yet, as five
    // bindings are allowed.
    Click(keys, 9, true);
    Click(keys, 12, true);
    EXPECT_TRUE(Notices().empty());
    Click(keys, 16, true);
    EXPECT_EQ(Notices(), std::vector<std::string>{"Keys|Five at most"});
    // The dialog has to take back the check mark of the refused box, or the box would show a
    // binding that no slot holds.
    EXPECT_FALSE(keys->Control<CCheckBox>(Keys::ID_FIRST_BOX + 16)->IsChecked());
    EXPECT_EQ(keys->GetSlots(), (cltMyKeySlots{92, 131, 227, 28, 109}));
}

TEST_F(MyKeyTest, TheLeagueBoxShowsOnlyWithItsSwitch) {
    EXPECT_FALSE(Reopen()->Control<CCheckBox>(Keys::ID_LAST_BOX)->IsShown());
    // The switch is read while the dialog is built, so the dialog is opened again after the
    // change.
    client->SetCountrySwitch(Switch_PVP_League, true);
    EXPECT_TRUE(Reopen()->Control<CCheckBox>(Keys::ID_LAST_BOX)->IsShown());
}

// Action 40052 runs the first slot, 40053 the second and 40054 the third. An action past the fifth
// slot, such as 40060, must do nothing.
TEST_F(MyKeyTest, EachBoundDialogDoesWhatItsKindAsks) {
    // an empty slot, a dialog not built
    Bound({-1, 198, -1, -1, -1})->RunAction(40052);
    Bound({-1, 198, -1, -1, -1})->RunAction(40053);
    Bound({-1, 198, -1, -1, -1})->RunAction(40060);
    EXPECT_EQ(client->GetDialog(DLG_CHARSTATUSEQUIP), nullptr);
    // another built dialog toggles
    auto* status = Built<testsupport::RecordingPanel>(DLG_CHARSTATUSEQUIP);
    // The key flips whatever state the panel is in, so the state before it is kept for comparison.
    const bool shown = status->IsShown();
    Bound({198, -1, -1, -1, -1})->RunAction(40052);
    EXPECT_EQ(status->IsShown(), !shown);
    // a factory dialog is built, then closed
    Keys* keys = Bound({43, -1, -1, -1, -1});
    keys->RunAction(40052);
    EXPECT_NE(client->GetDialog(DLG_MASTER), nullptr);
    keys->RunAction(40052);
    EXPECT_EQ(client->GetDialog(DLG_MASTER), nullptr);
    // the status window through the client's toggle
    Bound({92, -1, -1, -1, -1})->RunAction(40052);
    ASSERT_NE(client->GetDialog(DLG_CHARSTATUS), nullptr);
    // inventory, info book and residents through their own open and hide
    auto* bag = Built<testsupport::RecordingInventory>(DLG_NEWINVENTORY0);
    auto* book = Built<RecordingBook>(DLG_INFOPARENT0);
    auto* residents = Built<RecordingResidents>(DLG_RESIDENTS);
    keys = Bound({197, 227, 135, -1, -1});
    // The recorder's visibility is set by hand, since the key chooses its call by it: a shown bag
    // gets "hide" and a hidden one "open".
    bag->Show(true);
    keys->RunAction(40052);
    bag->Show(false);
    keys->RunAction(40052);
    EXPECT_EQ(bag->clKeyCalls, (std::vector<std::string>{"hide", "open"}));
    book->Show(false);
    keys->RunAction(40053);
    book->Show(true);
    keys->RunAction(40053);
    EXPECT_EQ(book->clCalls, (std::vector<std::string>{"show", "hide"}));
    keys->RunAction(40054);
    EXPECT_EQ(residents->siToggles, 1);
}

// The two keys send the same message with a different mode: 109 sends 0 and 236 sends 1. With the
// shop dialog open, its key closes the dialog and sends nothing.
TEST_F(MyKeyTest, TheShopAndManufactureKeysAskTheServerUnlessTheirDialogIsOpen) {
    Keys* keys = Bound({109, 236, -1, -1, -1});
    // Building the dialog may have left entries in both lists, and the checks below compare exact
    // contents.
    client->sent.clear();
    conditions.clear();
    keys->RunAction(40052);
    keys->RunAction(40053);
    ASSERT_EQ(client->sent.size(), 2u);
    for (SI32 mode : {0, 1}) {
        const std::vector<UI8>& m = client->sent[static_cast<size_t>(mode)];
        ASSERT_EQ(m.size(), 13u);
        sShopVisitRequest body{};
        // The body starts after five header bytes, of which bytes 3 and 4 hold the command, and
        // fills the other 8 of the 13. It is copied out because offset 5 is not aligned for its
        // fields.
        std::memcpy(&body, m.data() + 5, sizeof body);
        EXPECT_EQ(m[3] | m[4] << 8, kMsgCommand107);
        EXPECT_EQ(body.siCharUnique, me->GetCharUnique());
        EXPECT_EQ(body.uiPad[0] | body.uiPad[1], 0);
        EXPECT_EQ(body.siMode, mode);
    }
    // Two keys were pressed but only one condition may be reported.
    EXPECT_EQ(conditions, std::vector<SI32>{152});
    Built<testsupport::RecordingPanel>(DLG_PERSONALSHOPNEW);
    client->sent.clear();
    keys->RunAction(40052);
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(client->GetDialog(DLG_PERSONALSHOPNEW), nullptr);
}

// Japan splits at a fixed level of 20 and opens 247 in both cases. Korea splits at
// siPupilLevelLimit, here 25, and opens 247 only at or above it.
TEST_F(MyKeyTest, TheTeacherKeyOpensByEditionAndLevel) {
    struct Case {
        UI32 area;
        SI16 level;
        std::vector<SI16> opened;
    };
    // Differs from Japan's 20 on purpose in effect: a Japanese level of 20 still opens 28, which
    // shows that this limit does not count there.
    client->Whole().siPupilLevelLimit = 25;
    const Case cases[] = {
        {ConstServiceArea_Japan, 20, {28, 247}}, {ConstServiceArea_Japan, 19, {29, 247}},
        {ConstServiceArea_Korea, 25, {28, 247}}, {ConstServiceArea_Korea, 24, {29}},
    };
    for (const Case& c : cases) {
        client->uiServiceArea = c.area;
        Person().clIP.clCommon.siLevel = c.level;
        Bound({28, -1, -1, -1, -1})->RunAction(40052);
        std::vector<SI16> opened;
        for (SI16 index : {SI16{28}, SI16{29}, SI16{247}})
            if (CDialogBase* d = client->GetDialog(index)) {
                opened.push_back(index);
                // Closed after each case, or a window from this case would be counted in the next.
                client->DestroyInterface(d);
            }
        EXPECT_EQ(opened, c.opened) << c.area << " " << c.level;
    }
}

// Outside Japan the area alone picks the page. In Japan the account decides by what follows the @:
// exactly RB or TK opens a page, while RBX, ZZ or a name without @ opens none.
TEST_F(MyKeyTest, TheHomePageKeyOpensTheEditionsAddress) {
    mykey::sHomePages& pages = mykey::HomePages();
    pages.strKorea = "http://k.example";
    pages.strEnglish = "http://e.example";
    pages.strJapanRB = "http://rb.example";
    pages.strJapanTK = "http://tk.example";
    struct Case {
        UI32 area;
        const char* account;
        const char* opened;  // null: none
    };
    const Case cases[] = {
        {ConstServiceArea_Korea, "a", "http://k.example"}, {ConstServiceArea_Europe, "a", "http://e.example"},
        {ConstServiceArea_English, "a", "http://e.example"}, {ConstServiceArea_China, "a", nullptr},
        {ConstServiceArea_Japan, "name@RB", "http://rb.example"}, {ConstServiceArea_Japan, "x@TK", "http://tk.example"},
        {ConstServiceArea_Japan, "name@RBX", nullptr}, {ConstServiceArea_Japan, "name@ZZ", nullptr},
        {ConstServiceArea_Japan, "nameRB", nullptr},
    };
    Keys* keys = Bound({25, -1, -1, -1, -1});
    for (const Case& c : cases) {
        auto& opener = static_cast<platform::RecordingUrlOpener&>(platform::GetUrlOpener());
        // The recorder collects addresses across key presses, so it is emptied for each case.
        opener.opened.clear();
        client->uiServiceArea = c.area;
        std::snprintf(client->szAccount, sizeof client->szAccount, "%s", c.account);
        keys->RunAction(40052);
        // Compares the whole list, so a second opening fails as well; a null expectation stands
        // for an empty list.
        EXPECT_EQ(opener.opened, c.opened ? std::vector<std::string>{c.opened} : std::vector<std::string>{})
            << c.area << " " << c.account;
    }
}

TEST_F(MyKeyTest, TheMiniBarRunsTheBindingsAndShowsWhenTheKeyDialogCloses) {
    // Written before the bar is created, because the bar enables its buttons from the file: only
    // the second slot is bound, so only button 1 is enabled.
    WriteFile(FileOf({-1, 43, -1, -1, -1}));
    client->CreateInterface(DLG_MYKEYMINI, false);
    Mini* mini = client->GetDialogAs<Mini>(DLG_MYKEYMINI);
    ASSERT_NE(mini, nullptr);
    EXPECT_FALSE(mini->IsShown());
    for (SI16 i = 0; i < 5; ++i)
        EXPECT_EQ(mini->Control<CButton>(static_cast<SI16>(Mini::ID_FIRST_ALT + i))->IsEnabled(), i == 1) << i;
    // the second button runs Alt+2, building the key dialog first
    mini->OnEvent(EVENT_BUTTON_CLICKED, Mini::ID_FIRST_ALT + 1);
    EXPECT_NE(client->GetDialog(DLG_MYKEY), nullptr);
    EXPECT_NE(client->GetDialog(DLG_MASTER), nullptr);
    // the big-window button shows the key dialog; its close brings the bar back with the new file
    mini->OnEvent(EVENT_BUTTON_CLICKED, Mini::ID_BIG_WINDOW);
    auto* keys = client->GetDialogAs<Keys>(DLG_MYKEY);
    EXPECT_TRUE(keys->IsShown());
    EXPECT_FALSE(mini->IsShown());
    // Entry 0 is 92 and goes into the first slot, which was empty. That is why the first button is
    // enabled once the bar returns.
    Click(keys, 0, true);
    // Control 0 closes the key dialog, and the same event shows the bar again with the slots read
    // anew.
    keys->OnEvent(EVENT_BUTTON_CLICKED, 0);
    EXPECT_FALSE(keys->IsShown());
    EXPECT_TRUE(mini->IsShown());
    EXPECT_TRUE(mini->Control<CButton>(Mini::ID_FIRST_ALT)->IsEnabled());
}

// The bar is shown or hidden by the manager's Action, not at the moment the option changes, so
// each change is followed by an Action call with a later time.
TEST_F(MyKeyTest, InTheGameTheBarFollowsTheKeyBindingOption) {
    client->SetCountrySwitch(Switch_Mykey, true);
    // State 9 counts as being in the game. In state 5, used at the end, the option has no effect
    // on the bar.
    client->SetGameState(9);
    auto* options = Built<testsupport::RecordingSoundOnOff>(DLG_SOUNDONOFF);
    ASSERT_NE(options, nullptr);
    client->CreateInterface(DLG_MYKEYMINI, false);
    Mini* mini = client->GetDialogAs<Mini>(DLG_MYKEYMINI);
    CInterfaceMgr* mgr = MainManager<CInterfaceMgr>(client.get());
    options->bKeyBindingOption = true;
    mgr->Action(10000);
    EXPECT_TRUE(mini->IsShown());
    options->bKeyBindingOption = false;
    mgr->Action(11001);
    EXPECT_FALSE(mini->IsShown());
    // outside the game the bar is left as it is
    options->bKeyBindingOption = true;
    // The bar was hidden by the step before, so with the option on again it would appear if the
    // state were not checked.
    client->SetGameState(5);
    mgr->Action(12002);
    EXPECT_FALSE(mini->IsShown());
}

}  // namespace
