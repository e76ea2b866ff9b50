// The shaman over a small kind table: the pages by switch 130, which summons each page lists, and
// the revive, rank change, scroll and stone requests with their refusals, tickets and click gate.
#include <cstring>

#include "client/net/ClientHandlers.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManagerClient.h"
#include "common/protocol/Msg1100Village.h"
#include "common/protocol/Msg7100ShamanRequests.h"
#include "common/protocol/Msg7100SummonRequests.h"
#include "common/records/ItemTypeNumbers.h"
#include "dialogs/quest/summon/CNMudangDlg.h"
#include "handlers/ResponseHandlers.h"
#include <functional>

#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CListBox.h"
#include "interface/CListView.h"
#include "platform/Clock.h"
#include "tests/dialogs/quest/QuestFixture.h"
#include "tests/support/MsgBuilder.h"

namespace {

using namespace questtest;
using testsupport::MsgBuilder;

constexpr SI32 kPet = kOther, kNext = kRudolph, kSame = kRoyalGuard;
constexpr SI32 kDoll = 800, kScroll = 801, kOtherItem = 802;
constexpr SI32 kFailure = 71, kSuccess = 72;
constexpr SI32 kId = 0x01020304;

class ShamanTest : public QuestDialogFixture {
protected:
    void SetUp() override {
        QuestDialogFixture::SetUp();
        g_clTextMgr.Init();
        std::string table;
        for (int key : {2270, 2271, 2272, 2277, 2278, 2280, 2281, 2282, 2283, 2284, 2287, 2288, 2289, 2290, 2292,
                        2293, 2294, 2295, 2296, 2297, 2299, 3284, 3285, 8578, 8613, 8614, 8615, 8618, 8644, 8656})
            table += std::to_string(key) + "\tt" + std::to_string(key) + "\n";
        table += "2279\tneed %s %d\n2285\tlevel %d\n2286\tshort %s %d\n2291\tcap %d\n2298\tlv %d\n"
                 "8816\tgot %s %d\n578\tStones\n8654\tgreet #summoned#\n";
        const std::string bytes = testsupport::TableBytes(table);
        ASSERT_TRUE(g_clTextMgr.LoadFromMemory(bytes.data(), bytes.size(), 1));
        auto* names = MainManager<cltNameValueTable>(client.get());
        ASSERT_NE(names, nullptr);
        names->Add("SOUND_EFFECT_FAILURE", kFailure);
        names->Add("SOUND_EFFECT_SUCCESS", kSuccess);
        DialogClasses().Set(DLG_MSGBOX0, {[]() -> CDialogBase* { return new RecordingBox(); }, nullptr, nullptr});
        RecordingBox::shown.clear();
        for (SI32 kind : {kPet, kNext, kSame}) {
            std::snprintf(kinds->GetKindInfo(kind)->szName, sizeof kinds->GetKindInfo(kind)->szName, "K%d", kind);
            kinds->GetKindInfo(kind)->siEvolveLevel = 10;
        }
        items = client->Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
        items->InitItemTypes();
        for (auto [unique, type] : {std::pair{kDoll, 1}, {kScroll, ITEMTYPE_SCROLL}, {kOtherItem, 1},
                                    {CNMudangDlg::kTicket, 1}, {CNMudangDlg::kLowTicket, 1},
                                    {CNMudangEquipitemDlg::kWeaponStone, 1}, {CNMudangEquipitemDlg::kArmourStone, 1}}) {
            cltItem item;
            item.InitUnique(static_cast<SI16>(unique));
            items->AddItemInfo(0, 0, ("I" + std::to_string(unique)).c_str(), type, 1, nullptr, nullptr, nullptr, "",
                               "", 1, 0, &item, 0, 0, nullptr, false, 0);
        }
        items->GetItemInfo(kDoll)->siUseValue8 = kPet;
        items->GetItemInfo(kScroll)->siUseValue3 = 1;
        items->GetItemInfo(kScroll)->siUseValue4 = 1;
        platform::SetFakeClock(100'000);
        ClientHandlerFamilies().Clear();
        ClientHandlerFamilies().Register(ResponseHandlerRows());
        FillClientHandlerTable(client.get());
        client->sent.clear();
    }
    void TearDown() override {
        platform::ClearFakeClock();
        ClientHandlerFamilies().Clear();
        QuestDialogFixture::TearDown();
    }
    sSummon& Summon(SI32 slot, SI32 kind, UI8 status, SI16 level = 30, SI32 id = kId) {
        sSummon& s = Person().clSummonInfo.clSummon[slot];
        s.siKind = static_cast<SI16>(kind);
        s.uiValueA = status;
        s.siSummonID = id;
        s.clIP.siLife = status == 1 ? 10 : 0;
        s.clIP.siLevel = level;
        return s;
    }
    void Hold(SI32 slot, SI32 unique, SI16 count) {
        Person().clCharItem.clItem[slot].siUnique = static_cast<SI16>(unique);
        Person().clCharItem.clItem[slot].siItemNum = count;
    }
    CNMudangDlg* Open(SI32 page = CNMudangDlg::PAGE_REVIVE) {
        client->CreateInterface(CNMudangDlg::kIndex, false);
        auto* d = client->GetDialogAs<CNMudangDlg>(CNMudangDlg::kIndex);
        static constexpr SI16 kButtons[] = {CNMudangDlg::ID_REVIVE, CNMudangDlg::ID_SCROLL, CNMudangDlg::ID_EVOLVE,
                                            CNMudangDlg::ID_EQUIPITEM};
        if (d && page != CNMudangDlg::PAGE_REVIVE) d->OnEvent(1, kButtons[page]);
        return d;
    }
    static std::vector<std::string> ComboTexts(CNMudangDlg* d, SI32 page) {
        std::vector<std::string> out;
        CComboBox* combo = d->GetPage(page)->Combo();
        for (SI16 i = 0; combo && i < combo->GetCount(); ++i) out.push_back(combo->GetItemText(i));
        return out;
    }
    template <class Body>
    static Body BodyOf(const std::vector<UI8>& m) {
        Body b{};
        std::memcpy(&b, m.data() + 5, sizeof b);
        return b;
    }
    std::string Result(CNMudangDlg* d) const { return d->GetMessage()->GetText(); }
    void Later() { platform::AdvanceFakeClock(1000); }
    cltItemManager* items = nullptr;
};

TEST_F(ShamanTest, Switch130AddsTheStonePageAndEachPageListsItsSummons) {
    for (bool stones : {false, true}) {
        SCOPED_TRACE(stones);
        client->SetCountrySwitch(Switch_Summon_EquipSton, stones);
        auto* d = Open();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->HasStonePage(), stones);
        EXPECT_EQ(d->GetButton(CNMudangDlg::ID_EQUIPITEM) != nullptr, stones);
        EXPECT_FALSE(d->GetButton(CNMudangDlg::ID_SCROLL)->m_bShow);
        client->CreateInterface(CNMudangDlg::kIndex, false);
        MainManager<CInterfaceMgr>(client.get())->ProcessDeletes();
        EXPECT_EQ(client->GetDialog(CNMudangDlg::kIndex), nullptr);
    }
    Summon(0, kPet, 3);
    Summon(1, kNext, 1);
    Summon(2, kSame, 1).clIP.siLife = 0;  // out but not ready: on no page
    auto* d = Open();
    EXPECT_EQ(ComboTexts(d, CNMudangDlg::PAGE_REVIVE), std::vector<std::string>{"1: K34"});
    d->OnEvent(1, CNMudangDlg::ID_SCROLL);
    EXPECT_EQ(ComboTexts(d, CNMudangDlg::PAGE_SCROLL), std::vector<std::string>{"2: K35"});
    d->OnEvent(1, CNMudangDlg::ID_EVOLVE);
    EXPECT_EQ(ComboTexts(d, CNMudangDlg::PAGE_EVOLVE), std::vector<std::string>{"2: K35"});
    EXPECT_EQ(d->GetSelectedSummon(), 1);  // the item's value, not its text
}

TEST_F(ShamanTest, ReviveNeedsTheLevelInDollsInTheFirstSlotHoldingThem) {
    Summon(0, kPet, 3, 30);
    kinds->GetKindInfo(kPet)->siSummonRank = 2;
    Hold(15, kDoll, 20);
    Hold(16, kDoll, 10);
    auto* d = Open();
    d->Revive();
    EXPECT_EQ(Result(d), "need I800 30");
    EXPECT_EQ(client->sounds.back(), kFailure);
    EXPECT_TRUE(SentMessages(GAMEMSG_REQUEST_SUMMONREVIVE).empty());
    Hold(15, kDoll, 30);
    Later();
    d->Revive();
    const auto sent = SentMessages(GAMEMSG_REQUEST_SUMMONREVIVE);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 17u);
    const std::vector<UI8> body(sent[0].begin() + 5, sent[0].end());
    SI32 fields[3];
    std::memcpy(fields, body.data(), sizeof fields);
    EXPECT_EQ(fields[0], me->GetCharUnique());
    EXPECT_EQ(fields[1], kId);
    EXPECT_EQ(fields[2], 1);
    EXPECT_EQ(Result(d), "");
}

