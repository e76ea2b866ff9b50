/*
 * Holds the state a character has in every program: its person record, identity, orders, position,
 * kind, computed parameters and place on the map. SetCharInfo fills a character slot, then binds
 * the kind record, computes the parameters and hands the character to the manager. Nearly all
 * getters and setters read and write the one record behind pclCI, which clParam and clHealth also
 * point into, so a change made through one is seen by the others. Outgoing messages go through
 * SendNetMsg, which on the server leads to the session's send buffer and elsewhere to the main
 * object. Links between a summon and its owner are checked from both ends before they are used.
 */
#include "common/characters/cltCharCommon.h"

#include <cstring>
#include <new>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NPacket.h"
#include "NLib/NSessionBatch.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/NotBuilt.h"
#include "NLib/ServiceArea.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltHeroImage.h"
#include "common/characters/cltIDManager.h"
#include "common/items/DBRequests.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapCommon.h"
#include "common/map/cltMapManager.h"
#include "common/protocol/DbMsg0300Items.h"
#include "common/protocol/Msg0200Char.h"
#include "common/records/KindConstants.h"
#include "common/records/MagicKindRecord.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSystemNPCManager.h"
#include "common/services/BulletEffects.h"
#include "common/services/MagicEffects.h"
#include "common/services/ServerCore.h"
#include "platform/CodePage.h"
#include "platform/Random.h"

namespace {

// Size of the candidate array in step 16 of SetCharInfo; the search stops once that many kinds are
// found.
constexpr SI32 MAX_JOKER_NAMES = 50;
constexpr SI32 SELFBOMB_BULLET = 17;
// The largest whole message, header included, that SendServerMsg accepts: 11005 passes, 11006 is
// logged and dropped.
constexpr UI32 MAX_SEND_SIZE = 11005;

SI32 ProgramMode() { return pclClient ? pclClient->siProgramMode : 0; }
// the send path by program: the server's characters hold sessions, every other program sends through its main object
bool IsServer() { return ProgramMode() == PROGRAMMODE_SERVER; }

// Null while there is no main object, so callers test the result before asking it for a record.
cltKindInfoSet* Kinds() { return pclClient ? MainManager<cltKindInfoSet>() : nullptr; }

const cltKindInfo* KindRecord(SI32 kind) {
    cltKindInfoSet* kinds = Kinds();
    return kinds ? kinds->GetKindInfo(kind) : nullptr;
}

// An object that exists is kept with its contents, so a reused slot must clear what it does not
// want to inherit, as step 4 of SetCharInfo does for the league and display records. A failed
// allocation leaves the pointer null, which is why the users of these records test them first.
template <class T>
void MakeIfMissing(std::unique_ptr<T>& p) {
    if (!p) p.reset(new (std::nothrow) T());
}

}  // namespace

// The person record is made in the initializer list, so BindParam can already point clParam at it.
// No kind is known yet; SetCharInfo binds again once it has found one.
cltCharCommon::cltCharCommon() : pclCI(new (std::nothrow) cltPersonInfo()) {
    BindParam(nullptr);
    // the record object is kept for the character's life; set-up copies into it
    if (pclCI) clHealth.Init(&pclCI->clHealthInfo);
}

// Defaulted here, where the record types are complete, because the unique_ptr members need
// complete types to delete what they own.
cltCharCommon::~cltCharCommon() = default;

