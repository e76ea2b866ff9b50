/*
 * Applies the server's messages about characters to the local character objects, person records
 * and dialogs. The table at the end pairs a message number with its handler. A handler reads its
 * fields out of the body through MsgView and finds its character with Resolve, or with Own for the
 * player; an absent character usually ends the handling there. Life, mana, status flags and form
 * go into cltCharClient, while experience, level and name go to the person record behind it. Some
 * state is shared between messages: siEffectValue, siPendingLifeGain and uiHitMark are each
 * written by more than one handler.
 */
#include "handlers/CharStateHandlers.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NClientUtil.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "client/cltClient.h"
#include "client/dialogtable/NoticeFaces.h"
#include "client/input/WorldInputFaces.h"
#include "common/characters/CharEffectSet.h"
#include "common/characters/CharOrders.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/records/KindConstants.h"
#include "common/characters/cltScreenMsg.h"
#include "common/combat/cltSmokeManager.h"
#include "common/logic/CharPlacement.h"
#include "common/characters/CharEffects.h"
#include "common/combat/cltMagicManager.h"
#include "common/items/cltItemManager.h"
#include "common/map/cltMapCommon.h"
#include "common/protocol/Msg0200Char.h"
#include "common/protocol/Msg0200CharState.h"
#include "common/protocol/MsgView.h"
#include "common/records/MagicKindRecord.h"
#include "common/records/cltKindInfo.h"
#include "common/records/PSkillInfoOps.h"
#include "common/records/FixedText.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/entry/notices/CNDeathDlg.h"
#include "dialogs/entry/notices/CNSiegeWinDlg.h"
#include "dialogs/mall/events/CNMagicCoolTimeDlg.h"
#include "dialogs/mall/events/SmallEventDialogs.h"
#include "dialogs/menus/notices/CNNoticeBoxDlg.h"
#include "dialogs/quest/quest/CNQuestNoticeDlg.h"
#include "dialogs/menus/panels/CNPannelSummonDlg.h"
#include "dialogs/menus/world/CNCharListDlg.h"
#include "graphics/DamageNumbers.h"
#include "handlers/HandlerDialogs.h"
#include "common/records/cltSkillManager.h"
#include "common/records/cltKindInfoSet.h"