TEST_F(ShamanTest, EvolvingCostsTheTicketsOfTheRankUnlessAQuestWaivesThem) {
    struct Case {
        SI32 rank, ticket, count;
    };
    for (const Case& c : {Case{6, CNMudangDlg::kLowTicket, 10}, {7, CNMudangDlg::kTicket, 10}, {40, CNMudangDlg::kTicket, 50},
                          {46, CNMudangDlg::kTicket, 100}, {48, CNMudangDlg::kTicket, 200}}) {
        SCOPED_TRACE(c.rank);
        kinds->GetKindInfo(kPet)->siSummonRank = c.rank;
        kinds->GetKindInfo(kNext)->siSummonRank = c.rank + 1;
        Person().clSummonInfo.Clear();
        Summon(0, kPet, 1);
        Hold(15, c.ticket, static_cast<SI16>(c.count - 1));
        client->sent.clear();
        auto* d = Open(CNMudangDlg::PAGE_EVOLVE);
        ASSERT_NE(d, nullptr);
        Later();
        d->Evolve();
        EXPECT_EQ(Result(d), "short I" + std::to_string(c.ticket) + " " + std::to_string(c.count));
        Hold(15, c.ticket, static_cast<SI16>(c.count));
        Later();
        d->Evolve();
        const auto sent = SentMessages(GAMEMSG_REQUEST_SUMMONEVOLVE);
        ASSERT_EQ(sent.size(), 1u);
        ASSERT_EQ(sent[0].size(), 21u);
        const auto body = BodyOf<sRequest_SummonEvolve>(sent[0]);
        EXPECT_EQ(body.siSummonID, kId);
        EXPECT_EQ(body.siNewKind, kNext);
        EXPECT_EQ(body.siMode, 0);
        client->CreateInterface(CNMudangDlg::kIndex, false);
        MainManager<CInterfaceMgr>(client.get())->ProcessDeletes();
    }
    for (SI16 condition : {106, 70}) {
        SCOPED_TRACE(condition);
        AddQuest(4, static_cast<SI16>(condition), 0, {}, condition);
        Person().clQuestInfo.clQuest[4].siCurQuestUnique = condition;
        Hold(15, kOtherItem, 1);
        client->sent.clear();
        auto* d = Open(CNMudangDlg::PAGE_EVOLVE);
        Later();
        d->Evolve();
        EXPECT_EQ(SentMessages(GAMEMSG_REQUEST_SUMMONEVOLVE).size(), 1u);
        client->CreateInterface(CNMudangDlg::kIndex, false);
        MainManager<CInterfaceMgr>(client.get())->ProcessDeletes();
    }
}

