/*
 * Runs the UI pass in a fixed order: canvases, then layout, then selectables. The system adds
 * itself to the engine during static initialization, through the initializer of kRegistered.
 */
#include "engine/ui/CanvasUpdateSystem.h"

#include <memory>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {
const bool kRegistered = [] {
    Engine::AddSystem(std::make_shared<CanvasUpdateSystem>());
    return true;
}();
}  // namespace

void CanvasUpdateSystem::UpdateCanvases() {
    // Must come first, because layout works inside the rectangles that the root canvases take from
    // the screen.
    Canvas::RefreshRootCanvases();
    LayoutRebuilder::RebuildAll();
    Selectable::RefreshAll();
}

void CanvasUpdateSystem::OnReset() {
    Screen::Reset();
    InputField::ClearFocus();
}

}  // namespace engine