// Sets up a slot for a new character, also when the slot held another one before, so state left by
// the previous holder is reset along the way. The order matters: the identity and the person
// record must be in place before the kind is read, the kind bound before UpdateParam, and the
// character filled in before AddChar. A given person record is also written to: step 3 changes its
// summon marks before step 6 copies it. Null for identity or status means cleared values, and null
// for person keeps the record already held.
void cltCharCommon::SetCharInfo(SI32 id, SI32 charUnique, SI32 childSummonUnique, SI32 setupValue, SI32 direction,
                                cltMapCommon* map, const sCharIdentity* identity, cltPersonInfo* person,
                                const sCharStatus* status) {
    const SI32 mode = ProgramMode();
    const bool isPerson = IsPersonCharUnique(charUnique);
    // Both notes are dropped, the one under the slot's former id and the one under the new id,
    // while siID still holds the former.
    if (pclCM) {
        pclCM->ForgetDozing(siID);
        pclCM->ForgetDozing(id);
    }

    // 1. the person's own records, made once and kept
    // the set-up by program, as the map editor's characters keep none of a person's records
    if (isPerson && (mode == PROGRAMMODE_SERVER || mode == PROGRAMMODE_CLIENT)) {
        // Persons in the server and client programs get these records; for other characters the
        // pointers may stay null, and the league accessors then answer 0.
        MakeIfMissing(pclPersonList);
        MakeIfMissing(pclItemStore1);
        MakeIfMissing(pclItemStore2);
        MakeIfMissing(pclPVPLeague);
        MakeIfMissing(pclDisplay);
        MakeIfMissing(pclLevelRecord);
        // the 22-word record is the server's alone
        if (mode == PROGRAMMODE_SERVER && !pclServerRecord)
            pclServerRecord.reset(new (std::nothrow) SI32[SERVER_RECORD_WORDS]());
    }

    // 2.
    clPixelPos = sPixelPos();
    clCurrentOrder.Init();
    clReservedOrder.Init();
    uiBusy = 0;
    siAttackPhase = 0;
    siAttackTiming[0] = 0;
    uiDyingHandled = 0;  // once per death: a slot's next character dies anew

    // 3. summons called out come in as "out"
    if (person)
        for (SI32 i = 0; i < MAX_SUMMON_OWN; ++i)
            if (person->clSummonInfo.clSummon[i].uiValueA == 1) person->clSummonInfo.clSummon[i].uiValueA = 2;

    // 4.
    siID = static_cast<SI16>(id);
    siCharUnique = static_cast<SI16>(charUnique);
    if (identity) clIdentity.Copy(identity);
    else clIdentity.Clear();
    // The league and display objects survive from the slot's former person, so their values are
    // put back to defaults here.
    if (pclPVPLeague) *pclPVPLeague = sPVPLeagueInfo();
    if (pclDisplay) *pclDisplay = cltCharWords5();
    siChildSummonUnique = static_cast<SI16>(childSummonUnique);
    siSetupValue = static_cast<SI16>(setupValue);
    uiFlag1 = uiFlag2 = 0;

    // 5.
    if (id >= 1 && id < MAX_CHAR_UNIQUE && charUnique >= 0 && charUnique < MAX_CHAR_UNIQUE) {
        // From here on the manager's lookup by unique number can lead to this id. Id 0 is refused
        // because the lookups use 0 for "no character".
        SetCharIdOfUnique(charUnique, id);
    } else {
        // A pair out of range is reported but does not stop the set-up; the unique number just
        // gets no mapping.
        ReportError("fdsf2", "Fd2dff:charunique:%d id:%d", static_cast<int>(charUnique), static_cast<int>(id));
    }

    // 6.
    if (pclCI && person && person != pclCI.get())
        std::memcpy(static_cast<void*>(pclCI.get()), person, sizeof(cltPersonInfo));

    // 7.
    const SI32 kind = GetKind();
    // A kind out of range ends the set-up early: the identity, the id mapping and the record copy
    // are done, but no kind or map is bound and AddChar is not reached.
    if (kind < 0 || kind >= MAX_KINDINFO_NUMBER) return;

    // 8. a summon may have a kind record of its own, 400 places up
    cltKindInfoSet* kinds = Kinds();
    const cltKindInfo* record = nullptr;
    // The separate summon record is looked up only when the switch is on and the character is a
    // summon. Without a kind set the record stays null, and the later steps fall back to zeros.
    if (kinds) {
        if (Switch(Switch_Summon_Separate) && IsSummon()) record = kinds->GetSummonKindInfo(kind);
        else record = kinds->GetKindInfo(kind);
    }
    pclKindInfo = record;
    // Must come before UpdateParam in step 12, as the computation there works on the records bound
    // here.
    BindParam(record);
    pclMap = map;

    // 9.
    if (!pclHeroImage) pclHeroImage.reset(new (std::nothrow) cltHeroImage(mode));

    // 10. (a slot taken over keeps no path or step of the character before)
    clMoveProgress.Clear();
    for (SI32& v : siMoveState) v = 0;
    clPath.Clear();
    uiMoveClock = 0;
    // Written directly rather than through SetDirection, so the first facing does not raise
    // uiDirectionChanged.
    siDirection = siDirectionCopy = static_cast<SI16>(direction);
    siWantedDirection = static_cast<SI16>(direction);
    clAttackTarget.Clear();
    siAttackMotion = 0;
    uiAtb = record ? record->uiAtb : 0;
    uiDefenceAtb = record ? static_cast<UI32>(record->siKindValueB) : 0;
    uiBlockMask = (record ? static_cast<UI32>(record->siBlock) : 0) | CHAR_SOLID_BIT;
    // These are the bits PlaceOnMap puts on the character's cell. A kind the system NPC manager
    // knows gets the solid bit as well; npc merely receives the result of that lookup.
    uiTileBits = CHAR_TILE_BIT;
    sSystemNPCInfo npc;
    if (pclClient && MainManager<cltSystemNPCManager>() && MainManager<cltSystemNPCManager>()->FindByKind(kind, &npc))
        uiTileBits |= CHAR_SOLID_BIT;

    // 11.
    siAnimation = 0;
    siStepValue[0] = 0;
    siStepValue[1] = 1;
    siStepValue[2] = 5;
    // UpdateParam passes siEquipSlot[0] to the parameter computation, so the slots have to be set
    // before step 12.
    siEquipSlot[0] = 2;
    siEquipSlot[1] = 12;
    siEquipSlot[2] = 11;
    siHeroPartIndex = -1;

    // 12.
    UpdateParam();

    // 13.
    const cltKindInfo* looks = GetKindInfo();
    if (pclHeroImage && ((record && record->IsAtb(ATB_HERO)) || (looks && looks->IsAtb(ATB_HERO))))
        pclHeroImage->SetParts(HasDisguise() ? uiDisguiseKind : kind, "KOR01", "KOR01", "KOR01");

    // 14. the program mode's own set-up
    SetUpSide();

    // 15.
    siAnimation = 5;
    siAnimationRow = 0;

    // 16. a joker takes the name of another kind on its map
    if (!isPerson && pclCI && kind != 0 && kind == (pclClient ? pclClient->GetUniqueFromHash("KIND_JOKER") : 0) &&
        pclCM) {
        // Collects the kinds of other characters on the same map, leaving out the joker itself and
        // those with unique numbers below MIDDLE_CHARUNIQUE_END. Kinds are not made distinct: with
        // three of kind 40 and one of kind 41, kind 40 is drawn about three times in four.
        SI32 found[MAX_JOKER_NAMES];
        SI32 count = 0;
        for (SI32 i = 0; count < MAX_JOKER_NAMES; ++i) {
            SI32 other = pclCM->GetActiveId(i);
            // An id of 0 marks the end of the active list.
            if (other == 0) break;
            if (other == id) continue;
            cltCharCommon* c = pclCM->GetChar(other);
            if (!c || c->GetCharUnique() < MIDDLE_CHARUNIQUE_END || c->GetMapIndex() != GetMapIndex()) continue;
            found[count++] = c->GetKind();
        }
        // With no candidate the joker keeps the name from its record; the test also keeps the
        // remainder below from dividing by zero.
        if (count > 0) {
            const char* name = kinds ? kinds->GetName(found[platform::GameRand() % count]) : nullptr;
            if (name) SetName(name);
        }
    }

    // 17. a non-person's default weapon magic
    siCurrentMagic = 0;
    uiCurrentMagicClass = 0;
    // A magic kind without a record is still made current, with class 0.
    if (!isPerson && record && record->siMagicKind > 0) {
        cltMagicEffects& magic = MainService<cltMagicEffects>();
        const cltMagicKindRecord* m = magic.GetMagicKind(record->siMagicKind);
        SetCurrentMagic(static_cast<SI16>(record->siMagicKind), m ? m->uiCategory : 0);
    }

    // 18.
    for (SI32& v : siWorkBlock) v = 0;
    siPVPOpponent = 0;
    siTransformKind = 0;
    uiDisguiseKind = 0;
    uiDisguise = 0;
    siLastMember = -1;

    // 19. (the order logic resets with the orders cleared above)
    if (status) clStatus.Copy(status);
    else clStatus.Init();
    // the world blocking switches as they stand, with this character's exemptions
    UpdateBlockMask();
    // Notes the frame of the set-up, or 0 when there is no main object.
    uiSetupFrame = pclClient ? pclClient->uiFrame : 0;

    // 20.
    if (mode == PROGRAMMODE_CLIENT) CalcBodyBox();  // the game client's only: the map editor's keep none

    // 21.
    if (pclCM) pclCM->AddChar(this);

    // 22.
    // the server's persons only: the dated and event items are its checks
    if (isPerson && mode == PROGRAMMODE_SERVER) {
        // Runs this late because the requests it sends carry siID and the person ID, and it walks
        // the item lists set up above.
        CheckDatedItems();
        if (Switch(Switch_FourLeaf)) CheckEventItems();
    }

    // 23.
    std::memset(szNameText1, 0, sizeof szNameText1);
    std::memset(szNameText2, 0, sizeof szNameText2);
    clBless.Clear();
    uiTailFlag1 = 0;
    std::memset(uiTailBytes, 0, sizeof uiTailBytes);
    uiTailFlag2 = 0;
}

