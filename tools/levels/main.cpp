// Generates a hotel's levels, calibrates them by playing, and writes their files. See docs/hotels.md.

#include <iostream>
#include <thread>

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive/Driver.h"
#include "engine/core/Log.h"
#include "engine/system/Files.h"
#include "foundation/util/Search.h"
#include "levels/Calibration.h"

namespace lumen {
namespace {

constexpr const char* usage = "[--hotel H] [--from L] [--to L] [--jobs N] [--content DIR]";

/// Returns the exit status of the process that it runs in.
int MakeLevel(const LevelPlan& plan, const std::string& key, const std::string& content) {
    // Of the games' log, only the errors are of interest.
    std::ignore = std::freopen("/dev/null", "w", stderr);
    // Errors go to standard output, because standard error now leads to /dev/null. The level's key
    // tells apart the lines of processes that run side by side.
    Log::Listen([&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) std::cout << key << ": " << line << std::endl;
    });
    try {
        const auto [level, results, rejected] = Calibrate(plan);
        Require(ReplaceFile(fmt::format("{}/data/LevelsData/level_{}.json", content, key), LevelJson(level)),
                "its file cannot be written");
        // In the order of the objective ids 0 to 3 that the plan hands out.
        constexpr const char* objectives[] = {"coins", "likes", "happy guests", "asked rooms"};
        std::cout << fmt::format(
            "{:5}  {:2} guests  {:3} s for {:3.0f}  {:4} of {:4} {:12}  {:2} drafts rejected", key,
            level.customers.size(), level.limitTime, results.seconds, level.objective, results.gain,
            objectives[level.objectiveId], rejected);
        if (level.difficulty > 0) std::cout << ", " << results.gainWithoutUpgrades << " without upgrades";
        std::cout << std::endl;
        return 0;
    } catch (const std::exception& error) {
        // Reaches standard output through the listener above. Only this level fails; the other
        // processes carry on.
        Log::Error("{}", error.what());
        return 1;
    }
}

/// A process holds one game at a time, so each level gets a process of its own.
class Workers {
public:
    explicit Workers(int most) : most(most) {}

    void Run(const std::function<int()>& job) {
        // Frees a place before forking, so no more than the allowed number of children run at
        // once.
        if (running >= most) WaitForOne();
        const pid_t child = fork();
        Require(child >= 0, "cannot start a process");
        // The child leaves without running destructors or flushing buffers copied from the parent,
        // so a job must flush its own output, as MakeLevel does with std::endl.
        if (child == 0) _exit(job());
        ++running;
    }

    /// Tells whether every job succeeded.
    bool Finish() {
        while (running > 0) WaitForOne();
        return !hasFailure;
    }

private:
    void WaitForOne() {
        int status = 0;
        // Takes whichever child ends first. A status other than 0 covers both a failed job and a
        // process killed by a signal.
        if (wait(&status) < 0 || status != 0) hasFailure = true;
        --running;
    }

    int most;
    int running = 0;
    bool hasFailure = false;
};

bool MakeLevels(const Arguments& arguments) {
    const std::optional<int> onlyHotel = arguments.Number("--hotel");
    Require(!onlyHotel || FindRow(Curves(), *onlyHotel, &Curve::hotelId), "that hotel has no curve");
    const std::string content = arguments.Text("--content").value_or("content");
    // hardware_concurrency may return 0 when the number is unknown, hence the minimum of one job.
    Workers workers(std::max(1, arguments.Number("--jobs").value_or(std::thread::hardware_concurrency())));

    for (const Curve& curve : Curves()) {
        if (onlyHotel && curve.hotelId != onlyHotel) continue;
        const std::string path = fmt::format("{}/data/HotelsData/hotel_{}.json", content, curve.hotelId);
        Require(FileExists(path), "there is no " + path);
        // Read once in the parent; each child works on its own copy of the memory.
        const auto hotel = ParseTable<HotelData>(ReadFile(path).value());
        const int last = std::min(curve.levelCount, arguments.Number("--to").value_or(curve.levelCount));
        // The range is cut to the hotel's own levels: from 0 to 200 in a hotel of 40 gives levels
        // 1 to 40.
        for (int id = std::max(1, arguments.Number("--from").value_or(1)); id <= last; ++id) {
            // Capturing by reference is fine here, because the child runs the job at once, while
            // its copies of the loop's variables still exist.
            workers.Run([&] {
                return MakeLevel({curve, hotel, id}, LevelKey{hotel.id, id}.ToString(), content);
            });
        }
    }
    return workers.Finish();
}

}  // namespace
}  // namespace lumen

int main(int argc, char** argv) {
    try {
        // A single failed level is enough for exit status 1.
        return lumen::MakeLevels({{argv + 1, argv + argc}, lumen::usage}) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
