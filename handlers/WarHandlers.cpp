/*
 * Turns the server's messages about village states, village wars, event monsters, treasure areas,
 * auto hunting, sieges and the black war into client state, sounds, head lines and windows. The
 * table at the end ties a message id to its handler, and WarHandlerRows hands that table out. A
 * handler reads its body through MsgView at fixed offsets, then writes to shared managers or
 * passes the data straight to a dialog. Village records are the main shared state: several
 * messages fill them, and the war state handler later reads the opponents stored there. The black
 * army and black war messages likewise share one war manager and one ranking display.
 */
#include "handlers/WarHandlers.h"

#include <algorithm>
#include <array>
#include <vector>
#include <cstdio>
#include <cstring>
#include <memory>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "NLib/NotBuilt.h"
#include "client/cltClient.h"
#include "client/frame/ClientFrame.h"
#include "client/net/TypedRequests.h"
#include "client/requests/DialogActionPump.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltScreenMsg.h"
#include "common/logic/StandInManagers.h"
#include "common/map/cltGateManager.h"
#include "common/map/cltMapManager.h"
#include "common/map/cltVillageManager.h"
#include "common/protocol/Msg7200VillageWarBodies.h"
#include "common/records/cltKindInfoSet.h"
#include "common/systems/cltStrInfo.h"
#include "NLib/NString.h"
#include "client/dialogtable/NoticeFaces.h"
#include "common/protocol/MsgView.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/DateMoney.h"
#include "common/items/cltItemManager.h"
#include "common/records/cltItem.h"
#include "common/protocol/Msg2900GuildInfoBodies.h"
#include "dialogs/entry/infobook/CNInfoParentDlg.h"
#include "dialogs/entry/infobook/CNVillageinfoDlg.h"
#include "dialogs/entry/notices/CNVillageWarInfoDlg.h"
#include "dialogs/government/cityhall/CNAppointmentDlg.h"
#include "dialogs/government/cityhall/CNCityhallGeneralMeetingDlg.h"
#include "dialogs/government/ministry/CNYezoBaseDlg.h"
#include "dialogs/government/ministry/CNHyungzoBaseDlg.h"
#include "dialogs/government/ruler/CNVardunSiegeDlg.h"
#include "dialogs/menus/letters/CNAutoHuntingDlg.h"
#include "dialogs/social/chat/CNResidentsDlg.h"
#include "dialogs/social/guild/CNBeGuildMemberDlg.h"
#include "dialogs/social/guild/CNPlayMatchDlg.h"
#include "handlers/HandlerDialogs.h"
#include "handlers/VillageHandlerParts.h"

