#pragma once
// A client in game for the mouse picking, the in-game action pass and the clicks on the world: small
// kind and text tables, a 40 x 40 map, scripted image hits, and the recording doubles of the dialogs
// (a test of the stand-ins' own answers keeps the stand-ins instead).
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NClientSettings.h"
#include "NLib/NPacket.h"
#include "NLib/NTextMgr.h"
#include "client/input/GameInput.h"
#include "client/frame/MainWindow.h"
#include "client/input/MouseObject.h"
#include "client/input/WorldInputFaces.h"
#include "client/cltClient.h"
#include "common/records/TupleRecords.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/combat/cltMagicManager.h"
#include "common/characters/cltScreenMsg.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltMapTypeManager.h"
#include "common/records/KindConstants.h"
#include "common/records/cltCharAnimationManager.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltOrderBuffer.h"
#include "common/records/cltPersonInfo.h"
#include "graphics/CursorManager.h"
#include "graphics/HoverText.h"
#include "interface/CDialogController.h"
#include "interface/CInterfaceMgr.h"
#include "interface/InterfaceScreen.h"
#include "interface/CMsgBoxDlg.h"
#include "platform/ErrorSink.h"
#include "platform/NullWindow.h"
#include "tests/client/RecordingActionClient.h"
#include "tests/support/FakeCharClient.h"
#include "tests/support/FakeClientCore.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/RecordingDialogs.h"
#include "common/records/DialogIndexCore.h"
#include "common/records/DialogIndexMenus.h"

namespace worldinputtest {

enum : SI32 {
    K_HERO = 1, K_WOLF, K_HORSE, K_DAILYQUEST, K_DAILYQUEST2, K_EVENTGATE, K_PIRATESHIP_GATE, K_POLLINGGATE,
    K_BALLOTBOX, K_SERVERGATE, K_ROBIGATE, K_HALLOWEENPC, K_MERCHANT,
};
const char* const kKindNames[] = {
    nullptr, "KIND_HERO", "KIND_WOLF", "KIND_HORSE", "KIND_DAILYQUEST", "KIND_DAILYQUEST2", "KIND_EVENTGATE",
    "KIND_PIRATESHIP_GATE", "KIND_POLLINGGATE", "KIND_BALLOTBOX", "KIND_SERVERGATE", "KIND_ROBIGATE",
    "KIND_HALLOWEENPC", "KIND_CHINAMERCHANT",
};
const char* const kSounds[] = {"SOUND_EFFECT_HERO_MOVING", "SOUND_EFFECT_HORSE_MOVE", "SOUND_EFFECT_WOLF_MOVE",
                               "SOUND_EFFECT_ITEM_PICKUP", "SOUND_EFFECT_OPEN_HORSE"};
constexpr SI32 kFirstSound = 500;
constexpr SI32 kMapIndex = 5;
constexpr SI32 kMapType = 20;

using WorldClient = testsupport::RecordingActionClient;

// A 40 x 40 map of the fixture's type whose village structure images cover every screen point,
// under the name given.
class StructureMap : public cltMapClient {
public:
    StructureMap(SI32 index, SI32 type, cltCharTable* chars, const char* name)
        : cltMapClient(index, type, 40, 40, 0, 0, chars, nullptr, nullptr), m_pszName(name) {}
    bool HitStructureImage(SI32, SI32, SI32) const override { return true; }
    const char* GetStructureName(SI32) const override { return m_pszName; }

private:
    const char* m_pszName;
};

// A character's pixel position, which the image hit test measures from.
struct PixelPosOf : cltCharCommon {
    static sPixelPos& Of(cltCharCommon* c) { return c->*(&PixelPosOf::clPixelPos); }
};

inline std::vector<UI8> Bytes(std::initializer_list<int> list) {
    std::vector<UI8> out;
    for (int b : list) out.push_back(static_cast<UI8>(b));
    return out;
}

class WorldInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        MouseClickState = sMouseClickState();
        HoverFlags = 0;
        LastMoveSoundTime = 0;
        MouseRememberTime = 0;
        g_clClientSettings = sClientSettings();
        if (UsesRecordingDialogs()) testsupport::RegisterRecordingDialogs();
        std::string kinds = "<data>\nnumber\tname\n", create = "<data>\nkind\tcode\n";
        for (SI32 k = 1; k <= K_MERCHANT; ++k) {
            kinds += std::to_string(k) + "\t" + kKindNames[k] + "\n";
            create += std::string(kKindNames[k]) + "\tK" + std::to_string(k) + "\t0\t0\t1\n";
        }
        testsupport::WriteTable("data/kindinfo_Unique.txt", kinds);
        testsupport::WriteTable("Data/KindInfo_Create.txt", create);
        std::string sounds = "<data>\nnumber\tname\n";
        for (size_t i = 0; i < std::size(kSounds); ++i)
            sounds += std::to_string(kFirstSound + i) + "\t" + kSounds[i] + "\n";
        testsupport::WriteTable("data/SoundInfo_Unique.txt", sounds);
        std::string texts = "Key\tKorea\tChina\tJapan\tEnglish\tTaiwan\n";
        auto text = [&texts](int key, const std::string& t) {
            texts += std::to_string(key) + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\t" + t + "\n";
        };
        for (int key : {1105, 1106, 1107, 1108, 1119, 1120, 1121, 1122, 1123, 1124, 599, 7021, 6998, 7830, 7854,
                        5598, 512, 1093, 1094, 1937, 5745, 7203, 7204, 10096, 10097, 495, 496, 1092, 6656})
            text(key, "t" + std::to_string(key));
        text(6027, "from level %d");
        text(8073, "level %d first");
        testsupport::WriteTable("TextMgr\\TextMgr.txt", texts);

