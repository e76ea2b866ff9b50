#pragma once
// Written by tools/dialogindex from the dialog table's rows (client/dialogtable/DialogTable.cpp)
// and the folders of their classes: build the target dialog_index_header after changing either;
// a test compares them.
// The names of the dialogs of dialogs/social/: DLG_ and the class without its "CN", "C" or "N" and
// its "Dlg"; a class on several rows numbers them from 0 in row order.
#include "NLib/NDataTypes.h"

inline constexpr SI32 DLG_FATHER = 28;  // CNFatherDlg
inline constexpr SI32 DLG_CHILD = 29;  // CNChildDlg
inline constexpr SI32 DLG_PARTY = 30;  // CNPartyDlg
inline constexpr SI32 DLG_PARTYINVITE = 31;  // CNPartyInviteDlg
inline constexpr SI32 DLG_FRIENDADDACCEPT = 36;  // CNFriendAddAcceptDlg
inline constexpr SI32 DLG_MASTER = 43;  // CNMasterDlg
inline constexpr SI32 DLG_VOTEKING = 54;  // CNVoteKingDlg
inline constexpr SI32 DLG_PERSONALINFO = 108;  // CNPersonalInfoDlg
inline constexpr SI32 DLG_PLAYMATCH = 129;  // CNPlayMatchDlg
inline constexpr SI32 DLG_RESIDENTS = 135;  // CNResidentsDlg
inline constexpr SI32 DLG_PRIVATECHAT0 = 139;  // CNPrivateChatDlg
inline constexpr SI32 DLG_PRIVATECHAT1 = 140;  // CNPrivateChatDlg
inline constexpr SI32 DLG_PRIVATECHAT2 = 141;  // CNPrivateChatDlg
inline constexpr SI32 DLG_PRIVATECHAT3 = 142;  // CNPrivateChatDlg
inline constexpr SI32 DLG_PRIVATECHAT4 = 143;  // CNPrivateChatDlg
inline constexpr SI32 DLG_PRIVATECHAT5 = 144;  // CNPrivateChatDlg
inline constexpr SI32 DLG_PRIVATECHAT6 = 145;  // CNPrivateChatDlg
inline constexpr SI32 DLG_PRIVATECHAT7 = 146;  // CNPrivateChatDlg
inline constexpr SI32 DLG_PRIVATECHAT8 = 147;  // CNPrivateChatDlg
inline constexpr SI32 DLG_PRIVATECHAT9 = 148;  // CNPrivateChatDlg
inline constexpr SI32 DLG_PRIVATECHATREJECT = 149;  // CNPrivateChatRejectDlg
inline constexpr SI32 DLG_GUILDSTR = 183;  // CNGuildStrDlg
inline constexpr SI32 DLG_CHAT = 195;  // CNChatDlg
inline constexpr SI32 DLG_BLACKARMYMVP = 202;  // CNBlackArmyMVPDlg
inline constexpr SI32 DLG_LOWLEVEL = 247;  // CNLowLevelDlg
inline constexpr SI32 DLG_MYGUILDBASE = 250;  // CNMyGuildBaseDlg
inline constexpr SI32 DLG_BEGUILDMEMBER = 258;  // CNBeGuildMemberDlg
inline constexpr SI32 DLG_GUILDINFO = 259;  // CNGuildInfoDlg
inline constexpr SI32 DLG_GUILDDUNGEON = 261;  // CNGuildDungeonDlg
inline constexpr SI32 DLG_GUILDDUNGEONAPPLY = 262;  // CNGuildDungeonApplyDlg
inline constexpr SI32 DLG_GUILDMEMBER = 263;  // CNGuildMemberDlg
inline constexpr SI32 DLG_GUILDSENDMSG = 264;  // CNGuildSendMsgDlg
inline constexpr SI32 DLG_EMOTICON = 265;  // CNEmoticonDlg
inline constexpr SI32 DLG_FRIENDMEMO = 266;  // CNFriendMemoDlg
inline constexpr SI32 DLG_NEWFRIEND = 267;  // CNNewFriendDlg
inline constexpr SI32 DLG_FRIENDCHANGEGROUPNAME = 268;  // CNFriendChangeGroupNameDlg
inline constexpr SI32 DLG_GUILDWARAPPLY = 271;  // CNGuildWarApplyDlg
inline constexpr SI32 DLG_GUILDWARRECOMMAND = 272;  // CNGuildWarRecommandDlg
inline constexpr SI32 DLG_AUTOANSWER = 274;  // CNAutoAnswerDlg
inline constexpr SI32 DLG_VOTESTATUS = 328;  // CNVoteStatusDlg
