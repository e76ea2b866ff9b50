/*
 * Turns short tables of control kind, name and id into comma-separated dialog files that tests can
 * load. Each layout function returns a description, and its parameterless writer passes that to
 * WriteLayout, which formats one line for the dialog and one per control and hands the text to
 * testsupport::WriteGameFile. The ids never reach the file: they stay in the description, where
 * Row in QuestTable.cpp copies them beside the names. Names, ids and order therefore have to
 * follow what the dialog class builds. A writer has to run before the dialog that reads its file
 * is opened.
 */
#pragma once
// Small layouts of the quest dialogs, with the controls their classes build (high enough for the
// trees the skill windows place in code), written into the current
// game folder.
#include <string>
#include <vector>

#include "NLib/NDataTypes.h"
#include "tests/support/DialogLayoutRows.h"
#include "tests/support/FixtureWriter.h"

namespace questtest {

using sControl = testsupport::sLayoutControl;
using sLayout = testsupport::sDialogLayout;

// Builds the whole file in memory: first the dialog's own line, then a line per control in the
// order of layout.controls. An empty control list still gives a valid call and leaves only the
// dialog line. The writers in this header all take the default height of 300, which is enough for
// the stacked controls: SkillLayout, the longest with 19, starts its last one at y 200 and that
// one ends at 218.
inline void WriteLayout(const sLayout& layout, int height = 300) {
    const std::string h = std::to_string(height);
    // The height goes in twice, once after the width 566 and again after the empty field, so both
    // size pairs agree. The entry name comes right after the kind. Commas separate the fields, so
    // an entry or control name containing one would shift everything behind it.
    std::string text = std::string("dialog>dialog,") + layout.entry + ",100,100,566," + h + ",,566," + h +
                       ",0,1,0,0,,0,Title,0,1,1,\n";
    int y = 20;
    for (const sControl& c : layout.controls) {
        // The name is followed by x 10 and the running y, which is the part shared by all kinds.
        // The fourth control of QuestLayout, editbox_STATUS, gets ",10,50" because y has grown
        // from 20 by three steps of 10.
        const std::string kind = c.kind, at = ",10," + std::to_string(y);
        // The kinds differ in their trailing fields, so each branch has to end in the columns its
        // kind expects. A combobox names a sprite and carries a second size of 120 by 40, a
        // listbox ends in row settings, and a radiobutton uses its own name as its text.
        // Everything else, such as statictext, button, imagestatic and outline, shares the last
        // branch, where only an editbox gets two extra zero fields. A new kind with other columns
        // needs a branch of its own.
        if (kind == "combobox")
            text += kind + ">" + kind + "," + c.name + at + ",120,20,NInterface/Common/Common_4X20_00_103.Spr,120,40,1,3,0,0,,0,0,70,5,\n";
        else if (kind == "listbox")
            text += kind + ">" + kind + "," + c.name + at + ",160,18,,160,18,0,1,0,0,,0,0,1,0,16,1,\n";
        else if (kind == "radiobutton")
            text += kind + ">" + kind + "," + c.name + at + ",120,20,,120,20,0,1,0,0,,0,0," + c.name + ",1,\n";
        else
            text += kind + ">" + kind + "," + c.name + at + ",160,18,,160,18,0,1,0,0,,0,0," + (kind == "editbox" ? ",0,0," : ",") + "\n";
        // The step is smaller than the control heights of 18 and 20, so neighbouring controls
        // overlap. A test that clicks by position can hit more than one control; looking controls
        // up by name or id avoids that.
        y += 10;
    }
    // The file is written once, after the loop, so it is never left with only some of its controls
    // by this function.
    testsupport::WriteGameFile(layout.file, text);
}

// The description is a function-local static: it is built on the first call, and the returned
// reference stays valid until the program ends. The other functions here that return a const
// reference work the same way, so callers may keep the reference but cannot change the shared
// table.
inline const sLayout& NewQuestLayout() {
    static const sLayout layout{"NInterface/Data/NNewQuestDlg/DLG_NewQuest.ddf",
                                "dialog_NewQuest",
                                {{"statictext", "statictext_NONAME4", 4194},
                                 {"statictext", "statictext_NONAME5", 4195},
                                 {"statictext", "statictext_NONAME6", 4196},
                                 {"statictext", "statictext_NONAME7", 4197},
                                 {"editbox", "editbox_NONAME1", 4198},
                                 {"editbox", "editbox_NONAME2", 4199},
                                 {"editbox", "editbox_NONAME3", 4200},
                                 {"editbox", "editbox_NONAME4", 4201},
                                 {"editbox", "editbox_NONAME5", 4202},
                                 {"editbox", "editbox_NONAME6", 4203},
                                 {"button", "button_NONAME1", 4204},
                                 {"button", "button_NONAME2", 4205},
                                 {"button", "button_NONAME3", 4206}}};
    return layout;
}

// The ids run from 1022 to 1033 without a gap, but the kinds are mixed. Reordering the entries
// changes the y positions in the file, while the ids stay with their names.
inline const sLayout& QuestLayout() {
    static const sLayout layout{"NInterface/Data/DLG_NQuest.ddf",
                                "dialog_QUEST",
                                {{"imagestatic", "imagestatic_PORTRAIT", 1022},
                                 {"editbox", "editbox_CONDITION", 1023},
                                 {"editbox", "editbox_QUESTREWARD", 1024},
                                 {"editbox", "editbox_STATUS", 1025},
                                 {"editbox", "editbox_EXPLAIN", 1026},
                                 {"imagestatic", "imagestatic_EXPLAINSPR", 1027},
                                 {"button", "button_ACCEPT", 1028},
                                 {"button", "button_CANCELQUEST", 1029},
                                 {"button", "button_OK", 1030},
                                 {"statictext", "statictext_CONDITION", 1031},
                                 {"statictext", "statictext_QUESTREWARD", 1032},
                                 {"statictext", "statictext_STATUS", 1033}}};
    return layout;
}

// The ids jump from 1046 to 1049 between the last button and the edit box. They are written out
// one by one for that reason, and a counter would give the last three controls wrong numbers.
inline const sLayout& QuestViewerLayout() {
    static const sLayout layout{"NInterface/Data/NQuestViewer/DLG_NQuestViewer.ddf",
                                "dialog_QuestViewer",
                                {{"statictext", "statictext_SmallQuestStatic1", 1036},
                                 {"statictext", "statictext_SmallQuestStatic2", 1037},
                                 {"radiobutton", "radiobutton_QuestViewer1", 1038},
                                 {"radiobutton", "radiobutton_QuestViewer2", 1039},
                                 {"radiobutton", "radiobutton_QuestViewer3", 1040},
                                 {"radiobutton", "radiobutton_QuestViewer4", 1041},
                                 {"radiobutton", "radiobutton_QuestViewer5", 1042},
                                 {"button", "button_QuestViewer1", 1043},
                                 {"button", "button_QuestViewer2", 1044},
                                 {"button", "button_QuestViewer3", 1045},
                                 {"button", "button_QuestViewer4", 1046},
                                 {"editbox", "editbox_QuestViewer", 1049},
                                 {"outline", "outline_QuestViewer", 1050},
                                 {"combobox", "combobox_QuestViewer", 1051}}};
    return layout;
}

// The skill windows' layouts; their trees are made in code.
inline sLayout SkillWindowLayout(const char* file, const char* entry, SI16 firstCaption, const char* const* tabs,
                                 SI16 tabCount, const char* minus, bool weaponButton) {
    // The controls are appended in id order, because from the first tab on each one takes the next
    // value of id. Inserting or leaving out a control therefore moves the ids of all controls
    // behind it. The tabs array must hold at least tabCount names, since the loop reads that many
    // without another check.
    sLayout layout{file, entry, {}};
    static const char* const kCaptions[] = {"statictext_Static0", "statictext_Static1", "statictext_Static2"};
    // Adding two SI16 values gives an int, so the sum is cast back to SI16 before it goes into the
    // braces, where a narrowing conversion would not compile.
    for (SI16 i = 0; i < 3; ++i) layout.controls.push_back({"statictext", kCaptions[i], static_cast<SI16>(firstCaption + i)});
    // With the weapon button two ids are skipped after the three captions, without it none. From
    // 4066 the captions take 4066 to 4068 and the tabs start at 4071; from 4246 they take 4246 to
    // 4248 and the tabs start at 4249.
    SI16 id = static_cast<SI16>(firstCaption + (weaponButton ? 5 : 3));
    for (SI16 i = 0; i < tabCount; ++i) layout.controls.push_back({"button", tabs[i], id++});
    layout.controls.push_back({"button", minus, id++});
    layout.controls.push_back({"button", "button_Ok", id++});
    // The optional button takes its id between button_Ok and the texts, so its presence also moves
    // the last four ids up by one.
    if (weaponButton) layout.controls.push_back({"button", "button_WeaponSkillDlg", id++});
    layout.controls.push_back({"statictext", "statictext_SkillLevel", id++});
    layout.controls.push_back({"statictext", "statictext_LeftSkill", id++});
    layout.controls.push_back({"editbox", "editbox_SkillExplain", id++});
    layout.controls.push_back({"editbox", "editbox_SkillStatus", id++});
    return layout;
}

inline const sLayout& SkillLayout() {
    static const char* const kTabs[] = {"button_Tab3", "button_Tab4", "button_Tab5", "button_Tab6", "button_Tab7",
                                        "button_Tab8", "button_Tab9", "button_Tab10", "button_Tab11"};
    // The count 9 must match kTabs. The tabs get 4071 to 4079, then minus 4080, button_Ok 4081,
    // button_WeaponSkillDlg 4082, and the two texts and two edit boxes 4083 to 4086.
    static const sLayout layout = SkillWindowLayout("NInterface/Data/NSkillDlg/DLG_NSkill.ddf", "dialog_NSkill", 4066,
                                                    kTabs, 9, "button_SkillMinus", true);
    return layout;
}

inline const sLayout& WeaponSkillLayout() {
    static const char* const kTabs[] = {"button_Sword", "button_Spear", "button_Axe",
                                        "button_Staff", "button_Bow",   "button_Gun"};
    // Six tabs take 4249 to 4254, minus is 4255 and button_Ok 4256. With no weapon button, the
    // texts and edit boxes follow directly as 4257 to 4260.
    static const sLayout layout = SkillWindowLayout("NInterface/Data/NWeaponSkill/DLG_NWeaponSkill.ddf",
                                                    "dialog_NWeaponSkill", 4246, kTabs, 6, "button_SkillMinus", false);
    return layout;
}

// This window is spelled out instead of going through SkillWindowLayout because its controls
// differ: two captions, a plus button in place of the minus, and a picture, an outline and two
// combo boxes at the end. Id 4275 is left out between the edit box and the picture.
inline const sLayout& HongGilDongLayout() {
    static const sLayout layout{"NInterface/Data/NHongGilDong/DLG_NHongGilDong.ddf",
                                "dialog_NHongGilDong",
                                {{"statictext", "statictext_Static1", 4262},
                                 {"statictext", "statictext_Static2", 4263},
                                 {"button", "button_Sword", 4264},
                                 {"button", "button_Spear", 4265},
                                 {"button", "button_Axe", 4266},
                                 {"button", "button_Staff", 4267},
                                 {"button", "button_Bow", 4268},
                                 {"button", "button_Gun", 4269},
                                 {"button", "button_SkillPlus", 4270},
                                 {"button", "button_Ok", 4271},
                                 {"statictext", "statictext_SkillLevel", 4272},
                                 {"statictext", "statictext_LeftSkill", 4273},
                                 {"editbox", "editbox_SkillStatus", 4274},
                                 {"imagestatic", "imagestatic_HongGilDong", 4276},
                                 {"editbox", "editbox_HongGilDong", 4277},
                                 {"outline", "outline_NONAME1", 4278},
                                 {"combobox", "combobox_hidden1", 4279},
                                 {"combobox", "combobox_hidden2", 4280}}};
    return layout;
}

// Names such as button_NONAME1 recur in other layouts with other ids, here 4212 and in
// NewQuestLayout 4204. That works because each layout has its own file, so a name only has to be
// unique within one layout.
inline const sLayout& SummonMerchantLayout() {
    static const sLayout layout{"NInterface/Data/NTradeMerchantHorseDlg/DLG_TradeMerchantHorse.ddf",
                                "dialog_TradeMerchant_Horse",
                                {{"statictext", "statictext_NONAME1", 4208},
                                 {"statictext", "statictext_NONAME2", 4209},
                                 {"editbox", "editbox_NONAME1", 4210},
                                 {"editbox", "editbox_NONAME2", 4211},
                                 {"button", "button_NONAME1", 4212},
                                 {"button", "button_NONAME2", 4213}}};
    return layout;
}

inline const sLayout& SaveItemListLayout() {
    static const sLayout layout{"NInterface/Data/NSaveItemListDlg/DLG_SaveItemList.ddf",
                                "dialog_SaveItemList",
                                {{"statictext", "statictext_NONAME1", 4293},
                                 {"statictext", "statictext_NONAME2", 4294},
                                 {"listbox", "listbox_NONAME1", 4295},
                                 {"button", "button_NONAME1", 4296},
                                 {"button", "button_NONAME2", 4297},
                                 {"button", "button_NONAME3", 4298},
                                 {"button", "button_NONAME4", 4299}}};
    return layout;
}

// Id 4025 is missing between button_evolve and button_close; ShamanStonesLayout fills it with
// button_equipitem.
inline const sLayout& ShamanLayout() {
    static const sLayout layout{"NInterface/Data/NMudangDlg/DLG_NMudang.ddf",
                                "dialog_mudang",
                                {{"imagestatic", "imagestatic_portrait_mudang", 4021},
                                 {"button", "button_revive", 4022},
                                 {"button", "button_scroll", 4023},
                                 {"button", "button_evolve", 4024},
                                 {"button", "button_close", 4026},
                                 {"editbox", "editbox_mudang", 4027},
                                 {"editbox", "editbox_message", 4028},
                                 {"outline", "outline_portrait_mudang", 4029}}};
    return layout;
}

// The shaman with the equip button, the stone page's layout (country switch 130).
inline const sLayout& ShamanStonesLayout() {
    // Both shaman layouts use the entry dialog_mudang, so only the file path tells them apart. A
    // control the two share has to be changed in both tables.
    static const sLayout layout{"NInterface/Data/NMudangDlg/DLG_NMudang_New.ddf",
                                "dialog_mudang",
                                {{"imagestatic", "imagestatic_portrait_mudang", 4021},
                                 {"button", "button_revive", 4022},
                                 {"button", "button_scroll", 4023},
                                 {"button", "button_evolve", 4024},
                                 {"button", "button_equipitem", 4025},
                                 {"button", "button_close", 4026},
                                 {"editbox", "editbox_mudang", 4027},
                                 {"editbox", "editbox_message", 4028},
                                 {"outline", "outline_portrait_mudang", 4029}}};
    return layout;
}

// The shaman's pages, each in its own file.
inline std::vector<sLayout> ShamanPageLayouts() {
    // Returns a fresh vector by value, unlike the cached tables. The combo box name
    // combobox_now_summon occurs on all three pages with the ids 4043, 4053 and 4036, so a lookup
    // by name has to start from the right page.
    return {{"NInterface/Data/NMudangDlg/DLG_NMudangRevive.ddf",
             "dialog_revive",
             {{"statictext", "statictext_now_summon", 4040},
              {"button", "button_summon_revive", 4041},
              {"editbox", "editbox_summon_revive_explain", 4042},
              {"combobox", "combobox_now_summon", 4043}}},
            {"NInterface/Data/NMudangDlg/DLG_NMudangScroll.ddf",
             "dialog_scroll",
             {{"radiobutton", "radiobutton_have_scroll_1", 4049},
              {"radiobutton", "radiobutton_have_scroll_2", 4050},
              {"button", "button_summon_scroll", 4051},
              {"editbox", "editbox_summon_scroll_explain", 4052},
              {"combobox", "combobox_now_summon", 4053}}},
            {"NInterface/Data/NMudangDlg/DLG_NMudangEvolve.ddf",
             "dialog_evolve",
             {{"button", "button_summon_evolve", 4033},
              {"editbox", "editbox_summon_evolve_explain", 4034},
              {"listbox", "listbox_new_summon", 4035},
              {"combobox", "combobox_now_summon", 4036},
              {"radiobutton", "radiobutton_evolution", 4037},
              {"radiobutton", "radiobutton_devolution", 4038},
              {"radiobutton", "radiobutton_transform", 4039}}}};
}

// The writers take no arguments so that their addresses fit the void (*)() parameter of Row; a
// pointer to WriteLayout could not carry the layout or the default height.
inline void WriteNewQuestLayout() { WriteLayout(NewQuestLayout()); }
inline void WriteQuestLayout() { WriteLayout(QuestLayout()); }
inline void WriteQuestViewerLayout() { WriteLayout(QuestViewerLayout()); }
inline void WriteSkillLayout() { WriteLayout(SkillLayout()); }
inline const sLayout& MagicInfoLayout() {
    static const sLayout layout{"NInterface/Data/NMagicInfoDlg/DLG_NMagicInfo.ddf",
                                "dialog_NMagicInfo",
                                {{"listbox", "listbox_NONAME1", 175},
                                 {"listbox", "listbox_NONAME2", 176},
                                 {"button", "button_NONAME1", 177},
                                 {"button", "button_NONAME2", 178},
                                 {"button", "button_NONAME3", 179},
                                 {"button", "button_NONAME4", 180},
                                 {"button", "button_NONAME5", 181},
                                 {"button", "button_NONAME6", 182},
                                 {"button", "button_NONAME7", 183},
                                 {"button", "button_NONAME8", 184},
                                 {"editbox", "editbox_NONAME1", 185}}};
    return layout;
}

inline void WriteMagicInfoLayout() { WriteLayout(MagicInfoLayout()); }
inline void WriteWeaponSkillLayout() { WriteLayout(WeaponSkillLayout()); }
inline void WriteHongGilDongLayout() { WriteLayout(HongGilDongLayout()); }
inline void WriteSummonMerchantLayout() { WriteLayout(SummonMerchantLayout()); }
inline void WriteSaveItemListLayout() { WriteLayout(SaveItemListLayout()); }
// Writes four files: the shaman's window and its three pages. The file with the equip button is
// not among them.
inline void WriteShamanLayouts() {
    WriteLayout(ShamanLayout());
    // The vector returned here is a temporary, but the range-for keeps it alive until the loop
    // ends, so page stays valid in each pass.
    for (const sLayout& page : ShamanPageLayouts()) WriteLayout(page);
}
// Adds the file with the equip button to the four files of WriteShamanLayouts, so the pages are
// there as well and the plain layout is present beside the new one.
inline void WriteShamanStonesLayouts() {
    WriteShamanLayouts();
    WriteLayout(ShamanStonesLayout());
}

// Describes the parent window only, with one button for each of the four pages in
// ArtifactPageLayouts.
inline const sLayout& ArtifactBaseLayout() {
    static const sLayout layout{"NInterface/Data/NArtifactDlg/NArtifactBaseDlg.ddf",
                                "dialog_Base",
                                {{"imagestatic", "imagestatic_portrait", 93},
                                 {"statictext", "statictext_explain", 94},
                                 {"button", "button_tab1", 95},
                                 {"button", "button_tab2", 96},
                                 {"button", "button_tab3", 97},
                                 {"button", "button_tab4", 98}}};
    return layout;
}
// The pages' layouts with the controls the tests reach; the pages make the others in code.
inline const std::vector<sLayout>& ArtifactPageLayouts() {
    // The ids have gaps, for instance 100, 118, 125 and 130 on the mixture page, since just a
    // selection of controls is listed. These tables can't serve as a full list of a page's
    // controls.
    static const std::vector<sLayout> layouts{
        {"NInterface/Data/NArtifactDlg/NArtifactMixtureDlg.ddf",
         "dialog_mixture",
         {{"button", "button_mixture", 100}, {"outline", "outline_NONAME4", 118}, {"editbox", "editbox_NONAME1", 125},
          {"editbox", "editbox_NONAME6", 130}}},
        {"NInterface/Data/NArtifactDlg/NArtifactSlotCreateDlg.ddf",
         "dialog_slot_create",
         {{"button", "button_slot_create", 165}, {"outline", "outline_NONAME7", 176}}},
        {"NInterface/Data/NArtifactDlg/NArtifactRestoreDlg.ddf", "dialog_restore", {{"button", "button_restore", 177}}},
        {"NInterface/Data/NArtifactDlg/NArtifactRemoveDlg.ddf", "dialog_remove", {{"button", "button_remove", 131}}},
    };
    return layouts;
}
// Writes the parent and all four pages, five files in total, so that a test can open the window
// and switch to each page.
inline void WriteArtifactLayouts() {
    WriteLayout(ArtifactBaseLayout());
    for (const sLayout& page : ArtifactPageLayouts()) WriteLayout(page);
}

}  // namespace questtest
