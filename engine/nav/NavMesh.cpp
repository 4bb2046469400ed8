/*
 * Builds a navigation mesh from box colliders with Recast, answers point and path queries on it
 * with Detour, and moves agents along the paths. CollectSources gathers boxes, Build turns them
 * into a mesh, and Add makes that mesh the active one. An agent's SetDestination asks the active
 * mesh for a path once and stores its corners; Update then walks them frame by frame. A mesh
 * replaced later does not change a route already stored.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include "engine/loop/Time.h"
#include "engine/media/PhysicsWorld.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace engine {

// Owns the Detour objects. The query works on the mesh, so it is freed first; both free functions
// accept null, which lets a half-built mesh be dropped.
struct NavMesh::Impl {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    int polygons = 0;
    ~Impl() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
};

namespace {

// Owns the intermediate results of Build, so that each early return frees whatever has been
// allocated up to then.
struct RecastParts {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* chf = nullptr;
    rcContourSet* cset = nullptr;
    rcPolyMesh* pmesh = nullptr;
    rcPolyMeshDetail* dmesh = nullptr;
    ~RecastParts() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
    }
};

// The 12 triangles of a box, each face clockwise seen from outside: Recast takes that winding for
// an outward normal, so the top face (4..7) is the walkable one and the bottom face is not.
constexpr int kBoxTris[12][3] = {{0, 1, 2}, {0, 2, 3}, {4, 6, 5}, {4, 7, 6}, {0, 5, 1}, {0, 4, 5},
                                 {1, 6, 2}, {1, 5, 6}, {2, 7, 3}, {2, 6, 7}, {3, 4, 0}, {3, 7, 4}};

// Handles only grow and are not reused. After Add returns 1 and then 2, a late Remove(1) finds
// nothing and leaves the newer mesh in place.
struct Registry {
    int next = 0;
    std::map<int, std::shared_ptr<NavMesh>> meshes;
};
Registry& Meshes() {
    static Registry r;
    return r;
}

}  // namespace

// Takes the corners to world space, so the object's rotation and scale are included. The order of
// the corners must match the indices in kBoxTris: for size (2, 1, 4) corner 6 is center + (1, 0.5,
// 2), on the top ring.
NavBoxSource NavBoxSource::From(const BoxCollider& box) {
    NavBoxSource s;
    const Transform* t = box.transform();
    Vector3 h = box.size * 0.5f;
    // Bottom ring 0..3, top ring 4..7, both counter-clockwise seen from above.
    const Vector3 local[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z},
                              {-h.x, h.y, -h.z},  {h.x, h.y, -h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
    for (int i = 0; i < 8; ++i) s.corners[i] = t->TransformPoint(box.center + local[i]);
    return s;
}

NavMesh::NavMesh() : impl_(std::make_unique<Impl>()) {}
NavMesh::~NavMesh() = default;

// Only box colliders count, and a box is chosen by its centre alone. With bounds from -5 to 5, a
// box centred at x 5.5 is left out even if it reaches inside, while one centred at 4.5 is kept
// whole; Build clips the part that sticks out.
std::vector<NavBoxSource> NavMesh::CollectSources(int layerMask, const NavBounds& bounds) {
    std::vector<NavBoxSource> out;
    Vector3 lo = bounds.center - bounds.size * 0.5f, hi = bounds.center + bounds.size * 0.5f;
    for (Collider* c : PhysicsWorld::Current().Colliders(layerMask)) {
        auto* box = dynamic_cast<BoxCollider*>(c);
        if (!box) continue;
        NavBoxSource s = NavBoxSource::From(*box);
        Vector3 p = box->transform()->TransformPoint(box->center);
        if (p.x < lo.x || p.y < lo.y || p.z < lo.z || p.x > hi.x || p.y > hi.y || p.z > hi.z) continue;
        out.push_back(s);
    }
    return out;
}

// Runs the Recast steps from triangles to polygons, then packs the result for Detour. Returns null
// when there are no sources, when nothing lies within the bounds, when no walkable polygon remains
// or when a step fails, so callers must check the result before using it.
std::shared_ptr<NavMesh> NavMesh::Build(const NavMeshBuildSettings& st, const std::vector<NavBoxSource>& sources,
                                        const NavBounds& bounds) {
    if (sources.empty()) return nullptr;
    std::vector<float> verts;
    std::vector<int> tris;
    for (const auto& s : sources) {
        // Index of this box's first corner: for the second box it is 8, so the triangle {4, 6, 5}
        // becomes {12, 14, 13}.
        int base = int(verts.size() / 3);
        for (const auto& c : s.corners) verts.insert(verts.end(), {c.x, c.y, c.z});
        for (const auto& t : kBoxTris) tris.insert(tris.end(), {base + t[0], base + t[1], base + t[2]});
    }
    const int nv = int(verts.size() / 3), nt = int(tris.size() / 3);

    // The grid covers the sources (with a margin), clipped to the bounds: a board is far smaller
    // than the bounds, and the grid's cost grows with its area.
    float bmin[3], bmax[3];
    rcCalcBounds(verts.data(), nv, bmin, bmax);
    const float lo[3] = {bounds.center.x - bounds.size.x / 2, bounds.center.y - bounds.size.y / 2,
                         bounds.center.z - bounds.size.z / 2};
    const float hi[3] = {bounds.center.x + bounds.size.x / 2, bounds.center.y + bounds.size.y / 2,
                         bounds.center.z + bounds.size.z / 2};
    for (int i = 0; i < 3; ++i) {
        bmin[i] = std::max(bmin[i] - 1.0f, lo[i]);
        // Upwards the margin is the agent's height, which leaves headroom over the highest source.
        // Sources from y 0 to 1 with an agent 2 high give a grid from -1 to 3, unless the bounds
        // end sooner.
        bmax[i] = std::min(bmax[i] + (i == 1 ? st.agentHeight : 1.0f), hi[i]);
        // An empty range on any axis means that the sources lie outside the bounds.
        if (bmin[i] >= bmax[i]) return nullptr;
    }

    rcConfig cfg{};
    cfg.cs = st.voxelSize;
    cfg.ch = st.voxelHeight;
    cfg.walkableSlopeAngle = st.agentSlope;
    // Recast wants these limits in voxels. Height and radius round up and climb rounds down, so
    // that rounding never lets an agent through where it would not fit: with voxels 0.3 high, a
    // height of 2 becomes 7 and a climb of 0.4 becomes 1.
    cfg.walkableHeight = int(std::ceil(st.agentHeight / cfg.ch));
    cfg.walkableClimb = int(std::floor(st.agentClimb / cfg.ch));
    cfg.walkableRadius = int(std::ceil(st.agentRadius / cfg.cs));
    cfg.maxEdgeLen = int(12 / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 4;
    cfg.mergeRegionArea = 400;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    rcVcopy(cfg.bmin, bmin);
    rcVcopy(cfg.bmax, bmax);
    // Here height counts the cells along z, not upwards.
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    RecastParts p;
    p.solid = rcAllocHeightfield();
    if (!p.solid || !rcCreateHeightfield(&ctx, *p.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return nullptr;
    // Triangles start as not walkable, because the marking step only sets those that are flat
    // enough and leaves the rest as they are. The steep ones are rasterized too and so still act
    // as obstacles.
    std::vector<unsigned char> areas(nt, 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), nt, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *p.solid, cfg.walkableClimb))
        return nullptr;
    // The order matters: this filter can make spans walkable again, so it must run before the
    // ledge filter or it would undo that one's work.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *p.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *p.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *p.solid);
    p.chf = rcAllocCompactHeightfield();
    if (!p.chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *p.solid, *p.chf))
        return nullptr;
    // Shrinks the walkable area by the agent's radius. Paths can then treat the agent as a point
    // and still keep its body clear of walls and edges.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *p.chf)) return nullptr;
    // The monotone partition needs no distance field, so none is built first. The 0 is the border
    // size, as the mesh is a single tile.
    if (!rcBuildRegionsMonotone(&ctx, *p.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return nullptr;
    p.cset = rcAllocContourSet();
    if (!p.cset || !rcBuildContours(&ctx, *p.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *p.cset)) return nullptr;
    p.pmesh = rcAllocPolyMesh();
    if (!p.pmesh || !rcBuildPolyMesh(&ctx, *p.cset, cfg.maxVertsPerPoly, *p.pmesh)) return nullptr;
    p.dmesh = rcAllocPolyMeshDetail();
    if (!p.dmesh || !rcBuildPolyMeshDetail(&ctx, *p.pmesh, *p.chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                                           *p.dmesh))
        return nullptr;
    if (p.pmesh->npolys == 0) return nullptr;
    // Recast leaves the flags at 0, and Detour's default filter rejects polygons without a flag.
    // Without this loop, queries would find nothing.
    for (int i = 0; i < p.pmesh->npolys; ++i) p.pmesh->flags[i] = 1;

    dtNavMeshCreateParams params{};
    params.verts = p.pmesh->verts;
    params.vertCount = p.pmesh->nverts;
    params.polys = p.pmesh->polys;
    params.polyAreas = p.pmesh->areas;
    params.polyFlags = p.pmesh->flags;
    params.polyCount = p.pmesh->npolys;
    params.nvp = p.pmesh->nvp;
    params.detailMeshes = p.dmesh->meshes;
    params.detailVerts = p.dmesh->verts;
    params.detailVertsCount = p.dmesh->nverts;
    params.detailTris = p.dmesh->tris;
    params.detailTriCount = p.dmesh->ntris;
    // These three are in world units, unlike the voxel counts in cfg. The vertices above stay in
    // voxels, and bmin, cs and ch tell Detour how to convert them.
    params.walkableHeight = st.agentHeight;
    params.walkableRadius = st.agentRadius;
    params.walkableClimb = st.agentClimb;
    rcVcopy(params.bmin, p.pmesh->bmin);
    rcVcopy(params.bmax, p.pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return nullptr;

    std::shared_ptr<NavMesh> out(new NavMesh());
    out->impl_->mesh = dtAllocNavMesh();
    // DT_TILE_FREE_DATA hands data to the mesh, which frees it along with the tile; it must not be
    // freed here after a successful init.
    if (!out->impl_->mesh || dtStatusFailed(out->impl_->mesh->init(data, size, DT_TILE_FREE_DATA))) {
        if (!out->impl_->mesh) dtFree(data);
        return nullptr;
    }
    out->impl_->query = dtAllocNavMeshQuery();
    if (!out->impl_->query || dtStatusFailed(out->impl_->query->init(out->impl_->mesh, 2048))) return nullptr;
    out->impl_->polygons = p.pmesh->npolys;
    return out;
}

int NavMesh::PolygonCount() const { return impl_->polygons; }

// Searches the box from p - extent to p + extent, so extent holds half sizes. Detour reports
// success with a zero ref when the box holds no polygon, hence both checks.
std::optional<Vector3> NavMesh::SamplePosition(Vector3 p, Vector3 extent) const {
    dtQueryFilter filter;
    const float c[3] = {p.x, p.y, p.z}, e[3] = {extent.x, extent.y, extent.z};
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(impl_->query->findNearestPoly(c, e, &filter, &ref, nearest)) || !ref) return std::nullopt;
    return Vector3{nearest[0], nearest[1], nearest[2]};
}

// Snaps both ends to the mesh, finds the chain of polygons between them and pulls it straight into
// corner points. The result starts at the snapped start and ends at the snapped target; it is
// empty when either end is off the mesh or the target cannot be reached.
std::vector<Vector3> NavMesh::FindPath(Vector3 from, Vector3 to) const {
    dtQueryFilter filter;
    // An end may lie up to 2 units sideways and 4 units up or down from the search centre.
    const float e[3] = {2, 4, 2};
    const float a[3] = {from.x, from.y, from.z}, b[3] = {to.x, to.y, to.z};
    dtPolyRef startRef = 0, endRef = 0;
    float sp[3], ep[3];
    dtNavMeshQuery* q = impl_->query;
    if (dtStatusFailed(q->findNearestPoly(a, e, &filter, &startRef, sp)) || !startRef) return {};
    if (dtStatusFailed(q->findNearestPoly(b, e, &filter, &endRef, ep)) || !endRef) return {};
    // A route through more polygons than this is cut short, fails the check of the last polygon
    // and counts as unreachable.
    constexpr int kMax = 256;
    dtPolyRef polys[kMax];
    int npolys = 0;
    if (dtStatusFailed(q->findPath(startRef, endRef, sp, ep, &filter, polys, &npolys, kMax)) || npolys == 0) return {};
    // A partial path ends elsewhere: the target cannot be reached.
    if (polys[npolys - 1] != endRef) return {};
    float straight[kMax * 3];
    int n = 0;
    if (dtStatusFailed(q->findStraightPath(sp, ep, polys, npolys, straight, nullptr, nullptr, &n, kMax))) return {};
    std::vector<Vector3> out;
    for (int i = 0; i < n; ++i) out.push_back({straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]});
    return out;
}

int NavMesh::Add(std::shared_ptr<NavMesh> mesh) {
    auto& r = Meshes();
    r.meshes.clear();  // one mesh at a time
    int handle = ++r.next;
    r.meshes[handle] = std::move(mesh);
    return handle;
}

void NavMesh::Remove(int handle) { Meshes().meshes.erase(handle); }

// The caller shares ownership, so a mesh in use survives being replaced or removed.
std::shared_ptr<NavMesh> NavMesh::Active() {
    auto& r = Meshes();
    return r.meshes.empty() ? nullptr : r.meshes.rbegin()->second;
}

// The old route is dropped first, so a failed call also stops the agent. On success destination_
// becomes the last corner, the target as snapped to the mesh; on failure it keeps the target as
// given.
bool NavMeshAgent::SetDestination(Vector3 target) {
    corners_.clear();
    destination_ = target;
    auto mesh = NavMesh::Active();
    if (!mesh) return false;
    auto path = mesh->FindPath(transform()->position(), target);
    if (path.empty()) return false;
    // The first corner is where the agent already stands (snapped onto the mesh).
    corners_.assign(path.begin() + 1, path.end());
    // A path of one point means that start and target snapped to the same place. Keeping that
    // point still moves the agent exactly onto the mesh.
    if (corners_.empty()) corners_.push_back(path.front());
    destination_ = corners_.back();
    return true;
}

void NavMeshAgent::ResetPath() { corners_.clear(); }

// Measures along the corners, not straight to the goal. From (0, 0, 0) through (3, 0, 0) to (3, 0,
// 4) with stoppingDistance 1 it returns 3 + 4 - 1 = 6. Without a route it returns 0, just as after
// arrival.
float NavMeshAgent::remainingDistance() const {
    if (corners_.empty()) return 0;
    float d = 0;
    Vector3 at = transform()->position();
    for (const auto& c : corners_) {
        d += Vector3::Distance(at, c);
        at = c;
    }
    return std::max(0.0f, d - stoppingDistance);
}

void NavMeshAgent::Update() {
    // The distance this frame allows, which may span several corners: with a budget of 1 and a
    // corner 0.4 away, the remaining 0.6 goes towards the next one, so agents do not lose speed at
    // corners.
    float budget = speed * Time::deltaTime;
    Transform* t = transform();
    while (!corners_.empty() && budget > 0) {
        Vector3 at = t->position(), next = corners_.front();
        Vector3 flat{next.x - at.x, 0, next.z - at.z};
        // Leaving out y keeps the agent upright on slopes. When the corner is straight above,
        // below or already reached there is no heading, so the old rotation stays.
        if (flat.Magnitude() > 1e-4f) t->SetRotation(Quaternion::LookRotation(flat.Normalized()));
        float d = Vector3::Distance(at, next);
        if (d <= budget) {
            t->SetPosition(next);
            budget -= d;
            corners_.erase(corners_.begin());
        } else {
            // Here d is larger than budget, which is above 0, so the division is sound and the
            // step ends short of the corner.
            t->SetPosition(at + (next - at) * (budget / d));
            budget = 0;
        }
    }
}

}  // namespace engine
