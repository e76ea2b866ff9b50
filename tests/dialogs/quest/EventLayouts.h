/*
 * Keeps eight fixed dialog layouts for the tests and writes them out through WriteLayout. A layout
 * function holds its sLayout in a local static, built on the first call and shared by later
 * callers, so the returned reference stays valid for the rest of the run. Each layout function has
 * its own Write function, and WriteEventLayouts runs all eight in a row. A test has to write a
 * layout before it creates the dialog that loads it. The control numbers do not overlap between
 * the eight layouts.
 */
#pragma once
// Small layouts of the server event panels, the monster attack poster, the election stump, the chat
// filter and the discard confirmation, with the controls their classes build.
#include "tests/dialogs/quest/QuestLayouts.h"

namespace questtest {

// A control entry gives the class, the name and a number, here 409 to 414 in order. The prefix of
// the name repeats the class.
inline const sLayout& EventQuestLayout() {
    static const sLayout layout{"NInterface/Data/NServerEvent/NServerEventQuest.ddf",
                                "dialog_servereventquest",
                                {{"imagestatic", "imagestatic_notice", 409},
                                 {"statictext", "statictext_time", 410},
                                 {"statictext", "statictext_eventtype", 411},
                                 {"statictext", "statictext_amount", 412},
                                 {"button", "button_min", 413},
                                 {"button", "button_max", 414}}};
    return layout;
}

// The numbers 403 to 408 end right below the quest panel's, so a seventh control here could not
// take 409 without sharing it with imagestatic_notice.
inline const sLayout& EventRankLayout() {
    static const sLayout layout{"NInterface/Data/NServerEvent/NServerEventRank.ddf",
                                "dialog_server_event_rank",
                                {{"button", "button_server_rank", 403},
                                 {"button", "button_server_daily_rank", 404},
                                 {"button", "button_personal_rank", 405},
                                 {"button", "button_big", 406},
                                 {"button", "button_small", 407},
                                 {"listbox", "listbox_rank", 408}}};
    return layout;
}

// Uses 415 to 419, with 420 already taken by the next panel. The four images differ by name and
// number alone.
inline const sLayout& EventBonusLayout() {
    static const sLayout layout{"NInterface/Data/NServerEvent/ServerEventBonus.ddf",
                                "dialog_server_event_bonus",
                                {{"imagestatic", "imagestatic_NONAME1", 415},
                                 {"imagestatic", "imagestatic_NONAME2", 416},
                                 {"imagestatic", "imagestatic_NONAME3", 417},
                                 {"imagestatic", "imagestatic_NONAME4", 418},
                                 {"editbox", "editbox_explain", 419}}};
    return layout;
}

// Static texts only, 420 to 424. The numbers 425 to 427 belong to none of the layouts here.
inline const sLayout& EventIndunInfoLayout() {
    static const sLayout layout{"NInterface/Data/NServerEvent/NServerEventIndunInfo.ddf",
                                "dialog_servereventinduninfo",
                                {{"statictext", "statictext_remaintime", 420},
                                 {"statictext", "statictext_remainmonster", 421},
                                 {"statictext", "statictext_score", 422},
                                 {"statictext", "statictext_indunscore", 423},
                                 {"statictext", "statictext_clearstep", 424}}};
    return layout;
}

inline const sLayout& MonsterAttackLayout() {
    static const sLayout layout{"NInterface/Data/NMonsterAttackEventDlg/NMonsterAttackEventDlg.ddf",
                                "dialog_MonsterAttackEvent",
                                {{"imagestatic", "imagestatic_wanted", 358}, {"statictext", "statictext_remain_time", 359}}};
    return layout;
}

// Candidate and maintenance have the same three controls, told apart by the end of the name: edit
// boxes 251 and 252, texts 253 and 254, outlines 255 and 256.
inline const sLayout& ElectionStumpLayout() {
    static const sLayout layout{"NInterface/Data/NElectionStumpDlg/DLG_NElectionStump.ddf",
                                "dialog_election_stump",
                                {{"button", "button_stump_start", 247},
                                 {"button", "button_stump_end", 248},
                                 {"button", "button_minimum", 249},
                                 {"button", "button_maximum", 250},
                                 {"editbox", "editbox_candidate", 251},
                                 {"editbox", "editbox_maintenance", 252},
                                 {"statictext", "statictext_candidate", 253},
                                 {"statictext", "statictext_maintenance", 254},
                                 {"outline", "outline_candidate", 255},
                                 {"outline", "outline_maintenance", 256}}};
    return layout;
}

// The suffixes NONAME1 to NONAME5 occur twice, so the class prefix is what keeps the names unique.
// Text n has the number 381 + n and check box n has 386 + n: the third pair is 384 and 389.
inline const sLayout& SetChatLayout() {
    static const sLayout layout{"NInterface/Data/NSetChatDlg/DLG_SetChatDlg.ddf",
                                "dialog_SetChat",
                                {{"statictext", "statictext_NONAME1", 382},
                                 {"statictext", "statictext_NONAME2", 383},
                                 {"statictext", "statictext_NONAME3", 384},
                                 {"statictext", "statictext_NONAME4", 385},
                                 {"statictext", "statictext_NONAME5", 386},
                                 {"checkbox", "checkbox_NONAME1", 387},
                                 {"checkbox", "checkbox_NONAME2", 388},
                                 {"checkbox", "checkbox_NONAME3", 389},
                                 {"checkbox", "checkbox_NONAME4", 390},
                                 {"checkbox", "checkbox_NONAME5", 391}}};
    return layout;
}

// The names here mix upper and lower case after the underscore, unlike the other layouts' named
// controls, so copy them exactly.
inline const sLayout& DestroyItemLayout() {
    static const sLayout layout{"NInterface/Data/NDestroyItemDlg/DLG_NDestroyItemDlg.ddf",
                                "dialog_DestroyItem",
                                {{"statictext", "statictext_Notice", 428},
                                 {"editbox", "editbox_ItemName", 429},
                                 {"button", "button_Ok", 430},
                                 {"button", "button_Cancel", 431}}};
    return layout;
}

// The wrappers take no argument and return nothing, which lets WriteEventLayouts hold them in one
// list.
inline void WriteEventQuestLayout() { WriteLayout(EventQuestLayout()); }
inline void WriteEventRankLayout() { WriteLayout(EventRankLayout()); }
inline void WriteEventBonusLayout() { WriteLayout(EventBonusLayout()); }
inline void WriteEventIndunInfoLayout() { WriteLayout(EventIndunInfoLayout()); }
// Passes a second argument that the other layouts leave at its default. Fixing it in the wrapper
// keeps the signature the same as its neighbours'.
inline void WriteMonsterAttackLayout() { WriteLayout(MonsterAttackLayout(), 50); }
inline void WriteElectionStumpLayout() { WriteLayout(ElectionStumpLayout()); }
inline void WriteSetChatLayout() { WriteLayout(SetChatLayout()); }
inline void WriteDestroyItemLayout() { WriteLayout(DestroyItemLayout()); }
inline void WriteEventLayouts() {
    // The element type is deduced from the list, so the entries must share one function type; a
    // writer with a parameter would not compile here. A new layout is written by this loop only
    // once its wrapper is added to the list.
    for (auto write : {&WriteEventQuestLayout, &WriteEventRankLayout, &WriteEventBonusLayout, &WriteEventIndunInfoLayout,
                       &WriteMonsterAttackLayout, &WriteElectionStumpLayout, &WriteSetChatLayout, &WriteDestroyItemLayout})
        write();
}

}  // namespace questtest
