/*
 * Builds the quest tables at construction and answers lookups on them for the client, the person
 * records and the database sender. A list file per quest type fills siUnique, then LoadQuestFiles
 * walks that table and hands each quest file it can read to ReadQuestText, which parses it by
 * fixed line numbers and ends in AddQuest. AddQuest puts the record in m_records and indexes it by
 * quest unique, while stage texts and images go to m_texts. The two tables are addressed
 * differently: a record sits in the first free slot of its type, a text block at the quest's
 * position in siUnique. So the order is Build, then the type lists, then the quest files, and
 * lookups by unique go through the index that AddQuest keeps.
 */
#include "common/systems/cltQuestManager.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "NLib/Managers.h"
#include "NLib/NDataTextFormat.h"
#include "NLib/NLog.h"
#include "NLib/NTextMgr.h"
#include "NLib/NotBuilt.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/QuestClearCond.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/items/ItemServices.h"
#include "common/items/cltItemManager.h"
#include "common/protocol/DbMsg0000Quest.h"
#include "common/records/KindConstants.h"
#include "common/records/cltKindInfo.h"
#include "common/records/cltKindInfoSet.h"
#include "common/records/cltPersonInfo.h"
#include "common/records/cltSystemNPCManager.h"
#include "platform/ErrorSink.h"
#include "platform/Paths.h"
#include "platform/Random.h"

