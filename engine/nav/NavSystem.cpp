/*
 * Bakes walkable triangles into Detour mesh data, opens that data as the current mesh and moves
 * the agents over it as a crowd. Build is Bake followed by Load, which replaces mesh, query and
 * crowd together and puts the listed agents in again. An enabled agent is always listed but holds
 * a crowd slot only when it was found near the mesh; an mCrowdIndex of -1 means it is waiting.
 * Update copies agent settings into the crowd, steps it, then writes positions and velocities
 * back.
 */
#include "engine/nav/NavSystem.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/LibraryTime.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"

namespace engine {

namespace {
constexpr int kMaxAgents = 128;
constexpr float kMaxAgentRadius = 2.0f;
// Half sizes of the search box: a point finds the mesh up to 2 units to each side and 4 units
// above or below.
constexpr float kQueryExtents[3] = {2.0f, 4.0f, 2.0f};
constexpr float kArriveTolerance = 0.05f;

struct NavMeshDeleter {
    void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};
struct QueryDeleter {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
struct CrowdDeleter {
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};
}  // namespace

// Members are destroyed from the last to the first, so crowd and query go before the mesh they
// point into.
struct NavSystem::Impl {
    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh;
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd;
    dtQueryFilter filter;
    std::vector<NavMeshAgent*> agents;  // enabled agents; each leaves on disable and destruction
    // What the last step left for a crowd slot: a transform that differs from position was moved
    // from outside, and an agent flag that differs from stopped has changed since.
    struct Written {
        Vector3 position;
        bool stopped = false;
    };
    std::vector<Written> written = std::vector<Written>(kMaxAgents);

    // Detour reports success with a zero ref when the search box holds no polygon, so both are
    // tested; ref and out are for use only when this returns true.
    bool Nearest(Vector3 p, dtPolyRef& ref, Vector3& out) const {
        if (!query) return false;
        float pos[3] = {p.x, p.y, p.z}, nearest[3];
        ref = 0;
        if (dtStatusFailed(query->findNearestPoly(pos, kQueryExtents, &filter, &ref, nearest)) || ref == 0)
            return false;
        out = {nearest[0], nearest[1], nearest[2]};
        return true;
    }

    // A stopped agent gets speed 0 instead of leaving the crowd, so others still steer round it.
    // The default radius of 0.4 gives a neighbour range of 4.8.
    dtCrowdAgentParams Params(const NavMeshAgent& a) const {
        dtCrowdAgentParams p{};
        p.radius = std::min(a.radius(), kMaxAgentRadius);
        p.height = a.height();
        p.maxAcceleration = a.acceleration();
        p.maxSpeed = a.isStopped() ? 0.0f : a.speed();
        p.collisionQueryRange = p.radius * 12.0f;
        p.pathOptimizationRange = p.radius * 30.0f;
        p.updateFlags =
            DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
        p.obstacleAvoidanceType = 0;
        p.separationWeight = 1.0f;
        return p;
    }

    // Puts the agent into the crowd where its object stands; false when it is not near the mesh.
    bool Add(NavMeshAgent& a) {
        if (!crowd || a.mCrowdIndex >= 0) return a.mCrowdIndex >= 0;
        dtPolyRef ref;
        Vector3 on;
        if (!Nearest(a.transform()->position(), ref, on)) return false;
        float pos[3] = {on.x, on.y, on.z};
        dtCrowdAgentParams p = Params(a);
        const int idx = crowd->addAgent(pos, &p);
        if (idx < 0) {
            Log::Warning("Navigation crowd is full; agent not added: " + a.name());
            return false;
        }
        a.mCrowdIndex = idx;
        a.transform()->SetPosition(on);
        // Recorded as the transform reads it back, or the next Update could take the snap for an
        // outside move. The flag starts false, so an agent that is stopped gets its target dropped
        // on the next step.
        written[idx] = {a.transform()->position(), false};
        if (a.mHasPath) Request(a);
        return true;
    }