// ---- the virtual operations' base forms ----

void cltCharCommon::OnConnect() {}
// The empty bodies and the zero or false answers below let shared code call these operations
// without asking which class the character has.
void cltCharCommon::OnDisconnect() {}
void cltCharCommon::CalcPixelPos() {}
SI32 cltCharCommon::EnterCell() { return 0; }
void cltCharCommon::ClearWarp() {}
void cltCharCommon::SetWarp(const sWarpInfo&, SI32) {}
void cltCharCommon::SetWarpToGate(cltMapManager*, SI16, SI32) {}
SI32 cltCharCommon::IsPointInView(SI32, SI32, SI32*) { return 0; }
void cltCharCommon::SetUpdateSwitch(SI32, SI32, SI32) {}
void cltCharCommon::SetSpawnGroup(SI32) {}
SI32 cltCharCommon::AddItemIfCarryable(const cltItem*) { return 0; }
bool cltCharCommon::TestItem(cltItem) { return false; }
void cltCharCommon::OnMapChange() {}
SI32 cltCharCommon::GetExtra() { return 0; }
void cltCharCommon::DrawName() {}
void cltCharCommon::SetExtra(SI32) {}
void cltCharCommon::DrawHeadChat() {}
SI32 cltCharCommon::GetMoveDrawX() { return 0; }
SI32 cltCharCommon::GetMoveDrawY() { return 0; }
void cltCharCommon::UpdateMoveDraw() {}
void cltCharCommon::SetMoveDraw(SI32, SI32, SI32, SI32) {}
void cltCharCommon::SetHitStateCopy(SI32) {}
void cltCharCommon::StepBossMarkEffect() {}
void cltCharCommon::StepWarpEffect() {}
void cltCharCommon::StartWarpEffect() {}
void cltCharCommon::StepHitEffect() {}
void cltCharCommon::StartHitEffect(SI32) {}
void cltCharCommon::StartLevelUpEffect() {}
void cltCharCommon::StartMVPEffect() {}
void cltCharCommon::StartEnchantEffect(SI32) {}
void cltCharCommon::StartQuestReceiveEffect() {}
void cltCharCommon::StartQuestClearEffect() {}
void cltCharCommon::StartSkillUpEffect() {}
void cltCharCommon::SetLastMsgClock(UI32) {}
void cltCharCommon::LeaveCell() {}

// The work is done on the first call after a set-up; later calls just mark the character busy and
// leave, so a self-destructing character fires one bullet per death. The self-bomb attribute
// counts whether it comes from the character itself or from the kind it is disguised as.
bool cltCharCommon::DyingStep() {
    uiBusy = 1;
    if (uiDyingHandled) return false;
    uiDyingHandled = 1;
    const cltKindInfo* looks = GetKindInfo();
    if (!IsAtb(ATB_SELFBOMB) && !(looks && looks->IsAtb(ATB_SELFBOMB))) return false;
    // Starts from the current attack target, then moves the place to the character's own cell, so
    // the bullet is aimed at where it dies.
    sDamageInfo target;
    target.Copy(&clAttackTarget);
    target.clShort3.Set(static_cast<SI16>(GetMapIndex()), GetX(), GetY());
    target.siValue1 = 100;
    // The damage is twice one random draw: a draw of 30 gives 60. Both pixel positions are the
    // character's own, so the bullet has no distance to travel.
    MainService<cltBulletEffects>().SetBullet(pclMap, SELFBOMB_BULLET, siID, clParam.GetRandomDamage() * 2, GetX(),
                                              GetY(), clPixelPos.siX, clPixelPos.siY, target, clPixelPos.siX,
                                              clPixelPos.siY);
    return false;
}

