// The quest dialog's texts and pictures: the stage text of a quest (or the no-more-quest text once
// every quest of the type is cleared), the stage's sprite and its web page.
#include <cstdio>
#include <cstring>
#include <span>
#include <string>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NPacket.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/ServiceArea.h"
#include "NLib/Services.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/QuestClearCond.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/protocol/Msg5700Quest.h"
#include "common/records/KindQueries.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSkillManager.h"
#include "common/services/ClientCore.h"
#include "common/services/QuestDialogView.h"
#include "common/systems/cltQuestManager.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "common/records/DialogIndexMall.h"
#include "common/records/DialogIndexQuest.h"

namespace {

// Picks the quest and stage a character has reached in one quest type and pushes the matching
// title, text, picture, requirements and reward into the dialog views. OpenQuestDialog fixes the
// NPC and the type, SelectCurrentQuest derives quest and stage from the character's record, and
// the refresh methods draw from that shared selection. The new dialog, the old dialog and the
// window state each have their own cache of quest, stage and count, so an unchanged pass stops
// early. ProceedQuestDialog is the repeated step: it selects again, requests the clear when the
// condition holds, refreshes, and then sets the buttons.
constexpr SI32 kNoMoreQuestText = 5064;
constexpr size_t kPathSize = 260;
constexpr size_t kQuestTextSize = 1056;
constexpr SI32 kRewardTextSize = 1024;
constexpr SI32 kStatusTextSize = 1024;
constexpr SI32 kTypedLevel = 100;  // from this level the text carries its type and unique
constexpr SI32 kRudolphTypes[] = {24, 25, 26};
constexpr const char* kSecondImage = "NInterface/Image/Image_92x92_00_000.SPR";
constexpr SI32 kSecondImageFrame = 8;
constexpr SI32 kPortraitImage = 1;  // the old dialog's second image control
constexpr size_t kPortraitPathSize = 256;
enum : SI32 { TEXT_NEED_LEVEL = 3008, TEXT_NEED_SKILL = 3009, TEXT_NO_PAGE = 3010 };
enum : SI32 { STAGE_GREETING = 10, STAGE_MIDDLE = 20, STAGE_CLEAR = 40 };

// Gives null both for a missing manager and for an invalid id, so callers need to test only one
// pointer before they ask for the person info.
cltCharCommon* DialogChar(SI32 charId) {
    cltCharManager* chars = MainManager<cltCharManager>();
    return chars && chars->IsValidCharId(charId) ? chars->GetChar(charId) : nullptr;
}

// Never returns null, because callers pass the result to %s and to a std::string constructor,
// which both need a real string.
const char* NpcName(SI32 kind) {
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    const char* name = kinds ? kinds->GetName(kind) : nullptr;
    return name ? name : "";
}

// A null info gives an empty string, so the refresh methods can blank the reward field with the
// same call when no quest is selected.
std::string RewardText(const cltQuestInfo* info) {
    char text[kRewardTextSize] = {};
    if (info) GetQuestRewardText(info->clCommon.clReward, text, static_cast<SI16>(sizeof text));
    return text;
}

void PlaySuccess() {
    if (pclClient) pclClient->PlaySoundEffect(pclClient->GetUniqueFromHash("SOUND_EFFECT_SUCCESS"), 0, 0);
}

// A stage other than 10, 20 or 40 gives null, which GetQuestText turns into "NoText".
const char* StageText(const cltQuestTextInfo& block, SI32 stage) {
    switch (stage) {
        case 10: return block.szGreeting;
        case 20: return block.szMiddle;
        case 40: return block.szClear;
        default: return nullptr;
    }
}

// Stages 10, 20 and 40 map to image slots 0, 1 and 2. The -1 for other stages means no picture,
// and GetQuestImage treats it as a failure.
SI32 StageFrame(const cltQuestTextInfo& block, SI32 stage) {
    switch (stage) {
        case 10: return block.siImage[0];
        case 20: return block.siImage[1];
        case 40: return block.siImage[2];
        default: return -1;
    }
}

}  // namespace