TEST_F(ShamanTest, DevolveAndTransformSendTheirModesForTheirTicketsOf5370) {
    kinds->GetKindInfo(kPet)->siSummonRank = 8;
    kinds->GetKindInfo(kNext)->siSummonRank = 7;
    kinds->GetKindInfo(kSame)->siSummonRank = 8;
    Summon(0, kPet, 1);
    Hold(15, CNMudangDlg::kTicket, 20);
    auto* d = Open(CNMudangDlg::PAGE_EVOLVE);
    auto* page = d->GetPage(CNMudangDlg::PAGE_EVOLVE);
    for (auto [radio, mode, candidate] : {std::tuple{CNMudangEvolveDlg::ID_DEVOLUTION, 1, kNext},
                                           {CNMudangEvolveDlg::ID_TRANSFORM, 2, kSame}}) {
        SCOPED_TRACE(mode);
        client->sent.clear();
        Hold(15, CNMudangDlg::kTicket, 20);
        page->Get<CRadioButton>(radio)->Select();
        d->OnPageEvent(page, 5, radio);
        EXPECT_EQ(d->GetEvolveMode(), mode);
        Later();
        d->OnPageEvent(page, 1, CNMudangEvolveDlg::ID_EVOLVE);
        const auto sent = SentMessages(GAMEMSG_REQUEST_SUMMONEVOLVE);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(BodyOf<sRequest_SummonEvolve>(sent[0]).siMode, mode);
        EXPECT_EQ(BodyOf<sRequest_SummonEvolve>(sent[0]).siNewKind, candidate);
    }
    // the transform of rank 8 takes 20: 10 are too few
    Hold(15, CNMudangDlg::kTicket, 10);
    Later();
    d->Transform();
    EXPECT_EQ(Result(d), "short I5370 20");
}