void cltCharCommon::DeadStep() {}
void cltCharCommon::SendLetterMsg(const void*) {}
void cltCharCommon::GetDrawAnchor(sPixelPos*) {}
void cltCharCommon::SetAvailableMana(SI32) {}
// Unlike its neighbours, this base form answers a non-zero figure. It does not depend on
// SetAvailableMana, whose base form keeps nothing.
SI32 cltCharCommon::GetAvailableMana() { return 10000; }
void cltCharCommon::AfterLevelUp(SI32, SI32) {}
bool cltCharCommon::SetTimedRecord(const cltElixirInfo&, bool) { return false; }
bool cltCharCommon::SetHeroImage(SI32, SI32) { return false; }
void cltCharCommon::ChangeHeroImage(SI32, const SI32*, SI32) {}
bool cltCharCommon::IsServerFlag() { return false; }
void cltCharCommon::BeforeDelete() {}
void cltCharCommon::DeleteChild() {}
bool cltCharCommon::IsWarpReady() { return false; }
UI32 cltCharCommon::GetDrawnFrame() { return 0; }
void cltCharCommon::UpdateClaimMark() {}
bool cltCharCommon::TryMonsterAction() { return false; }
bool cltCharCommon::IsThrottled(SI32) { return false; }
bool cltCharCommon::UsedMakeMtrl(const sMakeOrder&) { return false; }
bool cltCharCommon::SetMakeOrder(SI32, const sMakeOrder&) { return false; }
bool cltCharCommon::SetMakingProgress(SI32) { return false; }
void cltCharCommon::FirstActionStep() {}
void cltCharCommon::ReportQuestCondition(SI32) {}
void cltCharCommon::RevealSight() {}
void cltCharCommon::Reserved() {}

// Riding needs a current horse with a type above 0 and no disguise. Only the flag in the horse
// record changes here; the parameters are not recomputed, although UpdateParam takes the horse
// record as input.
bool cltCharCommon::RideHorse() {
    if (!pclCI || HasDisguise()) return false;
    cltPersonHorseInfo& horses = pclCI->clHorseInfo;
    const cltHorse* horse = horses.GetCurrentHorse();
    if (!horse || horse->siHorseType <= 0) return false;
    horses.uiRiding = 1;
    return true;
}

// Answers true only when the riding flag was really taken down, so a caller can tell a change from
// a call that found nothing to do. A disguised character is refused here too.
bool cltCharCommon::UnrideHorse() {
    if (!pclCI || HasDisguise() || !pclCI->clHorseInfo.uiRiding) return false;
    pclCI->clHorseInfo.uiRiding = 0;
    return true;
}

void cltCharCommon::SetHitState(SI32 value) {
    uiHitState = static_cast<UI8>(value);
    const cltKindInfo* looks = GetKindInfo();
    // The state itself is stored for every value, but the animation restarts only for 1, and only
    // if the kind being shown has a hit animation. Under a disguise that is the disguise's kind,
    // as GetKindInfo decides.
    if (value == 1 && looks && looks->clCharAniManager.GetAnimation(ANITYPE_HIT)) {
        clAni.Restart();
        clAni.uiRestartClock = pclClient ? pclClient->CurrentClock : 0;
    }
}

// ---- queries ----

SI16 cltCharCommon::GetX() const { return pclCI ? pclCI->clBI.GetX() : 0; }
SI16 cltCharCommon::GetY() const { return pclCI ? pclCI->clBI.GetY() : 0; }
void cltCharCommon::SetX(SI16 x) {
    if (pclCI) pclCI->clBI.SetX(x);
}
void cltCharCommon::SetY(SI16 y) {
    if (pclCI) pclCI->clBI.SetY(y);
}
SI32 cltCharCommon::GetKind() const { return pclCI ? pclCI->clBI.GetKind() : 0; }
SI32 cltCharCommon::GetMapIndex() const { return pclCI ? pclCI->clBI.GetMapIndex() : 0; }
const char* cltCharCommon::GetName() const { return pclCI ? pclCI->clBI.GetName() : ""; }

void cltCharCommon::SetName(const char* name) {
    if (!pclCI || !name) return;
    // the name field holds 19 bytes and its end; a longer name is cut on a character boundary
    char* field = pclCI->clBI.clPerson.szName;
    // The room for the text is one byte less than the field, so the fill below has at least one
    // byte to zero.
    const size_t keep = platform::SafeCutLength(name, std::strlen(name), MAX_PLAYER_NAME - 1);
    std::memcpy(field, name, keep);
    // Clears the whole rest of the field, which both ends the text and removes what remained of a
    // longer earlier name.
    std::memset(field + keep, 0, MAX_PLAYER_NAME - keep);
}