// Text 3008 with the level, then text 3009 with the skill's name and level, where the quest asks.
std::string QuestRequirementText(const cltQuestInfo& info) {
    std::string out;
    char line[256];
    // The buffer has no initial value, so it is appended only when the format call reports
    // success.
    if (info.siNeedLevel != 0 && FormatDataText(line, sizeof line, GetTxtFromMgr(TEXT_NEED_LEVEL), {info.siNeedLevel}))
        out += line;
    const cltSkillManager* skills = MainManager<cltSkillManager>();
    char skill[128] = {};
    // The operands run left to right: the skill's name must be in the buffer before the format
    // call reads it. If the name lookup fails, the whole skill line is left out.
    if (info.siNeedSkill != 0 && skills && skills->GetSkillName(info.siNeedSkill, std::span<char>(skill, sizeof skill)) &&
        FormatDataText(line, sizeof line, GetTxtFromMgr(TEXT_NEED_SKILL), {skill, info.siNeedSkillLevel}))
        out += line;
    return out;
}

// Passing 0 for both numbers asks for the no-more-quest text, and a selected type that the
// character has fully cleared gives the same text whatever quest is passed. In the other cases the
// text follows quest and stage, with "NoText" for an unknown quest or stage. Callers should copy
// the result rather than keep the pointer.
const char* cltQuestManager::GetQuestText(SI32 questUnique, SI32 stage) {
    cltCharManager* chars = MainManager<cltCharManager>();
    cltCharCommon* character = chars && chars->IsValidCharId(siCharId) ? chars->GetChar(siCharId) : nullptr;
    const cltPersonInfo* person = character ? character->GetPersonInfo() : nullptr;
    const bool allClear = person && person->clQuestInfo.IsAllClear(*this, siCurQuestType);
    if ((questUnique != 0 || stage != 0) && !allClear) {
        const cltQuestInfo* info = GetQuestInfo(questUnique);
        const cltQuestTextInfo* block = info ? GetQuestTextInfo(info->siQuestType, questUnique) : nullptr;
        const char* text = block ? StageText(*block, stage) : nullptr;
        return text ? text : "NoText";
    }
    const char* tip = MainService<cltClientCore>().GetCurrentGameTip();
    if (pclClient && pclClient->IsCountrySwitch(Switch_GameTip) && tip && tip[0]) {
        // one shared buffer, as the dialogs copy the text at once
        static char s_tipText[kRewardTextSize];
        // Text and tip together are cut at 1023 characters plus the terminator.
        std::snprintf(s_tipText, sizeof s_tipText, "%s \n\r\n\r %s", GetTxtFromMgr(kNoMoreQuestText), tip);
        return s_tipText;
    }
    return GetTxtFromMgr(kNoMoreQuestText);
}

// Both outputs are reset before any check, so a failed call leaves an empty path and frame -1. The
// size of path is not passed in, so the caller must supply at least kPathSize (260) bytes. With a
// type folder "abc", stage 20 gives "Quest/abc/abc.spr" and the frame in siImage[1].
bool cltQuestManager::GetQuestImage(SI32 questUnique, SI32 stage, SI32* frame, char* path) {
    if (path) path[0] = 0;
    if (frame) *frame = -1;
    if (!path || !frame || (questUnique == 0 && stage == 0)) return false;
    const cltQuestInfo* info = GetQuestInfo(questUnique);
    if (!info) return false;
    const char* folder = GetQuestTypeDirName(info->siQuestType);
    std::snprintf(path, kPathSize, "Quest/%s/%s.spr", folder ? folder : "", folder ? folder : "");
    const cltQuestTextInfo* block = GetQuestTextInfo(info->siQuestType, questUnique);
    *frame = block ? StageFrame(*block, stage) : -1;
    // A frame number alone is not enough, as the sprite file must exist too. Otherwise both
    // outputs go back to their empty values, so no caller sees a path without a frame or the
    // reverse.
    if (*frame != -1 && platform::FileExists(path)) return true;
    path[0] = 0;
    *frame = -1;
    return false;
}