namespace {

// The order value OnCharState takes as standing still; it decides between the two distance limits
// below.
constexpr UI8 kStopOrder = 1;
constexpr SI32 kStopMoveReach = 4;   // a stopped character walks this far, else is placed
constexpr SI32 kMovingSlack = 3;     // a moving one is placed past this
constexpr SI32 kNumberDuration = 30;
constexpr SI32 kHealDuration = 20;
constexpr UI32 kGrey = 0xDCDCDC;
constexpr SI32 kReviveItemType = 12;
// The slots OnReviveAsk searches for a revive item, both ends included: 15 to 78 makes 64 slots.
constexpr SI32 kFirstInventorySlot = 15;
constexpr SI32 kLastInventorySlot = 78;
constexpr char kTiredLog[] = "config\\DoMsg_GAMEMSG_RESPONSE_TIRED_STATUS.txt";

// Null when the client has no character manager. A caller that already holds a character from
// Resolve may use the result unchecked, since Resolve returns none without a manager.
cltCharManager* Chars(cltClient* client) { return MainManager<cltCharManager>(client); }

// The character of a char unique on this client (the own unique meaning id 1); null when absent.
cltCharClient* Resolve(cltClient* client, SI32 unique, SI32* id = nullptr) {
    // The id is written only on success, so a caller that starts it at 0 still has 0 when the
    // character is absent.
    cltCharManager* cm = Chars(client);
    if (!cm) return nullptr;
    const SI32 found = client->IsMyId(unique) ? PLAYER_CHAR_ID : cm->CharIdFromUnique(unique);
    // Both the range and the manager's own check must pass before the id is used to fetch the
    // character.
    if (found < 1 || !cm->IsValidCharId(found)) return nullptr;
    if (id) *id = found;
    return cm->GetCharClient(found);
}

// The entry of a summon of the player's own character in the own person record; null otherwise.
sSummon* OwnSummonRecord(cltClient* client, const cltCharClient* c) {
    // The parent must be the player's character: summons of other players give null, so callers
    // never write into the own record for them. The character comes from Resolve, so the manager
    // is there.
    if (!c->IsSummon() || c->GetParentCharId() != PLAYER_CHAR_ID) return nullptr;
    cltPersonInfo* me = Chars(client)->GetPersonInfo(PLAYER_CHAR_ID);
    return me ? me->clSummonInfo.GetSummon(c->GetIdentity().siSummonIndex) : nullptr;
}

// The sound is given by name and turned into its unique by hash. Without a character it plays at
// 0, 0, as the handlers do for sounds about the player.
void PlayAt(cltClient* client, const char* sound, const cltCharCommon* c) {
    client->PlaySoundEffect(client->GetUniqueFromHash(sound), c ? c->GetX() : 0, c ? c->GetY() : 0);
}

// Null and empty texts are dropped here, so callers can pass a manager text straight in.
void Grey(cltClient* client, const char* text) {
    if (!text || !*text) return;
    if (cltScreenMsg* head = MainManager<cltScreenMsg>(client)) head->SetMsg(text, nullptr, kGrey, 0);
}

// The personal line needs both the message manager and the country switch; with either missing the
// text takes the grey path, which checks for the manager again.
void PersonalOrGrey(cltClient* client, const char* text) {
    cltScreenMsg* head = MainManager<cltScreenMsg>(client);
    if (head && client->IsCountrySwitch(Switch_Notice_Separate)) head->SetPersonalMsg(text);
    else Grey(client, text);
}

// Puts the character on the tile at once, when the tile lies inside its map, and ends its move.
void PlaceAt(cltCharClient* c, SI32 x, SI32 y) {
    // A target outside the map, or a character without a map, changes nothing, and the move under
    // way goes on.
    cltMapCommon* map = c->GetMap();
    if (!map || !map->IsInMap(x, y)) return;
    // The character leaves the map while it still has its old coordinates and returns once the new
    // ones are set. One that was not on the map only gets the coordinates and stays off it. The
    // pixel position is derived from the tile, so it is computed after both.
    const bool wasOn = c->IsOnMap();
    if (wasOn) c->RemoveFromMap();
    c->SetX(static_cast<SI16>(x));
    c->SetY(static_cast<SI16>(y));
    if (wasOn) c->PlaceOnMap();
    c->CalcPixelPos();
    // placed, not walking: the way it was on and the step it was in go with the move target
    c->siMoveGoalX = x;
    c->siMoveGoalY = y;
    c->clPath = sMovePath{};
    c->clMoveProgress.Clear();
    c->ClearWarp();
}

// The enchant effect is started on each call, also when the form is the one the character already
// had; message 200 therefore starts it with each state it brings.
void SetForm(cltCharClient* c, UI8 form) {
    c->uiFormByte = form;
    c->StartEnchantEffect(form);
}

// The level-up's quest recommendation, the notice built when missing.
void RecommendQuest(cltClient* client) {
    // Called last by OnLevelUp, under its own country switch.
    if (auto* notice = client->OpenDialogAs<CNQuestNoticeDlg>(DLG_QUESTNOTICE)) notice->ShowRecommendedQuest();
}

// The siege-win notice (built when missing) given a text; each replaces the last.
void SiegeWinText(cltClient* client, const char* text) {
    if (auto* notice = client->OpenDialogAs<CNSiegeWinDlg>(DLG_SIEGEWIN)) notice->SetText(text);
}

// The second letter window, built at (5, 20) when missing, adds a letter under the default title.
void ExperienceLetter(cltClient* client, const char* text) {
    // The position is set only when the window is created here; a window that already exists keeps
    // the place it has.
    if (!client->GetDialog(DLG_LETTER1)) {
        client->CreateInterface(DLG_LETTER1, false);
        if (CDialogBase* letters = client->GetDialog(DLG_LETTER1))
            letters->SetRect(5, 20, letters->m_siWidth, letters->m_siHeight);
    }
    AddLetter(client, DLG_LETTER1, text, 0);
}

// 200: position, life and mana.
void OnCharState(cltClient* client, const UI8* msg) {
    using namespace msg200;
    // The handler settles the position first and then stores the values, which are taken over
    // whichever way the position was handled.
    const MsgView b(msg);
    const SI32 unique = b.Get<SI16>(kCharUnique);
    const bool own = client->IsMyId(unique);
    SI32 id = 0;
    cltCharClient* c = Resolve(client, unique, &id);
    if (!c) return;
    const SI32 x = b.Get<SI16>(kX), y = b.Get<SI16>(kY);
    // The flag moves the player's own character too. Without it the own position in the message is
    // ignored, and only other characters are corrected.
    if (b.Get<UI8>(kPlaceAtOnce)) {
        PlaceAt(c, x, y);
    } else if (!own) {
        // The larger of the two axis differences, so a diagonal step counts as one: from 10, 10 to
        // 13, 12 the distance is 3.
        const SI32 distance = std::max(std::abs(x - c->GetX()), std::abs(y - c->GetY()));
        if (distance != 0) {
            // A standing character walks a distance of 1 to 4 and is placed from 5 on. One with
            // another order is left to its own movement up to 3 and is placed from 4 on, so small
            // differences do not interrupt its walk.
            if (c->GetCurrentOrder() == kStopOrder) {
                if (distance <= kStopMoveReach) OrderMove(id, x, y, 0);
                else PlaceAt(c, x, y);
            } else if (distance > kMovingSlack) {
                PlaceAt(c, x, y);
            }
        }
    }
    c->SetLife(b.Get<SI32>(kLife));
    // The larger gain is kept, so a state message with a smaller recovery, or none, does not wipe
    // out a gain still waiting. OnCharLife, in contrast, overwrites it.
    c->siPendingLifeGain = std::max(c->siPendingLifeGain, b.Get<SI32>(kRecovery));
    c->SetMana(b.Get<SI32>(kMana));
    // The player's own value is not taken from here; for the own character it comes from
    // OnStatusChange, kinds 10 and 17.
    if (!own) c->siEffectValue = b.Get<SI8>(kEffect);
    c->uiPersonByteA = b.Get<UI8>(kByteA);
    c->uiPersonByteB = b.Get<UI8>(kByteB);
    SetForm(c, b.Get<UI8>(kForm));
}

// 231: one status effect on or off. The flag kinds share one table; the rest are special.
struct sStatusFlagRow {
    // The kind is matched against the message's siStatusBit, which is a plain number despite its
    // name; the flag is the bit it stands for in siStatus. Kind 9, for example, sets 64.
    SI32 kind;
    SI32 flag;
    const char* sound;  // played when the flag ends up set
    bool setsMana;      // when on, value 1 is the mana
};
// The flags are single bits, so several effects can be on at once. A kind that is not listed here
// falls through to the switch in OnStatusChange. Bit 16, which OnHit tests, has no row.
constexpr sStatusFlagRow kStatusFlags[] = {
    {1, 1, "SOUND_EFFECT_MAGIC_POISON_FIRE", false},  {2, 2, "SOUND_EFFECT_MAGIC_ICE_FIRE", false},
    {7, 4, "SOUND_EFFECT_MAGIC_POISON_FIRE", true},   {8, 8, "SOUND_EFFECT_MAGIC_POISON_FIRE", true},
    {9, 64, "SOUND_EFFECT_MAGIC_POISON_FIRE", true},  {10, 128, "SOUND_EFFECT_MAGIC_POISON_FIRE", true},
    {14, 256, nullptr, false},                        {15, 512, "SOUND_EFFECT_MAGIC_FROZEN_FIRE", false},
    {17, 1024, nullptr, false},
};

// Changes the given bit and leaves the others: with status 5, clearing flag 4 leaves 1.
void SetFlag(sCharStatus& status, SI32 flag, bool on) {
    if (on) status.siStatus |= flag;
    else status.siStatus &= ~flag;
}

// Looks the kind up in the flag table first and returns when a row matches; the switch handles the
// remaining kinds. A body that cannot fill the whole record is dropped before any character is
// touched.
void OnStatusChange(cltClient* client, const UI8* msg) {
    sMsgCharStatus body;
    if (!MsgView(msg).Read(0, &body)) return;
    cltCharClient* c = Resolve(client, body.siCharUnique);
    if (!c) return;
    const sEffectValue& e = body.clEffect;
    const SI32 kind = e.siStatusBit;
    const bool on = e.uiOn != 0;
    for (const sStatusFlagRow& row : kStatusFlags) {
        if (row.kind != kind) continue;
        // Only switching on carries a mana value; when the effect ends, value 1 is not read as
        // mana.
        if (on && row.setsMana) c->SetMana(e.siValue1);
        // the effect kinds: on sets the value and its copy, off clears the value only
        if (kind == 10 || kind == 17) {
            // Kind 10 takes value 2 because its row already uses value 1 as the mana; kind 17 sets
            // no mana and takes value 1.
            if (on) c->siEffectValue = c->siEffectValueCopy = kind == 10 ? e.siValue2 : e.siValue1;
            else c->siEffectValue = 0;
        }
        SetFlag(c->clStatus, row.flag, on);
        // Tested after SetFlag, so the sound is heard when the effect starts and not when it ends.
        if (row.sound && (c->clStatus.siStatus & row.flag)) PlayAt(client, row.sound, c);
        return;
    }
    // The kinds without a bit in siStatus. Where one has a lasting state, the kind is also the
    // index into uiStatusByte, so a new case has to stay inside that array.
    switch (kind) {
        case 3:
            c->uiStatusByte[kind] = e.uiOn;
            // Clears the mark that OnHit sets, before the new life is stored.
            c->uiHitMark = 0;
            c->SetLife(e.siValue1);
            c->SetMana(e.siValue2);
            PlayAt(client, "SOUND_EFFECT_MAGIC_DRAIN_FIRE", c);
            if (c->pclEffects) c->pclEffects->SetHealNumber(e.siValue3, kHealDuration);
            break;
        case 4:
            c->uiHealClock = client->CurrentClock;
            c->SetLife(e.siValue1);
            // Only the player's own recovery is heard, while the heal number appears over
            // whichever character was healed.
            if (c->GetId() == PLAYER_CHAR_ID) PlayAt(client, "SOUND_EFFECT_RECOVERLIFE", nullptr);
            if (c->pclEffects) c->pclEffects->SetHealNumber(e.siValue2, kHealDuration);
            break;
        case 6:
            c->uiStatusByte[kind] = e.uiOn;
            // Switching kind 6 on ends the effect of kind 2, whose flag is bit 2. Switching it off
            // does not bring that flag back.
            if (on) SetFlag(c->clStatus, 2, false);
            break;
        case 11:  // the angel's flag
            c->uiStatusByte[kind] = e.uiOn;
            // The byte is held twice, on the character and in its person record, and both are
            // updated so that readers of either agree. The police and feeding kinds do the same.
            if (cltPersonInfo* person = c->GetPersonInfo()) person->clBI.uiAngel = e.uiOn;
            PersonalOrGrey(client, GetTxtFromMgr(on ? 1329 : 1330));
            break;
        case 16:  // the police officer's flag
            c->uiStatusByte[kind] = e.uiOn;
            if (cltPersonInfo* person = c->GetPersonInfo()) person->clBI.uiPolice = e.uiOn;
            break;
        case 13: c->siStatusValue13 = static_cast<SI16>(e.siValue1); break;
        case 12:  // the automatic feeding: the first byte of the person's horse record
            c->uiStatusByte[kind] = e.uiOn;
            if (cltPersonInfo* person = c->GetPersonInfo()) person->clHorseInfo.uiAutoFeed = e.uiOn;
            break;
        case 21:
            // a weapon kind whose animation the character cannot show falls back to waiting
            c->siCurrentWeaponKind = static_cast<SI16>(e.siValue1);
            // Runs after the new weapon kind is stored, because the frame count depends on it. The
            // step goes back to 0 with the animation, so an old step cannot point past the end of
            // the waiting one.
            if (c->CurrentFrameCount(nullptr) == 0) {
                c->SetAnimation(ANITYPE_WAIT0);
                c->clAni.siAniStep = 0;
            }
            break;
        case 5: case 18: case 19: case 20: case 22:
            c->uiStatusByte[kind] = e.uiOn;
            break;
        // Unknown kinds are ignored, and the character stays as it was.
        default: break;
    }
}

// 252: life of a character; an absent one's waiting record goes when it died.
void OnCharLife(cltClient* client, const UI8* msg) {
    using namespace msg252;
    // Life and recovery arrive together. Life is set at once, and the recovery is kept as the
    // pending gain.
    const MsgView b(msg);
    const SI32 unique = b.Get<SI16>(kCharUnique);
    const SI32 life = b.Get<SI32>(kLife);
    SI32 id = 0;
    cltCharClient* c = Resolve(client, unique, &id);
    if (!c) {
        // The player's own unique is excluded, and an absent character that still has life keeps
        // its waiting record.
        if (!client->IsMyId(unique) && life == 0) client->RemoveCharBuffer(unique);
        return;
    }
    const SI32 recovery = b.Get<SI32>(kRecovery);
    c->SetLife(life);
    // Replaces the pending gain, also with 0, unlike message 200, which keeps the larger of the
    // two.
    c->siPendingLifeGain = recovery;
    // The player's summon has its life in two places, on the character and in the own person
    // record; without this line the record would keep the old value.
    if (sSummon* summon = OwnSummonRecord(client, c)) summon->clIP.siLife = life;
    if (id == PLAYER_CHAR_ID && recovery > 0) PlayAt(client, "SOUND_EFFECT_RECOVERLIFE", nullptr);
    // The message is shown when all three hold: reason 1, the player's own character and a result
    // below 0.
    if (b.Get<SI16>(kReason) == 1 && id == PLAYER_CHAR_ID && b.Get<SI32>(kResult) < 0)
        PersonalOrGrey(client, GetTxtFromMgr(1320));
}

// 253: mana of a character.
void OnCharMana(cltClient* client, const UI8* msg) {
    using namespace msg253;
    const MsgView b(msg);
    SI32 id = 0;
    cltCharClient* c = Resolve(client, b.Get<SI16>(kCharUnique), &id);
    if (!c) return;
    // Mana is 16 bits wide in this message, while message 200 carries it in 32.
    const SI32 mana = b.Get<SI16>(kMana);
    c->SetMana(mana);
    if (sSummon* summon = OwnSummonRecord(client, c)) summon->clIP.siMana = mana;
    // As with life, the sound is for the player's own recovery only; a loss or an unchanged value
    // is silent.
    if (id == PLAYER_CHAR_ID && b.Get<SI16>(kRecovery) > 0) PlayAt(client, "SOUND_EFFECT_RECOVERMANA", nullptr);
}

// 228: a whole status record.
void OnCharStatus(cltClient* client, const UI8* msg) {
    using namespace msg228;
    const MsgView b(msg);
    // The record is read in full before the character is looked up, so a short body never leaves a
    // half-copied status.
    sCharStatus status;
    if (!b.Read(kStatus, &status)) return;
    if (cltCharClient* c = Resolve(client, b.Get<SI16>(kCharUnique))) c->clStatus.Copy(&status);
}

// 263: who claims a character, and its mark.
void OnCharClaim(cltClient* client, const UI8* msg) {
    using namespace msg263;
    const MsgView b(msg);
    cltCharClient* c = Resolve(client, b.Get<SI16>(kCharUnique));
    if (!c) return;
    // The old claim is cleared first, so the earlier claimer does not remain beside the new one.
    // The mark is updated last, when the new claim is in place.
    c->clClaim.Clear();
    c->clClaim.Claim(b.Get<SI16>(kClaimer), 1);
    c->UpdateClaimMark();
}

// 242: how the own character died: the money lost (its low half at A, the high at B), the
// experience, a value not shown and the killer's name. The text runs to the body's end when it has
// no zero.
void OnDeathInfo(cltClient* client, const UI8* msg) {
    using namespace msg242;
    // The money is read as one 64-bit number starting at A, which works only while B follows
    // directly after A's four bytes. With 5 at A and 1 at B it is 4,294,967,301.
    static_assert(kB == kA + 4);
    const MsgView b(msg);
    char text[256];
    // A body that ends at or before the text gives a length of 0, so the subtraction cannot go
    // below zero and the dialog gets an empty name.
    b.Text(kText, b.Size() > kText ? b.Size() - kText : 0, text, sizeof text);
    if (auto* death = client->OpenDialogAs<CNDeathDlg>(DLG_DEATH)) death->Open(b.Get<SI64>(kA), b.Get<SI32>(kC), text);
}

// 268: a hit. A miss or a dodge only shows its digits.
void OnHit(cltClient* client, const UI8* msg) {
    const MsgView b(msg);
    // Starts all zero, and no more than the bytes that arrived are copied in. A field beyond a
    // shorter body therefore reads as 0, and a longer body cannot write past the record.
    sMsgHit hit{};
    b.Copy(0, &hit, b.Size() < sizeof hit ? b.Size() : sizeof hit);
    cltCharClient* c = Resolve(client, hit.siCharUnique);
    if (!c) return;
    sPixelPos at;
    // The digits are placed at the character's drawing anchor in pixels, not at its tile.
    c->GetDrawAnchor(&at);
    const SI32 kind = hit.uiCritical ? DAMAGENUMBER_KIND_CRITICAL : 0;
    // Returning here leaves life, hit effect, hit motion and hit mark untouched, and no hit or
    // critical sound is played.
    if (hit.uiMiss || hit.uiDodge) {
        g_DamageNumbers.Add(at.siX, at.siY, hit.siDamage, kind, hit.uiMiss != 0, hit.uiDodge != 0, hit.uiNotMonster);
        return;
    }
    g_DamageNumbers.Add(at.siX, at.siY, hit.siDamage, kind, false, false, hit.uiNotMonster);
    c->SetLife(hit.siLife);
    c->StartHitEffect(hit.siEffect);
    // While status bit 16 is set the character does not take on the hit motion; its life, hit
    // effect and hit mark still change.
    if (!(c->clStatus.siStatus & 16)) c->SetHitState(hit.uiHitMotion);
    c->uiHitMark = 1;
    // The hit sound belongs to the character's kind; a sound of 0 means the kind has none. A
    // critical hit adds its own sound to it.
    if (const cltKindInfo* kindInfo = c->GetKindInfo())
        if (const SI32 sound = kindInfo->siSound[KIND_SOUND_HIT]) client->PlaySoundEffect(sound, c->GetX(), c->GetY());
    if (hit.uiCritical) {
        if (c->pclCriticalEffect) c->pclCriticalEffect->Start();
        PlayAt(client, "SOUND_EFFECT_CRITICALHIT", c);
    }
}

// 270: experience and fame of a person or a summon.
// The text is a data file's: it goes through the checked formatter, and one that does not take one
// number is left empty.
void FormatNumber(char (&out)[256], SI32 text, SI32 value) {
    // The buffer is taken as a reference to an array of 256, so sizeof gives its full size; with a
    // plain pointer it would give the pointer's size.
    FormatDataText(out, sizeof out, GetTxtFromMgr(text), {value});
}

// Experience and fame are handled one after the other, and either may be 0, which skips its part.
// The number shown over the character does not depend on a person record being present.
void OnGetExp(cltClient* client, const UI8* msg) {
    using namespace msg270;
    const MsgView b(msg);
    const SI32 unique = b.Get<SI16>(kCharUnique);
    cltCharClient* c = Resolve(client, unique);
    if (!c) return;
    // Uniques from 1 to 2999 count as persons. A character outside that range is accepted only
    // when it is a summon; others are ignored.
    const bool person = unique >= 1 && unique <= 2999;
    if (!person && !c->IsSummon()) return;
    const SI32 exp = b.Get<SI32>(kExp), fame = b.Get<SI32>(kFame);
    const UI8 notice = b.Get<UI8>(kNotice), more = b.Get<UI8>(kMore);
    cltPersonInfo* info = c->GetPersonInfo();
    char text[256];
    if (exp != 0) {
        if (c->pclEffects) c->pclEffects->SetExpNumber(exp, kNumberDuration);
        if (person && info) {
            SI64& total = info->clIP.clCommon.siExp;
            // Experience can be lost as well as gained, and the total stops at 0: a total of 100
            // with a change of -150 becomes 0. The sum is made in 64 bits.
            total = std::max<SI64>(0, total + exp);
            // The bits of the notice byte are independent. When bits 1 and 2 are both set, the
            // second text replaces the first in the same window.
            if (notice & 1u) {
                FormatNumber(text, 1314, exp);
                SiegeWinText(client, text);
            }
            if (notice & 2u) {
                FormatNumber(text, 1315, exp);
                SiegeWinText(client, text);
            }
            // This bit comes from the second byte, not from the notice byte tested above, and adds
            // a letter with its sound.
            if (more & 2u) {
                FormatNumber(text, 6515, exp);
                client->PlaySoundEffect(client->GetUniqueFromHash("SOUND_EFFECT_LETTER"), 0, 0);
                ExperienceLetter(client, text);
            }
        } else if (!person) {
            // A summon has no total of its own here: the experience goes into its entry in the
            // owner's person record. Any owner known to this client will do, not only the player
            // as in OwnSummonRecord.
            const SI32 owner = c->GetParentCharId();
            cltPersonInfo* ownerInfo = owner > 0 ? Chars(client)->GetPersonInfo(owner) : nullptr;
            if (sSummon* summon = ownerInfo ? ownerInfo->clSummonInfo.GetSummon(c->GetSummonIndex()) : nullptr)
                summon->clIP.siExp += exp;
        }
    }
    if (fame != 0) {
        // the number shown again is the experience's, as the server's client did
        if (c->pclEffects) c->pclEffects->SetExpNumber(exp, kNumberDuration);
        // Fame is stored for persons only; a summon's fame has no effect on a record.
        if (person && info) {
            info->clIP.siFameExp += fame;
            if (notice & 8u) {
                FormatNumber(text, 1316, fame);
                client->ShowText(GetTxtFromMgr(1317), text);
            }
        }
    }
}

// Declared ahead because OnSkillExp needs it before its definition among the small updates below.
cltCharClient* Own(cltClient* client);

// 218: a skill's level and experience of the own character.
void OnSkillExp(cltClient* client, const UI8* msg) {
    using namespace msg218;
    const MsgView b(msg);
    const SI32 skill = b.Get<SI16>(kSkill);
    cltCharClient* me = Own(client);
    cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    // The skill number indexes clSkill, so it has to lie between 1 and MAX_SKILL_NUMBER - 1; 0 is
    // not accepted as a skill.
    if (!person || skill < 1 || skill >= MAX_SKILL_NUMBER) return;
    cltSkillEntry& entry = person->clCharSkill.clSkill[skill];
    // The old experience and level are taken before the entry is overwritten, since both the gain
    // line and the level-up test compare against them.
    const SI32 oldExp = entry.siSkillExp;
    const SI32 oldLevel = GetSkillExpLevel(&person->clCharSkill, skill);
    entry.uiLevel = b.Get<UI8>(kLevel);
    entry.uiReserved[0] = b.Get<UI8>(kSecondLevel);
    entry.siSkillExp = b.Get<SI32>(kExp);
    // The line shows the gain, not the total: going from 120 to 150 shows 30. A loss or an
    // unchanged value shows nothing.
    if (entry.siSkillExp > oldExp && me->pclEffects)
        me->pclEffects->AddSkillExpLine(static_cast<SI16>(skill), entry.siSkillExp - oldExp, kNumberDuration);
    // Computed again from the record that now holds the new values; reading it any earlier would
    // give the old level twice.
    const SI32 newLevel = GetSkillExpLevel(&person->clCharSkill, skill);
    char text[256];
    const cltSkillManager* skills = MainManager<cltSkillManager>(client);
    // The notice needs a real rise in level and a text for that skill and level. The entry has
    // already been updated when this returns early.
    if (newLevel <= oldLevel || !skills || !skills->GetSkillLevelUpText(skill, newLevel, text, sizeof text)) return;
    text[sizeof text - 1] = 0;
    // this client's notice shows its text as it is: no format, so a % needs no doubling
    client->ShowText(GetTxtFromMgr(5614), text);
}

// 244 and 298: a person's name; the character list hears of it whether or not the person is here.
void ReadBasicName(const MsgView& b, char (&name)[msg244::kNameSize + 1]) {
    // The buffer is one longer than the name field, which leaves room for the closing zero when
    // the name fills all of it.
    b.Text(msg244::kName, msg244::kNameSize, name, sizeof name);
}

void OnCharBasicInfo(cltClient* client, const UI8* msg) {
    const MsgView b(msg);
    cltCharClient* c = Resolve(client, b.Get<SI32>(msg244::kCharUnique));
    cltPersonInfo* person = c ? c->GetPersonInfo() : nullptr;
    // A character that is absent or has no person record ends it here, which OnCharListInfo relies
    // on when it calls this handler for an unknown unique.
    if (!person) return;
    char name[msg244::kNameSize + 1];
    ReadBasicName(b, name);
    person->clBI.clPerson.SetName(name);
}

void OnCharListInfo(cltClient* client, const UI8* msg) {
    const MsgView b(msg);
    SI32 id = 0;
    // Called only for the id. It stays 0 for an absent character, and the list is then told with
    // id 0.
    Resolve(client, b.Get<SI32>(msg244::kCharUnique), &id);
    OnCharBasicInfo(client, msg);
    char name[msg244::kNameSize + 1];
    ReadBasicName(b, name);
    // The list is filled again after the name is set, so that it is built with the new name.
    if (auto* list = client->GetDialogAs<CNCharListDlg>(DLG_CHARLIST)) {
        list->SetName(id, name);
        list->Fill(false);
    }
}

// 279: the own character's current magic.
void OnCurrentMagic(cltClient* client, const UI8* msg) {
    const SI32 kind = MsgView(msg).Get<SI32>(0);
    cltCharManager* cm = Chars(client);
    cltCharClient* me = cm ? cm->GetCharClient(PLAYER_CHAR_ID) : nullptr;
    if (!me) return;
    // No magic, or a deselected one, also clears the marks of the magic's targets.
    if (kind <= 0) std::memset(me->uiMagicTarget, 0, sizeof me->uiMagicTarget);
    const cltMagicManager* magic = MainManager<cltMagicManager>(client);
    // kind 0 is a kind too: the magic a weapon change left unusable is deselected
    const cltMagicKindRecord* record = magic ? magic->GetMagicKind(kind) : nullptr;
    // The category comes from the kind's record, not from the message. A kind without a record
    // leaves the current magic as it was.
    if (record) me->SetCurrentMagic(static_cast<SI16>(kind), record->uiCategory);
}

// 262: the own character's PVP results.
void OnPvpRecord(cltClient* client, const UI8* msg) {
    using namespace msg262;
    const MsgView b(msg);
    cltCharManager* cm = Chars(client);
    cltCharClient* me = cm ? cm->GetCharClient(PLAYER_CHAR_ID) : nullptr;
    if (!me) return;
    // Kind 0 fills entries 3 to 6, kind 1 fills 0 to 2 and also 5 and 6. The last two are shared,
    // so they hold whatever the latest message of either kind brought.
    SI32* r = me->siPVPResult;
    const SI32 a = b.Get<SI16>(kA), bb = b.Get<SI16>(kB), d = b.Get<SI16>(kD), e = b.Get<SI32>(kE);
    switch (b.Get<UI8>(kKind)) {
        case 0: r[3] = a; r[4] = bb; r[5] = d; r[6] = e; break;
        case 1: r[0] = a; r[1] = bb; r[2] = static_cast<SI16>(b.Get<SI16>(kC)); r[5] = d; r[6] = e; break;
        default: break;
    }
}

// 299: the tired state, logged and told.
void OnTiredStatus(cltClient* client, const UI8* msg) {
    const SI16 status = MsgView(msg).Get<SI16>(0);
    // Only the low byte is kept, and the texts are chosen by it: a status of 258 gives state 2 and
    // text 10083. The log line shows both numbers.
    client->uiTiredState = static_cast<UI8>(status & 0xFF);
    if (cltLog* log = MainManager<cltLog>(client))
        log->Write(kTiredLog, "siNowTiredStatus:%d , uiTiredState : %d ", static_cast<int>(status),
                   static_cast<int>(client->uiTiredState));
    // States other than 1 and 2 are stored and logged but show nothing.
    const SI32 text = client->uiTiredState == 1 ? 10082 : client->uiTiredState == 2 ? 10083 : 0;
    if (text) client->ShowText(GetTxtFromMgr(10080), GetTxtFromMgr(text));
}

// 7226: the server asks whether to revive; a revive item changes the box's kind.
void OnReviveAsk(cltClient* client, const UI8* msg) {
    const SI16 kind = MsgView(msg).Get<SI16>(msg7226::kKind);
    // Set before the box is opened, so the question counts as asked even if no box can be shown.
    client->bReviveAsked = true;
    auto* box = client->OpenDialogAs<CNNoticeBoxDlg>(DLG_NOTICEBOX);
    cltCharManager* cm = Chars(client);
    const cltPersonInfo* person = cm ? cm->GetPersonInfo(PLAYER_CHAR_ID) : nullptr;
    const cltItemManager* items = MainManager<cltItemManager>(client);
    bool found = false;
    // The loop ends at the first match. Without a person record or an item manager it does not run
    // at all, and the player counts as having no revive item.
    for (SI32 slot = kFirstInventorySlot; person && items && slot <= kLastInventorySlot && !found; ++slot) {
        const cltItem& item = person->clCharItem.clItem[slot];
        // A slot counts only when it holds an item with a number above 0; an empty slot is ruled
        // out before its type is asked for.
        found = item.siUnique != 0 && item.siItemNum > 0 && items->GetItemType(item.siUnique) == kReviveItemType;
    }
    // A revive item decides first: with one, the box opens as 5 whatever the message said. Without
    // one, message kind 2 gives 33 and any other gives 1.
    if (box) box->Open(found ? 5 : kind == 2 ? 33 : 1);
}

// 241: an order for a character, given here as the server gave it.
constexpr UI8 kOrderMagic = 9, kOrderShow = 17, kOrderSummonAction = 19;
// The kind is kept as a name and turned into its unique when compared; the action is matched
// against the order's siPlace.
struct sSummonSound {
    const char* kind;
    SI32 action;
    const char* sound;
};
// A pair of kind and action appears only once, so the order of the rows does not matter, and the
// search in OnCharOrder stops at the first match.
constexpr sSummonSound kSummonSounds[] = {
    {"KIND_SUPERBEARTANG", 27, "SOUND_EFFECT_Beartang_Cry"},   {"KIND_SUPERBEARTANG", 28, "SOUND_EFFECT_Beartang_Cry"},
    {"KIND_SUPERBEARTANG", 32, "SOUND_EFFECT_Beartang_Angry"}, {"KIND_SUPERBEARTANG", 31, "SOUND_EFFECT_Beartang_Surprise"},
    {"KIND_SUPERBEARTANG", 30, "SOUND_EFFECT_Beartang_Smile"}, {"KIND_SUPERBEARTANG", 29, "SOUND_EFFECT_Beartang_Play"},
    {"KIND_RUDOLPHPET", 39, "SOUND_EFFECT_RUDOLPHPET_EAT"},    {"KIND_RUDOLPHPET", 43, "SOUND_EFFECT_RUDOLPHPET_SMILE"},
    {"KIND_RUDOLPHPET", 41, "SOUND_EFFECT_RUDOLPHPET_CRY"},    {"KIND_RUDOLPHPET", 42, "SOUND_EFFECT_RUDOLPHPET_DANCE"},
    {"KIND_RUDOLPHPET", 40, "SOUND_EFFECT_RUDOLPHPET_EMIT"},   {"KIND_RUDOLPHPET", 44, "SOUND_EFFECT_RUDOLPHPET_SUPRISE"},
};

// A magic cast starts the cool time of the player's magic or of the player's summon. A kind with no
// record (outside the table) starts none.
void StartCoolTime(cltClient* client, const cltCharClient* c, SI32 id, SI32 magicKind) {
    const cltMagicManager* magic = MainManager<cltMagicManager>(client);
    const cltMagicKindRecord* record = magic ? magic->GetMagicKind(magicKind) : nullptr;
    if (!record) return;
    // The delay is counted in units of 50 ms: 60 becomes 3,000. The product is made in 64 bits,
    // and the next line drops anything that would not fit the signed 32-bit value the summon panel
    // takes.
    const SI64 ms = static_cast<SI64>(record->siDelay) * 50;
    if (ms <= 0 || ms > INT32_MAX) return;
    // The existing dialog picks the branch: while the cool time dialog exists, the summon panel is
    // not considered, even when the cast is not the player's. The player's own magic must also be
    // of category 1.
    if (client->GetDialog(DLG_MAGICCOOLTIME)) {
        if (auto* cool = client->GetDialogAs<CNMagicCoolTimeDlg>(DLG_MAGICCOOLTIME);
            cool && id == PLAYER_CHAR_ID && record->uiCategory == 1)
            cool->SetCoolTime(static_cast<UI32>(ms));
    } else if (client->GetDialog(DLG_PANNELSUMMON) && magicKind > 1 && c && c->IsSummon() &&
               c->GetParentCharId() == PLAYER_CHAR_ID) {
        if (auto* panel = client->GetDialogAs<CNPannelSummonDlg>(DLG_PANNELSUMMON)) panel->SetCoolTime(static_cast<SI32>(ms));
    }
}

// Handles what needs extra work on this client, then hands the order over to be carried out. The
// order is edited through the reference, so changes made here reach ApplyOrderLocally.
void OnCharOrder(cltClient* client, const UI8* msg) {
    sOrder order;
    if (!MsgView(msg).Read(0, &order)) return;
    cltCharManager* cm = Chars(client);
    if (!cm) return;
    const SI32 id = client->IsMyId(order.siCharUnique) ? PLAYER_CHAR_ID : cm->CharIdFromUnique(order.siCharUnique);
    // The character can be null while the id is set, so the steps below test it before using it.
    cltCharClient* c = cm->IsValidCharId(id) ? cm->GetCharClient(id) : nullptr;
    sCharOrder& o = order.clOrder;
    if (o.uiKind == kOrderMagic && o.siValueA > 0) StartCoolTime(client, c, id, o.siValueA);
    if (o.uiKind == kOrderShow && c) {
        // A positive target is moved onto the character and taken out of the order: 7 gives a show
        // value of 7 and a target of 0. A negative target gives a show value of 0 and stays in the
        // order.
        c->siOrderShowValue = o.siTarget > 0 ? o.siTarget : 0;
        if (o.siTarget > 0) o.siTarget = 0;
    }
    if (o.uiKind == kOrderSummonAction && c && c->IsSummon())
        for (const sSummonSound& row : kSummonSounds)
            if (row.action == o.siPlace && c->GetKind() == client->GetUniqueFromHash(row.kind)) {
                PlayAt(client, row.sound, c);
                break;
            }
    // Comes last, after the target has been taken out above. An id of 0 stands for no character,
    // and nothing is applied.
    if (id != 0) ApplyOrderLocally(client, &order, id);
}

// 7221: a level-up.
constexpr SI32 kLevelUpBoxKind = 6;
// Levels below this get the two beginner's lines, so 9 is the last level that shows them.
constexpr SI32 kHeadChatLevelLimit = 10;
constexpr SI32 kLevelUpMouseMode = 2;
constexpr SI16 kNoBeginnerLinesArea = 2;  // the map-data area code without the beginner's lines

// The command a summon of the player learns at the level, when its kind teaches one there.
void ShowSummonCommand(cltClient* client, const cltCharClient* summon, SI32 level) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(client);
    // The result is the number of the command's text; 0 or less means that the kind teaches
    // nothing at this level.
    const SI32 command = kinds ? kinds->GetSummonCommandText(summon->GetKind(), level) : 0;
    if (command <= 0) return;
    Text512 t;
    // The text is a template. Its three marks are replaced by the summon's name, the level in
    // digits and the command's own text.
    t.Copy(GetTxtFromMgr(8827));
    t.Replace("#name#", summon->GetName());
    t.Replace("#level#", std::to_string(level).c_str());
    t.Replace("#command#", GetTxtFromMgr(command));
    ShowNotify(client, "", t.Get());
}

