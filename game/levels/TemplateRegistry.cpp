/*
 * Keeps templates in a map keyed by name, for lookup while level data is read.
 */
#include "game/levels/TemplateRegistry.h"

namespace Velora::Tidewatch {

void TemplateRegistry::Add(Engine::Template entry) {
    // Copied, so that the key has its own string and the stored template keeps its name.
    std::string name = entry.name;
    templates.insert_or_assign(std::move(name), std::move(entry));
}

const Engine::Template* TemplateRegistry::Find(std::string_view name) const {
    auto it = templates.find(name);
    // Map nodes do not move, so the pointer survives later additions.
    return it != templates.end() ? &it->second : nullptr;
}

} // namespace Velora::Tidewatch
