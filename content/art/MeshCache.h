#pragma once

#include "engine/render/Mesh.h"

#include <map>
#include <memory>
#include <mutex>

namespace Velora::Tidewatch::Content {

/// Keeps the meshes built for each key so every caller with the same arguments shares one mesh.
template <typename Key> class MeshCache {
public:
    /// The mesh for key, built by build() the first time it is asked for.
    template <typename Build> std::shared_ptr<Engine::Mesh> GetOrBuild(const Key& key, Build&& build) {
        const std::lock_guard<std::mutex> lock(mutex);
        auto found = meshes.find(key);
        if (found == meshes.end())
            found = meshes.emplace(key, build()).first;
        return found->second;
    }

private:
    std::mutex mutex;
    std::map<Key, std::shared_ptr<Engine::Mesh>> meshes;
};

} // namespace Velora::Tidewatch::Content
