// The amber box's light and take, the two roulettes' fees, start, spin, accept and cancel and their
// reel picture, and the new select box's wheel, open request and prize.
#include <algorithm>
#include <set>

#include "common/protocol/Msg8100BoxBodies.h"
#include "common/protocol/Msg8100BoxRequests.h"
#include "client/input/GameInput.h"
#include "dialogs/mall/gacha/CNAmberBoxDlg.h"
#include "dialogs/mall/gacha/CNNewSelectBoxDlg.h"
#include "dialogs/mall/gacha/Roulettes.h"
#include "graphics/CGraphics.h"
#include "graphics/GlobalImages.h"
#include "graphics/SurfaceText.h"
#include "common/records/KindQueries.h"
#include "common/records/cltKindInfoSet.h"
#include "handlers/BoxHandlers.h"
#include "interface/CButton.h"
#include "interface/CListView.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "tests/dialogs/mall/MallFixture.h"
#include "tests/support/MsgBuilder.h"
#include "tests/support/RecordingGraphics.h"
#include "common/records/DialogIndexCore.h"

namespace {

using malltest::MallFixture;
using testsupport::MsgBuilder;

// Sound and kind numbers chosen by the test. SetUp enters them in the name table, so the dialogs
// find them by name.
constexpr SI32 kStepSound = 81, kRollOverSound = 82;
constexpr SI16 kRaccoon = 11, kRabbit = 12, kMushroom = 13;
constexpr SI16 kBoxItem = 13340, kAmberBox = 13100;

// The message box, recording what it is asked to show.
struct ChanceBox : testsupport::RecordingPanel, CMsgBoxTarget {
    ChanceBox() : RecordingPanel(DLG_MSGBOX0) {}
    // Joins title, text, kind and message number with slashes, so one string compare covers the
    // whole request.
    void SetUp(const sMsgBox& request, const UI8*, SI16) override {
        shown.push_back(std::string(request.szTitle) + "/" + request.szText + "/" + std::to_string(request.siKind) +
                        "/" + std::to_string(request.siMsgNumber));
    }
    // Static, because the client creates and deletes the boxes itself; SetUp empties it, or a test
    // would see the requests of the one before.
    static inline std::vector<std::string> shown;
};

std::string Slashed(std::string path) {
    // The client's image names use backslashes, while the test directory is written with forward
    // slashes.
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// A 40 x 40 picture of n frames, each its own pattern, with a transparent column at x = 39.
std::string Frames(int n) {
    sSprImage spr;
    spr.version = SPR_VERSION_WITH_PALETTE;
    spr.width = 40;
    spr.height = 40;
    // Each palette index gets its own colour, 2, 6, 10 up to 1022, the same in both pixel formats,
    // so a wrong pixel shows up as a wrong colour.
    for (int i = 0; i < 256; ++i) spr.palette565[i] = spr.palette555[i] = static_cast<UI16>(4 * i + 2);
    for (int k = 0; k < n; ++k) {
        // 1600 is 40 x 40. The visible indices run from 1 to 200: pixel (0, 0) is 1 in frame 0 and
        // 51 in frame 1. Since 50 * 4 is 200, frames four apart look the same.
        std::vector<UI8> pixels(1600);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                pixels[size_t(y) * 40 + x] = x == 39 ? SPR_TRANSPARENT_RUN : static_cast<UI8>((50 * k + x + 7 * y) % 200 + 1);
        spr.AddFrame(pixels.data(), SPR_TRANSPARENT_RUN);
    }
    const std::vector<UI8> bytes = spr.Bytes();
    return std::string(bytes.begin(), bytes.end());
}

// Common ground for the box and roulette dialogs: texts that show which tags were filled, a
// recording message box, the real box handlers, a clock the test sets by hand and helpers for
// items, answers and a full inventory.
class ChanceTest : public MallFixture {
protected:
    void SetUp() override {
        MallFixture::SetUp();
        // Texts with a tag prove that a value was put in; the plain ones just repeat their number,
        // so a notice such as "t5614/t6634" tells which two texts were used.
        LoadTextTable({{8870, "fee #transmoney#"}, {8871, "home #transmoney# to #distransmoney#"}, {8886, "room #count#"},
                       {8881, "got #monname#"}, {9675, "ny #newyearmoney#"}, {9678, "item #name#"},
                       {9779, "#itemname# x#itemnum#"},
                       {1619, "t1619"}, {5614, "t5614"}, {5870, "t5870"}, {6634, "t6634"}, {8662, "t8662"}, {8860, "t8860"},
                       {8861, "t8861"}, {8869, "t8869"}, {8872, "t8872"}, {9676, "t9676"}, {9677, "t9677"}, {9738, "t9738"},
                       {9777, "t9777"}, {9778, "t9778"}, {10304, "t10304"}});
        for (const sMallLayout* l : {&CNAmberBoxDlg::Layout(), &CNCharRouletteDlg::Layout(),
                                     &CNNewYearEventRouletteDlg::Layout(), &CNNewSelectBoxDlg::Layout()})
            malltest::WriteMallLayout(*l);
        auto* names = MainManager<cltNameValueTable>(client.get());
        names->Add("SOUND_EFFECT_STATUE_BUFF", kStepSound);
        names->Add("SOUND_EFFECT_GACHA_ROLLOVER_BOX", kRollOverSound);
        names->Add("KIND_RACCOON", kRaccoon);
        names->Add("KIND_RABBIT", kRabbit);
        names->Add("KIND_MUSHROOM", kMushroom);
        // Replaces the message box class before any dialog can ask for one, so its requests land
        // in ChanceBox::shown.
        DialogClasses().Set(DLG_MSGBOX0, {[]() -> CDialogBase* { return new ChanceBox(); }, nullptr, nullptr});
        ChanceBox::shown.clear();
        // Connects the box answers to their handlers, so Send runs a message the way the client
        // would. The table keeps the address of each row, so the rows must outlive this loop;
        // types past the table are skipped.
        for (const sClientHandlerRow& row : BoxHandlerRows())
            if (row.uiType < kClientMsgTypeCount) client->pHandler[row.uiType] = &row;
        // Time stands at 1000 ms until a test moves it; the amber box test counts its light steps
        // from this value.
        platform::SetFakeClock(1000);
    }
    void TearDown() override {
        // Clock and random script are global and would otherwise carry over into the next test.
        platform::ClearFakeClock();
        platform::ClearGameRandScript();
        MallFixture::TearDown();
    }
    void Named(SI32 unique, const char* name) {
        // The unique number ties an item in an answer or in the inventory to this name.
        cltItem item;
        item.InitUnique(unique);
        items->AddItemInfo(0, 0, name, 1, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0, nullptr, false, 0);
    }
    void Send(const MsgBuilder& m) {
        const std::vector<UI8> bytes = m.Bytes();
        client->InBufferMessageOperation(bytes.data(), 1);
    }
    SI32 Sounds(SI32 effect) const { return SI32(std::count(client->sounds.begin(), client->sounds.end(), effect)); }
    void FillInventory() {
        // The filler is registered first, so the slots hold an item the item table knows. All
        // inventory slots are overwritten, including one a test may have filled before.
        Named(900, "Filler");
        for (SI32 slot = 0; slot < MAX_INVITEM_PER_PERSON; ++slot) {
            Person().clCharItem.clItem[PERSONITEM_INV0 + slot].siUnique = 900;
            Person().clCharItem.clItem[PERSONITEM_INV0 + slot].siItemNum = 1;
        }
    }
};

// ---- the amber box ----

class AmberBoxTest : public ChanceTest {
protected:
    void SetUp() override {
        ChanceTest::SetUp();
        // Prize n has unique 6000 + n, so its index in the table and its name can be read off the
        // number.
        for (SI32 i = 0; i < 20; ++i) Named(6000 + i, ("Prize" + std::to_string(i)).c_str());
    }
    // Answer 8129 with count prizes 6000, 6001...; the count and box as their 32-bit fields.
    static MsgBuilder Table(SI32 count, SI32 box = kAmberBox) {
        MsgBuilder m(GAMEMSG_RESPONSE_ROULETTEBOXLIST);
        // The table has its full length whatever count says; entries from 20 on have unique 0. The
        // third field is the amount shown in the grid, so entry 2 shows 3.
        for (SI32 i = 0; i < MAX_AMBERBOX_PRIZE; ++i) m.I32(10).I32(i < 20 ? 6000 + i : 0).I32(i + 1).I32(i + 5);
        return std::move(m.I32(count).I32(box));
    }
    static MsgBuilder Slots(std::initializer_list<std::pair<SI16, SI16>> slots) {
        MsgBuilder m(GAMEMSG_RESPONSE_AMBERBOX_SELECT);
        SI16 n = 0;
        // A slot is its number, the amount and the item, amount before item. An amount of 0 makes
        // the slot empty.
        for (const auto& [count, unique] : slots) m.I16(n++).I16(count).I16(unique);
        return m;
    }
    // The dialog is created by the answer itself, so this gives a box only after Table was sent.
    CNAmberBoxDlg* Box() { return client->GetDialogAs<CNAmberBoxDlg>(DLG_AMBERBOX); }
};

TEST_F(AmberBoxTest, ThirteenPrizesDrawEighteenCellsAndTheLightVisitsEachOnceBeforeAskingForTheSlot) {
    Send(Table(13));
    CNAmberBoxDlg* box = Box();
    ASSERT_NE(box, nullptr);
    // Cells come in whole rows of six: 13 prizes need three rows, which is 18.
    EXPECT_EQ(box->GridCells(), 18);
    EXPECT_EQ(box->Get<CListView>(CNAmberBoxDlg::ID_ITEMLIST)->GetItemCount(), 13);
    box->OnEvent(0, CNAmberBoxDlg::ID_CLICK0);
    EXPECT_EQ(box->GetRollSlot(), -1) << "no light before the slots arrive";
    // Three empty slots are still an answer: from here on a click may start a light.
    Send(Slots({{0, 0}, {0, 0}, {0, 0}}));
    // Scripted random numbers for the shuffle, with repeats among them; the order must still hold
    // each of the 13 cells once.
    platform::ScriptGameRand({5, 0, 12, 3, 3, 7, 1, 9, 2, 11, 4, 6, 8});
    box->OnEvent(0, CNAmberBoxDlg::ID_CLICK0 + 1);
    EXPECT_EQ(box->GetRollSlot(), 1);
    std::set<SI32> visited;
    for (SI32 i = 0; i < 13; ++i) visited.insert(box->GetOrder(i));
    EXPECT_EQ(visited, (std::set<SI32>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // Places past the prize count are not shuffled and keep their own index, up to the last one,
    // 47.
    EXPECT_EQ(box->GetOrder(13), 13);
    EXPECT_EQ(box->GetOrder(47), 47);
    // a second light, and the take, wait for this one
    box->StartLight(2);
    box->TakePrize(0);
    EXPECT_EQ(box->GetRollSlot(), 1);
    EXPECT_TRUE(Notices().empty());
    UI32 now = 1000;
    // The light started at 1000, so this is 50 ms later, one short of the 51 needed.
    box->LightStep(now + 50);
    EXPECT_EQ(box->GetStep(), 0) << "a step waits 51 ms";
    for (SI32 i = 0; i < 13; ++i) {
        EXPECT_TRUE(Sent(GAMEMSG_REQUEST_AMBERBOX_SELECT_ITEM).empty());
        now += 51;
        box->LightStep(now);
    }
    // One step and one sound for each prize; the closing sound comes once, at the end.
    EXPECT_EQ(box->GetStep(), 13);
    EXPECT_EQ(Sounds(kStepSound), 13);
    EXPECT_EQ(Sounds(kRollOverSound), 1);
    // One more call must not ask again. The request is 13 bytes, 5 of header and 8 of body, with
    // the slot at offset 0 and the box at offset 4.
    box->LightStep(now + 100);
    const auto asked = Sent(GAMEMSG_REQUEST_AMBERBOX_SELECT_ITEM);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].size(), 13u);
    EXPECT_EQ(At<SI16>(asked[0], 0), 1);
    EXPECT_EQ(At<SI32>(asked[0], 4), kAmberBox);
    // the server's slots end the light and mark the filled slots' cells
    Send(Slots({{0, 0}, {2, 6004}, {0, 0}}));
    EXPECT_EQ(box->GetRollSlot(), -1);
    EXPECT_EQ(box->GetSlotCell(1), 4);
    EXPECT_EQ(box->GetSlotCell(0), -1);
    EXPECT_FALSE(box->GetControl(CNAmberBoxDlg::ID_CLICK0 + 1)->IsShown());
    EXPECT_TRUE(box->GetControl(CNAmberBoxDlg::ID_CLICK0)->IsShown());
    EXPECT_EQ(box->TextOf(CNAmberBoxDlg::ID_NAME0 + 1), "Prize4");
    EXPECT_EQ(box->TextOf(CNAmberBoxDlg::ID_NAME0), "t1619");
}

TEST_F(AmberBoxTest, TakeNeedsThreeFilledSlotsAndRoomThenSendsTheSlot) {
    Send(Table(5));
    CNAmberBoxDlg* box = Box();
    ASSERT_NE(box, nullptr);
    // Slot 1 names an item but has amount 0, so it counts as empty and the take is refused.
    Send(Slots({{1, 6000}, {0, 6001}, {3, 6002}}));
    box->OnEvent(0, CNAmberBoxDlg::ID_GET0);
    Send(Slots({{1, 6000}, {2, 6001}, {3, 6002}}));
    FillInventory();
    box->OnEvent(0, CNAmberBoxDlg::ID_GET0 + 2);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t5614/t8860", "t5614/t6634"}));
    EXPECT_TRUE(Sent(GAMEMSG_REQUEST_AMBERBOX_GET).empty());
    // One free slot is enough; the same button then sends at once.
    Person().clCharItem.clItem[PERSONITEM_INV0].Init();
    box->OnEvent(0, CNAmberBoxDlg::ID_GET0 + 2);
    const auto taken = Sent(GAMEMSG_REQUEST_AMBERBOX_GET);
    ASSERT_EQ(taken.size(), 1u);
    // 5 bytes of header and 12 of body: the box at 0, the slot number at 4, its amount at 6 and
    // its item at 8.
    EXPECT_EQ(taken[0].size(), 17u);
    EXPECT_EQ(At<SI32>(taken[0], 0), kAmberBox);
    EXPECT_EQ(At<SI16>(taken[0], 4), 2);
    EXPECT_EQ(At<SI16>(taken[0], 6), 3);
    EXPECT_EQ(At<SI16>(taken[0], 8), 6002);
}

TEST_F(AmberBoxTest, CountsOutsideOneToFortyEightAreIgnoredAndPrizesWithoutAPictureLeftOut) {
    // 0x10000 + 3 has 3 in its low 16 bits, so a count cut to 16 bits would wrongly show three
    // prizes. The dialog opens for each of these answers, but stays empty.
    for (SI32 count : {0, 49, 0x10000 + 3, -1}) {
        Send(Table(count));
        ASSERT_NE(Box(), nullptr) << count;
        EXPECT_EQ(Box()->GetPrizeCount(), 0) << "the whole 32-bit count is read: " << count;
    }
    // Without an image index, prize 1 is left out and its place in the grid stays empty. Prize 2
    // keeps index 2, so grid indices and table entries go on matching.
    items->GetItemInfo(6001)->siImageIndex = -1;
    // The box number has a bit above the low 16; the later take request carries the low half,
    // 13100.
    Send(Table(3, 0x10000 + kAmberBox));
    const CListView* grid = Box()->Get<CListView>(CNAmberBoxDlg::ID_ITEMLIST);
    EXPECT_EQ(grid->GetItemCount(), 2);
    EXPECT_EQ(grid->GetItem(1), nullptr);
    ASSERT_NE(grid->GetItem(2), nullptr);
    EXPECT_EQ(grid->GetItem(2)->uiCount, 3);
    Send(Slots({{1, 6000}, {2, 6002}, {3, 6002}}));
    Box()->TakePrize(0);
    EXPECT_EQ(At<SI32>(Sent(GAMEMSG_REQUEST_AMBERBOX_GET).at(0), 0), kAmberBox) << "the box's low half";
}

TEST_F(AmberBoxTest, TheGridDrawsWholeRowsOfCellsAndTheLightAndMarksOnTheirCells) {
    // Drops errors recorded so far, so the list below holds those of this box alone.
    platform::TakeRecordedErrors();
    Send(Table(5));
    std::vector<std::string> missing;
    for (const platform::ErrorRecord& e : platform::TakeRecordedErrors())
        if (e.caption == "\xc6\xc4\xc0\xcf\xbf\xad\xb1\xe2 \xbd\xc7\xc6\xd0") missing.push_back(e.text);
    EXPECT_EQ(missing, (std::vector<std::string>{"AmberBox_42X42_Line_out.SPR", "ListView_Item_Slot_44X44.SPR"}));
    // The sprites are looked for when a box is created, so the old one must go before the files
    // are written and a new one is opened.
    client->DestroyInterface(Box());
    dir.Write("NInterface/image/AmberBox_42X42_Line_out.SPR", Frames(1));
    dir.Write("NInterface/image/ListView_Item_Slot_44X44.SPR", Frames(1));
    Send(Table(7));
    CNAmberBoxDlg* box = Box();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(platform::TakeRecordedErrors().empty()) << "both sprites load";
    const CControllerObj* grid = box->GetControl(CNAmberBoxDlg::ID_ITEMLIST);
    // A cell's screen position is the draw origin, 3 and 4, plus the dialog's corner plus the
    // grid's corner in it.
    const SI32 gx = 3 + box->m_siX + grid->m_siX, gy = 4 + box->m_siY + grid->m_siY;
    testsupport::RecordingGraphics drawn;
    box->DrawBack(3, 4);
    const auto cells = drawn.Records();
    ASSERT_EQ(cells.size(), 12u) << "seven prizes: two rows of six";
    // Cell 7 is the second cell of the second row, so it lies 44 pixels right of and below the
    // first.
    EXPECT_EQ(cells[7].x, gx + 44);
    EXPECT_EQ(cells[7].y, gy + 44);
    drawn.Clear();
    // Prize 6002 is entry 2: its mark belongs in the first row, two cells in. The two empty slots
    // draw no mark.
    Send(Slots({{1, 6002}, {0, 0}, {0, 0}}));
    platform::ScriptGameRand({0, 0, 0, 0, 0, 0, 0});  // the order 6, 0, 1 ... by the swaps
    box->StartLight(1);
    box->DrawFront(3, 4);
    const auto marks = drawn.Records();
    ASSERT_EQ(marks.size(), 2u) << "slot 0's mark and the light";
    EXPECT_EQ(marks[0].x, gx + 2 * 44);
    EXPECT_EQ(marks[0].y, gy);
    // Column and row are the remainder and the quotient by six: cell 6, first in this order, is
    // column 0 of the second row.
    EXPECT_EQ(marks[1].x, gx + box->GetOrder(0) % 6 * 44);
    EXPECT_EQ(marks[1].y, gy + box->GetOrder(0) / 6 * 44);
}

// ---- the roulettes ----

class RouletteTest : public ChanceTest {
protected:
    // A starting state in which nothing stops a spin: price index 99 for the lowest fee, home
    // village 3 for no change to it, and ten million in money.
    void SetUp() override {
        ChanceTest::SetUp();
        items->clStatistic.siNPCPriceRate = 99;
        Person().clBI.siHomeVillage = 3;
        Person().clIP.siMoney = 10000000;
        Named(1001, "Lantern");
    }
    // Ticks of the dialog timer until the spin ends (bounded).
    void Spin(CRouletteDialog* d) {
        // Stops when no steps are left; the limit keeps a reel that never stops from hanging the
        // test.
        for (SI32 i = 0; i < 1000 && d->GetTargetSteps() > 0; ++i) d->Action();
    }
};

TEST_F(RouletteTest, FeesFollowThePriceIndexBandsAndTheHomeVillage) {
    auto* chr = Open<CNCharRouletteDlg>();
    auto* ny = Open<CNNewYearEventRouletteDlg>();
    ASSERT_TRUE(chr && ny);
    struct Case {
        CRouletteDialog* d;
        SI32 index, home, map;
        SI64 fee;
    } cases[] = {
        {chr, 99, 3, 7, 100000},    {chr, 100, 3, 7, 200000},      {chr, 33499, 3, 7, 20000000},
        {chr, 33500, 3, 7, 30000000}, {chr, 99, 0, 7, 150000},     {chr, 99, 7, 7, 70000},
        {chr, 5499, 7, 7, 2800000}, {ny, 99, 3, 7, 500000},        {ny, 1449, 0, 7, 2500000},
        {ny, 33500, 7, 7, 70000000},
    };
    // For the character roulette at index 99 the fee is 100,000, without a home village 150,000,
    // and 70,000 when home is the current map. Neighbouring indices such as 33499 and 33500 check
    // the edge of a band.
    for (const Case& c : cases) EXPECT_EQ(c.d->FeeFor(c.index, c.home, c.map), c.fee) << c.index << " " << c.home;
    EXPECT_EQ(chr->TextOf(CNCharRouletteDlg::ID_EXPLAIN), "fee 100,000");
    EXPECT_EQ(ny->TextOf(CNNewYearEventRouletteDlg::ID_EXPLAIN), "ny 500,000");
}

TEST_F(RouletteTest, StartRefusesTheTransformedNoRoomAndShortMoneyThenAsksWithTheFeeText) {
    auto* d = Open<CNCharRouletteDlg>();
    ASSERT_NE(d, nullptr);
    // The checks are met one at a time: a disguise first, then no free slot, then money one short
    // of 100,000. None of the three reaches the message box.
    me->uiDisguise = 1;
    d->StartButton();
    me->uiDisguise = 0;
    me->clState.uiRoulette = 1;
    FillInventory();
    d->StartButton();
    // The refusal for lack of room also takes back the roulette state set just before.
    EXPECT_EQ(me->clState.uiRoulette, 0);
    Person().clCharItem.clItem[PERSONITEM_INV0].Init();
    Person().clIP.siMoney = 99999;
    d->StartButton();
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t8869/t8872", "t8869/room 1", "t8869/t5870"}));
    EXPECT_TRUE(ChanceBox::shown.empty());
    // Exactly the fee is enough. The next two presses change the home village: without one the fee
    // is 150,000 and refused, at home it drops to 70,000 and the text names both sums.
    Person().clIP.siMoney = 100000;
    d->StartButton();
    Person().clBI.siHomeVillage = 0;
    d->StartButton();
    Person().clBI.siHomeVillage = kMapIndex;
    d->StartButton();
    EXPECT_EQ(ChanceBox::shown,
              (std::vector<std::string>{"t8869/fee 100,000/1/100", "t8869/home 100,000 to 70,000/1/100"}));
    EXPECT_EQ(Notices().back(), "t8869/t5870") << "without a home 150,000, more than the money";
    // Pressing start only asks the player; a request goes out after the answer of the message box.
    EXPECT_TRUE(client->sent.empty());
    // the new-year roulette's own titles and text
    auto* ny = Open<CNNewYearEventRouletteDlg>();
    me->uiDisguise = 1;
    ny->StartButton();
    me->uiDisguise = 0;
    // The home village is still the current map, yet this text shows 500,000, which the money just
    // covers.
    Person().clIP.siMoney = 500000;
    ny->StartButton();
    EXPECT_EQ(Notices().back(), "t8662/t8872");
    EXPECT_EQ(ChanceBox::shown.back(), "t9738/ny 500,000/1/100");
}

TEST_F(RouletteTest, OKSetsTheOrdersAndAsksForTheSpin) {
    auto* d = Open<CNCharRouletteDlg>();
    ASSERT_NE(d, nullptr);
    // Neither a refusal nor a yes to a question with another number starts anything.
    d->RetMsgBox(false, CRouletteDialog::kAskNumber, nullptr, 0);
    d->RetMsgBox(true, 7, nullptr, 0);
    EXPECT_TRUE(client->sent.empty());
    d->RetMsgBox(true, CRouletteDialog::kAskNumber, nullptr, 0);
    // The player's current order and the pending one in the input are both set to 2 along with the
    // request.
    EXPECT_EQ(me->clCurrentOrder.uiKind, 2);
    EXPECT_EQ(client->GetGameInput().clPendingOrder.siOrder, 2);
    const auto asked = Sent(GAMEMSG_REQUEST_CHARROULETTE);
    ASSERT_EQ(asked.size(), 1u);
    // After 5 bytes of header the first byte is the mode: 1 asks for a spin, 2 gives it back, 3
    // accepts. The result is still 0; the new-year body has two bytes more, for the prize type.
    EXPECT_EQ(std::vector<UI8>(asked[0].begin() + 5, asked[0].end()), (std::vector<UI8>{1, 0, 0, 0}));
    auto* ny = Open<CNNewYearEventRouletteDlg>();
    ny->RetMsgBox(true, CRouletteDialog::kAskNumber, nullptr, 0);
    const auto nyAsked = Sent(GAMEMSG_REQUEST_NEWYEARROULETTE);
    ASSERT_EQ(nyAsked.size(), 1u);
    EXPECT_EQ(std::vector<UI8>(nyAsked[0].begin() + 5, nyAsked[0].end()), (std::vector<UI8>{1, 0, 0, 0, 0, 0}));
}

TEST_F(RouletteTest, TheReelTurnsUntilTheMarkedRowShowsTheResultThenAccepts) {
    const SI16 entries[3] = {21, 22, 23};
    struct Case {
        bool newYear;
        SI16 result;
        SI32 steps;
    } cases[] = {{false, 23, 7}, {true, 23, 4}, {false, 99, 5}, {true, 99, 2}};
    // The counts fit two turns of the list for the character roulette and one for the new-year
    // one, plus the result's index, less one: 2 * 3 + 2 - 1 = 7 and 3 + 2 - 1 = 4. Result 99 is
    // not in the list and counts as index 0, giving 5 and 2.
    for (const Case& c : cases) {
        CRouletteDialog* d = c.newYear ? static_cast<CRouletteDialog*>(Open<CNNewYearEventRouletteDlg>())
                                       : Open<CNCharRouletteDlg>();
        ASSERT_NE(d, nullptr);
        Person().clIP.siMoney = 1000000;
        d->StartButton();
        d->SetEntries(3, entries, c.result, 3);
        // Cleared after the start, so just the sounds and messages of the spin are counted.
        client->sounds.clear();
        client->sent.clear();
        Spin(d);
        EXPECT_EQ(Sounds(kStepSound), c.steps) << c.newYear << " " << c.result;
        EXPECT_EQ(d->GetResult(), 0);
        EXPECT_EQ(d->GetCandidate(0), kRaccoon) << "reset to the three first candidates";
        const auto accepted = Sent(c.newYear ? GAMEMSG_REQUEST_NEWYEARROULETTE : GAMEMSG_REQUEST_CHARROULETTE);
        ASSERT_EQ(accepted.size(), 1u);
        // Mode 3 accepts. The result stands at body offset 2 and, for the new-year roulette, the
        // type at offset 4.
        EXPECT_EQ(accepted[0][5], 3);
        EXPECT_EQ(At<SI16>(accepted[0], 2), c.result);
        if (c.newYear) {
            EXPECT_EQ(At<SI16>(accepted[0], 4), 3);
        }
        client->DestroyInterface(d);
    }
}

TEST_F(RouletteTest, FinishNamesThePrizeByItsKind) {
    // Loads the kind table, as the character roulette's prize is a kind and its name comes from
    // there.
    cltKindInfoSet* kinds = LoadHeroAndRaccoon();
    ASSERT_NE(kinds, nullptr);
    const SI16 raccoon = static_cast<SI16>(kinds->FindKindFromCode("KIND_RACCOON"));
    const char* name = kinds->GetName(raccoon);
    ASSERT_TRUE(raccoon > 0 && name && *name);
    const SI16 entries[2] = {1001, raccoon};
    auto* chr = Open<CNCharRouletteDlg>();
    chr->StartButton();
    chr->SetEntries(2, entries, raccoon);
    Spin(chr);
    EXPECT_EQ(chr->TextOf(CNCharRouletteDlg::ID_INFORMATION), std::string("got ") + name);
    struct Case {
        SI16 type;
        const char* text;
    } cases[] = {{1, "t9677"}, {2, "item Lantern"}, {3, "t9676"}, {4, ""}};
    auto* ny = Open<CNNewYearEventRouletteDlg>();
    // One dialog runs all four types with the same result, so the type alone decides the text:
    // type 2 names item 1001, types 1 and 3 have fixed texts and type 4 shows none.
    for (const Case& c : cases) {
        ny->StartButton();
        ny->SetEntries(2, entries, 1001, c.type);
        Spin(ny);
        EXPECT_EQ(ny->TextOf(CNNewYearEventRouletteDlg::ID_INFORMATION), c.text) << c.type;
    }
}

TEST_F(RouletteTest, MoneyOrRoomGoneWhenTheSpinEndsGivesTheResultBack) {
    const SI16 entries[3] = {21, 22, 23};
    auto* d = Open<CNCharRouletteDlg>();
    for (bool money : {true, false}) {
        Person().clIP.siMoney = 1000000;
        Person().clCharItem.clItem[PERSONITEM_INV0].Init();
        d->StartButton();
        d->SetEntries(3, entries, 22);
        me->clState.uiRoulette = 1;
        // Taken away after the start, so the check made then has passed and the one at the end of
        // the spin must catch it.
        if (money) Person().clIP.siMoney = 0;
        else FillInventory();
        client->sent.clear();
        Spin(d);
        const auto sent = Sent(GAMEMSG_REQUEST_CHARROULETTE);
        ASSERT_EQ(sent.size(), 1u) << money;
        // Mode 2 with result 0 hands the spin back, in place of the mode 3 that would accept it.
        EXPECT_EQ(std::vector<UI8>(sent[0].begin() + 5, sent[0].end()), (std::vector<UI8>{2, 0, 0, 0})) << money;
        EXPECT_EQ(me->clState.uiRoulette, 0);
        EXPECT_EQ(Notices().back(), money ? "t8869/t5870" : "t8869/room 1");
        EXPECT_EQ(d->GetResult(), 0);
    }
}

TEST_F(RouletteTest, ClosingOrOpeningAgainDuringASpinCancelsItAndDeletesTheDialog) {
    const SI16 entries[3] = {21, 22, 23};
    for (bool viaClose : {true, false}) {
        auto* d = Open<CNCharRouletteDlg>();
        ASSERT_NE(d, nullptr);
        d->SetEntries(3, entries, 22);
        // One tick, so the reel is moving when the dialog is closed or opened again.
        d->Action();
        me->clState.uiRoulette = 1;
        client->sent.clear();
        if (viaClose) d->OnEvent(0, CNCharRouletteDlg::ID_CLOSE);
        else client->CreateInterface(CNCharRouletteDlg::kIndex, false);
        Pump();
        EXPECT_FALSE(client->HasDialog(CNCharRouletteDlg::kIndex)) << viaClose;
        const auto sent = Sent(GAMEMSG_REQUEST_CHARROULETTE);
        // Both closing and destruction can cancel, so the pending spin must be cleared by
        // whichever comes first.
        ASSERT_EQ(sent.size(), 1u) << viaClose << ": one cancel, not one more at destruction";
        EXPECT_EQ(sent[0][5], 2);
        if (viaClose) {
            EXPECT_EQ(me->clState.uiRoulette, 0);
        }
    }
    auto* idle = Open<CNCharRouletteDlg>();
    client->sent.clear();
    // With no entries set there is no spin, and closing sends nothing.
    idle->OnEvent(0, 0);
    Pump();
    EXPECT_TRUE(client->sent.empty()) << "nothing pending, nothing to cancel";
}

TEST_F(RouletteTest, TheAnswerHoldsTheCountToTheEntriesTheListTakes) {
    auto* d = Open<CNCharRouletteDlg>();
    ASSERT_NE(d, nullptr);
    SI16 entries[MAX_CHARROULETTE_ENTRY] = {};
    for (SI16 i = 0; i < MAX_CHARROULETTE_ENTRY; ++i) entries[i] = static_cast<SI16>(i + 1);
    // 40 entries are cut to 30. Result 30 is the last one kept, index 29, so the reel has 29 steps
    // plus two turns of 30 to go: 89.
    d->SetEntries(40, entries, 30);  // the answer's count as sent
    EXPECT_EQ(d->GetCandidateCount(), 30);
    EXPECT_EQ(d->GetResult(), 30);
    EXPECT_EQ(d->GetTargetSteps(), 29 + 60);
    auto* ny = Open<CNNewYearEventRouletteDlg>();
    const SI16 many[60] = {5, 6, 7};
    ny->SetEntries(60, many, 7, 1);
    EXPECT_EQ(ny->GetCandidateCount(), 50);
    // A count of 0 does not empty the list; the 50 entries of the call before remain.
    ny->SetEntries(0, many, 6, 1);
    EXPECT_EQ(ny->GetCandidateCount(), 50) << "no entries: the list stays";
}

TEST_F(RouletteTest, TheReelImageIsTheFourRowsOfPortraitsCutToTheWindow) {
    // Graphics in plain memory, so pixels can be read back without a window.
    ASSERT_TRUE(g_Graphics.InitMemory(200, 200, PIXELFORMAT_565));
    client->pclGlobalImage = std::make_unique<CGlobalImage>();
    // The picture must exist before the dialog is opened and asks for it.
    dir.Write(Slashed(client->pclGlobalImage->GetFileName(GIMG_PORTRAIT)), Frames(3));
    auto* d = Open<CNCharRouletteDlg>();
    ASSERT_NE(d, nullptr);
    const SI16 entries[3] = {1, 2, 3};  // portraits 1..3: frames 0..2 of the first file
    d->SetEntries(3, entries, 3);
    d->Action();  // half a row up
    d->Action();  // a whole row: position 1
    // Each tick moves the reel 20 pixels, half a row, so three ticks leave it at row 1 and half a
    // row up.
    d->Action();
    ASSERT_EQ(d->GetReelPos(), 1);
    ASSERT_EQ(d->GetReelOffset(), -20);
    const CSprFile* portraits = client->GetGlobalSpr(GIMG_PORTRAIT);
    ASSERT_TRUE(portraits && portraits->IsLoaded());
    std::unique_ptr<CSurface16> reference;
    ASSERT_EQ(g_GraphicsDevice.CreateOffScreen(reference, 60, 240, true, kInterfaceColorKey), 1);
    reference->Fill(kInterfaceColorKey);
    {
        // While this scope lives, drawing goes to the reference surface; it has to end before the
        // surfaces are compared.
        CSurfaceDrawScope scope(g_Graphics, reference.get());
        ASSERT_TRUE(scope.IsLocked());
        // The expected rows sit at y -20, 20, 60 and 100 with frames 1, 2, 0 and 1, wrapping round
        // after the third.
        for (SI32 row = 0; row < 4; ++row) g_Graphics.PutSpr(portraits, 0, -20 + 40 * row, (1 + row) % 3, false);
    }
    const CSurface16* reel = d->GetReelSurface();
    ASSERT_NE(reel, nullptr);
    SI32 differ = 0;
    for (SI32 y = 0; y < 240; ++y)
        for (SI32 x = 0; x < 60; ++x) differ += reel->GetPixel(x, y) != reference->GetPixel(x, y);
    EXPECT_EQ(differ, 0);
    // Guards against two blank surfaces that would also compare as equal.
    EXPECT_NE(reference->GetPixel(0, 0), kInterfaceColorKey);
    // the encoded window replays the top-left 40 x 120, its transparent pixels leaving the screen
    ASSERT_TRUE(d->IsReelImageValid());
    ASSERT_EQ(g_GraphicsDevice.LockBackBuffer(), 1);
    CSurface16& screen = *g_GraphicsDevice.GetBackBuffer();
    // A colour that marks pixels left alone, both outside the window and under transparent ones.
    screen.Fill(0x1234);
    g_GraphicsDevice.ResetClipArea();
    d->GetReelImage().Draw(10, 20, 40, 120);
    differ = 0;
    for (SI32 y = 0; y < 200; ++y)
        for (SI32 x = 0; x < 200; ++x) {
            // The window covers x 10 to 49 and y 20 to 139 on the screen. In it a reference pixel
            // of the key colour lets the background through; any other must appear as it is.
            const bool inside = x >= 10 && x < 50 && y >= 20 && y < 140;
            const UI16 want = inside && reference->GetPixel(x - 10, y - 20) != kInterfaceColorKey
                                  ? reference->GetPixel(x - 10, y - 20)
                                  : UI16(0x1234);
            differ += screen.GetPixel(x, y) != want;
        }
    EXPECT_EQ(differ, 0);
    g_GraphicsDevice.UnlockBackBuffer();
    // The dialog, which holds the reel surface, goes before the device is released.
    client->DestroyInterface(d);
    g_GraphicsDevice.Release();
}

TEST_F(RouletteTest, TheNewYearReelShowsTheCoverInEveryRow) {
    ASSERT_TRUE(g_Graphics.InitMemory(200, 200, PIXELFORMAT_565));
    client->pclGlobalImage = std::make_unique<CGlobalImage>();
    dir.Write(Slashed(client->pclGlobalImage->GetFileName(151)), Frames(40));
    auto* d = Open<CNNewYearEventRouletteDlg>();
    ASSERT_NE(d, nullptr);
    const CSprFile* cover = client->GetGlobalSpr(151);
    ASSERT_TRUE(cover && cover->IsLoaded());
    const SI16 entries[3] = {1001, 22, 23};
    // The entries mix an item and two other numbers, yet each row must show the same frame: this
    // reel does not reveal what is on it.
    d->SetEntries(3, entries, 23, 2);
    d->Action();
    testsupport::RecordingGraphics drawn;
    // The recorder was made after the tick, so it sees this one rendering: four rows, shifted up
    // by half a row.
    d->RenderReel();
    const auto rows = drawn.OfImage(cover);
    ASSERT_EQ(rows.size(), 4u);
    for (SI32 row = 0; row < 4; ++row) {
        EXPECT_EQ(rows[row].frame, 34);
        EXPECT_EQ(rows[row].x, 0);
        EXPECT_EQ(rows[row].y, -20 + 40 * row);
    }
    client->DestroyInterface(d);
    g_GraphicsDevice.Release();
}

// ---- the new select box ----

class SelectBoxTest : public ChanceTest {
protected:
    void SetUp() override {
        ChanceTest::SetUp();
        Named(kBoxItem, "Select box");
        Named(7001, "Ring");
        // The box item lies in slot 5, since choosing a box needs it in the inventory.
        Person().clCharItem.clItem[PERSONITEM_INV0 + 5].siUnique = kBoxItem;
        Person().clCharItem.clItem[PERSONITEM_INV0 + 5].siItemNum = 1;
    }
    CNNewSelectBoxDlg* OpenBox() {
        auto* box = Open<CNNewSelectBoxDlg>();
        // Creating the dialog is not enough: the box item has to be given to it before a choice
        // can be made.
        if (box) box->Open(kBoxItem);
        return box;
    }
    static MsgBuilder List(SI16 box, SI16 first = 100) {
        MsgBuilder m(GAMEMSG_RESPONSE_NEWSELECTBOX_LIST);
        m.I16(kBoxItem).I16(box);
        // The twelve places get consecutive numbers, so a place's number tells its index: 100 + i
        // by default.
        for (SI16 i = 0; i < 12; ++i) m.I16(static_cast<SI16>(first + i));
        return m;
    }
    static MsgBuilder Won(SI16 unique, SI16 count) {
        cltItem item;
        MsgBuilder m(GAMEMSG_RESPONSE_NEWSELECTBOX_GET);
        // The tests look just at the prize and its count; the two items and the fields between are
        // empty, and 265 - 180 = 85 zero bytes fill up the body.
        m.Raw(&item, sizeof item).I32(0).Raw(&item, sizeof item).I32(0).I16(unique).I16(count);
        return std::move(m.Zeros(265 - 180));
    }
    bool ButtonsEnabled(CNNewSelectBoxDlg* d) {
        for (SI16 i = 0; i < 12; ++i)
            if (!d->GetControl(static_cast<SI16>(CNNewSelectBoxDlg::ID_BOX1 + i))->IsEnabled()) return false;
        return true;
    }
};

TEST_F(SelectBoxTest, OpenTakesOnlyTheBoxItemAndChooseSendsTheBoxOrRefuses) {
    auto* d = Open<CNNewSelectBoxDlg>();
    ASSERT_NE(d, nullptr);
    // A number one above the box item is turned down: no unique is kept and no text is shown.
    d->Open(13341);
    EXPECT_EQ(d->GetBoxItemUnique(), 0);
    EXPECT_EQ(d->TextOf(CNNewSelectBoxDlg::ID_EXPLAIN), "");
    d->Open(kBoxItem);
    EXPECT_EQ(d->GetBoxItemUnique(), kBoxItem);
    EXPECT_EQ(d->TextOf(CNNewSelectBoxDlg::ID_EXPLAIN), "t9778");
    // Boxes run from 1 to 12; the numbers just outside are dropped without a notice.
    for (SI32 n : {0, 13}) d->ChooseBox(n);
    FillInventory();
    // Filling the inventory overwrote the box item, so it is put back; what stops the choice now
    // is the lack of room alone.
    Person().clCharItem.clItem[PERSONITEM_INV0 + 5].siUnique = kBoxItem;
    d->OnEvent(0, CNNewSelectBoxDlg::ID_BOX1 + 2);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"t5614/t6634"}));
    EXPECT_TRUE(client->HasDialog(CNNewSelectBoxDlg::kIndex));
    Person().clCharItem.clItem[PERSONITEM_INV0].Init();
    d->OnEvent(0, CNNewSelectBoxDlg::ID_BOX1 + 2);
    const auto chosen = Sent(GAMEMSG_REQUEST_NEWSELECTBOX_SELECT);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].size(), 9u);
    EXPECT_EQ(At<SI16>(chosen[0], 0), kBoxItem);
    EXPECT_EQ(At<SI16>(chosen[0], 2), 3);
    // The buttons are locked after the request, so a second box cannot be picked while the answer
    // is awaited.
    EXPECT_FALSE(d->GetControl(CNNewSelectBoxDlg::ID_BOX1)->IsEnabled());
    // With the box item gone, a choice gives a notice and closes the dialog, and no second request
    // is sent.
    Person().clCharItem.clItem[PERSONITEM_INV0 + 5].Init();
    d->ChooseBox(1);
    Pump();
    EXPECT_EQ(Notices().back(), "t5614/t10304");
    EXPECT_FALSE(client->HasDialog(CNNewSelectBoxDlg::kIndex));
    EXPECT_EQ(Sent(GAMEMSG_REQUEST_NEWSELECTBOX_SELECT).size(), 1u);
}

