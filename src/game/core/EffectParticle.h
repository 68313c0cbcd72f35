#pragma once
// A particle system of the effect layer and the node that owns it (the tool or
// item it follows). Plain pointers: the system is a child of the effect layer.

namespace platform {
class Node;
class ParticleSystem;
}  // namespace platform

namespace game {

struct EFFECTPARTICLE {
    platform::Node* owner = nullptr;
    platform::ParticleSystem* particle = nullptr;
};

}  // namespace game
