/*
 * Draws a hero from sprite files whose names are put together from short codes for body, helmet,
 * armour, weapon, mantle, horse and action. SetParts stores the codes; each draw then runs
 * Prepare, which settles action, row, mirroring and frame, and goes on to either one whole-figure
 * image or the part layers in the order of the layer file. Prepare leaves its results in members
 * that the drawing helpers read, so none of them may run before it has succeeded. The in-game draw
 * adds sparkles, enchant effects, wings and horse premium parts; the preview passes no effects.
 * Part table, layer list and sprite cache are shared objects, installed by CreateHeroImageObjects.
 */
#include "common/characters/cltHeroImage.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <new>

#include "NLib/Managers.h"
#include "NLib/NLog.h"
#include "NLib/cltCommonLogic.h"
#include "common/characters/CHeroSprCache.h"
#include "common/characters/cltCharCommon.h"
#include "common/characters/cltCharManager.h"
#include "common/characters/cltHeroPartTable.h"
#include "common/map/cltMapClient.h"
#include "common/map/cltMapManager.h"
#include "graphics/CGraphics.h"

namespace {

// One row per hero kind. The base code names the layer file and the images, so several bodies
// share one set: kinds 3 and 5 use the files of TP1, while kinds 7 and 8 use TP3 and TP4.
struct sHeroBody {
    const char* body;
    const char* base;
    SI16 baseType;
};
constexpr sHeroBody kBodies[8] = {{"TP1", "TP1", 1}, {"TP2", "TP2", 2}, {"TP3", "TP1", 1}, {"TP4", "TP2", 2},
                                  {"TP5", "TP1", 1}, {"TP6", "TP2", 2}, {"TP7", "TP3", 1}, {"TP8", "TP4", 2}};

// Indexed by the flag bit minus HEROENCHANT_FIRST_BIT, so the order of the names must follow the
// order of the bits.
constexpr const char* kEnchantEffect[HEROENCHANT_LAST_BIT - HEROENCHANT_FIRST_BIT + 1] = {
    "WAT01", "WAT02", "WAT03", "GRD01", "GRD02", "GRD03", "WND01", "WND02", "WND03", "FIR01", "FIR02", "FIR03"};

// The armour codes whose images exist for every body base.
constexpr const char* kAllBaseArmours[] = {"KOR01", "DRE36", "DRE35", "DRE39", "DRE40",
                                           "DRE58", "DRE57", "DRE64", "DRE65"};

constexpr char kImageFolder[] = "CCD\\ImageData\\";
constexpr SI32 kWingImageBase = 180;  // global images 190..197 for riding actions 10..17
constexpr SI32 kNoWingsHorseKind = 17;
constexpr SI32 kOwnCharId = 1;

// This and the two lookups below give null while there is no main object; Prepare tests all three
// before anything is drawn.
cltHeroPartTable* Parts() { return pclClient ? MainManager<cltHeroPartTable>() : nullptr; }
cltMinList* Mins() { return pclClient ? MainManager<cltMinList>() : nullptr; }
CHeroSprCache* Cache() { return pclClient ? MainManager<CHeroSprCache>() : nullptr; }

// Upper-cased, at most 5 characters.
void StoreCode(char (&dst)[HEROIMAGE_CODE_SIZE], const char* src) {
    // A null code is stored as an empty one, and a longer code is cut to fit.
    std::snprintf(dst, sizeof dst, "%s", src ? src : "");
    HeroUpperCase(dst);
}

// The pieces one after another, cut to the buffer; the composer's paths are built this way every
// frame, so no formatting is parsed.
void Join(char* out, size_t size, std::initializer_list<const char*> parts) {
    size_t n = 0;
    // A null piece is skipped and a path that is too long is cut without notice. The size must be
    // at least 1, since the terminating zero is written in any case.
    for (const char* part : parts)
        for (const char* p = part; p && *p && n + 1 < size; ++p) out[n++] = *p;
    out[n] = 0;
}

// The first n characters of a text.
template <size_t N>
void Head(char (&dst)[N], const char* src, size_t n) {
    // Stops at the end of the text, after n characters or when the array is full, whichever comes
    // first. A null text gives an empty result.
    size_t i = 0;
    for (; src && src[i] && i < n && i + 1 < N; ++i) dst[i] = src[i];
    dst[i] = 0;
}

bool StartsWithAny(const char* text, std::initializer_list<const char*> heads) {
    if (!text) return false;
    for (const char* head : heads)
        if (std::strncmp(text, head, std::strlen(head)) == 0) return true;
    return false;
}

SI32 BaseIndex(const char* base) {
    for (SI32 i = 0; i < 4; ++i) {
        // Only "TP1" to "TP4" match, giving 0 to 3; "TP3" gives 2. These are the indexes of the
        // offset tables in DrawWholeFigure.
        const char code[4] = {'T', 'P', static_cast<char>('1' + i), 0};
        if (std::strcmp(base, code) == 0) return i;
    }
    return -1;
}

// The premium part of a horse item: group 1 (ridden with the horse) or 2 (drawn last).
const char* PremiumPart(SI32 group, SI32 item) {
    // An item of one group gives null in the other, so passing the same items for both groups
    // draws each of them in its own layer only.
    if (group == 1) {
        switch (item) {
            case 13635: return "HEAD";
            case 13636: return "WHEL";
            case 13637: return "ANTE";
        }
    } else {
        switch (item) {
            case 13640: return "GGLE";
            case 13639: return "REIN";
            case 13638: return "STIR";
        }
    }
    return nullptr;
}

void GetHorsePremiumPath(SI32 group, const char* weaponCode, SI32 item, const char* actionCode, char* buffer,
                         size_t size) {
    // The buffer is written only when an image name exists; on the other ways out it keeps its
    // content, so the caller must empty it first.
    if (!buffer || size == 0) return;
    char cls[4];
    Head(cls, weaponCode, 3);
    // These four weapon classes share the images of the SWD class.
    for (const char* weaponClass : {"AXE", "ROD", "SIK", "HOE"})
        if (std::strcmp(cls, weaponClass) == 0) std::strcpy(cls, "SWD");
    char act[5];
    Head(act, actionCode, 4);
    // These two poses have no premium image, so the buffer stays as it was.
    if (std::strcmp(act, "SITU") == 0 || std::strcmp(act, "SITR") == 0) return;
    // Runs after the weapon class is settled and overrides it, because these actions use one set
    // for every weapon. With an axe, item 13635 in group 1 and an action code starting with HITU,
    // the class goes from AXE to SWD to OTH and the file name becomes EFTOTHHEADHITU.Spr.
    if (StartsWithAny(actionCode, {"HIT", "MOV", "WT1", "WT2"}) || std::strcmp(act, "SPCR") == 0 ||
        std::strcmp(act, "SPCU") == 0)
        std::strcpy(cls, "OTH");
    const char* part = PremiumPart(group, item);
    if (!part) return;
    Join(buffer, size, {"CCD\\HorsePremiumItemEffectData\\EFT", cls, part, act, ".Spr"});
}

cltMapClient* CurrentClientMap() {
    if (!pclClient || !MainManager<cltMapManager>()) return nullptr;
    // Null as well when the current map is not a client map; Sparkle then does nothing.
    return dynamic_cast<cltMapClient*>(MainManager<cltMapManager>()->GetCurrentMap());
}

bool OwnShopOpen() {
    cltCharManager* chars = pclClient ? MainManager<cltCharManager>() : nullptr;
    const cltCharCommon* own = chars ? chars->GetChar(kOwnCharId) : nullptr;
    return own && own->uiPersonalShop[0] == 1;
}

}  // namespace

