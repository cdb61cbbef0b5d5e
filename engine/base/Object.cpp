#include "engine/base/Object.h"

#include <vector>

namespace engine {
namespace {

// Never destroyed: static pointers let go of their objects while the process ends.
std::vector<Object*>& candidates()
{
    static auto* objects = new std::vector<Object*>;
    return *objects;
}

} // namespace

Object::~Object()
{
    if (alive_)
        *alive_ = false;
}

void Object::collect()
{
    while (!candidates().empty()) {
        Object* object = candidates().back();
        candidates().pop_back();
        if (object->keepers_ > 0) {
            object->offered_ = false;
            continue;
        }
        // Weak pointers must not lead to it while its destructors run.
        if (object->alive_)
            *object->alive_ = false;
        delete object;
    }
}

void Object::letGo()
{
    if (--keepers_ == 0)
        offerForCollection();
}

void Object::offerForCollection()
{
    if (!std::exchange(offered_, true))
        candidates().push_back(this);
}

const std::shared_ptr<bool>& Object::aliveFlag()
{
    if (!alive_)
        alive_ = std::make_shared<bool>(true);
    return alive_;
}

} // namespace engine
