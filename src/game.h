#pragma once

namespace zorv {

// Starts the game and runs it until it quits: the application object, the stop screen, the launch
// steps, the screens' services and the main window. Returns the exit code.
int runGame(int argc, char* argv[]);

} // namespace zorv