        client = std::make_unique<WorldClient>();
        client->siProgramMode = PROGRAMMODE_CLIENT;
        client->siDevRegion = DEVREGION_KOREA;  // the first text column
        client->CreateLogWriter();
        client->LoadTexts();
        CreateNameValueTable(client.get());
        kindSet = CreateKindInfoSet(client.get());
        ASSERT_NE(kindSet, nullptr);
        kindSet->GetKindInfo(K_HERO)->uiAtb = ATB_HERO | ATB_MOVE | ATB_ATTACK;
        ASSERT_EQ(kindSet->GetKindInfo(K_HERO)->clCharAniManager.Add(ANITYPE_ATTACK, 0, nullptr, 0, 2, 1, 0, 0, 0, 0,
                                                                      0, 0, 0),
                  1);
        kindSet->GetKindInfo(K_WOLF)->uiAtb = ATB_MONSTER | ATB_ATTACK;
        kindSet->GetKindInfo(K_HORSE)->uiAtb = ATB_HORSE;
        for (SI32 k = K_DAILYQUEST; k <= K_MERCHANT; ++k) kindSet->GetKindInfo(k)->uiAtb = ATB_SYSTEMNPC;
        maps = client->Install(MainManagerMember<cltMapManager>(), new cltMapManager(PROGRAMMODE_CLIENT, 0, nullptr));
        cm = client->Install(MainManagerMember<cltCharManager>(), new cltCharManager(PROGRAMMODE_CLIENT));
        client->pclCharTable = cm;
        client->Install(MainManagerMember<cltOrderBuffer>(), new cltOrderBuffer());
        client->Install(MainManagerMember<cltScreenMsg>(), new cltScreenMsg());
        client->Install(MainManagerMember<CCursorManager>(), new CCursorManager());
        // a map type whose first village site covers tiles 8..15
        sStructureSlotPos sites[MAX_STRUCTURE_SLOT] = {{8, 8}};
        sMapTypeValues values;
        values.pSites = sites;
        ASSERT_TRUE(maps->GetMapTypeManager()->AddMapType(kMapType, values));
        dir.MakeDir("map/Test");
        cltMapClient(kMapIndex, kMapType, 40, 40, 0, 0, nullptr, nullptr, nullptr).SaveMap("map\\Test\\Test.Map");
        map = maps->LoadMapFile(kMapIndex, kMapType, "map\\Test\\Test.Map", cm, nullptr, nullptr);
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(maps->SetCurrentMap(kMapIndex));
        Aim(10, 10);
        client->pclWindow = &window;
        client->siScreenWidth = 800 + 2 * cltClient::kViewMarginX;
        client->siScreenHeight = 600 + 2 * cltClient::kViewMarginY;
        client->Install(MainManagerMember<CInterfaceMgr>(), new CInterfaceMgr());
        core.openDialog = [this](SI32 index) { client->CreateInterface(static_cast<SI16>(index), false); };
        me = new testsupport::FakeCharClient();
        ownMe.reset(me);
        ASSERT_TRUE(cm->SetForeignChar(1, me));
        Place(1, 100, K_HERO, 10, 10, 30);
        client->sent.clear();  // the player's set-up requests (7220, 243, 7202)
        input = &client->GetGameInput();
        input->GetMouse().SetHoverTextList(&labels);

