/*
 * Turns the layout files into a live park: nodes for the ground, houses, facilities, timed
 * buildings, fixtures and spawners, with pointers to the main ones kept in the WorldManager.
 * BuildPark runs the steps in order, and most objects pass through Built, which hands a freshly
 * added component its own layout entry. PlaceNumbered also holds the houses, facilities and timed
 * buildings against the game's tables, so a wrong number stops the build at once. Connect comes
 * last and only hangs Init on the main scene's start signal.
 */
#include "world/build_park.h"

#include "core/config/dbase.h"
#include "engine/base/format.h"
#include "state/game_manager.h"
#include "world/buildings/house_base.h"
#include "world/buildings/visitor_houses.h"
#include "world/camera_move.h"
#include "world/facilities/rides.h"
#include "world/facilities/tree_base.h"
#include "world/fixtures/park_gate.h"
#include "world/fixtures/static_anim_deco.h"
#include "world/fixtures/toy_drawer.h"
#include "world/fixtures/traffice_light.h"
#include "world/fixtures/train.h"
#include "world/light_ctrl.h"
#include "world/rewards/balloon_manager.h"
#include "world/rewards/in_world_pick_up.h"
#include "world/rewards/piggy_bank.h"
#include "world/scene/effects.h"
#include "world/scene/name_label.h"
#include "world/scene/pieces.h"
#include "world/scene/scenery.h"
#include "world/visitors/oh_man_base.h"
#include "world/visitors/oh_man_manager.h"
#include "world/world_manager.h"