    // Gives up the slot but keeps mHasPath and mDestination, so a later Add asks for the same path
    // again.
    void Remove(NavMeshAgent& a) {
        if (crowd && a.mCrowdIndex >= 0) crowd->removeAgent(a.mCrowdIndex);
        a.mCrowdIndex = -1;
        a.mVelocity = Vector3::zero();
    }

    bool Request(NavMeshAgent& a) {
        dtPolyRef ref;
        Vector3 on;
        if (!Nearest(a.mDestination, ref, on)) return false;
        float pos[3] = {on.x, on.y, on.z};
        return crowd->requestMoveTarget(a.mCrowdIndex, ref, pos);
    }
};

NavSystem::NavSystem() : mImpl(std::make_unique<Impl>()) {}
NavSystem::~NavSystem() = default;

NavSystem& NavSystem::Get() {
    static NavSystem* instance = [] {
        auto* s = new NavSystem();  // never freed: agents may leave while statics tear down
        Engine::AddSystem(std::shared_ptr<NavSystem>(s, [](NavSystem*) {}));
        return s;
    }();
    return *instance;
}

namespace {
// Runs during static initialisation, so the system is registered even if no agent or mesh call
// reaches Get.
const bool kRegistered = [] {
    NavSystem::Get();
    return true;
}();
}  // namespace

// Slots are void once the crowd is gone, so the listed agents go back to -1; they stay in the list
// for Load to add again.
void NavSystem::Clear() {
    for (NavMeshAgent* a : mImpl->agents) a->mCrowdIndex = -1;
    mImpl->crowd.reset();
    mImpl->query.reset();
    mImpl->mesh.reset();
}

bool NavSystem::HasMesh() const { return mImpl->mesh != nullptr; }

bool NavSystem::Build(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                      const NavMeshBuildSettings& s) {
    Clear();
    const std::vector<unsigned char> data = Bake(vertices, triangles, s);
    return !data.empty() && Load(data.data(), data.size());
}

std::vector<unsigned char> NavSystem::Bake(const std::vector<Vector3>& vertices,
                                           const std::vector<int>& triangles, const NavMeshBuildSettings& s) {
    const int nv = static_cast<int>(vertices.size());
    std::vector<float> verts;
    verts.reserve(vertices.size() * 3);
    for (const Vector3& v : vertices) verts.insert(verts.end(), {v.x, v.y, v.z});
    std::vector<int> tris;
    // Leftover indices are ignored (8 indices give 2 triangles), and a triangle with an index
    // outside the vertices is skipped.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= nv || b >= nv || c >= nv) continue;
        // Recast takes a face as walkable when cross(b - a, c - a) points up.
        Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        // Corners (0,0,0), (1,0,0), (0,0,1) give n.y = -1, so the last two are swapped and the
        // face points up.
        if (n.y < 0) std::swap(b, c);
        tris.insert(tris.end(), {a, b, c});
    }
    const int nt = static_cast<int>(tris.size() / 3);
    if (nv == 0 || nt == 0) {
        Log::Error("NavMesh: no walkable triangles to build from");
        return {};
    }

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Agent sizes in whole cells, rounded to the strict side: height and radius up, climb down.
    // The defaults give 20, 4 and 2; a cellHeight of 0.15 would give 14 cells of height (from
    // 13.3) and 2 of climb (from 2.7).
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Counted in cells: at the default size of 0.2 an isolated region under 64 cells (2.56 square
    // units) is dropped, and one under 400 is merged into a neighbour where possible.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(verts.data(), nv, cfg.bmin, cfg.bmax);
    // A cell of margin on every side: flat or thin geometry would otherwise give an empty grid.
    for (int i = 0; i < 3; ++i) {
        cfg.bmin[i] -= cfg.cs;
        cfg.bmax[i] += cfg.cs;
    }
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    struct Parts {
        rcHeightfield* hf = rcAllocHeightfield();
        rcCompactHeightfield* chf = rcAllocCompactHeightfield();
        rcContourSet* cset = rcAllocContourSet();
        rcPolyMesh* pmesh = rcAllocPolyMesh();
        rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
        ~Parts() {
            rcFreeHeightField(hf);
            rcFreeCompactHeightfield(chf);
            rcFreeContourSet(cset);
            rcFreePolyMesh(pmesh);
            rcFreePolyMeshDetail(dmesh);
        }
    } p;
    std::vector<unsigned char> areas(static_cast<size_t>(nt), 0);
    bool ok = rcCreateHeightfield(&ctx, *p.hf, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch);
    if (ok) {
        rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts.data(), nv, tris.data(), nt,
                                areas.data());
        ok = rcRasterizeTriangles(&ctx, verts.data(), nv, tris.data(), areas.data(), nt, *p.hf,
                                  cfg.walkableClimb);
    }
    if (ok) {
        // The order counts: the low obstacle filter would override the ledge filter if it ran
        // after it.
        rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *p.hf);
        rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *p.hf);
        rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *p.hf);
        // Each stage reads the one before, and the chain stops at the first failure. Eroding by
        // the agent radius keeps agent centres off the walls, and the regions need the distance
        // field.
        ok = rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *p.hf, *p.chf) &&
             rcErodeWalkableArea(&ctx, cfg.walkableRadius, *p.chf) && rcBuildDistanceField(&ctx, *p.chf) &&
             rcBuildRegions(&ctx, *p.chf, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
             rcBuildContours(&ctx, *p.chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *p.cset) &&
             rcBuildPolyMesh(&ctx, *p.cset, cfg.maxVertsPerPoly, *p.pmesh) &&
             rcBuildPolyMeshDetail(&ctx, *p.pmesh, *p.chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                                   *p.dmesh);
    }
    if (!ok || p.pmesh->npolys == 0) {
        Log::Error("NavMesh: the walkable geometry gave no navigation polygons");
        return {};
    }
    // A query filter passes a polygon when its flags share a bit with the include mask, so flag 0
    // shuts a polygon out of searches and 1 lets it in.
    for (int i = 0; i < p.pmesh->npolys; ++i)
        p.pmesh->flags[i] = p.pmesh->areas[i] == RC_WALKABLE_AREA ? 1 : 0;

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
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, p.pmesh->bmin);
    rcVcopy(params.bmax, p.pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        Log::Error("NavMesh: Detour refused the polygon mesh");
        return {};
    }
    std::vector<unsigned char> out(data, data + size);
    dtFree(data);
    return out;
}

