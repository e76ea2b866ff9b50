#pragma once
// The client in game of the action tests with the menus family registered, the panels' layouts and
// their bar, marker and portrait sprites written (frame f of each is filled with colour index f + 1),
// the player's parameters bound to its person record, and "t<n>" texts for the panels.
#include <string>
#include <vector>

#include "client/ClientHooks.h"
#include "client/dialogtable/DialogTable.h"
#include "common/characters/cltCharClient.h"
#include "dialogs/menus/MenusFamily.h"
#include "platform/Clock.h"
#include "tests/NLib/SprFixture.h"
#include "tests/client/ActionFixture.h"
#include "tests/dialogs/menus/panels/PanelsLayouts.h"
#include "tests/support/RecordingGraphics.h"

namespace panelstest {

// frames frames of w x h, frame f filled with index f + 1.
inline std::vector<UI8> Sheet(SI32 frames, SI32 w, SI32 h) {
    testsupport::SprFixture f;
    f.version = SPR_VERSION_WITH_PALETTE;
    f.width = w;
    f.height = h;
    for (SI32 i = 0; i < 256; ++i) f.palette565[i] = f.palette555[i] = static_cast<UI16>(0x1000 + i);
    for (SI32 i = 0; i < frames; ++i)
        EXPECT_TRUE(f.AddPixels(std::vector<UI8>(static_cast<size_t>(w) * h, static_cast<UI8>(i + 1))));
    return f.Bytes();
}

inline void WriteSheet(const char* path, SI32 frames, SI32 w, SI32 h) {
    const std::vector<UI8> bytes = Sheet(frames, w, h);
    testsupport::WriteGameFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// A draw seen by the recorder: frame, x, y and whether it was screen-blended.
struct sDraw {
    SI32 frame;
    SI32 x;
    SI32 y;
    bool screen;
    bool operator==(const sDraw&) const = default;
};

inline std::vector<sDraw> DrawsOf(const testsupport::RecordingGraphics& rec, const void* image) {
    std::vector<sDraw> out;
    for (const auto& r : rec.OfImage(image)) out.push_back({r.frame, r.x, r.y, r.call == eSprDraw::Screen});
    return out;
}

class PanelsFixture : public testsupport::ActionFixture {
protected:
    void SetUp() override {
        ActionFixture::SetUp();
        platform::SetFakeClock(10000);
        RegisterMenusDialogClasses(DialogClasses());
        InstallClientHooks(client.get());
        WriteDateMoneyLayout();
        WriteCharStatusLayout();
        WriteSummonLayout();
        WriteOrganLayout();
        WriteSheet("Interface/Pannel/IMAGE_2x10_00_000.SPR", 11, 2, 10);
        WriteSheet("Interface/Pannel/IMAGE_8x14_00_000_1.SPR", 5, 8, 14);
        WriteSheet("Interface/Pannel/IMAGE_2x4_00_000.SPR", 4, 2, 4);
        WriteSheet("Interface/Pannel/IMAGE_33x30_00_000.SPR", 8, 33, 30);
        WriteSheet("Interface/Pannel/IMAGE_32x30_00_000.SPR", 2, 32, 30);
        WriteSheet("Interface/MagicMgrDlg/MagicCoolTimeSummon.SPR", 10, 32, 30);
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {5828, 5829}) text(key, "t" + std::to_string(key));
        for (int key = 10001; key <= 10012; ++key) text(key, "t" + std::to_string(key));
        text(5889, "ill %s");
        text(4837, " gold");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);
        client->LoadTexts();
        me->clParam.pclIP = &Person().clIP;
        SetMaxima(100, 100);
    }
    void TearDown() override {
        platform::ClearFakeClock();
        ActionFixture::TearDown();
    }
    void SetMaxima(SI32 life, SI32 mana) {
        me->clParam.siMaxLife = me->clParam.siClassicMaxLife = life;
        me->clParam.siMaxMana = me->clParam.siClassicMaxMana = mana;
    }
    cltHealthInfo& Health() { return Person().clHealthInfo; }
};

}  // namespace panelstest
