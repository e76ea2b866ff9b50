// The data-file check list: its entries, the compare, and the edition's lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "NLib/Managers.h"
#include "NLib/NFileChecksum.h"
#include "NLib/ServiceArea.h"
#include "NLib/cltDataFileCheckList.h"
#include "tests/support/GameFolder.h"
#include "tests/support/TestMainObject.h"

namespace {

// The check lists name files with backslashes, while the test writes them into its folder with
// slashes.
std::string LinuxPath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// Builds an entry by hand to compare against the list. The record is zeroed first and at most size
// - 1 characters are copied, so the path ends in a zero even when it is cut.
sDataFileCheck EntryOf(const char* path, UI32 checksum, UI32 size) {
    sDataFileCheck e;
    std::memset(&e, 0, sizeof e);
    std::strncpy(e.szPath, path, sizeof e.szPath - 1);
    e.uiChecksum = checksum;
    e.uiSize = size;
    return e;
}

}  // namespace

TEST(DataFileCheckList, AddsReadableNonEmptyFilesAndComparesPathChecksumAndSize) {
    testsupport::TempGameFolder dir;
    dir.Write("Data/A.txt", std::string("alpha"));
    dir.Write("Data/Empty.txt", std::string());
    cltDataFileCheckList list;
    // Add answers 0 for a file it does not list and also for the first entry it makes, so only
    // GetCount tells the two apart.
    EXPECT_EQ(list.Add("Data\\Missing.txt"), 0);
    EXPECT_EQ(list.Add("Data\\Empty.txt"), 0);  // 0 bytes: not listed
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.Add("Data\\A.txt"), 0);  // the first entry's index
    // The same file under another spelling becomes a second entry; Add does not look for
    // duplicates on disk.
    EXPECT_EQ(list.Add("data\\a.txt"), 1);  // found without case, kept as written
    ASSERT_EQ(list.GetCount(), 2);
    UI32 size = 0;
    const UI32 checksum = ChecksumOfPath("Data/A.txt", &size);
    const sDataFileCheck* first = list.Get(0);
    ASSERT_NE(first, nullptr);
    EXPECT_STREQ(first->szPath, "Data\\A.txt");
    EXPECT_EQ(first->uiChecksum, checksum);
    EXPECT_EQ(first->uiSize, 5u);

    // The matching entry comes first, then three that differ in just one field each, so every
    // field is shown to decide on its own.
    EXPECT_TRUE(list.Compare(EntryOf("Data\\A.txt", checksum, 5)));
    EXPECT_FALSE(list.Compare(EntryOf("DATA\\A.txt", checksum, 5)));  // the path with case
    EXPECT_FALSE(list.Compare(EntryOf("Data\\A.txt", checksum + 1, 5)));
    EXPECT_FALSE(list.Compare(EntryOf("Data\\A.txt", checksum, 6)));
    EXPECT_EQ(list.Get(2), nullptr);
}

TEST(DataFileCheckList, APathIsKeptToItsFirst127Characters) {
    testsupport::TempGameFolder dir;
    const std::string name = std::string(140, 'n') + ".txt";
    dir.Write(name, std::string("x"));
    cltDataFileCheckList list;
    // The name has 140 + 4 = 144 characters. The file is found under the full name and only the
    // stored path is cut, so an entry with a long path cannot be used to open its file again.
    ASSERT_EQ(list.Add(name.c_str()), 0);
    EXPECT_EQ(std::strlen(list.Get(0)->szPath), 127u);
}

TEST(DataFileCheckList, EachEditionHasItsListOfSixtyEightNames) {
    struct Case {
        UI32 area;
        const char* first;
        const char* village;
        const char* fish;
    };
    // The letter before ".txt" names the edition, but not uniformly: the QZTChina list takes C for
    // its item and fish files and E for the village file.
    const Case cases[] = {
        {ConstServiceArea_Korea, "Item\\Data\\CashItemBuyInfoK.txt", "Data\\villageinfoK.txt", "fishkind\\fishkindK.txt"},
        {ConstServiceArea_English, "Item\\Data\\CashItemBuyInfoE.txt", "Data\\villageinfoE.txt", "fishkind\\fishkindE.txt"},
        {ConstServiceArea_QZTChina, "Item\\Data\\CashItemBuyInfoC.txt", "Data\\villageinfoE.txt", "fishkind\\fishkindC.txt"},
        {ConstServiceArea_Europe, "Item\\Data\\CashItemBuyInfoG.txt", "Data\\villageinfoG.txt", "fishkind\\fishkindG.txt"},
    };
    for (const Case& c : cases) {
        SI32 count = 0;
        const char* const* names = GetDataFileCheckNames(c.area, &count);
        ASSERT_EQ(count, 68) << c.area;
        EXPECT_STREQ(names[0], c.first);
        // The first 25 characters are "Item\Data\CashItemBuyInfo", so c.first + 25 is the
        // edition's ending, such as "K.txt", and the third name must carry the same one.
        EXPECT_EQ(std::string(names[2]), std::string("Item\\Data\\ItemTypeAnimal") + (c.first + 25));
        EXPECT_STREQ(names[64], c.village) << c.area;
        EXPECT_STREQ(names[65], c.fish);
        EXPECT_STREQ(names[67], "gimg\\mirror2.txt");
    }
    // Editions without a list answer null. The count starts at -1 here to show that it is set to 0
    // and not just left alone.
    for (UI32 area : {UI32{ConstServiceArea_China}, UI32{ConstServiceArea_Japan}, UI32{ConstServiceArea_Taiwan},
                      UI32{ConstServiceArea_USA}, UI32{0}}) {
        SI32 count = -1;
        EXPECT_EQ(GetDataFileCheckNames(area, &count), nullptr);
        EXPECT_EQ(count, 0);
    }
}

TEST(DataFileCheckList, TheMainObjectListsTheEditionsFilesThatExist) {
    testsupport::TempGameFolder dir;
    SI32 count = 0;
    const char* const* names = GetDataFileCheckNames(ConstServiceArea_English, &count);
    // Every file gets some content, because an empty one would not be listed and the count would
    // fall short of 68.
    for (SI32 i = 0; i < count; ++i) dir.Write(LinuxPath(names[i]), std::string("file ") + std::to_string(i));
    // The Korean village file exists as well, so entry 64 shows that the edition chooses the name,
    // not what happens to be in the folder.
    dir.Write("Data/villageinfoK.txt", std::string("Korean"));

    {
        // The inner block ends the life of the English main object before the Japanese one is
        // built.
        testsupport::TestMainObject english(PROGRAMMODE_CLIENT, ConstServiceArea_English);
        english.Install(MainManagerMember<cltDataFileCheckList>(), new cltDataFileCheckList());
        english.BuildDataFileCheckList();
        ASSERT_EQ(MainManager<cltDataFileCheckList>(&english)->GetCount(), 68);
        EXPECT_STREQ(MainManager<cltDataFileCheckList>(&english)->Get(64)->szPath, "Data\\villageinfoE.txt");
    }
    testsupport::TestMainObject japan(PROGRAMMODE_CLIENT, ConstServiceArea_Japan);
    japan.Install(MainManagerMember<cltDataFileCheckList>(), new cltDataFileCheckList());
    japan.BuildDataFileCheckList();
    // The English files are still in the folder, yet nothing is listed, because this edition has
    // no list of names.
    EXPECT_EQ(MainManager<cltDataFileCheckList>(&japan)->GetCount(), 0);
}