bool NavSystem::Load(const unsigned char* bytes, size_t size) {
    Clear();
    if (!bytes || size == 0 || size > static_cast<size_t>(std::numeric_limits<int>::max())) {
        Log::Error("NavMesh: no mesh data to open");
        return {};
    }
    // Detour frees the tile data with the mesh, so it gets a copy of its own.
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(size), DT_ALLOC_PERM));
    if (!data) return {};
    std::memcpy(data, bytes, size);
    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh(dtAllocNavMesh());
    if (dtStatusFailed(mesh->init(data, static_cast<int>(size), DT_TILE_FREE_DATA))) {
        // The mesh takes over the data only when init succeeds; after a failure it still has to be
        // freed here.
        dtFree(data);
        Log::Error("NavMesh: Detour could not open the mesh data");
        return {};
    }
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd(dtAllocCrowd());
    if (dtStatusFailed(query->init(mesh.get(), 2048)) ||
        !crowd->init(kMaxAgents, kMaxAgentRadius, mesh.get())) {
        Log::Error("NavMesh: could not set up the query or the crowd");
        return {};
    }
    // The new objects are taken over only when all three are ready; an earlier return leaves no
    // mesh, as Clear has already run.
    mImpl->mesh = std::move(mesh);
    mImpl->query = std::move(query);
    mImpl->crowd = std::move(crowd);
    mImpl->filter = dtQueryFilter();
    for (NavMeshAgent* a : mImpl->agents) mImpl->Add(*a);
    return true;
}

