/*
 * Shows the person's current horse and turns the page's controls into requests. Action calls
 * Refresh, which rewrites the values from the live person record, so the page keeps hardly any
 * state beyond the last name shown and the m_bRefill flag. Renaming, riding, freeing, oiling, auto
 * feed and choosing a horse change nothing in the record here; they send a request, and the page
 * follows once the record changes. Freeing and oiling first ask through a message box, whose
 * answer arrives in RetMsgBox.
 */
#include "dialogs/entry/charstatus/CNCharStatusHorseDlg.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "NLib/CWordFilter.h"
#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "NLib/cltCommonLogic.h"
#include "client/DialogClient.h"
#include "client/faces/DialogHost.h"
#include "common/characters/cltCharClient.h"
#include "common/protocol/Msg0200CharStatus.h"
#include "common/protocol/Msg5500Horse.h"
#include "common/protocol/Msg6800CharChange.h"
#include "common/records/KindQueries.h"
#include "common/records/NameChars.h"
#include "common/records/cltHorseManager.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "dialogs/entry/charstatus/CharStatusParts.h"
#include "interface/CButton.h"
#include "interface/CCheckBox.h"
#include "interface/CComboBox.h"
#include "interface/CEditBox.h"
#include "interface/CImageStatic.h"
#include "interface/CInterfaceFactory.h"
#include "interface/CStaticText.h"
#include "common/records/DialogIndexTrade.h"

namespace {

constexpr const char* kLayout = "NInterface/Data/NCharStatusDlg/DLG_NCharStatus_Child_NHorse.ddf";
constexpr const char* kDialogEntry = "dialog_horse";
constexpr SI32 kFormatLeft = 36;
constexpr SI32 kFormatCentre = 37;
constexpr SI32 kOilType = 17;
constexpr SI32 kOilFuelSlot = 2, kOilFuelPerLitre = 120;
constexpr SI32 kPremiumBonus = 10;
constexpr SI32 kPartBonus = 30;
constexpr SI32 kHorseNameLimit = 11;
constexpr SI32 kCheckBoxKind = 12;

// ClearValues fetches the first list as static texts and the second as edit boxes, so an id must
// sit in the list that fits its kind in the control table of CreatePage.
constexpr SI16 kValueTexts[] = {3092, 3095, 3097, 3099, 3101};
constexpr SI16 kValueBoxes[] = {3107, 3108, 3109, 3110, 3111, 3124};

// Unpacks the game date into a day count, the unit used for the horse's age, remaining life and
// premium end. It is 0 while there is no client logic.
SI32 Today() {
    const cltCommonLogic* client = ClientLogic();
    if (!client) return 0;
    cltDate d;
    d.MakeFromWord(client->uiGameDate);
    return d.GetDateVary();
}

// Points into the live person record, not at a copy, and is null while there is no person. Fetch
// it afresh in each method rather than keeping it.
cltPersonHorseInfo* OwnHorses() {
    cltPersonInfo* me = charstatus::OwnPerson();
    return me ? &me->clHorseInfo : nullptr;
}

std::string Commas(SI64 value) {
    char text[64] = {};
    FormatNumberWithCommas(value, text, sizeof text);
    return text;
}

// Prints two decimals on both sides: 12.5 and 40 give 12.50/40.00.
std::string Ability(double value, double limit) {
    char text[64];
    std::snprintf(text, sizeof text, "%3.2f/%3.2f", value, limit);
    return text;
}

// szName is handled as a fixed-length field that may lack a final zero, so it is copied into a
// buffer one byte longer that was cleared first. Taking the array by reference makes the compiler
// reject a buffer of another size.
void HorseName(const cltHorse& horse, char (&out)[MAX_HORSE_NAME + 1]) {
    std::memset(out, 0, sizeof out);
    std::memcpy(out, horse.szName, MAX_HORSE_NAME);
}

}  // namespace

CNCharStatusHorseDlg::CNCharStatusHorseDlg() = default;

CNCharStatusHorseDlg::~CNCharStatusHorseDlg() = default;

