#pragma once
// What the structure pages share: the player's person record and post, the texts of money and
// durability, the tax list, the structure chief's name and the numbers typed into edit boxes.
#include <cstddef>

#include "NLib/NDataTypes.h"
#include "interface/CDialogController.h"

class CInterfaceFactory;
class CListBox;
class cltCharCommon;
class cltPersonInfo;
class cltStrManager;
struct cltStrInfo;

namespace strpages {

constexpr SI32 kMoneyUnitText = 611;
constexpr SI32 kNoChiefText = 1287;
constexpr SI32 kNotCityHallChiefText = 1547;
constexpr SI32 kNotChiefText = 1440;
constexpr SI32 kMaxTaxRows = 10;

// The player's own character (id 1) and its person record; null when none.
cltCharCommon* OwnChar();
const cltPersonInfo* OwnPerson();
// The map type unique of the map the character stands on; 0 when none.
SI32 MapVillageOf(const cltCharCommon* character);
// The player's post record equals (the manager's rank type, its current village).
bool IsChief(const cltStrManager* manager);
// The refusal text of a non-chief: 1547 in the city hall (rank type 1), 1440 elsewhere.
SI32 NotChiefText(const cltStrManager* manager);

// The person has a bank account: its number (the pair's second word) is not 0.
bool HasBankAccount(const cltPersonInfo& person);

// The value with a comma every three digits and the money unit (text 611).
void MoneyText(SI64 value, char* out, size_t size);
// "2.5%" of a rate in tenths, in the C locale's form whatever the process's locale.
void RateText(SI32 tenths, char* out, size_t size);
// "7,531/10,000".
void DurabilityText(SI32 durability, char* out, size_t size);
// The columns of a tax list (year, due, paid, balance) with the list's two colour settings.
void SetUpTaxList(CListBox* list);
// One row per tax entry (at most ten), the last entry first: year, due, paid and due less paid ("0"
// when negative), whole 64-bit amounts. False (nothing changed) when there is no entry.
bool FillTaxList(CListBox* list, const cltStrInfo& info);
// The manager's structure chief in its current village: the name, or text 1287 when the chief's
// person id is 0. Null when the village is not known.
const char* ChiefName(const cltStrManager& manager, char* out, size_t size);

// The leading 64-bit decimal number of a text, as the C library reads it (blanks, a sign, digits); 0
// for none, saturated past the range. At most maxChars characters are read (0: all).
SI64 ReadInt64(const char* text, size_t maxChars = 0);
// A decimal text in tenths, truncated ("2.5" is 25, "0.99" 9), read with "." whatever the locale; false
// when the text holds no number.
bool ReadTenths(const char* text, SI64& tenths);

// A structure window from its layout's entry, closable; without the file, a top dialog of the size
// given. The factory keeps the layout for the window's controls.
void CreateClosableWindow(CDialogBase* window, CInterfaceFactory& factory, const char* file, SI16 index,
                          const char* name, DialogCallback callback, SI16 width, SI16 height);
// A page under its window from the layout's entry; without the file, an empty child dialog.
void CreateWindowPage(CDialogBase* page, CInterfaceFactory& factory, const char* file, SI16 index, const char* name,
                      DialogCallback callback, CDialogController* parent);

}  // namespace strpages