SI32 cltCharCommon::GetLife() const { return pclCI ? pclCI->clIP.clCommon.siLife : 0; }
// Stores the value as given, without holding it to the maximum; IncreaseLife does that before it
// calls here.
void cltCharCommon::SetLife(SI32 life) {
    // a sleeping monster's note stands for a living one: its next frame looks again
    if (pclCM) pclCM->ForgetDozing(siID);
    if (pclCI) pclCI->clIP.clCommon.siLife = life;
}
SI32 cltCharCommon::GetMana() const { return pclCI ? pclCI->clIP.clCommon.siMana : 0; }
void cltCharCommon::SetMana(SI32 mana) {
    if (pclCI) pclCI->clIP.clCommon.siMana = mana;
}
SI32 cltCharCommon::GetPersonID() const { return pclCI ? pclCI->clBI.clPerson.siPersonID : 0; }
SI32 cltCharCommon::GetLevel() const { return pclCI ? pclCI->clIP.clCommon.siLevel : 0; }

void cltCharCommon::GetPixelPos(SI32* x, SI32* y) const {
    if (x) *x = clPixelPos.siX;
    if (y) *y = clPixelPos.siY;
}

// The weights come from the item manager, which is reached through the main object, so without one
// the total reads 0.
SI32 cltCharCommon::GetTotalWeight() const {
    if (!pclCI || !pclClient) return 0;
    return pclCI->clCharItem.GetTotalWeight(MainManager<cltItemManager>());
}

void cltCharCommon::SetNextMakeValues(SI16 a, SI16 b, SI16 c, SI16 d) {
    siNextMake[0] = a;
    siNextMake[1] = b;
    siNextMake[2] = c;
    siNextMake[3] = d;
}

void cltCharCommon::SetNextMakeExtra(UI8 flag, SI16 value) {
    uiNextMakeFlag = flag;
    siNextMakeValue = value;
}

void cltCharCommon::SetCurrentMagic(SI16 magic, UI8 targetClass) {
    siCurrentMagic = magic;
    uiCurrentMagicClass = targetClass;
}

// A value equal to the current siValue3 is ignored and leaves an earlier pending value as it was.
void cltCharCommon::SetPendingStatusValue(SI16 value) {
    if (value != clStatus.siValue3) siPendingStatusValue = value;
}

// Having a session is not enough; it must be in the established state, the same condition
// SendServerMsg sets before it queues a message.
bool cltCharCommon::IsConnected() const {
    const NSession* s = GetSession();
    return s && s->GetState() == SESSION_STATE_ESTABLISHED;
}

// Gives the kind the character is seen as: the disguise's record if there is one, else its own.
// The result can still be null, for instance before SetCharInfo has bound a kind. The parameters
// use the bound kind record, not this one.
const cltKindInfo* cltCharCommon::GetKindInfo() const {
    if (HasDisguise()) {
        const cltKindInfo* k = KindRecord(uiDisguiseKind);
        if (k) return k;
    }
    return pclKindInfo;
}

bool cltCharCommon::IsSleeping() const { return siAnimation == ANITYPE_SLEEP; }

// Looks at the first two characters alone, in lower case: "s_abc" counts, "S_abc" and "sabc" do
// not.
bool cltCharCommon::IsSystemAccount() const {
    return pclCI && pclCI->clBI.szAccountID[0] == 's' && pclCI->clBI.szAccountID[1] == '_';
}

SI32 cltCharCommon::GetMapVillageUnique() const {
    return pclClient && MainManager<cltMapManager>() ? MainManager<cltMapManager>()->GetVillageUnique(GetMapIndex()) : 0;
}

// Maps 200 to 299 become 0 to 99, so map 215 gives 15. Map 200 itself gives 0, the same answer as
// a map outside the range.
SI32 cltCharCommon::GetMapNumber200() const {
    const SI32 m = GetMapIndex();
    return m >= 200 && m <= 299 ? m - 200 : 0;
}

// Levels count from 1, so level 1 lands on the kind's base: with base 100, level 5 gives 104.
// Without a kind record the base is 0.
SI64 cltCharCommon::GetKindLevelIndex() const {
    const SI64 base = pclKindInfo ? pclKindInfo->siBaseLevel : 0;
    return base + GetLevel() - 1;
}

SI32 cltCharCommon::GetSummonIndex() const { return IsSummon() ? clIdentity.siSummonIndex : 0; }

// ---- league ----

SI32 cltCharCommon::GetPVPMarker() const { return pclPVPLeague ? pclPVPLeague->siOpponent : 0; }
void cltCharCommon::SetPVPMarker(SI32 v) {
    if (pclPVPLeague) pclPVPLeague->siOpponent = static_cast<SI16>(v);
}
SI32 cltCharCommon::GetPVPLossStreak() const { return pclPVPLeague ? pclPVPLeague->uiLossStreak : 0; }
void cltCharCommon::SetPVPLossStreak(SI32 v) {
    if (pclPVPLeague) pclPVPLeague->uiLossStreak = static_cast<UI16>(v);
}
SI32 cltCharCommon::GetPVPDrawStreak() const { return pclPVPLeague ? pclPVPLeague->uiDrawStreak : 0; }
void cltCharCommon::SetPVPDrawStreak(SI32 v) {
    if (pclPVPLeague) pclPVPLeague->uiDrawStreak = static_cast<UI16>(v);
}
SI32 cltCharCommon::GetPVPWinStreak() const { return pclPVPLeague ? pclPVPLeague->uiWinStreak : 0; }
void cltCharCommon::SetPVPWinStreak(SI32 v) {
    if (pclPVPLeague) pclPVPLeague->uiWinStreak = static_cast<UI16>(v);
}
SI32 cltCharCommon::GetPVPGrade() const { return pclPVPLeague ? pclPVPLeague->uiGrade : 0; }
void cltCharCommon::SetPVPGrade(SI32 v) {
    if (pclPVPLeague) pclPVPLeague->uiGrade = static_cast<UI16>(v);
}
SI32 cltCharCommon::GetPVPGradeLosses() const { return pclPVPLeague ? pclPVPLeague->uiGradeLosses : 0; }
void cltCharCommon::SetPVPGradeLosses(SI32 v) {
    if (pclPVPLeague) pclPVPLeague->uiGradeLosses = static_cast<UI16>(v);
}
SI32 cltCharCommon::GetPVPGradeWins() const { return pclPVPLeague ? pclPVPLeague->uiGradeWins : 0; }
void cltCharCommon::SetPVPGradeWins(SI32 v) {
    if (pclPVPLeague) pclPVPLeague->uiGradeWins = static_cast<UI16>(v);
}
void cltCharCommon::SetPVPDates(const platform::SYSTEMTIME& time) {
    if (pclPVPLeague) pclPVPLeague->clLastResult = time;
}

