/*
 * Keeps one shared list of observations and calls the handlers whose name matches a post. Handlers
 * may post, add or remove while a delivery runs, so `deliver` walks its own list of shared
 * pointers, and `forget_if` clears the observer in each removed entry to make such a delivery skip
 * it.
 */
#include "platform/base/notifications.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/shared.h"

namespace stage {
namespace {

struct Observation {
  Weak<Object> observer;
  std::string name;
  NoticeHandler handler;
};

using Observations = std::vector<std::shared_ptr<Observation>>;

/// Also sweeps out what destroyed observers left behind.
template <class Predicate>
void forget_if(Predicate unwanted) {
  // Holds the entries until the function ends, so destroying a handler and its captures cannot
  // disturb the walk over the shared list.
  Observations forgotten;
  for (const auto& observation : shared<Observations>()) {
    if (!observation->observer || unwanted(*observation)) forgotten.push_back(observation);
  }
  for (const auto& observation : forgotten) {
    observation->observer = nullptr;
    std::erase(shared<Observations>(), observation);
  }
}

void deliver(std::string_view name, const Notice& notice) {
  Observations audience;
  for (const auto& observation : shared<Observations>()) {
    if (observation->name == name) audience.push_back(observation);
  }
  for (const auto& observation : audience) {
    // The reference keeps the observer alive while its handler runs, even if the handler drops the
    // last other one.
    if (const Ref<Object> alive = observation->observer.get()) observation->handler(notice);
  }
}

}  // namespace

void post(std::string_view name, int number) { deliver(name, {.number = number}); }

void post_object(std::string_view name, std::any object) {
  deliver(name, {.object = std::move(object)});
}

void add_observer(Object& observer, std::string_view name, NoticeHandler handler) {
  // Removes no live observer; it just sweeps before the list grows.
  forget_if([](const Observation&) { return false; });
  Observations& all = shared<Observations>();
  const bool known = std::ranges::any_of(all, [&](const auto& observation) {
    return observation->observer.get() == &observer && observation->name == name;
  });
  if (known) return;
  all.push_back(
      std::make_shared<Observation>(Observation{&observer, std::string(name), std::move(handler)}));
}

void remove_observer(const Object& observer, std::string_view name) {
  forget_if(
      [&](const Observation& it) { return it.observer.get() == &observer && it.name == name; });
}

void remove_observer(const Object& observer) {
  forget_if([&](const Observation& it) { return it.observer.get() == &observer; });
}

}  // namespace stage