TEST_F(SelectBoxTest, TheOpenRequestGoesOutOnceFourSecondsAfterTheBoxAnswer) {
    auto* d = OpenBox();
    ASSERT_NE(d, nullptr);
    // The first numbers outside 1 to 12 leave the dialog idle.
    for (SI16 bad : {SI16(0), SI16(13)}) Send(List(bad));
    EXPECT_EQ(d->GetState(), CNNewSelectBoxDlg::STATE_IDLE);
    platform::SetFakeClock(5000);
    Send(List(4));
    EXPECT_EQ(d->GetState(), CNNewSelectBoxDlg::STATE_SPINNING);
    EXPECT_EQ(d->GetWheel(0), 100);
    EXPECT_EQ(d->GetBoxNumber(), 4);
    // 3999 ms after the answer nothing is sent; at 4000 ms the request goes out, and much later
    // ticks do not repeat it.
    platform::SetFakeClock(8999);
    d->Action();
    EXPECT_TRUE(Sent(GAMEMSG_REQUEST_NEWSELECTBOX_OPEN).empty());
    platform::SetFakeClock(9000);
    d->Action();
    platform::SetFakeClock(20000);
    d->Action();
    const auto opened = Sent(GAMEMSG_REQUEST_NEWSELECTBOX_OPEN);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].size(), 9u);
    EXPECT_EQ(At<SI16>(opened[0], 0), kBoxItem);
    EXPECT_EQ(At<SI16>(opened[0], 2), 4);
}

