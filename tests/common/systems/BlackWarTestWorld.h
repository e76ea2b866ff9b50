/*
 * Implements the cltBlackWarWorld calls on plain maps and vectors. A test fills in chars,
 * villages, kinds and switches, installs the object through WorldScope, runs the war code and then
 * reads the vectors in which the calls were recorded. Character queries go through C, so an id
 * that is absent or not valid gets a neutral answer such as 0, -1 or an empty name. Ids from 3000
 * up count as monsters and lower ones as persons, and several methods tell them apart by that
 * number alone. Clock, frame and date stand still until a test changes them.
 */
#pragma once
// A recorded world for the black-army war and its rooms: persons and monsters by id, what was sent,
// requested, logged and drawn.
#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/map/cltVillageManager.h"
#include "common/systems/cltBlackWarWorld.h"

namespace blackwartest {

using Bytes = std::vector<UI8>;

// The defaults describe a live, connected person who is outside the war. room and roomMonster
// start at -1, so that a fresh entry doesn't match room 0 in Top or IsRoomMonster.
struct Char {
    bool valid = true, live = true, connected = true, busy = false;
    SI32 unique = 0, person = 0, kind = 0, level = 0;
    std::string name;
    SI32 map = 0, x = 0, y = 0, home = 0, party = 0;
    SI32 mark = 0, room = -1, roomPoints = 0, roomMonster = -1;
    SI32 points[2] = {};
    bool hero = false;
    bool tired = false;  // halves what the tiredness rule scales
    SI64 money = 0;
};

// to is the receiving character, or -1 for a message that went through SendToAll. body is a copy
// and stays readable after the sender's buffer is gone.
struct Sent {
    SI32 to;
    UI16 type;
    Bytes body;
};

class RecordingWorld : public cltBlackWarWorld {
public:
    std::map<SI32, Char> chars;
    // Ids and uniques run on separate counters, so a mix-up of the two shows in a test: the first
    // monster has id 3000 and unique 8500. Both only rise, so the id of a deleted monster isn't
    // handed out again.
    SI32 nextMonsterId = 3000, nextMonsterUnique = 8500;
    // A test clears these to make MakeMonster return 0 or FindEmptyPos report failure.
    bool canMake = true, findsTile = true;
    std::map<std::string, SI32> kinds;
    // The tile of a village, x first. A village without an entry makes VillagePos return false.
    std::map<SI32, std::pair<SI32, SI32>> villages;
    sVillageWarScore scores[MAX_VILLAGE_NUMBER] = {};
    std::map<SI32, SI64> hallMoney;
    bool hasMinister = false;
    sByungzoInfo minister{};
    std::set<SI32> switches;
    UI32 clock = 0, frame = 0;
    platform::SYSTEMTIME now = {2009, 3, 0, 10, 12, 0, 0, 0};
    SI32 priceRate = 100, playerMap = 7;
    UI8 screenFlag = 0;

    std::vector<Sent> sent;
    std::vector<Bytes> db;
    std::vector<std::pair<SI32, Bytes>> link;
    std::vector<std::string> dated, logs, queued, chats, sounds;
    std::vector<SI32> music;
    // Each inner row holds one call's arguments in order; rows in made end with the frame of the
    // call, which lets a test check when a monster was asked for.
    std::vector<std::vector<SI32>> made, responses, gameLogs, given, warps, pictures;
    std::vector<SI32> deleted;
    SI64 worldMoney = 0, payouts = 0, feeLowered = 0;
    SI32 eventQuest = 0;

