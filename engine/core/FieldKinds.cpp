// The JSON code of the designer field kinds, defined once for every reflected type.
#include <array>
#include <nlohmann/json.hpp>

#include "engine/core/Serialize.h"

namespace engine {

// Wraps writeInto for callers that want the JSON as a return value; the result is null if
// writeInto sets nothing.
nlohmann::json FieldInfo::write(const void* instance, WriteContext& ctx) const {
    nlohmann::json out;
    writeInto(instance, out, ctx);
    return out;
}

namespace fieldjson {
namespace {
// Accepts between minCount and N numbers. Items missing from the list keep what the caller put in
// `out`, which is how defaults are supplied. A failure part way through leaves `out` partly
// overwritten, so callers pass a scratch array and copy it only on success.
template <size_t N>
bool ReadFloats(const nlohmann::json& j, std::array<float, N>& out, size_t minCount) {
    if (!j.is_array() || j.size() < minCount || j.size() > N) return false;
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}
}  // namespace

void WriteValue(bool v, nlohmann::json& out) { out = v; }
void WriteValue(long long v, nlohmann::json& out) { out = v; }
void WriteValue(unsigned long long v, nlohmann::json& out) { out = v; }
void WriteValue(double v, nlohmann::json& out) { out = v; }
void WriteValue(const std::string& v, nlohmann::json& out) { out = v; }
// A braced list of plain numbers becomes a JSON array, here and in the overloads below.
void WriteValue(Vector2 v, nlohmann::json& out) { out = {v.x, v.y}; }
void WriteValue(Vector3 v, nlohmann::json& out) { out = {v.x, v.y, v.z}; }
void WriteValue(Vector4 v, nlohmann::json& out) { out = {v.x, v.y, v.z, v.w}; }
// Quaternions are written as Euler angles in degrees; four numbers are read as x, y, z, w.
void WriteValue(Quaternion q, nlohmann::json& out) {
    Vector3 e = q.eulerAngles();
    out = {e.x, e.y, e.z};
}
void WriteValue(Color c, nlohmann::json& out) { out = {c.r, c.g, c.b, c.a}; }
void WriteValue(Rect r, nlohmann::json& out) { out = {r.x, r.y, r.width, r.height}; }

void ReadValue(bool& v, const nlohmann::json& j, ReadContext& ctx) {
    // A number counts as true unless it is zero, so 0.5 reads as true. On a bad value the field
    // keeps what it had, as in the other scalar readers.
    if (j.is_boolean()) v = j.get<bool>();
    else if (j.is_number()) v = j.get<double>() != 0;
    else ReportBadValue(j, "boolean", ctx);
}
void ReadValue(long long& v, const nlohmann::json& j, ReadContext& ctx) {
    // A fraction is cut off towards zero: 2.7 reads as 2.
    if (j.is_number()) v = j.get<long long>();
    else if (j.is_boolean()) v = j.get<bool>() ? 1 : 0;
    else ReportBadValue(j, "number", ctx);
}
void ReadValue(unsigned long long& v, const nlohmann::json& j, ReadContext& ctx) {
    if (j.is_number()) v = j.get<unsigned long long>();
    else if (j.is_boolean()) v = j.get<bool>() ? 1 : 0;
    else ReportBadValue(j, "number", ctx);
}
void ReadValue(double& v, const nlohmann::json& j, ReadContext& ctx) {
    if (j.is_number()) v = j.get<double>();
    else if (j.is_boolean()) v = j.get<bool>() ? 1 : 0;
    else ReportBadValue(j, "number", ctx);
}
void ReadValue(std::string& v, const nlohmann::json& j, ReadContext& ctx) {
    if (j.is_string()) v = j.get<std::string>();
    else ReportBadValue(j, "text", ctx);
}
void ReadValue(Vector2& v, const nlohmann::json& j, ReadContext& ctx) {
    std::array<float, 2> a{v.x, v.y};
    // The minimum equals the array size, so exactly two numbers are needed.
    if (ReadFloats(j, a, 2)) v = {a[0], a[1]};
    else ReportBadValue(j, "[x, y]", ctx);
}
void ReadValue(Vector3& v, const nlohmann::json& j, ReadContext& ctx) {
    // Two numbers are enough, and z then becomes 0 rather than keeping its old value: [1, 2] reads
    // as (1, 2, 0).
    std::array<float, 3> a{0, 0, 0};
    if (ReadFloats(j, a, 2)) v = {a[0], a[1], a[2]};
    else ReportBadValue(j, "[x, y, z]", ctx);
}
void ReadValue(Vector4& v, const nlohmann::json& j, ReadContext& ctx) {
    std::array<float, 4> a{0, 0, 0, 0};
    if (ReadFloats(j, a, 4)) v = {a[0], a[1], a[2], a[3]};
    else ReportBadValue(j, "[x, y, z, w]", ctx);
}
void ReadValue(Quaternion& q, const nlohmann::json& j, ReadContext& ctx) {
    std::array<float, 4> a{0, 0, 0, 1};
    // The length picks the meaning: four numbers are components and are normalized, so [0, 0, 0,
    // 2] becomes (0, 0, 0, 1), while three are Euler angles, the form WriteValue produces. A list
    // of four with a non-number in it fails both attempts and is reported.
    if (j.is_array() && j.size() == 4 && ReadFloats(j, a, 4)) q = Quaternion{a[0], a[1], a[2], a[3]}.normalized();
    else if (ReadFloats(j, a, 3)) q = Quaternion::Euler(a[0], a[1], a[2]);
    else ReportBadValue(j, "[x, y, z] Euler angles", ctx);
}
// Colours are [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB[AA]".
void ReadValue(Color& c, const nlohmann::json& j, ReadContext& ctx) {
    // Alpha starts at 1, so [1, 0, 0] is an opaque red.
    std::array<float, 4> a{0, 0, 0, 1};
    if (j.is_string()) {
        if (!Color::TryParseHtml(j.get<std::string>().c_str(), c)) ReportBadValue(j, "#RRGGBB colour", ctx);
    } else if (ReadFloats(j, a, 3)) {
        c = {a[0], a[1], a[2], a[3]};
    } else {
        ReportBadValue(j, "[r, g, b, a] colour", ctx);
    }
}
void ReadValue(Rect& r, const nlohmann::json& j, ReadContext& ctx) {
    std::array<float, 4> a{};
    if (ReadFloats(j, a, 4)) r = {a[0], a[1], a[2], a[3]};
    else ReportBadValue(j, "[x, y, width, height]", ctx);
}

// Sets only one of `real` and `integer`, and isInteger tells the caller which. The JSON type
// decides, not the value: 5 arrives as an integer but 5.0 as a real. On failure none of the three
// is touched.
bool ReadNumber(const nlohmann::json& j, double& real, long long& integer, bool& isInteger, ReadContext& ctx) {
    if (j.is_number_integer()) {
        integer = j.get<long long>();
        isInteger = true;
    } else if (j.is_number()) {
        real = j.get<double>();
        isInteger = false;
    } else if (j.is_boolean()) {
        integer = j.get<bool>() ? 1 : 0;
        isInteger = true;
    } else {
        ReportBadValue(j, "number", ctx);
        return false;
    }
    return true;
}

// `parse` turns a name into its value and is a plain function pointer, so this one function can
// serve every enum type. An integer is taken as it is, without checking that the enum has a name
// for it; a number with a decimal point is reported.
bool ReadEnum(const nlohmann::json& j, long long& out, bool (*parse)(const std::string&, long long&), ReadContext& ctx) {
    if (j.is_number_integer()) {
        out = j.get<long long>();
        return true;
    }
    if (j.is_string() && parse(j.get_ref<const std::string&>(), out)) return true;
    ReportBadValue(j, "enum value", ctx);
    return false;
}

void WriteNull(nlohmann::json& out) { out = nullptr; }
void MakeList(nlohmann::json& out) { out = nlohmann::json::array(); }
nlohmann::json& Append(nlohmann::json& list) {
    // The null is a placeholder for the caller to fill through the returned reference. Finish with
    // that reference before the next Append, since a growing array may move its items.
    list.push_back(nullptr);
    return list.back();
}
bool ListSize(const nlohmann::json& in, size_t& size, ReadContext& ctx) {
    if (!in.is_array()) {
        ReportBadValue(in, "list", ctx);
        return false;
    }
    size = in.size();
    return true;
}
// The index is not checked here, so it must be below the size that ListSize gave.
const nlohmann::json& ListItem(const nlohmann::json& in, size_t index) { return in[index]; }
void MakeMap(nlohmann::json& out) { out = nlohmann::json::object(); }
// A missing key is added with a null value, and asking for the same key again returns the same
// member.
nlohmann::json& Member(nlohmann::json& map, const std::string& key) { return map[key]; }
bool ForEachMember(const nlohmann::json& in, const std::function<void(const std::string&, const nlohmann::json&)>& fn,
                   ReadContext& ctx) {
    if (!in.is_object()) {
        ReportBadValue(in, "map", ctx);
        return false;
    }
    // Members come in the order of the sorted keys, not that of the source text. An empty map
    // makes no calls and still succeeds.
    for (auto it = in.begin(); it != in.end(); ++it) fn(it.key(), it.value());
    return true;
}
// The key is wrapped as a JSON string so that it can go through the same report as a bad value.
void ReportBadKey(const std::string& key, ReadContext& ctx) { ReportBadValue(nlohmann::json(key), "map key", ctx); }

bool IsRecord(const nlohmann::json& in, ReadContext& ctx) {
    if (in.is_object()) return true;
    ReportBadValue(in, "record", ctx);
    return false;
}
const nlohmann::json* Find(const nlohmann::json& in, std::string_view name) {
    auto it = in.find(name);
    // Null means that the member is absent; one that is present but holds JSON null still gives a
    // pointer. The pointer leads into `in`, so it is valid only while that document lives
    // unchanged.
    return it == in.end() ? nullptr : &*it;
}

void WriteRef(const Object* object, nlohmann::json& out, WriteContext& ctx) { out = ctx.WriteObjectRef(object); }
void ReadRef(const nlohmann::json& in, const TypeInfo* wanted, std::function<void(Object*)> assign, ReadContext& ctx) {
    // A null reference returns without calling `assign`, so the field keeps its current value.
    if (in.is_null()) return;
    // The setter is handed over to the context instead of being called here with a result.
    ctx.ResolveObject(in, wanted, std::move(assign));
}
}  // namespace fieldjson

}  // namespace engine
