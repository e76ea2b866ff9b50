// The city hall's guardian tab and its event and mark tab.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "common/protocol/Msg1100CityHallFunds.h"
#include "common/records/KindConstants.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltNameValueTable.h"
#include "client/input/GameInput.h"
#include "dialogs/government/cityhall/CNCityhallGuardianDlgs.h"
#include "graphics/CGraphics.h"
#include "graphics/cltVillageMark.h"
#include "tests/NLib/SprFixture.h"
#include "tests/dialogs/government/CityHallFixture.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexMall.h"

namespace governmenttest {
namespace {

// These numbers must match the rows written to the unique table in SetUp.
constexpr SI32 kDragon = 201, kTurtle = 202, kPlain = 203;
constexpr SI32 kRepairSound = 88;

// Stands in the MofuMofu list (276).
class MofuDialog : public CDialogBase {
public:
    void Create() override {
        // The test asks only whether a dialog with this index exists, so a bare one with a
        // callback that does nothing is enough.
        CreateDialog(DLG_MOFUMOFULIST, DIALOG_KIND_TOP, nullptr, &Ignore, "", "", 0, true, 9, 0, 0, 50, 50, true,
                     false, false, 0);
    }
    static void Ignore(CDialogController*, SI32, SI32, CControllerObj*) {}
};

class CityHallGuardian : public CityHall {
protected:
    void SetUp() override {
        CityHall::SetUp();
        Person().clCharRank.Set(RANKTYPE_CITYHALL, 1);
        // The repair sound is found by name, so it needs a value here before an order can play it.
        MainManager<cltNameValueTable>(client)->Add("SOUND_EFFECT_REPAIRWALL", kRepairSound);
        // One table gives a name its number and the other lists the kinds by that name. Both must
        // be written before CreateKindInfoSet reads them.
        testsupport::WriteTable("data/kindinfo_Unique.txt",
                                "<data>\nnumber\tname\n201\tKIND_DRAGON\n202\tKIND_TURTLE\n203\tKIND_PLAIN\n");
        testsupport::WriteTable("Data/KindInfo_Create.txt",
                                "<data>\nkind\tcode\nKIND_DRAGON\tKIND_DRAGON\t0\t0\t1\n"
                                "KIND_TURTLE\tKIND_TURTLE\t0\t0\t1\nKIND_PLAIN\tKIND_PLAIN\t0\t0\t1\n");
        const UI32 area = client->uiServiceArea;
        // The area is 0 only while the kinds are loaded and is put back at once, so the rest of
        // the client keeps the area it was set up with.
        client->uiServiceArea = 0;
        kinds = CreateKindInfoSet(client.get());
        client->uiServiceArea = area;
        ASSERT_NE(kinds, nullptr);
        // Dragon and Turtle carry a guardian bit each and appear in the combo. Plain has neither
        // and must stay out of it.
        const struct {
            SI32 kind;
            const char* name;
            UI32 atb;
        } named[] = {{kDragon, "Dragon", ATB_GOD}, {kTurtle, "Turtle", ATB_DEFAULTGOD}, {kPlain, "Plain", 0}};
        for (const auto& k : named) {
            cltKindInfo* info = kinds->GetKindInfo(k.kind);
            ASSERT_NE(info, nullptr);
            std::snprintf(info->szName, KIND_DISPLAYNAME_SIZE, "%s", k.name);
            // The bit is added to whatever the tables have set, not put in its place.
            info->uiAtb |= k.atb;
        }
        // 60,000 ability points: a price of 3,000,000,000, past 32 bits
        cltKindInfo* dragon = kinds->GetKindInfo(kDragon);
        // Five abilities of 12,000 make the 60,000 points, at 50,000 a point.
        dragon->clBA.siStr = dragon->clBA.siDex = dragon->clBA.siVit = dragon->clBA.siMag = dragon->clBA.siWis = 12000;
        dragon->siEtcValue1 = 40;
        Part().siGodKind = kTurtle;
        // One life is missing, so restoring is possible but only by 1.
        Part().siGodLife = 6;
        Part().siGodMaxLife = 7;
        Part().siGodLevel = 100;
        Part().siCastleLife = 100;
        Part().siCastleMaxLife = 100;
        // Levels are stored from 100 upwards and shown from 1: 100 is shown as 1 and 105 as 6.
        Part().siCastleLevel = 105;
    }
    // Goes through hall on every call, so it follows a manager installed later.
    cltCityHallPart& Part() { return *hall->clOpenStrInfo.CityHall(); }
    CNCityhallGodDlg* God() { return dynamic_cast<CNCityhallGodDlg*>(Window()->GetPage(CNCityhallDlg::CHIEF_GOD, 1)); }
    CNCityhallEventDlg* Events() {
        return dynamic_cast<CNCityhallEventDlg*>(Window()->GetPage(CNCityhallDlg::CHIEF_EVENT, 1));
    }
    static void Press(CNStrTabDlg* page, SI32 map, SI32 event = EVENT_BUTTON_CLICKED) {
        ASSERT_NE(page, nullptr);
        page->m_pCallback(page, event, page->GetMappedId(map), nullptr);
    }
    static std::string MapText(const CNStrTabDlg* page, SI32 map) {
        const char* t = page->GetControlText(map);
        return t ? t : "<none>";
    }
    std::string Box() {
        const CMsgBoxDlg* box = ShownBox();
        // Written as number:title|text, so one comparison covers the whole question.
        std::string out = box ? std::to_string(box->GetRequest().siMsgNumber) + ":" + box->GetRequest().szTitle + "|" +
                                    box->GetRequest().szText
                              : "<none>";
        // The text is copied out before the box is destroyed. With the box gone, the next call
        // reports only a box opened since.
        if (box) client->DestroyInterface(client->GetDialog(DLG_MSGBOX0));
        return out;
    }
    std::string TakeExplain() {
        std::string out = Explain(Window());
        // Emptied once read, so an old explanation cannot pass for the answer to the next press.
        Window()->SetExplainText("");
        return out;
    }

