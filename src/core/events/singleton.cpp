/*
 * Creates and logs the node, under the persistent root, to which Singleton::Instance adds a
 * manager that does not exist yet.
 */
#include "core/events/singleton.h"

#include "core/log.h"

namespace orv {

Node& MakeSingletonNode(std::string_view className) {
  Node& node = TheScene().Persistent().AddChild(Format("(singleton) {}", className));
  Log(Format(
      "[Singleton] An instance of {} was needed in the scene, so '{}' was created to survive scene loads.",
      className, node.name));
  return node;
}

}  // namespace orv
