#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/ReferenceRemap.h"

namespace numerale {

// An event of a widget (a click, a new value). Handlers bound by the screen's data name their target object
// and travel with a copied template, remapped into the copy; handlers added at run time belong to one widget
// only and are not copied.
template <typename... Args>
class UiEvent {
  public:
    using Bound = std::function<void(ObjectRef target, Args...)>;
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent& other) : bindings_(other.bindings_) {}
    UiEvent& operator=(const UiEvent& other) {
        bindings_ = other.bindings_;
        listeners_.clear();
        return *this;
    }

    // From the screen's data: `action` runs with `target`.
    void bind(ObjectRef target, Bound action) { bindings_.push_back({target, std::move(action)}); }
    // At run time.
    void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    // Drops the handlers added at run time; those bound by the screen's data stay.
    void removeListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    size_t bindingCount() const { return bindings_.size(); }

    void invoke(Args... args) const {
        // Copies: a handler may add handlers or destroy the widget.
        const std::vector<Binding> bindings = bindings_;
        const std::vector<Listener> listeners = listeners_;
        for (const Binding& binding : bindings) binding.action(binding.target, args...);
        for (const Listener& listener : listeners) listener(args...);
    }

    void remapReferences(ReferenceRemap& remap) {
        for (Binding& binding : bindings_) remap(binding.target);
    }

  private:
    struct Binding {
        ObjectRef target;
        Bound action;
    };

    std::vector<Binding> bindings_;
    std::vector<Listener> listeners_;
};

}  // namespace numerale
