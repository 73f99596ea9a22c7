/*
 * Looks up each host method by name and signature at the moment of the call, so a host that lacks
 * one is noticed here and not by the caller.
 */
#include "core/LYJNIManager.h"

#include "platform/base/host_methods.h"
#include "utils/prelude.h"

namespace heartroom {
namespace {

Value call_or_complain(const char* name, const char* signature, const Value& argument = {}) {
  if (const HostMethod method = find_host_method(name, signature)) return method(argument);
  log_line("falied photo.");
  return {};
}

}  // namespace

void LYJNIManager::Java_takePhoto(int mode) { call_or_complain("Java_takePhotoes", "(I)V", mode); }

std::string LYJNIManager::getPhotoPath() {
  return call_or_complain("getPhotoPath", "()Ljava/lang/String;").as_text();
}

// Stays silent when the method is missing, unlike the photo calls.
void LYJNIManager::setpathStatus(bool ready) {
  if (const HostMethod method = find_host_method("setpathStatus", "(Z)V")) method(ready);
}

bool LYJNIManager::getpathStatus() {
  const HostMethod method = find_host_method("getpathStatus", "()Z");
  // A missing method reads as "not ready".
  return method && method({}).as_bool();
}

}  // namespace heartroom
