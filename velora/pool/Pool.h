#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "velora/pool/PooledObjectSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velora {

struct PoolSettings;

/// Keeps instances of one template (or of several, chosen by weight) alive between uses. An instance is
/// free while inactive; handing it out places and activates it, and anyone returns it by deactivating it.
class Pool {
public:
    /// One template or several with weights.
    enum class PoolType : int32_t {
        Single = 0,
        Multi = 1,
    };

    /// One template of a multi-type pool with its relative chance.
    struct MultiPoolTemplate {
        MultiPoolTemplate() = default;
        MultiPoolTemplate(Engine::Template poolTemplate, int32_t weight, bool isWeightLocked)
            : poolTemplate(std::move(poolTemplate)), weight(weight), isWeightLocked(isWeightLocked) {}

        Engine::Template poolTemplate;
        int32_t weight = 0;
        /// A locked weight is left alone when weights are rebalanced.
        bool isWeightLocked = false;
    };

    /// Copies the description; makes no instances yet.
    explicit Pool(const PoolSettings& builder);
    virtual ~Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    const std::string& Name() const { return name; }
    PoolType Type() const { return type; }
    const Engine::Template& SinglePoolTemplate() const { return singlePoolTemplate; }
    int MultiPoolTemplatesAmount() const { return static_cast<int>(multiPoolTemplatesList.size()); }
    /// How many instances of each template are made when the pool initialises.
    int Size() const { return size; }
    /// Whether an exhausted pool makes one more instance.
    bool AutoSizeIncrement() const { return autoSizeIncrement; }
    /// The node the instances are made under, or null (the top level of the scene).
    Engine::SceneObject* ObjectsContainer() const { return objectsContainer.Get(); }
    /// True when the pool was built while no pool of its name was registered.
    bool IsRuntimeCreated() const { return isRuntimeCreated; }
    bool IsInited() const { return inited; }
    /// The instances of a single-type pool, in hand-out order.
    const std::vector<Engine::Ref<Engine::SceneObject>>& PooledObjects() const { return pooledObjects; }
    /// The instances of a multi-type pool, one list per template.
    const std::vector<std::vector<Engine::Ref<Engine::SceneObject>>>& MultiPooledObjects() const {
        return multiPooledObjects;
    }

    /// Makes the initial instances, once.
    void Initialize();

    /// A free instance (its own active flag clear), activated unless told otherwise; none when the pool is
    /// exhausted and may not grow.
    Engine::SceneObject* GetPooledObject(bool activateObject = true);
    Engine::SceneObject* GetPooledObject(const glm::vec3& position, bool activateObject = true);
    /// As GetPooledObject, but busy means active in the scene.
    Engine::SceneObject* GetHierarchyPooledObject(bool activateObject);
    Engine::SceneObject* GetHierarchyPooledObject(const glm::vec3& position, bool activateObject);
    Engine::SceneObject* GetPooledObject(bool checkTypeActiveSelf, bool activateObject, bool setPosition,
                                         const glm::vec3& position);
    /// Single-type pools hand out their first free instance, multi-type pools one of a template drawn by
    /// weight.
    Engine::SceneObject* GetPooledObject(const PooledObjectSettings& settings);
    /// A free instance of template index of a multi-type pool; none for an index the pool does not have.
    Engine::SceneObject* GetMultiPooledObjectByIndex(int index, const PooledObjectSettings& settings);
    /// A copy of template index; an empty one for an index the pool does not have.
    MultiPoolTemplate MultiPoolTemplateByIndex(int index) const;

    /// Single-type pools: makes instances until the pool holds count.
    void CreatePoolObjects(int count);
    /// Deactivates every instance; with resetParrent first moves each back under the pool's container.
    void ReturnToPoolEverything(bool resetParrent = false);
    /// Moves every instance back under the pool's container without deactivating it.
    void ResetParrents();
    /// Destroys every instance and empties the pool; it stays initialised.
    void Clear();
    /// Rebalances the unlocked weights so that all weights sum to 100.
    void RecalculateWeights();
    /// Single: the template is set; multi: there is a template and every one is set.
    bool IsAllTemplatesAssigned() const;
    /// Removes the entries whose instance has been destroyed (single-type list only).
    void DeleteAllNullRefsInSpawnedObjects();

    /// The weight rule: 100 minus the locked weights, shared out in order over the unlocked templates,
    /// the first ones taking one more while a remainder is left. Nothing changes without unlocked ones.
    static void RebalanceWeights(std::vector<MultiPoolTemplate>& templates);

protected:
    /// Called after a single-type instance is made.
    virtual void InitGenericSingleObject(Engine::SceneObject& /*object*/) {}
    /// Called after an instance of template poolIndex is made.
    virtual void InitGenericMultiObject(int /*poolIndex*/, Engine::SceneObject& /*object*/) {}
    /// Called after Clear.
    virtual void OnPoolCleared() {}
    /// Called when a destroyed single-type entry has been replaced in place by object.
    virtual void OnSingleObjectReplaced(size_t /*index*/, Engine::SceneObject& object) {
        InitGenericSingleObject(object);
    }
    /// Called when the single-type entry at index has been removed.
    virtual void OnSingleObjectRemoved(size_t /*index*/) {}

    /// Hands out from the single-type list; the index of the instance handed out.
    std::optional<size_t> HandOutSingle(const PooledObjectSettings& settings);
    /// Hands out from a multi-type pool; poolIndex -1 draws a template with r from 1 to drawLimit - 1.
    /// The template index and the instance's index in its list.
    std::optional<std::pair<size_t, size_t>> HandOutMulti(const PooledObjectSettings& settings, int poolIndex,
                                                          int drawLimit);
    /// The sum of the template weights, the draw limit of a plain pool.
    int WeightsSum() const;
    /// Makes one single-type instance and appends it; null when none can be made.
    Engine::SceneObject* AddSingleObject(std::string_view nameAddition);
    /// The instance, unless it has been destroyed or is about to be.
    static Engine::SceneObject* Alive(const Engine::Ref<Engine::SceneObject>& entry);

    std::vector<Engine::Ref<Engine::SceneObject>> pooledObjects;
    std::vector<std::vector<Engine::Ref<Engine::SceneObject>>> multiPooledObjects;

private:
    friend class PoolManager;

    Engine::SceneObject* MakeInstance(const Engine::Template& source, std::string_view nameAddition);
    Engine::SceneObject* AddMultiObject(size_t poolIndex, std::string_view nameAddition);
    size_t ChooseTemplate(int drawLimit) const;
    void MoveToContainer(Engine::SceneObject& object) const;
    template <class F> void ForEachInstance(F&& visit) const;

    std::string name;
    PoolType type;
    Engine::Template singlePoolTemplate;
    std::vector<MultiPoolTemplate> multiPoolTemplatesList;
    int size;
    bool autoSizeIncrement;
    Engine::Ref<Engine::SceneObject> objectsContainer;
    bool isRuntimeCreated;
    bool inited = false;
};

} // namespace Velora
