#pragma once
// Helpers of the character tests: a main object whose send slot records, a few kinds loaded from
// small tables, a map of 40 by 40 tiles at map index 5 held by the map manager, and the placement of
// a character.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/records/LevelThresholds.h"
#include "NLib/Managers.h"
#include "NLib/NPacket.h"
#include "NLib/NSectorGrid.h"
#include "NLib/NSession.h"
#include "common/records/TupleRecords.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltCharServer.h"
#include "common/characters/cltIDManager.h"
#include "common/items/ItemServices.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/records/KindConstants.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltNameValueTable.h"
#include "common/records/cltPersonInfo.h"
#include "platform/ErrorSink.h"
#include "platform/Random.h"
#include "tests/support/FakeClientCore.h"
#include "tests/support/FixtureWriter.h"
#include "tests/support/GameFolder.h"
#include "tests/support/GiftItems.h"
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

// A whole message of the type and total size: a body LZF packs well, or one of noise it cannot.
inline std::vector<UI8> TestMessage(UI16 type, UI32 total, bool compressible) {
    std::vector<UI8> m(total);
    SetPacketSize(m.data(), static_cast<UI16>(total));
    SetPacketType(m.data(), type);
    UI32 seed = 12345;
    for (UI32 i = kPacketHeaderSize; i < total; ++i) {
        seed = seed * 1103515245u + 12345u;
        m[i] = compressible ? static_cast<UI8>(i % 7) : static_cast<UI8>(seed >> 24);
    }
    return m;
}

// What one server character sent to the characters around it. The character stands alone in a grid
// of its own with one listener in its cell and one in the cell beside it, so that only its own sends
// are seen: each message restored, and whether it reached the cells around (flag 1 and the sends to
// the others) or only its own cell (flag 0). A move of the character into its map's grid ends the
// watch.
class SentAround {
public:
    struct Msg {
        std::vector<UI8> bytes;
        bool nearby;
    };

    // With inMap the character enters its map's own grid instead and the listeners stand there, so
    // that it may move; they then hear every character around it.
    explicit SentAround(cltCharCommon* who, bool inMap = false) : m_who(who) {
        m_area.Create(1, 800, 600, 80, 40, 0, 0, 8);
        NSectorGrid* grid = m_area.GetSection(0);
        grid->Build(40, 40);
        if (who && inMap) {
            who->EnterCell();
            if (!who->pclSectorCell) return;
            who->pclSectorCell->AddUser(&m_same);
        } else {
            if (who) {
                who->LeaveCell();
                grid->Move(15, 15, who, nullptr);
            }
            grid->Move(15, 15, &m_same, nullptr);
        }
        NSectorCell* own = m_same.pclSectorCell;
        for (SI32 i = 0; i < own->siNeighbourCount; ++i) {
            if (own->pclNeighbours[i] == own) {
                m_nearFirst = m_nearIndex >= 0;
                continue;
            }
            if (m_nearIndex < 0) {
                m_nearIndex = i;
                own->pclNeighbours[i]->AddUser(&m_near);
            }
        }
    }
    ~SentAround() {
        if (m_who && m_who->pclSectorGrid == m_area.GetSection(0)) m_who->LeaveCell();
        for (Listener* l : {&m_same, &m_near})
            if (l->pclSectorCell) l->pclSectorCell->RemoveUser(l);
    }
    SentAround(const SentAround&) = delete;
    SentAround& operator=(const SentAround&) = delete;

    // Every message so far, in order.
    std::vector<Msg> All() const {
        std::vector<Msg> out;
        for (size_t i = 0; i < m_events.size(); ++i) {
            const Event& e = m_events[i];
            if (e.nearby) continue;
            bool nearby = false;
            if (m_nearFirst) nearby = i > 0 && m_events[i - 1].nearby;
            else nearby = i + 1 < m_events.size() && m_events[i + 1].nearby;
            out.push_back({e.bytes, nearby});
        }
        return out;
    }
    std::vector<Msg> Take() {
        std::vector<Msg> out = All();
        m_events.clear();
        return out;
    }
    void clear() { m_events.clear(); }
    bool empty() const { return m_events.empty(); }
    size_t size() const { return All().size(); }
    Msg operator[](size_t i) const { return All().at(i); }
    Msg back() const { return All().back(); }
    std::vector<UI16> Types() const {
        std::vector<UI16> out;
        for (const Msg& m : All()) out.push_back(GetPacketType(m.bytes.data()));
        return out;
    }

private:
    struct Event {
        std::vector<UI8> bytes;
        bool nearby;
    };
    class Listener : public NSectorUser {
    public:
        Listener(SentAround* owner, bool nearby) : m_owner(owner), m_nearby(nearby) {}
        bool HasSession() const override { return true; }
        void SendSectorMsg(const void* msg) override {
            NClientRestoreBuffer restored;
            const UI8* plain = RestoreMsg(static_cast<const UI8*>(msg), restored);
            if (!plain) plain = static_cast<const UI8*>(msg);
            m_owner->m_events.push_back({std::vector<UI8>(plain, plain + GetPacketSize(plain)), m_nearby});
        }