bool cltCharCommon::IsRecentOpponent(SI32 personId) const {
    if (!pclPVPLeague) return false;
    return pclPVPLeague->siRecentOpponent[0] == personId || pclPVPLeague->siRecentOpponent[1] == personId;
}

void cltCharCommon::AddRecentOpponent(SI32 personId) {
    if (!pclPVPLeague) return;
    // The two places keep the latest opponents, the newer one in r[1]. When r[1] is in use it
    // moves down to r[0] and the newcomer takes the freed place: 3 and 5 become 5 and 9 when 9 is
    // added.
    SI16* r = pclPVPLeague->siRecentOpponent;
    if (r[1] >= 0) {
        r[0] = r[1];
        r[1] = 0;
    }
    for (SI32 i = 0; i < 2; ++i)
        if (r[i] <= 0) r[i] = static_cast<SI16>(personId);
}

// ---- state operations ----

SI32 cltCharCommon::IncreaseLife(SI32 amount) {
    // The sum is made in 64 bits so that a large amount cannot overflow before it is compared with
    // the maximum. With life 90 and maximum 100, adding 30 gives 100. Returns the life as stored,
    // which is 0 when there is no record.
    SI64 life = static_cast<SI64>(GetLife()) + amount;
    const SI32 maximum = clParam.GetMaxLife();
    if (life > maximum) life = maximum;
    SetLife(static_cast<SI32>(life));
    return GetLife();
}

SI32 cltCharCommon::DecreaseMana(SI32 amount) {
    // A negative amount counts as 0, so this cannot raise the mana. Taking 50 from 30 leaves 0.
    if (amount < 0) amount = 0;
    const SI32 mana = GetMana();
    SetMana(amount > mana ? 0 : mana - amount);
    return GetMana();
}

SI32 cltCharCommon::IncreaseMana(SI32 amount) {
    // Widened and held to the maximum in the same way as IncreaseLife.
    SI64 mana = static_cast<SI64>(GetMana()) + amount;
    const SI32 maximum = clParam.GetMaxMana();
    if (mana > maximum) mana = maximum;
    SetMana(static_cast<SI32>(mana));
    return GetMana();
}

// Both copies change together and the flag tells that the facing was set; siWantedDirection is
// left alone.
void cltCharCommon::SetDirection(SI16 direction) {
    siDirection = direction;
    siDirectionCopy = direction;
    uiDirectionChanged = 1;
}

// Returns 0 only when there is no map. A horse is answered with 1 but leaves no mark on the map
// and does not set siOnMap.
SI32 cltCharCommon::PlaceOnMap() {
    if (!pclMap) return 0;
    if (IsAtb(ATB_HORSE)) return 1;
    pclMap->SetCollision(GetX(), GetY(), uiTileBits);
    // The cell must be read before SetCharAt writes this id over it, or a character already
    // standing there would go unnoticed. Finding its own id is not a shared cell.
    if (const SI32 there = pclMap->GetCharAt(GetX(), GetY()); there != 0 && there != siID) pclMap->NoteSharedTile();
    pclMap->SetCharAt(siID, GetX(), GetY());
    siOnMap = 1;
    return 1;
}

// Clears the cell at the current position, so a character that moves must be taken off before its
// X or Y changes; otherwise its old cell keeps the marks. A character not on the map gives 0.
SI32 cltCharCommon::RemoveFromMap() {
    if (!siOnMap) return 0;
    if (IsAtb(ATB_HORSE)) return 1;
    if (pclMap) {
        pclMap->ClearCharAt(GetX(), GetY());
        pclMap->ClearCharBits(GetX(), GetY());
    }
    siOnMap = 0;
    return 1;
}

void cltCharCommon::ClearAttackState() {
    siAttackTiming[0] = 0;
    clMoveProgress.Clear();
}

// Finds the summon through its unique number and accepts it only if it names this character as
// owner by both unique number and person ID. The person ID catches a unique number that has since
// passed to someone else. 0 means no summon.
SI32 cltCharCommon::GetSummonCharId() const {
    if (!pclCM) return 0;
    const SI32 id = pclCM->CharIdFromUnique(siChildSummonUnique);
    if (!pclCM->IsValidCharId(id)) return 0;
    const cltCharCommon* summon = pclCM->GetChar(id);
    if (!summon || !summon->IsSummon()) return 0;
    const sCharIdentity& who = summon->GetIdentity();
    if (who.siOwnerCharUnique != siCharUnique || who.siOwnerPersonID != GetPersonID()) return 0;
    return id;
}