namespace {

// One row per quest type. szFolder names both the list file directly under Quest and the folder
// that holds the type's quest files.
struct sQuestTypeName {
    const char* szName;
    const char* szFolder;
};
// The row position is the quest type number, so the rows must keep the order of the QUEST_TYPE
// constants. GetQuestTypeFromName("QUEST_TYPE_BATTLE1") finds row 1 and returns 1, and type 1
// reads its list from Quest\Battle1.txt. The folder can be spelled differently from the type name,
// as with MakeArmor1 and MakeRod1.
const sQuestTypeName kQuestTypes[MAX_QUEST_TYPE] = {
    {"QUEST_TYPE_SPECIAL", "Special"},
    {"QUEST_TYPE_BATTLE1", "Battle1"},
    {"QUEST_TYPE_MAKEHEAL1", "MakeHeal1"},
    {"QUEST_TYPE_MAKESWORD1", "MakeSword1"},
    {"QUEST_TYPE_MAKEBOW1", "MakeBow1"},
    {"QUEST_TYPE_MAKEHELMET1", "MakeHelmet1"},
    {"QUEST_TYPE_BEGINNER3", "Beginner3"},
    {"QUEST_TYPE_MAKESPEAR1", "MakeSpear1"},
    {"QUEST_TYPE_MAKEARMOUR1", "MakeArmor1"},
    {"QUEST_TYPE_MAKEAX1", "MakeAx1"},
    {"QUEST_TYPE_MAKEGUN1", "MakeGun1"},
    {"QUEST_TYPE_MAKESTAFF1", "MakeRod1"},
    {"QUEST_TYPE_MAKEBELT1", "MakeBelt1"},
    {"QUEST_TYPE_MAKESHOES1", "MakeShoes1"},
    {"QUEST_TYPE_BEGINNER2", "Beginner2"},
    {"QUEST_TYPE_BATTLE2", "Battle2"},
    {"QUEST_TYPE_BASIC1", "Basic"},
    {"QUEST_TYPE_BEGINNER4", "Beginner4"},
    {"QUEST_TYPE_MAKEBEGINNER1", "MakeBeginner1"},
    {"QUEST_TYPE_HUNTINGETC01", "HuntingETC01"},
    {"QUEST_TYPE_NAMING", "Naming"},
    {"QUEST_TYPE_KINDBLOOM", "Kindbloom"},
    {"QUEST_TYPE_HUNTINGGROUND01", "HuntingGround01"},
    {"QUEST_TYPE_HUNTINGGROUND02", "HuntingGround02"},
    {"QUEST_TYPE_MAKESANTAHAT", "MakeHat"},
    {"QUEST_TYPE_MAKECAKE", "MakeCake"},
    {"QUEST_TYPE_PLAYCHRISTMAS", "PlayChristmas"},
    {"QUEST_TYPE_HUNTINGGROUND03", "HuntingGround03"},
    {"QUEST_TYPE_HUNTINGGROUND04", "HuntingGround04"},
    {"QUEST_TYPE_HUNTINGGROUND05", "HuntingGround05"},
    {"QUEST_TYPE_HUNTINGGROUND06", "HuntingGround06"},
    {"QUEST_TYPE_HUNTINGGROUND07", "HuntingGround07"},
    {"QUEST_TYPE_HUNTINGGROUND08", "HuntingGround08"},
    {"QUEST_TYPE_HUNTINGGROUND09", "HuntingGround09"},
    {"QUEST_TYPE_HUNTINGGROUND10", "HuntingGround10"},
    {"QUEST_TYPE_HUNTINGGROUND11", "HuntingGround11"},
    {"QUEST_TYPE_MAKEFOOD1", "MakeFood1"},
    {"QUEST_TYPE_BEGINNER1", "Beginner1"},
    {"QUEST_TYPE_DAILYQUEST2", "Dailyquest2"},
    {"QUEST_TYPE_DAILYQUEST3", "Dailyquest3"},
    {"QUEST_TYPE_MAKEARTIFACT1", "Makeartifact1"},
    {"QUEST_TYPE_MISSION1", "MISSION1"},
    {"QUEST_TYPE_HUNTINGGROUND12", "HuntingGround12"},
};

// Pairs the tail of a condition word, as written in a quest file, with the number stored in
// siKind. A new word also needs a look at GroupOf, which decides from the number how the parameter
// line is read.
struct sQuestWord {
    const char* szWord;
    SI32 siNumber;
};
// In insertion order; ITEMMALL and REVIVESUMMON come twice with the same number.
const sQuestWord kQuestWords[] = {
    {"BONUSZERO", 1}, {"SUMMONBONUS", 57}, {"ITEM", 2}, {"KILLMON", 3}, {"MAKEITEM", 4},
    {"OPENCHARSTATUS", 5}, {"LEVEL", 6}, {"FULLLIFE", 7}, {"OPENSKILL", 8}, {"SKILL", 9}, {"EQUIP", 10},
    {"SELLNPC", 11}, {"MONEY", 12}, {"BANK", 13}, {"HUNGRY", 14}, {"REPAIRWEAPON", 15}, {"ITEMINFO", 16},
    {"NEWS", 17}, {"SKILLBONUSZERO", 18}, {"GOMAP", 19}, {"GETQUEST", 20}, {"CLEARQUEST", 71},
    {"SELLMARKET", 21}, {"BASICWEAPONSKILL", 22}, {"STRUCTUREOPEN", 23}, {"ITEMINFODLG", 24},
    {"SELLSWORDNPC", 25}, {"OTHERMINIHOME", 26}, {"OPENHEADCHAT", 27}, {"BUYFROMPBSTORE", 28},
    {"OPENPBSTORE", 29}, {"OPENSTOCKMARKET", 30}, {"STOCK", 31}, {"OPENCITYHALL", 32}, {"APPLYVILLAGE", 33},
    {"USEFAN", 34}, {"USEWENNYOLDMAN", 35}, {"HORSE", 36}, {"OPENHUNT", 37}, {"USEWARPTICKET1", 38},
    {"USEWARPTICKET2", 39}, {"SUMMON", 40}, {"SUMMON2", 51}, {"BROADCAST", 41}, {"SKILLMASTER", 42},
    {"MAKEFRIEND", 43}, {"LOOKPANSEO", 44}, {"OPENVILLAGEBOARD", 45}, {"FAMELEVEL", 46}, {"USEITEM", 47},
    {"SENDITEMBYPOST", 48}, {"VILLAGEDETAILINFO", 49}, {"USEWENNYOLDMAN2", 50}, {"FEEDHORSE1", 64},
    {"FEEDHORSE2", 65}, {"HORSESPEED", 72}, {"ITEMMALL", 52}, {"GGOMGICHANGE", 53}, {"BAG", 54},
    {"EQUIPPOS", 55}, {"FISH", 56}, {"FARM", 76}, {"MINE", 78}, {"BERESIDENT", 58}, {"VILLAGEHUNT", 59},
    {"GOGU", 60}, {"REVIVESUMMON", 66}, {"SCROLL", 61}, {"MAXUPSCROLL", 62}, {"SELLTRADER", 63},
    {"REVIVESUMMON", 66}, {"DAILYQUEST", 67}, {"SPECIALQUEST", 68}, {"SUMMONEVOLUTION", 70},
    {"SUMMONSCROLL", 73}, {"ITEMMALL", 52}, {"SUMMONBATTLE", 74}, {"GONPC", 82}, {"SETFATHER", 83},
    {"CLICKITEMINFO", 84}, {"OPENMAKEITEM", 85}, {"CLICKMAKEBUTTON", 86}, {"TUTORIALMAKEITEM", 87},
    {"ITEMCHECK", 88}, {"UPITEMTOMARKET", 89}, {"OPENENCHANTITEM", 90}, {"SETENCHANTITEM", 91},
    {"SETENCHANTELEMENT", 92}, {"ENCHANTITEM", 93}, {"WARPTOPALACE", 94}, {"PRIVATETRADE", 95},
    {"SELLFROMPBSTORE", 96}, {"MAKEBOOK", 97}, {"HUNTMAPINFODLG", 98}, {"SEARCHMONSTERINFO", 99},
    {"PARTYHUNTING", 100}, {"MAGICINFODLG", 101}, {"OPENHOUSE", 102}, {"OPENREALESTATEMARKET", 103},
    {"BLACKARMY", 104}, {"OPENHORSEMARKET", 105}, {"SUMMONEVOLUTIONRANK", 106}, {"REVIVESUMMONBYDOLL", 107},
    {"OPENHOZODLG", 108}, {"OPENBYUNGZODLG", 109}, {"OPENGONGZODLG", 110}, {"OPENIZODLG", 111},
    {"OPENVARDUNDLG", 112}, {"VOTEKING", 113}, {"USEWARPTICKET3", 114}, {"USEMAGIC", 75},
    {"BUYTOPBSTORE", 115}, {"NONE", 116}, {"ENCHANTANYITEM", 117}, {"OPENFRIEND", 121}, {"OPENMASTER", 122},
    {"OPENMAKEREQUEST", 123}, {"MAKEREQUESTSTART", 124}, {"OPENNAMINGQUEST", 126}, {"DISASSEMBLEITEM", 125},
    {"SUMMONACTIVE", 127}, {"SUMMONDIE", 128}, {"SUMMONCHANGESTATUS", 129}, {"PARTYKILLMON", 130},
    {"SUMMONATTACK", 131}, {"SUMMONLEVELUP", 132}, {"HUNT_ITEM", 118}, {"MAKEINTBOOK", 133},
    {"SETGREETING", 134}, {"GOHUNTMAP", 119}, {"MAGICACTIVE", 120}, {"OPENGUILD", 135}, {"APPLYGUILD", 136},
    {"LOOKPRISON", 137}, {"OPENVARDUNDLG_NOTICE", 138}, {"MAKEPARTY", 139}, {"SORTRESIDENT", 140},
    {"CLICKITEMPROPERTY", 141}, {"OPENSKILLETC", 142}, {"MINENOSKILL", 143}, {"SITDOWN", 144},
    {"NPCINFO", 145}, {"HITMON", 146}, {"OPENGUILDUSER", 147}, {"SEARCHSTOCKINFO", 148},
    {"CLICKSTOCKOFFER", 149}, {"CLICKCITYHALLFUND", 150}, {"CLICKGENERALMETTING", 151},
    {"CLICKPERSONALSHOP", 152}, {"OPENITEMMALL", 153}, {"ANGELLISTCLICK", 154}, {"POLICESETCLICK", 155},
    {"SEARCHFARM", 156}, {"FARMNOSKILL", 157}, {"LEASECLICK", 158}, {"GETMAGICLAMPQUEST", 159},
    {"OPENQUESTDIALOG", 160}, {"FISHNOSKILL", 161}, {"ISLEARNED_MANUFACTURE", 162},
    {"ISGET_MANUFACTUREQUEST", 163}, {"REQUESTMENTORSUCCESS", 164}, {"TAKEPUPILS", 165},
    {"CHATTOBEGGINER", 166}, {"CHECKSTATUS", 167}, {"ALLWEAPONSKILL", 168}, {"MEMOCLICK", 169},
    {"MOVETOGROUPCLICK", 170}, {"EQUIPBAG", 171}, {"KILLDARKSOLDIER", 172}, {"MAKE_RAREITEM", 173},
    {"FULL_ORGAN", 174}, {"TWOWAYKILLMON", 175}, {"BUYMARKET", 176}, {"OPENFATHERDIALOG", 177},
    {"ORDERTOMARKET", 178}, {"OPENPOSTOFFICEDIALOG", 179}, {"MAKELEVELITEM", 180},
    {"TAKEEQUIPLEVELWEAPON", 181}, {"GETELEMENT_RESTORE", 182}, {"GETPOWDER_RESTORE", 183},
    {"ENCHANTEQUIPLEVELWEAPON", 184}, {"TAKEITEM_MATERIAL", 185}, {"TAKEWEAPONHAVESLOT", 186},
    {"ARTIFACTMIXWEAPON", 187}, {"MAKECRYSTAL", 188}, {"TEACHERSET", 189}, {"SUMMONBONUSZERO", 190},
    {"TUTORIALMAKELEVELITEM", 191}, {"SWORDSKILLCLICK", 192}, {"LEARNWEAPONSKILL", 193}, {"PVPWIN", 194},
    {"PVPLEAGUERESERVE", 195}, {"PVPLEAGUEWIN", 196}, {"TWOWAYKILLMONBONUS", 197},
};

// Key size of the word table with the terminator counted in, so the longest word that can be found
// has 63 characters.
constexpr SI32 kWordKeySize = 64;
// The condition word on line 15 follows a fixed prefix of this many characters.
constexpr size_t kConditionWordPrefix = 17;
// Longest title in characters; the buffers add one for the terminator.
constexpr SI32 kTextTitleMax = 127;
constexpr size_t kWorkTextSize = 2048;
// Exclusive upper bound for item numbers read from quest files. It also keeps an accepted number
// within SI16, the type of the reward's siItemUnique.
constexpr SI32 kMaxItemUnique = 30000;

// How ReadCondition reads the parameter line: Item and ItemInfo need a known item number,
// ItemOrAny turns an unknown one into 0, Kind and Status start with a word, Plain takes two
// numbers as they are, and Refused drops the condition.
enum class ParaGroup { Item, ItemInfo, ItemOrAny, Kind, Status, Refused, Plain };

// Sorts a condition number into its parameter group. For example KILLMON is 3 and gives Kind, so
// its line starts with a kind code, while LEVEL is 6 and falls through to Plain.
ParaGroup GroupOf(SI32 cond) {
    switch (cond) {
        case 2: case 4: case 10: case 21: case 25: case 47: case 63: case 87: case 88: case 89: case 93:
        case 118: case 185:
            return ParaGroup::Item;
        case 16: return ParaGroup::ItemInfo;
        case 56: case 76: case 78: case 143: case 157: case 161: case 173: case 176: return ParaGroup::ItemOrAny;
        case 3: case 11: case 20: case 74: case 82: case 99: case 130: case 145: case 146: case 175: case 197:
            return ParaGroup::Kind;
        case 167: return ParaGroup::Status;
        // Some of these numbers have a word in kQuestWords, such as BERESIDENT with 58, and are
        // refused all the same; others, such as 69, have no word there.
        case 53: case 58: case 59: case 60: case 62: case 69: case 77: case 79: case 80: case 81:
            return ParaGroup::Refused;
        // An unknown word arrives here as 0 and is refused, as is a number past 197, the highest
        // in the word table. A higher number added to the table needs this bound raised too.
        default: return cond < 1 || cond > 197 ? ParaGroup::Refused : ParaGroup::Plain;
    }
}

// Turns a status name into its 1-based position, so "str" gives 1 and "defense" gives 9. The
// comparison is case-sensitive, and 0 means no match.
SI32 StatusCode(const char* word) {
    static const char* const kNames[] = {"str", "agi", "wis", "vit", "dex", "luck", "speed", "attack", "defense"};
    // The bound must equal the length of kNames.
    for (SI32 i = 0; i < 9; ++i)
        if (std::strcmp(word, kNames[i]) == 0) return i + 1;
    return 0;
}

// Suffix of the quest file name for a service area: unique 7 in the Korea area is read from
// 007K.txt. An area not listed gives null, which both loaders treat like a file that could not be
// read.
const char* AreaLetter(UI32 area) {
    switch (area) {
        case ConstServiceArea_Korea: return "K";
        case ConstServiceArea_China:
        case ConstServiceArea_QZTChina: return "C";
        case ConstServiceArea_Japan: return "J";
        case ConstServiceArea_English: return "E";
        case ConstServiceArea_Taiwan: return "T";
        case ConstServiceArea_USA: return "U";
        case ConstServiceArea_Europe: return "G";
        default: return nullptr;
    }
}

// The buffer's lines (LF ends a line; a CR before it stays with the line), each cut to the line size.
std::vector<std::string> SplitLines(const char* data, size_t size) {
    // Empty lines are kept, because the parsers address lines by number: "a", LF, LF, "b", LF
    // gives three entries, the second one empty. An LF at the very end adds no further entry.
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < size) {
        const void* nl = std::memchr(data + at, '\n', size - at);
        const size_t end = nl ? static_cast<size_t>(static_cast<const char*>(nl) - data) : size;
        std::string line(data + at, end - at);
        // a NUL inside the line ends it, as the C string reading does
        line.resize(std::strlen(line.c_str()));
        // Leaves room for the terminator, so a word taken from such a line fits whole in a
        // QUEST_LINE_SIZE buffer.
        if (line.size() > QUEST_LINE_SIZE - 1) line.resize(QUEST_LINE_SIZE - 1);
        lines.push_back(std::move(line));
        // Steps over the LF, or ends the loop when the last line has none.
        at = nl ? end + 1 : size;
    }
    return lines;
}

