/*
 * Builds and edits the description a pool is made from. The constructors fill it for a single
 * template, for a weighted list or from an existing pool, and the setters then change one field
 * each. Every setter returns the same object, so calls can be chained before the settings go to
 * the manager. No field is checked against another here.
 */
#include "velora/pool/PoolSettings.h"

namespace Velora {

PoolSettings::PoolSettings(std::string name, Engine::Template singlePoolTemplate, int size, bool willGrow,
                           Engine::Ref<Engine::SceneObject> objectsContainer)
    : name(std::move(name)), type(Pool::PoolType::Single), singlePoolTemplate(std::move(singlePoolTemplate)),
      size(size), autoSizeIncrement(willGrow), objectsContainer(objectsContainer) {}

// The template is copied, not moved, into the delegated call: argument order is unspecified, so a
// move could empty the name before it is read.
PoolSettings::PoolSettings(Engine::Template singlePoolTemplate, int size, bool willGrow,
                           Engine::Ref<Engine::SceneObject> objectsContainer)
    : PoolSettings(singlePoolTemplate.name, singlePoolTemplate, size, willGrow, objectsContainer) {}

PoolSettings::PoolSettings(std::string name, std::vector<Pool::MultiPoolTemplate> multiPoolTemplates,
                           int size, bool willGrow, Engine::Ref<Engine::SceneObject> objectsContainer)
    : name(std::move(name)), type(Pool::PoolType::Multi),
      multiPoolTemplatesList(std::move(multiPoolTemplates)), size(size), autoSizeIncrement(willGrow),
      objectsContainer(objectsContainer) {}

// Copies the type and both template forms whichever type the pool has, so changing the type later
// still finds them.
PoolSettings::PoolSettings(const Pool& origin)
    : name(origin.Name()), type(origin.Type()), singlePoolTemplate(origin.SinglePoolTemplate()),
      size(origin.Size()), autoSizeIncrement(origin.AutoSizeIncrement()),
      objectsContainer(origin.ObjectsContainer()) {
    for (int i = 0; i < origin.MultiPoolTemplatesAmount(); ++i)
        multiPoolTemplatesList.push_back(origin.MultiPoolTemplateByIndex(i));
}

PoolSettings& PoolSettings::SetName(std::string value) {
    name = std::move(value);
    return *this;
}

// Leaves both template fields alone, so the matching one must be set as well.
PoolSettings& PoolSettings::SetType(Pool::PoolType value) {
    type = value;
    return *this;
}

PoolSettings& PoolSettings::SetSingleTemplate(Engine::Template value) {
    singlePoolTemplate = std::move(value);
    return *this;
}

// Weights are kept as given; RecalculateWeights has to be called after this, not before.
PoolSettings& PoolSettings::SetMultiTemplatesList(std::vector<Pool::MultiPoolTemplate> value) {
    multiPoolTemplatesList = std::move(value);
    return *this;
}

PoolSettings& PoolSettings::SetSize(int value) {
    size = value;
    return *this;
}

PoolSettings& PoolSettings::SetAutoSizeIncrement(bool value) {
    autoSizeIncrement = value;
    return *this;
}

PoolSettings& PoolSettings::SetObjectsContainer(Engine::Ref<Engine::SceneObject> value) {
    objectsContainer = value;
    return *this;
}

// Assigning a default-constructed object takes the defaults from the member initialisers, so a
// newly added field is reset too.
PoolSettings& PoolSettings::Reset() {
    *this = PoolSettings();
    return *this;
}

PoolSettings& PoolSettings::RecalculateWeights() {
    Pool::RebalanceWeights(multiPoolTemplatesList);
    return *this;
}

} // namespace Velora
