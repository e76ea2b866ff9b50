#pragma once
// The client's in-game input and request step of one pass (GameAction) and the three handlers of a
// finished click on the game world. One pass takes one queued mouse event, finds what lies under
// the mouse and sets the cursor, hands a finished click to its handler, turns the pending order the
// click made into an entry of the order buffer (with the move marker and the move sound) and clears
// the consumed click flags. Keys are not read here, only whether Shift and Ctrl are held.
#include "NLib/NDataTypes.h"
#include "client/input/MouseObject.h"

class cltClient;
class cltCharCommon;
class cltMapCommon;

// What lies under the mouse, one bit per kind of thing (written by the pass, read by the clicks).
enum : UI32 {
    HOVER_GROUND = 0x1,
    HOVER_ENEMY = 0x2,
    HOVER_FRIEND = 0x10,
    HOVER_STRUCTURE = 0x20,
    HOVER_ITEM = 0x100,
    HOVER_NPC = 0x200,
    HOVER_TILENPC = 0x400,
    HOVER_FARM = 0x800,
    HOVER_MINE = 0x1000,
};
extern UI32 HoverFlags;
// The frame time of the last move sound.
extern UI32 LastMoveSoundTime;

// Order codes the clicks put into the pending order.
enum : SI32 {
    WORLD_ORDER_STOP = 2,
    WORLD_ORDER_MOVE = 4,
    WORLD_ORDER_ATTACK = 5,
    WORLD_ORDER_SUMMON_ATTACK = 6,
    WORLD_ORDER_MAGIC = 9,
    WORLD_ORDER_FARM = 13,
    WORLD_ORDER_SUMMON_MAGIC = 14,
    WORLD_ORDER_MINE = 15,
    WORLD_ORDER_SUMMON_MOVE = 16,
};

// The player's current orders the pass and the clicks look at.
constexpr UI8 PLAYER_ORDER_FISHING = 12;
constexpr UI8 PLAYER_ORDER_FARMING = 13;
constexpr UI8 PLAYER_ORDER_MINING = 15;
constexpr UI8 PLAYER_ORDER_DIRECTION = 17;  // a left click sends request 7231

// The current map's view as the pass uses it: the view rectangle (drawing-surface pixels, bounds
// included) and the conversion of a point in it to map pixels around the map's view-origin tile.
struct sScreenRect;
void GetWorldViewRect(cltClient* client, sScreenRect* rect);
bool IsPointInWorldView(cltClient* client, const cltMapCommon* map, SI32 x, SI32 y);
void WorldViewToMapPixel(cltClient* client, const cltMapCommon* map, SI32 x, SI32 y, SI32& mapX, SI32& mapY);

// Create's step: the pass's state with its mouse object (the client core's pointed character).
void InstallWorldInput(cltClient* client);

struct sPendingOrder {
    SI32 siOrder = 0;  // 0 = none
    SI32 siX = 0;
    SI32 siY = 0;
    SI32 siTargetId = 0;
    SI16 siPara1 = 0;
    SI16 siPara2 = 0;
};

// A ground item clicked out of reach: the player walks to it and asks for it once a tile nearer than
// the reach (the server sees the walk a tile behind).
struct sPendingPickUp {
    UI16 uiUnique = 0;  // 0 = none
    UI16 uiCount = 0;   // the tile's second word, as the request carries it
    SI32 siMapIndex = 0;
    SI32 siX = 0;
    SI32 siY = 0;
};

class cltGameInput {
public:
    explicit cltGameInput(cltClient* client);

    // One in-game pass (the client's GameAction); always 0, so the frame step follows.
    SI32 Pass();
    // The hover flags and the cursor from what the mouse object found.
    void ClassifyHover();
    // The click handlers: the double click always answers true; the left click false for the
    // refusals of the daily-quest NPCs and the NPCs that take no click; the right click false when
    // the player has no character.
    bool OnDoubleClick();
    bool OnLeftClick();
    bool OnRightClick();

    // Shift and Ctrl as the main window's keyboard state holds them.
    bool IsShiftHeld() const;
    bool IsCtrlHeld() const;
    // The player's summon is alive and its slot is the commanded one.
    bool IsSummonControlOn() const;

    cltMouseObject& GetMouse() { return clMouse; }

    sPendingOrder clPendingOrder;
    sPendingPickUp clPendingPickUp;
    UI16 uiMouseMapX = 0;  // the mouse in drawing-surface pixels (view origin + event + border)
    UI16 uiMouseMapY = 0;
    bool bClickEnabled = false;      // false until the first pass has passed its click step
    UI8 uiStopGatheringAsked = 0;    // the stop-gathering question is on screen
    bool bDropLatch = false;         // set by the drop action; no move until the left release is used
    UI8 uiServerOption = 0;          // the game server's option byte (message 106): 1 lets Ctrl force
    SI16 siEventVillage = 0;         // the event village (messages 7704 and 7705)

private:
    cltCharCommon* Player() const;
    void PendingOrderStep();
    // The walk to a clicked ground item: the request once the player stands near enough; forgotten
    // when the item is gone, the player is dead or on another map.
    void PendingPickUpStep();
    void SendPickUp(const sPendingPickUp& item);
    // The gathering guard: true when the order is held back.
    bool GatheringBlocks();
    void PlayMoveSound();
    // The NPC table of the left click.
    bool OnLeftClickNPC(SI32 id);
    // The quest path from step 1, 2 or 3.
    void QuestPath(SI32 kind, SI32 step);
    // The refusals both clicks on an enemy share: the restriction bytes' notice box and the Santa
    // raccoon's level band; true when one was shown.
    bool RefuseEnemyClick(SI32 id);
    void OnLeftClickEnemy(SI32 id);
    void OnLeftClickGroundOrFriend(SI32 id);
    void OnRightClickEnemy(SI32 id);
    void OnRightClickFriend(SI32 id);
    void OnRightClickGround();
    // The summon's magic on the clicked character (order 14).
    void SummonMagicOn(SI32 id);
    // The player's magic on itself (order 9 with the player's own id); when its test fails, the
    // reason is shown.
    void CastSelfMagic(SI16 magic);
    // The head text (and sound) of a failed magic test's reason.
    void ShowMagicReason(SI32 reason);
    // The structure table: the dialog of a structure unique, with the market's level rule; -1 for an
    // unknown unique (the head text is shown), 0 for one that opens nothing now.
    SI32 StructureDialog(SI32 unique);
    // A head text, a notice (the notify dialog) and a notice box of a kind.
    void HeadText(const char* text);
    void Notice(SI32 titleText, const char* text);
    void NoticeBox(SI32 kind);
    void PlaySound(const char* name);
    void Open(SI16 index);
    bool Exists(SI16 index) const;

    cltClient* m_pclClient;
    cltMouseObject clMouse;
};