// Up to count integers from the front of the line; the others keep their value.
void ReadNumbers(const std::string& line, SI32* out, SI32 count) {
    // strtol skips leading blanks, so numbers may be separated by spaces or tabs.
    const char* p = line.c_str();
    for (SI32 i = 0; i < count; ++i) {
        char* end = nullptr;
        const long v = std::strtol(p, &end, 10);
        // No digits at this point ends the reading. With count 3 and the line "5 x 7" just out[0]
        // is set, so callers fill in their defaults beforehand.
        if (end == p) return;
        out[i] = static_cast<SI32>(v);
        p = end;
    }
}

// The next blank-separated word of the line into out (at most size - 1 characters); the rest.
const char* ReadWord(const char* p, char* out, size_t size) {
    while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
    size_t n = 0;
    while (*p && *p != ' ' && *p != '\t' && *p != '\r' && *p != '\n') {
        // A word too long for out is cut, but its remaining characters are still consumed, so the
        // returned pointer stands behind the whole word and the next read starts at the following
        // one.
        if (n + 1 < size) out[n++] = *p;
        ++p;
    }
    out[n] = 0;
    return p;
}

// Copies src up to the smaller of maxChars and dstSize - 1 and always terminates dst. dstSize must
// be at least 1, since dstSize - 1 would wrap around at 0, and the two buffers must not overlap.
void CopyCut(char* dst, size_t dstSize, const char* src, size_t maxChars) {
    size_t n = std::strlen(src);
    if (n > maxChars) n = maxChars;
    if (n > dstSize - 1) n = dstSize - 1;
    std::memcpy(dst, src, n);
    dst[n] = 0;
}

// Each backslash-r pair becomes CR LF, within the buffer.
void ReplaceBackslashR(char* text, size_t size) {
    // The result is built apart and copied back. Two characters replace two, so the text never
    // gets longer; a lone backslash at the end is kept, because the character after it is the
    // terminator.
    std::string out;
    for (const char* p = text; *p; ++p) {
        if (p[0] == '\\' && p[1] == 'r') {
            out += "\r\n";
            // Skips the r as well; the loop header steps over just one character.
            ++p;
        } else {
            out += *p;
        }
    }
    CopyCut(text, size, out.c_str(), size - 1);
}

const cltSystemNPCManager* SystemNPCs() { return MainManager<cltSystemNPCManager>(); }

// Null when the manager, the character or its person record is absent, so callers need a single
// check.
cltPersonInfo* PersonOf(SI32 charId) {
    cltCharManager* chars = MainManager<cltCharManager>();
    cltCharCommon* c = chars ? chars->GetChar(charId) : nullptr;
    return c ? c->GetPersonInfo() : nullptr;
}

}  // namespace

// Passed to m_words.Build as the hash of the word table, so it must give the same value for the
// same word during inserts and lookups.
UI32 QuestWordHash(const char* word, size_t len) { return NHashTextPositional(word, len); }

// Exact, case-sensitive match against the type names. Null and unknown names both give
// QUEST_TYPE_NONE.
SI32 GetQuestTypeFromName(const char* name) {
    if (!name) return QUEST_TYPE_NONE;
    for (SI32 i = 0; i < MAX_QUEST_TYPE; ++i)
        if (std::strcmp(name, kQuestTypes[i].szName) == 0) return i;
    return QUEST_TYPE_NONE;
}

// Fills the NPC's explanation into a text from the text manager. False means that the NPC is
// unknown or the formatting failed.
bool GetNPCQuestInfoText(SI32 npcKind, char* out, SI32 size) {
    const cltSystemNPCManager* npcs = SystemNPCs();
    sSystemNPCInfo info;
    info.Clear();
    if (!npcs || !npcs->FindByKind(npcKind, &info)) return false;
    // With no buffer or a negative size the call just tells whether the NPC exists.
    if (size < 0 || !out) return true;
    char explain[SYSTEM_NPC_EXPLAIN_SIZE] = {};
    info.GetExplainText(explain, sizeof explain);
    const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
    const cltKindInfo* kind = kinds ? kinds->GetKindInfo(npcKind) : nullptr;
    // A hireable kind gets text 3006; any other kind, or one that is not found, gets 3007.
    const char* format = GetTxtFromMgr(kind && kind->IsAtb(ATB_HIREABLE) ? 3006 : 3007);
    char text[1024] = {};
    if (!FormatDataText(text, sizeof text, format, {static_cast<const char*>(explain)})) return false;
    // A size of 0 has passed the check above, so it must be kept away from CopyCut, which needs
    // room for the terminator.
    if (size > 0) CopyCut(out, static_cast<size_t>(size), text, static_cast<size_t>(size) - 1);
    return true;
}

