#include "Engine/core/Ref.h"

#include <limits>
#include <vector>

#include "Engine/core/Immortal.h"

namespace engine {
namespace {

std::vector<RefPtr<const Ref>>& pool() { return immortal<std::vector<RefPtr<const Ref>>>(); }

}  // namespace

void Ref::release() const {
    if (--references > 0) return;
    if (alive) *alive = false;
    // A destructor may briefly hold its own object, which must not destroy it a second time.
    references = std::numeric_limits<int>::max() / 2;
    delete this;
}

const std::shared_ptr<bool>& Ref::aliveFlag() const {
    if (!alive) alive = std::make_shared<bool>(references < std::numeric_limits<int>::max() / 4);
    return alive;
}

void autorelease(const Ref* object) { pool().emplace_back(object); }

void drainAutoreleasePool() {
    while (!pool().empty()) std::exchange(pool(), {}).clear();
}

}  // namespace engine
