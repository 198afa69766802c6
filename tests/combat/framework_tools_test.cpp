// The framework's toolbox parts that no screen uses yet: the world-space HUD kit, the shape tests and the
// ray-caster input.
#include "CombatFixture.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/CircleDetect.h"
#include "framework/HUDComponent.h"
#include "framework/HpStateBar.h"
#include "framework/RayCasterInput.h"
#include "framework/RectangDetect.h"
#include "framework/SectorDetect.h"

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

// Needs just the engine: the shape tests work on bare transforms, and At places one with a
// position and a rotation in degrees.
class ToolsTest : public EngineTest {
protected:
    Transform* At(Vector3 p, Vector3 euler = {}) {
        GameObject* go = GameObject::Create("T");
        go->transform()->SetPosition(p);
        go->transform()->SetEulerAngles(euler);
        return go->transform();
    }
};

// Pins down which borders belong to a shape, as the three shapes differ: the sector excludes its
// radius and its sides, the circle includes its rim, and the rectangle includes its far edge but
// excludes its sides and its own origin.
TEST_F(ToolsTest, SectorCircleAndRectangleTestsHonourTheirBorders) {
    Transform* attacker = At({0, 0, 0});
    EXPECT_FALSE(SectorDetect::UmbrellaAttact(attacker, At({0, 0, 5}), 60, 5));     // at the radius: out
    EXPECT_TRUE(SectorDetect::UmbrellaAttact(attacker, At({0, 0, 4.95f}), 60, 5));
    // An angle of 90 reaches 45 degrees to each side, and the point (2, 0, 2) lies exactly there.
    // With x at 1.9 it is about 43.5 degrees off and inside.
    EXPECT_FALSE(SectorDetect::UmbrellaAttact(attacker, At({2, 0, 2}), 90, 5));     // on the half-angle: out
    EXPECT_TRUE(SectorDetect::UmbrellaAttact(attacker, At({1.9f, 0, 2}), 90, 5));
    // The offsets 3 and 4 give a distance of exactly 5; with 4.1 it is about 5.08.
    EXPECT_TRUE(CircleDetect::CircleAttack(At({3, 0, 4}), {0, 0, 0}, 5));           // on the rim: in
    EXPECT_FALSE(CircleDetect::CircleAttack(At({3, 0, 4.1f}), {0, 0, 0}, 5));
    EXPECT_FALSE(RectangDetect::RectAttackJubge(attacker, At({0, 0, 0}), 4, 1));     // own place: out
    EXPECT_TRUE(RectangDetect::RectAttackJubge(attacker, At({0, 0, 4}), 4, 1));      // far edge: in
    EXPECT_FALSE(RectangDetect::RectAttackJubge(attacker, At({1, 0, 2}), 4, 1));     // side edge: out
    Transform* turned = At({0, 0, 0}, {0, 90, 0});                                   // facing +x
    // Turned by 90 degrees, the rectangle runs along +x, so the target is 3 of 4 ahead and 0.5 of
    // 1 to the side. A test on world axes would find it 3 to the side and fail.
    EXPECT_TRUE(RectangDetect::RectAttackJubge(turned, At({3, 0, 0.5f}), 4, 1));
}