// The first part runs for any character, so others' level-ups are seen and heard as well; from the
// id test on, it concerns the player's own character only.
void OnLevelUp(cltClient* client, const UI8* msg) {
    const MsgView b(msg);
    const SI32 unique = b.Get<SI16>(0);
    const SI32 level = b.Get<SI8>(2);
    cltCharManager* cm = Chars(client);
    SI32 id = 0;
    cltCharClient* c = Resolve(client, unique, &id);
    // The character is tested first: when it is found, the manager exists too, so cm can be used
    // in the second test. A level of 0 is dropped without any effect.
    if (!c || !cm->IsLiveCharId(id) || level == 0) return;
    if (cltPersonInfo* person = c->GetPersonInfo()) person->clIP.clCommon.siLevel = static_cast<SI16>(level);
    client->PlaySoundEffect(client->GetUniqueFromHash("SOUND_EFFECT_LEVELUP"), 0, 0);
    c->StartLevelUpEffect();
    // Here the summon is recognised by its owner's unique instead of its parent id, and its new
    // command is told to the player.
    if (c->IsSummon() && client->IsMyId(c->GetIdentity().siOwnerCharUnique)) ShowSummonCommand(client, c, level);
    if (id != PLAYER_CHAR_ID) return;
    c->SetCurrentOrder(2);
    client->siMouseMode = kLevelUpMouseMode;
    if (level < kHeadChatLevelLimit && client->siMapDataAreaCode != kNoBeginnerLinesArea) {
        Grey(client, GetTxtFromMgr(916));
        Grey(client, GetTxtFromMgr(917));
    }
    char guide[cltLevelUpText::kTextSize];
    // The guide is shown only when the switch is on and there is a text for this level. It is
    // passed as an argument to "%s", so a percent sign in it is printed as it is.
    if (client->IsCountrySwitch(Switch_LevelupUpText) && client->pclLevelUpText &&
        client->pclLevelUpText->GetText(level, guide, sizeof guide))
        if (auto* notice = client->OpenDialogAs<CNNewNotifyDlg>(DLG_NEWNOTIFY))
            notice->ShowText(GetTxtFromMgr(5614), "%s", {guide});
    const bool china = client->IsWhereServiceArea(ConstServiceArea_China);
    // Level 10 opens the box in each service area, level 30 only outside China.
    if (level == 10 || (!china && level == 30))
        OpenNoticeBox(client, kLevelUpBoxKind);
    if (client->IsCountrySwitch(Switch_ShowQuestNotice)) RecommendQuest(client);
}

