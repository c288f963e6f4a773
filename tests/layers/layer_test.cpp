// Every #include "…" of the program's sources names a header of the file's
// own layer or of a layer that its layer's library links. The layers and
// what each uses come from the build (PELAGRUM_LAYER_TABLE), the one place
// that states them. Inside the journal, every #include of a room's sources
// names a header of the room or of one its list names, and the Qt modules
// it uses (journal/rooms.cmake: PELAGRUM_JOURNAL_ROOM_TABLE and
// PELAGRUM_JOURNAL_ROOM_QT_TABLE).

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

// "Widgets:/usr/include/qt6/QtWidgets|…" → {Widgets: that folder, …}.
std::map<std::string, fs::path> ParseFolders(const std::string& table) {
    std::map<std::string, fs::path> folders;
    std::stringstream entries(table);
    std::string entry;
    while (std::getline(entries, entry, '|')) {
        const auto colon = entry.find(':');
        folders[entry.substr(0, colon)] = entry.substr(colon + 1);
    }
    return folders;
}

// "a, b, c" of a set's names, each with `before` and `after` it.
std::string ListOf(const std::set<std::string>& names, const std::string& before,
                   const std::string& after) {
    std::string list;
    for (const std::string& name : names) {
        list += (list.empty() ? "" : ", ") + before + name + after;
    }
    return list;
}

struct Fault {
    int line;
    std::string message;
};

// Calls `take(line, header, quoted)` with every #include of `text`: the
// header between its quotes or angle brackets, and which of them it had.
template <typename Take>
void ForEachInclude(const std::string& text, Take take) {
    std::stringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        const auto hash = line.find_first_not_of(" \t");
        if (hash == std::string::npos || line.compare(hash, 8, "#include") != 0) {
            continue;
        }
        const auto open = line.find_first_of("\"<", hash);
        if (open == std::string::npos) {
            continue;
        }
        const bool quoted = line[open] == '"';
        const auto close = line.find(quoted ? '"' : '>', open + 1);
        if (close == std::string::npos) {
            continue;
        }
        take(number, line.substr(open + 1, close - open - 1), quoted);
    }
}

// The includes of `text`, a file of `layer` (its folder inside the layer
// given by `folderInLayer`), that reach a layer it may not use. A quoted
// include is of another layer when its first folder names a layer and it is
// not a path below the file's own folder.
std::vector<Fault> CheckIncludes(const std::string& text, const std::string& layer,
                                 const fs::path& folder,
                                 const std::map<std::string, std::set<std::string>>& uses) {
    std::vector<Fault> faults;
    ForEachInclude(text, [&](int number, const std::string& header, bool quoted) {
        const auto slash = header.find('/');
        if (!quoted || slash == std::string::npos ||
            (!folder.empty() && fs::exists(folder / header))) {
            return;  // <system> headers; beside the file or below it: the same layer
        }
        const std::string target = header.substr(0, slash);
        if (!uses.contains(target) || target == layer || uses.at(layer).contains(target)) {
            return;
        }
        const std::string list = ListOf(uses.at(layer), "", "/");
        faults.push_back({number, "includes \"" + header + "\": " + layer + "/ may use only " +
                                      (list.empty() ? std::string("its own headers") : list)});
    });
    return faults;
}

// The journal's rooms: what each uses of the others (a room, or one header
// of a room as "csv/import_line.h"), and the Qt modules each uses beside Qt
// Core, with the header folders of the modules that are checked.
struct Rooms {
    std::map<std::string, std::set<std::string>> uses;
    std::map<std::string, std::set<std::string>> qt;
    std::map<std::string, fs::path> qtFolders;
};

// The checked Qt module a header in angle brackets belongs to ("QWidget",
// "QtWidgets/QWidget" and "QtWidgets" to Widgets); empty for any other.
std::string QtModuleOf(const std::string& header, const Rooms& rooms) {
    for (const auto& [module, folder] : rooms.qtFolders) {
        const std::string name = "Qt" + module;
        if (header == name || header.starts_with(name + "/") ||
            (!folder.empty() && fs::exists(folder / header))) {
            return module;
        }
    }
    return {};
}

// The includes of `text`, a file of the journal's room `room` in `folder`
// (below `root`, the source tree), that reach a room the room's list does not
// name or a Qt module it does not use. A quoted include is looked for beside
// the file, then below the source tree; a header of journal/<room>/ is of
// that room.
std::vector<Fault> CheckRoomIncludes(const std::string& text, const std::string& room,
                                     const fs::path& root, const fs::path& folder,
                                     const Rooms& rooms) {
    std::vector<Fault> faults;
    const std::string where = "journal/" + room + "/";
    ForEachInclude(text, [&](int number, const std::string& header, bool quoted) {
        if (!quoted) {
            const std::string module = QtModuleOf(header, rooms);
            const std::set<std::string>& allowed = rooms.qt.at(room);
            if (!module.empty() && !allowed.contains(module)) {
                const std::string others = ListOf(allowed, "Qt ", "");
                faults.push_back({number, "includes <" + header + "> of Qt " + module + ": " +
                                              where + " may use only Qt Core" +
                                              (others.empty() ? "" : ", " + others)});
            }
            return;
        }
        const fs::path path =
            (fs::exists(folder / header) ? fs::relative(folder / header, root) : fs::path(header))
                .lexically_normal();
        auto part = path.begin();
        if (part == path.end() || *part != "journal" || ++part == path.end() ||
            !rooms.uses.contains(part->string())) {
            return;  // not a header of a room
        }
        const std::string target = part->string();
        const std::string inRoom = path.lexically_relative("journal").generic_string();
        const std::set<std::string>& used = rooms.uses.at(room);
        if (target == room || used.contains(target) || used.contains(inRoom)) {
            return;
        }
        std::string list;
        for (const std::string& name : used) {
            // A room with its slash, a header as it is.
            list += (list.empty() ? "journal/" : ", journal/") + name +
                    (name.find('.') == std::string::npos ? "/" : "");
        }
        faults.push_back({number, "includes \"" + header + "\": " + where + " may use only " +
                                      (list.empty() ? std::string("its own headers")
                                                    : list + " and its own headers")});
    });
    return faults;
}

