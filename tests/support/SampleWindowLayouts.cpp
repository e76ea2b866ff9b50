#include "tests/support/SampleWindowLayouts.h"

namespace testsupport {

// The item mall's, the gacha's and the events' smaller windows, by their layouts' dialog entries and
// controls (kind:name, kind:name=Caption, or kind:nameA-B for a numbered run).
const std::vector<sSampleWindowLayout>& SampleMallWindowLayouts() {
    static const std::vector<sSampleWindowLayout> layouts = {
    {"NInterface/Data/NNewItemMallDlg/DLG_BuyWindow.ddf", "dialog_buywindow", "Buy",
     "button:button_NONAME1=Charge button:button_NONAME2=Buy button:button_NONAME3=Cancel "
     "button:button_NONAME4=+ button:button_NONAME5=- radiobutton:radiobutton_NONAME1-3 "
     "statictext:statictext_NONAME1-21 "
     "editbox:editbox_NONAME1-2"},  // CNBuyWindowDlg
    {"NInterface/Data/NNewItemMallDlg/DLG_PresentWindow.ddf", "dialog_presentwindow", "Gift",
     "button:button_NONAME1=Check button:button_NONAME2=Charge button:button_NONAME3=Send "
     "button:button_NONAME4=Cancel button:button_NONAME5=+ button:button_NONAME6=- "
     "radiobutton:radiobutton_NONAME1-3 statictext:statictext_NONAME1-29 "
     "editbox:editbox_NONAME1-4 combobox:combobox_NONAME1"},  // CNPresentWindowDlg
    {"NInterface/Data/NNewItemMallDlg/DLG_NNewItemMallInfo.ddf", "dialog_info", "Item details",
     "statictext:statictext_NONAME1-11 "
     "button:button_NONAME1=Charge button:button_NONAME2=Close"},  // CNNewItemMallInfoDlg
    {"NInterface/Data/NNewItemMallDlg/DLG_PresentInfoWindow.ddf", "dialog_presentinfo", "Gift details",
     "statictext:statictext_NONAME1-12 "
     "button:button_NONAME1=Send button:button_NONAME2=Cancel"},  // CNPresentInfoWindowDlg
    {"NInterface/Data/NItemMall/DLG_NItemMallGiveStatus.ddf", "dialog_itemmallgivestatus", "Gift status",
     "statictext:statictext_itemimage editbox:editbox_itemexplain editbox:editbox_statusexpain "
     "statictext:statictext_Str statictext:statictext_Vit statictext:statictext_Dex "
     "statictext:statictext_Hnd statictext:statictext_Mag statictext:statictext_Luk button:button_OK "
     "button:button_Cancel outline:outline_NONAME1 button:button_Str_Plus button:button_Vit_Plus "
     "button:button_Dex_Plus button:button_Hnd_Plus button:button_Mag_Plus button:button_Luk_Plus "
     "button:button_Str_Minus button:button_Vit_Minus button:button_Dex_Minus button:button_Hnd_Minus "
     "button:button_Mag_Minus button:button_Luk_Minus statictext:statictext_bonus editbox:editbox_Str "
     "editbox:editbox_Vit editbox:editbox_Dex editbox:editbox_Hnd editbox:editbox_Mag "
     "editbox:editbox_Luk editbox:editbox_bonus"},  // CNItemMallGiveStatusDlg
    {"NInterface/Data/NItemMallProductDlg/DLG_NItemMallProduct.ddf", "dialog_itemMallProduct", "Products",
     "statictext:statictext_NONAME1-2 imagestatic:imagestatic_NONAME1-5 editbox:editbox_NONAME1-5 "
     "statictext:statictext_NONAME3 button:button_NONAME1-2"},  // CNItemMallProductDlg
    {"Ninterface/Data/NGachaDlg/DLG_NGachaDlg.ddf", "dialog_Gacha", "Gacha",
     "button:button_close button:button_gamestart=Start button:button_ItemMall button:button_Onemore "
     "button:button_top button:button_box1-5 button:button_buykey=Buy_keys editbox:editbox_Explain "
     "imagestatic:imagestatic_NONAME1 button:button_choosegoldkey button:button_choosesilverkey "
     "button:button_choosechoosekeypiece button:button_choosebronzekey button:button_NONAME1 "
     "editbox:editbox_topnotice button:button_choosekeyclose", 48},  // CNGachaDlg
    {"NInterface/Data/NMofuMofuList/DLG_NMofuMofuList.ddf", "dialog_MofuMofu_List", "Event list",
     "listbox:listbox_ApplyList button:button_confirm button:button_close"},  // CNMofuMofuListDlg
    {"NInterface/Data/NNewItemMallDlg/DLG_BuySecondWindow.ddf", "dialog_buysecondwindow", "Buy",
     "statictext:statictext_NONAME1 editbox:editbox_NONAME2 editbox:editbox_NONAME1 "
     "button:button_NONAME1"},  // CNBuySecondWindowDlg
    {"NInterface/Data/NNamingQuest/DLG_NNamingQuestList.ddf", "dialog_namingquestlist", "Naming quests",
     "statictext:statictext_NONAME1-5 imagestatic:imagestatic_portrait editbox:editbox_questexplain "
     "editbox:editbox_title editbox:editbox_monstername editbox:editbox_monsternumber "
     "editbox:editbox_naming editbox:editbox_adv outline:outline_NONAME1 listbox:listbox_quest_select "
     "button:button_queststart=Start"},  // CNNamingQuestListDlg
    {"NInterface/Data/NNamingQuest/DLG_NSelectNaming.ddf", "dialog_selectnaming", "Names",
     "listbox:listbox_naming button:button_reset button:button_select"},  // CNSelectNamingDlg
    {"NInterface/Data/NKindbloomDlg/DLG_KindbloomDlg.ddf", "dialog_kindbloom", "Flower event",
     "button:button_accept"},  // CNKindbloomDlg
    {"NInterface/Data/NSystemRewardList/DLG_NSystemRewardList.ddf", "dialog_systemreward", "Rewards",
     "imagestatic:imagestatic_portrait statictext:statictext_explain listbox:listbox_reward "
     "button:button_refresh button:button_recieve"},  // CNSystemRewardListDlg
    {"NInterface/Data/NQuestSelectItem/DLG_NQuestSelectItem.ddf", "dialog_questselectitem", "Pick a reward",
     "listbox:listbox_itemlist button:button_receive"},  // CNQuestSelectItemDlg
    {"NInterface/Data/NNewNotify/DLG_NNewNotify.ddf", "dialog_newnotify", "Notice",
     "editbox:editbox_notify imagestatic:imagestatic_portrait"},  // CNNewNotifyDlg
    {"NInterface/Data/NAuctionEventDlg/DLG_AuctionEventDlg.ddf", "dialog_AuctionEvent", "Auction",
     "imagestatic:imagestatic_AUCTIONC statictext:statictext_congra"},  // CNAuctionEventDlg
    {"NInterface/Data/NSystemRewardList/DLG_ExchangeStock.ddf", "dialog_exchangestock", "Stock exchange",
     "statictext:statictext_secondpassword statictext:statictext_bank "
     "statictext:statictext_bankaccount statictext:statictext_village "
     "statictext:statictext_stockamount statictext:statictext_sellamount "
     "editbox:editbox_secondpassword editbox:editbox_bankaccount editbox:editbox_stockamount "
     "combobox:combobox_sellamount combobox:combobox_bank combobox:combobox_village "
     "button:button_exchange"},  // CNExchangeStockDlg
    {"NInterface/Data/NChristnasEventDlg/NChristnasEventDlg_PineTree.ddf", "dialog_christnasevent", "Christmas event",
     "button:button_donationmaterial button:button_maketree=Make_tree editbox:editbox_explain "
     "listview:listview_item1-6 editbox:editbox_itemname1-6 editbox:editbox_itemmaxnum1-6 "
     "editbox:editbox_itemnum1-6", 48},  // CNChristnasEventDlg
    {"NInterface/Data/NChristmasQuestDlg/ChristmasQuestDlg.ddf", "dialog_ChristmasQuestlist", "Christmas quest",
     "imagestatic:imagestatic_portraiticon editbox:editbox_questexplain listbox:listbox_quest_select "
     "button:button_queststart=Start"},  // CNChristmasQuestDlg
    {"NInterface/Data/NNewYear/DLG_NNewYear.ddf", "dialog_newyear", "",
     "button:button_check@10,8/280x38=Open_the_new_year's_gift"},  // CNNewYearDlg
    {"NInterface/Data/CharTransformDlg/TransformCharInfoDlg.ddf", "dialog_CharTransformInfo", "Transformation",
     "outline:outline_image_line outline:outline_spirit imagestatic:imagestatic_item_sealed "
     "imagestatic:imagestatic_PORTRAIT button:button_transform_item_use button:button_transform_ok "
     "button:button_transform_cancel button:button_1_day button:button_7_day button:button_30_day "
     "button:button_char_story button:button_close button:button_left button:button_right "
     "statictext:statictext_Name statictext:statictext_remain_time statictext:statictext_synchro "
     "statictext:statictext_strength statictext:statictext_dex statictext:statictext_magic "
     "statictext:statictext_life statictext:statictext_armourdefense statictext:statictext_spirit "
     "statictext:statictext_luck statictext:statictext_dexterity editbox:editbox_remain_time "
     "editbox:editbox_read editbox:editbox_strength editbox:editbox_dex editbox:editbox_magic "
     "editbox:editbox_life editbox:editbox_armourdefense editbox:editbox_luck "
     "editbox:editbox_dexterity editbox:editbox_weapon_effect outline:outline_stat_line"},  // CNTransformCharInfoDlg
    {"NInterface/Data/CharTransformDlg/TransformCharStoryDlg.ddf", "dialog_CharTransformStory", "Transformation story",
     "listbox:listbox_transform_char_story button:button_read button:button_close"},  // CNTransformCharStoryDlg
    {"NInterface/Data/CharTransformDlg/TransformCharStoryReadDlg.ddf", "dialog_CharTransformStoryRead", "Story",
     "button:button_close"},  // CNTransformCharStoryReadDlg
    {"NInterface/Data/NAttendCheck/DLG_NAttendNotice.ddf", "dialog_attendnotice", "Attendance",
     "editbox:editbox_notice editbox:editbox_information "
     "button:button_stamp button:button_cancel"},  // CNAttendNoticeDlg
    {"Ninterface/Data/NGachaDlg/DLG_NGachaDlgNew.ddf", "dialog_GachaNew", "Box gacha",
     "imagestatic:imagestatic_bestitem button:button_key_buy button:button_close "
     "button:button_gamestart=Start editbox:editbox_exlain editbox:editbox_explain2 editbox:editbox_rareitem "
     "editbox:editbox_rareitem_name listview:listview_rareitem editbox:editbox_topnotice "
     "listview:listView_give_item0-7 editbox:editbox_give_item_name0-7", 48},  // CNGachaNewDlg
    {"Ninterface/Data/NGachaDlg/DLG_NChoiseItemGameStartDlg.ddf", "dialog_NChoiseItemGameStart", "Pick an item",
     "button:button_choise_item_gamestart=Start button:button_close imagestatic:imagestatic_background "
     "button:button_item0-3 editbox:editbox_itemname0-3 editbox:editbox_explain", 48},  // CNChoiseItemGameStartDlg
    {"Ninterface/Data/NGachaDlg/DLG_NOpenBoxDlg.ddf", "dialog_openbox", "Open the box",
     "button:button_skip button:button_close button:button_fish0-4 imagestatic:imagestatic_fishbox "
     "imagestatic:imagestatic_boxopen", 48},  // CNOpenBoxDlg
    {"Ninterface/Data/NGachaDlg/DLG_NRecievedItemDlg.ddf", "dialog_recieved_item", "Received items",
     "button:button_close button:button_restart button:button_init editbox:editbox_recieved_item "
     "editbox:editbox_item_name listview:listview_item imagestatic:imagestatic_background "
     "imagestatic:imagestatic_bestitem", 48},  // CNRecievedItemDlg
    {"NInterface/Data/NAmberBoxDlg/NAmberBoxDlg.ddf", "dialog_amberbox", "Amber box",
     "listview:listview_itemlist outline:outline_NONAME1 editbox:editbox_explain "
     "statictext:statictext_itemname0-2 statictext:statictext_itemnum0-2 button:button_itemget0-2 "
     "button:button_itemclick0-2 listview:listview_item0-2", 48},  // CNAmberBoxDlg
    {"NInterface/Data/NCharRoulette/NCharRoulette.ddf", "dialog_char_roulette", "Roulette",
     "editbox:editbox_explain editbox:editbox_information button:button_close "
     "button:button_roulette_start"},  // CNCharRouletteDlg
    {"Ninterface/Data/NYesOrNoDlg/NYesOrNoDlg.ddf", "dialog_yes_or_no", "Question",
     "button:button_yes button:button_no editbox:editbox_explain"},  // CNYesOrNoDlg
    {"Ninterface/Data/NHelperDlg/NHelperMiniDlg.ddf", "dialog_helper_mini", "Helper",
     "button:button_helper_mini"},  // CNHelperMiniDlg
    {"Ninterface/Data/NHelperDlg/NHelper_Question_or_Answer.ddf", "dialog_question_or_answer", "Question and answer",
     "statictext:statictext_title statictext:statictext_contents editbox:editbox_title "
     "editbox:editbox_contents button:button_NONAME1"},  // CNHelperQuestionOrAnswerDlg
    {"Ninterface/Data/NHelperDlg/NHelper_Question_List.ddf", "dialog_question_list", "Questions",
     "statictext:statictext_question_list listbox:listbox_list editbox:editbox_contents "
     "button:button_answer button:button_gm_del_question"},  // CNHelperQuestionListDlg
    {"Ninterface/Data/NHelperDlg/NHelper_Answer_Complete.ddf", "dialog_answer_complete", "Answered",
     "statictext:statictext_title statictext:statictext_contents editbox:editbox_title "
     "editbox:editbox_contents button:button_satisfaction button:button_dissatisfaction"},  // CNHelperAnswerCompleteDlg
    {"NInterface/Data/NPVPLeagueDlg/DLG_NPVPLeague.ddf", "dialog_pvpleague", "PVP league",
     "statictext:statictext_portrait statictext:statictext_NONAME2-6 statictext:statictext_name "
     "statictext:statictext_level statictext:statictext_score statictext:statictext_grade "
     "statictext:statictext_NONAME11 statictext:statictext_NONAME13 button:button_request "
     "button:button_cancel listbox:listbox_score listbox:listbox_top outline:outline_NONAME1-2"},  // CNPVPLeagueDlg
    {"Ninterface/Data/NGacha2Dlg/DLG_NGacha2Dlg.ddf", "dialog_Gacha2", "Gacha",
     "button:button_close button:button_gamestart=Start button:button_ItemMall button:button_Onemore "
     "button:button_top button:button_box1-5 button:button_buykey=Buy_keys editbox:editbox_Explain "
     "imagestatic:imagestatic_NONAME1 button:button_choosegoldkey button:button_NONAME1 "
     "editbox:editbox_topnotice button:button_choosekeyclose", 48},  // CNGacha2Dlg
    {"NInterface/Data/NNewYearEventRouletteDlg/DLG_NNewYearEventRoulette.ddf", "dialog_NewYear_Roulette",
     "New year roulette",
     "button:button_roulette_start button:button_close editbox:editbox_explain "
     "editbox:editbox_information"},  // CNNewYearEventRouletteDlg
    {"Ninterface/Data/NElixirDlg/NElixirStatusDlg.ddf", "dialog_elixir", "Elixir",
     "statictext:statictext_strength statictext:statictext_hand statictext:statictext_dex "
     "statictext:statictext_magic statictext:statictext_wisdom statictext:statictext_life "
     "editbox:editbox_strength editbox:editbox_hand editbox:editbox_dex editbox:editbox_magic "
     "editbox:editbox_wisdom editbox:editbox_life button:button_strength_plus button:button_hand_plus "
     "button:button_dex_plus button:button_magic_plus button:button_wisdom_plus "
     "button:button_life_plus button:button_strength_minus button:button_hand_minus "
     "button:button_dex_minus button:button_magic_minus button:button_wisdom_minus "
     "button:button_life_minus statictext:statictext_bonus editbox:editbox_bonus "
     "imagestatic:imagestatic_bonus button:button_statusapply=Apply button:button_statusclear=Reset "
     "statictext:statictext_end_time statictext:statictext_time outline:outline_NONAME1"},  // CNElixirStatusDlg
    {"Ninterface/Data/NElixirDlg/NElixirUseDlg.ddf", "dialog_elixirUse", "Use elixir",
     "statictext:statictext_NONAME1-5 combobox:combobox_multiple editbox:editbox_point "
     "editbox:editbox_water button:button_cancel button:button_ok"},  // CNElixirUseDlg
    {"Ninterface/Data/NElixirDlg/NElixirNPCDlg.ddf", "dialog_elixir_npc", "Elixir",
     "statictext_portrait_image/120x20 statictext_item_type/120x20 statictext_my_inventory/120x20 | "
     "statictext_change_item/120x20 combobox_item_type/110x20 | listbox_item_kind/400x60 | "
     "listview_my_inventory/400x90 | listview_listbox_select_item/48x48 button_item_change/96x22=Change "
     "button_close/96x22=Close | editbox_change_item_name/142x20 editbox_explian/240x20"},  // CNElixirNPCDlg
    {"NInterface/Data/NValantineDlg/DLG_NValantine.ddf", "dialog_ValantineNotice", "Valentine",
     "statictext:statictext_Qusetion button:button_couple button:button_solo"},  // CNValantineDlg
    {"NInterface/Data/NNewSelectBoxDlg/DLG_NNewSelectBox.ddf", "dialog_newselectbox", "Select box",
     "imagestatic:imagestatic_NONAME3 imagestatic:imagestatic_NONAME1 imagestatic:imagestatic_center "
     "imagestatic:imagestatic_getitem button:button_NONAME1-12 button:button_close "
     "editbox:editbox_NONAME1 editbox:editbox_getitem outline:outline_NONAME1-3"},  // CNNewSelectBoxDlg
    {"NInterface/Data/NPlayMatchDlg/Dlg_NGuildDungeon.ddf", "dialog_guilddungeon", "Guild dungeon",
     "listbox:listbox_dungeonlist button:button_apply statictext:statictext_NONAME1 "
     "statictext:statictext_itemimage statictext:statictext_itemname listbox:listbox_itemlist"},  // CNGuildDungeon2Dlg
    {"NInterface/Data/NPlayMatchDlg/DLG_NGuildHutmapRequest.ddf", "dialog_huntmapwarrequest", "Hunting ground request",
     "statictext:statictext_npcmenu1-2 combobox:combobox_NONAME1 button:button_NONAME1-3 "
     "statictext:statictext_NONAME1 listbox:listbox_NONAME2"},  // CNGuildHutmapRequestDlg
    };
    return layouts;
}

}  // namespace testsupport
