#pragma once

#include <map>
#include <memory>

#include "Job.h"

namespace assets {

/// Turns the SVG sheets of an art folder into pictures; docs/art.md describes what a sheet holds.
class Sheets {
public:
    explicit Sheets(fs::path artFolder);
    ~Sheets();

    /// A PNG for each picture of the sheet ("ui/kit" for ui/kit.svg), and the sheet's index.
    std::vector<Job> Pictures(const std::string& name);

    /// A picture for another job to use. Its pivot is in its own pixels, from the top left.
    struct Still {
        Job job;
        float pivotX, pivotY;
    };
    /// One picture ("ui/icons/coin"), or a preview, at any scale.
    Still Picture(const std::string& name, float scale);

    /// For looking at while drawing: the sheet's previews, and "contact.png" with every picture framed.
    std::vector<Job> Proofs(const std::string& name);

private:
    struct Sheet;
    class Flattener;

    const Sheet& Open(const std::string& name);

    fs::path artFolder;
    std::map<std::string, std::unique_ptr<Sheet>> opened;
};

}  // namespace assets
