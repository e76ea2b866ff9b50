// What the client core reads of the client character: the fields the records name, and for those
// they do not yet name a neutral answer that reports itself.
#include "NLib/NotBuilt.h"
#include "NLib/Services.h"
#include "common/characters/cltCharClient.h"
#include "common/characters/cltHealth.h"
#include "common/items/QuestQueries.h"
#include "common/items/SkillTotals.h"
#include "common/records/cltPersonInfo.h"
#include "platform/SystemTime.h"

namespace {

// The quest table as the cleared-bit test reads it: only a quest's type and index, asked of the
// quest manager.
class QuestPlaces final : public cltQuestDataSource {
public:
    SI32 GetQuestUniqueAt(SI32, SI32) const override { return 0; }
    bool FindQuestIndex(SI32 questUnique, SI32& questType, SI32& index) const override {
        return MainService<cltQuestQueries>().FindQuest(questUnique, questType, index);
    }
    const cltQuestCommonInfo* GetQuestCommon(SI32) const override { return nullptr; }
};

}  // namespace

UI8 cltCharClient::GetRestrictionByte(SI32 index) const {
    (void)index;
    NotBuilt("cltCharClient::GetRestrictionByte");
    return 0;
}

SI32 cltCharClient::GetCommandedSummonSlot() const {
    NotBuilt("cltCharClient::GetCommandedSummonSlot");
    return -1;
}

UI8 cltCharClient::GetEventFlag() const {
    NotBuilt("cltCharClient::GetEventFlag");
    return 0;
}

bool cltCharClient::IsSkippedByPicking() const {
    NotBuilt("cltCharClient::IsSkippedByPicking");
    return false;
}

// The display byte is the person record's GM state: a hidden GM (2) is neither drawn nor picked.
bool cltCharClient::IsHoverHidden() const { return GMStateOf(this) == kGMStateHidden; }

bool cltCharClient::HasQuestBit(SI32 questUnique) const {
    const cltPersonInfo* person = GetPersonInfo();
    return person && person->clQuestInfo.IsClear(QuestPlaces(), questUnique);
}

// The hovered body is drawn brightened for one count of the flash.
void cltCharClient::SetHoverMark(bool on) { SetFlashState(on ? 1 : 0); }

SI32 cltCharClient::GetPersonEventValue() const {
    NotBuilt("cltCharClient::GetPersonEventValue");
    return 0;
}

SI32 cltCharClient::GetOwnKindOutlawValue() const {
    NotBuilt("cltCharClient::GetOwnKindOutlawValue");
    return 0;
}

SI32 cltCharClient::GetEventEntryState(SI32 entry) const {
    (void)entry;
    NotBuilt("cltCharClient::GetEventEntryState");
    return 0;
}

UI8 cltCharClient::GetSecondChatByte() const {
    NotBuilt("cltCharClient::GetSecondChatByte");
    return 0;
}

UI8 cltCharClient::GetSwapFlag() const {
    NotBuilt("cltCharClient::GetSwapFlag");
    return 0;
}

bool cltCharClient::GetMuteEnd(platform::SYSTEMTIME* end) const {
    if (clMuteEnd.wYear == 0) return false;
    if (end) *end = clMuteEnd;
    return true;
}

void cltCharClient::SetMuteEnd(const platform::SYSTEMTIME& end) { clMuteEnd = end; }

UI8 cltCharClient::GetChatChannel() const {
    NotBuilt("cltCharClient::GetChatChannel");
    return 0;
}

// The person's weapon-use rule over its skills and the items it carries; the weapon slot adds
// nothing, the rule counts the equipment with the weapon at its first slot.
bool cltCharClient::CheckWeaponSkill(SI32 slot, const cltItem& item, SI32* skill) const {
    (void)slot;
    const cltPersonInfo* person = GetPersonInfo();
    if (!person) return true;
    return CanUseWeaponType(&person->clCharSkill, &item, &person->clCharItem, skill);
}

void cltCharClient::DrawSpecialOverlay() { NotBuilt("cltCharClient::DrawSpecialOverlay"); }

bool cltCharClient::GetEventOverlay(sCharEventOverlay* out) const {
    (void)out;
    NotBuilt("cltCharClient::GetEventOverlay");
    return false;
}

// The warnings are the hunger bands outside the normal one, read off the person record in hand.
UI32 cltCharClient::GetHealthWarnings(SI32 level) const {
    cltPersonInfo* person = GetPersonInfo();
    if (!person) return 0;
    cltHealth health;
    health.Init(&person->clHealthInfo);
    return static_cast<UI32>(health.GetHungryStatus(level)) & kHealthWarningBits;
}

bool cltCharClient::IsCarryFull() const {
    NotBuilt("cltCharClient::IsCarryFull");
    return false;
}

// 100 is a sound health point; only recovery takes it above.
bool cltCharClient::IsHealthValueLow() const {
    const cltPersonInfo* person = GetPersonInfo();
    return person && person->clHealthInfo.uiHealthPoint < 100;
}

void cltCharClient::TellEvent(SI32 event) {
    (void)event;
    NotBuilt("cltCharClient::TellEvent");
}

void cltCharClient::SetNamePlate(const char* name) {
    if (!name) return;
    // the tag is laid from the character's own record
    SetName(name);
    MakeNameText(nullptr);
}