    // Person 5 gets unique 5 and person number 1005. Calling it again for an existing id renames
    // the entry and keeps its points, room and money.
    SI32 AddPerson(SI32 id, const std::string& name) {
        Char& c = chars[id];
        c.unique = id;
        c.person = 1000 + id;
        c.name = name;
        return id;
    }
    // The pointer leads into the map: adding other characters leaves it good, while Delete of the
    // same id ends its life.
    Char* C(SI32 id) {
        auto it = chars.find(id);
        return it == chars.end() || !it->second.valid ? nullptr : &it->second;
    }
    std::vector<Sent> SentOf(UI16 type) const {
        std::vector<Sent> out;
        for (const Sent& s : sent)
            if (s.type == type) out.push_back(s);
        return out;
    }
    // A negative mark matches monsters of any mark; otherwise the war mark must be equal.
    std::vector<SI32> LiveMonsters(SI32 mark) {
        std::vector<SI32> out;
        for (auto& [id, c] : chars)
            if (c.valid && c.live && id >= 3000 && (mark < 0 || c.mark == mark)) out.push_back(id);
        return out;
    }
    template <class T>
    static T BodyAs(const Bytes& b) {
        T t;
        std::memcpy(static_cast<void*>(&t), b.data(), std::min(sizeof t, b.size()));
        return t;
    }