    private:
        SentAround* m_owner;
        bool m_nearby;
    };

    cltCharCommon* m_who;
    std::vector<Event> m_events;
    // the grid goes first: its cells still list the listeners
    Listener m_same{this, false};
    Listener m_near{this, true};
    NAreaGrid m_area;
    SI32 m_nearIndex = -1;
    bool m_nearFirst = false;
};

// What a character's own client was sent: the character gets an established session whose send ring
// the test reads, each message restored.
class OwnClient {
public:
    explicit OwnClient(cltCharCommon* who) : m_who(who) {
        m_session.CreateBuffers(1024, 400000, false, false);
        m_session.SetState(SESSION_STATE_ESTABLISHED);
        if (who) who->SetSession(&m_session);
    }
    ~OwnClient() {
        if (m_who && m_who->GetSession() == &m_session) m_who->SetSession(nullptr);
    }
    OwnClient(const OwnClient&) = delete;
    OwnClient& operator=(const OwnClient&) = delete;

    const std::vector<std::vector<UI8>>& All() {
        NSendBuffer* ring = m_session.GetSendBuffer();
        const UI8* block = nullptr;
        UI32 length = 0;
        while (ring && ring->GetSendBlock(&block, &length)) {
            m_pending.insert(m_pending.end(), block, block + length);
            ring->Consume(length);
        }
        while (m_pending.size() >= kPacketHeaderSize && GetPacketSize(m_pending.data()) <= m_pending.size()) {
            const UI16 size = GetPacketSize(m_pending.data());
            if (size < kPacketHeaderSize) break;
            NClientRestoreBuffer restored;
            const UI8* plain = RestoreMsg(m_pending.data(), restored);
            if (!plain) plain = m_pending.data();
            m_got.emplace_back(plain, plain + GetPacketSize(plain));
            m_pending.erase(m_pending.begin(), m_pending.begin() + size);
        }
        return m_got;
    }
    std::vector<UI16> Types() {
        std::vector<UI16> out;
        for (const auto& m : All()) out.push_back(GetPacketType(m.data()));
        return out;
    }
    void clear() {
        All();
        m_got.clear();
    }
    NSession& Session() { return m_session; }

private:
    cltCharCommon* m_who;
    NSession m_session;
    std::vector<UI8> m_pending;
    std::vector<std::vector<UI8>> m_got;
};

// Villages whose god stands as the test says.
class GodVillages : public cltVillageManager {
public:
    bool GetGodChar(SI32 unique, SI32& id) override {
        id = unique == godVillage ? godId : 0;
        return id != 0;
    }
    SI32 godVillage = 0, godId = 0;
};

// The warp pending on a server character: to the map and tile, for the reason.
inline bool HasWarp(const cltCharServer* c, SI32 mapIndex, SI32 x, SI32 y, SI32 reason) {
    const sWarpInfo& w = c->clPendingWarp;
    return w.GetWarp() && w.GetMapIndex() == mapIndex && w.GetX() == x && w.GetY() == y && c->siWarpReason == reason;
}

// Level thresholds no gain of a test reaches: without them every gain would be a level-up.
struct HighLevelThresholds : cltLevelThresholds {
    SI64 GetLevelThreshold(SI32) const override { return SI64(1) << 60; }
    SI32 GetFameLevelFromExp(SI32) const override { return 0; }
};

class CharTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetLevelThresholds(&highThresholds);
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
        SetLevelThresholds(nullptr);
        platform::ClearGameRandScript();
        platform::TakeRecordedErrors();
    }
    HighLevelThresholds highThresholds;

    // A main object of the mode with the kinds, the map manager with the test map, and a character
    // table.
    void Start(SI32 mode, bool summonSeparate = false) {
        // one main object at a time: the old one goes first, with the objects placed in its table
        watched.clear();
        clients.clear();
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

    // Sets up the object in the id's slot as a character of the kind on the test map (taken as the
    // program's set-up takes it: made when the id is first used).
    cltCharCommon* Place(SI32 id, SI32 charUnique, SI32 kind, SI32 x = 10, SI32 y = 10,
                         const sCharIdentity* identity = nullptr, SI32 childSummon = 0, SI32 personId = 0,
                         SI32 mapIndex = 5) {
        cltCharCommon* c = cm->TakeChar(id);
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
    // The uniques a test gives, known to the item manager, and the database requests recorded.
    void RecordGifts(std::initializer_list<SI32> uniques) {
        testsupport::AddGiftItems(main.get(), uniques);
        dbSent.clear();
        main->onSendDBMsg = [this](SI32, const void* packet, size_t size) {
            const UI8* b = static_cast<const UI8*>(packet);
            dbSent.emplace_back(b, b + size);
            return true;
        };
    }
    // "Gift <unique> <count> <reason>" of each item the character of the id asked for.
    std::vector<std::string> Gifts(SI32 id) const { return testsupport::GiftLines(dbSent, id); }
    std::vector<std::vector<UI8>> dbSent;
    // The recorded database requests of one type, in order.
    std::vector<std::vector<UI8>> DBOfType(UI16 type) const {
        std::vector<std::vector<UI8>> out;
        for (const auto& b : dbSent)
            if (GetPacketType(b.data()) == type) out.push_back(b);
        return out;
    }
    // One item of the unique, as a use takes it.
    static cltItem OneItem(SI32 unique) {
        cltItem item;
        item.InitUnique(unique);
        item.SetItemNum(1);
        return item;
    }
    // Starts a fresh watch of what the character of the id sends around.
    SentAround& Watch(SI32 id) {
        auto& w = watched[id];
        w.reset();
        w = std::make_unique<SentAround>(cm->GetChar(id));
        return *w;
    }
    // The watch of the id, started when there is none.
    SentAround& Around(SI32 id) {
        auto it = watched.find(id);
        return it != watched.end() && it->second ? *it->second : Watch(id);
    }
    // The own client of the id's character, connected when it has none.
    OwnClient& Client(SI32 id) {
        auto& c = clients[id];
        if (!c) c = std::make_unique<OwnClient>(cm->GetChar(id));
        return *c;
    }

    // A server object of the test's own in a slot below the first bound (the persons' slots); from
    // the bound on, the table's own, made as when its id is first taken.
    cltCharServer* AddOwnSlot(SI32 id) {
        if (id >= cm->GetFirstBound()) return dynamic_cast<cltCharServer*>(cm->TakeChar(id));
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
    // ends before the characters it watches
    std::map<SI32, std::unique_ptr<SentAround>> watched;
    std::map<SI32, std::unique_ptr<OwnClient>> clients;
};

// The database requests the main object sends, each with its session.
struct DBSent {
    SI32 session;
    std::vector<UI8> bytes;
};
inline void RecordDBSends(RecordingMain& main, std::vector<DBSent>& out) {
    main.onSendDBMsg = [&out](SI32 session, const void* packet, size_t size) {
        const UI8* b = static_cast<const UI8*>(packet);
        out.push_back({session, std::vector<UI8>(b, b + size)});
        return true;
    };
}

// The types of the requests sent, in order, and one of them read as its record.
inline std::vector<UI16> DBTypesOf(const std::vector<DBSent>& sent) {
    std::vector<UI16> out;
    for (const auto& m : sent) out.push_back(GetPacketType(m.bytes.data()));
    return out;
}
template <class T>
T DBRecordOf(const std::vector<DBSent>& sent, size_t i) {
    std::array<UI8, sizeof(T)> raw{};
    std::memcpy(raw.data(), sent.at(i).bytes.data(), std::min(raw.size(), sent.at(i).bytes.size()));
    return std::bit_cast<T>(raw);
}

inline std::vector<std::string> TakeReports() {
    std::vector<std::string> out;
    for (auto& r : platform::TakeRecordedErrors()) out.push_back(r.caption + "|" + r.text);
    return out;
}

}  // namespace chartest
