/*
 * Turns the symbols of SVG sheets into jobs that render them. `Open` parses a sheet once and
 * indexes its elements by id, `Flattener` writes a symbol out with all parts, paints and variables
 * in place, and `Document` wraps that in an SVG of a set pixel size. This happens while the jobs
 * are being listed, and the finished text is the recipe. So a change to a shared part or a default
 * colour remakes just the pictures whose text it alters.
 */
#include "Sheets.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

#include <fmt/core.h>
#include <pugixml.hpp>

namespace assets {
namespace {

using Variables = std::map<std::string, std::string>;

/// The house line, which every picture starts from.
constexpr const char* houseStyle =
    R"(stroke="#4a2f3d" stroke-width="4" stroke-linejoin="round" stroke-linecap="round" )"
    R"(font-family="Comfortaa" font-weight="bold")";
// Stops a part that uses itself, directly or through others, before the recursion exhausts the
// stack.
constexpr int deepestNesting = 64;

// A `viewBox` in the sheet's units. The point 0,0 is the picture's pivot, so x = -20 puts it 20
// units from the left edge.
struct Box {
    float x, y, width, height;
};

Box ViewBox(const pugi::xml_node& symbol) {
    Box box{};
    std::istringstream in(symbol.attribute("viewBox").value());
    // The numbers must be parted by blanks, as a comma stops the reading. Sizes must be above 0
    // because callers divide by them.
    if (!(in >> box.x >> box.y >> box.width >> box.height) || box.width <= 0 || box.height <= 0) {
        throw std::runtime_error(
            fmt::format("symbol \"{}\" needs a viewBox", symbol.attribute("id").value()));
    }
    return box;
}

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \n\t");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \n\t") - first + 1);
}

/// Replaces each `var(--name)` and `var(--name, fallback)`.
std::string Substitute(std::string text, const Variables& variables) {
    // Works from the last `var(` backwards, so a fallback is resolved before the variable around
    // it: with only `--b` set to red, `var(--a, var(--b))` becomes `var(--a, red)` and then `red`.
    for (size_t start; (start = text.rfind("var(")) != std::string::npos;) {
        size_t end = start + 4;
        // Counts parentheses so that a fallback such as `rgb(1, 2, 3)` doesn't end the reference
        // early.
        for (int open = 1; end < text.size(); ++end) {
            open += (text[end] == '(') - (text[end] == ')');
            if (open == 0) break;
        }
        const std::string inside = text.substr(start + 4, end - start - 4);
        // Only the first comma parts name and fallback; later ones belong to the fallback.
        const size_t comma = inside.find(',');
        const auto found = variables.find(Trim(inside.substr(0, comma)));
        if (found == variables.end() && comma == std::string::npos) {
            throw std::runtime_error("nothing sets " + inside);
        }
        text.replace(start, end - start + 1,
                     found != variables.end() ? found->second : Trim(inside.substr(comma + 1)));
    }
    return text;
}

/// Moves the element's `--name: value` declarations into `variables` and returns the rest of its style.
std::string TakeVariables(const pugi::xml_node& element, Variables& variables) {
    std::string rest;
    std::istringstream in(element.attribute("style").value());
    for (std::string declaration; std::getline(in, declaration, ';');) {
        declaration = Trim(declaration);
        const size_t colon = declaration.find(':');
        if (colon == std::string::npos) continue;
        if (declaration.starts_with("--")) {
            // Resolved at once, so a declaration may use those before it, as in `--a: red; --b:
            // var(--a)`. It replaces an inherited value of the same name.
            variables[Trim(declaration.substr(0, colon))] =
                Substitute(Trim(declaration.substr(colon + 1)), variables);
        } else {
            rest += declaration + ";";
        }
    }
    return rest;
}

// The SVG text is both recipe and input, and it carries the pixel size, so the renderer needs no
// further options.
Job RenderJob(std::string output, const std::string& svg) {
    return {std::move(output), svg, [svg](const fs::path& file, const fs::path& scratch) {
                WriteFile(scratch / "picture.svg", svg);
                Run({"rsvg-convert", "-o", file, scratch / "picture.svg"}, scratch);
            }};
}

/// A large opaque picture decodes in a quarter of the time as a JPEG, with no colour halved at the edges.
Job JpegJob(std::string output, const std::string& svg) {
    // The prefix sets this recipe apart from that of a PNG of the same drawing.
    return {std::move(output), "jpeg " + svg, [svg](const fs::path& file, const fs::path& scratch) {
                WriteFile(scratch / "picture.svg", svg);
                // JPEG has no transparency, so whatever the drawing leaves open becomes white.
                Run({"rsvg-convert", "-b", "#ffffff", "-o", scratch / "picture.png", scratch / "picture.svg"},
                    scratch);
                std::vector<std::string> command = Words("ffmpeg -nostdin -loglevel error -y -i");
                command.push_back(scratch / "picture.png");
                for (const std::string& word : Words("-pix_fmt yuvj444p -q:v 2 -f image2"))
                    command.push_back(word);
                command.push_back(file);
                Run(command, scratch);
            }};
}