// Small updates of one character.
constexpr SI32 kCharSmokeKind = 31;
void OnCharSmoke(cltClient* client, const UI8* msg) {
    cltCharClient* c = Resolve(client, MsgView(msg).Get<SI16>(0));
    cltSmokeManager* smoke = MainManager<cltSmokeManager>(client);
    if (!c || !smoke) return;
    sPixelPos at;
    // The smoke rises at the drawing anchor in pixels, on the map the character is on.
    c->GetDrawAnchor(&at);
    smoke->SetSmoke(kCharSmokeKind, at.siX, at.siY, c->GetMap());
}

void OnCharEffect(cltClient* client, const UI8* msg) {
    const MsgView b(msg);
    SI32 id = 0;
    cltCharClient* c = Resolve(client, b.Get<SI32>(0), &id);
    if (!c) return;
    // 1 starts the receive effect and 2 the clear effect; another value starts neither, but the
    // step below still runs.
    const SI16 which = b.Get<SI16>(4);
    if (which == 1) c->StartQuestReceiveEffect();
    else if (which == 2) c->StartQuestClearEffect();
    // For the player's own character the item selection of a quest is closed when it is open,
    // whichever effect was asked for.
    if (id == PLAYER_CHAR_ID && client->GetDialog(DLG_QUESTSELECTITEM)) client->CloseDialog(DLG_QUESTSELECTITEM);
}

