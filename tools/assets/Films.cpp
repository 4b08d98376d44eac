/*
 * Turns a film script into a single job that runs ffmpeg once. `Film` reads the script and builds
 * the whole filter graph at once, so a bad script throws before any baking, while the pictures are
 * rendered and the film encoded only when the job runs. The graph starts from a plain colour and
 * lays each layer over the result so far, so later layers cover earlier ones.
 */
#include "Films.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace assets {
namespace {

using Point = std::array<float, 2>;
/// Places by the second at which they are reached.
using Path = std::map<float, Point>;

constexpr int framesPerSecond = 24;
constexpr float fadeSeconds = 0.4f;
// One thread and `bitexact` help the same input give the same bytes. `yuv420p` needs even sides,
// which `Film` sees to.
constexpr const char* encoding =
    "-c:v libx264 -preset veryfast -crf 24 -pix_fmt yuv420p -threads 1 -fflags +bitexact -f mp4";

// Absent keys fall back to defaults, so without this check a misspelt key would be ignored in
// silence.
void CheckKeys(const YAML::Node& node, const std::string& known) {
    for (const auto& entry : node) {
        if (std::ranges::count(Words(known), entry.first.Scalar()) == 0)
            throw std::runtime_error("unknown key " + entry.first.Scalar());
    }
}

/// One coordinate as an expression of the time `t`, eased into and out of each place.
std::string Travel(const Path& path, size_t axis) {
    // Starts at the first place and adds one eased step per leg. The clip makes a leg count 0
    // before it begins and in full once it is over. For 10 at second 0 and 30 at second 2, second
    // 1 gives 10 + 20 * (1 - cos(PI/2)) / 2 = 20. The path must not be empty.
    std::string sum = fmt::format("{}", path.begin()->second[axis]);
    for (auto from = path.begin(), to = std::next(from); to != path.end(); from = to++) {
        sum += fmt::format("+({})*(1-cos(PI*clip((t-{})/{},0,1)))/2", to->second[axis] - from->second[axis],
                           from->first, to->first - from->first);
    }
    return sum;
}

/// The filters that turn a still picture into the layer's frames.
std::string Fades(const YAML::Node& layer) {
    // The picture repeats without end, and frame N gets the time N/24 s, which the fades and the
    // overlay's `t` count on. The format has an alpha channel for the fades to work on.
    std::string filters = fmt::format("format=yuva444p,loop=-1:1,settb=1/{},setpts=N", framesPerSecond);
    if (layer["from"])
        filters += fmt::format(",fade=in:alpha=1:st={}:d={}", layer["from"].as<float>(), fadeSeconds);
    if (layer["until"])
        filters += fmt::format(",fade=out:alpha=1:st={}:d={}", layer["until"].as<float>(), fadeSeconds);
    return filters;
}

// Places count from the middle of the frame, with y upwards, and `fineness` turns them into
// pixels. The pivot is subtracted so that it, not the picture's corner, lands on the place: in a
// frame 640 wide, pivot 20 and place 50 give x = 320 - 20 + 50 = 350. The quotes keep the commas
// inside `clip` from splitting the filter.
std::string Overlay(const YAML::Node& layer, const Sheets::Still& still, float fineness) {
    const Path path =
        layer["path"] ? layer["path"].as<Path>() : Path{{0, layer["position"].as<Point>(Point())}};
    if (path.empty()) throw std::runtime_error("a path needs a place");
    // Without a `bob` the height 0 cancels the sine, and the period 1 keeps its division valid.
    const auto [height, period] = layer["bob"].as<Point>(Point{0, 1});
    return fmt::format("overlay=format=yuv444:x='W/2-{}+{}*({})':y='H/2-{}-{}*({}+{}*sin(2*PI*t/{}))'",
                       still.pivotX, fineness, Travel(path, 0), still.pivotY, fineness, Travel(path, 1),
                       height, period);
}

}  // namespace

Job Film(const std::string& name, const std::string& script, Sheets& sheets) {
    const YAML::Node film = YAML::Load(script);
    CheckKeys(film, "size fineness seconds layers");
    const auto [width, height] = film["size"].as<Point>();
    const auto fineness = film["fineness"].as<float>(1);
    // Rounds to an even number of pixels: a side of 101 at fineness 1 becomes 2 * lround(50.5) =
    // 102.
    const auto even = [&](float side) { return 2 * std::lround(side * fineness / 2); };

    std::vector<Job> pictures;
    std::string graph =
        fmt::format("color=s={}x{}:r={},format=yuv444p", even(width), even(height), framesPerSecond);
    for (const YAML::Node& layer : film["layers"]) {
        CheckKeys(layer, "picture scale position path bob from until");
        // The picture is rendered at its final pixel size, so ffmpeg never has to scale it.
        const Sheets::Still still =
            sheets.Picture(layer["picture"].as<std::string>(), fineness * layer["scale"].as<float>(1));
        // `[below0]` names the output of the colour source, and each later `[belowN]` that of the
        // overlay before it. The last overlay stays unnamed and so becomes the film.
        graph += fmt::format("[below{0}];[{0}]{1}[layer{0}];[below{0}][layer{0}]{2}", pictures.size(),
                             Fades(layer), Overlay(layer, still, fineness));
        pictures.push_back(still.job);
    }

    // `Words` splits at blanks, so the graph must not contain one. `-t` is what ends the film, as
    // its sources are endless.
    const std::vector<std::string> options =
        Words(fmt::format("-filter_complex {} -t {} {}", graph, film["seconds"].as<float>(), encoding));
    std::string recipe = fmt::format("{}", fmt::join(options, " "));
    // The pictures' recipes hold their full drawings, so a change in the art remakes the film too.
    for (const Job& picture : pictures) recipe += picture.recipe;

    return {"films/" + name + ".mp4", recipe, [=](const fs::path& file, const fs::path& scratch) {
                std::vector<std::string> command = Words("ffmpeg -nostdin -loglevel error -y");
                // The inputs must come in the order of the layers, because the graph refers to
                // them by number.
                for (size_t index = 0; index < pictures.size(); ++index) {
                    const fs::path png = scratch / fmt::format("layer{}.png", index);
                    pictures[index].make(png, scratch);
                    command.insert(command.end(), {"-i", png});
                }
                command.insert(command.end(), options.begin(), options.end());
                command.push_back(file);
                Run(command, scratch);
            }};
}

}  // namespace assets
