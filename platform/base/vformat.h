/*
 * Lets variadic functions share one formatter; they still end `arguments` themselves.
 */
#pragma once

#include <cstdarg>
#include <string>

namespace stage {

[[gnu::format(printf, 1, 0)]] std::string vformat(const char* pattern, std::va_list arguments);

}  // namespace stage