// Finds the portrait's kind by looking up a name text in the kind table. The type is used directly
// as an index, so type 17 takes text 8795; entry 0 only fills the place before type 1. Types
// outside 1 to 19 use text 3372, and type 12 is answered before the table is consulted.
SI32 CNCharStatusHorseDlg::PortraitKind(SI32 type) {
    if (type == 12) return 49;
    constexpr SI32 kTexts[] = {3372, 2609, 3366, 3367, 2753, 3370, 5394, 3371, 5174, 5622, 3369,
                               6418, 7505, 7936, 5394, 8460, 8752, 8795, 2788, 9897};
    const SI32 text = type >= 1 && type <= 19 ? kTexts[type] : 3372;
    cltCommonLogic* client = ClientLogic();
    const cltKindInfoSet* kinds = client ? MainManager<cltKindInfoSet>(client) : nullptr;
    return kinds ? kinds->FindKindFromName(GetTxtFromMgr(text)) : 0;
}

// Ability 0 is strength, 1 dexterity and 2 magic, in the order Refresh passes them. Each fitted
// part that matches one of the ability's two items adds 30, so two matching parts give 60. Parts
// are numbered from 1.
SI32 CNCharStatusHorseDlg::ItemBonus(const cltHorse& horse, SI32 ability) {
    constexpr SI32 kItems[3][2] = {{13636, 13639}, {13635, 13638}, {13637, 13640}};
    if (ability < 0 || ability > 2) return 0;
    SI32 bonus = 0;
    for (SI32 part = 1; part <= MAX_HORSE_PARTS; ++part) {
        const SI32 item = horse.GetPartItem(part);
        if (item != 0 && (item == kItems[ability][0] || item == kItems[ability][1])) bonus += kPartBonus;
    }
    return bonus;
}

// The end day itself no longer counts: with end day 100 the bonus is 10 on day 99 and 0 on day
// 100.
SI32 CNCharStatusHorseDlg::PremiumBonus(const cltHorse& horse, SI32 today) {
    const cltHorseManager* horses = MainManager<cltHorseManager>();
    if (!horses || horse.siPremiumYears <= 0) return 0;
    return horses->GetPremiumEndDay(&horse) > today ? kPremiumBonus : 0;
}

// Builds the controls once, fills them and leaves the page hidden. The table ties each control
// name in the layout to the id and kind by which the other methods fetch it, so a changed kind
// also needs a changed Get type.
void CNCharStatusHorseDlg::CreatePage(CDialogController* parent) {
    if (m_bCreated) return;
    static constexpr sControlSpec kControls[] = {
        {"imagestatic_portrait", 3087, kImage, kBoth},
        {"statictext_horsename", 3088, kStatic, kBoth},
        {"editbox_horsename", 3089, kEdit, kBoth},
        {"button_changename", 3090, kButton, kBoth},
        {"statictext_horsekind", 3091, kStatic, kBoth},
        {"statictext_horsekindname", 3092, kStatic, kBoth},
        {"statictext_birthday", 3093, kStatic, kBoth},
        {"statictext_birthdayname", 3095, kStatic, kBoth},
        {"statictext_age", 3096, kStatic, kBoth},
        {"statictext_agevalue", 3097, kStatic, kBoth},
        {"statictext_life", 3098, kStatic, kBoth},
        {"statictext_lifevalue", 3099, kStatic, kBoth},
        {"statictext_sex", 3100, kStatic, kBoth},
        {"statictext_sexkind", 3101, kStatic, kBoth},
        {"statictext_speed", 3102, kStatic, kBoth},
        {"statictext_strength", 3103, kStatic, kBoth},
        {"statictext_dex", 3104, kStatic, kBoth},
        {"statictext_magic", 3105, kStatic, kBoth},
        {"statictext_bonus", 3106, kStatic, kBoth},
        {"editbox_speed", 3107, kEdit, kBoth},
        {"editbox_strength", 3108, kEdit, kBoth},
        {"editbox_dex", 3109, kEdit, kBoth},
        {"editbox_magic", 3110, kEdit, kBoth},
        {"editbox_bonus", 3111, kEdit, kBoth},
        {"button_speed", 3112, kButton, kBoth},
        {"button_strength", 3113, kButton, kBoth},
        {"button_dex", 3114, kButton, kBoth},
        {"button_magic", 3115, kButton, kBoth},
        {"button_ridehorse", 3117, kButton, kBoth},
        {"button_explain", 3118, kButton, kBoth},
        {"button_addstatus", 3120, kButton, kBoth},
        {"checkbox_autofood", 3121, kCheck, kBoth},
        {"button_free", 3122, kButton, kBoth},
        {"statictext_free", 3123, kStatic, kBoth},
        {"editbox_need", 3124, kEdit, kBoth},
        {"outline_NONAME1", 3125, kOutline, kBoth},
        {"outline_NONAME2", 3126, kOutline, kBoth},
        {"outline_NONAME3", 3127, kOutline, kBoth},
        {"combobox_selectHorse", 3128, kCombo, kBoth},
        {"button_oilling", 3129, kButton, kBoth},
    };
    CInterfaceFactory factory;
    BuildChild(parent, factory, kLayout, kDialogEntry, kChildId, kControls, charstatus::kOld);
    for (const sControlSpec& spec : kControls)
        if (spec.kind == kStatic)
            if (CControllerObj* text = Control(spec.id)) {
                text->m_uiTextFormat = kFormatLeft;
                text->Refresh();
            }
    // RefillHorseList returns at once unless this flag is set, so it has to be raised before the
    // first call.
    m_bRefill = true;
    RefillHorseList();
    const cltPersonHorseInfo* horses = OwnHorses();
    const cltHorse* horse = horses ? horses->GetCurrentHorse() : nullptr;
    if (horse && horse->szName[0]) {
        char name[MAX_HORSE_NAME + 1];
        HorseName(*horse, name);
        if (CEditBox* box = Get<CEditBox>(ID_HORSENAME)) box->SetText(name);
    }
    // The bonus controls and the buttons for raising abilities exist but stay out of sight;
    // Refresh does not show them again.
    for (SI16 id : {SI16(3120), SI16(3112), SI16(3113), SI16(3114), SI16(3115), SI16(3106), SI16(3111)})
        if (CControllerObj* control = GetController(id)) control->Show(false);
    Refresh();
    HidePage();
}