// The effects of an in-game draw; the preview draws none.
struct cltHeroImage::sDrawEffects {
    SI32 weaponFlags;
    SI32 helmetFlags;
    SI32 armourFlags;
    SI32 mantleFlags;
    UI8 wings;
    // Item numbers of the horse's premium parts; 0 or less means no part.
    SI32 premium[3];
    SI16 horseKind;
};

cltHeroImage::cltHeroImage(SI32 programMode) : uiProgramMode(static_cast<UI8>(programMode)) { Clear(); }

cltHeroImage::~cltHeroImage() = default;

// The kind goes back to 1 but the codes become empty, so SetParts must run before a hero can be
// composed. The path memory is zeroed and kept for the next draw.
void cltHeroImage::Clear() {
    siFrameNum = 0;
    siDirection = 0;
    siFirstFrame = siEndFrame = siFrame = 0;
    siImageNumber = 0;
    bMirror = 0;
    std::memset(siLayer, 0, sizeof siLayer);
    siKind = 1;
    siBaseType = 1;
    bMantleM = bMantleE = bHorse = 0;
    for (char* code : {szBodyCode, szBaseCode}) code[0] = 0;
    for (char* code : {szHelmetCode, szArmourCode, szWeaponCode, szMantleMCode, szMantleECode, szHorseCode})
        code[0] = 0;
    if (m_paths) std::memset(m_paths.get(), 0, sizeof(PathRow) * MIN_ROWS);
}