namespace orv {

namespace {

// The component already sits on its node when Build runs, so Build may call GetNode() and add
// children. Returning the same object lets a caller make it and store it in one expression.
template <class T>
T& Built(T& object, const LayoutEntry& layout) {
  object.Build(layout);
  return object;
}

// One entry serves twice: its "at" places the node, and the whole of it then goes to the object's
// Build.
template <class T>
T& Place(Node& park, std::string name, const LayoutEntry& layout) {
  return Built(AddPoint(park, std::move(name), layout["at"]).Add<T>(), layout);
}

// Builds one object an entry, named `stem` and its number, for exactly the numbers that the tables know.
template <class T, class Add>
void PlaceNumbered(OrderedMap<int, T*>& objects, const LayoutEntry& file, const char* list, const char* key,
                   const std::vector<int>& numbers, const char* stem, Add add) {
  // Both checks come before the node is made. With table numbers 1 and 2, an entry numbered 3
  // fails as unknown and a second entry numbered 1 fails as used twice.
  for (const LayoutEntry& entry : file.Objects(list)) {
    const int number = entry[key].Integer();
    if (std::ranges::count(numbers, number) == 0) entry[key].Fail("the tables have no such row");
    if (objects.contains(number)) entry[key].Fail("used twice");
    Node& node = AddPoint(Park().GetNode(), Format("{}{}", stem, number), entry["at"]);
    // Build is called through T, the map's type, and not through the class that `add` chose.
    // TimedBuilding::Build is virtual, so an override in a special building still runs.
    objects[number] = &Built<T>(add(node, entry), entry);
  }
  // The first loop can't notice an absent entry, so this one asks from the tables' side: with
  // numbers 1 and 2 and an entry for 1 alone, it fails on 2.
  for (const int number : numbers) {
    if (!objects.contains(number)) file[list].Fail(Format("{} {} is missing", key, number));
  }
}

// Takes just the keys of a grouped table: rows filed under 1 and 2 give {1, 2}, however many rows
// each key has.
template <class View>
std::vector<int> KeysOf(const View& view) {
  std::vector<int> keys;
  for (const auto& [key, rows] : view) keys.push_back(key);
  return keys;
}

HouseBase& AddHouse(Node& node, const LayoutEntry&) {
  return node.Add<HouseBase>();
}

// The layout's "variant" picks the class. No return follows Fail because it throws, so a new
// variant needs its own line above it.
DecoBase& AddFacility(Node& node, const LayoutEntry& entry) {
  const std::string variant = entry["variant"].Text();
  if (variant == "SpriteDecoBase") return node.Add<SpriteDecoBase>();
  if (variant == "Deco_QQQ") return node.Add<Deco_QQQ>();
  if (variant == "Deco_HHT") return node.Add<Deco_HHT>();
  if (variant == "Deco_BBC") return node.Add<Deco_BBC>();
  if (variant == "Deco_YYY") return node.Add<Deco_YYY>();
  entry["variant"].Fail("expected SpriteDecoBase, Deco_QQQ, Deco_HHT, Deco_BBC or Deco_YYY");
}

// The index alone picks the class here; TimedBuilding::Build reads the same field again and keeps
// it.
TimedBuilding& AddBuilding(Node& node, const LayoutEntry& entry) {
  const int index = entry["index"].Integer();
  if (index == WorldManager::kOhManHouse) return node.Add<OhManHouse>();
  if (index == WorldManager::kFamousHouse) return node.Add<FamousHouse>();
  return node.Add<TimedBuilding>();
}

void PlantTrees(WorldManager& park, const LayoutEntry& layout) {
  Node& holder = park.GetNode().AddChild("Trees");
  for (const LayoutEntry& group : layout["groups"].Members()) {
    const std::string& key = group.Key();
    // The digit becomes the index into park.trees, so the key is checked before it is used: "3"
    // gives '3' - '0' = 3, while "12" or "a" fails here.
    if (key.size() != 1 || key[0] < '0' || key[0] > '9') group.Fail("a variant's key is one digit");
    for (const LayoutEntry& at : group.Items()) {
      park.trees[key[0] - '0'].push_back(
          &AddPoint(holder, "Tree", at).Add<TreeBase>(layout["unbuilt"].Picture()));
    }
  }
}

// The houses and facilities must be built before their points are gathered at the end, since those
// lists are read from the finished objects.
void PlaceBuildings(WorldManager& park) {
  PlaceNumbered(park.houses, LayoutEntry::Load("houses"), "houses", "series",
                KeysOf(DBase::AllRoomAccsByType()), "House", AddHouse);
  const LayoutEntry facilities = LayoutEntry::Load("facilities");
  PlaceNumbered(park.decos, facilities, "facilities", "type", KeysOf(DBase::AllDecosByType()), "Deco",
                AddFacility);
  PlantTrees(park, facilities["trees"]);
  PlaceNumbered(park.timedBuildings, LayoutEntry::Load("buildings"), "buildings", "index",
                KeysOf(DBase::allTimedBuildings()), "TimedBuilding", AddBuilding);

  // pickUpPts gets pointers to nodes that belong to the houses and facilities. It copies the lists
  // as they stand now, so a point added to a house later would not appear in it.
  const auto addPoints = [&](const std::vector<Node*>& points) {
    park.pickUpPts.insert(park.pickUpPts.end(), points.begin(), points.end());
  };
  for (const auto& [series, house] : park.houses) addPoints(house->diamonParents);
  for (const auto& [type, deco] : park.decos) addPoints(deco->coinParents);
}

void PlaceFixtures(WorldManager& park, const LayoutEntry& fixtures) {
  Node& node = park.GetNode();
  park.parkGate = &Place<ParkGate>(node, "ParkGate", fixtures["gate"]);
  park.toyDrawer = &Place<ToyDrawer>(node, "ToyDrawer", fixtures["drawer"]);
  park.piggyBank = &Place<PiggyBank>(node, "PiggyBank", fixtures["piggyBank"]);
  for (const LayoutEntry& deco : fixtures["decorations"].Items()) {
    park.StaticAnimDecos.push_back(&Place<StaticAnimDeco>(node, "Park" + deco["name"].Text(), deco));
  }
  for (const LayoutEntry& signal : fixtures["signals"].Items()) {
    park.trafficLights.push_back(&Place<TrafficeLight>(node, "TrafficLight", signal));
  }
  // The train gets a plain child node, with no "at" read here, and the park keeps its node where
  // the other fixtures are kept as components.
  park.train = &Built(node.AddChild("ParkTrain").Add<Train>(), fixtures["train"]).GetNode();
}

// One copy is made and dropped at once, so that a fault in the layout shows now and not in mid-game.
template <class T, class... Args>
Prefab Template(std::string name, const LayoutEntry& layout, Args... args) {
  // Name, layout entry and arguments are all captured by value, because the prefab is stored and
  // called after this function has returned; references would dangle.
  Prefab prefab = [name = std::move(name), layout, args...](Node& parent) -> Node& {
    return Built(parent.AddChild(name).template Add<T>(args...), layout).GetNode();
  };
  prefab(Park().GetNode()).Destroy();
  return prefab;
}

// Each Template call builds a trial copy under the park's node, so the park must exist before this
// runs.
void AddSpawners(WorldManager& park, const LayoutEntry& templates) {
  Node& node = park.GetNode();
  park._routeManager = &node.Add<RouteManager>(LayoutEntry::Load("routes"));
  park.ohManManager = &node.AddChild("Visitors").Add<OhManManager>();
  park.ohManManager->ohManPrefab = Template<OhManBase>("OhMan", templates["visitor"]);

  park._balloonManager = &node.AddChild("Balloons").Add<BalloonManager>();
  // The trailing true or false travels through Template to the Balloon's constructor and is the
  // one difference in code between the two kinds; the rest comes from their layout entries.
  park._balloonManager->normal.prefab = Template<Balloon>("Balloon", templates["balloons"]["normal"], true);
  park._balloonManager->special.prefab =
      Template<Balloon>("Balloon", templates["balloons"]["special"], false);

  // Each name is used three times: as the key in "pickUps", as the node's name and as the name
  // under which the prefab is registered. Changing a constant therefore means changing the layout
  // too.
  for (const char* name : {InWorldPickUp::kCoin, InWorldPickUp::kDiamond}) {
    ResourceManager::RegisterPrefab(name, Template<InWorldPickUp>(name, templates["pickUps"][name]));
  }
}

void Connect(WorldManager& park) {
  GameManager& manager = GameManager::Instance();
  manager.worldManager.Attach(park);
  manager.camMove.Attach(*park.camMove);
  // The lambda holds the park by reference, so WhileAlive ties it to the park's life, in case the
  // signal outlives the park.
  manager.mainSceneStart.park.Add(WhileAlive(park, [&park] { park.Init(); }));
}

}  // namespace

WorldManager& BuildPark(Node& root) {
  const LayoutEntry fixtures = LayoutEntry::Load("fixtures");
  const LayoutEntry life = LayoutEntry::Load("life");
  // The label styles come first because houses and timed buildings add their name labels while
  // they are being built.
  NameLabel::LoadStyles(fixtures);

  Node& node = root.AddChild("Park");
  auto& park = node.Add<WorldManager>();
  const LayoutEntry camera = fixtures["camera"];
  // The camera hangs from the root and not from the park's node. It has to be set before Connect,
  // which dereferences the pointer.
  park.camMove = &AddPoint(root, "Main Camera", camera["at"]).Add<CameraMove>(camera["size"].Number());
  BuildGround(node, LayoutEntry::Load("ground"));
  BuildScenery(node, LayoutEntry::Load("scenery"), life);
  PlaceBuildings(park);
  PlaceFixtures(park, fixtures);
  park.light = &Built(node.AddChild("Lights").Add<LightCtrl>(), LayoutEntry::Load("lights"));
  BuildEmitters(node, life);
  AddSpawners(park, LayoutEntry::Load("templates"));
  // Goes last, so that the game manager is handed a park whose pointers are all filled.
  Connect(park);
  return park;
}

}  // namespace orv