TEST_F(SelectBoxTest, TheWheelSlowsByThreeMillisecondsAStepThenKeepsItsPaceUntilThePrizeIsCentred) {
    auto* d = OpenBox();
    ASSERT_NE(d, nullptr);
    Send(List(1));
    UI32 now = 10000;
    std::vector<UI32> waits;
    for (SI32 i = 0; i < 10; ++i) {
        d->WheelStep(now);
        // The wait grows by 3 ms with each step, 3, 6, 9 up to 30 after the tenth.
        waits.push_back(d->GetNextStep() - now);
        d->WheelStep(d->GetNextStep() - 1);  // too early: no step
        now = d->GetNextStep();
    }
    EXPECT_EQ(waits.front(), 3u);
    EXPECT_EQ(waits.back(), 30u);
    EXPECT_EQ(d->GetWheelPos(), 10);
    // the prize is not on the wheel: it is written four steps past the centre
    Send(Won(7001, 2));
    EXPECT_EQ(d->GetState(), CNNewSelectBoxDlg::STATE_PRIZE);
    // From position 10 the centre is three places on and the prize four more: 10 + 7 = 17, which
    // wraps to index 5 of 12.
    EXPECT_EQ(d->GetWheel((10 + 7) % 12), 7001);
    SI32 steps = 0;
    while (d->GetState() == CNNewSelectBoxDlg::STATE_PRIZE && steps < 50) {
        d->WheelStep(now);
        if (d->GetState() == CNNewSelectBoxDlg::STATE_PRIZE) {
            // With the prize known the wheel no longer slows, so each wait stays at the 30 ms last
            // reached.
            EXPECT_EQ(d->GetNextStep() - now, 30u);
        }
        now = d->GetNextStep();
        ++steps;
    }
    // The fifth call finds the prize in the centre and stops the wheel in place of moving it; the
    // text appears and the buttons are free again.
    EXPECT_EQ(steps, 5) << "four steps, then the stop";
    EXPECT_EQ(d->GetState(), CNNewSelectBoxDlg::STATE_STOPPED);
    EXPECT_EQ(d->GetWheel(d->Centre()), 7001);
    EXPECT_EQ(d->TextOf(CNNewSelectBoxDlg::ID_PRIZETEXT), "Ring x2");
    EXPECT_TRUE(ButtonsEnabled(d));
    const SI32 pos = d->GetWheelPos();
    d->WheelStep(now + 1000);
    EXPECT_EQ(d->GetWheelPos(), pos) << "stopped";
}

