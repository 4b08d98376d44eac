/*
 * Turns ABC tunes and YAML recipes into jobs that render sound files with command-line tools. Tune
 * and Effects only pack their input into closures; the tools run later, when a job is called with
 * its output file and a scratch folder. A tune passes through abc2midi, fluidsynth and sox, an
 * effect through sox alone. The files between steps have fixed names, so jobs that run at once
 * need separate scratch folders.
 */
#include "Sounds.h"

#include <regex>

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

namespace assets {
namespace {

constexpr const char* soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr const char* sampleRate = "44100";
constexpr const char* defaultPeak = "-3";

/// Runs sox repeatably, with the words of `effects` after the files.
void Sox(std::vector<std::string> files, const std::string& effects, const fs::path& scratch) {
    // -R seeds sox's random generators alike on every run, so noise comes out the same, and -V1
    // leaves only failure messages.
    files.insert(files.begin(), {"sox", "-R", "-V1"});
    for (std::string& word : Words(effects)) files.push_back(std::move(word));
    Run(files, scratch);
}

/// The number on the tune's comment line `% name: number`, or `fallback`.
std::string Directive(const std::string& abc, const std::string& name, const std::string& fallback) {
    std::smatch match;
    return std::regex_search(abc, match, std::regex("% " + name + ": *(-?[0-9.]+)")) ? match[1].str()
                                                                                     : fallback;
}

void RenderTune(const std::string& abc, const fs::path& file, const fs::path& scratch) {
    const std::string source = scratch / "tune.abc", midi = scratch / "tune.mid", wave = scratch / "tune.wav";
    WriteFile(source, abc);
    const std::string printed = Run({"abc2midi", source, "-o", midi}, scratch);
    // A warning stops the tune as an error does, and the exception carries all that abc2midi
    // printed.
    if (printed.find("Error") != std::string::npos || printed.find("Warning") != std::string::npos) {
        throw std::runtime_error(printed);
    }
    Run({"fluidsynth", "-ni", "-q", "-r", sampleRate, "-O", "float", "-F", wave, soundFont, midi}, scratch);

    const std::string normalise = "norm " + Directive(abc, "peak", defaultPeak);
    const std::string loopLength = Directive(abc, "loop", "");
    if (loopLength.empty()) {
        // Reversed, the tune's end comes first, so the silence there is cut and the fade falls on
        // its last 0.05 seconds. The second reverse turns it back.
        Sox({wave, "-C", "2", file}, normalise + " reverse silence 1 0.01 0.2% fade 0.05 reverse", scratch);
        return;
    }
    // What rings on past the end is laid over the start, so the loop has no seam.
    const std::string tail = scratch / "tail.wav";
    Sox({wave, tail}, "trim " + loopLength, scratch);
    // With a loop of 30 and a wave of 33 seconds, the tail is 3 seconds long: it is mixed over the
    // first 3, and the result is cut to 30.
    Sox({"-m", wave, tail, "-C", "2", file}, fmt::format("trim 0 {} {}", loopLength, normalise), scratch);
}

void RenderEffect(const std::vector<std::string>& layers, const std::string& finish, const fs::path& file,
                  const fs::path& scratch) {
    std::vector<std::string> mix;
    // sox needs at least two inputs to mix, so a single layer goes in without -m.
    if (layers.size() > 1) mix.emplace_back("-m");
    for (size_t index = 0; index < layers.size(); ++index) {
        mix.push_back(scratch / fmt::format("layer{}.wav", index));
        Sox({"-r", sampleRate, "-c", "1", "-n", mix.back()}, layers[index], scratch);
    }
    mix.insert(mix.end(), {"-C", "4", file});
    Sox(mix, finish, scratch);
}

}  // namespace

Job Tune(const std::string& name, const std::string& abc) {
    return {fmt::format("audio/{}.ogg", name), abc,
            [abc](const fs::path& file, const fs::path& scratch) { RenderTune(abc, file, scratch); }};
}

std::vector<Job> Effects(const std::string& name, const std::string& recipes) {
    std::vector<Job> jobs;
    for (const auto& effect : YAML::Load(recipes)) {
        const auto layers = effect.second["layers"].as<std::vector<std::string>>();
        // A recipe whose `then` is "reverb" and that names no peak gives "reverb norm -3".
        const std::string finish = fmt::format("{} norm {}", effect.second["then"].as<std::string>(""),
                                               effect.second["peak"].as<std::string>(defaultPeak));
        jobs.push_back({fmt::format("audio/{}/{}.ogg", name, effect.first.Scalar()),
                        YAML::Dump(effect.second), [=](const fs::path& file, const fs::path& scratch) {
                            // The closure outlives this loop, so it holds copies of the layers and
                            // the finish.
                            RenderEffect(layers, finish, file, scratch);
                        }});
    }
    return jobs;
}

}  // namespace assets
