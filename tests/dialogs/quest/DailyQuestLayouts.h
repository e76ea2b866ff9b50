#pragma once
// Small layouts of the daily quest, the reward notice and the stock distribution, with the controls
// their classes build.
#include "tests/dialogs/quest/QuestLayouts.h"

namespace questtest {

inline const sLayout& DailyQuestLayout() {
    static const sLayout layout{"NInterface/Data/NDailyQuestDlg/DLG_NDailyQuest.ddf",
                                "dialog_dailyquest",
                                {{"imagestatic", "imagestatic_portrait", 4214},
                                 {"statictext", "statictext_NONAME1", 4216},
                                 {"statictext", "statictext_NONAME2", 4217},
                                 {"statictext", "statictext_NONAME3", 4218},
                                 {"statictext", "statictext_NONAME4", 4219},
                                 {"button", "button_questrefresh", 4220},
                                 {"button", "button_queststart", 4221},
                                 {"button", "button_queststop", 4222},
                                 {"editbox", "editbox_questexplain", 4223},
                                 {"editbox", "editbox_condition_fee", 4224},
                                 {"editbox", "editbox_condition_monster", 4225},
                                 {"editbox", "editbox_monster_num", 4226},
                                 {"editbox", "editbox_condition_time", 4227},
                                 {"editbox", "editbox_reward_item", 4228},
                                 {"editbox", "editbox_reward_num", 4229},
                                 {"editbox", "editbox_reward_exp", 4230},
                                 {"listbox", "listbox_quest_select", 4231}}};
    return layout;
}
inline void WriteDailyQuestLayout() { WriteLayout(DailyQuestLayout()); }

inline const sLayout& NotifyGetExpAndItemLayout() {
    static const sLayout layout{"NInterface/Data/NNotifyGetExpAndItemDlg/DLG_NNotifyGetExpAndItem.ddf",
                                "dialog_notifygetexpanditem",
                                {{"editbox", "editbox_explain", 4234}}};
    return layout;
}
inline void WriteNotifyGetExpAndItemLayout() { WriteLayout(NotifyGetExpAndItemLayout()); }

inline const sLayout& StockDistributionLayout() {
    static const sLayout layout{"NInterface/Data/NStockDistributionDlg/DLG_NStockDistribution.ddf",
                                "dialog_stock_distribution",
                                {{"statictext", "statictext_NONAME1", 4241},
                                 {"button", "button_buy", 4242},
                                 {"button", "button_reject", 4243},
                                 {"editbox", "editbox_explain", 4244},
                                 {"editbox", "editbox_num", 4245}}};
    return layout;
}
inline void WriteStockDistributionLayout() { WriteLayout(StockDistributionLayout()); }

}  // namespace questtest