TEST_F(SelectBoxTest, TheWheelShowsSevenPicturesFromItsPosition) {
    client->pclGlobalImage = std::make_unique<CGlobalImage>();
    for (SI32 i = 0; i < 12; ++i) Named(7100 + i, "Wheel item");
    items->GetItemInfo(7104)->siImageIndex = -1;  // drawn as nothing
    SI32 file = 0, frame = 0;
    ASSERT_TRUE(items->GetItemGImgNum(7100, file, frame));
    // One file is enough for all the pictures; it is named by asking where item 7100 has its
    // image.
    dir.Write(Slashed(client->pclGlobalImage->GetFileName(file)), Frames(1));
    auto* d = OpenBox();
    ASSERT_NE(d, nullptr);
    testsupport::RecordingGraphics drawn;
    d->DrawFront(5, 6);
    EXPECT_TRUE(drawn.Records().empty()) << "idle";
    Send(List(3, 7100));
    // After one step the seven places show 7101 to 7107.
    d->WheelStep(platform::GetMilliseconds());  // one step: 7101 leftmost
    d->DrawFront(5, 6);
    const auto shown = drawn.Records();
    ASSERT_EQ(shown.size(), 6u) << "seven places, one without a picture";
    std::vector<SI32> xs;
    for (const auto& r : shown) {
        // Takes off the draw origin and the dialog's corner, leaving the place in the wheel. The
        // gap at 160 belongs to 7104: an item without a picture keeps its place.
        xs.push_back(r.x - 5 - d->m_siX);
        EXPECT_EQ(r.y, 6 + d->m_siY + 260);
    }
    EXPECT_EQ(xs, (std::vector<SI32>{40, 80, 120, 200, 240, 280})) << "7104 is the fourth place";
}