// ---- cltQuestInfo ----

void cltQuestInfo::Clear() {
    clCommon.Clear();
    siQuestType = 0;
    std::memset(szTitle, 0, sizeof szTitle);
    siNeedLevel = siNeedSkill = siNeedSkillLevel = siNeedClearQuest = 0;
    siValue[0] = siValue[1] = 0;
    clItem.Init();
    // The record owns pszText, an array made in Set. Setting it to null afterwards lets Clear or
    // Set run again without freeing it twice.
    delete[] pszText;
    pszText = nullptr;
}

void cltQuestInfo::Set(SI32 questType, SI32 unique, const SI32 prerequisites[QUEST_PREREQUISITES],
                       const cltQuestClearCondition& cond, const cltQuestReward& reward, const char* title,
                       const char* text) {
    siQuestType = questType;
    clCommon.siUnique = unique;
    // The four prerequisites come in a fixed order: level, skill, skill level, quest to have
    // cleared. A null array means no requirement.
    siNeedLevel = prerequisites ? prerequisites[0] : 0;
    siNeedSkill = prerequisites ? prerequisites[1] : 0;
    siNeedSkillLevel = prerequisites ? prerequisites[2] : 0;
    siNeedClearQuest = prerequisites ? prerequisites[3] : 0;
    clCommon.clClearCond = cond;
    clCommon.clReward = reward;
    CopyCut(szTitle, sizeof szTitle, title ? title : "", sizeof szTitle - 1);
    // The old text is freed before the new one is copied, so text must not point into this
    // record's own pszText.
    delete[] pszText;
    pszText = nullptr;
    if (text) {
        const size_t n = std::strlen(text);
        // One more than the length, so that the copy includes the terminator.
        pszText = new char[n + 1];
        std::memcpy(pszText, text, n + 1);
    }
}

void cltQuestTextInfo::Clear() {
    szGreeting[0] = szMiddle[0] = szClear[0] = 0;
    // -1 stands for no image, the same default ReadQuestText uses when the image line is missing
    // or short.
    siImage[0] = siImage[1] = siImage[2] = -1;
}

// ---- construction ----

// made without a main object (a test, a tool), the table reports as the client does
cltQuestManager::cltQuestManager()
    : cltQuestManager(pclClient ? pclClient->siProgramMode : PROGRAMMODE_CLIENT,
                      pclClient ? pclClient->uiServiceArea : 0) {}

// Build comes first, because the loaders write into the arrays it makes and look words up in its
// table. The type lists come before the quest files, because they say which files to read.
cltQuestManager::cltQuestManager(SI32 programMode, UI32 serviceArea)
    : siProgramMode(programMode), uiServiceArea(serviceArea) {
    Build();
    // The map editor gets the letters and the condition words but no quests.
    if (siProgramMode != PROGRAMMODE_MAPEDIT) {
        // The result is not used: if a list cannot be read, the quest files of the lists read so
        // far are still loaded.
        LoadQuestTypeList();
        LoadQuestFiles();
    }
    bLoaded = 1;
}

cltQuestManager::~cltQuestManager() = default;

void cltQuestManager::Build() {
    // One flat table for all types. Slot i of a type is at type * MAX_QUEST_TYPE_INDEX + i, and
    // this number is the "place" the indexes store.
    m_records = std::make_unique<cltQuestInfo[]>(MAX_QUEST_TYPE * MAX_QUEST_TYPE_INDEX);
    m_byUnique.Build(2048, MAX_QUEST_TYPE * MAX_QUEST_TYPE_INDEX);
    // Indexed directly by unique and holding place + 1, so the zero that make_unique fills in
    // means that no quest is known.
    m_placeBySmallUnique = std::make_unique<SI16[]>(kSmallUniques);
    m_kindBySmallUnique = std::make_unique<SI16[]>(kSmallUniques);
    std::memset(szLetter, 0, sizeof szLetter);
    // The letters are the eight consecutive texts 2998 to 3005.
    for (SI32 i = 0; i < 8; ++i) CopyCut(szLetter[i], QUEST_LETTER_SIZE, GetTxtFromMgr(2998 + i), QUEST_LETTER_SIZE - 1);
    siLetterCount = 8;
    // A zero entry means an unused list position; the loaders and GetQuestCount rely on it.
    std::memset(siUnique, 0, sizeof siUnique);
    std::memset(szFolder, 0, sizeof szFolder);
    m_words.Build(QUEST_WORD_BUCKETS, QUEST_WORD_BUCKETS, kWordKeySize, QuestWordHash);
    for (const sQuestWord& w : kQuestWords) {
        // Removing the word first leaves one entry for words that the list repeats, carrying the
        // number that comes last.
        m_words.Remove(w.szWord);
        m_words.Insert(w.szWord, w.siNumber);
    }
}

// Empties the records together with the indexes, since the indexes hold places in m_records.
// siUnique stays as it is, because LoadQuestFiles walks it right afterwards.
void cltQuestManager::ClearRecords() {
    for (SI32 i = 0; i < MAX_QUEST_TYPE * MAX_QUEST_TYPE_INDEX; ++i) m_records[i].Clear();
    m_byUnique.Build(2048, MAX_QUEST_TYPE * MAX_QUEST_TYPE_INDEX);
    std::fill_n(m_placeBySmallUnique.get(), kSmallUniques, SI16{0});
    std::fill_n(m_kindBySmallUnique.get(), kSmallUniques, SI16{0});
    // MakeTexts returns at once when the texts exist, so they must be dropped here to get a fresh
    // set.
    m_texts.reset();
    MakeTexts();
}

// Creates the text blocks on first use and otherwise leaves them alone, so LoadQuestText can read
// one more quest without losing the texts already loaded.
void cltQuestManager::MakeTexts() {
    if (m_texts) return;
    m_texts = std::make_unique<cltQuestTextInfo[]>(MAX_QUEST_TYPE * MAX_QUEST_TYPE_INDEX);
    // Needed beyond the zero fill of make_unique, because an unset image is -1 and not 0.
    for (SI32 i = 0; i < MAX_QUEST_TYPE * MAX_QUEST_TYPE_INDEX; ++i) m_texts[i].Clear();
}

// ---- loading ----

