/*
 * Describes the test layouts of the death dialog, the notices and the character status windows as
 * data and turns a description into a file. Each layout function returns one sLayoutSpec,
 * WriteLayout renders any such spec, and the small Write functions tie the two together for
 * callers that need a plain function. The specs serve twice: their kinds and names go into the
 * file, and their ids tell a table or a test which control to expect under which number. A layout
 * has to be written before its dialog is created.
 */
#pragma once
// Small layouts of the death dialog, the three notices and the character status family's windows,
// pages and change dialogs, written into the current game folder.
#include <string>
#include <vector>

#include "tests/dialogs/entry/NoticeLayouts.h"

namespace entrytest {

struct sLayoutSpec {
    const char* file;
    const char* dialog;
    // The ids in here are not written to the file. WriteLayout uses the kind and the name, and the
    // family table passes the id on beside the name.
    std::vector<sControlName> controls;
};

// A function-local static, like the layouts below: built on the first call and alive until the
// program ends. The family table depends on that, as it keeps pointers into the control names.
inline const sLayoutSpec& DeathLayout() {
    static const sLayoutSpec spec = {"NInterface/Data/DLG_Death.ddf", "dialog_death",
                                     {{"imagestatic", "imagestatic_death_info1", 1034},
                                      {"statictext", "statictext_death", 1035}}};
    return spec;
}
inline const sLayoutSpec& VillageWarLayout() {
    static const sLayoutSpec spec = {"NInterface/Data/Nvillagewarinfor/DLG_Nvillagewarinfor.ddf",
                                     "dialog_Nvillagewarinfo",
                                     {{"statictext", "statictext_Nvillagewarinfo1", 1060},
                                      {"statictext", "statictext_Nvillagewarinfo2", 1061}}};
    return spec;
}
inline const sLayoutSpec& MakeItemLayout() {
    static const sLayoutSpec spec = {"NInterface/Data/DLG_NMakeItem.ddf", "dialog_Makeitemdlg",
                                     {{"imagestatic", "imagestatic_MakeItem", 288},
                                      {"statictext", "statictext_MakeItem", 289}}};
    return spec;
}
inline const sLayoutSpec& EventNoticeLayout() {
    static const sLayoutSpec spec = {"NInterface/Data/NEventNotice/DLG_NEventNotice.ddf", "dialog_EventNoticeDlg",
                                     {{"statictext", "statictext_EventNoticeStatic", 1058},
                                      {"editbox", "editbox_EventNoticeEdit", 1059}}};
    return spec;
}

// The dialog entry, then each control below the last, with the tail its kind reads.
inline void WriteLayout(const sLayoutSpec& spec) {
    // The file and the entry name come from the spec; the rest of the dialog line is the same for
    // every layout written here.
    std::string text = std::string("dialog>dialog,") + spec.dialog + ",100,100,420,460,,420,460,0,1,0,0,,0,Title,0,1,1,\n";
    int y = 20;
    for (const sControlName& c : spec.controls) {
        // Listbox, editbox, button and statictext have closing fields of their own. Other kinds,
        // such as imagestatic, checkbox and combobox, get a single comma.
        std::string tail = ",";
        if (c.kind == "listbox") tail = "1,1,16,1,";
        else if (c.kind == "editbox") tail = ",0,0,";
        else if (c.kind == "button") tail = "B,";
        else if (c.kind == "statictext") tail = "Text,";
        // The controls are 20 high but just 8 apart, so they overlap. In return the longest list
        // here, the 25 controls of the asset page, ends at y 20 + 24 * 8 = 212, well inside a
        // height of 460.
        text += ControlLine(c.kind, c.name, 10, y, 160, 20, tail);
        y += 8;
    }
    testsupport::WriteGameFile(spec.file, text);
}
// Wrappers without parameters, because the family table and the test fixture hold the writers as
// plain void() function pointers.
inline void WriteDeathLayout() { WriteLayout(DeathLayout()); }
inline void WriteVillageWarLayout() { WriteLayout(VillageWarLayout()); }
inline void WriteMakeItemLayout() { WriteLayout(MakeItemLayout()); }
inline void WriteEventNoticeLayout() { WriteLayout(EventNoticeLayout()); }

// The ids cannot be derived from the position: ten run from 2312 to 2321 and button_naming has
// 381. A spelling such as button_charater_change is part of the name and has to stay as it is.
inline const sLayoutSpec& GreetingLayout() {
    static const sLayoutSpec spec = {
        "NInterface/Data/NChangeGreetingDlg/DLG_NCharStatus_NChangeGreeting_New.ddf", "dialog_setgreeting",
        {{"editbox", "editbox_greeting", 2312}, {"editbox", "editbox_newtext", 2313},
         {"editbox", "editbox_homepage", 2314}, {"statictext", "statictext_1", 2315},
         {"statictext", "statictext_2", 2316}, {"statictext", "statictext_3", 2317},
         {"button", "button_set", 2318}, {"button", "button_cancel", 2319},
         {"button", "button_charater_change", 2320}, {"button", "button_ability_init", 2321},
         {"button", "button_naming", 381}}};
    return spec;
}
// Has the same six control names as the horse layout below under different ids, 2295 to 2300
// against 2301 to 2306, so a name alone does not tell which dialog a control belongs to.
inline const sLayoutSpec& ChangeCharLayout() {
    static const sLayoutSpec spec = {"NInterface/Data/NChangeCharDlg/DLG_NCharStatus_NChangeChar.ddf",
                                     "dialog_charkind",
                                     {{"button", "button_left", 2295}, {"imagestatic", "imagestatic_portrait", 2296},
                                      {"button", "button_right", 2297}, {"statictext", "statictext_name", 2298},
                                      {"button", "button_change", 2299}, {"button", "button_cancel", 2300}}};
    return spec;
}
inline const sLayoutSpec& ChangeHorseLayout() {
    static const sLayoutSpec spec = {"NInterface/Data/NChangeHorseDlg/DLG_NCharStatus_NChangeHorse.ddf",
                                     "dialog_horsekind",
                                     {{"button", "button_left", 2301}, {"imagestatic", "imagestatic_portrait", 2302},
                                      {"button", "button_right", 2303}, {"statictext", "statictext_name", 2304},
                                      {"button", "button_change", 2305}, {"button", "button_cancel", 2306}}};
    return spec;
}
inline const sLayoutSpec& ChangeNameLayout() {
    static const sLayoutSpec spec = {"NInterface/Data/NChangeNameDlg/DLG_NCharStatus_NChangeName.ddf",
                                     "dialog_changename",
                                     {{"editbox", "editbox_explain", 2307}, {"statictext", "statictext_changename", 2308},
                                      {"editbox", "editbox_changename", 2309}, {"button", "button_changename", 2310},
                                      {"button", "button_cancel", 2311}}};
    return spec;
}
// Lies in the greeting dialog's folder although it is a dialog with an entry of its own.
inline const sLayoutSpec& SummonResetLayout() {
    static const sLayoutSpec spec = {"NInterface/Data/NChangeGreetingDlg/DLG_NCharStatus_NSummonReset.ddf",
                                     "dialog_summonreset",
                                     {{"editbox", "editbox_summoninfo", 361},
                                      {"statictext", "statictext_NONAME1", 362},
                                      {"button", "button_summonreset", 363}}};
    return spec;
}
// The entry name follows the file name here and not the dialog_ form of its neighbours. The folder
// is spelled NCharStatusdlg, while the asset and horse pages use NCharStatusDlg; where file names
// are case-sensitive these are two folders.
inline const sLayoutSpec& AbilityDetailLayout() {
    static const sLayoutSpec spec = {"NInterface/Data/NCharStatusdlg/DLG_NCharStatus_ability_detail.ddf",
                                     "DLG_NCharStatus_ability_detail",
                                     {{"statictext", "statictext_expalin", 337}, {"statictext", "statictext_info1", 338},
                                      {"statictext", "statictext_info2", 339}, {"button", "button_ok", 340}}};
    return spec;
}
// Listed roughly by kind and not by id, so a caption and its box stand apart, for example 3047 and
// 3048 for the server rank. This is a page that lives in a parent window, which is why the tests
// build it with CreatePage and not by a dialog index.
inline const sLayoutSpec& AssetLayout() {
    static const sLayoutSpec spec = {
        "NInterface/Data/NCharStatusDlg/DLG_NCharStatus_Child_NAsset.ddf", "dialog_asset",
        {{"statictext", "statictext_asset", 3046},       {"statictext", "statictext_serverrank", 3047},
         {"statictext", "statictext_totalwealth", 3049}, {"statictext", "statictext_bank", 3051},
         {"statictext", "statictext_bankmoney", 3052},   {"statictext", "statictext_bankvillage", 3054},
         {"statictext", "statictext_stock", 3056},       {"statictext", "statictext_house", 3058},
         {"statictext", "statictext_wealthupdate", 3060}, {"editbox", "editbox_serverrank", 3048},
         {"editbox", "editbox_totalwealth", 3050},       {"editbox", "editbox_bankmoney", 3053},
         {"editbox", "editbox_bankvillage", 3055},       {"listbox", "listbox_stock", 3057},
         {"listbox", "listbox_house", 3059},             {"listbox", "listbox_guildstock", 3066},
         {"statictext", "statictext_guildstock", 3067},  {"editbox", "editbox_guildpos", 3074},
         {"editbox", "editbox_guildname", 3075},         {"editbox", "editbox_guildrank", 3076},
         {"editbox", "editbox_battlewin", 3081},         {"editbox", "editbox_defeatscore", 3082},
         {"editbox", "editbox_battlemaxwin", 3083},      {"editbox", "editbox_acu", 3085},
         {"statictext", "statictext_acu", 3086}}};
    return spec;
}
// Also a page inside a parent. It is the one layout here with a checkbox and a combobox, the
// controls behind automatic feeding and the choice of horse.
inline const sLayoutSpec& HorseLayout() {
    static const sLayoutSpec spec = {
        "NInterface/Data/NCharStatusDlg/DLG_NCharStatus_Child_NHorse.ddf", "dialog_horse",
        {{"imagestatic", "imagestatic_portrait", 3087}, {"editbox", "editbox_horsename", 3089},
         {"button", "button_changename", 3090},       {"statictext", "statictext_horsekindname", 3092},
         {"statictext", "statictext_birthdayname", 3095}, {"statictext", "statictext_agevalue", 3097},
         {"statictext", "statictext_lifevalue", 3099}, {"statictext", "statictext_sexkind", 3101},
         {"statictext", "statictext_bonus", 3106},    {"editbox", "editbox_speed", 3107},
         {"editbox", "editbox_strength", 3108},       {"editbox", "editbox_dex", 3109},
         {"editbox", "editbox_magic", 3110},          {"editbox", "editbox_bonus", 3111},
         {"button", "button_ridehorse", 3117},        {"button", "button_explain", 3118},
         {"checkbox", "checkbox_autofood", 3121},     {"button", "button_free", 3122},
         {"editbox", "editbox_need", 3124},           {"combobox", "combobox_selectHorse", 3128},
         {"button", "button_oilling", 3129}}};
    return spec;
}

// The fixture in CharStatusDialogsTest.cpp runs most of these writers in one loop before any
// dialog is opened.
inline void WriteGreetingLayout() { WriteLayout(GreetingLayout()); }
inline void WriteChangeCharLayout() { WriteLayout(ChangeCharLayout()); }
inline void WriteChangeHorseLayout() { WriteLayout(ChangeHorseLayout()); }
inline void WriteChangeNameLayout() { WriteLayout(ChangeNameLayout()); }
inline void WriteAbilityDetailLayout() { WriteLayout(AbilityDetailLayout()); }
inline void WriteSummonResetLayout() { WriteLayout(SummonResetLayout()); }
// This page and the horse page have no dialog index, so CharPagesTable.cpp holds no row for them.
inline void WriteAssetLayout() { WriteLayout(AssetLayout()); }
inline void WriteHorseLayout() { WriteLayout(HorseLayout()); }

}  // namespace entrytest
