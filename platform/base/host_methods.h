#pragma once

#include <functional>
#include <string>

#include "platform/base/Value.h"

// Services that the host program offers to the application, found by name and signature.
namespace stage {

/// Takes its one argument, or nothing, and returns its result, or nothing.
using HostMethod = std::function<Value(const Value& argument)>;

void define_host_method(const std::string& name, const std::string& signature, HostMethod method);
/// Empty when the host has no such method.
HostMethod find_host_method(const std::string& name, const std::string& signature);

}  // namespace stage