    cltKindInfoSet* kinds = nullptr;
};

TEST_F(CityHallGuardian, TheRestoreAmountIsAFifthAndNoMoreThanTheLifeMissing) {
    // 6 of 7 allows 1, since a fifth of 7 rounds down to 1 and 1 is missing. 95 of 100 allows 5,
    // not 20, because only 5 are missing. A maximum of 4 gives 0, as a fifth of it rounds down to
    // nothing.
    const struct {
        SI32 life, max, amount;
    } cases[] = {{6, 7, 1}, {7, 7, 0}, {0, 100, 20}, {95, 100, 5}, {0, 4, 0}};
    for (const auto& c : cases) EXPECT_EQ(CNCityhallGodDlg::RestoreAmount(c.life, c.max), c.amount) << c.life << "/" << c.max;
}

TEST_F(CityHallGuardian, TheTabShowsTheGuardiansAndThePricesWhole) {
    Open();
    CNCityhallGodDlg* page = God();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Combo(dynamic_cast<CComboBox*>(page->GetMapped(CNCityhallGodDlg::MAP_KINDS))),
              (std::vector<std::string>{"Dragon", "Turtle"}));
    // The combo is filled when the page is made, while the names, lives and levels are read after
    // an Action pass.
    page->Action();
    EXPECT_EQ(MapText(page, CNCityhallGodDlg::MAP_GODNAME), "Turtle");
    EXPECT_EQ(MapText(page, CNCityhallGodDlg::MAP_GODLIFE), "6/7");
    EXPECT_EQ(MapText(page, CNCityhallGodDlg::MAP_GODLEVEL), "1");
    EXPECT_EQ(MapText(page, CNCityhallGodDlg::MAP_CASTLELIFE), "100/100");
    EXPECT_EQ(MapText(page, CNCityhallGodDlg::MAP_CASTLELEVEL), "6");

