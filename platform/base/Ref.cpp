#include "platform/base/Ref.h"

namespace stage {

Object::~Object() {
  if (alive_) *alive_ = false;
}

void Object::release() const {
  if (--references_ > 0) return;
  // Weak pointers read as null during destruction, and a passing reference cannot end it twice.
  if (alive_) *alive_ = false;
  references_ = 1;
  delete this;
}

const std::shared_ptr<bool>& Object::alive_flag() const {
  if (!alive_) alive_ = std::make_shared<bool>(true);
  return alive_;
}

}  // namespace stage
