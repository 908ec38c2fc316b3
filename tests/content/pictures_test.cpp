// Every picture the tables name is among the baked ones, so that no window or park object shows a hole.

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "core/resources/resource_manager.h"
#include "engine/render/sprite.h"
#include "tests/content/content_check.h"

namespace orv {
namespace {

using namespace DBase;
using enum LoadedResourceType;

// Bubbles of this type are left out of the icon check.
constexpr int kChatBubble = 19;
constexpr int kTreesType = 1, kSlideType = 3;

// Adds the picture lookup to the fixture, whose constructor has already loaded the tables.
class Pictures : public Content {
 protected:
  // Looks the name up as the game would, without the game's complaint in the log.
  static void ExpectPicture(LoadedResourceType kind, const std::string& name) {
    // The kind chooses the folder and the table supplies the file name, so the same name can be
    // checked under several kinds, as the toys are below.
    const std::string path = std::string(ResourceManager::resourcePath.At(kind)) + "/" + name;
    // An empty name fails by itself, before a path that ends in a slash is looked up.
    EXPECT_TRUE(!name.empty() && FindSprite(path)) << "no picture " << path;
  }
};

TEST_F(Pictures, EveryNameInTheTablesHasItsPicture) {
  for (const char* name :
       {"金币", "砖石", "盲盒券_普通", "评分", "扳手", "徽章币", "欧气", "钥匙", "菜单_物品框_未解锁",
        "菜单_徽章_已解锁", "菜单_物品框_已解锁", "按钮", "按钮灰", "按钮_橙色", "已拥有", "新款式"}) {
    ExpectPicture(Icon, name);
  }
  for (const auto& [id, series] : allMHStories()) {
    ExpectPicture(mhBox, series.name);
    ExpectPicture(TitleImg, series.name);
    ExpectPicture(MHSeriesIcon, series.pictitlename);
  }
  for (const auto& [id, toy] : AllMHs()) {
    ExpectPicture(MHShopIcon, toy.mhobjname);
    ExpectPicture(MHBadge, toy.mhobjname);
    ExpectPicture(MHInWorld, toy.mhobjname);
    ExpectPicture(MHInWorld, toy.picture);
  }
  for (const auto& [id, room] : AllMHRooms()) {
    ExpectPicture(HouseInWorld, room.exterior);
    // A level 0 row is checked for its exterior alone; the room background and the icon start at
    // level 1.
    if (room.level == 0) continue;
    ExpectPicture(RoomBG, room.worldResourceName);
    ExpectPicture(RoomAcc, room.iconResourceName);
    // Level 1 also needs the background named by the part before the first underscore: "Sea_1"
    // would ask for "Sea" too.
    if (room.level == 1)
      ExpectPicture(RoomBG, room.worldResourceName.substr(0, room.worldResourceName.find('_')));
  }
  ExpectPicture(HouseInWorld, "未购买时_小");
  for (const auto& [id, deco] : AllDecos()) {
    // Trees are looked up by the part before the underscore, and the full resource name is not
    // required to exist.
    if (deco.type == kTreesType) {
      ExpectPicture(Decoration, deco.resourcename.substr(0, deco.resourcename.find('_')));
      continue;
    }
    ExpectPicture(Decoration, deco.resourcename);
    // A slide is drawn from two pictures, the second with "_Cover" added to the name.
    if (deco.type == kSlideType) ExpectPicture(Decoration, deco.resourcename + "_Cover");
  }
  for (const auto& [id, collectible] : allCollections()) ExpectPicture(Collections, collectible.resource);
  for (const auto& [id, part] : allBodyParts()) {
    ExpectPicture(BodyPart, part.reourseName);
    ExpectPicture(BodyPartIcon, part.reourseName);
  }
  for (const auto& [ohManClass, rows] : AllOHMans()) {
    for (const OHmanInfo* staff : rows) ExpectPicture(OHManIcon, staff->ohmanresource);
  }
  for (const auto& [id, famous] : allFamous()) ExpectPicture(FamousHP, famous.resourceName);
  for (const char* frame :
       {"管家底框", "旅行家底框", "飞行员底框", "艺术家底框", "收藏家底框", "商人底框", "问号底框"}) {
    ExpectPicture(FamousHP, frame);
  }
  for (const auto& [id, place] : allTravels()) {
    ExpectPicture(TravelDes, place.picture);
    ExpectPicture(Icon, place.framePic);
  }
  for (const auto& [id, offer] : allADEvents()) ExpectPicture(AdReward, offer.titleFile);
  for (const auto& [type, hints] : allNotEnoughHintsByTypes()) {
    for (const NotEnoughHintInfo* hint : hints) ExpectPicture(NotEnoughHint, hint->resourceName);
  }
  for (const auto& [id, bubble] : allOhManBubbles()) {
    if (bubble.type != kChatBubble) ExpectPicture(Icon, bubble.resourceName);
  }
}

// A series' box and title have its English name painted on their English versions, and a player who reads it
// there looks for the same name in the windows. The drawings are read from their sources, as the baked
// pictures keep no words.
TEST_F(Pictures, ASeriesPaintsTheEnglishNameThatTheTablesGiveIt) {
  // The class [^>] also matches line breaks, so a tag spread over several lines is still found
  // whole.
  const std::regex cover(R"(<apply template="series-cover"[^>]*>)");
  // The \b keeps an attribute that merely ends in these letters, such as "filename", from
  // matching. The patterns contain a bracket followed by a quote, which would end a plain raw
  // string, hence the "re" delimiter.
  const std::regex chinese(R"re(\bname="([^"]*)")re"), english(R"re(\benglish="([^"]*)")re");
  std::map<std::string, std::string> painted;  // by the Chinese name
  // The path is relative, so the test has to run from the directory that holds assets.
  for (const auto& folder : std::filesystem::directory_iterator("assets/pictures/series")) {
    // A folder without this file yields an empty text and no covers, which the size comparison
    // below brings to light.
    std::ifstream file(folder.path() / "toys.svg");
    std::stringstream source;
    source << file.rdbuf();
    const std::string text = source.str();
    for (std::sregex_iterator apply(text.begin(), text.end(), cover), end; apply != end; ++apply) {
      const std::string tag = apply->str();
      std::smatch name, words;
      ASSERT_TRUE(std::regex_search(tag, name, chinese) && std::regex_search(tag, words, english)) << tag;
      painted[name[1]] = words[1];
    }
  }
  // Equal sizes rule out a painted series that the tables lack; the loop below finds one that the
  // drawings lack, since its painted name comes out empty.
  EXPECT_EQ(painted.size(), allMHStories().size());
  for (const auto& [id, series] : allMHStories()) {
    const LocalizationInfo* const* row = allLocalization_Chinese().Find(series.name);
    // Has to stop the test here, because the next line reads through the pointer.
    ASSERT_TRUE(row) << series.name << " has no translation";
    EXPECT_EQ(painted[series.name], (*row)->englishValue) << series.name;
  }
}

}  // namespace
}  // namespace orv
