#include "common/map/MapClientServices.h"

cltMapClientServices& MapClientServices() {
    static cltMapClientServices services;
    return services;
}

sMapScreen& MapScreen() {
    static sMapScreen screen;
    return screen;
}

sMapEditorState& MapEditorState() {
    static sMapEditorState state;
    return state;
}
