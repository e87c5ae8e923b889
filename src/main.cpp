/*
 * Hands the command line to runGame and returns its exit code.
 */
#include "game.h"

int main(int argc, char* argv[]) {
    return zorv::runGame(argc, argv);
}