// The same check from the summon's side: the owner must be a person, must still have this
// character as its child summon, and must have the person ID kept in the identity. A summon whose
// owner has replaced it therefore gets 0.
SI32 cltCharCommon::GetParentCharId() const {
    if (!pclCM || !IsSummon()) return 0;
    const SI32 id = pclCM->CharIdFromUnique(clIdentity.siOwnerCharUnique);
    if (!IsPersonId(id) || !pclCM->IsValidCharId(id)) return 0;
    const cltCharCommon* owner = pclCM->GetChar(id);
    if (!owner || owner->GetChildSummonUnique() != siCharUnique || owner->GetPersonID() != clIdentity.siOwnerPersonID)
        return 0;
    return id;
}

// Hands clParam pointers into the person record rather than a copy of it. They stay good because
// the record object is not replaced after construction; SetCharInfo copies new data into the same
// object.
void cltCharCommon::BindParam(const cltKindInfo* kind) {
    clParam.pclPerson = pclCI.get();
    clParam.Init(pclClient ? MainManager<cltItemManager>() : nullptr, pclCI ? &pclCI->clIP : nullptr,
                 pclCI ? &pclCI->clHealthInfo : nullptr, kind);
}

void cltCharCommon::UpdateParam() {
    if (!pclCI) return;
    if (pclCM) pclCM->ForgetDozing(siID);  // the computation may lower the life to a new maximum
    const bool notPerson = siCharUnique >= MAX_PERSON_NUMBER && siCharUnique < MAX_CHAR_UNIQUE;
    // The character's own equipment, with both levels 0, is the default; it stays in use when a
    // summon has no valid owner or the owner's list has no entry for it.
    const cltItem* equipment = pclCI->clCharItem.clItem;
    SI16 weaponLevel = 0, armourLevel = 0;
    // a summon wears its own equipment from its owner's summon list, at the levels of that entry
    const SI32 owner = GetParentCharId();
    // A non-zero owner has already passed the checks of GetParentCharId, so the manager and the
    // owner's character are known to exist here.
    if (owner) {
        cltPersonInfo* ownerInfo = pclCM->GetChar(owner)->GetPersonInfo();
        const SI32 slot = GetSummonIndex();
        const sSummon* summon = ownerInfo ? ownerInfo->clSummonInfo.GetSummon(slot) : nullptr;
        const cltItemList15* equip = ownerInfo ? ownerInfo->clSummonInfo.GetEquipItems(slot) : nullptr;
        // Both the entry and its equipment are needed, so that items and levels come from the same
        // summon.
        if (summon && equip) {
            equipment = equip->clItem;
            weaponLevel = summon->siValueD;
            armourLevel = summon->siValueE;
        }
    }
    // Recomputes the parameters from the equipment chosen above together with the character's own
    // horse, health, skills and identity. Code that changes one of these has to call UpdateParam
    // again for it to take effect.
    clParam.Calc(this, GetPersonID(), siEquipSlot[0], equipment, &pclCI->clHorseInfo, &pclCI->clHealthInfo,
                 &pclCI->clCharSkill, &clIdentity, weaponLevel, armourLevel, ProgramMode(), notPerson, false);
}

// ---- send ----

void cltCharCommon::SendNetMsg(cltMsg& msg) {
    if (!pclClient) return;
    if (!IsServer()) {
        // client characters have no session: the main object's send path takes them
        pclClient->SendMsg(msg);
        return;
    }
    SendServerMsg(msg.Bytes());
}

// Takes a finished message with its header in front. On the server the bytes go on unchanged;
// elsewhere they are first rebuilt as a cltMsg.
void cltCharCommon::SendNetMsg(const void* msg) {
    if (!msg || !pclClient) return;
    const UI8* bytes = static_cast<const UI8*>(msg);
    if (!IsServer()) {
        const UI16 size = GetPacketSize(bytes);
        // The size in the header counts the header itself, so it must lie between the bare header
        // and header plus capacity. Checking it first keeps the subtraction below from going under
        // zero and the data within what a message holds; other sizes are dropped without a report.
        if (size < kPacketHeaderSize || size > kPacketHeaderSize + kMsgDataCapacity) return;
        cltMsg copy(GetPacketType(bytes), size - kPacketHeaderSize, bytes + kPacketHeaderSize);
        pclClient->SendMsg(copy);
        return;
    }
    SendServerMsg(bytes);
}

void cltCharCommon::SendServerMsg(const UI8* msg) {
    // what the frame gathered for this player goes before it
    if (pclSendBatch) pclSendBatch->FlushUser(this);
    NSession* session = GetSession();
    // A message for a character without an established session is dropped silently and not
    // counted.
    if (!session || session->GetState() != SESSION_STATE_ESTABLISHED) return;
    const UI16 size = GetPacketSize(msg);
    const UI16 type = GetPacketType(msg);
    if (size > MAX_SEND_SIZE) {
        ReportError("SendNetMsg Overflow", "cmd:%d size:%d", static_cast<int>(type), static_cast<int>(size));
        return;
    }
    if (size < kPacketHeaderSize) return;
    NSendBuffer* ring = session->GetSendBuffer();
    if (!ring) return;
    bool queued;
    {
        // The pack buffer belongs to the main object and is shared by all characters, and the
        // packed bytes may lie in it. The lock therefore has to last until Write has returned, or
        // another send could overwrite them.
        std::lock_guard<std::mutex> guard(pclClient->clSendLock);
        const UI8* out = PackServerMsg(msg, pclClient->uiSendCompressThreshold, pclClient->clSendPackBuffer);
        queued = ring->Write(out);
    }
    // Handled after the lock is released, and with the message as it was before packing, so the
    // type and size in the log are those of the original.
    if (!queued) {
        // only queued messages are counted
        OnSendRingFull(msg);
        return;
    }
    ++pclClient->siSentMsgCount;
}

