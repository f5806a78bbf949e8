/*
 * Holds the one AppState all windows share, built on first call.
 */
#include "frame/ui/AppState.h"

namespace velmora {

AppState& App() {
    static AppState state;
    return state;
}

}  // namespace velmora
