// The country switches of Data\CountrySwitch.txt and the named values of Data/GlobalValue.dat.
#include <cstring>

#include "NLib/NLog.h"
#include "NLib/NTextTable.h"
#include "NLib/cltCommonLogic.h"
#include "NLib/cltGlobalValueTable.h"
#include "NLib/cltManagerSet.h"
#include "platform/ErrorSink.h"

namespace {

// Keeps only the name of each pair in the switch list. SwitchNameToNumber returns the array index
// plus 1, so the list must stay in number order, starting at 1 and without gaps.
#define VARDUN_SWITCH_NAME(name, number) #name,
constexpr const char* kSwitchNames[MAX_COUNTRY_SWITCH] = {VARDUN_COUNTRY_SWITCHES(VARDUN_SWITCH_NAME)};
#undef VARDUN_SWITCH_NAME

constexpr char kCountrySwitchFile[] = "Data\\CountrySwitch.txt";
constexpr char kGlobalValueFile[] = "Data/GlobalValue.dat";
constexpr size_t kNameSize = 65;  // 64 characters

// The data tables come from the container whenever an edition is set.
bool LoadTable(const cltCommonLogic& main, TextTableReader& table, const char* file) {
    return main.IsWhereServiceArea(255) ? table.LoadNCRFile(file) : table.LoadFile(file);
}

}  // namespace

bool cltCommonLogic::IsCountrySwitch(SI32 n) const {
    if (n < 1 || n > MAX_COUNTRY_SWITCH) return false;
    // Switch n is bit n % 32 of word n / 32, so switch 37 is bit 5 of word 1. Numbers start at 1,
    // which leaves bit 0 of the first word unused.
    return (m_countrySwitch[n / 32] >> (n % 32)) & 1u;
}

// Every switch reads as off while there is no main object in pclClient.
bool Switch(SI32 n) { return pclClient && pclClient->IsCountrySwitch(n); }

void cltCommonLogic::SetCountrySwitch(SI32 n, bool on) {
    if (n < 1 || n > MAX_COUNTRY_SWITCH) return;
    if (on) m_countrySwitch[n / 32] |= 1u << (n % 32);
    else m_countrySwitch[n / 32] &= ~(1u << (n % 32));
}

// The match is exact, with case. Zero means unknown and is never a valid switch number.
SI32 cltCommonLogic::SwitchNameToNumber(const char* name) {
    if (!name) return 0;
    for (SI32 i = 0; i < MAX_COUNTRY_SWITCH; ++i)
        if (std::strcmp(kSwitchNames[i], name) == 0) return i + 1;
    return 0;
}

bool cltCommonLogic::LoadSwichCountry() {
    TextTableReader table;
    if (!LoadTable(*this, table, kCountrySwitchFile)) {
        ReportError("LoadSwichCountry()", "LoadError:[%s]", kCountrySwitchFile);
        return false;
    }
    // The columns point at these two locals, so each row read replaces the values of the one
    // before it.
    char name[kNameSize] = {};
    SI32 state = 0;
    const TextTableColumn columns[] = {{TEXTTABLE_TEXT, name, sizeof name},
                                       {TEXTTABLE_INT32, &state, sizeof state},
                                       {TEXTTABLE_END, nullptr, 0}};
    table.SetColumns(columns);
    while (!table.IsEnd()) {
        // A row that cannot be read is skipped and does not end the load.
        if (!table.ReadRow()) continue;
        const SI32 n = SwitchNameToNumber(name);
        // Only state 1 turns a switch on; another value turns it off, so the last row for a name
        // decides. Unknown names are ignored, and switches the file does not name keep their
        // state.
        if (n > 0) SetCountrySwitch(n, state == 1);
    }
    return true;
}

bool cltCommonLogic::LoadGlobalValues() {
    TextTableReader table;
    if (!LoadTable(*this, table, kGlobalValueFile)) {
        if (siProgramMode != PROGRAMMODE_SERVER) platform::ShowError("Error", "GlobalValue Load Error");
        // A missing file does not count as a failure: the load still reports true, and names that
        // were not set read as 0. Outside the server an error is shown first.
        return true;
    }
    char name[kNameSize] = {};
    SI64 value = 0;
    const TextTableColumn columns[] = {{TEXTTABLE_TEXT, name, sizeof name},
                                       {TEXTTABLE_INT64, &value, sizeof value},
                                       {TEXTTABLE_END, nullptr, 0}};
    table.SetColumns(columns);
    while (!table.IsEnd()) {
        if (!table.ReadRow()) continue;
        // a name past the pool's 5,000 is dropped
        if (cltGlobalValueTable* values = Managers().pclGlobalValueTable) values->Set(name, value);
    }
    return true;
}

// Zero stands for a missing table, a null name and an unknown name alike, so a caller cannot tell
// these from a stored 0.
SI64 cltCommonLogic::GetGlobalValue(const char* name) const {
    const cltGlobalValueTable* table = Managers().pclGlobalValueTable;
    return table && name ? table->Get(name) : 0;
}