// Joins the current directory, the type's folder, the quest number padded to three digits and a
// letter for the stage. Quest 7 at stage 20 in folder "abc" ends in "Quest/abc/007m.htm", and 0
// for both numbers ends in "Quest/nomore.htm". The caller's buffer must hold kPathSize bytes, and
// it is emptied on failure.
bool cltQuestManager::GetQuestPagePath(SI32 questUnique, SI32 stage, char* path) {
    if (!path) return false;
    std::string out = platform::GetCurrentDirectory();
    // the resolver's separator, so the page path names a file of this system
    if (out.empty() || (out.back() != '\\' && out.back() != '/')) out += '/';
    out += "Quest/";
    if (questUnique != 0 || stage != 0) {
        const cltQuestInfo* info = GetQuestInfo(questUnique);
        if (!info) {
            path[0] = 0;
            return false;
        }
        const char* folder = GetQuestTypeDirName(info->siQuestType);
        const char* suffix = stage == 10 ? "g" : stage == 20 ? "m" : stage == 40 ? "c" : nullptr;
        if (suffix) {
            char page[kPathSize];
            std::snprintf(page, sizeof page, "%s/%03d%s.htm", folder ? folder : "", static_cast<int>(questUnique),
                          suffix);
            out += page;
        }
    } else {
        out += "nomore.htm";
    }
    // The existence test runs on the caller's buffer and not on the longer string, so the name
    // reported as found is exactly the one handed back.
    CopyStringN(path, out.c_str(), static_cast<SI32>(kPathSize));
    if (platform::FileExists(path)) return true;
    path[0] = 0;
    return false;
}

// ---- the dialog driver ----

void cltQuestManager::OpenQuestDialog(SI32 npcKind) {
    siNPCKind = npcKind;
    for (SI32& page : siPage) page = 0;
    siCurQuestUnique = 0;
    siCurStage = STAGE_GREETING;
    siDialogMode = 1;
    // This NPC serves several quest types, so the type cannot come from the kind alone. Kind 0 is
    // ruled out first, so that it cannot match a name lookup that yields 0.
    if (pclClient && npcKind != 0 && npcKind == pclClient->GetUniqueFromHash("KIND_RUDOLPH")) {
        SI32 type = 0;
        bool going = false;
        const cltCharCommon* c = DialogChar(siCharId);
        const cltPersonInfo* person = c ? c->GetPersonInfo() : nullptr;
        for (SI32 t : kRudolphTypes) {
            const cltQuestRecord* row = person ? &person->clQuestInfo.clQuest[t] : nullptr;
            // A quest number or a stage above 0 marks the type as going. The first hit in the
            // order 24, 25, 26 wins: with 25 and 26 both going, 25 is shown.
            if (row && (row->siCurQuestUnique > 0 || row->siValue[0] > 0)) {
                type = t;
                going = true;
                break;
            }
        }
        // With none of the types going, the choice made in the new dialog decides, and without
        // that dialog the type stays 0.
        if (!going)
            if (cltQuestDialogView* dialog = MainService<cltClientCore>().GetQuestDialogView(DLG_NEWQUEST))
                type = dialog->GetSelectedQuestType();
        siCurQuestType = type;
    } else {
        siCurQuestType = GetQuestTypeOfNPC(npcKind);
    }
    SelectCurrentQuest();
    RefreshQuestDialog(true);
    bLoaded = 1;
}

