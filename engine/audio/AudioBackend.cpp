/*
 * Keeps the one installed back-end in a heap-allocated holder that is never deleted, so it
 * outlives static destruction. Set swaps an empty pointer for a silent back-end, so Get can
 * dereference without a check.
 */
#include "engine/audio/AudioBackend.h"

namespace engine {

namespace {
std::shared_ptr<AudioBackend>& Installed() {
    static auto* backend = new std::shared_ptr<AudioBackend>(std::make_shared<AudioBackend>());
    return *backend;
}
}  // namespace

AudioBackend& AudioBackend::Get() { return *Installed(); }

std::shared_ptr<AudioBackend> AudioBackend::Set(std::shared_ptr<AudioBackend> backend) {
    std::shared_ptr<AudioBackend> previous = Installed();
    Installed() = backend ? std::move(backend) : std::make_shared<AudioBackend>();
    return previous;
}

}  // namespace engine