// Adds a row for each horse place, empty ones included, so that the row number equals the horse
// index. SetCurSel below and the request sent from ID_SELECT rely on this. Skipping empty places
// would shift the later rows. The label counts from 1: index 1 reads as 2 followed by the name.
void CNCharStatusHorseDlg::RefillHorseList() {
    if (!m_bRefill) return;
    m_bRefill = false;
    CComboBox* box = Get<CComboBox>(ID_SELECT);
    const cltPersonHorseInfo* horses = OwnHorses();
    if (!box || !horses) return;
    box->Clear();
    for (SI32 i = 0; i < MAX_HORSE_PER_PERSON; ++i) {
        sComboBoxItem item{};
        const cltHorse& horse = horses->clHorse[i];
        if (horse.siHorseType > 0) {
            char name[MAX_HORSE_NAME + 1];
            HorseName(horse, name);
            std::snprintf(item.szText, sizeof item.szText, "%d: %s", static_cast<int>(i + 1), name);
        } else {
            std::snprintf(item.szText, sizeof item.szText, "%d: %s", static_cast<int>(i + 1), GetTxtFromMgr(7196));
        }
        box->AddItem(&item);
    }
    box->SetCurSel(horses->siCurrentHorseIndex, true);
}

// Used when the current place holds no horse, so that the values of the horse shown before do not
// remain.
void CNCharStatusHorseDlg::ClearValues() {
    SetControlFileName(Get<CImageStatic>(ID_PORTRAIT), "");
    if (CEditBox* box = Get<CEditBox>(ID_HORSENAME)) box->Clear();
    for (SI16 id : kValueTexts)
        if (CStaticText* text = Get<CStaticText>(id)) text->SetText("", kFormatLeft);
    for (SI16 id : kValueBoxes)
        if (CEditBox* box = Get<CEditBox>(id)) box->Clear();
}

