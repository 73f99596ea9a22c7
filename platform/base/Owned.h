#pragma once

#include <memory>

namespace stage {

template <auto free_function>
struct Freeing {
  void operator()(auto* resource) const { free_function(resource); }
};

/// Owns something that a C library hands out and `free_function` takes back.
template <class T, auto free_function>
using Owned = std::unique_ptr<T, Freeing<free_function>>;

}  // namespace stage
