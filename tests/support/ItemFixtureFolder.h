#pragma once
// The item game folder for tests: every item-type data file of the chosen area letters, the main and
// item text files, the two image lists, the set-item files and a 2x2 bitmap, written into the current
// folder (a TempGameFolder), in the container form by default since every set service area reads
// containers.
//
// Sources, UTF-8 and tab-separated, under tests/fixtures/items/folder/:
//   TextMgr.txt               main texts (type names, disease names ...): key, then the columns
//                             Korea, China, Japan, English, Taiwan
//   <Word>/data.txt           the table of "Item/Data/ItemType<Word><letter>.txt" as the loader reads it
//                             (free text, a "<data>" row, the title row, the rows); <Word>/data<letter>.txt
//                             takes its place for that letter. A word without a source gets a table
//                             without rows, so every file exists.
//   <Word>/text.txt           item-text rows of the word's items (key, then the five columns); all of
//                             them, in the order of the words, make TextMgr/ItemTextMgr.txt
//   <Word>/images.txt         image-list names of the word's pictures ("Item\FOLDER\name.bmp"), one a
//                             line; all of them, in the order of the words, make Item/ItemImageList.txt
//   SetItemInfo.txt, SetItemStepInfo.txt   the tables of Item/Data/
// Uniques 1000 to 2999 belong to the weapon and equipment files.
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/FixtureWriter.h"

namespace testsupport {

// The words of the item-type files in the Korea order of loading.
inline constexpr const char* kItemTypeWords[] = {
    "Sword", "Spear",   "Staff",  "Axe",   "Bow",        "Gun",    "Armour", "Helmet",
    "Belt",  "Neck",    "Shoes",  "Heal",  "Food",       "Book",   "Mineral", "Animal",
    "Tree",  "Paper",   "Cloth",  "Ring",  "Etc",        "Scroll", "Dress",  "Iron",
    "Dish",  "Doll",    "Hat",    "Ticket", "Bag",       "SeaFood", "FishingRod", "Mantle",
    "Quest", "Crystal", "CompositionMaterial", "Eventitem", "Box", "Premium",
};
inline constexpr int kItemTypeWordCount = static_cast<int>(std::size(kItemTypeWords));

struct ItemFixtureOptions {
    FileForm form = FileForm::Container;
    std::string letters = "KE";  // area letters whose type files are written
};

// "Item/Data/ItemType<word><letter>.txt".
std::string ItemTypeFilePath(std::string_view word, char letter);

// extraItemTexts: rows added at the end of TextMgr/ItemTextMgr.txt.
void WriteItemFixtureFolder(const ItemFixtureOptions& options = {}, const std::string& extraItemTexts = {});

// The image list entries in order, and the position of one (-1 when absent; letter case counts).
std::vector<std::string> ItemFixtureImageNames();
int ItemFixtureImageIndex(std::string_view name);

// The big image list holds positions 0 to kItemFixtureBigImageCount - 1, position p with the number
// p + 1.
inline constexpr int kItemFixtureBigImageCount = 260;

// A 2x2, 24-bit bitmap file; cut short, its pixel bits lie beyond the end.
std::string ItemFixtureBmp(bool truncated = false);
// The whole bitmap lies at the path of the first image-list entry; the cut one here.
inline constexpr const char* kItemFixtureTruncatedBmpPath = "Item/Truncated.bmp";

}  // namespace testsupport
