#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace assets {

namespace fs = std::filesystem;

/// How to make one file of the baked assets.
struct Job {
    /// Path below the output folder.
    std::string output;
    /// Everything the output depends on; the job runs again only when this changes.
    std::string recipe;
    /// Writes the file, using a scratch folder of its own. Throws when it cannot.
    std::function<void(const fs::path& file, const fs::path& scratch)> make;
    /// Jobs of a later stage may read the outputs of earlier ones.
    int stage = 0;
};

/// A job that writes `bytes` as they are.
Job CopyJob(std::string output, const std::string& bytes);

/// Changes whenever the job's recipe does.
size_t Digest(const Job& job);

/// Runs the jobs whose recipes changed, on every core, and removes files that no job makes any more.
/// Returns false after printing what went wrong.
bool Bake(const std::vector<Job>& jobs, const fs::path& folder);

std::string ReadFile(const fs::path& file);
void WriteFile(const fs::path& file, const std::string& bytes);
std::vector<std::string> Words(const std::string& text);

/// Runs a program, without a shell, and returns what it printed. Throws that when the program fails.
std::string Run(const std::vector<std::string>& command, const fs::path& scratch);

}  // namespace assets
