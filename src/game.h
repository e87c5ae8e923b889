#pragma once

namespace zorv {

// Starts the game and runs it until it quits: the application object, the stop screen, the launch
// steps, the screens' services and the main window. Returns the exit code.
int runGame(int argc, char* argv[]);

// The launch steps and the screens' services, as runGame runs them once the application object
// exists and before the first screen: for tests that play the game's own screens.
void launchGame();

} // namespace zorv
