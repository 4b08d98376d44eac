// lumenstay-samples: the Zenq client's sample scenes in a program of their own.

#include "engine/content/Description.h"
#include "engine/system/Arguments.h"
#include "engine/system/MainLoop.h"
#include "platform/Platform.h"
#include "samples/Samples.h"

using namespace lumen;

// An exception derived from std::exception that escapes any step, the main loop included, ends the
// program with exit code 1. By then the application has been destroyed, since it is local to the
// try block, so the failure report runs without it.
int main(int argc, char** argv) {
    try {
        const Arguments arguments({argv + 1, argv + argc},
                                  "[--data DIR] [--services URL] [--size WxH] [--scene NAME]");
        AppOptions options{.dataFolder = arguments.Text("--data").value_or(SamplesDataFolder()),
                           .hasWindow = true};
        // Without --size this assigns the default back to itself, which is why the options must
        // exist first.
        options.screenSize = arguments.Size("--size").value_or(options.screenSize);

        Application application(options);
        OpenWindow("title/splash/app_icon");
        StartPlatform(arguments.Text("--services").value_or(""));
        RegisterSampleComponents(Use<Registry>());
        StartSamples(arguments.Text("--scene").value_or("MainSampleScene"));
        RunMainLoop();
        return 0;
    } catch (const std::exception& error) {
        ReportStartFailure(error.what());
        return 1;
    }
}
