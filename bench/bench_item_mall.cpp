// One frame of the item mall window: the hero's fitting preview (four part layers) and a page of six
// products (each slot's frame, item image and price) drawn with the window and its close button and
// balance, against the same sprites drawn by plain PutSpr calls, in the same run. Counter:
// mall/putspr, the ratio (goal 1.5 or less).
// The figures: bench_item_mall --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//   --benchmark_report_aggregates_only=true (the medians' ratios).
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "bench/BenchSmoke.h"
#include "client/cltClient.h"
#include "client/dialogtable/DialogTable.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltHeroImage.h"
#include "common/items/cltItemInfo.h"
#include "common/items/cltItemManagerClient.h"
#include "common/records/ItemTypeNumbers.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/mall/MallFamily.h"
#include "dialogs/mall/itemmall/CNNewItemMallDlg.h"
#include "graphics/CGraphics.h"
#include "graphics/CGraphicsDevice.h"
#include "interface/CInterfaceMgr.h"
#include "platform/ErrorSink.h"
#include "tests/NLib/SprFixture.h"
#include "tests/common/characters/HeroImageFixture.h"
#include "tests/dialogs/mall/MallLayouts.h"
#include "tests/support/GameFolder.h"

namespace {

using Mall = CNNewItemMallDlg;

constexpr const char* kSlotFrame = "NInterface/Image/Image_96x80_00_000.SPR";
constexpr const char* kCloseButton = "NInterface/Button/Button_16X15_00_000.Spr";  // every closable window's
constexpr SI32 kFirstItem = 23000;
constexpr SI32 kWalk = 7;  // the preview's action

// A sheet of frames whose pixels are opaque where `opaque(x, y)` holds.
std::vector<UI8> Sheet(SI32 frames, SI32 w, SI32 h, const std::function<bool(SI32, SI32)>& opaque) {
    testsupport::SprFixture f;
    f.version = SPR_VERSION_WITH_PALETTE;
    f.width = w;
    f.height = h;
    for (SI32 i = 0; i < 256; ++i) f.palette565[i] = f.palette555[i] = static_cast<UI16>(0x1000 + i);
    for (SI32 i = 0; i < frames; ++i) {
        std::vector<UI8> px(static_cast<size_t>(w) * h, SPR_TRANSPARENT_RUN);
        for (SI32 y = 0; y < h; ++y)
            for (SI32 x = 0; x < w; ++x)
                if (opaque(x, y)) px[static_cast<size_t>(y) * w + x] = static_cast<UI8>(1 + (i + x + y) % 200);
        f.AddPixels(px);
    }
    return f.Bytes();
}

bool Ellipse(SI32 x, SI32 y, SI32 w, SI32 h) {
    const double dx = (x + 0.5 - w / 2.0) / (w / 2.0), dy = (y + 0.5 - h / 2.0) / (h / 2.0);
    return dx * dx + dy * dy <= 1.0;
}

struct sWorld {
    testsupport::TempGameFolder dir;
    cltClient* client = nullptr;
    Mall* mall = nullptr;
};

// The client in game with the player's hero, six mall products with item images, and the mall
// window open on their page in a screen mode that draws the preview.
sWorld& World() {
    static sWorld* world = [] {
        platform::SetErrorEcho(false);
        auto* w = new sWorld();
        std::map<SI16, std::string> images;
        for (SI32 i = 0; i < Mall::kSlots; ++i) images[static_cast<SI16>(Mall::ID_FRAME1 + i)] = kSlotFrame;
        malltest::WriteNewItemMallLayoutWithImages(images);
        // a slot's frame: a border 4 pixels wide around a transparent inside
        w->dir.Write(herotest::Local(kSlotFrame), Sheet(2, 96, 80, [](SI32 x, SI32 y) {
                         return x < 4 || y < 4 || x >= 92 || y >= 76;
                     }));
        w->dir.Write(herotest::Local(kCloseButton), Sheet(60, 16, 15, [](SI32, SI32) { return true; }));
        w->dir.Write("GImg/ItemImg01.spr", Sheet(Mall::kSlots, 40, 40, [](SI32, SI32) { return true; }));
        // the bare hero walking: armour, helmet and both hands, five direction rows of four frames
        herotest::WriteTables(w->dir);
        herotest::MinSpec min;
        min.image = kWalk;
        min.rows = herotest::FiveRows({2, 1, 3, 4, 0, 0, 0, 0});
        herotest::WriteMin(w->dir, std::string("TP1") + herotest::kActionCodes[kWalk] + ".Min", min);
        for (const char* part : {"TORTP1", "HEDTP1", "RHDTP1", "LHDTP1"})
            w->dir.Write(std::string("CCD/ImageData/KOR01") + part + herotest::kActionCodes[kWalk] + ".Spr",
                         Sheet(20, 90, 110, [](SI32 x, SI32 y) { return Ellipse(x, y, 90, 110); }));

        RegisterMallDialogClasses(DialogClasses());
        auto* c = new cltClient();
        c->siProgramMode = PROGRAMMODE_CLIENT;
        c->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        CreateHeroImageObjects(c);
        auto* items =
            c->Install(MainManagerMember<cltItemManager>(), new cltItemManagerClient(nullptr, PROGRAMMODE_CLIENT));
        items->InitItemTypes();
        auto* chars = c->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        auto* me = new cltCharClient();
        cltPersonInfo person;
        person.clBI.SetKind(1);
        person.clIP.clCommon.siLevel = 50;
        me->SetCharInfo(1, 100, 0, 0, 1, nullptr, nullptr, &person, nullptr);
        chars->SetForeignChar(1, me);
        chars->GetIDManager()->AddChar(1, 1, true, false);
        c->siScreenMode = 2;
        sItemMallProduct products[Mall::kSlots];
        for (SI32 i = 0; i < Mall::kSlots; ++i) {
            cltItem item;
            item.InitUnique(static_cast<SI16>(kFirstItem + i));
            items->AddItemInfo(0, 0, "Mall item", ITEMTYPE_HAT, 1, nullptr, nullptr, nullptr, "", "", 1, 0, &item, 0, 0,
                               nullptr, false, 0);
            items->GetItemInfo(kFirstItem + i)->siImageIndex = i;
            sItemMallProduct& p = products[i];
            p.Init();
            p.clItem[0].InitUnique(static_cast<SI16>(kFirstItem + i));
            p.siProductKey = i + 1;
            p.siImageUnique = kFirstItem + i;
            p.siPrice = 1200 * (i + 1);
            std::snprintf(p.szName, sizeof p.szName, "Hat %d", static_cast<int>(i + 1));
        }
        c->CreateInterface(Mall::kIndex, false);
        w->mall = dynamic_cast<Mall*>(c->GetDialog(Mall::kIndex));
        if (w->mall) {
            w->mall->ShowPage(1, 3, products);
            w->mall->SetBalance(123456, 0);
        }
        w->client = c;
        platform::TakeRecordedErrors();
        return w;
    }();
    return *world;
}

// Keeps the sprite draws of one frame.
class DrawRecorder : public ISprDrawRecorder {
public:
    void OnSprDraw(const sSprDrawRecord& r) override { draws.push_back(r); }
    std::vector<sSprDrawRecord> draws;
};

void BM_ItemMallFrame(benchmark::State& state) {
    sWorld& world = World();
    if (!world.mall) {
        state.SkipWithError("the mall window was not built");
        return;
    }
    if (!g_Graphics.InitMemory(1024, 768, PIXELFORMAT_565) || g_GraphicsDevice.LockBackBuffer() != 1) {
        state.SkipWithError("no memory device");
        return;
    }
    Mall& mall = *world.mall;
    mall.DrawDialog(0, 0);  // loads the sprites
    DrawRecorder recorder;
    g_Graphics.SetDrawRecorder(&recorder);
    mall.DrawDialog(0, 0);
    g_Graphics.SetDrawRecorder(nullptr);
    std::vector<sSprDrawRecord> plain;
    for (const sSprDrawRecord& r : recorder.draws)
        if (r.call == eSprDraw::Spr) plain.push_back(r);

    const int frames = BenchCount(200, 5);
    double mallNs = 0, plainNs = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int f = 0; f < frames; ++f) mall.DrawDialog(0, 0);
        auto t1 = Clock::now();
        for (int f = 0; f < frames; ++f)
            for (const sSprDrawRecord& r : plain)
                g_Graphics.PutSpr(static_cast<const CSprFile*>(r.image), r.x, r.y, r.frame, r.mirror);
        benchmark::ClobberMemory();
        auto t2 = Clock::now();
        mallNs += std::chrono::duration<double, std::nano>(t1 - t0).count();
        plainNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    }
    g_GraphicsDevice.UnlockBackBuffer();
    const double n = double(state.iterations()) * frames;
    state.counters["mall_us"] = mallNs / n / 1000;
    state.counters["putspr_us"] = plainNs / n / 1000;
    state.counters["mall/putspr"] = plainNs > 0 ? mallNs / plainNs : 0;
    state.counters["sprites"] = static_cast<double>(plain.size());
    // the close button, four hero layers, and each slot's frame and item image
    if (plain.size() != 1 + 4 + 2 * Mall::kSlots || recorder.draws.size() != plain.size())
        state.SkipWithError(("the frame drew " + std::to_string(recorder.draws.size()) + " sprites, " +
                             std::to_string(plain.size()) + " plainly")
                                .c_str());
}
BENCHMARK(BM_ItemMallFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
