#pragma once

#include <any>
#include <string_view>

#include "platform/base/Handler.h"
#include "platform/base/Ref.h"

// Broadcasts by name. Delivery is immediate, in order of registration, and may nest. An observer
// added during a post does not get it; one that was removed or destroyed is not called.
// `Actor` has the short forms that screens use.
namespace stage {

/// What a notification carries: nothing, an integer (0 is the same as nothing) or any object.
struct Notice {
  /// The object, or null when none of that type is carried.
  template <class T>
  const T* as() const {
    return std::any_cast<T>(&object);
  }

  int number = 0;
  std::any object;
};

using NoticeHandler = Handler<const Notice&>;

void post(std::string_view name, int number = 0);
void post_object(std::string_view name, std::any object);

/// An observer that already observes `name` keeps its first handler.
void add_observer(Object& observer, std::string_view name, NoticeHandler handler);
void remove_observer(const Object& observer, std::string_view name);
void remove_observer(const Object& observer);

}  // namespace stage
