/*
 * Keeps the registry of pools behind static functions that work on one current manager. Calls that
 * need a manager go through Ready, which finds one in the scene on first use and initialises its
 * pools, while PoolExists, DestroyPool and the upkeep calls use just the manager already set.
 * Pools are held both in a dictionary for lookup by name and in a list for order and index, and
 * the two must change together. Pools in turn call back into SpawnObject to make their instances,
 * so the manager has to be set before a pool initialises.
 */
#include "velora/pool/PoolManager.h"

#include "engine/runtime/Log.h"
#include "engine/runtime/RunState.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Velora {

namespace {
struct Singleton {
    Engine::Ref<PoolManager> instance;
};

// The scene's pool manager; a fresh runtime starts without one.
Engine::Ref<PoolManager>& Instance() {
    return Engine::RunState<Singleton>().instance;
}

std::string DuplicateMessage(const std::string& poolName) {
    return "[Pool manager] Adding a new pool failed. Name \"" + poolName + "\" already exists.";
}
} // namespace

PoolManager::PoolManager(const std::vector<PoolSettings>& authoredPools) {
    for (const PoolSettings& settings : authoredPools) {
        auto pool = std::make_shared<Pool>(settings);
        // The Pool constructor sets this flag to true when no pool of that name is registered yet,
        // which is the usual case here, so it is cleared by hand for authored pools.
        pool->isRuntimeCreated = false;
        poolsList.push_back(std::move(pool));
    }
}

void PoolManager::OnCreated() {
    InitSingletone(this);
}

// The first manager wins: once one is set, further calls return at once, even when given a
// different manager. A null argument means search the scene.
void PoolManager::InitSingletone(PoolManager* poolManager) {
    if (Instance())
        return;
    PoolManager* manager = poolManager != nullptr ? poolManager : FindInScene();
    if (manager == nullptr) {
        Engine::Log::Error("[PoolManager]: Please, add PoolManager behaviour at scene.");
        return;
    }
    // This must come before the pools are initialised. Their instances are made through
    // SpawnObject, which calls Ready and so returns here; with no manager set, that would start
    // the whole set-up again.
    Instance() = manager;
    manager->poolsDictionary.clear();
    // Authored names should be unique; a repeated one is reported and its pool left out.
    std::vector<std::shared_ptr<Pool>> unique;
    for (std::shared_ptr<Pool>& pool : manager->poolsList) {
        if (!manager->poolsDictionary.emplace(pool->Name(), pool).second) {
            Engine::Log::Error(DuplicateMessage(pool->Name()));
            continue;
        }
        unique.push_back(std::move(pool));
    }
    manager->poolsList = std::move(unique);
    // Indexing and rereading the size keep this loop valid if poolsList grows while a pool is
    // making its instances.
    for (size_t i = 0; i < manager->poolsList.size(); ++i)
        manager->poolsList[i]->Initialize();
}

PoolManager* PoolManager::FindInScene() {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime == nullptr)
        return nullptr;
    // The active scene is searched before the persistent one, so its manager is preferred when
    // both have one.
    for (Engine::Scene* scene : {&runtime->Scenes().ActiveScene(), &runtime->Scenes().PersistentScene()})
        for (Engine::SceneObject* root : scene->RootObjects())
            if (PoolManager* found = root->GetComponentInChildren<PoolManager>())
                return found;
    return nullptr;
}

PoolManager* PoolManager::Ready() {
    InitSingletone(nullptr);
    return Instance().Get();
}

std::shared_ptr<Pool> PoolManager::FindPool(std::string_view poolName, std::string_view notFoundMessage) {
    PoolManager* manager = Ready();
    if (manager == nullptr)
        return nullptr;
    auto it = manager->poolsDictionary.find(poolName);
    if (it != manager->poolsDictionary.end())
        return it->second;
    // The message passed in ends with an opening quote, which is closed here after the name.
    Engine::Log::Error(std::string(notFoundMessage) + std::string(poolName) + "'");
    return nullptr;
}

std::shared_ptr<Pool> PoolManager::GetPoolByName(std::string_view poolName) {
    return FindPool(poolName, "[PoolManager] Not found pool with name: '");
}