// The two numbers follow the 16-bit unique, at offsets 2 and 4, which makes up the 6 bytes given
// in the table. Both pair messages share this layout and differ only in where the pair is stored.
void StorePair(const UI8* msg, SI32 (&pair)[2]) {
    const MsgView b(msg);
    pair[0] = b.Get<SI16>(2);
    pair[1] = b.Get<SI16>(4);
}
void OnCharPair1(cltClient* client, const UI8* msg) {
    if (cltCharClient* c = Resolve(client, MsgView(msg).Get<SI16>(0))) StorePair(msg, c->siValuePair1);
}
void OnCharPair2(cltClient* client, const UI8* msg) {
    if (cltCharClient* c = Resolve(client, MsgView(msg).Get<SI16>(0))) StorePair(msg, c->siValuePair2);
}

// For messages that carry no unique: the player's character is fetched by its fixed id. Null
// without a manager.
cltCharClient* Own(cltClient* client) {
    cltCharManager* cm = Chars(client);
    return cm ? cm->GetCharClient(PLAYER_CHAR_ID) : nullptr;
}

void OnOwnForm(cltClient* client, const UI8* msg) {
    if (cltCharClient* me = Own(client)) SetForm(me, MsgView(msg).Get<UI8>(0));
}

void OnCharForm(cltClient* client, const UI8* msg) {
    using namespace msg7213;
    const MsgView b(msg);
    SI32 id = 0;
    cltCharClient* c = Resolve(client, b.Get<SI32>(kCharUnique), &id);
    // The player's own character is skipped here; its form comes with OnOwnForm or with message
    // 200.
    if (c && id != PLAYER_CHAR_ID) SetForm(c, b.Get<UI8>(kForm));
}