bool cltQuestManager::LoadQuestTypeList() {
    // Starts at 1, so type 0 gets no list file.
    for (SI32 type = 1; type < MAX_QUEST_TYPE; ++type) {
        // These types have no list read either. Their rows in siUnique stay zero, and
        // LoadQuestFiles finds nothing to open for them.
        if (type == QUEST_TYPE_NAMING || type == QUEST_TYPE_KINDBLOOM || type == QUEST_TYPE_DAILYQUEST2 ||
            type == QUEST_TYPE_DAILYQUEST3 || type == QUEST_TYPE_MISSION1)
            continue;
        const std::string path = std::string("Quest\\") + kQuestTypes[type].szFolder + ".txt";
        std::vector<uint8_t> bytes;
        if (!platform::ReadWholeFile(path, bytes, 1u << 20)) {
            // a box would stop the server, which has no one to read it
            if (siProgramMode != PROGRAMMODE_SERVER) platform::ShowError(path.c_str(), "QuestInfo Load Error");
            // The first list that cannot be read ends the loop, so the types after it keep an
            // empty list and an empty folder name.
            return false;
        }
        // Set after the read has succeeded, so GetQuestTypeDirName gives an empty name for a type
        // whose list was not loaded.
        CopyCut(szFolder[type], QUEST_FOLDER_NAME_SIZE, kQuestTypes[type].szFolder, QUEST_FOLDER_NAME_SIZE - 1);
        ReadQuestTypeList(type, reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    return true;
}

// Each data row is a list index followed by a quest unique: "3 120" puts 120 at index 3 of the
// type. What follows the two numbers is ignored.
void cltQuestManager::ReadQuestTypeList(SI32 questType, const char* data, size_t size) {
    if (questType < 0 || questType >= MAX_QUEST_TYPE || !data) return;
    const std::vector<std::string> lines = SplitLines(data, size);
    // The first eight lines are a heading, so data starts on the ninth. At most
    // MAX_QUEST_TYPE_INDEX lines are looked at, and blank or incomplete ones count towards that.
    for (size_t n = 8; n < 8 + MAX_QUEST_TYPE_INDEX && n < lines.size(); ++n) {
        SI32 v[2] = {0, 0};
        const char* p = lines[n].c_str();
        char* end = nullptr;
        v[0] = static_cast<SI32>(std::strtol(p, &end, 10));
        if (end == p) continue;
        const char* q = end;
        v[1] = static_cast<SI32>(std::strtol(q, &end, 10));
        if (end == q) continue;
        // The index comes from the file and is used as an array position, so it is checked before
        // the write.
        if (v[0] < 0 || v[0] >= MAX_QUEST_TYPE_INDEX) {
            ReportError("QuestInfo", "%s index:%d", kQuestTypes[questType].szFolder, static_cast<int>(v[0]));
            continue;
        }
        // When an index appears twice, the later row wins.
        siUnique[questType][v[0]] = v[1];
    }
}

bool cltQuestManager::LoadQuestFiles() {
    // Loading again must start from empty records, because AddQuest takes free slots and would
    // otherwise add a second copy of each quest.
    ClearRecords();
    // Needed just during the load: ReadQuestText copies the strings into the records and text
    // blocks, so the manager can go when this method returns.
    auto texts = std::make_unique<cltTextMgr>();
    texts->Init();
    // The client knows its text column; without one it is derived from the service area, 1 for
    // Korea and 0 otherwise.
    SI32 column = pclClient ? pclClient->GetTextColumn() : 0;
    if (!pclClient) {
        switch (uiServiceArea) {
            case ConstServiceArea_Korea: column = 1; break;
            default: column = 0; break;
        }
    }
    // The low eight bits of the service area choose between the two readers of the same file.
    if ((uiServiceArea & 255u) != 0) texts->LoadNCRFile("TextMgr\\QuestTextMgr.txt", column);
    else texts->LoadFile("TextMgr\\QuestTextMgr.txt", column);
    for (SI32 type = 0; type < MAX_QUEST_TYPE; ++type)
        for (SI32 i = 0; i < MAX_QUEST_TYPE_INDEX; ++i)
            if (siUnique[type][i] != 0) {
                const SI32 unique = siUnique[type][i];
                std::vector<uint8_t> bytes;
                const char* letter = AreaLetter(uiServiceArea);
                // Stays empty when the area has no letter, and the error box then shows an empty
                // path.
                char path[512] = {};
                if (letter)
                    std::snprintf(path, sizeof path, "Quest\\%s\\%03d%s.txt", kQuestTypes[type].szFolder,
                                  static_cast<int>(unique), letter);
                if (!letter || !platform::ReadWholeFile(path, bytes, 1u << 20)) {
                    // a box would stop the server
                    if (siProgramMode != PROGRAMMODE_SERVER) platform::ShowError(path, "LoadQuestText");
                    // Just this quest is skipped. Its unique stays in siUnique, so GetQuestCount
                    // still counts it although GetQuestInfo may find no record.
                    continue;
                }
                ReadQuestText(type, unique, reinterpret_cast<const char*>(bytes.data()), bytes.size(), texts.get());
            }
    return true;
}

bool cltQuestManager::LoadQuestText(SI32 questType, SI32 questUnique) {
    // Reads a single quest file on top of what is loaded. True means that the file was read, not
    // that a free slot was found for the record.
    if (questType < 0 || questType >= MAX_QUEST_TYPE) return false;
    const char* letter = AreaLetter(uiServiceArea);
    char path[512] = {};
    if (letter)
        std::snprintf(path, sizeof path, "Quest\\%s\\%03d%s.txt", kQuestTypes[questType].szFolder,
                      static_cast<int>(questUnique), letter);
    std::vector<uint8_t> bytes;
    if (!letter || !platform::ReadWholeFile(path, bytes, 1u << 20)) {
        // a box would stop the server
        if (siProgramMode != PROGRAMMODE_SERVER) platform::ShowError(path, "LoadQuestText");
        return false;
    }
    MakeTexts();
    // With null for the texts the title stays empty and the stage texts are not touched;
    // condition, reward, prerequisites and images are still read.
    ReadQuestText(questType, questUnique, reinterpret_cast<const char*>(bytes.data()), bytes.size(), nullptr);
    return true;
}

SI32 cltQuestManager::ReadCondition(const char* line15, const char* para, SI32 questType, SI32 questUnique,
                                    SI32 fileNumber, cltQuestClearCondition& cond, bool& refused) const {
    (void)questType;
    // A refused condition is therefore handed back as all zeros.
    std::memset(&cond, 0, sizeof cond);
    char first[QUEST_LINE_SIZE];
    char word[QUEST_LINE_SIZE];
    // The inner call steps over the first word of the line; the second one is the condition word.
    ReadWord(ReadWord(line15, first, sizeof first), word, sizeof word);
    const size_t len = std::strlen(word);
    // A word no longer than the prefix gives 0, just like an unknown one, and GroupOf refuses it.
    // Prefix plus KILLMON looks up "KILLMON" and gives 3.
    const SI32 number = len > kConditionWordPrefix ? FindConditionWord(word + kConditionWordPrefix) : 0;
    const ParaGroup group = GroupOf(number);
    // The caller needs this flag for more than the condition: it moves the later line numbers in
    // ReadQuestText.
    refused = group == ParaGroup::Refused;
    if (refused) {
        ReportError("ClearCondError", "%s %d", word, static_cast<int>(fileNumber));
        return 0;
    }
    cond.siKind = static_cast<SI16>(number);
    const cltItemManager* items = MainManager<cltItemManager>();
    // Without an item manager no item counts as valid, so item conditions end up with parameter 0.
    auto validItem = [&](SI32 unique) {
        return unique >= 0 && unique < kMaxItemUnique && items && items->GetItemRef(unique) > 0;
    };
    SI32 v[2] = {0, 0};
    switch (group) {
        case ParaGroup::Item:
        case ParaGroup::ItemInfo:
            ReadNumbers(para, v, 2);
            if (!validItem(v[0])) {
                if (group == ParaGroup::Item)
                    ReportError("fd83fd", "F34:[%d] unique:%d", static_cast<int>(v[0]), static_cast<int>(questUnique));
                else
                    ReportError("11123fd83fd", "F34:%d unique:%d", static_cast<int>(v[0]), static_cast<int>(questUnique));
                // The condition keeps its kind, but both parameters are cleared, so no count is
                // left standing without an item.
                v[0] = v[1] = 0;
            }
            break;
        case ParaGroup::ItemOrAny:
            ReadNumbers(para, v, 2);
            // Here 0 is an accepted value, so nothing is reported and the second number is kept.
            if (!validItem(v[0])) v[0] = 0;
            break;
        case ParaGroup::Kind:
        case ParaGroup::Status: {
            char name[QUEST_LINE_SIZE];
            // The line is a name followed by a number. ReadWord returns where the name ends, and
            // the number from there becomes the second parameter.
            const char* rest = ReadWord(para, name, sizeof name);
            ReadNumbers(rest, &v[1], 1);
            if (group == ParaGroup::Status) {
                // An unknown status name gives 0 without a report, and the number behind it is
                // kept.
                v[0] = StatusCode(name);
            } else {
                const cltKindInfoSet* kinds = MainManager<cltKindInfoSet>();
                const SI32 kind = kinds ? kinds->FindKindFromCode(name) : 0;
                // Anything below 1 means the code names no kind, or there is no kind table; both
                // parameters are then cleared.
                if (kind < 1) {
                    ReportError("123fd83fd", "F34454:%d", static_cast<int>(kind));
                    v[0] = v[1] = 0;
                } else {
                    v[0] = kind;
                }
            }
            break;
        }
        default: ReadNumbers(para, v, 2); break;
    }
    cond.siPara1 = v[0];
    cond.siPara2 = v[1];
    return number;
}

void cltQuestManager::ReadQuestText(SI32 questType, SI32 questUnique, const char* data, size_t size,
                                    const cltTextMgr* texts) {
    if (questType < 0 || questType >= MAX_QUEST_TYPE || !data) return;
    // The text blocks are written below, and this method may run before a full load has made them.
    MakeTexts();
    const std::vector<std::string> lines = SplitLines(data, size);
    // Static, so the reference returned for a missing line stays valid. An empty line leaves the
    // defaults of the reads below in place.
    static const std::string kEmpty;
    // line n of the file (1-based); after a refused condition the lines from 17 on are one lower
    SI32 shift = 0;
    // Captures shift by reference, so setting it after the condition changes the later calls. With
    // shift 1, line(21) returns the twentieth line of the file, while lines below 17 are never
    // moved.
    auto line = [&](SI32 n) -> const std::string& {
        const SI32 at = (n >= 17 ? n - shift : n) - 1;
        return at >= 0 && static_cast<size_t>(at) < lines.size() ? lines[static_cast<size_t>(at)] : kEmpty;
    };
    SI32 fileNumber = 0;
    // Used just to name the file when its condition is refused.
    ReadNumbers(line(6), &fileNumber, 1);

    cltQuestClearCondition cond;
    bool refused = false;
    ReadCondition(line(15).c_str(), line(17).c_str(), questType, questUnique, fileNumber, cond, refused);
    if (refused) shift = 1;

    cltQuestReward reward;
    // Slots of reward items that are skipped below must read as zero.
    std::memset(&reward, 0, sizeof reward);
    SI32 r[9] = {};
    // Nine numbers in a fixed order; those missing at the end of the line stay 0. The yes/no
    // fields count as set just for values above 0.
    ReadNumbers(line(21), r, 9);
    reward.siMoney = static_cast<SI64>(r[0]);
    reward.bMoneyByPriceRate = r[1] > 0 ? 1 : 0;
    reward.siExp = r[2];
    reward.siAmount2 = r[3];
    reward.siTimedEffect = r[4] > 0 ? 1 : 0;
    reward.bChooseItem = r[5] > 0 ? 1 : 0;
    reward.siSkillUnique = r[6];
    reward.siSkillExp = r[7];
    reward.bRandomItem = r[8] > 0 ? 1 : 0;
    reward.siBonus = questType == QUEST_TYPE_MAKEBEGINNER1 ? 0 : 2;

    // Room for six triples of item, count and value, so MAX_QUEST_REWARD_ITEM may not exceed 6.
    SI32 it[18] = {};
    ReadNumbers(line(25), it, 18);
    const cltItemManager* items = MainManager<cltItemManager>();
    for (SI32 i = 0; i < MAX_QUEST_REWARD_ITEM; ++i) {
        const SI32 unique = it[i * 3], count = it[i * 3 + 1], value = it[i * 3 + 2];
        // The loop goes on to the next triple and keeps the position, so a reward item stays in
        // the slot where the file has it.
        if (unique <= 0) continue;
        const cltItemInfo* info = unique < kMaxItemUnique && items ? items->GetItemInfo(unique) : nullptr;
        // info is null when there is no item manager, so testing it first keeps items from being
        // used as a null pointer.
        if (!info || items->GetItemRef(unique) <= 0) {
            ReportError("fds8vd", "fds3:%d %d", static_cast<int>(questUnique), static_cast<int>(unique));
            continue;
        }
        reward.siItemUnique[i] = static_cast<SI16>(unique);
        reward.siItemNum[i] = static_cast<SI16>(count);
        // A value of 0 or less takes the item's own uiDateUseDay. The triple "5030 3 0" becomes
        // item 5030, three of them, with the value from the item table.
        reward.siItemValue[i] = value > 0 ? value : static_cast<SI32>(info->clItem.uiDateUseDay);
    }

    SI32 pre[QUEST_PREREQUISITES] = {};
    ReadNumbers(line(33), pre, QUEST_PREREQUISITES);
    // Negative requirements count as none.
    for (SI32& p : pre)
        if (p < 0) p = 0;
    SI32 frames[3] = {-1, -1, -1};
    ReadNumbers(line(37), frames, 3);

    // texts: the title, then the three stages through one work buffer cleared only before the
    // greeting, so a missing stage repeats the one before it
    char title[kTextTitleMax + 1] = {};
    // The text block belongs to the list position. A quest that is not in siUnique gets a record
    // but no texts or images.
    const SI32 index = GetQuestIndex(questType, questUnique);
    cltQuestTextInfo* block = index >= 0 ? &m_texts[questType * MAX_QUEST_TYPE_INDEX + index] : nullptr;
    if (block) {
        block->siImage[0] = frames[0];
        block->siImage[1] = frames[1];
        block->siImage[2] = frames[2];
    }
    if (texts) {
        // Text keys are the unique and a suffix, so quest 120 has its title under "120_Title". A
        // missing text comes back as null.
        auto key = [&](const char* suffix) {
            char k[64];
            std::snprintf(k, sizeof k, "%d%s", static_cast<int>(questUnique), suffix);
            return texts->GetText(k);
        };
        if (const char* t = key("_Title")) {
            char raw[kTextTitleMax + 1];
            // The cut is made before tabs are taken out, so tabs count towards the 127 characters.
            CopyCut(raw, sizeof raw, t, kTextTitleMax);
            size_t n = 0;
            for (const char* p = raw; *p; ++p)
                if (*p != '\t') title[n++] = *p;
            title[n] = 0;
        }
        char work[kWorkTextSize] = {};
        // The pointers are null without a text block; the loop then still runs but stores nothing.
        char* stage[3] = {block ? block->szGreeting : nullptr, block ? block->szMiddle : nullptr,
                          block ? block->szClear : nullptr};
        const char* suffixes[3] = {"_Greeting", "_Middle", "_Clear"};
        for (SI32 s = 0; s < 3; ++s) {
            if (const char* t = key(suffixes[s])) {
                CopyCut(work, sizeof work, t, kWorkTextSize - 1);
                // Has to come before the cut to the stage size below, so that this cut applies to
                // the final text.
                ReplaceBackslashR(work, sizeof work);
            }
            if (stage[s]) CopyCut(stage[s], QUEST_STAGE_TEXT_SIZE, work, QUEST_STAGE_TEXT_SIZE - 1);
        }
    }
    // Comes last, when all parts are read. The long text is passed as null, since the stage texts
    // live in m_texts.
    AddQuest(questType, questUnique, pre, cond, reward, title, nullptr);
}

bool cltQuestManager::AddQuest(SI32 questType, SI32 questUnique, const SI32 prerequisites[QUEST_PREREQUISITES],
                               const cltQuestClearCondition& cond, const cltQuestReward& reward, const char* title,
                               const char* text) {
    // Takes the first free slot of the type and indexes it. False means a bad type or a type whose
    // slots are all taken.
    if (questType < 0 || questType >= MAX_QUEST_TYPE) return false;
    for (SI32 i = 0; i < MAX_QUEST_TYPE_INDEX; ++i) {
        cltQuestInfo& rec = m_records[questType * MAX_QUEST_TYPE_INDEX + i];
        // A unique of 0 marks a free slot.
        if (rec.clCommon.siUnique != 0) continue;
        rec.Set(questType, questUnique, prerequisites, cond, reward, title, text);
        const SI32 place = questType * MAX_QUEST_TYPE_INDEX + i;
        SI32 known = 0;
        // Uniques from 1 to kSmallUniques - 1 use the direct array; larger and negative ones go to
        // the hash table.
        if (questUnique > 0 && questUnique < kSmallUniques) {
            SI16& small = m_placeBySmallUnique[questUnique];
            // When a unique is added more than once, lookups give the lowest place whatever the
            // order of adding, so a quest in types 2 and 5 resolves to type 2. The stored value is
            // one higher than the place, hence the minus 1.
            if (small == 0 || small - 1 > place) {
                // The place plus one has to fit SI16, which limits MAX_QUEST_TYPE *
                // MAX_QUEST_TYPE_INDEX to 32767.
                small = static_cast<SI16>(place + 1);
                // Belongs to the same record as the place, so both must change together.
                m_kindBySmallUnique[questUnique] = rec.clCommon.clClearCond.siKind;
            }
        } else if (questUnique != 0 && (!m_byUnique.Find(questUnique, &known) || known > place)) {
            m_byUnique.Insert(questUnique, place);
        }
        return true;
    }
    return false;
}

// ---- lookups ----

const cltQuestInfo* cltQuestManager::GetQuestInfo(SI32 questUnique) const {
    // Must split the range exactly as AddQuest does, or a quest would be searched in the index it
    // was not put into. The returned pointer leads into m_records, whose contents ClearRecords
    // wipes on a reload.
    if (questUnique > 0 && questUnique < kSmallUniques) {
        const SI16 small = m_placeBySmallUnique[questUnique];
        return small ? &m_records[small - 1] : nullptr;
    }
    SI32 place = 0;
    if (questUnique == 0 || !m_byUnique.Find(questUnique, &place)) return nullptr;
    return &m_records[place];
}

// Finds the block by the position in siUnique, the same way ReadQuestText stored it.
const cltQuestTextInfo* cltQuestManager::GetQuestTextInfo(SI32 questType, SI32 questUnique) const {
    const SI32 index = GetQuestIndex(questType, questUnique);
    if (index < 0 || !m_texts) return nullptr;
    return &m_texts[questType * MAX_QUEST_TYPE_INDEX + index];
}

// Position in the type's list, which need not be the slot in m_records. Asking for unique 0 gives
// the first unused position; -1 means not found or a bad type.
SI32 cltQuestManager::GetQuestIndex(SI32 questType, SI32 questUnique) const {
    if (questType < 0 || questType >= MAX_QUEST_TYPE) return -1;
    for (SI32 i = 0; i < MAX_QUEST_TYPE_INDEX; ++i)
        if (siUnique[questType][i] == questUnique) return i;
    return -1;
}

// 0 stands for an unused position as well as for arguments out of range.
SI32 cltQuestManager::GetQuestUnique(SI32 questType, SI32 index) const {
    if (questType < 0 || questType >= MAX_QUEST_TYPE || index < 0 || index >= MAX_QUEST_TYPE_INDEX) return 0;
    return siUnique[questType][index];
}

SI32 cltQuestManager::GetQuestUniqueAt(SI32 questType, SI32 index) const { return GetQuestUnique(questType, index); }

// Counts used positions. The list may have gaps, so the result is no upper bound for an index.
SI32 cltQuestManager::GetQuestCount(SI32 questType) const {
    if (questType < 0 || questType >= MAX_QUEST_TYPE) return 0;
    SI32 n = 0;
    for (SI32 i = 0; i < MAX_QUEST_TYPE_INDEX; ++i)
        if (siUnique[questType][i] != 0) ++n;
    return n;
}

// Null for a type out of range, but an empty string for one whose list was not loaded.
const char* cltQuestManager::GetQuestTypeDirName(SI32 questType) const {
    if (questType < 0 || questType >= MAX_QUEST_TYPE) return nullptr;
    return szFolder[questType];
}

// Gives 0 when the NPC is unknown, which is also a valid type number, so CheckQuestRecord accepts
// just types above 0.
SI32 cltQuestManager::GetQuestTypeOfNPC(SI32 npcKind) const {
    const cltSystemNPCManager* npcs = SystemNPCs();
    sSystemNPCInfo info;
    info.Clear();
    if (!npcs || !npcs->FindByKind(npcKind, &info)) return 0;
    return info.siQuestType;
}

SI32 cltQuestManager::GetQuestNPCKind(SI32 questType) {
    const cltSystemNPCManager* npcs = SystemNPCs();
    sSystemNPCInfo info;
    info.Clear();
    if (!npcs || !npcs->FindByQuestType(questType, &info)) return 0;
    return info.siKind;
}

SI32 cltQuestManager::FindConditionWord(const char* word) const {
    // Words too long for the table key are turned away before the lookup; 0 means not found, which
    // no word in the table uses.
    if (!word || !*word || std::strlen(word) >= static_cast<size_t>(kWordKeySize)) return 0;
    SI32 number = 0;
    return m_words.Find(word, &number) ? number : 0;
}

// One fixed list for a single quest and parameter. For any other pair out is left unchanged.
bool cltQuestManager::GetTutorialMaterials(SI32 questUnique, SI32 para1, cltQuestMaterial (&out)[4]) const {
    if (questUnique != 25150 || para1 != 10) return false;
    out[0] = {5030, 30};
    out[1] = {5020, 8};
    out[2] = {7000, 2};
    out[3] = {6110, 3};
    return true;
}

bool cltQuestManager::GetMakeMaterials(SI32 questUnique, SI32 itemUnique, cltItemMaterial* rows) {
    return GetQuestMakeMaterials(questUnique, itemUnique, rows);
}

// ---- saving ----

bool cltQuestManager::SendAllToDB(const cltPersonQuestInfo& quests, SI32 personId) const {
    // Without a client object there is nothing to send through. Otherwise the result is true, even
    // when no quest is going.
    if (!pclClient) return false;
    for (SI32 type = 0; type < MAX_QUEST_TYPE; ++type) {
        if (!quests.GetGoingQuestData(*this, type)) continue;
        // Naming and mission quests hold data of their own in the person record, so they send a
        // message for it before the common row that follows for every going type.
        if (type == QUEST_TYPE_NAMING) {
            sDBRequest_SetHeldQuestInfo held;
            held.Init(DBMSG_REQUEST_SETNAMINGQUESTINFO, personId, quests.clNamingQuestInfo, 0);
            pclClient->SendDBMsg(2, &held, sizeof held);
        } else if (type == QUEST_TYPE_MISSION1) {
            const sDBRequest_SetMissionQuest mission(personId, quests.clMissionQuestInfo, quests.siMissionValue);
            pclClient->SendDBMsg(2, &mission, sizeof mission);
        }
        sDBRequest_SetQuestInfo row;
        row.Init(personId, type, quests.clQuest[type]);
        pclClient->SendDBMsg(0, &row, sizeof row);
    }
    return true;
}

// ---- letters ----

const char* cltQuestManager::GetLetter(SI32 index) const {
    // Checked against the table size and not against siLetterCount, so a position beyond the
    // loaded letters gives an empty string.
    if (index < 0 || index >= QUEST_MAX_LETTER_COUNT) return nullptr;
    return szLetter[index];
}

SI32 cltQuestManager::GetRandomLetterIndex() const {
    // Also keeps the remainder below from dividing by zero.
    if (siLetterCount < 1) return -1;
    return platform::GameRand() % siLetterCount;
}

// flags must hold at least siLetterCount bytes; any nonzero byte means that the letter is owned.
bool cltQuestManager::IsAllLettersCollected(const UI8* flags) const {
    if (!flags || siLetterCount < 1) return false;
    for (SI32 i = 0; i < siLetterCount; ++i)
        if (flags[i] == 0) return false;
    return true;
}

bool cltQuestManager::GetLetterText(const UI8* flags, char* out, SI32 size) const {
    if (!flags || !out || size < 1) return false;
    char line[256] = {};
    std::string built;
    for (SI32 i = 0; i < siLetterCount; ++i) {
        // Letters not yet owned show as a question mark: with the first and third of three owned,
        // the line is first letter, "?", third letter, each followed by a blank.
        built += flags[i] ? szLetter[i] : "?";
        built += " ";
    }
    // The joined line is limited to 255 characters before it goes into text 4383.
    CopyCut(line, sizeof line, built.c_str(), sizeof line - 1);
    char text[1024] = {};
    if (!FormatDataText(text, sizeof text, GetTxtFromMgr(4383), {static_cast<const char*>(line)})) return false;
    CopyCut(out, static_cast<size_t>(size), text, static_cast<size_t>(size) - 1);
    return true;
}

// ---- what the client asks ----

bool cltQuestManager::IsQuestGoing(SI32 charId, SI32 clearKind, cltQuestGoing* going) {
    // Begins the search at 0 and takes the first match; a caller who passes null for going just
    // learns whether there is one.
    SI32 from = 0;
    cltQuestGoing scratch;
    if (NextQuestGoing(charId, clearKind, from, going ? *going : scratch)) return true;
    if (going) *going = cltQuestGoing();
    return false;
}

// from is the caller's search position, handed on by address to the person record. Start it at 0
// and pass the same variable again to continue.
bool cltQuestManager::NextQuestGoing(SI32 charId, SI32 clearKind, SI32& from, cltQuestGoing& going) {
    // Reset first, so a call that finds nothing leaves no data from an earlier match.
    going = cltQuestGoing();
    const cltPersonInfo* person = PersonOf(charId);
    if (!person) {
        from = 0;
        return false;
    }
    SI16 type = 0, unique = 0, p1 = 0, p2 = 0;
    if (!person->clQuestInfo.IsQuestGoing(*this, clearKind, &type, &unique, &p1, &p2, &from)) return false;
    going.siQuestType = type;
    going.siQuestUnique = unique;
    going.siPara1 = p1;
    going.siPara2 = p2;
    // The two condition parameters are given out twice, as plain parameters and as item and goal,
    // so the reader picks the names that suit the condition kind.
    going.siItemUnique = p1;
    going.siGoal = p2;
    // The progress counter is the fourth value of the person's quest record for this type.
    going.siCounter = person->clQuestInfo.clQuest[type].siValue[3];
    return true;
}

bool cltQuestManager::HasChristmasQuestCounter(SI32 charId) {
    (void)charId;
    NotBuilt("cltQuestManager::HasChristmasQuestCounter");
    return false;
}

void cltQuestManager::SetNpcTalkFlag(SI32 value) { siNewDialog = value; }

void cltQuestManager::DrawGuide() { DrawQuestHint(); }

bool cltQuestManager::GetQuestTarget(cltQuestTarget* target) {
    constexpr SI32 kGoMap = 19;  // its first parameter is the map to reach
    cltCharManager* chars = MainManager<cltCharManager>();
    // Character 1 is the player's own; its id is checked before the character is fetched.
    const cltCharCommon* me = chars && chars->IsValidCharId(1) ? chars->GetChar(1) : nullptr;
    const cltPersonInfo* person = me ? me->GetPersonInfo() : nullptr;
    SI16 type = 0, unique = 0, para1 = 0, para2 = 0;
    if (!target || !person || !person->clQuestInfo.IsQuestGoing(*this, kGoMap, &type, &unique, &para1, &para2))
        return false;
    // target is written just when a map quest is going. The map also appears as the third of the
    // four values.
    target->siMapIndex = para1;
    target->siValue[0] = type;
    target->siValue[1] = unique;
    target->siValue[2] = para1;
    target->siValue[3] = para2;
    return true;
}

// ---- the layers below ----

bool cltQuestManager::FindQuest(SI32 questUnique, SI32& type, SI32& index) {
    return FindQuestIndex(questUnique, type, index);
}

bool cltQuestManager::CheckQuestRecord(SI32 charId, SI32 parameter) {
    // the condition names an NPC kind: the person has a quest of the type that NPC gives
    const cltPersonInfo* person = PersonOf(charId);
    const SI32 type = GetQuestTypeOfNPC(parameter);
    // A type of 0 means that the NPC was not found, so it must not count as a match.
    return person && type > 0 && person->clQuestInfo.HasQuest(type);
}

bool cltQuestManager::GetQuestStatusText(SI32 questType, SI32 questUnique, char* buffer, SI32 size) {
    // the player's own character
    return GetQuestStatusText(1, questType, questUnique, buffer, static_cast<SI16>(size));
}

bool cltQuestManager::GetQuestClearCond(const cltPersonInfo& person, SI32 questType, SI32 questUnique,
                                        cltQuestClearCond& cond, SI32& recordType) {
    if (questType < 0 || questType >= MAX_QUEST_TYPE) return false;
    // Stays null when no source has the condition; cond and recordType are then left as they were.
    const cltQuestCommonInfo* common = nullptr;
    SI32 type = questType;
    const cltPersonQuestInfo& q = person.clQuestInfo;
    // The four named types keep the condition in the person record, so questUnique is not used for
    // them. The other types take it from the loaded table.
    switch (questType) {
        case QUEST_TYPE_SPECIAL: common = &q.clSpecialQuestInfo; break;
        case QUEST_TYPE_NAMING: common = &q.clNamingQuestInfo; break;
        case QUEST_TYPE_KINDBLOOM: common = &q.clKindbloomQuestInfo; break;
        case QUEST_TYPE_MISSION1: common = &q.clMissionQuestInfo; break;
        default:
            if (const cltQuestInfo* info = GetQuestInfo(questUnique)) {
                common = &info->clCommon;
                // The type comes from the record found, so recordType can differ from the
                // questType passed in.
                type = info->siQuestType;
            }
            break;
    }
    if (!common) return false;
    cond.siKind = common->clClearCond.siKind;
    cond.siParam = common->clClearCond.siPara1;
    cond.siCount = common->clClearCond.siPara2;
    recordType = type;
    return true;
}

bool cltQuestManager::IsAllClear(const cltPersonQuestInfo& progress, SI32 questType) {
    return progress.IsAllClear(*this, questType);
}

// ---- the person records' view ----

bool cltQuestManager::FindQuestIndex(SI32 questUnique, SI32& questType, SI32& index) const {
    // The unique alone leads to the record, and the record supplies the type.
    const cltQuestInfo* info = GetQuestInfo(questUnique);
    if (!info) return false;
    // The slot in m_records is not the list index, so the position is looked up in siUnique. The
    // outputs are written after both steps have succeeded.
    const SI32 at = GetQuestIndex(info->siQuestType, questUnique);
    if (at < 0) return false;
    questType = info->siQuestType;
    index = at;
    return true;
}

// Gives the person records the shared part of a quest, or null when the unique is unknown. The
// pointer leads into the manager's own table and must not be freed.
const cltQuestCommonInfo* cltQuestManager::GetQuestCommon(SI32 questUnique) const {
    const cltQuestInfo* info = GetQuestInfo(questUnique);
    return info ? &info->clCommon : nullptr;
}

