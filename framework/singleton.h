#pragma once

// Base of the classes that exist once and are reached from elsewhere: the constructor registers the whole
// object in its class's cell, the destructor clears it. Each such class has an accessor (GetGraphics,
// GetTextureManager, ...) that returns the cell, null while no instance exists.
template <typename T>
class Singleton {
 public:
  static T* Instance() { return instance_; }

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

 protected:
  Singleton() { instance_ = static_cast<T*>(this); }
  ~Singleton() {
    if (instance_ == static_cast<T*>(this)) instance_ = nullptr;
  }

 private:
  static inline T* instance_ = nullptr;
};
