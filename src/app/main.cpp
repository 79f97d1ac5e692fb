/*
 * Passes the command line to `DesktopGame`, whose result becomes the exit code.
 */
#include "app/DesktopGame.h"

int main(int argc, char** argv) {
    return app::DesktopGame::Main(argc, argv);
}
