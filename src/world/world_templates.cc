#include "src/world/world_templates.h"

#include <memory>
#include <utility>
#include <vector>

#include "platform/engine/animator.h"
#include "platform/engine/animator_controller.h"
#include "platform/engine/collider.h"
#include "platform/engine/game_object.h"
#include "platform/engine/light.h"
#include "platform/engine/material.h"
#include "platform/engine/object_template.h"
#include "platform/engine/renderer.h"
#include "platform/engine/rigidbody.h"
#include "platform/engine/nav_mesh.h"
#include "platform/engine/nav_mesh_agent.h"
#include "platform/engine/video_player.h"
#include "platform/ui/rect_transform.h"
#include "src/core/string_format.h"
#include "src/ui/widget_builder.h"
#include "src/world/actor_form.h"
#include "src/world/actor_form_ui.h"
#include "src/world/bank_object_world.h"
#include "src/world/build_bank.h"
#include "src/world/build_bank_ads.h"
#include "src/world/build_town_house.h"
#include "src/world/e_bike_gauge_form.h"
#include "src/world/equipment_form.h"
#include "src/world/fx_object.h"
#include "src/world/static_form.h"
#include "src/world/weather_controller.h"
#include "src/world/world_ground_form.h"
#include "src/world/world_ground_form_list.h"
#include "src/world/world_map_link_object.h"