// A quest in the record is taken over with its stage from siValue[0]; without one, the character's
// next quest is offered at the greeting stage. The early returns leave the former selection
// standing, so a caller that wants a blank start has to reset it first, as OpenQuestDialog does.
void cltQuestManager::SelectCurrentQuest() {
    cltCharCommon* c = DialogChar(siCharId);
    const cltPersonInfo* person = c ? c->GetPersonInfo() : nullptr;
    if (!person || siCurQuestType < 0 || siCurQuestType >= MAX_QUEST_TYPE) return;
    const cltQuestRecord& row = person->clQuestInfo.clQuest[siCurQuestType];
    if (row.siCurQuestUnique <= 0) {
        // The result is a position within the type, not a quest number, so it still goes through
        // GetQuestUniqueAt. A negative value means that there is no next quest.
        const SI32 index = c->GetNextQuest(siCurQuestType);
        if (index < 0) return;
        siCurQuestUnique = GetQuestUniqueAt(siCurQuestType, index);
        siCurStage = STAGE_GREETING;
    } else {
        siCurQuestUnique = row.siCurQuestUnique;
        siCurStage = row.siValue[0];
    }
}

void cltQuestManager::Refresh() {
    bLoaded = 1;
    // Selecting comes before refreshing, because the refresh compares the selected quest and stage
    // with the caches.
    SelectCurrentQuest();
    RefreshQuestDialog(false);
}

// Tests and stores in one call, so a true result must be followed by the redraw: the same values
// give false next time. With {7, 20, 3} in the cache, a count of 4 returns true once and then
// false. Force skips the comparison but still stores the values.
bool cltQuestManager::TakeChange(sRefreshCache& cache, bool force, SI32 unique, SI32 stage, SI32 count) {
    if (!force && cache.siUnique == unique && cache.siStage == stage && cache.siCount == count) return false;
    cache = {unique, stage, count};
    return true;
}

// The new dialog is refreshed whenever its view exists, the old one only while it is open.
void cltQuestManager::RefreshQuestDialog(bool force) {
    cltClientCore& core = MainService<cltClientCore>();
    if (cltQuestDialogView* dialog = core.GetQuestDialogView(DLG_NEWQUEST)) RefreshNewDialog(*dialog, force);
    if (core.IsDialogOpen(DLG_QUEST))
        if (cltQuestDialogView* dialog = core.GetQuestDialogView(DLG_QUEST)) RefreshOldDialog(*dialog, force);
}

