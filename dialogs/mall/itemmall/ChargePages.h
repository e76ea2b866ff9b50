#pragma once
// The mall currency is bought on a publisher's web page; which page a charge button opens depends on
// the edition and, in the English edition, on the account (a partner account holds "@qz"). The
// hosts are settings of the edition; the paths are fixed.
#include <string>

#include "NLib/NDataTypes.h"

class cltCommonLogic;

// The windows with a charge button.
enum class eChargeWindow { Mall, Buy, Present, Result };

// The hosts ("https://host/" or "https://host"; empty where an edition has none) and the partner
// portal's coin-transfer page, a whole address.
struct sChargePageHosts {
    std::string strChina;
    std::string strQZTChina;
    std::string strUSA;
    std::string strEurope;
    std::string strMaker;
    std::string strPartnerPage;
};
sChargePageHosts& ChargePageHosts();

bool IsPartnerAccount(const char* account);
// The page the browser opens for the edition (a service-area bit) and window; empty when none.
std::string ChargePageAddress(UI32 area, eChargeWindow window, const char* account);
// A charge button's click: the Japanese edition asks the server for its page (6833 with the account
// and the login password, answered by 6834), the Korean one does nothing, the others hand their page
// to the system's browser.
void OpenChargePage(cltCommonLogic& client, eChargeWindow window);
