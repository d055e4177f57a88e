#pragma once

#include "platform/engine/Component.h"

namespace numerale {

// A handle to a component that never dangles: `get()` is null once the component or its object is destroyed.
template <typename T>
class ComponentRef {
  public:
    ComponentRef() = default;
    ComponentRef(T* component)  // NOLINT(google-explicit-constructor): set like a plain pointer
        : engine_(component ? &component->engine() : nullptr),
          id_(component ? component->id() : ComponentId{}) {}
    ComponentRef(T& component) : ComponentRef(&component) {}  // NOLINT(google-explicit-constructor)

    T* get() const { return engine_ ? static_cast<T*>(componentById(*engine_, id_)) : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    ComponentId id() const { return id_; }

  private:
    friend class ReferenceRemap;

    const Engine* engine_ = nullptr;
    ComponentId id_{};
};

}  // namespace numerale
