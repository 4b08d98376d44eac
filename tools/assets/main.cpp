// Bakes content/ into the folder the game reads: sheets become pictures, tunes and recipes become
// sounds, scripts become films, and everything else is copied. What belongs to a bundle is then packed into
// its zip.

#include <algorithm>
#include <iterator>

#include <fmt/core.h>

#include "Bundles.h"
#include "Films.h"
#include "Sheets.h"
#include "Sounds.h"

using namespace assets;

namespace {

constexpr const char* bundleManifest = "bundles.yaml";
/// The game's icon as a desktop shows it in its menus, in the sizes that desktops look for. It is installed
/// from here, and is not read by the game.
constexpr const char* desktopIcon = "title/splash/app_icon";
constexpr int desktopIconSizes[] = {32, 48, 64, 128, 256};

std::vector<Job> JobsFor(const fs::path& content, const fs::path& file, Sheets& sheets) {
    const std::string folder = *file.begin();
    const std::string name = file.lexically_relative(folder).replace_extension();
    if (file == bundleManifest) return {};
    if (folder == "art" && file.extension() == ".svg") return sheets.Pictures(name);

    const std::string bytes = ReadFile(content / file);
    if (folder == "audio" && file.extension() == ".abc") return {Tune(name, bytes)};
    if (folder == "audio" && file.extension() == ".yaml") return Effects(name, bytes);
    if (folder == "films" && file.extension() == ".yaml") return {Film(name, bytes, sheets)};
    return {CopyJob(file, bytes)};
}

std::vector<Job> AllJobs(const fs::path& content) {
    Sheets sheets(content / "art");
    std::vector<Job> jobs;
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        if (!entry.is_regular_file() || entry.path().extension() == ".md") continue;
        try {
            std::ranges::move(JobsFor(content, entry.path().lexically_relative(content), sheets),
                              std::back_inserter(jobs));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", entry.path().string(), error.what()));
        }
    }
    for (const int size : desktopIconSizes) {
        const float scale = static_cast<float>(size) / 256;
        Job icon = sheets.Picture(desktopIcon, scale).job;
        icon.output = fmt::format("desktop/icons/hicolor/{0}x{0}/apps/lumenstay.png", size);
        jobs.push_back(std::move(icon));
    }
    return jobs;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() == 2) {
            const fs::path content = arguments[0], baked = fs::absolute(arguments[1]);
            std::vector<Job> jobs = AllJobs(content);
            PackBundles(jobs, ReadFile(content / bundleManifest), baked);
            return Bake(jobs, baked) ? 0 : 1;
        }
        if (arguments.size() == 4 && arguments[2] == "--proof") {
            Sheets sheets(fs::path(arguments[0]) / "art");
            return Bake(sheets.Proofs(arguments[3]), arguments[1]) ? 0 : 1;
        }
        fmt::print(stderr, "usage: lumenstay-assets CONTENT OUT [--proof SHEET]\n");
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    return 1;
}