    auto* combo = dynamic_cast<CComboBox*>(page->GetMapped(CNCityhallGodDlg::MAP_KINDS));
    combo->SetCurSel(combo->FindItem("Dragon"), false);
    // The change is reported by hand, because the page works out price and value from this event.
    Press(page, CNCityhallGodDlg::MAP_KINDS, EVENT_COMBOBOX_SELECTION_CHANGED);
    // The value shown is twice the siEtcValue1 of 40. The price is past the signed 32-bit limit
    // and must not turn negative or be cut.
    EXPECT_EQ(MapText(page, CNCityhallGodDlg::MAP_GODKINDEXP), "costs 3000000000 value 80");
    Press(page, CNCityhallGodDlg::MAP_GODKIND);
    EXPECT_EQ(Box(), "21:t1517|Dragon for 3000000000");
    // the present guardian is refused with the failure sound
    combo->SetCurSel(combo->FindItem("Turtle"), false);
    // Earlier sounds are dropped, so the list afterwards holds only that of the refusal.
    client->sounds.clear();
    Press(page, CNCityhallGodDlg::MAP_GODKIND);
    EXPECT_EQ(TakeExplain(), "t1515");
    EXPECT_EQ(client->sounds, std::vector<SI32>{kFailureSound});
    EXPECT_EQ(Box(), "<none>");
}

TEST_F(CityHallGuardian, TheButtonsAskAndTheBoxesSendTheirOrders) {
    Open();
    CNCityhallGodDlg* page = God();
    Press(page, CNCityhallGodDlg::MAP_GODLIFEUP);
    EXPECT_EQ(Box(), "22:t1520|restore 1 for 600");  // a default guardian pays 600 a point
    // Dragon lacks the default bit, so a point costs 300 instead of 600.
    Part().siGodKind = kDragon;
    Press(page, CNCityhallGodDlg::MAP_GODLIFEUP);
    EXPECT_EQ(Box(), "22:t1520|restore 1 for 300");
    Press(page, CNCityhallGodDlg::MAP_GODLEVELUP);
    // A twentieth of the guardian's price: 3,000,000,000 / 20.
    EXPECT_EQ(Box(), "23:t1522|raise for 150000000");
    Part().siGodKind = kPlain + 50;  // no record: the default price
    Press(page, CNCityhallGodDlg::MAP_GODLEVELUP);
    EXPECT_EQ(Box(), "23:t1522|raise for 100000");
    Press(page, CNCityhallGodDlg::MAP_CASTLELEVELUP);
    EXPECT_EQ(Box(), "25:t1528|castle for 100000");
    client->sounds.clear();
    Press(page, CNCityhallGodDlg::MAP_CASTLELIFEUP);  // full life
    EXPECT_EQ(TakeExplain(), "t1524");
    EXPECT_EQ(Box(), "<none>");
    Part().siGodLife = 7;
    Press(page, CNCityhallGodDlg::MAP_GODLIFEUP);
    // The guardian is now at 7 of 7. Together with the full castle above this makes two refusals,
    // hence two failure sounds.
    EXPECT_EQ(TakeExplain(), "t1518");
    EXPECT_EQ(client->sounds, (std::vector<SI32>{kFailureSound, kFailureSound}));
    // 90 are missing and a fifth of 100 is 20, so 20 points are repaired at 200 each.
    Part().siCastleLife = 10;
    Press(page, CNCityhallGodDlg::MAP_CASTLELIFEUP);
    EXPECT_EQ(Box(), "24:t1526|repair 20 for 4000");
    // The buttons have only opened boxes up to here; an order goes out when a box is answered with
    // yes.
    EXPECT_TRUE(client->sent.empty());

    client->sounds.clear();
    SI32 kind = kDragon;
    // The answer carries the kind as four raw bytes. They point into the local variable, which has
    // to live until the last RetMsgBox call.
    UI8* data = reinterpret_cast<UI8*>(&kind);
    // A body of 2 + 2 + 4 bytes, which with the 5 in front makes the 13 checked below.
    auto order = [](UI16 type, SI16 mode, SI32 k) { return MsgBuilder(type).I16(mode).Zeros(2).I32(k).Bytes(); };
    Window()->RetMsgBox(true, CNCityhallGodDlg::MSG_KIND, data, 3);  // too short to hold a kind
    for (SI16 number = CNCityhallGodDlg::MSG_KIND; number <= CNCityhallGodDlg::MSG_CASTLELEVEL; ++number) {
        // Each number is answered with no and then with yes. Five messages for ten answers show
        // that a no sends nothing.
        Window()->RetMsgBox(false, number, data, 4);
        Window()->RetMsgBox(true, number, data, 4);
    }
    // The same data goes with each answer, but only the order for the kind carries it; the other
    // four have 0 there. The call with 3 bytes must add no message of its own.
    EXPECT_EQ(client->sent, (std::vector<std::vector<UI8>>{order(1115, 1, kDragon), order(1115, 2, 0),
                                                           order(1115, 4, 0), order(1117, 2, 0), order(1117, 4, 0)}));
    for (const auto& m : client->sent) EXPECT_EQ(m.size(), 13u);
    // Two of the five orders play the repair sound and the others play none.
    EXPECT_EQ(client->sounds, (std::vector<SI32>{kRepairSound, kRepairSound}));

    ClearSent();
    // Someone who is not the chief gets the explanation and no box at all.
    Person().clCharRank.Set(RANKTYPE_CITYHALL, 5);
    Press(page, CNCityhallGodDlg::MAP_CASTLELEVELUP);
    EXPECT_EQ(TakeExplain(), "t1547");
    EXPECT_EQ(Box(), "<none>");
}

class CityHallEvents : public CityHallGuardian {
protected:
    void SetUp() override {
        CityHallGuardian::SetUp();
        // the event list is the hall's, made from the switches when it is
        for (SI32 s : {Switch_Event_Hunt, Switch_Event_MofuMofu, Switch_Event_Monster_Attack})
            client->SetCountrySwitch(s, true);
        // Replaces the manager of the base setup, since that one was made before the switches were
        // on. hall is assigned again so that Part() reaches the new one; values a test needs in
        // the part have to be set after this.
        hall = client->Install(MainManagerMember<cltCityHallManager>(),
                               new cltCityHallManager(cm, PROGRAMMODE_CLIENT, RANKTYPE_CITYHALL, ""));
        // at home: the map index is the home village's number
        Person().clBI.siHomeVillage = kMapIndex;
        // Registers the small dialog under the list's index, so the client can create it when the
        // second event is started.
        DialogClasses().Set(DLG_MOFUMOFULIST, {&Construct<MofuDialog>, nullptr, nullptr});
    }
    void PickEvent(CNCityhallEventDlg* page, SI16 row) {
        auto* list = dynamic_cast<CListBox*>(page->GetMapped(CNCityhallEventDlg::MAP_LIST));
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->SetSelectIndex(row));
        // The page takes the chosen event from this message, not from the list's index alone.
        Press(page, CNCityhallEventDlg::MAP_LIST, EVENT_LISTBOX_SELECTION);
    }
};

