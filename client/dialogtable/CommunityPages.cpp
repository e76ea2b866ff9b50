/*
 * Builds web addresses from the shared host settings and an account id, each into a buffer the
 * caller owns. The usual path is a null check, a choice of host by IsPartnerId, then Build, which
 * formats the text and checks its length. The buffer comes without a size, so it must hold at
 * least kCommunityAddressSize characters. An empty host is no failure here: the address then
 * simply starts with what follows the host.
 */
#include "client/dialogtable/CommunityPages.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

sCommunityHosts& CommunityHosts() {
    static sCommunityHosts hosts;
    return hosts;
}

namespace {

// The formatted address into out; false (out empty) when it does not fit. Hosts and ids are always
// arguments, never part of the format.
bool Build(char* out, const char* format, ...) NLIB_PRINTF(2, 3);
bool Build(char* out, const char* format, ...) {
    if (!out) return false;
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(out, kCommunityAddressSize, format, args);
    va_end(args);
    // vsnprintf returns the length the whole text needs, without the terminator. So 259 still
    // fits, while 260 means the text was cut, and a cut address is dropped rather than returned.
    if (n < 0 || static_cast<size_t>(n) >= kCommunityAddressSize) {
        out[0] = 0;
        return false;
    }
    return true;
}

// Points into the caller's string instead of copying: "s_abc" gives "abc", and "abc" comes back as
// it is.
const char* Bare(const char* id) { return IsPartnerId(id) ? id + 2 : id; }

bool Fail(char* out) {
    if (out) out[0] = 0;
    return false;
}

}  // namespace

// The tests stop at the first mismatch, so an empty or one-letter id is not read past its
// terminator.
bool IsPartnerId(const char* id) { return id && (id[0] == 's' || id[0] == 'S') && id[1] == '_'; }

bool GetHomePageAddress(const char* id, char* out) {
    if (!id) return Fail(out);
    const sCommunityHosts& h = CommunityHosts();
    return Build(out, "%s", (IsPartnerId(id) ? h.strPartnerHome : h.strHome).c_str());
}

bool GetMiniHomeAddress(const char* id, char* out) {
    if (!id) return Fail(out);
    const sCommunityHosts& h = CommunityHosts();
    const std::string& host = IsPartnerId(id) ? h.strPartnerCommunity : h.strCommunity;
    return Build(out, "%s/mh/main_for_vardun.asp?uid=%s", host.c_str(), Bare(id));
}

bool GetVisitorMiniHomeAddress(const char* visitorId, const char* ownerId, char* out) {
    if (!visitorId || !ownerId) return Fail(out);
    const sCommunityHosts& h = CommunityHosts();
    const bool partnerOwner = IsPartnerId(ownerId);
    // The visitor's channel picks the host and the owner's picks the uid prefix. A partner visitor
    // to owner "lee" gets uid=i_lee; an ordinary visitor to "S_kim" gets uid=s_kim, with the
    // prefix always in lower case.
    if (IsPartnerId(visitorId)) {
        const char* host = h.strPartnerCommunity.c_str();
        if (partnerOwner) return Build(out, "%s/mh/main_for_vardun.asp?uid=%s", host, Bare(ownerId));
        return Build(out, "%s/mh/main_for_vardun.asp?uid=i_%s", host, ownerId);
    }
    const char* host = h.strCommunity.c_str();
    if (partnerOwner) return Build(out, "%s/mh/main_for_vardun.asp?uid=s_%s", host, Bare(ownerId));
    return Build(out, "%s/mh/main_for_vardun.asp?uid=%s", host, ownerId);
}

bool GetHomePageOf(const char* page, const char* id, char* out) {
    if (!page || !id) return Fail(out);
    const sCommunityHosts& h = CommunityHosts();
    return Build(out, "%s%s", (IsPartnerId(id) ? h.strPartnerHome : h.strHome).c_str(), page);
}

bool GetHelpPageAddress(const char* id, char* out) {
    if (!id) return Fail(out);
    const sCommunityHosts& h = CommunityHosts();
    if (IsPartnerId(id)) return Build(out, "%s", h.strPartnerHelpPage.c_str());
    return Build(out, "%s/VARDUN/index.asp", h.strHelp.c_str());
}

bool GetProfileImageAddress(const char* id, char* out) {
    if (!id) return Fail(out);
    const sCommunityHosts& h = CommunityHosts();
    const std::string& host = IsPartnerId(id) ? h.strPartnerCommunity : h.strCommunity;
    return Build(out, "%s/mh/profile_image.asp?user_id=%s", host.c_str(), id);
}

bool GetRoomPageAddress(const char* id, char* out) {
    if (!id) return Fail(out);
    const sCommunityHosts& h = CommunityHosts();
    const char* bare = Bare(id);
    // The path uses bare[0] and bare[1] as folders: "s_abcd" gives s_mydk/a/b/abcd/abcd.html. With
    // one character, bare[1] would be the terminator and %c would end the address early.
    if (std::strlen(bare) < 2) return Fail(out);
    if (IsPartnerId(id))
        return Build(out, "%s/mh/image/darak/s_mydk/%c/%c/%s/%s.html", h.strPartnerCommunity.c_str(), bare[0], bare[1],
                     bare, bare);
    return Build(out, "%s/mh/image/darak/mydk/%c/%c/%s/%s.html", h.strCommunity.c_str(), bare[0], bare[1], bare, bare);
}

bool GetIntroductionAddress(const char* id, char* out) {
    if (!id) return Fail(out);
    const sCommunityHosts& h = CommunityHosts();
    const std::string& host = IsPartnerId(id) ? h.strPartnerCommunity : h.strCommunity;
    return Build(out, "%s/mh/intro_info.asp?user_id=%s", host.c_str(), id);
}

bool GetSignUpAddress(const char* id, char* out) {
    if (!id) return Fail(out);
    const sCommunityHosts& h = CommunityHosts();
    if (!IsPartnerId(id)) return Build(out, "%s/update/recheck.asp?type=B", h.strSignUp.c_str());
    if (!Build(out, "%s/Login/Login.jhtml?Login_ReturnURL=", h.strPartnerLogin.c_str())) return false;
    // the return address follows only when it fits
    std::string back = h.strPartnerHome + "/member/update/update_Index.jhtml";
    if (const size_t at = back.find("://"); at != std::string::npos) back.replace(at, 3, "%3A//");
    // The strict comparison keeps one place for the terminator. When the return address is too
    // long, out keeps the login address with an empty Login_ReturnURL and the result is still
    // true.
    if (std::strlen(out) + back.size() < kCommunityAddressSize) std::strcat(out, back.c_str());
    return true;
}