        platform::SetDebugSink([this](const char* text) { traces.push_back(text); });
        platform::TakeRecordedErrors();
    }
    void TearDown() override {
        core.openDialog = nullptr;
        platform::SetDebugSink(nullptr);
        input = nullptr;
        client.reset();
        DialogClasses().ResetToDefaults();
        platform::TakeRecordedErrors();
    }
    // False: the rows keep the program's classes (the stand-ins).
    virtual bool UsesRecordingDialogs() const { return true; }

    cltCharCommon* Place(SI32 id, SI32 unique, SI32 kind, SI32 x, SI32 y, SI32 level = 30, const char* name = "Someone") {
        cltCharCommon* c = cm->GetChar(id);
        if (!c) {
            ADD_FAILURE() << "no object at id " << id;
            return nullptr;
        }
        auto person = std::make_unique<cltPersonInfo>();
        person->clBI.SetKind(static_cast<UI16>(kind));
        person->clBI.SetMapIndex(kMapIndex);
        person->clBI.SetX(static_cast<SI16>(x));
        person->clBI.SetY(static_cast<SI16>(y));
        person->clBI.clPerson.Set(0, name);
        person->clIP.clCommon.siLevel = level;
        person->clIP.clCommon.siLife = 100;
        c->SetCharInfo(id, unique, 0, 0, 1, map, nullptr, person.get(), nullptr);
        c->SetName(name);  // a person's set-up clears its name: it comes on its own
        ApplyHits();
        return c;
    }

    // The current map becomes a StructureMap of the same village, and the player stands on it again.
    void UseStructureMap(const char* name) {
        auto* next = new StructureMap(kMapIndex, kMapType, cm, name);
        next->siVillageUnique = map->siVillageUnique;
        ASSERT_TRUE(maps->SetMap(kMapIndex, next));
        ASSERT_TRUE(maps->SetCurrentMap(kMapIndex));
        map = next;
        Place(1, 100, K_HERO, 10, 10, me->GetLevel());
        Aim(10, 10);
    }
    // The mouse over a tile: the view is centred on it and the event comes at the view's centre.
    void Aim(SI32 x, SI32 y) {
        static_cast<cltMapClient*>(map)->SetViewPos(x, y);
    }
    sMouseEvent Event() {
        sMouseEvent e;
        e.siX = 400;
        e.siY = 300;
        return e;
    }
    // One pass with an event and the click flags given.
    void Pass(bool left = false, bool right = false, bool dbl = false) {
        MouseClickState.siLeftReleased = left;
        MouseClickState.siRightReleased = right;
        MouseClickState.siDoubleClickReleased = dbl;
        client->PushMouseEvent(Event());
        ApplyHits();
        input->Pass();
    }
    // A click after a first pass that enables clicks.
    void Click(bool left, bool right = false, bool dbl = false) {
        if (!input->bClickEnabled) Pass();
        Pass(left, right, dbl);
    }
    std::vector<std::vector<UI8>> SentOfType(UI16 type) const {
        std::vector<std::vector<UI8>> out;
        for (const auto& m : client->sent)
            if (m.size() >= 5 && (m[3] | m[4] << 8) == type) out.push_back(m);
        return out;
    }
    std::vector<std::string> HeadTexts() const {
        std::vector<std::string> out;
        for (SI32 i = 0; i < MainManager<cltScreenMsg>(client)->GetMsgCount(); ++i)
            out.push_back(MainManager<cltScreenMsg>(client)->GetMsg(i));
        return out;
    }
    std::vector<sOrder> TakeOrders() {
        std::vector<sOrder> out;
        sOrder o;
        while (MainManager<cltOrderBuffer>(client)->TakeNextRequest(&o)) out.push_back(o);
        return out;
    }
    SI32 Sound(const char* name) const { return client->GetUniqueFromHash(name); }
    bool Has(SI16 index) const { return GetWorldDialog(client.get(), index) != nullptr; }
    // A monster on the other side from the player's: an enemy.
    cltCharCommon* PlaceEnemy(SI32 id, SI32 x, SI32 y) {
        cltCharCommon* c = Place(id, 9000 + id, K_WOLF, x, y);
        c->clStatus.siValue1 = SIDE_A;
        me->clStatus.siValue1 = SIDE_B;
        return c;
    }
    // The message box on screen (dialog 0), null when none.
    CMsgBoxDlg* Box() const { return dynamic_cast<CMsgBoxDlg*>(client->GetDialog(DLG_MSGBOX0)); }
    std::vector<UI8> BoxData() const {
        return std::vector<UI8>(Box()->GetData(), Box()->GetData() + Box()->GetDataLength());
    }
    void CloseBox() { client->DestroyInterface(client->GetDialog(DLG_MSGBOX0)); }
    // The notify box, opened.
    CDialogBase* NotifyDialog() {
        OpenWorldDialog(client.get(), DLG_NOTIFYMSG);
        return client->GetDialog(DLG_NOTIFYMSG);
    }
    testsupport::RecordingNotifyMsg* Notify() {
        return dynamic_cast<testsupport::RecordingNotifyMsg*>(NotifyDialog());
    }

    testsupport::TempGameFolder dir;
    platform::NullWindow window;
    testsupport::FakeClientCore core;  // the toolkit opens dialogs through the client's table
    CHoverTextList labels;
    std::unique_ptr<WorldClient> client;
    std::unique_ptr<testsupport::FakeCharClient> ownMe;
    cltKindInfoSet* kindSet = nullptr;
    cltMapManager* maps = nullptr;
    cltCharManager* cm = nullptr;
    cltMapCommon* map = nullptr;
    testsupport::FakeCharClient* me = nullptr;
    cltGameInput* input = nullptr;
    // The scripted image hits, id -> distance: a listed character's image covers every screen point,
    // its distance from the mouse growing with the one given (so their order is kept); the others'
    // images cover none. Applied on each change, each placing and each pass.
    struct HitScript {
        WorldInputTest* test;
        std::map<SI32, SI32> ids;
        HitScript& operator=(std::initializer_list<std::pair<const SI32, SI32>> list) {
            ids = list;
            test->ApplyHits();
            return *this;
        }
        void clear() {
            ids.clear();
            test->ApplyHits();
        }
    };
    HitScript hits{this, {}};
    void ApplyHits() {
        for (SI32 id = 1; cm && id < 450; ++id) {
            cltCharClient* c = cm->GetCharClient(id);
            if (!c) continue;
            const auto it = hits.ids.find(id);
            const bool hit = it != hits.ids.end();
            const SI32 box[4] = {-30000, -30000, 30000, 30000};
            for (SI32 i = 0; i < 4; ++i) c->siScreenBox[i] = hit ? box[i] : 0;
            // far to the right of any mouse point, so the distance is kFar + d - x
            constexpr SI32 kFar = 5000;
            if (hit) PixelPosOf::Of(c) = sPixelPos{kFar + it->second, 0};
        }
    }
    std::vector<std::string> traces;
};

}  // namespace worldinputtest
