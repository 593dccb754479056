#pragma once

// Base of the classes that exist once and are reached from elsewhere: the constructor registers the whole
// object in its class's cell, the destructor clears it. Each such class has an accessor (GetGraphics,
// GetTextureManager, ...) that returns the cell, null while no instance exists.
template <typename T>
class Singleton {
 public:
  // The cell holds the base; it is turned into the whole object only when read, after construction.
  static T* Instance() { return instance_ ? static_cast<T*>(instance_) : nullptr; }

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  Singleton() { instance_ = this; }
  ~Singleton() {
    if (instance_ == this) instance_ = nullptr;
  }

 private:
  static inline Singleton* instance_ = nullptr;
};