TEST(SummonEvolveItemCount, FollowsTheRankSteps) {
    for (auto [rank, count] : {std::pair{7, 10}, {8, 20}, {38, 40}, {39, 50}, {47, 100}, {48, 200}, {49, 50}})
        EXPECT_EQ(GetSummonEvolveItemCount(rank), count) << rank;
}

TEST_F(ShamanTest, RefusalsSayWhyWithTheFailureSound) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        SI32 page;
        void (CNMudangDlg::*act)();
        std::string expected;
    };
    const Case cases[] = {
        {"revive, none listed, summons held", [this] { Summon(0, kPet, 1); }, CNMudangDlg::PAGE_REVIVE,
         &CNMudangDlg::Revive, "t2278"},
        {"revive, no summons", [] {}, CNMudangDlg::PAGE_REVIVE, &CNMudangDlg::Revive, "t2277"},
        {"scroll, none listed", [this] { Summon(0, kPet, 3); }, CNMudangDlg::PAGE_SCROLL,
         &CNMudangDlg::ApplyScroll, "t2289"},
        {"scroll, no summons", [] {}, CNMudangDlg::PAGE_SCROLL, &CNMudangDlg::ApplyScroll, "t2288"},
        {"evolve, no summons", [] {}, CNMudangDlg::PAGE_EVOLVE, &CNMudangDlg::Evolve, "t2281"},
        {"evolve with equipment",
         [this] {
             Summon(0, kPet, 1);
             Person().clSummonInfo.clEquip[0].clItem[0].siUnique = kOtherItem;
             Person().clSummonInfo.clEquip[0].clItem[0].siItemNum = 1;
         },
         CNMudangDlg::PAGE_EVOLVE, &CNMudangDlg::Evolve, "t8644"},
        {"evolve below the level", [this] { Summon(0, kPet, 1, 9); }, CNMudangDlg::PAGE_EVOLVE,
         &CNMudangDlg::Evolve, "level 10"},
        {"scroll, empty slot", [this] { Summon(0, kPet, 1); }, CNMudangDlg::PAGE_SCROLL,
         &CNMudangDlg::ApplyScroll, "t2290"},
    };
    kinds->GetKindInfo(kPet)->siSummonRank = 6;
    kinds->GetKindInfo(kNext)->siSummonRank = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Person().clSummonInfo.Clear();
        c.arrange();
        client->sounds.clear();
        auto* d = Open(c.page);
        ASSERT_NE(d, nullptr);
        Later();
        (d->*c.act)();
        EXPECT_EQ(Result(d), c.expected);
        ASSERT_FALSE(client->sounds.empty());
        EXPECT_EQ(client->sounds.back(), kFailure);
        client->CreateInterface(CNMudangDlg::kIndex, false);
        MainManager<CInterfaceMgr>(client.get())->ProcessDeletes();
    }
    Summon(0, kPet, 1);
    auto* d = Open(CNMudangDlg::PAGE_REVIVE);
    Later();
    d->OnEvent(1, CNMudangDlg::ID_REVIVE);
    d->Revive();  // the revive page lists no living summon
    EXPECT_EQ(Result(d), "t2278");
    Summon(0, kPet, 3);
    d->OnEvent(1, CNMudangDlg::ID_REVIVE);
    Summon(0, kPet, 1);  // revived elsewhere after the list was filled
    Later();
    d->Revive();
    EXPECT_EQ(Result(d), "t2280");
}

TEST_F(ShamanTest, AScrollSlotTakesAtMostFiveTimesTheLevelUpTo300) {
    for (auto [level, cap] : {std::pair<SI16, SI16>{100, 300}, {20, 100}}) {
        SCOPED_TRACE(level);
        kinds->GetKindInfo(kPet)->siSummonRank = 3;
        Person().clSummonInfo.Clear();
        sSummon& s = Summon(0, kPet, 1, level);
        s.clShort4.siFirst = kScroll;
        s.clShort4.siThird = static_cast<SI16>(cap - 1);
        Hold(15, kScroll, 1);
        client->sent.clear();
        auto* d = Open(CNMudangDlg::PAGE_SCROLL);
        Later();
        d->ApplyScroll();
        const auto sent = SentMessages(GAMEMSG_REQUEST_SUMMONSCROLL);
        ASSERT_EQ(sent.size(), 1u);
        ASSERT_EQ(sent[0].size(), 17u);
        EXPECT_EQ(BodyOf<sRequest_SummonScroll>(sent[0]).siScrollUnique, kScroll);
        s.clShort4.siThird = cap;
        Later();
        d->ApplyScroll();
        EXPECT_EQ(Result(d), "cap 300");
        client->CreateInterface(CNMudangDlg::kIndex, false);
        MainManager<CInterfaceMgr>(client.get())->ProcessDeletes();
    }
}

