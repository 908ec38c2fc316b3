/*
 * Chooses the frame and the icon for an item slot by its kind. Kinds with one fixed picture come
 * from a small table; the others take the name of their picture from the configuration row that
 * the extra id points to.
 */
#include "state/rules/item_sprites.h"

#include "core/config/dbase.h"
#include "core/resources/resource_manager.h"
#include "state/rules/items.h"

namespace orv::FunctionScript {
namespace {

using ResourceManager::LoadSprite;

// Kinds listed here ignore extraID. The table is asked first, so an entry added here takes
// precedence over a case in the switch below.
constexpr auto kFixedIcons = MakeLookup<ItemType, const char*>({
    {ItemType::Coin, "金币"},
    {ItemType::Heart, "砖石"},
    {ItemType::MHTicket, "盲盒券_普通"},
    {ItemType::Star, "评分"},
    {ItemType::Wrench, "扳手"},
    {ItemType::BadgeCoin, "徽章币"},
    {ItemType::OhPoint, "欧气"},
    {ItemType::WheelTicket, "钥匙"},
});

}  // namespace

const Sprite* GetItemFrameByType(ItemType itemType) {
  switch (itemType) {
    case ItemType::Null:
      return LoadSprite(LoadedResourceType::Icon, "菜单_物品框_未解锁");
    case ItemType::Badge:
    case ItemType::Collection:
    case ItemType::CollectionShards:
      return LoadSprite(LoadedResourceType::Icon, "菜单_徽章_已解锁");
    // Kinds without a case of their own get the unlocked item frame, including new ones.
    default:
      return LoadSprite(LoadedResourceType::Icon, "菜单_物品框_已解锁");
  }
}

const Sprite* GetItemIconByType(ItemType itemType, int extraID) {
  if (const auto name = kFixedIcons.Find(itemType)) return LoadSprite(LoadedResourceType::Icon, *name);
  switch (itemType) {
    case ItemType::MH:
      return LoadSprite(LoadedResourceType::MHShopIcon, DBase::AllMHs()[extraID].mhobjname);
    case ItemType::Badge:
      return LoadSprite(LoadedResourceType::MHBadge, DBase::AllMHs()[extraID].mhobjname);
    case ItemType::Collection:
    case ItemType::CollectionShards:
      // The first level's row supplies the picture, so a collectible and its shards look the same
      // at every level.
      return LoadSprite(LoadedResourceType::Collections,
                        DBase::allCollectionsByType()[extraID].front()->resource);
    case ItemType::BodyPart:
      return LoadSprite(LoadedResourceType::BodyPartIcon, DBase::allBodyParts()[extraID].reourseName);
    case ItemType::MHBox:
      return LoadSprite(LoadedResourceType::mhBox, DBase::allMHStories()[extraID].name);
    default:
      // Null comes back silently for most kinds that end here; only the retired ticket kinds also
      // log an error.
      ReportIfRetired(itemType);
      return nullptr;
  }
}

}  // namespace orv::FunctionScript
