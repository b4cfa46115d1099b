#pragma once

#include "engine/platform/sdl/gles2/FlatVertex.h"
#include "engine/platform/sdl/gles2/GlMesh.h"
#include "engine/render/Mesh.h"

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace Engine {

/// The GPU copies of the engine's meshes: each mesh is uploaded the first time it is drawn and again only
/// when its revision changes. Entries are found by the mesh's address and checked against a weak
/// reference, so a new mesh that happens to reuse a freed one's address is never drawn with stale data.
class GlMeshCache {
public:
    /// The uploaded copy of the mesh, or null for a mesh with nothing to draw or with broken geometry
    /// (logged once per mesh).
    const GlMesh* Get(const std::shared_ptr<Mesh>& mesh);
    /// Frees the copies of meshes that no longer exist.
    void DropExpired();
    /// Meshes held now.
    size_t Size() const { return entries.size(); }

    /// Turns a mesh into flat-shaded triangle corners: one corner per index, with the mesh's normal (or,
    /// when it has none, the triangle's own), and its colour (white when it has none).
    static void Expand(const Mesh& mesh, std::vector<FlatVertex>& out);

private:
    struct Entry {
        std::weak_ptr<Mesh> source;
        uint64_t revision = 0;
        std::unique_ptr<GlMesh> gpu;
        bool drawable = false;
    };
    void Refresh(Entry& entry, const Mesh& mesh);

    std::unordered_map<const Mesh*, Entry> entries;
    std::vector<FlatVertex> scratch;
};

} // namespace Engine
