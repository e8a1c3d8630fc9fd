/*
 * Gives each object a fresh liveness token and an id counted up from 1.
 */
#include "platform/engine/object.h"

namespace engine {

namespace {
int next_instance_id = 0;
}

Object::Object() : life_(std::make_shared<const int>(0)), instance_id_(++next_instance_id) {}

Object::~Object() = default;

}  // namespace engine
