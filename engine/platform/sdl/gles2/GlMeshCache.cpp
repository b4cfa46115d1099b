/*
 * Finds the GPU copy of a mesh by address and decides whether it is still current. Get compares
 * the weak reference and the revision, and passes a new or changed mesh to Refresh, which checks
 * and expands it. The drawable flag left by Refresh then decides between the copy and null.
 */
#include "engine/platform/sdl/gles2/GlMeshCache.h"

#include "engine/runtime/Log.h"

#include <glm/geometric.hpp>

namespace Engine {

const GlMesh* GlMeshCache::Get(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh)
        return nullptr;
    auto [it, added] = entries.try_emplace(mesh.get());
    Entry& entry = it->second;
    // An expired reference means the address belongs to a new mesh now.
    if (added || entry.source.expired()) {
        entry.source = mesh;
        entry.gpu.reset();
        Refresh(entry, *mesh);
    } else if (entry.revision != mesh->Revision()) {
        Refresh(entry, *mesh);
    }
    return entry.drawable ? entry.gpu.get() : nullptr;
}

void GlMeshCache::Refresh(Entry& entry, const Mesh& mesh) {
    // Recorded before the checks, so a broken or empty mesh is not processed again, nor its
    // warning repeated, until its revision changes.
    entry.revision = mesh.Revision();
    entry.drawable = false;
    if (!mesh.IsValid()) {
        Log::Warning("[Renderer]: mesh '" + mesh.Name() + "' has broken geometry and is not drawn");
        return;
    }
    // Expand appends, so the shared vector must be emptied first; its capacity is kept for the
    // next mesh.
    scratch.clear();
    Expand(mesh, scratch);
    if (scratch.empty())
        return;
    if (!entry.gpu)
        entry.gpu = std::make_unique<GlMesh>();
    entry.gpu->Upload(scratch);
    entry.drawable = true;
}

void GlMeshCache::DropExpired() {
    std::erase_if(entries, [](const auto& item) { return item.second.source.expired(); });
}

void GlMeshCache::Expand(const Mesh& mesh, std::vector<FlatVertex>& out) {
    const auto& positions = mesh.Positions();
    const auto& normals = mesh.Normals();
    const auto& colors = mesh.Colors();
    const auto& indices = mesh.Indices();
    out.reserve(out.size() + indices.size());
    // Leftover indices are ignored: 7 indices give two triangles, or 6 corners. The indices must
    // lie within the mesh's arrays.
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t corner[3] = {indices[i], indices[i + 1], indices[i + 2]};
        // The winding sets the direction: corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1).
        const glm::vec3 face = Math::Normalize(glm::cross(positions[corner[1]] - positions[corner[0]],
                                                          positions[corner[2]] - positions[corner[0]]));
        for (uint32_t c : corner)
            out.push_back({positions[c], normals.empty() ? face : normals[c],
                           colors.empty() ? Color(1.0f) : colors[c]});
    }
}

} // namespace Engine