// Sizes are rounded up to whole pixels, and `preserveAspectRatio` lets the drawing stretch to fill
// them: 33 units at scale 1.5 are 49.5, so 50 pixels. Otherwise a thin empty strip could remain at
// an edge. The house style sits on a group around the body, where any element can override it.
std::string Document(const Box& box, float scale, const std::string& body) {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" width="{}" height="{}" )"
        R"(preserveAspectRatio="none"><g {}>{}</g></svg>)",
        box.x, box.y, box.width, box.height, std::ceil(box.width * scale), std::ceil(box.height * scale),
        houseStyle, body);
}

}  // namespace

struct Sheets::Sheet {
    std::string name;
    pugi::xml_document document;
    // The nodes are handles into `document` and are valid only while it lives.
    std::map<std::string, pugi::xml_node> byId;
    // Variables declared in the style of the root element, which hold unless something nearer sets
    // them.
    Variables defaults;

    // Direct children of the root only; a symbol deeper down can be used as a part but is no
    // picture of its own.
    auto Symbols() const { return document.document_element().children("symbol"); }
};

/// Writes a symbol out whole: each `<use>` replaced by what it names and each variable by its value.
/// The renderer understands neither variables nor references into other files.
class Sheets::Flattener {
public:
    explicit Flattener(Sheets& sheets) : sheets(sheets) {}

    std::string Flatten(const Sheet& sheet, const pugi::xml_node& symbol) {
        // Starts a fresh document for each symbol. Paints that turn up during the copy are
        // gathered in `defs`, ahead of the drawing.
        out.reset();
        definitions = out.append_child("defs");
        try {
            Copy(sheet, symbol, out, sheet.defaults, 0);
        } catch (const std::exception& error) {
            // Names the symbol, since the messages from below tell only what was missing.
            throw std::runtime_error(fmt::format("{}: {}", symbol.attribute("id").value(), error.what()));
        }
        std::ostringstream text;
        // The text goes inside another SVG, where an XML declaration would be invalid.
        out.save(text, "", pugi::format_raw | pugi::format_no_declaration);
        return std::move(text).str();
    }

private:
    // Copies one element and what is below it, and returns the copy. `variables` comes by value,
    // so what an element declares reaches its descendants but not its siblings.
    pugi::xml_node Copy(const Sheet& sheet, const pugi::xml_node& source, pugi::xml_node parent,
                        Variables variables, int depth) {
        if (source.type() != pugi::node_element) return parent.append_copy(source);
        if (depth > deepestNesting) throw std::runtime_error("a part uses itself");

        const std::string kind = source.name();
        const bool isUse = kind == "use";
        const bool becomesGroup = isUse || kind == "symbol";
        // A clip path may hold shapes only, so there the named shape stands in for the <use>.
        const bool isInClip = isUse && std::string_view(parent.name()) == "clipPath";
        // A symbol isn't drawn where it stands and a `<use>` would point at nothing here, so both
        // become plain groups.
        pugi::xml_node copy = parent.append_child(becomesGroup ? "g" : source.name());
        // Must come before the attributes are copied, as these may use variables that the same
        // element declares.
        const std::string style = TakeVariables(source, variables);
        for (const pugi::xml_attribute& attribute : source.attributes()) {
            const std::string name = attribute.name();
            // Ids are dropped because a part may be copied several times into one picture.
            // `ImportPaint` gives paints new ones.
            if (name == "id" || (becomesGroup && (name == "viewBox" || name == "href"))) continue;
            const std::string value = Substitute(name == "style" ? style : attribute.value(), variables);
            copy.append_attribute(name.c_str()) = ImportPaint(sheet, value, variables, depth).c_str();
        }
        if (!isUse) {
            for (const pugi::xml_node& child : source.children())
                Copy(sheet, child, copy, variables, depth + 1);
            return copy;
        }

        const auto [home, part] = Find(sheet, Substitute(source.attribute("href").value(), variables));
        // `insert` keeps existing entries, so a value set on the way here wins over the default of
        // the part's own sheet.
        variables.insert(home->defaults.begin(), home->defaults.end());
        // SVG applies the x and y of a `<use>` as a shift after its own transform: `scale(2)` with
        // x = 10 becomes `scale(2) translate(10 0)`.
        std::string transform = fmt::format("{} translate({} {})", copy.attribute("transform").value(),
                                            copy.attribute("x").as_float(), copy.attribute("y").as_float());
        pugi::xml_node placed = Copy(*home, part, isInClip ? parent : copy, variables, depth + 1);
        // The shape now stands directly in the clip path, so the empty group goes, along with its
        // other attributes. The shape's own transform is joined on after that of the `<use>`.
        if (isInClip) {
            parent.remove_child(copy);
            transform += placed.attribute("transform").value();
            copy = placed;
        }
        // Appending alone would leave two attributes of the same name.
        copy.remove_attribute("transform");
        copy.append_attribute("transform") = transform.c_str();
        return copy;
    }

