/*
 * Checks how the item manager is filled at start-up from the item type files, and how diseases are
 * looked up and tied to items. Tests choose a service area first, because it decides which files
 * are read, in what order and in which language the texts come. They then build the manager and
 * compare what was registered with the rows of the test folder. The reports collected while
 * loading show which files were tried, so a missing or empty folder is used to make the reading
 * order visible. Disease names and codes are resolved in two passes after the items exist.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "NLib/NTextMgr.h"
#include "platform/Paths.h"
#include "common/items/cltDiseaseManager.h"
#include "common/items/cltItemManagerClient.h"
#include "tests/common/items/ItemFolderTestSupport.h"

using itemtest::ItemFolderTest;
using testsupport::kItemTypeWords;

namespace {

class ItemStartupTest : public ItemFolderTest {
protected:
    // Needs the main object, so a test calls Start before this. Init does the whole loading, and
    // the result is ready for look-ups.
    cltItemManager& Built() {
        cltItemManager* m = CreateItemManager(main.get(), nullptr);
        m->Init();
        return *m;
    }
};

const char* LoaderOf(const std::string& word) {
    // The names must match the reports letter by letter, including the irregular ones. Tree and
    // Cloth share the plain AddItem, and several entries lack the usual ending.
    static const std::pair<const char*, const char*> kLoaders[] = {
        {"Sword", "AddSwordItem"},   {"Spear", "AddSpearItem"},   {"Staff", "AddStaffItem"},
        {"Axe", "AddAxeItem"},       {"Bow", "AddBowItem"},       {"Gun", "AddGunItem"},
        {"Armour", "AddArmourItem"}, {"Helmet", "AddHelmetItem"}, {"Belt", "AddBeltItem"},
        {"Neck", "AddNeckItem"},     {"Shoes", "AddShoesItem"},   {"Heal", "AddHealItem"},
        {"Food", "AddFoodItem"},     {"Book", "AddBookItem"},     {"Mineral", "AddMineral"},
        {"Animal", "AddAnimalItem"}, {"Tree", "AddItem"},         {"Paper", "AddPaperItem"},
        {"Cloth", "AddItem"},        {"Ring", "AddRingItem"},     {"Etc", "AddEtcItem"},
        {"Scroll", "AddScrollItem"}, {"Dress", "AddDressItem"},   {"Iron", "AddIronItem"},
        {"Dish", "AddDishItem"},     {"Doll", "AddDollItem"},     {"Hat", "AddHatItem"},
        {"Ticket", "AddTicketItem"}, {"Bag", "AddBagItem"},       {"SeaFood", "AddSeaFoodItem"},
        {"FishingRod", "AddFishingRodItem"}, {"Mantle", "AddMantleItem"}, {"Quest", "AddQuestItem"},
        {"Crystal", "AddCrystalItem"}, {"CompositionMaterial", "AddCompositionManterial"},
        {"Eventitem", "AddEventitem"}, {"Box", "AddBox"},          {"Premium", "AddPremium"},
    };
    for (const auto& l : kLoaders)
        if (word == l.first) return l.second;
    // An unknown word gives an empty name, so the expected report no longer matches and the test
    // fails visibly.
    return "";
}

// "Title()|LoadError:[file]" for a word of an area.
std::string MissingReport(const std::string& word, char letter) {
    // The path in a report is the one the loader was given, so the lower-case folder of the
    // Crystal file has to be repeated here exactly.
    const std::string folder = word == "Crystal" ? "item\\data\\" : "Item\\Data\\";
    return std::string(LoaderOf(word)) + "()|LoadError:[" + folder + "ItemType" + word + letter + ".txt]";
}

}  // namespace

TEST_F(ItemStartupTest, InitFillsTheManagerInItsOrder) {
    Start(ConstServiceArea_Korea);
    cltItemManager& m = Built();
    // Type numbers start at 1, so the loop leaves out 0.
    for (SI32 t = 1; t <= 38; ++t) EXPECT_NE(m.GetItemTypeInfo(t), nullptr) << t;
    for (const std::string& r : Reports()) EXPECT_EQ(r.find("LoadError"), std::string::npos) << r;

    // every file of the area was read: the rows of the weapon and equipment files are there
    for (SI32 u : {1000, 1010, 1030, 1100, 1201, 1300, 1400, 1501, 2000, 2100, 2200, 2300, 2400, 2500,
                   2600, 2700, 2801, 2900})
        EXPECT_NE(m.GetItemInfo(u), nullptr) << u;

    // the material and tool texts are parsed once every file is in
    const cltItemInfo* sword = m.GetItemInfo(1000);
    ASSERT_NE(sword, nullptr);
    // The sword names 1100, an item from another file. It can be resolved because the texts are
    // parsed after loading; parsing row by row would miss uniques that are read later.
    EXPECT_EQ(sword->clMaterial[0].siUnique, 1100);
    EXPECT_EQ(sword->clMaterial[0].siNum, 2);
    EXPECT_EQ(sword->clMaterial[1].siUnique, 1010);
    EXPECT_EQ(sword->clMaterial[1].siNum, 1);
    EXPECT_EQ(sword->clMaterial[2].siUnique, 0);
    EXPECT_EQ(sword->siToolUnique[0], 2500);
    EXPECT_TRUE(m.HasMaterial(1000));
    EXPECT_FALSE(m.HasMaterial(1010));

    // both price tables hold every registered unique
    ASSERT_NE(m.pclItemPrice, nullptr);
    ASSERT_NE(m.pclItemPrice2, nullptr);
    SI32 infos = 0;
    // The array may have empty slots, so they are skipped. The number of filled ones must equal
    // the manager's own count, and each of them needs an entry in both price tables.
    for (const cltItemInfo* info : m.pclItemInfo) {
        if (!info) continue;
        ++infos;
        ASSERT_NE(m.GetItemPrice(info->GetUnique()), nullptr) << info->GetUnique();
        EXPECT_EQ(m.GetItemPrice(info->GetUnique())->siUnique, info->GetUnique());
        ASSERT_NE(m.GetItemPrice2(info->GetUnique()), nullptr) << info->GetUnique();
    }
    EXPECT_EQ(infos, m.GetItemInfoCount());
    EXPECT_GE(infos, 33);

    // the set-item step table exists only with its switch
    EXPECT_EQ(m.pclSetItemStepInfo, nullptr);
}

TEST_F(ItemStartupTest, AMissingFileIsReportedAndTheOthersStillLoad) {
    Start(ConstServiceArea_English);
    std::filesystem::remove(dir.Path() + "/" + testsupport::ItemTypeFilePath("Sword", 'E'));
    // Drops what is remembered about the folder, so that the removal on disk is noticed when the
    // files are opened.
    platform::ForgetDirectoryCache();
    cltItemManager& m = Built();
    std::vector<std::string> loadErrors;
    for (const std::string& r : Reports())
        if (r.find("LoadError") != std::string::npos) loadErrors.push_back(r);
    // Exactly one load error is expected, so the loss of one file must not stop or disturb the
    // reading of the others.
    EXPECT_EQ(loadErrors, std::vector<std::string>({MissingReport("Sword", 'E')}));
    EXPECT_EQ(m.GetItemInfo(1000), nullptr);
    EXPECT_NE(m.GetItemInfo(1100), nullptr);
    EXPECT_NE(m.GetItemInfo(2901), nullptr);
    // a material that is not registered is left out of the list
    EXPECT_EQ(m.GetItemInfo(1100)->clMaterial[0].siUnique, 0);
}

// Which files each area reads, and in what order, seen through the reports of an empty folder.
TEST_F(ItemStartupTest, EachAreaReadsItsOwnFilesInItsOrder) {
    std::vector<std::string> korea(std::begin(kItemTypeWords), std::end(kItemTypeWords));
    // The first 33 words are common to all the lists below. The areas differ in what follows and
    // in where Crystal comes.
    std::vector<std::string> firstPart(korea.begin(), korea.begin() + 33);
    std::vector<std::string> crystalLast = firstPart;
    for (const char* w : {"CompositionMaterial", "Eventitem", "Box", "Premium", "Crystal"}) crystalLast.push_back(w);
    // Crystal is the last word of the list copied here, so leaving off the final element removes
    // just that file.
    std::vector<std::string> usaWithoutCrystal(crystalLast.begin(), crystalLast.end() - 1);
    // Guards the cut at 33: if a word were added in front, the slices above would be wrong and the
    // failures below hard to read.
    ASSERT_EQ(korea[33], "Crystal");

    struct Case {
        UI32 area;
        bool artifact;
        char letter;
        const std::vector<std::string>* words;
    };
    const std::vector<std::string> none;
    // China stops after the common part even with the artifact switch on. For USA the switch
    // decides whether Crystal is read. The last two rows show that the area is compared as a whole
    // value: zero and a combination of two areas read no files at all.
    const Case cases[] = {
        {ConstServiceArea_Korea, false, 'K', &korea},
        {ConstServiceArea_English, false, 'E', &korea},
        {ConstServiceArea_QZTChina, false, 'C', &korea},
        {ConstServiceArea_Europe, false, 'G', &korea},
        {ConstServiceArea_China, true, 'C', &firstPart},
        {ConstServiceArea_Japan, false, 'J', &crystalLast},
        {ConstServiceArea_Taiwan, false, 'T', &crystalLast},
        {ConstServiceArea_USA, false, 'U', &usaWithoutCrystal},
        {ConstServiceArea_USA, true, 'U', &crystalLast},
        {0, false, '?', &none},
        {ConstServiceArea_Korea | ConstServiceArea_English, false, '?', &none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "area " << c.area << " artifact " << c.artifact);
        MakeMain(c.area);
        // The switch is set before loading because the choice of files depends on it.
        main->SetCountrySwitch(Switch_Artifact, c.artifact);
        auto m = TypedClient();
        m->LoadItemTypeFiles();
        std::vector<std::string> reported = Reports();
        // every file of the list is tried, each once and in its order
        std::vector<std::string> expected;
        for (const std::string& w : *c.words) expected.push_back(MissingReport(w, c.letter));
        // Comparing the full lists checks three things at once: no file is left out, none is tried
        // twice, and the order is right.
        EXPECT_EQ(reported, expected);
    }
}

TEST_F(ItemStartupTest, TheLowerCaseDataFolderResolves) {
    Start(ConstServiceArea_Korea);
    auto m = TypedClient();
    // The folder is written in lower case with backslashes, so the file is found just if the path
    // look-up ignores case and accepts that separator.
    m->AddSwordItem("item\\data\\ItemTypeSwordK.txt");
    EXPECT_NE(m->GetItemInfo(1000), nullptr);
}

TEST_F(ItemStartupTest, TheDiseaseManagerHoldsSixDiseases) {
    Start(ConstServiceArea_English);
    // The constructor fills the table, with no further call. It runs after Start because the names
    // are in the language of the area.
    cltDiseaseManager t;
    const struct {
        SI32 unique, organ, first, penalty;
        const char* name;
        const char* code;
    } rows[] = {
        {100, 1, 1, 10, "Dyspepsia", "DISEASE_DYSPEPSIA"},   {200, 1, 10, 15, "Gastritis", "DISEASE_GASTRITIS"},
        {300, 1, 20, 30, "Stomach cancer", "DISEASE_STOMOCHCANCER"},
        {400, 2, 1, 10, "Hypertension", "DISEASE_HYPERTENSION"}, {700, 3, 1, 10, "Cold", "DISEASE_COLD"},
        {1100, 4, 1, 10, "Headache", "DISEASE_HEADACHE"},
    };
    for (SI32 i = 0; i < 6; ++i) {
        const cltDiseaseInfo* d = t.GetInfo(i);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->siUnique, rows[i].unique);
        EXPECT_EQ(d->siOrgan, rows[i].organ);
        EXPECT_EQ(d->siFirstLevel, rows[i].first);
        EXPECT_EQ(d->siPenalty, rows[i].penalty);
        EXPECT_STREQ(d->szName, rows[i].name);
        EXPECT_EQ(t.GetUniqueByName(rows[i].name), rows[i].unique);
        EXPECT_EQ(t.GetUniqueByCode(rows[i].code), rows[i].unique);
    }
    // Both look-ups are exact about case, and an unknown, empty or null text gives 0.
    EXPECT_EQ(t.GetUniqueByName("cold"), 0);
    EXPECT_EQ(t.GetUniqueByCode("DISEASE_cold"), 0);
    EXPECT_EQ(t.GetUniqueByCode(""), 0);
    EXPECT_EQ(t.GetUniqueByName(nullptr), 0);
    EXPECT_EQ(t.GetInfo(6), nullptr);
    // twenty at most; both texts bounded
    for (SI32 i = 6; i < MAX_DISEASE_NUMBER; ++i)
        EXPECT_TRUE(t.Add(2000 + i, 1, 1, 1, "A name well over thirty-one bytes long", "DISEASE_X"));
    // The loop above filled the remaining places, so this entry is refused and must not be found
    // by its code afterwards.
    EXPECT_FALSE(t.Add(9999, 1, 1, 1, "late", "DISEASE_LATE"));
    EXPECT_EQ(t.GetUniqueByCode("DISEASE_LATE"), 0);
    // The name is cut to 31 characters, which leaves room for the terminator in a field of 32
    // bytes.
    EXPECT_EQ(std::strlen(t.GetInfo(6)->szName), 31u);
    EXPECT_EQ(t.GetUniqueByCode("DISEASE_X"), 2006);  // the first of equal codes
}

TEST_F(ItemStartupTest, DiseaseLevelsNameTheirStage) {
    Start(ConstServiceArea_English);
    cltDiseaseManager t;
    const struct {
        SI32 organ, level, unique;  // 0: no record
    } cases[] = {
        {1, 0, 0},   {1, 1, 100},  {1, 9, 100}, {1, 10, 200}, {1, 19, 200}, {1, 20, 300},
        {1, 120, 300}, {2, 1, 400}, {3, 5, 700}, {4, 1, 1100}, {4, -3, 0},  {5, 10, 0},
    };
    for (const auto& c : cases) {
        const cltDiseaseInfo* d = t.Find(c.organ, c.level);
        EXPECT_EQ(d ? d->siUnique : 0, c.unique) << c.organ << " " << c.level;
    }
    // The known content shows later whether a failed look-up writes to the buffer.
    char name[8] = "keep";
    EXPECT_TRUE(t.GetName(700, name, sizeof name));
    EXPECT_STREQ(name, "Cold");
    // Eight bytes hold seven characters and the terminator, so a longer code is cut there and the
    // call still succeeds.
    char code[8];
    EXPECT_TRUE(t.GetCode(300, code, sizeof code));
    EXPECT_STREQ(code, "DISEASE");  // cut to the buffer
    std::strcpy(name, "keep");
    // An unknown unique returns false and leaves the caller's text as it was.
    EXPECT_FALSE(t.GetName(999, name, sizeof name));
    EXPECT_STREQ(name, "keep");
}

TEST_F(ItemStartupTest, CuringItemsAreBoundByNameThenByCode) {
    Start(ConstServiceArea_Korea);
    cltDiseaseManager diseases;
    auto m = TypedClient();
    struct Row {
        SI32 unique;
        const char* name;
        const char* code;
        SI32 expected;
    };
    // The expected value is the one after both passes. Row 5002 gets 700 from its name and then
    // 1100 from its code; 5003 also gets 700 first and loses it to the unknown code. An empty code
    // leaves the result of the name pass, as in 5000 and 5005.
    const Row rows[] = {
        {5000, "\xBC\xD2\xC8\xAD\xBA\xD2\xB7\xAE", "", 100},  // the Korea display name of text 2824
        {5001, "", "DISEASE_COLD", 700},
        {5002, "Cold K", "DISEASE_HEADACHE", 1100},  // the code pass overwrites
        {5003, "Cold K", "DISEASE_UNKNOWN", 0},      // also with 0
        {5004, "NULL", "NULL", -5},                  // neither text counts
        {5005, "Nothing", "", 0},
    };
    for (const Row& r : rows) {
        cltItem item;
        item.InitUnique(r.unique);
        const SI32 slot = m->AddItemInfo(0, 0, "Herb", ITEMTYPE_HEAL, 1, nullptr, nullptr, nullptr, "", "", 1, 5,
                                         &item, 0, 0, nullptr, false, 0);
        // The returned slot is used as an index right below, so a failed add has to stop the test
        // here.
        ASSERT_GT(slot, 0);
        std::strcpy(m->pclItemInfo[slot]->szDiseaseName, r.name);
        std::strcpy(m->pclItemInfo[slot]->szDiseaseCode, r.code);
        // The value -5 is no disease, so it tells an item that was skipped by both passes apart
        // from one that was set to 0.
        m->pclItemInfo[slot]->siDiseaseUnique = -5;
    }
    EXPECT_EQ(diseases.GetUniqueByName("\xBC\xD2\xC8\xAD\xBA\xD2\xB7\xAE"), 100);
    // The name pass runs first so that a code, where there is one, has the last word. The check of
    // 5002 in between sees the value before it is overwritten.
    m->SetDiseaseByName(&diseases);
    EXPECT_EQ(m->GetItemInfo(5002)->siDiseaseUnique, 700);
    m->SetDiseaseByCode(&diseases);
    for (const Row& r : rows) EXPECT_EQ(m->GetItemInfo(r.unique)->siDiseaseUnique, r.expected) << r.unique;
    // Both passes have to accept a missing disease manager and return normally.
    m->SetDiseaseByName(nullptr);
    m->SetDiseaseByCode(nullptr);
}
