/*
 * Turns raw rental data into text for the rental pages and typed text back into numbers. Fees pass
 * through ReadFee and WithCommas in both directions, and refusals go through ExplainText, with or
 * without a sound. Control numbers are set by the order of the name tables in the two mapping
 * functions, so a page has to run its mapping before it reads, writes or fills a control by
 * number. The functions keep no state of their own; whatever lasts lives in the page or the list
 * passed in.
 */
#include "dialogs/structures/house/RentalParts.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "NLib/NString.h"
#include "NLib/NTextMgr.h"
#include "client/DialogClient.h"
#include "common/records/BasicRecords.h"
#include "common/records/DateMoney.h"
#include "common/systems/cltStrManager.h"
#include "dialogs/base/structure/CNStrTabDlg.h"
#include "dialogs/base/structure/StrPageParts.h"
#include "dialogs/structures/markets/TradingMarket.h"
#include "interface/CListBox.h"

namespace rentalparts {

// The length is bounded by the field size, so a name that fills the whole field without a closing
// 0 is still read correctly.
std::string NameOf(const sPersonIdName& person) {
    return std::string(person.szName, strnlen(person.szName, sizeof person.szName));
}

std::string WithCommas(SI64 value) {
    char text[64] = {};
    FormatNumberWithCommas(value, text, sizeof text);
    return text;
}

// Commas are dropped wherever they stand, so "1,234" and "12,34" both read as 1234; null is
// treated as an empty string.
SI64 ReadFee(const char* typed) {
    std::string digits;
    for (const char* c = typed ? typed : ""; *c; ++c)
        if (*c != ',') digits += *c;
    return strpages::ReadInt64(digits.c_str());
}

void RewriteFee(CNStrTabDlg& page, SI32 map, SI64 limit) {
    const char* typed = page.GetControlText(map);
    if (!typed || !*typed) return;
    // With a limit of 5000, a typed "12345" reads as 12345, is cut to 5000 and goes back as
    // "5,000".
    SI64 fee = ReadFee(typed);
    if (limit > 0 && fee > limit) fee = limit;
    const std::string text = WithCommas(fee);
    // The control is written only when the text differs, so a fee that is already formatted and
    // within the limit is left untouched.
    if (text != typed) page.SetControlText(map, text.c_str());
}

void ExplainText(CNStrTabDlg& page, SI32 number, std::initializer_list<cltDataTextArg> args) {
    char text[512] = {};
    // Without values the text is copied through "%s", so a percent sign inside it is not taken as
    // a format. Either way the result has to fit 512 bytes with its closing 0.
    if (args.size() == 0) std::snprintf(text, sizeof text, "%s", GetTxtFromMgr(number));
    else FormatDataText(text, sizeof text, GetTxtFromMgr(number), args);
    page.SetMainExplain(text);
}

void RefuseWithSound(CNStrTabDlg& page, SI32 number, std::initializer_list<cltDataTextArg> args) {
    // Without a client the sound is skipped, but the refusal is still shown.
    if (cltCommonLogic* client = ClientLogic())
        client->PlaySoundEffect(client->GetUniqueFromHash("SOUND_EFFECT_FAILURE"), 0, 0);
    ExplainText(page, number, args);
}

void SetUpList(CListBox* list) {
    if (!list) return;
    list->m_bFlag1 = true;
    list->m_bFlag2 = true;
}

// The caller must supply count valid pointers; an empty place is an entry whose person id is 0,
// not a null pointer.
void FillNumberedNames(CListBox* list, const sPersonIdName* const* people, SI32 count, SI32 emptyText) {
    if (!list) return;
    list->Clear();
    char row[128] = {};
    for (SI32 i = 0; i < count; ++i) {
        const sPersonIdName& person = *people[i];
        // The shown number starts at 1 and the row data at 0: the third entry reads "3 ..." and
        // carries 2.
        std::snprintf(row, sizeof row, "%d %s", i + 1,
                      person.siPersonID != 0 ? NameOf(person).c_str() : GetTxtFromMgr(emptyText));
        tradingmarket::AddRow(list, {row}, i);
    }
    list->Refresh();
}

std::string EndDateText(const cltRentContract& contract) {
    cltDate end = contract.clDate;
    // Works on a copy, so the contract keeps its start date; a start in year 10 with a period of 2
    // gives year 12.
    end.uiYear = static_cast<UI32>(end.uiYear + static_cast<UI32>(contract.siRentPeriod));
    char date[128] = {};
    end.GetDateText(date, sizeof date);
    return date;
}

cltRentContract OfferedContract(const cltStrManager* manager) {
    cltRentContract terms;
    // Copies the leading bytes of the kind part straight over the contract, so the layout of
    // cltRentContract has to match what is stored there.
    if (manager) std::memcpy(static_cast<void*>(&terms), manager->clOpenStrInfo.uiKindPart.uiBytes, sizeof terms);
    return terms;
}

void MapUserControls(CNStrTabDlg& page) {
    static constexpr const char* kNames[] = {"editbox_rent_fee", "editbox_rent_period", "editbox_contract",
                                             "button_apply", "button_cancel_apply"};
    // A name's place in the table is its control number, so reordering the table changes which
    // control a page reads.
    for (SI32 n = 0; n < static_cast<SI32>(std::size(kNames)); ++n) page.SetControlMap(n, kNames[n]);
}

void MapChiefControls(CNStrTabDlg& page, SI32 rentList, SI32 applyList) {
    static constexpr const char* kNames[] = {"editbox_rent_fee",        "editbox_rent_period",      "editbox_explain",
                                             "listbox_rentlist",        "listbox_applylist",        "button_setup",
                                             "button_refresh_rentlist", "button_refresh_applylist", "button_rent",
                                             "button_clear_list"};
    for (SI32 n = 0; n < static_cast<SI32>(std::size(kNames)); ++n) page.SetControlMap(n, kNames[n]);
    // Runs after the mapping loop because GetMapped needs the numbers set there; in this table the
    // two list boxes stand at 3 and 4. A control that is not a list box is passed over.
    for (SI32 map : {rentList, applyList})
        if (auto* list = dynamic_cast<CListBox*>(page.GetMapped(map))) {
            SetUpList(list);
            list->SetColumn(0, 148, "");
            list->Refresh();
        }
}

bool CheckChief(CNStrTabDlg& page, const cltStrManager* manager) {
    // The null test comes first, so IsChief is never asked about a missing manager; that case ends
    // in the refusal too.
    if (manager && strpages::IsChief(manager)) return true;
    ExplainText(page, strpages::NotChiefText(manager));
    return false;
}

}  // namespace rentalparts
