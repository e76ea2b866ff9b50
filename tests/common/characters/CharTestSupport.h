#pragma once
// Helpers of the character tests: a main object whose send slot records, a few kinds loaded from
// small tables, a map of 40 by 40 tiles at map index 5 held by the map manager, and the placement of
// a character.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "common/records/TupleRecords.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/characters/cltIDManager.h"
#include "common/items/ItemServices.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/records/KindConstants.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltPersonInfo.h"
#include "platform/ErrorSink.h"
#include "platform/Random.h"
#include "tests/support/FakeClientCore.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace chartest {

enum : SI32 { KIND_HERO = 1, KIND_WOLF = 2, KIND_HORSE = 3, KIND_JOKER = 4, KIND_BOMB = 5, KIND_DOG = 6 };

// The client's send slot, recorded; global images and the player's own char unique set by the test.
class RecordingMain : public testsupport::TestMainObject {
public:
    using testsupport::TestMainObject::TestMainObject;
    SI32 SendMsg(cltMsg& msg) override {
        sent.emplace_back(msg.Bytes(), msg.Bytes() + msg.GetSize());
        return 1;
    }
    CSprFile* GetGlobalSpr(SI32 index) override {
        auto it = images.find(index);
        return it == images.end() ? nullptr : it->second;
    }
    bool IsMyId(SI32 charUnique) const override { return myCharUnique != 0 && charUnique == myCharUnique; }
    bool IsWatchMode() const override { return watchMode; }
    SI32 GetScreenXSize() const override { return screenXSize; }
    // The battle rules' entry; answers false without a recorder.
    bool HitOperation(SI32 attackerId, const sAttackInfo* attack, SI16 range, sDamageInfo* target,
                      cltMapCommon* map) override {
        return onHit && onHit(attackerId, *attack, range, *target, map);
    }
    std::function<bool(SI32, const sAttackInfo&, SI16, sDamageInfo&, cltMapCommon*)> onHit;
    // The damage of each struck target, recorded.
    struct DamageCall {
        SI32 attacker;
        SI32 target;
        sAttackInfo attack;
        bool critical;
    };
    void CalcDamage(SI32 attackerId, SI32 targetId, const sAttackInfo* attack, bool critical) override {
        damages.push_back({attackerId, targetId, *attack, critical});
    }
    std::vector<DamageCall> damages;
    // Names the test registers answer first; the sounds queued are recorded.
    const SI32* FindHashValue(const char* name) const override {
        auto it = hashValues.find(name ? name : "");
        return it != hashValues.end() ? &it->second : testsupport::TestMainObject::FindHashValue(name);
    }
    SI32 PlaySoundEffect(SI32 effect, SI32 x, SI32 y) override {
        sounds.push_back(effect);
        return testsupport::TestMainObject::PlaySoundEffect(effect, x, y);
    }
    std::map<std::string, SI32> hashValues;
    std::vector<SI32> sounds;
    std::vector<std::vector<UI8>> sent;
    std::map<SI32, CSprFile*> images;
    SI32 myCharUnique = 0;
    bool watchMode = false;
    SI32 screenXSize = 800;
};

class CharTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetErrorEcho(false);
        ResetCharUniqueTable();
        testsupport::WriteTable("data/kindinfo_Unique.txt",
                                "<data>\nnumber\tname\n1\tKIND_HERO\n2\tKIND_WOLF\n3\tKIND_HORSE\n4\tKIND_JOKER\n"
                                "5\tKIND_BOMB\n6\tKIND_DOG\n");
        testsupport::WriteTable("Data/KindInfo_Create.txt",
                                "<data>\nkind\tcode\nKIND_HERO\tHERO\t0\t0\t1\nKIND_WOLF\tWOLF\t0\t0\t1\n"
                                "KIND_HORSE\tHORSE\t0\t0\t1\nKIND_JOKER\tJOKER\t0\t0\t1\n"
                                "KIND_BOMB\tBOMB\t0\t0\t1\nKIND_DOG\tDOG\t0\t0\t1\n");
    }
    void TearDown() override {
        platform::ClearGameRandScript();
        platform::TakeRecordedErrors();
    }

    // A main object of the mode with the kinds, the map manager with the test map, and a character
    // table.
    void Start(SI32 mode, bool summonSeparate = false) {
        // one main object at a time: the old one goes first, with the objects placed in its table
        cm = nullptr;
        kinds = nullptr;
        main.reset();
        owned.clear();
        ResetCharUniqueTable();
        main = std::make_unique<RecordingMain>(mode, 0);
        main->SetCountrySwitch(Switch_Summon_Separate, summonSeparate);
        CreateNameValueTable(main.get());
        kinds = CreateKindInfoSet(main.get());
        ASSERT_NE(kinds, nullptr);
        ASSERT_NE(kinds->GetKindInfo(KIND_DOG), nullptr);
        kinds->GetKindInfo(KIND_HERO)->uiAtb = ATB_HERO | ATB_MOVE;
        kinds->GetKindInfo(KIND_HORSE)->uiAtb = ATB_HORSE;
        kinds->GetKindInfo(KIND_BOMB)->uiAtb = ATB_SELFBOMB;
        kinds->GetKindInfo(KIND_WOLF)->siBlock = BLOCK_DEEPWATER | BLOCK_NORMAL;
        cltMapManager* maps = main->Install(MainManagerMember<cltMapManager>(), new cltMapManager(mode, 0, nullptr));
        cm = main->Install(MainManagerMember<cltCharManager>(), new cltCharManager(mode));
        main->pclCharTable = cm;
        dir.MakeDir("map/Test");
        cltMapClient(kMapIndex, mapType, 40, 40, 0, 0, nullptr, nullptr, nullptr).SaveMap("map\\Test\\Test.Map");
        map = maps->LoadMapFile(kMapIndex, mapType, "map\\Test\\Test.Map", cm, nullptr, nullptr);
        ASSERT_NE(map, nullptr);
        platform::TakeRecordedErrors();  // the kind and map tables this fixture leaves out
    }

    // Sets up the object in the id's slot as a character of the kind on the test map.
    cltCharCommon* Place(SI32 id, SI32 charUnique, SI32 kind, SI32 x = 10, SI32 y = 10,
                         const sCharIdentity* identity = nullptr, SI32 childSummon = 0, SI32 personId = 0,
                         SI32 mapIndex = 5) {
        cltCharCommon* c = cm->GetChar(id);
        if (!c) {
            ADD_FAILURE() << "no object at id " << id;
            return nullptr;
        }
        auto person = std::make_unique<cltPersonInfo>();
        person->clBI.SetKind(static_cast<UI16>(kind));
        person->clBI.SetMapIndex(static_cast<SI16>(mapIndex));
        person->clBI.SetX(static_cast<SI16>(x));
        person->clBI.SetY(static_cast<SI16>(y));
        person->clBI.clPerson.Set(personId, "Someone");
        c->SetCharInfo(id, charUnique, childSummon, 0, 1, map, identity, person.get(), nullptr);
        return c;
    }

    cltCharServer* Server(SI32 id) { return cm->GetCharServer(id); }

    // A server object of the test's own in a slot below the first bound (the persons' slots).
    cltCharServer* AddOwnSlot(SI32 id) {
        auto c = std::make_unique<cltCharServer>();
        cltCharServer* p = c.get();
        EXPECT_TRUE(cm->SetForeignChar(id, p));
        owned.push_back(std::move(c));
        return p;
    }

    testsupport::TempGameFolder dir;
    testsupport::FakeClientCore core;  // the client core's answers a test sets
    std::vector<std::unique_ptr<cltCharCommon>> owned;
    std::unique_ptr<RecordingMain> main;
    cltKindInfoSet* kinds = nullptr;
    cltCharManager* cm = nullptr;
    static constexpr SI32 kMapIndex = 5;
    SI32 mapType = 0;  // the test map's type, set before Start
    cltMapCommon* map = nullptr;
};

inline std::vector<std::string> TakeReports() {
    std::vector<std::string> out;
    for (auto& r : platform::TakeRecordedErrors()) out.push_back(r.caption + "|" + r.text);
    return out;
}

}  // namespace chartest
