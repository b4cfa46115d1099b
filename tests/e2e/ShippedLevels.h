#pragma once
// The levels the game ships, as the end-to-end tests read them from the source tree.

#include "content/ContentDirectory.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Velora::Tidewatch::ShippedLevels {

inline std::filesystem::path Folder() {
    return Content::ContentDirectory::SourceFolder() / "levels";
}

// The level files in play order, or none when the database does not read.
inline std::vector<std::string> Names() {
    std::ifstream in(Folder() / "levels.json");
    const nlohmann::json database = nlohmann::json::parse(in, nullptr, false);
    std::vector<std::string> names;
    if (database.is_object() && database.contains("levelsList"))
        for (const auto& name : database["levelsList"])
            if (name.is_string())
                names.push_back(name.get<std::string>());
    return names;
}

} // namespace Velora::Tidewatch::ShippedLevels
