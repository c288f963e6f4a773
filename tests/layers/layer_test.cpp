// Every #include "…" of the program's sources names a header of the file's
// own layer or of a layer that its layer's library links. The layers and
// what each uses come from the build (PELAGRUM_LAYER_TABLE), the one place
// that states them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// "calc:|ui:calc|pages:ui,calc" → {calc: {}, ui: {calc}, pages: {ui, calc}}.
std::map<std::string, std::set<std::string>> ParseTable(const std::string& table) {
    std::map<std::string, std::set<std::string>> uses;
    std::stringstream entries(table);
    std::string entry;
    while (std::getline(entries, entry, '|')) {
        const auto colon = entry.find(':');
        std::set<std::string>& used = uses[entry.substr(0, colon)];
        std::stringstream names(entry.substr(colon + 1));
        std::string name;
        while (std::getline(names, name, ',')) {
            used.insert(name);
        }
    }
    return uses;
}

struct Fault {
    int line;
    std::string message;
};

// The includes of `text`, a file of `layer` (its folder inside the layer
// given by `folderInLayer`), that reach a layer it may not use. A quoted
// include is of another layer when its first folder names a layer and it is
// not a path below the file's own folder.
std::vector<Fault> CheckIncludes(const std::string& text, const std::string& layer,
                                 const fs::path& folder,
                                 const std::map<std::string, std::set<std::string>>& uses) {
    std::vector<Fault> faults;
    std::stringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const auto hash = line.find_first_not_of(" \t");
        if (hash == std::string::npos || line.compare(hash, 8, "#include") != 0) {
            continue;
        }
        const auto open = line.find('"', hash);
        const auto close = open == std::string::npos ? open : line.find('"', open + 1);
        if (close == std::string::npos) {
            continue;  // <system> headers
        }
        const std::string header = line.substr(open + 1, close - open - 1);
        const auto slash = header.find('/');
        if (slash == std::string::npos || (!folder.empty() && fs::exists(folder / header))) {
            continue;  // beside the file or below it: the same layer
        }
        const std::string target = header.substr(0, slash);
        if (!uses.contains(target) || target == layer || uses.at(layer).contains(target)) {
            continue;
        }
        faults.push_back(
            {number, "includes \"" + header + "\": " + layer + "/ may use only " + [&] {
                 std::string list;
                 for (const std::string& used : uses.at(layer)) {
                     list += (list.empty() ? "" : ", ") + used + "/";
                 }
                 return list.empty() ? std::string("its own headers") : list;
             }()});
    }
    return faults;
}

const auto kUses = ParseTable(PELAGRUM_LAYER_TABLE);

TEST(Layers, EveryIncludeStaysInItsLayerOrBelow) {
    const fs::path root(PELAGRUM_SOURCE_DIR);
    int files = 0;
    for (const auto& [layer, used] : kUses) {
        for (const auto& entry : fs::recursive_directory_iterator(root / layer)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) {
                continue;
            }
            ++files;
            std::ifstream file(entry.path());
            std::stringstream text;
            text << file.rdbuf();
            for (const Fault& fault :
                 CheckIncludes(text.str(), layer, entry.path().parent_path(), kUses)) {
                ADD_FAILURE() << fs::relative(entry.path(), root).generic_string() << ":"
                              << fault.line << ": " << fault.message;
            }
        }
    }
    EXPECT_GT(files, 50) << "the sources were not found under " << root;
}

// The check itself: a page that reaches up into the shell, a widget that
// reaches sideways into the pages, and what is allowed.
TEST(Layers, TheCheckFindsIncludesOfHigherAndSidewaysLayers) {
    const std::string page =
        "#include \"calc/fp_fault.h\"\n"
        "#include <QWidget>\n"
        "\n"
        "#include \"app/main_form.h\"\n"
        "#include \"ui/fonts.h\"\n"
        "#include \"online/site.h\"\n";
    const auto faults = CheckIncludes(page, "pages", {}, kUses);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0].line, 4);
    EXPECT_EQ(faults[0].message, "includes \"app/main_form.h\": pages/ may use only calc/, ui/");
    EXPECT_EQ(faults[1].line, 6);
    EXPECT_EQ(CheckIncludes("#include \"pages/sections.h\"\n", "ui", {}, kUses).size(), 1u);
    EXPECT_TRUE(CheckIncludes("#include \"pages/sections.h\"\n", "app", {}, kUses).empty());
    EXPECT_EQ(CheckIncludes("#include \"ui/fonts.h\"\n", "calc", {}, kUses)[0].message,
              "includes \"ui/fonts.h\": calc/ may use only its own headers");
}

}  // namespace
