/*
 * Founds, registers or moves a guild from three buttons, checking the own character's record
 * before anything is asked. InitDlg ties the slots to the layout's controls, and NotifyEvent finds
 * the handler by comparing control ids. A handler stops at its first failed check, then packs a
 * small byte block and hands it to AskWindow with a message number of CNGuildStrDlg. The village
 * in the block is the one the string manager holds as open at the moment of the click.
 */
#include "dialogs/social/guild/CNGuildStrUserDlg.h"

#include <cstring>
#include <vector>

#include "NLib/CountrySwitches.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/map/cltVillageManager.h"
#include "common/records/cltPersonInfo.h"
#include "common/systems/cltStrManager.h"
#include "dialogs/social/guild/CNGuildStrDlg.h"
#include "dialogs/social/guild/GuildHousePages.h"
#include "interface/CEditBox.h"

namespace {

constexpr SI32 kMasterGrade = 1;
constexpr SI32 kContractText = 8692;

cltCharCommon* Own() {
    auto* chars = MainManager<cltCharManager>();
    return chars ? chars->GetChar(1) : nullptr;
}

// Handed to the question box as raw bytes, so the order and width of the two fields are the format
// its reader gets.
struct sGuildVillage {
    SI32 siGuildUnique;
    SI32 siVillageUnique;
};

}  // namespace

void CNGuildStrUserDlg::InitDlg() {
    SetControlMap(MAP_NAME, "editbox_guildname");
    SetControlMap(MAP_CREATE, "button_apply");
    SetControlMap(MAP_REGISTER, "button_cancel1");
    SetControlMap(MAP_MOVE, "button_moveguild");
    SetControlMap(MAP_CONTRACT, "editbox_contract");
    // The cast gives null when the control is absent or of another type, and the name setup is
    // then skipped.
    if (auto* name = dynamic_cast<CEditBox*>(GetMapped(MAP_NAME))) {
        name->SetBufferSize(kNameBuffer);
        name->SetText("");
    }
    if (pclClient && pclClient->IsCountrySwitch(Switch_Guild_DestroyOverMOnth))
        SetControlText(MAP_CONTRACT, GetTxtFromMgr(kContractText));
}

void CNGuildStrUserDlg::Show() {
    CNStrTabDlg::Show();
    if (cltCharCommon* own = Own()) own->ReportQuestCondition(kOpenCondition);
}

void CNGuildStrUserDlg::NotifyEvent(SI32, SI32 controlId, CControllerObj*) {
    // any event of the three buttons
    if (controlId <= 0) return;
    if (controlId == GetMappedId(MAP_CREATE)) OnCreate();
    else if (controlId == GetMappedId(MAP_REGISTER)) OnRegister();
    else if (controlId == GetMappedId(MAP_MOVE)) OnMove();
}

// The checks run from the typed text to the character's record: name, level, no guild yet, money.
// The first one that fails shows its notice and ends the handler.
void CNGuildStrUserDlg::OnCreate() {
    constexpr SI32 kTitle = 6527;
    const char* name = GetControlText(MAP_NAME);
    if (!name || !name[0]) {
        guildhouse::Notify(kTitle, 6528);
        return;
    }
    const size_t length = std::strlen(name);
    // Length counts bytes, not characters: 12 bytes pass, 13 are refused.
    if (length >= static_cast<size_t>(kNameBuffer)) {
        guildhouse::NotifyValue(kTitle, 6529, kNameBuffer);
        return;
    }
    cltCharCommon* own = Own();
    const cltPersonInfo* person = own ? own->GetPersonInfo() : nullptr;
    if (!person) return;
    if (own->GetLevel() < kFoundLevel) {
        guildhouse::NotifyValue(kTitle, 6530, kFoundLevel);
        return;
    }
    if (person->clBI.clGuild.siGuildUnique != 0) {
        guildhouse::Notify(kTitle, 6531);
        return;
    }
    if (person->clIP.siMoney < kFoundMoney) {
        guildhouse::NotifyValue(kTitle, 6603, static_cast<SI32>(kFoundMoney));
        return;
    }
    char text[512] = {};
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(6532), {name})) return;
    // Without a string manager the village goes out as 0.
    const SI32 village = GetStrManager() ? GetStrManager()->siOpenVillage : 0;
    // The block is the village number followed by the name without a terminator, so the reader
    // must take the name's length from the block's size. A five-letter name gives 4 + 5 = 9 bytes.
    std::vector<UI8> data(sizeof village + length);
    std::memcpy(data.data(), &village, sizeof village);
    std::memcpy(data.data() + sizeof village, name, length);
    guildhouse::AskWindow(*this, kTitle, text, CNGuildStrDlg::MSG_CREATE, data.data(), static_cast<SI32>(data.size()));
}

// The guild's uiGrade divides the work between two handlers: 0 goes on here, 1 goes on in OnMove.
// Both also want uiStatus to equal kMasterGrade.
void CNGuildStrUserDlg::OnRegister() {
    constexpr SI32 kTitle = 6621;
    const cltPersonInfo* person = guildhouse::OwnPerson();
    if (!person) return;
    const sPersonGuildInfo& own = person->clBI.clGuild;
    if (own.siGuildUnique == 0) return guildhouse::Notify(kTitle, 6623);
    if (own.uiGrade != 0) return guildhouse::Notify(kTitle, 6624);
    if (own.uiStatus != kMasterGrade) return guildhouse::Notify(kTitle, 6625);
    const SI32 village = GetStrManager() ? GetStrManager()->siOpenVillage : 0;
    // A village without this flag ends the handler with no notice.
    if (!GetFlag100(pclClient, village)) return;
    const sGuildVillage data{own.siGuildUnique, village};
    guildhouse::AskWindow(*this, kTitle, GetTxtFromMgr(6622), CNGuildStrDlg::MSG_REGISTER, &data, sizeof data);
}

void CNGuildStrUserDlg::OnMove() {
    constexpr SI32 kTitle = 6619;
    const cltPersonInfo* person = guildhouse::OwnPerson();
    const SI32 village = GetStrManager() ? GetStrManager()->siOpenVillage : 0;
    // Tested before the guild checks, so without the flag even a character with no guild gets no
    // notice.
    if (!person || !GetFlag100(pclClient, village)) return;
    const sPersonGuildInfo& own = person->clBI.clGuild;
    if (own.siGuildUnique == 0) return guildhouse::Notify(kTitle, 6623);
    if (own.uiGrade != 1) return guildhouse::Notify(kTitle, 6626);
    if (own.uiStatus != kMasterGrade) return guildhouse::Notify(kTitle, 6625);
    // The guild already belongs to the open village, so there is nowhere to move.
    if (own.siVillageUnique == village) return guildhouse::Notify(kTitle, 7544);
    const cltVillageManager* villages = MainManager<cltVillageManager>(pclClient);
    const char* villageName = villages ? villages->GetName(village) : nullptr;
    char text[512] = {};
    // A missing village name is put in as empty text, while a failed format ends the handler
    // without a question.
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(6620), {villageName ? villageName : ""})) return;
    const sGuildVillage data{own.siGuildUnique, village};
    guildhouse::AskWindow(*this, kTitle, text, CNGuildStrDlg::MSG_MOVE, &data, sizeof data);
}
