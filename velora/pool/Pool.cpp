/*
 * Hands out reusable scene objects from one list, or from one list per template, and makes more
 * when all are busy and growth is allowed. The object getters pass a PooledObjectSettings to
 * HandOutSingle or HandOutMulti, which run Initialize, search for a free instance, place it and
 * return its position in the list. Positions rather than pointers let a subclass keep a second
 * list in step, through hooks called as entries are added, replaced, removed or cleared. No list
 * records who uses an instance: its active state alone decides.
 */
#include "velora/pool/Pool.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Runtime.h"
#include "velora/pool/PoolManager.h"
#include "velora/pool/PoolSettings.h"

#include <algorithm>
#include <climits>

namespace Velora {

namespace {
// The two checks differ for an instance whose own flag is set but whose parent is inactive: the
// hierarchy check calls it free, the own-flag check calls it busy.
bool IsFree(const Engine::SceneObject& object, const PooledObjectSettings& settings) {
    return settings.UseActiveOnHierarchy() ? !object.ActiveInHierarchy() : !object.ActiveSelf();
}

// In this order, so that local values are relative to the new parent and follow the world ones.
void SetupPooledObject(Engine::SceneObject& object, const PooledObjectSettings& settings) {
    Engine::Transform& transform = object.GetTransform();
    if (settings.ApplyParrent()) {
        Engine::SceneObject* parrent = settings.Parrent();
        // A null parrent is a valid choice here and moves the object to the top level, which is
        // different from leaving ApplyParrent off.
        transform.SetParent(parrent != nullptr ? &parrent->GetTransform() : nullptr, true);
    }
    if (settings.ApplyPosition())
        transform.SetPosition(settings.Position());
    if (settings.ApplyLocalPosition())
        transform.SetLocalPosition(settings.LocalPosition());
    if (settings.ApplyEulerRotation())
        transform.SetEulerAngles(settings.EulerRotation());
    if (settings.ApplyLocalEulerRotation())
        transform.SetLocalEulerAngles(settings.LocalEulerRotation());
    if (settings.ApplyRotation())
        transform.SetRotation(settings.Rotation());
    if (settings.ApplyLocalRotation())
        transform.SetLocalRotation(settings.LocalRotation());
    if (settings.ApplyLocalScale())
        transform.SetLocalScale(settings.LocalScale());
    // Activation comes last so that code reacting to it sees the final parent and placement. With
    // Activate false the instance stays inactive and so still counts as free: the next request can
    // return the same one unless the caller activates it first.
    object.SetActive(settings.Activate());
}

// The first flag is inverted because the settings ask whether to check the hierarchy. The zero
// vector that overloads without a position pass in is never stored, so it cannot move an instance
// to the origin.
PooledObjectSettings PlainSettings(bool checkTypeActiveSelf, bool activateObject, bool setPosition,
                                   const glm::vec3& position) {
    PooledObjectSettings settings(activateObject, !checkTypeActiveSelf);
    if (setPosition)
        settings.SetPosition(position);
    return settings;
}
} // namespace

// PoolExists is asked at construction, before this pool can be registered, so the answer concerns
// other pools of the same name. PoolManager overwrites the flag for the pools it is built with.
Pool::Pool(const PoolSettings& builder)
    : name(builder.name), type(builder.type), singlePoolTemplate(builder.singlePoolTemplate),
      multiPoolTemplatesList(builder.multiPoolTemplatesList), size(builder.size),
      autoSizeIncrement(builder.autoSizeIncrement), objectsContainer(builder.objectsContainer),
      isRuntimeCreated(!PoolManager::PoolExists(builder.name)) {}

void Pool::Initialize() {
    if (inited)
        return;
    if (type == PoolType::Single) {
        pooledObjects.clear();
        if (!singlePoolTemplate.IsSet()) {
            Engine::Log::Error("[PoolManager] There's no attached prefab at pool: \"" + name + "\"");
            return;
        }
        // A size of zero is valid: the loop makes nothing, the pool counts as initialised, and
        // instances then come only from growth or CreatePoolObjects.
        for (int i = 0; i < size; ++i)
            if (AddSingleObject(" ") == nullptr)
                return;
        inited = true;
        return;
    }
    multiPooledObjects.clear();
    bool made = false;
    bool failed = false;
    for (size_t t = 0; t < multiPoolTemplatesList.size(); ++t) {
        // Each template gets a list, even when it is unset or creation has already failed, so that
        // an index into multiPoolTemplatesList is also the index of its instances.
        multiPooledObjects.emplace_back();
        if (!multiPoolTemplatesList[t].poolTemplate.IsSet()) {
            Engine::Log::Error("[PoolManager] There's not attached prefab at pool: \"" + name + "\"");
            continue;
        }
        // One set template is enough to initialise the pool. If none is set, inited stays false
        // and each later request runs this loop and logs again.
        made = true;
        for (int i = 0; i < size && !failed; ++i)
            failed = AddMultiObject(t, " ") == nullptr;
    }
    // Without a manager nothing can be made; stay uninitialised so a later request tries again.
    inited = made && !failed;
}

Engine::SceneObject* Pool::GetPooledObject(bool activateObject) {
    return GetPooledObject(true, activateObject, false, glm::vec3(0.0f));
}

Engine::SceneObject* Pool::GetPooledObject(const glm::vec3& position, bool activateObject) {
    return GetPooledObject(true, activateObject, true, position);
}

Engine::SceneObject* Pool::GetHierarchyPooledObject(bool activateObject) {
    return GetPooledObject(false, activateObject, false, glm::vec3(0.0f));
}

Engine::SceneObject* Pool::GetHierarchyPooledObject(const glm::vec3& position, bool activateObject) {
    return GetPooledObject(false, activateObject, true, position);
}

Engine::SceneObject* Pool::GetPooledObject(bool checkTypeActiveSelf, bool activateObject, bool setPosition,
                                           const glm::vec3& position) {
    return GetPooledObject(PlainSettings(checkTypeActiveSelf, activateObject, setPosition, position));
}

Engine::SceneObject* Pool::GetPooledObject(const PooledObjectSettings& settings) {
    if (type == PoolType::Single) {
        const std::optional<size_t> index = HandOutSingle(settings);
        return index ? pooledObjects[*index].Get() : nullptr;
    }
    const auto slot = HandOutMulti(settings, -1, WeightsSum());
    return slot ? multiPooledObjects[slot->first][slot->second].Get() : nullptr;
}

Engine::SceneObject* Pool::GetMultiPooledObjectByIndex(int index, const PooledObjectSettings& settings) {
    // Negative values must stop here, because HandOutMulti reads -1 as a request to draw a
    // template by weight.
    if (index < 0)
        return nullptr;
    const auto slot = HandOutMulti(settings, index, WeightsSum());
    return slot ? multiPooledObjects[slot->first][slot->second].Get() : nullptr;
}

Pool::MultiPoolTemplate Pool::MultiPoolTemplateByIndex(int index) const {
    if (index < 0 || index >= MultiPoolTemplatesAmount())
        return {};
    return multiPoolTemplatesList[static_cast<size_t>(index)];
}

std::optional<size_t> Pool::HandOutSingle(const PooledObjectSettings& settings) {
    Initialize();
    for (size_t i = 0; i < pooledObjects.size(); ++i) {
        Engine::SceneObject* object = Alive(pooledObjects[i]);
        if (object == nullptr) {
            // A destroyed entry is refilled at the same index, so the entries after it keep their
            // positions. The new instance is inactive and therefore normally passes the IsFree
            // check just below. If none can be made, the dead entry stays and the search moves on.
            object = MakeInstance(singlePoolTemplate, " ");
            if (object == nullptr)
                continue;
            pooledObjects[i] = object;
            OnSingleObjectReplaced(i, *object);
        }
        if (IsFree(*object, settings)) {
            SetupPooledObject(*object, settings);
            return i;
        }
    }
    if (!autoSizeIncrement)
        return std::nullopt;
    Engine::SceneObject* added = AddSingleObject(" e");
    if (added == nullptr)
        return std::nullopt;
    SetupPooledObject(*added, settings);
    // AddSingleObject appends, so the new instance is the last entry: a list that held 5 now holds
    // 6, and the result is 5.
    return pooledObjects.size() - 1;
}

std::optional<std::pair<size_t, size_t>> Pool::HandOutMulti(const PooledObjectSettings& settings,
                                                            int poolIndex, int drawLimit) {
    Initialize();
    // Initialize fills these lists only for the multi type, so a single-type pool ends here with
    // no result. Leaving before the draw also keeps ChooseTemplate from running without templates.
    if (multiPooledObjects.empty())
        return std::nullopt;
    const size_t chosen = poolIndex == -1 ? ChooseTemplate(drawLimit) : static_cast<size_t>(poolIndex);
    // This covers indexes past the last template and also values below -1, which become very large
    // when cast to size_t.
    if (chosen >= multiPooledObjects.size())
        return std::nullopt;
    std::vector<Engine::Ref<Engine::SceneObject>>& list = multiPooledObjects[chosen];
    for (size_t i = 0; i < list.size(); ++i) {
        // Destroyed entries are skipped, not repaired.
        Engine::SceneObject* object = Alive(list[i]);
        if (object != nullptr && IsFree(*object, settings)) {
            SetupPooledObject(*object, settings);
            return std::make_pair(chosen, i);
        }
    }
    if (!autoSizeIncrement)
        return std::nullopt;
    // An unset template has an empty list and reaches this call too; MakeInstance then gives null
    // and nothing is handed out.
    Engine::SceneObject* added = AddMultiObject(chosen, " e");
    if (added == nullptr)
        return std::nullopt;
    SetupPooledObject(*added, settings);
    return std::make_pair(chosen, multiPooledObjects[chosen].size() - 1);
}

// The sum is built in a wider type and clamped to the int range, so large weights cannot overflow
// it.
int Pool::WeightsSum() const {
    long long sum = 0;
    for (const MultiPoolTemplate& t : multiPoolTemplatesList)
        sum += t.weight;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// Walks the running total of the weights until it reaches r. With weights 30, 50 and 20, r = 30
// gives index 0 (30 >= 30), while r = 31 passes 30 and stops at 80, giving index 1. A template of
// weight 0 does not raise the total, so a positive r cannot select it in the loop. If the total
// stays below r, the error is logged and the first template is used.
size_t Pool::ChooseTemplate(int drawLimit) const {
    const int r = Engine::Random::Range(1, drawLimit);
    long long sum = 0;
    for (size_t i = 0; i < multiPoolTemplatesList.size(); ++i) {
        sum += multiPoolTemplatesList[i].weight;
        if (sum >= r)
            return i;
    }
    Engine::Log::Error("[Pool Manager] Random value(" + std::to_string(r) +
                       ") is out of weights sum range at pool: \"" + name + "\"");
    return 0;
}

Engine::SceneObject* Pool::MakeInstance(const Engine::Template& source, std::string_view nameAddition) {
    if (!source.IsSet())
        return nullptr;
    Engine::SceneObject* container = objectsContainer.Get();
    Engine::SceneObject* object =
        PoolManager::SpawnObject(source, container != nullptr ? &container->GetTransform() : nullptr);
    if (object == nullptr)
        return nullptr;
    std::string instanceName = object->Name();
    // SpawnObject has already counted this object, so the number includes it. An object named
    // "Rock" that is the seventh spawned becomes "Rock 7", or "Rock e7" when an exhausted pool
    // made it.
    instanceName.append(nameAddition).append(std::to_string(PoolManager::SpawnedObjectsAmount()));
    object->SetName(std::move(instanceName));
    object->SetActive(false);
    return object;
}

Engine::SceneObject* Pool::AddSingleObject(std::string_view nameAddition) {
    Engine::SceneObject* object = MakeInstance(singlePoolTemplate, nameAddition);
    if (object == nullptr)
        return nullptr;
    // The entry is appended before the hook runs, so a subclass that appends its own entry in the
    // hook stays aligned with this list. On failure neither list changes.
    pooledObjects.emplace_back(object);
    InitGenericSingleObject(*object);
    return object;
}

Engine::SceneObject* Pool::AddMultiObject(size_t poolIndex, std::string_view nameAddition) {
    Engine::SceneObject* object = MakeInstance(multiPoolTemplatesList[poolIndex].poolTemplate, nameAddition);
    if (object == nullptr)
        return nullptr;
    multiPooledObjects[poolIndex].emplace_back(object);
    InitGenericMultiObject(static_cast<int>(poolIndex), *object);
    return object;
}

void Pool::CreatePoolObjects(int count) {
    if (type != PoolType::Single)
        return;
    // Initialising first keeps these instances: initialisation starts from an empty list.
    Initialize();
    while (static_cast<int>(pooledObjects.size()) < count)
        if (AddSingleObject(" ") == nullptr)
            return;
}

// Destruction may be queued, so a reference can still resolve to an object that is about to
// vanish. Treating it as gone keeps it from being handed out or moved.
Engine::SceneObject* Pool::Alive(const Engine::Ref<Engine::SceneObject>& entry) {
    Engine::SceneObject* object = entry.Get();
    return object != nullptr && !object->IsDestroyQueued() ? object : nullptr;
}

// Walks both lists without checking the type, since the one the pool does not use is empty. The
// visitor must not add or remove entries, as that would invalidate the loops.
template <class F> void Pool::ForEachInstance(F&& visit) const {
    for (const auto& entry : pooledObjects)
        if (Engine::SceneObject* object = Alive(entry))
            visit(*object);
    for (const auto& list : multiPooledObjects)
        for (const auto& entry : list)
            if (Engine::SceneObject* object = Alive(entry))
                visit(*object);
}

// Without its own container the pool falls back to the manager's container transform, whereas
// MakeInstance passes a null parent in that case.
void Pool::MoveToContainer(Engine::SceneObject& object) const {
    Engine::SceneObject* container = objectsContainer.Get();
    object.GetTransform().SetParent(container != nullptr ? &container->GetTransform()
                                                         : PoolManager::ObjectsContainerTransform());
}

void Pool::ReturnToPoolEverything(bool resetParrent) {
    ForEachInstance([&](Engine::SceneObject& object) {
        if (resetParrent)
            MoveToContainer(object);
        object.SetActive(false);
    });
}

void Pool::ResetParrents() {
    ForEachInstance([&](Engine::SceneObject& object) { MoveToContainer(object); });
}

void Pool::Clear() {
    // Instances are destroyed while the lists can still reach them. OnPoolCleared runs last, when
    // both lists are already empty.
    ForEachInstance([](Engine::SceneObject& object) { Engine::Destroy(object); });
    pooledObjects.clear();
    multiPooledObjects.clear();
    OnPoolCleared();
}

void Pool::RecalculateWeights() {
    RebalanceWeights(multiPoolTemplatesList);
}

void Pool::RebalanceWeights(std::vector<MultiPoolTemplate>& templates) {
    int remaining = 100;
    int unlocked = 0;
    for (const MultiPoolTemplate& t : templates) {
        if (t.isWeightLocked)
            remaining -= t.weight;
        else
            unlocked++;
    }
    // With every weight locked there is nothing to share out, and the division below would be by
    // zero.
    if (unlocked == 0)
        return;
    // With one weight locked at 30 and three unlocked, 70 / 3 gives a share of 23 and 1 left over,
    // so the unlocked weights become 24, 23 and 23.
    const int share = remaining / unlocked;
    int leftOver = remaining % unlocked;
    for (MultiPoolTemplate& t : templates) {
        if (t.isWeightLocked)
            continue;
        t.weight = share + (leftOver > 0 ? 1 : 0);
        if (leftOver > 0)
            leftOver--;
    }
}

bool Pool::IsAllTemplatesAssigned() const {
    if (type == PoolType::Single)
        return singlePoolTemplate.IsSet();
    // The empty check is needed because all_of is true for an empty list.
    return !multiPoolTemplatesList.empty() &&
           std::all_of(multiPoolTemplatesList.begin(), multiPoolTemplatesList.end(),
                       [](const MultiPoolTemplate& t) { return t.poolTemplate.IsSet(); });
}

void Pool::DeleteAllNullRefsInSpawnedObjects() {
    for (size_t i = 0; i < pooledObjects.size();) {
        if (Alive(pooledObjects[i]) != nullptr) {
            ++i;
            continue;
        }
        Engine::Log::Info("Found null ref in pool: " + name);
        // The next entry slides into position i, so i is not advanced. The hook receives the same
        // index, letting a subclass erase the matching entry of its own list.
        pooledObjects.erase(pooledObjects.begin() + static_cast<std::ptrdiff_t>(i));
        OnSingleObjectRemoved(i);
    }
}

} // namespace Velora