    // The ids are a copy in ascending order, so a caller can Delete characters while it walks
    // through them.
    std::vector<SI32> ActiveIds() override {
        std::vector<SI32> ids;
        for (auto& [id, c] : chars)
            if (c.valid) ids.push_back(id);
        return ids;
    }
    SI32 ActiveCount() override { return static_cast<SI32>(ActiveIds().size()); }
    bool IsValid(SI32 id) override { return C(id) != nullptr; }
    bool IsLive(SI32 id) override { return C(id) && C(id)->live; }
    // The id check keeps a monster unconnected even if a test puts it into chars by hand with the
    // default connected = true.
    bool IsConnected(SI32 id) override { return C(id) && C(id)->connected && id < 3000; }
    SI32 CharUnique(SI32 id) override { return C(id) ? C(id)->unique : 0; }
    SI32 PersonId(SI32 id) override { return C(id) ? C(id)->person : 0; }
    SI32 CharIdOfPerson(SI32 person) override {
        // Monsters keep person number 0, so without the check for a positive number a search for 0
        // would return the first of them.
        for (auto& [id, c] : chars)
            if (c.valid && c.person == person && person > 0) return id;
        return 0;
    }
    std::string Name(SI32 id) override { return C(id) ? C(id)->name : ""; }
    SI32 MapIndex(SI32 id) override { return C(id) ? C(id)->map : -1; }
    void TilePos(SI32 id, SI32& x, SI32& y) override {
        x = C(id) ? C(id)->x : 0;
        y = C(id) ? C(id)->y : 0;
    }
    SI32 HomeVillage(SI32 id) override { return C(id) ? C(id)->home : 0; }
    SI32 PartyOf(SI32 id) override { return C(id) ? C(id)->party : 0; }
    bool IsBusy(SI32 id) override { return C(id) && C(id)->busy; }
    SI32 WarMark(SI32 id) override { return C(id) ? C(id)->mark : 0; }
    void SetWarMark(SI32 id, SI32 mark) override {
        if (C(id)) C(id)->mark = mark;
    }
    void SetRoomMonster(SI32 id, SI32 room, SI32) override {
        if (C(id)) C(id)->roomMonster = room;
    }
    bool IsRoomMonster(SI32 id, SI32 room) override { return C(id) && C(id)->roomMonster == room; }
    SI32 WarPoints(SI32 id, SI32 which) override { return C(id) ? C(id)->points[which] : 0; }
    void SetWarPoints(SI32 id, SI32 which, SI32 points) override {
        if (C(id)) C(id)->points[which] = points;
    }
    SI32 RoomOf(SI32 id) override { return C(id) ? C(id)->room : -1; }
    void SetRoom(SI32 id, SI32 room) override {
        if (C(id)) C(id)->room = room;
    }
    SI32 RoomPoints(SI32 id) override { return C(id) ? C(id)->roomPoints : 0; }
    void SetHeroMark(SI32 id, bool on) override {
        if (C(id)) C(id)->hero = on;
    }
    bool HasHeroMark(SI32 id) override { return C(id) && C(id)->hero; }
    // Ranks persons by room points within one room, or by war points, where switch 82 selects the
    // second of the two counters. The stable sort runs over ids in ascending order, so equal
    // scores go to the lower id: with 10 scoring 5 and 11 and 12 scoring 9, the result is 11, 12,
    // 10, 0, 0. Persons without points are ranked too.
    void Top(SI32 (&ids)[5], bool rooms, SI32 room) {
        std::vector<std::pair<SI32, SI32>> list;  // score, id
        for (auto& [id, c] : chars) {
            if (!c.valid || id >= 3000 || (rooms && c.room != room)) continue;
            list.push_back({rooms ? c.roomPoints : c.points[switches.count(82) ? 1 : 0], id});
        }
        std::stable_sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.first > b.first; });
        for (SI32 i = 0; i < 5; ++i) ids[i] = i < static_cast<SI32>(list.size()) ? list[i].second : 0;
    }
    void TopWarScorers(SI32 (&ids)[5]) override { Top(ids, false, 0); }
    void TopRoomScorers(SI32 (&ids)[5], SI32 room) override { Top(ids, true, room); }
    // Clears the room, room points and hero mark of persons and monsters alike; war marks, war
    // points and money stay.
    void ResetWarInfo() override {
        for (auto& [id, c] : chars) {
            c.room = -1;
            c.roomPoints = 0;
            c.hero = false;
        }
    }
    SI32 MakeMonster(SI32 kind, SI32 level, SI32 map, SI32 x, SI32 y) override {
        // Recorded before the check of canMake, so refused attempts show up in made as well.
        made.push_back({kind, level, map, x, y, static_cast<SI32>(frame)});
        if (!canMake) return 0;
        const SI32 id = nextMonsterId++;
        Char& c = chars[id];
        c.unique = nextMonsterUnique++;
        c.kind = kind, c.level = level, c.map = map, c.x = x, c.y = y;
        c.connected = false;
        return id;
    }
    void Delete(SI32 id) override {
        deleted.push_back(id);
        chars.erase(id);
    }
    bool FindEmptyPos(SI32, SI32, SI32 x, SI32 y, SI32, SI32& ox, SI32& oy) override {
        // The wanted tile is handed back in either case; findsTile sets just the return value.
        ox = x, oy = y;
        return findsTile;
    }
    SI32 GiveRandItem(SI32 id, SI32 unique, SI32 count, SI32 reason) override {
        given.push_back({id, unique, count, reason});
        return 1;
    }
    // Integer division drops the half: 5 becomes 2. An unknown id gets the value back unchanged.
    SI64 ApplyTiredRate(SI32 id, SI64 value) override { return C(id) && C(id)->tired ? value / 2 : value; }
    void AddMoney(SI32 id, SI64 amount) override {
        if (C(id)) C(id)->money += amount;
    }
    void Warp(SI32 id, SI32 map, SI32 x, SI32 y, SI32 value) override { warps.push_back({id, map, x, y, value}); }

    void SendToChar(SI32 id, UI16 type, const void* body, size_t size) override {
        const UI8* p = static_cast<const UI8*>(body);
        sent.push_back({id, type, Bytes(p, p + size)});
    }
    // Leaves one entry for -1, not one for each person.
    void SendToAll(UI16 type, const void* body, size_t size) override { SendToChar(-1, type, body, size); }
    void SendDBMsg(const void* packet, size_t size) override {
        const UI8* p = static_cast<const UI8*>(packet);
        db.emplace_back(p, p + size);
    }
    void SendDBLink(SI32 session, const void* packet, size_t size) override {
        const UI8* p = static_cast<const UI8*>(packet);
        link.push_back({session, Bytes(p, p + size)});
    }
    void ChatNotice(SI32 id, const char* name, const char* text) override {
        chats.push_back(std::to_string(id) + " " + name + " " + text);
    }
    // The stored text puts the title first, although the text comes first in the call:
    // title|text|selector.
    void QueueNotice(const char* text, const char* title, SI32 selector) override {
        queued.push_back(std::string(title) + "|" + text + "|" + std::to_string(selector));
    }
    void ServerResponse(SI32 id, SI32 code, SI32 v1, SI32 v2) override { responses.push_back({id, code, v1, v2}); }
    void GameLog(SI32 category, SI32 sub) override { gameLogs.push_back({category, sub}); }
    void WriteDated(const char* name, const char* line) override { dated.push_back(std::string(name) + ":" + line); }
    void Write(const char* file, const char* line) override { logs.push_back(std::string(file) + ":" + line); }
    void CountWorldMoney(SI64 amount) override { worldMoney += amount; }
    void AddWarPayout(SI64 amount) override { payouts += amount; }
    void LowerWarFee(SI64 amount) override { feeLowered += amount; }
    // Adds the product, so type 3 with amount 2 raises the sum by 6, and calls of different types
    // run together in one number.
    void AdvanceServerEventQuest(SI32 type, SI32 amount) override { eventQuest += type * amount; }

    bool VillagePos(SI32 v, SI32& x, SI32& y) override {
        auto it = villages.find(v);
        if (it == villages.end()) return false;
        x = it->second.first, y = it->second.second;
        return true;
    }
    std::string VillageName(SI32 v) override { return "V" + std::to_string(v); }
    // Hands out the array itself, so what the war code writes there can be read in scores
    // afterwards.
    sVillageWarScore* VillageWarScores() override { return scores; }
    // With 100 in the hall and an amount of 50, before is 100 and after is 150. A village without
    // an entry in hallMoney fails and leaves both outputs untouched.
    bool AddCityHallMoney(SI32 v, SI64 amount, SI64& before, SI64& after) override {
        auto it = hallMoney.find(v);
        if (it == hallMoney.end()) return false;
        before = it->second;
        after = it->second += amount;
        return true;
    }
    SI32 PriceRate() override { return priceRate; }
    SI32 GameDate() override { return 777; }
    bool MapSize(SI32, SI32& w, SI32& h) override {
        w = 100, h = 100;
        return true;
    }
    std::string MapName(SI32 map) override { return "Room" + std::to_string(map); }
    // The exit is derived from the gate number, so a warp shows which gate was used: gate 5 leads
    // to map 0 at 5, 6.
    bool ExitGate(SI32 gate, SI32& map, SI32& x, SI32& y) override {
        map = 0, x = gate, y = gate + 1;
        return true;
    }
    sByungzoInfo* DefenceMinister() override { return hasMinister ? &minister : nullptr; }
    SI32 FindKind(const char* code) override {
        auto it = kinds.find(code);
        return it == kinds.end() ? 0 : it->second;
    }
    UI32 Clock() override { return clock; }
    UI32 Frame() override { return frame; }
    platform::SYSTEMTIME Now() override { return now; }
    bool Switch(SI32 n) override { return switches.count(n) > 0; }
    void PlaySound(const char* name) override { sounds.emplace_back(name); }
    void PlayMapMusic(SI32 map) override { music.push_back(map); }
    SI32 PlayerMap() override { return playerMap; }
    void DrawPicture(SI32 f, SI32 x, SI32 y) override { pictures.push_back({f, x, y}); }
    UI8 ScreenFlag() override { return screenFlag; }
};

// Installs the world for the life of the object.
class WorldScope {
public:
    explicit WorldScope(cltBlackWarWorld* world) { cltBlackWarWorld::Set(world); }
    // Sets null and not the world installed before, so an inner scope that ends leaves an outer
    // one without its world. The scope doesn't delete the world.
    ~WorldScope() { cltBlackWarWorld::Set(nullptr); }
};

}  // namespace blackwartest
