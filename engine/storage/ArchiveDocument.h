#pragma once

#include "engine/storage/ArchiveObject.h"

#include <vector>

namespace Engine {

/// An archive read back: its objects by id and the root. A shared object is one ArchiveObject however
/// many members refer to it.
class ArchiveDocument {
public:
    /// The root object.
    const ArchiveObject& Root() const { return objects[root - 1]; }
    /// The root object's id.
    ArchiveId RootId() const { return root; }
    /// The object with this id; null for 0 or an id the archive does not have.
    const ArchiveObject* Resolve(ArchiveId id) const {
        return id >= 1 && id <= objects.size() ? &objects[id - 1] : nullptr;
    }
    /// Number of objects in the archive.
    std::size_t ObjectCount() const { return objects.size(); }

private:
    friend class ArchiveReader;
    ArchiveDocument(std::vector<ArchiveObject> objects, ArchiveId root)
        : objects(std::move(objects)), root(root) {}

    std::vector<ArchiveObject> objects;
    ArchiveId root;
};

} // namespace Engine
