#pragma once
// The Taiwan edition's billing page, where mall keys and space-box periods are bought: its address
// carries the character and a digest over it with the edition's salt. Host and salt are settings of
// the edition; nothing opens without a host, and neither is logged.
#include <string>

#include "NLib/NDataTypes.h"

struct sBillingPageSettings {
    std::string strHost;  // "https://host/" or "https://host"
    std::string strSalt;
};
sBillingPageSettings& BillingPageSettings();

// The digest over "%d%d%s%s%s" (100, account number, account id, name, salt) in code-page bytes,
// the query's name and account percent-encoded. Empty without a host.
std::string BillingPageAddress(const std::string& host, const std::string& salt, SI32 accountNumber,
                               const char* account, const char* name);
// The own character's billing page in the 970 x 756 web window (only in the Taiwan edition).
void OpenBillingPage();
