#pragma once
// What the black-army war and its war rooms do to the world, by character id: the default reaches
// the main object's characters, maps, villages and links; tests record.
#include <cstddef>
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "common/protocol/Msg0400MinistryBodies.h"
#include "platform/SystemTime.h"

struct sVillageWarScore;

class cltBlackWarWorld {
public:
    virtual ~cltBlackWarWorld() = default;

    // ---- the characters ----
    // The active list, in its order.
    virtual std::vector<SI32> ActiveIds();
    virtual SI32 ActiveCount();
    virtual bool IsValid(SI32 id);
    virtual bool IsLive(SI32 id);
    virtual bool IsConnected(SI32 id);
    virtual SI32 CharUnique(SI32 id);
    virtual SI32 PersonId(SI32 id);
    virtual SI32 CharIdOfPerson(SI32 personId);
    virtual std::string Name(SI32 id);
    virtual SI32 MapIndex(SI32 id);
    virtual void TilePos(SI32 id, SI32& x, SI32& y);
    virtual SI32 HomeVillage(SI32 id);
    virtual SI32 PartyOf(SI32 id);
    // Two flags of the server character that keep it from the room's start answer.
    virtual bool IsBusy(SI32 id);
    // The war mark (2: a black-army monster) and the war rooms' monster identity.
    virtual SI32 WarMark(SI32 id);
    virtual void SetWarMark(SI32 id, SI32 mark);
    virtual void SetRoomMonster(SI32 id, SI32 room, SI32 mapIndex);
    virtual bool IsRoomMonster(SI32 id, SI32 room);
    // War points: 0 the main war score, 1 the second one; the room number and the room war points.
    virtual SI32 WarPoints(SI32 id, SI32 which);
    virtual void SetWarPoints(SI32 id, SI32 which, SI32 points);
    virtual SI32 RoomOf(SI32 id);
    virtual void SetRoom(SI32 id, SI32 room);
    virtual SI32 RoomPoints(SI32 id);
    // The hero mark, given or taken with the character's refresh.
    virtual void SetHeroMark(SI32 id, bool on);
    virtual bool HasHeroMark(SI32 id);
    // The top five by war points (best first, 0 for empty places), and by room points in a room.
    virtual void TopWarScorers(SI32 (&ids)[5]);
    virtual void TopRoomScorers(SI32 (&ids)[5], SI32 room);
    // Every character's room values and hero mark reset.
    virtual void ResetWarInfo();
    // The monster creation request: the new id, 0 or less when none.
    virtual SI32 MakeMonster(SI32 kind, SI32 level, SI32 mapIndex, SI32 x, SI32 y);
    // Leaves its sector and is deleted.
    virtual void Delete(SI32 id);
    virtual bool FindEmptyPos(SI32 kind, SI32 mapIndex, SI32 x, SI32 y, SI32 range, SI32& outX, SI32& outY);
    virtual SI32 GiveRandItem(SI32 id, SI32 unique, SI32 count, SI32 reason);
    virtual SI64 ApplyTiredRate(SI32 id, SI64 value);
    virtual void AddMoney(SI32 id, SI64 amount);
    virtual void Warp(SI32 id, SI32 mapIndex, SI32 x, SI32 y, SI32 value);

    // ---- messages, requests and logs ----
    virtual void SendToChar(SI32 id, UI16 type, const void* body, size_t size);
    virtual void SendToAll(UI16 type, const void* body, size_t size);
    // A whole request through the server's queue, and on a session of the database link.
    virtual void SendDBMsg(const void* packet, size_t size);
    virtual void SendDBLink(SI32 session, const void* packet, size_t size);
    virtual void ChatNotice(SI32 id, const char* name, const char* text);
    virtual void QueueNotice(const char* text, const char* title, SI32 selector);
    virtual void ServerResponse(SI32 id, SI32 code, SI32 value1, SI32 value2);
    virtual void GameLog(SI32 category, SI32 subCategory);
    virtual void WriteDated(const char* name, const char* line);
    virtual void Write(const char* file, const char* line);
    // The server's statistics: world money of reason 5, the war payouts, the war-fee total.
    virtual void CountWorldMoney(SI64 amount);
    virtual void AddWarPayout(SI64 amount);
    virtual void LowerWarFee(SI64 amount);
    virtual void AdvanceServerEventQuest(SI32 conditionType, SI32 amount);

    // ---- villages, maps and the ministry ----
    virtual bool VillagePos(SI32 village, SI32& x, SI32& y);
    virtual std::string VillageName(SI32 village);
    // The village manager's war-score table (100 entries), null without villages.
    virtual sVillageWarScore* VillageWarScores();
    // Money into a village's city hall: false when it has no city-hall unit; else the money before
    // and after.
    virtual bool AddCityHallMoney(SI32 village, SI64 amount, SI64& before, SI64& after);
    virtual SI32 PriceRate();
    virtual SI32 GameDate();
    virtual bool MapSize(SI32 mapIndex, SI32& width, SI32& height);
    virtual std::string MapName(SI32 mapIndex);
    virtual bool ExitGate(SI32 gate, SI32& mapIndex, SI32& x, SI32& y);
    // The defence ministry's record, which the war rooms read and change; null without the ministry.
    virtual sByungzoInfo* DefenceMinister();

    // ---- the main object ----
    // The kind of a KIND_ code, 0 when none.
    virtual SI32 FindKind(const char* code);
    virtual UI32 Clock();
    virtual UI32 Frame();
    virtual platform::SYSTEMTIME Now();
    virtual bool Switch(SI32 n);

    // ---- the client ----
    virtual void PlaySound(const char* name);
    virtual void PlayMapMusic(SI32 mapIndex);
    virtual SI32 PlayerMap();
    // The result picture (global image 43) centred on the screen width at y.
    virtual void DrawPicture(SI32 frame, SI32 x, SI32 y);
    virtual UI8 ScreenFlag();

    static cltBlackWarWorld& Current();
    static void Set(cltBlackWarWorld* world);
};