bool NavSystem::SamplePosition(Vector3 point, Vector3& onMesh, float maxDistance) const {
    dtPolyRef ref;
    Vector3 out;
    if (!mImpl->Nearest(point, ref, out) || Vector3::Distance(out, point) > maxDistance) return false;
    onMesh = out;
    return true;
}

// Both ends are moved onto the mesh; findPath gives the polygons to cross, and findStraightPath
// pulls a line through them to get the corners. Each list holds at most 256 entries, with three
// floats to a corner.
std::vector<Vector3> NavSystem::CalculatePath(Vector3 from, Vector3 to) const {
    std::vector<Vector3> out;
    dtPolyRef a, b;
    Vector3 pa, pb;
    if (!mImpl->Nearest(from, a, pa) || !mImpl->Nearest(to, b, pb)) return out;
    constexpr int kMax = 256;
    dtPolyRef polys[kMax];
    int count = 0;
    float s[3] = {pa.x, pa.y, pa.z}, e[3] = {pb.x, pb.y, pb.z};
    if (dtStatusFailed(mImpl->query->findPath(a, b, s, e, &mImpl->filter, polys, &count, kMax)) || count == 0)
        return out;
    float straight[kMax * 3];
    int n = 0;
    mImpl->query->findStraightPath(s, e, polys, count, straight, nullptr, nullptr, &n, kMax);
    for (int i = 0; i < n; ++i) out.push_back({straight[i * 3], straight[i * 3 + 1], straight[i * 3 + 2]});
    return out;
}

// The agent is listed once and stays listed even when Add fails, so Update tries again each step
// until it is near a mesh.
void NavSystem::Join(NavMeshAgent* agent) {
    if (std::find(mImpl->agents.begin(), mImpl->agents.end(), agent) == mImpl->agents.end())
        mImpl->agents.push_back(agent);
    mImpl->Add(*agent);
}

void NavSystem::Leave(NavMeshAgent* agent) {
    auto it = std::find(mImpl->agents.begin(), mImpl->agents.end(), agent);
    if (it == mImpl->agents.end()) return;
    mImpl->Remove(*agent);
    mImpl->agents.erase(it);
}

bool NavSystem::SetDestination(NavMeshAgent* agent, Vector3 target) {
    if (!agent->isActiveAndEnabled() || !mImpl->Add(*agent)) return false;
    dtPolyRef ref;
    Vector3 on;
    if (!mImpl->Nearest(target, ref, on)) return false;
    // The same destination again (a follower asking every frame) keeps the path it has.
    const dtCrowdAgent* ag = mImpl->crowd->getAgent(agent->mCrowdIndex);
    // Compares with the last accepted destination, so small shifts add up: at 0.03 a call the
    // first keeps the path and the second, 0.06 away, asks anew. A target already reached has
    // state NONE and is asked for again.
    if (agent->mHasPath && ag && ag->targetState != DT_CROWDAGENT_TARGET_NONE &&
        ag->targetState != DT_CROWDAGENT_TARGET_FAILED && Vector3::Distance(on, agent->mDestination) < 0.05f)
        return true;
    float pos[3] = {on.x, on.y, on.z};
    if (!mImpl->crowd->requestMoveTarget(agent->mCrowdIndex, ref, pos)) return false;
    agent->mDestination = on;
    agent->mHasPath = true;
    // Forces a mismatch for a stopped agent, so the next Update drops the new target again; the
    // destination is kept and asked for when the agent is released.
    mImpl->written[agent->mCrowdIndex].stopped = false;
    return true;
}

void NavSystem::ResetPath(NavMeshAgent* agent) {
    agent->mHasPath = false;
    if (mImpl->crowd && agent->mCrowdIndex >= 0) mImpl->crowd->resetMoveTarget(agent->mCrowdIndex);
}