TEST_F(SelectBoxTest, APrizeAlreadyInTheSevenFromTheCentreStaysWhereItIs) {
    auto* d = OpenBox();
    ASSERT_NE(d, nullptr);
    Send(List(2));
    struct Case {
        SI16 prize;
        SI32 writtenAt;  // -1: the wheel unchanged
    } cases[] = {{103, -1}, {109, -1}, {110, 7}, {102, 7}, {7001, 7}};
    for (const Case& c : cases) {
        // Sending the list again undoes the prize written by the case before.
        Send(List(2));
        // At position 0 the centre is index 3 and the seven places from it hold 103 to 109. Those
        // prizes will come to the centre by themselves; any other is written at index 7, four past
        // the centre.
        d->SetPrize(c.prize, 1);
        for (SI32 i = 0; i < 12; ++i)
            EXPECT_EQ(d->GetWheel(i), i == c.writtenAt ? c.prize : SI16(100 + i)) << c.prize << " at " << i;
    }
}

TEST_F(SelectBoxTest, AnswersWithABadPrizeOrToAClosedDialogChangeNothing) {
    auto* d = OpenBox();
    ASSERT_NE(d, nullptr);
    Send(List(2));
    // A prize needs a positive item and a positive count; otherwise the wheel goes on spinning as
    // if no answer had come.
    for (auto [unique, count] : {std::pair<SI16, SI16>{0, 1}, {-5, 1}, {7001, 0}, {7001, -1}}) Send(Won(unique, count));
    EXPECT_EQ(d->GetState(), CNNewSelectBoxDlg::STATE_SPINNING);
    d->OnEvent(0, CNNewSelectBoxDlg::ID_CLOSE);
    Pump();
    ASSERT_FALSE(client->HasDialog(CNNewSelectBoxDlg::kIndex));
    // Neither answer opens the dialog again, and both are dropped without an error being recorded.
    Send(List(2));
    Send(Won(7001, 1));
    EXPECT_FALSE(client->HasDialog(CNNewSelectBoxDlg::kIndex));
    EXPECT_TRUE(platform::TakeRecordedErrors().empty());
}

}  // namespace
