#include <malloc.h>

#include "app/Game.h"
#include "engine/Application.h"
#include "engine/draw/Sprite.h"
#include "engine/system/Arguments.h"
#include "engine/system/DataFolder.h"
#include "engine/system/MainLoop.h"

using namespace lumen;

int main(int argc, char** argv) {
    // The pictures are decoded on short-lived threads, and the drawing runs on the driver's: with an arena
    // of the allocator for each, memory freed on one would be kept from the others.
    mallopt(M_ARENA_MAX, 2);
    try {
        const Arguments arguments({argv + 1, argv + argc},
                                  "[--data DIR] [--services URL] [--size WxH] [--frame-times on]");
        AppOptions options{.dataFolder = arguments.Text("--data").value_or(DataFolder::OfUser("lumenstay")),
                           .hasWindow = true};
        options.screenSize = arguments.Size("--size").value_or(options.screenSize);

        Application application(options);
        // Opening the window takes longer than decoding the title screen's largest picture.
        Use<Sprites>().DecodeAhead("title/splash/backdrop");
        OpenWindow("title/splash/app_icon");
        SetUpGame(arguments.Text("--services").value_or(""));
        StartGame();
        RunMainLoop(arguments.Text("--frame-times") == "on");
        return 0;
    } catch (const std::exception& error) {
        ReportStartFailure(error.what());
        return 1;
    }
}
