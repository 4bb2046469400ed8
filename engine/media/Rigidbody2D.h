#pragma once
// A 2D body moved by its velocity, gravity and forces. Bodies are integrated once a frame in the
// Tweens phase (after Update, so forces added in Update act in the same frame), over
// Time::deltaTime: velocity += (Physics2D::gravity * gravityScale + force / mass) * dt, then
// velocity *= 1 / (1 + drag * dt), then the world position moves by velocity * dt. There are no
// collisions. gravityScale is 1 by default, as usual for such bodies; a body that should only
// glide sets it to 0.
#include "engine/object/Behaviour.h"
#include "engine/object/Math.h"

namespace engine {

enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Behaviour {
public:
    Vector2 velocity;
    float drag = 0;
    float gravityScale = 1;
    float mass = 1;  // values below 0.0001 count as 0.0001

    // Force: acts over the next integration step only. Impulse: changes the velocity at once.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    Vector2 position() const;

    // One integration step of `dt` seconds (the frame calls it; tests may too).
    void Step(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    float SafeMass() const { return mass < 0.0001f ? 0.0001f : mass; }
    Vector2 force_;
};

}  // namespace engine
