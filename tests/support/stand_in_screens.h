#pragma once
// Stand-ins for the screens a screen under test hands over to: each records the game state it
// finds when it loads, so a test sees what was handed over, and to which screen.
#include "common/rules/game_state.h"
#include "common/screens/screen.h"

#include <vector>

struct Opened {
    QString screen;
    GameState state;
};

inline std::vector<Opened>& opened()
{
    static std::vector<Opened> list;
    return list;
}

class RecordingStandIn : public Screen {
public:
    explicit RecordingStandIn(const QString& name) : Screen(name) {}
    void formLoad() override { opened().push_back({registryName(), state()}); }
};