void OnOwnShowValue(cltClient* client, const UI8* msg) {
    if (cltCharClient* me = Own(client)) me->SetMakingProgress(MsgView(msg).Get<SI32>(0));
}

void OnCharHome(cltClient* client, const UI8* msg) {
    cltCharClient* c = Resolve(client, MsgView(msg).Get<SI16>(0));
    // The village is a signed byte right after the 16-bit unique.
    if (cltPersonInfo* person = c ? c->GetPersonInfo() : nullptr) person->clBI.siHomeVillage = MsgView(msg).Get<SI8>(2);
}

// 276: a character the server checked; one this client never placed loses its waiting record.
void OnCharCheck(cltClient* client, const UI8* msg) {
    const MsgView b(msg);
    const SI32 unique = b.Get<SI16>(0);
    // A character that is present needs nothing. The rest follows the rule of OnCharLife: for an
    // absent one that is not the player, a 0 at offset 4 removes the waiting record.
    if (Resolve(client, unique)) return;
    if (!client->IsMyId(unique) && b.Get<SI32>(4) == 0) client->RemoveCharBuffer(unique);
}

void OnStatusFlags(cltClient* client, const UI8* msg) {
    const MsgView b(msg);
    cltCharClient* c = Resolve(client, b.Get<SI16>(0));
    if (!c) return;
    // Replaces all flags at once, so a bit missing from the message is cleared, unlike
    // OnStatusChange, which changes one. The block mask is updated afterwards, from the new flags.
    c->clStatus.siStatus = b.Get<SI32>(4);
    c->UpdateBlockMask();
}