    /// Brings along the gradient, pattern, clip, mask or filter that `url(#id)` names.
    std::string ImportPaint(const Sheet& sheet, std::string value, const Variables& variables, int depth) {
        // Each mention gets its own copy of the paint, coloured by the variables that hold there,
        // so one gradient can serve in several colours. The step of 4 passes the `url(` just
        // handled.
        for (size_t start = 0; (start = value.find("url(", start)) != std::string::npos; start += 4) {
            // In `url(#sky)` the bracket is at 8, so the length is 8 - 0 - 4 = 4, which is `#sky`.
            const size_t length = value.find(')', start) - start - 4;
            const auto [home, paint] = Find(sheet, value.substr(start + 4, length));
            // The number is taken before the copy, as the paint may itself bring in others.
            const std::string id = fmt::format("paint{}", paintCount++);
            Copy(*home, paint, definitions, variables, depth + 1).append_attribute("id") = id.c_str();
            value.replace(start + 4, length, "#" + id);
        }
        return value;
    }

    /// `#id` names an element of the same sheet, `folder/sheet.svg#id` one of another.
    std::pair<const Sheet*, pugi::xml_node> Find(const Sheet& sheet, const std::string& reference) {
        const size_t hash = reference.find('#');
        if (hash == std::string::npos) throw std::runtime_error("\"" + reference + "\" names no element");
        // `parts/tree.svg#leaf` opens the sheet `parts/tree`. The path counts from the art folder,
        // not from the sheet that refers to it.
        const Sheet& home =
            hash == 0 ? sheet : sheets.Open(fs::path(reference.substr(0, hash)).replace_extension());
        const auto found = home.byId.find(reference.substr(hash + 1));
        if (found == home.byId.end()) throw std::runtime_error("there is no " + reference);
        return {&home, found->second};
    }

    Sheets& sheets;
    pugi::xml_document out;
    pugi::xml_node definitions;
    // Not reset between symbols, so drawings from one flattener can share a page without their
    // paint ids clashing.
    int paintCount = 0;
};

Sheets::Sheets(fs::path artFolder) : artFolder(std::move(artFolder)) {}
// Defined here, where `Sheet` is complete, as destroying the opened sheets requires.
Sheets::~Sheets() = default;

const Sheets::Sheet& Sheets::Open(const std::string& name) {
    // A sheet is stored only at the end of this method, so one that fails to load is never found
    // here.
    if (const auto found = opened.find(name); found != opened.end()) return *found->second;

    auto sheet = std::make_unique<Sheet>();
    sheet->name = name;
    const std::string text = ReadFile(artFolder / (name + ".svg"));
    if (const auto result = sheet->document.load_string(text.c_str()); !result) {
        // The line is one more than the number of line breaks before the error's offset.
        const auto line = 1 + std::count(text.begin(), text.begin() + result.offset, '\n');
        throw std::runtime_error(fmt::format("{}.svg:{}: {}", name, line, result.description()));
    }
    for (const pugi::xpath_node& match : sheet->document.select_nodes("//*[@id]")) {
        const std::string id = match.node().attribute("id").value();
        // References go by id alone, so a second element of the same name would make them
        // ambiguous.
        if (!sheet->byId.emplace(id, match.node()).second) {
            throw std::runtime_error(fmt::format("{}.svg has two elements named \"{}\"", name, id));
        }
    }
    // Keeps just the variables; the rest of the root's style is dropped and reaches no picture.
    TakeVariables(sheet->document.document_element(), sheet->defaults);
    return *(opened[name] = std::move(sheet));
}

