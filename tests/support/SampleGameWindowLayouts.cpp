/*
 * Supplies a fixed table of sample dialog layouts, one row for each layout file: its path, its
 * dialog entry, a caption, a string that lists the controls, and the numbers that place it. The
 * single public function builds the table on its first call and from then on hands out the same
 * one, so nothing here reads or writes a file. A bar in a control string parts rows of controls,
 * while a control with an @ carries its own position. Two control strings stand apart as constants
 * because two rows share each, so an edit to either changes both of its layouts.
 */
#include "tests/support/SampleWindowLayouts.h"

namespace testsupport {

namespace {

// The daily quest boards: the quest giver, the quests, the chosen one's monster and reward.
constexpr const char* kDailyQuestBoard =
    "imagestatic_portrait/64x64 editbox_questexplain/330x64 | listbox_quest_select/400x90 | "
    "statictext_NONAME1/70x18=Monster listview_monsterpicture/40x40 editbox_monster_name/120x18 "
    "statictext_NONAME5/50x18=Count editbox_monster_num/50x18 | statictext_NONAME6/70x18=Item "
    "editbox_quest_item/120x18 statictext_NONAME8/50x18=Time editbox_limit_time/80x18 | "
    "statictext_NONAME9/400x18=Reward | statictext_NONAME3/70x18=Item listview_reward_item/40x40 "
    "editbox_reward_item/120x18 statictext_NONAME11/50x18=Exp editbox_reward_EXP/80x18 | "
    "statictext_NONAME2/70x18=Money editbox_reward_amount/120x18 statictext_NONAME12/50x18=Guild "
    "editbox_guild_Point/80x18 | statictext_NONAME10/400x18 | outline_NONAME1 outline_NONAME4 "
    "button_questrefresh=Refresh button_queststart=Start button_queststop=Give_up";

// The information book's item page: the kind and the item, its picture and words, the three lists.
constexpr const char* kItemPage =
    "combobox_TYPE@10,10/150x17 combobox_NAME@170,10/150x17 imagestatic_NONAME1@10,40/60x60 "
    "statictext_NONAME1@10,106/100x16 statictext_NONAME2@10,124/100x16 statictext_NONAME3@10,142/100x16 "
    "statictext_NONAME4@10,160/100x16 statictext_NONAME5@10,178/100x16 statictext_NONAME6@10,196/100x16 "
    "statictext_NONAME7@10,214/100x16 editbox_NONAME1@120,40/280x60 editbox_NONAME2@120,104/280x60 "
    "editbox_NONAME3@120,168/280x60 listbox_NONAME1@10,236/190x68 listbox_NONAME2@10,308/190x68 "
    "listbox_NONAME3@10,380/190x60 button_NONAME1@210,410/80x22=Details button_NONAME2@300,410/80x22=Properties";

}  // namespace

// The windows of the game screen that lie on no test's layout table, by their layouts' dialog
// entries and controls, in the order their classes build them: the party's, friends', teachers' and
// guilds' windows, the quest and event windows, the notices and the boards.
const std::vector<sSampleWindowLayout>& SampleGameWindowLayouts() {
    // Position, width and an optional height follow the first number; a shorter row leaves the
    // rest to the row type's defaults. Pages must fit their window: the guild window is 420 high,
    // its master tab ends at 52+40=92, and the pages under it run from 96 to 96+296=392, where the
    // member page also ends (52+340). Paths tell rows apart, since dialog_ITEMINFO and
    // dialog_marketuserbuysub each occur twice. Adjacent string pieces join with nothing between
    // them, so each break inside a control string needs a space on one side, or two controls would
    // run together.
    static const std::vector<sSampleWindowLayout> layouts = {
    {"NInterface/Data/DLG_NParty_Invite.ddf", "dialog_Party_Invite", "Party",
     "editbox_Party_Invite/230x60 | button_Accept=Join button_Cancel=Refuse", 0, 554, 66, 250},  // CNPartyInviteDlg
    {"NInterface/Data/DLG_NFriendAddAccept.ddf", "dialog_friendaddaccept", "Friend",
     "editbox_friendaddexplain/230x60 | button_friendaddaccept=Accept button_friendaddrefuse=Refuse", 0, 300, 200,
     250},  // CNFriendAddAcceptDlg
    {"NInterface/Data/DLG_NFriendMemo.ddf", "dialog_friendmemo", "Memo",
     "editbox_memo/280x80 | button_save=Save", 0, 300, 200, 300},  // CNFriendMemoDlg
    {"NInterface/Data/DLG_NFriendChangeGroupName.ddf", "dialog_friendchangegroupname", "Friend groups",
     "editbox_friendgroup1name editbox_friendgroup2name | editbox_friendgroup3name editbox_friendgroup4name | "
     "button_friendok=OK button_friendcancel=Cancel",
     0, 300, 200, 330},  // CNFriendChangeGroupNameDlg
    {"NInterface/Data/DLG_NQuest.ddf", "dialog_QUEST", "Quest",
     "imagestatic_PORTRAIT/80x80 editbox_EXPLAIN/270x80 imagestatic_EXPLAINSPR/80x80 | "
     "statictext_CONDITION/80x40=Needs editbox_CONDITION/356x40 | statictext_QUESTREWARD/80x50=Reward "
     "editbox_QUESTREWARD/356x50 | statictext_STATUS/80x40=Progress editbox_STATUS/356x40 | "
     "button_ACCEPT=Accept button_CANCELQUEST=Give_up button_OK=Done",
     0, 200, 100, 470},  // CNQuestDlg
    // the quest panel at the screen's bottom: the quest giver's words alone, or the quest's picture
    // in its frame beside its requirement, title, reward (three lines: experience, money and fame, or
    // an item) and words, and the button that accepts
    {"NInterface/Data/NNewQuestDlg/DLG_NewQuest.ddf", "dialog_NewQuest", "",
     "statictext_NONAME4@10,6/400x20 statictext_NONAME5@14,32/88x88 statictext_NONAME6@10,28/96x96 "
     "statictext_NONAME7@10,130/96x20 editbox_NONAME1@114,28/386x20 editbox_NONAME2@114,50/386x20 "
     "editbox_NONAME3@114,72/386x50 editbox_NONAME4@114,126/386x28 editbox_NONAME5@114,158/386x56 "
     "editbox_NONAME6@10,28/490x186 button_NONAME2@430,4/52x20=Hide button_NONAME1@486,4/60x20=Close "
     "button_NONAME3@507,142/42x63!NInterface/button/BUTTON_42x63_00_000.SPR",
     0, 234, 330, 566, 222, true},  // CNNewQuestDlg
    {"NInterface/Data/NPrivateChatDlg/DLG_NPrivateChat.ddf", "dialog_PrivateChat", "Whisper",
     "statictext_NONAME1/240x20 button_minimize/22x22=- button_imageminimized/40x40 | chatedit_PrivateChat/340x140 | "
     "editbox_PrivateChatInputEdit/250x20 button_SendChat/84x22=Send | button_Reject=Refuse "
     "button_RejectList=Refused checkbox_SaveLog=Keep_log",
     0, 200, 100, 360},  // CNPrivateChatDlg
    {"NInterface/Data/NPrivateChatDlg/DLG_NPrivateChatReject.ddf", "dialog_PrivateChatReject", "Refused",
     "statictext_Name/200x20=Names | listbox_PrivateChatRejectList/260x110 | button_Cancel=Take_off", 0, 240, 150,
     280},  // CNPrivateChatRejectDlg
    {"NInterface/Data/NPrivateChatDlg/DLG_NAutoAnswer.ddf", "dialog_autoanswer", "Away answer",
     "statictext_NONAME1/260x20=The_answer_to_a_whisper | editbox_input/260x40 | checkbox_use=Answer | "
     "button_submit=OK button_cancel=Cancel",
     0, 240, 150, 280},  // CNAutoAnswerDlg
    {"NInterface/Data/NResidentsDlg/DLG_NResidents.ddf", "dialog_NResidents", "Residents",
     "statictext_ResidentsName/200x20=Residents | chatedit_ResidentsChat/380x110 | combobox_ResidnetsChat "
     "editbox_InputChatData/250x20 | listbox_ResidentsList/380x90 | button_ResidentsListRefresh=Refresh "
     "button_MoveToVillage=Go_home button_DetailInfo=Details | button_SendWhisper=Whisper button_Close=Close",
     0, 200, 100, 400},  // CNResidentsDlg
    {"NInterface/Data/NMining/DLG_NMining.ddf", "dialog_NMining", "Mining",
     "statictext_NMiningStatic/260x20=Mine_the_rock | statictext_NMiningExplain/260x40 | button_NMiningStart=Start",
     0, 400, 150, 280},  // CNMiningDlg
    {"NInterface/Data/NTeacherDlg/DLG_Father.ddf", "dialog_Father", "Teacher",
     "statictext_NONAME1/360x18 | statictext_NONAME2/360x60 | statictext_NONAME3/360x18 | listbox_NONAME1/360x140 | "
     "button_NONAME1=Whisper button_NONAME2=Page button_NONAME3=Register | button_NONAME4=Withdraw "
     "button_NONAME5=Help button_NONAME6=Reload | button_NONAME7=Whisper button_NONAME8=Page "
     "button_NONAME9=Remove | button_resident_invite=Invite",
     0, 200, 60, 380},  // CNFatherDlg
    {"NInterface/Data/DLG_NMaster.ddf", "dialog_NMaster", "Masters",
     "statictext_masterskill/80x20=Skill combobox_masterskill/150x20 | listbox_master/360x140 | "
     "statictext_greeting/80x20=Greeting editbox_greeting/270x40 | button_Velmo=Community "
     "button_masterchat=Whisper button_close=Close",
     0, 200, 100, 380},  // CNMasterDlg
    {"NInterface/Data/NVoteKing/DLG_NVoteKing.ddf", "dialog_VoteKing", "Vote",
     "listbox_VoteKing/320x140 | button_VoteKing1=Vote button_VoteKing2=Close", 0, 240, 100, 340},  // CNVoteKingDlg
    {"NInterface/Data/NVoteKing/DLG_NVoteStatus.ddf", "dialog_votestatus", "Votes",
     "statictext_vote/120x20=Votes statictext_percentage/80x20 | statictext_display/220x20 | button_minimum/22x22=- "
     "button_maximum/22x22=+",
     0, 540, 100, 240},  // CNVoteStatusDlg
    {"NInterface/Data/NHint/DLG_NHint.ddf", "dialog_NHint", "Hints",
     "statictext_NHint2/100x20=Subject combobox_NHint/180x20 | statictext_NHint3/100x20=Hints | listbox_NHint/360x110 "
     "| editbox_NHint/360x80 | button_NHint=Close",
     0, 200, 100, 380},  // CNHintDlg
    {"NInterface/Data/NPlayMatchDlg/DLG_NPlayMatch.ddf", "dialog_playmatch", "Battles",
     "statictext_npcmenu1/300x40 | statictext_npcmenu2/300x20 | button_blackarmy_apply=Black_army "
     "button_blackarmy_mvp=Best_fighters | button_dungeon=Guild_dungeon button_battle=Battle",
     0, 240, 120, 320},  // CNPlayMatchDlg
    {"NInterface/Data/NPlayMatchDlg/Dlg_NBlackArmy_MVP.ddf", "dialog_blackarmy_mvp", "Best fighters",
     "statictext_mapname/80x20=Map combobox_MAPNAME/150x20 | statictext_warlose/260x20 | listbox_NONAME1/320x120 | "
     "button_close=Close",
     0, 240, 120, 340},  // CNBlackArmyMVPDlg
    {"NInterface/Data/NPlayMatchDlg/Dlg_NGuildDungeonApply.ddf", "dialog_guilddungeonapply", "Guild dungeon",
     "combobox_dungeon/180x20 | listbox_status/320x120 | button_apply=Apply button_help=Help", 0, 240, 120,
     340},  // CNGuildDungeonApplyDlg
    {"NInterface/Data/NSaveItemListDlg/DLG_SaveItemList.ddf", "dialog_SaveItemList", "Kept items",
     "statictext_NONAME1/64x64 statictext_NONAME2/290x64 | listbox_NONAME1/370x120 | button_NONAME1/66x22=Take "
     "button_NONAME2/66x22=Close button_NONAME3/66x22=Items button_NONAME4/80x22=Summons",
     0, 200, 100, 390},  // CNSaveItemListDlg
    {"NInterface/Data/DLG_NGameMasterOrder.ddf", "dialog_NGameMaster", "Operator commands",
     "listbox_GM_order/380x100 | editbox_GM_info/380x40 | statictext_NONAME0/80x18 combobox_NONAME0/100x18 "
     "statictext_NONAME1/80x18 combobox_NONAME1/100x18 | statictext_NONAME2/80x18 combobox_NONAME2/100x18 "
     "statictext_NONAME3/80x18 combobox_NONAME3/100x18 | statictext_NONAME4/80x18 combobox_NONAME4/100x18 "
     "statictext_NONAME5/80x18 combobox_NONAME5/100x18 | statictext_NONAME6/80x18 editbox_NONAME0/100x18 "
     "statictext_NONAME7/80x18 editbox_NONAME1/100x18 | statictext_NONAME8/80x18 editbox_GM_txt/290x18 | "
     "button_ok=OK button_cancel=Cancel",
     0, 200, 60, 400},  // CNGameMasterOrderDlg
    {"NInterface/Data/NGetPresentDlg/DLG_NGetPresent.ddf", "dialog_NGetPresent", "Present",
     "imagestatic_NONAME1/80x80 statictext_Page/80x20 button_Pre/22x22=< button_Next/22x22=> | "
     "statictext_NONAME1/280x60 | statictext_NONAME2/280x40 | button_NONAME1=Item_mall button_NONAME3=Thank "
     "button_NONAME2=Close",
     0, 240, 100, 300},  // CNGetPresentDlg
    {"NInterface/Data/NGetPresentDlg/DLG_NThanksPresent.ddf", "dialog_NThanksPresent", "Thanks",
     "imagestatic_NONAME1/80x80 statictext_page/80x20 button_pre/22x22=< button_next/22x22=> | editbox_NONAME1/280x80 "
     "| statictext_byte/120x20 button_Send=Send",
     0, 240, 100, 300},  // CNThanksPresentDlg
    {"NInterface/Data/NShowGetItemDlg/DLG_NShowGetItem.ddf", "dialog_showgetitem", "",
     "imagestatic_background/48x48 imagestatic_itemimage/40x40 | statictext_itemname/200x20 | "
     "statictext_itemunits/200x20 | statictext_itemprice/200x20",
     0, 560, 400, 220},  // CNShowGetItemDlg
    {"NInterface/Data/NDownloadAddonDlg/DLG_DownloadAddon.ddf", "dialog_downloadaddon", "Add-on",
     "editbox_explain/300x60 | button_download=Download", 0, 240, 200, 320},  // CNDownloadAddonDlg
    {"NInterface/Data/NLowLevelDlg/DLG_NLowLevel.ddf", "dialog_LowLevel", "New players",
     "listbox_LowLevel_List/320x140 | button_Talk=Whisper button_Update=Refresh button_LowLevel_Close=Close", 0, 100,
     100, 340},  // CNLowLevelDlg (its class moves it 280 right)
    {"NInterface/Data/NGuildInfo/DLG_NGuildInfo.ddf", "dialog_GuildInfo", "Guilds",
     "combobox_VillageName/180x20 | listbox_NONAME1/320x140 | button_NONAME1=Members", 0, 240, 100,
     340},  // CNGuildInfoDlg
    {"NInterface/Data/NGuildInfo/DLG_NGuildMember.ddf", "dialog_guildmember", "Guild members",
     "statictext_guildname/260x20 | listbox_memberlist/320x140 | button_guildinfo=Guild button_whisper=Whisper "
     "button_warp=Go_there | button_Velmo=Community",
     0, 240, 100, 340},  // CNGuildMemberDlg
    {"NInterface/Data/NGuildInfo/DLG_NGuildSendMsg.ddf", "dialog_guildsendmsg", "Guild letter",
     "editbox_msg/300x80 | button_send=Send", 0, 240, 100, 320},  // CNGuildSendMsgDlg
    {"NInterface/Data/NGuildWarApply/DLG_NGuildWarApply.ddf", "dialog_guildwar_apply", "Guild war",
     "statictext_explain/280x40 | statictext_lefttime/280x20 | button_confirm=Accept button_deny=Refuse", 0, 240,
     150, 300},  // CNGuildWarApplyDlg
    {"NInterface/Data/NStructureDlg/Guild/DLG_GuildWarRecommand.ddf", "dialog_recommandguild", "Guild war",
     "listbox_guildlist/300x120 | button_input=Apply", 0, 240, 150, 320},  // CNGuildWarRecommandDlg
    {"NInterface/Data/NStructureDlg/Guild/DLG_BeGuildMember.ddf", "dialog_beGuildMember", "Join a guild",
     "editbox_name/200x20 button_GuildMember=Apply | listbox_GuildMember/320x120 | button_Clear=Clear", 0, 240, 100,
     340},  // CNBeGuildMemberDlg
    {"NInterface/Data/NInstantDungeonDlg/NInstantDungeonBoardDlg.ddf", "dialog_instantdungeonBoard", "Dungeon board",
     "button_Ranking=Ranking button_HOF=Hall_of_fame | listbox_RHList/340x140 | button_PREV/22x22=< "
     "editbox_PageView/60x20 button_NEXTV/22x22=> button_RankPREV/40x22=<< button_RankNEXTV/40x22=>>",
     0, 200, 100, 360},  // CNInstantDungeonBoardDlg
    {"NInterface/Data/NInstantDungeonDlg/InstanstDungeonStatusDlg.ddf", "dialog_instants_dungeon", "Dungeon",
     "statictext_contents/300x20 | listbox_status_list/300x120", 0, 240, 100, 320},  // CNInstantDungeonStatusDlg
    {"NInterface/Data/NQuestInfoDlg/DLG_NQuestInfo_Parent.ddf", "dialog_questinfo", "Quest information",
     "editbox_subtitle/380x20 | button_goingquest=In_progress button_allquest=All_quests | "
     "button_ok@294,424/96x24=OK", 0, 200, 60,
     400, 460},  // CNQuestInfoParentDlg
    {"NInterface/Data/NQuestNoticeDlg/DLG_NQuestNotice.ddf", "dialog_questnotice", "Quest",
     "imagestatic_face/48x48 outline_face editbox_title/240x20 | editbox_explain/300x60 | button_goto=Go_there", 0,
     480, 300, 320},  // CNQuestNoticeDlg
    {"NInterface/Data/DLG_NInfo.ddf", "dialog_info", "Information", "editbox_info/300x120", 0, 240, 150,
     320},  // CNInfoDlg
    {"NInterface/Data/NDestroyItemDlg/DLG_NDestroyItemDlg.ddf", "dialog_DestroyItem", "Throw away",
     "statictext_Notice/280x40=Throw_this_item_away_for_good? | editbox_ItemName/280x20 | button_Ok=OK "
     "button_Cancel=Cancel",
     0, 240, 150, 300},  // CNDestroyItemDlg
    {"NInterface/Data/NTreasureBox/DLG_NTreasureBox.ddf", "dialog_treasurebox", "Treasure box",
     "imagestatic_box/80x80 statictext:static_status/200x40", 0, 240, 150, 320},  // CNTreasureBoxDlg
    // the spirit woman's window (pages from 124 down inside the outline) and its three pages
    {"NInterface/Data/NMudangDlg/DLG_NMudang.ddf", "dialog_mudang", "Spirits",
     "imagestatic_portrait_mudang/64x64 editbox_mudang/230x64 | button_revive=Revive button_scroll=Scrolls "
     "button_evolve=Evolve | outline_portrait_mudang/300x206 | editbox_message/300x24 | button_close=Close",
     0, 560, 100, 320},  // CNMudangDlg
    {"NInterface/Data/NMudangDlg/DLG_NMudangRevive.ddf", "dialog_revive", "",
     "statictext_now_summon/70x20=Summon combobox_now_summon/150x20 | editbox_summon_revive_explain/280x60 | "
     "button_summon_revive=Revive",
     0, 10, 124, 300, 206, true},
    {"NInterface/Data/NMudangDlg/DLG_NMudangScroll.ddf", "dialog_scroll", "",
     "statictext_now_summon/70x20=Summon combobox_now_summon/130x20 statictext_arrow/30x20=> | outline_scroll "
     "statictext_scroll/70x20=Scroll radiobutton_have_scroll_1/100x20=First statictext_scroll_percent_1/60x20 | "
     "radiobutton_have_scroll_2/100x20=Second statictext_scroll_percent_2/60x20 | editbox_summon_scroll_explain/280x40 "
     "| button_summon_scroll=Use",
     0, 10, 124, 300, 206, true},
    {"NInterface/Data/NMudangDlg/DLG_NMudangEvolve.ddf", "dialog_evolve", "",
     "statictext_now_summon/70x20=Summon combobox_now_summon/130x20 statictext_arrow/30x20=> | "
     "statictext_new_summon/70x20=Becomes listbox_new_summon/200x44 | radiobutton_evolution/88x20=Evolve "
     "radiobutton_devolution/88x20=Go_back radiobutton_transform/88x20=Change | editbox_summon_evolve_explain/280x36 | "
     "button_summon_evolve=Do_it",
     0, 10, 124, 300, 206, true},
    // the character window's horse, summon and asset pages, where its person page lies
    {"NInterface/Data/NCharStatusDlg/DLG_NCharStatus_Child_NHorse.ddf", "dialog_horse", "",
     "imagestatic_portrait/64x64 combobox_selectHorse/120x20 button_ridehorse/70x22=Ride button_free/60x22=Free | "
     "statictext_horsename/60x18=Name editbox_horsename/120x18 button_changename/80x22=Rename | "
     "statictext_horsekind/60x18=Kind statictext_horsekindname/110x18 statictext_sex/40x18=Sex statictext_sexkind/80x18 | "
     "statictext_birthday/60x18=Born statictext_birthdayname/110x18 statictext_age/40x18=Age statictext_agevalue/80x18 | "
     "statictext_life/60x18=Life statictext_lifevalue/110x18 | statictext_speed/60x18=Speed editbox_speed/60x18 "
     "button_speed/22x18=+ | statictext_strength/60x18=Strength editbox_strength/60x18 button_strength/22x18=+ | "
     "statictext_dex/60x18=Agility editbox_dex/60x18 button_dex/22x18=+ | statictext_magic/60x18=Magic "
     "editbox_magic/60x18 button_magic/22x18=+ | statictext_bonus/60x18=Points editbox_bonus/60x18 "
     "button_addstatus/90x22=Add_points | checkbox_autofood/110x18=Feed_itself statictext_free/50x18=Food "
     "editbox_need/50x18 button_oilling/60x22=Feed button_explain/60x22=Help | outline_NONAME1 outline_NONAME2 "
     "outline_NONAME3",
     0, 10, 84, 400, 410, true},
    {"NInterface/Data/NCharStatusDlg/DLG_NCharStatus_Child_NStatusSummon.ddf", "dialog_summon", "",
     "imagestatic_portrait/64x64 combobox_summons/120x20 button_takeinout/80x22=Call button_revive/70x22=Revive | "
     "statictext_name/50x18=Name editbox_name/110x18 button_changename/80x22=Rename statictext_level/40x18=Level "
     "statictext_levelvalue/40x18 | statictext_exp/50x18=Exp statictext_expvalue/80x18 statictext_life/40x18=Life "
     "statictext_lifevalue/60x18 statictext_magic1/50x18=Mana statictext_magic1value/50x18 | "
     "statictext_attackattribute/200x18 statictext_summon/160x18 | statictext_strength/70x18=Strength "
     "editbox_strength/40x18 button_strength_plus/22x18 button_strength_minus/22x18 combobox_strength/90x18 | "
     "statictext_dex/70x18=Agility editbox_dex/40x18 button_dex_plus/22x18 button_dex_minus/22x18 combobox_dex/90x18 | "
     "statictext_magic/70x18=Magic editbox_magic/40x18 button_magic_plus/22x18 button_magic_minus/22x18 "
     "combobox_magic/90x18 | statictext_life2/70x18=Stamina editbox_life2/40x18 button_life2_plus/22x18 "
     "button_life2_minus/22x18 combobox_life2/90x18 | statictext_bonus/70x18=Points editbox_bonus/40x18 "
     "button_ability_ok/60x22=Apply button_ability_cancel/60x22=Cancel button_init/60x22=Reset | "
     "statictext_totaldamage/70x18=Damage editbox_totaldamage/60x18 combobox_apowername/90x18 "
     "statictext_armourdefense/60x18=Defence editbox_armourdefense/60x18 | combobox_dpowername/90x18 "
     "checkbox_autoheal/80x18=Heal_at radiobutton_autoheal30/50x18 radiobutton_autoheal50/50x18 "
     "radiobutton_autoheal70/50x18 | radiobutton_attack/80x18=Attack radiobutton_wait/80x18=Wait "
     "combobox_scroll/100x18 button_explain/60x22=Help button_free/50x22=Free | editbox_health_explain/380x30 | "
     "outline_NONAME1 outline_NONAME2",
     0, 10, 84, 400, 410, true},
    {"NInterface/Data/NCharStatusDlg/DLG_NCharStatus_Child_NAsset.ddf", "dialog_asset", "",
     "statictext_asset/180x18=Assets statictext_wealthupdate/190x18 | statictext_serverrank/90x18=Rank "
     "editbox_serverrank/90x18 statictext_totalwealth/90x18=Wealth editbox_totalwealth/90x18 | "
     "statictext_bank/90x18=Bank statictext_bankmoney/90x18=Money editbox_bankmoney/90x18 | "
     "statictext_bankvillage/90x18=Village editbox_bankvillage/90x18 statictext_acu/60x18=Acu editbox_acu/90x18 | "
     "statictext_stock/185x18=Stocks statictext_house/185x18=Houses | listbox_stock/185x56 listbox_house/185x56 | "
     "statictext_guildinfo/380x18=Guild | statictext_guildname/60x18=Name editbox_guildname/110x18 "
     "statictext_guildpos/60x18=Post editbox_guildpos/110x18 | statictext_guildrank/60x18=Rank "
     "editbox_guildrank/110x18 | statictext_guildstock/380x18=Guild_stocks | listbox_guildstock/380x44 | "
     "statictext_battlescore/380x18=Battles | statictext_battlewin/60x18=Won editbox_battlewin/50x18 "
     "statictext_defeatscore/60x18=Lost editbox_defeatscore/50x18 statictext_battlemaxwin/60x18=Best "
     "editbox_battlemaxwin/50x18 | outline_NONAME1 outline_NONAME2 outline_NONAME3 outline_NONAME4 outline_NONAME6 "
     "outline_guildstock outline_acu",
     0, 10, 84, 400, 410, true},
    // the quest information's two pages below its buttons
    {"NInterface/Data/NQuestInfoDlg/DLG_NQuestInfo_GoingQuest.ddf", "dialog_goingquest", "",
     "outline_questlist listbox_questlist/360x120 | button_continue=Continue button_cancel=Give_up | "
     "statictext_explain/360x18=What_to_do | editbox_explain/360x100",
     0, 10, 80, 380, 330, true},
    {"NInterface/Data/NQuestInfoDlg/DLG_NQuestInfo_AllQuest.ddf", "dialog_allquest", "",
     "button_beginner=Beginners button_manufacture=Making button_world=World | listbox_list/360x200", 0, 10, 80, 380,
     330, true},
    // the guild window's two tabs over its pages
    {"NInterface/Data/NStructureDlg/Guild/DLG_MyGuildBase.ddf", "dialog_MyGuildBase", "My guild",
     "button_MyGuild/70x22=Members button_MyGuildMaster/70x22=Master", 0, 200, 60, 420, 420},  // CNMyGuildBaseDlg
    {"NInterface/Data/NStructureDlg/Guild/DLG_MyGuild.ddf", "dialog_MyGuild", "",
     "statictext_NONAME1/80x18=Guild editbox_NONAME1/110x18 statictext_NONAME2/80x18=Master editbox_NONAME2/110x18 | "
     "statictext_NONAME3/80x18=Members editbox_NONAME3/110x18 statictext_NONAME4/80x18=Level editbox_NONAME4/110x18 | "
     "listbox_NONAME1/380x200 | button_Check=Details",
     0, 10, 52, 400, 340, true},
    {"NInterface/Data/NStructureDlg/Guild/DLG_MyGuildMaster.ddf", "dialog_MyGuildMaster", "",
     "button_NONAME1=Members button_NONAME2=Points button_NONAME3=Mark button_NONAME5=Close_guild", 0, 10, 52, 400,
     40, true},
    {"NInterface/Data/NStructureDlg/Guild/DLG_MyGuildMasterManage.ddf", "dialog_MyGuildMasterManage", "",
     "listbox_NONAME1/380x180 | button_NONAME1=Accept button_NONAME2=Refuse button_NONAME3=Dismiss "
     "button_NONAME5=Back",
     0, 10, 96, 400, 296, true},
    {"NInterface/Data/NStructureDlg/Guild/DLG_MyGuildMasterStatus.ddf", "dialog_MyGuildMasterStatus", "",
     "statictext_NONAME1/100x18=Strength editbox_NONAME1/60x18 button_plus1/22x18=+ button_minus1/22x18=- | "
     "statictext_NONAME2/100x18=Agility editbox_NONAME2/60x18 button_plus2/22x18=+ button_minus2/22x18=- | "
     "statictext_NONAME3/100x18=Magic editbox_NONAME3/60x18 button_plus3/22x18=+ button_minus3/22x18=- | "
     "statictext_NONAME4/100x18=Life editbox_NONAME4/60x18 button_plus4/22x18=+ button_minus4/22x18=- | "
     "statictext_NONAME5/100x18=Luck editbox_NONAME5/60x18 button_plus5/22x18=+ button_minus5/22x18=- | "
     "statictext_NONAME6/100x18=Skill editbox_NONAME6/60x18 button_plus6/22x18=+ button_minus6/22x18=- | "
     "statictext_NONAME7/100x18=Points editbox_NONAME7/60x18 | button_accept=Apply button_cancel=Cancel | "
     "outline_NONAME1",
     0, 10, 96, 400, 296, true},
    {"NInterface/Data/NStructureDlg/Guild/DLG_MyGuildMasterMark.ddf", "dialog_MyGuildMasterMark", "",
     "statictext_NONAME1/100x18=Name_now editbox_OldName/140x18 | statictext_NONAME2/100x18=New_name "
     "editbox_NewName/140x18 button_ChangeName=Rename | statictext_NONAME3/100x18=Mark imagestatic_NONAME1/40x40 "
     "imagestatic_NONAME2/40x40 | statictext_NONAME4/100x18=Mark_name editbox_MarkName/140x18 | "
     "button_Pre/22x22=< button_Next/22x22=> button_ChangeMark=Change_mark | statictext_NONAME5/180x18 "
     "statictext_NONAME6/180x18 | outline_NONAME1 outline_NONAME2 outline_NONAME3 outline_NONAME4",
     0, 10, 96, 400, 296, true},
    // the building window: the village's plan under the ten building places its class puts there,
    // the kinds that can be built beside it, the explanation and the two buttons below
    {"NInterface/Data/NStructureDlg/DLG_CityHallConstructDlg.ddf", "dialog_cityhallconstruct", "Building",
     "statictext_background@10,70/266x160 statictext_able_structure@286,70/104x18=Can_be_built "
     "listbox_able_structure@286,90/104x140 editbox_explain@10,240/380x48 button_construction@10,296/90x22=Build "
     "button_destruction@110,296/90x22=Pull_down",
     0, 200, 100, 400, 330},  // CNCityHallConstructDlg
    // the city hall's pages in the structure window's page area
    {"NInterface/Data/NStructureDlg/DLG_Cityhall_Info.ddf", "dialog_cityhallinfo", "",
     "statictext_caption1/100x20=Village_score editbox_village_score/120x20 statictext_caption2/100x20=Residents "
     "editbox_residentnum/120x20 | statictext_caption3/100x20=Durability editbox_strdura/120x20 "
     "statictext_caption4/100x20=Chief editbox_chiefname/120x20 | listbox_ranklist/520x150 | button_board=Notice_board "
     "button_openminihome=Home_page",
     0, 7, 146, 545, 0, true},
    {"NInterface/Data/NStructureDlg/DLG_Cityhall_Info2.ddf", "dialog_cityhallinfo2", "",
     "statictext_caption1/100x20=Funds editbox_strmoney/120x20 statictext_caption2/100x20=Profit editbox_profit/120x20 "
     "| statictext_caption3/100x20=Stock_price editbox_current_price/120x20 statictext_caption4/100x20=Stocks "
     "editbox_total_stock/120x20 | listbox_inoutmoney/520x150 | button_accountbook=Account_book",
     0, 7, 146, 545, 0, true},
    {"NInterface/Data/NStructureDlg/DLG_Cityhall_StockHolder.ddf", "dialog_cityhallstockholder", "",
     "listbox_stockholder/520x180 | statictext_caption1/100x20=Holder editbox_stockholdername/150x20 "
     "button_openminihome=Home_page",
     0, 7, 146, 545, 0, true},
    {"NInterface/Data/NStructureDlg/DLG_Cityhall_GeneralMeeting.ddf", "dialog_cityhallgeneralmeeting", "",
     "editbox_explain/520x80 | statictext_caption1/100x20=Subject editbox_NONAME1/300x20 | "
     "statictext_caption2/100x20=Date editbox_date/150x20 | button_suggest=Suggest button_accept=Accept "
     "button_vote=Vote",
     0, 7, 146, 545, 0, true},
    {"NInterface/Data/NStructureDlg/DLG_Cityhall_Capital.ddf", "dialog_cityhallcapital", "",
     "statictext_NONAME1/520x40 | statictext_NONAME2/100x20=Stock_money editbox_stockmoney/150x20 "
     "button_requeststock=Ask_for_stock | statictext_NONAME5/100x20=Money editbox_money/150x20 "
     "button_tocapitalfund=To_the_fund | outline_NONAME2",
     0, 7, 146, 545, 0, true},
    {"NInterface/Data/NStructureDlg/DLG_Cityhall_God.ddf", "dialog_cityhallgod", "",
     "statictext_caption1/80x18=Guardian combobox_god_kind/120x18 button_god_kind=Choose | "
     "statictext_caption2/80x18=Since editbox_god_lastupdate/140x18 statictext_caption3/80x18=Kind "
     "editbox_god_kind/140x18 | statictext_caption4/80x18=Experience editbox_god_kindexp/140x18 "
     "statictext_caption5/80x18=Life editbox_god_life/140x18 | statictext_caption6/80x18=Level "
     "editbox_god_level/140x18 button_god_lifeup=Heal button_god_levelup=Raise | statictext_caption7/80x18=Castle "
     "editbox_castle_lastupdate/140x18 statictext_caption8/80x18=Kind editbox_castle_kind/140x18 | "
     "statictext_caption9/80x18=Experience editbox_castle_kindexp/140x18 statictext_caption10/80x18=Life "
     "editbox_castle_life/140x18 | statictext_caption11/80x18=Level editbox_castle_level/140x18 "
     "button_castle_lifeup=Repair button_castle_levelup=Raise",
     0, 7, 146, 545, 0, true},
    {"NInterface/Data/NStructureDlg/DLG_Cityhall_SetBaseMoney.ddf", "dialog_cityhallsetbasemoney", "",
     "listbox_structure/520x180 | statictext_caption1/100x20=Base_money editbox_setmoney/150x20 button_setmoney=Set",
     0, 7, 146, 545, 0, true},
    {"NInterface/Data/NStructureDlg/DLG_Cityhall_Event.ddf", "dialog_cityhallevent", "",
     "imagestatic_myvillmark/40x40 imagestatic_villagemark/40x40 statictext_caption1/80x20=Village "
     "editbox_villagename/200x20 | listbox_event/520x110 | editbox_explain/520x48 | button_prev/22x22=< "
     "button_next/22x22=> button_setup=Set_up button_startevent=Start",
     0, 7, 146, 545, 0, true},
    {"NInterface/Data/NStructureDlg/DLG_Cityhall_Chief.ddf", "dialog_cityhallchief", "",
     "statictext_caption1/80x20=Structure combobox_struct/120x20 statictext_caption2/50x20=Tax editbox_tax/80x20 "
     "button_settax=Set_tax | button_berank=Appoint button_construct=Build button_reg_resident=Residents "
     "button_admin_resident=Manage | button_hirenpc=Hire button_setnotice=Notice button_declarewar=Declare_war | "
     "statictext_Tree/120x20=Village_tree button_MakeTree=Plant combobox_eventnpc/120x20",
     0, 7, 146, 545, 0, true},
    {"NInterface/Data/NStructureDlg/DLG_Cityhall_Resident.ddf", "dialog_cityhallresident", "",
     "statictext_caption1/80x20=Chief editbox_chiefname/150x20 | statictext_caption2/80x20=Since "
     "editbox_beginchief/150x20 statictext_caption3/50x20=Until editbox_endchief/150x20 | "
     "button_residentapply=Apply button_cancel_residentapply=Withdraw | statictext_caption4/80x20=Post "
     "combobox_rank/120x20 button_rankapply=Apply button_cancel_rankapply=Withdraw",
     0, 7, 146, 545, 0, true},
    // the guild house's pages
    {"NInterface/Data/NStructureDlg/DLG_GuildStrList.ddf", "dialog_guildstrlist", "",
     "listbox_guildstrlist/520x200 | button_enter=Enter button_guildmake=Found button_guildjoin=Join", 0, 7, 146, 545,
     0, true},
    {"NInterface/Data/NStructureDlg/DLG_GuildStrUser.ddf", "dialog_guildstruser", "",
     "statictext_caption1/80x20=Guild editbox_guildname/200x20 | editbox_contract/520x80 | button_apply=Apply "
     "button_cancel1=Withdraw button_moveguild=Move",
     0, 7, 146, 545, 0, true},
    {"NInterface/Data/NStructureDlg/DLG_GuildManage.ddf", "dialog_guildmanage", "",
     "listbox_application/520x200 | button_accept=Accept button_reject=Refuse", 0, 7, 146, 545, 0, true},
    {"NInterface/Data/NStructureDlg/DLG_GuildStrChief.ddf", "dialog_guildstrchief", "",
     "statictext_caption1/80x20=Fee_rate editbox_feerate/100x20 statictext_caption2/60x20=Rent editbox_rent_fee/100x20 "
     "button_setup=Set | statictext_NONAME2/200x20=Applications | listbox_application/520x160",
     0, 7, 146, 545, 0, true},
    {"NInterface/Data/NYezoDlg/DLG_Yezo_Appointment.ddf", "dialog_Yezo_Appointment", "Appointment", "", 0, 240, 150,
     300},  // CNYezoAppointmentDlg
    // the information book's pages below its tabs, without the find box (and the item page with it)
    {"NInterface/Data/DLG_NItemInfo.ddf", "dialog_ITEMINFO", "", kItemPage, 0, 5, 48, 410, 446, true},
    {"NInterface/Data/DLG_NItemInfo_J.ddf", "dialog_ITEMINFO", "", kItemPage, 0, 5, 48, 410, 446, true},
    {"NInterface/Data/DLG_NMonsterInfo_J.ddf", "dialog_nmonsterinfo", "",
     "statictext_monster_select@10,10/80x16=Monster combobox_monster_select@90,10/150x17 "
     "button_search_detail@250,10/70x20=Details radiobutton_namesort@90,32/90x16=By_name "
     "radiobutton_levelsort@190,32/90x16=By_level imagestatic_monster_portrait@10,56/80x80 "
     "editbox_monster_info@100,56/290x80 statictext_monster_item@10,144/120x16=Drops "
     "listbox_monster_item@10,162/380x90 statictext_regen_pos@10,260/120x16=Found_in listbox_regen_pos@10,278/380x90",
     0, 5, 48, 410, 446, true},
    {"NInterface/Data/NHuntmapInfo/DLG_HuntmapInfo_J.ddf", "dialog_HuntmapInfo", "",
     "statictext_NONAME1@10,10/110x16=Hunting_area combobox_NONAME1@130,10/150x17 button_NONAME1@320,10/60x20=Go "
     "statictext_NONAME3@10,40/120x16=Maps listbox_NONAME1@10,60/160x140 editbox_NONAME1@180,60/210x140 "
     "listbox_NONAME2@10,230/380x140",
     0, 5, 48, 410, 446, true},
    {"NInterface/Data/DLG_NVillageinfo_J.ddf", "dialog_villageinfo", "",
     "statictext_villagedetail@10,10/80x16=Show combobox_villagedetail@90,10/200x17 "
     "button_warptovillage@300,10/60x20=Go listbox_villagedetail@10,40/346x200 editbox_villageinfo@10,250/346x120 "
     "checkbox_sortvillage@10,380/120x16=Sort button_Set_General_meeting@256,380/100x20=Meeting",
     0, 5, 48, 410, 446, true},
    {"NInterface/Data/NResidentsInfoDlg/DLG_NResidentsInfo_J.ddf", "dialog_NResidentsInfo", "",
     "statictext_NONAME1@10,10/80x16=Resident combobox_NONAME1@90,10/150x17 imagestatic_Portrait@10,40/80x80 "
     "editbox_NONAME1@100,40/290x80 statictext_NONAME2@10,130/80x16=Found_in listbox_NONAME1@10,150/200x120 "
     "button_NONAME1@220,150/80x20=Go",
     0, 5, 48, 410, 446, true},
    // the general meeting's letter and its vote
    {"NInterface/Data/DLG_GeneralMeetingLetter.ddf", "dialog_generalmeetingletter", "General meeting",
     "statictext_NONAME1/300x60 | statictext_NONAME2/300x40 | button_ok=Attend button_cancel=Later", 0, 240, 150,
     320},  // CNGeneralMeetingLetterDlg
    {"NInterface/Data/NStructureDlg/DLG_Cityhall_GeneralMeeting2.ddf", "dialog_cityhallgeneralmeeting2",
     "General meeting",
     "statictext_NONAME1/400x18 | statictext_NONAME0/400x18 | statictext_NONAME12/195x18=For "
     "statictext_NONAME13/195x18=Against | listbox_agreement/195x90 listbox_opposition/195x90 | "
     "editbox_agreement/195x20 editbox_opposition/195x20 | button_agreement/195x22=For "
     "button_opposition/195x22=Against | statictext_NONAME22/400x18=Talk | editbox_chat/400x80 | "
     "editbox_chatinput/310x20 button_refresh/84x22=Refresh",
     0, 180, 60, 420},  // CNCityhallGeneralMeeting2Dlg
    // the making shop's window
    {"NInterface/Data/NManufacture/DLG_NManufacture.ddf", "dialog_NManufacture", "Making shop",
     "imagestatic_NONAME1/48x48 statictext_NONAME1/200x20 combobox_NONAME1/120x20 button_item_search=Find | "
     "statictext_NONAME2/90x18=Material_1 editbox_NONAME1/90x18 statictext_NONAME3/90x18=Material_2 "
     "editbox_NONAME2/90x18 | statictext_NONAME4/90x18=Material_3 editbox_NONAME3/90x18 "
     "statictext_NONAME5/90x18=Material_4 editbox_NONAME4/90x18 | statictext_NONAME6/90x18=Tool editbox_NONAME5/90x18 "
     "statictext_NONAME7/90x18=Count editbox_NONAME6/90x18 | statictext_NONAME8/90x18=Fee editbox_NONAME7/90x18 "
     "statictext_NONAME9/90x18=Time editbox_NONAME8/90x18 | statictext_NONAME10/180x18 statictext_NONAME11/180x18 | "
     "statictext_NONAME12/180x18 statictext_NONAME13/180x18 | statictext_NONAME14/180x18 statictext_NONAME15/180x18 | "
     "outline_NONAME1 button_NONAME2=Clear button_NONAME6=Register button_NONAME3=Start | button_NONAME4=Stop "
     "button_NONAME5=Close",
     0, 250, 105, 400},  // CNManufactureDlg
    {"NInterface/Data/NEmoticonDlg/DLG_NEmoticonDlg.ddf", "dialog_emoticon", "Emotions", "", 0, 500, 300,
     222},  // CNEmoticonDlg
    {"NInterface/Data/NInstantDungeonDlg/InstantDungeonRunInfoDlg.ddf", "dialog_DungeonRunInfo", "", "", 0, 375, 60,
     60},  // CNInstantDungeonRunInfoDlg
    // the black war's run board and its result
    {"NInterface/Data/NBlackWarReformDlg/NBlackWarReformRunDlg.ddf", "dialog_blackWarReform", "",
     "statictext_char_no1/100x18 statictext_village_no1/100x18 | statictext_char_no2/100x18 "
     "statictext_village_no2/100x18 | statictext_char_no3/100x18 statictext_village_no3/100x18 | "
     "statictext_char_no4/100x18 statictext_village_no4/100x18 | statictext_char_no5/100x18 "
     "statictext_village_no5/100x18 | statictext_my_char_score/100x18 statictext_my_village_score/100x18 | "
     "editbox_Total_Status/206x40 | button_small/22x22=- button_Small_Click_Button/60x22=Board",
     0, 380, 90, 230},  // CNBlackWarReformRunDlg
    {"NInterface/Data/NBlackWarReformDlg/NBlackWarReformRewardDlg.ddf", "dialog_black_war_reform_reward",
     "Black war",
     "statictext_my_score/120x18=My_score editbox_my_score/140x18 | statictext_village_score/120x18=Village_score "
     "editbox_village_score/140x18 | statictext_my_reward/120x18=My_reward editbox_my_reward/140x18 | "
     "statictext_village_reward/120x18=Village_reward editbox_village_reward/140x18 | button_close=Close",
     0, 355, 67, 300},  // CNBlackWarReformRewardDlg
    {"NInterface/Data/NSpaceBoxDlg/NSpaceBoxDlg.ddf", "dialog_space_box", "Space box",
     "button_space_box=Space_box button_treasure=Treasures | statictext_explain/400x36 | "
     "statictext_my_inventory/190x18=Your_items statictext_space_box/190x18=In_the_box | "
     "listview_my_inventory/190x134 listview_space_box/190x134 | editbox_item_count/60x20 button_keep=Keep "
     "button_recovery=Take_back button_buy=Buy | statictext_end_time/300x18 | outline_line outline_line2 outline_line3 "
     "outline_line4 outline_line5 outline_line6",
     0, 200, 60, 420},  // CNSpaceBoxDlg
    // the reward notice: the item's picture beside the words of what was gained
    {"NInterface/Data/NNotifyGetExpAndItemDlg/DLG_NNotifyGetExpAndItem.ddf", "dialog_notifygetexpanditem", "Reward",
     "listview_item_image/40x40 editbox_explain/230x48", 0, 300, 100, 300},  // CNNotifyGetExpAndItemDlg
    {"NInterface/Data/NDailyQuestDlg2/DLG_NDailyQuest2.ddf", "dialog_dailyquest2", "Daily quest",
     kDailyQuestBoard, 0, 180, 60, 420},  // CNDailyQuest2Dlg
    {"NInterface/Data/NDailyQuestDlg3/DLG_NDailyQuest3.ddf", "dialog_dailyquest3", "Daily quest",
     kDailyQuestBoard, 0, 180, 60, 420},  // CNDailyQuest3Dlg
    {"NInterface/Data/NElectionStumpDlg/DLG_NElectionStump.ddf", "dialog_election_stump", "Election",
     "statictext_candidate/100x18=Candidate editbox_candidate/200x18 | statictext_maintenance/100x18=Promise "
     "editbox_maintenance/200x40 | button_stump_start=Speak button_stump_end=Stop button_minimum/22x22=- "
     "button_maximum/22x22=+ | outline_candidate outline_maintenance",
     0, 240, 150, 340},  // CNElectionStumpDlg
    {"NInterface/Data/NDailyQuestDlg2/DLG_HiddenQuest.ddf", "dialog_nhiddenquest", "Hidden quest",
     "listview_item_image/40x40 editbox_explain/250x60 | button_OK=Accept button_Cancel=Refuse", 0, 240, 150,
     320},  // CNHiddenQuestDlg
    {"NInterface/Data/NOpenBigItemBox/DLG_NOpenBigItemBox.ddf", "dialog_openbigitembox", "Big box",
     "editbox_greeting/380x48 | listview_bigitembox/40x40 statictext_bigitemboxcount/100x18 "
     "listview_keyitem/40x40 statictext_keyitemcount/100x18 | button_openbigitem=Open | "
     "imagestatic_ResultItem/40x40 statictext_resultdisplay/200x18 imagestatic_mark/24x24 | outline_NONAME1 "
     "outline_NONAME2",
     0, 220, 120, 400},  // CNOpenBigItemBoxDlg
    {"NInterface/Data/NBuffRoulette/NBuffRoulette.ddf", "dialog_buff_roulette", "Blessings",
     "imagestatic_NONAME1/48x48 imagestatic_NONAME2/48x48 imagestatic_NONAME3/48x48 imagestatic_NONAME4/48x48 "
     "imagestatic_NONAME5/48x48 imagestatic_NONAME6/48x48 | editbox_explain/320x48 | editbox_information/320x48 | "
     "button_roulette_start=Spin button_close=Close",
     0, 240, 120, 340},  // CNBuffRouletteDlg
    {"NInterface/Data/NServerEvent/NServerEventRank.ddf", "dialog_server_event_rank", "Server event",
     "button_server_rank=Servers button_server_daily_rank=Today button_personal_rank=Players | "
     "listbox_rank/300x140 | button_small/22x22=- button_big/22x22=+",
     0, 480, 100, 320},  // CNServerEventRankDlg
    {"NInterface/Data/NServerEvent/NServerEventQuest.ddf", "dialog_servereventquest", "",
     "imagestatic_notice/200x40 | statictext_eventtype/200x18 | statictext_amount/200x18 | statictext_time/200x18 | "
     "button_min/22x22=- button_max/22x22=+",
     0, 560, 200, 220},  // CNServerEventQuestDlg
    {"NInterface/Data/NServerEvent/ServerEventBonus.ddf", "dialog_server_event_bonus", "",
     "imagestatic_NONAME1@0,0/40x40 imagestatic_NONAME2@44,0/40x40 imagestatic_NONAME3@88,0/40x40 "
     "imagestatic_NONAME4@132,0/40x40 editbox_explain@0,44/172x40",
     0, 340, 40, 180},  // CNServerEventBonusDlg
    {"NInterface/Data/NServerEvent/NServerEventIndunInfo.ddf", "dialog_servereventinduninfo", "",
     "statictext_remaintime/180x18 | statictext_remainmonster/180x18 | statictext_score/180x18 | "
     "statictext_indunscore/180x18 | statictext_clearstep/180x18",
     0, 300, 100, 200},  // CNServerEventIndunInfoDlg
    {"NInterface/Data/NMarketConditionsDlg/DLG_MarketConditions.ddf", "dialog_MarketConditions", "Prices",
     "statictext_NONAME1/64x64 statictext_NONAME2/300x64 | combobox_NONAME1/150x20 combobox_NONAME2/150x20 "
     "button_NONAME1=Look_up | listbox_NONAME1/380x140 | button_NONAME3=Today button_NONAME4=This_week "
     "button_NONAME5=This_month | button_NONAME2=Close",
     0, 200, 100, 400},  // CNMarketConditionsDlg
    {"NInterface/Data/NMySummonDlg/DLG_NMySummon.ddf", "dialog_MySummonDlg", "My summons",
     "statictext_NONAME1/380x18=Kept_summons | listbox_mysummonlist/380x100 | button_input=Keep button_output=Take_out | "
     "statictext_NONAME2/380x18=Slots | imagestatic_slot1/48x48 imagestatic_slot2/48x48 imagestatic_slot3/48x48 | "
     "button_slot1/60x22=First button_slot2/60x22=Second button_slot3/60x22=Third | outline_slot1 outline_slot2 "
     "outline_slot3 outline_NONAME1 outline_NONAME2",
     0, 200, 100, 400},  // CNMySummonDlg
    {"NInterface/Data/NDeleteCharDlg/DLG_NDeleteChar.ddf", "dialog_NDeleteChar", "Delete character",
     "statictext_NONAME1/280x40 | statictext_NONAME2/280x18=A_deleted_character_waits_seven_days "
     "statictext_NONAME3/280x18=and_may_come_back_until_then. | statictext_NONAME4/136x18 statictext_NONAME5/136x18 | "
     "editbox_NONAME1/150x20 | button_NONAME1=Delete button_NONAME2=Cancel",
     0, 325, 200, 300},  // CNDeleteCharDlg
    // the windows whose tests stack their controls: laid out here in rows
    {"NInterface/Data/NStructureDlg/NAccountBook/DLG_AccountBookBase.ddf", "dialog_accountbookbase", "Account book",
     "button_NONAME1/90x22=Income button_NONAME2/90x22=Costs button_NONAME3/90x22=Stocks button_NONAME4/90x22=Close | "
     "outline_NONAME1",
     0, 200, 100, 420, 470},  // CNAccountBookBaseDlg
    {"NInterface/Data/NStructureDlg/NAccountBook/DLG_AccountBookPart1.ddf", "dialog_accountbook_part1", "",
     "statictext_NONAME1/120x18=Money statictext_NONAME2/120x18=Since statictext_NONAME3/120x18=Entries | "
     "editbox_NONAME1/380x20 | listbox_NONAME1/380x300",
     0, 10, 56, 400, 400, true},
    {"NInterface/Data/NAqTradeWindowDlg/DLG_NAqTradeWindow.ddf", "dialog_aqtrade", "Acu trade",
     "statictext_NONAME1/400x18 | statictext_NONAME2/90x18=Price editbox_NONAME1/100x18 statictext_NONAME3/90x18=Amount "
     "editbox_NONAME2/100x18 | statictext_NONAME4/90x18=Fee editbox_NONAME3/100x18 statictext_NONAME5/90x18=Total "
     "editbox_NONAME4/100x18 | statictext_NONAME6/195x18=Sell_offers statictext_NONAME7/195x18=Buy_offers | "
     "listbox_NONAME1/195x120 listbox_NONAME2/195x120 | statictext_NONAME8/130x18 statictext_NONAME9/130x18 "
     "statictext_NONAME10/130x18 | statictext_NONAME11/130x18 statictext_NONAME12/130x18 statictext_NONAME13/130x18 | "
     "button_NONAME1=Sell button_NONAME2=Buy button_NONAME3=Cancel | button_NONAME4=Refresh button_NONAME5=Close | "
     "outline_NONAME1 outline_NONAME2 outline_NONAME3",
     0, 160, 60, 420},  // CNAqTradeWindowDlg
    {"NInterface/Data/NTradeServerDlg/DLG_TradeBase.ddf", "dialog_tradebase", "World trade",
     "imagestatic_NONAME1/48x48 editbox_NONAME1/340x48 | button_NONAME1=Sell button_NONAME2=Buy button_NONAME3=Close | "
     "outline_NONAME1",
     0, 160, 60, 420, 470},  // CNTradeBaseDlg
    {"NInterface/Data/NTradeServerDlg/DLG_TradeSell.ddf", "dialog_tradesell", "",
     "statictext_NONAME1/195x18=Your_items statictext_NONAME2/195x18=On_sale | listview_myinventory/195x134 "
     "listview_marketstorage/195x134 | statictext_NONAME3/60x18=Kind statictext_ranktype/130x18 "
     "statictext_NONAME4/60x18=Fee_rate editbox_feerate/100x18 | statictext_NONAME5/60x18=Amount editbox_amount/70x18 "
     "statictext_NONAME6/50x18=Price editbox_price/90x18 statictext_NONAME10/50x18=Fee editbox_fee/70x18 | "
     "button_sell=Sell button_cancel_order=Cancel_order | outline_NONAME1",
     0, 0, 130, 420, 330, true},
    {"NInterface/Data/NTradeServerDlg/DLG_TradeBuy.ddf", "dialog_tradebuy", "",
     "combobox_itemtype/130x20 combobox_item/130x20 button_refresh=Refresh | listbox_orderlist/400x100 | "
     "statictext_showitem/40x40 imagestatic_NationFlag/40x24 editbox_explain/300x40 | statictext_NONAME1/80x18=Item_price "
     "editbox_itemprice/100x18 statictext_NONAME2/80x18=World_price editbox_worldmoneyprice/100x18 | "
     "statictext_NONAME3/80x18=Country editbox_nationname/100x18 statictext_NONAME4/80x18=Amount editbox_amount/100x18 | "
     "button_buy=Buy | outline_NONAME1 outline_NONAME2 outline_NONAME3",
     0, 0, 130, 420, 330, true},
    {"NInterface/Data/NSetCountryDlg/DLG_NSetCountry.ddf", "dialog_setcountry", "Country",
     "statictext_subject/380x18=Choose_the_country_you_are_from | statictext_continent/90x18=Continent "
     "combobox_continent/150x20 | statictext_country/90x18=Country combobox_country/150x20 imagestatic_flag/40x24 | "
     "statictext_setting/380x18=Settings | statictext_showcountry/90x18=Show_it radiobutton_showon/90x18=Show "
     "radiobutton_showoff/90x18=Hide | statictext_explain1/380x18 | statictext_explain2/380x18 | button_submit=Set | "
     "outline_setting",
     0, 200, 100, 420},  // CNSetCountryDlg
    {"NInterface/Data/NUserListByCountry/Dlg_NUserListByCountry.ddf", "dialog_userlistbycountry", "Players by country",
     "statictext_continent/90x18=Continent combobox_continent/150x20 | statictext_country/90x18=Country "
     "combobox_country/150x20 | listbox_userlist/380x140 | editbox_greet/380x40 | button_whisper=Whisper "
     "button_addfriend=Add_friend button_warp=Go_there | button_change=Change",
     0, 200, 100, 420},  // CNUserListByCountryDlg
    {"NInterface/Data/NRPMerchant/DLG_RPBase.ddf", "dialog_RPbase", "Points",
     "statictext_NONAME1/90x18=Points editbox_NONAME1/100x18 statictext_NONAME2/90x18=Used editbox_NONAME2/100x18 | "
     "button_List=Earned button_Merchant=Merchant",
     0, 200, 100, 420, 400},  // CNRPBaseDlg
    {"NInterface/Data/NRPMerchant/DLG_RPList.ddf", "dialog_RPList", "",
     "listbox_NONAME1/380x220 | button_pre/22x22=< statictext_noname3/80x18 button_next/22x22=>", 0, 10, 84, 400, 300,
     true},
    {"NInterface/Data/NRPMerchant/DLG_RPMerchant.ddf", "dialog_RPMerchant", "",
     "statictext_noname2/380x18 | statictext_noname3/380x18 | imagestatic_NONAME1/48x48 | listbox_NONAME1/380x160 | "
     "button_NONAME1=Buy",
     0, 10, 84, 400, 300, true},
    {"NInterface/Data/NStructureDlg/DLG_MarketUserBuySub.ddf", "dialog_marketuserbuysub", "Buy",
     "statictext_pricecond/80x18=Price combobox_itemtype/120x20 combobox_item/120x20 button_refresh=Refresh | "
     "listbox_orderlist/380x120 | imagestatic_NONAME1/40x40 statictext_itemname/160x18 statictext_itemtype/160x18 | "
     "statictext_imteinfo/160x18 statictext_charinfo/160x18 | editbox_explain/380x40 | "
     "checkbox_pricecond/120x18=At_most editbox_pricecond/100x18 editbox_itemprice/100x18 | editbox_NONAME1/100x18 "
     "editbox_amount/80x18 button_buy=Buy button_close=Close | outline_NONAME1",
     0, 200, 100, 400},  // CNMarketUserBuySubDlg
    {"NInterface/Data/NStructureDlg/DLG_MarketUserBuySub_New.ddf", "dialog_marketuserbuysub", "Buy",
     "statictext_pricecond/80x18=Price combobox_itemtype/120x20 combobox_item/120x20 button_refresh=Refresh | "
     "listbox_orderlist/380x90 | imagestatic_NONAME1/40x40 statictext_itemname/160x18 statictext_itemtype/160x18 | "
     "statictext_imteinfo/160x18 statictext_charinfo/160x18 | editbox_explain/380x36 | "
     "checkbox_pricecond/120x18=At_most editbox_pricecond/100x18 editbox_itemprice/100x18 | listbox_input/380x50 | "
     "checkbox_NONAME1/60x18=Wear checkbox_NONAME2/60x18=Arms checkbox_NONAME3/60x18=Heal checkbox_NONAME4/60x18=Food "
     "checkbox_NONAME5/60x18=Tools checkbox_NONAME6/60x18=Other | radiobutton_NONAME3/90x18=Cheapest "
     "radiobutton_NONAME4/90x18=Newest editbox_NONAME2/100x18 | editbox_NONAME1/100x18 editbox_amount/80x18 "
     "button_buy=Buy button_close=Close | outline_NONAME1 outline_NONAME2",
     0, 200, 60, 400},  // CNMarketUserBuySubDlg, the new form
    {"NInterface/Data/NStructureDlg/DLG_PostOfficeGroupList.ddf", "dialog_PostOfficeGroupList", "Group mail",
     "listbox_user_list/280x140 | statictext_recv_name/80x18=Name editbox_recv_user/190x18 | button_add=Add "
     "button_del=Remove | statictext_request_group/280x18=Add_a_group | button_~friend=Friends button_guild=Guild "
     "button_village=Village",
     0, 200, 100, 320},  // CNPostOfficeGroupListDlg
    {"NInterface/Data/NChangeGreetingDlg/DLG_NCharStatus_NSummonReset.ddf", "dialog_summonreset", "Summon reset",
     "editbox_summoninfo/280x40 | statictext_NONAME1/280x18=Set_the_summon's_points_back | button_summonreset=Reset", 0,
     200, 100, 300},  // CNSummonResetDlg
    {"NInterface/Data/NVardunDlg/DLG_VardunSiege.ddf", "dialog_vardunSiege", "Siege",
     "button_villagerank=Villages button_siegelist=Sieges", 0, 200, 100, 420, 400},  // CNVardunSiegeDlg
    {"NInterface/Data/NVardunDlg/DLG_VardunSiegeRank.ddf", "dialog_vardunsiegerank", "",
     "listbox_villagerank/380x240 | button_siege=Declare_a_siege", 0, 10, 54, 400, 300, true},
    {"NInterface/Data/NVardunDlg/DLG_VardunSiegeList.ddf", "dialog_vardunsiegelist", "",
     "statictext_NONAME1/380x18=The_sieges_to_come | listbox_siegelist/380x240", 0, 10, 54, 400, 300, true},
    };
    // The reference stays valid until static objects are destroyed at program exit, because the
    // table is a function-local static. The language runs its initialisation once, even when
    // several threads make the first call together, and later calls skip it. Being const, the
    // table cannot grow or be reordered, so a caller may keep pointers to rows between calls. A
    // caller that wants a changed row has to copy it first.
    return layouts;
}

}  // namespace testsupport
