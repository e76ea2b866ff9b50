// One in-game frame of the game screen's panels with unchanged values: the panel manager's pass, the
// four panels (date and money, status, summon, organ) and both icon panels drawn onto the back
// buffer, against copying the same pre-rendered pixels of their rectangles. Counter: panels/copy,
// the ratio (goal 3 or less).
// The figures: bench_hud_panels --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//   --benchmark_report_aggregates_only=true (the medians' ratios).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "bench/BenchSheets.h"
#include "bench/BenchSmoke.h"
#include "client/CPannelManager.h"
#include "client/cltClient.h"
#include "client/dialogtable/DialogTable.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/menus/MenusFamily.h"
#include "graphics/CGraphics.h"
#include "graphics/CGraphicsDevice.h"
#include "graphics/PixelSnapshot.h"
#include "interface/CCheckBox.h"
#include "interface/CInterfaceMgr.h"
#include "platform/ErrorSink.h"
#include "tests/NLib/SprFixture.h"
#include "tests/dialogs/menus/panels/PanelsLayouts.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "common/records/DialogIndexEntry.h"
#include "common/records/DialogIndexMenus.h"

namespace {

constexpr SI16 kPanels[] = {319, 320, 321, 322, 277, 279};

// The options dialog with its organ-panel box ticked, so that the manager shows the organ panel.
class OrganOptions : public CDialogBase {
public:
    void Create() override {
        if (m_bCreated) return;
        CreateDialog(DLG_SOUNDONOFF, DIALOG_KIND_TOP, nullptr, nullptr, "", "", 0, false, 9, 0, 0, 100, 100, true, true,
                     false, 0);
        box = std::make_unique<CCheckBox>(this);
        box->Create(CPannelManager::kOrganOptionId, "", "", 0, false, 0, 0, 0, 10, 10, 10, 10);
        box->SetChecked(true);
        m_bCreated = true;
    }
    ~OrganOptions() override { box.reset(); }
    std::unique_ptr<CCheckBox> box;
};

struct sWorld {
    testsupport::TempGameFolder dir;
    cltClient* client = nullptr;
};

// The client in game with the player's character, its buffs, two summons (one out) and the organ
// option ticked, so that all six panels show, and the panels built.
sWorld& World() {
    static sWorld* world = [] {
        platform::SetErrorEcho(false);
        auto* w = new sWorld();
        panelstest::WriteDateMoneyLayout();
        panelstest::WriteCharStatusLayout();
        panelstest::WriteSummonLayout();
        panelstest::WriteOrganLayout();
        WriteBenchSheet("Interface/Pannel/IMAGE_2x10_00_000.SPR", 11, 2, 10);
        WriteBenchSheet("Interface/Pannel/IMAGE_8x14_00_000_1.SPR", 5, 8, 14);
        WriteBenchSheet("Interface/Pannel/IMAGE_2x4_00_000.SPR", 4, 2, 4);
        WriteBenchSheet("Interface/Pannel/IMAGE_33x30_00_000.SPR", 8, 33, 30);
        WriteBenchSheet("Interface/Pannel/IMAGE_32x30_00_000.SPR", 2, 32, 30);
        WriteBenchSheet("Interface/MagicMgrDlg/MagicCoolTimeSummon.SPR", 10, 32, 30);
        WriteBenchSheet("Gimg/PREMIUM_STATUS.SPR", 18, 20, 16);
        WriteBenchSheet("GIMG/BufImage.SPR", 37, 20, 20);
        RegisterMenusDialogClasses(DialogClasses());
        DialogClasses().Set(DLG_SOUNDONOFF, {&Construct<OrganOptions>});
        testsupport::WriteTable("data/kindinfo_Unique.txt", "<data>\nnumber\tname\n1\tKIND_HERO\n2\tKIND_WOLF\n");
        testsupport::WriteTable("Data/KindInfo_Create.txt",
                                "<data>\nkind\tcode\nKIND_HERO\tHERO\t0\t0\t1\nKIND_WOLF\tWOLF\t0\t0\t1\n");
        auto* c = new cltClient();
        c->siProgramMode = PROGRAMMODE_CLIENT;
        c->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        auto* chars = c->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        CreateKindInfoSet(c);
        auto* me = new cltCharClient();
        cltPersonInfo person;
        person.clIP.clCommon.siLevel = 50;
        person.clIP.clCommon.siLife = 70;
        person.clIP.clCommon.siMana = 40;
        person.clIP.siMoney = 123456789;
        person.clHealthInfo.siHungry = -60;
        person.clBI.clBufInfo.SetBuf(0, 1, 5, 0, 100);
        person.clBI.clBufInfo.SetBuf(1, 28, 7, 0, 100);
        sSummon& summon = *person.clSummonInfo.GetSummon(0);  // out, with life, mana and stamina
        summon.siKind = 2;
        summon.uiValueA = 1;
        summon.clIP.siLevel = 10;
        summon.clIP.siLife = 30;
        summon.clIP.siMana = 20;
        summon.clIP.siBonus = 50;
        person.clSummonInfo.GetSummon(1)->siKind = 2;  // kept
        me->SetCharInfo(1, 100, 0, 0, 1, nullptr, nullptr, &person, nullptr);
        me->clParam.siMaxLife = me->clParam.siClassicMaxLife = 100;
        me->clParam.siMaxMana = me->clParam.siClassicMaxMana = 100;
        chars->SetForeignChar(1, me);
        chars->GetIDManager()->AddChar(1, 1, true, false);
        g_GraphicsDevice.CreateMemory(1024, 768, PIXELFORMAT_565);
        c->uiTiredState = 1;  // one premium icon
        c->clPannelManager.SetDate("Year 3, spring");
        c->CreateInterface(DLG_SOUNDONOFF, false);
        c->DrawPanel(0, 0);
        c->CreateInterface(DLG_PREMIUMSTATUS, false);
        c->CreateInterface(DLG_BUFFPANEL, false);
        for (SI16 index : {DLG_PANNELSUMMON, DLG_PANNELORGAN})  // the summons and the organ values
            if (CDialogBase* d = c->GetDialog(index)) d->Action();
        c->DrawPanel(0, 0);  // shows the summon panel
        for (SI16 index : {277, 279})  // built hidden; the game shows them on entering
            if (CDialogBase* d = c->GetDialog(index)) {
                d->Show(true);
                d->Action();
            }
        w->client = c;
        return w;
    }();
    return *world;
}

// The in-game frame: the manager's pass, then each panel drawn.
void DrawFrame(cltClient& client) {
    client.DrawPanel(0, 0);
    for (SI16 index : kPanels)
        if (CDialogBase* d = client.GetDialog(index); d && d->IsShown()) d->DrawDialog(0, 0);
}

struct sRect {
    SI32 x, y, w, h;
};

void BM_HudPanels(benchmark::State& state) {
    sWorld& world = World();
    cltClient& client = *world.client;
    CSurface16* back = g_GraphicsDevice.GetBackBuffer();
    if (!back || !g_GraphicsDevice.LockBackBuffer()) {
        state.SkipWithError("no back buffer");
        return;
    }
    DrawFrame(client);
    // the pixels the frame left in each panel's rectangle
    std::vector<sRect> rects;
    std::vector<std::vector<UI16>> pixels;
    const SI32 pitch = back->GetPitch() / 2, width = back->GetWidth(), height = back->GetHeight();
    UI16* base = back->GetPixels();
    for (SI16 index : kPanels) {
        CDialogBase* d = client.GetDialog(index);
        if (!d || !d->IsShown()) continue;
        sRect r{d->m_siX, d->m_siY, d->m_siWidth, d->m_siHeight};
        if (index == 279) {  // the row grows to the left of the origin
            r.x -= 340;
            r.w += 340;
            r.h += 2 * r.h;
        }
        r.x = r.x < 0 ? 0 : r.x;
        r.y = r.y < 0 ? 0 : r.y;
        if (r.x + r.w > width) r.w = width - r.x;
        if (r.y + r.h > height) r.h = height - r.y;
        if (r.w <= 0 || r.h <= 0) continue;
        std::vector<UI16> copy(static_cast<size_t>(r.w) * r.h);
        for (SI32 row = 0; row < r.h; ++row)
            std::memcpy(&copy[static_cast<size_t>(row) * r.w], base + (r.y + row) * pitch + r.x, r.w * 2u);
        rects.push_back(r);
        pixels.push_back(std::move(copy));
    }
    auto pasted = [&](bool byKey) {
        UI32 n = 0;
        for (SI16 index : kPanels)
            if (CDialogBase* d = client.GetDialog(index))
                if (const CPixelSnapshot* s = d->GetPixelSnapshot()) n += byKey ? s->KeyHits() : s->Hits();
        return n;
    };
    const UI32 hitsBefore = pasted(false), keyHitsBefore = pasted(true);
    const int frames = BenchCount(200, 5);
    double panelNs = 0, copyNs = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int f = 0; f < frames; ++f) DrawFrame(client);
        auto t1 = Clock::now();
        for (int f = 0; f < frames; ++f)
            for (size_t i = 0; i < rects.size(); ++i) {
                const sRect& r = rects[i];
                for (SI32 row = 0; row < r.h; ++row)
                    std::memcpy(base + (r.y + row) * pitch + r.x, &pixels[i][static_cast<size_t>(row) * r.w], r.w * 2u);
            }
        benchmark::ClobberMemory();
        auto t2 = Clock::now();
        panelNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        copyNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    g_GraphicsDevice.UnlockBackBuffer();
    const double n = double(state.iterations()) * frames;
    state.counters["panels_us"] = panelNs / n / 1000;
    state.counters["copy_us"] = copyNs / n / 1000;
    state.counters["panels/copy"] = copyNs > 0 ? panelNs / copyNs : 0;
    // panels a frame pasted, and of those the ones pasted by key without their draws made
    state.counters["pasted"] = (pasted(false) - hitsBefore) / n;
    state.counters["pasted_by_key"] = (pasted(true) - keyHitsBefore) / n;
    if (rects.size() < std::size(kPanels)) {
        std::string built;
        for (SI16 index : kPanels)
            built += std::to_string(index) + (client.GetDialog(index) ? (client.GetDialog(index)->IsShown() ? "+ " : "- ") : "0 ");
        state.SkipWithError(("the panels were not built: " + built).c_str());
    }
}
BENCHMARK(BM_HudPanels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
