#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace stage {

/// The base of everything that is reference-counted. Made with `make<T>()`, held by `Ref<T>`.
/// Objects belong to the main thread.
class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  int reference_count() const { return references_; }

 private:
  template <class T>
  friend class Ref;
  template <class T>
  friend class Weak;

  void retain() const { ++references_; }
  void release() const;
  const std::shared_ptr<bool>& alive_flag() const;

  // Starts at one so that a constructor may hand out references to its own object.
  mutable int references_ = 1;
  mutable std::shared_ptr<bool> alive_;
};

/// Keeps an `Object` alive. It converts to and from a plain pointer, which only borrows.
/// `T` may be incomplete where a `Ref<T>` is declared, copied or destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : Ref(object, object) {}
  Ref(const Ref& other) : Ref(other.object_, other.counted_) {}
  Ref(Ref&& other) noexcept { swap(other); }
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
  ~Ref() {
    if (counted_) counted_->release();
  }

  Ref& operator=(Ref other) noexcept {
    swap(other);
    return *this;
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const& { return object_ != nullptr; }
  explicit operator bool() && { return object_ != nullptr; }
  operator T*() const& { return object_; }
  /// Borrowing from a temporary would dangle: keep the `Ref`.
  operator T*() && = delete;
  bool operator==(std::nullptr_t) const { return object_ == nullptr; }

  /// Takes over the reference that a new object is born with.
  static Ref adopt(T* object) {
    Ref ref;
    ref.counted_ = ref.object_ = object;
    return ref;
  }

 private:
  Ref(T* object, const Object* counted) : object_(object), counted_(counted) {
    if (counted_) counted_->retain();
  }
  void swap(Ref& other) {
    std::swap(object_, other.object_);
    std::swap(counted_, other.counted_);
  }

  T* object_ = nullptr;
  const Object* counted_ = nullptr;
};

template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
  return Ref<T>::adopt(new T(std::forward<Arguments>(arguments)...));
}

/// Points at an object without keeping it alive, and reads as null once the object is gone.
/// `T` may also be a plain interface, such as a delegate, that the object implements.
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(std::nullptr_t) {}
  Weak(T* target) : target_(target) {
    if (const auto* object = dynamic_cast<const Object*>(target)) alive_ = object->alive_flag();
  }
  template <class U>
  Weak(const Ref<U>& target) : Weak(target.get()) {}

  T* get() const { return !alive_ || *alive_ ? target_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<bool> alive_;
};

}  // namespace stage
