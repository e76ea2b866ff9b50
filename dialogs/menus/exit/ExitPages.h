#pragma once
// The web pages the exit window opens by edition: settings, empty where an edition has none (an
// empty page opens nothing). Only http and https addresses are opened, in the system's browser
// through the platform's opener, never through a command line.
#include <string>

#include "NLib/NDataTypes.h"

struct sExitPages {
    std::string strPageK;  // Korea's home and promotion page, Taiwan's home page
    std::string strPageJ;  // Japan's home page
    std::string strPageA;  // USA's pages, English accounts of the partner channel, QZT-China's promotion
    std::string strPageE;  // English
    std::string strPageT;  // Taiwan's promotion page
    std::string strPageQ;  // QZT-China's home page
    std::string strPageU;  // Europe's home page
    std::string strPageV;  // Europe's promotion page
    // The host of the Taiwanese item-list page ("http://host"), the page's path follows it.
    std::string strItemListHost;
};
sExitPages& ExitPages();

namespace exitpages {

inline constexpr char kItemListPath[] = "/charge/vardun/vardunitemlist.asp";

// The home page (control 114) of the edition for the account id; null for none (China) or an empty
// setting.
const std::string* HomePage(UI32 serviceArea, const char* accountId);
// The promotion page (control 108); null for none or an empty setting.
const std::string* PromotionPage(UI32 serviceArea, const char* accountId);
// The item-list page's address: the host and the path; empty without a host.
std::string ItemListAddress();

}  // namespace exitpages