void cltQuestManager::RefreshNewDialog(cltQuestDialogView& dialog, bool force) {
    const cltQuestInfo* info = siCurQuestUnique > 0 ? GetQuestInfo(siCurQuestUnique) : nullptr;
    const char* npc = NpcName(siNPCKind);
    // The 64 extra bytes are for the NPC's name and the separator; snprintf cuts a longer line.
    char line[QUEST_TITLE_SIZE + 64];
    // In this display state the title and text are written on every call without consulting the
    // cache, and the other fields are left alone. The middle stage shows an empty text here.
    if ((siDialogMode == 0 || siDialogMode == 2) && siDisplay == 1) {
        if (!info) return;
        std::snprintf(line, sizeof line, "%s - %s", npc, info->szTitle);
        dialog.SetQuestTitle(line);
        dialog.SetQuestText(siCurStage == STAGE_MIDDLE ? "" : GetQuestText(siCurQuestUnique, siCurStage), false);
        return;
    }
    const cltCharCommon* c = DialogChar(siCharId);
    const cltPersonInfo* person = c ? c->GetPersonInfo() : nullptr;
    // siValue[3] is part of the cache key, so a change in it alone triggers a redraw while quest
    // and stage stay the same. The range check protects the array index.
    const SI32 count = person && siCurQuestType >= 0 && siCurQuestType < MAX_QUEST_TYPE
                           ? person->clQuestInfo.clQuest[siCurQuestType].siValue[3]
                           : 0;
    // an unchanged refresh touches nothing, the title included
    if (!TakeChange(m_newCache, force, siCurQuestUnique, siCurStage, count)) return;
    dialog.SetQuestTitle(info ? info->szTitle : "");
    // This stands after the cache test so that the sound plays on reaching the clear stage and not
    // on each unchanged refresh. A forced refresh plays it again.
    if (siCurStage == STAGE_CLEAR) PlaySuccess();
    dialog.SetNpcName(npc);
    if (info) {
        std::snprintf(line, sizeof line, "%s - %s", npc, info->szTitle);
        dialog.SetNpcName(line);
        dialog.SetPrerequisiteText(QuestRequirementText(*info).c_str());
        char text[kQuestTextSize];
        CopyStringN(text, GetQuestText(siCurQuestUnique, siCurStage), static_cast<SI32>(sizeof text));
        if (c && c->GetLevel() >= kTypedLevel) {
            // A second buffer is needed because snprintf may not read from the array it writes to.
            // Type 3 and quest 12 add "[3][12]" to the end; the copy back is limited to the size
            // of text, so with a very long text the suffix is the first thing lost.
            char typed[kQuestTextSize + 32];
            std::snprintf(typed, sizeof typed, "%s[%d][%d]", text, static_cast<int>(siCurQuestType),
                          static_cast<int>(siCurQuestUnique));
            CopyStringN(text, typed, static_cast<SI32>(sizeof text));
        }
        char path[kPathSize];
        SI32 frame = -1;
        const bool korea = pclClient && pclClient->IsWhereServiceArea(ConstServiceArea_Korea);
        // For the Korea service area the || stops before GetQuestImage is called, so the panel
        // stays hidden even where a picture exists.
        if (korea || !GetQuestImage(siCurQuestUnique, siCurStage, &frame, path)) {
            dialog.ShowImagePanel(false);
            dialog.SetQuestText(text, true);
            dialog.SetImage(0, "", -1);
            dialog.SetImage(1, "", -1);
        } else {
            dialog.ShowImagePanel(true);
            dialog.SetQuestText(text, false);
            dialog.SetImage(0, path, frame);
            dialog.SetImage(1, kSecondImage, kSecondImageFrame);
        }
    } else {
        // The title was already blanked above, as info is null here. The two zeros select the
        // no-more-quest text.
        dialog.SetPrerequisiteText("");
        dialog.SetQuestText(GetQuestText(0, 0), true);
    }
    dialog.SetRewardText(RewardText(info).c_str());
}

void cltQuestManager::RefreshOldDialog(cltQuestDialogView& dialog, bool force) {
    // the NPC's portrait, whatever else changed
    char portrait[kPortraitPathSize];
    SI32 portraitFrame = 0;
    if (GetPortraitIcon(siNPCKind, portrait, static_cast<SI32>(sizeof portrait), &portraitFrame))
        dialog.SetImage(kPortraitImage, portrait, portraitFrame);
    else
        dialog.SetImage(kPortraitImage, "", -1);
    const cltQuestInfo* info = siCurQuestUnique > 0 ? GetQuestInfo(siCurQuestUnique) : nullptr;
    const cltCharCommon* c = DialogChar(siCharId);
    const cltPersonInfo* person = c ? c->GetPersonInfo() : nullptr;
    const SI32 count = person && siCurQuestType >= 0 && siCurQuestType < MAX_QUEST_TYPE
                           ? person->clQuestInfo.clQuest[siCurQuestType].siValue[3]
                           : 0;
    // This cache is separate from the new dialog's. With a shared one, the dialog refreshed first
    // would use up the change and the other would keep its old content.
    if (!TakeChange(m_oldCache, force, siCurQuestUnique, siCurStage, count)) return;
    if (siCurStage == STAGE_CLEAR) PlaySuccess();
    const char* npc = NpcName(siNPCKind);
    // The bare name is what remains when no quest is selected; otherwise the longer title below
    // replaces it.
    dialog.SetQuestTitle(npc);
    if (info) {
        char line[QUEST_TITLE_SIZE + 64];
        std::snprintf(line, sizeof line, "%s - %s", npc, info->szTitle);
        dialog.SetQuestTitle(line);
        dialog.SetQuestText(GetQuestText(siCurQuestUnique, siCurStage), false);
        dialog.SetPrerequisiteText(QuestRequirementText(*info).c_str());
        char path[kPathSize];
        SI32 frame = -1;
        if (GetQuestImage(siCurQuestUnique, siCurStage, &frame, path)) dialog.SetImage(0, path, frame);
        else dialog.SetImage(0, "", -1);
        char status[kStatusTextSize] = {};
        GetQuestStatusText(siCharId, siCurQuestType, siCurQuestUnique, status, static_cast<SI16>(sizeof status));
        dialog.SetProgressText(status);
    } else {
        dialog.SetImage(0, "", -1);
        dialog.SetProgressText("");
        dialog.SetPrerequisiteText("");
        dialog.SetQuestText(GetQuestText(0, 0), false);
    }
    dialog.SetRewardText(RewardText(info).c_str());
}