TEST_F(ShamanTest, TwoClicksWithinTheIntervalSendOneRequest) {
    kinds->GetKindInfo(kPet)->siSummonRank = 2;
    Summon(0, kPet, 3, 5);
    Hold(15, kDoll, 5);
    auto* d = Open();
    d->Revive();
    platform::AdvanceFakeClock(999);
    d->Revive();
    d->OnEvent(1, CNMudangDlg::ID_EVOLVE);
    d->Evolve();  // any action shares the gate
    EXPECT_EQ(SentMessages(GAMEMSG_REQUEST_SUMMONREVIVE).size(), 1u);
    EXPECT_EQ(Result(d), "");
    platform::AdvanceFakeClock(1);
    d->OnEvent(1, CNMudangDlg::ID_REVIVE);
    d->Revive();
    EXPECT_EQ(SentMessages(GAMEMSG_REQUEST_SUMMONREVIVE).size(), 2u);
}

TEST_F(ShamanTest, StonesOfKindOneTryEverySummonAndOfKindTwoOnlyTheFirst) {
    client->SetCountrySwitch(Switch_Summon_EquipSton, true);
    kinds->GetKindInfo(kPet)->siEtcValue9 = 1;
    Summon(0, kPet, 1, 3, 11).siValueD = 3;  // full: 3 + n exceeds level 3
    Summon(1, kPet, 1, 10, 12);
    Hold(20, CNMudangEquipitemDlg::kWeaponStone, 5);
    Hold(21, CNMudangEquipitemDlg::kArmourStone, 5);
    Summon(0, kPet, 1, 3, 11).siValueE = 3;
    auto* d = Open(CNMudangDlg::PAGE_STONES);
    auto* stones = dynamic_cast<CNMudangEquipitemDlg*>(d->GetPage(CNMudangDlg::PAGE_STONES));
    ASSERT_NE(stones, nullptr);
    // the stone page's greeting names the summon that takes stones
    EXPECT_STREQ(d->GetWords()->GetText(), ("greet K" + std::to_string(kPet)).c_str());
    EXPECT_EQ(Result(d), "t8656");
    Hold(30, CNMudangEquipitemDlg::kWeaponStone, 7);  // the last slot holding a stone is shown
    stones->Refresh();
    for (auto [view, count] : {std::pair{444, 7}, {446, 5}}) {
        const sListViewItem* shown = stones->Get<CListView>(static_cast<SI16>(view))->GetItem(0);
        ASSERT_NE(shown, nullptr) << view;
        EXPECT_EQ(shown->uiCount, count);
        EXPECT_STREQ(shown->szName, ("I" + std::to_string(view == 444 ? CNMudangEquipitemDlg::kWeaponStone
                                                                      : CNMudangEquipitemDlg::kArmourStone))
                                        .c_str());
    }
    Hold(30, 0, 0);
    stones->Get<CEditBox>(CNMudangEquipitemDlg::ID_COUNT)->SetText("2");
    stones->RetMsgBox(true, 1, nullptr, 0);
    auto sent = SentMessages(GAMEMSG_REQUEST_SUMMONSTONE);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].size(), 17u);
    const auto body = BodyOf<sRequest_SummonStone>(sent[0]);
    EXPECT_EQ(body.siSummonID, 12);
    EXPECT_EQ(body.siStoneKind, 1);
    EXPECT_EQ(body.siCount, 2);
    stones->RetMsgBox(true, 2, nullptr, 0);
    EXPECT_EQ(SentMessages(GAMEMSG_REQUEST_SUMMONSTONE).size(), 1u);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"Stones|t8618", "Stones|t8618"}));
    stones->Get<CEditBox>(CNMudangEquipitemDlg::ID_COUNT)->SetText("6");
    Summon(0, kPet, 1, 30, 11);
    stones->RetMsgBox(true, 1, nullptr, 0);
    EXPECT_EQ(Notices().back(), "Stones|t8615");
}

TEST_F(ShamanTest, Result16017WritesTheItemAndCountIntoTheShamansWords) {
    auto* d = Open();
    MsgBuilder m(GAMEMSG_RESPONSE_SERVERRESPONSEVALUE);
    m.I16(0).I16(16017).I16(static_cast<SI16>(kDoll)).I16(4);
    const std::vector<UI8> bytes = m.Bytes();
    client->InBufferMessageOperation(bytes.data(), 1);
    EXPECT_STREQ(d->GetWords()->GetText(), "got I800 4");
}

}  // namespace
