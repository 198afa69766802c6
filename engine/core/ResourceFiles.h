#pragma once
// Loaders that get the path of an asset's file instead of its bytes, for assets that read their file in
// part or later (a sound's header at load, its samples when it first plays). Resources::Load prefers
// such a loader over a byte loader of the same extension; assets built from memory (bundles) keep using
// the byte loader.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Object;
struct TypeInfo;

// Builds an asset of `type` from its normalised resource path and the full path of its file.
using FileLoader = std::function<Object*(const std::string& path, const std::string& file)>;
void RegisterFileLoader(const TypeInfo& type, std::vector<std::string> extensions, FileLoader loader);

}  // namespace engine