// Doubles as a test and a report: null means the name is free, otherwise the error is logged and
// the pool holding the name is returned.
std::shared_ptr<Pool> PoolManager::Duplicate(const std::string& poolName) const {
    auto it = poolsDictionary.find(poolName);
    if (it == poolsDictionary.end())
        return nullptr;
    Engine::Log::Error(DuplicateMessage(poolName));
    return it->second;
}

// The caller must have ruled out a duplicate name. With a taken name, emplace would keep the old
// entry while the list still gained the new pool, and the two would disagree.
void PoolManager::Register(std::shared_ptr<Pool> pool) {
    poolsDictionary.emplace(pool->Name(), pool);
    poolsList.push_back(pool);
    pool->Initialize();
}

std::shared_ptr<Pool> PoolManager::AddPool(const PoolSettings& settings) {
    PoolManager* manager = Ready();
    if (manager == nullptr)
        return nullptr;
    // A taken name yields the existing pool and the new settings are ignored. Checking before
    // construction also means that a pool made below finds its name free and marks itself as
    // runtime created.
    if (std::shared_ptr<Pool> existing = manager->Duplicate(settings.name))
        return existing;
    auto pool = std::make_shared<Pool>(settings);
    manager->Register(pool);
    return pool;
}

void PoolManager::AddPool(std::shared_ptr<Pool> pool) {
    PoolManager* manager = Ready();
    if (manager == nullptr || pool == nullptr || manager->Duplicate(pool->Name()) != nullptr)
        return;
    manager->Register(std::move(pool));
}

bool PoolManager::PoolExists(std::string_view name) {
    // Reads the current manager without calling Ready, so that merely constructing a Pool does not
    // trigger a scene search or initialise other pools.
    PoolManager* manager = Instance().Get();
    return manager != nullptr && manager->poolsDictionary.find(name) != manager->poolsDictionary.end();
}

void PoolManager::DestroyPool(const std::shared_ptr<Pool>& pool) {
    if (pool == nullptr)
        return;
    pool->Clear();
    PoolManager* manager = Instance().Get();
    if (manager == nullptr)
        return;
    auto it = manager->poolsDictionary.find(pool->Name());
    // A pool that was refused as a duplicate shares its name with the registered one, so the
    // pointers are compared to avoid removing the other pool's entry.
    if (it != manager->poolsDictionary.end() && it->second == pool)
        manager->poolsDictionary.erase(it);
    std::erase(manager->poolsList, pool);
}

Engine::SceneObject* PoolManager::SpawnObject(const Engine::Template& source, Engine::Transform* parrent) {
    PoolManager* manager = Ready();
    if (manager == nullptr || !source.IsSet())
        return nullptr;
    // The count goes up before the instance exists, so the first object gets number 1. Destroying
    // a pool does not lower it, which keeps later numbers from repeating.
    manager->spawnedObjectAmount++;
    return &Engine::Instantiate(source, parrent);
}

void PoolManager::Unload() {
    PoolManager* manager = Instance().Get();
    if (manager == nullptr)
        return;
    // Instances are deactivated and moved back under their containers, not destroyed, and the
    // pools stay registered for further use.
    for (const std::shared_ptr<Pool>& pool : manager->poolsList)
        pool->ReturnToPoolEverything(true);
}

void PoolManager::RemoveAllNullObjects() {
    PoolManager* manager = Instance().Get();
    if (manager == nullptr)
        return;
    for (const auto& [name, pool] : manager->poolsDictionary)
        pool->DeleteAllNullRefsInSpawnedObjects();
}

int PoolManager::SpawnedObjectsAmount() {
    PoolManager* manager = Instance().Get();
    return manager != nullptr ? manager->spawnedObjectAmount : 0;
}

bool PoolManager::IsAllTemplatesAssignedAtPool(int poolIndex) const {
    // An index outside the list also gives true, so true does not prove that such a pool exists.
    if (poolIndex < 0 || poolIndex >= static_cast<int>(poolsList.size()))
        return true;
    return poolsList[static_cast<size_t>(poolIndex)]->IsAllTemplatesAssigned();
}

void PoolManager::RecalculateWeightsAtPool(int poolIndex) {
    // The index is a position in poolsList, which shifts when duplicates are dropped or a pool is
    // destroyed, so it should not be kept across those calls.
    if (poolIndex < 0 || poolIndex >= static_cast<int>(poolsList.size()))
        return;
    poolsList[static_cast<size_t>(poolIndex)]->RecalculateWeights();
}

} // namespace Velora
