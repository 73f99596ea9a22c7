/*
 * Keeps the host's methods in one shared map keyed by name and signature together, so one name can
 * have several methods.
 */
#include "platform/base/host_methods.h"

#include <map>

#include "platform/base/shared.h"

namespace stage {
namespace {

using Table = std::map<std::pair<std::string, std::string>, HostMethod>;

}  // namespace

void define_host_method(const std::string& name, const std::string& signature, HostMethod method) {
  // Defining the same pair again replaces the earlier method.
  shared<Table>()[{name, signature}] = std::move(method);
}

HostMethod find_host_method(const std::string& name, const std::string& signature) {
  const auto found = shared<Table>().find({name, signature});
  return found == shared<Table>().end() ? nullptr : found->second;
}

}  // namespace stage
