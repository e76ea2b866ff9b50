/*
 * Fills the dialog table with one entry per social dialog, so that a dialog can be made from its
 * index alone. Each entry is keyed by the index its class declares and carries a function that
 * constructs the class. The private chat windows differ: one class serves a run of indexes, so
 * their entries also carry a create function that passes the index on. Nothing is constructed
 * here; only function pointers are stored.
 */
#include "dialogs/social/chat/SocialFamily.h"

#include "dialogs/social/chat/CNChatDlg.h"
#include "dialogs/social/chat/CNEmoticonDlg.h"
#include "dialogs/social/party/CNPartyDlg.h"
#include "dialogs/social/party/CNPartyInviteDlg.h"
#include "dialogs/social/chat/CNPrivateChatDlg.h"
#include "dialogs/social/chat/CNResidentsDlg.h"
#include "dialogs/social/chat/CNWhisperStoreDlgs.h"
#include "dialogs/social/friends/CNFriendSmallDlgs.h"
#include "dialogs/social/friends/CNNewFriendDlg.h"
#include "dialogs/social/masters/CNChildDlg.h"
#include "dialogs/social/masters/CNFatherDlg.h"
#include "dialogs/social/masters/CNMasterDlg.h"
#include "dialogs/social/guild/CNGuildDungeonDlg.h"
#include "dialogs/social/guild/CNGuildInfoDlg.h"
#include "dialogs/social/guild/CNPlayMatchDlg.h"
#include "dialogs/social/people/CNLowLevelDlg.h"
#include "dialogs/social/people/CNPersonalInfoDlg.h"
#include "dialogs/social/people/CNVoteKingDlg.h"
#include "dialogs/social/guild/CNGuildStrDlg.h"
#include "dialogs/social/guild/CNGuildWarApplyDlg.h"
#include "dialogs/social/guild/CNBeGuildMemberDlg.h"
#include "dialogs/social/guild/CNMyGuildBaseDlg.h"

namespace {

// The cast is unchecked. It holds because this function is registered only beside
// Construct<CNPrivateChatDlg>, so the two must stay paired in an entry.
void CreateWhisper(CDialogBase* dialog, SI16 index) { static_cast<CNPrivateChatDlg*>(dialog)->Create(index); }

}  // namespace

// A new social dialog needs its header above and a line here under its own kIndex. The second
// member is a create function, given only where the dialog must be told its index; the third is
// null in every entry.
void RegisterSocialDialogClasses(cltDialogClasses& classes) {
    classes.Set(CNChatDlg::kIndex, {&Construct<CNChatDlg>, nullptr, nullptr});
    classes.Set(CNEmoticonDlg::kIndex, {&Construct<CNEmoticonDlg>, nullptr, nullptr});
    classes.Set(CNPartyDlg::kIndex, {&Construct<CNPartyDlg>, nullptr, nullptr});
    classes.Set(CNPartyInviteDlg::kIndex, {&Construct<CNPartyInviteDlg>, nullptr, nullptr});
    // The run covers kFirstIndex to kFirstIndex + kWindows - 1: i = 0 registers kFirstIndex itself
    // and i = 2 the third window. No other dialog may use an index inside it, and raising kWindows
    // lengthens the run.
    for (SI32 i = 0; i < CNPrivateChatDlg::kWindows; ++i)
        classes.Set(CNPrivateChatDlg::kFirstIndex + i, {&Construct<CNPrivateChatDlg>, &CreateWhisper, nullptr});
    // This class and the next share the header CNWhisperStoreDlgs.h. Their Create takes no index
    // because each uses its own kIndex.
    classes.Set(CNPrivateChatRejectDlg::kIndex, {&Construct<CNPrivateChatRejectDlg>, nullptr, nullptr});
    classes.Set(CNAutoAnswerDlg::kIndex, {&Construct<CNAutoAnswerDlg>, nullptr, nullptr});
    classes.Set(CNResidentsDlg::kIndex, {&Construct<CNResidentsDlg>, nullptr, nullptr});
    classes.Set(CNNewFriendDlg::kIndex, {&Construct<CNNewFriendDlg>, nullptr, nullptr});
    // The three friend entries from here on come from the one header CNFriendSmallDlgs.h.
    classes.Set(CNFriendAddAcceptDlg::kIndex, {&Construct<CNFriendAddAcceptDlg>, nullptr, nullptr});
    classes.Set(CNFriendChangeGroupNameDlg::kIndex, {&Construct<CNFriendChangeGroupNameDlg>, nullptr, nullptr});
    classes.Set(CNFriendMemoDlg::kIndex, {&Construct<CNFriendMemoDlg>, nullptr, nullptr});
    classes.Set(CNMasterDlg::kIndex, {&Construct<CNMasterDlg>, nullptr, nullptr});
    classes.Set(CNChildDlg::kIndex, {&Construct<CNChildDlg>, nullptr, nullptr});
    classes.Set(CNFatherDlg::kIndex, {&Construct<CNFatherDlg>, nullptr, nullptr});
    classes.Set(CNGuildInfoDlg::kIndex, {&Construct<CNGuildInfoDlg>, nullptr, nullptr});
    classes.Set(CNGuildMemberDlg::kIndex, {&Construct<CNGuildMemberDlg>, nullptr, nullptr});
    classes.Set(CNGuildSendMsgDlg::kIndex, {&Construct<CNGuildSendMsgDlg>, nullptr, nullptr});
    classes.Set(CNPlayMatchDlg::kIndex, {&Construct<CNPlayMatchDlg>, nullptr, nullptr});
    classes.Set(CNBlackArmyMVPDlg::kIndex, {&Construct<CNBlackArmyMVPDlg>, nullptr, nullptr});
    classes.Set(CNGuildDungeonDlg::kIndex, {&Construct<CNGuildDungeonDlg>, nullptr, nullptr});
    classes.Set(CNGuildDungeonApplyDlg::kIndex, {&Construct<CNGuildDungeonApplyDlg>, nullptr, nullptr});
    classes.Set(CNVoteKingDlg::kIndex, {&Construct<CNVoteKingDlg>, nullptr, nullptr});
    classes.Set(CNVoteStatusDlg::kIndex, {&Construct<CNVoteStatusDlg>, nullptr, nullptr});
    classes.Set(CNPersonalInfoDlg::kIndex, {&Construct<CNPersonalInfoDlg>, nullptr, nullptr});
    classes.Set(CNLowLevelDlg::kIndex, {&Construct<CNLowLevelDlg>, nullptr, nullptr});
    classes.Set(CNGuildStrDlg::kIndex, {&Construct<CNGuildStrDlg>, nullptr, nullptr});
    classes.Set(CNGuildWarApplyDlg::kIndex, {&Construct<CNGuildWarApplyDlg>, nullptr, nullptr});
    classes.Set(CNMyGuildBaseDlg::kIndex, {&Construct<CNMyGuildBaseDlg>, nullptr, nullptr});
    classes.Set(CNBeGuildMemberDlg::kIndex, {&Construct<CNBeGuildMemberDlg>, nullptr, nullptr});
    classes.Set(CNGuildWarRecommandDlg::kIndex, {&Construct<CNGuildWarRecommandDlg>, nullptr, nullptr});
}
