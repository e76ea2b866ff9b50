/*
 * Holds the one drawing state the map shares, and answers a default editor state when the client
 * core has none.
 */
#include "common/map/MapClientServices.h"

#include "NLib/Services.h"
#include "common/services/ClientCore.h"

sMapScreen& MapScreen() {
    static sMapScreen screen;
    return screen;
}

const sMapEditorState& CurrentMapEditorState() {
    static const sMapEditorState neutral;
    const sMapEditorState* state = MainService<cltClientCore>().GetMapEditorState();
    return state ? *state : neutral;
}
