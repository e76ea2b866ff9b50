// The country windows: which countries each lists (the own land left out of the setting only), the
// Japanese edition's cities, the setting sent and kept, the players list of the answer, and what the
// list's buttons send or refuse.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "NLib/NPacket.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltManagerSet.h"
#include "common/records/DialogIndexCore.h"
#include "handlers/CountryHandlers.h"
#include "client/net/ClientHandlers.h"
#include "common/protocol/Msg0100Person.h"
#include "common/protocol/Msg7600CountryAnswers.h"
#include "common/systems/cltCountryInfo.h"
#include "dialogs/trade/merchants/CNCountryDlgs.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CImageStatic.h"
#include "interface/CListBox.h"
#include "tests/dialogs/trade/merchants/MerchantsLayouts.h"
#include "tests/dialogs/trade/merchants/QuestionBox.h"
#include "tests/dialogs/trade/npc/NPCTradeFixture.h"
#include "tests/support/FixtureWriter.h"

namespace npctradetest {
namespace {

using merchantstest::QuestionBox;

// code, name, short text, continent; the home country (76) and Japan (47) on continent 1.
constexpr const char* kCountries =
    "<data>\nc\tn\ts\tnum\n1\tKorea\tKR\t1\n76\tHomeland\tHL\t1\n47\tJapan\tJP\t1\n5\tFrance\tFR\t2\n9\tChile\tCL\t1\n";
// City 47 plays the part of the own land in the Japanese edition, so the setting leaves it out.
// Fukuoka is on continent 2 and must be missing from the first continent's list.
constexpr const char* kCities =
    "<data>\nc\tn\ts\tnum\n13\tTokyo\tTK\t1\n47\tAllJapan\tAJ\t1\n27\tOsaka\tOS\t1\n40\tFukuoka\tFK\t2\n";

// Opens the two country windows over a small country table, and feeds the server's answer through
// the client's message handling, so the handler and the window are tested together.
class CountryTest : public NPCTradeFixture {
protected:
    void SetUp() override {
        NPCTradeFixture::SetUp();
        DialogClasses().Set(DLG_MSGBOX0, {&merchantstest::MakeQuestionBox, nullptr, nullptr});
        merchantstest::WriteSetCountryLayout();
        merchantstest::WriteUserListLayout();
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {6280, 6281, 6282, 6283, 6284, 6285, 1556, 1506, 3101, 2458, 2459, 1413, 2460, 2259, 1418})
            text(key, "t" + std::to_string(key));
        text(2461, "warp to %s?");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        // Each test starts with the country table; the city table is loaded by the Japanese test
        // alone.
        Load(&cltManagerSet::pclCountryInfo, kCountries);
        // -1 stands for no country chosen, which is what lets the setting open with nothing
        // selected.
        Person().clBI.siCountryCode = -1;
        // The handler registry outlives a single test, so it is emptied before the country rows go
        // in; the client's table is then filled from those rows alone.
        ClientHandlerFamilies().Clear();
        ClientHandlerFamilies().Register(CountryHandlerRows());
        FillClientHandlerTable(client.get());
        client->sent.clear();
    }
    void TearDown() override {
        // The registry is emptied again, so the country handlers do not reach the tests that
        // follow.
        ClientHandlerFamilies().Clear();
        NPCTradeFixture::TearDown();
    }
    // The member pointer picks which table of the manager set is replaced, so one helper loads
    // both countries and cities. A table that does not parse fails here, before a window shows an
    // empty list.
    void Load(cltCountryInfo* cltManagerSet::*member, const char* table) {
        const std::string bytes = testsupport::TableBytes(table);
        ASSERT_TRUE(client->Install(member, new cltCountryInfo())->LoadBuffer(bytes.data(), bytes.size()));
    }
    CNSetCountryDlg* Setting() { return Dlg<CNSetCountryDlg>(CNSetCountryDlg::kIndex); }
    CNUserListByCountryDlg* Users() { return Dlg<CNUserListByCountryDlg>(CNUserListByCountryDlg::kIndex); }
    template <class D>
    static void Choose(D* d, CComboBox* combo, SI16 controlId, SI16 index) {
        // The index is set without a notification and the event is then raised by hand, so the
        // dialog handles the choice once.
        combo->SetCurSel(index, false);
        d->OnEvent(EVENT_COMBOBOX_SELECTION_CHANGED, controlId);
    }
    static std::vector<std::string> Entries(const CComboBox* combo) {
        std::vector<std::string> out;
        for (SI16 i = 0; i < combo->GetCount(); ++i) out.emplace_back(combo->GetItemText(i));
        return out;
    }
    // Looks the box up without creating it, so null means that no question was asked.
    QuestionBox* Question() { return dynamic_cast<QuestionBox*>(client->GetDialog(DLG_MSGBOX0)); }
    // A players answer of the names, ids 100 + the entry, level 10 + the entry; every other entry empty.
    void AnswerPlayers(SI32 names) {
        static sMsgUserListByCountry list;
        // The list is static and keeps its contents between calls, so it is reset here; otherwise
        // names from a longer answer would remain.
        list = {};
        for (SI32 i = 0; i < names; ++i) {
            // Twelve names use entries 0, 2, 4 and so on up to 22, while the window is expected to
            // show them as rows 0 to 11.
            const SI32 at = i * 2;  // the empty entries between do not take a row
            list.siPersonId[at] = 100 + i;
            std::snprintf(list.szName[at], sizeof list.szName[at], "P%d", static_cast<int>(i));
            list.siLevel[at] = 10 + i;
            std::snprintf(list.szText[at], sizeof list.szText[at], "hello %d", static_cast<int>(i));
        }
        cltMsg msg(GAMEMSG_RESPONSE_USERLISTBYCOUNTRY, sizeof list, &list);
        // The answer goes in as a received message, so it passes through the handler table filled
        // in SetUp().
        client->InBufferMessageOperation(msg.Bytes(), 1);
    }
    void SelectPlayer(CNUserListByCountryDlg* d, SI16 row) { d->GetList()->SetSelectIndex(row); }
};

TEST_F(CountryTest, TheSettingLeavesTheHomeCountryOutWhileThePlayersListShowsIt) {
    CNSetCountryDlg* set = Setting();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(Entries(set->GetContinents()),
              (std::vector<std::string>{"t6280", "t6281", "t6282", "t6283", "t6284", "t6285"}));
    EXPECT_STREQ(set->GetFlag()->m_szImageFile, "GImg/National_flag.SPR");
    // With no country chosen, the flag shows frame 79; after a choice, the frame is the country's
    // code.
    EXPECT_EQ(set->GetFlag()->m_siImageFrame, 79);
    EXPECT_TRUE(set->GetShowOff()->IsChecked());
    Choose(set, set->GetContinents(), CNSetCountryDlg::ID_CONTINENT, 0);
    // Continent entry 0 stands for number 1 in the table. Homeland (76) is on that continent too
    // but is left out, and the rest keep the order of the table.
    EXPECT_EQ(Entries(set->GetCountries()), (std::vector<std::string>{"Korea", "Japan", "Chile"}));
    // Entry 2 is Chile, code 9. Because Homeland is skipped, the entry's index differs from the
    // country's place in the table, so the code has to be kept with the entry.
    Choose(set, set->GetCountries(), CNSetCountryDlg::ID_COUNTRY, 2);
    EXPECT_EQ(set->GetFlag()->m_siImageFrame, 9);

    CNUserListByCountryDlg* users = Users();
    ASSERT_NE(users, nullptr);
    Choose(users, users->GetContinents(), CNUserListByCountryDlg::ID_CONTINENT, 0);
    EXPECT_EQ(Entries(users->GetCountries()), (std::vector<std::string>{"Korea", "Homeland", "Japan", "Chile"}));
    Choose(users, users->GetContinents(), CNUserListByCountryDlg::ID_CONTINENT, 1);
    EXPECT_EQ(Entries(users->GetCountries()), std::vector<std::string>{"France"});
}

TEST_F(CountryTest, InJapanTheCitiesOfTheFirstContinentShowAtOnceWithTheCitySprite) {
    // The service area is set before the windows open, since they decide then between countries
    // and cities.
    client->uiServiceArea = ConstServiceArea_Japan;
    Load(&cltManagerSet::pclJapanCountryInfo, kCities);
    CNSetCountryDlg* set = Setting();
    ASSERT_NE(set, nullptr);
    EXPECT_FALSE(set->GetContinents()->IsShown());
    EXPECT_FALSE(set->GetContinents()->IsEnabled());
    // No continent is chosen in this test; the cities are there from the opening. AllJapan (47) is
    // missing here and present in the players list below.
    EXPECT_EQ(Entries(set->GetCountries()), (std::vector<std::string>{"Tokyo", "Osaka"}));
    EXPECT_STREQ(set->GetFlag()->m_szImageFile, "GImg/JapanCity_flag.SPR");

    CNUserListByCountryDlg* users = Users();
    EXPECT_EQ(Entries(users->GetCountries()), (std::vector<std::string>{"Tokyo", "AllJapan", "Osaka"}));
}

TEST_F(CountryTest, SubmitSendsAndKeepsTheCountryAndItsShowFlagAndCloses) {
    CNSetCountryDlg* set = Setting();
    // nothing chosen: submit does nothing
    set->OnEvent(EVENT_BUTTON_CLICKED, CNSetCountryDlg::ID_SUBMIT);
    EXPECT_TRUE(client->sent.empty());
    Choose(set, set->GetContinents(), CNSetCountryDlg::ID_CONTINENT, 0);
    Choose(set, set->GetCountries(), CNSetCountryDlg::ID_COUNTRY, 2);
    set->GetShowOn()->Select();
    set->OnEvent(EVENT_BUTTON_CLICKED, CNSetCountryDlg::ID_SUBMIT);
    const std::vector<UI8> sent = TakeSent(7601);
    // The 5-byte header and two 4-byte numbers, the country code and the show flag, make 13 bytes.
    ASSERT_EQ(sent.size(), 13u);
    SI32 fields[2];
    std::memcpy(fields, sent.data() + kPacketHeaderSize, sizeof fields);
    EXPECT_EQ(fields[0], 9);
    EXPECT_EQ(fields[1], 1);
    // The person's record changes at once on submit; no answer from the server is fed in before
    // these checks.
    EXPECT_EQ(Person().clBI.siCountryCode, 9);
    EXPECT_EQ(Person().clBI.uiShowCountry, 1);
    // The closed window leaves the client's table when the manager carries out its deletes, so the
    // lookup comes after that.
    MainManager<CInterfaceMgr>(client)->ProcessDeletes();
    EXPECT_EQ(client->GetDialog(CNSetCountryDlg::kIndex), nullptr);
}

TEST_F(CountryTest, TheEnglishEditionOpensOnThePlayersCountryAndShowFlag) {
    client->uiServiceArea = ConstServiceArea_English;
    // France has code 5 and lies on continent 2, so the window must find continent entry 1 and
    // country entry 0 from the code alone.
    Person().clBI.siCountryCode = 5;
    Person().clBI.uiShowCountry = 1;
    CNSetCountryDlg* set = Setting();
    EXPECT_EQ(set->GetContinents()->m_siSelected, 1);
    ASSERT_EQ(set->GetCountries()->m_siSelected, 0);
    EXPECT_STREQ(set->GetCountries()->GetItemText(0), "France");
    EXPECT_EQ(set->GetFlag()->m_siImageFrame, 5);
    EXPECT_TRUE(set->GetShowOn()->IsChecked());
    EXPECT_FALSE(set->GetShowOff()->IsChecked());
}

TEST_F(CountryTest, ChoosingACountryAsksForItsPlayersAndTheAnswerFillsRowsWithTheirIds) {
    CNUserListByCountryDlg* users = Users();
    Choose(users, users->GetContinents(), CNUserListByCountryDlg::ID_CONTINENT, 0);
    // Entry 1 is Homeland, as the players list does not skip it, so the request carries code 76.
    // One 4-byte number after the header gives 9 bytes.
    Choose(users, users->GetCountries(), CNUserListByCountryDlg::ID_COUNTRY, 1);
    const std::vector<UI8> sent = TakeSent(7607);
    ASSERT_EQ(sent.size(), 9u);
    SI32 code;
    std::memcpy(&code, sent.data() + kPacketHeaderSize, sizeof code);
    EXPECT_EQ(code, 76);

    AnswerPlayers(12);
    CListBox* list = users->GetList();
    ASSERT_EQ(list->GetRowCount(), 12);
    for (SI16 r = 0; r < 12; ++r) {
        // Row r has to hold the r-th name and not the r-th entry of the answer. Row 3, for
        // example, comes from entry 6 and shows "P3", level 13 and id 103.
        EXPECT_EQ(std::string(list->GetText(r, 0)), "P" + std::to_string(r));
        EXPECT_EQ(std::string(list->GetText(r, 1)), std::to_string(10 + r));
        EXPECT_EQ(std::string(list->GetText(r, 2)), "hello " + std::to_string(r));
        EXPECT_EQ(users->GetUserId(r), 100 + r);
    }
    // Asking for a row past the last one gives id 0.
    EXPECT_EQ(users->GetUserId(12), 0);
    // a new country clears the rows before its answer
    Choose(users, users->GetCountries(), CNUserListByCountryDlg::ID_COUNTRY, 0);
    EXPECT_EQ(list->GetRowCount(), 0);
    EXPECT_EQ(users->GetUserId(0), 0);
}

TEST_F(CountryTest, AddingAFriendRefusesOneselfAndSendsTheName) {
    CNUserListByCountryDlg* users = Users();
    AnswerPlayers(2);
    client->sent.clear();
    // The player takes the name of row 1, so choosing that row means choosing oneself.
    Person().clBI.SetName("P1");
    SelectPlayer(users, 1);
    users->OnEvent(EVENT_BUTTON_CLICKED, CNUserListByCountryDlg::ID_ADDFRIEND);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t2458/t2459"});
    EXPECT_TRUE(client->sent.empty());

    SelectPlayer(users, 0);
    users->OnEvent(EVENT_BUTTON_CLICKED, CNUserListByCountryDlg::ID_ADDFRIEND);
    const std::vector<UI8> sent = TakeSent(6200);
    // The body is 21 bytes: a zero byte, and then the name in the remaining 20.
    ASSERT_EQ(sent.size(), 26u);
    EXPECT_EQ(sent[kPacketHeaderSize], 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(sent.data() + kPacketHeaderSize + 1), "P0");
}

// The refusals are gone through one after another with row 1 still selected: no ticket, a blocking
// status, and the GM map. Each step removes the former obstacle, so the notice or silence that
// follows belongs to the new one.
TEST_F(CountryTest, WarpAsksForTheTicketOrRefusesAndTheAnswerSendsTheIdWithMode2) {
    CNUserListByCountryDlg* users = Users();
    AnswerPlayers(2);
    client->sent.clear();
    SelectPlayer(users, 1);
    users->OnEvent(EVENT_BUTTON_CLICKED, CNUserListByCountryDlg::ID_WARP);
    EXPECT_EQ(Notices(), std::vector<std::string>{"t1413/t2460"});
    EXPECT_EQ(Question(), nullptr);

    // Item 24000 in the inventory is the ticket; without it the first click was refused with
    // t2460.
    Person().clCharItem.clItem[20].siUnique = 24000;
    // With the ticket present, status 0x20 gives a different notice, and still no question is
    // opened.
    me->clStatus.siStatus = 0x20;
    users->OnEvent(EVENT_BUTTON_CLICKED, CNUserListByCountryDlg::ID_WARP);
    EXPECT_EQ(Notices().back(), "t1413/t2259");
    EXPECT_EQ(Question(), nullptr);
    me->clStatus.siStatus = 0;

    // the GM map refuses silently below GM level 100
    const size_t notices = Notices().size();
    Person().clBI.SetMapIndex(329);
    users->OnEvent(EVENT_BUTTON_CLICKED, CNUserListByCountryDlg::ID_WARP);
    EXPECT_EQ(Notices().size(), notices);
    EXPECT_EQ(Question(), nullptr);
    // Level 100 is enough on this map, so the same click now opens the question.
    me->SetGMLevel(100);
    users->OnEvent(EVENT_BUTTON_CLICKED, CNUserListByCountryDlg::ID_WARP);
    QuestionBox* box = Question();
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->clRequest.szTitle, "t1418");
    EXPECT_STREQ(box->clRequest.szText, "warp to P1?");
    EXPECT_EQ(box->clRequest.siKind, 1);
    // The question carries 4 bytes of data, which the test hands back unchanged with the answer.
    // Nothing is sent until then.
    ASSERT_EQ(box->clData.size(), 4u);
    EXPECT_TRUE(client->sent.empty());

