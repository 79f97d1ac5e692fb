#pragma once

#include "engine/Prelude.h"

#include <vector>

/// Copies of one template under one container. An active copy is in use and an inactive one is free; the pool never
/// destroys any.
template <class T>
class ObjectPool {
public:
    ObjectPool(Ref<T> original, Node content) : original(original), content(content) {}

    /// Activates the first free copy, or a new one.
    Ref<T> GetObject() {
        return Take([](Node /*copy*/) { return 0.0F; });
    }

    /// Activates the free copy whose world rotation about z is nearest to that angle, or a new one.
    Ref<T> GetObjectNearZ(float z) {
        return Take([z](Node copy) { return std::abs(copy.EulerAngles().z - z); });
    }

    /// A copy that is not part of the pool, and is active only if the template is.
    Ref<T> CreateInstance() const {
        const Ref<T> copy = engine::Copy(original, content);
        copy->GetNode().SetRotation(original->GetNode().LocalRotation());
        copy->GetNode().SetLocalScale(Vec3(1));
        copy->GetNode().SetLocalPosition(Vec3(0));
        return copy;
    }

    /// Frees every copy.
    void Clear() const {
        for (const Ref<T>& copy : ActiveObjeList()) {
            copy->GetNode().SetActive(false);
        }
    }

    /// The copies in use, oldest first.
    std::vector<Ref<T>> ActiveObjeList() const {
        std::vector<Ref<T>> active = poolObjList;
        std::erase_if(active, [](Ref<T> copy) { return !copy || !copy->GetNode().IsActive(); });
        return active;
    }

private:
    /// Takes the free copy of the least cost, the oldest among equals.
    template <class Cost>
    Ref<T> Take(Cost cost) {
        std::erase_if(poolObjList, [](Ref<T> copy) { return !copy; });
        Ref<T> best;
        for (const Ref<T>& copy : poolObjList) {
            const Node node = copy->GetNode();
            if (!node.IsActive() && (!best || cost(node) < cost(best->GetNode()))) {
                best = copy;
            }
        }
        if (!best) {
            best = poolObjList.emplace_back(CreateInstance());
        }
        best->GetNode().SetActive(true);
        return best;
    }

    Ref<T> original;
    Node content;
    std::vector<Ref<T>> poolObjList;
};