const auto kUses = ParseTable(PELAGRUM_LAYER_TABLE);

// A source's text, and a failure for each of its faults, named by file and
// line below the source folder.
std::string TextOf(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void ReportFaults(const fs::path& root, const fs::path& path, const std::vector<Fault>& faults) {
    for (const Fault& fault : faults) {
        ADD_FAILURE() << fs::relative(path, root).generic_string() << ":" << fault.line << ": "
                      << fault.message;
    }
}
const Rooms kRooms{ParseTable(PELAGRUM_JOURNAL_ROOM_TABLE),
                   ParseTable(PELAGRUM_JOURNAL_ROOM_QT_TABLE),
                   ParseFolders(PELAGRUM_QT_MODULE_FOLDERS)};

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
            ReportFaults(
                root, entry.path(),
                CheckIncludes(TextOf(entry.path()), layer, entry.path().parent_path(), kUses));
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

// Every source in a room of the journal (journal/<room>/…) uses only what
// its room's list names; the files at the top of journal/ (the plugin's entry
// point) may use every room.
TEST(Layers, EveryJournalRoomUsesOnlyWhatItsListNames) {
    const fs::path root(PELAGRUM_SOURCE_DIR);
    // The Qt modules' folders were found: else no Qt header would be told.
    for (const auto& [module, header] :
         {std::pair{"Gui", "QColor"}, {"Widgets", "QWidget"}, {"Sql", "QSqlQuery"}}) {
        ASSERT_TRUE(kRooms.qtFolders.contains(module)) << module;
        EXPECT_TRUE(fs::exists(kRooms.qtFolders.at(module) / header))
            << "Qt " << module << "'s headers are not in " << kRooms.qtFolders.at(module);
    }
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root / "journal")) {
        const auto extension = entry.path().extension();
        const fs::path inJournal = fs::relative(entry.path(), root / "journal");
        const std::string room = inJournal.begin()->string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp") ||
            !kRooms.uses.contains(room)) {
            continue;
        }
        ++files;
        ReportFaults(root, entry.path(),
                     CheckRoomIncludes(TextOf(entry.path()), room, root, entry.path().parent_path(),
                                       kRooms));
    }
    EXPECT_GT(files, 0) << "no room of the journal was found under " << root / "journal";
}

// The check itself: storage that reaches into the reader of CSV files and
// into Qt Widgets, core that reaches into the window or Qt SQL, and what is
// allowed.
TEST(Layers, TheCheckFindsIncludesAcrossTheJournalsRooms) {
    const fs::path root(PELAGRUM_SOURCE_DIR);
    auto check = [&root](const std::string& text, const std::string& room) {
        return CheckRoomIncludes(text, room, root, root / "journal" / room, kRooms);
    };
    const std::string storage =
        "#include \"journal/core/journal_parameters.h\"\n"
        "#include <QSqlQuery>\n"
        "#include <QWidget>\n"
        "#include \"journal/csv/import_line.h\"\n"
        "#include \"journal/csv/import_reader.h\"\n"
        "#include <QtWidgets/QDialog>\n"
        "#include <QString>\n"
        "#include <vector>\n";
    const auto faults = check(storage, "storage");
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_EQ(faults[0].line, 3);
    EXPECT_EQ(faults[0].message,
              "includes <QWidget> of Qt Widgets: journal/storage/ may use only Qt Core, Qt Sql");
    EXPECT_EQ(faults[1].line, 5);
    EXPECT_EQ(faults[1].message,
              "includes \"journal/csv/import_reader.h\": journal/storage/ may use only "
              "journal/core/, journal/csv/import_line.h and its own headers");
    EXPECT_EQ(faults[2].line, 6);

    const auto core = check(
        "#include <QString>\n#include \"journal/window/journal_form.h\"\n#include <QSqlQuery>\n",
        "core");
    ASSERT_EQ(core.size(), 2u);
    EXPECT_EQ(core[0].message,
              "includes \"journal/window/journal_form.h\": journal/core/ may use only its own "
              "headers");
    EXPECT_EQ(core[1].message,
              "includes <QSqlQuery> of Qt Sql: journal/core/ may use only Qt Core");
    EXPECT_EQ(check("#include \"journal/csv/import_line.h\"\n", "chart").size(), 1u);
    EXPECT_TRUE(
        check("#include \"journal/storage/journal_database.h\"\n#include <QPainter>\n", "chart")
            .empty());
    EXPECT_TRUE(check("#include \"journal/chart/journal_chart.h\"\n#include <QDialog>\n", "window")
                    .empty());
}

}  // namespace