    users->RetMsgBox(true, 0, box->clData.data(), static_cast<SI16>(box->clData.size()));
    const std::vector<UI8> sent = TakeSent(6809);
    ASSERT_EQ(sent.size(), 13u);
    SI32 fields[2];
    std::memcpy(fields, sent.data() + kPacketHeaderSize, sizeof fields);
    // Row 1 has id 100 + 1 = 101, and the second number is the mode.
    EXPECT_EQ(fields[0], 101);
    EXPECT_EQ(fields[1], 2);
}

TEST_F(CountryTest, WhisperAsksForTheSelectedPlayersIdAndChangeOpensTheSetting) {
    CNUserListByCountryDlg* users = Users();
    AnswerPlayers(2);
    client->sent.clear();
    users->OnEvent(EVENT_BUTTON_CLICKED, CNUserListByCountryDlg::ID_WHISPER);
    EXPECT_TRUE(client->sent.empty());  // no row chosen
    SelectPlayer(users, 1);
    users->OnEvent(EVENT_BUTTON_CLICKED, CNUserListByCountryDlg::ID_WHISPER);
    const std::vector<UI8> sent = TakeSent(GAMEMSG_REQUEST_OPENWHISPER);
    sWhisperRequest request;
    ASSERT_EQ(sent.size(), kPacketHeaderSize + sizeof request);
    std::memcpy(static_cast<void*>(&request), sent.data() + kPacketHeaderSize, sizeof request);
    // The request names the player by id and carries an empty text.
    EXPECT_EQ(request.siPersonID, 101);
    EXPECT_EQ(request.szText[0], 0);

    users->OnEvent(EVENT_BUTTON_CLICKED, CNUserListByCountryDlg::ID_CHANGE);
    // GetDialog() does not create the window, so finding it proves that the button opened it;
    // Setting() would open it by itself.
    EXPECT_NE(client->GetDialog(CNSetCountryDlg::kIndex), nullptr);
}

}  // namespace
}  // namespace npctradetest
