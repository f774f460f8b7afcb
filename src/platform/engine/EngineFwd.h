// Forward declarations of the engine's scene types, for headers that only
// pass pointers around. Including the full headers of one another is what tied
// Component, Transform and GameObject into a knot; this file breaks it.
#pragma once

namespace platform {

class Object;
class Component;
class Transform;
class GameObject;
class Collider;
class Engine;

}  // namespace platform
