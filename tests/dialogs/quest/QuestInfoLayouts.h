/*
 * Describes each dialog as a file path, a dialog name and a list of controls, and writes those
 * descriptions out for the dialogs to load. Each layout is a static built on first use and
 * returned by reference, so a test can read the same description that was written. The order of
 * the controls matters as well as their numbers, because WriteLayout places them by position in
 * the list.
 */
#pragma once
// Small layouts of the quest information window and its pages, the quest notice and the two key
// binding dialogs, written into the current game folder.
#include <string>

#include "tests/dialogs/quest/QuestLayouts.h"

namespace questtest {

inline const sLayout& QuestInfoLayout() {
    static const sLayout layout{"NInterface/Data/NQuestInfoDlg/DLG_NQuestInfo_Parent.ddf",
                                "dialog_questinfo",
                                {{"editbox", "editbox_subtitle", 462},
                                 {"button", "button_goingquest", 463},
                                 {"button", "button_allquest", 464},
                                 {"button", "button_ok", 465}}};
    return layout;
}

inline const sLayout& GoingQuestLayout() {
    static const sLayout layout{"NInterface/Data/NQuestInfoDlg/DLG_NQuestInfo_GoingQuest.ddf",
                                "dialog_goingquest",
                                {{"outline", "outline_questlist", 466},
                                 {"listbox", "listbox_questlist", 467},
                                 {"button", "button_continue", 468},
                                 {"button", "button_cancel", 469},
                                 {"statictext", "statictext_explain", 470},
                                 {"editbox", "editbox_explain", 471}}};
    return layout;
}

inline const sLayout& AllQuestLayout() {
    static const sLayout layout{"NInterface/Data/NQuestInfoDlg/DLG_NQuestInfo_AllQuest.ddf",
                                "dialog_allquest",
                                {{"button", "button_beginner", 472},
                                 {"button", "button_manufacture", 473},
                                 {"button", "button_world", 474},
                                 {"listbox", "listbox_list", 475}}};
    return layout;
}

// Opening the window builds both pages at once, so the three layouts are needed together.
inline void WriteQuestInfoLayouts() {
    WriteLayout(QuestInfoLayout());
    WriteLayout(GoingQuestLayout());
    WriteLayout(AllQuestLayout());
}

inline const sLayout& QuestNoticeLayout() {
    static const sLayout layout{"NInterface/Data/NQuestNoticeDlg/DLG_NQuestNotice.ddf",
                                "dialog_questnotice",
                                {{"imagestatic", "imagestatic_face", 476},
                                 {"outline", "outline_face", 477},
                                 {"button", "button_goto", 478},
                                 {"editbox", "editbox_title", 479},
                                 {"editbox", "editbox_explain", 480}}};
    return layout;
}
inline void WriteQuestNoticeLayout() { WriteLayout(QuestNoticeLayout()); }

inline const sLayout& MyKeyLayout() {
    // The lambda runs once, on the first call, because most of the controls are generated and do
    // not fit a plain initializer.
    static const sLayout layout = [] {
        // The controls keep bare character pointers, so the strings have to outlive the lambda. A
        // fixed array also keeps them in place, whereas a growing vector would move them and leave
        // earlier pointers dangling.
        static std::string names[35];
        sLayout l{"Ninterface/Data/NMyKey/NMyKey.ddf",
                  "dialog_mykey",
                  {{"statictext", "statictext_explain", 951}, {"outline", "outline_NONAME0", 952}}};
        auto add = [&](const char* kind, const char* prefix, int count, int first, int at) {
            for (int i = 0; i < count; ++i) {
                // The name is stored before its pointer is taken; slot 25 + 2, for example, holds
                // "statictext_NONAME2" with number 980.
                names[at + i] = prefix + std::to_string(i);
                l.controls.push_back({kind, names[at + i].c_str(), static_cast<SI16>(first + i)});
            }
        };
        // The three runs take numbers 953 to 977, 978 to 982 and 983 to 987, and slots 0 to 24, 25
        // to 29 and 30 to 34. Together they fill the 35 names exactly, so a longer run needs a
        // larger array and new starting slots. With the two controls above they make 37.
        add("checkbox", "checkbox_NONAME", 25, 953, 0);
        add("statictext", "statictext_NONAME", 5, 978, 25);
        add("editbox", "editbox_NONAME", 5, 983, 30);
        return l;
    }();
    return layout;
}
// tall enough for its 37 controls
inline void WriteMyKeyLayout() { WriteLayout(MyKeyLayout(), 420); }

inline const sLayout& MyKeyMiniLayout() {
    static const sLayout layout{"Ninterface/Data/NMyKey/NMyKeyMini.ddf",
                                "dialog_mykeymini",
                                {{"button", "button_alt0", 990},
                                 {"button", "button_alt1", 991},
                                 {"button", "button_alt2", 992},
                                 {"button", "button_alt3", 993},
                                 {"button", "button_alt4", 994},
                                 {"button", "button_big_window", 989}}};
    return layout;
}
inline void WriteMyKeyMiniLayout() { WriteLayout(MyKeyMiniLayout()); }

}  // namespace questtest