// Works in stages, each with its own exit. An index out of range changes nothing; the portrait and
// the oil button come next; a place without a horse clears the values; a horse without a name
// stops before the texts. What must also work for a nameless horse therefore belongs above that
// exit.
void CNCharStatusHorseDlg::Refresh() {
    cltPersonHorseInfo* horses = OwnHorses();
    if (!horses || horses->siCurrentHorseIndex < 0 || horses->siCurrentHorseIndex >= MAX_HORSE_PER_PERSON) return;
    const cltHorse& horse = horses->clHorse[horses->siCurrentHorseIndex];
    const SI32 type = horse.siHorseType;
    if (type > 0) {
        char path[256] = {};
        SI32 frame = 0;
        GetPortraitIcon(PortraitKind(type), path, sizeof path, &frame);
        if (CImageStatic* portrait = Get<CImageStatic>(ID_PORTRAIT)) {
            SetControlFileName(portrait, path);
            portrait->m_siImageFrame = static_cast<SI16>(frame);
        }
    }
    if (CButton* oil = Get<CButton>(ID_OIL)) oil->Show(type == kOilType);
    if (!charstatus::OwnChar()) return;
    if (type <= 0) {
        ClearValues();
        return;
    }
    if (horse.szName[0] == '\0') return;
    char name[MAX_HORSE_NAME + 1];
    HorseName(horse, name);
    // Since this runs on each Action, the name box is written only when the name differs from the
    // last one shown. Writing it each time would wipe out what the player is typing for a rename.
    if (m_szShownName[0] == '\0' || std::strcmp(m_szShownName, name) != 0) {
        CopyStringN(m_szShownName, name, sizeof m_szShownName);
        if (CEditBox* box = Get<CEditBox>(ID_HORSENAME)) box->SetText(name);
    }
    const cltHorseManager* manager = MainManager<cltHorseManager>();
    const SI32 today = Today();
    auto setText = [this](SI16 id, const char* text, SI32 format) {
        if (CStaticText* t = Get<CStaticText>(id)) t->SetText(text ? text : "", format);
    };
    const char* typeName = manager ? manager->GetHorseTypeName(type) : nullptr;
    setText(ID_KINDNAME, typeName, kFormatCentre);
    char date[128] = {};
    horse.clBirthDate.GetDateText(date, sizeof date);
    setText(ID_BIRTHDAY, date, kFormatLeft);
    char text[512] = {};
    FormatDataText(text, sizeof text, GetTxtFromMgr(594), {horse.GetAge(today)});
    setText(ID_AGE, text, kFormatLeft);

    const SI32 left = manager ? manager->GetRemainingLife(&horse, today) : 0;
    if (type == kOilType) {
        // the oil horse's fuel is the person's second time-use slot, kept in 120ths of a litre
        const cltPersonInfo* person = charstatus::OwnChar()->GetPersonInfo();
        const SI32 fuel = person ? person->clBI.clTimeUse.GetValue(kOilFuelSlot) : 0;
        // Whole litres are shown, the remainder being cut off: 250 units give 2 L and 119 give 0
        // L. Values below 1 are printed undivided.
        std::snprintf(text, sizeof text, "%s L", Commas(fuel < 1 ? fuel : fuel / kOilFuelPerLitre).c_str());
    } else if (left == HORSE_UNLIMITED_LIFE) {
        CopyStringN(text, GetTxtFromMgr(1287), sizeof text);
    } else {
        FormatDataText(text, sizeof text, GetTxtFromMgr(595),
                       {Commas(left).c_str(), Commas(cltHorseManager::GetLifeSpan(type)).c_str()});
    }
    setText(ID_LIFE, text, kFormatLeft);
    setText(ID_SEX, GetTxtFromMgr(horse.uiSex ? 597 : 596), kFormatLeft);

    if (CCheckBox* feed = Get<CCheckBox>(ID_AUTOFOOD)) {
        const bool on = horses->uiAutoFeed != 0;
        // The record decides the state of the box, which is touched only when the two differ.
        if (feed->IsChecked() != on) feed->SetCheck(on, kCheckBoxKind, true);
    }

    const SI32 premium = PremiumBonus(horse, today);
    struct sAbility {
        SI16 box;
        SI32 value, limit, ability;
    };
    // The stored values are hundredths, and the bonus is added to both the value and the limit.
    // Strength 1250 of 4000 with one matching part and a running premium gets 30 + 10, shown as
    // 52.50/80.00. Speed below gets no bonus.
    for (const sAbility& a : {sAbility{ID_STRENGTH, horse.siStr, cltHorseManager::GetMaxStr(type), 0},
                              sAbility{ID_DEX, horse.siDex, cltHorseManager::GetMaxDex(type), 1},
                              sAbility{ID_MAGIC, horse.siMag, cltHorseManager::GetMaxMag(type), 2}}) {
        const double bonus = ItemBonus(horse, a.ability) + premium;
        if (CEditBox* box = Get<CEditBox>(a.box)) box->SetText(Ability(a.value / 100.0 + bonus, a.limit / 100.0 + bonus).c_str());
    }
    if (CEditBox* box = Get<CEditBox>(ID_SPEED))
        box->SetText(Ability(horse.siSpeed / 100.0, cltHorseManager::GetMaxSpeed(type) / 100.0).c_str());
    if (CEditBox* box = Get<CEditBox>(ID_BONUS)) box->SetText(std::to_string(horse.siShownValue).c_str());

    // The texts are joined in one buffer. Each append is limited to the room left less one byte
    // for the final zero, so a long list is cut short instead of overrunning. Without a manager
    // the buffer stays empty and the box is blanked.
    char need[2048] = {};
    if (manager) {
        manager->GetNeedText(&horse, need, sizeof need);
        char part[512] = {};
        if (manager->GetPremiumText(&horse, part, sizeof part))
            std::strncat(need, part, sizeof need - 1 - std::strlen(need));
        for (SI32 p = 1; p <= MAX_HORSE_PARTS; ++p)
            if (horse.IsPartInUse(p) && manager->GetPartText(&horse, p, part, sizeof part))
                std::strncat(need, part, sizeof need - 1 - std::strlen(need));
    }
    if (CEditBox* box = Get<CEditBox>(ID_NEED)) box->SetText(need);
}

