/*
 * Collects baked outputs into zips by rewriting the job list before anything runs. `PackBundles`
 * matches each job's output against the manifest's prefixes and redirects the matches to a loose
 * folder, then appends a zip job for each bundle and one catalogue job. The stages carry the
 * order: the loose files come first, the zips read them, and the catalogue reads the finished zips
 * for their sizes and digests.
 */
#include "Bundles.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <optional>

#include <fmt/format.h>
#include <openssl/sha.h>
#include <yaml-cpp/yaml.h>

namespace assets {
namespace {

// A stage reads what lower stages wrote, so both must stay above the 0 that jobs have by default,
// and the catalogue above the zips.
constexpr int zipStage = 1;
constexpr int catalogueStage = 2;

struct Rule {
    std::string label;
    std::string prefix;
};

/// A bundle's paths, each with the digest of its recipe.
using Members = std::map<std::string, size_t>;

/// The rule's label with its numbers filled in, when the path starts as the rule says.
std::optional<std::string> Match(const Rule& rule, std::string_view path) {
    // A placeholder is `<` and the two characters after it. The label `Part<n>` with the prefix
    // `art/p<n>/` turns the path `art/p12/a.png` into `Part12`.
    constexpr size_t placeholderLength = 3;
    std::string label = rule.label;
    for (std::string_view prefix = rule.prefix; !prefix.empty();) {
        // Without a further `<`, `find` gives `npos` and the rest of the prefix is literal.
        const size_t literal = std::min(prefix.find('<'), prefix.size());
        if (!path.starts_with(prefix.substr(0, literal))) return {};
        path.remove_prefix(literal);
        prefix.remove_prefix(literal);
        if (prefix.empty()) break;

        // Takes the whole run of digits, so `p12` never counts as `p1` followed by a 2.
        const std::string_view number = path.substr(0, path.find_first_not_of("0123456789"));
        const std::string_view placeholder = prefix.substr(0, placeholderLength);
        if (number.empty()) return {};
        // A number that the label doesn't mention must still be there in the path, but then paths
        // with different numbers share one bundle.
        if (const size_t at = label.find(placeholder); at != label.npos)
            label.replace(at, placeholder.size(), number);
        path.remove_prefix(number.size());
        prefix.remove_prefix(placeholder.size());
    }
    return label;
}

std::string LooseFolder(const std::string& label) {
    return ".unpacked/" + label;
}

// Two labels that differ only in case give the same file name, which `Bake` refuses as two sources
// of one output.
std::string ZipName(std::string label) {
    std::ranges::transform(label, label.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return label + ".zip";
}

/// The same members always give the same bytes: their order, dates and modes are fixed.
void Zip(const fs::path& loose, const Members& members, const fs::path& file, const fs::path& scratch) {
    using enum fs::perms;
    const std::chrono::sys_seconds longAgo = std::chrono::sys_days(std::chrono::year(2000) / 1 / 1);
    const fs::path packed = scratch / "bundle.zip";
    // `env -C` runs zip inside the loose folder, so members are stored under their game paths.
    // `TZ=UTC` matters because zip stores local times. `-X` and `-D` leave out extra attributes
    // and folder entries, and `-n` stores the already compressed formats as they are.
    std::vector<std::string> command{"env", "-C", loose, "TZ=UTC", "zip", "-qXD", "-n", ".png:.jpg:.ogg",
                                     packed};
    for (const auto& [path, digest] : members) {
        fs::last_write_time(loose / path, std::chrono::file_clock::from_sys(longAgo));
        fs::permissions(loose / path, owner_read | owner_write | group_read | others_read);
        command.push_back(path);
    }
    // Given an existing archive, zip would add to it and keep members that have since left the
    // bundle. So it builds a new one in scratch, which then replaces the old.
    Run(command, scratch);
    fs::rename(packed, file);
}

std::string CatalogueRow(const std::string& label, const fs::path& zip, bool isOnDevice) {
    const std::string bytes = ReadFile(zip);
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    // Doubled braces print as single ones. The `02x` applies to each byte of the digest, giving 64
    // hex digits.
    return fmt::format(R"(  {{"label": "{}", "file": "{}", "size": {}, "sha256": "{:02x}", "onDevice": {}}})",
                       label, zip.filename().string(), bytes.size(), fmt::join(digest, ""), isOnDevice);
}

}  // namespace

void PackBundles(std::vector<Job>& jobs, const std::string& manifest, const fs::path& bakedFolder) {
    const YAML::Node root = YAML::Load(manifest);
    const auto onDevice = root["onDevice"].as<std::vector<std::string>>();
    std::vector<Rule> rules;
    for (const auto& bundle : root["bundles"]) {
        for (const auto& prefix : bundle.second) rules.push_back({bundle.first.Scalar(), prefix.Scalar()});
    }

    std::map<std::string, Members> bundles;
    for (Job& job : jobs) {
        // The first rule that matches takes the job, so the order of the manifest decides between
        // overlapping prefixes. A job without a match keeps its output.
        for (const Rule& rule : rules) {
            const auto label = Match(rule, job.output);
            if (!label) continue;
            // The member is recorded under its game path before the output moves: `art/p12/a.png`
            // stays the name in the zip while the job now writes `.unpacked/Part12/art/p12/a.png`.
            bundles[*label][job.output] = Digest(job);
            job.output = LooseFolder(*label) + "/" + job.output;
            break;
        }
    }

    // The catalogue also shows which bundles are on the device, which only the manifest tells, so
    // a change there must remake it.
    std::string allRecipes = manifest;
    for (const auto& bundle : bundles) {
        std::string recipe;
        // Listing members with their digests makes the zip due again when one changes, joins or
        // leaves.
        for (const auto& [path, digest] : bundle.second) recipe += fmt::format("{} {}\n", digest, path);
        allRecipes += recipe;
        // Captures copies, since the job runs after this function has returned.
        const auto make = [=](const fs::path& file, const fs::path& scratch) {
            Zip(bakedFolder / LooseFolder(bundle.first), bundle.second, file, scratch);
        };
        jobs.push_back({"bundles/" + ZipName(bundle.first), recipe, make, zipStage});
    }

    const auto makeCatalogue = [=](const fs::path& file, const fs::path&) {
        std::vector<std::string> rows;
        for (const auto& [label, members] : bundles) {
            rows.push_back(CatalogueRow(label, bakedFolder / "bundles" / ZipName(label),
                                        std::ranges::count(onDevice, label) > 0));
        }
        WriteFile(file, fmt::format("[\n{}\n]\n", fmt::join(rows, ",\n")));
    };
    jobs.push_back({"data/bundles.json", allRecipes, makeCatalogue, catalogueStage});
}

}  // namespace assets