namespace zarvo::vrell::World {

namespace {

constexpr int kGaugeTanks = 5;
constexpr int kBankAdBoards = 2;
constexpr int kWorldGroundLayer = 11;
constexpr std::int64_t kSquareNpc = 201;

engine::GameObject& Child(engine::GameObject& parent, const char* name) {
  return engine::GameObject::Create(name, &parent.transform());
}

// A board the touch input finds on the advert layer.
void AdvertSurface(engine::GameObject& board) {
  constexpr int kVqAddLayer = 7;
  board.set_layer(kVqAddLayer);
  board.AddComponent<engine::BoxCollider>().set_size(engine::Vector3(3.0f, 2.0f, 0.2f));
}

// An advert board of the field, which a touch opens.
BankObject_World& BankBoard(engine::GameObject& parent, const char* name, std::int32_t banner) {
  engine::GameObject& board = Child(parent, name);
  auto& bank = board.AddComponent<BankObject_World>();
  bank._banner_ID = banner;
  bank.meshRenderer = &board.AddComponent<engine::MeshRenderer>();
  AdvertSurface(board);
  return bank;
}

// A townsperson of the square: a figure and the volume whose form id is its
// number in the talk table.
void BuildTownNpc(engine::GameObject& field, const char* name, std::int64_t npc_id, const engine::Vector3& at) {
  engine::GameObject& npc = Child(field, name);
  npc.transform().set_localPosition(at);
  Child(npc, "Body").AddComponent<engine::MeshRenderer>();
  auto& capsule = npc.AddComponent<engine::CapsuleCollider>();
  capsule.set_isTrigger(true);
  capsule.set_radius(1.0f);
  capsule.set_height(2.0f);
  auto& volume = npc.AddComponent<CollisionModel>();
  volume.coll_form_type = CollFormType::Npc;
  volume.form_id = npc_id;
}

// An advert board of the bank: the touch input finds it on the advert layer.
void BuildBankAdBoard(engine::GameObject& root) {
  root.AddComponent<engine::MeshRenderer>();
  AdvertSurface(root);
  root.AddComponent<Build_Bank_Ads>();
}

constexpr float kGroundHalf = 200.0f;

// A floor that touches meet: a collider on the world-ground layer whose top
// face is the navigation mesh's plane.
void BuildFloor(engine::GameObject& floor) {
  floor.set_layer(kWorldGroundLayer);
  auto& box = floor.AddComponent<engine::BoxCollider>();
  box.set_size(engine::Vector3(kGroundHalf * 2, 1.0f, kGroundHalf * 2));
  box.set_center(engine::Vector3(0, -0.5f, 0));
}

// The field's walkable ground: a square of the navigation mesh and below it
// its floor, on which the avatars stand.
void BuildGround(engine::GameObject& field) {
  engine::GameObject& ground = Child(field, "Ground");
  BuildFloor(ground);
  auto& form = ground.AddComponent<GameManager::WorldGroundForm>();
  form.mask = GameManager::NavLayerMask::Walkable;
  GameManager::WorldGroundFormList::Instance().ground_path_list.emplace_back(&form);
  const float h = kGroundHalf;
  const std::vector<engine::Vector3> square{{-h, 0, -h}, {h, 0, -h}, {h, 0, h}, {-h, 0, h}};
  engine::NavMesh::AddPolygon(square, engine::NavMesh::GetAreaFromName("Walkable"));
}

// A trigger volume: a box on the ground as tall as an avatar, on the default
// layer, which touches never hit.
CollisionModel& BuildVolume(engine::GameObject& holder, const WorldTemplates::FieldTrigger& spot) {
  constexpr float kHeight = 2.0f;
  engine::GameObject& object = Child(holder, spot.name);
  object.transform().set_localPosition({spot.x, 0, spot.z});
  auto& box = object.AddComponent<engine::BoxCollider>();
  box.set_isTrigger(true);
  box.set_size({spot.width, kHeight, spot.depth});
  box.set_center({0, kHeight / 2, 0});
  auto& volume = object.AddComponent<CollisionModel>();
  volume.coll_form_type = spot.kind;
  volume.obj_id = spot.obj_id;
  volume.form_id = spot.form_id;
  return volume;
}

// The field's triggers. The spots carry their static forms, whose ids write
// through to the volume.
void BuildFieldTriggers(engine::GameObject& field) {
  engine::GameObject& holder = Child(field, "Triggers");
  for (const WorldTemplates::FieldTrigger& spot : WorldTemplates::kFieldTriggers) {
    CollisionModel& volume = BuildVolume(holder, spot);
    engine::GameObject& object = volume.gameObject();
    // A townsperson standing in its volume shows its figure.
    if (spot.kind == CollFormType::Npc) Child(object, "Body").AddComponent<engine::MeshRenderer>();
    const bool fishing = spot.kind == CollFormType::Fishing_Spot;
    if (!fishing && spot.kind != CollFormType::EBike_Spot) continue;
    // The body first: the form takes its renderer when it wakes.
    Child(object, "Mesh").AddComponent<engine::MeshRenderer>();
    const auto& addForm = fishing ? WorldTemplates::addFishingSpotForm : WorldTemplates::addEBikeSpotForm;
    if (!addForm) continue;
    StaticForm* form = &addForm(object);
    form->collsion_model = &volume;
    form->set_id(spot.obj_id);
    form->set_form_id(spot.form_id);
  }
}

// The bank's room: its floor, walked as the field's, and the gate out.
void BuildBankRoom(engine::GameObject& rooms) {
  engine::GameObject& bank = Child(rooms, "BankRoom");
  bank.AddComponent<Build_Bank>();
  BuildFloor(Child(bank, "Floor"));
  BuildVolume(bank, WorldTemplates::kBankGate);
}

void BuildWorld(engine::GameObject& root) {
  auto& link = root.AddComponent<WorldMapLinkObject>();

  auto& light = Child(root, "Directional Light").AddComponent<engine::Light>();
  light.set_type(engine::LightType::Directional);
  link.objectLight_Day = &light;

  // Each room is shown only while it is entered.
  engine::GameObject& rooms = Child(root, "BuildingRoom");
  rooms.SetActive(false);
  Child(Child(rooms, "Forecourt"), "Forecourt");
  BuildBankRoom(rooms);
  Child(rooms, "VIP_Room");
  Child(rooms, "Home");
  for (const char* house : {"My_Home_2", "My_Home_3", "My_Home_4"}) {
    engine::GameObject& interior = Child(rooms, house);
    interior.AddComponent<Build_TownHouse>();
    interior.SetActive(false);
  }

  engine::GameObject& field = Child(root, "Field");
  link.world_obj = &field;
  engine::GameObject& water = Child(Child(Child(field, "Background"), "Morva_Terrain"), "SM_Water1_1 (1)");
  water.AddComponent<engine::MeshRenderer>().set_sharedMaterial(std::make_shared<engine::Material>("Water"));
  engine::GameObject& gauge = Child(field, "EBikeGauge");
  auto& tanks = gauge.AddComponent<EBikeGaugeForm>();
  for (int i = 0; i < kGaugeTanks; ++i) tanks.listTanks.emplace_back(&Child(gauge, "Tank"));
  link.bikeGaugeForm = &tanks;
  link.bank_Object_World = &BankBoard(field, "Bank_Object_World", 1);
  link.bank_Object_World_2 = &BankBoard(field, "Bank_Object_World_2", 2);
  BuildGround(field);
  BuildFieldTriggers(field);
  BuildTownNpc(field, "Npc_Square", kSquareNpc, engine::Vector3(0, 0, 8));
  auto& screen = Child(field, "SquareScreen").AddComponent<engine::VideoPlayer>();
  screen.set_playOnAwake(false);
  link.world_youtubeCtr = &screen;

  engine::GameObject& trails = Child(Child(root, "Object"), "Trail_Spots");
  if (WorldTemplates::buildTrailSpots) WorldTemplates::buildTrailSpots(trails);
  engine::GameObject& home = Child(root, "MyHome");
  home.SetActive(false);
  link.home_obj = &home;
  Child(root, "PopupRoom");
}

void BuildWeatherController(engine::GameObject& root) { root.AddComponent<Common::WeatherController>(); }

// The clips of an avatar model: idle, walk, fishing and the emotes.
struct Clip {
  ActorAni ani;
  const char* name;
};
constexpr Clip kClips[] = {
    {ActorAni::IDLE, "Idle"},         {ActorAni::WALK, "Walk"},           {ActorAni::DANCE1, "Dance1"},
    {ActorAni::DANCE2, "Dance2"},     {ActorAni::DANCE3, "Dance3"},       {ActorAni::HI, "Hi"},
    {ActorAni::NOD, "Nod"},           {ActorAni::SMILE, "Smile"},         {ActorAni::CHEERS, "Cheers"},
    {ActorAni::ANGRY, "Angry"},       {ActorAni::TEARS, "Tears"},         {ActorAni::SULK, "Sulk"},
    {ActorAni::EMBARRASSED, "Embarrassed"}, {ActorAni::SURPRISE, "Surprise"}, {ActorAni::SUSPICTION, "Suspiction"},
    {ActorAni::FISHING, "Fishing"},
};

void AddAnimation(engine::GameObject& root, bool emotes) {
  auto controller = std::make_shared<engine::AnimatorController>();
  std::vector<AniTransitionInfo> rows;
  for (const Clip& clip : kClips) {
    const bool emote = clip.ani >= ActorAni::DANCE1 && clip.ani <= ActorAni::SUSPICTION;
    if (emote && !emotes) continue;
    controller->states.push_back({clip.name});
    rows.push_back({clip.ani, TranType::NONE, clip.name});
  }
  // The driver takes the animator when it wakes, so the animator comes first.
  root.AddComponent<engine::Animator>().set_runtimeAnimatorController(controller);
  root.AddComponent<CharAniProcess>().list_ani = std::move(rows);
}

// A player's body: the animated model, its trigger volume, the walker and
// the rod's mount.
void BuildAvatar(engine::GameObject& root) {
  AddAnimation(root, true);
  Child(root, "Body").AddComponent<engine::MeshRenderer>();
  // The shadow blob stays on whatever the body shows.
  Child(root, "Sphere").AddComponent<engine::MeshRenderer>();
  root.AddComponent<engine::NavMeshAgent>();
  // A body that the walk moves, not the physics: without one on either side
  // no trigger contact is reported, and the field's volumes have none.
  root.AddComponent<engine::Rigidbody>().set_isKinematic(true);
  auto& capsule = root.AddComponent<engine::CapsuleCollider>();
  capsule.set_isTrigger(true);
  capsule.set_radius(0.5f);
  capsule.set_height(2.0f);
  auto& volume = root.AddComponent<CollisionModel>();
  volume.coll_form_type = CollFormType::Player;
  auto& form = root.AddComponent<ActorForm>();
  form.collsion_model = &volume;
  form.equipment_tr = &Child(root, "Hand_R").transform();
}

void BuildRod(engine::GameObject& root) {
  AddAnimation(root, false);
  Child(root, "Rod").AddComponent<engine::MeshRenderer>();
  auto& rod = root.AddComponent<EquipmentForm>();
  rod.local_pos = {0, 0.1f, 0};
}

// The nameplate: level badge, nickname and event icon, the friend buttons
// and the speech bubble.
void BuildNameplate(engine::GameObject& root) {
  using Ui::WidgetBuilder;
  auto& ui = root.AddComponent<ActorFormUI>();
  engine::GameObject& profile = WidgetBuilder::Panel(root, "Profile");
  ui._objProfile = &profile;

  engine::GameObject& badge = WidgetBuilder::Panel(profile, "LvUi");
  auto& level = badge.AddComponent<ActorFormUi_LvUi>();
  level._rectTransform = dynamic_cast<engine::ui::RectTransform*>(&badge.transform());
  // The badge and the event icon only show who the player is: a touch on
  // them goes to the ground under the plate, as a walk there.
  engine::ui::Image& normal = WidgetBuilder::Decoration(badge, "NorLvBack");
  engine::ui::Image& special = WidgetBuilder::Decoration(badge, "SpcLvBack");
  dynamic_cast<engine::ui::RectTransform&>(normal.transform()).set_sizeDelta({48, 48});
  dynamic_cast<engine::ui::RectTransform&>(special.transform()).set_sizeDelta({56, 56});
  level._objNorLvBack = &normal.gameObject();
  level._objSpcLvBack = &special.gameObject();
  level._imgNorLvBack = &normal;
  level._imgSpcLvBack = &special;
  level._txtLv = &WidgetBuilder::Text(badge, "txtLv");

  engine::GameObject& nick = WidgetBuilder::Panel(profile, "NickUi");
  auto& nickUi = nick.AddComponent<ActorFormUi_NickUi>();
  nickUi._txtNick = &WidgetBuilder::Text(nick, "txtNick");
  ui._listNorUi = {&level, &nickUi};

  engine::ui::Image& icon = WidgetBuilder::Decoration(profile, "EventUi");
  auto& event = icon.gameObject().AddComponent<ActorFormUi_EventUi>();
  event._imgEventICon = &icon;
  icon.gameObject().SetActive(false);
  ui._listEventUi = {&event};

  engine::GameObject& friends = WidgetBuilder::Panel(root, "FriendParent");
  ui._obj_FriendParent = &friends;
  const engine::Handle<ActorFormUi_NickUi> profileNick(&nickUi);
  const auto friendButton = [&](const char* name, void (ActorFormUi_NickUi::*click)()) -> engine::GameObject& {
    engine::ui::Button& button = WidgetBuilder::Button(friends, name);
    button.onClick.Add([profileNick, click] {
      if (profileNick) (profileNick.get()->*click)();
    });
    return button.gameObject();
  };
  ui._obj_FriendRequest = &friendButton("btnFriendRequest", &ActorFormUi_NickUi::OnClickFriendRequestButton);
  ui._obj_FriendIng = &friendButton("btnFriendIng", &ActorFormUi_NickUi::OnClickFriendIngButton);
  ui._obj_Friend = &friendButton("btnFriend", &ActorFormUi_NickUi::OnClickFriendButton);
  friends.SetActive(false);

  engine::GameObject& bubble = WidgetBuilder::Panel(root, "Bubble");
  ui._txtTalk = &WidgetBuilder::Text(bubble, "txtTalk");
  ui._objBubble = &bubble;
  bubble.SetActive(false);
}

// A dropped item: its mesh and the volume the avatar touches.
void BuildItem(engine::GameObject& root) {
  Child(root, "Mesh").AddComponent<engine::MeshRenderer>();
  auto& box = root.AddComponent<engine::BoxCollider>();
  box.set_isTrigger(true);
  box.set_size({1, 1, 1});
  auto& volume = root.AddComponent<CollisionModel>();
  volume.coll_form_type = CollFormType::Item;
  root.AddComponent<StaticForm>().collsion_model = &volume;
}

// The ground tap marker, shown for a moment.
void BuildTouchFx(engine::GameObject& root) {
  auto& fx = root.AddComponent<FxObject>();
  fx.obj_fx = &Child(root, "Fx");
  fx.repeat_type = eRepeatType::Once;
  fx.life_time = 0.5f;
}

}  // namespace

const WorldTemplates::FieldTrigger* WorldTemplates::FieldTriggerOf(CollFormType kind, std::int64_t form_id) {
  for (const FieldTrigger& spot : kFieldTriggers) {
    if (spot.kind == kind && spot.form_id == form_id) return &spot;
  }
  return nullptr;
}

void WorldTemplates::Register() {
  auto& registry = engine::TemplateRegistry::Instance();
  registry.Register({"World", &BuildWorld});
  registry.Register({"WeatherController", &BuildWeatherController});
  for (std::uint32_t avatar = 1; avatar <= kAvatarModels; ++avatar) {
    registry.Register({Util::StringFormat::Format("Character_{0}", avatar), &BuildAvatar});
  }
  registry.Register({"fishing_equipment_1", &BuildRod});
  engine::ObjectTemplate nameplate("WorldActorUI", &BuildNameplate);
  nameplate.transform = [] { return std::make_unique<engine::ui::RectTransform>(); };
  registry.Register(std::move(nameplate));
  for (const std::uint32_t item : kItemModels) {
    registry.Register({Util::StringFormat::Format("Item_{0}", item), &BuildItem});
  }
  registry.Register({"Effect_Touch_Field", &BuildTouchFx});
  // Each board its own template: the touch input tells the boards apart by name.
  for (int board = 1; board <= kBankAdBoards; ++board) {
    registry.Register({Util::StringFormat::Format("VQ_Ad_Board_{0}", board), &BuildBankAdBoard});
  }
}

}  // namespace zarvo::vrell::World