void cltHeroImage::SetParts(SI32 kind, const char* helmet, const char* armour, const char* weapon,
                            const char* mantle, const char* horse) {
    // Stored before the range check: a kind outside 1 to 8 changes these two numbers and leaves
    // all codes and the mantle and horse marks as they were.
    siKind = static_cast<SI16>(kind);
    siBaseType = static_cast<SI16>(kind);
    if (kind < 1 || kind > 8) return;
    const sHeroBody& body = kBodies[kind - 1];
    std::strcpy(szBodyCode, body.body);
    std::strcpy(szBaseCode, body.base);
    siBaseType = body.baseType;

    StoreCode(szHelmetCode, helmet);
    StoreCode(szArmourCode, armour);
    StoreCode(szWeaponCode, weapon);

    // Both mantles are cleared first, so one from an earlier call cannot remain. The first letter
    // then decides between the M and the E mantle, and at most one is set; a code with another
    // first letter gives no mantle.
    szMantleMCode[0] = szMantleECode[0] = 0;
    bMantleM = bMantleE = 0;
    if (mantle && *mantle) {
        if (*mantle == 'M' || *mantle == 'm') {
            StoreCode(szMantleMCode, mantle);
            bMantleM = 1;
        } else if (*mantle == 'E' || *mantle == 'e') {
            StoreCode(szMantleECode, mantle);
            bMantleE = 1;
        }
    }

    if (horse && *horse) {
        StoreCode(szHorseCode, horse);
        bHorse = 1;
    } else {
        szHorseCode[0] = 0;
        bHorse = 0;
    }
}

SI32 cltHeroImage::GetActionFrameNum(SI32 action) const {
    const cltHeroPartTable* parts = Parts();
    const sHeroActionCode* row = parts ? parts->GetActionCode(action) : nullptr;
    // An action the table does not hold has 0 frames, so a caller dividing by the count must test
    // it.
    return row ? static_cast<SI8>(row->siFrameNum) : 0;
}

SI32 cltHeroImage::GetActionDelay(SI32 action, SI32 kind) const {
    const cltMinList* mins = Mins();
    // The delays are kept for two base types. Odd kinds use 1 and even kinds 2, which agrees with
    // the base types in kBodies: kind 7 uses 1.
    return mins ? mins->FindDelay(action, kind % 2 != 0 ? 1 : 2) : 0;
}