// True means that the clear was started, either by opening the reward choice or by sending the
// request, not that the quest is cleared. The stage is left as it is; it moves on when
// SelectCurrentQuest reads a changed record.
bool cltQuestManager::RequestClear() {
    const cltQuestInfo* info = siCurQuestUnique > 0 ? GetQuestInfo(siCurQuestUnique) : nullptr;
    cltCharCommon* c = DialogChar(siCharId);
    const cltPersonInfo* person = c ? c->GetPersonInfo() : nullptr;
    if (!info || !person || siCurStage != STAGE_MIDDLE) return false;
    cltQuestClearCond cond{};
    SI32 recordType = 0;
    // The condition has to be fetched before the character is tested against it, and the ||
    // guarantees that order. A failed fetch ends the attempt.
    if (!GetQuestClearCond(*person, siCurQuestType, siCurQuestUnique, cond, recordType) ||
        !c->IsQuestClearCond(siCurQuestType, &cond))
        return false;
    // When the player may choose the reward, no message is sent from here; the selection dialog
    // receives the reward with the quest's type and number instead.
    if (info->clCommon.clReward.bChooseItem) {
        OpenSelectRewardDialog(info->clCommon.clReward, siCurQuestType, siCurQuestUnique);
        return true;
    }
    // Type and quest number are narrowed to 16 bits for the message, so neither may exceed 32767.
    sMsgQuestClear body{static_cast<SI16>(siCurQuestType), static_cast<SI16>(siCurQuestUnique), STAGE_CLEAR, 0};
    cltMsg msg(GAMEMSG_REQUEST_QUEST_CLEAR, sizeof body, &body);
    c->SendNetMsg(msg);
    return true;
}

