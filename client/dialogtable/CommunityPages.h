#pragma once
// The addresses of the community pages of a player (mini-home, profile image, room page,
// introduction), the home, help and sign-up pages. Account ids of the partner channel begin with
// "s_" or "S_"; each builder picks the partner's host for them. Nothing in the client calls them yet.
#include <cstddef>
#include <string>

#include "NLib/NDataTypes.h"

constexpr size_t kCommunityAddressSize = 260;

// The hosts of the editions that use the pages (settings; empty where an edition has none).
struct sCommunityHosts {
    std::string strCommunity;
    std::string strPartnerCommunity;
    std::string strHome;
    std::string strPartnerHome;
    std::string strHelp;
    std::string strPartnerHelpPage;  // the partner's customer-service page, a whole address
    std::string strSignUp;
    std::string strPartnerLogin;
    // The China edition's help page, opened by cltClient::ShowHelpWindow.
    std::string strChinaHelpPage;
};
sCommunityHosts& CommunityHosts();

bool IsPartnerId(const char* id);

// Each writes into out (at most 259 characters and a terminator); false, with out empty, for a
// null id or an address that does not fit.
bool GetHomePageAddress(const char* id, char* out);
bool GetMiniHomeAddress(const char* id, char* out);
bool GetVisitorMiniHomeAddress(const char* visitorId, const char* ownerId, char* out);
bool GetHomePageOf(const char* page, const char* id, char* out);
bool GetHelpPageAddress(const char* id, char* out);
bool GetProfileImageAddress(const char* id, char* out);
// False also for an id (bare id) shorter than two characters: the path is made of its first two.
bool GetRoomPageAddress(const char* id, char* out);
bool GetIntroductionAddress(const char* id, char* out);
bool GetSignUpAddress(const char* id, char* out);