bool cltCharCommon::OnSendRingFull(const void* msg) {
    // The session user's own handling comes first; when it answers false nothing is logged.
    if (!NSessionUser::OnSendRingFull(msg)) return false;
    const UI8* bytes = static_cast<const UI8*>(msg);
    // The mask drops the top bit of the type: 0x8123 is logged as the command 0x0123.
    LogErrorLine("SendNetMsg dropped cmd:%d size:%d PersonID:%d: the link is closed",
                 static_cast<int>(GetPacketType(bytes) & 0x7FFF), static_cast<int>(GetPacketSize(bytes)),
                 static_cast<int>(GetPersonID()));
    return true;
}

// The pass flags are the angel's and the police officer's flags of the basic part.
UI8 cltCharCommon::GetPassFlagA() const { return pclCI ? pclCI->clBI.uiAngel : 0; }
UI8 cltCharCommon::GetPassFlagB() const { return pclCI ? pclCI->clBI.uiPolice : 0; }

// Updates the record and then sends the new value to this character's own client, even when the
// value did not change. Flag B works the same way with its own effect number.
void cltCharCommon::SetPassFlagA(UI8 value) {
    if (pclCI) pclCI->clBI.uiAngel = value;
    SendPassFlag(11, value);
}

void cltCharCommon::SetPassFlagB(UI8 value) {
    if (pclCI) pclCI->clBI.uiPolice = value;
    SendPassFlag(16, value);
}

// The effect number tells the receiver which flag is meant and uiOn carries its value;
// siCharUnique names the character it applies to.
void cltCharCommon::SendPassFlag(SI32 effectKind, UI8 value) {
    sEffectValue effect;
    effect.siStatusBit = effectKind;
    effect.uiOn = value;
    sMsgCharStatus body;
    body.Init(siCharUnique, effect);
    cltMsg msg(GAMEMSG_RESPONSE_CHAR_EFFECT, sizeof body, &body);
    SendNetMsg(msg);
}

// Walks the carried items and then the first store, and sends the database a request for each item
// whose days have run out. The lists themselves are not changed here.
void cltCharCommon::CheckDatedItems() {
    if (!pclCI) return;
    cltServerCore& server = MainService<cltServerCore>();
    for (SI32 pos = 0; pos < MAX_ITEM_PER_PERSON; ++pos) {
        const cltItem& item = pclCI->clCharItem.clItem[pos];
        SI32 days = 0;
        // Skips empty places, items for which no remaining days can be had, and items with days
        // left. 0 days still counts as valid; the request goes out from -1 downwards.
        if (item.siUnique == 0 || !server.GetItemRemainDays(&item, days) || days >= 0) continue;
        sMsgCharInfoUpdate request;
        request.Init(siID, GetPersonID(), pos, &item, 7);
        SendDBMessage(0, &request);
    }
    // The store may be missing when its allocation failed; the carried items have been dealt with
    // by then.
    if (!pclItemStore1) return;
    for (SI32 pos = 0; pos < MAX_CHAR_ITEM_STORE; ++pos) {
        const cltItem& item = pclItemStore1->clItem[pos];
        SI32 days = 0;
        if (item.siUnique == 0 || !server.GetItemRemainDays(&item, days) || days >= 0) continue;
        sMsgCharItemStoreUpdate request;
        request.Init(siID, GetPersonID(), pos, &item, 1);
        SendDBMessage(0, &request);
    }
}

void cltCharCommon::CheckEventItems() {
    // the event items' rule belongs to the running event, which the game systems do not offer yet
}

bool cltCharCommon::MakeDebugText(char (&out)[1024]) const {
    // Emptied first, so a caller that ignores a false answer still has a valid, empty text.
    out[0] = 0;
    const char* mapName =
        pclClient && MainManager<cltMapManager>() ? MainManager<cltMapManager>()->GetMapName(GetMapIndex()) : nullptr;
    if (!mapName || !pclCI) return false;
    const cltBasicAbility& ba = pclCI->clIP.clCommon.clBA;
    // The values fill the places of text 2804 in this order, so the list and that text must be
    // changed together. The damage shown is a fresh random draw and can differ between two calls.
    return FormatDataText(out, sizeof out, GetTxtFromMgr(2804),
                          {GetName(), GetId(), GetPersonID(), GetKind(), mapName, static_cast<SI32>(GetX()),
                           static_cast<SI32>(GetY()), static_cast<SI32>(GetCurrentOrder()),
                           static_cast<SI32>(siAttackPhase), GetLife(), clParam.GetMaxLife(), GetMana(),
                           clParam.GetMaxMana(), clParam.GetAttackType(), clParam.GetAttackRange(),
                           clParam.GetLastHitRate(), clParam.GetRandomDamage(), GetLevel(), ba.siStr, ba.siDex,
                           ba.siVit, ba.siMag, ba.siHnd});
}

// ---- the description's values the character keeps ----

void cltCharCommon::KeepSetupValues(const sCharMakeInfo&) { NotBuilt("cltCharCommon::KeepSetupValues"); }
void cltCharCommon::CopyClientValues(const sCharMakeInfo&, bool) { NotBuilt("cltCharCommon::CopyClientValues"); }
void cltCharCommon::SetRideRecord(const sCharMakeInfo&) { NotBuilt("cltCharCommon::SetRideRecord"); }
void cltCharCommon::SetSummonRecord(const sCharMakeInfo&) { NotBuilt("cltCharCommon::SetSummonRecord"); }