// Turns the requested action, direction and frame into the members the drawing needs. The action
// is rewritten in place to the one really drawn, and the caller must go on with that value. False
// means nothing may be drawn.
bool cltHeroImage::Prepare(SI16* action, SI8 direction, SI16 frame, SI32* row) {
    cltHeroPartTable* parts = Parts();
    cltMinList* mins = Mins();
    if (!parts || !mins || !Cache() || direction < 0 || direction > 7) return false;

    // the weapon's stance, then riding (an action the table does not hold is refused before and
    // after it)
    SI16 a = *action;
    if (!parts->GetActionCode(a)) return false;
    // Only these basic actions depend on the weapon. The stance is chosen first and the riding
    // offset of 10 added to its result, so the order matters; other actions pass unchanged.
    if (a < 4 || (a >= 10 && a <= 13)) {
        parts->GetWeaponStance(szWeaponCode, &a);
        if (bHorse) a = static_cast<SI16>(a + 10);
    }
    *action = a;
    // Looked up again because the action may have changed, and the file name needs the code of the
    // new one.
    const sHeroActionCode* code = parts->GetActionCode(a);
    if (!code) return false;

    // the layer file of the body base and action
    char name[MIN_NAME_SIZE];
    Join(name, sizeof name, {szBaseCode, code->szCode});
    const sMinRecord* record = mins->FindByName(name);
    if (!record) {
        // reported once per name: the hero would otherwise raise a box in every frame
        // the headless server has no image files to miss
        if (uiProgramMode != PROGRAMMODE_SERVER && mins->NoteMissing(name))
            ReportError("Min File is Not Exist", "%s", name);
        return false;
    }

    siFrameNum = static_cast<SI8>(record->siFrameNum);
    siImageNumber = static_cast<SI8>(record->siImageNumber);
    std::memcpy(siLayer, record->siLayer, sizeof siLayer);
    bMirror = 0;

    // directions 5 to 7 are rows 3 to 1 mirrored
    const SI8 rows = static_cast<SI8>(record->siRowCount);
    SI32 d = direction;
    // A file with a single row has one view for all directions, so the direction falls back to 0.
    // This comes before the mirror test, so such a figure is never mirrored.
    if (rows < 2 && rows - 1 < d) d = 0;
    siDirection = static_cast<SI8>(d);
    SI32 r = d;
    if (d > 4) {
        // Direction 6 gives row 2 mirrored, and direction 4 is the last with a row of its own.
        r = 8 - d;
        bMirror = 1;
    }
    *row = r;

    // a frame past the row's last wraps to the row's first
    siFirstFrame = static_cast<SI16>(r * siFrameNum);
    siEndFrame = static_cast<SI16>(siFirstFrame + siFrameNum);
    siFrame = static_cast<SI16>(siFirstFrame + frame);
    if (siFrame > siEndFrame - 1) siFrame = siFirstFrame;

    // The path memory is made on the first draw that gets this far and then reused. If there is no
    // memory, the draw is given up and the next one tries again.
    if (!m_paths) m_paths.reset(new (std::nothrow) char[MIN_ROWS][MIN_LAYERS][HEROIMAGE_PATH_SIZE]());
    if (!m_paths) return false;
    // Only the row about to be drawn is emptied.
    for (char* path : m_paths[r]) path[0] = 0;
    return true;
}

CSprFile* cltHeroImage::DrawPart(SI16 action, char* path, SI16 x, SI16 y) {
    // Gives back the drawn sprite so that the caller can scatter sparkles over the same pixels.
    // The frame comes from Prepare.
    CHeroSprCache* cache = Cache();
    return bMirror ? cache->DrawMirror(action, path, x, y, siFrame) : cache->DrawNormal(action, path, x, y, siFrame);
}

CSprFile* cltHeroImage::DrawEffect(SI16 action, char* path, SI16 x, SI16 y) {
    CHeroSprCache* cache = Cache();
    // Same choice as in DrawPart, but through the cache's screen variants, for effects laid over
    // the figure.
    return bMirror ? cache->DrawScreenMirror(action, path, x, y, siFrame)
                   : cache->DrawScreen(action, path, x, y, siFrame);
}

void cltHeroImage::Sparkle(const CSprFile* drawn, SI16 x, SI16 y, SI32 flags) const {
    // A part that was not drawn, or that carries no flags, ends here before the map is looked up.
    if (!drawn || flags == 0) return;
    cltMapClient* map = CurrentClientMap();
    size_t length = 0;
    // Must read the same frame that was just drawn, and the mirror mark is passed on below, so
    // that the sparkles sit on the visible shape.
    const UI8* pixels = drawn->GetFrameData(siFrame, &length);
    if (!map || !pixels) return;
    map->SpawnSparkles(pixels, length, drawn->GetXSize(), drawn->GetYSize(), x, y, bMirror != 0, flags, false);
}

