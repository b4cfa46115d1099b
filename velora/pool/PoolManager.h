#pragma once

#include "engine/scene/Component.h"
#include "velora/pool/Pool.h"
#include "velora/pool/PoolGeneric.h"
#include "velora/pool/PoolSettings.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Velora {

/// The scene's named pools: those authored on it and those code adds at run time. One manager is in use
/// at a time; every pool instance is made through it.
class PoolManager : public Engine::Component {
public:
    PoolManager() = default;
    /// A manager authored with these pools; they initialise when the manager comes into use.
    explicit PoolManager(const std::vector<PoolSettings>& authoredPools);

    /// Makes the manager the one in use unless one already is; with none given, looks for one in the
    /// scene.
    static void InitSingletone(PoolManager* poolManager = nullptr);
    /// The pool registered under the name, or none (logged).
    static std::shared_ptr<Pool> GetPoolByName(std::string_view poolName);
    /// The typed pool registered under the name; none when it is missing (logged) or of another kind.
    template <class T> static std::shared_ptr<PoolGeneric<T>> GetPoolByName(std::string_view poolName);
    /// Builds, registers and initialises a pool; for a name already taken, logs and returns the pool
    /// registered under it. None without a manager.
    static std::shared_ptr<Pool> AddPool(const PoolSettings& settings);
    template <class T> static std::shared_ptr<PoolGeneric<T>> AddPool(const PoolSettings& settings);
    /// Registers and initialises a ready pool; logs and adds nothing for a name already taken.
    static void AddPool(std::shared_ptr<Pool> pool);
    /// False without a manager, else whether the name is registered.
    static bool PoolExists(std::string_view name);
    /// Destroys the pool's instances and unregisters it.
    static void DestroyPool(const std::shared_ptr<Pool>& pool);
    /// Counts one more instance and makes it from the template under parrent. Null without a manager.
    static Engine::SceneObject* SpawnObject(const Engine::Template& source, Engine::Transform* parrent);
    /// Takes every instance of every pool back, under its container.
    static void Unload();
    /// Removes destroyed instances from every registered pool.
    static void RemoveAllNullObjects();
    /// Instances made by all pools of the manager in use so far.
    static int SpawnedObjectsAmount();
    /// The shared container for pools without one; none is authored, so instances go to the top level.
    static Engine::Transform* ObjectsContainerTransform() { return nullptr; }

    /// Authoring helper: true when the index is past the list.
    bool IsAllTemplatesAssignedAtPool(int poolIndex) const;
    /// Authoring helper: rebalances the weights of one pool.
    void RecalculateWeightsAtPool(int poolIndex);
    /// The pools in order of addition.
    const std::vector<std::shared_ptr<Pool>>& PoolsList() const { return poolsList; }

protected:
    void OnCreated() override;

private:
    /// Initialises the manager and gives the one in use, or null.
    static PoolManager* Ready();
    static PoolManager* FindInScene();
    static std::shared_ptr<Pool> FindPool(std::string_view poolName, std::string_view notFoundMessage);
    /// The pool registered under the name (logging the duplicate), or null.
    std::shared_ptr<Pool> Duplicate(const std::string& poolName) const;
    void Register(std::shared_ptr<Pool> pool);

    std::vector<std::shared_ptr<Pool>> poolsList;
    std::map<std::string, std::shared_ptr<Pool>, std::less<>> poolsDictionary;
    int spawnedObjectAmount = 0;
};

template <class T> std::shared_ptr<PoolGeneric<T>> PoolManager::GetPoolByName(std::string_view poolName) {
    return std::dynamic_pointer_cast<PoolGeneric<T>>(
        FindPool(poolName, "[PoolManager] Not found generic pool with name: '"));
}

template <class T> std::shared_ptr<PoolGeneric<T>> PoolManager::AddPool(const PoolSettings& settings) {
    PoolManager* manager = Ready();
    if (manager == nullptr)
        return nullptr;
    if (std::shared_ptr<Pool> existing = manager->Duplicate(settings.name))
        return std::dynamic_pointer_cast<PoolGeneric<T>>(existing);
    auto pool = std::make_shared<PoolGeneric<T>>(settings);
    manager->Register(pool);
    return pool;
}

} // namespace Velora