void CNCharStatusHorseDlg::Action() { Refresh(); }

// The checks run in order of length, unchanged name and valid characters, and each refusal shows
// its own notice and sends nothing. The filter and the character check work on a copy, so the text
// in the edit box stays as typed.
void CNCharStatusHorseDlg::Rename() {
    cltPersonHorseInfo* horses = OwnHorses();
    const cltHorse* horse = horses ? horses->GetCurrentHorse() : nullptr;
    CEditBox* box = Get<CEditBox>(ID_HORSENAME);
    if (!horse || !box) return;
    const char* typed = box->GetText();
    // strlen counts bytes, not characters: 11 bytes pass and 12 are refused, so a name in a
    // multibyte encoding reaches the limit with fewer letters.
    if (static_cast<SI32>(std::strlen(typed)) > kHorseNameLimit) {
        char text[256] = {};
        FormatDataText(text, sizeof text, GetTxtFromMgr(566), {5});
        charstatus::NoticeText(567, text);
        return;
    }
    char present[MAX_HORSE_NAME + 1];
    HorseName(*horse, present);
    if (std::strcmp(typed, present) == 0) {
        charstatus::Notice(569, 570);
        return;
    }
    char copy[MAX_HORSE_NAME + 1] = {};
    CopyStringN(copy, typed, sizeof copy);
    cltCommonLogic* client = ClientLogic();
    if (const CWordFilter* filter = client ? MainManager<CWordFilter>(client) : nullptr) filter->Filter(copy);
    if (!IsValidNameChars(copy)) {
        charstatus::Notice(571, 572);
        return;
    }
    sMsgHorseName body{};
    body.siHorseIndex = horses->siCurrentHorseIndex;
    CopyStringN(body.szName, typed, sizeof body.szName);
    DialogHost().SendRequest<GAMEMSG_REQUEST_CHANGEHORSENAME>(body);
}

// One button serves both directions. Getting off is handled first and has no further conditions,
// so an open trade cannot keep the player mounted; getting on needs a horse in the current place
// and no private trade dialog.
void CNCharStatusHorseDlg::Ride() {
    cltPersonHorseInfo* horses = OwnHorses();
    if (!horses) return;
    const SI32 index = horses->siCurrentHorseIndex;
    if (horses->uiRiding == 1) {
        DialogHost().SendRequest<GAMEMSG_REQUEST_UNRIDEHORSE>(index);
        return;
    }
    const cltHorse* horse = horses->GetCurrentHorse();
    if (!horse || horse->siHorseType <= 0) return;
    cltCommonLogic* client = ClientLogic();
    if (client && DialogHost().GetDialog(DLG_PRIVATETRADE)) {
        charstatus::Notice(573, 574);
        return;
    }
    DialogHost().SendRequest<GAMEMSG_REQUEST_RIDEHORSE>(index);
}