TEST_F(CityHallEvents, TheCostFollowsThePriceValueAndIsAtLeastTwoMillion) {
    EXPECT_EQ(CNCityhallEventDlg::EventCost(0, 20000000), 2000000);
    EXPECT_EQ(CNCityhallEventDlg::EventCost(1000000, 20000000), 2000000);
    // With 20,000,000 as the second value the cost is twice the first: 30,000,000 gives
    // 60,000,000, 1,000,000 lands exactly on the minimum, and 0 is raised to it.
    EXPECT_EQ(CNCityhallEventDlg::EventCost(30000000, 20000000), 60000000);
    // The price and the residents are set before the window opens, so they are in place when the
    // list's costs are worked out.
    items->clStatistic.siReferencePrice = 20000000;
    Part().siResidentNum = 3;
    Open();
    CNCityhallEventDlg* page = Events();
    ASSERT_NE(page, nullptr);
    auto* list = dynamic_cast<CListBox*>(page->GetMapped(CNCityhallEventDlg::MAP_LIST));
    ASSERT_EQ(list->GetRowCount(), 3);
    EXPECT_EQ(std::string(list->GetText(0, 0)), "t1606");
    EXPECT_EQ(std::string(list->GetText(0, 1)), "40,000,000 won");
    EXPECT_EQ(std::string(list->GetText(2, 1)), "52,000,000 won");
    PickEvent(page, 2);
    // The selected event counts from 0 like the row, while the order sent to start it counts from
    // 1.
    EXPECT_EQ(page->GetSelectedEvent(), 2);
    EXPECT_EQ(MapText(page, CNCityhallEventDlg::MAP_EXPLAIN), "t8118");
}

TEST_F(CityHallEvents, StartingAnEventNeedsTheHomeVillageResidentsAndNoRunningHunt) {
    Open();
    CNCityhallEventDlg* page = Events();
    // Without a selection nothing is sent. The steps after it clear one obstacle at a time, so
    // each refusal shown belongs to the next condition.
    Press(page, CNCityhallEventDlg::MAP_START);  // nothing selected
    EXPECT_TRUE(client->sent.empty());
    PickEvent(page, 0);
    // Home is now village 5 while the person stands on kMapIndex.
    Person().clBI.siHomeVillage = 5;
    Press(page, CNCityhallEventDlg::MAP_START);
    EXPECT_EQ(TakeExplain(), "t6481");
    Person().clBI.siHomeVillage = kMapIndex;
    Press(page, CNCityhallEventDlg::MAP_START);
    EXPECT_EQ(TakeExplain(), "t7555");
    // With residents present the check behind t7555 passes, and the running hunt set on the next
    // line is what stops the start.
    Part().siResidentNum = 2;
    client->GetGameInput().siEventVillage = kMapIndex;
    Press(page, CNCityhallEventDlg::MAP_START);
    EXPECT_EQ(TakeExplain(), "t7556");
    EXPECT_TRUE(client->sent.empty());
    // No village has the event any more, so this start goes through.
    client->GetGameInput().siEventVillage = 0;
    Press(page, CNCityhallEventDlg::MAP_START);
    PickEvent(page, 2);
    Press(page, CNCityhallEventDlg::MAP_START);
    // Rows 0 and 2 are sent as 1 and 3, each in a body of 4 bytes after the 5 in front.
    EXPECT_EQ(client->sent, (std::vector<std::vector<UI8>>{MsgBuilder(1154).I32(1).Bytes(), MsgBuilder(1154).I32(3).Bytes()}));
    EXPECT_EQ(client->sent[0].size(), 9u);
    ClearSent();
    PickEvent(page, 1);
    Press(page, CNCityhallEventDlg::MAP_START);
    // The second event opens its own dialog and sends no start order from here.
    EXPECT_NE(client->GetDialog(DLG_MOFUMOFULIST), nullptr);
    EXPECT_TRUE(client->sent.empty());

    // with the basic structures set, a city hall of no durability starts nothing
    client->SetCountrySwitch(Switch_BasicStructureSet, true);
    hall->clOpenStrInfo.siDura = 0;
    // Any event runs the page's callback; this one is used so that the page looks at the
    // durability again before the button is checked.
    Press(page, CNCityhallEventDlg::MAP_PREV);
    EXPECT_FALSE(page->GetMapped(CNCityhallEventDlg::MAP_START)->IsEnabled());
}

