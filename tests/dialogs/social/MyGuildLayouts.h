/*
 * Writes eight layout files for the guild windows: the base window, its five pages, the applicants
 * dialog and the recommendation dialog. WriteLayouts runs all the writers and is what the
 * fixture's SetUp calls; WriteBaseLayout brings the pages along. The control lists are given in
 * place or put together with Numbered, then passed to strtest::WriteLayout. The functions that
 * return plain names repeat controls of the base, applicants and recommendation layouts, so a
 * renamed control has to change in both places.
 */
#pragma once
// The layouts of the my-guild window, its five pages, the applicants dialog and the guild war
// recommendation dialog, with the controls the classes make, written into the current game folder.
#include <string>
#include <vector>

#include "tests/dialogs/base/structure/StrLayouts.h"

namespace myguildtest {

// Has to stay ahead of the three paths below, which are built from it at start-up in the order of
// definition.
inline const std::string kFolder = "NInterface/Data/NStructureDlg/Guild/";
inline const std::string kBaseLayout = kFolder + "DLG_MyGuildBase.ddf";
inline const std::string kApplicantsLayout = kFolder + "DLG_BeGuildMember.ddf";
inline const std::string kRecommendLayout = kFolder + "DLG_GuildWarRecommand.ddf";

// Names two of the three buttons in the base layout; button_ghangeguildmaster is written but not
// listed here.
inline std::vector<const char*> BaseControls() { return {"button_MyGuild", "button_MyGuildMaster"}; }
inline std::vector<const char*> ApplicantsControls() {
    return {"button_GuildMember", "button_Clear", "editbox_name", "listbox_GuildMember"};
}
inline std::vector<const char*> RecommendControls() { return {"listbox_guildlist", "button_input"}; }

// Counts from 1 up to and including count, and returns an empty list for 0. The kind "button" with
// the stem "button_plus" and count 6 gives button_plus1 to button_plus6.
inline strtest::Controls Numbered(const std::string& kind, const std::string& stem, int count) {
    strtest::Controls out;
    for (int i = 1; i <= count; ++i) out.push_back({kind, stem + std::to_string(i)});
    return out;
}

inline void WritePages() {
    strtest::Controls member = Numbered("statictext", "statictext_NONAME", 4);
    for (const auto& c : Numbered("editbox", "editbox_NONAME", 4)) member.push_back(c);
    member.push_back({"listbox", "listbox_NONAME1"});
    member.push_back({"button", "button_Check"});
    // The joined path is a temporary that lives until this call ends, so the pointer from c_str()
    // is good for the call and no longer.
    strtest::WriteLayout((kFolder + "DLG_MyGuild.ddf").c_str(), "dialog_MyGuild", member, 400);
    // The numbering jumps from 3 to 5, here and on the manage page. Names may recur between pages
    // because each page has a file of its own.
    strtest::WriteLayout((kFolder + "DLG_MyGuildMaster.ddf").c_str(), "dialog_MyGuildMaster",
                         {{"button", "button_NONAME1"},
                          {"button", "button_NONAME2"},
                          {"button", "button_NONAME3"},
                          {"button", "button_NONAME5"}},
                         400);
    strtest::WriteLayout((kFolder + "DLG_MyGuildMasterManage.ddf").c_str(), "dialog_MyGuildMasterManage",
                         {{"listbox", "listbox_NONAME1"},
                          {"button", "button_NONAME1"},
                          {"button", "button_NONAME2"},
                          {"button", "button_NONAME3"},
                          {"button", "button_NONAME5"}},
                         400);
    // Seven texts and seven edit boxes, but six plus and six minus buttons; with the last three
    // controls that makes 29.
    strtest::Controls status = Numbered("statictext", "statictext_NONAME", 7);
    for (const auto& c : Numbered("editbox", "editbox_NONAME", 7)) status.push_back(c);
    for (const auto& c : Numbered("button", "button_plus", 6)) status.push_back(c);
    for (const auto& c : Numbered("button", "button_minus", 6)) status.push_back(c);
    status.push_back({"button", "button_cancel"});
    status.push_back({"button", "button_accept"});
    status.push_back({"outline", "outline_NONAME1"});
    strtest::WriteLayout((kFolder + "DLG_MyGuildMasterStatus.ddf").c_str(), "dialog_MyGuildMasterStatus", status, 400);
    // Numbered covers only the texts and outlines; the edit boxes and buttons of this page have
    // names of their own and are added one by one.
    strtest::Controls mark = Numbered("statictext", "statictext_NONAME", 6);
    for (const auto& c : Numbered("outline", "outline_NONAME", 4)) mark.push_back(c);
    for (const char* name : {"editbox_OldName", "editbox_NewName", "editbox_MarkName"}) mark.push_back({"editbox", name});
    for (const char* name : {"button_ChangeName", "button_Pre", "button_Next", "button_ChangeMark"})
        mark.push_back({"button", name});
    mark.push_back({"imagestatic", "imagestatic_NONAME1"});
    mark.push_back({"imagestatic", "imagestatic_NONAME2"});
    strtest::WriteLayout((kFolder + "DLG_MyGuildMasterMark.ddf").c_str(), "dialog_MyGuildMasterMark", mark, 400);
}

inline void WriteBaseLayout() {
    strtest::WriteLayout(kBaseLayout.c_str(), "dialog_MyGuildBase",
                         {{"button", "button_MyGuild"},
                          {"button", "button_MyGuildMaster"},
                          {"button", "button_ghangeguildmaster"}},
                         420);
    WritePages();
}

inline void WriteApplicantsLayout() {
    // The entry name has a small b where the file name has a capital one, so it cannot be derived
    // from the path.
    strtest::WriteLayout(kApplicantsLayout.c_str(), "dialog_beGuildMember",
                         {{"button", "button_GuildMember"},
                          {"button", "button_Clear"},
                          {"editbox", "editbox_name"},
                          {"listbox", "listbox_GuildMember"}},
                         300);
}

inline void WriteRecommendLayout() {
    // This entry name does not follow its file name either.
    strtest::WriteLayout(kRecommendLayout.c_str(), "dialog_recommandguild",
                         {{"listbox", "listbox_guildlist"}, {"button", "button_input"}}, 280);
}

inline void WriteLayouts() {
    WriteBaseLayout();
    WriteApplicantsLayout();
    WriteRecommendLayout();
}

}  // namespace myguildtest