// The order matters: the selection is renewed first, so that the clear request, the refresh and
// the buttons all work from the character's present record.
void cltQuestManager::ProceedQuestDialog() {
    cltClientCore& core = MainService<cltClientCore>();
    if (cltQuestDialogView* dialog = core.GetQuestDialogView(DLG_NEWQUEST)) {
        SelectCurrentQuest();
        const UI32 now = pclClient ? pclClient->CurrentClock : 0;
        const cltQuestInfo* info = siCurQuestUnique > 0 ? GetQuestInfo(siCurQuestUnique) : nullptr;
        // The unsigned difference stays right when the clock wraps: now 50 and a last request at
        // 4294967246 give 100. The time is stored only after a successful request, so a failed
        // attempt is tried again at the next step.
        if (now - uiLastClearRequest > kClearRequestMs) {
            const bool choose = info && info->clCommon.clReward.bChooseItem;
            if (RequestClear()) {
                uiLastClearRequest = now;
                // With a reward choice opened, the whole step ends here, before the refresh, the
                // buttons and the old dialog's part.
                if (choose) return;
            }
        }
        RefreshQuestDialog(false);
        if (info) {
            if (siCurStage == STAGE_GREETING) dialog->ShowButtonSet(0);
            else if (siCurStage > STAGE_GREETING && siCurStage < STAGE_CLEAR) {
                if (dialog->IsButtonMode()) dialog->DisableNextButton();
            } else if (siCurStage == STAGE_CLEAR) {
                dialog->ShowButtonSet(1);
            }
        }
        const cltCharCommon* c = DialogChar(siCharId);
        const cltPersonInfo* person = c ? c->GetPersonInfo() : nullptr;
        if (person && person->clQuestInfo.IsAllClear(*this, siCurQuestType)) {
            // The redraw is forced only when the cleared type differs from the last one
            // remembered. Later steps for the same type go through the cache again.
            RefreshQuestDialog(siCurQuestType != siLastAllClearType);
            siLastAllClearType = siCurQuestType;
            dialog->DisableNextButton();
        }
    }
    // the old dialog is built hidden at the start and stepped only while it is shown
    if (!core.IsDialogOpen(DLG_QUEST)) return;
    if (cltQuestDialogView* dialog = core.GetQuestDialogView(DLG_QUEST)) {
        RequestClear();
        RefreshQuestDialog(false);
        const bool quest = siCurQuestUnique > 0 && GetQuestInfo(siCurQuestUnique);
        // The ranges do not overlap, so at most one flag is true: stage 10 sets the first, 11 to
        // 39 the second and 40 the third. Without a valid quest all three are false.
        dialog->EnableButtons(quest && siCurStage == STAGE_GREETING,
                              quest && siCurStage > STAGE_GREETING && siCurStage < STAGE_CLEAR,
                              quest && siCurStage == STAGE_CLEAR);
    }
}

void cltQuestManager::OpenSelectRewardDialog(const cltQuestReward& reward, SI32 questType, SI32 questUnique) {
    cltClientCore& core = MainService<cltClientCore>();
    core.OpenDialog(DLG_QUESTSELECTITEM);
    // The view is looked up only after the open call, and nothing is filled in when there is none.
    if (cltSelectRewardView* dialog = core.GetSelectRewardView(DLG_QUESTSELECTITEM))
        dialog->SetReward(reward, questType, questUnique);
}

// Fills m_window from the current selection and does not select anything itself, so the quest must
// have been chosen beforehand. Unlike the dialogs it holds the path of a page, with "NOTEXT" when
// the quest's page is not found.
void cltQuestManager::ShowQuestInWindow(void* window, bool force) {
    (void)window;  // no Win32 window here: the view keeps what it would show
    const cltQuestInfo* info = siCurQuestUnique > 0 ? GetQuestInfo(siCurQuestUnique) : nullptr;
    const cltCharCommon* c = DialogChar(siCharId);
    const cltPersonInfo* person = c ? c->GetPersonInfo() : nullptr;
    const SI32 count = person && siCurQuestType >= 0 && siCurQuestType < MAX_QUEST_TYPE
                           ? person->clQuestInfo.clQuest[siCurQuestType].siValue[3]
                           : 0;
    if (!TakeChange(m_windowCache, force, siCurQuestUnique, siCurStage, count)) return;
    if (siCurStage == STAGE_CLEAR) PlaySuccess();
    char path[kPathSize];
    // The whole state is emptied first, because the branch without a quest sets no title,
    // prerequisite or progress and would otherwise keep those of the former quest.
    m_window = {};
    if (info) {
        m_window.strTitle = std::string(NpcName(siNPCKind)) + " - " + info->szTitle;
        m_window.strPage = GetQuestPagePath(siCurQuestUnique, siCurStage, path) ? path : "NOTEXT";
        m_window.strPrerequisite = QuestRequirementText(*info);
        char status[kStatusTextSize] = {};
        GetQuestStatusText(siCharId, siCurQuestType, siCurQuestUnique, status, static_cast<SI16>(sizeof status));
        m_window.strProgress = status;
    } else {
        m_window.strPage = GetQuestPagePath(0, 0, path) ? path : GetTxtFromMgr(TEXT_NO_PAGE);
    }
    m_window.strReward = RewardText(info);
}
