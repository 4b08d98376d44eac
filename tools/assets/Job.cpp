/*
 * Brings a folder of baked files up to date with a list of jobs. `Bake` compares each job's digest
 * with the one in the folder's manifest, moves or removes files that have lost their job, runs
 * what is due stage by stage on several threads, and writes the new manifest last. The remaining
 * functions are the file and process helpers that jobs use; they report failure by throwing, which
 * `MakeAll` catches for each job.
 */
#include "Job.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace assets {
namespace {

constexpr const char* manifestName = ".manifest";

/// Output path to the digest of the recipe it was last made from.
using Manifest = std::map<std::string, size_t>;

Manifest ReadManifest(const fs::path& folder) {
    Manifest manifest;
    std::ifstream in(folder / manifestName);
    size_t digest = 0;
    // `getline` takes the rest of the line, so output paths may contain blanks. Without a manifest
    // the result is empty and every job is due.
    for (std::string output; in >> digest >> std::ws && std::getline(in, output);) manifest[output] = digest;
    return manifest;
}

void Make(const Job& job, const fs::path& folder, const fs::path& scratch) {
    const fs::path file = folder / job.output;
    fs::create_directories(file.parent_path());
    fs::create_directories(scratch);
    job.make(file, scratch);
}

/// Returns the jobs that failed, after printing why.
std::vector<const Job*> MakeAll(const std::vector<const Job*>& due, const fs::path& folder) {
    const fs::path scratch = folder / ".scratch";
    // Workers draw the next index from this shared counter, so no job runs twice and a slow one
    // holds up only its own worker.
    std::atomic<size_t> next = 0;
    std::mutex failure;
    std::vector<const Job*> failed;
    {
        // Leaving this block joins the threads. Only then may the scratch folder go and `failed`
        // be read without the lock.
        std::vector<std::jthread> workers;
        // `hardware_concurrency` may return 0 when it can't tell.
        for (unsigned worker = 0; worker < std::max(1u, std::thread::hardware_concurrency()); ++worker) {
            workers.emplace_back([&, worker] {
                for (size_t index = next++; index < due.size(); index = next++) {
                    // An exception that left the thread would end the whole program.
                    try {
                        // Jobs use fixed names in scratch, such as `log` and `picture.svg`, so
                        // workers must not share a folder.
                        Make(*due[index], folder, scratch / std::to_string(worker));
                    } catch (const std::exception& error) {
                        const std::lock_guard lock(failure);
                        fmt::print(stderr, "{}: {}\n", due[index]->output, error.what());
                        failed.push_back(due[index]);
                    }
                }
            });
        }
    }
    fs::remove_all(scratch);
    return failed;
}

/// Removes a file that no job makes any more, unless it has only moved: then it spares that job its work.
void Retire(const fs::path& file, size_t digest, std::vector<const Job*>& due, const fs::path& folder) {
    // The same file name and digest mark a moved output, as when `art/a.png` enters a bundle and
    // becomes `.unpacked/Part1/art/a.png`.
    const auto heir = std::ranges::find_if(due, [&](const Job* job) {
        return job->output.ends_with(file.filename().string()) && Digest(*job) == digest;
    });
    if (heir == due.end() || !fs::exists(file)) {
        fs::remove(file);
        return;
    }
    const fs::path target = folder / (*heir)->output;
    fs::create_directories(target.parent_path());
    fs::rename(file, target);
    // `Bake` has already noted the heir's digest for the new manifest, so dropping it from the due
    // jobs is all that is left.
    due.erase(heir);
}

}  // namespace

// Leaves out the output path, so a job that only moves keeps its digest; `Retire` relies on that.
size_t Digest(const Job& job) {
    return std::hash<std::string>()(job.recipe);
}

Job CopyJob(std::string output, const std::string& bytes) {
    return {std::move(output), bytes,
            [bytes](const fs::path& file, const fs::path&) { WriteFile(file, bytes); }};
}

bool Bake(const std::vector<Job>& jobs, const fs::path& folder) {
    fs::create_directories(folder);
    Manifest before = ReadManifest(folder);
    Manifest after;
    std::vector<const Job*> due;
    for (const Job& job : jobs) {
        // Throws before any file is made or removed, as one of the two would overwrite the other.
        if (!after.emplace(job.output, Digest(job)).second) {
            throw std::runtime_error("two sources make " + job.output);
        }
        // Taking known outputs out of `before` leaves in it just those that no job makes any more.
        const auto known = before.extract(job.output);
        if (!known || known.mapped() != Digest(job) || !fs::exists(folder / job.output)) due.push_back(&job);
    }
    for (const auto& [stale, digest] : before) Retire(folder / stale, digest, due, folder);

    bool succeeded = true;
    // `upper_bound` below needs the jobs sorted by stage; within a stage they keep their given
    // order.
    std::ranges::stable_sort(due, {}, &Job::stage);
    for (auto first = due.begin(); first != due.end();) {
        const auto last = std::ranges::upper_bound(due, (*first)->stage, {}, &Job::stage);
        const std::vector<const Job*> stage(first, last);
        // Once a job has failed, later stages are not run, since they may read what it should have
        // written. Their jobs count as failed too.
        for (const Job* failed : succeeded ? MakeAll(stage, folder) : stage) {
            // The 0 replaces the digest noted above, so that the next bake finds a mismatch and
            // tries again.
            after[failed->output] = 0;
            succeeded = false;
        }
        first = last;
    }

    // Written after a failure as well, so that the jobs that succeeded need not run again.
    std::string manifest;
    for (const auto& [output, digest] : after) manifest += fmt::format("{} {}\n", digest, output);
    WriteFile(folder / manifestName, manifest);
    if (!due.empty()) fmt::print("Baked {} of {} files.\n", due.size(), jobs.size());
    return succeeded;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    // Flushing here brings out a late error such as a full disk, which the stream's destructor
    // would swallow.
    if (!(out << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

// Splits at any run of whitespace and knows no quotes, so callers append paths to the result
// instead of putting them in the text.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), {}};
}

// The command needs at least the program's name, and the scratch folder must exist, as the
// program's output goes to a log in it.
std::string Run(const std::vector<std::string>& command, const fs::path& scratch) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    // The argument list must end with a null pointer. The others point into `command`, which
    // outlives the call.
    arguments.push_back(nullptr);

    const fs::path log = scratch / "log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in this order: standard output goes to the log first, then standard error
    // joins it there.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    // Looks the program up in `PATH`, and returns the error instead of setting `errno`.
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot run " + command[0]);

    int status = 0;
    waitpid(child, &status, 0);
    std::string printed = ReadFile(log);
    // Any status but 0 is a failure, whether the program exited with a code or was ended by a
    // signal.
    if (status != 0) throw std::runtime_error(command[0] + " failed: " + printed);
    return printed;
}

}  // namespace assets
