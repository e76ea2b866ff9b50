/*
 * Stands in for the character manager behind its service slot: the constructor registers the
 * object, calls arrive at the overrides, and these hand them to the std::function a test has
 * assigned. With an empty callback, calls that return a value go on to the null object or, for
 * monsters, to CreateNPC, while most commands do nothing. Callbacks are looked up at the moment of
 * the call, so a test can set or replace them at any time after construction.
 */
#pragma once
// A character manager's answers to the lower layers for tests: each question a test sets is answered
// by it, every other one by the null object. It fills the characters' slot while it lives.
#include <functional>

#include "NLib/Services.h"
#include "common/services/RecordServicesForwarder.h"
#include "common/services/CharacterServices.h"

namespace testsupport {

class FakeCharacterServices : public cltCharacterServices {
public:
    FakeCharacterServices() {
        SetService<cltCharacterServices>(this);
        InstallRecordServicesForwarder();  // the records ask through it
    }
    ~FakeCharacterServices() override { ClearService<cltCharacterServices>(this); }
    // The slot is given this object's address, so a copy would carry the callbacks without ever
    // having been registered.
    FakeCharacterServices(const FakeCharacterServices&) = delete;
    FakeCharacterServices& operator=(const FakeCharacterServices&) = delete;

    std::function<SI32(SI32)> getPlayerSkillLevel;
    std::function<cltKindAttackValues(SI32, const cltKindInfo&, SI32, const cltKindAbility&)> getCharParamAttack;
    std::function<SI32(SI32)> getSummonCharId;
    std::function<void(const sSummon&, const cltKindInfo&, SI32&, SI32&, SI32&)> calcSummonAbility;
    std::function<void(SI32, cltMsg&)> sendToChar;
    std::function<void(cltMsg&)> sendToAllChars;
    std::function<void(cltMsg&, SI32, const char*)> sendToGuild;
    std::function<void(SI32, const sWarpInfo&)> warpChar;
    std::function<void(SI32)> clearWarpRequest;
    std::function<SI32(SI32)> getPartyUnique;
    std::function<SI32(SI32, SI32, SI32, SI32)> createNPC;
    std::function<SI32(SI32, SI32, SI32, SI32, SI32)> createMonster;
    std::function<bool(SI32)> removeNPC;
    std::function<void(const std::function<void(const sMapSceneChar&)>&)> forEachActiveChar;
    std::function<void(SI32)> drawChar;
    std::function<void(const char*)> setScreenMsg;

    SI32 GetPlayerSkillLevel(SI32 skill) override {
        return getPlayerSkillLevel ? getPlayerSkillLevel(skill) : Null().GetPlayerSkillLevel(skill);
    }
    cltKindAttackValues GetCharParamAttack(SI32 kind, const cltKindInfo& record, SI32 level,
                                           const cltKindAbility& ability) override {
        return getCharParamAttack ? getCharParamAttack(kind, record, level, ability)
                                  : Null().GetCharParamAttack(kind, record, level, ability);
    }
    SI32 GetSummonCharId(SI32 personCharId) override {
        return getSummonCharId ? getSummonCharId(personCharId) : Null().GetSummonCharId(personCharId);
    }
    // The results travel back through str, dex and mag, so the unset case is passed on to the null
    // object instead of being skipped here.
    void CalcSummonAbility(const sSummon& summon, const cltKindInfo& kind, SI32& str, SI32& dex, SI32& mag) override {
        if (calcSummonAbility) calcSummonAbility(summon, kind, str, dex, mag);
        else Null().CalcSummonAbility(summon, kind, str, dex, mag);
    }
    // Without a callback the message is dropped and nothing is recorded; a test that checks for a
    // send has to set sendToChar and note the call itself.
    void SendToChar(SI32 id, cltMsg& msg) override {
        if (sendToChar) sendToChar(id, msg);
    }
    void SendToAllChars(cltMsg& msg) override {
        if (sendToAllChars) sendToAllChars(msg);
    }
    void SendToGuild(cltMsg& msg, SI32 guildUnique, const char* guildName) override {
        if (sendToGuild) sendToGuild(msg, guildUnique, guildName);
    }
    void WarpChar(SI32 id, const sWarpInfo& warp) override {
        if (warpChar) warpChar(id, warp);
    }
    void ClearWarpRequest(SI32 id) override {
        if (clearWarpRequest) clearWarpRequest(id);
    }
    SI32 GetPartyUnique(SI32 id) override { return getPartyUnique ? getPartyUnique(id) : Null().GetPartyUnique(id); }
    SI32 CreateNPC(SI32 kind, SI32 mapIndex, SI32 x, SI32 y) override {
        return createNPC ? createNPC(kind, mapIndex, x, y) : Null().CreateNPC(kind, mapIndex, x, y);
    }
    // Falls back to this class's own CreateNPC, not straight to the null object, and loses the
    // level on the way. With just createNPC set, CreateMonster(5, 2, 10, 20, 30) ends up as
    // createNPC(5, 2, 10, 20), so one callback can catch both kinds of creation.
    SI32 CreateMonster(SI32 kind, SI32 mapIndex, SI32 x, SI32 y, SI32 level) override {
        return createMonster ? createMonster(kind, mapIndex, x, y, level) : CreateNPC(kind, mapIndex, x, y);
    }
    bool RemoveNPC(SI32 id) override { return removeNPC ? removeNPC(id) : Null().RemoveNPC(id); }
    // Unset, visit is never called, which the caller sees as having no active characters.
    void ForEachActiveChar(const std::function<void(const sMapSceneChar&)>& visit) override {
        if (forEachActiveChar) forEachActiveChar(visit);
    }
    void DrawChar(SI32 id) override {
        if (drawChar) drawChar(id);
    }
    void SetScreenMsg(const char* text) override {
        if (setScreenMsg) setScreenMsg(text);
    }
};

}  // namespace testsupport
