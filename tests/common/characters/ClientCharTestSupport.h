#pragma once
// Helpers of the client character tests: a client main object with the test map in view through its
// fake view, small sprites for the global images and the kinds' animations, the player at id 1 and
// the drawing recorder.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NTextMgr.h"
#include "NLib/Services.h"
#include "common/characters/RankMarkTable.h"
#include "common/characters/cltCharClient.h"
#include "common/combat/cltEffectMaker.h"
#include "common/map/MapClientServices.h"
#include "common/map/cltMapClient.h"
#include "common/records/cltHorseManager.h"
#include "tests/NLib/SprFixture.h"
#include "tests/common/characters/CharTestSupport.h"
#include "tests/support/RecordingGraphics.h"

namespace clienttest {

// frames frames of w x h, frame i filled with index i + 1.
inline std::vector<UI8> SpriteBytes(SI32 frames, SI32 w, SI32 h) {
    testsupport::SprFixture f;
    f.width = w;
    f.height = h;
    for (SI32 i = 0; i < frames; ++i)
        EXPECT_TRUE(f.AddPixels(std::vector<UI8>(static_cast<size_t>(w) * h, static_cast<UI8>(i + 1))));
    return f.Bytes();
}

inline std::unique_ptr<CSprFile> MakeSprite(SI32 frames, SI32 w, SI32 h) {
    const std::vector<UI8> bytes = SpriteBytes(frames, w, h);
    auto spr = std::make_unique<CSprFile>();
    EXPECT_TRUE(spr->LoadFromMemory(bytes.data(), bytes.size(), PIXELFORMAT_565));
    return spr;
}

// One drawing call as the tests compare it.
struct Drawn {
    eSprDraw call;
    const void* image;
    SI32 frame;
    SI32 x;
    SI32 y;
    bool mirror;
    bool operator==(const Drawn& o) const {
        return call == o.call && image == o.image && frame == o.frame && x == o.x && y == o.y && mirror == o.mirror;
    }
};

inline std::vector<Drawn> DrawnOf(const testsupport::RecordingGraphics& r) {
    std::vector<Drawn> out;
    for (const auto& d : r.Records()) out.push_back({d.call, d.image, d.frame, d.x, d.y, d.mirror});
    return out;
}

inline std::ostream& operator<<(std::ostream& os, const Drawn& d) {
    return os << "{call " << static_cast<int>(d.call) << " frame " << d.frame << " at " << d.x << "," << d.y
              << (d.mirror ? " mirrored" : "") << "}";
}

class ClientCharTest : public chartest::CharTest {
protected:
    void SetUp() override {
        CharTest::SetUp();
        SetService<cltEffectObjects>(&cltEffectMaker::Instance());
        Start(PROGRAMMODE_CLIENT);
        view = dynamic_cast<cltMapClient*>(map);
        ASSERT_NE(view, nullptr);
        // tile (10, 10) is drawn at screen point (400, 300), the centre of the view
        view->SetViewPos(10, 10);
        MapScreen().clViewRect = {0, 0, 799, 599};
        MainManager<cltMapManager>(main)->SetCurrentMap(kMapIndex);
        main->CurrentClock = 100000;
        main->uiFrame = 1000;
        horses = main->Install(MainManagerMember<cltHorseManager>(), new cltHorseManager());
        ASSERT_TRUE(horses->AddType(3, "HRS3", "Horse", chartest::KIND_HORSE, 0, 0));

        // the wolf: one still 40 x 60 animation, feet 10 pixels above its bottom, body 50 % by 80 %
        wolfBytes = SpriteBytes(4, 40, 60);
        // read through the graphics core at the first draw, from the game folder
        dir.Write("wolf.spr", wolfBytes);
        cltKindInfo* wolf = kinds->GetKindInfo(chartest::KIND_WOLF);
        wolf->clCharAniManager.Add(ANITYPE_WAIT0, 0, "wolf.spr", 0, 4, 4, 1, 0, -1, 0, 0, 0, -1);
        wolf->siLayout[1] = -1;
        wolf->siLayout[2] = 10;
        wolf->siLayout[3] = 50;
        wolf->siLayout[4] = 80;
        kinds->GetKindInfo(chartest::KIND_HERO)->siLayout[1] = -1;
        kinds->GetKindInfo(chartest::KIND_HORSE)->siLayout[1] = -1;
        kinds->GetKindInfo(chartest::KIND_HORSE)->clCharAniManager.Add(ANITYPE_WAIT0, 0, "wolf.spr", 0, 4, 4, 1, 0, -1,
                                                                        0, 0, 0, -1);
        chat = std::make_unique<CDrawChatSurface>();
        core.pclChatSurface = chat.get();
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        RankMarkTable() = cltRankMarkTable();
        cltCharClient::s_pfnCreateOffScreen = savedOffScreen;
        CharTest::TearDown();
        ClearService<cltEffectObjects>(&cltEffectMaker::Instance());
    }

    // The player's own object at id 1.
    cltCharClient* AddPlayer(SI32 charUnique = 7, SI32 kind = chartest::KIND_HERO) {
        auto c = std::make_unique<cltCharClient>();
        cltCharClient* p = c.get();
        EXPECT_TRUE(cm->SetForeignChar(1, p));
        owned.push_back(std::move(c));
        Place(1, charUnique, kind);
        main->myCharUnique = charUnique;
        return p;
    }
    cltCharClient* Client(SI32 id) { return dynamic_cast<cltCharClient*>(cm->GetChar(id)); }
    // A global image made for the test.
    CSprFile* Image(SI32 n, SI32 frames = 1, SI32 w = 20, SI32 h = 10) {
        sprites.push_back(MakeSprite(frames, w, h));
        main->images[n] = sprites.back().get();
        return sprites.back().get();
    }
    // The types of the messages sent, in order.
    std::vector<SI32> SentTypes() const {
        std::vector<SI32> out;
        for (const auto& m : main->sent) out.push_back(GetPacketType(m.data()));
        return out;
    }
    const std::vector<UI8>* Sent(UI16 type) const {
        for (const auto& m : main->sent)
            if (GetPacketType(m.data()) == type) return &m;
        return nullptr;
    }
    void NextFrame(UI32 ms = 50) {
        main->uiFrame++;
        main->CurrentClock += ms;
    }

    std::unique_ptr<CDrawChatSurface> chat;
    cltMapClient* view = nullptr;
    cltHorseManager* horses = nullptr;
    std::vector<UI8> wolfBytes;
    std::vector<std::unique_ptr<CSprFile>> sprites;
    SI32 (*savedOffScreen)(std::unique_ptr<CSurface16>&, SI32, SI32, UI16) = cltCharClient::s_pfnCreateOffScreen;
};

}  // namespace clienttest
