#pragma once
// What the house and land rental pages share: names out of their fixed fields, fees typed with
// separators, refusals into the explain box, the numbered tenant rows and a contract's end date.
#include <initializer_list>
#include <string>

#include "NLib/NDataTextFormat.h"
#include "NLib/NDataTypes.h"
#include "common/records/DateMoney.h"

class CListBox;
class CNStrTabDlg;
class cltStrManager;
struct cltRentApplyer;
struct sPersonIdName;

namespace rentalparts {

// The name of a record whose field need not end in 0.
std::string NameOf(const sPersonIdName& person);
std::string WithCommas(SI64 value);
// The typed number without its separators.
SI64 ReadFee(const char* typed);
// The fee box written back with separators, capped at the limit (0: none); an empty box stays empty.
void RewriteFee(CNStrTabDlg& page, SI32 map, SI64 limit);
// Text n, formatted with the values when there are any, into the page's explain box.
void ExplainText(CNStrTabDlg& page, SI32 number, std::initializer_list<cltDataTextArg> args = {});
// The same with the failure sound.
void RefuseWithSound(CNStrTabDlg& page, SI32 number, std::initializer_list<cltDataTextArg> args = {});
// A list's two colour settings on.
void SetUpList(CListBox* list);
// Rows "%d %s" of the number and each entry's name, or the text for an entry without a person; the
// rows' data the entry's index.
void FillNumberedNames(CListBox* list, const sPersonIdName* const* people, SI32 count, SI32 emptyText);
// The contract's end: the date plus the period in years, month, day and hour kept.
std::string EndDateText(const cltRentContract& contract);
// The contract a house or land structure offers now: its structure information's kind part starts
// with it (empty without a manager).
cltRentContract OfferedContract(const cltStrManager* manager);
// The application page's five controls and the chief page's ten, both lists with one column.
void MapUserControls(CNStrTabDlg& page);
void MapChiefControls(CNStrTabDlg& page, SI32 rentList, SI32 applyList);
// The refused text of a non-chief for the manager, true for the chief.
bool CheckChief(CNStrTabDlg& page, const cltStrManager* manager);

}  // namespace rentalparts