std::vector<Job> Sheets::Pictures(const std::string& name) {
    const Sheet& sheet = Open(name);
    std::vector<Job> jobs;
    std::string index;
    for (const pugi::xml_node& symbol : sheet.Symbols()) {
        // Previews are for `Proofs` only and get neither a picture nor a line in the index.
        if (symbol.attribute("data-preview")) continue;
        const std::string id = symbol.attribute("id").value();
        const Box box = ViewBox(symbol);
        const std::string slice = symbol.attribute("data-slice").as_string("0 0 0 0");
        if (Words(slice).size() != 4) throw std::runtime_error(id + ": data-slice takes four numbers");
        // An opaque backdrop may ask to be a JPEG; every other picture is a PNG.
        const bool isJpeg = std::string_view(symbol.attribute("data-format").value()) == "jpeg";
        jobs.push_back(
            (isJpeg ? JpegJob : RenderJob)(fmt::format("art/{}/{}.{}", name, id, isJpeg ? "jpg" : "png"),
                                           Document(box, symbol.attribute("data-scale").as_float(1),
                                                    Flattener(*this).Flatten(sheet, symbol))));
        // Sizes are in the sheet's units, whatever `data-scale` says. The pivot is a fraction from
        // the left and from the bottom: the viewBox `-50 -80 100 100` gives 0.5 and 1 - 0.8 = 0.2.
        index += fmt::format("{} {} {} {} {} {}\n", id, box.width, box.height, -box.x / box.width,
                             1 + box.y / box.height, slice);
    }
    if (!jobs.empty()) jobs.push_back(CopyJob(fmt::format("art/{}.sheet", name), index));
    return jobs;
}

Sheets::Still Sheets::Picture(const std::string& name, float scale) {
    // The last part of the name is the id and the rest is the sheet: `parts/tree/leaf` is `leaf`
    // in `parts/tree`.
    const Sheet& sheet = Open(fs::path(name).parent_path());
    const auto found = sheet.byId.find(fs::path(name).filename());
    if (found == sheet.byId.end()) throw std::runtime_error("there is no picture " + name);
    const Box box = ViewBox(found->second);
    return {RenderJob(name + ".png", Document(box, scale, Flattener(*this).Flatten(sheet, found->second))),
            -box.x * scale, -box.y * scale};
}

std::vector<Job> Sheets::Proofs(const std::string& name) {
    constexpr float pageWidth = 1900;
    constexpr float largestCell = 360;
    constexpr float gap = 14;
    constexpr float captionHeight = 20;
    constexpr float letterWidth = 8;

    const Sheet& sheet = Open(name);
    std::vector<Job> jobs;
    // One flattener serves the whole page, which keeps the paint ids of its drawings apart.
    Flattener flattener(*this);
    std::string page = R"(<rect width="100%" height="100%" fill="#c9d6dc" stroke="none"/>)";
    float x = gap, y = gap, rowHeight = 0;
    for (const pugi::xml_node& symbol : sheet.Symbols()) {
        const std::string id = symbol.attribute("id").value();
        const Box box = ViewBox(symbol);
        const std::string body = flattener.Flatten(sheet, symbol);
        // A preview becomes a PNG of its own at full size and takes no room on the contact page.
        if (symbol.attribute("data-preview")) {
            jobs.push_back(RenderJob(id + ".png", Document(box, 1, body)));
            continue;
        }
        // Shrinks large pictures but never enlarges small ones: 720 by 300 gets the scale 360 /
        // 720 = 0.5 and fills 360 by 150.
        const float scale = std::min(1.0f, largestCell / std::max(box.width, box.height));
        const float width = box.width * scale, height = box.height * scale;
        // Letters are counted at a rough fixed width, so that a long caption under a narrow
        // picture keeps clear of the next cell.
        const float cellWidth = std::max(width, letterWidth * static_cast<float>(id.size()));
        if (x + cellWidth > pageWidth) {
            x = gap;
            // Moves down by the tallest cell of the finished row and resets the height for the new
            // one.
            y += std::exchange(rowHeight, 0) + gap;
        }
        page +=
            fmt::format(R"(<rect x="{0}" y="{1}" width="{2}" height="{3}" fill="#e6edf0" stroke="none"/>)"
                        R"(<svg x="{0}" y="{1}" width="{2}" height="{3}" viewBox="{4} {5} {6} {7}">{8}</svg>)"
                        R"(<text x="{0}" y="{9}" font-size="12" stroke="none">{10}</text>)",
                        x, y, width, height, box.x, box.y, box.width, box.height, body, y + height + 14, id);
        x += cellWidth + gap;
        rowHeight = std::max(rowHeight, height + captionHeight);
    }
    // Comes last because the height of the page is known only once every cell is placed.
    jobs.push_back(RenderJob("contact.png", Document({0, 0, pageWidth + gap, y + rowHeight + gap}, 1, page)));
    return jobs;
}

}  // namespace assets
