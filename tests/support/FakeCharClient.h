#pragma once
// The client character's fields that its record does not name yet, for the client's tests: each
// value a test sets is answered by it, every other one by the character's own not-built body. A
// fixture puts it in the character table (cltCharManager::SetForeignChar) where it wants one.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "common/characters/cltCharClient.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltIDManager.h"
#include "common/records/cltPersonInfo.h"
#include "platform/SystemTime.h"

namespace testsupport {

class FakeCharClient : public cltCharClient {
public:
    std::optional<UI8> restriction[3];
    std::optional<SI32> commandedSummonSlot;
    std::optional<UI8> eventFlag;
    std::optional<SI32> personEventValue;
    std::optional<SI32> ownKindOutlawValue;
    std::function<SI32(SI32 entry)> eventEntryState;
    std::optional<UI8> secondChat;
    std::optional<UI8> swapFlag;
    std::optional<platform::SYSTEMTIME> muteEnd;  // muted until then
    std::optional<UI8> chatChannel;
    std::function<bool(SI32 slot, const cltItem& item, SI32* skill)> checkWeaponSkill;
    std::function<UI32(SI32 level)> healthWarnings;
    std::function<void()> drawSpecialOverlay;
    std::function<void(SI32 event)> tellEvent;
    std::vector<bool> hoverMarks;  // each SetHoverMark, in order
    std::function<SI32(SI32 x, SI32 y, SI32* distance)> pointInView;  // the image hit test

    SI32 IsPointInView(SI32 x, SI32 y, SI32* distance) override {
        return pointInView ? pointInView(x, y, distance) : cltCharClient::IsPointInView(x, y, distance);
    }
    UI8 GetRestrictionByte(SI32 index) const override {
        if (index >= 0 && index < 3 && restriction[index]) return *restriction[index];
        return cltCharClient::GetRestrictionByte(index);
    }
    SI32 GetCommandedSummonSlot() const override {
        return commandedSummonSlot ? *commandedSummonSlot : cltCharClient::GetCommandedSummonSlot();
    }
    UI8 GetEventFlag() const override { return eventFlag ? *eventFlag : cltCharClient::GetEventFlag(); }
    SI32 GetPersonEventValue() const override {
        return personEventValue ? *personEventValue : cltCharClient::GetPersonEventValue();
    }
    SI32 GetOwnKindOutlawValue() const override {
        return ownKindOutlawValue ? *ownKindOutlawValue : cltCharClient::GetOwnKindOutlawValue();
    }
    SI32 GetEventEntryState(SI32 entry) const override {
        return eventEntryState ? eventEntryState(entry) : cltCharClient::GetEventEntryState(entry);
    }
    void SetHoverMark(bool on) override { hoverMarks.push_back(on); }
    UI8 GetSecondChatByte() const override { return secondChat ? *secondChat : cltCharClient::GetSecondChatByte(); }
    UI8 GetSwapFlag() const override { return swapFlag ? *swapFlag : cltCharClient::GetSwapFlag(); }
    bool GetMuteEnd(platform::SYSTEMTIME* end) const override {
        if (!muteEnd) return cltCharClient::GetMuteEnd(end);
        if (end) *end = *muteEnd;
        return true;
    }
    UI8 GetChatChannel() const override { return chatChannel ? *chatChannel : cltCharClient::GetChatChannel(); }
    bool CheckWeaponSkill(SI32 slot, const cltItem& item, SI32* skill) const override {
        return checkWeaponSkill ? checkWeaponSkill(slot, item, skill) : cltCharClient::CheckWeaponSkill(slot, item, skill);
    }
    UI32 GetHealthWarnings(SI32 level) const override {
        return healthWarnings ? healthWarnings(level) : cltCharClient::GetHealthWarnings(level);
    }
    void DrawSpecialOverlay() override {
        if (drawSpecialOverlay) drawSpecialOverlay();
        else cltCharClient::DrawSpecialOverlay();
    }
    void TellEvent(SI32 event) override {
        if (tellEvent) tellEvent(event);
        else cltCharClient::TellEvent(event);
    }
};

// The owner's summon 0 out as character id of the manager, of the char unique and kind, on the map;
// null when the id is taken. The caller keeps it.
inline std::unique_ptr<FakeCharClient> MakeOwnSummon(cltCharManager& cm, cltCharClient& owner, cltMapCommon* map,
                                                     SI32 id, SI32 unique, SI32 kind) {
    auto summon = std::make_unique<FakeCharClient>();
    if (!cm.SetForeignChar(id, summon.get())) return nullptr;
    cltPersonInfo person;
    person.clBI.SetKind(kind);
    sCharIdentity who;
    who.Set(IDENTITY_SUMMON, owner.GetCharUnique() << 16, owner.GetPersonID());
    summon->SetCharInfo(id, unique, 0, 0, 1, map, &who, &person, nullptr);
    cm.GetIDManager()->AddChar(id, 1, true, false);
    SetCharIdOfUnique(unique, id);
    owner.SetChildSummonUnique(unique);
    return summon;
}

}  // namespace testsupport
