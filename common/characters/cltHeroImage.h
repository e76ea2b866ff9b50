#pragma once
// The hero-image composer every character owns (only hero kinds use it). It keeps the hero's body
// and the codes of the parts it wears, and each frame draws the hero for an action, a direction and
// a frame from the program's part tables, layer files and image cache: one whole-figure image, or up
// to eight part layers in the order of the layer file's direction row, with the weapon's enchant
// effect, the enchant sparkles, the horse wings and the horse-premium parts. A composed hero fills a
// box of 320 by 240 pixels whose top-left corner is the position given to the draws.
#include <cstddef>
#include <memory>

#include "NLib/MainObjectFwd.h"
#include "NLib/NDataTypes.h"
#include "common/characters/cltMinList.h"

class CSprFile;

constexpr SI32 HEROIMAGE_WIDTH = 320;
constexpr SI32 HEROIMAGE_HEIGHT = 240;
constexpr size_t HEROIMAGE_PATH_SIZE = 260;
constexpr size_t HEROIMAGE_CODE_SIZE = 6;  // a part code of at most 5 characters

// The weapon's enchant effects by flag bit (bits 2 to 13 of an enchant flag word).
constexpr SI32 HEROENCHANT_FIRST_BIT = 2;
constexpr SI32 HEROENCHANT_LAST_BIT = 13;

class cltHeroImage {
public:
    explicit cltHeroImage(SI32 programMode);
    ~cltHeroImage();
    cltHeroImage(const cltHeroImage&) = delete;
    cltHeroImage& operator=(const cltHeroImage&) = delete;

    // Every code and flag emptied, the layer rows, paths and frame fields cleared; kind 1, base type 1.
    void Clear();
    bool Init() {
        Clear();
        return true;
    }

    // The body of a hero kind (1 to 8) and the parts it wears. Any other kind changes only the kind
    // and the base type. Helmet, armour and weapon are upper-cased and kept to 5 characters; a mantle
    // starting with M or E fills that mantle slot (another letter shows no mantle); a horse code
    // means the hero rides. Mantle and horse may be null or empty.
    void SetParts(SI32 kind, const char* helmet, const char* armour, const char* weapon,
                  const char* mantle = nullptr, const char* horse = nullptr);

    // The frame count of an action (as a signed 8-bit value); 0 outside the action-code table.
    SI32 GetActionFrameNum(SI32 action) const;
    // The animation delay of an action for a hero kind (odd kinds base type 1, even ones 2).
    SI32 GetActionDelay(SI32 action, SI32 kind) const;

    // Composes and draws the hero. The flag words are the enchant flags of the weapon, helmet,
    // armour and mantle; premium items are the item uniques of the horse's three premium parts (0 for
    // none). A direction outside 0..7 or an action outside the action-code table draws nothing; a
    // hero whose layer file is missing draws nothing and is reported once per name (outside the
    // server).
    void Draw(SI16 action, SI8 direction, SI16 frame, SI16 x, SI16 y, SI32 weaponFlags, SI32 helmetFlags,
              SI32 armourFlags, SI32 mantleFlags, UI8 wings, SI32 premium1, SI32 premium2, SI32 premium3,
              SI16 horseKind);
    // The same composition without effects, for the preview dialogs.
    void DrawPreview(SI16 action, SI8 direction, SI16 frame, SI16 x, SI16 y);

    // One effect image path into a buffer of the given size; the buffer is left as it is when there
    // is no such image.
    static void GetEnchantEffectPath(const char* weaponCode, SI32 flags, const char* actionCode, char* buffer,
                                     size_t size);
    static void GetHorsePremiumPath1(const char* weaponCode, SI32 item, const char* actionCode, char* buffer,
                                     size_t size);
    static void GetHorsePremiumPath2(const char* weaponCode, SI32 item, const char* actionCode, char* buffer,
                                     size_t size);

    UI8 uiProgramMode;
    SI16 siFrameNum = 0;  // frames per direction of the last draw's layer file
    SI8 siDirection = 0;
    SI16 siFirstFrame = 0;
    SI16 siEndFrame = 0;
    SI16 siFrame = 0;
    SI8 siImageNumber = 0;
    UI8 bMirror = 0;
    SI32 siLayer[MIN_ROWS][MIN_LAYERS] = {};
    SI16 siKind = 1;
    SI16 siBaseType = 1;
    UI8 bMantleM = 0;
    UI8 bMantleE = 0;
    UI8 bHorse = 0;
    char szBodyCode[4] = {};
    char szBaseCode[4] = {};
    char szHelmetCode[HEROIMAGE_CODE_SIZE] = {};
    char szArmourCode[HEROIMAGE_CODE_SIZE] = {};
    char szWeaponCode[HEROIMAGE_CODE_SIZE] = {};
    char szMantleMCode[HEROIMAGE_CODE_SIZE] = {};
    char szMantleECode[HEROIMAGE_CODE_SIZE] = {};
    char szHorseCode[HEROIMAGE_CODE_SIZE] = {};

    // The scratch paths of the last draw, per direction row and layer slot; made at the first draw,
    // so that characters that are never drawn (every one in the server) hold none. Null before;
    // else MIN_ROWS rows.
    using PathRow = char[MIN_LAYERS][HEROIMAGE_PATH_SIZE];
    const PathRow* GetImagePaths() const { return m_paths.get(); }

private:
    struct sDrawEffects;
    // Steps 1 to 6 shared by both draws: the record, row, frames and emptied paths; false when
    // nothing is to be drawn.
    bool Prepare(SI16* action, SI8 direction, SI16 frame, SI32* row);
    bool DrawWholeFigure(SI16 action, SI32 row, SI16 x, SI16 y, bool preview);
    void DrawLayers(SI16 action, SI32 row, SI16 x, SI16 y, const sDrawEffects* effects);
    void DrawPremium(SI32 group, SI16 action, const char* A, SI16 x, SI16 y, const sDrawEffects* effects);
    CSprFile* DrawPart(SI16 action, char* path, SI16 x, SI16 y);
    CSprFile* DrawEffect(SI16 action, char* path, SI16 x, SI16 y);
    void Sparkle(const CSprFile* drawn, SI16 x, SI16 y, SI32 flags) const;

    std::unique_ptr<char[][MIN_LAYERS][HEROIMAGE_PATH_SIZE]> m_paths;
};

// The program-wide part tables, layer files and image cache, built right after the main object
// (their loaders tell the program mode apart) and installed on it.
void CreateHeroImageObjects(cltCommonLogic* main);