bool NavSystem::Warp(NavMeshAgent* agent, Vector3 position) {
    dtPolyRef ref;
    Vector3 on;
    if (!mImpl->Nearest(position, ref, on)) return false;
    // Done after the search, so a refused warp leaves the agent untouched. Remove keeps the path
    // and Add asks for it from the new place; a disabled agent just has its transform set.
    mImpl->Remove(*agent);
    agent->transform()->SetPosition(on);
    return !agent->isActiveAndEnabled() || mImpl->Add(*agent);
}

int NavSystem::AgentCount() const {
    return static_cast<int>(std::count_if(mImpl->agents.begin(), mImpl->agents.end(),
                                          [](NavMeshAgent* a) { return a->mCrowdIndex >= 0; }));
}

void NavSystem::UpdateLibraryOnly(float dt) {
    if (mImpl->crowd && dt > 0) mImpl->crowd->update(dt, nullptr);
}

void NavSystem::Update(float dt) {
    Impl& m = *mImpl;
    // A crowd without agents has nothing to move (a line level keeps the combat map's crowd empty).
    if (!m.crowd || dt <= 0 || m.agents.empty()) return;
    for (NavMeshAgent* a : m.agents) {
        if (a->mCrowdIndex < 0 && !m.Add(*a)) continue;
        const int idx = a->mCrowdIndex;
        // Moved by someone else since the last step: start again from there.
        if (Vector3::Distance(a->transform()->position(), m.written[idx].position) > 1e-3f) {
            // Add may give another slot, which is why mCrowdIndex is read again below instead of
            // using idx.
            m.Remove(*a);
            if (!m.Add(*a)) continue;
        }
        dtCrowdAgentParams p = m.Params(*a);
        m.crowd->updateAgentParameters(a->mCrowdIndex, &p);
        Impl::Written& w = m.written[a->mCrowdIndex];
        if (a->isStopped() != w.stopped) {
            w.stopped = a->isStopped();
            if (w.stopped)
                m.crowd->resetMoveTarget(a->mCrowdIndex);
            else if (a->mHasPath)
                m.Request(*a);
        }
    }
    {
        LibraryTime::Scope timed(Library::Detour);
        m.crowd->update(dt, nullptr);
    }
    for (NavMeshAgent* a : m.agents) {
        if (a->mCrowdIndex < 0) continue;
        const dtCrowdAgent* ag = m.crowd->getAgent(a->mCrowdIndex);
        if (!ag || !ag->active) continue;
        Vector3 pos{ag->npos[0], ag->npos[1], ag->npos[2]};
        Vector3 vel{ag->vel[0], ag->vel[1], ag->vel[2]};
        if (a->isStopped())
            vel = Vector3::zero();
        else {
            Transform* t = a->transform();
            // The turn below needs more than 0.1 units a second over the ground (0.01 squared), so
            // a nearly still agent keeps its heading; leaving y out keeps it upright.
            t->SetPosition(pos);
            if (a->updateRotation() && Vector3(vel.x, 0, vel.z).sqrMagnitude() > 0.01f)
                t->SetRotation(Quaternion::LookRotation({vel.x, 0, vel.z}));
        }
        a->mVelocity = vel;
        m.written[a->mCrowdIndex].position = a->transform()->position();
        // Arrival drops the crowd's target but leaves mHasPath set, which HasArrived relies on.
        // The state check makes this run once per target, and with a stoppingDistance of 0 the
        // tolerance of 0.05 decides.
        if (a->mHasPath && ag->targetState != DT_CROWDAGENT_TARGET_NONE &&
            Vector3::Distance(pos, a->mDestination) <= std::max(a->stoppingDistance(), kArriveTolerance)) {
            m.crowd->resetMoveTarget(a->mCrowdIndex);
            a->mVelocity = Vector3::zero();
        }
    }
}

}  // namespace engine
