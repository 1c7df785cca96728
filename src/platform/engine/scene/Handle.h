// A way to remember a node without owning it: the handle reads null once the node is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace velk {

// A removed node lives until the end of the frame, so a handle tested inside a callback stays good throughout it.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Handle(const std::shared_ptr<U>& node) : mLife(node), mNode(node.get()) {}

  template <class U>
  requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : mLife(other.mLife), mNode(other.get()) {}

  // The node must already be held by a shared pointer, so not from inside its constructor.
  Handle(T* node) : mNode(node) {
    if (node) mLife = node->weak_from_this();
  }

  T* get() const { return mLife.expired() ? nullptr : mNode; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return !mLife.expired(); }
  bool operator==(const Handle& other) const { return get() == other.get(); }

  // Shares ownership, as moving the node to another parent needs.
  std::shared_ptr<T> lock() const {
    auto life = mLife.lock();
    return life ? std::shared_ptr<T>(life, mNode) : nullptr;
  }

  void reset() { *this = {}; }

  // Takes the node out of the tree if it is still there, and forgets it.
  void remove() {
    T* node = get();
    reset();
    if (node) node->removeFromParent();
  }

 private:
  template <class>
  friend class Handle;

  std::weak_ptr<const void> mLife;
  T* mNode = nullptr;
};

}  // namespace velk
