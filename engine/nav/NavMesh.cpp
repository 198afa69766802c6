/*
 * Gathers the scene's surface geometry and passes baking and path queries on to NavSystem.
 * BuildFromScene first looks for a bake stored as an asset: it hashes geometry and settings into a
 * key, derives the file's path from that key, and loads the file if it decodes; otherwise it bakes
 * anew. Key, path, encoding and decoding must therefore stay in step with whatever wrote the file.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavSystem.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace engine {

bool NavMesh::Build(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                    const NavMeshBuildSettings& settings) {
    return NavSystem::Get().Build(vertices, triangles, settings);
}

void NavMesh::CollectScene(std::vector<Vector3>& verts, std::vector<int>& tris) {
    verts.clear();
    tris.clear();
    auto add = [&](MeshFilter* f) {
        Mesh* mesh = f ? f->mesh() : nullptr;
        if (!mesh || !f->gameObject()->activeInHierarchy()) return;
        // Mesh indices are local, so they are shifted by the vertices already collected: after a
        // first mesh of 4 vertices, triangle 0, 1, 2 of the next becomes 4, 5, 6.
        const int base = static_cast<int>(verts.size());
        const Matrix4x4 m = f->transform()->localToWorldMatrix();
        for (const Vector3& v : mesh->vertices()) verts.push_back(m.MultiplyPoint3x4(v));
        for (int i : mesh->triangles()) tris.push_back(base + i);
    };
    // The order of this walk fixes the order of the lists, and BakeKey depends on it: the same
    // geometry visited in another order gets another key.
    for (Scene* scene : World::Get().Scenes())
        for (GameObject* root : scene->GetRootGameObjects())
            for (NavMeshSurface* s : root->GetComponentsInChildren<NavMeshSurface>()) {
                if (!s->isActiveAndEnabled()) continue;
                if (s->includeChildren())
                    for (MeshFilter* f : s->GetComponentsInChildren<MeshFilter>()) add(f);
                else
                    add(s->GetComponent<MeshFilter>());
            }
}

namespace {
constexpr char kStoredMagic[4] = {'N', 'A', 'V', 'B'};
constexpr uint32_t kStoredVersion = 1;
// Magic, version, key and checksum: 24 bytes, with the mesh data starting at offset 24.
constexpr size_t kStoredHeader = 4 + 4 + 8 + 8;
bool sLastFromStoredBake = false;

struct KeyHash {
    uint64_t h = 14695981039346656037ull;  // FNV-1a
    void AddByte(unsigned char b) {
        h ^= b;
        h *= 1099511628211ull;
    }
    void Add(uint64_t v) {
        // Feeds the bytes lowest first by shifting, so the key does not depend on the machine's
        // byte order.
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xffu;
            h *= 1099511628211ull;
        }
    }
    // To the millimetre, so the same placement reached by other float steps gives the same key.
    void Add(float f) { Add(static_cast<uint64_t>(static_cast<int64_t>(std::llround(static_cast<double>(f) * 1000.0)))); }
};

void PutU32(std::vector<unsigned char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
// Does no bounds check; DecodeStoredBake tests the size before calling it.
uint64_t GetLE(const std::vector<unsigned char>& in, size_t at, int bytes) {
    uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(in[at + static_cast<size_t>(i)]) << (8 * i);
    return v;
}
}  // namespace

uint64_t NavMesh::BakeKey(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                          const NavMeshBuildSettings& s) {
    KeyHash k;
    // With the format version in the key, raising it also changes the paths, so files of the
    // former format are no longer looked up.
    k.Add(static_cast<uint64_t>(kStoredVersion));
    // Floats enter as rounded thousandths: a cell size of 0.3 and one of 0.3001 both hash as 300
    // and share a key.
    for (float f : {s.cellSize, s.cellHeight, s.agentHeight, s.agentRadius, s.agentClimb, s.agentMaxSlope}) k.Add(f);
    k.Add(static_cast<uint64_t>(vertices.size()));
    for (const Vector3& v : vertices) {
        k.Add(v.x);
        k.Add(v.y);
        k.Add(v.z);
    }
    k.Add(static_cast<uint64_t>(triangles.size()));
    for (int i : triangles) k.Add(static_cast<uint64_t>(static_cast<int64_t>(i)));
    return k.h;
}

std::string NavMesh::StoredBakePath(uint64_t key) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex(16, '0');
    // Fills the digits from the right and keeps leading zeros, so key 0x2a gives
    // nav/000000000000002a.bytes.
    for (int i = 15; i >= 0; --i, key >>= 4) hex[static_cast<size_t>(i)] = kDigits[key & 0xfu];
    return "nav/" + hex + ".bytes";
}

std::vector<unsigned char> NavMesh::EncodeStoredBake(uint64_t key, const std::vector<unsigned char>& data) {
    std::vector<unsigned char> out(kStoredMagic, kStoredMagic + 4);
    PutU32(out, kStoredVersion);
    // Low half first, then high half, which together form the eight little-endian bytes that GetLE
    // reads at offset 8.
    PutU32(out, static_cast<uint32_t>(key));
    PutU32(out, static_cast<uint32_t>(key >> 32));
    KeyHash check;
    for (unsigned char b : data) check.AddByte(b);
    PutU32(out, static_cast<uint32_t>(check.h));
    PutU32(out, static_cast<uint32_t>(check.h >> 32));
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

std::optional<std::vector<unsigned char>> NavMesh::DecodeStoredBake(const std::vector<unsigned char>& bytes,
                                                                    uint64_t key) {
    // The size test comes first so the reads after it stay inside the buffer; `<=` also refuses a
    // file with a header but no data.
    if (bytes.size() <= kStoredHeader || !std::equal(kStoredMagic, kStoredMagic + 4, bytes.begin()) ||
        GetLE(bytes, 4, 4) != kStoredVersion || GetLE(bytes, 8, 8) != key)
        return std::nullopt;
    // A damaged file is refused here: Detour trusts the sizes inside its data.
    KeyHash check;
    for (size_t i = kStoredHeader; i < bytes.size(); ++i) check.AddByte(bytes[i]);
    if (GetLE(bytes, 16, 8) != check.h) return std::nullopt;
    return std::vector<unsigned char>(bytes.begin() + kStoredHeader, bytes.end());
}

bool NavMesh::BuildFromScene(const NavMeshBuildSettings& settings) {
    sLastFromStoredBake = false;
    std::vector<Vector3> verts;
    std::vector<int> tris;
    CollectScene(verts, tris);
    if (!verts.empty() && !tris.empty()) {
        const uint64_t key = BakeKey(verts, tris, settings);
        // A missing file leads to a fresh bake without a message; one that exists but fails to
        // decode or load is logged first.
        if (auto bytes = Resources::ReadAssetFile("resources/" + StoredBakePath(key))) {
            const auto data = DecodeStoredBake(*bytes, key);
            if (data && NavSystem::Get().Load(data->data(), data->size())) {
                sLastFromStoredBake = true;
                return true;
            }
            Log::Error("NavMesh: the stored bake " + StoredBakePath(key) + " is not valid; baking now");
        }
    }
    return NavSystem::Get().Build(verts, tris, settings);
}

bool NavMesh::LastFromStoredBake() { return sLastFromStoredBake; }

void NavMesh::Clear() { NavSystem::Get().Clear(); }
bool NavMesh::HasMesh() { return NavSystem::Get().HasMesh(); }
bool NavMesh::SamplePosition(Vector3 point, Vector3& onMesh, float maxDistance) {
    return NavSystem::Get().SamplePosition(point, onMesh, maxDistance);
}
std::vector<Vector3> NavMesh::CalculatePath(Vector3 from, Vector3 to) { return NavSystem::Get().CalculatePath(from, to); }

}  // namespace engine