namespace {

using namespace villagehandlers;

// ---- village states, wars and the server's notices ----

constexpr UI32 kGreyLine = 0xC8C8C8;
// War room n leaves through gate 400 + n.
constexpr SI32 kWarRoomExitGate = 400;


// Byte 0 is the village number, read as signed, and byte 1 its new flag. A number for which
// Village finds no record is ignored.
void OnVillageState(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (cltVillageInfo* village = Village(client, body.Get<SI8>(0))) village->siNoticeFlag = body.Get<UI8>(1);
}

// Bit k of word w is the state of village 32w + k; the words cover villages 0..95.
void OnVillageStateBits(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    for (SI32 w = 0; w < 3; ++w) {
        // The three words lie at offsets 0, 4 and 8, which makes the 12 bytes named in the table
        // row. Village 37, for example, is bit 5 of the word at offset 4.
        const UI32 word = body.Get<UI32>(static_cast<UI32>(4 * w));
        // A clear bit writes 0, so the message replaces the flag of each village found and does
        // not merely add to it. Numbers without a record are skipped.
        for (SI32 k = 0; k < 32; ++k)
            if (cltVillageInfo* village = Village(client, 32 * w + k)) village->siNoticeFlag = (word >> k) & 1u;
    }
}

// The body is a byte table indexed directly by village number: village 5 is at offset 5, and byte
// 0 is not used because numbering starts at 1.
void OnVillageDisplay(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    for (SI32 unique = 1; unique < MAX_VILLAGE_NUMBER; ++unique)
        if (cltVillageInfo* village = Village(client, unique)) village->uiDisplayByte = body.Get<UI8>(static_cast<UI32>(unique));
    // The book comes after the loop so that it lists the values just stored. An inactive book is
    // first brought up with ShowPage; without a book only the records change.
    if (auto* book = client->GetDialogAs<CNInfoParentDlg>(DLG_INFOPARENT0)) {
        if (!book->IsActive()) book->ShowPage();
        book->ShowVillages();
    }
}

// Reads a table of 32-bit village numbers that starts at offset and is indexed by village, so
// village 3 is at offset + 12 and slot 0 is skipped. The full info message and the opponents
// message carry the same table at different places, hence the parameter.
void SetWarOpponents(cltClient* client, const MsgView& body, UI32 offset) {
    for (SI32 unique = 1; unique < MAX_VILLAGE_NUMBER; ++unique)
        if (cltVillageInfo* village = Village(client, unique))
            village->siWarTarget = body.Get<SI32>(offset + 4 * static_cast<UI32>(unique));
}

// The body is a run of tables, each starting 400 bytes after the last, with 4 bytes per village.
// Without a village manager the handler leaves early, and the city hall is not marked as changed
// either.
void OnVillageAllInfo(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltVillageManager* villages = Villages(client);
    if (!villages) return;
    // Start offsets of the five per-village values. The jump from 400 to 1600 leaves out the
    // tables at 800 and 1200, which are copied whole below. Value 2 of village 7 is therefore read
    // at 1600 + 28 = 1628.
    constexpr UI32 kValueTables[5] = {0, 400, 1600, 2000, 2400};
    for (SI32 unique = 1; unique < MAX_VILLAGE_NUMBER; ++unique) {
        cltVillageInfo* village = villages->GetVillage(unique);
        if (!village) continue;
        for (SI32 v = 0; v < 5; ++v) village->siVillageValue[v] = body.Get<SI32>(kValueTables[v] + 4 * static_cast<UI32>(unique));
    }
    // The size of the destination array decides how many bytes are taken from the body, so
    // resizing siFirstTable or siSecondTable also changes what is read from the message.
    body.Copy(800, villages->siFirstTable, sizeof villages->siFirstTable);
    body.Copy(1200, villages->siSecondTable, sizeof villages->siSecondTable);
    SetWarOpponents(client, body, 2800);
    // Raised last, when all village values and opponents are in place, so that whoever reacts to
    // the flag finds the new data.
    if (cltCityHallManager* hall = CityHall(client)) hall->bChanged = true;
}

// Here the opponents table is the whole body, so it starts at offset 0.
void OnVillageWarOpponents(cltClient* client, const UI8* msg) { SetWarOpponents(client, MsgView(msg), 0); }

// The player's home village takes part in the war: another village fights it, or it fights one.
bool HomeVillageAtWar(cltClient* client) {
    const SI32 home = OwnVillage(client);
    cltVillageInfo* own = Village(client, home);
    // A home number of 0 or below means no home village, and such a player is not counted as being
    // at war.
    if (home <= 0) return false;
    // A target of 0 or below means no opponent. With home 4, a target of 9 in village 4's own
    // record is enough.
    if (own && own->siWarTarget > 0) return true;
    // The link may be stored on the other side only: with home 4, a village 9 whose target is 4
    // also puts the player at war.
    for (SI32 unique = 1; unique < MAX_VILLAGE_NUMBER; ++unique)
        if (cltVillageInfo* village = Village(client, unique))
            if (village->siWarTarget > 0 && village->siWarTarget == home) return true;
    return false;
}

// The switch is stored and the opening sound played for every player, but the war notice on screen
// appears only when the home village takes part. That test uses the opponents received so far, so
// they must have arrived before this message.
void OnVillageWarState(cltClient* client, const UI8* msg) {
    const UI8 flag = MsgView(msg).Get<UI8>(0);
    client->uiWarSwitch = flag;
    if (flag) PlaySound(client, "SOUND_EFFECT_VILLAGEWARBREAK");
    cltScreenObjects* screen = client->GetScreenObjects();
    // Start receives 1 when the war opens and 2 when it ends.
    if (screen && HomeVillageAtWar(client)) screen->clVillageWar.Start(flag ? 1 : 2);
}

void OnEventFlag(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI16 event = body.Get<SI16>(0);
    // The number comes from the message and becomes an array index, so only 1 to 3 are accepted;
    // other events are dropped and slot 0 is not written here.
    if (event >= 1 && event <= 3) client->uiWorldSetting[event] = body.Get<UI8>(2);
}

// Shared by both event monsters: which is 0 for Bulgasari and 1 for Gauri, and it picks the flag,
// the sound, the counter and the end texts. State 0 means the event is running; any other state
// ends it.
void EventMonster(cltClient* client, const UI8* msg, SI32 which) {
    sMsgEventMonsterState m{};
    if (!MsgView(msg).Read(0, &m)) return;
    bool& flag = client->bEventMonster[which];
    cltScreenMsg* head = MainManager<cltScreenMsg>(client);
    if (m.siState == 0) {
        // The sound plays only while the flag is still down, that is on the first running message.
        // Later ones merely update the count, so the flag must be raised after this test.
        if (!flag) PlaySound(client, which == 0 ? "SOUND_EFFECT_EVENT_BULGASARI" : "SOUND_EFFECT_EVENT_GAURI");
        flag = true;
        if (head) which == 0 ? head->SetEventCountC(m.siCount) : head->SetEventCountE(m.siCount);
        return;
    }
    flag = false;
    // Each monster has two neighbouring end texts, the first for a positive state and the second
    // for a negative one: 910 or 911 for Bulgasari, 912 or 913 for Gauri.
    const SI32 text = (which == 0 ? 910 : 912) + (m.siState > 0 ? 0 : 1);
    HeadLine(client, GetTxtFromMgr(text), kGreyLine);
}
void OnBulgasariState(cltClient* client, const UI8* msg) { EventMonster(client, msg, 0); }
void OnGauriState(cltClient* client, const UI8* msg) { EventMonster(client, msg, 1); }

// Builds one notify text from up to three parts. The first is tried every time, the second only
// when b is not 0, and the third only when the caller asks for it with extra and c or d is not 0.
void WarResult(cltClient* client, const UI8* msg, const char* title, bool extra) {
    const MsgView body(msg);
    const SI32 a = body.Get<SI32>(0), b = body.Get<SI32>(4), c = body.Get<SI32>(8), d = body.Get<SI32>(12);
    char lines[512] = "";
    char line[256];
    // Appends at the current end and gives snprintf only the room that is left, so a long result
    // is cut off within the 512 bytes. It relies on lines starting as an empty string, since
    // strlen finds the end.
    auto append = [&lines](const char* t) {
        const size_t used = std::strlen(lines);
        std::snprintf(lines + used, sizeof lines - used, "%s", t);
    };
    // A part that FormatDataText cannot build is left out, and the others are still shown.
    if (FormatDataText(line, sizeof line, GetTxtFromMgr(905), {a})) append(line);
    if (b != 0 && FormatDataText(line, sizeof line, GetTxtFromMgr(906), {b})) append(line);
    if (extra && (c != 0 || d != 0) && FormatDataText(line, sizeof line, GetTxtFromMgr(908), {c, d})) append(line);
    ShowNotify(client, title, lines);
}
void OnWarResult(cltClient* client, const UI8* msg) { WarResult(client, msg, GetTxtFromMgr(907), false); }
void OnWarResult2(cltClient* client, const UI8* msg) { WarResult(client, msg, GetTxtFromMgr(909), true); }
// Korean captions of the two event wars, as the server's edition writes them.
void OnCastleDestroyed(cltClient* client, const UI8* msg) {
    // The hex escapes fix the caption's bytes whatever encoding this source file is saved in. An
    // escape takes in every hex digit that follows it, so a plain letter from a to f right behind
    // one would change the byte.
    WarResult(client, msg, "\xBF\xC0\xBB\xE7\xC4\xAB\xBC\xBA \xC6\xC4\xB1\xAB \xBC\xBA\xB0\xF8", true);
}
void OnIslandDefended(cltClient* client, const UI8* msg) {
    WarResult(client, msg, "\xB0\xAD\xC8\xAD\xB5\xB5 \xB9\xE6\xBE\xEE \xBC\xBA\xB0\xF8", true);
}

// Into the play match window when it exists, else the notify window.
void OnPlayMatchResult(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI32 result = body.Get<SI32>(0);
    // Indexed by result + 6, so the order runs from -6 up to -1: a result of -4 gives index 2 and
    // text 5869. A new entry must keep that order and widen the range test below.
    static constexpr SI32 kFailTexts[] = {5875, 5870, 5869, 5853, 5866, 5852};  // -6 .. -1
    char text[256];
    SI32 title = 431;
    if (result >= -6 && result <= -1) {
        title = 428;
        // Only -6 to -1 count as failures. Any other result formats text 5854 with the number at
        // offset 4 raised by one, so 0 in the message is shown as 1; if that formatting fails,
        // nothing is shown.
        std::snprintf(text, sizeof text, "%s", GetTxtFromMgr(kFailTexts[result + 6]));
    } else if (!FormatDataText(text, sizeof text, GetTxtFromMgr(5854), {body.Get<SI32>(4) + 1})) {
        return;
    }
    // The match window takes only the text. The title, 428 for a failure and 431 otherwise,
    // matters only for the notify window.
    if (auto* match = client->GetDialogAs<CNPlayMatchDlg>(CNPlayMatchDlg::kIndex))
        match->SetResultText(text);
    else
        ShowNotify(client, GetTxtFromMgr(title), text, false);
}

// The first value selects the form of the news: 0 and 1 list up to three areas, 2 names a person,
// 3 carries a free text and 4 shows a fixed text. Other kinds show nothing.
void OnTreasureArea(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    const SI32 kind = body.Get<SI32>(0);
    char text[512];
    auto yellow = [client](const char* t) { HeadLine(client, t, kWarLineColour); };
    if (kind == 0 || kind == 1) {
        if (kind == 0) yellow(GetTxtFromMgr(10195));
        for (UI32 area = 0; area < 3; ++area) {
            // One byte more than the 32-byte field, which leaves room for the terminator when a
            // name fills the field.
            char name[33];
            body.Text(kTreasureAreaNames + 32 * area, 32, name, sizeof name);
            // Kind 1 leaves out areas without a name, while kind 0 lists them as long as their
            // index is valid.
            if (kind == 1 && !name[0]) continue;
            const SI32 index = body.Get<SI32>(kTreasurePairIndexes + 4 * area);
            // The index is turned into an offset in the body, so a value outside the pair table
            // must not get further. The negative test comes first because the cast would turn -1
            // into a huge number.
            if (index < 0 || static_cast<UI32>(index) >= kTreasurePairCount) continue;
            char line[256];
            FillTextTemplate(line, sizeof line, GetTxtFromMgr(10192), "areaname", name);
            // A pair is two 32-bit coordinates, 8 bytes together: index 3 starts 24 bytes into the
            // table, with the second coordinate 4 bytes later.
            const UI32 pair = kTreasurePairs + 8 * static_cast<UI32>(index);
            std::snprintf(text, sizeof text, "%s(%d, %d)", line, body.Get<SI32>(pair), body.Get<SI32>(pair + 4));
            yellow(text);
        }
    } else if (kind == 2) {
        char user[21];
        body.Text(kTreasurePerson, 20, user, sizeof user);
        FillTextTemplate(text, sizeof text, GetTxtFromMgr(10194), "user", user);
        yellow(text);
    } else if (kind == 3) {
        body.Text(kTreasureText, 256, text, sizeof text);
        yellow(text);
    } else if (kind == 4) {
        yellow(GetTxtFromMgr(10193));
    }
}

void OnAutoHuntResult(cltClient* client, const UI8* msg) {
    sMsgAutoHuntResult m{};
    // Copies kAutoHuntResultBody bytes into a zeroed struct, so anything the copy does not reach
    // stays 0. A failed copy ends the handler with the window untouched.
    if (!MsgView(msg).Copy(0, &m, kAutoHuntResultBody)) return;
    char text[256];
    if (m.uiKind == 0 && (m.siValue == 1 || m.siValue == 2)) {
        // Shows the value and what is left up to 3: value 1 gives 1 and 2, value 2 gives 2 and 1.
        // The question window stays open here, unlike in the branches below.
        NotifyFormatted(client, 919, 918, {m.siValue, 3 - m.siValue});
    } else if (m.uiKind == 0 && m.siValue == 3) {
        CloseAutoHunting(client);
        NotifyFormatted(client, 921, 920, {m.siValue});
    } else if (m.uiKind == 0 && m.siValue == 0) {
        CloseAutoHunting(client);
        cltCharManager* chars = MainManager<cltCharManager>(client);
        cltCharClient* me = chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
        cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
        // The amount shown is the player's level times the factor from the message, so level 30
        // with factor 100 gives 3000. If the player's character or person record is missing, the
        // level counts as 0 and so does the amount.
        const SI32 level = person ? person->clIP.clCommon.siLevel : 0;
        NotifyFormatted(client, 921, 922, {level * m.siFactor});
    } else if (m.uiKind == 1) {
        CloseAutoHunting(client);
        NotifyFormatted(client, 924, 923, {5});
    }
    (void)text;
}


// ---- sieges, residents, the black army and the server's event notices ----

void OnSiegeInfo(cltClient* client, const UI8* msg) {
    // The body goes unread to whichever of the two windows exist, and each gets the size along
    // with it. This is why the table row states 0 bytes for this message.
    const MsgView body(msg);
    if (CNVillageinfoDlg* page = VillagePage(client)) page->ShowDetailList(body.Body(), body.Size());
    if (auto* siege = client->GetDialogAs<CNVardunSiegeDlg>(DLG_VARDUNSIEGE); siege && siege->GetRankPage())
        siege->GetRankPage()->SetVillageRank(body.Body(), body.Size());
}

void OnResidentsInfo(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // A list for another village is dropped, for instance one that arrives after the player's home
    // has changed.
    if (body.Get<SI32>(4) != OwnVillage(client)) return;
    if (auto* residents = client->GetDialogAs<CNResidentsDlg>(DLG_RESIDENTS))
        residents->SetResidentList(body.Body() + kResidentsInfoRecord, body.Size() - kResidentsInfoRecord,
                                   body.Get<SI32>(0));
}

void OnVillageNoticeSurface(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    // Only the home village's notice reaches the strip; a notice for another village leaves the
    // present text standing.
    if (body.Get<SI32>(0) != OwnVillage(client)) return;
    char text[256];
    body.Text(kVillageNoticeSurfaceText, sizeof text, text, sizeof text);
    if (cltScreenObjects* screen = client->GetScreenObjects()) screen->clNoticeStrip.SetText(text);
}

// Every character's team values start again; the player's team is the war's map.
void ResetWarTeams(cltClient* client, SI32 mapIndex) {
    cltCharManager* chars = MainManager<cltCharManager>(client);
    if (!chars) return;
    // The list of active characters ends at the first id of 0, which is the loop's only exit.
    for (SI32 i = 0;; ++i) {
        const SI32 id = chars->GetActiveId(i);
        if (id == 0) break;
        if (cltCharCommon* c = chars->GetChar(id)) {
            c->siTeamScore = 0;
            c->siTeamValue2 = 0;
            c->siTeam = -1;
        }
    }
    // Must follow the loop, which sets the team of every active character to -1 and would
    // otherwise wipe this value. The mask keeps the low 16 bits, so map index 65537 would give
    // team 1.
    if (cltCharClient* me = chars->GetCharClient(PLAYER_CHAR_ID)) me->siTeam = static_cast<UI16>(mapIndex & 0xFFFF);
}

// The ranking's title names the tile of the room's exit gate (gate 400 + room) with the time left
// and the value; the shared text may carry a fifth number, which this message has not.
void OnBlackArmyState(cltClient* client, const UI8* msg) {
    sMsgBlackArmyState m{};
    auto* war = MainManager<cltBlackWarManager>(client);
    // In watch mode, without a war manager or with an unreadable body, neither the war state nor
    // the ranking is touched.
    if (client->IsWatchMode() || !war || !MsgView(msg).Read(0, &m)) return;
    // States 1 to 3 are recorded as the war's state. State 4 only refreshes the time and value
    // below and leaves the recorded state alone.
    if (m.siState >= 1 && m.siState <= 3) war->SetState(m.siState);
    // Teams are reset only on state 1. Doing it on state 4 as well would clear the scores at each
    // refresh of a running war.
    if (m.siState == 1) ResetWarTeams(client, m.siMapIndex);
    // States 1 and 4 mean running. Any other state clears the time and the value, so the title
    // below then shows zeros for both.
    if (m.siState == 1 || m.siState == 4) {
        war->bArmyRunning = true;
        war->siArmyTimeLeft = m.siTimeLeft;
        war->siArmyValue = m.siValue;
    } else {
        war->bArmyRunning = false;
        war->siArmyTimeLeft = 0;
        war->siArmyValue = 0;
    }
    const cltMapManager* maps = MainManager<cltMapManager>(client);
    const cltGateManager* gates = maps ? maps->GetGateManager() : nullptr;
    // Room 7 looks up gate 407. When a manager or the gate is missing, the title falls back to the
    // position 0, 0.
    const sGateInfo* exit = gates ? gates->GetGate(m.siMapIndex + kWarRoomExitGate) : nullptr;
    const SI32 exitX = exit ? exit->siX : 0;
    const SI32 exitY = exit ? exit->siY : 0;
    char title[256] = "";
    FormatDataText(title, sizeof title, GetTxtFromMgr(894),
                   {exitX, exitY, war->siArmyTimeLeft / 1000, war->siArmyValue, SI32{0}});
    if (cltScreenMsg* head = MainManager<cltScreenMsg>(client)) head->SetBlackWarRank(title, m.szName, m.siPoints);
}

// The ranking goes only to a window that already exists. Otherwise it is dropped, and nothing is
// kept for a later opening.
void OnBlackArmyMVP(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    auto* mvp = client->GetDialogAs<CNBlackArmyMVPDlg>(CNBlackArmyMVPDlg::kIndex);
    if (!mvp) return;
    const sBlackArmyMVPAnswer ranking = ReadBody<sBlackArmyMVPAnswer>(body.Body(), body.Size());
    mvp->SetRanking(ranking.siPosition, ranking.siScore, ranking.szName);
}

void OnMVPEffect(cltClient* client, const UI8* msg) {
    cltCharManager* chars = MainManager<cltCharManager>(client);
    if (!chars) return;
    // The message names the character by the server's unique number, which must first be mapped to
    // the client's own id; 0 or below means that character is not known here.
    const SI32 id = chars->CharIdFromUnique(MsgView(msg).Get<SI16>(0));
    cltCharClient* who = id > 0 ? chars->GetCharClient(id) : nullptr;
    // Checked before the sound, so that a dead character, or one without an effects object, does
    // not cause a sound with no effect to go with it.
    if (!who || !who->pclEffects || who->GetLife() <= 0) return;
    PlaySound(client, "SOUND_EFFECT_MVPEFFECT");
    who->StartMVPEffect();
}

void OnEventMonsterNotice(cltClient* client, const UI8* msg) {
    sMsgEventMonsterNotice m{};
    if (!MsgView(msg).Read(0, &m)) return;
    // The name in the message may fill its whole field without a terminator. The zeroed buffer is
    // one byte longer, so the copy ends in a 0 in any case.
    char user[sizeof m.szName + 1] = {};
    std::memcpy(user, m.szName, sizeof m.szName);
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>(client);
    const char* monster = kinds ? kinds->GetName(m.siMonsterKind) : nullptr;
    const cltItemManager* items = MainManager<cltItemManager>(client);
    const char* item = items ? items->GetName(m.siItemUnique) : nullptr;
    char text[256];
    // Kind 1 names only the monster, kind 2 the user, monster and item, and kind 3 is a fixed
    // text. A name that cannot be found becomes an empty string, so the line still appears.
    if (m.uiKind == 1)
        FillTextTemplate(text, sizeof text, GetTxtFromMgr(7837), "monster", monster ? monster : "");
    else if (m.uiKind == 2)
        FillTextTemplate(text, sizeof text, GetTxtFromMgr(7838), "user", user, "monster", monster ? monster : "", "item",
                         item ? item : "");
    else if (m.uiKind == 3)
        std::snprintf(text, sizeof text, "%s", GetTxtFromMgr(7839));
    else
        return;
    HeadLine(client, text, kWarLineColour);
}

void OnTreasureBoxPrize(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    cltItem box;
    cltItem prize;
    // Both items must be readable before anything is heard or shown. The box only lends its name
    // to the text, while the prize is the item handed to ShowRareItem.
    if (!body.Read(kTreasureBoxItem, &box) || !body.Read(kTreasureBoxPrize, &prize)) return;
    char user[21];
    body.Text(0, 20, user, sizeof user);
    const cltItemManager* items = MainManager<cltItemManager>(client);
    const char* boxName = items ? items->GetName(box.siUnique) : nullptr;
    const char* prizeName = items ? items->GetName(prize.siUnique) : nullptr;
    char title[64];
    std::snprintf(title, sizeof title, "%s", GetTxtFromMgr(7898));
    char text[256];
    FillTextTemplate(text, sizeof text, GetTxtFromMgr(7899), "user", user, "treasurebox", boxName ? boxName : "", "item",
                     prizeName ? prizeName : "");
    PlaySound(client, "SOUND_EFFECT_MAKE_MASTER");
    ShowRareItem(client, prize, user, title, text);
}

// Unlike the handlers that use GetDialogAs, this one and the count handler ask for the window with
// OpenDialogAs, so a question does not depend on the window being open beforehand.
void OnAutoHuntInfo(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    char text[256];
    body.Text(kAutoHuntInfoText, sizeof text, text, sizeof text);
    // the time limit at 0, the question's id at 4, the values of the terms at 8 and 10
    if (auto* question = client->OpenDialogAs<CNAutoHuntingDlg>(DLG_AUTOHUNTING))
        question->SetQuestion(text, body.Get<SI32>(0), body.Get<SI32>(4), body.Get<SI16>(8), body.Get<UI16>(10));
}

void OnAutoHuntCount(cltClient* client, const UI8* msg) {
    const MsgView body(msg);
    if (auto* question = client->OpenDialogAs<CNAutoHuntingDlg>(DLG_AUTOHUNTING))
        question->SetResult(body.Get<SI32>(0), body.Get<SI32>(4));
}


// The black war event's state: 5 starts it, 8 keeps it running, 6 and 7 stop it.
void OnBlackWarState(cltClient* client, const UI8* msg) {
    auto* war = MainManager<cltBlackWarManager>(client);
    if (client->IsWatchMode() || !war) return;
    const MsgView body(msg);
    const SI32 state = body.Get<SI32>(0);
    const SI32 timeLeft = body.Get<SI32>(4);
    // Stored ahead of the switch for every state, because state 7 then sets it back to 0.
    war->siEventValue = body.Get<SI32>(8);
    // State 8 refreshes the time but keeps the recorded event state. State 6 stops the event and
    // keeps the time sent, while 7 clears it. An unlisted state changes only the value stored
    // above.
    switch (state) {
        case 5: war->bEventRunning = true; war->siEventState = 5; war->siEventTimeLeft = timeLeft; break;
        case 8: war->bEventRunning = true; war->siEventTimeLeft = timeLeft; break;
        case 6: war->bEventRunning = false; war->siEventState = 6; war->siEventTimeLeft = timeLeft; break;
        case 7:
            war->bEventRunning = false;
            war->siEventState = 7;
            war->siEventTimeLeft = 0;
            war->siEventValue = 0;
            break;
        default: break;
    }
    cltCharManager* chars = MainManager<cltCharManager>(client);
    cltCharClient* me = chars ? chars->GetCharClient(PLAYER_CHAR_ID) : nullptr;
    // The player's scores return to 0 only at the start; state 8 repeats during the event and must
    // not wipe them.
    if (state == 5 && me) {
        me->siBlackWarScore[0] = me->siBlackWarScore[1] = 0;
        me->siWarScore[0] = me->siWarScore[1] = 0;
    }
    char title[256] = "";
    // Uses the same text as the black army ranking, here with its fifth number filled. The time
    // comes from the manager, not the message, so state 7 shows 0; the division drops the
    // fraction, and 90500 is shown as 90.
    FormatDataText(title, sizeof title, GetTxtFromMgr(894),
                   {body.Get<SI32>(kBlackWarF), body.Get<SI32>(kBlackWarG), war->siEventTimeLeft / 1000,
                    war->siEventValue, body.Get<SI32>(kBlackWarE)});
    // Five names of 20 bytes and five points for each of two sides. Each block is copied in one
    // go, so the shape of these arrays must match the layout in the message.
    char names1[5][20] = {};
    char names2[5][20] = {};
    SI32 points1[5] = {};
    SI32 points2[5] = {};
    body.Copy(kBlackWarNames1, names1, sizeof names1);
    body.Copy(kBlackWarNames2, names2, sizeof names2);
    body.Copy(kBlackWarPoints1, points1, sizeof points1);
    body.Copy(kBlackWarPoints2, points2, sizeof points2);
    if (cltScreenMsg* head = MainManager<cltScreenMsg>(client)) head->SetBlackWarRank2(title, names1, points1, names2, points2);
    if (body.Get<UI8>(kBlackWarNotice) == 1) HeadLine(client, GetTxtFromMgr(10026), kGreyLine);
}


// Each row holds the message id, its name, the handler and a body size in bytes, such as 2 for the
// village state with its two single bytes. Where a text or list of varying length ends the body,
// the size is the offset at which that part starts, as with kTreasureText. A handler that begins
// to read further fixed fields needs its size raised here too.
constexpr sClientHandlerRow kRows[] = {
    {GAMEMSG_RESPONSE_VILLAGE_STATE, "GAMEMSG_RESPONSE_VILLAGE_STATE", &OnVillageState, 2},
    {GAMEMSG_RESPONSE_VILLAGE_STATEBITS, "GAMEMSG_RESPONSE_VILLAGE_STATEBITS", &OnVillageStateBits, 12},
    {GAMEMSG_RESPONSE_VILLAGE_DISPLAY, "GAMEMSG_RESPONSE_VILLAGE_DISPLAY", &OnVillageDisplay, kVillageTableCount},
    {GAMEMSG_RESPONSE_VILLAGE_ALLINFO, "GAMEMSG_RESPONSE_VILLAGE_ALLINFO", &OnVillageAllInfo, kVillageAllInfoBody},
    {GAMEMSG_RESPONSE_VILLAGE_WAROPPONENTS, "GAMEMSG_RESPONSE_VILLAGE_WAROPPONENTS", &OnVillageWarOpponents, kVillageTableBytes},
    {GAMEMSG_RESPONSE_VILLAGEWAR_STATE, "GAMEMSG_RESPONSE_VILLAGEWAR_STATE", &OnVillageWarState, 1},
    {GAMEMSG_RESPONSE_EVENT_FLAG, "GAMEMSG_RESPONSE_EVENT_FLAG", &OnEventFlag, 3},
    {GAMEMSG_RESPONSE_BULGASARI_STATE, "GAMEMSG_RESPONSE_BULGASARI_STATE", &OnBulgasariState, sizeof(sMsgEventMonsterState)},
    {GAMEMSG_RESPONSE_GAURI_STATE, "GAMEMSG_RESPONSE_GAURI_STATE", &OnGauriState, sizeof(sMsgEventMonsterState)},
    {GAMEMSG_RESPONSE_WAR_RESULT, "GAMEMSG_RESPONSE_WAR_RESULT", &OnWarResult, 8},
    {GAMEMSG_RESPONSE_WAR_RESULT2, "GAMEMSG_RESPONSE_WAR_RESULT2", &OnWarResult2, 16},
    {GAMEMSG_RESPONSE_CASTLE_DESTROYED, "GAMEMSG_RESPONSE_CASTLE_DESTROYED", &OnCastleDestroyed, 16},
    {GAMEMSG_RESPONSE_ISLAND_DEFENDED, "GAMEMSG_RESPONSE_ISLAND_DEFENDED", &OnIslandDefended, 16},
    {GAMEMSG_RESPONSE_PLAYMATCH_RESULT, "GAMEMSG_RESPONSE_PLAYMATCH_RESULT", &OnPlayMatchResult, 8},
    {GAMEMSG_RESPONSE_TREASURE_AREA, "GAMEMSG_RESPONSE_TREASURE_AREA", &OnTreasureArea, kTreasureText},
    {GAMEMSG_RESPONSE_AUTOHUNT_RESULT, "GAMEMSG_RESPONSE_AUTOHUNT_RESULT", &OnAutoHuntResult, kAutoHuntResultBody},
    {GAMEMSG_RESPONSE_BLACKWAR_STATE, "GAMEMSG_RESPONSE_BLACKWAR_STATE", &OnBlackWarState, kBlackWarStateBody},
    {GAMEMSG_RESPONSE_SIEGE_INFO, "GAMEMSG_RESPONSE_SIEGE_INFO", &OnSiegeInfo, 0},
    {GAMEMSG_RESPONSE_RESIDENTS_INFO, "GAMEMSG_RESPONSE_RESIDENTS_INFO", &OnResidentsInfo, kResidentsInfoRecord},
    {GAMEMSG_RESPONSE_VILLAGE_NOTICE, "GAMEMSG_RESPONSE_VILLAGE_NOTICE", &OnVillageNoticeSurface, kVillageNoticeSurfaceText},
    {GAMEMSG_RESPONSE_BLACKARMY_STATE, "GAMEMSG_RESPONSE_BLACKARMY_STATE", &OnBlackArmyState, sizeof(sMsgBlackArmyState)},
    {GAMEMSG_RESPONSE_BLACKARMY_MVP, "GAMEMSG_RESPONSE_BLACKARMY_MVP", &OnBlackArmyMVP, kBlackArmyMVPSecond},
    {GAMEMSG_RESPONSE_MVP_EFFECT, "GAMEMSG_RESPONSE_MVP_EFFECT", &OnMVPEffect, 2},
    {GAMEMSG_RESPONSE_EVENTMONSTER_NOTICE, "GAMEMSG_RESPONSE_EVENTMONSTER_NOTICE", &OnEventMonsterNotice, sizeof(sMsgEventMonsterNotice)},
    {GAMEMSG_RESPONSE_TREASUREBOX_PRIZE, "GAMEMSG_RESPONSE_TREASUREBOX_PRIZE", &OnTreasureBoxPrize, kTreasureBoxPrizeBody},
    {GAMEMSG_RESPONSE_AUTOHUNT_INFO, "GAMEMSG_RESPONSE_AUTOHUNT_INFO", &OnAutoHuntInfo, kAutoHuntInfoText},
    {GAMEMSG_RESPONSE_AUTOHUNT_COUNT, "GAMEMSG_RESPONSE_AUTOHUNT_COUNT", &OnAutoHuntCount, 8},
};

}  // namespace

// The table has static storage, so the rows stay valid for the whole run even where the result
// merely refers to them.
ClientHandlerRows WarHandlerRows() { return kRows; }
