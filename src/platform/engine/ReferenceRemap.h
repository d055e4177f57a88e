#pragma once

#include <map>
#include <vector>

#include "platform/engine/ComponentRef.h"
#include "platform/engine/ObjectRef.h"

namespace numerale {

// The correspondence between a template's subtree and its copy: a reference that pointed inside the template
// is made to point to the matching object or component of the copy; any other reference is left alone.
class ReferenceRemap {
  public:
    void addObject(ObjectId original, ObjectId copy) { objects_[original] = copy; }
    void addComponent(ComponentId original, ComponentId copy) { components_[original] = copy; }
    // The copy of an object of the template; none for an object outside it.
    ObjectId copyOf(ObjectId original) const {
        const auto found = objects_.find(original);
        return found != objects_.end() ? found->second : ObjectId{};
    }

    void operator()(ObjectRef& reference) const {
        if (const ObjectId copy = copyOf(reference.id()); !copy.isNone())
            reference = ObjectRef(reference.engine(), copy);
    }
    template <typename T>
    void operator()(ComponentRef<T>& reference) const {
        const auto found = components_.find(reference.id_);
        if (found != components_.end()) reference.id_ = found->second;
    }
    template <typename Reference>
    void operator()(std::vector<Reference>& references) const {
        for (Reference& reference : references) (*this)(reference);
    }

  private:
    std::map<ObjectId, ObjectId> objects_;
    std::map<ComponentId, ComponentId> components_;
};

}  // namespace numerale