// Image numbers 8, 18 and 21 to 28 (and 20 in the preview) are one image of the whole figure, at an
// offset of its own. False when the image number is one of the part layers.
bool cltHeroImage::DrawWholeFigure(SI16 action, SI32 row, SI16 x, SI16 y, bool preview) {
    // True tells the caller that the figure is finished, even where nothing was drawn; only false
    // leads on to the part layers.
    const SI32 n = siImageNumber;
    const SI32 base = BaseIndex(szBaseCode);
    const char* part = "KOR01";  // the figure's file: part + "TOR" + base code + pose
    const char* pose = nullptr;
    SI32 dx = 0, dy = 0;
    bool mirror = bMirror != 0;
    switch (n) {
        // This image and number 18 are drawn unmirrored in every direction. Number 18 takes its
        // file name from the horse code in place of the default part.
        case 8: pose = "DTHU", mirror = false; break;
        case 18: part = szHorseCode, pose = "DTHR", mirror = false; break;
        case 20:
            // In the game this number is built from layers, so it is handed back to the caller.
            if (!preview) return false;
            pose = "SITU";
            break;
        case 21: pose = "FSHU", dx = -55, dy = -50; break;
        case 22: pose = "FAMU", dx = 99, dy = 100; break;
        case 23:
            pose = "MINU";
            if (!preview) dx = 30, dy = 40;
            break;
        case 24: {
            static constexpr SI32 kDx[4] = {113, 5, 113, 5}, kDy[4] = {95, -3, 98, -3};
            pose = "MAMU";
            // The offset depends on the body base. TP3 is 113, 98 in the game and 113, 95 in the
            // preview; the other bases are the same in both.
            if (base >= 0) dx = kDx[base], dy = preview && base == 2 ? 95 : kDy[base];
            break;
        }
        case 25:
            pose = "MHEU";
            dx = preview ? 55 : 113, dy = preview ? 45 : 95;
            break;
        case 26: {
            static constexpr SI32 kDx[4] = {105, 113, 105, 113}, kDy[4] = {80, 95, 80, 95};
            pose = "MFOU";
            if (base >= 0) dx = preview ? 55 : kDx[base], dy = preview ? 45 : kDy[base];
            break;
        }
        case 27:
            // The preview uses a different pose while the player's own shop is open; in the game
            // the pose does not depend on it.
            pose = preview && OwnShopOpen() ? "EP" : "SOPU";
            dx = 113, dy = 100;
            break;
        case 28: pose = "SLEP", dx = 5, dy = 35; break;
        default:
            return n > 28;  // above 28 nothing is drawn
    }
    // For these four images a base code outside TP1 to TP4 draws nothing, and the figure still
    // counts as finished.
    if (n >= 24 && n <= 27 && base < 0) return true;
    char* path = m_paths[row][0];
    // For base TP2 and image 21 this gives KOR01TORTP2FSHU.Spr in the image folder, drawn 55 left
    // of and 50 above the given point.
    Join(path, HEROIMAGE_PATH_SIZE, {kImageFolder, part, "TOR", szBaseCode, pose, ".Spr"});
    CHeroSprCache* cache = Cache();
    const SI16 px = static_cast<SI16>(x + dx), py = static_cast<SI16>(y + dy);
    // Not sent through DrawPart, which follows bMirror: images 8 and 18 switch mirroring off in
    // the local copy only.
    if (mirror) cache->DrawMirror(action, path, px, py, siFrame);
    else cache->DrawNormal(action, path, px, py, siFrame);
    return true;
}