// Only asks; the request is sent from RetMsgBox after a yes. A dead character gets no reaction at
// all, a missing horse gets a notice.
void CNCharStatusHorseDlg::AskFree() {
    const cltCharClient* me = charstatus::OwnChar();
    if (!me || me->GetLife() <= 0) return;
    const cltPersonHorseInfo* horses = OwnHorses();
    const cltHorse* horse = horses ? horses->GetCurrentHorse() : nullptr;
    if (!horse || horse->siHorseType <= 0) {
        charstatus::Notice(575, 576);
        return;
    }
    charstatus::Confirm(this, 578, GetTxtFromMgr(577), 1, MSGBOX_FREE, nullptr, 0);
}

// The item number travels with the message box as its data and comes back in RetMsgBox, which
// sends it on. At least one such item must be carried for the question to appear.
void CNCharStatusHorseDlg::AskOil() {
    if (!charstatus::OwnChar()) return;
    const cltPersonInfo* me = charstatus::OwnPerson();
    if (!me || me->clCharItem.GetItemNum(kOilItem) <= 0) {
        charstatus::Notice(9629, 9630);
        return;
    }
    const SI32 item = kOilItem;
    charstatus::Confirm(this, 9629, GetTxtFromMgr(9631), 1, MSGBOX_OIL, &item, sizeof item);
}

// A no ends here for both questions. The conditions for freeing are tested now rather than in
// AskFree because the person record can change while the box is open.
void CNCharStatusHorseDlg::RetMsgBox(bool ok, SI16 msgNumber, UI8* data, SI16 dataLength) {
    if (!ok) return;
    if (msgNumber == MSGBOX_FREE) {
        const cltPersonInfo* me = charstatus::OwnPerson();
        if (!me) return;
        if (me->clHorseInfo.uiRiding == 1) {
            charstatus::Notice(575, 579);
            return;
        }
        // The horse's item slots, from PERSONITEM_HORSE0 up to but not including PERSONITEM_BAG0,
        // must be empty; the first filled one stops the request with a notice.
        for (SI32 slot = PERSONITEM_HORSE0; slot < PERSONITEM_BAG0; ++slot) {
            if (me->clCharItem.clItem[slot].siUnique != 0) {
                charstatus::Notice(575, 580);
                return;
            }
        }
        DialogHost().SendEmptyRequest<GAMEMSG_REQUEST_HORSEFREE>();
    } else if (msgNumber == MSGBOX_OIL && data && dataLength >= static_cast<SI16>(sizeof(SI32))) {
        SI32 item = 0;
        std::memcpy(&item, data, sizeof item);
        DialogHost().SendRequest<GAMEMSG_REQUEST_HORSE_OIL>(item);
    }
}

// Each kind of control is heard on its own event number: the buttons on 0, the check box on 6 and
// the combo box on 3. A new case has to test for the number of its kind, or it would also react to
// the control's other events.
void CNCharStatusHorseDlg::OnEvent(SI32 event, SI32 controlId, CControllerObj*) {
    cltCommonLogic* client = ClientLogic();
    switch (controlId) {
        case ID_CHANGENAME:
            if (event == 0) Rename();
            break;
        case ID_RIDE:
            if (event == 0) Ride();
            break;
        case ID_EXPLAIN:
            if (event == 0 && client) DialogHost().ShowHelp("horsebreed");
            break;
        case ID_AUTOFOOD:
            if (event == 6) {
                const CCheckBox* feed = Get<CCheckBox>(ID_AUTOFOOD);
                sMsgOptionRecord option{};
                option.siKind = OPTION_AUTOFOOD;
                option.uiState = feed && feed->IsChecked() ? 1 : 0;
                DialogHost().SendRequest<GAMEMSG_REQUEST_SETOPTION>(option);
            }
            break;
        case ID_FREE:
            if (event == 0) AskFree();
            break;
        case ID_SELECT:
            if (event == 3) {
                const CComboBox* box = Get<CComboBox>(ID_SELECT);
                // An empty list sends nothing. Otherwise the selected row can go out as the horse
                // index, because RefillHorseList keeps one row for each place.
                if (box && box->GetCount() > 0) {
                    const SI16 index = box->m_siSelected;
                    DialogHost().SendRequest<GAMEMSG_REQUEST_CHANGEHORSE>(index);
                }
            }
            break;
        case ID_OIL:
            if (event == 0) AskOil();
            break;
        default: break;
    }
}