TEST_F(ToolsTest, DrawingsBuildFansOnOneDebugObjectEach) {
    GameObject* host = GameObject::Create("Host");
    auto* sector = host->AddComponent<SectorDetect>();
    Transform* t = At({0, 0, 0});
    sector->ToDrawSectorSolid(t, {0, 0, 0}, 90, 2);
    ASSERT_TRUE(sector->go);
    engine::Mesh* mesh = sector->mf->mesh();
    // One centre and 100 rim points make 101 vertices. The rim's 99 gaps give 99 triangles, or 297
    // indices, which is 3 * 101 - 6.
    ASSERT_EQ(mesh->vertexCount(), 101);
    EXPECT_EQ(mesh->triangles().size(), 3u * 101 - 6);
    // The rim spans -45.9 .. +43.2 degrees about forward.
    const Vector3 first = mesh->vertices()[1], last = mesh->vertices()[100];
    // The rim advances by 90 / 100 = 0.9 degrees a point and starts one step before -45. The last
    // point is 99 steps on: -45.9 + 89.1 = 43.2.
    EXPECT_NEAR(std::atan2(first.x, first.z) * engine::Mathf::Rad2Deg, -45.9f, 1e-2f);
    EXPECT_NEAR(std::atan2(last.x, last.z) * engine::Mathf::Rad2Deg, 43.2f, 1e-2f);
    // A second drawing must reuse the debug object of the first; otherwise one more would pile up
    // at each call.
    GameObject* debug = sector->go.get();
    sector->ToDrawSectorSolid(t, {0, 0, 0}, 30, 1);
    EXPECT_EQ(sector->go.get(), debug);
    EXPECT_TRUE(sector->mr->material()->color() == engine::Color::red());

    auto* circle = host->AddComponent<CircleDetect>();
    circle->ToDrawCircleSolid(t, {0, 0, 0}, 1);
    EXPECT_EQ(circle->mf->mesh()->vertexCount(), 100);
    auto* rect = host->AddComponent<RectangDetect>();
    rect->ToDrawRectangleSolid(t, {0, 0, 0}, 3, 1);
    // Two triangles share the diagonal from corner 0 to corner 2. Corner 2 is the far right one:
    // half the width, 1, to the side and the length, 3, ahead.
    EXPECT_EQ(rect->mf->mesh()->triangles(), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_TRUE(rect->mf->mesh()->vertices()[2] == Vector3(1, 0, 3));
    // A second reference is kept to watch the debug object go. The cleanup is called by hand, and
    // the frame after it lets the destruction take effect.
    engine::Ref<GameObject> rectDebug = rect->go;
    rect->OnDestoy();
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(rectDebug);
}

TEST_F(ToolsTest, RayCasterReportsEnterStayExitLikeAHover) {
    GameObject* camGo = GameObject::Create("Main Camera");
    // Camera::main() finds its camera by this tag.
    camGo->SetTag("MainCamera");
    camGo->AddComponent<engine::Camera>();
    GameObject* a = GameObject::Create("A");
    a->transform()->SetPosition({0, 0, 10});
    a->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
    GameObject* b = GameObject::Create("B");
    // Both boxes stand in the same place, so one unmoved ray hits whichever is active, and
    // switching them plays a pointer moving from one object to another.
    b->transform()->SetPosition({0, 0, 10});
    b->AddComponent<engine::BoxCollider>()->SetSize({2, 2, 2});
    b->SetActive(false);

    RayCasterInput input;
    std::vector<std::string> events;
    // A hit without a collider is written as a dash, so an event raised with an empty hit would
    // show in the list instead of crashing the test.
    auto name = [](const engine::RaycastHit& h) { return h.collider ? h.collider->name() : std::string("-"); };
    input.Subscribe(RayCasterInput::Event::Enter, [&](const engine::RaycastHit& h) { events.push_back("enter " + name(h)); });
    input.Subscribe(RayCasterInput::Event::Stay, [&](const engine::RaycastHit& h) { events.push_back("stay " + name(h)); });
    const uint64_t exitToken =
        input.Subscribe(RayCasterInput::Event::Exit, [&](const engine::RaycastHit& h) { events.push_back("exit " + name(h)); });
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    // The boxes' centre is projected to the screen and the ray is cast back through that point, so
    // the test doesn't depend on the screen size.
    const Vector3 sp = cam->WorldToScreenPoint({0, 0, 10});
    const engine::Vector2 centre{sp.x, sp.y};
    auto cast = [&] { input.CastMouseRay(centre, 100, engine::Physics::kAllLayers); };

    cast(); cast(); cast();
    EXPECT_EQ(events, (std::vector<std::string>{"enter A", "stay A", "stay A"}));
    events.clear();
    a->SetActive(false);
    b->SetActive(true);
    // A change of target is reported within a single cast, and the exit has to come before the
    // enter so that listeners can release the old object first.
    cast();
    EXPECT_EQ(events, (std::vector<std::string>{"exit A", "enter B"}));
    events.clear();
    b->SetActive(false);
    cast();  // miss: exit
    cast();  // miss while idle: nothing
    b->SetActive(true);
    cast();
    EXPECT_EQ(events, (std::vector<std::string>{"exit B", "enter B"}));
    events.clear();
    // The reset forgets the hovered object without reporting an exit, so B, still under the ray,
    // is entered again and not reported as a stay.
    input.ResetRayInfo();
    cast();
    EXPECT_EQ(events, (std::vector<std::string>{"enter B"}));
    events.clear();
    // B is still hovered, so the miss below would raise an exit; with its listener removed, and no
    // enter or stay on a miss, the list remains empty.
    input.Unsubscribe(RayCasterInput::Event::Exit, exitToken);
    b->SetActive(false);
    cast();
    EXPECT_TRUE(events.empty());
}

// The HUD kit over the real game (its object pool lives on the game controller).
TEST_F(CombatTest, HudKitShowsAHealthBarOverAnEnemyAndFadesItWhenEmpty) {
    StartGameAt(1);
    // A marker template: rectangle, canvas group, bar and two fills.
    GameObject* templ = GameObject::CreateUI("HpStateBar");
    // The template stays inactive so that it is not shown as a marker itself; the kit hands out
    // instances of it.
    templ->SetActive(false);
    templ->AddComponent<engine::CanvasGroup>();
    auto* bar = templ->AddComponent<HpStateBar>();
    GameObject* barRect = GameObject::CreateUI("Bar", templ);
    bar->mRectBar = dynamic_cast<engine::RectTransform*>(barRect->transform());
    bar->mImgCurrent = GameObject::CreateUI("Current", barRect)->AddComponent<engine::Image>();
    bar->mImgStay = GameObject::CreateUI("Stay", barRect)->AddComponent<engine::Image>();

    GameObject* hudRoot = GameObject::CreateUI("HUDRoot");
    hudRoot->AddComponent<engine::Canvas>();
    GameObject* host = GameObject::Create("HUD");
    // The host is inactive while the component is added and its fields are set, and the layers are
    // built from mConfigs after it is switched on. On an active host the component could start
    // with an empty list.
    host->SetActive(false);
    auto* hud = host->AddComponent<HUDComponent>();
    hud->mHUDInstanceRoot = hudRoot->transform();
    hud->mConfigs = {{"HpStateBar", templ, 2, 4}};
    host->SetActive(true);
    Frame();
    ASSERT_NE(hud->Layer("HpStateBar"), nullptr);
    EXPECT_EQ(hud->Layer("HpStateBar")->GetComponent<engine::Canvas>()->sortingOrder(), 20);

    // Without a target there is nothing to follow, so no marker is handed out.
    EXPECT_EQ(hud->ShowHUD<HpStateBar>(nullptr, 2), nullptr);
    // No camera yet: the marker hides at its first refresh.
    HpStateBar* blind = hud->ShowHUD<HpStateBar>(Group(0)[0]->transform(), 2.5f);
    ASSERT_NE(blind, nullptr);
    EXPECT_FALSE(blind->gameObject()->activeSelf());
    // A marker hidden for want of a camera still counts as in use until it is given back, after
    // which the layer has no items.
    hud->HideHUD(blind);
    EXPECT_TRUE(hud->Items("HpStateBar").empty());

    hud->SetUsedCamera(engine::Camera::main());
    HpStateBar* hp = hud->ShowHUD<HpStateBar>(Group(0)[0]->transform(), 2.5f);
    ASSERT_NE(hp, nullptr);
    EXPECT_TRUE(hp->gameObject()->activeSelf());
    hp->InitStateBar(true, 1, engine::Color::green(), 2);
    EXPECT_TRUE(hp->mRectBar->sizeDelta() == engine::Vector2(240, 30));
    // The trailing fill is half transparent, which sets it apart from the current value in front
    // of it.
    EXPECT_FLOAT_EQ(hp->mImgStay->color().a, 0.5f);
    hp->RefreshHP(0);  // a hidden bar fades in while the trail follows, then fades out and lets go
    // The current value jumps to 0 at once, while the trail takes about 0.3 s to reach it.
    EXPECT_FLOAT_EQ(hp->mImgCurrent->fillAmount(), 0);
    Run(0.32f);
    EXPECT_NEAR(hp->mImgStay->fillAmount(), 0, 1e-3f);
    Run(0.4f);
    EXPECT_FALSE(hp->HasTarget());
    // Letting go of the target comes first, and the marker's object is switched off in a later
    // refresh, so one more frame is run before looking at it.
    Frame();
    EXPECT_FALSE(hp->gameObject()->activeSelf());
    hud->DespawnAll();
    EXPECT_TRUE(hud->Items("HpStateBar").empty());
}

}  // namespace