void cltHeroImage::DrawLayers(SI16 action, SI32 row, SI16 x, SI16 y, const sDrawEffects* effects) {
    const cltHeroPartTable* parts = Parts();
    // The file names use the code of the image number from the layer file, not that of the action.
    // Several actions can share one set of images this way.
    const sHeroActionCode* imageCode = parts->GetActionCode(siImageNumber);
    if (!imageCode) return;
    const char* A = imageCode->szCode;
    // The mantle images follow the body base for image 20 only; for the others the TP1 images
    // serve every body.
    const char* bodyPart = siImageNumber == 20 ? szBaseCode : "TP1";
    for (SI32 slot = 0; slot < MIN_LAYERS; ++slot) {
        char* path = m_paths[row][slot];
        // The slots are drawn in rising order, so later ones cover earlier ones, and the layer
        // file decides front and back for each row. A number outside 1 to 8 draws nothing.
        switch (siLayer[row][slot]) {
            case 1: {
                Join(path, HEROIMAGE_PATH_SIZE, {kImageFolder, szHelmetCode, "HED", szBaseCode, A, ".Spr"});
                CSprFile* drawn = DrawPart(action, path, x, y);
                if (effects) Sparkle(drawn, x, y, effects->helmetFlags);
                break;
            }
            case 2: {
                // only some armours have images for every body base; "DRE19" has them for the first
                // two; every other armour serves all bases with the TP1 images
                const char* base = "TP1";
                char dre19[4];
                // Action 20 in the game uses the images of the hero's own base whatever the armour
                // is.
                bool allBases = effects && action == 20;
                for (const char* code : kAllBaseArmours) allBases = allBases || std::strcmp(szArmourCode, code) == 0;
                if (allBases) {
                    base = szBaseCode;
                } else if (std::strcmp(szArmourCode, "DRE19") == 0) {
                    // TP3 falls back to TP1 and TP4 to TP2. The copy is declared outside this
                    // branch because base still points to it when the path is built.
                    std::strcpy(dre19, szBaseCode);
                    if (std::strcmp(dre19, "TP3") == 0) dre19[2] = '1';
                    else if (std::strcmp(dre19, "TP4") == 0) dre19[2] = '2';
                    base = dre19;
                }
                Join(path, HEROIMAGE_PATH_SIZE, {kImageFolder, szArmourCode, "TOR", base, A, ".Spr"});
                CSprFile* drawn = DrawPart(action, path, x, y);
                if (effects) Sparkle(drawn, x, y, effects->armourFlags);
                break;
            }
            case 3:
            case 4: {
                const char* hand = siLayer[row][slot] == 3 ? "RHDTP1" : "LHDTP1";
                Join(path, HEROIMAGE_PATH_SIZE, {kImageFolder, szWeaponCode, hand, A, ".Spr"});
                CSprFile* drawn = DrawPart(action, path, x, y);
                if (!effects) break;
                Sparkle(drawn, x, y, effects->weaponFlags);
                // Starts empty because GetEnchantEffectPath writes nothing when no enchant flag is
                // set; the test below relies on that. The effect is drawn after the weapon, at the
                // same point.
                char effect[HEROIMAGE_PATH_SIZE] = {};
                GetEnchantEffectPath(szWeaponCode, effects->weaponFlags, A, effect, sizeof effect);
                if (effect[0]) DrawEffect(action, effect, x, y);
                break;
            }
            case 5:
            case 6: {
                const bool m = siLayer[row][slot] == 5;
                // A layer row can name both mantles, but SetParts marks at most one of them, so
                // the other slot is passed over.
                if (!(m ? bMantleM : bMantleE)) break;
                Join(path, HEROIMAGE_PATH_SIZE,
                     {kImageFolder, m ? szMantleMCode : szMantleECode, m ? "ACC" : "ACO", bodyPart, A, ".Spr"});
                CSprFile* drawn = DrawPart(action, path, x, y);
                if (effects) Sparkle(drawn, x, y, effects->mantleFlags);
                break;
            }
            case 7: {
                if (!bHorse) break;
                Join(path, HEROIMAGE_PATH_SIZE, {kImageFolder, szHorseCode, "HRSTP1", A, ".Spr"});
                DrawPart(action, path, x, y);
                if (!effects) break;
                // The wings use global images, numbered by action: 10 gives 190 and 17 gives 197.
                // Outside that range there is no wing image, and horse kind 17 goes without.
                if (effects->horseKind != kNoWingsHorseKind && action >= 10 && action <= 17 && effects->wings) {
                    if (CSprFile* wings = pclClient->GetGlobalSpr(kWingImageBase + action))
                        g_Graphics.PutSprScreen(wings, x, y, siFrame, bMirror != 0);
                }
                // Group 1 belongs to the horse's own layer and is drawn right after it, so riders
                // in later slots cover it. Group 2 waits for layer 8.
                DrawPremium(1, action, A, x, y, effects);
                break;
            }
            case 8:
                if (bHorse && effects) DrawPremium(2, action, A, x, y, effects);
                break;
            default:
                break;
        }
    }
}

void cltHeroImage::DrawPremium(SI32 group, SI16 action, const char* A, SI16 x, SI16 y, const sDrawEffects* effects) {
    for (SI32 item : effects->premium) {
        if (item <= 0) continue;
        // Emptied for each item, so that an item without an image in this group, or a pose without
        // one, leaves nothing to draw instead of repeating the path before it.
        char path[HEROIMAGE_PATH_SIZE] = {};
        GetHorsePremiumPath(group, szWeaponCode, item, A, path, 256);
        if (path[0]) DrawEffect(action, path, x, y);
    }
}