TEST_F(CityHallEvents, TheMarksStopAtBothEndsNameTheirOwnerAndTheChosenOneIsSent) {
    // The graphics are set up in a 16-bit format before the marks are loaded.
    ASSERT_TRUE(g_Graphics.InitMemory(800, 600, PIXELFORMAT_565));
    testsupport::SprFixture one;
    one.version = 1;
    one.width = one.height = 1;
    one.frames.push_back({1});
    const std::vector<UI8> bytes = one.Bytes();
    // Built from the byte range, because a sprite file may hold zero bytes that would end a C
    // string early.
    const std::string file(bytes.begin(), bytes.end());
    for (const char* name : {"GImg/VillageMark01.Spr", "GImg/VillageMark02.Spr", "GImg/VillageMark03.Spr"})
        testsupport::WriteGameFile(name, file);
    // The marks must be loaded before the window opens, as the page browses them.
    client->pclVillageMark = std::make_unique<cltVillageMark>();
    client->pclVillageMark->Load();
    // 607 is also the last mark, where the browsing below has to stop.
    ASSERT_EQ(client->pclVillageMark->GetMarkCount(), 607);
    // Mark 1 belongs to village 1, Oak, and mark 2 to village 5, Elm. Mark 3 has no owner, so the
    // page shows t1533 for it.
    villages->GetVillage(5)->siMarkNumber = 2;
    villages->GetVillage(1)->siMarkNumber = 1;
    Open();
    CNCityhallEventDlg* page = Events();
    EXPECT_EQ(page->GetCurrentMark(), 1);
    EXPECT_EQ(MapText(page, CNCityhallEventDlg::MAP_VILLAGENAME), "Oak");
    Press(page, CNCityhallEventDlg::MAP_PREV);
    // Browsing back from the first mark stays there instead of wrapping round to the last.
    EXPECT_EQ(page->GetSelectedMark(), 1);
    Press(page, CNCityhallEventDlg::MAP_SETUP);  // the village's own mark: nothing to ask
    EXPECT_EQ(Box(), "<none>");
    Press(page, CNCityhallEventDlg::MAP_NEXT);
    EXPECT_EQ(MapText(page, CNCityhallEventDlg::MAP_VILLAGENAME), "Elm");
    Press(page, CNCityhallEventDlg::MAP_NEXT);
    EXPECT_EQ(MapText(page, CNCityhallEventDlg::MAP_VILLAGENAME), "t1533");
    // 700 presses are more than there are marks, so a missing stop at the end would show.
    for (int i = 0; i < 700; ++i) Press(page, CNCityhallEventDlg::MAP_NEXT);
    EXPECT_EQ(page->GetSelectedMark(), 607);
    Press(page, CNCityhallEventDlg::MAP_SETUP);
    EXPECT_EQ(Box(), "20:t1532|t1531");
    Window()->RetMsgBox(false, CNCityhallEventDlg::kBoxNumber, nullptr, 0);
    EXPECT_TRUE(client->sent.empty());
    // The answer has no data, so the mark sent is the one selected on the page.
    Window()->RetMsgBox(true, CNCityhallEventDlg::kBoxNumber, nullptr, 0);
    EXPECT_EQ(client->sent, std::vector<std::vector<UI8>>{MsgBuilder(1156).I32(607).Bytes()});
    // the village's mark follows its information
    villages->GetVillage(1)->siMarkNumber = 9;
    page->Action();
    // The current mark is the village's own and is read again on Action, apart from the mark
    // selected by browsing.
    EXPECT_EQ(page->GetCurrentMark(), 9);
}

}  // namespace
}  // namespace governmenttest
