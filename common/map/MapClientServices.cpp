#include "common/map/MapClientServices.h"

sMapScreen& MapScreen() {
    static sMapScreen screen;
    return screen;
}

sMapEditorState& MapEditorState() {
    static sMapEditorState state;
    return state;
}