void cltHeroImage::Draw(SI16 action, SI8 direction, SI16 frame, SI16 x, SI16 y, SI32 weaponFlags,
                        SI32 helmetFlags, SI32 armourFlags, SI32 mantleFlags, UI8 wings, SI32 premium1,
                        SI32 premium2, SI32 premium3, SI16 horseKind) {
    SI32 row = 0;
    // The action goes in by address: from here on it is the stance or riding action chosen by
    // Prepare, and the steps below need that one.
    if (!Prepare(&action, direction, frame, &row)) return;
    if (DrawWholeFigure(action, row, x, y, false)) return;
    const sDrawEffects effects{weaponFlags, helmetFlags, armourFlags, mantleFlags, wings,
                               {premium1, premium2, premium3}, horseKind};
    DrawLayers(action, row, x, y, &effects);
}

void cltHeroImage::DrawPreview(SI16 action, SI8 direction, SI16 frame, SI16 x, SI16 y) {
    SI32 row = 0;
    if (!Prepare(&action, direction, frame, &row)) return;
    if (DrawWholeFigure(action, row, x, y, true)) return;
    // The null in place of the effects switches off sparkles, enchant effects, wings and both
    // premium groups in DrawLayers.
    DrawLayers(action, row, x, y, nullptr);
}

void cltHeroImage::GetEnchantEffectPath(const char* weaponCode, SI32 flags, const char* actionCode, char* buffer,
                                        size_t size) {
    // As with the premium paths, the buffer keeps its content when no effect applies.
    if (!buffer || size == 0) return;
    char cls[4];
    Head(cls, weaponCode, 3);
    if (std::strcmp(cls, "AXE") == 0) std::strcpy(cls, "SWD");
    char act[5];
    Head(act, actionCode, 4);
    if (std::strcmp(cls, "BOW") == 0) {
        // With these two poses a bow uses the files of another class, so class and pose are
        // replaced together; changing one alone would name a different file.
        if (std::strcmp(act, "2HGU") == 0) std::strcpy(cls, "CBW"), std::strcpy(act, "2HBU");
        else if (std::strcmp(act, "2HGR") == 0) std::strcpy(cls, "CBW"), std::strcpy(act, "2HBR");
    }
    // These actions share one set for all weapons, so the class chosen above is dropped.
    if (StartsWithAny(actionCode, {"HIT", "MOV", "WT1", "WT2"})) std::strcpy(cls, "KOR");
    const char* effect = nullptr;
    // The lowest set bit wins and the loop stops there, so a weapon with several enchant bits
    // shows one effect. With an axe and the first bit set, the name begins with EEffSWDWAT01 and
    // ends with the pose.
    for (SI32 bit = HEROENCHANT_FIRST_BIT; bit <= HEROENCHANT_LAST_BIT && !effect; ++bit)
        if (static_cast<UI32>(flags) & (1u << bit)) effect = kEnchantEffect[bit - HEROENCHANT_FIRST_BIT];
    if (!effect) return;
    Join(buffer, size, {"CCD\\EnchantEffectData\\EEff", cls, effect, act, ".Spr"});
}

void cltHeroImage::GetHorsePremiumPath1(const char* weaponCode, SI32 item, const char* actionCode, char* buffer,
                                        size_t size) {
    // Group 1 is HEAD, WHEL and ANTE; the method below serves GGLE, REIN and STIR. Both leave the
    // buffer alone for an item outside their group.
    GetHorsePremiumPath(1, weaponCode, item, actionCode, buffer, size);
}

void cltHeroImage::GetHorsePremiumPath2(const char* weaponCode, SI32 item, const char* actionCode, char* buffer,
                                        size_t size) {
    GetHorsePremiumPath(2, weaponCode, item, actionCode, buffer, size);
}

void CreateHeroImageObjects(cltCommonLogic* main) {
    // Without a main object nothing is created. Until the three objects below are installed,
    // Prepare returns false and heroes are not drawn.
    if (!main) return;
    const SI32 mode = main->siProgramMode;
    main->Install(MainManagerMember<cltHeroPartTable>(), new cltHeroPartTable(mode));
    main->Install(MainManagerMember<cltMinList>(), new cltMinList(mode));
    main->Install(MainManagerMember<CHeroSprCache>(), new CHeroSprCache());
}
