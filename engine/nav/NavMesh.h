#pragma once
// Navigation meshes built at run time from box colliders, and agents that follow paths on them.
// One mesh at a time is registered with the navigation system; agents plan on the registered one.
// Main loop only.
#include <memory>
#include <optional>
#include <vector>

#include "engine/media/Physics.h"
#include "engine/object/Behaviour.h"

namespace engine {

struct NavMeshBuildSettings {
    float agentRadius = 0.3f;
    float agentHeight = 2.0f;
    float agentClimb = 0.4f;
    float agentSlope = 45.0f;
    float voxelSize = 0.25f;   // horizontal cell size: a 2 m board tile spans eight
    float voxelHeight = 0.1f;
};

struct NavBounds {
    Vector3 center;
    Vector3 size{512, 4000, 512};
};

// A world-space box (corners of a box collider) used as build geometry.
struct NavBoxSource {
    Vector3 corners[8];
    static NavBoxSource From(const BoxCollider& box);
};

class NavMesh {
public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The box colliders of the loaded scenes on layerMask, as build sources.
    static std::vector<NavBoxSource> CollectSources(int layerMask, const NavBounds& bounds);
    // Null when the sources give no walkable surface.
    static std::shared_ptr<NavMesh> Build(const NavMeshBuildSettings& settings,
                                          const std::vector<NavBoxSource>& sources, const NavBounds& bounds);

    // The nearest point of the mesh to p within `extent` (half size of the search box).
    std::optional<Vector3> SamplePosition(Vector3 p, Vector3 extent = {2, 4, 2}) const;
    // Corner points of a straight path from `from` to `to` (both snapped to the mesh), `from` first.
    // Empty when either end is off the mesh or no path joins them.
    std::vector<Vector3> FindPath(Vector3 from, Vector3 to) const;
    int PolygonCount() const;

    // The navigation system's single registered mesh.
    static int Add(std::shared_ptr<NavMesh> mesh);  // a handle for Remove
    static void Remove(int handle);
    static std::shared_ptr<NavMesh> Active();

private:
    NavMesh();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Follows a path on the registered mesh at `speed`, turning to face where it goes.
class NavMeshAgent : public Behaviour {
public:
    float speed = 3.5f;
    float stoppingDistance = 0;

    // Plans at once; false (and no path) when the mesh is missing or no path is found.
    bool SetDestination(Vector3 target);
    void ResetPath();
    bool hasPath() const { return !corners_.empty(); }
    // Planning is synchronous: nothing is ever pending.
    bool pathPending() const { return false; }
    // Distance left along the path; 0 without a path.
    float remainingDistance() const;
    Vector3 destination() const { return destination_; }

    void Update() override;

private:
    std::vector<Vector3> corners_;  // still to reach
    Vector3 destination_;
};

}  // namespace engine