// Each row gives the message number, its name as text, the handler and a body size. The sizes go
// with the offsets the handlers read: OnLevelUp reads a 16-bit unique and one byte, hence 3. A
// handler that reads further needs a larger size here. Some names differ from their constant, such
// as CHAR_EFFECT, which is listed as CHAR_STATUSCHANGE.
constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_CHAR_STATE, "GAMEMSG_RESPONSE_CHAR_STATE", &OnCharState, msg200::kSize},
    {GAMEMSG_RESPONSE_CHAR_EFFECT, "GAMEMSG_RESPONSE_CHAR_STATUSCHANGE", &OnStatusChange, sizeof(sMsgCharStatus)},
    {GAMEMSG_RESPONSE_CHAR_LIFE, "GAMEMSG_RESPONSE_CHAR_LIFE", &OnCharLife, msg252::kSize},
    {GAMEMSG_RESPONSE_ORDER, "GAMEMSG_RESPONSE_CHAR_ORDER", &OnCharOrder, sizeof(sOrder)},
    {GAMEMSG_RESPONSE_PVP_RECORD, "GAMEMSG_RESPONSE_PVP_RECORD", &OnPvpRecord, msg262::kSize},
    {GAMEMSG_RESPONSE_HIT, "GAMEMSG_RESPONSE_HIT", &OnHit, 21},
    {GAMEMSG_RESPONSE_GET_EXP, "GAMEMSG_RESPONSE_GET_EXP", &OnGetExp, msg270::kSize},
    {GAMEMSG_RESPONSE_CHAR_PAIR, "GAMEMSG_RESPONSE_CHAR_PAIR", &OnCharPair1, 6},
    {GAMEMSG_RESPONSE_CHAR_CHECK, "GAMEMSG_RESPONSE_CHAR_CHECK", &OnCharCheck, 12},
    {GAMEMSG_RESPONSE_CHAR_PAIR2, "GAMEMSG_RESPONSE_CHAR_PAIR2", &OnCharPair2, 6},
    {GAMEMSG_RESPONSE_CHAR_STATUSFLAGS, "GAMEMSG_RESPONSE_CHAR_STATUSFLAGS", &OnStatusFlags, 8},
    {GAMEMSG_RESPONSE_CHAR_SMOKE, "GAMEMSG_RESPONSE_CHAR_SMOKE", &OnCharSmoke, 2},
    {GAMEMSG_RESPONSE_CHAR_QUESTEFFECT, "GAMEMSG_RESPONSE_CHAR_EFFECT", &OnCharEffect, 6},
    {GAMEMSG_RESPONSE_CHAR_HOME, "GAMEMSG_RESPONSE_CHAR_HOME", &OnCharHome, 3},
    {GAMEMSG_RESPONSE_CURRENT_MAGIC, "GAMEMSG_RESPONSE_CURRENT_MAGIC", &OnCurrentMagic, 4},
    {GAMEMSG_RESPONSE_TIRED_STATUS, "GAMEMSG_RESPONSE_TIRED_STATUS", &OnTiredStatus, 2},
    {GAMEMSG_RESPONSE_OWN_FORM, "GAMEMSG_RESPONSE_OWN_FORM", &OnOwnForm, 1},
    {GAMEMSG_RESPONSE_OWN_SHOWVALUE, "GAMEMSG_RESPONSE_OWN_SHOWVALUE", &OnOwnShowValue, 4},
    {GAMEMSG_RESPONSE_LEVEL_UP, "GAMEMSG_RESPONSE_LEVEL_UP", &OnLevelUp, 3},
    {GAMEMSG_RESPONSE_REVIVE_ASK, "GAMEMSG_RESPONSE_REVIVE_ASK", &OnReviveAsk, msg7226::kSize},
    {GAMEMSG_RESPONSE_CHAR_STATUS, "GAMEMSG_RESPONSE_CHAR_STATUS", &OnCharStatus, msg228::kSize},
    {GAMEMSG_RESPONSE_DEATH_INFO, "GAMEMSG_RESPONSE_DEATH_INFO", &OnDeathInfo, msg242::kSize},
    {GAMEMSG_RESPONSE_CHAR_MANA, "GAMEMSG_RESPONSE_CHAR_MANA", &OnCharMana, msg253::kSize},
    {GAMEMSG_RESPONSE_CHAR_CLAIM, "GAMEMSG_RESPONSE_CHAR_CLAIM", &OnCharClaim, msg263::kSize},
    {GAMEMSG_RESPONSE_CHAR_FORM, "GAMEMSG_RESPONSE_CHAR_FORM", &OnCharForm, msg7213::kSize},
    {GAMEMSG_RESPONSE_SKILL_EXP, "GAMEMSG_RESPONSE_SKILL_EXP", &OnSkillExp, msg218::kSize},
    {GAMEMSG_RESPONSE_CHAR_BASICINFO, "GAMEMSG_RESPONSE_CHAR_BASICINFO", &OnCharBasicInfo, msg244::kSize},
    {GAMEMSG_RESPONSE_CHARLIST_INFO, "GAMEMSG_RESPONSE_CHARLIST_INFO", &OnCharListInfo, msg244::kSize},
};

}  // namespace

// The only entry from outside into this set of handlers. The table is a constant with static
// storage, so the rows stay valid for the whole run.
ClientHandlerRows CharStateHandlerRows() { return kRows; }
