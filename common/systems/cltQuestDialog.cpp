// The quest dialog's texts and pictures: the stage text of a quest (or the no-more-quest text once
// every quest of the type is cleared), the stage's sprite and its web page.
#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltQuestManager.h"
#include "platform/Paths.h"

namespace {

constexpr SI32 kNoMoreQuestText = 5064;
constexpr size_t kPathSize = 260;

const char* StageText(const cltQuestTextInfo& block, SI32 stage) {
    switch (stage) {
        case 10: return block.szGreeting;
        case 20: return block.szMiddle;
        case 40: return block.szClear;
        default: return nullptr;
    }
}

SI32 StageFrame(const cltQuestTextInfo& block, SI32 stage) {
    switch (stage) {
        case 10: return block.siImage[0];
        case 20: return block.siImage[1];
        case 40: return block.siImage[2];
        default: return -1;
    }
}

}  // namespace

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
    return GetTxtFromMgr(kNoMoreQuestText);
}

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
    if (*frame != -1 && platform::FileExists(path)) return true;
    path[0] = 0;
    *frame = -1;
    return false;
}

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
    CopyStringN(path, out.c_str(), static_cast<SI32>(kPathSize));
    if (platform::FileExists(path)) return true;
    path[0] = 0;
    return false;
}
