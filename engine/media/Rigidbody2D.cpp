/*
 * Integrates one body: AddForce changes the velocity or stores a force, and Step turns the stored
 * force, gravity and drag into movement. Enabling lists the body in PhysicsWorld, which steps it
 * each frame.
 */
#include "engine/media/Rigidbody2D.h"

#include "engine/media/Physics.h"
#include "engine/media/PhysicsWorld.h"
#include "engine/object/Transform.h"

namespace engine {

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (mode == ForceMode2D::Impulse) velocity = velocity + force * (1.0f / SafeMass());
    else force_ = force_ + force;
}

Vector2 Rigidbody2D::position() const {
    Vector3 p = transform()->position();
    return {p.x, p.y};
}

void Rigidbody2D::Step(float dt) {
    Vector2 accel = Physics2D::gravity * gravityScale + force_ * (1.0f / SafeMass());
    // A stored force acts in one step only, so a lasting push must be added every frame.
    force_ = {};
    velocity = velocity + accel * dt;
    if (drag > 0) velocity = velocity * (1.0f / (1.0f + drag * dt));
    Transform* t = transform();
    Vector3 p = t->position();
    // Uses the velocity just updated: from rest under gravity -9.81, a dt of 0.1 gives -0.981 and
    // moves y by -0.0981. z is kept.
    t->SetPosition({p.x + velocity.x * dt, p.y + velocity.y * dt, p.z});
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Current().bodies.push_back(this); }
void Rigidbody2D::OnDisable() { Unlist(PhysicsWorld::Current().bodies, this); }

}  // namespace engine
